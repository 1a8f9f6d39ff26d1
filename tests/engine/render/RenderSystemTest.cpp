#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <SDL.h>
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/render/Gl.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/VisibleShare.h"
#include "tests/engine/support/TestWorld.h"

namespace {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

// The mean colour of a square of the picture.
Rgb meanAround(const engine::Image& image, glm::ivec2 centre, int half = 6) {
    Rgb sum;
    int n = 0;
    for (int y = centre.y - half; y <= centre.y + half; ++y)
        for (int x = centre.x - half; x <= centre.x + half; ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const glm::u8vec4 p = image.at(x, y);
            sum.r += p.r;
            sum.g += p.g;
            sum.b += p.b;
            ++n;
        }
    return n ? Rgb{sum.r / static_cast<float>(n), sum.g / static_cast<float>(n), sum.b / static_cast<float>(n)} : sum;
}

int countPixels(const engine::Image& image, glm::ivec2 min, glm::ivec2 max, bool (*test)(glm::u8vec4)) {
    int n = 0;
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x) n += test(image.at(x, y));
    return n;
}

glm::quat euler(float pitch, float yaw) {
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
}

// A camera at +z looking towards -z, so world +x shows on the left: a red box at +x (left),
// a blue sphere at -x (right), a grey-green floor, light from the side, and a yellow UI
// panel with white text in the top-left corner.
class SceneFixture : public engine::test::TestWorld {
public:
    explicit SceneFixture(engine::GlApi api, int quality = 1, bool hidden = true, bool keepFrames = true) {
        engine::registerRenderTypes();
        platform = &engine::installPlatform(world(), {.headless = false, .qualityLevel = quality});
        engine::RenderOptions options;
        options.window.api = api;
        options.window.hidden = hidden;
        options.window.vsync = false;
        options.keepLastFrame = keepFrames;
        renderer = &engine::installRenderer(world(), options);
        services().emplace<engine::UiDrawList>();

        engine::Object& cameraObject = objects().createObject("camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setLocalPosition({0, 2.5f, 7});
        cameraObject.transform().setLocalRotation(euler(12.f, 180.f));
        camera = &cameraObject.addComponent<engine::Camera>();
        camera->clearColor = {0.2f, 0.3f, 0.5f, 1};

        engine::Object& sun = objects().createObject("sun");
        sun.transform().setLocalRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(1, -1.2f, -0.2f)), glm::vec3(0, 1, 0)));
        light = &sun.addComponent<engine::Light>();
        light->ambientIntensity = 0.35f;

        floor = &part("floor", {0, 0, 0}, engine::Shape::Plane, {30, 1, 30}, {0.45f, 0.6f, 0.4f, 1});
        box = &part("box", {1.6f, 0.6f, 0}, engine::Shape::Box, {1.2f, 1.2f, 1.2f}, {0.9f, 0.1f, 0.1f, 1});
        sphere = &part("sphere", {-1.6f, 0.7f, 0}, engine::Shape::Sphere, {1.4f, 1.4f, 1.4f}, {0.1f, 0.2f, 0.95f, 1});
    }

    engine::MeshRenderer& part(const char* name, glm::vec3 at, engine::Shape shape, glm::vec3 size, glm::vec4 color) {
        engine::Object& o = objects().createObject(name);
        o.transform().setLocalPosition(at);
        auto& m = o.addComponent<engine::MeshRenderer>();
        m.shape = shape;
        m.size = size;
        m.material.color = color;
        return m;
    }

    void addUi() {
        auto& list = *services().get<engine::UiDrawList>();
        auto& panel = list.add(engine::UiDrawCommand::Kind::Triangles);
        const glm::vec4 yellow(1, 0.9f, 0.1f, 1);
        const engine::UiVertex a{{20, 20}, {0, 0}, yellow}, b{{260, 20}, {1, 0}, yellow}, c{{260, 90}, {1, 1}, yellow},
            d{{20, 90}, {0, 1}, yellow};
        panel.vertices = {a, b, c, a, c, d};
        auto& text = list.add(engine::UiDrawCommand::Kind::Text);
        text.text = "KNOCKOUT";
        text.rectMin = {20, 100};
        text.rectMax = {400, 160};
        text.fontSize = 40;
        text.bold = true;
        text.color = {1, 1, 1, 1};
    }

    engine::Image frame() {
        addUi();
        runFrame();
        // Every call the frame made was valid for this context (GL ES is the stricter one).
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        return renderer->readFrame();
    }

    engine::Platform* platform = nullptr;
    engine::RenderSystem* renderer = nullptr;
    engine::Camera* camera = nullptr;
    engine::Light* light = nullptr;
    engine::MeshRenderer* floor = nullptr;
    engine::MeshRenderer* box = nullptr;
    engine::MeshRenderer* sphere = nullptr;
};

