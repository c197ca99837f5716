// Damaged fonts: the system's own label font with one of its tables damaged. Each must
// draw the picture, as the sound font does or without what is damaged, or be refused,
// and never be read outside its bytes (the sanitizer build watches that).
#include "picture/font.h"
#include "picture/picture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace {

using Bytes = std::vector<unsigned char>;

// Font files store numbers high byte first, so 0x12 followed by 0x34 reads as 0x1234. The access
// goes through at(), so a wrong offset computed by the test throws and fails it instead of reading
// past the vector.
unsigned read16(const Bytes& bytes, std::size_t at) {
    return static_cast<unsigned>(bytes.at(at) << 8 | bytes.at(at + 1));
}

std::uint32_t read32(const Bytes& bytes, std::size_t at) {
    return read16(bytes, at) << 16 | read16(bytes, at + 2);
}

// Keeps the low 16 bits of the value and drops the rest: 0x12345 is stored as 0x2345.
void write16(Bytes& bytes, std::size_t at, unsigned value) {
    bytes.at(at) = static_cast<unsigned char>(value >> 8);
    bytes.at(at + 1) = static_cast<unsigned char>(value);
}

void write32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    write16(bytes, at, value >> 16);
    write16(bytes, at + 2, value & 0xFFFF);
}

// The font's only face: the test damages a font file of one face.
struct Face {
    // A reference, so a Face passed by value still changes the caller's font. Nothing is cached:
    // each lookup reads the bytes as they are now, so offsets that depend on a field must be taken
    // before that field is damaged.
    Bytes& bytes;

    // The table's entry in the directory; fails the test when the face has none.
    std::size_t entry(const char* tag) const {
        // The directory's count of tables is at byte 4 and its records of 16 bytes begin at byte
        // 12, so the third record is at 12 + 16 * 2 = 44.
        for (unsigned i = 0; i < read16(bytes, 4); ++i) {
            if (std::memcmp(bytes.data() + 12 + 16 * i, tag, 4) == 0) {
                return 12 + 16 * i;
            }
        }
        ADD_FAILURE() << "the font has no '" << tag << "'";
        return 12;
    }
    // Within a record the table's offset is at 8 and its length at 12. The offset counts from the
    // start of the file.
    std::size_t table(const char* tag) const { return read32(bytes, entry(tag) + 8); }

    // The 'cmap' subtable read for characters (the last Unicode one) and its record.
    std::size_t mapRecord() const {
        const std::size_t cmap = table("cmap");
        std::size_t found = 0;
        for (unsigned i = 0; i < read16(bytes, cmap + 2); ++i) {
            const std::size_t record = cmap + 4 + 8 * i;
            const unsigned platform = read16(bytes, record);
            const unsigned encoding = read16(bytes, record + 2);
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
                found = record;
            }
        }
        // 0 can stand for "none found", as a record lies at least 4 bytes into 'cmap'.
        EXPECT_NE(found, 0u) << "the font has no Unicode character map";
        return found;
    }
    // The record's offset counts from the start of 'cmap', not of the file.
    std::size_t map() const { return table("cmap") + read32(bytes, mapRecord() + 4); }

    // Needs a font that can still be read, so a damage asks for its glyph before it writes
    // anything.
    int glyph(int codePoint) const {
        stbtt_fontinfo info;
        EXPECT_NE(stbtt_InitFont(&info, bytes.data(), 0), 0);
        return stbtt_FindGlyphIndex(&info, codePoint);
    }
    // Where the glyph's bytes begin, from 'loca'.
    std::size_t glyphAt(int glyph) const {
        // The short format stores half of each offset in 2 bytes, the long one the whole offset in
        // 4. For glyph 5 the entry is 10 or 20 bytes into 'loca', and a short entry of 0x0100
        // means byte 0x0200 of 'glyf'.
        const bool shortOffsets = read16(bytes, table("head") + 50) == 0;
        const std::size_t loca = table("loca") + static_cast<std::size_t>(glyph) * (shortOffsets ? 2 : 4);
        return table("glyf") + (shortOffsets ? 2 * read16(bytes, loca) : read32(bytes, loca));
    }
};

enum class Drawn {
    AS_SOUND,  // the same pixels as the sound font gives
    WITHOUT,   // a picture, without what is damaged
    REFUSED,   // no picture: the font cannot be read
};

struct Damage {
    const char* what;
    std::function<void(Face)> damage;
    Drawn drawn;
};

