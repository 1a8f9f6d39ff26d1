#include "game/decor/lightEnabler.h"

namespace game {

void lightEnabler::onTriggerEnter(engine::Component& otherCollider) {
    if (!otherCollider.object().hasTag("Player")) return;
    if (lightAlter) {
        lightAlter = false;
        if (light) light->setActive(false);
    } else {
        if (light) light->setActive(true);
        lightAlter = true;
    }
}

}  // namespace game
