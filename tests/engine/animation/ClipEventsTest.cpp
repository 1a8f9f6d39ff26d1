// Clip events: once per pass at their time, with small and large steps, across loops, with
// their arguments, and never after their state has been left.
#include "AnimationTestKit.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

struct EventCase {
    const char* name;
    bool loop;
    float speed;                   // animator speed: large steps without the frame cap
    std::vector<float> steps;      // seconds of game time per step
    std::map<std::string, int> expected;  // label -> number of calls
};

// One-second clip with events at its start, inside, and at its very end.
const char* kMarks = R"({ "length": 1, "events": [
    { "time": 0, "method": "Mark", "string": "start" },
    { "time": 0.375, "method": "Mark", "string": "middle" },
    { "time": 1, "method": "Mark", "string": "end" } ] })";

class ClipEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(ClipEvents, FireOncePerPassAtTheirTime) {
    const auto& c = GetParam();
    Rig rig(makeController(std::string(R"({ "states": [ { "name": "A", "clip": "Marks", "loop": )") +
                               (c.loop ? "true" : "false") + " } ] }",
                           {{"Marks", kMarks}}));
    rig.animator->speed = c.speed;
    for (float step : c.steps) rig.animate(step);
    for (const auto& [label, count] : c.expected) EXPECT_EQ(rig.recorder->count("Mark", label), count) << label;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClipEvents,
    ::testing::Values(
        // 40 small steps run past the end of a clip without loop: each event once, the end one too.
        EventCase{"SmallStepsNoLoop", false, 1.f, std::vector<float>(40, 1.f / 32.f), {{"start", 1}, {"middle", 1}, {"end", 1}}},
        // Landing exactly on an event's time raises it in the step that starts there, once.
        EventCase{"StepEndsOnTheEventTime", false, 1.f, {0.375f, 0.125f}, {{"start", 1}, {"middle", 1}, {"end", 0}}},
        // One step over the whole clip raises all of it.
        EventCase{"OneLargeStepNoLoop", false, 10.f, {0.3f}, {{"start", 1}, {"middle", 1}, {"end", 1}}},
        // Looping: the end of one pass and the start of the next are both raised, once per pass.
        // 2.25 s: passes starting at 0, 1 and 2; the third is not yet at its middle.
        EventCase{"SmallStepsAcrossTwoWraps", true, 1.f, std::vector<float>(72, 1.f / 32.f), {{"start", 3}, {"middle", 2}, {"end", 2}}},
        // One step of 3.25 passes: three whole passes and the start of a fourth.
        EventCase{"SeveralWrapsInOneStep", true, 13.f, {0.25f}, {{"start", 4}, {"middle", 3}, {"end", 3}}},
        // A step that ends exactly on the wrap: the next pass's start comes with the next step.
        EventCase{"StepEndsOnTheWrap", true, 1.f, {0.5f, 0.5f}, {{"start", 1}, {"middle", 1}, {"end", 1}}},
        EventCase{"StepEndsOnTheWrapThenGoesOn", true, 1.f, {0.5f, 0.5f, 0.125f}, {{"start", 2}, {"middle", 1}, {"end", 1}}},
        // No time passes (time scale 0): nothing is raised.
        EventCase{"NoTimeNoEvents", true, 1.f, {0.f, 0.f}, {{"start", 0}, {"middle", 0}, {"end", 0}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ClipEvents, CarryTheirArgumentsToEveryComponentWithTheMethod) {
    Rig rig(makeController(R"({ "states": [ { "name": "A", "clip": "Args" } ] })",
                           {{"Args", R"({ "length": 1, "events": [
                                { "time": 0.1, "method": "Ping" },
                                { "time": 0.2, "method": "Strike", "int": 3 },
                                { "time": 0.3, "method": "Shake", "float": 0.75 },
                                { "time": 0.4, "method": "NobodyListens" } ] })"}}));
    auto& second = rig.model->addComponent<CallRecorder>();
    LogCapture log;
    rig.animate(0.5f);
    for (const CallRecorder* r : {rig.recorder, &second}) {
        ASSERT_EQ(r->calls.size(), 3u);
        EXPECT_EQ(r->calls[0].method, "Ping");
        EXPECT_EQ(std::get<int>(r->calls[1].arg), 3);
        EXPECT_FLOAT_EQ(std::get<float>(r->calls[2].arg), 0.75f);
    }
    EXPECT_TRUE(log.lines.empty()) << "a method without receiver is not an error";
}

TEST(ClipEvents, DoNotFireOnceTheirStateIsLeft) {
    // Punch is left at half time for Idle, cross-fading; its strike at 0.75 must never come.
    Rig rig(makeController(R"({ "parameters": [ { "name": "Cancel", "type": "trigger" } ],
        "states": [ { "name": "Punch", "clip": "Punch", "transitions": [
                        { "to": "Idle", "blend": 0.5, "conditions": [ { "parameter": "Cancel" } ] } ] },
                    { "name": "Idle", "clip": "Quiet", "loop": true } ] })",
                           {{"Punch", R"({ "length": 1, "events": [ { "time": 0.25, "method": "Strike", "int": 1 },
                                                                    { "time": 0.75, "method": "Strike", "int": 2 } ] })"},
                            {"Quiet", R"({ "length": 1 })"}}));
    rig.animate(0.125f, 4);
    rig.animator->setTrigger("Cancel");
    rig.animate(0.125f, 8);
    ASSERT_EQ(rig.recorder->count("Strike"), 1);
    EXPECT_EQ(std::get<int>(rig.recorder->calls[0].arg), 1);
}

TEST(ClipEvents, AnEventThatChangesTheStateEndsTheRestOfTheStep) {
    // The handler plays another state; the remaining events of the large step are not raised.
    struct Switcher : Component {
        void Mark(std::string) { component<Animator>()->play("Other"); }
        static void describe(Describe<Switcher>& d) { d.method("Mark", &Switcher::Mark); }
    };
    registerTestTypes();
    ENGINE_REGISTER(TypeRegistry::global(), Switcher);
    Rig rig(makeController(R"({ "states": [ { "name": "A", "clip": "Marks" }, { "name": "Other", "clip": "Quiet" } ] })",
                           {{"Marks", kMarks}, {"Quiet", R"({ "length": 1 })"}}));
    rig.model->addComponent<Switcher>();
    rig.animate(1.f);
    EXPECT_EQ(rig.state(), "Other");
    EXPECT_EQ(rig.recorder->count("Mark"), 1);
}

}  // namespace
}  // namespace engine::test
