// A steady-state animation frame must not touch the heap: parameters set by name, states
// changing with cross-fades, events raised, bones posed and root motion applied.
#include "AnimationTestKit.h"

#include "AllocationCounter.h"
#include "engine/core/Describe.h"

namespace engine::test {
namespace {

// Counts footsteps without storing anything.
struct Footsteps : Component {
    // A left step adds 1 and any other foot adds 2, so the total rises with each event.
    int steps = 0;
    // Takes the string by value, as an event argument. "left" and "right" are short enough for the
    // small-string buffer of the common standard libraries, so the copy needs no heap.
    void Step(std::string foot) { steps += foot == "left" ? 1 : 2; }
    // Makes the method callable under the name that the clips' events use.
    static void describe(Describe<Footsteps>& d) { d.method("Step", &Footsteps::Step); }
};

// Warms the animator up, then counts heap allocations over 1000 further frames and expects none.
// The checks after the count make sure that those frames really did the work in question.
TEST(SteadyFrame, AnimatingAllocatesNothing) {
    registerTestTypes();
    // Registration and the building of controller and rig may allocate freely, as all of it
    // happens before counting starts.
    ENGINE_REGISTER(TypeRegistry::global(), Footsteps);
    const auto controller = makeController(R"({
        "parameters": [ { "name": "MovementSpeed", "type": "float" }, { "name": "isGrounded", "type": "bool" },
                        { "name": "Punch", "type": "trigger" } ],
        "states": [
          { "name": "Idle", "clip": "Walk", "loop": true, "behaviours": [ { "type": "ReadyOnExit", "notify": false } ],
            "transitions": [ { "to": "Walk", "blend": 0.1, "conditions": [ { "parameter": "MovementSpeed", "op": "greater", "value": 0.5 } ] },
                             { "to": "Punch", "blend": 0.05, "interruptible": true, "conditions": [ { "parameter": "Punch" } ] } ] },
          { "name": "Walk", "clip": "Walk", "loop": true,
            "transitions": [ { "to": "Idle", "blend": 0.1, "conditions": [ { "parameter": "MovementSpeed", "op": "less", "value": 0.5 } ] } ] },
          { "name": "Punch", "clip": "Punch", "transitions": [ { "to": "Idle", "exitTime": 1, "blend": 0.1 } ] } ],
        "anyState": [ { "to": "Punch", "canReenter": true, "conditions": [ { "parameter": "Punch" }, { "parameter": "isGrounded" } ] } ] })",
                                           {{"Walk", R"({ "length": 0.5,
                                               "tracks": [ { "bone": "Spine", "keys": [ { "time": 0, "euler": [0, 0, 0] }, { "time": 0.25, "euler": [5, 0, 0] } ] },
                                                           { "bone": "Hips/Spine/Arm", "keys": [ { "time": 0, "euler": [0, 0, 0] }, { "time": 0.5, "euler": [0, 90, 0] } ] } ],
                                               "root": [ { "time": 0, "position": [0, 0, 0] }, { "time": 0.5, "position": [0, 0, 1] } ],
                                               "events": [ { "time": 0.1, "method": "Step", "string": "left" },
                                                           { "time": 0.35, "method": "Step", "string": "right" } ] })"},
                                            {"Punch", R"({ "length": 0.3,
                                               "tracks": [ { "bone": "Arm", "interpolation": "linear", "keys": [ { "time": 0, "euler": [0, 0, 0] }, { "time": 0.3, "euler": [0, 0, 270] } ] } ],
                                               "events": [ { "time": 0.15, "method": "Step", "string": "left" } ] })"}});
    Rig rig(controller);
    auto& feet = rig.model->addComponent<Footsteps>();
    rig.animator->applyRootMotion = true;
    static constexpr HashedName kSpeed{"MovementSpeed"};

    // One frame of play. The speed flips every 40 frames, so Idle and Walk alternate with 0.1 s
    // cross-fades. A punch comes every 25 frames, which does not divide 40, so it lands at varying
    // points: frame 50 is 10 frames into a fast stretch, frame 100 is 20 frames into a slow one.
    auto frame = [&](int i) {
        rig.animator->setFloat(kSpeed, (i / 40) % 2 ? 1.f : 0.f);
        rig.animator->setBool("isGrounded", true);
        if (i % 25 == 0) rig.animator->setTrigger("Punch");
        rig.animate(1.f / 60.f);
    };
    for (int i = 0; i < 240; ++i) frame(i);  // every path once, so buffers have their size
    // Both reference values are taken before counting is switched on, so that the counted stretch
    // holds nothing but frames.
    const int stepsBefore = feet.steps;
    const auto statesSeen = rig.recorder->calls.size();

    countAllocations(true);
    // The index carries on from the warm-up, which keeps the rhythm of speed changes and punches
    // unbroken.
    for (int i = 240; i < 1240; ++i) frame(i);
    // Counting stops before the checks, because gtest may allocate when it builds a failure
    // message.
    countAllocations(false);

    EXPECT_EQ(allocationsCounted(), 0);
    EXPECT_GT(feet.steps, stepsBefore) << "events were raised meanwhile";
    // Idle's behaviour has "notify" set to false, and the recorder must have gained no calls;
    // recording them would have grown its list during the count.
    EXPECT_EQ(rig.recorder->calls.size(), statesSeen);
    // One pass of the Walk clip moves the root by 1 along z. More than that means root motion adds
    // up over several loops.
    EXPECT_GT(rig.model->transform().localPosition().z, 1.f);
}

}  // namespace
}  // namespace engine::test
