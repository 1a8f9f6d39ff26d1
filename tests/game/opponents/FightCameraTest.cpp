// The fight camera: the damped follow and its limits, the shake, the slow motion and the
// camera switch.
#include "engine/render/Camera.h"
#include "game/core/UnitAnimator.h"
#include "game/opponents/CamShake.h"
#include "game/opponents/CamSlowMotionDelay_agwrhone.h"
#include "game/opponents/CameraFollow.h"
#include "game/opponents/ChangeCam_EG12.h"
#include "tests/game/opponents/OpponentTestKit.h"

using namespace game;
using game::test::OpponentWorld;

namespace {

// A camera rig with its target. Both objects belong to the world and are held by reference, so the
// rig must not outlive it.
struct Rig {
    explicit Rig(OpponentWorld& w)
        : target(w.objects().createObject("Target")), object(w.objects().createObject("Rig")) {
        follow = &object.addComponent<CameraFollow>();
        // Going by the numbers, MinLeft is the upper limit of x and MaxRight the lower. At 100 and
        // -100 they are too far out to affect a test that does not set its own.
        follow->MinLeft = 100.f;
        follow->MaxRight = -100.f;
        follow->target = target.ref();
    }
    engine::Object& target;
    engine::Object& object;
    CameraFollow* follow = nullptr;
};

}  // namespace

TEST(FightCamera, DampedFollowCoversDampTimesTheFrameOfTheWayAndAllOfItAtLowFrameRates) {
    struct Case {
        double frameTime;
        float fraction;
    };
    // The fraction is three times the frame time, at most 1: 3 / 60 = 0.05 and 3 / 3 = 1. At half
    // a second it would be 1.5, and without the cap the camera would overshoot its target.
    const Case cases[] = {{1.0 / 60, 0.05f}, {1.0 / 3, 1.f}, {1.0 / 2, 1.f}};
    for (const Case& c : cases) {
        OpponentWorld w;
        Rig rig(w);
        w.runFrames(1);  // started: placed at its target, at the origin
        // A z other than the target's shows that the follow leaves the depth alone.
        rig.object.transform().setPosition({0.f, 0.f, 5.f});
        rig.target.transform().setPosition({10.f, 7.f, 0.f});
        w.frame(c.frameTime);
        const glm::vec3 p = rig.object.transform().position();
        EXPECT_NEAR(p.x, 10.f * c.fraction, 1e-4f) << c.frameTime;
        // The way in y is 7 - 5 = 2, so the short frame covers 0.1 of it.
        EXPECT_NEAR(p.y, 2.f * c.fraction, 1e-4f) << "towards the target's y minus heightOffset";
        EXPECT_FLOAT_EQ(p.z, 5.f);
    }
    // Looking along -z, pitched up by 2 atan(viewAngle / 180), without roll.
    const glm::quat q = CameraFollow::orientation(10.f);
    const glm::vec3 forward = q * glm::vec3(0.f, 0.f, 1.f);
    // For a vector of length one the arcsine of y is the pitch. With 10 that is 2 * atan(10 /
    // 180), about 0.111 radians.
    EXPECT_NEAR(std::asin(forward.y), 2.f * std::atan(10.f / 180.f), 1e-4f);
    EXPECT_LT(forward.z, -0.99f);
    EXPECT_NEAR((q * glm::vec3(1.f, 0.f, 0.f)).x, -1.f, 1e-5f) << "screen right is world -x";
}

TEST(FightCamera, HeldBetweenItsLimitsOrAtTheWaveArea) {
    struct Case {
        const char* what;
        float minLeft, maxRight;
        bool area;
        bool useArea;
        float targetX, expectedX;
    };
    // The area at -2 with an offset of 0.5 gives a lower limit of -1.5, which takes the place of
    // -5. When the limits are crossed the lower one is tested first: -6 is below -5 and goes to
    // -5, while 0 is not below it but above -8, and goes to -8.
    const Case cases[] = {
        {"upper limit", 5.f, -5.f, false, false, 10.f, 5.f},
        {"lower limit", 5.f, -5.f, false, false, -10.f, -5.f},
        {"between", 5.f, -5.f, false, false, 2.f, 2.f},
        {"area as lower limit", 5.f, -5.f, true, true, -10.f, -1.5f},
        {"area ignored", 5.f, -5.f, true, false, -10.f, -5.f},
        {"upper below lower, follow below", -8.f, -5.f, false, false, -6.f, -5.f},
        {"upper below lower, follow above", -8.f, -5.f, false, false, 0.f, -8.f},
    };
    for (const Case& c : cases) {
        OpponentWorld w;
        Rig rig(w);
        engine::Object& area = w.objects().createObject("Area");
        area.transform().setPosition({-2.f, 0.f, 0.f});
        auto& box = area.addComponent<engine::BoxCollider>();
        rig.follow->MinLeft = c.minLeft;
        rig.follow->MaxRight = c.maxRight;
        rig.follow->AreaColliderViewOffset = 0.5f;
        rig.follow->UseWaveAreaCollider = c.useArea;
        if (c.area) rig.follow->CurrentAreaCollider = &box;
        rig.target.transform().setPosition({c.targetX, 0.f, 0.f});
        // At a third of a second the follow covers the whole way, so the position shows the limits
        // and no damping.
        w.frame(1.0 / 3);
        EXPECT_NEAR(rig.object.transform().position().x, c.expectedX, 1e-4f) << c.what;
    }
}

