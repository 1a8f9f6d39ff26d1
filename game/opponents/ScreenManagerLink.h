#pragma once
// The wave system's and the kill box's way to the fight UI's screen manager, which belongs to
// the match flow built on top of the opponents: reached by its registered type name, so that
// a scene without the fight UI simply has none.
#include <string>

#include "engine/core/World.h"

namespace game {

class ScreenManagerLink {
public:
    explicit ScreenManagerLink(engine::World& world);

    explicit operator bool() const { return manager_ != nullptr; }

    // Fades the screen to black over `seconds`.
    void fadeOut(float seconds);
    void disableAllScreens();
    void showMenu(const std::string& name);

private:
    engine::Component* manager_ = nullptr;
};

}  // namespace game
