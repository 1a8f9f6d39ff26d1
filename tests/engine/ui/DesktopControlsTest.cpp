// Desktop play: keys and pads press the on-screen controls through virtual touches, and
// scripts aim at UI objects by name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "UiWorld.h"
#include "engine/input/InputSetup.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"
#include "engine/render/UiDrawList.h"

using namespace engine;
using namespace ui_test;

using Seen = std::vector<std::string>;

namespace {

// The fight's controls on a wide phone-shaped window (1.5 pixels per UI unit).
struct Controls : UiWorld {
    Object& canvasObject = canvas();
    Object& punch = button(canvasObject, "PunchButton", {400, -200}, {120, 120});
    Probe& punchProbe = punch.addComponent<Probe>();
    Probe& stick = box(canvasObject, "Joystick", {-400, -200}, {200, 200}).addComponent<Probe>();

    Controls() : UiWorld(2340, 1080) {
        input.setAxes(AxisSet::load(std::string(KA_ASSET_DIR) + "/input/axes.json", "axes.json"));
        input.setDesktopControls(DesktopControls::load(std::string(KA_ASSET_DIR) + "/input/desktop_controls.json",
                                                       "desktop_controls.json"));
    }
};

}  // namespace

TEST(DesktopControls, AButtonKeyHoldsATouchOnItsButton) {
    Controls c;
    int clicks = 0;
    c.punch.component<UiButton>()->clicked.subscribe([&] { ++clicks; });
    c.key(true, 'z');
    c.frame();
    c.frame();
    EXPECT_TRUE(c.punch.component<UiButton>()->pressed());
    c.key(false, 'z');
    c.frame();
    EXPECT_EQ(c.punchProbe.seen, (Seen{"enter 1000 1770,840", "down 1000 1770,840", "up 1000 1770,840",
                                       "click 1000 1770,840", "exit 1000 1770,840"}));
    EXPECT_EQ(clicks, 1);
    // The pad's west button does the same.
    c.input.queue(InputEvent::key(true, key::padButton(2), padDevice(0)));
    c.frame();
    EXPECT_EQ(c.punchProbe.seen.back(), "down 1000 1770,840");
}

TEST(DesktopControls, ArrowKeysAndTheStickDragFromTheJoysticksCentre) {
    Controls c;
    c.key(true, key::Right);
    c.frame();
    c.key(true, key::Up);
    c.frame();
    c.key(false, key::Right);
    c.key(false, key::Up);
    c.frame();
    // The stick's touch comes after the five buttons' (1005). 40 units of reach at 1.5
    // pixels a unit; the diagonal is normalised.
    EXPECT_EQ(c.stick.seen, (Seen{"enter 1005 570,840", "down 1005 570,840", "drag 1005 630,840",
                                  "drag 1005 612,797", "up 1005 612,797", "click 1005 612,797", "exit 1005 612,797"}));
    c.stick.seen.clear();
    c.input.queue(InputEvent::padAxis(PadAxis::LeftX, -1.f, padDevice(0)));
    c.frame();
    EXPECT_EQ(c.stick.seen, (Seen{"enter 1005 570,840", "down 1005 570,840", "drag 1005 510,840"}));
}

TEST(DesktopControls, OnlyAFreshPressOnAVisibleButtonTouches) {
    Controls c;
    c.punch.setActive(false);
    c.key(true, 'z');
    c.frame();
    c.punch.setActive(true);
    c.frame();
    EXPECT_TRUE(c.punchProbe.seen.empty());  // held before the button appeared
    c.key(false, 'z');
    c.frame();
    c.key(true, 'z');
    c.frame();
    EXPECT_EQ(c.punchProbe.seen.back(), "down 1000 1770,840");
    c.punch.setActive(false);  // the screen closes while the key is held: the touch lifts
    c.frame();
    EXPECT_EQ(c.input.pointer(1000)->released, true);
}

TEST(DesktopControls, MistakesInTheFileAreNamed) {
    for (const char* text : {R"({"buttons": [{"keys": ["Z"]}]})", R"({"buttons": [{"keys": ["Zed"], "targets": ["A"]}]})",
                             R"({"sticks": [{"targets": ["J"], "reach": 0}]})", R"({"wheels": []})",
                             R"({"menu": {"press": ["Return"], "first": "Exit"}})"}) {
        EXPECT_THROW(DesktopControls::parse(text, "desktop_controls.json"), LoadError) << text;
    }
}