class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script runs these under Xvfb)";
    }
};

bool isYellow(glm::u8vec4 p) { return p.r > 200 && p.g > 180 && p.b < 80; }
bool isWhite(glm::u8vec4 p) { return p.r > 220 && p.g > 220 && p.b > 220; }

TEST_F(RenderSystemTest, TheSceneShowsItsPartsWhereTheCameraSeesThem) {
    SceneFixture scene(engine::GlApi::Desktop33);
    const engine::Image image = scene.frame();
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    const auto* screen = scene.services().get<engine::Screen>();
    EXPECT_EQ(screen->width, 1280);
    EXPECT_EQ(screen->height, 720);

    // World +x is on the left for this camera: the box left of centre, the sphere right.
    const glm::ivec2 boxAt(glm::vec2(scene.camera->worldToScreen({1.6f, 0.6f, 0})));
    const glm::ivec2 sphereAt(glm::vec2(scene.camera->worldToScreen({-1.6f, 0.7f, 0})));
    ASSERT_LT(boxAt.x, 640);
    ASSERT_GT(sphereAt.x, 640);
    const Rgb red = meanAround(image, boxAt);
    EXPECT_GT(red.r, 100.f);
    EXPECT_GT(red.r, 2.5f * red.g);
    EXPECT_GT(red.r, 2.5f * red.b);
    const Rgb blue = meanAround(image, sphereAt);
    EXPECT_GT(blue.b, 100.f);
    EXPECT_GT(blue.b, 2.f * blue.r);
    // The floor below, seen from above: it is only there if its winding is right.
    const Rgb ground = meanAround(image, {640, 650});
    EXPECT_GT(ground.g, ground.r);
    EXPECT_GT(ground.g, ground.b);
    EXPECT_GT(ground.g, 60.f);
    // The sky is the clear colour, as given.
    const Rgb sky = meanAround(image, {640, 20});
    EXPECT_NEAR(sky.r, 0.2f * 255, 3);
    EXPECT_NEAR(sky.g, 0.3f * 255, 3);
    EXPECT_NEAR(sky.b, 0.5f * 255, 3);
    // The UI in the top-left corner, over the 3D view; the list stays for its producer to rewrite.
    EXPECT_GT(countPixels(image, {30, 30}, {250, 80}, isYellow), 220 * 50 * 95 / 100);
    EXPECT_GT(countPixels(image, {20, 100}, {400, 160}, isWhite), 400);
    EXPECT_EQ(countPixels(image, {420, 100}, {800, 160}, isWhite), 0);
    EXPECT_FALSE(scene.services().get<engine::UiDrawList>()->commands().empty());
}

TEST_F(RenderSystemTest, GlEs3DrawsTheSameScene) {
    engine::Image desktop, es;
    glm::ivec2 boxAt, sphereAt;
    {
        SceneFixture scene(engine::GlApi::Desktop33);
        desktop = scene.frame();
        boxAt = glm::ivec2(glm::vec2(scene.camera->worldToScreen({1.6f, 0.6f, 0})));
        sphereAt = glm::ivec2(glm::vec2(scene.camera->worldToScreen({-1.6f, 0.7f, 0})));
    }
    {
        SceneFixture scene(engine::GlApi::Es30);
        es = scene.frame();
    }
    ASSERT_EQ(es.width, desktop.width);
    for (const glm::ivec2 at : {boxAt, sphereAt, glm::ivec2(640, 650), glm::ivec2(640, 20), glm::ivec2(140, 55)}) {
        const Rgb a = meanAround(desktop, at), b = meanAround(es, at);
        EXPECT_NEAR(a.r, b.r, 6.f) << at.x << "," << at.y;
        EXPECT_NEAR(a.g, b.g, 6.f) << at.x << "," << at.y;
        EXPECT_NEAR(a.b, b.b, 6.f) << at.x << "," << at.y;
    }
    EXPECT_GT(countPixels(es, {20, 100}, {400, 160}, isWhite), 400);
}

