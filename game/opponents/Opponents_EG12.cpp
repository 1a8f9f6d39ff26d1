/*
 * Picks a template by the stored level number, creates the opponent from it at this object's
 * place, and publishes the result in the static Opponent, which PlayersFight_EG12 reads to hold
 * and release the fight.
 */
#include "game/opponents/Opponents_EG12.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/WorldObjects.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/PrefKeys.h"

namespace game {

void Opponents_EG12::onCreate() {
    engine::Log::info("For Test Enemies Only");
    const auto* prefs = services().get<engine::PreferenceStore>();
    index = prefs ? prefs->getInt(prefkeys::LevelNumber) : 0;
    engine::Log::info("Enemy Num" + std::to_string(index));
    // Must come before the clamp: with no templates last would be -1, and std::clamp needs its
    // lower bound not to exceed the upper.
    if (Enemies.empty()) {
        engine::Log::warning("Opponents_EG12 on '" + object().name() + "' has no opponent templates");
        return;
    }
    // Beyond the last level the last (strongest) opponent keeps the fight going.
    const int last = static_cast<int>(Enemies.size()) - 1;
    // With three templates last is 2, so level 5 uses opponent 2 and level -1 uses opponent 0;
    // index itself keeps the number as read.
    int used = index;
    if (used < 0 || used > last) {
        used = std::clamp(index, 0, last);
        engine::Log::warning("level " + std::to_string(index) + " has no opponent of its own; using opponent " +
                             std::to_string(used));
    }
    const engine::TemplateRef& source = Enemies[static_cast<std::size_t>(used)];
    if (!source) return;
    engine::Object& created = objects().instantiate(*source.get());
    Opponent = created.ref();
    // Only the position is taken from this object, not its rotation.
    created.transform().setPosition(transform().position());
    // The HUD's hook; the opponent's name reaches the bar with its health updates.
    if (engine::Component* bar = objects().findByTypeName("HealthBar")) bar->invoke("OppName");
}

void Opponents_EG12::describe(engine::Describe<Opponents_EG12>& d) {
    d.field("Enemies", &Opponents_EG12::Enemies).field("index", &Opponents_EG12::index);
}

}  // namespace game
