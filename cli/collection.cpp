/*
 * Keeps covers of dates in a tab-separated text file, one per line, and reads them back. Text
 * becomes covers through readCollection, which splits it into lines and has readLine check each
 * one; a single bad line refuses the whole file. keepCover runs the full round in a fixed order:
 * make the folder, take the lock, read, append if new, replace the file, unlock. readKept takes
 * the same reading path without the lock. On disk and in memory a piece is its set of cells, and
 * placementsOf turns that back into placement numbers where they are needed.
 */
#include "cli/collection.h"

#include "cli/collection_file.h"
#include "cli/decimal.h"
#include "cli/pieces.h"
#include "engine/options.h"
#include "engine/placement_table.h"
#include "look/piece_letters.h"

#include <algorithm>

// readCollection compares the first line with this text exactly, so changing it makes existing
// files count as foreign. The letters stand in the order of the piece indices: readLine takes
// piece p from field 2 + p.
const char COLLECTION_HEADER[] = "month\tday\tA\tB\tC\tD\tE\tF\tG\tH";
const char COLLECTION_FILE[] = "sammlung.tsv";
const char COLLECTION_LOCK[] = "sammlung.lock";

bool sameCover(const KeptCover& a, const KeptCover& b) {
    return a.date.month == b.date.month && a.date.day == b.date.day &&
           std::equal(std::begin(a.cells), std::end(a.cells), std::begin(b.cells));
}

// The piece found must also be the one the index stands for, as cells in the wrong slot could
// still form some other piece. On false, placed holds only the pieces before the failing one.
bool placementsOf(const KeptCover& cover, std::uint16_t options, Cover& placed) {
    placed = Cover{};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        BoardPlacement found{};
        if (identifyPiece(cover.cells[piece], options, found) != PieceMatch::FOUND ||
            found.piece != piece) {
            return false;
        }
        placed.placements[piece] = found.placement;
    }
    return true;
}

// A kept cover does not record which side is up, so the cells are looked up with no option set:
// one piece not found that way and the cover is not face up.
bool faceUp(const KeptCover& cover) {
    Cover placed;
    return placementsOf(cover, 0, placed);
}

KeptCover keptCoverOf(MonthDay date, const Cover& cover) {
    KeptCover kept{date, {}};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        kept.cells[piece] = placementCells(piece, cover.placements[piece]);
    }
    return kept;
}

namespace {

// The fields are views into the line and must not outlive its text. Empty fields count: "1\t\t2"
// gives three, and an empty line gives one.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(tab + 1);
    }
}

// A line below the header: the cover, or false and what is wrong with it.
bool readLine(std::string_view line, KeptCover& cover, std::string& fault) {
    const std::vector<std::string_view> fields = fieldsOf(line);
    // Checked before anything else, since the code below indexes the fields without looking at
    // their number.
    if (fields.size() != 2 + PIECE_COUNT) {
        fault = "Sie hat " + std::to_string(fields.size()) + " Spalten statt " +
                std::to_string(2 + PIECE_COUNT) + ".";
        return false;
    }
    std::uint64_t month = 0;
    std::uint64_t day = 0;
    if (!readDecimal(fields[0], 2, month) || month < 1 || month > MONTH_COUNT) {
        fault = "Der Monat ist keine Zahl von 1 bis 12.";
        return false;
    }
    if (!readDecimal(fields[1], 2, day) || day < 1 || day > DAY_COUNT) {
        fault = "Der Tag ist keine Zahl von 1 bis 31.";
        return false;
    }
    cover.date = MonthDay{static_cast<int>(month), static_cast<int>(day)};
    Bitboard covered = 0;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        // A piece's cells are read as --piece reads them, turned over or not; that
        // they are the piece of their column is checked here.
        const PieceReading reading = readLaidPieces({fields[2 + static_cast<std::size_t>(piece)]},
                                                    cover.date, OPTION_ALLOW_FLIP);
        const char letter = pieceLetter(piece);
        // The mask must have this piece's bit and no other: column C (index 2) needs exactly 4, so
        // a different piece or several in one column are refused.
        if (!reading.understood || reading.laid.pieces != 1u << piece) {
            fault = std::string("Die Zellen in Spalte ") + letter + " sind nicht das Teil " +
                    letter + (reading.understood ? "." : " neben dem Datum.");
            return false;
        }
        // The union of the earlier columns is enough to find an overlap; the fault names the later
        // piece, so B when A and B share a cell.
        if ((covered & reading.laid.cells) != 0) {
            fault = std::string(1, letter) + " liegt auf einem anderen Teil.";
            return false;
        }
        covered |= reading.laid.cells;
        cover.cells[piece] = reading.laid.cells;
    }
    return true;
}

}  // namespace

// Two kinds of refusal: without the header the text is not ours, while a bad line below it leaves
// ours true and gives the line's number, counted from 1 with the header. Covers read before the
// bad line are not handed out.
CollectionText readCollection(std::string_view text) {
    CollectionText read{true, true, 0, {}, {}};
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line feed is taken whole; a final line feed leaves nothing behind,
        // so it does not count as an empty line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A line may end as on Windows, should a person have saved it so.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (number == 1) {
            if (line != COLLECTION_HEADER) {
                return CollectionText{false, false, 1, "", {}};
            }
            continue;
        }
        KeptCover cover{};
        std::string fault;
        // A second line feed at the end is enough to get here: blank lines are refused, not
        // skipped.
        if (line.empty()) {
            return CollectionText{false, true, number, "Sie ist leer.", {}};
        }
        if (!readLine(line, cover, fault)) {
            return CollectionText{false, true, number, fault, {}};
        }
        read.covers.push_back(cover);
    }
    if (number == 0) {
        return CollectionText{false, false, 1, "", {}};  // an empty file is no collection
    }
    return read;
}