// Light travels towards +x, so the box's shadow falls on the floor beyond it at +x, which
// this camera sees to the left of the box.
TEST_F(RenderSystemTest, TheBoxCastsAShadowWhenTheQualityLevelHasShadows) {
    SceneFixture scene(engine::GlApi::Desktop33, 1);
    const glm::vec3 d = scene.light->direction();
    // Halfway between the box's side and where the shadow of its top edge lands.
    const glm::vec3 topEdge(2.2f, 1.2f, 0.f);
    const glm::vec3 shadowOnFloor = (topEdge + d * (1.2f / -d.y) + glm::vec3(2.2f, 0.f, 0.f)) * 0.5f;
    const glm::ivec2 at(glm::vec2(scene.camera->worldToScreen(shadowOnFloor)));
    const glm::ivec2 open(glm::vec2(scene.camera->worldToScreen({0, 0, 2.5f})));
    const engine::Image withShadows = scene.frame();
    if (std::getenv("KA_SHOTS")) engine::savePng(withShadows, "/tmp/shots/shadow_on.png");
    EXPECT_GT(scene.renderer->stats().shadowCasters, 0);
    scene.platform->setQualityLevel(0);  // no shadow map
    const engine::Image without = scene.frame();
    EXPECT_EQ(scene.renderer->stats().shadowCasters, 0);
    EXPECT_LT(meanAround(withShadows, at, 3).g, 0.75f * meanAround(without, at, 3).g);
    EXPECT_NEAR(meanAround(withShadows, open, 3).g, meanAround(without, open, 3).g, 8.f);
    // The High level (multisampled) shows the same picture.
    scene.platform->setQualityLevel(2);
    const engine::Image high = scene.frame();
    EXPECT_LT(meanAround(high, at, 3).g, 0.75f * meanAround(without, at, 3).g);
    EXPECT_NEAR(meanAround(high, {640, 650}).g, meanAround(withShadows, {640, 650}).g, 6.f);
}

// The Medium level smooths the stair steps of a slanted edge (colours between the two sides
// appear along it) and leaves the UI drawn after it sharp; Low draws the edge hard.
TEST_F(RenderSystemTest, MediumSmoothsTheSceneEdgesButNotTheUi) {
    SceneFixture scene(engine::GlApi::Desktop33, 0);
    // An unlit box turned about the view axis: its top edge is a slanted line against the sky.
    scene.box->material.unlit = true;
    scene.box->transform().setLocalPosition({0, 2.4f, 0});
    scene.box->transform().setLocalRotation(glm::angleAxis(glm::radians(20.f), glm::vec3(0, 0, 1)));
    scene.sphere->visible = false;
    const glm::ivec2 edge(glm::vec2(scene.camera->worldToScreen({0, 3.f, 0.6f})));
    const auto mixed = [&](const engine::Image& image) {
        const auto near = [](glm::u8vec4 p, glm::vec3 c) { return glm::length(glm::vec3(p) - c) < 40.f; };
        int n = 0;
        for (int y = edge.y - 20; y < edge.y + 20; ++y)
            for (int x = edge.x - 40; x < edge.x + 40; ++x) {
                const glm::u8vec4 p = image.at(x, y);
                n += !near(p, {230, 25, 25}) && !near(p, {51, 76, 128});
            }
        return n;
    };
    // Where the yellow panel's left side meets the sky, pixel by pixel.
    const auto panelEdgeIsHard = [](const engine::Image& image) {
        for (int x = 15; x < 25; ++x)
            if (!isYellow(image.at(x, 55)) && image.at(x, 55).r > 80) return false;
        return isYellow(image.at(20, 55)) && !isYellow(image.at(19, 55));
    };
    const engine::Image low = scene.frame();
    EXPECT_LT(mixed(low), 5);
    EXPECT_TRUE(panelEdgeIsHard(low));
    scene.platform->setQualityLevel(1);
    const engine::Image medium = scene.frame();
    if (std::getenv("KA_SHOTS")) engine::savePng(medium, "/tmp/shots/smoothed_edges.png");
    EXPECT_GT(mixed(medium), 20);
    EXPECT_TRUE(panelEdgeIsHard(medium));
    EXPECT_EQ(scene.renderer->stats().partsDrawn, 2);  // the floor and the box
}

// Bones rotate their children: a part on a child of a turned parent shows where the
// combined matrices put it, and hiding or disabling it removes it.
TEST_F(RenderSystemTest, PartsFollowTheirBoneHierarchy) {
    SceneFixture scene(engine::GlApi::Desktop33);
    scene.box->visible = false;
    scene.sphere->setEnabled(false);
    engine::Object& shoulder = scene.objects().createObject("shoulder");
    shoulder.transform().setLocalPosition({0, 1.5f, 0});
    shoulder.transform().setLocalRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 0, 1)));
    engine::Object& elbow = scene.objects().createObject("elbow", &shoulder);
    elbow.transform().setLocalPosition({0, 1.5f, 0});  // along the shoulder's y, which now points to -x
    auto& forearm = elbow.addComponent<engine::MeshRenderer>();
    forearm.shape = engine::Shape::Capsule;
    forearm.size = {0.4f, 0.8f, 0.4f};
    forearm.material.color = {1, 0.5f, 0, 1};
    forearm.material.unlit = true;
    const engine::Image image = scene.frame();
    const glm::ivec2 expected(glm::vec2(scene.camera->worldToScreen({-1.5f, 1.5f, 0})));
    const glm::ivec2 mirrored(glm::vec2(scene.camera->worldToScreen({1.5f, 1.5f, 0})));
    const Rgb orange = meanAround(image, expected, 3);
    EXPECT_NEAR(orange.r, 255.f, 3.f);
    EXPECT_NEAR(orange.g, 128.f, 6.f);  // unlit: the colour exactly
    EXPECT_LT(meanAround(image, mirrored, 3).r, 150.f);
    EXPECT_EQ(scene.renderer->stats().partsDrawn, 2);  // floor and forearm
    forearm.Hide();
    const engine::Image hidden = scene.frame();
    EXPECT_LT(meanAround(hidden, expected, 3).r, 150.f);
}

