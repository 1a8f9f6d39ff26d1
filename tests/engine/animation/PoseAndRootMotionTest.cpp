// What the animation does to the model: bone rotations from the clip, blended while a
// cross-fade runs, and root motion added to the model's local position.
#include "AnimationTestKit.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine::test {
namespace {

// The arm turns about z: Down holds 0 degrees, Up holds 90, Swing goes 0 -> 90 -> 0.
const std::map<std::string, std::string> kPoseClips = {
    {"Down", R"({ "length": 1, "tracks": [ { "bone": "Arm", "keys": [ { "time": 0, "euler": [0, 0, 0] } ] } ] })"},
    {"Up", R"({ "length": 1, "tracks": [ { "bone": "Arm", "keys": [ { "time": 0, "quaternion": [0, 0, 0.70710678, 0.70710678] } ] },
                                          { "bone": "Spine", "keys": [ { "time": 0, "euler": [30, 0, 0] } ] } ] })"},
    {"Swing", R"({ "length": 1, "tracks": [ { "bone": "Hips/Spine/Arm", "keys": [
          { "time": 0, "euler": [0, 0, 0] }, { "time": 0.5, "euler": [0, 0, 90] }, { "time": 1, "euler": [0, 0, 0] } ] } ] })"},
    {"Spin", R"({ "length": 1, "tracks": [ { "bone": "Arm", "interpolation": "linear", "keys": [
          { "time": 0, "euler": [0, 0, 0] }, { "time": 1, "euler": [0, 360, 0] } ] } ] })"}};

const char* kPoseController = R"({
    "parameters": [ { "name": "Raise", "type": "trigger" } ],
    "states": [ { "name": "Down", "clip": "Down", "loop": true,
                  "transitions": [ { "to": "Up", "blend": 0.5, "interruptible": true, "conditions": [ { "parameter": "Raise" } ] } ] },
                { "name": "Up", "clip": "Up", "loop": true,
                  "transitions": [ { "to": "Down", "blend": 0.5, "conditions": [ { "parameter": "Raise" } ] } ] },
                { "name": "Swing", "clip": "Swing", "loop": true },
                { "name": "Spin", "clip": "Spin", "loop": true } ] })";

glm::quat aboutZ(float degrees) { return Transform::fromEuler({0.f, 0.f, degrees}); }

TEST(Pose, KeyFramesAreInterpolated) {
    Rig rig(makeController(kPoseController, kPoseClips));
    rig.animator->play("Swing");
    rig.animate(0.25f);
    EXPECT_LT(degreesBetween(rig.arm->transform().localRotation(), aboutZ(45.f)), 0.01f);
    rig.animate(0.5f);
    EXPECT_LT(degreesBetween(rig.arm->transform().localRotation(), aboutZ(45.f)), 0.01f) << "on the way back";
    rig.animator->play("Spin");
    rig.animate(0.5f);  // linear Euler: half of a full turn, which slerp between equal keys could not give
    EXPECT_LT(degreesBetween(rig.arm->transform().localRotation(), Transform::fromEuler({0.f, 180.f, 0.f})), 0.01f);
}

TEST(Pose, CrossFadeBlendsTheTwoStatesPoses) {
    Rig rig(makeController(kPoseController, kPoseClips));
    const glm::quat spineRest = rig.spine->transform().localRotation();
    rig.animate(0.1f);
    rig.animator->setTrigger("Raise");
    rig.animate(0.25f);  // half of the 0.5 s fade
    EXPECT_TRUE(rig.animator->isInTransition());
    EXPECT_LT(degreesBetween(rig.arm->transform().localRotation(), aboutZ(45.f)), 0.01f);
    // Down has no track for the spine: its side of the blend is the rest pose.
    EXPECT_LT(degreesBetween(rig.spine->transform().localRotation(), glm::slerp(spineRest, Transform::fromEuler({30.f, 0.f, 0.f}), 0.5f)),
              0.01f);
    rig.animate(0.25f);
    EXPECT_FALSE(rig.animator->isInTransition());
    EXPECT_LT(degreesBetween(rig.arm->transform().localRotation(), aboutZ(90.f)), 0.01f);

    rig.animator->play("Down");
    rig.animate(0.1f);
    EXPECT_LT(degreesBetween(rig.spine->transform().localRotation(), spineRest), 0.01f) << "back to rest";
}

TEST(Pose, AnInterruptedFadeGoesOnFromThePoseShown) {
    Rig rig(makeController(kPoseController, kPoseClips));
    rig.animator->setTrigger("Raise");
    rig.animate(0.25f);  // Down -> Up, halfway: 45 degrees
    rig.animator->play("Swing");  // not a fade: jumps, which is what play does
    rig.animator->play("Down");
    rig.animator->setTrigger("Raise");
    rig.animate(0.25f);  // Down -> Up again, now 45 degrees
    ASSERT_LT(degreesBetween(rig.arm->transform().localRotation(), aboutZ(45.f)), 0.01f);
    rig.animator->crossFade("Swing", 1.f);  // interrupts; Swing's arm is at 0 at its start
    rig.animate(0.001f);
    EXPECT_LT(degreesBetween(rig.arm->transform().localRotation(), aboutZ(45.f)), 0.2f) << "no jump at the interruption";
}

