// Bytes into a file without risking what the file held before: they go into a new file
// in its folder, which takes the name only once it is complete. On any failure the new
// file is removed and the old one stays as it was. The new file has no name while it is
// written where the file system allows (natively O_TMPFILE); where it has one, the
// signals that end a process (SIGINT, SIGTERM, SIGHUP, SIGXFSZ) remove it first, and on
// Windows it is marked to go when the process does, until it is whole. The new file
// gets the old one's owner, group and permissions (less setuid and setgid); where it
// could not (the file has other names, an owner the writer cannot give, a folder that
// takes no new file) the old file is written over in place, once room for the bytes is
// taken, which is not atomic. A symbolic link at the name is replaced by the file, not
// written through. A device or a pipe given by name (/dev/null, NUL) is written
// directly: it holds nothing to lose; so is one that a link leads to, and whatever a
// link to a process's descriptor (/dev/stdout) leads to.
//
// Names are UTF-8; on Windows they are opened by their UTF-16 form. "-" is standard
// output.
#pragma once

#include "picture/picture.h"

#include <string_view>

// A file open for writing: a descriptor natively, a HANDLE on Windows.
#ifdef _WIN32
using FileHandle = void*;
#else
using FileHandle = int;
#endif

// Writes all of part to file, in as many calls as it takes: WRITTEN, or why not.
using PartWriter = PictureResult (*)(FileHandle file, std::string_view part);

// The writer the program uses: the platform's write calls.
PictureResult writeWholePart(FileHandle file, std::string_view part);

// Why a picture file was not written: a short German line, empty where there is
// nothing more to say than that it was not.
const char* pictureFailureReason(PictureResult result);

// Writes bytes to the file named path through writePart, as described above.
PictureResult writeFileBytes(std::string_view bytes, const char* path,
                             PartWriter writePart = writeWholePart);

#ifndef _WIN32
// For tests: the new file gets a name at once, as where the file system makes no unnamed
// files; false, the default, where it does.
extern bool namedAtOnce;
#endif
