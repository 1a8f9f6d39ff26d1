#include "game/opponents/KillBox.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/IScreenManager.h"

namespace game {

void KillBox::onTriggerEnter(engine::Component& otherCollider) {
    engine::Object& other = otherCollider.object();
    if (RestartOnPlayerKill && other.hasTag("Player")) startSequence(RestartLevel(), "RestartLevel");
    engine::Log::info("kill");
    if (RestartOnEnemyKill && other.hasTag("Enemy")) startSequence(RestartLevel(), "RestartLevel");
    world().destroy(other);
}

engine::Sequence KillBox::RestartLevel() {
    if (auto* screens = world().find<IScreenManager>()) {
        screens->FadeOut(kRestartFade);
        co_await engine::seconds(kRestartFade);
    }
    world().loadScene(world().activeSceneName());
}

void KillBox::describe(engine::Describe<KillBox>& d) {
    d.field("RestartOnPlayerKill", &KillBox::RestartOnPlayerKill).field("RestartOnEnemyKill", &KillBox::RestartOnEnemyKill);
}

}  // namespace game
