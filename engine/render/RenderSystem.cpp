#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLineRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderError.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/UiRenderer.h"

namespace engine {

namespace {

// Without a camera tagged "MainCamera", the enabled camera of highest depth still shows
// the scene, so that tools and test scenes need no tag.
const Camera* viewingCamera(World& world, const RenderScene& scene) {
    if (const Camera* main = Camera::main(world)) return main;
    const Camera* best = nullptr;
    for (const Camera* c : scene.cameras())
        if (c->activeAndEnabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

}  // namespace

RenderSystem::RenderSystem(World& world, RenderOptions options)
    : window_(std::make_unique<Window>(options.window)),
      sprites_(std::make_unique<SpriteCache>(world.resources().root() / "sprites")),
      text_(std::make_unique<TextLayout>(Font(options.regularFont), Font(options.boldFont))),
      scene_(std::make_unique<SceneRenderer>(window_->api(), *sprites_)),
      ui_(std::make_unique<UiRenderer>(window_->api(), *sprites_, *text_, window_->softwareRenderer())),
      debugLines_(std::make_unique<DebugLineRenderer>(window_->api())),
      targets_(window_->api()),
      fallbackQuality_(qualityLevels()[1]),
      keepFrames_(options.keepLastFrame || options.window.hidden),
      presentLate_(window_->softwareRenderer()) {
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    RenderScene::of(world);
    if (!world.get<Screen>()) world.emplace<Screen>();
    if (!world.get<DebugLines>()) world.emplace<DebugLines>();
    updateScreen(world);
}

RenderSystem::~RenderSystem() = default;

const QualityLevel& RenderSystem::wantedQuality(World& world) const {
    if (const auto* platform = world.get<Platform>()) return platform->quality();
    return fallbackQuality_;
}

void RenderSystem::updateScreen(World& world) {
    if (auto* screen = world.get<Screen>()) {
        const glm::ivec2 size = window_->drawableSize();
        screen->width = size.x;
        screen->height = size.y;
        screen->pixelRatio = window_->pixelRatio();
    }
}

void RenderSystem::beginFrame(World& world) {
    if (const auto* events = world.get<PlatformEvents>()) window_->handleEvents(*events);
    updateScreen(world);
}

void RenderSystem::render(World& world) {
    if (swapPending_) {
        window_->swapBuffers();
        swapPending_ = false;
    }
    stats_ = {};
    const glm::ivec2 drawable = window_->drawableSize();
    const QualityLevel& wanted = wantedQuality(world);
    if (drawable != configuredSize_ || !(wanted == quality_) || !drewFrame_) {
        quality_ = wanted;
        targets_.configure(drawable, quality_, maxSamples_, keepFrames_);
        configuredSize_ = drawable;
    }

    // The UI first: when it covers the screen, the 3D view beneath it is not drawn at all.
    static const UiDrawList kNoUi;
    const UiDrawList* list = world.get<UiDrawList>();
    ui_->prepare(list ? *list : kNoUi, targets_.outputSize());

    const RenderScene& scene = RenderScene::of(world);
    prefetchSprites(scene);
    const Camera* camera = ui_->coversScreen() ? nullptr : viewingCamera(world, scene);
    if (camera) {
        scene_->render(scene, *camera, Light::main(world), targets_.sceneFramebuffer(), targets_.sceneSize(),
                       targets_.samples(), quality_, stats_);
        drawDebugLines(world, *camera);
        stats_.drawCalls += targets_.resolveScene();
        // The 3D view starts rasterising while the UI is laid over it.
        if (presentLate_) glFlush();
    } else if (!ui_->coversScreen()) {
        glBindFramebuffer(GL_FRAMEBUFFER, targets_.outputFramebuffer());
        glViewport(0, 0, drawable.x, drawable.y);
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, targets_.outputFramebuffer());
    // The UI rewrites the list every frame, reusing its buffers; it is not cleared here.
    stats_.uiTriangles = ui_->draw(targets_.outputFramebuffer(), stats_.drawCalls);
    // A frame's lines are gone after it, also when no 3D view was drawn to show them.
    if (auto* lines = world.get<DebugLines>()) lines->clear();
    targets_.presentToWindow();
    // The first frame is shown at once: the window should not wait a frame for its picture.
    if (presentLate_ && drewFrame_) {
        glFlush();
        swapPending_ = true;
    } else {
        window_->swapBuffers();
    }
    drewFrame_ = true;
}

void RenderSystem::prefetchSprites(const RenderScene& scene) {
    // A new scene usually opens under a full-screen cover (a dialog, a fader), so its pictures
    // are decoded while the cover shows instead of in the first frame that draws it.
    if (scene.meshes().size() != meshesSeen_ || scene.billboards().size() != billboardsSeen_) {
        for (const MeshRenderer* mesh : scene.meshes()) sprites_->prefetch(mesh->material.texture);
        for (const Billboard* billboard : scene.billboards()) sprites_->prefetch(billboard->sprite);
        meshesSeen_ = scene.meshes().size();
        billboardsSeen_ = scene.billboards().size();
    }
    if (sprites_->decoding()) sprites_->uploadDecoded(1);
}

void RenderSystem::drawDebugLines(World& world, const Camera& camera) {
    DebugLines* lines = world.get<DebugLines>();
    if (!lines || lines->empty()) return;
    const glm::ivec2 size = targets_.sceneSize();
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.sceneFramebuffer());
    glViewport(0, 0, size.x, size.y);
    const float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
    stats_.drawCalls += debugLines_->draw(*lines, camera.viewProjection(aspect));
}

Image RenderSystem::readFrame() const {
    Image image;
    if (!drewFrame_ || !targets_.keepsFrame()) return image;
    const glm::ivec2 size = targets_.outputSize();
    image.width = size.x;
    image.height = size.y;
    image.pixels.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.outputFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The window shows every pixel opaque; blending leaves other alphas in the buffer.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    // GL rows run from the bottom.
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(image.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row),
                         image.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y + 1) * row),
                         image.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(size.y - 1 - y) * row));
    return image;
}

bool RenderSystem::saveScreenshot(const std::filesystem::path& file) const {
    if (!drewFrame_) {
        Log::error("screenshot '" + file.string() + "': no frame has been drawn yet");
        return false;
    }
    if (!keepFrames_) {
        Log::error("screenshot '" + file.string() + "': frames are not kept (open the renderer with keepLastFrame)");
        return false;
    }
    try {
        savePng(readFrame(), file);
    } catch (const RenderError& e) {
        Log::error(e.what());
        return false;
    }
    Log::info("screenshot saved to '" + file.string() + "'");
    return true;
}

RenderSystem& installRenderer(World& world, RenderOptions options) {
    return world.emplace<RenderSystem>(world, std::move(options));
}

}  // namespace engine
