// Writing pictures: to a file, to standard output, and failing where nothing can be written.
#include "engine/puzzle.h"
#include "picture/picture.h"
#include "tests/picture/picture_decode.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace {

Picture samplePicture() {
    resetFakePlatform();
    PuzzleState state{};
    solveDate(state, 10, 3, OPTION_ALLOW_FLIP);
    return drawBoard(boardOfState(state, 0x02), 128);
}

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string expectedBytes(const Picture& picture, PictureFormat format) {
    if (format == PictureFormat::SVG) {
        return encodeSvg(picture);
    }
    std::string bytes;
    EXPECT_TRUE(encodePng(picture, bytes));
    return bytes;
}

class PictureFileTests : public ::testing::TestWithParam<PictureFormat> {
protected:
    std::filesystem::path directory =
        std::filesystem::temp_directory_path() /
        ("datumstafel-picture-" +
         std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(directory); }
    void TearDown() override { std::filesystem::remove_all(directory); }
};

TEST_P(PictureFileTests, WritesTheEncodedPictureToAFile) {
    const Picture picture = samplePicture();
    const std::filesystem::path path = directory / "tafel";
    ASSERT_EQ(writePicture(picture, GetParam(), path.string().c_str()), PictureResult::WRITTEN);
    EXPECT_EQ(readBytes(path), expectedBytes(picture, GetParam()));
}

TEST_P(PictureFileTests, WritesToStandardOutputForADash) {
    const Picture picture = samplePicture();
    const std::filesystem::path path = directory / "stdout";
    std::fflush(stdout);
    const int saved = dup(fileno(stdout));
    ASSERT_NE(std::freopen(path.string().c_str(), "wb", stdout), nullptr);
    const PictureResult result = writePicture(picture, GetParam(), "-");
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    ASSERT_EQ(result, PictureResult::WRITTEN);
    // Byte for byte: no line ends were translated on the way.
    EXPECT_EQ(readBytes(path), expectedBytes(picture, GetParam()));
}

TEST_P(PictureFileTests, FailsWhenTheFileCannotBeOpened) {
    const std::filesystem::path path = directory / "fehlt" / "tafel";
    EXPECT_EQ(writePicture(samplePicture(), GetParam(), path.string().c_str()),
              PictureResult::NOT_WRITTEN);
    EXPECT_FALSE(std::filesystem::exists(path));
}

#ifndef _WIN32
TEST_P(PictureFileTests, FailsWhenTheDeviceIsFull) {
    EXPECT_EQ(writePicture(samplePicture(), GetParam(), "/dev/full"), PictureResult::NOT_WRITTEN);
}
#endif

INSTANTIATE_TEST_SUITE_P(Formats, PictureFileTests,
                         ::testing::Values(PictureFormat::PNG, PictureFormat::SVG),
                         [](const ::testing::TestParamInfo<PictureFormat>& format) {
                             return format.param == PictureFormat::PNG ? "Png" : "Svg";
                         });

TEST(PictureFilePngTests, DecodesToTheRasterAtTheGivenSize) {
    const Picture picture = drawBoard(BoardPicture{}, 200);
    std::vector<std::uint8_t> pixels;
    ASSERT_TRUE(rasterize(picture, pixels));
    const DecodedImage image = pngRoundTrip(picture);
    EXPECT_EQ(image.width, 200);
    EXPECT_EQ(image.height, 200);
    EXPECT_EQ(image.pixels, pixels);
}

}  // namespace
