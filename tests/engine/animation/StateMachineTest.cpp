// The state machine: triggers, exit times, conditions, any-state transitions, play(),
// interruption, unknown parameters and restarting.
#include "AnimationTestKit.h"

#include "engine/core/Log.h"

namespace engine::test {
namespace {

// The clip lasts exactly one second, so normalised time and seconds are the same number in these
// tests: a step of 0.25 moves normalizedTime() by 0.25. A controller that names this clip can
// leave tracks and events out, since only the timing matters here.
const std::map<std::string, std::string> kOneSecondClip = {{"Second", R"({ "length": 1 })"}};

// Chains A to B to C on one shared trigger, so a trigger that outlived its first use would show up
// as the machine running on to C.
TEST(StateMachine, TriggerIsConsumedByOneTransitionOnly) {
    // A and B both leave on the same trigger; one set trigger must move the machine one state.
    Rig rig(makeController(R"({
        "parameters": [ { "name": "Go", "type": "trigger" } ],
        "states": [
          { "name": "A", "clip": "Second", "transitions": [ { "to": "B", "conditions": [ { "parameter": "Go" } ] } ] },
          { "name": "B", "clip": "Second", "transitions": [ { "to": "C", "conditions": [ { "parameter": "Go" } ] } ] },
          { "name": "C", "clip": "Second" } ] })",
                           kOneSecondClip));
    rig.animator->setTrigger("Go");
    rig.animate(0.1f);
    EXPECT_EQ(rig.state(), "B");
    EXPECT_FALSE(rig.animator->isTriggerSet("Go"));
    // Five more steps give B's own transition five chances to fire. It has no exit time, so the
    // spent trigger is the one thing holding the machine in B.
    rig.animate(0.1f, 5);
    EXPECT_EQ(rig.state(), "B");
    // Setting the trigger a second time shows that B's transition does work, so the stay in B
    // above was due to the consumed trigger and not to a broken transition.
    rig.animator->setTrigger("Go");
    rig.animate(0.1f);
    EXPECT_EQ(rig.state(), "C");
}

// Follows a trigger set too early through two state changes. The first change happens by exit time
// and must leave the trigger alone; the second one lists it as a condition and must clear it.
TEST(StateMachine, TriggerStaysSetUntilATransitionUsesIt) {
    // Set while in Wait, which does not listen to it; consumed only once Idle is reached.
    Rig rig(makeController(R"({
        "parameters": [ { "name": "Punch", "type": "trigger" } ],
        "states": [
          { "name": "Wait", "clip": "Second", "transitions": [ { "to": "Idle", "exitTime": 1 } ] },
          { "name": "Idle", "clip": "Second", "transitions": [ { "to": "Punch", "conditions": [ { "parameter": "Punch" } ] } ] },
          { "name": "Punch", "clip": "Second" } ] })",
                           kOneSecondClip));
    rig.animator->setTrigger("Punch");
    // Four steps of 0.25 bring Wait to 1.0, but the fourth step tested its transitions at 0.75, so
    // the exit time of 1 has not been noticed yet.
    rig.animate(0.25f, 4);  // Wait reaches its end
    EXPECT_EQ(rig.state(), "Wait");
    EXPECT_TRUE(rig.animator->isTriggerSet("Punch"));
    // The fifth step finds Wait at 1.0 and moves to Idle. A step takes one transition at most
    // here, so Idle's own transition is not tried until the next step, although its trigger is
    // already set.
    rig.animate(0.25f);
    EXPECT_EQ(rig.state(), "Idle");
    EXPECT_TRUE(rig.animator->isTriggerSet("Punch"));
    rig.animate(0.25f);
    EXPECT_EQ(rig.state(), "Punch");
    EXPECT_FALSE(rig.animator->isTriggerSet("Punch"));

    // Punch has no transitions and no step runs in between, so resetTrigger() itself must be what
    // clears the trigger.
    rig.animator->setTrigger("Punch");
    rig.animator->resetTrigger("Punch");
    EXPECT_FALSE(rig.animator->isTriggerSet("Punch"));
}

// One row of the exit-time table. framesInA is the number of steps needed to bring A's normalised
// time up to exitTime, that is exitTime / step rounded up: 1 / 0.25 gives 4, 2.5 / 0.25 gives 10,
// and 0.5 / 0.75 gives 1. The steps are sums of powers of two, so adding them up brings no
// rounding error that could shift the result by a frame.
struct ExitTimeCase {
    const char* name;
    bool loop;
    float exitTime;
    float step;
    int framesInA;  // frames spent in A before the one that leaves it
};

