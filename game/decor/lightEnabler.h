#pragma once
// A light switch the player walks through: each entry of a "Player" into any switch of the
// scene flips the one shared flag, turning this switch's lamp on or off.
#include "engine/core/Component.h"

namespace game {

class lightEnabler : public engine::Component {
public:
    engine::ObjectRef light;
    static inline bool lightAlter = false;  // shared by every switch: the lamps are on

    void onTriggerEnter(engine::Component& otherCollider) override;
    // The switches go with their scene and take the flag with them: a reloaded scene starts
    // with its lamps off as its data has them, and the first entry turns them on.
    void onDestroy() override { lightAlter = false; }

    static void describe(engine::Describe<lightEnabler>& d);
};

}  // namespace game
