#include "picture/font.h"

#include "view/label_font.h"

#include <windows.h>

namespace {

// The tag of a font collection's header: GetFontData gives the whole collection for it.
constexpr DWORD COLLECTION_TAG = 0x66637474;  // "ttcf", bytes in file order

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.resize(static_cast<std::size_t>(size - 1));
    return result;
}

}  // namespace

bool loadPictureFont(FontFile& font) {
    const HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) {
        return false;
    }
    // The face the system gives the window's label font request.
    const HFONT handle = createLabelFont();
    bool loaded = false;
    if (handle != nullptr) {
        const HGDIOBJ previous = SelectObject(dc, handle);
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        font.face = utf8(face);
        // A face inside a collection is read as the whole collection, which keeps its
        // table offsets right; a face of its own as its whole file.
        DWORD table = COLLECTION_TAG;
        DWORD size = GetFontData(dc, table, 0, nullptr, 0);
        if (size == GDI_ERROR || size == 0) {
            table = 0;
            size = GetFontData(dc, table, 0, nullptr, 0);
        }
        if (size != GDI_ERROR && size != 0) {
            font.bytes.assign(size, 0);
            loaded = GetFontData(dc, table, 0, font.bytes.data(), size) == size;
        }
        SelectObject(dc, previous);
        DeleteObject(handle);
    }
    DeleteDC(dc);
    return loaded;
}
