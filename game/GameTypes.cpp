#include "game/GameTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

#include "game/ads/AdsTypes.h"
#include "game/core/CoreTypes.h"
#include "game/core/FighterCatalog.h"
#include "game/core/FighterTypes.h"
#include "game/core/ItemTypes.h"
#include "game/decor/DecorTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/LabTypes.h"
#include "game/flow/MatchTypes.h"
#include "game/opponents/OpponentTypes.h"
#include "game/shell/MenuTypes.h"
#include "game/shell/RosterCardTypes.h"
#include "game/shell/ShellAudioTypes.h"
#include "game/shell/TimeAttackTypes.h"

namespace game {

void registerGameTypes() {
    registerAdsTypes();
    registerCoreTypes();
    registerFighterTypes();
    registerItemTypes();
    registerFlowTypes();
    registerMatchTypes();
    registerLabTypes();
    registerOpponentTypes();
    registerShellAudioTypes();
    registerMenuTypes();
    registerRosterCardTypes();
    registerTimeAttackTypes();
    registerDecorTypes();
    // Fighters are data folders; their templates are made on first use.
    FighterCatalog::installAsTemplateSource();
}

void registerEveryType() {
    engine::registerPhysicsTypes();
    engine::registerAnimationTypes();
    engine::registerAudioTypes();
    engine::registerRenderTypes();
    engine::registerUiTypes();
    registerGameTypes();
}

}  // namespace game
