/*
 * Flattens the active UI tree into a list of nodes, parents before children and lower canvases
 * before higher ones, which drawing order and hit tests can follow. Each build sorts the cached
 * root canvases and walks down from them, passing rectangle, scale, opacity and group switches
 * along as arguments. Some results are also written back into components, such as a button's tint.
 * Nodes hold plain object pointers, so they are good only while those objects live. A separate
 * query computes one object's rectangle from its parents without using the nodes.
 */
#include "engine/ui/UiLayout.h"

#include <array>

#include "engine/core/Screen.h"
#include "engine/core/Services.h"
#include "engine/core/WorldObjects.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSafeArea.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace engine {
namespace {

// Starts at the parent, so a canvas does not count as being under itself.
bool underAnotherCanvas(const Object& object) {
    for (const Object* o = object.parent(); o; o = o->parent())
        if (o->component<UiCanvas>()) return true;
    return false;
}

}  // namespace

// Does the costly dynamic casts once per concrete class and answers later calls from the list.
const UiLayout::ComponentClass& UiLayout::classify(Component& component) {
    const std::type_info& type = typeid(component);
    for (const ComponentClass& known : classes_)
        if (known.type == &type) return known;
    ComponentClass fresh{&type, false, UiPart::Kind::Rect, false};
    if (auto* part = dynamic_cast<UiPart*>(&component)) {
        fresh.uiPart = true;
        // Taken from the first instance seen and reused for the whole class, so uiKind must not
        // differ between objects of one class.
        fresh.kind = part->uiKind();
    }
    fresh.handlesPointers = dynamic_cast<PointerHandler*>(&component) != nullptr;
    classes_.push_back(fresh);
    return classes_.back();
}

void UiLayout::clear() {
    nodes_.clear();
    canvases_.clear();
    canvasesDirty_ = true;
}

void UiLayout::refreshCanvases(World& world) {
    canvases_.clear();
    // Only outermost canvases become roots; a nested one is reached by the walk from above and
    // would otherwise be laid out twice.
    for (UiCanvas* c : objectsOf(world).findAll<UiCanvas>())
        if (c->enabled() && !underAnotherCanvas(c->object())) canvases_.emplace_back(c);
    canvasesDirty_ = false;
}

void UiLayout::build(World& world, glm::vec2 window) {
    if (canvasesDirty_) refreshCanvases(world);
    nodes_.clear();
    screen_ = servicesOf(world).get<Screen>();
    // Sort orders may change at any time; an insertion sort keeps equal orders in creation order.
    for (std::size_t i = 1; i < canvases_.size(); ++i)
        for (std::size_t j = i; j > 0; --j) {
            const UiCanvas* a = canvases_[j - 1].get();
            const UiCanvas* b = canvases_[j].get();
            if (!a || !b || a->sortOrder <= b->sortOrder) break;
            std::swap(canvases_[j - 1], canvases_[j]);
        }
    for (const Ref<UiCanvas>& ref : canvases_) {
        UiCanvas* canvas = ref.get();
        // Checked in each build, because the cached list may hold canvases that have since gone or
        // whose object is inactive.
        if (!canvas || !canvas->activeAndEnabled()) continue;
        visit(canvas->object(), -1, glm::vec2(0.f), window, canvas->scaleFor(window), 1.f, true, true);
    }
}

