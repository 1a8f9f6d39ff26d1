/*
 * Maps bot names to their classes and holds the approach step that bots share.
 */
#include "apps/balance/Bot.h"

#include "apps/balance/BlockerBot.h"
#include "apps/balance/IdleBot.h"
#include "apps/balance/MixerBot.h"
#include "apps/balance/SpammerBot.h"

namespace balance {

std::unique_ptr<Bot> Bot::make(std::string_view name, std::uint64_t seed) {
    if (name == "idle") return std::make_unique<IdleBot>(seed);
    if (name == "spammer") return std::make_unique<SpammerBot>(seed);
    if (name == "mixer") return std::make_unique<MixerBot>(seed);
    if (name == "blocker") return std::make_unique<BlockerBot>(seed);
    return nullptr;
}

const std::vector<std::string>& Bot::names() {
    static const std::vector<std::string> all{"idle", "spammer", "mixer", "blocker"};
    return all;
}

bool Bot::closeIn(const FightView& view, OnScreenControls& controls, float range) {
    const bool far = view.distanceAlong() > range;
    const bool offLine = view.distanceAcross() > 0.35f;
    controls.stick(far ? view.towardsRight() : 0.f, offLine ? 0.6f * view.towardsUp() : 0.f);
    return !far;
}

}  // namespace balance
