#pragma once
// The renderer as a world system: owns the window and draws each frame — the main camera's
// 3D view, then the UI draw list on top — and keeps the world's Screen at the drawable size.
// The frame's quality (shadow map, multisampling, resolution scale) follows the Platform's
// quality level when the world has a Platform.
#include <filesystem>
#include <memory>

#include "engine/core/WorldSystem.h"
#include "engine/platform/QualityLevel.h"
#include "engine/render/FrameTargets.h"
#include "engine/render/Image.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Window.h"

namespace engine {

class Camera;
class DebugLineRenderer;
class RenderScene;
class SceneRenderer;
class SpriteCache;
class TextLayout;
class UiRenderer;

struct RenderOptions {
    WindowOptions window;
    // Keeps each frame readable after it is shown, for screenshots, at the cost of a
    // full-screen copy a frame (some 5 ms of CPU on a software renderer). Play without
    // screenshots can turn it off; hidden windows always keep their frames.
    bool keepLastFrame = true;
    std::filesystem::path regularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class RenderSystem : public WorldSystem {
public:
    // Opens the window; throws RenderError when it, the context, a shader or a font fails.
    RenderSystem(World& world, RenderOptions options = {});
    ~RenderSystem() override;

    void beginFrame(World& world) override;
    void render(World& world) override;

    // The last frame drawn (rows from the top), as the window shows it; empty unless frames
    // are kept (see RenderOptions::keepLastFrame).
    Image readFrame() const;
    // Writes the last frame as PNG; false, with a log line naming the file and the reason,
    // when it cannot (no frame yet, frames not kept, an unwritable path).
    bool saveScreenshot(const std::filesystem::path& file) const;
    bool keepsFrames() const { return keepFrames_; }

    // Used when the world has no Platform.
    void setQuality(const QualityLevel& quality) { fallbackQuality_ = quality; }
    const QualityLevel& quality() const { return quality_; }

    Window& window() { return *window_; }
    TextLayout& text() { return *text_; }
    SpriteCache& sprites() { return *sprites_; }
    const RenderStats& stats() const { return stats_; }

private:
    void updateScreen(World& world);
    // The frame's wire shapes over the 3D view; the list is emptied for the next frame.
    void drawDebugLines(World& world, const Camera& camera);
    const QualityLevel& wantedQuality(World& world) const;
    // Asks the sprite cache for the pictures of what joined the scene since the last look,
    // and hands one decoded picture a frame to the driver.
    void prefetchSprites(const RenderScene& scene);

    std::unique_ptr<Window> window_;  // first in, last out: the GL objects below need its context
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextLayout> text_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<DebugLineRenderer> debugLines_;
    FrameTargets targets_;
    QualityLevel quality_;
    QualityLevel fallbackQuality_;
    glm::ivec2 configuredSize_{0};
    int maxSamples_ = 1;
    RenderStats stats_;
    bool drewFrame_ = false;
    bool keepFrames_ = false;
    // A software driver rasterises a frame on its own threads once it is flushed, and the swap
    // waits for that. So on one, the frame is flushed when drawn and swapped at the start of the
    // next frame's drawing: its rasterising overlaps the wait for the frame's time and the next
    // frame's update, which costs the picture at most a frame of delay.
    bool presentLate_ = false;
    bool swapPending_ = false;
    std::size_t meshesSeen_ = 0, billboardsSeen_ = 0;
};

// Adds the render system (and the render scene) to a world. Add it after the systems whose
// render step fills the UI draw list, so that the list is drawn in the frame it was made.
RenderSystem& installRenderer(World& world, RenderOptions options = {});

}  // namespace engine
