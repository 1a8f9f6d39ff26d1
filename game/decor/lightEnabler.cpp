/*
 * On a player's entry the shared flag's old value decides whether this switch's own lamp goes off
 * or on; the flag flips even without a lamp.
 */
#include "game/decor/lightEnabler.h"

#include "engine/core/Describe.h"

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

void lightEnabler::describe(engine::Describe<lightEnabler>& d) {
    d.field("light", &lightEnabler::light);
}

}  // namespace game