// Adds nothing to the gtest base; it exists to give the parameterised tests a suite name and their
// row type.
class ExitTime : public ::testing::TestWithParam<ExitTimeCase> {};

// Builds a controller from the row, runs A for exactly framesInA steps, then checks that the very
// next step leaves it. Checking both sides of the boundary catches a transition that comes one
// step early as well as one that comes late.
TEST_P(ExitTime, LeavesOnceTheNormalisedTimeHasCome) {
    const auto& c = GetParam();
    const std::string json = std::string(R"({ "states": [
        { "name": "A", "clip": "Second", "loop": )") + (c.loop ? "true" : "false") +
                             R"(, "transitions": [ { "to": "B", "exitTime": )" + std::to_string(c.exitTime) +
                             R"( } ] }, { "name": "B", "clip": "Second" } ] })";
    Rig rig(makeController(json, kOneSecondClip));
    // For the row with exit time 0 this asks for zero steps, so the check below sees the machine
    // as it was built, already in its default state A.
    rig.animate(c.step, c.framesInA);
    EXPECT_EQ(rig.state(), "A") << "left too early";
    rig.animate(c.step);
    EXPECT_EQ(rig.state(), "B");
    // The step that switches states also advances B by the full step. Time by which A overshot its
    // exit time is not handed on: with step 0.75 and exit time 0.5, B stands at 0.75 and not at
    // 0.75 + 0.25.
    EXPECT_FLOAT_EQ(rig.animator->normalizedTime(), c.step) << "B starts from its beginning";
}

// Transitions are tried before the step advances the clip, so the state is left on the step
// after the one that reached the exit time.
INSTANTIATE_TEST_SUITE_P(Table, ExitTime,
                         ::testing::Values(ExitTimeCase{"AtTheEnd", false, 1.f, 0.25f, 4},
                                           ExitTimeCase{"Halfway", false, 0.5f, 0.25f, 2},
                                           ExitTimeCase{"PastTheEndInOneStep", false, 0.5f, 0.75f, 1},
                                           ExitTimeCase{"AfterTwoAndAHalfLoops", true, 2.5f, 0.25f, 10},
                                           ExitTimeCase{"ZeroLeavesAtOnce", false, 0.f, 0.25f, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// Runs through the three combinations that matter: condition without time, time without condition,
// and both together.
TEST(StateMachine, ExitTimeAndConditionMustBothHold) {
    Rig rig(makeController(R"({
        "parameters": [ { "name": "Done", "type": "bool" } ],
        "states": [
          { "name": "A", "clip": "Second", "loop": true,
            "transitions": [ { "to": "B", "exitTime": 0.5, "conditions": [ { "parameter": "Done" } ] } ] },
          { "name": "B", "clip": "Second" } ] })",
                           kOneSecondClip));
    rig.animator->setBool("Done", true);
    // Two steps bring A to 0.5, yet the second one tested the transition at 0.25, so the exit time
    // did not hold in either step.
    rig.animate(0.25f, 2);
    EXPECT_EQ(rig.state(), "A");  // condition holds, time not yet
    // The bool has to drop before the next step, because that step finds A at 0.5 and would take
    // the transition.
    rig.animator->setBool("Done", false);
    rig.animate(0.25f, 4);
    EXPECT_EQ(rig.state(), "A");  // time has come, condition does not hold
    rig.animator->setBool("Done", true);
    // A now stands at 1.5, in its second loop. It still leaves, which shows that the exit time is
    // a threshold that stays passed and not a moment that has to be hit.
    rig.animate(0.25f);
    EXPECT_EQ(rig.state(), "B");
}

// One row of the condition table. Type and condition are pasted into the controller's JSON as they
// are, while value stays text until the test converts it for the setter that matches the type.
struct ConditionCase {
    const char* name;
    const char* type;
    const char* condition;  // the JSON of the condition, on parameter "P"
    const char* value;      // what the test sets P to
    bool leaves;
};

// Like ExitTime, an empty fixture that ties the test below to its row type.
class Condition : public ::testing::TestWithParam<ConditionCase> {};

// Sets P to the row's value, runs a single step and looks at whether A was left. The transition
// has no exit time, so the condition alone decides and one step is enough.
TEST_P(Condition, DecidesTheTransition) {
    const auto& c = GetParam();
    const std::string json = std::string(R"({ "parameters": [ { "name": "P", "type": ")") + c.type +
                             R"(" } ], "states": [ { "name": "A", "clip": "Second", "transitions": [ { "to": "B", "conditions": [ )" +
                             c.condition + R"( ] } ] }, { "name": "B", "clip": "Second" } ] })";
    Rig rig(makeController(json, kOneSecondClip));
    // Copied into strings so that == compares the text; on the const char pointers it would
    // compare addresses.
    const std::string type = c.type, value = c.value;
    if (type == "bool") rig.animator->setBool("P", value == "true");
    if (type == "float") rig.animator->setFloat("P", std::stof(value));
    if (type == "int") rig.animator->setInt("P", std::stoi(value));
    // A trigger has no value to convert. The row with "-" matches none of these lines, so its
    // trigger stays unset and the condition must fail.
    if (type == "trigger" && value == "set") rig.animator->setTrigger("P");
    rig.animate(0.1f);
    EXPECT_EQ(rig.state(), c.leaves ? "B" : "A");
}

// Operators are covered with a value that passes and one that fails. The strictness rows compare a
// number with itself, and the float rows for this use 0.5, which a float holds exactly, so
// equality really is equality. BoolTrueFails leaves out "op" and so also pins that a bool
// condition without one asks for true. The row names become part of the test names, so gtest needs
// them to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Condition,
    ::testing::Values(
        ConditionCase{"TriggerSet", "trigger", R"({ "parameter": "P" })", "set", true},
        ConditionCase{"TriggerUnset", "trigger", R"({ "parameter": "P" })", "-", false},
        ConditionCase{"BoolTrueHolds", "bool", R"({ "parameter": "P", "op": "true" })", "true", true},
        ConditionCase{"BoolTrueFails", "bool", R"({ "parameter": "P" })", "false", false},
        ConditionCase{"BoolFalseHolds", "bool", R"({ "parameter": "P", "op": "false" })", "false", true},
        ConditionCase{"BoolFalseFails", "bool", R"({ "parameter": "P", "op": "false" })", "true", false},
        ConditionCase{"FloatGreaterHolds", "float", R"({ "parameter": "P", "op": "greater", "value": 0.1 })", "0.2", true},
        ConditionCase{"FloatGreaterIsStrict", "float", R"({ "parameter": "P", "op": "greater", "value": 0.5 })", "0.5", false},
        ConditionCase{"FloatLessHolds", "float", R"({ "parameter": "P", "op": "less", "value": 0.1 })", "-3", true},
        ConditionCase{"FloatLessIsStrict", "float", R"({ "parameter": "P", "op": "less", "value": 0.5 })", "0.5", false},
        ConditionCase{"IntEqualsHolds", "int", R"({ "parameter": "P", "op": "equals", "value": 3 })", "3", true},
        ConditionCase{"IntEqualsFails", "int", R"({ "parameter": "P", "op": "equals", "value": 3 })", "4", false},
        ConditionCase{"IntNotEqualsHolds", "int", R"({ "parameter": "P", "op": "notEquals", "value": 3 })", "4", true},
        ConditionCase{"IntNotEqualsFails", "int", R"({ "parameter": "P", "op": "notEquals", "value": 3 })", "3", false},
        ConditionCase{"IntGreaterHolds", "int", R"({ "parameter": "P", "op": "greater", "value": 2 })", "3", true},
        ConditionCase{"IntGreaterIsStrict", "int", R"({ "parameter": "P", "op": "greater", "value": 3 })", "3", false},
        ConditionCase{"IntLessHolds", "int", R"({ "parameter": "P", "op": "less", "value": 0 })", "-1", true},
        ConditionCase{"IntLessIsStrict", "int", R"({ "parameter": "P", "op": "less", "value": 0 })", "0", false}),
    [](const auto& test) { return std::string(test.param.name); });

// Pairs a trigger with a bool in one transition. If the trigger were cleared as soon as its own
// condition matched, the attack would be lost while the bool still fails.
TEST(StateMachine, AllConditionsOfATransitionMustHoldAndNoTriggerIsSpentOnAFailedOne) {
    Rig rig(makeController(R"({
        "parameters": [ { "name": "Attack", "type": "trigger" }, { "name": "Grounded", "type": "bool" } ],
        "states": [
          { "name": "Idle", "clip": "Second",
            "transitions": [ { "to": "Punch", "conditions": [ { "parameter": "Attack" }, { "parameter": "Grounded" } ] } ] },
          { "name": "Punch", "clip": "Second" } ] })",
                           kOneSecondClip));
    rig.animator->setTrigger("Attack");
    // Grounded has no default in the JSON and starts out false, so the transition is tried and
    // turned down in three steps in a row.
    rig.animate(0.1f, 3);
    EXPECT_EQ(rig.state(), "Idle");
    EXPECT_TRUE(rig.animator->isTriggerSet("Attack"));
    rig.animator->setBool("Grounded", true);
    // Attack was not set again, so reaching Punch proves that the trigger from before the three
    // failed attempts is still the one in use.
    rig.animate(0.1f);
    EXPECT_EQ(rig.state(), "Punch");
}

// Compares two looping targets of any-state transitions. Down keeps the default, which refuses a
// transition into the state already playing, while Flinch sets canReenter and may restart itself.
TEST(StateMachine, AnyStateTransitionsReEnterOnlyWhenAllowed) {
    const std::string json = R"({
        "parameters": [ { "name": "Hurt", "type": "bool" }, { "name": "Hit", "type": "trigger" } ],
        "states": [ { "name": "Idle", "clip": "Second", "loop": true },
                    { "name": "Down", "clip": "Second", "loop": true },
                    { "name": "Flinch", "clip": "Second", "loop": true } ],
        "anyState": [ { "to": "Down", "conditions": [ { "parameter": "Hurt" } ] },
                      { "to": "Flinch", "conditions": [ { "parameter": "Hit" } ], "canReenter": true } ] })";
    Rig rig(makeController(json, kOneSecondClip));
    rig.animator->setBool("Hurt", true);
    rig.animate(0.25f);
    EXPECT_EQ(rig.state(), "Down");
    // Hurt is still true, so the transition's condition holds in each of these steps. Four steps
    // of 0.25 must add up to 1.0; a re-entry would have thrown the time back to 0.25. The value
    // also shows that normalised time counts on through loops and does not wrap to 0.
    rig.animate(0.25f, 3);
    EXPECT_EQ(rig.state(), "Down");
    EXPECT_FLOAT_EQ(rig.animator->normalizedTime(), 1.f) << "Down must not restart while Hurt stays true";

    // Hurt has to go first. Once the machine is in Flinch, Down is no longer the current state,
    // and a Hurt that is still true would pull the machine back there.
    rig.animator->setBool("Hurt", false);
    rig.animator->setTrigger("Hit");
    // The first step enters Flinch and spends the trigger; the other two just play on, giving 3 x
    // 0.25 = 0.75.
    rig.animate(0.25f, 3);
    EXPECT_EQ(rig.state(), "Flinch");
    EXPECT_FLOAT_EQ(rig.animator->normalizedTime(), 0.75f);
    rig.animator->setTrigger("Hit");
    // Without the re-entry the time would read 1.0 here. The step restarts Flinch at 0 and then
    // advances it once, hence 0.25.
    rig.animate(0.25f);
    EXPECT_EQ(rig.state(), "Flinch");
    EXPECT_FLOAT_EQ(rig.animator->normalizedTime(), 0.25f) << "re-entered from the start";
}

