/*
 * Hands the named effect to GlobalAudioPlayer once at start, together with the object's position
 * at that moment and the object itself.
 */
#include "game/shell/PlaySFXOnStart.h"

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "game/core/GlobalAudioPlayer.h"

namespace game {

void PlaySFXOnStart::onStart() { GlobalAudioPlayer::PlaySFXAtPosition(sfx, transform().position(), &object()); }

void PlaySFXOnStart::describe(engine::Describe<PlaySFXOnStart>& d) {
    d.field("sfx", &PlaySFXOnStart::sfx);
}

}  // namespace game
