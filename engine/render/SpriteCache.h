#pragma once
// Sprite textures by name (assets/sprites/NAME.png), loaded on first use and kept. A sprite
// that is missing or broken is reported once, naming the file, and drawn as plain colour.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class SpriteCache {
public:
    explicit SpriteCache(std::filesystem::path folder);

    // The empty name is the plain white texture.
    const Texture& get(const std::string& name);
    const Texture& white() const { return white_; }
    bool has(const std::string& name);  // loads it if needed; false when missing or broken

private:
    std::filesystem::path folder_;
    Texture white_;
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;  // null: failed to load
};

}  // namespace engine
