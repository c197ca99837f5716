// Each check follows stb_truetype's own reading of the table (stb_truetype.h, v1.26):
// the same fields, in the same order, each read only once it is known to lie inside
// the table it belongs to.
#include "picture/font_check.h"

#include <algorithm>
#include <cstring>

namespace {

// A table's bytes, for reads that stay inside them.
struct Bytes {
    const unsigned char* data;
    std::uint64_t length;

    bool has(std::uint64_t at, std::uint64_t count) const {
        return at <= length && count <= length - at;
    }
    unsigned u8(std::uint64_t at) const { return data[at]; }
    unsigned u16(std::uint64_t at) const { return (data[at] << 8) | data[at + 1]; }
    int s16(std::uint64_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::uint64_t at) const {
        return (static_cast<std::uint32_t>(u16(at)) << 16) | u16(at + 2);
    }
    Bytes from(std::uint64_t at) const { return Bytes{data + at, length - at}; }
};

Bytes tableBytes(const std::vector<unsigned char>& bytes, const FontTable& table) {
    return Bytes{bytes.data() + table.offset, table.length};
}

bool isFace(const Bytes& file, std::uint32_t start) {
    if (!file.has(start, 4)) {
        return false;
    }
    const unsigned char* tag = file.data + start;
    const auto is = [tag](const char* name) { return std::memcmp(tag, name, 4) == 0; };
    return is("\x00\x01\x00\x00") || is("1\0\0\0") || is("typ1") || is("OTTO") || is("true");
}

// The face's table directory; false when it does not fit the file.
bool checkDirectory(const Bytes& file, std::uint32_t start) {
    return file.has(start, 12) && file.has(start + 12ull, 16ull * file.u16(start + 4));
}

// The first entry for tag, as stb_truetype takes it; false when it lies outside the
// file. A table the face lacks is left empty.
bool findTable(const Bytes& file, std::uint32_t start, const char* tag, FontTable& table) {
    table = FontTable{};
    const unsigned count = file.u16(start + 4);
    for (unsigned i = 0; i < count; ++i) {
        const std::uint64_t entry = start + 12ull + 16ull * i;
        if (std::memcmp(file.data + entry, tag, 4) == 0) {
            table.offset = file.u32(entry + 8);
            table.length = file.u32(entry + 12);
            return table.offset != 0 && file.has(table.offset, table.length);
        }
    }
    return true;
}

// A face's names, as stb_truetype compares them to the face asked for: every record
// of a Unicode name inside the table, of an even length (its text is UTF-16).
bool checkNames(const Bytes& file, std::uint32_t start) {
    FontTable head;
    FontTable name;
    if (!checkDirectory(file, start) || !findTable(file, start, "head", head) ||
        !findTable(file, start, "name", name) || (head.offset != 0 && head.length < 54)) {
        return false;
    }
    if (name.offset == 0) {
        return true;
    }
    const Bytes table = file.from(name.offset);
    const Bytes names{table.data, name.length};
    if (!names.has(0, 6) || !names.has(6, 12ull * names.u16(2))) {
        return false;
    }
    const unsigned strings = names.u16(4);
    for (unsigned i = 0; i < names.u16(2); ++i) {
        const std::uint64_t record = 6 + 12ull * i;
        const unsigned platform = names.u16(record);
        const unsigned encoding = names.u16(record + 2);
        if (platform != 0 && !(platform == 3 && (encoding == 1 || encoding == 10))) {
            continue;  // not compared: only Unicode names are
        }
        const unsigned length = names.u16(record + 8);
        if (length % 2 != 0 || !names.has(strings + static_cast<std::uint64_t>(names.u16(record + 10)),
                                           length)) {
            return false;
        }
    }
    return true;
}

// The character map's subtable at map (inside the 'cmap' table), for each format
// stb_truetype reads.
bool checkCharacterMap(std::vector<unsigned char>& bytes, const Bytes& cmap, std::uint32_t map) {
    if (!cmap.has(map, 2)) {
        return false;
    }
    const Bytes table = cmap.from(map);
    switch (table.u16(0)) {
    case 0:  // one byte per character below the subtable's length less its header
        return table.has(0, 6) && table.has(0, std::max(table.u16(2), 6u));
    case 6:  // a run of characters from the first
        return table.has(0, 10) && table.has(10, 2ull * table.u16(8));
    case 4: {  // segments, found by a binary search over their ends
        if (!table.has(0, 14)) {
            return false;
        }
        const unsigned segments = table.u16(6) >> 1;
        if (segments == 0 || !table.has(14, 2 + 8ull * segments)) {
            return false;
        }
        // The search's fields, as the format defines them from the count; stb_truetype
        // walks by them, so wrong ones would take it outside the segments.
        unsigned power = 0;
        while ((2u << power) <= segments) {
            ++power;
        }
        const unsigned searchRange = 2u << power;
        const unsigned fields[3] = {searchRange, power, 2 * segments - searchRange};
        unsigned char* header = bytes.data() + (table.data - bytes.data()) + 8;
        for (int k = 0; k < 3; ++k) {
            header[2 * k] = static_cast<unsigned char>(fields[k] >> 8);
            header[2 * k + 1] = static_cast<unsigned char>(fields[k] & 0xFF);
        }
        // A segment that maps through the glyph array reads it for each of its characters.
        for (unsigned i = 0; i < segments; ++i) {
            const unsigned end = table.u16(14 + 2ull * i);
            const unsigned first = table.u16(16 + 2ull * segments + 2ull * i);
            const std::uint64_t rangeOffset = 16 + 6ull * segments + 2ull * i;
            const unsigned offset = table.u16(rangeOffset);
            if (offset != 0 && first <= end &&
                !table.has(rangeOffset + offset, 2ull * (end - first) + 2)) {
                return false;
            }
        }
        return true;
    }
    case 12:
    case 13:  // groups of characters, 12 bytes each
        return table.has(0, 16) && table.has(16, 12ull * table.u32(12));
    default:  // stb_truetype maps no character through the others
        return false;
    }
}

// The coverage table at its offset: the highest index it gives a glyph, or -1 when it
// gives none; false when it does not fit.
bool checkCoverage(const Bytes& gpos, std::uint64_t at, std::int64_t& highest) {
    highest = -1;
    if (!gpos.has(at, 4)) {
        return false;
    }
    const unsigned count = gpos.u16(at + 2);
    switch (gpos.u16(at)) {
    case 1:
        highest = static_cast<std::int64_t>(count) - 1;
        return gpos.has(at + 4, 2ull * count);
    case 2:
        if (!gpos.has(at + 4, 6ull * count)) {
            return false;
        }
        for (unsigned i = 0; i < count; ++i) {
            const std::uint64_t range = at + 4 + 6ull * i;
            const unsigned first = gpos.u16(range);
            const unsigned last = gpos.u16(range + 2);
            if (first <= last) {
                highest = std::max(highest, static_cast<std::int64_t>(gpos.u16(range + 4) + last - first));
            }
        }
        return true;
    default:  // gives no glyph an index
        return true;
    }
}

bool checkClasses(const Bytes& gpos, std::uint64_t at) {
    if (!gpos.has(at, 2)) {
        return false;
    }
    switch (gpos.u16(at)) {
    case 1:
        return gpos.has(at, 6) && gpos.has(at + 6, 2ull * gpos.u16(at + 4));
    case 2:
        return gpos.has(at, 4) && gpos.has(at + 4, 6ull * gpos.u16(at + 2));
    default:  // stb_truetype takes it for no class
        return true;
    }
}

// A pair adjustment subtable, in the two formats stb_truetype reads.
bool checkPairs(const Bytes& gpos, std::uint64_t at) {
    std::int64_t highest = -1;
    if (!gpos.has(at, 4) || !checkCoverage(gpos, at + gpos.u16(at + 2), highest)) {
        return false;
    }
    const unsigned format = gpos.u16(at);
    if (highest < 0 || (format != 1 && format != 2)) {
        return true;  // read no further
    }
    if (!gpos.has(at, 8)) {
        return false;
    }
    if (gpos.u16(at + 4) != 4 || gpos.u16(at + 6) != 0) {
        return true;  // only the first glyph's advance is read
    }
    if (format == 1) {
        // A set of pairs for each glyph the coverage gives an index.
        if (!gpos.has(at, 10)) {
            return false;
        }
        const unsigned sets = gpos.u16(at + 8);
        if (highest >= static_cast<std::int64_t>(sets) || !gpos.has(at + 10, 2ull * sets)) {
            return false;
        }
        for (unsigned i = 0; i < sets; ++i) {
            const std::uint64_t set = at + gpos.u16(at + 10 + 2ull * i);
            if (!gpos.has(set, 2) || !gpos.has(set + 2, 4ull * gpos.u16(set))) {
                return false;
            }
        }
        return true;
    }
    // Advances by the two glyphs' classes.
    return gpos.has(at, 16) && checkClasses(gpos, at + gpos.u16(at + 8)) &&
           checkClasses(gpos, at + gpos.u16(at + 10)) &&
           gpos.has(at + 16, 2ull * gpos.u16(at + 12) * gpos.u16(at + 14));
}

bool checkPositioning(const Bytes& gpos) {
    if (!gpos.has(0, 10)) {
        return false;
    }
    if (gpos.u16(0) != 1 || gpos.u16(2) != 0) {
        return true;  // a version stb_truetype does not read
    }
    const std::uint64_t lookups = gpos.u16(8);
    if (!gpos.has(lookups, 2) || !gpos.has(lookups + 2, 2ull * gpos.u16(lookups))) {
        return false;
    }
    for (unsigned i = 0; i < gpos.u16(lookups); ++i) {
        const std::uint64_t lookup = lookups + gpos.u16(lookups + 2 + 2ull * i);
        if (!gpos.has(lookup, 6)) {
            return false;
        }
        if (gpos.u16(lookup) != 2) {
            continue;  // only pair adjustments are read
        }
        const unsigned subtables = gpos.u16(lookup + 4);
        if (!gpos.has(lookup + 6, 2ull * subtables)) {
            return false;
        }
        for (unsigned k = 0; k < subtables; ++k) {
            if (!checkPairs(gpos, lookup + gpos.u16(lookup + 6 + 2ull * k))) {
                return false;
            }
        }
    }
    return true;
}

// The first subtable of 'kern', when it is the horizontal one stb_truetype reads.
bool checkKerning(const Bytes& kern) {
    if (!kern.has(0, 12)) {
        return false;
    }
    if (kern.u16(2) < 1 || kern.u16(8) != 1) {
        return true;  // not read
    }
    return kern.has(18, 6ull * kern.u16(10));
}

constexpr std::int8_t GLYPH_UNCHECKED = 0;
constexpr std::int8_t GLYPH_DAMAGED = -1;
constexpr std::int8_t GLYPH_IN_CHECK = -2;  // a part of itself, when met again
// A sound glyph's state is 1 more than the levels of parts below it.

// Compound glyphs nest this deep at most; fonts use two or three levels.
constexpr int MAX_GLYPH_DEPTH = 8;
// And hold this many points at most, parts and all.
constexpr std::int64_t MAX_GLYPH_POINTS = std::int64_t{1} << 16;

enum class Found { SOUND, DAMAGED, TOO_DEEP };

// A simple glyph's contours, flags and coordinates, as stb_truetype reads them; its
// count of points in points.
bool checkSimpleGlyph(const Bytes& glyph, unsigned contours, std::int64_t& points) {
    const std::uint64_t ends = 10;
    if (!glyph.has(ends, 2ull * contours + 2)) {
        return false;
    }
    std::int64_t previous = -1;
    for (unsigned j = 0; j < contours; ++j) {
        const std::int64_t end = glyph.u16(ends + 2ull * j);
        if (end <= previous) {
            return false;
        }
        previous = end;
    }
    const std::int64_t count = previous + 1;
    std::uint64_t at = ends + 2ull * contours + 2 + glyph.u16(ends + 2ull * contours);
    std::vector<unsigned char> flags(static_cast<std::size_t>(count));
    unsigned char flag = 0;
    unsigned repeat = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        if (repeat == 0) {
            if (!glyph.has(at, 1)) {
                return false;
            }
            flag = static_cast<unsigned char>(glyph.u8(at++));
            if ((flag & 8) != 0) {
                if (!glyph.has(at, 1)) {
                    return false;
                }
                repeat = glyph.u8(at++);
            }
        } else {
            --repeat;
        }
        flags[static_cast<std::size_t>(i)] = flag;
    }
    std::uint64_t coordinates = 0;
    for (const unsigned char f : flags) {
        coordinates += (f & 2) != 0 ? 1 : (f & 16) != 0 ? 0 : 2;
        coordinates += (f & 4) != 0 ? 1 : (f & 32) != 0 ? 0 : 2;
    }
    if (!glyph.has(at, coordinates)) {
        return false;
    }
    // A contour that starts off the curve takes its next point as its start: the last
    // point must not be such a start.
    std::int64_t first = 0;
    for (unsigned j = 0; j < contours; ++j) {
        if ((flags[static_cast<std::size_t>(first)] & 1) == 0 && first == count - 1) {
            return false;
        }
        first = glyph.u16(ends + 2ull * j) + 1;
    }
    points = count + 2 * static_cast<std::int64_t>(contours);
    return true;
}

