// Reads a picture datumstafel-cli wrote, for the shell tests of its --png and --svg.
//
//   picture_probe png FILE [X Y]...  "WIDTH HEIGHT", then "#rrggbb" for each pixel asked
//   picture_probe svg FILE           "WIDTH HEIGHT", then each rectangle of each area:
//                                    "#rrggbb<TAB>left<TAB>top<TAB>right<TAB>bottom<TAB>title"
//   picture_probe texts FILE         "WIDTH HEIGHT", then each text of an SVG, in order:
//                                    "x<TAB>y<TAB>text"
//
// A file that is no PNG, or no well-formed SVG of rectangles, ends it with status 1.
#include "tests/support/svg_reader.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace {

int fault(const std::string& text) {
    std::fprintf(stderr, "picture_probe: %s\n", text.c_str());
    return 1;
}

int probePng(const std::string& bytes, int count, char** points) {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, &channels, 3);
    if (pixels == nullptr) {
        return fault(std::string("no PNG: ") + stbi_failure_reason());
    }
    std::printf("%d %d\n", width, height);
    for (int i = 0; i + 1 < count; i += 2) {
        const int x = std::atoi(points[i]);
        const int y = std::atoi(points[i + 1]);
        if (x < 0 || y < 0 || x >= width || y >= height) {
            std::printf("outside\n");
            continue;
        }
        const unsigned char* p =
            pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                         3;
        std::printf("#%02x%02x%02x\n", p[0], p[1], p[2]);
    }
    stbi_image_free(pixels);
    return 0;
}

int probeSvg(const std::string& document, bool texts) {
    XmlElement svg;
    std::string error;
    if (!readXml(document, svg, error)) {
        return fault("no well-formed SVG: " + error);
    }
    std::printf("%d %d\n", svg.number("width"), svg.number("height"));
    std::vector<const XmlElement*> elements;
    collectElements(svg, elements);
    for (const XmlElement* element : elements) {
        if (texts) {
            if (element->name == "text") {
                std::printf("%s\t%s\t%s\n", element->attribute("x").c_str(),
                            element->attribute("y").c_str(), element->text.c_str());
            }
            continue;
        }
        std::vector<XmlRect> rects;
        if (!readRects(*element, rects)) {
            return fault("a path of other than rectangles: " + element->attribute("d"));
        }
        std::string title;
        for (const XmlElement& child : element->children) {
            title = child.name == "title" ? child.text : title;
        }
        for (const XmlRect& r : rects) {
            std::printf("%s\t%d\t%d\t%d\t%d\t%s\n", element->attribute("fill").c_str(), r.left,
                        r.top, r.right, r.bottom, title.c_str());
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return fault("usage: picture_probe png|svg|texts FILE [X Y]...");
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        return fault(std::string("cannot read ") + argv[2]);
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string mode = argv[1];
    return mode == "png" ? probePng(bytes, argc - 3, argv + 3) : probeSvg(bytes, mode == "texts");
}