// A billboard is drawn only over the share of its frame that has visible texels.
TEST(VisibleShare, CutsAFrameDownToTheVisibleTexels) {
    struct Case {
        const char* what;
        glm::vec4 frame, visible;
        std::optional<glm::vec4> share;  // left, top, right, bottom of the frame
    };
    const Case cases[] = {
        {"whole sprite, visible middle", {0, 0, 1, 1}, {0.25f, 0.5f, 0.5f, 0.25f}, glm::vec4(0.25f, 0.5f, 0.75f, 0.75f)},
        {"frame of a sheet, cut at its right", {0.5f, 0, 0.5f, 0.5f}, {0.1f, 0.1f, 0.65f, 0.8f}, glm::vec4(0, 0.2f, 0.5f, 1)},
        {"visible up to the border: clamped reads beyond it show too", {-0.5f, 0, 2, 1}, {0, 0.25f, 1, 0.5f},
         glm::vec4(0, 0.25f, 1, 0.75f)},
        {"frame in the empty margin", {0, 0, 0.2f, 0.2f}, {0.5f, 0.5f, 0.25f, 0.25f}, std::nullopt},
        {"nothing visible", {0, 0, 1, 1}, {0, 0, 0, 0}, std::nullopt},
        {"mirrored frame left whole", {1, 0, -1, 1}, {0.25f, 0.25f, 0.5f, 0.5f}, glm::vec4(0, 0, 1, 1)},
    };
    for (const Case& c : cases) {
        const std::optional<glm::vec4> share = engine::visibleShare(c.frame, c.visible);
        ASSERT_EQ(share.has_value(), c.share.has_value()) << c.what;
        if (!share) continue;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR((*share)[i], (*c.share)[i], 1e-5f) << c.what << ", side " << i;
    }
}

TEST_F(RenderSystemTest, BillboardsAndTexturesComeFromSprites) {
    SceneFixture scene(engine::GlApi::Desktop33);
    engine::Object& fx = scene.objects().createObject("spark");
    fx.transform().setLocalPosition({0, 3, 0});
    auto& spark = fx.addComponent<engine::Billboard>();
    spark.color = {0, 1, 0, 1};
    spark.size = {1, 1};
    engine::LogCapture capture;
    scene.box->material.texture = "no_such_sprite";
    const engine::Image image = scene.frame();
    const Rgb green = meanAround(image, glm::ivec2(glm::vec2(scene.camera->worldToScreen({0, 3, 0}))), 4);
    EXPECT_GT(green.g, 240.f);
    EXPECT_LT(green.r, 20.f);
    EXPECT_EQ(scene.renderer->stats().billboardsDrawn, 1);
    // An additive spark over the sky adds to it instead of covering it.
    spark.additive = true;
    spark.color = {0.2f, 0.2f, 0.f, 1};
    const engine::Image added = scene.frame();
    const Rgb glow = meanAround(added, glm::ivec2(glm::vec2(scene.camera->worldToScreen({0, 3, 0}))), 4);
    EXPECT_NEAR(glow.r, (0.2f + 0.2f) * 255.f, 4.f);  // sky 0.2 + 0.2
    EXPECT_NEAR(glow.b, 0.5f * 255.f, 4.f);           // sky blue kept
    // A missing sprite is reported once, naming the file, and the part is still drawn.
    EXPECT_TRUE(capture.containsPart("sprite 'no_such_sprite': image '"));
    EXPECT_TRUE(capture.containsPart("sprites/no_such_sprite.png': no such file"));
    scene.frame();
    int reports = 0;
    for (const auto& line : capture.texts()) reports += line.find("no_such_sprite") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_GT(meanAround(image, glm::ivec2(glm::vec2(scene.camera->worldToScreen({1.6f, 0.6f, 0})))).r, 100.f);
}

