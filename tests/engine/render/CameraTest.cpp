/*
 * Checks a Camera's geometry with plain numbers: projection to the screen, rays back from it, box
 * visibility, frustum planes, and the choice of main camera. Each test builds its cameras through
 * makeCamera in a fresh fixture world, then compares results with values worked out from the
 * position, yaw, lens and a 1280 by 720 screen. Nothing is drawn.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "tests/engine/support/TestWorld.h"

namespace {

class CameraTest : public ::testing::Test, public engine::test::TestWorld {
protected:
    // Runs once the TestWorld base is built and before the test body adds its first Camera.
    CameraTest() { engine::registerRenderTypes(); }

    // Each call creates a new object, so one test can hold several cameras. The lens is set here
    // because expected numbers below rest on it, such as half of 60 degrees or a near plane at
    // 0.5. The default tag makes the camera a candidate for Camera::main.
    engine::Camera& makeCamera(const glm::vec3& position, float yawDegrees, const char* tag = "MainCamera") {
        engine::Object& o = objects().createObject("camera");
        o.setTag(tag);
        o.transform().setLocalPosition(position);
        o.transform().setLocalRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
        auto& c = o.addComponent<engine::Camera>();
        c.fieldOfView = 60.f;
        c.nearClip = 0.5f;
        c.farClip = 50.f;
        return c;
    }

    // Its centre is (640, 360), the point that left, right and up are judged against.
    engine::Screen screen{1280, 720, 1.f};
};

// The world is left-handed: looking from +z towards -z, world -x is on the right of the picture.
TEST_F(CameraTest, LookingTowardsMinusZPutsMinusXOnTheRight) {
    engine::Camera& camera = makeCamera({0, 0, 10}, 180.f);
    const glm::vec3 minusX = camera.worldToScreen({-2, 0, 0}, screen);
    const glm::vec3 plusX = camera.worldToScreen({2, 0, 0}, screen);
    const glm::vec3 up = camera.worldToScreen({0, 2, 0}, screen);
    EXPECT_GT(minusX.x, 640.f);
    EXPECT_LT(plusX.x, 640.f);
    EXPECT_LT(up.y, 360.f);  // screen y runs down
    EXPECT_NEAR(minusX.z, 10.f, 1e-4f);
    EXPECT_NEAR(camera.worldToScreen({0, 0, 0}, screen).x, 640.f, 1e-3f);
    // An unrotated camera looks along +z and has +x on its right.
    engine::Camera& ahead = makeCamera({0, 0, -10}, 0.f, "Untagged");
    EXPECT_GT(ahead.worldToScreen({2, 0, 0}, screen).x, 640.f);
    // The point is 10 units behind this camera at z -10, so its depth comes out negative.
    EXPECT_LT(ahead.worldToScreen({0, 0, -20}, screen).z, 0.f);  // behind
}

TEST_F(CameraTest, ScreenRaysPassThroughTheProjectedPoint) {
    engine::Camera& camera = makeCamera({1, 2, -8}, 20.f);
    // Replaces the plain yaw from makeCamera: the pitch is applied first, then the yaw, so the
    // view is turned about two axes.
    camera.transform().setLocalRotation(glm::angleAxis(glm::radians(20.f), glm::vec3(0, 1, 0)) *
                                        glm::angleAxis(glm::radians(10.f), glm::vec3(1, 0, 0)));
    for (const glm::vec3 target : {glm::vec3(0, 0, 0), glm::vec3(3, 1, 4), glm::vec3(-2, 0.5f, 1)}) {
        const glm::vec3 pixel = camera.worldToScreen(target, screen);
        const engine::ViewRay ray = camera.screenToRay(glm::vec2(pixel), screen);
        const glm::vec3 toTarget = target - ray.origin;
        // The dot product is the distance along the ray only if ray.direction has unit length;
        // closest is then the ray's nearest point to the target.
        const glm::vec3 closest = ray.at(glm::dot(toTarget, ray.direction));
        EXPECT_LT(glm::length(closest - target), 1e-3f) << target.x << "," << target.y << "," << target.z;
    }
}

TEST_F(CameraTest, BoxesInAndOutOfView) {
    engine::Camera& camera = makeCamera({0, 0, 0}, 0.f);  // looking along +z, near 0.5, far 50
    struct Case {
        const char* what;
        engine::BoxBounds box;
        bool visible;
    };
    // At z 10 the view reaches 10 * tan 30° ≈ 5.8 up and down, so a box from y 7.5 to 8.5 is out.
    // The floor has no corner in view, which a test of corners alone would get wrong.
    const Case cases[] = {
        {"straight ahead", {{0, 0, 10}, {0.5f, 0.5f, 0.5f}}, true},
        {"behind", {{0, 0, -10}, {0.5f, 0.5f, 0.5f}}, false},
        {"around the camera", {{0, 0, 0}, {1, 1, 1}}, true},
        {"closer than the near plane", {{0, 0, 0.2f}, {0.1f, 0.1f, 0.1f}}, false},
        {"beyond the far plane", {{0, 0, 60}, {1, 1, 1}}, false},
        {"straddling the far plane", {{0, 0, 50}, {1, 1, 1}}, true},
        {"far to the right", {{30, 0, 10}, {1, 1, 1}}, false},
        {"far to the left", {{-30, 0, 10}, {1, 1, 1}}, false},
        {"overlapping the left edge", {{-10, 0, 10}, {5, 1, 1}}, true},
        {"above (vertical field is narrower)", {{0, 8, 10}, {0.5f, 0.5f, 0.5f}}, false},
        {"below", {{0, -8, 10}, {0.5f, 0.5f, 0.5f}}, false},
        {"wide floor under the view", {{0, -1, 10}, {100, 0, 100}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(camera.isBoxVisible(c.box), c.visible) << c.what;
}

TEST_F(CameraTest, FrustumPlanesFaceInwardsAtTheClipDistances) {
    engine::Camera& camera = makeCamera({0, 0, 0}, 0.f);
    const engine::Frustum f = camera.frustum(16.f / 9.f);
    // A point on a plane has distance zero, so these two pin the planes to the clip distances.
    EXPECT_NEAR(f.plane(engine::Frustum::Near).signedDistance({0, 0, 0.5f}), 0.f, 1e-3f);
    EXPECT_NEAR(f.plane(engine::Frustum::Far).signedDistance({0, 0, 50.f}), 0.f, 1e-2f);
    EXPECT_GT(f.plane(engine::Frustum::Near).normal.z, 0.99f);
    EXPECT_LT(f.plane(engine::Frustum::Far).normal.z, -0.99f);
    EXPECT_GT(f.plane(engine::Frustum::Left).normal.x, 0.f);   // the left plane faces right
    EXPECT_LT(f.plane(engine::Frustum::Right).normal.x, 0.f);
    EXPECT_GT(f.plane(engine::Frustum::Bottom).normal.y, 0.f);
    EXPECT_LT(f.plane(engine::Frustum::Top).normal.y, 0.f);
    // The side planes meet the view axis at half the field of view.
    const float halfFov = glm::degrees(std::asin(std::abs(f.plane(engine::Frustum::Top).normal.z)));
    // The top plane's inward normal has z = sin 30° = 0.5, and asin turns that back into 30
    // degrees.
    EXPECT_NEAR(halfFov, 30.f, 0.1f);
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedEnabledOneOfHighestDepth) {
    EXPECT_EQ(engine::Camera::main(world()), nullptr);
    engine::Camera& untagged = makeCamera({0, 0, 0}, 0.f, "Untagged");
    // The highest depth in the test, to show that depth counts for nothing without the tag.
    untagged.depth = 10;
    EXPECT_EQ(engine::Camera::main(world()), nullptr);
    engine::Camera& intro = makeCamera({0, 0, 0}, 0.f);
    engine::Camera& fight = makeCamera({0, 0, 0}, 0.f);
    fight.depth = 1;
    EXPECT_EQ(engine::Camera::main(world()), &fight);
    fight.setEnabled(false);
    EXPECT_EQ(engine::Camera::main(world()), &intro);
    // Enabled again first, so that only the inactive object can rule this camera out.
    fight.setEnabled(true);
    fight.object().setActive(false);
    EXPECT_EQ(engine::Camera::main(world()), &intro);
    fight.object().setActive(true);
    EXPECT_EQ(engine::Camera::main(world()), &fight);
    objects().destroy(fight.object());
    // A frame runs before the check, so nothing is claimed about main between destroy and the
    // frame's end.
    runFrame(1.0 / 60);
    EXPECT_EQ(engine::Camera::main(world()), &intro);
}

}  // namespace
