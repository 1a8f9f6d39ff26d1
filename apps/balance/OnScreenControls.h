#pragma once
// A bot's thumbs: touches on the fight's on-screen stick and buttons, found by name where a
// player would see them and sent through the virtual input device, exactly as a finger on
// the phone would reach them.
#include <memory>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/input/PointerTarget.h"

namespace engine {
class InputSystem;
class World;
}  // namespace engine

namespace balance {

enum class Control { Punch, Kick, Jump, Defend };

class OnScreenControls {
public:
    OnScreenControls(engine::World& world, engine::InputSystem& input);

    // The stick pushed that far (−1 … 1 each way, screen right and up positive), or let go at 0.
    void stick(float right, float up);
    // A button held down (from the next frame) or let go.
    void hold(Control control, bool down);
    bool held(Control control) const { return held_[static_cast<int>(control)]; }
    // A tap on a UI button of any name (the mission dialog's START, say): down on the next
    // frame, up on the one after, as a finger's click.
    bool tap(std::string_view widget);
    // Called once before each frame's decisions: lifts the finger of last frame's tap.
    void beginFrame();
    // Lifts every touch this bot has down.
    void releaseAll();

private:
    static constexpr int kStickPointer = 200;
    static constexpr int kStickWidget = 4;  // after the four buttons

    // Where the stick or a button is on the screen: looked for once, and again only when the
    // widget is gone (a scene change), not searched for every frame.
    const engine::PointerTarget* widget(int index);

    static constexpr int kFirstButtonPointer = 201;
    static constexpr int kTapPointer = 210;

    engine::World& world_;
    engine::InputSystem& input_;
    bool stickDown_ = false;
    glm::vec2 stickAt_{0.f};
    bool tapDown_ = false;
    int tapRest_ = 0;  // frames the finger stays up after a tap, so that taps never merge
    glm::vec2 tapAt_{0.f};
    bool held_[4] = {};
    std::optional<engine::PointerTarget> widgets_[5];
    std::shared_ptr<engine::Lifeline> widgetLives_[5];  // each widget's object while it lives
};

}  // namespace balance
