#pragma once
// Dresses the arena for this match: activates one of its (up to four) dressings, drawn from the
// world's seeded generator, so that a run with the same seed gets the same arena.
#include <vector>

#include "engine/core/Component.h"

namespace game {

class EnvRandom_EG12 : public engine::Component {
public:
    std::vector<engine::ObjectRef> a;  // the dressings; only the first four are drawn from
    int i = 0;                         // kept for content; unused

    static constexpr int kCandidates = 4;

    void onStart() override;

    static void describe(engine::Describe<EnvRandom_EG12>& d);
};

}  // namespace game
