#pragma once
// A world for the engine's tests, kept behind a pointer so that a test sees only the parts it
// uses (services, objects, scenes, clocks, resources) and not World.h: a change in the world's
// header rebuilds this holder, not every test. Fixtures derive from it or hold one; a call
// that needs the whole world (to hand it to a system) takes world().
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/core/WorldScenes.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

namespace engine::test {

class TestWorld {
public:
    explicit TestWorld(const std::filesystem::path& assetRoot = KA_ASSET_DIR, std::uint64_t seed = 1);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    World& world() const { return *world_; }
    Services& services() const { return servicesOf(*world_); }
    WorldObjects& objects() const { return objectsOf(*world_); }
    WorldScenes& scenes() const { return scenesOf(*world_); }
    Time& time() const;
    Resources& resources() const;

    // One frame of `seconds` of real time, as the app's loop runs it.
    void runFrame(double seconds = 1.0 / 60);
    void runFrames(int count, double seconds = 1.0 / 60);

    // The objects of a scene file added to what is loaded; throws LoadError.
    std::vector<Object*> loadObjectsFromFile(const std::filesystem::path& file, const std::string& displayName);
    std::uint64_t physicsStepCount() const { return physicsStepCount(*world_); }
    // For a component in a test, which holds its world but not a TestWorld.
    static std::uint64_t physicsStepCount(const World& world);

private:
    std::unique_ptr<World> world_;
};

}  // namespace engine::test
