/*
 * Chooses each frame between drawing everything and starting from a kept picture, by comparing
 * hashes of the commands beneath the cover with the last ones seen; the capture calls then set the
 * flags that later plans rely on.
 */
#include "engine/render/UiFrozenView.h"

#include "engine/render/UiLayerCache.h"

namespace engine {

UiFrozenView::Use UiFrozenView::plan(const UiDrawList& list, std::optional<std::size_t> cover, glm::ivec2 size) {
    if (!cover) {
        kept_ = sceneKept_ = false;
        return Use::None;
    }
    now_.clear();
    const auto& commands = list.commands();
    for (std::size_t i = 0; i < *cover && i < commands.size(); ++i) now_.push_back(UiLayerCache::hashOf(commands[i]));
    if (kept_ && size == picture_.size() && now_ == beneath_) return Use::Picture;
    // Until the last capture, beneath_ holds the frame before's.
    steady_ = now_ == beneath_;
    // This frame's hashes become the next frame's reference, and swapping lets both vectors reuse
    // their storage.
    beneath_.swap(now_);
    kept_ = false;  // until the capture
    if (sceneKept_ && size == scene_.size()) return Use::Redraw;
    sceneKept_ = false;
    return Use::Capture;
}

void UiFrozenView::captureScene(GLuint framebuffer, glm::ivec2 size) {
    scene_.copyFrom(framebuffer, size);
    sceneKept_ = true;
}

void UiFrozenView::capture(GLuint framebuffer, glm::ivec2 size) {
    picture_.copyFrom(framebuffer, size);
    kept_ = true;
}

}  // namespace engine
