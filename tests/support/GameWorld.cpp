/*
 * Assembles a game world from the choices in a GameWorldBuilder and drives it from test code. The
 * constructor registers types, resets the run state, adds the systems asked for and loads the
 * scene, in that fixed order. A system not asked for leaves its pointer null, and the helpers for
 * scripts, keys, touches and UI positions throw on that null. Keys and touches are only queued, so
 * a frame has to run before the game reacts to them. Recorded analytics events collect in one
 * vector, which eventCount() searches.
 */
#include "tests/support/GameWorld.h"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/RunState.h"
#include "game/core/InputManager.h"

namespace game_test {
namespace {

std::filesystem::path assetRootOr(const std::filesystem::path& chosen) {
    return chosen.empty() ? std::filesystem::path(KA_ASSET_DIR) : chosen;
}

// Depth first: a child's whole subtree is searched before its next sibling, so among objects of
// the same name the first on that path wins. The parent itself is not compared.
engine::Object* findBelow(engine::Object& parent, const std::string& name) {
    for (engine::Object* child : parent.children()) {
        if (child->name() == name) return child;
        if (engine::Object* found = findBelow(*child, name)) return found;
    }
    return nullptr;
}

void queueTouch(engine::InputSystem* input, engine::InputEvent::Type type, glm::vec2 at, int finger) {
    if (!input) throw std::logic_error("touches need a world built with input()");
    input->queue(engine::InputEvent::pointer(type, finger, at, engine::InputDevice::Touch));
}

}  // namespace

// data_ is declared before world_, so the world, and any preference store using that folder, is
// destroyed before the folder is removed.
GameWorld::GameWorld(const GameWorldBuilder& setup)
    : data_("ka-test-data"),
      frameStep_(setup.frameStep_),
      resetRunState_(setup.resetRunState_),
      world_(std::make_unique<engine::World>(engine::WorldConfig{assetRootOr(setup.assets_), setup.seed_})) {
    engine::World& world = *world_;
    // A test's own registration replaces the full one, while the extra types below are added to
    // whichever ran.
    if (setup.types_) setup.types_();
    else game::registerEveryType();
    for (const auto& more : setup.extraTypes_) more();
    // The reset comes before any system, object or scene is made, so they start from the fresh
    // state.
    if (resetRunState_) game::resetRunState();
    if (setup.analytics_) game::Analytics::connect([this](const game::AnalyticsEvent& e) { events.push_back(e); });

    if (setup.preferences_) prefs = &world.emplace<engine::PreferenceStore>(data_.path());
    if (setup.screen_) world.emplace<engine::Screen>();
    if (setup.input_) input = &world.emplace<engine::InputSystem>();
    // Both branches fill the same pointer; only the constructor differs. The world is passed in
    // when the collision matrix is to come from its assets.
    if (setup.physics_)
        physics = setup.collisions_ == GameWorldBuilder::Collisions::FromAssets ? &world.emplace<engine::PhysicsWorld>(world)
                                                                                : &world.emplace<engine::PhysicsWorld>();
    if (setup.animation_) animation = &world.emplace<engine::AnimationSystem>();
    if (setup.ui_) ui = &world.emplace<engine::UiSystem>(world);
    if (setup.audio_) audio = &world.emplace<engine::AudioSystem>(world, engine::AudioOutput::Loopback);
    // The component is created after the systems, so those a test asked for are already there.
    if (setup.inputManager_) world.createObject("InputManager").addComponent<game::InputManager>();
    // Loading comes last, so the scene's objects meet the finished set of types and systems.
    if (!setup.scene_.empty()) world.loadSceneNow(setup.scene_);
}

GameWorld::~GameWorld() {
    // The destructor's body runs before the members go, so the world still exists during this
    // reset.
    if (resetRunState_) game::resetRunState();
}

engine::WorldObjects& GameWorld::objects() { return *world_; }
const engine::WorldObjects& GameWorld::objects() const { return *world_; }
engine::WorldScenes& GameWorld::scenes() { return *world_; }
engine::Services& GameWorld::services() { return *world_; }
engine::Time& GameWorld::time() { return world_->time(); }
engine::Random& GameWorld::random() { return world_->random(); }
engine::Resources& GameWorld::resources() { return world_->resources(); }

void GameWorld::frame(double dt) { world_->runFrame(dt); }

void GameWorld::frames(int n, double dt) {
    for (int i = 0; i < n; ++i) frame(dt);
}

// Adding 0.5 before the cut to int rounds to the nearest frame: 0.11 s at 1/60 gives 6.6 + 0.5, so
// 7 frames. `dt` must be above zero.
void GameWorld::seconds(double s, double dt) { frames(static_cast<int>(s / dt + 0.5), dt); }

// With 5 s at 1/60 this runs at most 300 frames and asks `done` at most 301 times. If `done`
// already holds, no frame runs.
bool GameWorld::until(const std::function<bool()>& done, double maxSeconds, double dt) {
    for (int i = 0; i < static_cast<int>(maxSeconds / dt + 0.5); ++i) {
        if (done()) return true;
        frame(dt);
    }
    return done();
}

// Roots are tried in order, each with its subtree, so a match deep below the first root comes
// before a later root of that name.
engine::Object* GameWorld::object(const std::string& name) const {
    for (engine::Object* root : objects().roots()) {
        if (root->name() == name) return root;
        if (engine::Object* found = findBelow(*root, name)) return found;
    }
    return nullptr;
}

bool GameWorld::shown(const std::string& name) const {
    const engine::Object* o = object(name);
    return o && o->activeInHierarchy();
}

engine::Object& GameWorld::box(const std::string& name, glm::vec3 centre, glm::vec3 size, int layer) {
    engine::Object& o = objects().createObject(name);
    o.setLayer(layer);
    o.transform().setPosition(centre);
    o.addComponent<engine::BoxCollider>().size = size;
    return o;
}

engine::Object& GameWorld::spawn(const std::string& templateName, glm::vec3 at, float yawDegrees) {
    // The yaw is given in degrees and turned into radians for a rotation about +Y.
    engine::Object* o =
        objects().instantiate(templateName, at, glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.f, 1.f, 0.f)));
    if (!o) throw std::runtime_error("no template " + templateName);
    return *o;
}

