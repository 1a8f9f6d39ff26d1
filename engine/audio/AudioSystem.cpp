#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>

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
    mix_.resize(maxFrames * AudioDevice::kLoopbackChannels);
    placeListener(world);
}

AudioSystem::~AudioSystem() = default;

std::shared_ptr<const SoundClip> AudioSystem::clip(std::string_view name) {
    const std::string key(name);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    if (auto pending = decoding_.find(key); pending != decoding_.end()) {
        std::future<PcmSound> decoded = std::move(pending->second);
        decoding_.erase(pending);
        return store(key, [&decoded] { return decoded.get(); });
    }
    if (auto queued = std::find_if(queued_.begin(), queued_.end(), [&](const auto& q) { return q.first == key; });
        queued != queued_.end()) {
        const std::filesystem::path file = queued->second;
        queued_.erase(queued);
        return store(key, [&file] { return SoundClip::decodeFile(file); });
    }
    if (const auto file = findSoundFile(world_.resources(), name)) {
        return store(key, [&file] { return SoundClip::decodeFile(*file); });
    }
    return store(key, nullptr);
}

void AudioSystem::prefetch(std::string_view name) {
    if (name.empty()) return;
    const std::string key(name);
    if (clips_.count(key) || decoding_.count(key)) return;
    if (std::any_of(queued_.begin(), queued_.end(), [&](const auto& q) { return q.first == key; })) return;
    const auto file = findSoundFile(world_.resources(), name);
    if (!file) {
        store(key, nullptr);
        return;
    }
    // Decoding starts with the next audio frame, not in the middle of a scene's load.
    queued_.emplace_back(key, *file);
}

std::shared_ptr<const SoundClip> AudioSystem::store(const std::string& name,
                                                    const std::function<PcmSound()>& decode) {
    std::shared_ptr<const SoundClip> loaded;
    if (decode) {
        try {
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

void AudioSystem::startQueued() {
    while (decoding_.size() < kDecodersAtOnce && !queued_.empty()) {
        auto [name, file] = std::move(queued_.front());
        queued_.erase(queued_.begin());
        decoding_.emplace(std::move(name), std::async(std::launch::async, &SoundClip::decodeFile, std::move(file)));
    }
}

void AudioSystem::uploadDecoded() {
    for (auto it = decoding_.begin(); it != decoding_.end();) {
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        const std::string name = it->first;
        ++it;
        clip(name);  // takes the decoded sound out of decoding_
    }
    startQueued();
}

void AudioSystem::attach(SoundEmitter& emitter) { emitters_.push_back(&emitter); }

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
    if (decoding()) uploadDecoded();
    placeListener(world);
    for (SoundEmitter* emitter : emitters_) emitter->sync();
    if (device_.isLoopback()) mixFrame(world.time().unscaledDelta());
}

void AudioSystem::mixFrame(double seconds) {
    pendingFrames_ += seconds * AudioDevice::kLoopbackRate;
    const auto maxFrames = mix_.size() / AudioDevice::kLoopbackChannels;
    const auto frames = std::min(static_cast<std::size_t>(pendingFrames_), maxFrames);
    pendingFrames_ -= static_cast<double>(frames);
    mixSamples_ = frames * AudioDevice::kLoopbackChannels;
    if (frames > 0) device_.render(std::span<float>(mix_.data(), mixSamples_));
}

}  // namespace engine
