/*
 * Lets keys and pad axes work a touch UI by turning them into pointer events at the places of
 * named UI objects. fromDocument reads the buttons, the sticks and an optional menu. Each update
 * compares the present input with the touches kept from the update before and appends down, move
 * and up events to its output. Buttons go first, because keys that hold a button down are barred
 * from pressing in the menu; sticks follow, because a stick within reach turns the menu off; the
 * menu comes last.
 */
#include "engine/input/DesktopControls.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyList.h"
#include "engine/input/Pointer.h"

namespace engine {
namespace {

// An empty list is refused here, unlike the menu's "first" list, which may be empty.
std::vector<std::string> readNames(const JsonDocument& doc, const std::string& pointer, const Json& value) {
    if (!value.is_array() || value.empty()) doc.fail(pointer, "targets", "expected a list of UI object names");
    std::vector<std::string> names;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_string() || value[i].get<std::string>().empty())
            doc.fail(pointer + "/" + std::to_string(i), "targets", "expected the name of a UI object");
        names.push_back(value[i].get<std::string>());
    }
    return names;
}

// False for an empty list, so a direction without keys reads as not held.
bool anyHeld(const InputSystem& input, const std::vector<int>& keys) {
    return std::any_of(keys.begin(), keys.end(), [&](int k) { return input.key(k); });
}

}  // namespace

// One touch for each button, then one for each stick, then one for the menu; the position in
// touches_ also gives the pointer id. With 3 buttons and 2 sticks, touches 0 to 2 are buttons, 3
// and 4 sticks, and 5 the menu. The size is taken from the members because the parameters have
// been moved from by then, so buttons_ and sticks_ must be initialised before touches_.
DesktopControls::DesktopControls(std::vector<DesktopButton> buttons, std::vector<DesktopStick> sticks, DesktopMenu menu)
    : buttons_(std::move(buttons)),
      sticks_(std::move(sticks)),
      menu_(std::move(menu)),
      touches_(buttons_.size() + sticks_.size() + 1) {
    // Starting capacities for lists reused from one update to the next, not limits.
    candidates_.reserve(32);
    ownedKeys_.reserve(16);
}

DesktopControls DesktopControls::load(const std::filesystem::path& path, const std::string& displayName) {
    return fromDocument(JsonDocument::load(path, displayName));
}

DesktopControls DesktopControls::parse(std::string text, const std::string& displayName) {
    return fromDocument(JsonDocument::parse(std::move(text), displayName));
}

