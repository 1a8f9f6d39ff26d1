// The character controller: moves stop at what is in the way and slide along it, ledges up to
// the step height are climbed and higher ones block, a walk comes down onto the ground, and
// neither triggers nor the character's own colliders get in the way.
#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// A capsule of radius 0.4 and height 1.8 whose object stands at its centre.
class CharacterControllerTest : public PhysicsFixture {
protected:
    CharacterControllerTest() {
        ground();
        character = &object("walker", {0.f, 0.9f + 0.02f, 0.f}).addComponent<engine::CharacterController>();
        steps(1);
    }
    glm::vec3 position() const { return character->object().transform().position(); }
    // Many small moves, as frames would make them.
    void walk(const glm::vec3& motion, int frames = 60) {
        for (int i = 0; i < frames; ++i) character->move(motion / static_cast<float>(frames));
    }

    engine::CharacterController* character = nullptr;
};

TEST_F(CharacterControllerTest, StopsAtAWallAndSlidesAlongIt) {
    // A wall whose near face is at x = 2.
    box("wall", {2.5f, 1.5f, 0.f}, {1.f, 3.f, 10.f});
    steps(1);

    walk({5.f, 0.f, 0.f});
    EXPECT_NEAR(position().x, 2.f - 0.4f, 0.05f) << "stopped by the wall, the skin width away";
    EXPECT_NE(character->touched() & engine::CharacterController::Sides, 0);

    // Pushed diagonally into the wall: the part along the wall is kept.
    const float z = position().z;
    walk({1.f, 0.f, 2.f});
    EXPECT_NEAR(position().x, 2.f - 0.4f, 0.05f);
    EXPECT_NEAR(position().z - z, 2.f, 0.05f) << "slides along the wall";
}

struct StepCase {
    const char* what;
    float ledgeHeight;
    bool climbs;
};

TEST_F(CharacterControllerTest, ClimbsLedgesUpToTheStepHeight) {
    const StepCase cases[] = {
        {"a kerb", 0.15f, true},
        {"a stair", 0.28f, true},
        {"a table", 0.8f, false},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        character->object().transform().setPosition({0.f, 0.92f, 0.f});
        engine::BoxCollider& ledge = box("ledge", {3.f, c.ledgeHeight / 2.f, 0.f}, {2.f, c.ledgeHeight, 10.f});
        steps(1);
        // Walk onto it, falling a little every frame as a character with gravity does.
        for (int i = 0; i < 60; ++i) character->move({3.f / 60.f, -0.05f, 0.f});
        if (c.climbs) {
            EXPECT_GT(position().x, 2.5f) << "on the ledge";
            EXPECT_NEAR(position().y - 0.9f, c.ledgeHeight, 0.05f) << "standing on its top";
            EXPECT_TRUE(character->isGrounded());
        } else {
            EXPECT_NEAR(position().x, 2.f - 0.4f, 0.05f) << "stopped at its face";
            EXPECT_NEAR(position().y, 0.9f, 0.05f) << "still on the ground";
        }
        objects().destroy(ledge.object());
        steps(1);
    }
}

TEST_F(CharacterControllerTest, FallsOntoTheGroundAndStandsThere) {
    character->object().transform().setPosition({0.f, 3.f, 0.f});
    for (int i = 0; i < 30; ++i) character->move({0.f, -0.2f, 0.f});
    EXPECT_NEAR(position().y, 0.9f, 0.03f);
    EXPECT_TRUE(character->isGrounded());
    // A move straight up into a ceiling stops below it.
    box("ceiling", {0.f, 3.5f, 0.f}, {4.f, 1.f, 4.f});
    steps(1);
    character->move({0.f, 5.f, 0.f});
    EXPECT_NEAR(position().y, 3.f - 0.9f, 0.05f);
    EXPECT_NE(character->touched() & engine::CharacterController::Above, 0);
}

TEST_F(CharacterControllerTest, TriggersAndItsOwnCollidersDoNotBlock) {
    box("doorway", {2.f, 1.f, 0.f}, {1.f, 2.f, 4.f}).isTrigger = true;
    // The character's own capsule (for triggers to notice it) and a child's collider.
    auto& own = character->object().addComponent<engine::CapsuleCollider>();
    own.radius = 0.4f;
    own.height = 1.8f;
    engine::Object& hand = objects().createObject("hand", &character->object());
    hand.transform().setLocalPosition({0.5f, 0.f, 0.f});
    hand.addComponent<engine::SphereCollider>().radius = 0.2f;
    steps(1);

    walk({4.f, 0.f, 0.f});
    EXPECT_NEAR(position().x, 4.f, 0.01f) << "walked through the trigger, unhindered by its own colliders";
}

TEST_F(CharacterControllerTest, LayersThatDoNotCollideDoNotBlock) {
    character->object().setLayer(engine::layer::Player);
    box("enemyWall", {2.5f, 1.5f, 0.f}, {1.f, 3.f, 10.f}, engine::layer::Enemy);
    physics.setLayersCollide(engine::layer::Player, engine::layer::Enemy, false);
    steps(1);
    walk({4.f, 0.f, 0.f});
    EXPECT_NEAR(position().x, 4.f, 0.01f);
}

}  // namespace
}  // namespace physics_test
