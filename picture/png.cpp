// The picture in pixels and as PNG: the areas filled, the texts rasterised from a
// TrueType font by stb_truetype, the pixels encoded by stb_image_write (both from
// Debian's libstb-dev, header-only, so that the Windows build compiles them too), its
// data compressed by zlib (zlib1g-dev, and libz-mingw-w64-dev for Windows), which is
// several times faster than stb's own compression and makes smaller files.
#include "picture/picture.h"

#include "picture/font.h"
#include "picture/font_check.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstring>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <cstdlib>

#include <zlib.h>

namespace {

// The PNG's data as zlib compresses it, in a buffer from malloc, as stb frees it. A
// hash of 8,192 entries (memory level 6, not zlib's 8) makes the same files within a
// percent, faster: the hash is moved along as the data goes through.
unsigned char* zlibCompress(unsigned char* data, int size, int* compressedSize, int level) {
    constexpr int WINDOW_BITS = 15;  // zlib's largest window, 32 KB
    constexpr int MEMORY_LEVEL = 6;
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return nullptr;
    }
    const uLong bound = deflateBound(&stream, static_cast<uLong>(size));
    auto* compressed = static_cast<unsigned char*>(std::malloc(bound));
    stream.next_in = data;
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = compressed;
    stream.avail_out = static_cast<uInt>(bound);
    const bool done = compressed != nullptr && deflate(&stream, Z_FINISH) == Z_STREAM_END;
    *compressedSize = static_cast<int>(stream.total_out);
    deflateEnd(&stream);
    if (!done) {
        std::free(compressed);
        return nullptr;
    }
    return compressed;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS zlibCompress
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr int PIXEL_BYTES = 3;
constexpr int PNG_FILTER = 2;  // Up
constexpr int ZLIB_LEVEL = 6;  // zlib's default

struct Raster {
    int width;
    int height;
    std::vector<std::uint8_t>& pixels;

    // Does no bounds check, so callers clip first. With a width of 512, pixel (3, 2) starts at
    // byte (2 * 512 + 3) * 3 = 3081.
    std::uint8_t* at(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) *
                                   PIXEL_BYTES;
    }
};

// The rectangle's first row pixel by pixel, the others copied from it.
void fill(const Raster& raster, const PictureRect& r, Rgb color) {
    const int left = std::max(r.left, 0);
    const int top = std::max(r.top, 0);
    const int right = std::min(r.right, raster.width);
    const int bottom = std::min(r.bottom, raster.height);
    if (left >= right || top >= bottom) {
        return;
    }
    for (int x = left; x < right; ++x) {
        std::uint8_t* pixel = raster.at(x, top);
        pixel[0] = color.red;
        pixel[1] = color.green;
        pixel[2] = color.blue;
    }
    const auto rowBytes = static_cast<std::size_t>(right - left) * PIXEL_BYTES;
    for (int y = top + 1; y < bottom; ++y) {
        std::memcpy(raster.at(left, y), raster.at(left, top), rowBytes);
    }
}

// The next code point of UTF-8 text, advancing i; a broken sequence gives U+FFFD.
int nextCodePoint(const std::string& text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i++);
    if (first < 0x80) {
        return first;
    }
    int length = 0;
    int value = 0;
    // The lead byte's high bits tell how many continuation bytes follow, its low bits begin the
    // value. For "ü", C3 BC: 0xC3 & 0x1F is 3, then 3 << 6 | 0x3C gives 252, U+00FC.
    if ((first & 0xE0) == 0xC0) {
        length = 1;
        value = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        length = 2;
        value = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        length = 3;
        value = first & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < length; ++k) {
        // The offending byte is not consumed, so it starts the next code point and a cut-off
        // sequence does not swallow the character after it.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        value = (value << 6) | (byte(i++) & 0x3F);
    }
    return value;
}

std::vector<int> codePoints(const std::string& text) {
    std::vector<int> points;
    std::size_t i = 0;
    while (i < text.size()) {
        points.push_back(nextCodePoint(text, i));
    }
    return points;
}

struct Font {
    FontFile file;
    stbtt_fontinfo info;
    CheckedFace face;
};

// Opens the font's face for stb_truetype once its tables have passed their checks;
// false when they do not, or stb_truetype finds no face.
bool openFont(Font& font) {
    std::vector<unsigned char>& bytes = font.file.bytes;
    const bool byName = font.file.index < 0;
    if (!checkFontFile(bytes, byName)) {
        return false;
    }
    const unsigned char* data = bytes.data();
    int offset = stbtt_GetFontOffsetForIndex(data, std::max(font.file.index, 0));
    if (byName && stbtt_GetNumberOfFonts(data) > 1) {
        const int match = stbtt_FindMatchingFont(data, font.file.face.c_str(), STBTT_MACSTYLE_NONE);
        offset = match >= 0 ? match : offset;
    }
    if (offset < 0 || !checkFontFace(bytes, static_cast<std::uint32_t>(offset), font.face) ||
        stbtt_InitFont(&font.info, data, offset) == 0 ||
        static_cast<std::uint32_t>(font.info.index_map) != font.face.characterMap) {
        return false;
    }
    // Kerning that cannot be read is left out.
    if (!font.face.positioning) {
        font.info.gpos = 0;
    }
    if (!font.face.kerningTable) {
        font.info.kern = 0;
    }
    return true;
}

// The font, loaded at the first text and kept; null when there is none.
Font* pictureFont() {
    static Font font;
    static bool tried = false;
    static bool loaded = false;
    if (!tried) {
        tried = true;
        loaded = loadPictureFont(font.file) && openFont(font);
    }
    return loaded ? &font : nullptr;
}

