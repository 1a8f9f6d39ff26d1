/*
 * Opens an SDL window with a GL context and keeps its size and fullscreen state readable. The
 * constructor does the work in a fixed order: video subsystem, context attributes, window,
 * context, then the driver queries that need a current context. After that handleEvents() is meant
 * for each frame, and compares the drawable size with the one the previous call saw.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/render/RenderError.h"

namespace engine {

Window::Window(const WindowOptions& options) : api_(options.api), hidden_(options.hidden) {
    try {
        // Started in the body rather than the initialiser list, so that a failure can be rethrown
        // as a RenderError with the hint added.
        video_.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS, "the window");
    } catch (const std::exception& e) {
        throw RenderError(std::string(e.what()) + " (without a display, run with --headless)");
    }
    // GL attributes are global to SDL and outlive a window, so they are reset first. They must be
    // set before SDL_CreateWindow, which picks the pixel format from them.
    SDL_GL_ResetAttributes();
    if (api_ == GlApi::Es30) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    // Multisampling happens in a framebuffer of our own; the window needs depth for frames
    // drawn straight into it.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) throw RenderError(std::string("cannot open the window: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // The reason is copied before the window is destroyed, as later SDL calls may replace the
        // error text. The window is freed by hand because the destructor does not run when a
        // constructor throws.
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw RenderError(std::string("cannot create an ") + (api_ == GlApi::Es30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                          " context: " + reason);
    }
    // The swap interval and glGetString both act on the current context, so this comes before
    // them.
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    lastDrawable_ = drawableSize();
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    software_ = renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
                renderer.find("SwiftShader") != std::string::npos;
    Log::info(std::string("renderer: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " + renderer +
              (software_ ? " (software)" : ""));
}

// The context goes before its window; video_ is a member, so it is released only after this body
// has run.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

// At least 1 by 1, so that pixelRatio() cannot divide by zero.
glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {std::max(w, 1), std::max(h, 1)};
}

glm::ivec2 Window::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {std::max(w, 1), std::max(h, 1)};
}

// Taken from the widths alone: 2560 pixels over 1280 window units gives 2.
float Window::pixelRatio() const {
    return static_cast<float>(drawableSize().x) / static_cast<float>(windowSize().x);
}

// SDL's desktop fullscreen flag includes this bit, so the test covers the mode that
// setFullscreen() uses.
bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::warning(std::string("cannot switch fullscreen: ") + SDL_GetError());
}

bool Window::handleEvents(const PlatformEvents& events) {
    for (const SDL_Event& e : events.frameEvents()) {
        // Key repeats are skipped, or holding F11 would flip the mode over and over.
        if (e.type != SDL_KEYDOWN || e.key.repeat) continue;
        const bool f11 = e.key.keysym.sym == SDLK_F11;
        const bool altEnter = (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                              (e.key.keysym.mod & KMOD_ALT) != 0;
        if (f11 || altEnter) setFullscreen(!fullscreen());
    }
    // Sizes are read directly: resize events can lag behind a fullscreen switch.
    const glm::ivec2 now = drawableSize();
    // A change is reported once, since the new size is stored straight away; the caller has to act
    // on that true.
    const bool changed = now != lastDrawable_;
    lastDrawable_ = now;
    return changed;
}

void Window::swapBuffers() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
