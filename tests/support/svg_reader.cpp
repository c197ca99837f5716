/*
 * Parses a document by recursive descent into a tree of XmlElement and extracts rectangles from
 * it. readXml skips a declaration, lets Reader::element build the root and its children, and
 * accepts nothing but white space afterwards. Reader's methods share one position that moves
 * forward through the text, and one error message. The tree can then be flattened with
 * collectElements and its shapes read with readRects.
 */
#include "tests/support/svg_reader.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

// Holds the text by reference, so the document must outlive the reader.
struct Reader {
    const std::string& text;
    std::size_t at;
    std::string error;

    bool fail(const std::string& what) {
        // The first message wins: callers further up may fail again for the same cause, and the
        // innermost reason and position are kept. Returning false lets callers write return
        // fail(...).
        if (error.empty()) {
            error = what + " at " + std::to_string(at);
        }
        return false;
    }
    bool done() const { return at >= text.size(); }
    // At the end this gives '\0', so comparisons with an expected character fail without a
    // separate bounds check.
    char peek() const { return done() ? '\0' : text[at]; }
    bool startsWith(const char* s) const { return text.compare(at, std::strlen(s), s) == 0; }
    void skipSpace() {
        while (!done() && std::strchr(" \t\r\n", text[at]) != nullptr) {
            ++at;
        }
    }
    std::string name() {
        const std::size_t start = at;
        while (!done() && (std::isalnum(static_cast<unsigned char>(text[at])) != 0 ||
                           std::strchr("-_:.", text[at]) != nullptr)) {
            ++at;
        }
        return text.substr(start, at - start);
    }

    // Text up to the next '<' (or the closing quote), with entities resolved.
    bool characters(char end, std::string& out) {
        // Stops at '<' inside quotes too, so a raw '<' in an attribute value makes the caller's
        // check for the closing quote fail. Reaching the end of the text also returns true;
        // callers must look at what stopped it.
        while (!done() && text[at] != end && text[at] != '<') {
            if (text[at] != '&') {
                out += text[at++];
                continue;
            }
            // The two tables run in parallel. Each entity is resolved once and its result not read
            // again: "&amp;lt;" becomes "&lt;", not "<".
            static const char* const NAMES[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
            static const char VALUES[] = {'&', '<', '>', '"', '\''};
            bool known = false;
            for (int i = 0; i < 5 && !known; ++i) {
                if (startsWith(NAMES[i])) {
                    out += VALUES[i];
                    at += std::strlen(NAMES[i]);
                    known = true;
                }
            }
            if (!known) {
                return fail("unknown entity");
            }
        }
        return true;
    }

    // Expects the position on '<' and leaves it just past the element's end. On failure e stays
    // partly filled.
    bool element(XmlElement& e) {
        if (peek() != '<') {
            return fail("expected '<'");
        }
        ++at;
        e.name = name();
        if (e.name.empty()) {
            return fail("element without a name");
        }
        for (;;) {
            skipSpace();
            if (startsWith("/>")) {
                at += 2;
                return true;
            }
            if (peek() == '>') {
                ++at;
                break;
            }
            const std::string key = name();
            if (key.empty() || peek() != '=') {
                return fail("bad attribute");
            }
            ++at;
            if (peek() != '"') {
                return fail("unquoted attribute");
            }
            ++at;
            std::string value;
            if (!characters('"', value) || peek() != '"') {
                return fail("unterminated attribute");
            }
            ++at;
            // emplace does not replace an existing key, so a repeated attribute is noticed here.
            if (!e.attributes.emplace(key, value).second) {
                return fail("attribute twice");
            }
        }
        for (;;) {
            // Text before, between and after children is joined in one string: "a<b/>c" inside an
            // element gives "ac".
            if (!characters('<', e.text)) {
                return false;
            }
            if (done()) {
                return fail("unclosed element " + e.name);
            }
            if (startsWith("</")) {
                at += 2;
                if (name() != e.name || peek() != '>') {
                    return fail("mismatched end of " + e.name);
                }
                ++at;
                return true;
            }
            e.children.emplace_back();
            // The child is parsed in place. The reference stays valid during the recursion, which
            // adds to the child's own vector, not to this one.
            if (!element(e.children.back())) {
                return false;
            }
        }
    }
};

// Moves at to the first character after the number, where the caller checks for the next path
// letter.
int readInt(const std::string& d, std::size_t& at) {
    char* end = nullptr;
    const long value = std::strtol(d.c_str() + at, &end, 10);
    at = static_cast<std::size_t>(end - d.c_str());
    return static_cast<int>(value);
}

}  // namespace

const std::string& XmlElement::attribute(const std::string& key) const {
    // Static, so that the returned reference remains valid. A missing attribute therefore reads
    // like an empty one, and as 0 through number and decimal.
    static const std::string none;
    const auto found = attributes.find(key);
    return found == attributes.end() ? none : found->second;
}

int XmlElement::number(const std::string& key) const { return std::atoi(attribute(key).c_str()); }

double XmlElement::decimal(const std::string& key) const {
    return std::strtod(attribute(key).c_str(), nullptr);
}

bool readXml(const std::string& document, XmlElement& root, std::string& error) {
    Reader reader{document, 0, {}};
    reader.skipSpace();
    if (reader.startsWith("<?xml")) {
        const std::size_t end = document.find("?>", reader.at);
        if (end == std::string::npos) {
            error = "unterminated declaration";
            return false;
        }
        reader.at = end + 2;
    }
    reader.skipSpace();
    const bool ok = reader.element(root);
    reader.skipSpace();
    if (ok && !reader.done()) {
        reader.fail("text after the root element");
    }
    error = reader.error;
    return error.empty();
}

void collectElements(const XmlElement& root, std::vector<const XmlElement*>& out) {
    // The pointers lead into root's own vectors, so they hold only while the tree lives and its
    // children are not changed. Results are appended to out.
    for (const XmlElement& child : root.children) {
        out.push_back(&child);
        collectElements(child, out);
    }
}

// Reads "M2 3H5V7H2Z" as left 2, top 3, right 5, bottom 7; the second H must return to left. An
// empty path gives false, and rectangles read before a failure stay in rects.
bool readRectPath(const std::string& d, std::vector<XmlRect>& rects) {
    std::size_t at = 0;
    while (at < d.size()) {
        XmlRect r{};
        if (d[at] != 'M') {
            return false;
        }
        ++at;
        r.left = readInt(d, at);
        if (at >= d.size() || d[at] != ' ') {
            return false;
        }
        r.top = readInt(d, ++at);
        if (at >= d.size() || d[at] != 'H') {
            return false;
        }
        r.right = readInt(d, ++at);
        if (at >= d.size() || d[at] != 'V') {
            return false;
        }
        r.bottom = readInt(d, ++at);
        // The order matters: readInt advances at, and the checks after it look for 'Z' at the new
        // position.
        if (at >= d.size() || d[at] != 'H' || readInt(d, ++at) != r.left || at >= d.size() ||
            d[at] != 'Z') {
            return false;
        }
        ++at;
        rects.push_back(r);
    }
    return !rects.empty();
}

bool readRects(const XmlElement& element, std::vector<XmlRect>& rects) {
    if (element.name == "rect") {
        const int left = element.number("x");
        const int top = element.number("y");
        // Width and height become edges, matching what paths give: x 10 with width 5 has right 15.
        rects.push_back(
            XmlRect{left, top, left + element.number("width"), top + element.number("height")});
        return true;
    }
    return element.name != "path" || readRectPath(element.attribute("d"), rects);
}