// A stand's fully opaque lower part is drawn solid and only the heads' band above it as a
// cut-out: the two meet on one line, with nothing of what lies behind showing between them.
TEST_F(RenderSystemTest, AStandsSolidPartMeetsItsCutOutBandWithoutASeam) {
    SceneFixture scene(engine::GlApi::Desktop33, 0);
    scene.camera->clearColor = {1, 0, 1, 1};  // magenta behind, nowhere in the stand
    scene.floor->Hide();
    scene.box->Hide();
    scene.sphere->Hide();
    const glm::vec4 frame(0.f, 0.f, 0.5f, 0.25f);
    const glm::vec2 size(8.4f, 4.2f);
    engine::Object& stand = scene.objects().createObject("stand");
    stand.transform().setLocalPosition({0, 0, -4});
    auto& sheet = stand.addComponent<engine::Billboard>();
    sheet.sprite = "arena_crowd_sheet_a";
    sheet.uvRect = frame;
    sheet.size = size;
    sheet.pivot = {0.5f, 0.f};
    sheet.upright = true;

    const engine::VisibleShare visible(engine::loadImage(std::string(KA_ASSET_DIR) + "/sprites/arena_crowd_sheet_a.png"));
    const glm::vec4 share = *visible.of(frame);
    const float solidFrom = visible.solidFrom(frame, share);
    ASSERT_LT(solidFrom, share.w) << "the sheet has a solid part";
    ASSERT_GT(solidFrom, share.y) << "and a cut-out band above it";
    const engine::Image image = scene.frame();
    const auto onScreen = [&](float x, float fromTop) {
        return glm::ivec2(glm::vec2(scene.camera->worldToScreen({x, size.y * (1.f - fromTop), -4.f})));
    };
    // Most of the stand's width (world +x shows on the left).
    const int left = onScreen(0.45f * size.x, solidFrom).x, right = onScreen(-0.45f * size.x, solidFrom).x;
    const int seam = onScreen(0.f, solidFrom).y, bottom = onScreen(0.f, share.w).y;
    ASSERT_LT(left + 100, right);
    ASSERT_LT(seam + 20, bottom);
    const auto magenta = [](glm::u8vec4 p) { return p.r > 200 && p.g < 60 && p.b > 200; };
    EXPECT_EQ(countPixels(image, {left, seam - 3}, {right, seam + 3}, magenta), 0)
        << "along the seam, rows " << seam - 3 << " to " << seam + 3;
    EXPECT_EQ(countPixels(image, {left, seam}, {right, bottom - 2}, magenta), 0) << "over the solid part";
}

TEST_F(RenderSystemTest, ScreenshotsAreWrittenAsPng) {
    SceneFixture scene(engine::GlApi::Desktop33);
    const auto file = std::filesystem::temp_directory_path() / "ka_render_test" / "shot.png";
    std::filesystem::remove(file);
    engine::LogCapture capture;
    EXPECT_FALSE(scene.renderer->saveScreenshot(file));  // nothing drawn yet
    EXPECT_TRUE(capture.containsPart("no frame has been drawn yet"));
    const engine::Image drawn = scene.frame();
    ASSERT_TRUE(scene.renderer->saveScreenshot(file));
    const engine::Image saved = engine::loadImage(file);
    EXPECT_EQ(saved.width, drawn.width);
    EXPECT_EQ(saved.pixels, drawn.pixels);
    EXPECT_FALSE(scene.renderer->saveScreenshot("/proc/no/such/dir/shot.png"));
    EXPECT_TRUE(capture.containsPart("cannot write PNG file '/proc/no/such/dir/shot.png'"));
}

}  // namespace

