// The collection of the covers a person has found (--keep, --found): a small tsv file
// in the user's data folder, one line per cover, that a person can read and write.
//
//   month  day  A                        B   ...  H
//   1      25   Jan,Feb,Mär,Jul,Aug,Sep  ...
//
// Its first line names the columns; each line below holds a date and the cells of
// each piece, as --piece takes them. A cover is its cells: the same cover written
// twice, or with its cells in another order, counts once.
//
// The file is read strictly: a first line other than this header is some other file,
// and a line that is not a date and eight pieces that lie on it without overlapping
// is damage. Either way the file is refused, with the line, and never written. It is
// kept whole: a new cover is written with every byte that was there into a temporary
// file beside it, which then takes its name, under a lock on a file of its own
// beside it (cli/collection_file.h), the collection read again under the lock.
#pragma once

#include "cli/environment.h"
#include "date/calendar.h"
#include "engine/bitboard.h"
#include "engine/covers.h"
#include "engine/pieces.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern const char COLLECTION_HEADER[];  // the first line, without its line feed
extern const char COLLECTION_FILE[];    // the file's name in the data folder
extern const char COLLECTION_LOCK[];    // the lock file's name beside it

// One cover as the collection holds it.
struct KeptCover {
    MonthDay date;
    Bitboard cells[PIECE_COUNT];  // the cells of piece i
};

bool sameCover(const KeptCover& a, const KeptCover& b);

// Whether every piece lies face up: a cover of its date without --flip too.
bool faceUp(const KeptCover& cover);

// Where each piece lies in the orientation table of the options; false when the
// options do not allow the cover (a piece turned over without --flip).
bool placementsOf(const KeptCover& cover, std::uint16_t options, Cover& placed);

// The cover of placements, as the collection holds it.
KeptCover keptCoverOf(MonthDay date, const Cover& cover);

// The covers of a collection's text, or the line at fault and what is wrong with it.
struct CollectionText {
    bool understood;
    bool ours;  // false: the first line is not the collection's header
    int line;   // the line at fault, from 1
    std::string fault;
    std::vector<KeptCover> covers;  // in the file's order, as often as they stand there
};

CollectionText readCollection(std::string_view text);

// The line of a cover, with its line feed.
std::string collectionLine(const KeptCover& cover);

// The text with the cover added at its end: every byte of the text as it was (a last
// line given its line feed), or the header when it is empty.
std::string withCover(std::string_view text, const KeptCover& cover);

// The covers of the date among those kept, each once, in the order they were kept;
// without --flip only those with every piece face up.
std::vector<KeptCover> foundOn(const std::vector<KeptCover>& covers, MonthDay date,
                               std::uint16_t options);

// What went wrong with the collection, for a message: nothing, no data folder the
// environment names, the folder, the file read or written, or the file's text.
struct CollectionFault {
    enum Kind { NONE, NO_PLACE, FOLDER, READ, WRITE, DAMAGED, FOREIGN } kind;
    std::string path;    // the folder or the file
    int line;            // DAMAGED, FOREIGN: the line at fault
    std::string reason;  // a German sentence with its full stop, or empty
};

// The data folder of the collection that the environment names: on Windows
// %APPDATA%\Datumstafel, elsewhere $XDG_DATA_HOME/datumstafel when that is an
// absolute path, else ~/.local/share/datumstafel. Empty when none is named, with the
// reason.
std::string collectionFolder(const CliEnvironment& environment, std::string& reason);

// The covers kept in the folder; none when it has no collection yet.
CollectionFault readKept(const std::string& folder, std::vector<KeptCover>& covers);

// Keeps the cover in the folder's collection, making the folder when it is not there:
// added says whether it was new, covers holds all kept then, the new one with them.
CollectionFault keepCover(const std::string& folder, const KeptCover& cover, bool& added,
                          std::vector<KeptCover>& covers);
