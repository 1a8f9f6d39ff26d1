#include "engine/render/SpriteCache.h"

#include "engine/core/Log.h"
#include "engine/render/RenderError.h"

namespace engine {

SpriteCache::SpriteCache(std::filesystem::path folder)
    : folder_(std::move(folder)), white_(Texture::solid(255, 255, 255, 255)) {}

const Texture& SpriteCache::get(const std::string& name) {
    if (name.empty()) return white_;
    auto it = textures_.find(name);
    if (it == textures_.end()) {
        std::unique_ptr<Texture> texture;
        try {
            texture = std::make_unique<Texture>(Texture::fromImage(loadImage(folder_ / (name + ".png"))));
        } catch (const RenderError& e) {
            Log::error("sprite '" + name + "': " + e.what());
        }
        it = textures_.emplace(name, std::move(texture)).first;
    }
    return it->second ? *it->second : white_;
}

bool SpriteCache::has(const std::string& name) {
    return !name.empty() && &get(name) != &white_;
}

}  // namespace engine