namespace {

// Once meshes, programs, glyphs and buffers exist, drawing a frame allocates nothing.
TEST_F(RenderSystemTest, ASteadyFrameAllocatesNothing) {
    SceneFixture scene(engine::GlApi::Desktop33, 1);
    for (int i = 0; i < 10; ++i) {
        engine::Object& fan = scene.objects().createObject("fan");
        fan.transform().setLocalPosition({static_cast<float>(i) - 5.f, 1.f, -3.f});
        fan.addComponent<engine::Billboard>().sprite = "crowd";
    }
    scene.addUi();
    auto& ui = *scene.services().get<engine::UiDrawList>();
    const std::vector<engine::UiDrawCommand> hud = ui.commands();
    for (int i = 0; i < 5; ++i) {
        ui.commands() = hud;
        scene.renderer->render(scene.world());
    }
    int worst = 0;
    for (int i = 0; i < 5; ++i) {
        ui.commands() = hud;  // the UI's list is filled outside the count
        scene.box->transform().setLocalRotation(glm::angleAxis(0.1f * static_cast<float>(i), glm::vec3(0, 1, 0)));
        const AllocationCounter counter;
        scene.renderer->render(scene.world());
        worst = std::max(worst, counter.count());
    }
    EXPECT_EQ(worst, 0);
    EXPECT_GT(scene.renderer->stats().billboardsDrawn, 0);
    EXPECT_GT(scene.renderer->stats().uiTriangles, 0);
}

// A menu: an opaque backdrop over the whole screen, a see-through panel and a line of text.
std::vector<engine::UiDrawCommand> menuLayers(glm::ivec2 screen, glm::vec4 panelColour, const char* line) {
    const auto quad = [](glm::vec2 lo, glm::vec2 hi, glm::vec4 colour) {
        engine::UiDrawCommand c;
        const engine::UiVertex a{lo, {0, 0}, colour}, b{{hi.x, lo.y}, {1, 0}, colour}, d{hi, {1, 1}, colour},
            e{{lo.x, hi.y}, {0, 1}, colour};
        c.vertices = {a, b, d, a, d, e};
        return c;
    };
    std::vector<engine::UiDrawCommand> list;
    list.push_back(quad({0, 0}, glm::vec2(screen), {0.1f, 0.1f, 0.3f, 1}));
    list.push_back(quad({100, 100}, {500, 400}, panelColour));
    engine::UiDrawCommand& text = list.emplace_back();
    text.kind = engine::UiDrawCommand::Kind::Text;
    text.text = line;
    text.rectMin = {600, 100};
    text.rectMax = {1200, 200};
    text.fontSize = 48;
    return list;
}

// Under a full-screen opaque UI the 3D view is not drawn, and the layers that stay the same are
// drawn once into a picture; what shows is what drawing every layer would show, and a change
// to a kept layer shows on the very next frame.
TEST_F(RenderSystemTest, AFullScreenUiHidesTheSceneAndKeepsItsStillLayersAsOnePicture) {
    SceneFixture scene(engine::GlApi::Desktop33, 0);
    auto& ui = scene.services().get<engine::UiDrawList>()->commands();
    const glm::ivec2 screen(scene.renderer->window().drawableSize());
    const glm::vec4 red(0.9f, 0.1f, 0.1f, 0.5f), green(0.1f, 0.9f, 0.1f, 0.5f);
    const auto frame = [&](glm::vec4 panel, const char* line) {
        ui = menuLayers(screen, panel, line);
        scene.runFrame(1.0 / 60);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        return scene.renderer->readFrame();
    };
    const engine::Image direct = frame(red, "ROUND 1");
    EXPECT_EQ(scene.renderer->stats().partsDrawn, 0) << "the scene is hidden by the backdrop";
    const int directDraws = scene.renderer->stats().drawCalls;
    for (int i = 0; i < 5; ++i) frame(red, i % 2 ? "ROUND 2" : "ROUND 3");
    const engine::Image kept = frame(red, "ROUND 1");
    EXPECT_LT(scene.renderer->stats().drawCalls, directDraws) << "the backdrop and the panel come as one picture";
    EXPECT_EQ(kept.pixels, direct.pixels);

    const engine::Image changed = frame(green, "ROUND 1");
    const Rgb panel = meanAround(changed, {300, 250});
    EXPECT_GT(panel.g, 100.f);
    EXPECT_LT(panel.r, 80.f);
}

// A see-through quad over the whole screen (a dimmer over the fight) hides nothing beneath it.
TEST_F(RenderSystemTest, ASeeThroughFullScreenQuadLeavesTheSceneDrawn) {
    SceneFixture scene(engine::GlApi::Desktop33, 0);
    auto& ui = scene.services().get<engine::UiDrawList>()->commands();
    const glm::ivec2 screen(scene.renderer->window().drawableSize());
    ui = menuLayers(screen, {0.9f, 0.1f, 0.1f, 0.5f}, "PAUSED");
    for (engine::UiVertex& v : ui.front().vertices) v.color.a = 0.5f;
    scene.runFrame(1.0 / 60);
    EXPECT_GT(scene.renderer->stats().partsDrawn, 0);
}

// Debug lines last one frame, also one whose 3D view a full-screen UI hides.
TEST_F(RenderSystemTest, DebugLinesAreGoneAfterAFrameThatHidTheScene) {
    SceneFixture scene(engine::GlApi::Desktop33, 0);
    scene.services().get<engine::UiDrawList>()->commands() =
        menuLayers(glm::ivec2(scene.renderer->window().drawableSize()), {0.9f, 0.1f, 0.1f, 0.5f}, "PAUSED");
    auto* lines = scene.services().get<engine::DebugLines>();
    ASSERT_NE(lines, nullptr);
    lines->box(glm::vec3(0.f), glm::vec3(1.f), glm::quat(1.f, 0.f, 0.f, 0.f), glm::vec4(1.f));
    scene.runFrame(1.0 / 60);
    EXPECT_EQ(scene.renderer->stats().partsDrawn, 0);
    EXPECT_TRUE(lines->empty());
}

TEST_F(RenderSystemTest, TheScreenFollowsTheWindowSize) {
    SceneFixture scene(engine::GlApi::Desktop33);
    SDL_SetWindowSize(scene.renderer->window().handle(), 800, 600);
    scene.runFrame(1.0 / 60);
    const auto* screen = scene.services().get<engine::Screen>();
    EXPECT_EQ(screen->width, 800);
    EXPECT_EQ(screen->height, 600);
    const engine::Image image = scene.renderer->readFrame();
    EXPECT_EQ(image.width, 800);
    EXPECT_EQ(image.height, 600);
    // Still the sky at the top and the floor at the bottom: the view follows the new aspect.
    EXPECT_NEAR(meanAround(image, {400, 10}).b, 0.5f * 255, 3);
    EXPECT_GT(meanAround(image, {400, 580}).g, meanAround(image, {400, 580}).b);
}

// A shown window can draw straight into the window, and then has no frame to save.
TEST_F(RenderSystemTest, AShownWindowKeepsFramesUnlessToldNotTo) {
    {
        SceneFixture kept(engine::GlApi::Desktop33, 1, false);
        kept.frame();
        EXPECT_TRUE(kept.renderer->keepsFrames());
        EXPECT_NEAR(meanAround(kept.renderer->readFrame(), {640, 20}).b, 0.5f * 255, 3);
    }
    SceneFixture scene(engine::GlApi::Desktop33, 1, false, false);
    EXPECT_FALSE(scene.renderer->keepsFrames());
    scene.frame();
    engine::LogCapture capture;
    EXPECT_FALSE(scene.renderer->saveScreenshot(std::filesystem::temp_directory_path() / "ka_render_test" / "no.png"));
    EXPECT_TRUE(capture.containsPart("frames are not kept"));
    EXPECT_EQ(scene.renderer->readFrame().width, 0);
}

}  // namespace

