#pragma once
// A helper volume (a kill box, a trigger) that is drawn while the scene is edited but not in
// the game: its mesh parts are switched off at start and the object goes on working unseen.
#include "engine/core/Component.h"

namespace game {

class DisableMeshAtRuntime : public engine::Component {
public:
    void onStart() override;

    static void describe(engine::Describe<DisableMeshAtRuntime>&) {}
};

}  // namespace game
