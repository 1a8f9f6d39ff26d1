/*
 * Turns each SDL event into zero or more InputEvents appended to the caller's list. translate()
 * dispatches on the event type and relies on state kept between calls: the mouse button, the
 * fingers now down with their pointer numbers, and the pad slots with their held buttons and last
 * axis values. That state filters out repeated presses and lets an unplugged pad release what it
 * held. A pad keeps its slot from first sight until removal, so events must be passed in the order
 * SDL queued them.
 */
#include "engine/input/SdlDevices.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Pointer.h"

namespace engine {
namespace {

// Sint16 reaches down to -32768, and -32768 / 32767 is about -1.00003, so the clamp brings that
// one value back to -1.
float axisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f); }

}  // namespace

void SdlDevices::translate(const SDL_Event& e, const Screen& screen, std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return;  // held keys stay held; repeats are not presses
            if (auto code = key::fromSdlKey(e.key.keysym.sym))
                out.push_back(InputEvent::key(e.type == SDL_KEYDOWN, *code, InputDevice::Keyboard));
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL mirrors touches as mouse events; the touch events themselves are used instead.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Only a change of state passes: a second down without an up between, or an up whose
            // press was not recorded, yields nothing.
            if (down == mouseDown_) return;
            mouseDown_ = down;
            // Scales both coordinates, so (100, 50) at a pixelRatio of 2 becomes (200, 100).
            const glm::vec2 at = glm::vec2(e.button.x, e.button.y) * screen.pixelRatio;
            out.push_back(InputEvent::pointer(down ? T::PointerDown : T::PointerUp, kMousePointer, at,
                                              InputDevice::Mouse));
            return;
        }
        case SDL_MOUSEMOTION: {
            // Motion counts only while the left button is held, so hovering produces no pointer
            // events.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
            const glm::vec2 at = glm::vec2(e.motion.x, e.motion.y) * screen.pixelRatio;
            out.push_back(InputEvent::pointer(T::PointerMove, kMousePointer, at, InputDevice::Mouse));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse mirrored as a touch
            // SDL gives finger positions as fractions of the window, so they scale by the screen
            // size and not by pixelRatio: x = 0.25 on a width of 1920 gives 480.
            const glm::vec2 at(e.tfinger.x * static_cast<float>(screen.width),
                               e.tfinger.y * static_cast<float>(screen.height));
            // Only a finger going down may claim a pointer; motion or a lift from a finger not on
            // record gets -1 and is dropped.
            const int id = pointerForFinger(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return;
            const T type = e.type == SDL_FINGERDOWN ? T::PointerDown : e.type == SDL_FINGERUP ? T::PointerUp
                                                                                              : T::PointerMove;
            out.push_back(InputEvent::pointer(type, id, at, InputDevice::Touch));
            // The finger is forgotten only after its PointerUp has taken its id; from then on a
            // new finger can get that id.
            if (type == T::PointerUp)
                std::erase_if(fingers_, [&](const Finger& f) {
                    return f.touch == e.tfinger.touchId && f.finger == e.tfinger.fingerId;
                });
            return;
        }
        // SDL puts a device index in `which` for an added pad but a joystick instance id for a
        // removed one, hence the handlers' different parameters.
        case SDL_CONTROLLERDEVICEADDED: padAdded(e.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: padRemoved(e.cdevice.which, out); return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // An unknown pad claims a slot here too, so its buttons work even without a handled
            // "added" event.
            const int slot = slotOf(e.cbutton.which);
            if (slot < 0 || e.cbutton.button >= key::PadButtonCount) return;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            PadSlot& pad = pads_[static_cast<std::size_t>(slot)];
            if (pad.held[e.cbutton.button] == down) return;
            pad.held[e.cbutton.button] = down;
            out.push_back(InputEvent::key(down, key::padButton(e.cbutton.button), padDevice(slot)));
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int slot = slotOf(e.caxis.which);
            if (slot < 0 || e.caxis.axis >= kPadAxisCount) return;
            const float v = axisValue(e.caxis.value);
            // Remembered so that padRemoved knows which axes have to be returned to 0.
            pads_[static_cast<std::size_t>(slot)].axes[e.caxis.axis] = v;
            out.push_back(InputEvent::padAxis(static_cast<PadAxis>(e.caxis.axis), v, padDevice(slot)));
            return;
        }
        default: return;
    }
}

