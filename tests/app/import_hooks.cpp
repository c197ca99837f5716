/*
 * The loader has already resolved the imports when the hooks go in, so hooking means swapping
 * function addresses in the running executable's import table. A table of hooks gives, for each
 * function, its library and name, the counting replacement and a pointer that keeps the real
 * address. The installer walks the import descriptors, saves the real address and writes the
 * replacement into the slot. From then on a call lands in the replacement, which updates the
 * global counts and forwards to the real function with the same arguments and result.
 */
#include "tests/app/import_hooks.h"

#include <cstring>
#include <cwchar>

ImportCounts importCounts;

namespace {

using CreateSolidBrushFunction = HBRUSH(WINAPI*)(COLORREF);
using CreateFontWFunction = HFONT(WINAPI*)(int, int, int, int, int, DWORD, DWORD, DWORD, DWORD,
                                           DWORD, DWORD, DWORD, DWORD, LPCWSTR);
using DeleteObjectFunction = BOOL(WINAPI*)(HGDIOBJ);
using BeginPaintFunction = HDC(WINAPI*)(HWND, LPPAINTSTRUCT);
using EndPaintFunction = BOOL(WINAPI*)(HWND, const PAINTSTRUCT*);
using RegSetValueExWFunction = LSTATUS(WINAPI*)(HKEY, LPCWSTR, DWORD, DWORD, const BYTE*, DWORD);

// These are null until the installer fills them. A counting function is reached through a replaced
// slot, and its pointer is set before that slot is written, so it is valid by the time of the
// first call.
CreateSolidBrushFunction realCreateSolidBrush;
CreateFontWFunction realCreateFontW;
DeleteObjectFunction realDeleteObject;
BeginPaintFunction realBeginPaint;
EndPaintFunction realEndPaint;
RegSetValueExWFunction realRegSetValueExW;

HBRUSH WINAPI countingCreateSolidBrush(COLORREF color) {
    const HBRUSH brush = realCreateSolidBrush(color);
    // A failed creation returns null, which is not an object to delete, so it is neither entered
    // nor counted.
    if (brush != nullptr) {
        importCounts.liveObjects.insert(brush);
        ++importCounts.objectsCreated;
    }
    return brush;
}

HFONT WINAPI countingCreateFontW(int height, int width, int escapement, int orientation, int weight,
                                 DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                                 DWORD outputPrecision, DWORD clipPrecision, DWORD quality,
                                 DWORD pitchAndFamily, LPCWSTR face) {
    const HFONT font = realCreateFontW(height, width, escapement, orientation, weight, italic,
                                       underline, strikeOut, charSet, outputPrecision,
                                       clipPrecision, quality, pitchAndFamily, face);
    if (font != nullptr) {
        importCounts.liveObjects.insert(font);
        ++importCounts.objectsCreated;
    }
    return font;
}

BOOL WINAPI countingDeleteObject(HGDIOBJ object) {
    const BOOL deleted = realDeleteObject(object);
    // Only a successful deletion removes the handle; after a failed one it stays listed as live.
    // Erasing a handle that was never entered, such as a pen, changes nothing. Since a handle
    // value can be reused after deletion, objectsCreated keeps the running total: ten brushes made
    // and deleted in turn leave the set empty and the total at 10.
    if (deleted) {
        importCounts.liveObjects.erase(object);
    }
    return deleted;
}

HDC WINAPI countingBeginPaint(HWND window, LPPAINTSTRUCT paint) {
    // Raised here and lowered in countingEndPaint, so the value returns to 0 when the calls are
    // paired, and goes below 0 if EndPaint comes without its BeginPaint.
    ++importCounts.openPaints;
    return realBeginPaint(window, paint);
}

BOOL WINAPI countingEndPaint(HWND window, const PAINTSTRUCT* paint) {
    --importCounts.openPaints;
    ++importCounts.paints;
    return realEndPaint(window, paint);
}

LSTATUS WINAPI countingRegSetValueExW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type,
                                      const BYTE* data, DWORD size) {
    // Registry value names ignore case, hence the comparison without case; the name is null when
    // the default value is written. The attempt is counted before the call, whatever the call
    // returns.
    if (name != nullptr && _wcsicmp(name, L"Config") == 0) {
        ++importCounts.configWrites;
    }
    return realRegSetValueExW(key, name, reserved, type, data, size);
}

struct Hook {
    const char* library;
    const char* name;
    void* counting;
    void** real;
};

// The function pointers are stored as void* so that one table and one installer serve all
// signatures. A new hook needs its type, its real pointer, its counting function and an entry
// here.
const Hook HOOKS[] = {
    {"gdi32.dll", "CreateSolidBrush", reinterpret_cast<void*>(countingCreateSolidBrush),
     reinterpret_cast<void**>(&realCreateSolidBrush)},
    {"gdi32.dll", "CreateFontW", reinterpret_cast<void*>(countingCreateFontW),
     reinterpret_cast<void**>(&realCreateFontW)},
    {"gdi32.dll", "DeleteObject", reinterpret_cast<void*>(countingDeleteObject),
     reinterpret_cast<void**>(&realDeleteObject)},
    {"user32.dll", "BeginPaint", reinterpret_cast<void*>(countingBeginPaint),
     reinterpret_cast<void**>(&realBeginPaint)},
    {"user32.dll", "EndPaint", reinterpret_cast<void*>(countingEndPaint),
     reinterpret_cast<void**>(&realEndPaint)},
    {"advapi32.dll", "RegSetValueExW", reinterpret_cast<void*>(countingRegSetValueExW),
     reinterpret_cast<void**>(&realRegSetValueExW)},
};

// Replaces the import of `hook` in every import descriptor of its library; whether
// one was found.
bool install(const Hook& hook) {
    // The module handle of the executable is its load address, and the offsets in its headers and
    // import tables are relative to it.
    auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* const dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* const headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    bool found = false;
    for (auto* descriptor =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         descriptor->Name != 0; ++descriptor) {
        if (_stricmp(reinterpret_cast<const char*>(base + descriptor->Name), hook.library) != 0) {
            continue;
        }
        const DWORD namesAt = descriptor->OriginalFirstThunk != 0 ? descriptor->OriginalFirstThunk
                                                                  : descriptor->FirstThunk;
        // Two parallel arrays: entry n of the names describes the function whose address the
        // loader put in slot n. Both pointers must therefore advance together, also past skipped
        // entries.
        auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + namesAt);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + descriptor->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            // An import by ordinal carries a number instead of an offset to a name, so following
            // it as an offset would read unrelated memory.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
                continue;
            }
            const auto* byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), hook.name) != 0) {
                continue;
            }
            DWORD protection;
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE,
                           &protection);
            *hook.real = reinterpret_cast<void*>(slots->u1.Function);
            // The old address is saved first; in the other order the counting function would find
            // itself as the real one and call itself without end.
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(hook.counting);
            // Restores the page's former protection. VirtualProtect needs somewhere to store the
            // previous value, so the same variable serves as input and output.
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
            found = true;
        }
    }
    return found;
}

}  // namespace

bool installImportHooks() {
    static bool installed = false;
    static bool complete = false;
    // Installing twice would save the counting functions as the real ones, so later calls just get
    // the first result.
    if (!installed) {
        installed = true;
        complete = true;
        for (const Hook& hook : HOOKS) {
            // install stands on the left so that it still runs after an earlier hook has failed.
            complete = install(hook) && complete;
        }
    }
    return complete;
}
