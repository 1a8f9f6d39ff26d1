#include "game/decor/EnvRandom_EG12.h"

#include <array>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void EnvRandom_EG12::onStart() {
    // Fewer than four (or entries whose object is gone): choose among those there are rather
    // than drawing an empty slot and leaving the arena undressed.
    std::array<engine::Object*, kCandidates> present{};
    int count = 0;
    for (std::size_t k = 0; k < a.size() && k < present.size(); ++k)
        if (a[k]) present[static_cast<std::size_t>(count++)] = a[k].get();
    if (count == 0) {
        engine::Log::warning("EnvRandom_EG12 on '" + object().name() + "' has no dressings to choose from");
        return;
    }
    present[static_cast<std::size_t>(random().range(0, count))]->setActive(true);
}

void EnvRandom_EG12::describe(engine::Describe<EnvRandom_EG12>& d) {
    d.field("a", &EnvRandom_EG12::a).field("i", &EnvRandom_EG12::i);
}

}  // namespace game
