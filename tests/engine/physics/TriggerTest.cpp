// Triggers: enter, stay and exit on both objects, for the ways a collider comes to overlap a
// trigger; body ownership; colliders that leave; the collision matrix; callbacks that change
// the world while events are being delivered.
#include <cstdint>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Component;

// Writes down every trigger callback its object receives.
struct TriggerRecorder : Component {
    struct Entry {
        engine::TriggerPhase phase;
        const Component* other;
        std::uint64_t step;
    };
    std::vector<Entry> entries;

    void onTriggerEnter(Component& other) override { add(engine::TriggerPhase::Enter, other); }
    void onTriggerStay(Component& other) override { add(engine::TriggerPhase::Stay, other); }
    void onTriggerExit(Component& other) override { add(engine::TriggerPhase::Exit, other); }
    void add(engine::TriggerPhase phase, Component& other) {
        entries.push_back({phase, &other, engine::test::TestWorld::physicsStepCount(world())});
    }
    int count(engine::TriggerPhase phase) const {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.phase == phase; }));
    }
};

// Moves its object by a fixed velocity each physics step, as game code moves a hit box.
struct Slide : Component {
    glm::vec3 velocity{0.f};
    void onPhysicsStep() override { transform().translate(velocity * time().delta()); }
};

class TriggerTest : public PhysicsFixture {
protected:
    TriggerRecorder& recorderOn(engine::Collider& c) { return c.object().addComponent<TriggerRecorder>(); }
};

// One enter, then a stay every step, then one exit; all from `other`, on consecutive steps.
void expectOnePassage(const TriggerRecorder& recorder, const Component& other) {
    const auto& e = recorder.entries;
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e.front().phase, engine::TriggerPhase::Enter);
    EXPECT_EQ(e.back().phase, engine::TriggerPhase::Exit);
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].other, &other) << "entry " << i;
        if (i > 0 && i + 1 < e.size()) {
            EXPECT_EQ(e[i].phase, engine::TriggerPhase::Stay) << "entry " << i;
        }
        if (i > 0) {
            EXPECT_EQ(e[i].step, e[i - 1].step + 1) << "entry " << i;
        }
    }
}

enum class Mover { Body, TriggerOnKinematicBody, TriggerMovedByGame };

struct PassageCase {
    const char* what;
    bool zoneIsTrigger;
    Mover mover;
};

TEST_F(TriggerTest, EnterAndExitArriveOnceEachWithStaysBetweenOnBothObjects) {
    const PassageCase cases[] = {
        {"a body through a trigger zone", true, Mover::Body},
        {"a trigger under a kinematic body past a solid box", false, Mover::TriggerOnKinematicBody},
        {"a trigger moved by game code through a trigger zone", true, Mover::TriggerMovedByGame},
    };
    const glm::vec3 velocity{5.f, 0.f, 0.f};
    for (const PassageCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::test::TestWorld w;
        w.services().emplace<engine::PhysicsWorld>();
        engine::Object& zone = w.objects().createObject("zone");
        auto& zoneShape = zone.addComponent<engine::BoxCollider>();
        zoneShape.size = {2.f, 2.f, 2.f};
        zoneShape.isTrigger = c.zoneIsTrigger;
        auto& zoneLog = zone.addComponent<TriggerRecorder>();

        engine::Object& root = w.objects().createObject("mover");
        root.transform().setPosition({-3.f, 0.f, 0.f});
        engine::Object* holder = &root;
        if (c.mover == Mover::TriggerOnKinematicBody) {
            auto& body = root.addComponent<engine::RigidBody>();
            body.setKinematic(true);
            body.setVelocity(velocity);
            holder = &w.objects().createObject("hit box", &root);
        } else if (c.mover == Mover::Body) {
            auto& body = root.addComponent<engine::RigidBody>();
            body.setUseGravity(false);
            body.setVelocity(velocity);
        } else {
            root.addComponent<Slide>().velocity = velocity;
        }
        auto& moverShape = holder->addComponent<engine::SphereCollider>();
        moverShape.radius = 0.5f;
        moverShape.isTrigger = c.mover != Mover::Body;
        auto& moverLog = holder->addComponent<TriggerRecorder>();

        for (int i = 0; i < 80; ++i) w.runFrame(kStep);  // from x = −3 to x = 5
        expectOnePassage(zoneLog, moverShape);
        expectOnePassage(moverLog, zoneShape);
        // Overlapping from x = −1.5 to 1.5 at 0.1 a step: about 30 steps.
        EXPECT_NEAR(static_cast<int>(zoneLog.entries.size()), 31, 2);
        ASSERT_EQ(zoneLog.entries.size(), moverLog.entries.size());
        for (std::size_t i = 0; i < zoneLog.entries.size(); ++i)
            EXPECT_EQ(zoneLog.entries[i].step, moverLog.entries[i].step);
    }
}