TEST(ScriptsOnUi, APointerAimedByNameLandsOnTheObjectsCentre) {
    LogCapture log;
    Controls c;
    c.input.clearDesktopControls();
    c.input.playScript(InputScript::parse("1 down 100 on PunchButton\n2 move 100 by 0 -500\n3 up 100\n"
                                          "4 click 101 on \"Missing Button\"\n",
                                          "aim.input"));
    for (int i = 0; i < 5; ++i) c.frame();
    EXPECT_EQ(c.punchProbe.seen, (Seen{"enter 100 1770,840", "down 100 1770,840", "exit 100 1770,340",
                                       "drag 100 1770,340", "up 100 1770,340"}));
    EXPECT_TRUE(log.contains("aim.input:4: no UI object named 'Missing Button' is on screen"));
}

TEST(ScriptsOnUi, ANameSharedByACoveredWidgetFindsTheVisibleOne) {
    // The pause panel's Restart stays under the victory card, which has a Restart of its own.
    UiWorld w;
    Object& pause = w.canvas("Pause", 0);
    UiButton& hidden = *w.button(pause, "Restart", {0, 0}, {200, 80}).component<UiButton>();
    Object& victory = w.canvas("Victory", 1);
    w.button(victory, "Card", {0, 0}, {600, 400});
    UiButton& shown = *w.button(victory, "Restart", {0, -100}, {200, 80}).component<UiButton>();
    int hiddenClicks = 0, shownClicks = 0;
    hidden.clicked.subscribe([&] { ++hiddenClicks; });
    shown.clicked.subscribe([&] { ++shownClicks; });
    w.frame();
    w.input.playScript(InputScript::parse("+1 click 100 on Restart\n", "restart.input"));
    for (int i = 0; i < 4; ++i) w.frame();
    EXPECT_EQ(shownClicks, 1);
    EXPECT_EQ(hiddenClicks, 0);
}

TEST(ScriptsOnUi, KeyLinesOfAScriptPressTheControlsInAHeadlessRun) {
    struct Case {
        const char* name;
        const char* script;
        int clicks;
    };
    const Case cases[] = {
        {"keys alone", "2 hold Z 3\n", 1},
        {"desktop controls on", "desktop-controls on\n2 hold Z 3\n", 1},
        {"desktop controls off", "desktop-controls off\n2 hold Z 3\n", 0},
    };
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("ka-keys-" + std::to_string(::getpid()) + ".input");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file) << c.script;
        UiWorld w(2340, 1080);
        Object& canvas = w.canvas();
        UiButton& punch = *w.button(canvas, "PunchButton", {400, -200}, {120, 120}).component<UiButton>();
        int clicks = 0;
        punch.clicked.subscribe([&] { ++clicks; });
        InputOptions options;
        options.assetRoot = KA_ASSET_DIR;
        options.script = file;
        options.desktopControls = false;  // as the runner sets it headless
        setUpInput(w.input, options);
        for (int i = 0; i < 8; ++i) w.frame();
        EXPECT_EQ(clicks, c.clicks);
    }
    std::filesystem::remove(file);
}

namespace {
// A menu: three buttons in a row and one below the middle, no stick anywhere.
struct Menu : UiWorld {
    Object& canvasObject = canvas();
    UiButton& rate = *button(canvasObject, "Rate", {-300, 0}, {150, 80}).component<UiButton>();
    UiButton& play = *button(canvasObject, "Play", {0, 0}, {150, 80}).component<UiButton>();
    UiButton& exit = *button(canvasObject, "Exit", {300, 0}, {150, 80}).component<UiButton>();
    UiButton& privacy = *button(canvasObject, "Privacy", {0, -200}, {150, 80}).component<UiButton>();
    std::vector<std::string> clicks;

    Menu() {
        input.setAxes(AxisSet::load(std::string(KA_ASSET_DIR) + "/input/axes.json", "axes.json"));
        input.setDesktopControls(DesktopControls::load(std::string(KA_ASSET_DIR) + "/input/desktop_controls.json",
                                                       "desktop_controls.json"));
        for (UiButton* b : {&rate, &play, &exit, &privacy})
            b->clicked.subscribe([this, b] { clicks.push_back(b->object().name()); });
        frame();
    }
    void hit(int code) {
        key(true, code);
        frame();
        key(false, code);
        frame();
    }
    std::string focused() const {
        const auto f = input.menuFocus();
        return f ? static_cast<const Object*>(f->key)->name() : "none";
    }
};
}  // namespace

TEST(DesktopMenu, ArrowsMoveTheFocusAndReturnTapsIt) {
    Menu m;
    m.hit(key::Return);  // the first press only shows the focus, in the middle
    EXPECT_EQ(m.focused(), "Play");
    EXPECT_TRUE(m.clicks.empty());
    m.hit(key::Right);
    EXPECT_EQ(m.focused(), "Exit");
    m.hit(key::Right);  // nothing further right: the focus stays
    EXPECT_EQ(m.focused(), "Exit");
    m.hit(key::Left);
    m.hit(key::Down);
    EXPECT_EQ(m.focused(), "Privacy");
    m.hit(key::Return);
    EXPECT_EQ(m.clicks, (std::vector<std::string>{"Privacy"}));
    // The pad: the stick steps once per push, A taps.
    m.input.queue(InputEvent::padAxis(PadAxis::LeftY, -1.f, padDevice(0)));  // up
    m.frame();
    m.frame();
    m.input.queue(InputEvent::padAxis(PadAxis::LeftY, 0.f, padDevice(0)));
    m.input.queue(InputEvent::key(true, key::padButton(0), padDevice(0)));
    m.frame();
    m.input.queue(InputEvent::key(false, key::padButton(0), padDevice(0)));
    m.frame();
    EXPECT_EQ(m.clicks, (std::vector<std::string>{"Privacy", "Play"}));
}

