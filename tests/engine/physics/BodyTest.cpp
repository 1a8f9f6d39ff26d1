// Bodies: gravity, resting contact, velocities set by the game, teleports, kinematic moves,
// frozen rotation, drag, compound shapes and the collision matrix.
#include <cmath>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::RigidBody;

// Sets a velocity on its body before every physics step, as fighter code does.
struct VelocityDriver : engine::Component {
    glm::vec3 velocity{0.f};
    // The velocity is written again for each step, so whatever gravity or contacts did to it in
    // the last step does not build up. The object must also carry a RigidBody, as the lookup is
    // used without a check.
    void onPhysicsStep() override { component<RigidBody>()->setVelocity(velocity); }
};

class BodyTest : public PhysicsFixture {};

// Returns a copy, so a value taken before a step still holds the old place after it.
glm::vec3 positionOf(const RigidBody& body) { return body.transform().position(); }

TEST_F(BodyTest, ACapsuleRestingOnTheGroundStaysGroundedAndStill) {
    ground();
    RigidBody& fighter = capsuleBody("fighter", {0.f, 1.f, 0.f});
    steps(10);  // settle into the contact
    // The range starts from the settled height, not from the spawn height, so the first ten steps
    // do not count as bouncing.
    float lowest = positionOf(fighter).y, highest = lowest;
    for (int i = 0; i < 500; ++i) {
        // One step at a time, so a jolt that lasts a single step is caught and the message tells
        // which step it was.
        steps(1);
        const glm::vec3 p = positionOf(fighter);
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
        ASSERT_NEAR(p.y, 1.f, 0.01f) << "step " << i;  // the capsule's bottom is on the ground's top
        ASSERT_NEAR(p.x, 0.f, 1e-4f) << "step " << i;
        ASSERT_NEAR(p.z, 0.f, 1e-4f) << "step " << i;
        ASSERT_LT(glm::length(fighter.velocity()), 0.05f) << "step " << i;
    }
    // Ten times tighter than the height check above: a small constant offset from y = 1 is
    // accepted, a height that varies is not.
    EXPECT_LT(highest - lowest, 1e-3f) << "the capsule bounces";
    // An exact comparison with the identity (glm takes w first). It can hold because capsuleBody()
    // freezes the rotation.
    EXPECT_EQ(fighter.transform().rotation(), glm::quat(1, 0, 0, 0));
}

struct VelocityCase {
    const char* what;
    // Decides three things: whether the floor is active, how high the mover starts, and whether
    // its height or its vertical motion is checked.
    bool onGround;
    bool useGravity;
    // The kinematic case also has useGravity on, so its expected fall of exactly 1 per second
    // shows that gravity adds nothing to a kinematic body.
    bool kinematic;
    glm::vec3 velocity;
};

TEST_F(BodyTest, AVelocitySetEachStepIsTheVelocityMoved) {
    const VelocityCase cases[] = {
        {"fighter running on the ground", true, true, false, {3.f, 0.f, -1.5f}},
        {"body floating without gravity", false, false, false, {1.f, 2.f, -3.f}},
        {"kinematic body", false, true, true, {0.f, -1.f, 2.f}},
    };
    for (const VelocityCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a world of its own, so no collider or body of an earlier case can touch
        // the mover. The fixture's world is not used here.
        engine::test::TestWorld w;
        w.services().emplace<engine::PhysicsWorld>();
        engine::Object& floor = w.objects().createObject("ground");
        floor.transform().setPosition({0.f, -0.5f, 0.f});
        floor.addComponent<engine::BoxCollider>().size = {100.f, 1.f, 100.f};
        floor.setActive(c.onGround);
        engine::Object& mover = w.objects().createObject("mover");
        // The capsule reaches 1 below its centre, so y = 1 puts its bottom on the floor's top at y
        // = 0; 5 leaves it in the air.
        mover.transform().setPosition({0.f, c.onGround ? 1.f : 5.f, 0.f});
        auto& shape = mover.addComponent<engine::CapsuleCollider>();
        shape.radius = 0.5f;
        shape.height = 2.f;
        auto& body = mover.addComponent<RigidBody>();
        body.freezeRotation = true;
        body.useGravity = c.useGravity;
        body.kinematic = c.kinematic;
        mover.addComponent<VelocityDriver>().velocity = c.velocity;
        // These frames are not compared: they let the capsule settle and the driver take hold
        // before measuring begins.
        for (int i = 0; i < 5; ++i) w.runFrame(kStep);

        for (int i = 0; i < 100; ++i) {
            const glm::vec3 before = mover.transform().position();
            w.runFrame(kStep);
            // One frame is one step of 0.02, so a speed of 3 must show up as a move of 0.06 and
            // one of -1.5 as -0.03.
            const glm::vec3 moved = mover.transform().position() - before;
            ASSERT_NEAR(moved.x, c.velocity.x * 0.02f, 1e-4f) << "step " << i;
            ASSERT_NEAR(moved.z, c.velocity.z * 0.02f, 1e-4f) << "step " << i;
            // On the ground the vertical part is left to gravity and the contact, so the height
            // itself is checked instead of the distance moved.
            if (c.onGround) ASSERT_NEAR(mover.transform().position().y, 1.f, 0.01f) << "step " << i;
            else ASSERT_NEAR(moved.y, c.velocity.y * 0.02f, 1e-4f) << "step " << i;
        }
    }
}

