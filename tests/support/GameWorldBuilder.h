#pragma once
// What a test's world of the game is made of: its assets, its seed and frame step, the types
// it knows, the systems it runs and whether it starts and ends with the run-wide state of a
// new process. Every choice has the common answer as its default, so a test names only what
// it needs:
//
//     GameWorld w(GameWorldBuilder().assets(fixtures).seed(7).physics().animation());
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace game_test {

class GameWorldBuilder {
public:
    // The physics world's collision matrix: every layer with every layer, or the asset
    // root's physics.json as the game runs it.
    enum class Collisions { AllLayers, FromAssets };

    // The asset root; the shipped assets/ unless set.
    GameWorldBuilder& assets(std::filesystem::path root);
    GameWorldBuilder& seed(std::uint64_t seed);
    // Seconds of one frame of frames(), seconds() and until(); 1/60 unless set.
    GameWorldBuilder& frameStep(double seconds);

    // The types: every engine and game type unless a test narrows them to its own set.
    GameWorldBuilder& onlyTypes(std::function<void()> registerTypes);
    // The test's own types, registered after the game's (and so in place of one of the same name).
    GameWorldBuilder& alsoTypes(std::function<void()> registerTypes);

    // The systems, made in the game's order (preferences, screen, input, physics, animation,
    // UI, audio) whatever order they are asked for in.
    GameWorldBuilder& preferences();  // a store in a fresh data folder, removed at the end
    GameWorldBuilder& screen();
    GameWorldBuilder& input();
    GameWorldBuilder& physics(Collisions collisions = Collisions::AllLayers);
    GameWorldBuilder& animation();
    GameWorldBuilder& ui();
    GameWorldBuilder& loopbackAudio();
    // The game's input manager on an object "InputManager", made after the systems.
    GameWorldBuilder& inputManager();
    // Keeps the analytics events the game logs, in GameWorld::events.
    GameWorldBuilder& recordAnalytics();
    // A scene loaded at once after everything else.
    GameWorldBuilder& scene(std::string name);
    // Leaves the run-wide state alone at the start and at the end (for tests of that state).
    GameWorldBuilder& keepRunState();

private:
    friend class GameWorld;
    std::filesystem::path assets_;
    std::uint64_t seed_ = 1;
    double frameStep_ = 1.0 / 60.0;
    std::function<void()> types_;
    std::vector<std::function<void()>> extraTypes_;
    bool preferences_ = false;
    bool screen_ = false;
    bool input_ = false;
    bool physics_ = false;
    Collisions collisions_ = Collisions::AllLayers;
    bool animation_ = false;
    bool ui_ = false;
    bool audio_ = false;
    bool inputManager_ = false;
    bool analytics_ = false;
    std::string scene_;
    bool resetRunState_ = true;
};

}  // namespace game_test