Found checkGlyphAt(const std::vector<unsigned char>& bytes, CheckedFace& face, int glyph, int depth);

// A compound glyph's parts, each a glyph and where it is placed: the levels below it.
Found checkCompoundGlyph(const std::vector<unsigned char>& bytes, CheckedFace& face,
                         const Bytes& glyph, int depth, int& levels, std::int64_t& points) {
    levels = 0;
    points = 0;
    std::uint64_t at = 10;
    bool more = true;
    while (more) {
        if (!glyph.has(at, 4)) {
            return Found::DAMAGED;
        }
        const unsigned flags = glyph.u16(at);
        const unsigned part = glyph.u16(at + 2);
        at += 4;
        if ((flags & 2) != 0) {
            at += (flags & 1) != 0 ? 4 : 2;
        }
        at += (flags & 8) != 0 ? 2 : (flags & 64) != 0 ? 4 : (flags & 128) != 0 ? 8 : 0;
        if (!glyph.has(at, 0)) {
            return Found::DAMAGED;
        }
        // A part past the last glyph is read as nothing.
        if (static_cast<int>(part) < face.glyphCount) {
            const Found found = checkGlyphAt(bytes, face, static_cast<int>(part), depth + 1);
            if (found != Found::SOUND) {
                return found;
            }
            const auto index = static_cast<std::size_t>(part);
            levels = std::max(levels, static_cast<int>(face.glyphs[index]));
            points += face.glyphPoints[index];
            if (points > MAX_GLYPH_POINTS) {
                return Found::DAMAGED;
            }
        }
        more = (flags & 32) != 0;
    }
    return Found::SOUND;
}

