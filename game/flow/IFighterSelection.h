#pragma once
// The screen on which a portrait click picks the player's fighter: the menus' character
// selection implements it to put the fighter's preview on its stand. The fight's swap panel
// has portraits but no such screen, so the portraits find it with world().find and, without
// one, store the pick themselves.
#include "engine/core/Resources.h"

namespace game {

class IFighterSelection {
public:
    virtual ~IFighterSelection() = default;
    virtual void SelectPlayer(const engine::TemplateRef& playerPrefab) = 0;
};

}  // namespace game
