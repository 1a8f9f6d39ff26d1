#pragma once
// The life of a short visual effect (a spark, a dust puff, a flying splinter): it grows from
// one scale to another, drifts and falls, and fades out over the end of its life. Its own
// TimeToLive (or DestroyOnFinish here) removes it, or puts it back in the effect pool.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Billboard;
class MeshRenderer;
}

namespace game {

class EffectBurst : public engine::Component {
public:
    float life = 0.4f;           // seconds
    float startScale = 0.5f;
    float endScale = 1.2f;
    float fadeFrom = 0.4f;       // share of the life after which it fades
    glm::vec3 velocity{0.f};     // metres per second at the start
    float gravity = 0.f;         // metres per second², downwards
    float floorHeight = -1000.f; // it comes to rest here
    glm::vec3 spin{0.f};         // degrees per second about each axis
    bool DestroyOnFinish = true;

    void onStart() override;
    void onFrame() override;
    // From the beginning again, as the effect pool shows it anew.
    void restart();

    static void describe(engine::Describe<EffectBurst>& d);

private:
    struct Fading {
        engine::Ref<engine::Billboard> billboard;
        engine::Ref<engine::MeshRenderer> mesh;
        float alpha = 1.f;
    };
    std::vector<Fading> parts_;
    float age_ = 0.f;
    glm::vec3 startVelocity_{0.f};
    glm::vec3 startSpin_{0.f};
};

}  // namespace game