namespace {

// At both lighting paths (at the vertices at Low, per pixel at Medium).
TEST_F(RenderSystemTest, GeneratedMeshesAndMirroredPartsAreDrawn) {
    for (const int quality : {0, 1}) {
        SCOPED_TRACE(quality);
        SceneFixture scene(engine::GlApi::Desktop33, quality);
        scene.box->visible = false;
        scene.sphere->visible = false;
        engine::Object& made = scene.objects().createObject("made");
        made.transform().setLocalPosition({1.5f, 1.5f, 0});
        auto& generated = made.addComponent<engine::MeshRenderer>();
        generated.setMesh(std::make_shared<const engine::MeshData>(engine::makeSphere(8, 6)));
        generated.material.color = {1, 0, 1, 1};
        generated.material.unlit = true;
        engine::Object& flipped = scene.objects().createObject("flipped");
        flipped.transform().setLocalPosition({-1.5f, 1.5f, 0});
        flipped.transform().setLocalScale({-1, 1, 1});  // a fighter turned round by mirroring
        auto& mirrored = flipped.addComponent<engine::MeshRenderer>();
        mirrored.material.color = {0, 1, 1, 1};
        mirrored.material.specular = 0.f;
        // Light from behind the camera: the near face is bright, the inside of the far faces dark.
        scene.light->transform().setLocalRotation(glm::quatLookAtLH(glm::vec3(0, 0, -1), glm::vec3(0, 1, 0)));
        scene.light->ambientIntensity = 0.05f;
        const engine::Image image = scene.frame();
        const Rgb magenta = meanAround(image, glm::ivec2(glm::vec2(scene.camera->worldToScreen({1.5f, 1.5f, 0}))), 3);
        EXPECT_GT(magenta.r, 240.f);
        EXPECT_GT(magenta.b, 240.f);
        EXPECT_LT(magenta.g, 20.f);
        // Culling the wrong side would show the far faces from inside, facing away from the light.
        const Rgb cyan = meanAround(image, glm::ivec2(glm::vec2(scene.camera->worldToScreen({-1.5f, 1.5f, 0.5f}))), 3);
        EXPECT_GT(cyan.g, 200.f);
        EXPECT_GT(cyan.b, 200.f);
        EXPECT_LT(cyan.r, 60.f);
        EXPECT_EQ(scene.renderer->stats().partsDrawn, 3);  // floor, generated, mirrored
    }
}

}  // namespace

