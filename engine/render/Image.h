#pragma once
// An RGBA8 picture in memory, rows from the top; read from and written to PNG.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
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
// The same from the bytes of a PNG file; `where` names it in messages. Only a well-formed PNG
// reaches the decoder: its chunks checked (lengths, checksums, order), at most
// kMaxImageSide pixels a side.
Image decodePng(std::string_view bytes, const std::string& where);
inline constexpr int kMaxImageSide = 8192;
// Throws RenderError naming the file when it cannot be written.
void savePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine
