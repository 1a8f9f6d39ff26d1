// Scenes, the build list, persistent objects and template instances.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

using namespace engine;
using testing_support::journal;
using testing_support::Linker;
using testing_support::Recorder;

namespace {
// The world member is constructed before SetUp runs, so the types are registered after the world
// exists but before a test loads a scene or template that names them.
struct ScenesTest : ::testing::Test {
    void SetUp() override {
        testing_support::registerTestTypes();
        // The journal is static and still holds the lines of earlier tests.
        journal().clear();
    }
    World world{{testing_support::fixtureAssets(), 1}};
};
}  // namespace

TEST_F(ScenesTest, SceneLoadKeepsPersistentObjects) {
    // Unlike loadScene below, this call switches at once: the name, index and objects can be read
    // without running a frame.
    world.loadSceneNow("First");
    EXPECT_EQ(world.activeSceneName(), "First");
    EXPECT_EQ(world.activeSceneIndex(), 0);
    Object* local = world.findObject("Local");
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(local->transform().forward().x, 1.f, 1e-5f) << "a yaw of 90 degrees turns +z to +x";
    // References are taken while both objects exist, because the raw pointer to Local must not be
    // used once its scene is gone. A reference can still be asked afterwards whether its object
    // lives.
    ObjectRef keeper = world.findObject("Keeper")->ref();
    ObjectRef localRef = local->ref();

    world.loadScene(1);
    EXPECT_EQ(world.activeSceneName(), "First") << "the load happens at the start of the next frame";
    // This frame carries out the queued load. Keeper survives it and its reference stays true,
    // while the reference to Local turns false.
    world.runFrame(1.0 / 60);
    EXPECT_EQ(world.activeSceneName(), "Second");
    EXPECT_EQ(world.activeSceneIndex(), 1);
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(localRef);
    EXPECT_NE(world.findObject("SecondLocal"), nullptr);
    EXPECT_EQ(world.findObject("PairInScene"), nullptr);
}

TEST_F(ScenesTest, UnknownSceneIsReportedAndIgnored) {
    world.loadSceneNow("First");
    LogCapture log;
    // Loading by name and by index both go through the deferred path, where a bad target costs one
    // log line each, hence two lines, and First stays active. The immediate call at the end throws
    // instead.
    world.loadScene("Nowhere");
    world.loadScene(7);
    world.runFrame(1.0 / 60);
    EXPECT_EQ(world.activeSceneName(), "First");
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_THROW(world.loadSceneNow("Nowhere"), LoadError);
}

TEST_F(ScenesTest, TemplateInstancesPointInsideTheirOwnCopy) {
    auto source = world.resources().findTemplate("Pair");
    ASSERT_TRUE(source);
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation.
    Object& a = world.instantiate(*source, glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0));
    Object& b = world.instantiate(*source, glm::vec3(2, 0, 0), glm::quat(1, 0, 0, 0));
    auto* linkA = a.component<Linker>();
    auto* linkB = b.component<Linker>();
    ASSERT_TRUE(linkA && linkB);
    // Copied references must be redirected to the child of the same instance. If they kept
    // pointing into the template or the other copy, a.findChild and b.findChild would not match.
    EXPECT_EQ(linkA->target.get(), a.findChild("Second"));
    EXPECT_EQ(linkB->target.get(), b.findChild("Second"));
    EXPECT_EQ(linkA->recorder.get(), a.findChild("Second")->component<Recorder>());
    EXPECT_NE(linkA->target.get(), linkB->target.get());
    EXPECT_EQ(b.transform().position(), glm::vec3(2, 0, 0));
    EXPECT_EQ(a.name(), "First(Clone)");
    EXPECT_EQ(a.findChild("Second")->name(), "Second") << "only the instance root is renamed";
}

TEST_F(ScenesTest, InstanceUnderAParentAndByMissingName) {
    Object& holder = world.createObject("holder");
    holder.transform().setPosition({10, 0, 0});
    Object* child = world.instantiate("Pair", {0, 1, 0}, glm::quat(1, 0, 0, 0), &holder);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), &holder);
    // The holder stands at x = 10, yet the child reads back exactly the position passed in, so the
    // parent's offset is not added to it.
    EXPECT_EQ(child->transform().position(), glm::vec3(0, 1, 0));
    LogCapture log;
    // Instantiating by name reports a missing template with null and a log line, so callers have
    // to check the pointer.
    EXPECT_EQ(world.instantiate("NoSuchTemplate", {}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_TRUE(log.containsPart("no template named 'NoSuchTemplate'"));
}
