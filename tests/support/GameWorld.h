#pragma once
// One headless world of the game for a test, made as its GameWorldBuilder says, driven frame
// by frame with a fixed step, with the helpers that every such test needs: running frames
// until something holds, finding objects by name, boxes to stand on, templates to spawn,
// input scripts, taps and combat presses, and the analytics events logged.
//
// By default it starts and ends with the run-wide state of a new process (resetRunState),
// so that what one test leaves behind never reaches the next.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"  // tests look up templates and assets
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/core/WorldScenes.h"
#include "game/ads/Analytics.h"
#include "game/core/InputAction.h"
#include "tests/support/GameWorldBuilder.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
class AnimationSystem;
class AudioSystem;
class InputSystem;
class PhysicsWorld;
class PreferenceStore;
class UiSystem;
class World;
}  // namespace engine

namespace game_test {

class GameWorld {
public:
    explicit GameWorld(const GameWorldBuilder& setup = {});
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // --- the world's parts ---
    // A test reaches the part of the world it uses. world() is for a call that takes the whole
    // world, which needs only its declaration; World.h only where a test calls the world's own
    // members.
    engine::WorldObjects& objects();
    const engine::WorldObjects& objects() const;
    engine::WorldScenes& scenes();
    engine::Services& services();
    engine::Time& time();
    engine::Random& random();
    engine::Resources& resources();
    engine::World& world() { return *world_; }

    // --- frames ---
    double frameStep() const { return frameStep_; }
    void frame() { frame(frameStep_); }
    void frame(double dt);
    void frames(int n) { frames(n, frameStep_); }
    void frames(int n, double dt);
    // The frames nearest to `s` seconds.
    void seconds(double s) { seconds(s, frameStep_); }
    void seconds(double s, double dt);
    // Runs frames until `done` holds (true) or `maxSeconds` have passed (false); `done` is
    // asked before each frame and once more at the end.
    bool until(const std::function<bool()>& done, double maxSeconds = 5.0) { return until(done, maxSeconds, frameStep_); }
    bool until(const std::function<bool()>& done, double maxSeconds, double dt);
    double now() { return time().gameTime(); }

    // --- finding ---
    // Any object of that name below the world's roots, active or not.
    engine::Object* object(const std::string& name) const;
    // Whether an object of that name is there and active in its hierarchy.
    bool shown(const std::string& name) const;

    // --- making ---
    // A root object with a box collider of `size` around `centre` on `layer`.
    engine::Object& box(const std::string& name, glm::vec3 centre, glm::vec3 size, int layer);
    // An instance of the template turned `yawDegrees` about up; throws when there is no such template.
    engine::Object& spawn(const std::string& templateName, glm::vec3 at, float yawDegrees = 0.f);

    // --- input ---
    // An input script (see InputScript), played from the next frame; needs input().
    void play(const std::string& script);
    // A key of the keyboard going down or up, as the next frame reads it; needs input().
    void key(bool down, int code);
    // One finger's touch going down, moving or lifting at `at` (window pixels), as the next
    // frame reads it; needs input().
    void touchDown(glm::vec2 at, int finger = 1);
    void touchMove(glm::vec2 at, int finger = 1);
    void touchUp(glm::vec2 at, int finger = 1);
    // A touch down at `at`, a frame, its release, a frame.
    void touch(glm::vec2 at);
    // Window pixels of the centre of the UI object of that name where it shows on screen;
    // throws when it does not show (needs ui()).
    glm::vec2 centreOf(const std::string& name);
    // A combat button as the on-screen controls send it.
    static void press(game::INPUTACTION action);

    // --- analytics (with recordAnalytics()) ---
    int eventCount(const std::string& name) const;
    std::vector<game::AnalyticsEvent> events;

    // The preference store's folder (with preferences()).
    const std::filesystem::path& dataDir() const { return data_.path(); }

private:
    ScratchFolder data_;
    double frameStep_;
    bool resetRunState_;
    std::unique_ptr<engine::World> world_;

public:
    // The systems asked for; null when not.
    engine::PreferenceStore* prefs = nullptr;
    engine::InputSystem* input = nullptr;
    engine::PhysicsWorld* physics = nullptr;
    engine::AnimationSystem* animation = nullptr;
    engine::UiSystem* ui = nullptr;
    engine::AudioSystem* audio = nullptr;
};

}  // namespace game_test
