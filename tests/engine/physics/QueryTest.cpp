// Overlap queries and ray casts: exact shapes (boxes that overlap while the shapes do not are
// no hit), layer masks, triggers in or out, and colliders that leave the simulation.
#include <cmath>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::LayerMask;
using engine::QueryTriggers;

// Passed explicitly where a case must not depend on kDefaultQueryMask, which leaves out the
// IgnoreQueries layer.
constexpr LayerMask kAll = engine::kAllLayers;
constexpr LayerMask kDefaultOnly = engine::maskOf(engine::layer::Default);

// Colliders laid out so that every query below has a clear answer:
//   box      2 × 2 × 2 at the origin           sphere   radius 1 at (5, 0, 0)
//   capsule  radius 0.5, height 3 at (10, 0, 0) turned   2 × 2 × 2 at (0, 0, 10), 45° about y
//   trigger  sphere radius 1 at (5, 0, 10)      enemy    2 × 2 × 2 at (10, 0, 10), layer Enemy
//   hidden   sphere radius 1 at (20, 0, 0), layer IgnoreQueries
class QueryTest : public PhysicsFixture {
protected:
    // None of these objects has a RigidBody, so the step at the end moves nothing; it makes the
    // fields, rotation and layers set here count for the queries.
    QueryTest() {
        box("box", {0, 0, 0}, {2, 2, 2});
        sphere("sphere", {5, 0, 0}, 1.f);
        capsule("capsule", {10, 0, 0}, 0.5f, 3.f);
        // Turned by 45°, its vertical edges reach √2 ≈ 1.414 along x and z, while its faces lie 1
        // from the centre along the diagonals. The cases near it rely on that difference.
        box("turned", {0, 0, 10}, {2, 2, 2}).transform().setRotation(engine::Transform::fromEuler({0, 45, 0}));
        sphere("trigger", {5, 0, 10}, 1.f).isTrigger = true;
        box("enemy", {10, 0, 10}, {2, 2, 2}, engine::layer::Enemy);
        sphere("hidden", {20, 0, 0}, 1.f, engine::layer::IgnoreQueries);
        steps(1);
    }
};

enum class Probe { Sphere, Box, Capsule };

// One row type serves all three probes, so a row fills the fields its probe does not use with
// empty values.
struct OverlapCase {
    const char* what;
    Probe probe;
    glm::vec3 a;         // sphere and box: centre; capsule: first end
    glm::vec3 b;         // box: half extents; capsule: second end
    float radius;        // sphere and capsule
    glm::vec3 euler;     // box: rotation in degrees
    LayerMask mask;
    QueryTriggers triggers;
    // Empty means that nothing may be found.
    std::set<std::string> expected;
};

