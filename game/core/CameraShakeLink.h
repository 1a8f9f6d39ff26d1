#pragma once
// A fighter's handle to the main camera's shake: looked up on first use, kept while its
// camera lives and stays active, and looked up again once it is gone (a scene load, the
// camera switched off), so a blow costs no search of the world.
#include "engine/core/Component.h"
#include "game/core/ICameraShake.h"

namespace game {

class CameraShakeLink {
public:
    // The shake on the first active object tagged "MainCamera" that carries one, or nullptr.
    ICameraShake* find(engine::WorldObjects& objects);
    // Shakes the main camera when it has a shake; nothing otherwise.
    void shake(engine::WorldObjects& objects, float scale);

private:
    engine::Ref<engine::Component> owner_;
    ICameraShake* shake_ = nullptr;
};

}  // namespace game
