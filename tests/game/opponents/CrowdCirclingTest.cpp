// The opponents that wait their turn: spread on rings around the player, clear of the
// camera's line to the player, never more attackers than the registry allows, and the next in
// line steps in when an attacker falls.
#include <algorithm>
#include <cmath>

#include "game/core/Health_agwrhone.h"
#include "game/opponents/CrowdCircling.h"
#include "game/opponents/CrowdRing.h"
#include "tests/game/opponents/OpponentTestKit.h"

using namespace game;
using game::test::OpponentWorld;

namespace {

constexpr float kPi = 3.14159265f;

// Degrees between a ground direction and the direction towards the camera.
float degreesFromCamera(glm::vec2 offset, glm::vec2 towardsCamera) {
    const float c = glm::dot(glm::normalize(offset), glm::normalize(towardsCamera));
    return std::acos(std::clamp(c, -1.f, 1.f)) * 180.f / kPi;
}

float closestPair(const std::vector<glm::vec2>& points) {
    float closest = 1e9f;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j) closest = std::min(closest, glm::length(points[i] - points[j]));
    return closest;
}

// Without a wave system the registry lets three opponents attack at once.
constexpr int kAttackers = EnemyManager::kDefaultMaxAttackers;

struct Crowd : OpponentWorld {
    explicit Crowd(int waiting) {
        player = &makePlayer({0.f, 0.f, 0.f});
        // A player who stands still holds their ground; the attackers do not shove them about.
        player->component<engine::RigidBody>()->setKinematic(true);
        // They come in a bunch from screen right, as a wave does.
        for (int i = 0; i < waiting + kAttackers; ++i) {
            EnemyAI& ai = makeOpponent({-2.5f - 0.7f * static_cast<float>(i / 2), 0.f, i % 2 ? 0.6f : -0.6f});
            ai.object().addComponent<CrowdCircling>();
            opponents.push_back(&ai);
        }
        runSeconds(0.2);
        EnemyManager::SetEnemyTactics();
    }
    int engaging() const {
        int n = 0;
        for (const EnemyAI* ai : opponents)
            if (!ai->isDead && ai->enemyTactic == ENEMYTACTIC::ENGAGE) ++n;
        return n;
    }
    std::vector<EnemyAI*> waiters() const {
        std::vector<EnemyAI*> out;
        for (EnemyAI* ai : opponents)
            if (!ai->isDead && ai->enemyTactic != ENEMYTACTIC::ENGAGE) out.push_back(ai);
        return out;
    }
    // Runs, checking the attacker limit every frame; false on the first frame over it.
    bool runWithinLimit(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            frame(1.0 / 60);
            if (engaging() > kAttackers) return false;
        }
        return true;
    }

    engine::Object* player = nullptr;
    std::vector<EnemyAI*> opponents;
};

}  // namespace

// The plan itself, for crowds small and large, on an open floor and on a narrow boardwalk.
TEST(CrowdRing, PlacesAreApartAndClearOfTheCameraLine) {
    struct Case {
        int count;
        float minDepth, maxDepth;
        glm::vec2 towardsCamera;
    };
    for (const Case c : {Case{1, -1e6f, 1e6f, {0.f, 1.f}}, Case{3, -1e6f, 1e6f, {0.f, 1.f}}, Case{5, -3.f, 3.f, {0.f, 1.f}},
                         Case{8, -3.f, 3.f, {0.f, 1.f}}, Case{12, -1e6f, 1e6f, {0.6f, 0.8f}}}) {
        RingShape shape;
        shape.minDepth = c.minDepth;
        shape.maxDepth = c.maxDepth;
        std::vector<RingPlace> places;
        const glm::vec2 centre(1.f, 0.f);
        ASSERT_EQ(CrowdRing::plan(centre, c.towardsCamera, shape, c.count, places), c.count) << c.count;
        ASSERT_EQ(places.size(), static_cast<std::size_t>(c.count));
        // However the ring has turned while they circle.
        for (const float turn : {-1.f, 0.f, 1.f}) {
            std::vector<glm::vec2> at;
            for (const RingPlace& p : places) {
                const glm::vec2 q = CrowdRing::position(centre, p, turn);
                at.push_back(q);
                const float off = degreesFromCamera(q - centre, c.towardsCamera);
                EXPECT_GE(off, shape.blindAngle - 0.5f) << c.count << " waiting: a place on the camera's line";
                EXPECT_LE(off, 180.f - shape.hiddenAngle + 0.5f) << c.count << " waiting: a place hidden behind the player";
                EXPECT_GE(q.y, c.minDepth - 1e-3f) << c.count << " waiting: off the floor";
                EXPECT_LE(q.y, c.maxDepth + 1e-3f) << c.count << " waiting: off the floor";
                EXPECT_GE(glm::length(q - centre), shape.radius - 1e-3f);
            }
            if (c.count > 1) EXPECT_GE(closestPair(at), shape.spacing - 1e-3f) << c.count << " waiting, turn " << turn;
        }
    }
}

