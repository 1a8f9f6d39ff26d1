#pragma once
// The wave system's and the kill box's way to the fight UI's screen manager, when the scene
// has one: the fade to black, and the screens.
#include <string>

#include "engine/core/World.h"
#include "game/flow/UIManager_agwrhone.h"

namespace game {

class ScreenManagerLink {
public:
    explicit ScreenManagerLink(engine::World& world);

    explicit operator bool() const { return static_cast<bool>(manager_); }

    // Fades the screen to black over `seconds`, at once (nothing when the manager has no fader).
    void fadeOut(float seconds);
    void disableAllScreens();
    void showMenu(const std::string& name);

private:
    engine::Ref<UIManager_agwrhone> manager_;
};

}  // namespace game