TEST_F(BodyTest, GravityPullsAtNineEightyOneUnlessTurnedOff) {
    RigidBody& falling = sphere("falling", {0.f, 10.f, 0.f}, 0.5f).object().addComponent<RigidBody>();
    RigidBody& floating = sphere("floating", {5.f, 10.f, 0.f}, 0.5f).object().addComponent<RigidBody>();
    floating.setUseGravity(false);
    const int n = 50;
    steps(n);
    // Each step adds g·dt to the velocity, then moves by it.
    const float dt = 0.02f;
    // After n steps the drop is g·dt²·(1 + 2 + … + n). With n = 50 that is 9.81 · 0.0004 · 1275 =
    // 5.003, so y is about 4.997. The continuous formula gives a drop of 4.905, which is outside
    // the tolerance, so the order of the two updates matters.
    EXPECT_NEAR(positionOf(falling).y, 10.f - 9.81f * dt * dt * n * (n + 1) / 2.f, 1e-3f);
    EXPECT_NEAR(falling.velocity().y, -9.81f * dt * n, 1e-3f);
    // Exact equality, since without gravity or contact nothing may change the position; the
    // spheres stand 5 apart and never touch.
    EXPECT_EQ(positionOf(floating), glm::vec3(5.f, 10.f, 0.f));
}

TEST_F(BodyTest, APositionSetByGameCodeIsATeleportThatKeepsTheVelocity) {
    RigidBody& body = sphere("ball", {0.f, 0.f, 0.f}, 0.5f).object().addComponent<RigidBody>();
    body.setUseGravity(false);
    body.setVelocity({1.f, 0.f, 0.f});
    steps(3);
    body.transform().setPosition({0.f, 10.f, 0.f});
    steps(1);
    // The three steps before the teleport had brought x to 0.06. The write puts it back to 0 and
    // one step adds 1 · 0.02, so 0.08 here would mean the old position had survived.
    EXPECT_NEAR(positionOf(body).x, 0.02f, 1e-5f);
    EXPECT_NEAR(positionOf(body).y, 10.f, 1e-5f);
    // Had the jump been taken for a sweep, the velocity would hold its distance divided by the
    // step time instead of the speed set earlier.
    EXPECT_NEAR(body.velocity().x, 1.f, 1e-5f);
}

TEST_F(BodyTest, AKinematicBodyMovesWhereToldAndPushesDynamicBodies) {
    engine::BoxCollider& pusherShape = box("pusher", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f});
    RigidBody& pusher = pusherShape.object().addComponent<RigidBody>();
    pusher.setKinematic(true);
    // The ball's near side is at x = 1.5 and the pusher's face at 0.5, so the short sweep below
    // does not reach it.
    RigidBody& ball = sphere("ball", {2.f, 0.f, 0.f}, 0.5f).object().addComponent<RigidBody>();
    ball.setUseGravity(false);
    steps(1);

    pusher.movePosition({0.1f, 0.f, 0.f});
    steps(1);
    EXPECT_NEAR(positionOf(pusher).x, 0.1f, 1e-5f);
    // A move of 0.1 within one step of 0.02 reads as a speed of 5.
    EXPECT_NEAR(pusher.velocity().x, 5.f, 1e-3f);  // the sweep, as a velocity

    pusher.setVelocity({3.f, 0.f, 0.f});
    // The face starts at x = 0.6 and advances 0.06 a step, so it meets the ball after about 15
    // steps and pushes it for the rest.
    steps(40);
    // Touching centres are 1.0 apart (0.5 for the box, 0.5 for the ball); 0.9 leaves room for a
    // little overlap at the contact.
    EXPECT_GT(positionOf(ball).x, positionOf(pusher).x + 0.9f) << "the ball was not pushed ahead";
    EXPECT_NEAR(positionOf(pusher).x, 0.1f + 3.f * 0.02f * 40, 1e-3f) << "the kinematic body was pushed back";
}