const OverlapCase kOverlapCases[] = {
    {"sphere inside the box", Probe::Sphere, {0, 0, 0}, {}, 0.1f, {}, kAll, QueryTriggers::Include, {"box"}},
    {"sphere over a face", Probe::Sphere, {1.4f, 0, 0}, {}, 0.5f, {}, kAll, QueryTriggers::Include, {"box"}},
    {"sphere just off a face", Probe::Sphere, {1.6f, 0, 0}, {}, 0.5f, {}, kAll, QueryTriggers::Include, {}},
    {"sphere by a corner: boxes overlap, shapes do not", Probe::Sphere, {1.5f, 1.5f, 1.5f}, {}, 0.8f, {}, kAll,
     QueryTriggers::Include, {}},
    {"sphere over a corner", Probe::Sphere, {1.4f, 1.4f, 1.4f}, {}, 0.8f, {}, kAll, QueryTriggers::Include, {"box"}},
    {"sphere over two colliders", Probe::Sphere, {2.5f, 0, 0}, {}, 1.6f, {}, kAll, QueryTriggers::Include,
     {"box", "sphere"}},
    {"sphere diagonal to a sphere: boxes overlap, shapes do not", Probe::Sphere, {6.45f, 1.45f, 0}, {}, 1.f, {}, kAll,
     QueryTriggers::Include, {}},
    {"sphere against a capsule's side", Probe::Sphere, {10.9f, 0, 0}, {}, 0.5f, {}, kAll, QueryTriggers::Include,
     {"capsule"}},
    {"sphere by a capsule's cap: boxes overlap, shapes do not", Probe::Sphere, {10.75f, 1.75f, 0}, {}, 0.5f, {}, kAll,
     QueryTriggers::Include, {}},
    {"sphere by a turned box: boxes overlap, shapes do not", Probe::Sphere, {1.2f, 0, 11.2f}, {}, 0.6f, {}, kAll,
     QueryTriggers::Include, {}},
    {"sphere over a turned box's face", Probe::Sphere, {1.2f, 0, 11.2f}, {}, 0.75f, {}, kAll, QueryTriggers::Include,
     {"turned"}},
    {"trigger included", Probe::Sphere, {5, 0, 10}, {}, 0.2f, {}, kAll, QueryTriggers::Include, {"trigger"}},
    {"trigger ignored", Probe::Sphere, {5, 0, 10}, {}, 0.2f, {}, kAll, QueryTriggers::Ignore, {}},
    {"enemy layer in the mask", Probe::Sphere, {10, 0, 10}, {}, 0.5f, {}, kAll, QueryTriggers::Include, {"enemy"}},
    {"enemy layer not in the mask", Probe::Sphere, {10, 0, 10}, {}, 0.5f, {}, kDefaultOnly, QueryTriggers::Include, {}},
    {"IgnoreQueries is left out by default", Probe::Sphere, {20, 0, 0}, {}, 0.5f, {}, engine::kDefaultQueryMask,
     QueryTriggers::Include, {}},
    {"IgnoreQueries asked for by name", Probe::Sphere, {20, 0, 0}, {}, 0.5f, {},
     engine::maskOf(engine::layer::IgnoreQueries), QueryTriggers::Include, {"hidden"}},

    {"box inside the box", Probe::Box, {0, 0, 0}, {0.1f, 0.1f, 0.1f}, 0, {}, kAll, QueryTriggers::Include, {"box"}},
    {"turned box by an edge: boxes overlap, shapes do not", Probe::Box, {1.45f, 1.45f, 0}, {0.5f, 0.5f, 0.5f}, 0,
     {0, 0, 45}, kAll, QueryTriggers::Include, {}},
    {"turned box over an edge", Probe::Box, {1.3f, 1.3f, 0}, {0.5f, 0.5f, 0.5f}, 0, {0, 0, 45}, kAll,
     QueryTriggers::Include, {"box"}},
    {"long box over a capsule and the enemy", Probe::Box, {10, 0, 5}, {1, 1, 5.5f}, 0, {}, kAll,
     QueryTriggers::Include, {"capsule", "enemy"}},
    {"long box, enemy layer masked out", Probe::Box, {10, 0, 5}, {1, 1, 5.5f}, 0, {}, kDefaultOnly,
     QueryTriggers::Include, {"capsule"}},
    {"box around a whole sphere", Probe::Box, {5, 0, 0}, {3, 3, 3}, 0, {}, kAll, QueryTriggers::Include, {"sphere"}},

    {"capsule through the box", Probe::Capsule, {0, 0, -3}, {0, 0, 3}, 0.5f, {}, kAll, QueryTriggers::Include, {"box"}},
    {"capsule beside a sphere: boxes overlap, shapes do not", Probe::Capsule, {6.3f, 1.3f, -3}, {6.3f, 1.3f, 3}, 0.5f,
     {}, kAll, QueryTriggers::Include, {}},
    {"capsule grazing a sphere", Probe::Capsule, {6.3f, 1.3f, -3}, {6.3f, 1.3f, 3}, 0.9f, {}, kAll,
     QueryTriggers::Include, {"sphere"}},
    {"capsule with both ends at one point", Probe::Capsule, {0, 0, 0}, {0, 0, 0}, 0.2f, {}, kAll,
     QueryTriggers::Include, {"box"}},
    {"capsule along the row", Probe::Capsule, {-2, 0, 0}, {12, 0, 0}, 0.2f, {}, kAll, QueryTriggers::Include,
     {"box", "sphere", "capsule"}},
};