void blend(std::uint8_t* pixel, Rgb color, int coverage) {
    const auto channel = [coverage](std::uint8_t under, std::uint8_t over) {
        return static_cast<std::uint8_t>((under * (255 - coverage) + over * coverage + 127) / 255);
    };
    pixel[0] = channel(pixel[0], color.red);
    pixel[1] = channel(pixel[1], color.green);
    pixel[2] = channel(pixel[2], color.blue);
}

// The glyph for a character: the face's missing glyph where it maps the character to
// none it has.
int glyphOf(const Font& font, int codePoint) {
    const int glyph = stbtt_FindGlyphIndex(&font.info, codePoint);
    return glyph > 0 && glyph < font.face.glyphCount ? glyph : 0;
}

void drawText(const Raster& raster, Font& font, const PictureText& text) {
    const stbtt_fontinfo* info = &font.info;
    const float scale = stbtt_ScaleForMappingEmToPixels(info, static_cast<float>(text.size));
    std::vector<int> glyphs;
    for (const int point : codePoints(text.text)) {
        glyphs.push_back(glyphOf(font, point));
    }

    // Advances in pixels, with kerning, for the width the anchor needs.
    std::vector<double> advances;
    double width = 0;
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(info, glyphs[k], &advance, &bearing);
        if (k + 1 < glyphs.size()) {
            advance += stbtt_GetGlyphKernAdvance(info, glyphs[k], glyphs[k + 1]);
        }
        advances.push_back(advance * static_cast<double>(scale));
        width += advances.back();
    }
    double pen = text.x;
    if (text.anchor == TextAnchor::MIDDLE) {
        pen -= width / 2;
    } else if (text.anchor == TextAnchor::END) {
        pen -= width;
    }
    const int baseline = static_cast<int>(std::lround(text.y));
    // No sound glyph of a text's face is more than a few ems across; a damaged one is
    // not drawn, nor one whose box says it would be larger.
    const int largest = static_cast<int>(std::ceil(4 * text.size)) + 2;

    std::vector<unsigned char> bitmap;
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        const double whole = std::floor(pen);
        const auto shift = static_cast<float>(pen - whole);
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        if (checkGlyph(font.file.bytes, font.face, glyphs[k])) {
            stbtt_GetGlyphBitmapBoxSubpixel(info, glyphs[k], scale, scale, shift, 0, &x0, &y0, &x1,
                                            &y1);
        }
        const int w = x1 - x0;
        const int h = y1 - y0;
        if (w > 0 && h > 0 && w <= largest && h <= largest) {
            bitmap.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
            stbtt_MakeGlyphBitmapSubpixel(info, bitmap.data(), w, h, w, scale, scale, shift, 0,
                                          glyphs[k]);
            const int left = static_cast<int>(whole) + x0;
            const int top = baseline + y0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const int px = left + x;
                    const int py = top + y;
                    const int coverage = bitmap[static_cast<std::size_t>(y * w + x)];
                    if (coverage != 0 && px >= 0 && py >= 0 && px < raster.width &&
                        py < raster.height) {
                        blend(raster.at(px, py), text.color, coverage);
                    }
                }
            }
        }
        pen += advances[k];
    }
}

// The picture's pixels, its texts in font (which only a picture without texts may lack).
bool rasterizeIn(const Picture& picture, Font* font, std::vector<std::uint8_t>& pixels) {
    if (!picture.texts.empty() && font == nullptr) {
        pixels.clear();
        return false;
    }
    pixels.assign(static_cast<std::size_t>(picture.width) *
                      static_cast<std::size_t>(picture.height) * PIXEL_BYTES,
                  0);
    const Raster raster{picture.width, picture.height, pixels};
    fill(raster, PictureRect{0, 0, picture.width, picture.height}, picture.background);
    for (const PictureArea& area : picture.areas) {
        for (const PictureRect& r : area.rects) {
            fill(raster, r, area.color);
        }
    }
    for (const PictureText& text : picture.texts) {
        drawText(raster, *font, text);
    }
    return true;
}

// Appends because the encoder may deliver its output in several pieces; context is the string
// encodePng passed in.
void appendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::string*>(context);
    bytes->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

bool rasterize(const Picture& picture, std::vector<std::uint8_t>& pixels) {
    return rasterizeIn(picture, picture.texts.empty() ? nullptr : pictureFont(), pixels);
}

bool rasterizeInFont(const Picture& picture, FontFile file, std::vector<std::uint8_t>& pixels) {
    Font font;
    font.file = std::move(file);
    return rasterizeIn(picture, openFont(font) ? &font : nullptr, pixels);
}

bool encodePng(const Picture& picture, std::string& bytes) {
    bytes.clear();
    std::vector<std::uint8_t> pixels;
    if (!rasterize(picture, pixels)) {
        return false;
    }
    // One filter for every row, the difference to the row above, which leaves a row
    // like the one above it at zeros: trying all five for each row, as stb does by
    // default, took longer than the compression, and with zlib the files came out
    // smaller this way (a 4096 board 186 KB, with the pixel on the left 234 KB).
    stbi_write_force_png_filter = PNG_FILTER;
    stbi_write_png_compression_level = ZLIB_LEVEL;
    return stbi_write_png_to_func(appendBytes, &bytes, picture.width, picture.height, PIXEL_BYTES,
                                  pixels.data(), picture.width * PIXEL_BYTES) != 0;
}
