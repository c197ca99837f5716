/*
 * Turns encoded pictures back into pixels that tests can probe. pngRoundTrip chains encodePng and
 * decodePng, and the tightly packed three-byte pixels it yields are what DecodedImage::at indexes.
 */
#include "tests/support/picture_decode.h"

#include <gtest/gtest.h>

#include <cstdio>

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

Rgb DecodedImage::at(int x, int y) const {
    // Three bytes per pixel without row padding: with width 4, x 1 and y 2 start at byte 27. The
    // position must lie inside the image.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          3;
    return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
}

bool decodePng(const std::string& bytes, DecodedImage& image) {
    int channels = 0;
    // The final 3 requests RGB whatever channels the PNG stores, which at relies on.
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &image.width,
                                                &image.height, &channels, 3);
    if (data == nullptr) {
        return false;
    }
    image.pixels.assign(data, data + static_cast<std::size_t>(image.width) *
                                         static_cast<std::size_t>(image.height) * 3);
    stbi_image_free(data);
    return true;
}

DecodedImage pngRoundTrip(const Picture& picture) {
    std::string bytes;
    DecodedImage image;
    EXPECT_TRUE(encodePng(picture, bytes)) << "no font for the texts";
    EXPECT_TRUE(decodePng(bytes, image)) << stbi_failure_reason();
    return image;
}

std::string hexColor(Rgb color) {
    // Room for '#', six digits and the terminator.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red, color.green, color.blue);
    return text;
}