DesktopControls DesktopControls::fromDocument(const JsonDocument& doc) {
    const Json& root = doc.root();
    if (!root.is_object()) doc.fail("", "", "expected an object with \"buttons\" and \"sticks\"");
    detail::rejectUnknownMembers(doc, "", root, {"buttons", "sticks", "menu"});
    std::vector<DesktopButton> buttons;
    std::vector<DesktopStick> sticks;
    if (root.contains("buttons")) {
        const Json& list = root["buttons"];
        if (!list.is_array()) doc.fail("/buttons", "buttons", "expected an array");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = "/buttons/" + std::to_string(i);
            const Json& entry = list[i];
            if (!entry.is_object()) doc.fail(at, "buttons", "expected an object");
            detail::rejectUnknownMembers(doc, at, entry, {"keys", "targets"});
            if (!entry.contains("keys")) doc.fail(at, "keys", "a button needs its keys");
            if (!entry.contains("targets")) doc.fail(at, "targets", "a button needs the UI objects it presses");
            DesktopButton b;
            b.keys = detail::readKeyList(doc, at + "/keys", "keys", entry["keys"]);
            b.targets = readNames(doc, at + "/targets", entry["targets"]);
            buttons.push_back(std::move(b));
        }
    }
    if (root.contains("sticks")) {
        const Json& list = root["sticks"];
        if (!list.is_array()) doc.fail("/sticks", "sticks", "expected an array");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = "/sticks/" + std::to_string(i);
            const Json& entry = list[i];
            if (!entry.is_object()) doc.fail(at, "sticks", "expected an object");
            detail::rejectUnknownMembers(doc, at, entry,
                                         {"targets", "left", "right", "up", "down", "axisX", "axisY", "reach"});
            if (!entry.contains("targets")) doc.fail(at, "targets", "a stick needs the UI object it drags on");
            DesktopStick s;
            s.targets = readNames(doc, at + "/targets", entry["targets"]);
            // The pair is copied on each turn, but it holds a pointer, so the keys land in the
            // stick itself.
            for (auto [field, keys] : {std::pair{"left", &s.left}, std::pair{"right", &s.right},
                                       std::pair{"up", &s.up}, std::pair{"down", &s.down}})
                if (entry.contains(field)) *keys = detail::readKeyList(doc, at + "/" + field, field, entry[field]);
            for (auto [field, axis] : {std::pair{"axisX", &s.axisX}, std::pair{"axisY", &s.axisY}})
                if (entry.contains(field)) {
                    if (!entry[field].is_string()) doc.fail(at + "/" + field, field, "expected the name of an axis");
                    *axis = entry[field].get<std::string>();
                }
            if (entry.contains("reach")) {
                // Zero is refused too: the drag would then never leave the centre of the stick.
                if (!entry["reach"].is_number() || entry["reach"].get<float>() <= 0.f)
                    doc.fail(at + "/reach", "reach", "expected a distance above 0");
                s.reach = entry["reach"].get<float>();
            }
            sticks.push_back(std::move(s));
        }
    }
    DesktopMenu menu;
    if (root.contains("menu")) {
        const Json& entry = root["menu"];
        if (!entry.is_object()) doc.fail("/menu", "menu", "expected an object");
        detail::rejectUnknownMembers(doc, "/menu", entry, {"left", "right", "up", "down", "press", "axisX", "axisY", "first"});
        for (auto [field, keys] : {std::pair{"left", &menu.left}, std::pair{"right", &menu.right},
                                   std::pair{"up", &menu.up}, std::pair{"down", &menu.down},
                                   std::pair{"press", &menu.press}})
            if (entry.contains(field)) *keys = detail::readKeyList(doc, "/menu/" + std::string(field), field, entry[field]);
        for (auto [field, axis] : {std::pair{"axisX", &menu.axisX}, std::pair{"axisY", &menu.axisY}})
            if (entry.contains(field)) {
                if (!entry[field].is_string()) doc.fail("/menu/" + std::string(field), field, "expected the name of an axis");
                *axis = entry[field].get<std::string>();
            }
        if (entry.contains("first")) {
            const Json& names = entry["first"];
            if (!names.is_array()) doc.fail("/menu/first", "first", "expected a list of UI object names");
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (!names[i].is_string())
                    doc.fail("/menu/first/" + std::to_string(i), "first", "expected the name of a UI object");
                menu.first.push_back(names[i].get<std::string>());
            }
        }
        // update takes an empty press list to mean that there is no menu, so a menu section
        // without press keys would do nothing at all.
        if (menu.press.empty()) doc.fail("/menu", "press", "the menu needs the keys that press the widget in focus");
    }
    return DesktopControls(std::move(buttons), std::move(sticks), std::move(menu));
}

void DesktopControls::update(const InputSystem& input, const TargetQuery& targets, std::vector<InputEvent>& out) {
    ownedKeys_.clear();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        updateButton(i, input, targets, out);
        // A key counts as owned only while its button is really touched. If none of the button's
        // targets can be reached, the same key stays free to press in the menu.
        if (touches_[i].down) ownedKeys_.insert(ownedKeys_.end(), buttons_[i].keys.begin(), buttons_[i].keys.end());
    }
    bool sticksUp = false;
    // updateStick stands before the ||, so that every stick is updated even after an earlier one
    // has reported itself up.
    for (std::size_t i = 0; i < sticks_.size(); ++i) sticksUp = updateStick(i, input, targets, out) || sticksUp;
    if (!menu_.press.empty()) updateMenu(sticksUp, input, targets, out);
}

