/*
 * Runs the UI's part of a frame around one shared layout. The layout is built once before the
 * pointers are routed and again before drawing, then its nodes are turned into draw commands in
 * list order, which decides what covers what. The static lookups serve the input system: they find
 * the UiSystem through the world and judge what a touch would reach from the nodes of the last
 * build, so their answers can lag behind changes made since.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace engine {
namespace {

glm::vec2 windowOf(const World& world) {
    const Screen* s = world.get<Screen>();
    const Screen size = s ? *s : Screen{};
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

// Relies on TextAlignment listing its values row by row, three to a row: Right is 5, so 5 % 3 = 2
// gives End across and 5 / 3 = 1 gives Centre down. Reordering the enum would break this.
void alignmentOf(TextAlignment a, TextAlign& x, TextAlign& y) {
    const int i = static_cast<int>(a);
    constexpr TextAlign kAlong[3] = {TextAlign::Start, TextAlign::Centre, TextAlign::End};
    x = kAlong[i % 3];
    y = kAlong[i / 3];
}

// Reuses the commands (and their buffers) of the previous frame, so a steady UI allocates nothing.
class CommandWriter {
public:
    explicit CommandWriter(UiDrawList& list) : commands_(list.commands()) {}
    // Cuts off commands left over from a longer previous frame; until the writer is destroyed the
    // list may still hold them.
    ~CommandWriter() { commands_.resize(used_); }
    CommandWriter(const CommandWriter&) = delete;
    CommandWriter& operator=(const CommandWriter&) = delete;

    // The returned reference is good only until the following call, which may grow the vector and
    // move its elements. Fields not reset here keep the values of an earlier frame, so the caller
    // must set those its kind of command uses.
    UiDrawCommand& next(UiDrawCommand::Kind kind) {
        if (used_ == commands_.size()) commands_.emplace_back();
        UiDrawCommand& c = commands_[used_++];
        c.kind = kind;
        c.sprite.clear();
        c.vertices.clear();
        c.text.clear();
        c.freezesBelow = false;
        return c;
    }
    // Takes back the latest command, so it must follow a call to next; the slot is handed out
    // again.
    void drop() { --used_; }

private:
    std::vector<UiDrawCommand>& commands_;
    std::size_t used_ = 0;
};

}  // namespace

UiSystem::UiSystem(World& world) {
    if (auto* input = world.get<InputSystem>()) {
        input->setTargetLocator(&UiSystem::locate);
        input->setTargetLister(&UiSystem::listPressable);
    } else Log::warning("the UI was set up without an input system: scripts cannot aim at UI objects by name");
}

const UiLayout& UiSystem::layoutNow(World& world) {
    layout_.build(world, windowOf(world));
    return layout_;
}

void UiSystem::routePointers(World& world) {
    layoutNow(world);
    // Without an input system the layout is still built, but nothing is routed.
    if (const auto* input = world.get<InputSystem>()) router_.route(input->pointers(), layout_);
}

void UiSystem::render(World& world) {
    // Frame callbacks may have moved, shown or hidden things since the pointers were routed.
    layoutNow(world);
    UiDrawList* list = world.get<UiDrawList>();
    if (!list) list = &world.emplace<UiDrawList>();
    const auto* input = world.get<InputSystem>();
    fill(*list, windowOf(world), input ? input->menuFocus() : std::nullopt);
}

// Nodes hold plain Object pointers, which must not be followed once the scene's objects are gone.
void UiSystem::sceneUnloading(World&) {
    router_.clear();
    layout_.clear();
}

void UiSystem::fill(UiDrawList& list, glm::vec2 window, const std::optional<PointerTarget>& focus) const {
    CommandWriter out(list);
    for (const UiNode& node : layout_.nodes()) {
        // An image of no size or wholly off the window (a panel slid away) draws nothing.
        const bool seen = node.max.x > std::max(node.min.x, 0.f) && node.max.y > std::max(node.min.y, 0.f) &&
                          node.min.x < window.x && node.min.y < window.y;
        // This test covers images only; text is sent even when its rectangle is empty or off the
        // window. An object with both gets its image first, so its text lies on top.
        if (node.image && seen) {
            const UiImage& image = *node.image;
            glm::vec4 color = image.color * image.tint();
            color.a *= node.alpha;
            if (color.a > 0.f) {
                UiDrawCommand& c = out.next(UiDrawCommand::Kind::Triangles);
                c.sprite = image.sprite;
                c.freezesBelow = image.freezesBelow;
                imageTriangles(image, node.min, node.max, color, c.vertices);
                // A command without triangles would be an empty draw, so its slot is given back.
                if (c.vertices.empty()) out.drop();
            }
        }
        if (node.text && !node.text->text.empty()) {
            const UiText& text = *node.text;
            glm::vec4 color = text.color * text.tint();
            color.a *= node.alpha;
            // Skipping to the next node is fine here because text is the last thing a node draws.
            if (color.a <= 0.f) continue;
            UiDrawCommand& c = out.next(UiDrawCommand::Kind::Text);
            c.text = text.text;
            c.rectMin = node.min;
            c.rectMax = node.max;
            c.fontSize = text.fontSize * node.scale;
            c.bold = text.bold;
            c.color = color;
            alignmentOf(text.alignment, c.alignX, c.alignY);
        }
    }
    if (focus) {
        // A frame round the widget the menu keys have chosen, on top of everything.
        const float width = std::max(3.f, 4.f * focus->scale);
        // The frame lies outside the widget: at scale 1 it is 4 pixels wide, so a widget from 100
        // to 200 gets a frame from 96 to 204. Below a scale of 0.75 the width stays at 3.
        const glm::vec2 lo = focus->min - glm::vec2(width), hi = focus->max + glm::vec2(width);
        UiDrawCommand& c = out.next(UiDrawCommand::Kind::Triangles);
        const glm::vec4 colour(1.f, 0.85f, 0.2f, 1.f);
        auto bar = [&](glm::vec2 a, glm::vec2 b) {
            const UiVertex v00{a, {0, 0}, colour}, v10{{b.x, a.y}, {1, 0}, colour}, v11{b, {1, 1}, colour},
                v01{{a.x, b.y}, {0, 1}, colour};
            c.vertices.insert(c.vertices.end(), {v00, v10, v11, v00, v11, v01});
        };
        // Top and bottom bars take the full width and the side bars fit between them, so the
        // corners are not drawn twice.
        bar(lo, {hi.x, lo.y + width});
        bar({lo.x, hi.y - width}, hi);
        bar({lo.x, lo.y + width}, {lo.x + width, hi.y - width});
        bar({hi.x - width, lo.y + width}, {hi.x, hi.y - width});
    }
}

std::optional<PointerTarget> UiSystem::locate(World& world, std::string_view name) {
    const UiSystem* ui = world.get<UiSystem>();
    auto place = [&](Object& object) -> std::optional<PointerTarget> {
        if (!object.component<UiRect>()) return std::nullopt;
        PointerTarget t;
        // The rectangle is worked out afresh, whereas reachability below comes from the last full
        // layout.
        if (!UiLayout::rectOf(object, windowOf(world), t.min, t.max, t.scale)) return std::nullopt;
        t.centre = (t.min + t.max) * 0.5f;
        t.key = &object;
        // Reachable when what a touch would hit there is the object or a part of it. The last
        // layout may name objects destroyed since, so it is searched by address and index only.
        if (ui) {
            const auto& nodes = ui->layout_.nodes();
            int self = -1;
            for (std::size_t i = 0; i < nodes.size() && self < 0; ++i)
                if (nodes[i].object == &object) self = static_cast<int>(i);
            if (self >= 0) {
                bool mine = false;
                // Climbs from the topmost hit through its parents, so a hit on a button's label
                // counts for the button: with the button at node 5 and its label at node 7, the
                // walk goes 7, then 5, and stops. An index of -1 means nothing was hit or the
                // canvas has been passed.
                for (int n = PointerRouter::hitAt(ui->layout_, t.centre); n >= 0 && !mine;
                     n = nodes[static_cast<std::size_t>(n)].parent)
                    mine = n == self;
                t.reachable = mine;
            }
        }
        return t;
    };
    // Several objects may share the name (a panel's Restart under the victory card's):
    // the one a touch at its centre would reach wins, else the first on screen.
    std::optional<PointerTarget> best;
    // A reachable match ends the contest; an unreachable one is kept only while there is no other,
    // and a later reachable one replaces it.
    auto consider = [&](Object& object) {
        if (best && best->reachable) return;
        if (auto found = place(object); found && (!best || found->reachable)) best = found;
    };
    if (Object* first = world.findObject(name)) {
        consider(*first);
        // The object already considered is skipped, and having gone first it wins when no match is
        // reachable.
        for (UiRect* rect : world.findAll<UiRect>())
            if (&rect->object() != first && rect->object().name() == name) consider(rect->object());
    }
    return best;
}

// Appends to `out` without clearing it, and adds nothing when the world has no UiSystem.
void UiSystem::listPressable(World& world, std::vector<PointerTarget>& out) {
    const UiSystem* ui = world.get<UiSystem>();
    if (!ui) return;
    for (const UiNode& node : ui->layout_.nodes()) {
        if (!node.handlesPointers || !node.usable) continue;
        PointerTarget t{(node.min + node.max) * 0.5f, node.scale, node.min, node.max, node.object, true};
        // A widget whose centre is covered by something else that takes the touch is left out,
        // even if its edges are free.
        if (PointerRouter::targetAt(ui->layout_, t.centre) == node.object) out.push_back(t);
    }
}

}  // namespace engine
