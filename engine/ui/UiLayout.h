#pragma once
// The layout pass: every visible UI object of every canvas, in drawing order (canvases by
// sort order; within a canvas parents before children, later siblings on top), with its
// rectangle in window pixels and what its groups say about it. Pointer routing walks the
// same list from the top down.
#include <typeinfo>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/UiPart.h"

namespace engine {

class World;
class Object;
class UiCanvas;
class UiRect;
class UiImage;
class UiText;
struct Screen;

struct UiNode {
    Object* object = nullptr;
    int parent = -1;  // index of the parent's node; -1 for a canvas
    UiRect* rect = nullptr;
    UiImage* image = nullptr;  // enabled graphics only
    UiText* text = nullptr;
    glm::vec2 min{0.f};  // window pixels, top left
    glm::vec2 max{0.f};  // bottom right
    float scale = 1.f;
    float alpha = 1.f;           // product of the groups above
    bool interactable = true;    // every group above allows buttons
    bool handlesPointers = false;  // has an enabled pointer handler
    bool usable = true;            // not a button or slider that cannot be used now
    bool hittable = false;       // pointers stop here

    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class UiLayout {
public:
    UiLayout() { nodes_.reserve(256); }

    void build(World& world, glm::vec2 window);
    const std::vector<UiNode>& nodes() const { return nodes_; }
    void canvasesChanged() { canvasesDirty_ = true; }
    void clear();

    // One object's rectangle without a full pass (the names scripts and desktop controls
    // aim at). False when the object is not under an active canvas.
    static bool rectOf(Object& object, glm::vec2 window, glm::vec2& min, glm::vec2& max, float& scale);

private:
    // What a component class is to the layout, worked out once per class: a cast for every
    // component of every node each frame would cost more than the layout itself.
    struct ComponentClass {
        const std::type_info* type;
        bool uiPart;
        UiPart::Kind kind;
        bool handlesPointers;
    };
    const ComponentClass& classify(Component& component);

    void refreshCanvases(World& world);
    void visit(Object& object, int parent, glm::vec2 min, glm::vec2 max, float scale, float alpha, bool interactable,
               bool blocks);

    std::vector<Ref<UiCanvas>> canvases_;
    bool canvasesDirty_ = true;
    std::vector<UiNode> nodes_;
    std::vector<ComponentClass> classes_;
    const Screen* screen_ = nullptr;  // this pass's safe area
};

}  // namespace engine