// Touches the first reachable target in list order and holds on to it by name until the key is
// released or the target is gone. A target that is merely covered during the hold keeps its touch.
void DesktopControls::updateButton(std::size_t index, const InputSystem& input, const TargetQuery& targets,
                                   std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    const DesktopButton& button = buttons_[index];
    Touch& touch = touches_[index];
    const int id = kFirstDesktopPointer + static_cast<int>(index);
    const bool held = anyHeld(input, button.keys);
    if (held && !touch.keyHeld) {
        // Only a fresh press touches: a key already held when a screen opens does nothing.
        for (const std::string& name : button.targets)
            if (auto found = targets(name); found && found->reachable) {
                touch.down = true;
                touch.target = name;
                touch.at = found->centre;
                out.push_back(InputEvent::pointer(T::PointerDown, id, touch.at, InputDevice::Desktop));
                break;
            }
    } else if (touch.down && (!held || !targets(touch.target))) {
        // Released, or the button left the screen while held.
        touch.down = false;
        // The up event goes to the point of the down event, even if the button has moved since.
        out.push_back(InputEvent::pointer(T::PointerUp, id, touch.at, InputDevice::Desktop));
    }
    // Recorded whether or not anything was touched: a press that found no target is used up, and
    // the key must be released before it can touch.
    touch.keyHeld = held;
}

// Drives one stick as a drag: down at its centre, moves while the direction changes, up when the
// input ends or the target is gone. The result tells update whether this stick claims the input,
// which shuts the menu out. A drag under way still claims it when the stick gets covered.
bool DesktopControls::updateStick(std::size_t index, const InputSystem& input, const TargetQuery& targets,
                                  std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    const DesktopStick& stick = sticks_[index];
    Touch& touch = touches_[buttons_.size() + index];
    const int id = kFirstDesktopPointer + static_cast<int>(buttons_.size() + index);

    // Keys first, as on the keyboard path of the game: right wins over left, down over up.
    glm::vec2 dir(0.f);
    dir.x = anyHeld(input, stick.right) ? 1.f : anyHeld(input, stick.left) ? -1.f : 0.f;
    dir.y = anyHeld(input, stick.down) ? -1.f : anyHeld(input, stick.up) ? 1.f : 0.f;
    // The axes are read only when the keys give no direction, so keys and pad are never added
    // together.
    if (dir == glm::vec2(0.f)) {
        if (!stick.axisX.empty()) dir.x = input.axisRaw(stick.axisX);
        if (!stick.axisY.empty()) dir.y = input.axisRaw(stick.axisY);
    }
    const float length = glm::length(dir);
    // Only directions longer than 1 are shortened: the keys right and up give (1, 1), which
    // becomes about (0.71, 0.71), while a half-pushed pad stick at (0.3, 0.4) keeps its length of
    // 0.5.
    if (length > 1.f) dir /= length;
    const bool active = length > 0.f;

    // The stick on screen and not covered (a pause panel over the fight hands the keys to the menu).
    std::optional<PointerTarget> found;
    std::string_view name;
    // During a drag the target stays the one first touched, even if an earlier name in the list
    // becomes reachable.
    if (touch.down) {
        name = touch.target;
        found = targets(name);
    } else {
        for (const std::string& candidate : stick.targets)
            if ((found = targets(candidate)) && found->reachable) {
                name = candidate;
                break;
            }
    }
    // Reachability is tested again because a search without success leaves the last candidate in
    // found, which may be on screen but covered.
    const bool up = found && found->reachable;
    if (active && !touch.down && up) {
        touch.down = true;
        touch.target = std::string(name);
        // The centre is fixed for the whole drag, so later moves are measured from where the touch
        // began.
        touch.centre = found->centre;
        touch.at = found->centre;
        // Down at the centre, so that the press lands on the stick whatever the reach.
        out.push_back(InputEvent::pointer(T::PointerDown, id, touch.at, InputDevice::Desktop));
    }
    // A touch begun just above goes on from here, so its down and its first move come out in the
    // same update.
    if (!touch.down) return up;
    if (!active || !found) {
        touch.down = false;
        out.push_back(InputEvent::pointer(T::PointerUp, id, touch.at, InputDevice::Desktop));
        return up;
    }
    // UI units point up; window pixels point down.
    const glm::vec2 at = touch.centre + glm::vec2(dir.x, -dir.y) * stick.reach * found->scale;
    // Holding a direction steadily sends one move, not one for each update.
    if (at != touch.at) {
        touch.at = at;
        out.push_back(InputEvent::pointer(T::PointerMove, id, at, InputDevice::Desktop));
    }
    return true;
}

