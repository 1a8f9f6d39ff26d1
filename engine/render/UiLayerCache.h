#pragma once
// The still part of a full-screen UI kept as a picture. Menus draw a backdrop and a stack of
// panels, most of which do not change from one frame to the next; on a software renderer each
// full-screen layer costs milliseconds. When the first commands of the list (from an opaque
// full-screen quad on) have stayed the same for a few frames, they are drawn once into a
// texture, and each frame then starts from that texture and draws only what follows. A list
// beneath a freezing cover starts from the frozen view's picture (UiFrozenView), which is as
// opaque as such a quad.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/UiPicture.h"
#include "engine/render/UiDrawList.h"

namespace engine {

class UiLayerCache {
public:
    // `shownFromCopy`: see UiPicture.
    explicit UiLayerCache(bool shownFromCopy) : picture_(shownFromCopy) {}

    struct Plan {
        std::size_t cached = 0;  // commands from the start that the picture stands for
        bool redraw = false;     // draw them into the picture first
    };

    // This frame's use of the cache for the commands of `list` from `start`. Only a list that
    // starts with an opaque quad over the whole screen is cached: nothing beneath shows.
    Plan plan(const UiDrawList& list, std::size_t start, bool coversScreen, glm::ivec2 size);

    // Binds the picture's framebuffer (made at `size` when needed) for a redraw.
    void bindForRedraw(glm::ivec2 size) { picture_.bindForDrawing(size); }
    // Shows what the redraw drew.
    void finishRedraw() { picture_.finishDrawing(glm::ivec2(0), picture_.size()); }
    GLuint texture() const { return picture_.texture(); }

    static std::uint64_t hashOf(const UiDrawCommand& command);
    // Forgets the picture: what it was drawn over has changed.
    void drop();

private:

    static constexpr int kStableFrames = 3;  // unchanged this long before it is worth a picture
    std::vector<std::uint64_t> hashes_;      // this frame's, from the start
    std::vector<std::uint64_t> lastHashes_;  // the frame before's
    std::vector<std::uint64_t> cachedHashes_;
    std::size_t lastCommon_ = 0;
    int stableFrames_ = 0;
    bool valid_ = false;
    glm::ivec2 size_{0};  // of the list the picture was planned for
    UiPicture picture_;
};

}  // namespace engine
