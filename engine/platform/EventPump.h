#pragma once
// The first system of the frame: reads every pending SDL event into the world's
// PlatformEvents, and turns focus changes and close requests into the world's pause and quit.
#include "engine/core/WorldSystem.h"

namespace engine {

class PlatformEvents;

class EventPump : public WorldSystem {
public:
    // Uses the world's PlatformEvents service, adding one when there is none. SDL's event
    // subsystem must be running while frames run.
    explicit EventPump(World& world);

    void beginFrame(World& world) override;
    bool paused() const { return paused_; }

private:
    void setPaused(World& world, bool paused);

    PlatformEvents& events_;
    bool paused_ = false;
};

}  // namespace engine
