#pragma once
// Plays the on-screen controls from a keyboard or game pad. The game on a phone reads only
// its on-screen controls, so on the desktop held keys become virtual touches on those
// controls by name: a button key holds a touch on its button, the arrow keys or a stick drag
// a touch from the centre of the joystick. Where no stick is on screen (menus, dialogs, a
// pause panel over the fight) the same keys move a focus from widget to widget and a press
// key taps the one in focus. Read from assets/input/desktop_controls.json.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/JsonDocument.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerTarget.h"

namespace engine {

class InputSystem;

struct DesktopButton {
    std::vector<int> keys;             // any of these held presses the button
    std::vector<std::string> targets;  // the first of these on screen is pressed
};

struct DesktopStick {
    std::vector<std::string> targets;
    std::vector<int> left, right, up, down;
    std::string axisX, axisY;  // named axes read when no key is held (empty: none)
    float reach = 40.f;        // UI units from the centre that a full deflection drags to
};

struct DesktopMenu {
    std::vector<int> left, right, up, down;  // move the focus
    std::vector<int> press;                  // tap the widget in focus (held: the touch is held)
    std::string axisX, axisY;                // a stick pushed past half way moves the focus too
    std::vector<std::string> first;          // where the focus starts: the first of these that can be
                                             // pressed, else the widget nearest the middle
};

class DesktopControls {
public:
    DesktopControls() = default;
    DesktopControls(std::vector<DesktopButton> buttons, std::vector<DesktopStick> sticks, DesktopMenu menu = {});

    // Throw LoadError naming the file, position and field of a bad entry.
    static DesktopControls load(const std::filesystem::path& path, const std::string& displayName);
    static DesktopControls parse(std::string text, const std::string& displayName);

    const std::vector<DesktopButton>& buttons() const { return buttons_; }
    const std::vector<DesktopStick>& sticks() const { return sticks_; }
    const DesktopMenu& menu() const { return menu_; }
    // The widget the menu keys have chosen, when there is one.
    std::optional<PointerTarget> focus() const { return focus_; }

    // The virtual touches for this frame's keys and axes (device Desktop).
    void update(const InputSystem& input, const TargetQuery& targets, std::vector<InputEvent>& out);

private:
    struct Touch {
        bool keyHeld = false;  // buttons: the keys were held last frame
        bool down = false;     // the virtual touch is down
        std::string target;    // what it pressed
        glm::vec2 centre{0.f};
        glm::vec2 at{0.f};
    };
    static DesktopControls fromDocument(const JsonDocument& doc);
    void updateButton(std::size_t index, const InputSystem& input, const TargetQuery& targets,
                      std::vector<InputEvent>& out);
    // True when the stick's target is on screen and reachable.
    bool updateStick(std::size_t index, const InputSystem& input, const TargetQuery& targets,
                     std::vector<InputEvent>& out);
    void updateMenu(bool sticksUp, const InputSystem& input, const TargetQuery& targets, std::vector<InputEvent>& out);
    glm::vec2 menuStep(const InputSystem& input);
    void moveFocus(glm::vec2 direction);
    void focusFirst(const TargetQuery& targets);

    std::vector<DesktopButton> buttons_;
    std::vector<DesktopStick> sticks_;
    DesktopMenu menu_;
    std::vector<Touch> touches_;  // buttons first, then sticks, then the menu's
    std::optional<PointerTarget> focus_;
    std::vector<PointerTarget> candidates_;
    std::vector<int> ownedKeys_;  // keys of buttons holding a touch this frame: not menu keys
    bool stickWasOut_ = false;
};

}  // namespace engine
