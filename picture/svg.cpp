// The picture as SVG: one rect or path for each area, one text element for each text.
// Edges are drawn crisp, so that the areas show exactly the PNG's pixels.
#include "picture/picture.h"

#include "look/label_font.h"

#include <cmath>
#include <cstdio>
#include <type_traits>

namespace {

void appendColor(std::string& out, Rgb color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red, color.green, color.blue);
    out += text;
}

// Two decimals, whatever the locale: the number is written as whole hundredths.
void appendNumber(std::string& out, double value) {
    const long long hundredths = std::llround(value * 100);
    const long long whole = hundredths / 100;
    const long long rest = (hundredths < 0 ? -hundredths : hundredths) % 100;
    if (hundredths < 0 && whole == 0) {
        out += '-';
    }
    out += std::to_string(whole);
    if (rest != 0) {
        char text[4];
        std::snprintf(text, sizeof text, ".%02lld", rest);
        out += text;
    }
}

void appendEscaped(std::string& out, const std::string& text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

// Text and whole numbers in turn: "x=\"", 3, "\"" ...
template <typename... Parts>
void append(std::string& out, const Parts&... parts) {
    const auto one = [&out](const auto& part) {
        if constexpr (std::is_integral_v<std::decay_t<decltype(part)>>) {
            out += std::to_string(part);
        } else {
            out += part;
        }
    };
    (one(parts), ...);
}

void appendRect(std::string& out, const PictureRect& r) {
    append(out, "<rect x=\"", r.left, "\" y=\"", r.top, "\" width=\"", r.right - r.left,
           "\" height=\"", r.bottom - r.top, "\"");
}

void appendArea(std::string& out, const PictureArea& area) {
    if (area.rects.empty()) {
        return;
    }
    // One rectangle stays a rect; more become one path, so that the area is filled as
    // one shape and no seam shows where its rectangles meet.
    if (area.rects.size() == 1) {
        appendRect(out, area.rects.front());
    } else {
        out += "<path d=\"";
        for (const PictureRect& r : area.rects) {
            append(out, "M", r.left, " ", r.top, "H", r.right, "V", r.bottom, "H", r.left, "Z");
        }
        out += "\"";
    }
    out += " fill=\"";
    appendColor(out, area.color);
    out += "\"";
    if (area.title.empty()) {
        out += "/>\n";
        return;
    }
    out += "><title>";
    appendEscaped(out, area.title);
    out += area.rects.size() == 1 ? "</title></rect>\n" : "</title></path>\n";
}

const char* anchorName(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::START:
        return "start";
    case TextAnchor::MIDDLE:
        return "middle";
    case TextAnchor::END:
        return "end";
    }
    return "start";
}

}  // namespace

std::string encodeSvg(const Picture& picture) {
    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" ";
    if (picture.millimetres > 0) {
        // On paper: the width asked for, the height as the pixels have it.
        append(out, "width=\"", picture.millimetres, "mm\" height=\"");
        appendNumber(out,
                     static_cast<double>(picture.millimetres) * picture.height / picture.width);
        out += "mm\"";
    } else {
        append(out, "width=\"", picture.width, "\" height=\"", picture.height, "\"");
    }
    append(out, " viewBox=\"0 0 ", picture.width, " ", picture.height,
           "\" shape-rendering=\"crispEdges\">\n");
    appendRect(out, PictureRect{0, 0, picture.width, picture.height});
    out += " fill=\"";
    appendColor(out, picture.background);
    out += "\"/>\n";
    for (const PictureArea& area : picture.areas) {
        appendArea(out, area);
    }
    // The window's label face, as Windows and as Wine choose it.
    append(out, "<g font-family=\"", LABEL_FACE_WINDOWS, ", '", LABEL_FACE_WINE,
           "', sans-serif\">\n");
    for (const PictureText& text : picture.texts) {
        out += "<text x=\"";
        appendNumber(out, text.x);
        out += "\" y=\"";
        appendNumber(out, text.y);
        out += "\" font-size=\"";
        appendNumber(out, text.size);
        out += "\" text-anchor=\"";
        out += anchorName(text.anchor);
        out += "\" fill=\"";
        appendColor(out, text.color);
        out += "\">";
        appendEscaped(out, text.text);
        out += "</text>\n";
    }
    out += "</g>\n</svg>\n";
    return out;
}
