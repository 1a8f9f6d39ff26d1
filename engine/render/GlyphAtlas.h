#pragma once
// A one-channel bitmap that glyphs are packed into, shelf by shelf, as text first needs
// them. It remembers which rows changed so the GPU copy is updated in one strip.
#include <optional>
#include <vector>

namespace engine {

class GlyphAtlas {
public:
    struct Slot {
        int x = 0, y = 0, width = 0, height = 0;
    };

    explicit GlyphAtlas(int size = 1024);

    // A free rectangle, or nothing when the atlas is full.
    std::optional<Slot> allocate(int width, int height);
    void clear();

    int size() const { return size_; }
    unsigned char* pixels() { return pixels_.data(); }
    const unsigned char* pixels() const { return pixels_.data(); }

    bool dirty() const { return dirtyEnd_ > dirtyBegin_; }
    int dirtyBegin() const { return dirtyBegin_; }
    int dirtyEnd() const { return dirtyEnd_; }
    void markClean() { dirtyBegin_ = dirtyEnd_ = 0; }

private:
    int size_;
    std::vector<unsigned char> pixels_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int dirtyBegin_ = 0, dirtyEnd_ = 0;
};

}  // namespace engine
