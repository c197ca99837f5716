// The file of the collection on the platform (cli/collection_posix.cpp,
// cli/collection_win32.cpp): its folder made, a lock held on a file beside it, its
// text read whole, and a new text written whole over it. Names are UTF-8; each
// failure comes with its reason as a short German sentence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The separator of a path's parts: '/', or '\' on Windows.
extern const char PATH_SEPARATOR;

// Makes the folder and those above it that are not there.
bool makeFolder(const std::string& folder, std::string& reason);

// The whole text of the file; exists false (and true returned) when there is none.
bool readWholeFile(const std::string& path, bool& exists, std::string& text, std::string& reason);

// An exclusive lock on the file of that name, made when it is not there: held by one
// process at a time, the others wait for it. Released by unlockFile, or when the
// process ends.
struct FileLock {
    std::intptr_t handle;
};

bool lockFile(const std::string& path, FileLock& lock, std::string& reason);
void unlockFile(FileLock& lock);

// Writes the text into a new file beside path, flushes it to the disk and renames it
// over path; on any failure the new file is removed and path stays as it was.
bool replaceFile(const std::string& path, std::string_view text, std::string& reason);
