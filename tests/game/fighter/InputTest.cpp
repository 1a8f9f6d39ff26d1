// The input manager's events from keys, and the on-screen stick and buttons.
#include <cmath>

#include "FighterWorld.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Template.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTypes.h"
#include "game/core/UIJoystick.h"

using namespace fighter_test;
namespace key = engine::key;

namespace {

// What subscribers of the two events hear.
struct Listener {
    std::vector<glm::vec2> moves;
    std::vector<INPUTACTION> actions;
    // The vectors are declared above the tokens, so they exist before a subscription can write to
    // them. Both lambdas capture this object's address, so a Listener has to stay where it was
    // built; a copy's events would still land in the first one.
    engine::Event<glm::vec2>::Token moveToken =
        game::InputManager::onInputEvent.subscribe([this](glm::vec2 d) { moves.push_back(d); });
    engine::Event<INPUTACTION>::Token actionToken =
        game::InputManager::onCombatInputEvent.subscribe([this](INPUTACTION a) { actions.push_back(a); });
    ~Listener() {
        // The events are reached through the class and not through a world, so they can outlive
        // this listener. Without these calls a later event would write into destroyed vectors.
        game::InputManager::onInputEvent.unsubscribe(moveToken);
        game::InputManager::onCombatInputEvent.unsubscribe(actionToken);
    }
    void clear() {
        moves.clear();
        actions.clear();
    }
};

// Input and UI on a headless world of the test fighter's assets (1280 x 720, one pixel per UI unit).
game_test::GameWorldBuilder devices() {
    // The input manager is left out here so that a test can run the controls without one; callers
    // that want it add inputManager() to the result.
    return game_test::GameWorldBuilder().assets(kFixtureAssets).seed(3).screen().input().ui();
}

// A world driven by keys alone. The base class builds the objects first, so the manager can be
// looked up by name in a member initialiser, and the listener subscribes before the first frame
// runs.
struct KeyWorld : game_test::GameWorld {
    game::InputManager& manager = *objects().findObject("InputManager")->component<game::InputManager>();
    Listener heard;