// Covers play() with a known and with an unknown name. "defaultState" names the second state in
// the list, so the first check also shows that the start state is not simply the first one.
TEST(StateMachine, PlaySwitchesAtOnceAndUnknownStatesAreRefused) {
    Rig rig(makeController(R"({ "defaultState": "B",
        "states": [ { "name": "A", "clip": "Second" }, { "name": "B", "clip": "Second", "loop": true } ] })",
                           kOneSecondClip));
    EXPECT_EQ(rig.state(), "B");
    // Takes B to 0.75, so that the 0 read after play() cannot be a leftover from a machine that
    // had not moved.
    rig.animate(0.25f, 3);
    EXPECT_TRUE(rig.animator->play("A"));
    // No step lies between play() and these checks: the switch happens inside the call, without a
    // cross-fade and without advancing the new state.
    EXPECT_EQ(rig.state(), "A");
    EXPECT_FALSE(rig.animator->isInTransition());
    EXPECT_FLOAT_EQ(rig.animator->normalizedTime(), 0.f);
    EXPECT_TRUE(rig.animator->hasState("B"));
    EXPECT_FALSE(rig.animator->hasState("Jump"));

    // Created right before the refused call, which must report failure, leave A playing and write
    // a message with the missing name.
    LogCapture log;
    EXPECT_FALSE(rig.animator->play("Jump"));
    EXPECT_EQ(rig.state(), "A");
    EXPECT_TRUE(log.containsPart("no state 'Jump'"));
}

