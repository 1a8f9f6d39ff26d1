#pragma once
// What a freezing cover hides, kept as a still picture. A loading panel over a turning
// fighter, or the mission dialog over a paused fight, lays a dark layer over the whole screen
// (a UI image marked freezesBelow); redrawing the 3D view and the UI beneath it every frame
// for the little of them that shows through costs a software renderer most of its frame. So
// the first frame under the cover draws everything and keeps a picture of what lies beneath
// the cover, and the frames after it start from that picture instead. The 3D view alone is
// kept too: when a UI command beneath the cover changes (the scene's fader still fading out
// under the mission dialog), that UI is drawn again over the kept 3D view, which stands
// still as long as the cover is up (and the layers of that UI that stay the same, the HUD
// beneath the fader, are kept over it by the layer cache). While that UI changes from frame
// to frame, no picture of it is kept: it is taken on the first frame that looks like the one
// before. The pictures are taken again when the window changes size, and given up as soon as
// the cover goes.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/UiDrawList.h"
#include "engine/render/UiPicture.h"

namespace engine {

class UiFrozenView {
public:
    // `shownFromCopies`: see UiPicture.
    explicit UiFrozenView(bool shownFromCopies) : picture_(shownFromCopies), scene_(shownFromCopies) {}

    enum class Use {
        None,     // no cover: everything is drawn as usual
        Capture,  // draw everything; keep the 3D view before the UI, the picture once the commands beneath the cover are drawn
        Redraw,   // the kept 3D view stands for the live one; the commands beneath the cover are drawn over it (and kept: keepsPicture())
        Picture,  // the picture stands for the 3D view and the commands beneath the cover
    };

    // This frame's use, for a list whose freezing cover (if any) is command `cover`.
    Use plan(const UiDrawList& list, std::optional<std::size_t> cover, glm::ivec2 size);
    // In a Redraw frame: what lies beneath the cover is the same as in the frame before, so
    // it is worth keeping.
    bool keepsPicture() const { return steady_; }
    // Keeps what `framebuffer` shows now: call it, in a Capture frame, once the commands
    // beneath the cover are drawn.
    void capture(GLuint framebuffer, glm::ivec2 size);
    // Keeps the 3D view `framebuffer` shows: call it, in a Capture frame, before any UI is drawn.
    void captureScene(GLuint framebuffer, glm::ivec2 size);
    GLuint texture() const { return picture_.texture(); }
    GLuint sceneTexture() const { return scene_.texture(); }

private:
    std::vector<std::uint64_t> beneath_;  // hashes of the commands beneath the cover, as kept
    std::vector<std::uint64_t> now_;      // this frame's
    bool kept_ = false;
    bool sceneKept_ = false;
    bool steady_ = false;
    UiPicture picture_;
    UiPicture scene_;  // the 3D view alone, as the cover found it
};

}  // namespace engine
