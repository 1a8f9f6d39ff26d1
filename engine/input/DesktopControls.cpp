#include "engine/input/DesktopControls.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyList.h"
#include "engine/input/Pointer.h"

namespace engine {
namespace {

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

bool anyHeld(const InputSystem& input, const std::vector<int>& keys) {
    return std::any_of(keys.begin(), keys.end(), [&](int k) { return input.key(k); });
}

}  // namespace

DesktopControls::DesktopControls(std::vector<DesktopButton> buttons, std::vector<DesktopStick> sticks)
    : buttons_(std::move(buttons)), sticks_(std::move(sticks)), touches_(buttons_.size() + sticks_.size()) {}

DesktopControls DesktopControls::load(const std::filesystem::path& path, const std::string& displayName) {
    return fromDocument(JsonDocument::load(path, displayName));
}

DesktopControls DesktopControls::parse(std::string text, const std::string& displayName) {
    return fromDocument(JsonDocument::parse(std::move(text), displayName));
}

DesktopControls DesktopControls::fromDocument(const JsonDocument& doc) {
    const Json& root = doc.root();
    if (!root.is_object()) doc.fail("", "", "expected an object with \"buttons\" and \"sticks\"");
    detail::rejectUnknownMembers(doc, "", root, {"buttons", "sticks"});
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
            for (auto [field, keys] : {std::pair{"left", &s.left}, std::pair{"right", &s.right},
                                       std::pair{"up", &s.up}, std::pair{"down", &s.down}})
                if (entry.contains(field)) *keys = detail::readKeyList(doc, at + "/" + field, field, entry[field]);
            for (auto [field, axis] : {std::pair{"axisX", &s.axisX}, std::pair{"axisY", &s.axisY}})
                if (entry.contains(field)) {
                    if (!entry[field].is_string()) doc.fail(at + "/" + field, field, "expected the name of an axis");
                    *axis = entry[field].get<std::string>();
                }
            if (entry.contains("reach")) {
                if (!entry["reach"].is_number() || entry["reach"].get<float>() <= 0.f)
                    doc.fail(at + "/reach", "reach", "expected a distance above 0");
                s.reach = entry["reach"].get<float>();
            }
            sticks.push_back(std::move(s));
        }
    }
    return DesktopControls(std::move(buttons), std::move(sticks));
}

void DesktopControls::update(const InputSystem& input, const TargetQuery& targets, std::vector<InputEvent>& out) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) updateButton(i, input, targets, out);
    for (std::size_t i = 0; i < sticks_.size(); ++i) updateStick(i, input, targets, out);
}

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
            if (auto found = targets(name)) {
                touch.down = true;
                touch.target = name;
                touch.at = found->centre;
                out.push_back(InputEvent::pointer(T::PointerDown, id, touch.at, InputDevice::Desktop));
                break;
            }
    } else if (touch.down && (!held || !targets(touch.target))) {
        // Released, or the button left the screen while held.
        touch.down = false;
        out.push_back(InputEvent::pointer(T::PointerUp, id, touch.at, InputDevice::Desktop));
    }
    touch.keyHeld = held;
}

void DesktopControls::updateStick(std::size_t index, const InputSystem& input, const TargetQuery& targets,
                                  std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    const DesktopStick& stick = sticks_[index];
    Touch& touch = touches_[buttons_.size() + index];
    const int id = kFirstDesktopPointer + static_cast<int>(buttons_.size() + index);

    // Keys first, as on the keyboard path of the game: right wins over left, down over up.
    glm::vec2 dir(0.f);
    dir.x = anyHeld(input, stick.right) ? 1.f : anyHeld(input, stick.left) ? -1.f : 0.f;
    dir.y = anyHeld(input, stick.down) ? -1.f : anyHeld(input, stick.up) ? 1.f : 0.f;
    if (dir == glm::vec2(0.f)) {
        if (!stick.axisX.empty()) dir.x = input.axisRaw(stick.axisX);
        if (!stick.axisY.empty()) dir.y = input.axisRaw(stick.axisY);
    }
    const float length = glm::length(dir);
    if (length > 1.f) dir /= length;
    const bool active = length > 0.f;

    std::optional<PointerTarget> found;
    if (active && touch.down) found = targets(touch.target);
    if (active && !touch.down) {
        for (const std::string& name : stick.targets)
            if ((found = targets(name))) {
                touch.down = true;
                touch.target = name;
                touch.centre = found->centre;
                touch.at = found->centre;
                // Down at the centre, so that the press lands on the stick whatever the reach.
                out.push_back(InputEvent::pointer(T::PointerDown, id, touch.at, InputDevice::Desktop));
                break;
            }
    }
    if (!touch.down) return;
    if (!active || !found) {
        touch.down = false;
        out.push_back(InputEvent::pointer(T::PointerUp, id, touch.at, InputDevice::Desktop));
        return;
    }
    // UI units point up; window pixels point down.
    const glm::vec2 at = touch.centre + glm::vec2(dir.x, -dir.y) * stick.reach * found->scale;
    if (at != touch.at) {
        touch.at = at;
        out.push_back(InputEvent::pointer(T::PointerMove, id, at, InputDevice::Desktop));
    }
}

}  // namespace engine
