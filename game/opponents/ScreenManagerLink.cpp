#include "game/opponents/ScreenManagerLink.h"

namespace game {

ScreenManagerLink::ScreenManagerLink(engine::World& world) : manager_(world.findByTypeName("UIManager_agwrhone")) {}

void ScreenManagerLink::fadeOut(float seconds) {
    if (manager_) manager_->invoke("FadeOut", seconds);
}

void ScreenManagerLink::disableAllScreens() {
    if (manager_) manager_->invoke("DisableAllScreens");
}

void ScreenManagerLink::showMenu(const std::string& name) {
    if (manager_) manager_->invoke("ShowMenu", name);
}

}  // namespace game
