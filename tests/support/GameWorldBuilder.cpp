/*
 * Records a test's choices as plain fields, which GameWorld's constructor reads as a friend. No
 * world or system is made here, so different choices can be named in any order. Each setter
 * returns the same builder, so calls can be chained on a temporary.
 */
#include "tests/support/GameWorldBuilder.h"

#include <utility>

namespace game_test {

GameWorldBuilder& GameWorldBuilder::assets(std::filesystem::path root) {
    assets_ = std::move(root);
    return *this;
}
GameWorldBuilder& GameWorldBuilder::seed(std::uint64_t seed) {
    seed_ = seed;
    return *this;
}
GameWorldBuilder& GameWorldBuilder::frameStep(double seconds) {
    frameStep_ = seconds;
    return *this;
}
// A second call replaces the first, and an empty function counts as unset.
GameWorldBuilder& GameWorldBuilder::onlyTypes(std::function<void()> registerTypes) {
    types_ = std::move(registerTypes);
    return *this;
}
// Calls add up and run in the order given.
GameWorldBuilder& GameWorldBuilder::alsoTypes(std::function<void()> registerTypes) {
    extraTypes_.push_back(std::move(registerTypes));
    return *this;
}
GameWorldBuilder& GameWorldBuilder::preferences() {
    preferences_ = true;
    return *this;
}
GameWorldBuilder& GameWorldBuilder::screen() {
    screen_ = true;
    return *this;
}
GameWorldBuilder& GameWorldBuilder::input() {
    input_ = true;
    return *this;
}
// The last call decides the matrix: physics() after physics(Collisions::FromAssets) goes back to
// AllLayers.
GameWorldBuilder& GameWorldBuilder::physics(Collisions collisions) {
    physics_ = true;
    collisions_ = collisions;
    return *this;
}
GameWorldBuilder& GameWorldBuilder::animation() {
    animation_ = true;
    return *this;
}
GameWorldBuilder& GameWorldBuilder::ui() {
    ui_ = true;
    return *this;
}
GameWorldBuilder& GameWorldBuilder::loopbackAudio() {
    audio_ = true;
    return *this;
}
GameWorldBuilder& GameWorldBuilder::inputManager() {
    inputManager_ = true;
    return *this;
}
GameWorldBuilder& GameWorldBuilder::recordAnalytics() {
    analytics_ = true;
    return *this;
}
GameWorldBuilder& GameWorldBuilder::scene(std::string name) {
    scene_ = std::move(name);
    return *this;
}
GameWorldBuilder& GameWorldBuilder::keepRunState() {
    resetRunState_ = false;
    return *this;
}

}  // namespace game_test
