// Writing a picture file on Windows: a name by its UTF-16 form, the new file made
// beside it and moved onto it.
#include "picture/file_platform.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include <windows.h>

#include <io.h>

namespace {

PictureResult faultOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_DIRECTORY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return PictureResult::NO_FOLDER;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return PictureResult::NO_PERMISSION;
    case ERROR_FILENAME_EXCED_RANGE:
        return PictureResult::NAME_TOO_LONG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_BAD_DEVICE:
    case ERROR_INVALID_PARAMETER:
        return PictureResult::BAD_NAME;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return PictureResult::NO_SPACE;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
        return PictureResult::RECEIVER_GONE;
    default:
        return PictureResult::NOT_WRITTEN;
    }
}

// The UTF-16 form of a UTF-8 name; empty when it is not UTF-8.
std::wstring wideOf(const char* text) {
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (size <= 1) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide.data(), size);
    wide.resize(static_cast<std::size_t>(size - 1));
    return wide;
}

// The absolute form of a name, as the system resolves it: "C:\...", "\\server\...",
// or "\\.\NUL" for a device.
std::wstring fullPathOf(const std::wstring& path) {
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        return {};
    }
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) {
        return {};
    }
    full.resize(length);
    return full;
}

// Longer than a program that knows only the classic limit could open: the whole path
// from MAX_PATH on, or one part of it beyond 255 characters.
bool tooLong(const std::wstring& full) {
    if (full.size() >= MAX_PATH) {
        return true;
    }
    std::size_t part = 0;
    for (const wchar_t unit : full) {
        part = unit == L'\\' ? 0 : part + 1;
        if (part > 255) {
            return true;
        }
    }
    return false;
}

// The form that the wide functions take without the classic limit, so that the new file
// beside the name may be longer than the name itself.
std::wstring unlimited(const std::wstring& full) {
    if (full.starts_with(L"\\\\?\\")) {
        return full;
    }
    if (full.starts_with(L"\\\\")) {
        return L"\\\\?\\UNC\\" + full.substr(2);
    }
    return L"\\\\?\\" + full;
}

PictureResult writeDevice(std::string_view bytes, const std::wstring& device,
                          PartWriter writePart) {
    const HANDLE file =
        CreateFileW(device.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // A device that does not open for writing here (CON without a console) is a
        // name that takes no picture.
        const PictureResult fault = faultOf(GetLastError());
        return fault == PictureResult::NOT_WRITTEN ? PictureResult::BAD_NAME : fault;
    }
    const PictureResult result = writePart(file, bytes);
    CloseHandle(file);
    return result;
}

// A new file beside target that no one else has, open for writing; INVALID_HANDLE_VALUE
// and the system's error when none can be made.
HANDLE createBeside(const std::wstring& target, std::wstring& name) {
    const std::wstring folder = target.substr(0, target.rfind(L'\\') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + L"~datumstafel-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
               std::to_wstring(attempt) + L".tmp";
        const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, 0, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

// Marks the file to be deleted when its last handle closes, or takes the mark away.
bool markForDeletion(HANDLE file, bool deleted) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = deleted ? TRUE : FALSE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                      sizeof disposition) != 0;
}

// Gives the open file the name target (in the form "\\?\..."), in the place of any
// file there. The system takes the name in its own form, "\??\...".
bool renameOnto(HANDLE file, const std::wstring& target) {
    const std::wstring name = L"\\??\\" + target.substr(4);
    const std::size_t bytes = name.size() * sizeof(wchar_t);
    std::string buffer(offsetof(FILE_RENAME_INFO, FileName) + bytes + sizeof(wchar_t), '\0');
    FILE_RENAME_INFO* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(bytes);
    std::memcpy(rename->FileName, name.data(), bytes);
    return SetFileInformationByHandle(file, FileRenameInfo, rename,
                                      static_cast<DWORD>(buffer.size())) != 0;
}

}  // namespace

PictureResult writeStandardOutput(std::string_view bytes, PartWriter writePart) {
    std::fflush(stdout);
    const intptr_t handle = _get_osfhandle(_fileno(stdout));
    if (handle == -1 || handle == -2) {
        return PictureResult::NOT_WRITTEN;
    }
    return writePart(reinterpret_cast<HANDLE>(handle), bytes);
}

PictureResult writeNamed(std::string_view bytes, const char* path, PartWriter writePart) {
    const std::wstring full = fullPathOf(wideOf(path));
    if (full.empty()) {
        return PictureResult::NOT_WRITTEN;
    }
    if (full.starts_with(L"\\\\.\\")) {
        return writeDevice(bytes, full, writePart);
    }
    if (!full.starts_with(L"\\\\?\\") && tooLong(full)) {
        return PictureResult::NAME_TOO_LONG;
    }
    const std::wstring target = unlimited(full);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) {
            return faultOf(error);
        }
    } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return PictureResult::IS_FOLDER;
    } else if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return PictureResult::NO_PERMISSION;
    }

    // The new file is marked to go with its last handle while it is written, so that a
    // process ended midway leaves nothing; once whole it loses the mark and takes the
    // name by its handle. Where the system marks no file, it is removed by name on a
    // failure, as far as the process lives to.
    std::wstring temporary;
    const HANDLE file = createBeside(target, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        return faultOf(GetLastError());
    }
    const bool marked = markForDeletion(file, true);
    PictureResult result = writePart(file, bytes);
    if (result == PictureResult::WRITTEN && FlushFileBuffers(file) == 0) {
        result = faultOf(GetLastError());
    }
    if (result == PictureResult::WRITTEN && marked && !markForDeletion(file, false)) {
        result = faultOf(GetLastError());
    }
    if (result == PictureResult::WRITTEN && !renameOnto(file, target)) {
        result = faultOf(GetLastError());
    }
    if (result != PictureResult::WRITTEN) {
        markForDeletion(file, true);  // with its handle, before another can open it
    }
    if (CloseHandle(file) == 0 && result == PictureResult::WRITTEN) {
        result = faultOf(GetLastError());
    }
    if (result != PictureResult::WRITTEN) {
        DeleteFileW(temporary.c_str());
    }
    return result;
}

PictureResult writeWholePart(FileHandle file, std::string_view part) {
    std::size_t done = 0;
    while (done < part.size()) {
        const DWORD count = static_cast<DWORD>(std::min<std::size_t>(part.size() - done, 1u << 30));
        DWORD written = 0;
        if (WriteFile(file, part.data() + done, count, &written, nullptr) == 0) {
            return faultOf(GetLastError());
        }
        if (written == 0) {
            return PictureResult::NOT_WRITTEN;
        }
        done += written;
    }
    return PictureResult::WRITTEN;
}