// Whether glyph is sound, met depth levels below the glyph drawn. A glyph that is
// damaged, or nests too deep, is so wherever it is met; one met too deep may be sound
// where it is met higher up, and is kept unchecked.
Found checkGlyphAt(const std::vector<unsigned char>& bytes, CheckedFace& face, int glyph, int depth) {
    const auto index = static_cast<std::size_t>(glyph);
    std::int8_t& state = face.glyphs[index];
    if (state == GLYPH_IN_CHECK || state == GLYPH_DAMAGED) {
        return Found::DAMAGED;
    }
    if (state != GLYPH_UNCHECKED) {
        return depth + state - 1 <= MAX_GLYPH_DEPTH ? Found::SOUND : Found::TOO_DEEP;
    }
    if (depth > MAX_GLYPH_DEPTH) {
        return Found::TOO_DEEP;
    }
    // Where the glyph's bytes lie in 'glyf', from 'loca' (whose length fits every glyph).
    const Bytes loca = tableBytes(bytes, face.loca);
    const bool shortOffsets = tableBytes(bytes, face.head).u16(50) == 0;
    const std::uint64_t begin = shortOffsets ? 2ull * loca.u16(2ull * index) : loca.u32(4ull * index);
    const std::uint64_t end =
        shortOffsets ? 2ull * loca.u16(2ull * index + 2) : loca.u32(4ull * index + 4);
    Found found = Found::SOUND;
    int levels = 0;
    std::int64_t points = 0;
    if (begin != end) {
        if (begin > end || end > face.glyf.length || end - begin < 10) {
            state = GLYPH_DAMAGED;
            return Found::DAMAGED;
        }
        const Bytes data{bytes.data() + face.glyf.offset + begin, end - begin};
        const int contours = data.s16(0);
        state = GLYPH_IN_CHECK;
        if (contours > 0) {
            found = checkSimpleGlyph(data, static_cast<unsigned>(contours), points) ? Found::SOUND : Found::DAMAGED;
        } else if (contours < 0) {
            found = checkCompoundGlyph(bytes, face, data, depth, levels, points);
        }
    }
    if (found == Found::TOO_DEEP && depth == 0) {
        found = Found::DAMAGED;  // too deep from its own top
    }
    state = found == Found::SOUND     ? static_cast<std::int8_t>(levels + 1)
            : found == Found::DAMAGED ? GLYPH_DAMAGED
                                      : GLYPH_UNCHECKED;
    face.glyphPoints[index] = found == Found::SOUND ? static_cast<std::int32_t>(points) : 0;
    return found;
}

}  // namespace
bool checkFontFile(const std::vector<unsigned char>& bytes, bool byName) {
    const Bytes file{bytes.data(), bytes.size()};
    if (!file.has(0, 4)) {
        return false;
    }
    if (isFace(file, 0)) {
        return !byName || checkNames(file, 0);
    }
    if (std::memcmp(bytes.data(), "ttcf", 4) != 0) {
        return true;  // stb_truetype finds no face in it
    }
    if (!file.has(0, 12)) {
        return false;
    }
    const std::uint32_t version = file.u32(4);
    if (version != 0x00010000 && version != 0x00020000) {
        return true;
    }
    const std::int32_t faces = static_cast<std::int32_t>(file.u32(8));
    if (faces < 0 || !file.has(12, 4ull * static_cast<std::uint32_t>(faces))) {
        return false;
    }
    for (std::int32_t i = 0; byName && i < faces; ++i) {
        if (!checkNames(file, file.u32(12 + 4ull * static_cast<std::uint32_t>(i)))) {
            return false;
        }
    }
    return true;
}

