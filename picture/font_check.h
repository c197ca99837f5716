// The checks a font's bytes pass before stb_truetype reads them. stb_truetype follows
// every offset and count in a font as it finds them, and the font comes from the
// user's own font folders: one damaged font installed is enough to read out of bounds.
// These checks follow the same offsets and counts, for the calls the pictures make,
// and say what may be read: a font whose tables cannot be read is refused, a kerning
// table that cannot is left out, a damaged glyph is drawn as nothing.
#pragma once

#include <cstdint>
#include <vector>

struct FontTable {
    std::uint32_t offset = 0;  // from the start of the file; 0 when the face has none
    std::uint32_t length = 0;
};

struct CheckedFace {
    std::uint32_t start = 0;     // the face's table directory
    int glyphCount = 0;          // every glyph index drawn is below it
    bool kerningTable = false;   // 'kern' may be read
    bool positioning = false;    // 'GPOS' may be read
    std::uint32_t characterMap = 0;  // the subtable of 'cmap' read, from the start of the file
    FontTable head, hhea, hmtx, maxp, loca, glyf, cmap, kern, gpos;
    std::vector<std::int8_t> glyphs;        // what checkGlyph found, per glyph
    std::vector<std::int32_t> glyphPoints;  // and how many points it has, parts and all
};

// True when the collection's header (or a single face's) and, with byName, every
// face's table directory and names may be read; font faces then lie at their offsets.
bool checkFontFile(const std::vector<unsigned char>& bytes, bool byName);

// True when the face at start may be read for its glyphs' metrics and outlines: its
// table directory, 'head', 'maxp', 'hhea', 'hmtx', 'loca' and the 'cmap' subtable
// stb_truetype takes. A character map whose binary search fields disagree with its
// count of segments gets the right ones written into bytes, as the format defines them.
bool checkFontFace(std::vector<unsigned char>& bytes, std::uint32_t start, CheckedFace& face);

// True when glyph's outline may be read: its bytes lie in 'glyf', its points and flags
// fit them, its contours end in order, and a compound glyph's parts are sound glyphs,
// few levels deep and none of them itself. The answer is kept in face.glyphs.
bool checkGlyph(const std::vector<unsigned char>& bytes, CheckedFace& face, int glyph);
