/*
 * Hides the cursor once at start, asks for the lock again on every frame and undoes both on
 * destroy. Without a platform service each callback does nothing.
 */
#include "game/decor/CursorLockHide.h"

#include "engine/core/Services.h"
#include "engine/platform/Platform.h"

namespace game {

void CursorLockHide::onStart() {
    if (auto* platform = services().get<engine::Platform>()) platform->setCursorVisible(false);
}

void CursorLockHide::onFrame() {
    if (auto* platform = services().get<engine::Platform>()) platform->setCursorLocked(true);
}

void CursorLockHide::onDestroy() {
    if (auto* platform = services().get<engine::Platform>()) {
        platform->setCursorLocked(false);
        platform->setCursorVisible(true);
    }
}

}  // namespace game