TEST(DesktopMenu, ADialogWithOneButtonIsPressedByTheFirstReturn) {
    Menu m;
    for (UiButton* b : {&m.rate, &m.exit, &m.privacy}) b->object().setActive(false);
    m.frame();
    m.hit(key::Return);
    EXPECT_EQ(m.clicks, (std::vector<std::string>{"Play"}));
}

TEST(DesktopMenu, TheFocusIsDrawnAndSkipsWhatCannotBeUsed) {
    Menu m;
    m.exit.interactable = false;
    m.hit(key::Return);
    m.hit(key::Right);
    EXPECT_EQ(m.focused(), "Play");  // the only thing to the right cannot be used
    const auto& commands = m.services().get<UiDrawList>()->commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().vertices.size(), 24u);  // the frame round the focus, drawn last
    m.play.object().setActive(false);
    m.frame();
    m.frame();
    EXPECT_EQ(m.focused(), "none");  // it went with its widget
}

TEST(DesktopMenu, TheFocusStartsOnTheFirstNamedWidgetThatCanBePressed) {
    Menu m;
    m.input.setDesktopControls(DesktopControls::parse(
        R"({"menu": {"right": ["Right"], "press": ["Return"], "first": ["Missing", "Exit", "Rate"]}})", "menu.json"));
    m.hit(key::Return);  // shows the focus on Exit, the first named one on screen, presses nothing
    EXPECT_EQ(m.focused(), "Exit");
    EXPECT_TRUE(m.clicks.empty());
    m.hit(key::Return);
    EXPECT_EQ(m.clicks, (std::vector<std::string>{"Exit"}));
    // Once it is gone the focus goes with it, and starts again on the next name on screen
    // (with no name on screen it starts in the middle, as in the tests above).
    m.exit.object().setActive(false);
    m.frame();
    m.frame();
    EXPECT_EQ(m.focused(), "none");
    m.hit(key::Right);
    EXPECT_EQ(m.focused(), "Rate");
}

TEST(DesktopMenu, ThePausePanelOverTheFightTakesTheArrowsFromTheStick) {
    Controls c;
    Object& panel = c.rect(c.canvasObject, "PausePanel", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    panel.addComponent<UiImage>();
    UiButton& resume = *c.button(panel, "Resume", {0, 0}, {200, 80}).component<UiButton>();
    int resumed = 0;
    resume.clicked.subscribe([&] { ++resumed; });
    c.frame();
    c.key(true, key::Right);
    c.frame();
    c.key(false, key::Right);
    c.frame();
    EXPECT_TRUE(c.stick.seen.empty());
    ASSERT_TRUE(c.input.menuFocus());
    c.key(true, key::Space);  // no jump button can be reached, so Space taps the focus
    c.frame();
    c.key(false, key::Space);
    c.frame();
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(c.punchProbe.seen.empty());

    panel.setActive(false);  // back to the fight: the arrows drive the stick again
    c.frame();
    c.key(true, key::Right);
    c.frame();
    EXPECT_FALSE(c.input.menuFocus());
    EXPECT_EQ(c.stick.seen.size(), 3u);  // enter, down, drag
}

TEST(DesktopMenu, AKeyHoldingItsButtonIsNoMenuPress) {
    Controls c;
    auto& jump = c.button(c.canvasObject, "JumpButton", {200, -200}, {100, 100}).addComponent<Probe>();
    // A dialog over the stick only: the menu is active, but Space still has its button.
    Object& dialog = c.box(c.canvasObject, "Dialog", {-400, -200}, {300, 300});
    dialog.addComponent<UiImage>();
    UiButton& ok = *c.button(dialog, "Ok", {0, 0}, {100, 60}).component<UiButton>();
    int oks = 0;
    ok.clicked.subscribe([&] { ++oks; });
    c.frame();
    c.key(true, key::Return);  // shows the focus on the dialog's button
    c.frame();
    c.key(false, key::Return);
    c.frame();
    ASSERT_TRUE(c.input.menuFocus());
    c.key(true, key::Space);
    c.frame();
    c.key(false, key::Space);
    c.frame();
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(jump.seen.size(), 5u);  // enter, down, up, click, exit
}
