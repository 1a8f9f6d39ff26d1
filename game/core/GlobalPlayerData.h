#pragma once
// The player's choice of fighter, kept across scene loads for the whole run.
#include <string>

#include "engine/core/TemplateRef.h"

namespace game {

struct GlobalPlayerData {
    static inline engine::TemplateRef Player1Prefab;  // written by the character selection
    static inline std::string PlayerHUDPortrait;      // sprite name of the chosen fighter's portrait
};

}  // namespace game