TEST_F(QueryTest, OverlapsFindExactlyTheCollidersTheShapeOverlaps) {
    for (const OverlapCase& c : kOverlapCases) {
        SCOPED_TRACE(c.what);
        // A view that owns nothing, so it is read in full before the next query is made.
        std::span<engine::Collider* const> hits;
        switch (c.probe) {
            case Probe::Sphere: hits = physics.overlapSphere(c.a, c.radius, c.mask, c.triggers); break;
            case Probe::Box:
                // The table holds degrees because they are easier to read; the query takes a
                // rotation.
                hits = physics.overlapBox(c.a, c.b, engine::Transform::fromEuler(c.euler), c.mask, c.triggers);
                break;
            case Probe::Capsule: hits = physics.overlapCapsule(c.a, c.b, c.radius, c.mask, c.triggers); break;
        }
        EXPECT_EQ(namesOf(hits), c.expected);
        // The names in the scene are unique, so the set is smaller than the list only if one
        // collider came back more than once.
        EXPECT_EQ(namesOf(hits).size(), hits.size()) << "a collider was reported twice";
    }
}

struct RayCase {
    const char* what;
    glm::vec3 origin;
    // Need not have length 1: the capsule case passes (0, -2, 0) and still expects the distance in
    // world units, 3.5.
    glm::vec3 direction;
    float maxDistance;
    LayerMask mask;
    QueryTriggers triggers;
    // With nullptr the three fields below are not looked at.
    const char* expected;  // nullptr: no hit
    glm::vec3 point;
    glm::vec3 normal;
    float distance;
};

// A ray at height 0.5 enters the unit sphere √(1 - 0.5²) = 0.866 before its centre, so at x =
// 4.134, which is 2.134 from its start at x = 2. These two constants must stay above the table,
// whose values are computed from them in order of definition.
const float kRoot3Over2 = std::sqrt(3.f) / 2.f;
// The x and z parts of a unit vector along the diagonal, which is the normal of the turned box's
// face.
const float kHalfRoot2 = std::sqrt(2.f) / 2.f;

// The ray to the turned box starts 5·√2 = 7.071 from its centre and meets the face 1 before it, so
// 6.071 is expected. The box's near face is 4 from x = -5, so a limit of 3.9 just misses it. A
// collider that the ray starts in is passed over, and a direction of zero length gives no hit.
const RayCase kRayCases[] = {
    {"box face", {-5, 0, 0}, {1, 0, 0}, 100, kAll, QueryTriggers::Include, "box", {-1, 0, 0}, {-1, 0, 0}, 4},
    {"sphere top", {5, 5, 0}, {0, -1, 0}, 100, kAll, QueryTriggers::Include, "sphere", {5, 1, 0}, {0, 1, 0}, 4},
    {"sphere off its centre line", {2, 0.5f, 0}, {1, 0, 0}, 100, kAll, QueryTriggers::Include, "sphere",
     {5 - kRoot3Over2, 0.5f, 0}, {-kRoot3Over2, 0.5f, 0}, 3 - kRoot3Over2},
    {"capsule cap", {10, 5, 0}, {0, -2, 0}, 100, kAll, QueryTriggers::Include, "capsule", {10, 1.5f, 0}, {0, 1, 0},
     3.5f},
    {"turned box face", {5, 0, 15}, {-1, 0, -1}, 100, kAll, QueryTriggers::Include, "turned",
     {kHalfRoot2, 0, 10 + kHalfRoot2}, {kHalfRoot2, 0, kHalfRoot2}, 5 * std::sqrt(2.f) - 1},
    {"stops short of the box", {-5, 0, 0}, {1, 0, 0}, 3.9f, kAll, QueryTriggers::Include, nullptr, {}, {}, 0},
    {"enemy layer in the mask", {10, 0, 5}, {0, 0, 1}, 100, kAll, QueryTriggers::Include, "enemy", {10, 0, 9},
     {0, 0, -1}, 4},
    {"enemy layer not in the mask", {10, 0, 5}, {0, 0, 1}, 100, kDefaultOnly, QueryTriggers::Include, nullptr, {}, {},
     0},
    {"trigger included", {5, 0, 5}, {0, 0, 1}, 100, kAll, QueryTriggers::Include, "trigger", {5, 0, 9}, {0, 0, -1}, 4},
    {"trigger ignored", {5, 0, 5}, {0, 0, 1}, 100, kAll, QueryTriggers::Ignore, nullptr, {}, {}, 0},
    {"starts inside the box: the next collider is hit", {0, 0, 0}, {1, 0, 0}, 100, kAll, QueryTriggers::Include,
     "sphere", {4, 0, 0}, {-1, 0, 0}, 4},
    {"starts inside the sphere: the next collider is hit", {5, 0, 0}, {1, 0, 0}, 100, kAll, QueryTriggers::Include,
     "capsule", {9.5f, 0, 0}, {-1, 0, 0}, 4.5f},
    {"zero direction", {-5, 0, 0}, {0, 0, 0}, 100, kAll, QueryTriggers::Include, nullptr, {}, {}, 0},
};

