#include "game/core/ItemTypes.h"

#include "engine/animation/StateBehaviourRegistry.h"
#include "game/core/BreakableObject.h"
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

void registerItemTypes() {
    auto& types = engine::TypeRegistry::global();
    types.add<UnitAnimator>("UnitAnimator");
    types.add<SimpleBlobShadow>("SimpleBlobShadow");
    types.add<FlickerEffect>("FlickerEffect");

    types.add<weaponPick2>("weaponPick2");
    types.add<WeaponPickup>("WeaponPickup");
    types.add<HealthPickup>("HealthPickup");
    types.add<BreakableObject>("BreakableObject");
    types.add<Projectile>("Projectile");
    types.add<ProjectileSpawnPos>("ProjectileSpawnPos");
    types.add<TimeToLive>("TimeToLive");
    types.add<EffectBurst>("EffectBurst");
    types.add<TrainingDummy>("TrainingDummy");
    engine::StateBehaviourRegistry::global().add<StateMachineFunctions>("StateMachineFunctions");
}

}  // namespace game
