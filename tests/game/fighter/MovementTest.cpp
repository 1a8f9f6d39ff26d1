// Walking, turning, the wall and camera-edge stops, jumps and landings.
#include <cmath>

#include "FighterWorld.h"

using namespace fighter_test;

namespace {

// The root's heading as the fighter's facing: forward (0, 0, -dir).
float forwardZ(const FighterWorld& w) { return w.fighter->transform().forward().z; }

}  // namespace

TEST(Movement, TheStickWalksAlongTheLineAndInDepth) {
    FighterWorld w;
    w.stick({1.f, 0.f});  // screen right is world -x
    w.seconds(0.5);
    EXPECT_NEAR(w.fighter->component<engine::RigidBody>()->velocity().x, -3.f, 0.01f);
    EXPECT_LT(w.position().x, -1.f);
    EXPECT_EQ(w.movement->currentDirection, DIRECTION::Right);
    w.stick({0.f, 1.f});  // up on the stick goes into the depth (-z)
    const float z = w.position().z;
    w.seconds(0.5);
    EXPECT_NEAR(w.position().z - z, -0.75f, 0.05f);
    w.stick({0.f, 0.f});
    w.frames(2);
    EXPECT_NEAR(glm::length(w.fighter->component<engine::RigidBody>()->velocity()), 0.f, 0.01f);
}

TEST(Movement, AWallStopsTheFighterButItStillTurns) {
    // Facing Left (towards +x) with a wall right behind it on the screen's right (-x).
    FighterWorld w({0.f, 0.f, 0.f}, [](engine::Object& f) {
        f.component<game::PlayerMovement>()->SetDirection(DIRECTION::Left);
    });
    w.box("Wall", {-0.55f, 1.f, 0.f}, {0.2f, 2.f, 4.f}, engine::layer::Environment);
    w.frames(30);
    ASSERT_NEAR(forwardZ(w), -1.f, 1e-3f);  // looking along (0, 0, -1): Left
    const float x = w.position().x;
    w.stick({1.f, 0.f});
    w.seconds(1.0);
    EXPECT_NEAR(w.position().x, x, 0.01f);
    EXPECT_EQ(w.state(), UNITSTATE::IDLE);
    EXPECT_EQ(w.movement->currentDirection, DIRECTION::Right);
    EXPECT_NEAR(forwardZ(w), 1.f, 1e-3f);  // turned to face the wall
}

TEST(Movement, TheTurnIsGradualOnTheGround) {
    FighterWorld w;
    w.stick({-1.f, 0.f});
    w.frames(1);
    // 15 radians a second: one frame turns by a quarter radian, not all the way round.
    const float yaw = std::atan2(w.fighter->transform().forward().x, forwardZ(w));
    EXPECT_NEAR(std::abs(yaw), 15.f / 60.f, 0.02f);
    w.frames(15);
    EXPECT_NEAR(forwardZ(w), -1.f, 1e-3f);
}

TEST(Movement, TheEdgeOfTheViewStopsTheFighterAndTurningBackWorksAtOnce) {
    FighterWorld w;
    // A narrow view: the fighter reaches the screen's right edge after a few metres.
    engine::Camera& cam = w.camera({0.f, 1.f, 6.f});
    cam.fieldOfView = 30.f;
    w.stick({1.f, 0.f});
    ASSERT_TRUE(w.until([&] { return w.position().x < -1.f; }));
    w.seconds(3.0);
    const float stoppedAt = w.position().x;
    w.seconds(0.5);
    EXPECT_NEAR(w.position().x, stoppedAt, 0.01f);  // held at the edge
    EXPECT_GT(stoppedAt, -8.f);
    // The point one unit ahead is out of view; the fighter itself is still on screen.
    EXPECT_FALSE(w.movement->playerInCameraView);
    EXPECT_TRUE(cam.isBoxVisible({w.position(), glm::vec3(0.15f)}));

    w.stick({-1.f, 0.f});
    w.frames(3);
    EXPECT_GT(w.position().x, stoppedAt + 0.05f);
    EXPECT_EQ(w.movement->currentDirection, DIRECTION::Left);
}

TEST(Movement, LandingPassesThroughLandForTheRecoveryTime) {
    FighterWorld w({0.f, 0.f, 0.f}, [](engine::Object& f) { f.component<game::PlayerMovement>()->landRecoveryTime = 0.25f; });
    FighterWorld::press(INPUTACTION::JUMP);
    EXPECT_EQ(w.state(), UNITSTATE::JUMPING);
    EXPECT_TRUE(w.movement->jumpInProgress);
    float peak = 0.f;
    ASSERT_TRUE(w.until([&] {
        peak = std::max(peak, w.position().y);
        return w.state() == UNITSTATE::LAND;
    }));
    // 8 m/s up. Velocities set from input carry a step of gravity on top of the engine's own,
    // so the jump stays below the 3.3 m of a free flight.
    EXPECT_GT(peak, 1.2f);
    EXPECT_LT(peak, 8.f * 8.f / (2 * 9.81f));
    EXPECT_FALSE(w.movement->jumpInProgress);
    EXPECT_FALSE(w.animBool("JumpInProgress"));
    const double landed = w.now();
    ASSERT_TRUE(w.until([&] { return w.state() != UNITSTATE::LAND; }));
    EXPECT_EQ(w.state(), UNITSTATE::IDLE);
    EXPECT_NEAR(w.now() - landed, 0.25, 1.5 * kFrame);
}

