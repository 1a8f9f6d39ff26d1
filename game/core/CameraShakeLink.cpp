#include "game/core/CameraShakeLink.h"

#include "engine/core/World.h"

namespace game {

ICameraShake* CameraShakeLink::find(engine::World& world) {
    if (const engine::Component* owner = owner_.get(); owner && owner->activeAndEnabled()) return shake_;
    owner_.reset();
    shake_ = nullptr;
    for (engine::Object* camera : world.findAllWithTag("MainCamera"))
        if (auto* shake = camera->component<ICameraShake>()) {
            shake_ = shake;
            owner_ = dynamic_cast<engine::Component*>(shake);
            break;
        }
    return shake_;
}

void CameraShakeLink::shake(engine::World& world, float scale) {
    if (ICameraShake* s = find(world)) s->DoShake(scale);
}

}  // namespace game