std::string collectionLine(const KeptCover& cover) {
    std::string line = std::to_string(cover.date.month) + "\t" + std::to_string(cover.date.day);
    for (const Bitboard cells : cover.cells) {
        line += "\t" + pieceArgument(cells);
    }
    return line + "\n";
}

std::string withCover(std::string_view text, const KeptCover& cover) {
    std::string added = text.empty() ? std::string(COLLECTION_HEADER) + "\n" : std::string(text);
    // Without this, the new cover would run on in the last line of a file that was saved without a
    // final line feed.
    if (added.back() != '\n') {
        added += '\n';
    }
    return added + collectionLine(cover);
}

// A file may hold the same cover twice, as readCollection does not compare lines; here the first
// one stays, in the file's order. Without flips in the options, covers that need a turned piece
// are left out.
std::vector<KeptCover> foundOn(const std::vector<KeptCover>& covers, MonthDay date,
                               std::uint16_t options) {
    const bool flips = allowsFlip(options);
    std::vector<KeptCover> found;
    for (const KeptCover& cover : covers) {
        if (cover.date.month != date.month || cover.date.day != date.day ||
            (!flips && !faceUp(cover))) {
            continue;
        }
        if (std::none_of(found.begin(), found.end(),
                         [&](const KeptCover& each) { return sameCover(each, cover); })) {
            found.push_back(cover);
        }
    }
    return found;
}

// An empty result means there is no folder, and only then is reason set.
std::string collectionFolder(const CliEnvironment& environment, std::string& reason) {
#ifdef _WIN32
    if (environment.appData.empty()) {
        reason = "APPDATA ist nicht gesetzt.";
        return "";
    }
    std::string folder = environment.appData;
    return folder + (folder.back() == '\\' || folder.back() == '/' ? "" : "\\") + "Datumstafel";
#else
    // XDG: a relative path in the variable is not taken.
    if (!environment.dataHome.empty() && environment.dataHome.front() == '/') {
        return environment.dataHome + "/datumstafel";
    }
    if (environment.home.empty()) {
        reason = "Weder XDG_DATA_HOME noch HOME nennt einen Ordner.";
        return "";
    }
    return environment.home + "/.local/share/datumstafel";
#endif
}

namespace {

std::string inFolder(const std::string& folder, const char* name) {
    return folder + PATH_SEPARATOR + name;
}

// The covers of the file's text, or why it is refused.
CollectionFault coversOf(const std::string& path, const std::string& text,
                         std::vector<KeptCover>& covers) {
    const CollectionText read = readCollection(text);
    if (!read.understood) {
        // covers is left as it was when the text is refused.
        return CollectionFault{read.ours ? CollectionFault::DAMAGED : CollectionFault::FOREIGN,
                               path, read.line, read.fault};
    }
    covers = read.covers;
    return CollectionFault{CollectionFault::NONE, "", 0, ""};
}

}  // namespace

// A file that does not exist is an empty collection, not a fault.
CollectionFault readKept(const std::string& folder, std::vector<KeptCover>& covers) {
    covers.clear();
    const std::string path = inFolder(folder, COLLECTION_FILE);
    bool exists = false;
    std::string text;
    std::string reason;
    if (!readWholeFile(path, exists, text, reason)) {
        return CollectionFault{CollectionFault::READ, path, 0, reason};
    }
    return exists ? coversOf(path, text, covers)
                  : CollectionFault{CollectionFault::NONE, "", 0, ""};
}

// No fault with added false means the cover was already there. Afterwards covers holds the
// collection as read, with the new cover only once it has been written.
CollectionFault keepCover(const std::string& folder, const KeptCover& cover, bool& added,
                          std::vector<KeptCover>& covers) {
    added = false;
    covers.clear();
    std::string reason;
    if (!makeFolder(folder, reason)) {
        return CollectionFault{CollectionFault::FOLDER, folder, 0, reason};
    }
    FileLock lock{};
    if (!lockFile(inFolder(folder, COLLECTION_LOCK), lock, reason)) {
        return CollectionFault{CollectionFault::WRITE, inFolder(folder, COLLECTION_LOCK), 0,
                               reason};
    }
    // Read under the lock: what another process kept just now is in it.
    const std::string path = inFolder(folder, COLLECTION_FILE);
    bool exists = false;
    std::string text;
    // From here on a fault is stored instead of returned, so that every path reaches unlockFile.
    CollectionFault fault{CollectionFault::NONE, "", 0, ""};
    if (!readWholeFile(path, exists, text, reason)) {
        fault = CollectionFault{CollectionFault::READ, path, 0, reason};
    } else if (exists) {
        fault = coversOf(path, text, covers);
    }
    // A file that could not be read or understood is never written over: any fault so far skips
    // the replacement.
    if (fault.kind == CollectionFault::NONE &&
        std::none_of(covers.begin(), covers.end(),
                     [&](const KeptCover& each) { return sameCover(each, cover); })) {
        if (replaceFile(path, withCover(exists ? text : "", cover), reason)) {
            added = true;
            covers.push_back(cover);
        } else {
            fault = CollectionFault{CollectionFault::WRITE, path, 0, reason};
        }
    }
    unlockFile(lock);
    return fault;
}
