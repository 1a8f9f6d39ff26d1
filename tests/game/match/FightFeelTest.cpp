// The fight as a player sees it in the shipped ring: blows, throws and walking never carry a
// fighter out through the ropes or into the other one, the camera keeps both in the picture
// on a narrow screen, and the knock-out slows time and closes in.
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/DamageObject.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/PlayerCombat.h"
#include "game/core/PlayerMovement.h"
#include "game/core/PlayerSpawn_sh12.h"
#include "game/opponents/CameraFollow.h"
#include "game/opponents/EnemyAI.h"
#include "game/opponents/FightFraming.h"
#include "game/opponents/Opponents_EG12.h"
#include "tests/game/match/MatchWorld.h"

namespace match_test {
namespace {

// The ropes of the shipped ring, and the canvas's height.
constexpr float kRopeX = 6.1f;
constexpr float kRopeZ = 3.7f;

struct Ring : MatchWorld {
    explicit Ring(int width = 1280, int height = 720) {
        auto* screen = services().get<engine::Screen>();
        screen->width = width;
        screen->height = height;
        scenes().loadSceneNow("Game_myown");
        adoptInterface();
        frame();
        play("+1 click 100 on StartButton\n");
        seconds(5.5);  // the mission dialog, then the five-second hold
    }
    engine::Object& player() { return *game::PlayerSpawn_sh12::instance->player; }
    engine::Object& opponent() { return *game::Opponents_EG12::Opponent; }
    game::EnemyAI& ai() { return *opponent().component<game::EnemyAI>(); }
    // Puts a fighter somewhere at rest.
    void place(engine::Object& fighter, glm::vec3 at) {
        auto* body = fighter.component<engine::RigidBody>();
        body->movePosition(at);
        body->setVelocity(glm::vec3(0.f));
        fighter.transform().setPosition(at);
    }
    void expectOnTheCanvas(engine::Object& fighter, const std::string& what) {
        const glm::vec3 p = fighter.transform().position();
        EXPECT_LT(std::abs(p.x), kRopeX - 0.3f) << what << " x " << p.x;
        EXPECT_LT(std::abs(p.z), kRopeZ - 0.3f) << what << " z " << p.z;
        EXPECT_NEAR(p.y, 0.f, 0.15f) << what << ": lying on the canvas";
        // Not a limb through the ropes either: every part of the model is inside them.
        float outermost = -1e9f;
        std::string part;
        forEachPart(fighter, [&](engine::Object& o) {
            const glm::vec3 at = o.transform().position();
            const float out = std::max(std::abs(at.x) - kRopeX, std::abs(at.z) - kRopeZ);
            if (out > outermost) {
                outermost = out;
                part = o.name();
            }
        });
        EXPECT_LT(outermost, 0.f) << what << ": the " << part << " lies beyond the ropes";
    }
    template <class F>
    static void forEachPart(engine::Object& o, const F& f) {
        if (o.component<engine::MeshRenderer>()) f(o);
        for (engine::Object* child : o.children()) forEachPart(*child, f);
    }
};

game::DamageObject knockdownBlow(engine::Object& from) {
    game::DamageObject d;
    d.animTrigger = "Kick3";
    d.damage = 1;
    d.knockDown = true;
    d.DefenceOverride = true;
    d.inflictor = from.ref();
    return d;
}

TEST(FightFeel, AKnockdownLandsTheVictimOnTheCanvasInsideTheRopes) {
    struct Case {
        const char* where;
        float victimX, attackerX;  // the blow sends the victim towards +x or -x
    };
    for (const Case c : {Case{"mid-ring", 0.5f, -0.5f}, Case{"at the left ropes", 5.0f, 4.0f},
                         Case{"at the right ropes", -5.0f, -4.0f}}) {
        Ring r;
        r.ai().enableAI = false;
        r.place(r.opponent(), {c.victimX, 0.f, 0.f});
        r.place(r.player(), {c.attackerX, 0.f, 0.f});
        r.frames(2);
        r.ai().Hit(knockdownBlow(r.player()));
        r.seconds(3.0);
        r.expectOnTheCanvas(r.opponent(), std::string("the opponent knocked down ") + c.where);
        // And the player's own knockdown, the other way round.
        r.place(r.player(), {c.victimX, 0.f, 0.f});
        r.place(r.opponent(), {c.attackerX, 0.f, 0.f});
        r.seconds(2.0);
        r.player().component<game::PlayerCombat>()->Hit(knockdownBlow(r.opponent()));
        r.seconds(3.0);
        r.expectOnTheCanvas(r.player(), std::string("the player knocked down ") + c.where);
    }
}

TEST(FightFeel, ABodyThrownAtACornerStaysIn) {
    Ring r;
    r.ai().enableAI = false;
    for (const glm::vec3 throwAt : {glm::vec3(9.f, 4.f, 9.f), glm::vec3(-9.f, 4.f, -9.f), glm::vec3(-12.f, 2.f, 6.f)}) {
        r.place(r.opponent(), {0.f, 0.f, 0.f});
        r.frame();
        r.opponent().component<engine::RigidBody>()->setVelocity(throwAt);
        r.seconds(2.5);
        r.expectOnTheCanvas(r.opponent(), "thrown towards " + std::to_string(throwAt.x) + ", " + std::to_string(throwAt.z));
    }
}

TEST(FightFeel, FightersWalkingIntoEachOtherKeepTheirDistance) {
    Ring r;
    r.ai().SetEnemyTactic(game::ENEMYTACTIC::ENGAGE);
    r.ai().attackInterval = 1000.f;  // it only walks in
    // Two capsules side by side: closer than that they overlap.
    const float touching = 2.f * r.player().component<engine::CapsuleCollider>()->radius;
    auto* movement = r.player().component<game::PlayerMovement>();
    float closest = 1e9f;
    for (int i = 0; i < 180; ++i) {
        // The player pushes towards the opponent (screen right is world -x).
        const float towards = r.opponent().transform().position().x < r.player().transform().position().x ? 1.f : -1.f;
        movement->InputEvent({towards, 0.f});
        r.frame();
        const glm::vec3 a = r.player().transform().position(), b = r.opponent().transform().position();
        closest = std::min(closest, glm::length(glm::vec2(a.x - b.x, a.z - b.z)));
    }
    EXPECT_GE(closest, touching) << "the two capsules sank into each other";
}

// Both fighters on the screen with a margin, on a 4:3 tablet as on a wide phone.
TEST(FightFeel, TheCameraKeepsBothFightersInViewOnEveryShape) {
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(2400, 1080)}) {
        Ring r(size.x, size.y);
        r.ai().enableAI = false;
        r.place(r.player(), {-4.5f, 0.f, 0.f});
        r.place(r.opponent(), {4.5f, 0.f, 0.f});
        r.seconds(3.0);
        const engine::Camera* camera = engine::Camera::main(r.world());
        ASSERT_NE(camera, nullptr);
        for (engine::Object* fighter : {&r.player(), &r.opponent()})
            for (const float up : {0.1f, 1.8f}) {
                const glm::vec3 s = camera->worldToScreen(fighter->transform().position() + glm::vec3(0.f, up, 0.f));
                EXPECT_GT(s.x, 0.f) << fighter->name() << " at " << size.x << "x" << size.y;
                EXPECT_LT(s.x, static_cast<float>(size.x)) << fighter->name() << " at " << size.x << "x" << size.y;
                EXPECT_GT(s.y, 0.f) << fighter->name();
                EXPECT_LT(s.y, static_cast<float>(size.y)) << fighter->name();
            }
    }
}