void SdlDevices::padAdded(int deviceIndex) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        Log::warning("a game pad was connected but SDL's game-controller subsystem is not running");
        return;
    }
    // Owning the handle from the start closes it on the early returns below. SDL counts repeated
    // opens of one pad, so closing a second handle leaves the slot's own one valid.
    std::unique_ptr<SDL_GameController, ControllerCloser> controller(SDL_GameControllerOpen(deviceIndex));
    if (!controller) {
        Log::warning(std::string("cannot open game pad ") + std::to_string(deviceIndex) + ": " + SDL_GetError());
        return;
    }
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
    // SDL announces pads already present at start-up; an open slot keeps its own handle.
    for (const PadSlot& pad : pads_)
        if (pad.used && pad.instance == instance && pad.controller) return;
    // This may be a slot that the pad's button or axis events have claimed already.
    const int slot = slotOf(instance);
    if (slot < 0) {
        Log::warning("game pad ignored: all " + std::to_string(kPadSlots) + " pad slots are in use");
        return;
    }
    const char* name = SDL_GameControllerName(controller.get());
    pads_[static_cast<std::size_t>(slot)].controller = std::move(controller);
    Log::info(std::string("game pad connected: ") + (name ? name : "unnamed") + " (pad" + std::to_string(slot) + ")");
}

void SdlDevices::padRemoved(SDL_JoystickID instance, std::vector<InputEvent>& out) {
    for (int slot = 0; slot < kPadSlots; ++slot) {
        PadSlot& pad = pads_[static_cast<std::size_t>(slot)];
        if (!pad.used || pad.instance != instance) continue;
        // What the pad was holding lets go, so nothing stays pressed after unplugging.
        for (int b = 0; b < key::PadButtonCount; ++b)
            if (pad.held[static_cast<std::size_t>(b)]) out.push_back(InputEvent::key(false, key::padButton(b), padDevice(slot)));
        for (int a = 0; a < kPadAxisCount; ++a)
            if (pad.axes[static_cast<std::size_t>(a)] != 0.f)
                out.push_back(InputEvent::padAxis(static_cast<PadAxis>(a), 0.f, padDevice(slot)));
        // Must follow the loops above, which read `held` and `axes`. Assigning an empty slot
        // closes the controller and frees the slot for another pad.
        pad = PadSlot{};
        Log::info("game pad disconnected (pad" + std::to_string(slot) + ")");
    }
}

// Searches the used slots completely before claiming the lowest free one. With a single loop, a
// pad in slot 1 would be given slot 0 as well once that became free, and its held buttons would be
// split between the two.
int SdlDevices::slotOf(SDL_JoystickID instance) {
    for (int slot = 0; slot < kPadSlots; ++slot)
        if (pads_[static_cast<std::size_t>(slot)].used && pads_[static_cast<std::size_t>(slot)].instance == instance)
            return slot;
    for (int slot = 0; slot < kPadSlots; ++slot) {
        PadSlot& pad = pads_[static_cast<std::size_t>(slot)];
        if (pad.used) continue;
        pad.used = true;
        pad.instance = instance;
        return slot;
    }
    return -1;
}

// A new finger gets the lowest unused number from kFirstTouchPointer up: if the first and third
// numbers are taken, it gets the second.
int SdlDevices::pointerForFinger(SDL_TouchID touch, SDL_FingerID finger, bool create) {
    for (const Finger& f : fingers_)
        if (f.touch == touch && f.finger == finger) return f.pointer;
    if (!create) return -1;
    int id = kFirstTouchPointer;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.pointer == id; })) ++id;
    fingers_.push_back({touch, finger, id});
    return id;
}

// Counts claimed slots, not open handles, so pads known only by their button or axis events are
// included.
int SdlDevices::connectedPads() const {
    return static_cast<int>(std::count_if(pads_.begin(), pads_.end(), [](const PadSlot& p) { return p.used; }));
}

}  // namespace engine
