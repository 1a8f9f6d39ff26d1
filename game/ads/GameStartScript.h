#pragma once
// Marks the panel from which a match starts; it has no behaviour of its own.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace game {

class GameStartScript : public engine::Component {
public:
    static void describe(engine::Describe<GameStartScript>&) {}
};

}  // namespace game