// Gives the menu's step for this update, or zero. When opposite keys are pressed together, right
// wins over left and down over up.
glm::vec2 DesktopControls::menuStep(const InputSystem& input) {
    auto pressed = [&](const std::vector<int>& keys) {
        return std::any_of(keys.begin(), keys.end(), [&](int k) { return input.keyDown(k); });
    };
    glm::vec2 step(0.f);  // window pixels: y points down
    if (pressed(menu_.left)) step.x = -1.f;
    if (pressed(menu_.right)) step.x = 1.f;
    if (pressed(menu_.up)) step.y = -1.f;
    if (pressed(menu_.down)) step.y = 1.f;
    // A stick steps once each time it is pushed past half way.
    const glm::vec2 stick(menu_.axisX.empty() ? 0.f : input.axisRaw(menu_.axisX),
                          menu_.axisY.empty() ? 0.f : input.axisRaw(menu_.axisY));
    const float push = glm::length(stick);
    // The larger part of the push decides, sideways on a tie. A key step in the same update takes
    // precedence, and the push is then used up without a step of its own.
    if (push > 0.5f && !stickWasOut_ && step == glm::vec2(0.f)) {
        if (std::abs(stick.x) >= std::abs(stick.y)) step.x = stick.x > 0.f ? 1.f : -1.f;
        else step.y = stick.y > 0.f ? -1.f : 1.f;  // the axis' up is +1
    }
    // Between 0.3 and 0.5 the flag keeps its value, so a trembling stick does not step twice:
    // pushes of 0.6, 0.4, 0.6 make one step, while 0.6, 0.2, 0.6 make two.
    if (push > 0.5f) stickWasOut_ = true;
    else if (push < 0.3f) stickWasOut_ = false;
    return step;
}

