#include "game/shell/PlaySFXOnStart.h"

#include "engine/core/Object.h"
#include "game/core/GlobalAudioPlayer.h"

namespace game {

void PlaySFXOnStart::onStart() { GlobalAudioPlayer::PlaySFXAtPosition(sfx, transform().position(), &object()); }

}  // namespace game
