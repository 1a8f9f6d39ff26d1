/*
 * Keeps the listener's position, orientation and volume and sends them to OpenAL. Each setter
 * makes its own context current first, because alListener calls act on whichever context is
 * current.
 */
#include "engine/audio/AudioListener.h"

#include <AL/al.h>

#include <algorithm>
#include <utility>

namespace engine {

AudioListener::AudioListener(AudioContextRef context) : context_(std::move(context)) {
    context_->makeCurrent();
    alListenerf(AL_GAIN, volume_);
    setPosition(position_);
    setOrientation(forward_, up_);
}

void AudioListener::setPosition(const glm::vec3& position) {
    position_ = position;
    context_->makeCurrent();
    alListener3f(AL_POSITION, position.x, position.y, position.z);
}

void AudioListener::setOrientation(const glm::vec3& forward, const glm::vec3& up) {
    forward_ = forward;
    up_ = up;
    // OpenAL takes both vectors in one array of six floats, forward first.
    const float values[6] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    context_->makeCurrent();
    alListenerfv(AL_ORIENTATION, values);
}

void AudioListener::setVolume(float volume) {
    // A volume of 1.5 is stored and sent as 1.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    context_->makeCurrent();
    alListenerf(AL_GAIN, volume_);
}

}  // namespace engine