TEST_F(BodyTest, FrozenRotationKeepsABodyUprightWhereItWouldTip) {
    // The free run is the control: it proves that this setup does tip a crate, without which the
    // frozen run would show nothing.
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "free");
        engine::test::TestWorld w;
        w.services().emplace<engine::PhysicsWorld>();
        engine::Object& ledge = w.objects().createObject("ledge");
        ledge.transform().setPosition({0.f, -0.5f, 0.f});
        // The ledge spans x from -1 to 1 with its top at y = 0, so the crate at x = 1.3 has its
        // centre 0.3 past the edge.
        ledge.addComponent<engine::BoxCollider>().size = {2.f, 1.f, 2.f};
        // Its centre beyond the ledge's edge: a free box tips over the edge as it falls.
        engine::Object& crate = w.objects().createObject("crate");
        crate.transform().setPosition({1.3f, 0.55f, 0.f});
        crate.addComponent<engine::BoxCollider>();
        crate.addComponent<RigidBody>().freezeRotation = frozen;
        for (int i = 0; i < 40; ++i) w.runFrame(kStep);
        // The angle of the whole rotation from upright, whichever axis the crate turns about.
        const float angle = glm::degrees(glm::angle(crate.transform().rotation()));
        if (frozen) EXPECT_LT(angle, 1e-3f);
        else EXPECT_GT(angle, 5.f);
    }
}

TEST_F(BodyTest, DragDecaysTheVelocityExponentially) {
    RigidBody& body = sphere("ball", {0.f, 0.f, 0.f}, 0.5f).object().addComponent<RigidBody>();
    body.setUseGravity(false);
    body.drag = 1.f;
    body.setVelocity({10.f, 0.f, 0.f});
    steps(50);  // one second
    // About 3.679. Scaling by (1 - 0.02) in each of the 50 steps would give 3.642 and fail, so the
    // decay has to be a true exponential whatever the step length.
    EXPECT_NEAR(body.velocity().x, 10.f * std::exp(-1.f), 1e-3f);
}

TEST_F(BodyTest, TheSolidCollidersOnABodyAreItsShapeEachReportedByItself) {
    ground();
    engine::Object& dumbbell = object("dumbbell", {0.f, 3.f, 0.f});
    auto& left = dumbbell.addComponent<engine::SphereCollider>();
    left.radius = 0.5f;
    left.centre = {-1.f, 0.5f, 0.f};
    auto& right = dumbbell.addComponent<engine::SphereCollider>();
    right.radius = 0.5f;
    right.centre = {1.f, 0.5f, 0.f};
    // Keeps the two spheres level, so they stay under the rays cast at x = -1 and x = 1.
    dumbbell.addComponent<RigidBody>().freezeRotation = true;
    // The fall of 3 takes about 0.8 seconds, or 40 steps; the others let the contact settle.
    steps(100);

    // Resting on both spheres, whose centres are 0.5 above the object's origin.
    EXPECT_NEAR(dumbbell.transform().position().y, 0.f, 0.01f);
    const auto hitLeft = physics.raycast({-1.f, 5.f, 0.f}, {0.f, -1.f, 0.f}, 10.f);
    const auto hitRight = physics.raycast({1.f, 5.f, 0.f}, {0.f, -1.f, 0.f}, 10.f);
    ASSERT_TRUE(hitLeft && hitRight);
    EXPECT_EQ(hitLeft->collider, &left);
    EXPECT_EQ(hitRight->collider, &right);
    // The probe sits at the right sphere's centre, 0.5 above the ground and 2 from the left
    // sphere, so a single result shows that the body does not bring its other shapes along.
    const auto overlapping = physics.overlapSphere({1.f, 0.5f, 0.f}, 0.1f);
    ASSERT_EQ(overlapping.size(), 1u);
    EXPECT_EQ(overlapping[0], &right);

    // Without its body the shapes stay where they are, as static colliders.
    dumbbell.component<RigidBody>()->setEnabled(false);
    // No step is taken in between: the body leaves the count at once. The ground has a collider
    // but no RigidBody, so it was not counted either.
    EXPECT_EQ(physics.bodyCount(), 0u);
    EXPECT_EQ(physics.raycast({1.f, 5.f, 0.f}, {0.f, -1.f, 0.f}, 10.f)->collider, &right);
}