    KeyWorld() : GameWorld(devices().inputManager()) {
        // The manager starts within this frame. Setting the flag any earlier would be undone by
        // that start.
        frame();
        // The manager switches the keys off when it starts; these tests switch them back on.
        manager.UseKeyboardInput = true;
        // The starting frame may already have raised events; dropping them lets a test count from
        // zero.
        heard.clear();
    }
    // One frame, and only what it raised heard.
    void heardFrame() {
        // Clearing comes before the frame, not after it, so the lists still hold that frame's
        // events when the test reads them. Key changes made beforehand are heard too, as they take
        // effect in the frame.
        heard.clear();
        frame();
    }
};

struct HeldKeys {
    const char* name;
    std::vector<int> keys;
    // The expected direction before normalising, one unit per axis. It must not be zero, because
    // the test divides by its length.
    glm::vec2 raw;
};

class KeyboardDirection : public ::testing::TestWithParam<HeldKeys> {};

// Each frame raises the move event twice. For Up and Right the first carries (1, 1), the second
// about (0.707, 0.707), and the manager's own dir keeps the raw (1, 1).
TEST_P(KeyboardDirection, ReachesSubscribersRawThenNormalised) {
    KeyWorld w;
    for (int k : GetParam().keys) w.key(true, k);
    w.heardFrame();
    const glm::vec2 raw = GetParam().raw;
    ASSERT_EQ(w.heard.moves.size(), 2u);
    EXPECT_EQ(w.heard.moves[0], raw);
    EXPECT_NEAR(w.heard.moves[1].x, raw.x / glm::length(raw), 1e-6f);
    EXPECT_NEAR(w.heard.moves[1].y, raw.y / glm::length(raw), 1e-6f);
    EXPECT_EQ(w.manager.dir, raw);
}

// Opposite keys don't cancel out: Right wins over Left and Down over Up, so all four together give
// (1, -1).
INSTANTIATE_TEST_SUITE_P(
    Input, KeyboardDirection,
    ::testing::Values(HeldKeys{"LeftAndRightGiveRight", {key::Left, key::Right}, {1.f, 0.f}},
                      HeldKeys{"UpAndDownGiveDown", {key::Up, key::Down}, {0.f, -1.f}},
                      HeldKeys{"Left", {key::Left}, {-1.f, 0.f}},
                      HeldKeys{"UpRightDiagonal", {key::Up, key::Right}, {1.f, 1.f}},
                      HeldKeys{"AllFour", {key::Up, key::Down, key::Left, key::Right}, {1.f, -1.f}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Input, ADiagonalKeyPressArrivesAtLengthRootTwoAndAtLengthOneInOneFrame) {
    KeyWorld w;
    w.key(true, key::Up);
    w.key(true, key::Left);
    w.heardFrame();
    ASSERT_EQ(w.heard.moves.size(), 2u);
    EXPECT_NEAR(glm::length(w.heard.moves[0]), std::sqrt(2.f), 1e-6f);
    EXPECT_NEAR(glm::length(w.heard.moves[1]), 1.f, 1e-6f);
}

TEST(Input, KeysRaiseOneActionPerPressAndHoldTheDefendFlag) {
    KeyWorld w;
    w.key(true, 'z');
    w.key(true, 'x');
    w.key(true, ' ');
    w.key(true, 'c');
    w.heardFrame();
    // The defend key is down in this frame as well but adds no action to the list; it shows only
    // in the flag. The on-screen defend button differs, as it does raise DEFEND.
    EXPECT_EQ(w.heard.actions, (std::vector<INPUTACTION>{INPUTACTION::PUNCH, INPUTACTION::KICK, INPUTACTION::JUMP}));
    EXPECT_TRUE(game::InputManager::isDefendKeyDown());
    w.heardFrame();  // held, not pressed again
    EXPECT_TRUE(w.heard.actions.empty());
    w.key(false, 'c');
    w.heardFrame();
    EXPECT_FALSE(game::InputManager::isDefendKeyDown());
    // Nothing held: the zero direction still reaches subscribers every frame.
    ASSERT_EQ(w.heard.moves.size(), 2u);
    // This is the second, normalised event. Dividing a zero vector by its length would give NaN,
    // which would fail this comparison.
    EXPECT_EQ(w.heard.moves[1], glm::vec2(0.f));
}

TEST(Input, TheGameRunsOnTheOnScreenControlsWhateverTheTemplateSays) {
    game_test::GameWorld w(game_test::GameWorldBuilder().assets(kFixtureAssets).seed(3).inputManager());
    auto& manager = *w.objects().findObject("InputManager")->component<game::InputManager>();
    // These values are set before the first frame, so the manager's start has to overrule all
    // three of them.
    manager.UseKeyboardInput = manager.UseJoypadInput = true;
    manager.UseTouchScreenInput = false;
    w.frame();
    EXPECT_TRUE(manager.UseTouchScreenInput);
    EXPECT_FALSE(manager.UseKeyboardInput);
    EXPECT_FALSE(manager.UseJoypadInput);
}

// The shipped controls screen, from the game's own assets, on a canvas of its own.
struct Controls {
    // Member order matters: the canvas needs the objects, the screen is instantiated under the
    // canvas, and the stick is found inside the screen. All are references into the world, so a
    // Controls must not be used after its world is gone.
    engine::WorldObjects& objects;
    engine::Object& canvas = [this]() -> engine::Object& {
        engine::Object& o = objects.createObject("Canvas");
        o.addComponent<engine::UiCanvas>();
        return o;
    }();
    engine::Object& screen = [this]() -> engine::Object& {
        const engine::Template source(
            "TouchScreenControls",
            engine::JsonDocument::load(std::string(KA_ASSET_DIR) + "/templates/TouchScreenControls.json",
                                       "TouchScreenControls.json"));
        return objects.instantiate(source, &canvas);
    }();
    game::UIJoystick& stick = *objects.findObject("Joystick")->component<game::UIJoystick>();

    // The tests read this as the offset from the stick's centre, so its length is the distance the
    // knob has been pulled.
    glm::vec2 knob() const { return stick.handle->position; }
};

// The controls on a world of the devices, with the game's input manager unless the test
// leaves it out.
struct ControlsWorld : game_test::GameWorld {
    explicit ControlsWorld(const game_test::GameWorldBuilder& setup = devices().inputManager()) : GameWorld(setup) {}
    // Built after the GameWorld base, which is what makes objects() usable here.
    Controls controls{objects()};
    // Looked up on each call, not stored, since a test may destroy the manager. Call it only in a
    // world that has one, as the result of the search is dereferenced.
    game::InputManager* manager() { return objects().findObject("InputManager")->component<game::InputManager>(); }
};

}  // namespace

struct Deflection {
    const char* name;
    glm::vec2 pixels;  // from the stick's centre, window pixels (y down)
};

class StickDeflection : public ::testing::TestWithParam<Deflection> {};

// Direction and distance are checked apart. A drag of (20, 20) pixels goes right and down, so the
// expected direction is about (0.707, -0.707); a drag of 2 pixels must already give full length.
TEST_P(StickDeflection, AnyDeflectionGivesADirectionOfLengthOne) {
    ControlsWorld w;
    const Controls& c = w.controls;
    w.frame();
    const glm::vec2 centre = w.centreOf("Joystick");
    w.touchDown(centre);
    w.frame();
    w.touchMove(centre + GetParam().pixels);
    w.frame();
    const glm::vec2 p = GetParam().pixels;
    const glm::vec2 expected = glm::normalize(glm::vec2(p.x, -p.y));  // UI units point up
    const glm::vec2 dir = w.manager()->dir;
    EXPECT_NEAR(glm::length(dir), 1.f, 1e-5f);
    EXPECT_NEAR(dir.x, expected.x, 1e-4f);
    EXPECT_NEAR(dir.y, expected.y, 1e-4f);
    // The knob follows the thumb, but no further than the stick's radius.
    EXPECT_NEAR(glm::length(c.knob()), std::min(glm::length(p), c.stick.radius), 1e-3f);
    // Unlike the manager's dir, Coordinates keeps the strength of the deflection, as a fraction of
    // the radius capped at 1.
    EXPECT_NEAR(glm::length(c.stick.Coordinates()), std::min(glm::length(p) / c.stick.radius, 1.f), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Input, StickDeflection,
                         ::testing::Values(Deflection{"Tiny", {2.f, 0.f}}, Deflection{"SmallUp", {0.f, -9.f}},
                                           Deflection{"Diagonal", {20.f, 20.f}},
                                           Deflection{"BeyondTheRim", {300.f, -40.f}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Input, ReleasingTheStickStopsTheFighterInTheSameFrame) {
    // arena() limits the world to the fighter's types, so the UI types have to be added before the
    // controls can be instantiated.
    FighterWorld w({}, {}, FighterWorld::arena().alsoTypes(engine::registerUiTypes).screen().input().ui());
    Controls c{w.objects()};
    w.frames(1);
    const glm::vec2 centre = w.centreOf("Joystick");
    w.touchDown(centre);
    w.frames(1);
    w.touchMove(centre + glm::vec2(30.f, 0.f));
    w.seconds(0.5);
    ASSERT_LT(w.position().x, -0.5f);  // walking towards screen right
    ASSERT_NEAR(w.movement->fixedVelocity.x, -3.f, 1e-4f);

    w.touchUp(centre + glm::vec2(30.f, 0.f));
    w.frames(1);
    // One frame after the release both values are exactly zero while the knob is still out, so the
    // direction can't be following the knob's way back.
    EXPECT_EQ(w.movement->inputDirection, glm::vec2(0.f));
    EXPECT_EQ(w.movement->fixedVelocity.x, 0.f);
    EXPECT_GT(glm::length(c.knob()), 10.f);  // the knob is still on its way back
    w.seconds(1.5);
    EXPECT_LT(glm::length(c.knob()), 0.01f);
}

struct ButtonCase {
    // Serves both as the object's name in the controls template and as the test's suffix, so it
    // must match the template and contain only characters a test name allows.
    const char* name;
    INPUTACTION action;
    bool defends;
};

class ControlButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ControlButton, PressRaisesItsActionAndOnlyDefendHoldsTheFlag) {
    // There is no input manager in this world, so the actions and the flag have to come from the
    // buttons themselves.
    ControlsWorld w(devices());
    Listener heard;
    w.frame();
    const glm::vec2 at = w.centreOf(GetParam().name);
    heard.clear();
    w.touchDown(at, 2);
    w.frame();
    EXPECT_EQ(heard.actions, std::vector<INPUTACTION>{GetParam().action});
    EXPECT_EQ(game::InputManager::isDefendKeyDown(), GetParam().defends);
    w.frame();
    EXPECT_EQ(heard.actions.size(), 1u);  // one action per press
    w.touchUp(at, 2);
    w.frame();
    EXPECT_FALSE(game::InputManager::isDefendKeyDown());
    // The release may raise further events, but they must carry NONE. Index 0 is the press, hence
    // the start at 1.
    for (std::size_t i = 1; i < heard.actions.size(); ++i) EXPECT_EQ(heard.actions[i], INPUTACTION::NONE);
}

INSTANTIATE_TEST_SUITE_P(Input, ControlButton,
                         ::testing::Values(ButtonCase{"PunchButton", INPUTACTION::PUNCH, false},
                                           ButtonCase{"KickButton", INPUTACTION::KICK, false},
                                           ButtonCase{"JumpButton", INPUTACTION::JUMP, false},
                                           ButtonCase{"DefendButton", INPUTACTION::DEFEND, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Input, AThumbOnTheStickAndOneOnAButtonWorkTogether) {
    ControlsWorld w;
    w.frame();
    const glm::vec2 stick = w.centreOf("Joystick");
    w.touchDown(stick, 1);
    w.frame();
    // The two touches are told apart by their ids, 1 for the stick and 2 for the button, and both
    // stay down through the next frame.
    w.touchMove(stick + glm::vec2(-25.f, 0.f), 1);
    w.touchDown(w.centreOf("DefendButton"), 2);
    w.frame();
    EXPECT_EQ(w.manager()->dir, glm::vec2(-1.f, 0.f));
    EXPECT_TRUE(game::InputManager::isDefendKeyDown());
    // The controls are hidden with the thumb still on defend: the guard drops.
    w.controls.screen.setActive(false);
    // No frame runs and no touch is lifted after the hiding, so deactivating the screen must
    // itself clear the flag.
    EXPECT_FALSE(game::InputManager::isDefendKeyDown());
}

TEST(Input, TheControlsSitLowLeftAndLowRightAtThumbSize) {
    ControlsWorld w(devices());
    w.frame();
    const glm::vec2 stick = w.centreOf("Joystick");
    // Window pixels count down from the top, so a larger y is lower. The stick must lie left of
    // 384 and below 432, the buttons right of 832 and below 360.
    EXPECT_LT(stick.x, 1280.f * 0.3f);
    EXPECT_GT(stick.y, 720.f * 0.6f);
    for (const char* name : {"PunchButton", "KickButton", "JumpButton", "DefendButton"}) {
        const glm::vec2 at = w.centreOf(name);
        EXPECT_GT(at.x, 1280.f * 0.65f) << name;
        EXPECT_GT(at.y, 720.f * 0.5f) << name;
        // At least about 9 mm on a 6-inch phone held sideways: 90 of 720 units high.
        const auto* rect = w.objects().findObject(name)->component<engine::UiRect>();
        EXPECT_GE(std::min(rect->unitSize().x, rect->unitSize().y), 90.f) << name;
    }
}

TEST(Input, TheStickSteersTheNewInputManagerAfterTheSceneRestarts) {
    ControlsWorld w;  // the fight UI, which outlives the scene
    w.frame();
    w.objects().destroy(*w.objects().findObject("InputManager"));
    // This frame runs with no manager at all, and the controls have to get through it before the
    // second one appears under the same name.
    w.frame();
    auto& second = w.objects().createObject("InputManager").addComponent<game::InputManager>();
    w.frame();
    const glm::vec2 centre = w.centreOf("Joystick");
    w.touchDown(centre);
    w.frame();
    w.touchMove(centre + glm::vec2(0.f, 30.f));
    w.frame();
    // A drag of 30 pixels down the window becomes (0, -1), and it must reach the new manager
    // although the controls first ran with the old one.
    EXPECT_EQ(second.dir, glm::vec2(0.f, -1.f));
}
