// The cost of our physics layer over Bullet's own calls, measured in one run on the same
// world of about 50 colliders (a floor, two fighters with hit boxes, scattered props):
//   overlap box : PhysicsWorld::overlapBox      against btCollisionWorld::contactTest
//   ray cast    : PhysicsWorld::raycast         against btCollisionWorld::rayTest
// Each iteration runs the same batch of queries both ways, alternating which goes first, and
// reports the time per query of each and their ratio (target: at most 1.3). The raw calls get
// the best case: a shape made once, a callback that only collects, the same ray algorithm.
// Heap allocations per query are counted too (a steady-state query should make none).
// A third benchmark times one physics step of that world.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "bench/support/AllocationCount.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Clock = std::chrono::steady_clock;

// A fight-sized world: floor, two fighters (capsule bodies with two hit-box triggers each),
// 40 props in a grid around them (boxes, spheres and capsules), and a few trigger zones.
struct Arena {
    Arena() {
        // The members below are initialised before this body runs, so the world and its physics
        // layer already exist when the first collider is added here.
        engine::registerPhysicsTypes();
        engine::Object& floor = world.createObject("floor");
        floor.setLayer(engine::layer::Environment);
        floor.transform().setPosition({0.f, -0.5f, 0.f});
        // The centre lies half a unit down and the box is 1 thick, which puts its top at y = 0,
        // the height at which the fighters' origins are placed.
        floor.addComponent<engine::BoxCollider>().size = {60.f, 1.f, 60.f};
        for (int f = 0; f < 2; ++f) {
            engine::Object& fighter = world.createObject(f == 0 ? "player" : "enemy");
            fighter.setLayer(f == 0 ? engine::layer::Player : engine::layer::Enemy);
            fighter.transform().setPosition({f == 0 ? -1.f : 1.f, 0.f, 0.f});
            auto& capsule = fighter.addComponent<engine::CapsuleCollider>();
            capsule.radius = 0.4f;
            capsule.height = 1.8f;
            // Half of the 1.8 height, so the capsule stands on the fighter's origin instead of
            // being centred on it.
            capsule.centre = {0.f, 0.9f, 0.f};
            fighter.addComponent<engine::RigidBody>().freezeRotation = true;
            for (int h = 0; h < 2; ++h) {
                engine::Object& hand = world.createObject("hand", &fighter);
                // The offset is relative to the fighter, so the hit boxes move with it: the player
                // at x = -1 has them at x = -1.5 and -0.5.
                hand.transform().setLocalPosition({h == 0 ? -0.5f : 0.5f, 1.3f, 0.3f});
                auto& hit = hand.addComponent<engine::SphereCollider>();
                hit.radius = 0.15f;
                hit.isTrigger = true;
            }
        }
        for (int i = 0; i < 40; ++i) {
            engine::Object& prop = world.createObject("prop");
            // Ten columns by four rows: i % 10 picks the column and the integer division i / 10
            // the row, so it must happen before the cast. Prop 0 stands at x = -9, z = -7 and prop
            // 39 at x = 9, z = 5.
            prop.transform().setPosition({-9.f + 2.f * static_cast<float>(i % 10), 0.5f, -7.f + 4.f * static_cast<float>(i / 10)});
            // Each prop is turned 17 degrees further than the last, so the boxes don't all line up
            // with the axes, where overlap tests would meet only the simplest case.
            prop.transform().setRotation(engine::Transform::fromEuler({0.f, 17.f * static_cast<float>(i), 0.f}));
            switch (i % 3) {
                case 0: prop.addComponent<engine::BoxCollider>().size = {1.f, 1.f, 1.f}; break;
                case 1: prop.addComponent<engine::SphereCollider>().radius = 0.5f; break;
                default: prop.addComponent<engine::CapsuleCollider>().height = 1.f; break;
            }
        }
        for (int z = 0; z < 3; ++z) {
            engine::Object& zone = world.createObject("zone");
            zone.transform().setPosition({-6.f + 6.f * static_cast<float>(z), 1.f, 3.f});
            auto& box = zone.addComponent<engine::BoxCollider>();
            box.size = {3.f, 2.f, 1.f};
            box.isTrigger = true;
        }
        // Ten frames of 0.02 s put 0.2 s of start-up and settling before the first measured query.
        for (int i = 0; i < 10; ++i) world.runFrame(0.02);
    }

    engine::World world{{KA_ASSET_DIR, 1}};
    // Must stay declared after world, because members are initialised in declaration order and
    // this one is created through world.
    engine::PhysicsWorld& physics = world.emplace<engine::PhysicsWorld>();
};