TEST(FightCamera, ClearingTheAreaSwitchesTheAreaLimitOffForGood) {
    OpponentWorld w;
    Rig rig(w);
    engine::Object& area = w.objects().createObject("Area");
    area.transform().setPosition({-2.f, 0.f, 0.f});
    auto& box = area.addComponent<engine::BoxCollider>();
    rig.follow->MaxRight = -5.f;
    rig.follow->UseWaveAreaCollider = true;
    rig.follow->CurrentAreaCollider = &box;
    rig.target.transform().setPosition({-10.f, 0.f, 0.f});
    w.frame(1.0 / 3);
    // Held at the area's own x of -2, well before the general limit of -5.
    EXPECT_NEAR(rig.object.transform().position().x, -2.f, 1e-4f);

    rig.follow->CurrentAreaCollider = nullptr;
    // The lost area is noticed during a frame. Setting the collider back without this one would
    // leave the limit on.
    w.frame(1.0 / 3);
    EXPECT_FALSE(rig.follow->UseWaveAreaCollider);
    rig.follow->CurrentAreaCollider = &box;
    w.frame(1.0 / 3);
    // The collider is back but the flag stays off, so the camera goes on to the general limit.
    EXPECT_NEAR(rig.object.transform().position().x, -5.f, 1e-4f);
}

TEST(FightCamera, AShakeLastsTheSquareOfItsTimeAndSamplesTheCurvesBelowIt) {
    struct Case {
        float time;
        int frames;  // at 60 frames per second
    };
    // A time of 0.5 lasts 0.5 * 0.5 = 0.25 s, which is 15 frames. The clock still runs up to 0.5
    // in that span, so it goes at twice the speed of real time.
    for (const Case& c : {Case{1.f, 60}, Case{0.5f, 15}}) {
        OpponentWorld w;
        engine::Object& camera = w.objects().createObject("Camera");
        auto& shake = camera.addComponent<CamShake>();
        shake.time = c.time;
        shake.camShakeX = engine::AnimationCurve({{0.f, 0.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}});  // x = clock
        // The argument scales the curve. As the curve returns its clock, x is twice the clock and
        // its peak comes close to 2 * time.
        shake.DoShake(2.f);
        int shaking = 0;
        float largest = 0.f;
        // Ten frames more than expected, so a shake that runs too long is counted and the return
        // to rest can be seen.
        for (int i = 0; i < c.frames + 10; ++i) {
            const float x = camera.transform().localPosition().x;
            if (i > 0 && x != 0.f) ++shaking;
            largest = std::max(largest, x);
            w.frame(1.0 / 60);
        }
        EXPECT_NEAR(shaking, c.frames, 1) << "time " << c.time;
        EXPECT_LT(largest, 2.f * c.time) << "the clock stays below time";
        // Together with the bound above this shows that the curve is sampled almost up to the end
        // and not cut short.
        EXPECT_GT(largest, 2.f * c.time * 0.9f);
        EXPECT_EQ(camera.transform().localPosition(), glm::vec3(0.f)) << "back in place";
    }
}