// Each damage is applied to a fresh copy of the sound font, so none builds on another.
const Damage DAMAGES[] = {
    {"directory: more tables than the file holds",
     [](Face f) { write16(f.bytes, 4, 0xFFFF); }, Drawn::REFUSED},
    {"directory: a table past the file's end",
     [](Face f) { write32(f.bytes, f.entry("glyf") + 12, 0x7FFFFFFF); }, Drawn::REFUSED},
    {"cmap: its subtable past the table's end",
     [](Face f) { write32(f.bytes, f.mapRecord() + 4, 0xFFFFFF00); }, Drawn::REFUSED},
    {"cmap: a format that maps no character",
     [](Face f) { write16(f.bytes, f.map(), 2); }, Drawn::REFUSED},
    {"cmap: more segments than the table holds",
     [](Face f) { write16(f.bytes, f.map() + 6, 0xFFFE); }, Drawn::REFUSED},
    {"cmap: a segment's glyphs past the table's end",
     [](Face f) {
         // The field holds twice the count of segments. In a format 4 subtable three arrays of 2
         // bytes per segment and 16 other bytes precede the range offsets: with 40 segments the
         // first one is at 16 + 240 = 256.
         const std::size_t segments = read16(f.bytes, f.map() + 6) / 2;
         write16(f.bytes, f.map() + 16 + 6 * segments, 0xFFF0);
     },
     Drawn::REFUSED},
    // The binary search's fields come from the count of segments: wrong ones are put right.
    {"cmap: the segments' search fields",
     [](Face f) {
         write16(f.bytes, f.map() + 8, 0xFFFE);
         write16(f.bytes, f.map() + 10, 0x00FF);
         write16(f.bytes, f.map() + 12, 0xFFFE);
     },
     Drawn::AS_SOUND},
    {"head: no units per em",
     [](Face f) { write16(f.bytes, f.table("head") + 18, 0); }, Drawn::REFUSED},
    {"head: an unknown format of 'loca'",
     [](Face f) { write16(f.bytes, f.table("head") + 50, 7); }, Drawn::REFUSED},
    {"maxp: more glyphs than 'loca' holds",
     [](Face f) { write16(f.bytes, f.table("maxp") + 4, 0xFFFF); }, Drawn::REFUSED},
    {"hhea: no advance widths",
     [](Face f) { write16(f.bytes, f.table("hhea") + 34, 0); }, Drawn::REFUSED},
    {"hmtx: shorter than its metrics",
     [](Face f) { write32(f.bytes, f.entry("hmtx") + 12, 4); }, Drawn::REFUSED},
    // Kerning that cannot be read is left out: the glyphs stand at their advances.
    {"GPOS, without kern: its lookups past the table's end",
     [](Face f) {
         // Renaming the tag hides the table from a lookup by name and moves no bytes. Kerning can
         // then come from 'GPOS' alone, so that damage there shows in the pixels.
         std::memcpy(f.bytes.data() + f.entry("kern"), "xern", 4);
         write16(f.bytes, f.table("GPOS") + 8, 0xFFF0);
     },
     Drawn::WITHOUT},
    {"GPOS, without kern: more lookups than it holds",
     [](Face f) {
         std::memcpy(f.bytes.data() + f.entry("kern"), "xern", 4);
         const std::size_t gpos = f.table("GPOS");
         // The list of lookups begins with its count, at the offset held in byte 8 of 'GPOS'.
         write16(f.bytes, gpos + read16(f.bytes, gpos + 8), 0xFFFF);
     },
     Drawn::WITHOUT},
    {"kern, without GPOS: more pairs than it holds",
     [](Face f) {
         // The other way round: 'GPOS' is hidden, so the pairs can come from 'kern' alone.
         std::memcpy(f.bytes.data() + f.entry("GPOS"), "XPOS", 4);
         write16(f.bytes, f.table("kern") + 10, 0xFFFF);
     },
     Drawn::WITHOUT},
    // A damaged glyph is drawn as nothing; the others as always.
    {"loca: the J's bytes past the end of 'glyf'",
     [](Face f) {
         const bool shortOffsets = read16(f.bytes, f.table("head") + 50) == 0;
         const std::size_t at = f.table("loca") + static_cast<std::size_t>(f.glyph('J')) *
                                                      (shortOffsets ? 2 : 4);
         // In the short format 0xFFFF stands for byte 131070. The entry is also where the glyph
         // before the J ends.
         shortOffsets ? write16(f.bytes, at, 0xFFFF) : write32(f.bytes, at, 0xFFFFFF);
     },
     Drawn::WITHOUT},
    {"glyf: the J's contours past its bytes",
     [](Face f) { write16(f.bytes, f.glyphAt(f.glyph('J')), 0x7FFF); }, Drawn::WITHOUT},
    {"glyf: the J's contours ending out of order",
     [](Face f) {
         const std::size_t glyph = f.glyphAt(f.glyph('J'));
         // The contours' last points are listed from byte 10. The first is set to one more than
         // the final one: ends of 12 and 30 become 31 and 30.
         write16(f.bytes, glyph + 10, read16(f.bytes, glyph + 10 + 2 * (read16(f.bytes, glyph) - 1)) + 1);
     },
     Drawn::WITHOUT},
    {"glyf: the ä made of itself",
     [](Face f) {
         const int glyph = f.glyph(0xE4);
         const std::size_t at = f.glyphAt(glyph);
         // A negative count of contours marks a glyph made of parts, whose first part has its
         // flags at byte 10 and its glyph number at byte 12. Naming the glyph itself there would
         // make a reader that follows parts without a limit never finish.
         ASSERT_LT(static_cast<std::int16_t>(read16(f.bytes, at)), 0) << "ä is not made of parts";
         write16(f.bytes, at + 12, static_cast<unsigned>(glyph));
     },
     Drawn::WITHOUT},
};

