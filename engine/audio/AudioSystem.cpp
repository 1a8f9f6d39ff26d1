/*
 * Resolves sound names to clips and drives the sound part of each frame. Clips live in one cache
 * that store() alone fills, whether the decode ran on demand or came from the queue. render()
 * moves finished decodes into the cache, places the listener, syncs the emitters and mixes last,
 * so a loopback mix hears this frame's clips and positions.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioError.h"
#include "engine/audio/AudioSpace.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/audio/SoundRef.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(World& world, AudioOutput output) : world_(world), device_(output) {
    // A whole frame of the longest length the world allows, so mixing never allocates.
    const auto maxFrames = static_cast<std::size_t>(std::ceil(Time::kMaxFrameTime * AudioDevice::kLoopbackRate)) + 1;
    // This size is also the cap that mixFrame() reads back, so the two cannot drift apart.
    mix_.resize(maxFrames * AudioDevice::kLoopbackChannels);
    placeListener(world);
}

AudioSystem::~AudioSystem() = default;

std::shared_ptr<const SoundClip> AudioSystem::clip(std::string_view name) {
    const std::string key(name);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    if (auto decode = decodes_.take(key)) return store(key, decode);
    if (const auto file = findSoundFile(world_.resources(), name)) {
        // Capturing by reference works because store() runs the decoder before it returns;
        // prefetch() copies the path since its job outlives the call.
        return store(key, [&file] { return SoundClip::decodeFile(*file); });
    }
    return store(key, nullptr);
}

void AudioSystem::prefetch(std::string_view name) {
    if (name.empty()) return;
    const std::string key(name);
    if (clips_.count(key) || decodes_.contains(key)) return;
    const auto file = findSoundFile(world_.resources(), name);
    if (!file) {
        store(key, nullptr);
        return;
    }
    // Decoding starts with the next audio frame, not in the middle of a scene's load.
    decodes_.add(key, [file = *file] { return SoundClip::decodeFile(file); });
}

std::shared_ptr<const SoundClip> AudioSystem::store(const std::string& name,
                                                    const std::function<PcmSound()>& decode) {
    std::shared_ptr<const SoundClip> loaded;
    if (decode) {
        try {
            // Decoding and upload share the try block: an AudioError from either leaves the clip
            // null, while other exceptions pass through.
            loaded = std::make_shared<const SoundClip>(SoundClip::fromPcm(device_, decode()));
        } catch (const AudioError& e) {
            Log::error(e.what());
        }
    } else {
        Log::warning("audio: no sound named '" + name + "' (looked for sounds/" + name + ".wav and sounds/" + name +
                     ".ogg)");
    }
    clips_.emplace(name, loaded);  // a miss is remembered too: one log line per name
    return loaded;
}

void AudioSystem::attach(SoundEmitter& emitter) { emitters_.push_back(&emitter); }

// The list does not own its emitters, so each must be removed before it is destroyed.
void AudioSystem::detach(SoundEmitter& emitter) { std::erase(emitters_, &emitter); }

void AudioSystem::placeListener(World& world) {
    AudioListener& ear = device_.listener();
    if (const Object* camera = world.findWithTag("MainCamera")) {
        const Transform& t = camera->transform();
        ear.setPosition(toAudioSpace(t.position()));
        ear.setOrientation(toAudioSpace(t.forward()), toAudioSpace(t.up()));
    } else {
        ear.setPosition(toAudioSpace(glm::vec3(0.0f)));
        ear.setOrientation(toAudioSpace({0.0f, 0.0f, -1.0f}), toAudioSpace({0.0f, 1.0f, 0.0f}));
    }
}

void AudioSystem::render(World& world) {
    if (decoding()) {
        decodes_.takeReady(SIZE_MAX, [this](const std::string& name, const std::function<PcmSound()>& decode) {
            store(name, decode);
        });
    }
    placeListener(world);
    // sync() may load a clip here, but must not attach or detach emitters, which would invalidate
    // the loop.
    for (SoundEmitter* emitter : emitters_) emitter->sync();
    if (device_.isLoopback()) mixFrame(world.time().unscaledDelta());
}

void AudioSystem::mixFrame(double seconds) {
    pendingFrames_ += seconds * AudioDevice::kLoopbackRate;
    const auto maxFrames = mix_.size() / AudioDevice::kLoopbackChannels;
    // With 735.6 frames pending, 735 are mixed and 0.6 is carried over. Frames above the buffer's
    // cap also stay pending for later calls.
    const auto frames = std::min(static_cast<std::size_t>(pendingFrames_), maxFrames);
    pendingFrames_ -= static_cast<double>(frames);
    // Set even when no frame is due, so that lastMix() is then empty instead of showing the
    // previous mix.
    mixSamples_ = frames * AudioDevice::kLoopbackChannels;
    if (frames > 0) device_.render(std::span<float>(mix_.data(), mixSamples_));
}

}  // namespace engine