void GameWorld::play(const std::string& script) {
    if (!input) throw std::logic_error("play() needs a world built with input()");
    input->playScript(engine::InputScript::parse(script, "test script"));
}

void GameWorld::key(bool down, int code) {
    if (!input) throw std::logic_error("key() needs a world built with input()");
    input->queue(engine::InputEvent::key(down, code, engine::InputDevice::Keyboard));
}

void GameWorld::touchDown(glm::vec2 at, int finger) { queueTouch(input, engine::InputEvent::Type::PointerDown, at, finger); }
void GameWorld::touchMove(glm::vec2 at, int finger) { queueTouch(input, engine::InputEvent::Type::PointerMove, at, finger); }
void GameWorld::touchUp(glm::vec2 at, int finger) { queueTouch(input, engine::InputEvent::Type::PointerUp, at, finger); }

// The frame between down and up makes the game see them in separate frames. The call therefore
// advances the world by two frames.
void GameWorld::touch(glm::vec2 at) {
    touchDown(at);
    frame();
    touchUp(at);
    frame();
}

// A missing UI system is a mistake in the test's setup and throws logic_error; an object that does
// not show throws runtime_error.
glm::vec2 GameWorld::centreOf(const std::string& name) {
    if (!ui) throw std::logic_error("centreOf() needs a world built with ui()");
    const auto target = engine::UiSystem::locate(*world_, name);
    if (!target) throw std::runtime_error("no UI object \"" + name + "\" shows on screen");
    return target->centre;
}

// Calls the input manager's static function directly, past the input system, so nothing is queued
// and input() is not needed.
void GameWorld::press(game::INPUTACTION action) { game::InputManager::CombatInputEvent(action); }

// Names must match exactly. Without recordAnalytics() nothing fills the vector, and the count
// stays 0.
int GameWorld::eventCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : events) n += e.name == name ? 1 : 0;
    return n;
}

}  // namespace game_test