TEST_F(BodyTest, TheCollisionMatrixStopsCollisions) {
    ground(engine::layer::Environment);
    // The two capsules stand 4 apart, so neither can hold up or push the other.
    RigidBody& player = capsuleBody("player", {-2.f, 1.f, 0.f}, engine::layer::Player);
    RigidBody& enemy = capsuleBody("enemy", {2.f, 1.f, 0.f}, engine::layer::Enemy);
    physics.setLayersCollide(engine::layer::Enemy, engine::layer::Environment, false);
    steps(50);
    EXPECT_NEAR(positionOf(player).y, 1.f, 0.01f);
    // With its centre below -1 the capsule's top is under the ground's surface, so it has gone
    // right through and not just sunk in.
    EXPECT_LT(positionOf(enemy).y, -1.f) << "the enemy should fall through the ground";

    // A change takes effect on bodies already resting.
    physics.setLayersCollide(engine::layer::Player, engine::layer::Environment, false);
    steps(50);
    EXPECT_LT(positionOf(player).y, -1.f);
}

TEST_F(BodyTest, BodiesOfLayersThatDoNotCollidePassThroughEachOther) {
    for (const bool collide : {true, false}) {
        SCOPED_TRACE(collide ? "colliding layers" : "layers that pass through");
        engine::test::TestWorld w;
        auto& p = w.services().emplace<engine::PhysicsWorld>();
        // The pair is one layer with itself, and it is set in both runs, so the result does not
        // rest on the matrix's default.
        p.setLayersCollide(engine::layer::Enemy, engine::layer::Enemy, collide);
        RigidBody* bodies[2];
        for (int i = 0; i < 2; ++i) {
            engine::Object& o = w.objects().createObject(i == 0 ? "a" : "b");
            o.setLayer(engine::layer::Enemy);
            o.transform().setPosition({i == 0 ? -2.f : 2.f, 0.f, 0.f});
            o.addComponent<engine::SphereCollider>().radius = 0.5f;
            bodies[i] = &o.addComponent<RigidBody>();
            bodies[i]->setUseGravity(false);
            // They close at 4 per second over a gap of 3 between their surfaces, so they would
            // meet after 0.75 seconds, well within the 100 steps.
            bodies[i]->setVelocity({i == 0 ? 2.f : -2.f, 0.f, 0.f});
        }
        for (int i = 0; i < 100; ++i) w.runFrame(kStep);
        const float ax = positionOf(*bodies[0]).x;
        // Body a has to stay on its own side when they collide. Otherwise it covers the full 4
        // units to x = 2 as if alone.
        if (collide) EXPECT_LT(ax, 0.f);
        else EXPECT_NEAR(ax, -2.f + 2.f * 0.02f * 100, 1e-3f);
    }
}

TEST_F(BodyTest, AMasslessDynamicBodyIsReportedAndSimulatedWithUnitMass) {
    // Must exist before the steps, as the message is looked for in what was logged while it was
    // capturing.
    engine::LogCapture log;
    RigidBody& body = sphere("weightless", {0.f, 10.f, 0.f}, 0.5f).object().addComponent<RigidBody>();
    body.mass = 0.f;
    steps(2);
    EXPECT_TRUE(log.containsPart("RigidBody on 'weightless': mass must be above 0 (got 0); using 1"));
    // The drop shows that the body is still simulated. It says nothing about the mass, since free
    // fall is the same for any mass; the message covers that part.
    EXPECT_LT(positionOf(body).y, 10.f);
}

}  // namespace
}  // namespace physics_test