namespace {

// Low draws round parts that are thin on screen with the coarse shapes, and they still show
// whole where they stand; a part big on screen, and every part at Medium, keeps the full shape.
// A rope is judged by its thickness, not its length: five metres long, it is still coarse.
TEST_F(RenderSystemTest, LowDrawsSmallRoundPartsCoarse) {
    struct Case {
        int quality;
        int coarse;
    };
    for (const Case c : {Case{0, 3}, Case{1, 0}}) {
        SceneFixture scene(engine::GlApi::Desktop33, c.quality);
        scene.sphere->size = glm::vec3(2.4f);  // about 200 pixels across
        engine::MeshRenderer& ball = scene.part("ball", {0, 0.2f, 2}, engine::Shape::Sphere, glm::vec3(0.3f), {1, 0, 1, 1});
        ball.material.unlit = true;
        scene.part("limb", {1.f, 0.3f, 2}, engine::Shape::Capsule, {0.12f, 0.4f, 0.12f}, {0.9f, 0.7f, 0.5f, 1});
        engine::MeshRenderer& rope = scene.part("rope", {0, 2.2f, 1}, engine::Shape::Cylinder, {0.05f, 5.f, 0.05f}, {1, 1, 0, 1});
        rope.rotation = glm::quat(glm::radians(glm::vec3(0, 0, 90)));
        rope.material.unlit = true;
        const engine::Image image = scene.frame();
        EXPECT_EQ(scene.renderer->stats().partsCoarse, c.coarse) << "quality " << c.quality;
        const auto yellow = [](glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b < 60; };
        for (const float x : {-2.2f, -1.f, 0.f, 1.f, 2.2f}) {
            const glm::ivec2 on(glm::vec2(scene.camera->worldToScreen({x, 2.2f, 1})));
            EXPECT_GE(countPixels(image, on - 3, on + 3, yellow), 6) << "rope at x " << x << ", quality " << c.quality;
        }
        const glm::vec2 at(scene.camera->worldToScreen({0, 0.2f, 2}));
        const Rgb middle = meanAround(image, glm::ivec2(at), 2);
        EXPECT_GT(middle.r, 240.f) << "quality " << c.quality;
        EXPECT_LT(middle.g, 20.f) << "quality " << c.quality;
        // Its outline: magenta out to its radius (about 17 pixels), none past it.
        const auto magenta = [](glm::u8vec4 p) { return p.r > 200 && p.b > 200 && p.g < 60; };
        const int inside = countPixels(image, glm::ivec2(at) - 8, glm::ivec2(at) + 8, magenta);
        EXPECT_GT(inside, 16 * 16 * 9 / 10) << "quality " << c.quality;
        EXPECT_EQ(countPixels(image, glm::ivec2(at) + glm::ivec2(21, -4), glm::ivec2(at) + glm::ivec2(25, 4), magenta), 0)
            << "quality " << c.quality;
    }
}

// At Low a textured part's colour and glow go into the light worked out at its corners; its
// pixels must still show the texture, tinted by the colour and lit up by the glow.
TEST_F(RenderSystemTest, LowTexturedPartsShowTheirTextureTintAndGlow) {
    struct Case {
        glm::vec4 color;
        glm::vec4 emissive;
        bool textured;
    };
    const Case cases[] = {{{1, 1, 1, 1}, {0, 0, 0, 1}, true},
                          {{1, 0.1f, 0.1f, 1}, {0, 0, 0, 1}, true},
                          {{1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, true},
                          {{1, 1, 1, 1}, {0, 0, 0, 1}, false}};
    Rgb seen[4];
    for (std::size_t i = 0; i < 4; ++i) {
        SceneFixture scene(engine::GlApi::Desktop33, 0);
        scene.box->material.color = cases[i].color;
        scene.box->material.emissive = cases[i].emissive;
        if (cases[i].textured) scene.box->material.texture = "ring_canvas";
        scene.runFrame(1.0 / 60);
        seen[i] = meanAround(scene.renderer->readFrame(), glm::ivec2(glm::vec2(scene.camera->worldToScreen({1.6f, 0.6f, 0.6f}))), 8);
    }
    const Rgb plain = seen[0], tinted = seen[1], glowing = seen[2], untextured = seen[3];
    EXPECT_GT(std::abs(plain.r - untextured.r) + std::abs(plain.g - untextured.g) + std::abs(plain.b - untextured.b), 30.f);
    EXPECT_NEAR(tinted.r, plain.r, 6.f);
    EXPECT_LT(tinted.g, plain.g * 0.35f);
    EXPECT_LT(tinted.b, plain.b * 0.35f);
    EXPECT_GT(glowing.r, plain.r + 30.f);
    EXPECT_GT(glowing.g, plain.g + 30.f);
}

TEST_F(RenderSystemTest, F11AndAltEnterToggleFullscreen) {
    SceneFixture scene(engine::GlApi::Desktop33, 1, false);
    auto& events = *scene.services().get<engine::PlatformEvents>();
    const auto press = [&](SDL_Keycode key, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        events.clear();
        events.push(e);
        scene.renderer->beginFrame(scene.world());
    };
    EXPECT_FALSE(scene.renderer->window().fullscreen());
    press(SDLK_F11, KMOD_NONE);
    EXPECT_TRUE(scene.renderer->window().fullscreen());
    press(SDLK_RETURN, KMOD_NONE);  // Enter alone does nothing
    EXPECT_TRUE(scene.renderer->window().fullscreen());
    press(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(scene.renderer->window().fullscreen());
}

}  // namespace
