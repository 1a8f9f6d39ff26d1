/*
 * Both trigger callbacks pass through one test, then set the animator's "on" flag.
 */
#include "game/decor/transparent.h"

#include "engine/core/Describe.h"

namespace game {

bool transparent::applies(const engine::Component& otherCollider) const {
    // The null checks come first, so callers may use ani once this returns true.
    return ani && cube && cube->activeInHierarchy() && otherCollider.object().hasTag("ring");
}

void transparent::onTriggerStay(engine::Component& otherCollider) {
    // Set on every stay, so a cube activated with the ring already inside still counts.
    if (applies(otherCollider)) ani->setBool("on", true);
}

void transparent::onTriggerExit(engine::Component& otherCollider) {
    if (applies(otherCollider)) ani->setBool("on", false);
}

void transparent::describe(engine::Describe<transparent>& d) {
    d.field("cutOffValue", &transparent::cutOffValue)
        .field("cutOnnValue", &transparent::cutOnnValue)
        .field("renderer", &transparent::renderer)
        .field("cube", &transparent::cube)
        .field("ani", &transparent::ani);
}

}  // namespace game
