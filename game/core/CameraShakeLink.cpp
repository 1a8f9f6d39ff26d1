/*
 * Caches a shake beside a reference to the component that owns it, and searches by tag only when
 * that reference no longer yields an active, enabled component.
 */
#include "game/core/CameraShakeLink.h"

#include "engine/core/WorldObjects.h"

namespace game {

ICameraShake* CameraShakeLink::find(engine::WorldObjects& objects) {
    if (const engine::Component* owner = owner_.get(); owner && owner->activeAndEnabled()) return shake_;
    owner_.reset();
    shake_ = nullptr;
    for (engine::Object* camera : objects.findAllWithTag("MainCamera"))
        if (auto* shake = camera->component<ICameraShake>()) {
            shake_ = shake;
            // shake_ is a raw pointer, so owner_ decides whether it may still be used.
            owner_ = dynamic_cast<engine::Component*>(shake);
            break;
        }
    return shake_;
}

void CameraShakeLink::shake(engine::WorldObjects& objects, float scale) {
    if (ICameraShake* s = find(objects)) s->DoShake(scale);
}

}  // namespace game
