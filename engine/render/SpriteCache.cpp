/*
 * A first get() loads the file on the spot or runs the decode that prefetch() queued, while
 * uploadDecoded() passes on finished decodes. All three routes end in store(). An entry in
 * textures_, null or not, settles a name for good.
 */
#include "engine/render/SpriteCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderError.h"

namespace engine {

SpriteCache::SpriteCache(std::filesystem::path folder)
    : folder_(std::move(folder)), white_(Texture::solid(255, 255, 255, 255)) {}

const Texture& SpriteCache::get(const std::string& name) {
    if (name.empty()) return white_;
    if (auto it = textures_.find(name); it != textures_.end()) return it->second ? *it->second : white_;
    if (auto decode = decodes_.take(name)) return store(name, decode);
    return store(name, [&] { return loadImage(folder_ / (name + ".png")); });
}

const Texture& SpriteCache::store(const std::string& name, const std::function<Image()>& decode) {
    std::unique_ptr<Texture> texture;
    try {
        texture = std::make_unique<Texture>(Texture::fromImage(decode()));
    } catch (const RenderError& e) {
        Log::error("sprite '" + name + "': " + e.what());
    }
    // A failed load is entered too, as null: later lookups then return white without reading the
    // file or logging again. Only RenderError is handled this way; another exception leaves no
    // entry.
    const auto it = textures_.emplace(name, std::move(texture)).first;
    return it->second ? *it->second : white_;
}

void SpriteCache::prefetch(const std::string& name) {
    if (name.empty() || textures_.count(name) || decodes_.contains(name)) return;
    decodes_.add(name, [file = folder_ / (name + ".png")] { return loadImage(file); });
    decodes_.start();
}

void SpriteCache::uploadDecoded(int count) {
    // A negative count would turn into a huge std::size_t, hence the clamp to 0.
    decodes_.takeReady(static_cast<std::size_t>(std::max(count, 0)),
                       [this](const std::string& name, const std::function<Image()>& decode) { store(name, decode); });
}

bool SpriteCache::has(const std::string& name) {
    return !name.empty() && &get(name) != &white_;
}

}  // namespace engine
