#pragma once
// The component that makes an object a source of sound: a SoundSource that follows the
// object's position, set up from the fields below. Its clip is named (a sound of
// assets/sounds) and comes from the world's AudioSystem; without an AudioSystem in the world
// the emitter stays silent.
//
// The fields are the emitter's data: code may write them directly (they are applied at the end
// of the frame) or through the setters (applied at once).
#include <memory>
#include <optional>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundRef.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class AudioSystem;

class SoundEmitter : public Component {
public:
    SoundRef clip;
    float volume = 1.0f;
    bool loop = false;
    float spatialBlend = 0.0f;  // 0 flat, 1 placed in the world
    float minDistance = 1.0f;   // full volume up to this distance
    bool playOnCreate = false;  // starts whenever the emitter becomes active and enabled

    static void describe(Describe<SoundEmitter>& d);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void setClip(const SoundRef& name);
    void setClip(std::shared_ptr<const SoundClip> sound);  // a clip loaded by hand
    void setVolume(float value);
    void setLoop(bool value);
    void setSpatialBlend(float value);
    void setMinDistance(float value);

    void play();
    void stop();
    bool isPlaying() const;
    // Overlapping plays at volume × volumeScale; they end by themselves.
    void playOnce(const SoundRef& name, float volumeScale = 1.0f);
    void playOnce(std::shared_ptr<const SoundClip> sound, float volumeScale = 1.0f);

    // The clip in use (nullptr when none or when the sound could not be loaded).
    const std::shared_ptr<const SoundClip>& loadedClip() const { return loaded_; }
    // The sound source itself; nullptr without an AudioSystem.
    SoundSource* source() { return source_ ? &*source_ : nullptr; }
    const SoundSource* source() const { return source_ ? &*source_ : nullptr; }

    // Called by the AudioSystem at the end of each frame: follow the object, apply the fields.
    void sync();

private:
    void applyFields();

    AudioSystem* system_ = nullptr;
    std::optional<SoundSource> source_;
    std::shared_ptr<const SoundClip> loaded_;
    SoundRef loadedName_;
};

}  // namespace engine