TEST_F(TriggerTest, TheCollidersOfOneBodyNeverTriggerEachOther) {
    ground();
    engine::RigidBody& fighter = capsuleBody("fighter", {0.f, 1.f, 0.f});
    engine::Object& hand = objects().createObject("hand", &fighter.object());
    hand.transform().setLocalPosition({0.4f, 0.5f, 0.f});  // inside the fighter's own capsule
    auto& fist = hand.addComponent<engine::SphereCollider>();
    fist.radius = 0.3f;
    fist.isTrigger = true;
    auto& fistLog = hand.addComponent<TriggerRecorder>();
    engine::RigidBody& opponent = capsuleBody("opponent", {1.1f, 1.f, 0.f});
    steps(20);

    // Only the opponent, whose capsule reaches the fist; never the fighter's own capsule, and
    // the fist never pushes its own body away.
    ASSERT_FALSE(fistLog.entries.empty());
    for (const auto& e : fistLog.entries) EXPECT_EQ(&e.other->object(), &opponent.object());
    EXPECT_NEAR(fighter.transform().position().x, 0.f, 1e-3f);
}

TEST_F(TriggerTest, ATriggerUnderABodyIsTestedWhereTheBodyEndsTheStep) {
    engine::Object& fighter = object("fighter", {0.f, 0.f, 0.f});
    auto& body = fighter.addComponent<engine::RigidBody>();
    body.setKinematic(true);
    engine::Object& hand = objects().createObject("hand", &fighter);
    hand.transform().setLocalPosition({1.f, 0.f, 0.f});
    auto& fist = hand.addComponent<engine::SphereCollider>();
    fist.radius = 0.3f;
    fist.isTrigger = true;
    auto& fistLog = hand.addComponent<TriggerRecorder>();
    sphere("target", {3.f, 0.f, 0.f}, 0.5f);
    steps(2);
    ASSERT_TRUE(fistLog.entries.empty());

    body.movePosition({2.f, 0.f, 0.f});  // the fist lands on the target in this step
    steps(1);
    ASSERT_EQ(fistLog.entries.size(), 1u);
    EXPECT_EQ(fistLog.entries[0].phase, engine::TriggerPhase::Enter);
    EXPECT_EQ(fistLog.entries[0].step + 1, physicsStepCount());  // the count goes up after the step
}

TEST_F(TriggerTest, AColliderThatLeavesEndsItsOverlapsWithoutAnExit) {
    engine::BoxCollider& zone = box("zone", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f});
    zone.isTrigger = true;
    auto& zoneLog = recorderOn(zone);
    engine::SphereCollider& ball = sphere("ball", {0.f, 0.f, 0.f}, 0.5f);
    steps(3);
    EXPECT_EQ(zoneLog.count(engine::TriggerPhase::Enter), 1);
    EXPECT_EQ(physics.triggerPairCount(), 1u);

    ball.setEnabled(false);
    steps(3);
    EXPECT_EQ(zoneLog.count(engine::TriggerPhase::Exit), 0);
    EXPECT_EQ(physics.triggerPairCount(), 0u);

    ball.setEnabled(true);
    zoneLog.entries.clear();
    steps(1);
    ASSERT_EQ(zoneLog.entries.size(), 1u);
    EXPECT_EQ(zoneLog.entries[0].phase, engine::TriggerPhase::Enter);
}

TEST_F(TriggerTest, LayersThatDoNotCollideDoNotTrigger) {
    physics.setLayersCollide(engine::layer::Player, engine::layer::Environment, false);
    engine::BoxCollider& zone = box("zone", {0.f, 0.f, 0.f}, {4.f, 2.f, 2.f}, engine::layer::Environment);
    zone.isTrigger = true;
    auto& zoneLog = recorderOn(zone);
    engine::SphereCollider& player = sphere("player", {-1.f, 0.f, 0.f}, 0.5f, engine::layer::Player);
    engine::SphereCollider& enemy = sphere("enemy", {1.f, 0.f, 0.f}, 0.5f, engine::layer::Enemy);
    auto& playerLog = recorderOn(player);
    steps(2);
    ASSERT_EQ(zoneLog.count(engine::TriggerPhase::Enter), 1);
    EXPECT_EQ(zoneLog.entries[0].other, &enemy);
    EXPECT_TRUE(playerLog.entries.empty());
}

// Disables the other collider as soon as it enters: the world changes mid-delivery.
struct Disabler : Component {
    void onTriggerEnter(Component& other) override { other.setEnabled(false); }
};

TEST_F(TriggerTest, CallbacksMayDisableCollidersWhileEventsAreDelivered) {
    engine::BoxCollider& zone = box("zone", {0.f, 0.f, 0.f}, {4.f, 2.f, 2.f});
    zone.isTrigger = true;
    zone.object().addComponent<Disabler>();
    engine::SphereCollider& a = sphere("a", {-1.f, 0.f, 0.f}, 0.5f);
    engine::SphereCollider& b = sphere("b", {1.f, 0.f, 0.f}, 0.5f);
    auto& aLog = recorderOn(a);
    auto& bLog = recorderOn(b);
    steps(3);
    // Each left in the zone's enter, before its own side heard of it, and never came back.
    EXPECT_FALSE(a.inSimulation());
    EXPECT_FALSE(b.inSimulation());
    EXPECT_TRUE(aLog.entries.empty());
    EXPECT_TRUE(bLog.entries.empty());
    EXPECT_EQ(physics.triggerPairCount(), 0u);
}

}  // namespace
}  // namespace physics_test