// Places across the arena: some hit nothing, some one prop, some several colliders.
std::vector<glm::vec3> probePoints() {
    std::vector<glm::vec3> points;
    // A diagonal through the prop grid, from x = -9, z = -7 for i = 0 to x = 10.5, z = 6.5 for i =
    // 15.
    for (int i = 0; i < 16; ++i)
        points.push_back({-9.f + 1.3f * static_cast<float>(i), 0.6f, -7.f + 0.9f * static_cast<float>(i)});
    return points;
}

// Gathers the objects that touch the probe during a contactTest. The list belongs to the caller,
// who must keep it alive and clear it before each test, since nothing here empties it.
struct RawOverlap : btCollisionWorld::ContactResultCallback {
    explicit RawOverlap(std::vector<const btCollisionObject*>& hits) : hits_(hits) {}
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        // Bullet also reports points that are merely close; a positive distance is a gap, while
        // zero or less means touching or penetrating.
        if (point.getDistance() > 0.f) return 0.f;
        // The probe can arrive on either side of the pair, so the object that isn't the probe is
        // the one hit.
        const btCollisionObject* other = wrap0->getCollisionObject() == probe ? wrap1->getCollisionObject()
                                                                              : wrap0->getCollisionObject();
        // One pair can yield several contact points in a row, as a box resting on a box does.
        // Comparing with the last entry alone folds them into one hit without a search.
        if (hits_.empty() || hits_.back() != other) hits_.push_back(other);
        return 0.f;
    }
    // Set this before the first test: while it is null neither side matches, and the first object
    // of the pair would be recorded even when it is the probe.
    const btCollisionObject* probe = nullptr;
    std::vector<const btCollisionObject*>& hits_;
};

// Sums over all iterations. Both sides run the same batch, so a single query count divides both
// times; allocations are those of our layer only.
struct Tally {
    double oursNs = 0.0, bulletNs = 0.0;
    long queries = 0;
    long allocations = 0;
    void report(benchmark::State& state) const {
        const double n = static_cast<double>(queries);
        state.counters["ours_ns"] = oursNs / n;
        state.counters["bullet_ns"] = bulletNs / n;
        // A ratio of total times, not a mean of ratios per iteration: 1300 ns against 1000 ns
        // gives 1.3.
        state.counters["ratio"] = oursNs / bulletNs;
        state.counters["allocs_per_query"] = static_cast<double>(allocations) / n;
    }
};

// A zero in the allocation counters means something only if the counter counts.
bool allocationsAreCounted() {
    const long before = allocationCount();
    auto* probe = new int(1);
    // Lets the pointer escape; otherwise the compiler may remove the new and delete pair, and the
    // count would not move.
    benchmark::DoNotOptimize(probe);
    delete probe;
    return allocationCount() > before;
}

