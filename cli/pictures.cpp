#include "cli/pictures.h"

#include "cli/arguments.h"
#include "cli/console.h"

#include <cerrno>

namespace {

// Why a file could not be written, as the C runtime tells it: a short German line,
// empty where the number says nothing a person could act on.
std::string writeFault(int error) {
    switch (error) {
    case ENOENT:
        return "Den Ordner gibt es nicht.\n";
    case EACCES:
    case EPERM:
    case EROFS:
        return "Kein Schreibrecht.\n";
    case EISDIR:
        return "Das ist ein Ordner.\n";
    case ENOSPC:
        return "Kein Platz mehr auf dem Datenträger.\n";
    case EPIPE:
        return "Der Empfänger hat die Leitung geschlossen.\n";
    default:
        return "";
    }
}

}  // namespace

bool writeShownPicture(const Picture& picture, PictureFormat format, const std::string& path) {
    errno = 0;
    const PictureResult result = writePicture(picture, format, path.c_str());
    if (result == PictureResult::WRITTEN) {
        return true;
    }
    // The file name in the first line, the reason (if it says something) below it.
    const std::string reason = result == PictureResult::NO_FONT
                                   ? "Es fand sich keine Schrift dafür (Paket fonts-liberation).\n"
                                   : writeFault(errno);
    messageLine("Das Bild ließ sich nicht schreiben: '" + path + "'.");
    writeText(Stream::MESSAGES, reason);
    return false;
}
