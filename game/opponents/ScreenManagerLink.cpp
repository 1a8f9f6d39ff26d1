/*
 * Looks the UI manager up once, at construction, and passes fade and screen calls on to it;
 * without a manager, each call quietly does nothing.
 */
#include "game/opponents/ScreenManagerLink.h"

#include "game/flow/UIManager_agwrhone.h"

namespace game {

ScreenManagerLink::ScreenManagerLink(engine::World& world) : manager_(world.find<UIManager_agwrhone>()) {}

void ScreenManagerLink::fadeOut(float seconds) {
    if (manager_ && manager_->UI_fader) manager_->UI_fader->Fade(FADE::FadeOut, seconds, 0.f);
}

void ScreenManagerLink::disableAllScreens() {
    if (manager_) manager_->DisableAllScreens();
}

void ScreenManagerLink::showMenu(const std::string& name) {
    if (manager_) manager_->ShowMenu(name);
}

}  // namespace game