// Makes the same two mistakes over and over: a name that does not exist, and a bool setter used on
// a float.
TEST(StateMachine, UnknownOrMistypedParametersWarnOnceAndChangeNothing) {
    Rig rig(makeController(R"({ "parameters": [ { "name": "Speed", "type": "float", "default": 2.5 } ],
        "states": [ { "name": "A", "clip": "Second" } ] })",
                           kOneSecondClip));
    LogCapture log;
    // Six bad calls in total, but the log may hold just two lines, one for each faulty parameter.
    // Code that sets parameters each frame would otherwise flood the log.
    for (int i = 0; i < 3; ++i) {
        rig.animator->setTrigger("Jmup");
        rig.animator->setBool("Speed", true);
    }
    EXPECT_EQ(log.lines.size(), 2u) << ::testing::PrintToString(log.texts());
    EXPECT_TRUE(log.containsPart("has no parameter 'Jmup'"));
    EXPECT_TRUE(log.containsPart("parameter 'Speed' is a float, not a bool"));
    // The default must survive: the rejected bool is not converted to 1 and stored.
    EXPECT_FLOAT_EQ(rig.animator->getFloat("Speed"), 2.5f);
    // Reading an unknown parameter yields false and does not throw. The log was counted before
    // this line, so the test does not settle whether such a read warns.
    EXPECT_FALSE(rig.animator->getBool("Jmup"));
    EXPECT_TRUE(rig.animator->hasParameter("Speed"));
    EXPECT_FALSE(rig.animator->hasParameter("Jmup"));
}

