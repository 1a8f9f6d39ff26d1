// State behaviours: told once when their state is left (and when it is entered), each
// animator with its own copies, read from the controller with their fields.
#include "AnimationTestKit.h"

namespace engine::test {
namespace {

// Checks when a state behaviour's exit notice runs, and that its fields and counters belong to one
// animator. A Rig plays the controller below; ReadyOnExit counts its exits and sends "Ready" to
// the model, where CallRecorder notes it together with the animator's state, so the tests can
// compare both sides.
const std::map<std::string, std::string> kClips = {{"Second", R"({ "length": 1 })"}};

// Attack ends by itself after its one-second clip, with a 0.25 s fade, or through the any-state
// transition to Flinch. No transition leads to Quiet, so a test reaches it with play.
const char* kAttackController = R"({
    "parameters": [ { "name": "Attack", "type": "trigger" }, { "name": "Hit", "type": "trigger" } ],
    "states": [
      { "name": "Idle", "clip": "Second", "loop": true,
        "transitions": [ { "to": "Attack", "conditions": [ { "parameter": "Attack" } ] } ] },
      { "name": "Attack", "clip": "Second",
        "behaviours": [ { "type": "ReadyOnExit" } ],
        "transitions": [ { "to": "Idle", "exitTime": 1, "blend": 0.25 } ] },
      { "name": "Quiet", "clip": "Second", "behaviours": [ { "type": "ReadyOnExit", "notify": false } ] },
      { "name": "Flinch", "clip": "Second", "loop": true } ],
    "anyState": [ { "to": "Flinch", "conditions": [ { "parameter": "Hit" } ] } ] })";

struct LeaveCase {
    const char* name;
    // Called once while Attack is current; an empty one lets the exit time end the state.
    std::function<void(Rig&)> leave;
};

class StateExit : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(StateExit, RunsOnceWhenTheStateIsLeft) {
    Rig rig(makeController(kAttackController, kClips));
    rig.animator->setTrigger("Attack");
    rig.animate(0.25f);
    ASSERT_EQ(rig.state(), "Attack");
    auto* behaviour = rig.animator->findBehaviour<ReadyOnExit>("Attack");
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->enters, 1);
    EXPECT_EQ(rig.recorder->count("Ready"), 0);

    GetParam().leave(rig);
    // Twelve steps make 3 s, which covers the rest of the clip and the fade even when leave does
    // nothing.
    rig.animate(0.25f, 12);  // long after: the state is not left a second time
    EXPECT_NE(rig.state(), "Attack");
    EXPECT_EQ(behaviour->exits, 1);
    EXPECT_EQ(rig.recorder->count("Ready"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, StateExit,
                         ::testing::Values(LeaveCase{"AtTheEndOfTheClip", [](Rig&) {}},
                                           LeaveCase{"ByAnAnyStateTransition", [](Rig& r) { r.animator->setTrigger("Hit"); }},
                                           LeaveCase{"ByPlay", [](Rig& r) { r.animator->play("Idle"); }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(StateBehaviours, ExitIsToldWhenTheTransitionBeginsNotWhenItsFadeEnds) {
    Rig rig(makeController(kAttackController, kClips));
    rig.animator->play("Attack");
    rig.animate(0.125f, 9);  // the exit-time transition begins in the ninth step; its fade takes two
    EXPECT_TRUE(rig.animator->isInTransition());
    EXPECT_EQ(rig.recorder->count("Ready"), 1);
    // The recorder reads the state as the call arrives, so the animator must already name the new
    // state when it runs onStateExit.
    EXPECT_EQ(rig.recorder->calls[0].state, "Idle");
}

TEST(StateBehaviours, FieldsAreReadAndEachAnimatorHasItsOwnCopy) {
    const auto controller = makeController(kAttackController, kClips);
    Rig first(controller), second(controller);
    auto* quiet = first.animator->findBehaviour<ReadyOnExit>("Quiet");
    ASSERT_NE(quiet, nullptr);
    EXPECT_FALSE(quiet->notify);
    first.animator->play("Quiet");
    first.animator->play("Idle");
    // No step ran in between: play itself runs the exit.
    EXPECT_EQ(quiet->exits, 1);
    EXPECT_EQ(first.recorder->count("Ready"), 0);
    // Both rigs hold the same controller object, so a behaviour instance shared through it would
    // count 1 here too.
    EXPECT_EQ(second.animator->findBehaviour<ReadyOnExit>("Quiet")->exits, 0);
    EXPECT_EQ(first.animator->findBehaviour<ReadyOnExit>("Idle"), nullptr);
}

}  // namespace
}  // namespace engine::test