// GoogleTest finds this by its name and the namespace of Damage, and shows the description in
// place of the object's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

class PictureFontTests : public testing::TestWithParam<Damage> {};

TEST_P(PictureFontTests, DrawsTheLabelsOrRefusesTheFont) {
    FontFile sound;
    ASSERT_TRUE(loadPictureFont(sound)) << "no font for the texts";
    // Offsets in Face count from the file's start, which holds only when the face begins there; a
    // collection starts with another tag. The length is given because the signature contains zero
    // bytes.
    ASSERT_EQ(std::memcmp(sound.bytes.data(), "\x00\x01\x00\x00", 4), 0) << "not a font of one face";
    // Every label of the board, Jan to Dez and 1 to 31, and pairs that kerning moves.
    Picture picture = drawBoard(PlacedBoard{}, PictureCaption{}, 256);
    // Without pairs that kerning moves, the kerning damages would leave the pixels equal and their
    // cases would fail.
    picture.texts.push_back(PictureText{4, 40, 32, TextAnchor::START, RGB_BLACK, "AV Ta We"});
    std::vector<std::uint8_t> soundPixels;
    ASSERT_TRUE(rasterizeInFont(picture, sound, soundPixels));

    FontFile damaged = sound;
    damaged.index = 0;
    GetParam().damage(Face{damaged.bytes});
    // A fatal assertion inside a damage leaves only that function, so the test has to stop here
    // itself.
    ASSERT_FALSE(HasFatalFailure());
    // A damage that changed no byte would test nothing.
    ASSERT_NE(damaged.bytes, sound.bytes);
    std::vector<std::uint8_t> pixels;
    const bool drawn = rasterizeInFont(picture, damaged, pixels);
    switch (GetParam().drawn) {
    case Drawn::AS_SOUND:
        ASSERT_TRUE(drawn);
        // Compared inside EXPECT_TRUE so that a failure does not print the pixels.
        EXPECT_TRUE(pixels == soundPixels);
        break;
    case Drawn::WITHOUT:
        ASSERT_TRUE(drawn);
        EXPECT_EQ(pixels.size(), soundPixels.size());
        // The difference shows that the damaged part was really used for this picture.
        EXPECT_TRUE(pixels != soundPixels) << "drawn as with the sound font";
        break;
    case Drawn::REFUSED:
        EXPECT_FALSE(drawn);
        EXPECT_TRUE(pixels.empty());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, PictureFontTests, testing::ValuesIn(DAMAGES),
                         [](const testing::TestParamInfo<Damage>& param) {
                             // Test names take only letters, digits and underscores, so each run
                             // of other characters becomes one underscore. The index keeps names
                             // apart: "head: no units per em" gives "head_no_units_per_em7".
                             std::string name;
                             for (const char* c = param.param.what; *c != '\0'; ++c) {
                                 // The cast matters for the bytes of "ä", which may be negative as
                                 // char, and isalnum is undefined for such values.
                                 const bool word = std::isalnum(static_cast<unsigned char>(*c)) != 0;
                                 if (word) {
                                     name += *c;
                                 } else if (!name.empty() && name.back() != '_') {
                                     name += '_';
                                 }
                             }
                             return name + std::to_string(param.index);
                         });

}  // namespace
