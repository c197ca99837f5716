// The collection's file on Windows: CreateDirectoryW, LockFileEx on the lock file,
// and a new file written, flushed and moved over the old one (MoveFileExW).
#include "cli/collection_file.h"

#include <windows.h>

// Does the same work as its POSIX counterpart through the wide Windows calls, so each path passes
// through nameOf before it reaches the system. The lock is independent of the reading and
// replacing: a caller that changes the text has to hold it from before the read until after the
// replacement. Errors are taken from GetLastError at once and kept in a variable wherever a handle
// must be closed first, since closing may change the value.
const char PATH_SEPARATOR = '\\';

namespace {

std::string reasonOf(DWORD error) {
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return "Kein Recht dazu.";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return "Ein anderes Programm hält die Datei offen.";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "Kein Platz mehr auf dem Datenträger.";
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return "Den Pfad gibt es nicht.";
    case ERROR_DIRECTORY:
        return "Ein Teil des Pfads ist kein Ordner.";
    case ERROR_FILENAME_EXCED_RANGE:
        return "Der Name ist zu lang.";
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return "Dort liegt schon etwas anderes als ein Ordner.";
    case ERROR_INVALID_NAME:
        return "Der Name ist unter Windows nicht erlaubt.";
    default:
        return "Windows meldet Fehler " + std::to_string(error) + ".";
    }
}

bool failed(std::string& reason) {
    reason = reasonOf(GetLastError());
    return false;
}

// The UTF-16 form of a UTF-8 name; empty when it is not UTF-8.
std::wstring wideOf(const std::string& text) {
    // The first call only measures, the second fills the string. The length is passed explicitly,
    // so no terminating null is counted: "Mär" is 4 bytes in UTF-8 and gives a size of 3. A length
    // of 0 makes the call fail, so an empty name is refused by nameOf too.
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0);
    if (size <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                        wide.data(), size);
    return wide;
}

bool isFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit among them, so without the
    // first test a missing path would pass for a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool nameOf(const std::string& path, std::wstring& wide, std::string& reason) {
    wide = wideOf(path);
    if (wide.empty()) {
        reason = "Der Name ist kein UTF-8.";
        return false;
    }
    return true;
}

}  // namespace

bool makeFolder(const std::string& folder, std::string& reason) {
    std::wstring wide;
    if (!nameOf(folder, wide, reason)) {
        return false;
    }
    if (isFolder(wide)) {
        return true;
    }
    // Each folder from the top down, after the drive or the share.
    for (std::size_t end = wide.find_first_of(L"\\/");; end = wide.find_first_of(L"\\/", end + 1)) {
        const std::wstring part = wide.substr(0, end);
        // For C:\Data\x the parts are C:, C:\Data and C:\Data\x; the drive is passed over by its
        // colon. A folder that another process makes between the check and the call gives
        // ERROR_ALREADY_EXISTS, which is no failure. A refusal with ERROR_ACCESS_DENIED does not
        // end the walk either: the check after the loop decides.
        if (!part.empty() && part.back() != L':' && !isFolder(part) &&
            CreateDirectoryW(part.c_str(), nullptr) == 0 &&
            GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_ACCESS_DENIED) {
            return failed(reason);
        }
        if (end == std::wstring::npos) {
            break;
        }
    }
    // The loop lets two errors pass, and later calls may have changed the last error, so its
    // reason is no longer at hand here. Should this further try succeed, the folder exists and the
    // result is true.
    if (!isFolder(wide)) {
        // The last try again, for its own reason.
        if (CreateDirectoryW(wide.c_str(), nullptr) == 0) {
            return failed(reason);
        }
    }
    return true;
}

bool readWholeFile(const std::string& path, bool& exists, std::string& text, std::string& reason) {
    text.clear();
    exists = false;
    std::wstring wide;
    if (!nameOf(path, wide, reason)) {
        return false;
    }
    // Shared for deleting too, so that a process keeping a cover meanwhile can rename
    // its new file over this one.
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // ERROR_PATH_NOT_FOUND means that the folder is missing, which counts as no collection
        // yet, just like a missing file.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return true;
        }
        reason = reasonOf(error);
        return false;
    }
    exists = true;
    char buffer[16384];
    for (;;) {
        DWORD got = 0;
        if (ReadFile(file, buffer, sizeof buffer, &got, nullptr) == 0) {
            const DWORD error = GetLastError();
            CloseHandle(file);
            reason = reasonOf(error);
            return false;
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, got);
    }
    CloseHandle(file);
    return true;
}

bool lockFile(const std::string& path, FileLock& lock, std::string& reason) {
    std::wstring wide;
    if (!nameOf(path, wide, reason)) {
        return false;
    }
    // Sharing lets other processes open the lock file while it is held, so that they wait in
    // LockFileEx; without it their open would fail with a sharing violation.
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return failed(reason);
    }
    OVERLAPPED whole{};
    // Locks the one byte at offset 0, which the zeroed OVERLAPPED gives. The byte need not exist,
    // so an empty lock file will do. Without LOCKFILE_FAIL_IMMEDIATELY the call waits until the
    // holder lets go.
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole) == 0) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        reason = reasonOf(error);
        return false;
    }
    lock.handle = reinterpret_cast<std::intptr_t>(file);
    return true;
}

void unlockFile(FileLock& lock) {
    const auto file = reinterpret_cast<HANDLE>(lock.handle);
    OVERLAPPED whole{};
    // The range has to match the one lockFile took: offset 0, length 1.
    UnlockFileEx(file, 0, 1, 0, &whole);
    CloseHandle(file);
    lock.handle = 0;
}

bool replaceFile(const std::string& path, std::string_view text, std::string& reason) {
    std::wstring target;
    if (!nameOf(path, target, reason)) {
        return false;
    }
    const std::wstring temporary = target + L"." + std::to_wstring(GetCurrentProcessId()) + L".neu";
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return failed(reason);
    }
    DWORD error = 0;
    while (!text.empty() && error == 0) {
        DWORD written = 0;
        // Writes at most 65536 bytes at a time: a text of 150000 bytes goes out as 65536, 65536
        // and 18928 when each write is complete. The view moves on by what was written, not by
        // what was asked, so a short write loses nothing. A write of 0 bytes counts as a full
        // disk, or the loop would not end.
        const DWORD part = text.size() < 65536 ? static_cast<DWORD>(text.size()) : 65536;
        if (WriteFile(file, text.data(), part, &written, nullptr) == 0) {
            error = GetLastError();
        } else if (written == 0) {
            error = ERROR_DISK_FULL;
        }
        text.remove_prefix(written);
    }
    if (error == 0 && FlushFileBuffers(file) == 0) {
        error = GetLastError();
    }
    // The file was opened without sharing, so it must be closed before MoveFileExW can rename it.
    // An error from closing counts only when nothing failed earlier.
    if (CloseHandle(file) == 0 && error == 0) {
        error = GetLastError();
    }
    // MOVEFILE_WRITE_THROUGH makes the call return only after the move has reached the disk.
    if (error == 0 && MoveFileExW(temporary.c_str(), target.c_str(),
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        error = GetLastError();
    }
    if (error != 0) {
        DeleteFileW(temporary.c_str());
        reason = reasonOf(error);
        return false;
    }
    return true;
}
