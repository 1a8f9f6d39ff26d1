// The wire drawer in real GL frames: a line shows in its colour where the camera projects it
// and nowhere else, over a solid by default, and hidden behind one when it is depth-tested.
#include <cmath>
#include <cstdlib>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "tests/engine/support/TestWorld.h"

namespace {

using Depth = engine::DebugLines::Depth;

// A black view down −z from (0, 0, 10) onto a grey cube of side 2 at the origin, at the
// Low quality level: full resolution and no multisampling, so a line is one pixel wide.
struct LineScene : engine::test::TestWorld {
    LineScene() {
        engine::registerRenderTypes();
        engine::installPlatform(world(), {.headless = false, .qualityLevel = 0});
        engine::RenderOptions options;
        options.window.width = 320;
        options.window.height = 240;
        options.window.hidden = true;
        options.window.vsync = false;
        renderer = &engine::installRenderer(world(), options);
        engine::Object& eye = objects().createObject("camera");
        eye.setTag("MainCamera");
        eye.transform().setLocalPosition({0, 0, 10});
        eye.transform().setLocalRotation(glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0)));
        camera = &eye.addComponent<engine::Camera>();
        camera->clearColor = {0, 0, 0, 1};
        engine::Object& sun = objects().createObject("sun");
        sun.addComponent<engine::Light>().ambientIntensity = 0.5f;
        engine::Object& cube = objects().createObject("cube");
        auto& mesh = cube.addComponent<engine::MeshRenderer>();
        mesh.shape = engine::Shape::Box;
        mesh.size = {2, 2, 2};
        mesh.material.color = {0.5f, 0.5f, 0.5f, 1};
        lines = services().get<engine::DebugLines>();
    }

    engine::Image frame() {
        runFrame();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        return renderer->readFrame();
    }
    glm::vec2 pixelOf(glm::vec3 point) const { return glm::vec2(camera->worldToScreen(point)); }

    engine::RenderSystem* renderer = nullptr;
    engine::Camera* camera = nullptr;
    engine::DebugLines* lines = nullptr;
};

bool near(glm::u8vec4 p, glm::vec3 colour) {
    return std::abs(p.r - colour.r * 255.f) < 40.f && std::abs(p.g - colour.g * 255.f) < 40.f &&
           std::abs(p.b - colour.b * 255.f) < 40.f;
}

// The line's colour within a pixel of that point (rasterising rounds either way).
bool colourAt(const engine::Image& image, glm::vec2 pixel, glm::vec3 colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = static_cast<int>(pixel.x) + dx, y = static_cast<int>(pixel.y) + dy;
            if (x >= 0 && y >= 0 && x < image.width && y < image.height && near(image.at(x, y), colour)) return true;
        }
    return false;
}

class DebugLineRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script runs these under Xvfb)";
    }
};

// A horizontal line above the cube: its colour fills one row of pixels across its projected
// length, and no pixel of that colour lies off it.
TEST_F(DebugLineRendererTest, ALineIsDrawnWhereItIsProjectedAndNowhereElse) {
    LineScene scene;
    const glm::vec3 green(0, 1, 0);
    const glm::vec3 from(-2.5f, 1.6f, 0), to(2.5f, 1.6f, 0);
    scene.lines->line(from, to, glm::vec4(green, 1));
    const engine::Image image = scene.frame();
    ASSERT_EQ(image.width, 320);
    const glm::vec2 a = scene.pixelOf(from), b = scene.pixelOf(to);
    const float length = std::abs(b.x - a.x);
    ASSERT_GT(length, 60.f);
    for (float t = 0.05f; t < 1.f; t += 0.1f) EXPECT_TRUE(colourAt(image, glm::mix(a, b, t), green)) << t;
    int onLine = 0, offLine = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (!near(image.at(x, y), green)) continue;
            const bool along = x >= std::min(a.x, b.x) - 1 && x <= std::max(a.x, b.x) + 1;
            (along && std::abs(static_cast<float>(y) - a.y) <= 1.5f ? onLine : offLine) += 1;
        }
    EXPECT_EQ(offLine, 0);
    EXPECT_GE(onLine, static_cast<int>(length * 0.9f));
    EXPECT_LE(onLine, static_cast<int>(length * 1.1f) + 2);
    // The list is the frame's: the next frame draws none of it.
    EXPECT_TRUE(scene.lines->empty());
    const engine::Image next = scene.frame();
    EXPECT_FALSE(colourAt(next, glm::mix(a, b, 0.5f), green));
}

// One line across the cube's middle, in front of it or behind it, drawn over the scene or
// depth-tested: where it crosses the cube it shows unless it is tested and behind; past the
// cube's sides it always shows.
TEST_F(DebugLineRendererTest, ADepthTestedLineIsHiddenBehindASolid) {
    const struct {
        float z;
        Depth depth;
        bool showsOverCube;
    } table[] = {
        {-3.f, Depth::Tested, false},
        {-3.f, Depth::OverScene, true},
        {2.5f, Depth::Tested, true},
    };
    for (const auto& row : table) {
        LineScene scene;
        const glm::vec3 magenta(1, 0, 1);
        const glm::vec3 from(-4.f, 0.3f, row.z), to(4.f, 0.3f, row.z);
        scene.lines->line(from, to, glm::vec4(magenta, 1), row.depth);
        const engine::Image image = scene.frame();
        const char* label = row.depth == Depth::Tested ? "tested" : "over the scene";
        EXPECT_EQ(colourAt(image, scene.pixelOf({0.f, 0.3f, row.z}), magenta), row.showsOverCube)
            << "over the cube, z " << row.z << ", " << label;
        // Well clear of the cube's silhouette on both sides.
        for (const float x : {-3.6f, 3.6f})
            EXPECT_TRUE(colourAt(image, scene.pixelOf({x, 0.3f, row.z}), magenta)) << "x " << x << ", z " << row.z;
    }
}

}  // namespace
