#pragma once
// The SDL window and its GL context (desktop GL 3.3 core, or GL ES 3.0). Resizable and
// high-DPI aware; F11 or Alt+Enter toggles fullscreen. A hidden window renders the same
// frames without showing them (screenshots under Xvfb, tests, benchmarks).
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/SdlSubsystem.h"
#include "engine/render/Gl.h"

struct SDL_Window;

namespace engine {

class PlatformEvents;

struct WindowOptions {
    std::string title;  // the app names its window
    int width = 1280;  // window units
    int height = 720;
    GlApi api = GlApi::Desktop33;
    bool hidden = false;
    bool fullscreen = false;
    bool vsync = true;
};

class Window {
public:
    // Throws RenderError saying what SDL or the driver refused.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    GlApi api() const { return api_; }
    // The driver rasterises on the CPU (llvmpipe, softpipe, SwiftShader): the Low quality
    // level is the one that keeps 60 frames a second there.
    bool softwareRenderer() const { return software_; }
    bool hidden() const { return hidden_; }
    glm::ivec2 drawableSize() const;  // pixels
    glm::ivec2 windowSize() const;    // window units
    float pixelRatio() const;
    bool fullscreen() const;
    void setFullscreen(bool on);

    // Applies this frame's window events (fullscreen keys); true when the drawable size changed.
    bool handleEvents(const PlatformEvents& events);
    void swapBuffers();
    SDL_Window* handle() const { return window_; }

private:
    std::optional<SdlSubsystem> video_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlApi api_;
    bool hidden_;
    bool software_ = false;
    glm::ivec2 lastDrawable_{0};
};

}  // namespace engine