TEST(Pose, RestartingKeepsTheRestPose) {
    // Down has no spine track: after a restart the spine must go back to its true rest pose,
    // not to the pose Up left it in.
    Rig rig(makeController(kPoseController, kPoseClips));
    const glm::quat spineRest = rig.spine->transform().localRotation();
    rig.animator->play("Up");
    rig.animate(0.1f);
    ASSERT_GT(degreesBetween(rig.spine->transform().localRotation(), spineRest), 29.f);
    rig.animator->setEnabled(false);
    rig.animator->setEnabled(true);
    rig.animate(0.1f);
    EXPECT_EQ(rig.state(), "Down");
    EXPECT_LT(degreesBetween(rig.spine->transform().localRotation(), spineRest), 0.01f);
}

TEST(Pose, MissingBonesAreReportedOnceAndSkipped) {
    Rig rig(makeController(R"({ "states": [ { "name": "A", "clip": "Tail" } ] })",
                           {{"Tail", R"({ "length": 1, "tracks": [ { "bone": "Tail", "keys": [ { "time": 0, "euler": [0, 0, 10] } ] },
                                                                   { "bone": "Arm", "keys": [ { "time": 0, "euler": [0, 0, 10] } ] } ] })"}}));
    LogCapture log;
    rig.animate(0.1f, 3);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.containsPart("no bone 'Tail' below it"));
    EXPECT_LT(degreesBetween(rig.arm->transform().localRotation(), aboutZ(10.f)), 0.01f);
}

// Walk: the root goes 2 units along z per one-second loop, unevenly (1.5 in the first half).
const std::map<std::string, std::string> kWalkClips = {
    {"Walk", R"({ "length": 1, "root": [ { "time": 0, "position": [0, 0, 0] }, { "time": 0.5, "position": [0, 0, 1.5] },
                                          { "time": 1, "position": [0, 0, 2] } ] })"},
    {"Lunge", R"({ "length": 1, "root": [ { "time": 0, "position": [0, 0, 0] }, { "time": 1, "position": [1, 0.5, 0] } ] })"}};
const char* kWalkController = R"({ "states": [ { "name": "Walk", "clip": "Walk", "loop": true },
                                               { "name": "Lunge", "clip": "Lunge" } ] })";

struct RootCase {
    const char* name;
    const char* state;
    float speed;
    int frames;
    float step;
    glm::vec3 expected;
};

class RootMotion : public ::testing::TestWithParam<RootCase> {};

TEST_P(RootMotion, MovesTheModelByTheClipsRootMotion) {
    const auto& c = GetParam();
    Rig rig(makeController(kWalkController, kWalkClips));
    rig.animator->applyRootMotion = true;
    rig.animator->speed = c.speed;
    rig.animator->play(c.state);
    rig.animate(c.step, c.frames);
    const glm::vec3 moved = rig.model->transform().localPosition();
    EXPECT_NEAR(moved.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(moved.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(moved.z, c.expected.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RootMotion,
    ::testing::Values(RootCase{"QuarterLoop", "Walk", 1.f, 1, 0.25f, {0, 0, 0.75f}},
                      RootCase{"AcrossTheWrap", "Walk", 1.f, 5, 0.25f, {0, 0, 2.75f}},
                      RootCase{"ManyLoopsInOneStep", "Walk", 10.f, 1, 0.325f, {0, 0, 6.75f}},
                      RootCase{"SmallStepsOverLoops", "Walk", 1.f, 80, 1.f / 32.f, {0, 0, 5.5f}},
                      RootCase{"NoLoopStopsAtTheEnd", "Lunge", 1.f, 12, 0.25f, {1.f, 0.5f, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RootMotion, OffLeavesTheModelWhereItIs) {
    Rig rig(makeController(kWalkController, kWalkClips));
    rig.animate(0.25f, 8);
    EXPECT_EQ(rig.model->transform().localPosition(), glm::vec3(0.f));
}

TEST(RootMotion, TheGameCanTransferItToTheFighterEveryFrame) {
    // The fighter logic takes the model's offset after animation and resets it, as the game does.
    struct Follow : Component {
        Object* model = nullptr;
        void onAfterAnimation() override {
            transform().setLocalPosition(transform().localPosition() + model->transform().localPosition());
            model->transform().setLocalPosition(glm::vec3(0.f));
        }
    };
    Rig rig(makeController(kWalkController, kWalkClips));
    rig.animator->applyRootMotion = true;
    rig.fighter->addComponent<Follow>().model = rig.model;
    for (int i = 0; i < 45; ++i) rig.runFrame(1.0 / 30.0);  // 1.5 s of walking
    EXPECT_NEAR(rig.fighter->transform().localPosition().z, 3.5f, 1e-3f);
    EXPECT_EQ(rig.model->transform().localPosition(), glm::vec3(0.f));
}

}  // namespace
}  // namespace engine::test