// Reads the defaults before any step has run, then reaches one parameter both through a prepared
// name and through a string.
TEST(StateMachine, ParameterDefaultsAndNamesHashedOnce) {
    Rig rig(makeController(R"({ "parameters": [
          { "name": "Grounded", "type": "bool", "default": true }, { "name": "Lives", "type": "int", "default": 3 } ],
        "states": [ { "name": "A", "clip": "Second" } ] })",
                           kOneSecondClip));
    // constexpr makes the compiler compute the hash, so using the name at run time costs no
    // hashing.
    static constexpr HashedName kLives{"Lives"};
    EXPECT_TRUE(rig.animator->getBool("Grounded"));
    EXPECT_EQ(rig.animator->getInt(kLives), 3);
    rig.animator->setInt(kLives, 7);
    // Reads back through a string built at run time what was written through the constant. Both
    // routes must arrive at the same hash, or the 7 would not be found.
    EXPECT_EQ(rig.animator->getInt(std::string("Lives")), 7);
}

// Runs one scenario twice, with the "interruptible" flag as the sole difference. A fades to B over
// 0.5, and while that fade runs an any-state transition to C becomes due.
TEST(StateMachine, OnlyAnInterruptibleCrossFadeCanBeCutShort) {
    // Returns the controller's JSON with the flag written in; the flag belongs to the transition
    // whose fade may be cut short, not to the one that cuts in.
    const auto json = [](bool interruptible) {
        return std::string(R"({ "parameters": [ { "name": "Go", "type": "trigger" }, { "name": "Hit", "type": "trigger" } ],
            "states": [ { "name": "A", "clip": "Second", "loop": true,
                          "transitions": [ { "to": "B", "blend": 0.5, "interruptible": )") +
               (interruptible ? "true" : "false") + R"(, "conditions": [ { "parameter": "Go" } ] } ] },
                        { "name": "B", "clip": "Second", "loop": true },
                        { "name": "C", "clip": "Second", "loop": true } ],
            "anyState": [ { "to": "C", "conditions": [ { "parameter": "Hit" } ] } ] })";
    };
    for (bool interruptible : {false, true}) {
        // Names the variant in each failure message, since both passes run the same lines.
        SCOPED_TRACE(interruptible ? "interruptible" : "not interruptible");
        Rig rig(makeController(json(interruptible), kOneSecondClip));
        rig.animator->setTrigger("Go");
        // One step starts the fade. During a fade state() already gives the target, which is why B
        // is expected although isInTransition() is true.
        rig.animate(0.125f);
        EXPECT_EQ(rig.state(), "B");
        EXPECT_TRUE(rig.animator->isInTransition());
        rig.animator->setTrigger("Hit");
        rig.animate(0.125f);
        if (interruptible) {
            EXPECT_EQ(rig.state(), "C");
        } else {
            EXPECT_EQ(rig.state(), "B");
            // The trigger was turned down and not thrown away, so the hit is delayed and not lost.
            EXPECT_TRUE(rig.animator->isTriggerSet("Hit"));
            // Two of the four steps that make up the fade (4 x 0.125 = 0.5) have run; these are
            // the other two.
            rig.animate(0.125f, 2);  // the fade ends
            EXPECT_FALSE(rig.animator->isInTransition());
            // The fade was still running when the fourth step tried its transitions, so Hit is
            // taken in this fifth step.
            rig.animate(0.125f);
            EXPECT_EQ(rig.state(), "C");
        }
    }
}

// Moves the machine away from its starting point in both state and parameters, then switches the
// animator off and on to see what is put back.
TEST(StateMachine, EnablingAgainRestartsTheMachine) {
    Rig rig(makeController(R"({ "parameters": [ { "name": "Go", "type": "trigger" }, { "name": "On", "type": "bool" } ],
        "states": [ { "name": "A", "clip": "Second", "transitions": [ { "to": "B", "conditions": [ { "parameter": "Go" } ] } ] },
                    { "name": "B", "clip": "Second" }, { "name": "adcall", "clip": "Second" } ] })",
                           kOneSecondClip));
    rig.animator->setTrigger("Go");
    rig.animator->setBool("On", true);
    rig.animate(0.25f);
    // Asserted, not just expected: if the machine had never left A, the restart check below would
    // pass without showing anything.
    ASSERT_EQ(rig.state(), "B");
    rig.animator->setEnabled(false);
    // Steps the system while the animator is off; the time must still read exactly the 0.25 from
    // the step before.
    rig.animate(0.25f);
    EXPECT_EQ(rig.animator->normalizedTime(), 0.25f) << "a disabled animator is not stepped";
    rig.animator->setEnabled(true);
    // Enabling resets the machine by itself, with no step needed: back to the default state, and
    // the bool back to its default of false.
    EXPECT_EQ(rig.state(), "A");
    EXPECT_FALSE(rig.animator->getBool("On"));
    // No transition leads to this state, so play() is the way in. It shows that the machine
    // accepts commands and steps again after its restart.
    EXPECT_TRUE(rig.animator->play("adcall"));
    rig.animate(0.25f);
    EXPECT_EQ(rig.state(), "adcall");
}

