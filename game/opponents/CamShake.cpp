/*
 * Plays each shake as a routine that writes the camera's local position once a frame and puts it
 * back to zero at the end.
 */
#include "game/opponents/CamShake.h"

#include "engine/core/Describe.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void CamShake::DoShake(float scale) { startSequence(shakeRoutine(scale), "DoShake"); }

engine::Sequence CamShake::shakeRoutine(float scale) {
    engine::Random& dice = random();
    const auto sign = [&dice] { return dice.range(0, 2) == 0 ? -1.f : 1.f; };
    const float rx = sign();
    const float ry = sign();
    const float rz = sign();
    scale *= multiplier;
    engine::Transform& t = transform();
    for (float c = 0.f; c < time;) {
        glm::vec3 offset(camShakeX.evaluate(c) * scale, camShakeY.evaluate(c) * scale, camShakeZ.evaluate(c) * scale);
        if (randomize) offset *= glm::vec3(rx, ry, rz);
        // Set rather than added, so offsets do not pile up from frame to frame.
        t.setLocalPosition(offset);
        // Dividing by time changes the clock's pace: at 0.5 it gains 2 a second and reaches its
        // end after 0.25 s. The qualifier is needed because the field time hides the inherited
        // accessor.
        c += Component::time().delta() / time;
        co_await engine::nextFrame();
    }
    t.setLocalPosition(glm::vec3(0.f));
}

void CamShake::describe(engine::Describe<CamShake>& d) {
    d.field("camShakeY", &CamShake::camShakeY)
        .field("camShakeX", &CamShake::camShakeX)
        .field("camShakeZ", &CamShake::camShakeZ)
        .field("multiplier", &CamShake::multiplier)
        .field("randomize", &CamShake::randomize)
        .field("time", &CamShake::time)
        .method("Shake", &CamShake::Shake)
        .method("DoShake", &CamShake::DoShake);
}

}  // namespace game
