#pragma once
// The UI in the frame: lays out every canvas, routes the input system's pointers to the
// widgets (frame step 5) and fills the renderer's UiDrawList (frame step 10; add the UI
// before the renderer so that its list is ready when the renderer draws).
#include <optional>
#include <string_view>

#include "engine/core/WorldSystem.h"
#include "engine/input/PointerTarget.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class World;
class UiDrawList;

class UiSystem : public WorldSystem {
public:
    // Installs the UI's locator in the world's InputSystem, when there is one, so that input
    // scripts and the desktop controls can aim at UI objects by name.
    explicit UiSystem(World& world);

    void routePointers(World& world) override;
    void render(World& world) override;
    void sceneUnloading(World& world) override;

    // A fresh layout now (tools and tests; the frame does it by itself).
    const UiLayout& layoutNow(World& world);
    const UiLayout& layout() const { return layout_; }
    void canvasesChanged() { layout_.canvasesChanged(); }

    // The visible UI object of that name: its centre in window pixels and its canvas scale,
    // and whether a touch there would reach it (as of the last frame's layout).
    static std::optional<PointerTarget> locate(World& world, std::string_view name);
    // Every usable widget a touch at its centre would reach, as of the last frame's layout.
    static void listPressable(World& world, std::vector<PointerTarget>& out);

private:
    void fill(UiDrawList& list, glm::vec2 window, const std::optional<PointerTarget>& focus) const;

    UiLayout layout_;
    PointerRouter router_;
};

}  // namespace engine
