#pragma once
// Clears the two run-wide flags of the destruction effects when its scene starts: no slow
// motion is pending and the player may not attack yet.
#include "engine/core/Component.h"
#include "engine/core/Describe.h"

namespace game {

class DestroyController : public engine::Component {
public:
    engine::ObjectRef Expolision;    // kept for content; unused
    engine::ObjectRef BigExplosion;  // kept for content; unused
    static inline bool endSlowMotion = false;
    static inline bool canPlayerAttack = false;

    void onStart() override {
        endSlowMotion = false;
        canPlayerAttack = false;
    }

    static void describe(engine::Describe<DestroyController>& d) {
        d.field("Expolision", &DestroyController::Expolision).field("BigExplosion", &DestroyController::BigExplosion);
    }
};

}  // namespace game
