#include "engine/render/Image.h"

#include <cstring>
#include <memory>

#include "engine/render/RenderError.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

Image loadImage(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw RenderError("image '" + file.string() + "': no such file");
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.c_str(), &w, &h, &channels, 4), stbi_image_free);
    if (!data)
        throw RenderError("image '" + file.string() + "': cannot be read as PNG (" + stbi_failure_reason() + ")");
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::memcpy(image.pixels.data(), data.get(), image.pixels.size());
    return image;
}

void savePng(const Image& image, const std::filesystem::path& file) {
    if (image.width <= 0 || image.height <= 0) throw RenderError("screenshot '" + file.string() + "': empty image");
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4))
        throw RenderError("cannot write PNG file '" + file.string() + "'");
}

}  // namespace engine
