#pragma once
// The size of the drawing surface in pixels. The window keeps it current; headless runs keep
// the default 1280 × 720. UI layout, pointers and cameras read it.
namespace engine {

struct Screen {
    int width = 1280;
    int height = 720;
    float pixelRatio = 1.f;  // drawable pixels per window unit (high-DPI displays)
    // Pixels along each edge that a notch, rounded corners or the system bars cover. The
    // platform fills them in where it knows them; a desktop window has none.
    float safeLeft = 0.f, safeTop = 0.f, safeRight = 0.f, safeBottom = 0.f;
    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.f; }
};

}  // namespace engine
