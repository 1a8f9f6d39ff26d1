/*
 * Destroys the owner of whatever collider enters, whatever its tag; the tag and the two flags
 * decide only whether a scene restart is started first.
 */
#include "game/opponents/KillBox.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/WorldObjects.h"
#include "engine/core/WorldScenes.h"
#include "game/core/IScreenManager.h"

namespace game {

void KillBox::onTriggerEnter(engine::Component& otherCollider) {
    engine::Object& other = otherCollider.object();
    if (RestartOnPlayerKill && other.hasTag("Player")) startSequence(RestartLevel(), "RestartLevel");
    engine::Log::info("kill");
    if (RestartOnEnemyKill && other.hasTag("Enemy")) startSequence(RestartLevel(), "RestartLevel");
    // The restart runs as a sequence of this component, not of the object destroyed here.
    objects().destroy(other);
}

engine::Sequence KillBox::RestartLevel() {
    if (auto* screens = objects().find<IScreenManager>()) {
        screens->FadeOut(kRestartFade);
        // Waits as long as the fade lasts before reloading; without a screen manager the reload
        // comes at once.
        co_await engine::seconds(kRestartFade);
    }
    scenes().loadScene(scenes().activeSceneName());
}

void KillBox::describe(engine::Describe<KillBox>& d) {
    d.field("RestartOnPlayerKill", &KillBox::RestartOnPlayerKill).field("RestartOnEnemyKill", &KillBox::RestartOnEnemyKill);
}

}  // namespace game
