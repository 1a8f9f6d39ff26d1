// Physics from data: component fields read from scene files, the collision matrix file, and
// scene unloads taking the scene's bodies and colliders out of the simulation.
#include <string>

#include "engine/core/LoadError.h"
#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// The fixture folder is taken from the source tree, so these tests read the checked-in files and
// need no copying step.
const std::string kFixtures = std::string(KA_SOURCE_DIR) + "/tests/engine/physics/fixtures";

class SceneTest : public ::testing::Test, public engine::test::TestWorld {
protected:
    // The physics types are registered before a test loads a scene holding them. No PhysicsWorld
    // is made here: each test creates its own, so one can pass in world() and another can load the
    // scene first.
    SceneTest() : TestWorld(kFixtures) { engine::registerPhysicsTypes(); }
    void steps(int count) { runFrames(count, kStep); }
};

TEST_F(SceneTest, ComponentFieldsAreReadFromTheScene) {
    services().emplace<engine::PhysicsWorld>();
    scenes().loadSceneNow("Arena");
    engine::Object& fighter = *objects().findObject("Fighter");
    const auto& body = *fighter.component<engine::RigidBody>();
    EXPECT_EQ(body.mass, 70.f);
    EXPECT_TRUE(body.freezeRotation);
    EXPECT_EQ(body.drag, 0.5f);
    const auto& capsule = *fighter.component<engine::CapsuleCollider>();
    EXPECT_EQ(capsule.radius, 0.4f);
    EXPECT_EQ(capsule.height, 1.8f);
    EXPECT_EQ(capsule.centre, glm::vec3(0.f, 0.9f, 0.f));
    EXPECT_EQ(capsule.friction, 0.f);  // a capsule's own default
    EXPECT_EQ(objects().findObject("Floor")->component<engine::BoxCollider>()->friction, 0.8f);
    EXPECT_TRUE(objects().findObject("RingOut")->component<engine::SphereCollider>()->isTrigger);

    // The capsule's centre offset puts its bottom at the object's origin: it settles on the floor.
    steps(60);
    // Centre 0.9 less half of the height 1.8 gives 0, so the capsule's lowest point is the
    // object's origin and resting on a floor topped at y = 0 leaves y near 0.
    EXPECT_NEAR(fighter.transform().position().y, 0.f, 0.01f);
}

TEST_F(SceneTest, TheCollisionMatrixIsReadFromTheAssets) {
    // Built with world(), unlike the tests that pass nothing and do not look at the matrix.
    auto& physics = services().emplace<engine::PhysicsWorld>(world());
    EXPECT_FALSE(physics.layersCollide(engine::layer::Enemy, engine::layer::Environment));
    // Asked in both orders, as a pair must be ignored whichever layer is named first.
    EXPECT_FALSE(physics.layersCollide(engine::layer::Environment, engine::layer::Enemy));
    EXPECT_TRUE(physics.layersCollide(engine::layer::Player, engine::layer::Environment));
    EXPECT_TRUE(physics.layersCollide(engine::layer::Enemy, engine::layer::Enemy));
}

TEST_F(SceneTest, AWrongLayerNameInTheMatrixFileNamesTheFileLineAndField) {
    // A second world on its own asset root, so the fixture's world is not involved in the failed
    // start.
    engine::test::TestWorld bad(kFixtures + "/bad_matrix");
    try {
        bad.services().emplace<engine::PhysicsWorld>(bad.world());
        FAIL() << "a bad matrix file was accepted";
    } catch (const engine::LoadError& e) {
        // The whole message is compared, position included: moving the field within the fixture
        // file changes 3:16 and fails this test.
        EXPECT_EQ(std::string(e.what()),
                  "assets/physics.json:3:16: field 'ignoreCollisions': unknown layer 'Enemies'");
    }
}

TEST_F(SceneTest, UnloadingASceneTakesItsCollidersOutOfTheSimulation) {
    auto& physics = services().emplace<engine::PhysicsWorld>();
    scenes().loadSceneNow("Arena");
    engine::Object& keeper = objects().createObject("Keeper");
    // Far from the arena, so the keeper adds a collider but no trigger pair.
    keeper.transform().setPosition({30.f, 0.f, 0.f});
    keeper.addComponent<engine::SphereCollider>();
    objects().keepAcrossScenes(keeper);
    steps(5);
    // Three colliders come from the arena and one from the keeper; the fighter has the only body.
    EXPECT_EQ(physics.colliderCount(), 4u);
    EXPECT_EQ(physics.bodyCount(), 1u);
    EXPECT_EQ(physics.triggerPairCount(), 2u);  // the ring-out zone holds the fighter and dips into the floor

    scenes().loadSceneNow("Empty");
    // Counted before another step runs, so the load itself must have removed the arena's
    // colliders, body and pairs.
    EXPECT_EQ(physics.colliderCount(), 1u);
    EXPECT_EQ(physics.bodyCount(), 0u);
    EXPECT_EQ(physics.triggerPairCount(), 0u);
    EXPECT_TRUE(physics.overlapSphere({0.f, 1.f, 0.f}, 2.f).empty());
    EXPECT_EQ(namesOf(physics.overlapSphere({30.f, 0.f, 0.f}, 0.1f)), std::set<std::string>{"Keeper"});
    // Stepping on shows that nothing in the simulation still relies on the unloaded objects.
    steps(5);
}

TEST_F(SceneTest, ShapesThatCannotBeBuiltAreReportedByObjectAndField) {
    services().emplace<engine::PhysicsWorld>();
    // Capturing starts before the load, since the messages are expected while the scene's
    // components come up.
    engine::LogCapture log;
    scenes().loadSceneNow("BadShapes");
    EXPECT_TRUE(log.containsPart("SphereCollider on 'Ball': radius must be above 0 (got -1)"));
    EXPECT_TRUE(log.containsPart("BoxCollider on 'Plank': size must be above 0 on every axis (got 0, 1, 1)"));
    steps(2);  // the world still runs, with the smallest shapes Bullet takes
}

TEST_F(SceneTest, CollidersEnabledBeforeThePhysicsWorldJoinIt) {
    scenes().loadSceneNow("Arena");
    // The reverse of the usual order: the scene's three colliders already exist and must be picked
    // up by the new world.
    auto& physics = services().emplace<engine::PhysicsWorld>();
    steps(1);
    EXPECT_EQ(physics.colliderCount(), 3u);
    EXPECT_EQ(physics.bodyCount(), 1u);
    EXPECT_EQ(namesOf(physics.overlapSphere({0.f, -0.5f, 5.f}, 0.1f)), std::set<std::string>{"Floor"});
}

}  // namespace
}  // namespace physics_test
