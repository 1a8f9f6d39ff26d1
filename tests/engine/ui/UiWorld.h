/*
 * Builds small UI scenes, feeds them touches and keys, and records what their objects receive.
 * UiWorld sets up the screen, input and UI services, and its builders hang objects with rectangles
 * under a canvas. The input helpers only queue events, so a frame has to run before the UI reacts
 * to them. A Probe added to an object keeps its events as text, which a test compares with the
 * expected sequence.
 */
#pragma once
// A headless world with input and UI, small builders for UI trees, and a probe that writes
// down the pointer events it gets.
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/support/TestWorld.h"

namespace ui_test {

class Probe : public engine::Component, public engine::PointerHandler {
public:
    std::vector<std::string> seen;
    void onPointerDown(const engine::PointerEvent& e) override { note("down", e); }
    void onPointerUp(const engine::PointerEvent& e) override { note("up", e); }
    void onPointerDrag(const engine::PointerEvent& e) override { note("drag", e); }
    void onPointerEnter(const engine::PointerEvent& e) override { note("enter", e); }
    void onPointerExit(const engine::PointerEvent& e) override { note("exit", e); }
    void onPointerClick(const engine::PointerEvent& e) override { note("click", e); }

private:
    // Writes entries such as "down 1 700,360": event, pointer id, position. The casts drop
    // fractions of a pixel, so expected strings hold whole numbers.
    void note(const char* what, const engine::PointerEvent& e) {
        seen.push_back(std::string(what) + " " + std::to_string(e.pointerId) + " " +
                       std::to_string(static_cast<int>(e.position.x)) + "," +
                       std::to_string(static_cast<int>(e.position.y)));
    }
};

struct UiWorld : engine::test::TestWorld {
    engine::Screen& screen = services().emplace<engine::Screen>();
    // Members are initialised in declaration order, so the UI types are registered before the
    // input and UI systems exist and before a test can add a component.
    engine::InputSystem& input = [this]() -> engine::InputSystem& {
        engine::registerUiTypes();
        return services().emplace<engine::InputSystem>();
    }();
    engine::UiSystem& ui = services().emplace<engine::UiSystem>(world());

    explicit UiWorld(int width = 1280, int height = 720) {
        screen.width = width;
        screen.height = height;
    }

    engine::Object& canvas(const std::string& name = "Canvas", int sortOrder = 0) {
        engine::Object& o = objects().createObject(name);
        o.addComponent<engine::UiCanvas>().sortOrder = sortOrder;
        return o;
    }
    // With the anchors apart, `size` is added to the span between them: a width of -40 across a
    // 1280 unit canvas gives 1240. Positive y in `position` points up, while pixels count down
    // from the top.
    engine::Object& rect(engine::Object& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                         glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        engine::Object& o = objects().createObject(name, &parent);
        auto& r = o.addComponent<engine::UiRect>();
        r.anchorMin = anchorMin;
        r.anchorMax = anchorMax;
        r.pivot = pivot;
        r.position = position;
        r.size = size;
        return o;
    }
    // A centred box of that size at `position` from the canvas centre.
    engine::Object& box(engine::Object& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        // The anchors refer to the parent, so a box inside another box is placed from that box's
        // centre.
        return rect(parent, name, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), position, size);
    }
    engine::Object& button(engine::Object& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        engine::Object& o = box(parent, name, position, size);
        // The image gives the button a graphic to tint for its normal, pressed and disabled
        // states.
        o.addComponent<engine::UiImage>();
        o.addComponent<engine::UiButton>();
        return o;
    }

    void frame() { runFrame(); }
    void pointer(engine::InputEvent::Type type, int id, glm::vec2 at) {
        input.queue(engine::InputEvent::pointer(type, id, at, engine::InputDevice::Touch));
    }
    void down(int id, glm::vec2 at) { pointer(engine::InputEvent::Type::PointerDown, id, at); }
    void move(int id, glm::vec2 at) { pointer(engine::InputEvent::Type::PointerMove, id, at); }
    void up(int id, glm::vec2 at) { pointer(engine::InputEvent::Type::PointerUp, id, at); }
    // Press and release go into separate frames, so a test sees the pressed state processed before
    // the click. A Probe under a tap notes five events: enter, down, up, click, exit.
    void tap(int id, glm::vec2 at) {
        down(id, at);
        frame();
        up(id, at);
        frame();
    }
    void key(bool press, int code) { input.queue(engine::InputEvent::key(press, code, engine::InputDevice::Keyboard)); }
};

}  // namespace ui_test