TEST(CrowdRing, EachWaiterGetsItsOwnPlaceWithoutCrossingTheOthers) {
    std::vector<RingPlace> places;
    ASSERT_EQ(CrowdRing::plan({0.f, 0.f}, {0.f, 1.f}, RingShape{}, 4, places), 4);
    // Four standing in a row on screen right (world -x), in no particular order.
    const std::vector<glm::vec2> waiters{{-3.f, 1.f}, {-3.f, -1.f}, {-2.f, 0.f}, {-4.f, 0.f}};
    std::vector<int> placeOf;
    CrowdRing::assign({0.f, 0.f}, waiters, places, placeOf);
    std::vector<int> sorted = placeOf;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3})) << "one place each";
    // More waiters than places: the ones left over get none, nobody shares.
    places.pop_back();
    CrowdRing::assign({0.f, 0.f}, waiters, places, placeOf);
    EXPECT_EQ(std::count(placeOf.begin(), placeOf.end(), -1), 1);
}

TEST(CrowdCircling, WaitingOpponentsSpreadRoundThePlayerWithinTheAttackerLimit) {
    for (const int waiting : {3, 5, 8}) {
        Crowd c(waiting);
        ASSERT_TRUE(c.runWithinLimit(12.0)) << waiting << " waiting: more attackers than the registry allows";
        const auto waiters = c.waiters();
        ASSERT_EQ(waiters.size(), static_cast<std::size_t>(waiting));
        std::vector<glm::vec2> at;
        for (const EnemyAI* ai : waiters) {
            const auto* circling = ai->object().component<CrowdCircling>();
            EXPECT_TRUE(circling->hasPlace()) << waiting << " waiting: " << ai->object().name();
            const glm::vec3 p = ai->transform().position();
            at.emplace_back(p.x, p.z);
            const glm::vec3 goal = circling->goal();
            EXPECT_LT(glm::length(glm::vec2(goal.x - p.x, goal.z - p.z)), 0.6f) << waiting << " waiting: not at its place";
            // Out of the camera's line of sight to the player (the camera looks from +z),
            // allowing for the ring's sway and a body's give.
            EXPECT_GE(degreesFromCamera({p.x, p.z}, {0.f, 1.f}), 40.f) << waiting << " waiting: in front of the camera";
            EXPECT_GE(glm::length(glm::vec2(p.x, p.z)), 2.4f) << waiting << " waiting: pressing in";
        }
        EXPECT_GE(closestPair(at), 1.3f) << waiting << " waiting: two stand on one spot";
    }
}

TEST(CrowdCircling, AWaitingOpponentStepsInWhenAnAttackerFalls) {
    for (const int waiting : {3, 5, 8}) {
        Crowd c(waiting);
        ASSERT_TRUE(c.runWithinLimit(4.0));
        EnemyAI* fallen = nullptr;
        for (EnemyAI* ai : c.opponents)
            if (ai->enemyTactic == ENEMYTACTIC::ENGAGE) fallen = ai;
        ASSERT_NE(fallen, nullptr);
        const auto before = c.waiters();
        fallen->component<Health_agwrhone>()->SubstractHealth(1000);
        EXPECT_EQ(c.engaging(), kAttackers) << waiting << " waiting: the freed place is dealt at once";
        EnemyAI* steppedIn = nullptr;
        for (EnemyAI* ai : before)
            if (ai->enemyTactic == ENEMYTACTIC::ENGAGE) steppedIn = ai;
        ASSERT_NE(steppedIn, nullptr) << waiting << " waiting";
        const float attackedBefore = steppedIn->lastAttackTime;
        ASSERT_TRUE(c.runWithinLimit(0.5));
        EXPECT_FALSE(steppedIn->object().component<CrowdCircling>()->hasPlace()) << "it left the ring";
        EXPECT_TRUE(c.runUntil([&] { return steppedIn->lastAttackTime != attackedBefore; }, 6.0))
            << waiting << " waiting: the one that stepped in never attacked";
        EXPECT_LE(c.engaging(), kAttackers);
    }
}
