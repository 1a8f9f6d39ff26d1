#pragma once
// The ear of the mix: where it is, which way it faces, and the global listener volume that
// scales everything heard (0 mutes the game).
#include <glm/vec3.hpp>

#include "engine/audio/AudioContext.h"

namespace engine {

class AudioListener {
public:
    explicit AudioListener(AudioContextRef context);

    void setPosition(const glm::vec3& position);
    glm::vec3 position() const { return position_; }
    // `forward` and `up` need not be normalised; they must not be parallel.
    void setOrientation(const glm::vec3& forward, const glm::vec3& up);
    glm::vec3 forward() const { return forward_; }
    glm::vec3 up() const { return up_; }

    // Clamped to 0 … 1.
    void setVolume(float volume);
    float volume() const { return volume_; }

private:
    AudioContextRef context_;
    glm::vec3 position_{0.0f};
    glm::vec3 forward_{0.0f, 0.0f, -1.0f};
    glm::vec3 up_{0.0f, 1.0f, 0.0f};
    float volume_ = 1.0f;
};

}  // namespace engine