TEST(Movement, ABlowDuringTheLandingKeepsItsReaction) {
    FighterWorld w({0.f, 0.f, 0.f}, [](engine::Object& f) { f.component<game::PlayerMovement>()->landRecoveryTime = 0.25f; });
    engine::Object& attacker = w.objects().createObject("Attacker");
    attacker.transform().setPosition({-1.f, 0.f, 0.f});
    FighterWorld::press(INPUTACTION::JUMP);
    ASSERT_TRUE(w.until([&] { return w.state() == UNITSTATE::LAND; }));
    w.combat->Hit(blow(attacker));
    ASSERT_EQ(w.state(), UNITSTATE::HIT);
    // The landing's recovery is over, the hit's is not.
    w.seconds(0.3);
    EXPECT_EQ(w.state(), UNITSTATE::HIT);
    w.seconds(0.15);
    EXPECT_EQ(w.state(), UNITSTATE::IDLE);
}

TEST(Movement, AStickHeldDuringTheJumpSteersInTheAir) {
    FighterWorld w;
    FighterWorld::press(INPUTACTION::JUMP);
    w.frames(3);
    w.stick({-1.f, 0.f});  // towards +x
    ASSERT_TRUE(w.until([&] { return w.state() == UNITSTATE::LAND; }));
    EXPECT_GT(w.position().x, 1.f);
    // Air speed is held to AirMaxSpeed.
    EXPECT_LE(w.position().x, 3.f * 1.7f);
}

struct IgnoredJump {
    const char* name;
    std::function<void(FighterWorld&)> getAirborne;
};

class JumpIgnored : public ::testing::TestWithParam<IgnoredJump> {};

TEST_P(JumpIgnored, WhileAirborneOrAlreadyJumping) {
    FighterWorld w;
    GetParam().getAirborne(w);
    w.model->animator->resetTrigger("JumpUp");
    const UNITSTATE before = w.state();
    const float vy = w.fighter->component<engine::RigidBody>()->velocity().y;
    FighterWorld::press(INPUTACTION::JUMP);
    EXPECT_FALSE(w.model->animator->isTriggerSet("JumpUp"));
    EXPECT_EQ(w.state(), before);
    w.frames(1);
    // No second take-off: the body keeps falling or rising as before.
    EXPECT_LT(w.fighter->component<engine::RigidBody>()->velocity().y, vy);
}

INSTANTIATE_TEST_SUITE_P(
    Movement, JumpIgnored,
    ::testing::Values(IgnoredJump{"jumping",
                                  [](FighterWorld& w) {
                                      FighterWorld::press(INPUTACTION::JUMP);
                                      w.seconds(0.2);
                                      ASSERT_EQ(w.state(), UNITSTATE::JUMPING);
                                  }},
                      IgnoredJump{"falling",
                                  [](FighterWorld& w) {
                                      // Dropped from a height, standing in IDLE but in the air.
                                      w.fighter->transform().setPosition({0.f, 3.f, 0.f});
                                      w.frames(6);
                                      ASSERT_EQ(w.state(), UNITSTATE::IDLE);
                                      ASSERT_FALSE(w.movement->isGrounded);
                                  }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Movement, AKnockdownDuringAJumpSkipsLand) {
    FighterWorld w;
    engine::Object& attacker = w.objects().createObject("Attacker");
    attacker.transform().setPosition({-1.f, 0.f, 0.f});
    FighterWorld::press(INPUTACTION::JUMP);
    w.seconds(0.3);
    ASSERT_EQ(w.state(), UNITSTATE::JUMPING);
    w.combat->Hit(blow(attacker));  // any blow in the air knocks down
    std::vector<UNITSTATE> seen;
    ASSERT_TRUE(w.until(
        [&] {
            if (seen.empty() || seen.back() != w.state()) seen.push_back(w.state());
            return w.state() == UNITSTATE::IDLE;
        },
        6.0));
    EXPECT_EQ(seen, (std::vector<UNITSTATE>{UNITSTATE::KNOCKDOWN, UNITSTATE::STANDUP, UNITSTATE::IDLE}));
    EXPECT_FALSE(w.movement->jumpInProgress);
}

TEST(Movement, ADeadFighterIgnoresTheStick) {
    FighterWorld w;
    w.fighter->sendMessage("Death");
    w.stick({1.f, 0.f});
    w.seconds(0.5);
    EXPECT_NEAR(w.position().x, 0.f, 0.01f);
    FighterWorld::press(INPUTACTION::JUMP);
    w.frames(5);
    EXPECT_NEAR(w.position().y, 0.f, 0.02f);
}
