#pragma once
// The still parts of a UI drawn over the live 3D view (the fight's HUD: portraits, frames,
// buttons and their labels), kept as pictures. On a software renderer most of a UI sprite's
// cost is its filtered texture reads, paid again for every layer where sprites overlap; a
// kept island of still commands is drawn instead as one copy, texel for texel, of what they
// drew together. A command is still once it has stayed the same for a few frames; runs of
// still commands that lie close together form islands, each drawn into one of a few
// screen-sized pictures (with premultiplied alpha, so that laying the island over the frame
// gives what drawing its commands one by one gives) where it overlaps no other island.
// Only what changes, a health bar's fill or the stick's knob, is drawn every frame, and an
// island is drawn again into its picture on the frame one of its commands changes. An island
// is laid over the frame only where its commands reach, in 16-pixel tiles: the gaps between
// the round buttons of the controls, or beside a portrait under a long bar, are not copied.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/UiDrawList.h"
#include "engine/render/UiPicture.h"

namespace engine {

class UiStillLayers {
public:
    // `shownFromCopies`: see UiPicture. Copying a picture waits until everything drawn before
    // it is rasterised, so an island drawn again is copied at the start of the next frame
    // (publishRedrawn), before anything is drawn; on the frame it is drawn again, its commands
    // are drawn as they are (drawnDirectly).
    explicit UiStillLayers(bool shownFromCopies)
        : layers_{UiPicture(shownFromCopies), UiPicture(shownFromCopies), UiPicture(shownFromCopies)},
          shownFromCopies_(shownFromCopies) {}

    struct Island {
        std::size_t begin = 0, end = 0;  // commands
        glm::ivec2 min{0}, max{0};       // window pixels (top left, bottom right) the island may touch
        int layer = 0;
        bool redraw = false;  // draw its commands into its picture this frame
        std::size_t firstCopy = 0, endCopy = 0;  // the rectangles of it laid over the frame (copies())
    };
    // A rectangle of window pixels (top left, bottom right).
    struct Rect {
        glm::ivec2 min{0}, max{0};
    };
    // What a command costs drawn directly and where it draws, as the renderer reckons them.
    struct Reach {
        glm::vec2 min{0.f}, max{0.f};
        float cost = 0.f;  // pixels, weighted by what shading them costs
        bool plain = false;  // a plain colour, reading no texture
    };

    // This frame's islands among the commands of `list`, in list order; `reach(i)` tells what
    // command i costs and where it draws.
    template <class ReachOf>
    const std::vector<Island>& plan(const UiDrawList& list, glm::ivec2 size, ReachOf&& reach);
    // Forgets every island (a full-screen UI or a frozen view is drawn instead).
    void drop();

    // The rectangles of this frame's islands that hold what their commands draw, apart and
    // together covering all of it; an island's are those from its firstCopy to its endCopy.
    const std::vector<Rect>& copies() const { return copies_; }

    // Binds the picture of `layer` and clears the island's rectangle in it, ready to draw it.
    void beginRedraw(const Island& island);
    // After the island's commands are drawn into its picture: it shows from the next frame.
    void endRedraw(const Island& island);
    // Shows the islands drawn again in the frame before; call it before anything is drawn.
    void publishRedrawn();
    // This frame, the island is drawn command by command, not laid over as a copy.
    bool drawnDirectly(const Island& island) const { return island.redraw && shownFromCopies_; }
    GLuint texture(int layer) const { return layers_[static_cast<std::size_t>(layer)].texture(); }

    static constexpr int kLayers = 3;

private:
    struct Kept {
        std::uint64_t hash;
        glm::ivec2 min, max;
        int layer;
    };
    void markStill(const UiDrawList& list);
    void closeIsland(std::size_t begin, std::size_t end, glm::vec2 min, glm::vec2 max);
    int freeLayer(glm::ivec2 min, glm::ivec2 max) const;
    // The island's tiles that one of its commands reaches, as rectangles into copies_.
    void addCopies(Island& island);

    static constexpr int kStableFrames = 3;  // unchanged this long before it is worth a picture
    // A copy of a kept island, texel for texel, costs about this much of a filtered sprite's pixel.
    static constexpr float kCopyCost = 0.75f;
    static constexpr int kTile = 16;  // pixels; smaller tiles cut closer but make more quads

    std::vector<std::uint64_t> hashes_, lastHashes_;
    std::vector<int> stableFrames_;
    std::vector<Island> islands_;
    std::vector<Reach> reaches_;   // this frame's, of the still commands
    std::vector<Rect> copies_;
    std::vector<std::uint8_t> tiles_;  // an island's tiles that its commands reach
    std::vector<Kept> kept_, keptNow_;
    glm::ivec2 size_{0};
    std::array<UiPicture, kLayers> layers_;
    const bool shownFromCopies_;
    std::vector<Island> redrawn_;  // drawn into their pictures, not yet shown
};

template <class ReachOf>
const std::vector<UiStillLayers::Island>& UiStillLayers::plan(const UiDrawList& list, glm::ivec2 size, ReachOf&& reach) {
    if (size != size_) {
        drop();
        size_ = size;
    }
    markStill(list);
    islands_.clear();
    copies_.clear();
    keptNow_.clear();
    const std::size_t count = list.commands().size();
    reaches_.resize(count);
    std::size_t begin = count;
    glm::vec2 lo(0.f), hi(0.f);
    float direct = 0.f;
    const auto worthKeeping = [](glm::vec2 a, glm::vec2 b, float cost) {
        const glm::vec2 extent = glm::max(b - a, glm::vec2(0.f));
        return extent.x * extent.y * kCopyCost < cost;
    };
    for (std::size_t i = 0; i <= count; ++i) {
        bool still = i < count && stableFrames_[i] >= kStableFrames;
        Reach r;
        if (still) {
            r = reaches_[i] = reach(i);
            // A large plain layer (the veil a pause panel lays over the fight) is cheaper drawn
            // as it is than copied, and in an island it would stretch the copy over all it covers.
            const glm::vec2 extent = r.max - r.min;
            if (r.plain && extent.x * extent.y * 4.f > static_cast<float>(size.x) * static_cast<float>(size.y))
                still = false;
        }
        if (begin < i) {
            // Joined to the island when the island's copy stays cheaper than drawing its commands.
            const glm::vec2 joinedLo = glm::min(lo, r.min), joinedHi = glm::max(hi, r.max);
            if (still && worthKeeping(joinedLo, joinedHi, direct + r.cost)) {
                lo = joinedLo;
                hi = joinedHi;
                direct += r.cost;
                continue;
            }
            if (worthKeeping(lo, hi, direct)) closeIsland(begin, i, lo, hi);
            begin = count;
        }
        if (still && r.max.x > r.min.x && r.max.y > r.min.y) {
            begin = i;
            lo = r.min;
            hi = r.max;
            direct = r.cost;
        }
    }
    kept_.swap(keptNow_);
    return islands_;
}

}  // namespace engine
