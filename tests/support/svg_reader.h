// A small XML reader for the pictures' SVG: elements with quoted attributes, text
// content and the five predefined entities. It fails on anything else, so a test
// that reads a picture also checks that the document is well formed.
#pragma once

#include <map>
#include <string>
#include <vector>

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;  // the text directly inside, entities resolved
    std::vector<XmlElement> children;

    const std::string& attribute(const std::string& key) const;
    int number(const std::string& key) const;  // a whole-number attribute
    double decimal(const std::string& key) const;
};

// Reads a document (an XML declaration may come first) into its root element; false
// with a message when it is not well formed.
bool readXml(const std::string& document, XmlElement& root, std::string& error);

// Every element below root (root itself not), depth first, in document order.
void collectElements(const XmlElement& root, std::vector<const XmlElement*>& out);

// A path of closed axis-parallel rectangles "Mx yHrVbHxZ...", as x, y, right, bottom;
// false for any other path.
struct XmlRect {
    int left;
    int top;
    int right;
    int bottom;
};
bool readRectPath(const std::string& d, std::vector<XmlRect>& rects);

// The rectangles an element draws: a rect's one, each of a path's; none for any other
// element. False for a path of other than such rectangles.
bool readRects(const XmlElement& element, std::vector<XmlRect>& rects);
