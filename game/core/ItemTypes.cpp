/*
 * Enters this group's classes in the engine's global registries so that they can be looked up by
 * type. Components go to the type registry and the animation state behaviour goes to a registry of
 * its own. The function has to run before anything that needs these types is loaded.
 */
#include "game/core/ItemTypes.h"

#include "engine/animation/StateBehaviourRegistry.h"
#include "game/core/BreakableObject.h"
#include "game/core/CapeCloth.h"
#include "game/core/EffectBurst.h"
#include "game/core/FlickerEffect.h"
#include "game/core/HealthPickup.h"
#include "game/core/Projectile.h"
#include "game/core/ProjectileSpawnPos.h"
#include "game/core/SimpleBlobShadow.h"
#include "game/core/StateMachineFunctions.h"
#include "game/core/TimeToLive.h"
#include "game/core/TrainingDummy.h"
#include "game/core/UnitAnimator.h"
#include "game/core/WeaponPickup.h"
#include "game/core/weaponPick2.h"

namespace game {

// A further component class of this group needs its include above and its own line here.
void registerItemTypes() {
    auto& types = engine::TypeRegistry::global();
    ENGINE_REGISTER(types, UnitAnimator);
    ENGINE_REGISTER(types, SimpleBlobShadow);
    ENGINE_REGISTER(types, FlickerEffect);
    ENGINE_REGISTER(types, CapeCloth);

    ENGINE_REGISTER(types, weaponPick2);
    ENGINE_REGISTER(types, WeaponPickup);
    ENGINE_REGISTER(types, HealthPickup);
    ENGINE_REGISTER(types, BreakableObject);
    ENGINE_REGISTER(types, Projectile);
    ENGINE_REGISTER(types, ProjectileSpawnPos);
    ENGINE_REGISTER(types, TimeToLive);
    ENGINE_REGISTER(types, EffectBurst);
    ENGINE_REGISTER(types, TrainingDummy);
    // StateMachineFunctions goes to the behaviour registry, so a search of the component types
    // will not find it.
    ENGINE_REGISTER(engine::StateBehaviourRegistry::global(), StateMachineFunctions);
}

}  // namespace game