bool checkFontFace(std::vector<unsigned char>& bytes, std::uint32_t start, CheckedFace& face) {
    const Bytes file{bytes.data(), bytes.size()};
    face = CheckedFace{};
    face.start = start;
    if (!checkDirectory(file, start) || !findTable(file, start, "head", face.head) ||
        !findTable(file, start, "hhea", face.hhea) || !findTable(file, start, "hmtx", face.hmtx) ||
        !findTable(file, start, "maxp", face.maxp) || !findTable(file, start, "loca", face.loca) ||
        !findTable(file, start, "glyf", face.glyf) || !findTable(file, start, "cmap", face.cmap)) {
        return false;
    }
    // Outlines as TrueType draws them; the others stb_truetype reads without checks.
    if (face.head.length < 54 || face.hhea.length < 36 || face.maxp.length < 6 ||
        face.hmtx.offset == 0 || face.loca.offset == 0 || face.glyf.offset == 0 ||
        face.cmap.length < 4) {
        return false;
    }
    const Bytes head = tableBytes(bytes, face.head);
    const unsigned unitsPerEm = head.u16(18);
    const unsigned locaFormat = head.u16(50);
    if (unitsPerEm < 16 || unitsPerEm > 16384 || locaFormat > 1) {
        return false;
    }
    face.glyphCount = static_cast<int>(tableBytes(bytes, face.maxp).u16(4));
    if (face.glyphCount == 0 ||
        !tableBytes(bytes, face.loca).has(0, (locaFormat == 0 ? 2ull : 4ull) * (static_cast<std::uint64_t>(face.glyphCount) + 1))) {
        return false;
    }
    // Every glyph's advance and side bearing: the std::int64_t metrics, then side bearings alone.
    const std::uint64_t longMetrics = tableBytes(bytes, face.hhea).u16(34);
    const std::uint64_t glyphs = static_cast<std::uint64_t>(face.glyphCount);
    if (longMetrics == 0 ||
        !tableBytes(bytes, face.hmtx)
             .has(0, glyphs <= longMetrics ? 4 * glyphs : 4 * longMetrics + 2 * (glyphs - longMetrics))) {
        return false;
    }
    // The character map stb_truetype takes: the last Unicode one.
    const Bytes cmap = tableBytes(bytes, face.cmap);
    const unsigned maps = cmap.u16(2);
    if (!cmap.has(4, 8ull * maps)) {
        return false;
    }
    std::uint32_t map = 0;
    bool found = false;
    for (unsigned i = 0; i < maps; ++i) {
        const std::uint64_t record = 4 + 8ull * i;
        const unsigned platform = cmap.u16(record);
        const unsigned encoding = cmap.u16(record + 2);
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
            map = cmap.u32(record + 4);
            found = true;
        }
    }
    if (!found || map == 0 || !checkCharacterMap(bytes, cmap, map)) {
        return false;
    }
    face.characterMap = face.cmap.offset + map;
    // Kerning is left out where it cannot be read.
    FontTable kern;
    FontTable gpos;
    if (findTable(file, start, "kern", kern) && kern.offset != 0) {
        face.kern = kern;
        face.kerningTable = checkKerning(tableBytes(bytes, kern));
    }
    if (findTable(file, start, "GPOS", gpos) && gpos.offset != 0) {
        face.gpos = gpos;
        face.positioning = checkPositioning(tableBytes(bytes, gpos));
    }
    face.glyphs.assign(static_cast<std::size_t>(face.glyphCount), GLYPH_UNCHECKED);
    face.glyphPoints.assign(static_cast<std::size_t>(face.glyphCount), 0);
    return true;
}

bool checkGlyph(const std::vector<unsigned char>& bytes, CheckedFace& face, int glyph) {
    if (glyph < 0 || glyph >= face.glyphCount) {
        return false;
    }
    return checkGlyphAt(bytes, face, glyph, 0) == Found::SOUND;
}