// Checks each axis by itself, so a failure names the one that is off, and goes on after a failure
// so that the caller's other checks still run.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(QueryTest, RaysReportTheFirstColliderWithPointNormalAndDistance) {
    for (const RayCase& c : kRayCases) {
        SCOPED_TRACE(c.what);
        const auto hit = physics.raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
        if (!c.expected) {
            // The message is built only when the check fails, and then there is a hit to take the
            // name from.
            EXPECT_FALSE(hit) << "hit " << hit->collider->object().name();
            continue;
        }
        // An ASSERT, as the lines below read the hit; a failure here ends the test and skips the
        // rows that remain.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->object().name(), c.expected);
        expectNear(hit->point, c.point, 2e-3f);
        expectNear(hit->normal, c.normal, 2e-3f);
        EXPECT_NEAR(hit->distance, c.distance, 2e-3f);
    }
}

TEST_F(QueryTest, CollidersOutOfTheSimulationAreNotFound) {
    // Looked up by the base type, which finds the box's BoxCollider.
    engine::Collider& target = *objects().findObject("box")->component<engine::Collider>();
    // Queries afresh on every call, so the same question can be put after each change, with no
    // step in between.
    const auto found = [&] {
        return namesOf(physics.overlapSphere({0, 0, 0}, 0.1f)).count("box") == 1 &&
               physics.raycast({-5, 0, 0}, {1, 0, 0}, 100).has_value();
    };
    ASSERT_TRUE(found());
    // Taken while the box is in, so both later comparisons expect exactly one collider fewer.
    const std::size_t count = physics.colliderCount();

    target.setEnabled(false);  // leaves at once, not at the next step
    EXPECT_FALSE(found());
    EXPECT_EQ(physics.colliderCount(), count - 1);
    target.setEnabled(true);
    EXPECT_TRUE(found());

    // This time the object is switched off and not the component; the collider has to follow its
    // object.
    target.object().setActive(false);
    EXPECT_FALSE(found());
    target.object().setActive(true);
    EXPECT_TRUE(found());

    objects().destroy(target.object());
    // The removal is checked after a step, not right after destroy() as with the switches above.
    // The reference target must not be used from here on.
    steps(1);
    EXPECT_FALSE(found());
    EXPECT_EQ(physics.colliderCount(), count - 1);
}

TEST_F(QueryTest, QueriesSeeMovesAfterTheNextStepOrASync) {
    engine::Object& moved = *objects().findObject("sphere");
    moved.transform().setPosition({5, 0, -20});
    // Nothing is found yet: writing a transform does not by itself move the collider that queries
    // see.
    EXPECT_EQ(namesOf(physics.overlapSphere({5, 0, -20}, 0.1f)), std::set<std::string>{});
    // Brings the colliders up to date without advancing the simulation, for code that must query
    // right after a move.
    physics.syncTransforms();
    EXPECT_EQ(namesOf(physics.overlapSphere({5, 0, -20}, 0.1f)), std::set<std::string>{"sphere"});
    // The old place has to be empty too, so the collider was moved and not merely added at the new
    // place.
    EXPECT_EQ(namesOf(physics.overlapSphere({5, 0, 0}, 0.1f)), std::set<std::string>{});
}

