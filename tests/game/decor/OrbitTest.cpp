// The opening orbit of the fight camera: one full turn round the ring in 4 s while the
// fighters are held, then the follow camera takes the rig, and the orbit stays off.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "game/decor/RotateAround_EG12.h"
#include "game/opponents/CameraFollow.h"
#include "tests/game/decor/DecorWorld.h"

namespace decor_test {
namespace {

class Orbit : public ::testing::Test {
protected:
    Orbit() {
        player.setTag("Player");
        player.transform().setPosition({2.f, 0.f, 0.f});
        centre.transform().setPosition({0.f, 1.f, 0.f});
        follow = &rig.addComponent<game::CameraFollow>();
        follow->MinLeft = 10.f;
        follow->MaxRight = -10.f;
        orbit = &rig.addComponent<game::RotateAround_EG12>();
        orbit->target = centre.ref();
        // The fighter was there first: the follow camera has placed the rig behind it.
        start = rig.transform().position();
        startRotation = game::CameraFollow::orientation(follow->viewAngle);
        d.frames(1);  // the orbit's first frame: 1/60 s, 1.5 degrees
    }
    // Where the rig should be after turning `degrees` round the centre.
    glm::vec3 turned(float degrees) const {
        const glm::vec3 c = centre.transform().position();
        return c + glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * (start - c);
    }

    DecorWorld d;
    engine::Object& player = d.objects().createObject("Player");
    engine::Object& centre = d.objects().createObject("RingCentre");
    engine::Object& rig = d.objects().createObject("GameCamera");
    game::CameraFollow* follow = nullptr;
    game::RotateAround_EG12* orbit = nullptr;
    glm::vec3 start{0.f};
    glm::quat startRotation{1.f, 0.f, 0.f, 0.f};
};

TEST_F(Orbit, TurnsOnceRoundTheRingInFourSecondsThenTheFollowCameraTakesOver) {
    EXPECT_TRUE(orbit->Check);
    EXPECT_FALSE(follow->enabled()) << "the follow camera waits while the orbit runs";
    EXPECT_EQ(start, glm::vec3(2.f, -5.f, 5.f)) << "the orbit starts from where the follow camera placed the rig";
    EXPECT_NEAR(glm::distance(rig.transform().position(), turned(1.5f)), 0.f, 1e-3f);
    EXPECT_NEAR(std::abs(glm::dot(rig.transform().rotation(),
                                  glm::angleAxis(glm::radians(1.5f), glm::vec3(0, 1, 0)) * startRotation)), 1.f, 1e-5f)
        << "facing the way the follow camera faces, turning with the orbit";

    const struct {
        double at;
        float degrees;
    } turns[] = {{1.0, 90.f}, {2.0, 180.f}, {3.0, 270.f}};
    double now = 0.0;
    for (const auto& t : turns) {
        d.seconds(t.at - now);
        now = t.at;
        SCOPED_TRACE(t.at);
        EXPECT_NEAR(glm::distance(rig.transform().position(), turned(t.degrees + 1.5f)), 0.f, 0.01f);
        EXPECT_TRUE(orbit->enabled());
    }
    d.seconds(1.1);
    EXPECT_NEAR(glm::distance(rig.transform().position(), start), 0.f, 1e-3f) << "exactly one full turn";
    EXPECT_NEAR(std::abs(glm::dot(rig.transform().rotation(), startRotation)), 1.f, 1e-4f);
    EXPECT_FALSE(orbit->Check);
    EXPECT_FALSE(orbit->enabled());
    EXPECT_TRUE(follow->enabled());

    // From here the follow camera moves the rig, and the orbit stays off.
    player.transform().setPosition({4.f, 0.f, 0.f});
    d.seconds(3.0);
    EXPECT_NEAR(rig.transform().position().x, 4.f, 0.1f);
    EXPECT_FALSE(orbit->enabled());
}

TEST_F(Orbit, HandsOverOnceNotOncePerOrbitFrame) {
    d.seconds(4.2);
    ASSERT_TRUE(follow->enabled());
    // Another camera takes the view (the knock-out framing switches the follow off): no late
    // timer of the orbit may switch it back on.
    follow->setEnabled(false);
    d.seconds(4.5);
    EXPECT_FALSE(follow->enabled());
    EXPECT_FALSE(orbit->isCallPending("ResetValue"));
}

TEST_F(Orbit, WaitsWhileTheGameIsFrozenBehindTheMissionDialog) {
    d.time().setScale(0.f);
    const glm::vec3 before = rig.transform().position();
    d.seconds(3.0);
    EXPECT_EQ(rig.transform().position(), before) << "no turn on a frozen game";
    EXPECT_TRUE(orbit->enabled());
    d.time().setScale(1.f);
    d.seconds(2.0);
    EXPECT_TRUE(orbit->enabled()) << "four seconds of game time, not of the dialog";
    d.seconds(2.2);
    EXPECT_TRUE(follow->enabled());
}

TEST_F(Orbit, ResetValueHandsOverAtOnce) {
    d.seconds(1.0);
    orbit->ResetValue();
    EXPECT_FALSE(orbit->Check);
    EXPECT_FALSE(orbit->enabled());
    EXPECT_TRUE(follow->enabled());
    // The orbit's own 4 s timer is spent with it: it does not hand over a second time.
    follow->setEnabled(false);
    d.seconds(4.0);
    EXPECT_FALSE(follow->enabled());
    EXPECT_FALSE(orbit->enabled());
}

}  // namespace
}  // namespace decor_test