// Switches off the game object and not the animator. The animator must then drop out of the
// system's count as well as stand still.
TEST(StateMachine, AnimatorsOnInactiveObjectsAreNotStepped) {
    Rig rig(makeController(R"({ "states": [ { "name": "A", "clip": "Second", "loop": true } ] })", kOneSecondClip));
    rig.fighter->setActive(false);
    rig.animate(0.25f);
    EXPECT_EQ(rig.animator->normalizedTime(), 0.f);
    EXPECT_EQ(rig.services().get<AnimationSystem>()->animatorCount(), 0u);
}

// Uses runFrame(), which runs a whole frame with its callbacks, where the other tests call
// animate(). The order of callbacks and animation within a frame is what is being tested.
TEST(StateMachine, StepsRunInFrameStepEight) {
    // A trigger set in a frame callback is seen by the animation of the same frame.
    struct Driver : Component {
        // Must be assigned before the first frame runs, because onFrame() uses the pointer without
        // checking it.
        Animator* animator = nullptr;
        void onFrame() override { animator->setTrigger("Go"); }
    };
    Rig rig(makeController(R"({ "parameters": [ { "name": "Go", "type": "trigger" } ],
        "states": [ { "name": "A", "clip": "Second", "transitions": [ { "to": "B", "conditions": [ { "parameter": "Go" } ] } ] },
                    { "name": "B", "clip": "Second" } ] })",
                           kOneSecondClip));
    rig.fighter->addComponent<Driver>().animator = rig.animator;
    rig.runFrame(1.0 / 60.0);
    // If animation ran ahead of the frame callbacks, the trigger would be seen one frame late and
    // the state would still be A.
    EXPECT_EQ(rig.state(), "B");
    // Exactly one step has reached B. The frame time starts as a double and ends as a float, hence
    // the small tolerance.
    EXPECT_NEAR(rig.animator->normalizedTime(), 1.f / 60.f, 1e-5f);
}

}  // namespace
}  // namespace engine::test
