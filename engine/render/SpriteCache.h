#pragma once
// Sprite textures by name (assets/sprites/NAME.png), loaded on first use and kept. A sprite
// that is missing or broken is reported once, naming the file, and drawn as plain colour.
// Sprites can be asked for ahead of their first use: their files are decoded on worker
// threads (two at a time, so that a phone's other cores keep the frame going) and handed to
// the driver one at a time, so that the first frame that shows a new scene does not stop for
// its pictures.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/DecodeQueue.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteCache {
public:
    explicit SpriteCache(std::filesystem::path folder);

    // The empty name is the plain white texture.
    const Texture& get(const std::string& name);
    const Texture& white() const { return white_; }
    bool has(const std::string& name);  // loads it if needed; false when missing or broken

    // Queues the sprite's file for decoding on a worker thread unless it is loaded or on its way.
    void prefetch(const std::string& name);
    // Hands decoded sprites to the driver, at most `count` of them (only those already
    // decoded), and starts decoding the next queued ones.
    void uploadDecoded(int count);
    bool decoding() const { return decodes_.busy(); }

private:
    static constexpr std::size_t kDecodersAtOnce = 2;
    const Texture& store(const std::string& name, const std::function<Image()>& decode);

    std::filesystem::path folder_;
    Texture white_;
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;  // null: failed to load
    DecodeQueue<Image> decodes_{kDecodersAtOnce};
};

}  // namespace engine