TEST(FightFeel, TheKnockOutSlowsTimeAndTheCameraClosesInOnTheFall) {
    Ring r;
    auto* framing = r.objects().find<game::FightFraming>();
    ASSERT_NE(framing, nullptr);
    auto* follow = r.objects().find<game::CameraFollow>();
    EXPECT_EQ(follow->target, framing->focus()) << "the follow rule follows the framing's focus";
    r.opponent().component<game::Health_agwrhone>()->SubstractHealth(1000);
    r.frame();
    EXPECT_LT(r.time().scale(), 1.f) << "the finishing blow plays in slow motion";
    EXPECT_EQ(framing->fallen(), r.opponent().ref());
    r.seconds(1.0);
    EXPECT_LT(follow->distanceToTarget, framing->baseDistance()) << "the camera closed in on the fall";
    const glm::vec3 focus = framing->focus()->transform().position();
    EXPECT_LT(std::abs(focus.x - r.opponent().transform().position().x),
              std::abs(focus.x - r.player().transform().position().x)) << "framed on the fallen fighter";
    r.seconds(3.0);
    EXPECT_EQ(r.time().scale(), 1.f) << "then the fight's own time comes back";
}

// In the brawl the player's knock-out ends the fight while the gang stands on: the camera
// frames the fallen player, also where they lie against the wave's barrier, at which the
// camera stops while the wave fights, and it stays on them until the result.
TEST(FightFeel, TheCameraFramesAKnockedOutPlayerInTheBrawl) {
    MatchWorld b;
    b.scenes().loadSceneNow("Waves");
    b.frames(2);
    engine::Object& player = *game::PlayerSpawn_sh12::instance->player;
    auto* body = player.component<engine::RigidBody>();
    const glm::vec3 atTheBarrier(-7.2f, 0.f, 0.5f);
    body->movePosition(atTheBarrier);
    body->setVelocity(glm::vec3(0.f));
    b.seconds(1.0);
    player.component<game::Health_agwrhone>()->SubstractHealth(1000);
    auto* framing = b.objects().find<game::FightFraming>();
    ASSERT_NE(framing, nullptr);
    EXPECT_EQ(framing->fallen(), player.ref());
    const auto expectFramed = [&](const char* when) {
        const engine::Camera* camera = engine::Camera::main(b.world());
        ASSERT_NE(camera, nullptr);
        const glm::vec3 s = camera->worldToScreen(player.transform().position() + glm::vec3(0.f, 0.3f, 0.f));
        EXPECT_GT(s.x, 1280.f * 0.25f) << when;
        EXPECT_LT(s.x, 1280.f * 0.75f) << when << ": the fallen player is off to the side";
        EXPECT_GT(s.y, 0.f) << when;
        EXPECT_LT(s.y, 720.f) << when;
    };
    b.seconds(1.5);
    expectFramed("in the slow motion");
    b.seconds(2.5);
    expectFramed("after the knock-out's moment, until the result");
}

}  // namespace
}  // namespace match_test
