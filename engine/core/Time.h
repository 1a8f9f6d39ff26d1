#pragma once
// The clocks of the frame loop. Game time and frame time follow the global time scale;
// real time does not. The world advances these; components only read them (and set the scale).
#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;     // physics step, in game seconds
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    // Frame time in game seconds; the fixed step while physics-step callbacks run.
    float delta() const { return inPhysicsStep_ ? kFixedStep : delta_; }
    float unscaledDelta() const { return unscaledDelta_; }
    float fixedStep() const { return kFixedStep; }
    double gameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }
    std::uint64_t frame() const { return frame_; }

    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale < 0.f ? 0.f : scale; }

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    friend class World;
    float delta_ = 0.f;
    float unscaledDelta_ = 0.f;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    double physicsTime_ = 0.0;
    double physicsBacklog_ = 0.0;
    std::uint64_t frame_ = 0;
    std::uint64_t physicsSteps_ = 0;
    float scale_ = 1.f;
    int targetFrameRate_ = 60;
    bool inPhysicsStep_ = false;
};

}  // namespace engine
