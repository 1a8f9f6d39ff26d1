/*
 * Finds a sprite's pixel size with stb_image's stbi_info, which reads the file's header without
 * decoding the picture. The lookup goes through the resource cache under a "sprites/" key, and the
 * file is opened only inside the callback that fills the entry.
 */
#include "engine/ui/SpriteSize.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

// Only the header reader is used; static linkage keeps it from clashing with the renderer's
// own copy of stb_image.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {
namespace {
struct SpriteHeader {
    glm::ivec2 size{0};
};
}  // namespace

glm::ivec2 spriteSize(Resources& resources, std::string_view sprite) {
    const auto header = resources.cached<SpriteHeader>(
        "sprites/" + std::string(sprite), [&]() -> std::shared_ptr<const SpriteHeader> {
            // An object is returned even when reading fails, since the caller dereferences the
            // result without a check. stbi_info gives 0 on failure, and the size then stays (0,
            // 0).
            auto info = std::make_shared<SpriteHeader>();
            const std::string path = resources.pathOf("sprites", sprite, ".png").string();
            int w = 0, h = 0, channels = 0;
            if (stbi_info(path.c_str(), &w, &h, &channels)) info->size = {w, h};
            else Log::warning("cannot read the size of sprite '" + std::string(sprite) + "' (" + path + ")");
            return info;
        });
    return header->size;
}

}  // namespace engine
