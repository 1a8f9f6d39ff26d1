#pragma once
// A platform subsystem that takes part in the frame (input, physics, UI, animation, render,
// audio). The world calls these hooks at their fixed places in the frame order.
namespace engine {

class World;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void beginFrame(World&) {}                  // 1: read platform events and devices
    virtual void physicsStep(World&, float /*step*/) {}  // 4: step the simulation, deliver triggers
    virtual void routePointers(World&) {}               // 5: pointer events to the UI
    virtual void animate(World&, float /*delta*/) {}     // 8: state machines, clip events, root motion
    virtual void render(World&) {}                      // 10: draw, update the listener
    virtual void sceneUnloading(World&) {}              // before the objects of a scene go
    virtual void appPaused(World&, bool /*paused*/) {}   // after the components heard it
    virtual void appQuitting(World&) {}                 // after the components heard it
};

}  // namespace engine