// Moves a focus among the widgets on screen and presses the one in focus with the last touch. Keys
// that hold a button down are left out, so one key press cannot work a button and the menu at
// once.
void DesktopControls::updateMenu(bool sticksUp, const InputSystem& input, const TargetQuery& targets,
                                 std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    Touch& touch = touches_.back();
    const int id = kFirstDesktopPointer + static_cast<int>(touches_.size() - 1);
    const bool pressHeld = std::any_of(menu_.press.begin(), menu_.press.end(), [&](int k) {
        return input.key(k) && std::find(ownedKeys_.begin(), ownedKeys_.end(), k) == ownedKeys_.end();
    });
    // The release comes before the early returns below, so a press begun in the menu still gets
    // its up event when a stick appears meanwhile.
    if (touch.down && !pressHeld) {
        touch.down = false;
        out.push_back(InputEvent::pointer(T::PointerUp, id, touch.at, InputDevice::Desktop));
    }
    if (sticksUp) {  // the fight's controls have the keys
        focus_.reset();
        return;
    }
    const glm::vec2 step = menuStep(input);
    const bool pressNow = std::any_of(menu_.press.begin(), menu_.press.end(), [&](int k) {
        return input.keyDown(k) && std::find(ownedKeys_.begin(), ownedKeys_.end(), k) == ownedKeys_.end();
    });
    // Without a focus and without input there is nothing to follow, so the widgets need not be
    // listed.
    if (!focus_ && step == glm::vec2(0.f) && !pressNow) return;

    targets.list(candidates_);
    if (focus_) {
        // Follow the widget as it moves; forget it once it is gone or covered.
        const auto it = std::find_if(candidates_.begin(), candidates_.end(),
                                     [&](const PointerTarget& c) { return c.key == focus_->key; });
        if (it == candidates_.end()) focus_.reset();
        else focus_ = *it;
    }
    // Without a focus, the first step only places it and does not move on.
    if (step != glm::vec2(0.f)) {
        if (focus_) moveFocus(step);
        else focusFirst(targets);
    }
    // While one press key holds the touch, a second one is ignored.
    if (pressNow && !touch.down) {
        // The first press only shows where the focus is, unless there is nothing else to
        // choose (a dialog with one button): then it presses at once.
        const bool hadFocus = focus_.has_value();
        if (!focus_) focusFirst(targets);
        if (focus_ && (hadFocus || candidates_.size() == 1)) {
            touch.down = true;
            touch.at = focus_->centre;
            out.push_back(InputEvent::pointer(T::PointerDown, id, touch.at, InputDevice::Desktop));
        }
    }
}

// Needs a focus and the list that updateMenu has just filled. With nothing ahead in that direction
// the focus stays where it is; it does not wrap round.
void DesktopControls::moveFocus(glm::vec2 direction) {
    const PointerTarget* best = nullptr;
    float bestScore = 0.f;
    for (const PointerTarget& c : candidates_) {
        if (c.key == focus_->key) continue;
        const glm::vec2 v = c.centre - focus_->centre;
        const float along = glm::dot(v, direction);
        // Skips whatever lies behind, level with the focus or no more than a pixel ahead.
        if (along <= 1.f) continue;
        // Straight ahead beats off to the side.
        const float across = std::abs(v.x * direction.y - v.y * direction.x);
        // The lowest score wins. For a step to the right, a widget at offset (100, 0) scores 100
        // and one at (60, 40) scores 60 + 2 × 40 = 140, so the first is chosen although the second
        // is nearer.
        const float score = along + 2.f * across;
        if (!best || score < bestScore) {
            best = &c;
            bestScore = score;
        }
    }
    if (best) focus_ = *best;
}

// Works on the list that updateMenu has just filled; when it is empty, the focus stays unset. The
// names are tried in order, and one counts only if its widget is also in the list.
void DesktopControls::focusFirst(const TargetQuery& targets) {
    if (candidates_.empty()) return;
    // A screen's main action (Agree, Next, Resume) is where the focus starts, when it can be
    // pressed: two quick Returns should go on, not open a link or restart the fight.
    for (const std::string& name : menu_.first)
        if (const std::optional<PointerTarget> named = targets(name))
            for (const PointerTarget& c : candidates_)
                if (c.key == named->key) {
                    focus_ = c;
                    return;
                }
    glm::vec2 lo(candidates_.front().min), hi(candidates_.front().max);
    for (const PointerTarget& c : candidates_) {
        lo = glm::min(lo, c.min);
        hi = glm::max(hi, c.max);
    }
    // The middle of the box around all the widgets, not of the window. For widgets spanning 0–100,
    // 200–300 and 400–500 across it is 250, so the second gets the focus; on a tie the earlier one
    // in the list stays.
    const glm::vec2 middle = (lo + hi) * 0.5f;
    const PointerTarget* best = &candidates_.front();
    for (const PointerTarget& c : candidates_)
        if (glm::distance(c.centre, middle) < glm::distance(best->centre, middle)) best = &c;
    focus_ = *best;
}

}  // namespace engine
