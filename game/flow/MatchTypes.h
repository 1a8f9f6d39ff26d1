#pragma once
// Registers the match flow's components: the HUD's health bars and portrait, the mission
// start, the fight's button handler and the result-screen restart.
namespace game {
void registerMatchTypes();
}
