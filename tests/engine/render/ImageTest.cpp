/*
 * Round-trips a small image through a PNG in the temporary directory, and checks that failed loads
 * and saves raise RenderError, with load messages that name the file and the cause.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/RenderError.h"

namespace {

// Gives an empty string when the load succeeds, so the searches for text in it then fail the test.
std::string messageOf(const std::filesystem::path& file) {
    try {
        engine::loadImage(file);
    } catch (const engine::RenderError& e) {
        return e.what();
    }
    return {};
}

TEST(Image, WritesAndReadsPng) {
    engine::Image image{3, 2, {}};
    for (int i = 0; i < 6; ++i)
        image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(i * 40), 10, 200, 255});
    const auto file = std::filesystem::temp_directory_path() / "ka_image_test" / "round.png";
    engine::savePng(image, file);
    const engine::Image back = engine::loadImage(file);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
    // Column 2 of row 1 is pixel 1 * 3 + 2 = 5, whose red is 5 * 40 = 200.
    EXPECT_EQ(back.at(2, 1), glm::u8vec4(200, 10, 200, 255));
}

TEST(Image, MissingAndBrokenFilesAreNamed) {
    const auto dir = std::filesystem::temp_directory_path() / "ka_image_test";
    std::filesystem::create_directories(dir);
    const auto broken = dir / "broken.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(broken) << "not a png at all";
    const std::string missing = messageOf(dir / "missing.png");
    EXPECT_NE(missing.find("missing.png"), std::string::npos);
    EXPECT_NE(missing.find("no such file"), std::string::npos);
    const std::string bad = messageOf(broken);
    EXPECT_NE(bad.find("broken.png"), std::string::npos);
    EXPECT_NE(bad.find("cannot be read as PNG"), std::string::npos);
    EXPECT_THROW(engine::savePng(engine::Image{}, dir / "empty.png"), engine::RenderError);
}

}  // namespace
