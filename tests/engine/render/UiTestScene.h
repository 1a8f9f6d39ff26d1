/*
 * Tests that need a real picture build a UiTestScene, hand frame() a list of quads and examine the
 * returned image. The constructor installs the platform, then the renderer, then the draw list
 * service, and last the camera, sun and box. frame() replaces the whole draw list, runs one frame
 * and reads it back. The draw counts come from the renderer's statistics, so they are read after a
 * frame() call.
 */
#pragma once
// What the UI renderer's tests draw over: a hidden window at the Low level whose camera looks
// at a box before a blue sky, and the quads they lay over it.
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/UiDrawList.h"
#include "tests/engine/support/TestWorld.h"

namespace uitest {

// The corners run a (lo), b, d (hi), e, and the triangles a-b-d and a-d-e share the diagonal from
// lo to hi, so both wind the same way. The texture coordinates span the whole sprite, from 0 to 1.
inline engine::UiDrawCommand quad(glm::vec2 lo, glm::vec2 hi, glm::vec4 colour, const char* sprite = "") {
    engine::UiDrawCommand c;
    c.sprite = sprite;
    const engine::UiVertex a{lo, {0, 0}, colour}, b{{hi.x, lo.y}, {1, 0}, colour}, d{hi, {1, 1}, colour},
        e{{lo.x, hi.y}, {0, 1}, colour};
    c.vertices = {a, b, d, a, d, e};
    return c;
}

class UiTestScene : public engine::test::TestWorld {
public:
    explicit UiTestScene(glm::vec3 boxSize = glm::vec3(2.f), glm::vec4 boxColour = glm::vec4(1.f)) {
        engine::registerRenderTypes();
        engine::installPlatform(world(), {.headless = false, .qualityLevel = 0});
        engine::RenderOptions options;
        options.window.hidden = true;
        options.window.vsync = false;
        renderer = &engine::installRenderer(world(), options);
        // frame() dereferences this service without a check, so it has to exist before the first
        // frame.
        services().emplace<engine::UiDrawList>();
        screen = glm::vec2(renderer->window().drawableSize());

        engine::Object& cameraObject = objects().createObject("camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setLocalPosition({0, 0, -6});
        cameraObject.addComponent<engine::Camera>().clearColor = {0.2f, 0.3f, 0.9f, 1};
        objects().createObject("sun").addComponent<engine::Light>().ambientIntensity = 1.f;
        box = &objects().createObject("box");
        auto& mesh = box->addComponent<engine::MeshRenderer>();
        mesh.shape = engine::Shape::Box;
        mesh.size = boxSize;
        mesh.material.color = boxColour;
        mesh.material.unlit = true;
    }

    // One frame with `commands` as the UI's list; the picture it shows.
    engine::Image frame(const std::vector<engine::UiDrawCommand>& commands) {
        services().get<engine::UiDrawList>()->commands() = commands;
        runFrame();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        return renderer->readFrame();
    }
    int partsDrawn() const { return renderer->stats().partsDrawn; }
    int drawCalls() const { return renderer->stats().drawCalls; }

    engine::RenderSystem* renderer = nullptr;
    engine::Object* box = nullptr;
    glm::vec2 screen{0.f};
};

}  // namespace uitest
