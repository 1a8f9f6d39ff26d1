/*
 * Passes sound requests on to the registered player and drops them when the handle is empty.
 * Effects with an empty name are dropped as well, so callers may pass an unset field.
 */
#include "game/core/GlobalAudioPlayer.h"

namespace game {

void GlobalAudioPlayer::PlaySFX(const std::string& sfxName) {
    if (audioPlayer && !sfxName.empty()) audioPlayer->playSFX(sfxName);
}

void GlobalAudioPlayer::PlaySFXAtPosition(const std::string& sfxName, const glm::vec3& position) {
    if (audioPlayer && !sfxName.empty()) audioPlayer->playSFXAtPosition(sfxName, position);
}

void GlobalAudioPlayer::PlaySFXAtPosition(const std::string& sfxName, const glm::vec3& position,
                                          engine::Object* parent) {
    if (audioPlayer && !sfxName.empty()) audioPlayer->playSFXAtPosition(sfxName, position, parent);
}

// Unlike the effects, an empty music name is passed on.
void GlobalAudioPlayer::PlayMusic(const std::string& musicName) {
    if (audioPlayer) audioPlayer->playMusic(musicName);
}

}  // namespace game