// Times one call of fn, here a whole batch, so the cost of reading the clock is spread over its
// queries. The steady clock keeps system time changes out of the result.
template <class Fn>
double timeNs(Fn&& fn) {
    const auto start = Clock::now();
    fn();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

void BM_OverlapBoxOursVersusBullet(benchmark::State& state) {
    if (!allocationsAreCounted()) {
        state.SkipWithError("operator new is not being counted");
        return;
    }
    Arena arena;
    btDiscreteDynamicsWorld& bullet = arena.physics.bulletWorld();
    const auto points = probePoints();
    const glm::vec3 half{0.8f, 0.6f, 0.8f};
    const glm::quat turn = engine::Transform::fromEuler({0.f, 30.f, 0.f});

    // btBoxShape takes half extents, so half goes in unchanged, just as it does to overlapBox.
    btBoxShape rawBox(btVector3(half.x, half.y, half.z));
    btCollisionObject rawProbe;
    rawProbe.setCollisionShape(&rawBox);
    std::vector<const btCollisionObject*> rawHits;
    // More room than the arena's 50 colliders need, so the raw side does not grow its list while
    // it is timed.
    rawHits.reserve(64);
    RawOverlap raw(rawHits);
    raw.probe = &rawProbe;
    // Bullet's constructor takes w last, whereas glm's takes it first.
    const btQuaternion rawTurn(turn.x, turn.y, turn.z, turn.w);

    const auto ours = [&] {
        std::size_t found = 0;
        for (const glm::vec3& p : points) found += arena.physics.overlapBox(p, half, turn).size();
        benchmark::DoNotOptimize(found);
    };
    const auto theirs = [&] {
        std::size_t found = 0;
        for (const glm::vec3& p : points) {
            rawHits.clear();
            rawProbe.setWorldTransform(btTransform(rawTurn, btVector3(p.x, p.y, p.z)));
            bullet.contactTest(&rawProbe, raw);
            found += rawHits.size();
        }
        benchmark::DoNotOptimize(found);
    };
    // Both must see the same world: the same number of hits per probe.
    for (const glm::vec3& p : points) {
        rawHits.clear();
        rawProbe.setWorldTransform(btTransform(rawTurn, btVector3(p.x, p.y, p.z)));
        bullet.contactTest(&rawProbe, raw);
        // Only the counts are compared, not which objects were hit. This pass also runs each probe
        // once through both paths before timing starts.
        if (rawHits.size() != arena.physics.overlapBox(p, half, turn).size()) {
            state.SkipWithError("our overlap and Bullet's disagree");
            return;
        }
    }

    Tally tally;
    bool oursFirst = true;
    for (auto _ : state) {
        const long before = allocationCount();
        if (oursFirst) {
            tally.oursNs += timeNs(ours);
            // Read before Bullet's batch runs, so its allocations aren't charged to our layer; the
            // other branch takes a fresh reading after Bullet's batch for the same reason.
            tally.allocations += allocationCount() - before;
            tally.bulletNs += timeNs(theirs);
        } else {
            tally.bulletNs += timeNs(theirs);
            const long mid = allocationCount();
            tally.oursNs += timeNs(ours);
            tally.allocations += allocationCount() - mid;
        }
        // Whichever side runs second finds the caches warmed by the first, so swapping the order
        // shares that advantage.
        oursFirst = !oursFirst;
        tally.queries += static_cast<long>(points.size());
    }
    tally.report(state);
}
BENCHMARK(BM_OverlapBoxOursVersusBullet)->Unit(benchmark::kMicrosecond);

void BM_RaycastOursVersusBullet(benchmark::State& state) {
    if (!allocationsAreCounted()) {
        state.SkipWithError("operator new is not being counted");
        return;
    }
    Arena arena;
    btDiscreteDynamicsWorld& bullet = arena.physics.bulletWorld();
    const auto points = probePoints();
    // Unit length makes reach a true distance. The ray drops about 0.17 per unit, so from y = 0.6
    // it meets the floor after roughly 3.5 units unless something stops it sooner, well within the
    // reach of 12.
    const glm::vec3 direction = glm::normalize(glm::vec3(1.f, -0.2f, 0.6f));
    const float reach = 12.f;

    const auto ours = [&] {
        float total = 0.f;
        for (const glm::vec3& p : points)
            if (const auto hit = arena.physics.raycast(p, direction, reach)) total += hit->distance;
        benchmark::DoNotOptimize(total);
    };
    const auto theirs = [&] {
        float total = 0.f;
        for (const glm::vec3& p : points) {
            const btVector3 from(p.x, p.y, p.z);
            const glm::vec3 end = p + direction * reach;
            const btVector3 to(end.x, end.y, end.z);
            // A new callback for each ray, because it keeps the closest fraction found so far, and
            // a reused one would reject farther hits of later rays.
            btCollisionWorld::ClosestRayResultCallback nearest(from, to);
            // Selects the GJK convex cast in place of Bullet's default sub-simplex one.
            nearest.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
            bullet.rayTest(from, to, nearest);
            // The fraction runs from 0 to 1 along the segment, so 0.25 of a reach of 12 is a
            // distance of 3, comparable with the distance our raycast returns.
            if (nearest.hasHit()) total += nearest.m_closestHitFraction * reach;
        }
        benchmark::DoNotOptimize(total);
    };

    Tally tally;
    bool oursFirst = true;
    for (auto _ : state) {
        if (oursFirst) {
            const long before = allocationCount();
            tally.oursNs += timeNs(ours);
            tally.allocations += allocationCount() - before;
            tally.bulletNs += timeNs(theirs);
        } else {
            tally.bulletNs += timeNs(theirs);
            const long before = allocationCount();
            tally.oursNs += timeNs(ours);
            tally.allocations += allocationCount() - before;
        }
        oursFirst = !oursFirst;
        tally.queries += static_cast<long>(points.size());
    }
    tally.report(state);
}
BENCHMARK(BM_RaycastOursVersusBullet)->Unit(benchmark::kMicrosecond);

// One physics step of the arena: sync, Bullet's step, write-back, the trigger pass.
void BM_ArenaStep(benchmark::State& state) {
    if (!allocationsAreCounted()) {
        state.SkipWithError("operator new is not being counted");
        return;
    }
    Arena arena;
    long allocations = 0;
    long steps = 0;
    for (auto _ : state) {
        const long before = allocationCount();
        // Calls the step directly instead of through runFrame, which leaves the rest of the frame
        // out of the timing; 0.02 s matches the frames run while the arena was set up.
        arena.physics.physicsStep(arena.world, 0.02f);
        allocations += allocationCount() - before;
        ++steps;
    }
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}
BENCHMARK(BM_ArenaStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
