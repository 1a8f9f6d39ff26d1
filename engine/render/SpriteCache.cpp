#include "engine/render/SpriteCache.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/render/RenderError.h"

namespace engine {

SpriteCache::SpriteCache(std::filesystem::path folder)
    : folder_(std::move(folder)), white_(Texture::solid(255, 255, 255, 255)) {}

const Texture& SpriteCache::get(const std::string& name) {
    if (name.empty()) return white_;
    if (auto it = textures_.find(name); it != textures_.end()) return it->second ? *it->second : white_;
    if (auto pending = decoding_.find(name); pending != decoding_.end()) {
        std::future<Image> decoded = std::move(pending->second);
        decoding_.erase(pending);
        return store(name, [&decoded] { return decoded.get(); });
    }
    std::erase(queued_, name);
    return store(name, [&] { return loadImage(folder_ / (name + ".png")); });
}

const Texture& SpriteCache::store(const std::string& name, const std::function<Image()>& decode) {
    std::unique_ptr<Texture> texture;
    try {
        texture = std::make_unique<Texture>(Texture::fromImage(decode()));
    } catch (const RenderError& e) {
        Log::error("sprite '" + name + "': " + e.what());
    }
    const auto it = textures_.emplace(name, std::move(texture)).first;
    return it->second ? *it->second : white_;
}

void SpriteCache::prefetch(const std::string& name) {
    if (name.empty() || textures_.count(name) || decoding_.count(name)) return;
    if (std::find(queued_.begin(), queued_.end(), name) != queued_.end()) return;
    queued_.push_back(name);
    startQueued();
}

void SpriteCache::startQueued() {
    while (decoding_.size() < kDecodersAtOnce && !queued_.empty()) {
        const std::string name = queued_.front();
        queued_.erase(queued_.begin());
        decoding_.emplace(name, std::async(std::launch::async, loadImage, folder_ / (name + ".png")));
    }
}

void SpriteCache::uploadDecoded(int count) {
    for (auto it = decoding_.begin(); it != decoding_.end() && count > 0;) {
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        const std::string name = it->first;
        ++it;
        get(name);  // takes the decoded picture out of decoding_
        --count;
    }
    startQueued();
}

bool SpriteCache::has(const std::string& name) {
    return !name.empty() && &get(name) != &white_;
}

}  // namespace engine