TEST_F(QueryTest, FieldsAndLayersChangedByGameCodeTakeEffectAtTheNextStep) {
    auto& target = *objects().findObject("sphere")->component<engine::SphereCollider>();
    target.radius = 2.f;
    steps(1);
    // The probe at x = 6.9 lies within the new radius, which reaches x = 7, but outside the old
    // one, which ended at x = 6.
    EXPECT_EQ(namesOf(physics.overlapSphere({6.9f, 0, 0}, 0.1f)), std::set<std::string>{"sphere"});
    target.isTrigger = true;
    steps(1);
    // The same probe that has just found the sphere now passes it over, so the trigger flag alone
    // makes the difference.
    EXPECT_EQ(namesOf(physics.overlapSphere({6.9f, 0, 0}, 0.1f, kAll, QueryTriggers::Ignore)),
              std::set<std::string>{});

    objects().findObject("enemy")->setLayer(engine::layer::Default);
    steps(1);
    // The overlap table expects this same place and mask to find nothing while the object is on
    // the Enemy layer.
    EXPECT_EQ(namesOf(physics.overlapSphere({10, 0, 10}, 0.5f, kDefaultOnly)), std::set<std::string>{"enemy"});
}

TEST_F(QueryTest, BadQueryShapesFindNothingAndSaySo) {
    engine::LogCapture log;
    EXPECT_TRUE(physics.overlapSphere({0, 0, 0}, -1.f).empty());
    // A single negative half extent is enough to make the box invalid.
    EXPECT_TRUE(physics.overlapBox({0, 0, 0}, {1, -1, 1}, glm::quat(1, 0, 0, 0)).empty());
    // Just the start of the message is checked, so its wording may change as long as it names the
    // query.
    EXPECT_TRUE(log.containsPart("overlapSphere: "));
    EXPECT_TRUE(log.containsPart("overlapBox: "));
}

// Bounds follow the object's pose and scale, in or out of the simulation.
struct BoundsCase {
    // Also the name of the object created for the case.
    const char* what;
    glm::vec3 centre;
    glm::vec3 scale;
    glm::vec3 euler;
    glm::vec3 min;
    glm::vec3 max;
};

TEST_F(QueryTest, BoundsAreTheWorldBoxAroundTheShape) {
    const float r2 = std::sqrt(2.f);
    // The box is 2 × 4 × 6, so its half extents are 1, 2 and 3. Turned 45° about y, x and z both
    // reach (1 + 3)·cos 45° = 2·√2. With scale 2 along x the offset of 1 becomes 2 and the half
    // extent 2, giving 20 to 24; with scale 0.5 along z the half extent 3 becomes 1.5.
    const BoundsCase boxes[] = {
        {"box with a centre offset", {1, 0, 0}, {1, 1, 1}, {0, 0, 0}, {20, -2, -3}, {22, 2, 3}},
        {"box turned 45 degrees about y", {0, 0, 0}, {1, 1, 1}, {0, 45, 0}, {20 - 2 * r2, -2, -2 * r2},
         {20 + 2 * r2, 2, 2 * r2}},
        {"box scaled, offset scaled with it", {1, 0, 0}, {2, 1, 0.5f}, {0, 0, 0}, {20, -2, -1.5f}, {24, 2, 1.5f}},
    };
    for (const BoundsCase& c : boxes) {
        SCOPED_TRACE(c.what);
        engine::BoxCollider& b = box(c.what, {20, 0, 0}, {2, 4, 6});
        b.centre = c.centre;
        b.transform().setLocalScale(c.scale);
        b.transform().setRotation(engine::Transform::fromEuler(c.euler));
        // Takes the collider out of the simulation, and no step follows the changes, so the bounds
        // have to come from the object's present pose and the fields.
        b.setEnabled(false);
        expectNear(b.bounds().min, c.min, 1e-4f);
        expectNear(b.bounds().max, c.max, 1e-4f);
    }
    auto& s = sphere("scaled sphere", {0, 30, 0}, 0.5f);
    s.transform().setLocalScale({1, 3, 2});
    // A sphere stays a sphere under uneven scale: the largest factor, 3, applies to every axis, so
    // the radius is 1.5 even along x, where the scale is 1.
    expectNear(s.bounds().min, {-1.5f, 28.5f, -1.5f}, 1e-4f);
    auto& lying = capsule("lying capsule", {0, 40, 0}, 0.5f, 3.f);
    // The quarter turn about z lays the capsule's long axis along x, so it reaches 1.5 there and
    // its radius of 0.5 along y and z.
    lying.transform().setRotation(engine::Transform::fromEuler({0, 0, 90}));
    expectNear(lying.bounds().min, {-1.5f, 39.5f, -0.5f}, 1e-4f);
    expectNear(lying.bounds().max, {1.5f, 40.5f, 0.5f}, 1e-4f);
}

}  // namespace
}  // namespace physics_test
