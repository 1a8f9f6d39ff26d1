#pragma once
// Registers the menu screens of the fight flow: main menu, privacy panel and consent popup,
// character selection with its portraits and help overlay, level selection.
namespace game {
void registerMenuTypes();
}