// The values passed down are copies, so a change made here reaches this object and its children
// but not its siblings.
void UiLayout::visit(Object& object, int parent, glm::vec2 min, glm::vec2 max, float scale, float alpha,
                     bool interactable, bool blocks) {
    UiNode node;
    node.object = &object;
    node.parent = parent;
    UiSlider* slider = nullptr;
    UiButton* button = nullptr;
    bool safeArea = false;
    for (const auto& c : object.components()) {
        if (c->isDestroyed()) continue;
        const ComponentClass& kind = classify(*c);
        if (!kind.uiPart) {
            if (kind.handlesPointers && c->enabled()) node.handlesPointers = true;  // the game's own widgets
            continue;
        }
        auto* part = static_cast<UiPart*>(c.get());
        // The kind alone decides the static casts below, so a part must report the kind that
        // matches its class.
        switch (kind.kind) {
            case UiPart::Kind::Rect: node.rect = static_cast<UiRect*>(part); break;
            case UiPart::Kind::Image:
                if (part->enabled()) node.image = static_cast<UiImage*>(part);
                break;
            case UiPart::Kind::Text:
                if (part->enabled()) node.text = static_cast<UiText*>(part);
                break;
            case UiPart::Kind::Group:
                if (part->enabled()) {
                    const auto* g = static_cast<UiGroup*>(part);
                    // A group at 0.5 inside another at 0.5 leaves 0.25, while a single switch
                    // turned off holds for the whole branch below.
                    alpha *= g->alpha;
                    interactable = interactable && g->interactable;
                    blocks = blocks && g->blocksPointers;
                }
                break;
            case UiPart::Kind::Slider:
                slider = static_cast<UiSlider*>(part);
                if (part->enabled()) node.handlesPointers = true;
                break;
            case UiPart::Kind::Button:
                button = static_cast<UiButton*>(part);
                if (part->enabled()) node.handlesPointers = true;
                break;
            case UiPart::Kind::SafeArea: safeArea = part->enabled(); break;
            case UiPart::Kind::Canvas: break;
        }
    }
    // Without a rect the object keeps its parent's rectangle and passes it on. The safe area is
    // cut after placement and before the result is stored, so that children are placed inside the
    // reduced rectangle.
    if (node.rect) {
        // A canvas always covers the window; everything else is placed in its parent.
        if (parent >= 0) UiRect::compute(*node.rect, min, max, scale, min, max);
        if (safeArea && screen_) UiSafeArea::clip(*screen_, min, max);
        node.rect->setLayout(min, max, scale);
    }
    node.min = min;
    node.max = max;
    node.scale = scale;
    node.alpha = alpha;
    node.interactable = interactable;
    const bool graphicCatches = (node.image && node.image->catchesPointers) || (node.text && node.text->catchesPointers);
    // When blocks is off even handlers are not hit. Otherwise a graphic that catches pointers is
    // enough, which lets a plain panel stop them without handling them.
    node.hittable = blocks && (node.handlesPointers || graphicCatches);
    if (slider && slider->enabled()) slider->placeParts();
    if (slider) node.usable = slider->interactable && interactable;
    if (button) {
        // Must come before usable() and currentTint(), which both read this flag.
        button->setGroupsAllow(interactable);
        node.usable = button->usable();
        UiGraphic* g = button->targetGraphic.get();
        // With no explicit target the button tints its own image, or its text if it has no enabled
        // image.
        if (!g) g = node.image ? static_cast<UiGraphic*>(node.image) : node.text;
        // White from a disabled button clears a tint left from when it was enabled.
        if (g) g->setTint(button->enabled() ? button->currentTint() : glm::vec4(1.f));
    }
    const int index = static_cast<int>(nodes_.size());
    // Added before the children, so a parent's index is always lower than theirs and the list
    // order puts children on top. They get an index because the list grows during the walk.
    nodes_.push_back(node);
    for (Object* child : object.children())
        if (child->activeInHierarchy() && !child->isBeingDestroyed())
            visit(*child, index, min, max, scale, alpha, interactable, blocks);
}

// Climbs to the canvas, then applies each rect on the way back down. It returns false if the
// object is inactive or no enabled canvas is found within the 64 levels it looks at, and the
// outputs are then left untouched.
bool UiLayout::rectOf(Object& object, glm::vec2 window, glm::vec2& min, glm::vec2& max, float& scale) {
    if (!object.activeInHierarchy()) return false;
    std::array<Object*, 64> chain{};
    std::size_t depth = 0;
    UiCanvas* canvas = nullptr;
    for (Object* o = &object; o && depth < chain.size(); o = o->parent()) {
        chain[depth++] = o;
        // Overwritten at each higher canvas, so the outermost one wins.
        if (UiCanvas* c = o->component<UiCanvas>(); c && c->enabled()) canvas = c;
    }
    if (!canvas) return false;
    // Lay out from the outermost canvas down to the object.
    std::size_t top = depth;
    while (top > 0 && chain[top - 1] != &canvas->object()) --top;
    min = glm::vec2(0.f);
    max = window;
    scale = canvas->scaleFor(window);
    const Screen* screen = servicesOf(object.world()).get<Screen>();
    // top - 1 is the canvas itself, which covers the window and is skipped. For object, panel,
    // canvas in the chain, top is 3 and i takes 1 (panel), then 0 (object); for the canvas alone
    // the loop does not run.
    for (std::size_t i = top - 1; i-- > 0;)
        if (const UiRect* r = chain[i]->component<UiRect>()) {
            UiRect::compute(*r, min, max, scale, min, max);
            if (const UiSafeArea* safe = chain[i]->component<UiSafeArea>(); safe && safe->enabled() && screen)
                UiSafeArea::clip(*screen, min, max);
        }
    return true;
}

}  // namespace engine
