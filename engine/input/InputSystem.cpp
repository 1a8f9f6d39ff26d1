/*
 * Builds the frame's key, axis and pointer state from one list of events. beginFrame fills that
 * list from the replay, or else from SDL events, queued events and scripts in that order, hands it
 * to the recorder and applies it. The axes then glide according to the keys now held. The desktop
 * controls come last, because they read the finished state and answer with events that go through
 * the same apply. The getters return what the latest beginFrame left behind.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformEvents.h"

namespace engine {
namespace {

// Each device owns one bit of a held_ entry, so its enum value must stay below 16.
std::uint16_t bitOf(InputDevice device) { return static_cast<std::uint16_t>(1u << static_cast<unsigned>(device)); }

// Lands exactly on the target once it is within one step, so a glide cannot overshoot: 0.9 towards
// 1 with a step of 0.25 gives 1.
float moveTowards(float value, float target, float step) {
    if (std::abs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

}  // namespace

InputSystem::InputSystem() : InputSystem(AxisSet()) {}

InputSystem::InputSystem(AxisSet axes) {
    setAxes(std::move(axes));
    pointers_.reserve(16);
    queued_.reserve(16);
    frameEvents_.reserve(64);
    desktopEvents_.reserve(16);
}

InputSystem::~InputSystem() = default;

// axisValues_ runs parallel to the axis list by index, so both are replaced together and every
// glide restarts at 0.
void InputSystem::setAxes(AxisSet axes) {
    axes_ = std::move(axes);
    axisValues_.assign(axes_.axes().size(), 0.f);
}

void InputSystem::setDesktopControls(DesktopControls controls) { desktop_ = std::move(controls); }

void InputSystem::playScript(InputScript script) { scripts_.emplace_back(std::move(script)); }

void InputSystem::playReplay(InputScript recording) { replay_ = std::make_unique<ScriptPlayer>(std::move(recording)); }

// With neither a replay nor a script this is true, since all_of accepts an empty list.
bool InputSystem::scriptsFinished() const {
    if (replay_ && !replay_->finished()) return false;
    return std::all_of(scripts_.begin(), scripts_.end(), [](const ScriptPlayer& p) { return p.finished(); });
}

// A null recorder ends the recording, because beginFrame tests the pointer before using it.
void InputSystem::record(std::unique_ptr<InputRecorder> recorder) {
    recorder_ = std::move(recorder);
    if (recorder_) recorder_->recordDesktopControls(desktop_.has_value());
}

void InputSystem::queue(const InputEvent& event) { queued_.push_back(event); }

void InputSystem::beginFrame(World& world) {
    startFrame();
    const std::uint64_t frame = world.time().frame();
    const TargetQuery targets(world, locator_, lister_);
    frameEvents_.clear();
    if (replay_) {
        // A replay stands for every device and script of the recorded run.
        replay_->emit(frame, targets, frameEvents_);
        // Queued events are dropped during a replay; left in place they would pile up, since the
        // branch that plays them does not run.
        queued_.clear();
    } else {
        if (const auto* platform = world.get<PlatformEvents>()) {
            const Screen* screen = world.get<Screen>();
            const Screen size = screen ? *screen : Screen{};
            for (const SDL_Event& e : platform->frameEvents()) devices_.translate(e, size, frameEvents_);
        }
        frameEvents_.insert(frameEvents_.end(), queued_.begin(), queued_.end());
        queued_.clear();
        for (ScriptPlayer& script : scripts_) script.emit(frame, targets, frameEvents_);
    }
    // Recorded before the desktop controls add their touches. A replay derives those touches again
    // from the recorded keys, so storing them too would press everything twice.
    if (recorder_) recorder_->record(frame, frameEvents_);
    for (const InputEvent& e : frameEvents_) apply(e);
    // Unscaled time keeps the axes gliding at the same speed when game time is slowed or stopped.
    updateAxes(world.time().unscaledDelta());
    if (desktop_) {
        desktopEvents_.clear();
        // Lifts the hold on input just for this update, so the controls can read keys that the
        // game sees as idle.
        desktopReading_ = true;
        desktop_->update(*this, targets, desktopEvents_);
        desktopReading_ = false;
        // Applied after update returns, so the controls read a state that does not change under
        // them, yet their touches count in this same frame.
        for (const InputEvent& e : desktopEvents_) apply(e);
    }
}

void InputSystem::startFrame() {
    // A released pointer stays listed for the frame it came up in and leaves here, at the start of
    // the next one.
    std::erase_if(pointers_, [](const Pointer& p) { return p.released; });
    for (Pointer& p : pointers_) {
        p.pressed = false;
        p.delta = glm::vec2(0.f);
    }
    down_.fill(false);
    up_.fill(false);
}

void InputSystem::apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::KeyPress:
        case T::KeyRelease: {
            if (!key::isValid(e.code)) return;
            const auto c = static_cast<std::size_t>(e.code);
            const std::uint16_t bit = bitOf(e.device);
            if (e.type == T::KeyPress) {
                // Only the first device to press a key makes it go down, so repeats and a second
                // device stay silent. If keyboard and script both hold a key, releasing one clears
                // its bit and keyUp waits for the other.
                if (held_[c] == 0) down_[c] = true;
                held_[c] |= bit;
            } else if (held_[c] & bit) {
                // A release counts only from a device that holds the key. A press and release
                // within one frame leave down_ and up_ both set with held_ at 0.
                held_[c] &= static_cast<std::uint16_t>(~bit);
                if (held_[c] == 0) up_[c] = true;
            }
            return;
        }
        case T::PadAxisMove: {
            // Real pads write to their own slots and scripts to the extra last one, so neither
            // overwrites the other. Events from other devices get -1 and are ignored.
            const int slot = isPad(e.device) ? padSlotOf(e.device) : e.device == InputDevice::Script ? kPadSlots : -1;
            if (slot < 0 || e.code < 0 || e.code >= kPadAxisCount) return;
            padAxes_[static_cast<std::size_t>(slot)][static_cast<std::size_t>(e.code)] = std::clamp(e.value, -1.f, 1.f);
            return;
        }
        case T::PointerDown: {
            Pointer* p = findPointer(e.code);
            if (p && p->held) {  // a second down without an up: treat it as a movement
                p->delta += e.position - p->position;
                p->position = e.position;
                return;
            }
            // An entry already released this frame is reused, which keeps one entry per id as
            // findPointer expects.
            if (!p) {
                pointers_.emplace_back();
                p = &pointers_.back();
            }
            *p = Pointer{};
            p->id = e.code;
            p->device = e.device;
            p->position = p->pressPosition = e.position;
            p->pressed = p->held = true;
            return;
        }
        case T::PointerMove:
        case T::PointerUp: {
            Pointer* p = findPointer(e.code);
            if (!p || !p->held) return;
            // Adds up over the frame: moves from x 10 to 14 and then to 15 give a delta of 5.
            p->delta += e.position - p->position;
            p->position = e.position;
            if (e.type == T::PointerUp) {
                p->held = false;
                p->released = true;
            }
            return;
        }
    }
}

Pointer* InputSystem::findPointer(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

// The result points into pointers_, so do not keep it past the next beginFrame, which may erase or
// add entries.
const Pointer* InputSystem::pointer(int id) const {
    for (const Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

bool InputSystem::key(int code) const {
    return gameMayRead() && key::isValid(code) && held_[static_cast<std::size_t>(code)] != 0;
}
bool InputSystem::keyDown(int code) const {
    return gameMayRead() && key::isValid(code) && down_[static_cast<std::size_t>(code)];
}
bool InputSystem::keyUp(int code) const { return gameMayRead() && key::isValid(code) && up_[static_cast<std::size_t>(code)]; }

// Compares magnitudes but returns the signed value: 0.3 on one pad and -0.8 on another give -0.8.
float InputSystem::padAxis(PadAxis axis) const {
    if (!gameMayRead()) return 0.f;
    float best = 0.f;
    for (const auto& slot : padAxes_) {
        const float v = slot[static_cast<std::size_t>(axis)];
        if (std::abs(v) > std::abs(best)) best = v;
    }
    return best;
}

// Rescales what lies beyond the dead zone so the value starts from 0 at its edge: with a dead zone
// of 0.2, -0.6 becomes -(0.4 / 0.8) = -0.5. A dead zone of 1 returns before the division, as
// stored magnitudes do not exceed 1.
float InputSystem::padValue(const AxisDefinition& a) const {
    if (!a.pad) return 0.f;
    float v = padAxis(*a.pad);
    if (a.invert) v = -v;
    const float magnitude = std::abs(v);
    if (magnitude <= a.deadZone) return 0.f;
    return std::copysign(std::min((magnitude - a.deadZone) / (1.f - a.deadZone), 1.f), v);
}

// Opposite keys held together cancel to 0.
float InputSystem::keyValue(const AxisDefinition& a) const {
    const bool positive = std::any_of(a.positive.begin(), a.positive.end(), [&](int k) { return key(k); });
    const bool negative = std::any_of(a.negative.begin(), a.negative.end(), [&](int k) { return key(k); });
    return (positive ? 1.f : 0.f) - (negative ? 1.f : 0.f);
}

// Sensitivity and gravity are units per second, and 0 or less means an instant jump. With
// sensitivity 3 and a delta of 0.1, a snapping axis at 0.6 whose opposite key is pressed drops to
// 0 and then reaches -0.3. While input is held from the game, keyValue reads 0, so the axes fall
// back to rest.
void InputSystem::updateAxes(float realDelta) {
    const auto& defs = axes_.axes();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const AxisDefinition& a = defs[i];
        const float target = keyValue(a);
        float& v = axisValues_[i];
        if (target != 0.f) {
            if (a.snap && v * target < 0.f) v = 0.f;
            v = a.sensitivity <= 0.f ? target : moveTowards(v, target, a.sensitivity * realDelta);
        } else {
            v = a.gravity <= 0.f ? 0.f : moveTowards(v, 0.f, a.gravity * realDelta);
        }
    }
}

// Remembers each unknown name so that a game asking every frame logs it once.
const AxisDefinition* InputSystem::findAxis(std::string_view name, int* index) const {
    const int i = axes_.indexOf(name);
    if (i < 0) {
        if (std::find(reportedAxes_.begin(), reportedAxes_.end(), name) == reportedAxes_.end()) {
            reportedAxes_.emplace_back(name);
            Log::error("no input axis named '" + std::string(name) + "' (see assets/input/axes.json)");
        }
        return nullptr;
    }
    if (index) *index = i;
    return &axes_.axes()[static_cast<std::size_t>(i)];
}

float InputSystem::axis(std::string_view name) const {
    int index = 0;
    const AxisDefinition* a = findAxis(name, &index);
    // The name is looked up before the hold is checked, so a misspelt axis is logged even while
    // input is held.
    if (!a || !gameMayRead()) return 0.f;
    const float keys = axisValues_[static_cast<std::size_t>(index)];
    const float pad = padValue(*a);
    return std::abs(pad) > std::abs(keys) ? pad : keys;
}

float InputSystem::axisRaw(std::string_view name) const {
    const AxisDefinition* a = findAxis(name, nullptr);
    if (!a || !gameMayRead()) return 0.f;
    const float keys = keyValue(*a);
    const float pad = padValue(*a);
    return std::abs(pad) > std::abs(keys) ? pad : keys;
}

}  // namespace engine
