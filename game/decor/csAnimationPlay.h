#pragma once
// Marks an object whose animation plays by itself (its animator's default state); it has no
// behaviour of its own.
#include "engine/core/Component.h"

namespace game {

class csAnimationPlay : public engine::Component {
public:
    static void describe(engine::Describe<csAnimationPlay>&) {}
};

}  // namespace game