TEST(FightCamera, AFighterShakesTheMainCameraItFoundAndFindsTheNextOnceThatOneIsGone) {
    OpponentWorld w;
    engine::Object& fighter = w.objects().createObject("Fighter");
    auto& bridge = w.objects().createObject("Model", &fighter).addComponent<UnitAnimator>();
    // Makes a tagged camera whose curve is constantly 1, so its offset in x equals the strength of
    // the shake, whatever the moment.
    const auto camera = [&w](const std::string& name) -> engine::Object& {
        engine::Object& o = w.objects().createObject(name);
        o.setTag("MainCamera");
        auto& shake = o.addComponent<CamShake>();
        shake.camShakeX = engine::AnimationCurve({{0.f, 1.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});  // x = 1
        return o;
    };
    // The offset is read one frame into the shake. The 40 frames that follow let it end, so that
    // the next call starts from a camera at rest.
    const auto shakenBy = [&](engine::Object& cam) {
        bridge.CamShake(0.5f);
        w.runFrames(1);
        const float x = cam.transform().localPosition().x;
        w.runFrames(40);  // the shake is over
        return x;
    };
    engine::Object& first = camera("FirstCamera");
    EXPECT_FLOAT_EQ(shakenBy(first), 0.5f);

    // Switched off, the first camera is left alone for the one that is on.
    first.setActive(false);
    engine::Object& second = camera("SecondCamera");
    EXPECT_FLOAT_EQ(shakenBy(second), 0.5f);
    // Shows that the request went to the second camera and not to both.
    EXPECT_EQ(first.transform().localPosition(), glm::vec3(0.f));

    // Gone with its scene, the second makes way for a third.
    w.objects().destroy(second);
    // Gives the world a frame to carry out the removal before the next camera is made.
    w.runFrames(1);
    engine::Object& third = camera("ThirdCamera");
    EXPECT_FLOAT_EQ(shakenBy(third), 0.5f);

    // No camera with a shake: the blow shakes nothing and nothing breaks.
    w.objects().destroy(third);
    w.runFrames(1);
    bridge.CamShake(0.5f);
    // Nothing is compared here: the test passes if the call and the frame after it go through.
    w.runFrames(1);
}

TEST(FightCamera, ASecondSlowMotionRequestRestartsTheRealTimeTimer) {
    OpponentWorld w;
    engine::Object& camera = w.objects().createObject("Camera");
    auto& slow = camera.addComponent<CamSlowMotionDelay_agwrhone>();
    // Frames of 10 ms make the counts below easy to read as time: the requests come at 0 s and 0.1
    // s.
    const double frame = 1.0 / 100;
    slow.StartSlowMotionDelay(0.2f);
    EXPECT_FLOAT_EQ(w.time().scale(), 0.2f);
    w.runFrames(10, frame);
    // The second request moves the end from 0.2 s to 0.1 + 0.2 = 0.3 s.
    slow.StartSlowMotionDelay(0.2f);
    w.runFrames(15, frame);  // 0.25 s: the first request alone would be over
    EXPECT_FLOAT_EQ(w.time().scale(), 0.2f);
    // The frames count in real time. Measured in game time at a scale of 0.2, hardly more than
    // 0.06 s would have passed and the slow motion would still be on.
    w.runFrames(7, frame);  // 0.32 s
    EXPECT_FLOAT_EQ(w.time().scale(), 0.9f) << "the settings' time scale is back";
}

TEST(FightCamera, TheCameraButtonTwiceReturnsToTheFightCamera) {
    OpponentWorld w;
    engine::Object& fight = w.objects().createObject("FightCamera");
    fight.setTag("MainCamera");
    auto& fightCamera = fight.addComponent<engine::Camera>();
    engine::Object& wide = w.objects().createObject("WideCamera");
    // This camera gets no MainCamera tag, which is why there is no main camera while it is the
    // active one.
    wide.addComponent<engine::Camera>();
    wide.setActive(false);
    engine::Object& switcher = w.objects().createObject("Switcher");
    auto& change = switcher.addComponent<ChangeCam_EG12>();
    // The switcher is told of the second camera alone; no reference to the fight camera is handed
    // to it, yet it has to switch that one as well.
    change.camera2 = wide.ref();
    // The component needs a frame to start before the button is used; the instance is checked
    // after it.
    w.runFrames(1);
    EXPECT_EQ(ChangeCam_EG12::instance.get(), &change);

    change.cameraAlternate();
    EXPECT_FALSE(fight.activeSelf());
    EXPECT_TRUE(wide.activeSelf());
    EXPECT_EQ(engine::Camera::main(w.world()), nullptr);
    // The second press must find the fight camera although it is switched off by now.
    change.cameraAlternate();
    EXPECT_TRUE(fight.activeSelf());
    EXPECT_FALSE(wide.activeSelf());
    EXPECT_EQ(engine::Camera::main(w.world()), &fightCamera);
}
