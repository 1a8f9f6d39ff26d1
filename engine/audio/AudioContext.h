#pragma once
// The OpenAL device and context behind an AudioDevice. Clips and sources hold it shared, so a
// device closes only after the last buffer and source made on it are gone, whatever the order
// in which their owners are destroyed.
#include <AL/alc.h>

#include <memory>

namespace engine {

class AudioContext {
public:
    AudioContext(ALCdevice* device, ALCcontext* context, bool loopback);
    ~AudioContext();
    AudioContext(const AudioContext&) = delete;
    AudioContext& operator=(const AudioContext&) = delete;

    // OpenAL calls go to the current context; each owner makes its own current before them,
    // which is a no-op while only one device is open (the usual case).
    void makeCurrent() const;

    ALCdevice* device() const { return device_; }
    bool loopback() const { return loopback_; }

private:
    ALCdevice* device_;
    ALCcontext* context_;
    bool loopback_;
};

using AudioContextRef = std::shared_ptr<const AudioContext>;

}  // namespace engine
