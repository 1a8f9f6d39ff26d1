#pragma once
// An RGBA8 picture in memory, rows from the top; read from and written to PNG.
#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    glm::u8vec4 at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
};

// Throws RenderError naming the file and what is wrong with it.
Image loadImage(const std::filesystem::path& file);
// Throws RenderError naming the file when it cannot be written.
void savePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine
