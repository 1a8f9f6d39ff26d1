// Loading controllers, clips and curves by name, from scenes, and the errors for bad data.
#include "AnimationTestKit.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Describe.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

// Runs broken asset files through the controller, clip, curve and scene loaders and checks that
// the LoadError points at the exact place, then checks sharing by name and a scene that plays a
// punch. Types are registered before anything loads, because the files name behaviours and
// components by type. The tests then build a TestWorld over the fixture assets, whose resources()
// serve the lookups by name. CurveHolder gives scenes a component with curve fields to fill.
struct CurveHolder : Component {
    AnimationCurve shake;
    AnimationCurve fade;
    static void describe(Describe<CurveHolder>& d) { d.field("shake", &CurveHolder::shake).field("fade", &CurveHolder::fade); }
};

// Runs again in each test here, also within one process, so registering the same types repeatedly
// has to be harmless.
void registerAll() {
    registerTestTypes();
    ENGINE_REGISTER(TypeRegistry::global(), CurveHolder);
}

enum class Kind { Controller, Clip, Curve, Scene };

// One row of the table. The name is used twice: it picks the fixture to load and becomes the
// test's name, so it must be unique and made of letters and digits.
struct BadFile {
    const char* name;
    Kind kind;
    const char* file;  // as the error names it
    // Line and column are compared exactly, so reformatting a fixture means updating its row.
    int line;
    int column;
    // Path of the offending member from the root of the file, with indices from 0:
    // states[1].transitions[0].to is the target of the second state's first transition. Empty for
    // malformed JSON.
    const char* field;
    // Only has to occur somewhere in what(), so the rest of the message may change freely.
    const char* says;
};

class LoadErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(LoadErrors, NameTheFilePositionAndField) {
    const auto& c = GetParam();
    registerAll();
    TestWorld world(fixtureAssets());
    try {
        // The results are dropped because a bad file must make the loaders throw; merely returning
        // null, as for an unknown name, ends at FAIL below.
        switch (c.kind) {
            case Kind::Controller: AnimatorController::find(world.resources(), c.name); break;
            case Kind::Clip: AnimationClip::find(world.resources(), c.name); break;
            case Kind::Curve: AnimationCurve::find(world.resources(), c.name); break;
            case Kind::Scene:
                // Two paths go in: the first opens the file on disk, the second is the name the
                // error is expected to report.
                world.loadObjectsFromFile(fixtureAssets() + "/scenes/" + c.name + ".json",
                                          std::string("assets/scenes/") + c.name + ".json");
                break;
        }
        FAIL() << "no error for " << c.name;
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file(), c.file);
        EXPECT_EQ(e.where().line, c.line) << e.what();
        EXPECT_EQ(e.where().column, c.column) << e.what();
        EXPECT_EQ(e.field(), c.field) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoadErrors,
    ::testing::Values(
        BadFile{"BadTarget", Kind::Controller, "assets/controllers/BadTarget.json", 5, 26, "states[1].transitions[0].to", "no state named 'Jump'"},
        BadFile{"BadConditionOp", Kind::Controller, "assets/controllers/BadConditionOp.json", 5, 80,
                "states[0].transitions[0].conditions[0].op", "'equals' is no condition on the float 'Speed'"},
        BadFile{"BadClipName", Kind::Controller, "assets/controllers/BadClipName.json", 4, 7, "states[0].clip", "no clip named 'Idel'"},
        BadFile{"BadParameterType", Kind::Controller, "assets/controllers/BadParameterType.json", 4, 24, "parameters[1].type",
                "'double' is not a member of parameter type"},
        BadFile{"BadBehaviourField", Kind::Controller, "assets/controllers/BadBehaviourField.json", 4, 48,
                "states[0].behaviours[0].notfy", "no field of that name in ReadyOnExit"},
        BadFile{"BadTransitionAlwaysTrue", Kind::Controller, "assets/controllers/BadTransitionAlwaysTrue.json", 4, 9,
                "states[0].transitions[0]", "needs an exit time or at least one condition"},
        BadFile{"BadMember", Kind::Controller, "assets/controllers/BadMember.json", 3, 39, "states[0].loops", "unknown member"},
        BadFile{"BadSyntax", Kind::Controller, "assets/controllers/BadSyntax.json", 4, 5, "", "malformed JSON"},
        // A broken clip is reported in its own file, also when a controller loads it.
        BadFile{"UsesBrokenClip", Kind::Controller, "assets/clips/BadKeyOrder.json", 6, 11, "tracks[0].keys[1].time", "must increase"},
        BadFile{"BadEventArgument", Kind::Clip, "assets/clips/BadEventArgument.json", 4, 5, "events[0]", "at most one argument"},
        BadFile{"BadLength", Kind::Clip, "assets/clips/BadLength.json", 1, 3, "length", "more than 0"},
        BadFile{"BadQuaternion", Kind::Clip, "assets/clips/BadQuaternion.json", 3, 55, "tracks[0].keys[0].quaternion", "not a rotation"},
        BadFile{"BadCurve", Kind::Curve, "assets/curves/BadCurve.json", 3, 13, "keys[2]", "key times must increase"},
        BadFile{"BadWrap", Kind::Curve, "assets/curves/BadWrap.json", 1, 23, "wrap", "'mirror' is not a member"},
        BadFile{"BadController", Kind::Scene, "assets/scenes/BadController.json", 4, 45, "controller", "no controller named 'Figter'"},
        BadFile{"BadCurveField", Kind::Scene, "assets/scenes/BadCurveField.json", 4, 82, "shake.keys[0].valu", "unknown member"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AssetLoading, AssetsAreCachedByNameAndMissingOnesAreNull) {
    registerAll();
    TestWorld world(fixtureAssets());
    const auto fighter = AnimatorController::find(world.resources(), "Fighter");
    ASSERT_NE(fighter, nullptr);
    // Compares shared pointers, so this demands the same object and not merely an equal one.
    EXPECT_EQ(AnimatorController::find(world.resources(), "Fighter"), fighter);
    EXPECT_EQ(AnimationClip::find(world.resources(), "Punch"), fighter->states()[1].clip) << "one clip, shared";
    EXPECT_EQ(AnimatorController::find(world.resources(), "Nobody"), nullptr);
    // The controller file this path points to exists, since it was loaded above; a name that
    // climbs out of the clips folder must still give null instead of a parse error.
    EXPECT_EQ(AnimationClip::find(world.resources(), "../controllers/Fighter"), nullptr);
    EXPECT_EQ(fighter->bones(), (std::vector<std::string>{"Spine", "Arm"}));
}

TEST(AssetLoading, ASceneAnimatorPlaysItsControllerWithEventsBehavioursAndRootMotion) {
    registerAll();
    TestWorld world(fixtureAssets());
    world.services().emplace<AnimationSystem>();
    world.loadObjectsFromFile(fixtureAssets() + "/scenes/Arena.json", "assets/scenes/Arena.json");
    Object* model = world.objects().findObject("Model");
    ASSERT_NE(model, nullptr);
    auto* animator = model->component<Animator>();
    auto* recorder = model->component<CallRecorder>();
    ASSERT_NE(animator, nullptr);
    // No frame has run yet, so the checks up to isGrounded see what loading alone sets up.
    EXPECT_EQ(animator->controller.name(), "Fighter");
    EXPECT_TRUE(animator->applyRootMotion);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_TRUE(animator->getBool("isGrounded"));

    animator->setTrigger("Punch");
    // Sixty frames make one second, enough for the punch to play out and return to Idle; the
    // counts of 1 below also show that nothing fired twice on the way.
    for (int i = 0; i < 60; ++i) world.runFrame(1.0 / 60.0);
    EXPECT_EQ(animator->currentStateName(), "Idle") << "back after the punch";
    EXPECT_EQ(recorder->count("Mark", "Whoosh1"), 1);
    ASSERT_EQ(recorder->count("Strike"), 1);
    EXPECT_EQ(recorder->count("Ready"), 1);
    // A punch steps in a quarter unit; during the 0.05 s fade-in its root motion counts by the
    // fade's weight (1/3, 2/3 over two frames), which takes off one frame's share of 1/120.
    EXPECT_NEAR(model->transform().localPosition().z, 0.25f - 1.f / 120.f, 1e-4f);

    auto* curves = model->component<CurveHolder>();
    EXPECT_EQ(curves->shake.assetName(), "Shake");
    EXPECT_FLOAT_EQ(curves->shake.evaluate(0.5f), 1.f);
    EXPECT_FLOAT_EQ(curves->fade.evaluate(1.f), 0.5f);
}

}  // namespace
}  // namespace engine::test
