#pragma once
// Marks, under a fighter's weapon bone, the point where thrown or fired projectiles appear.
#include "engine/core/Component.h"

namespace game {

class ProjectileSpawnPos : public engine::Component {
public:
    static void describe(engine::Describe<ProjectileSpawnPos>&) {}
};

}  // namespace game
