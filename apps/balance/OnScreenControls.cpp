/*
 * Turns a bot's wishes into queued touch events aimed at widgets found by name. The state kept
 * between calls is what each finger is doing, so repeated requests queue nothing new and a release
 * goes to the finger that pressed. The stick, the four buttons and the tap have pointer ids of
 * their own, so they can be down together. beginFrame() must run before each frame's decisions, or
 * a tap would never be lifted.
 */
#include "apps/balance/OnScreenControls.h"

#include <cmath>

#include "engine/input/InputEvent.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace balance {

namespace {
// The first four follow the order of Control, whose values serve as indices here, and the stick
// sits at kStickWidget.
constexpr std::string_view kWidgetNames[] = {"PunchButton", "KickButton", "JumpButton", "DefendButton", "Joystick"};

engine::InputEvent touch(engine::InputEvent::Type type, int pointer, glm::vec2 at) {
    return engine::InputEvent::pointer(type, pointer, at, engine::InputDevice::Touch);
}
}  // namespace

OnScreenControls::OnScreenControls(engine::World& world, engine::InputSystem& input) : world_(world), input_(input) {}

const engine::PointerTarget* OnScreenControls::widget(int index) {
    std::optional<engine::PointerTarget>& known = widgets_[index];
    std::shared_ptr<engine::Lifeline>& life = widgetLives_[index];
    if (!known || !life || !life->object) {
        known = engine::UiSystem::locate(world_, kWidgetNames[index]);
        // A located target's key is its widget's object.
        life = known ? static_cast<const engine::Object*>(known->key)->lifeline() : nullptr;
    }
    return known ? &*known : nullptr;
}

void OnScreenControls::stick(float right, float up) {
    using Type = engine::InputEvent::Type;
    const bool wanted = std::abs(right) > 0.01f || std::abs(up) > 0.01f;
    if (!wanted) {
        if (stickDown_) input_.queue(touch(Type::PointerUp, kStickPointer, stickAt_));
        stickDown_ = false;
        return;
    }
    const engine::PointerTarget* base = widget(kStickWidget);
    if (!base) return;
    // A thumb pushed to the rim of the stick's base; window y runs downwards.
    const float reach = 0.5f * (base->max.x - base->min.x);
    // On a base 200 wide, right 1 and up 0.6 put the thumb 100 right of the centre and 60 above
    // it.
    const glm::vec2 to = base->centre + glm::vec2(right, -up) * reach;
    if (!stickDown_) input_.queue(touch(Type::PointerDown, kStickPointer, base->centre));
    if (!stickDown_ || to != stickAt_) input_.queue(touch(Type::PointerMove, kStickPointer, to));
    stickDown_ = true;
    stickAt_ = to;
}

void OnScreenControls::hold(Control control, bool down) {
    using Type = engine::InputEvent::Type;
    const int index = static_cast<int>(control);
    if (held_[index] == down) return;
    const engine::PointerTarget* button = widget(index);
    // held_ stays as it was when the button is not found, so the next call tries again.
    if (!button) return;
    input_.queue(touch(down ? Type::PointerDown : Type::PointerUp, kFirstButtonPointer + index, button->centre));
    held_[index] = down;
}

bool OnScreenControls::tap(std::string_view widget) {
    using Type = engine::InputEvent::Type;
    const auto target = engine::UiSystem::locate(world_, widget);
    if (!target || !target->reachable) return false;
    if (tapDown_ || tapRest_ > 0) return false;
    input_.queue(touch(Type::PointerDown, kTapPointer, target->centre));
    tapDown_ = true;
    tapAt_ = target->centre;
    return true;
}

void OnScreenControls::beginFrame() {
    if (tapRest_ > 0) --tapRest_;
    if (!tapDown_) return;
    input_.queue(touch(engine::InputEvent::Type::PointerUp, kTapPointer, tapAt_));
    tapDown_ = false;
    // A tap made on frame 0 is lifted on frame 1, and the next one is accepted on frame 11.
    tapRest_ = 10;
}

void OnScreenControls::releaseAll() {
    stick(0.f, 0.f);
    for (int i = 0; i < 4; ++i) hold(static_cast<Control>(i), false);
}

}  // namespace balance
