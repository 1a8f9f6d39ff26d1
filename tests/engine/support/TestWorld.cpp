/*
 * Forwards a test's calls to the World it owns. World is only forward-declared in the header, so
 * the members that need its definition, including the destructor that deletes it through the
 * unique_ptr, have to be defined here.
 */
#include "tests/engine/support/TestWorld.h"

#include "engine/core/World.h"

namespace engine::test {

TestWorld::TestWorld(const std::filesystem::path& assetRoot, std::uint64_t seed)
    : world_(std::make_unique<World>(WorldConfig{assetRoot, seed})) {}

TestWorld::~TestWorld() = default;

Time& TestWorld::time() const { return world_->time(); }
Resources& TestWorld::resources() const { return world_->resources(); }

void TestWorld::runFrame(double seconds) { world_->runFrame(seconds); }

// A count of zero or less runs no frame.
void TestWorld::runFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i) world_->runFrame(seconds);
}

std::vector<Object*> TestWorld::loadObjectsFromFile(const std::filesystem::path& file, const std::string& displayName) {
    return world_->loadObjectsFromFile(file, displayName);
}

std::uint64_t TestWorld::physicsStepCount(const World& world) { return world.physicsStepCount(); }

}  // namespace engine::test
