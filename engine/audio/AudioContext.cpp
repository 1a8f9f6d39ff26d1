/*
 * Owns an OpenAL device and its context. The destructor's order matters: the context stops being
 * current, is destroyed, and only then is the device closed.
 */
#include "engine/audio/AudioContext.h"

#include <AL/alc.h>

namespace engine {

AudioContext::AudioContext(ALCdevice* device, ALCcontext* context, bool loopback)
    : device_(device), context_(context), loopback_(loopback) {}

AudioContext::~AudioContext() {
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AudioContext::makeCurrent() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

}  // namespace engine
