// Menu components in small test worlds: the links the main menu and the consent popup
// open, and moving the fighter choice with directions.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GlobalPlayerData.h"
#include "game/core/InputManager.h"
#include "game/core/PrefKeys.h"
#include "game/flow/UICharSelectionPortrait.h"
#include "game/shell/CharSelection_myown.h"
#include "game/shell/MainMenu_ZA12.h"
#include "game/shell/PPSCRIPT.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ScratchFolder.h"

namespace {
namespace fs = std::filesystem;

// Checks which links the menu and the consent popup hand to the desktop, and how direction events
// move the fighter choice. A link case stores a value in the preferences, installs a small shell
// script as link opener and triggers a button; the script writes its arguments to a file, and
// waitForFile polls for that file and returns its text, or nothing once the limit has passed. The
// script runs as a process of its own, so the wait is in real time and not in frames. A direction
// case builds a screen with three portraits, lets keyboard play pick the first, then sends events
// straight to the input manager's InputEvent.
std::optional<std::string> waitForFile(const fs::path& file, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (fs::exists(file)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let the handler finish writing
            std::ifstream in(file);
            std::stringstream s;
            s << in.rdbuf();
            return s.str();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

// A link handler standing in for the desktop's: it writes the arguments it was started with,
// one per line, so the test sees exactly what reached it.
fs::path writeHandler(const fs::path& dir) {
    const fs::path handler = dir / "open-link";
    // The arguments go to a temporary file that is then renamed, so "opened" appears with its
    // whole content. With one line per argument, a link broken at a space would show up as two
    // lines. The stream is a temporary and closes at the end of this statement, before anything
    // can start the script.
    std::ofstream(handler) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << (dir / "opened").string()
                           << ".tmp\"\nmv \"" << (dir / "opened").string() << ".tmp\" \"" << (dir / "opened").string()
                           << "\"\n";
    // A newly written file is not executable, and the opener has to be started as a program.
    fs::permissions(handler, fs::perms::owner_all);
    return handler;
}

// One row of the link table: what is stored, which button is used, and what must come of it. The
// log text is checked for opened and refused links alike.
struct LinkCase {
    const char* name;
    const char* key;     // the stored value's key
    std::string stored;  // its value
    std::string button;  // "MoreApps", "FeedBack", "PrivacyPolicybtn" of the menu, or "consent"
    std::optional<std::string> opened;  // the one argument the handler gets; nothing: refused
    const char* logged;                 // part of a log line
};

// The rows fix these rules: the scheme is compared without regard to case, an allowed link arrives
// unchanged, and an empty or disallowed one starts nothing. Rating builds its own market link from
// the stored identifier, with a built-in one when that is empty. The identifier is percent-encoded
// so that it cannot add a parameter: "&" becomes %26, "=" becomes %3D and a space %20.
TEST(MenuLinks, OnlyAllowedLinksOpenAndEachAsTheHandlersOneArgument) {
    const LinkCase cases[] = {
        {"more apps", "MoreApps", "https://play.example.com/store/apps/dev?id=42", "MoreApps",
         "https://play.example.com/store/apps/dev?id=42", "opening link"},
        {"more apps not fetched yet", "MoreApps", "", "MoreApps", std::nullopt, "refused to open an empty link"},
        {"a script link", "MoreApps", "javascript:alert(1)", "MoreApps", std::nullopt,
         "only http, https and market links are allowed"},
        {"shell text stays text", "MoreApps", "https://x.example/a;touch${IFS}pwned`id`", "MoreApps",
         "https://x.example/a;touch${IFS}pwned`id`", "opening link"},
        {"privacy policy", "PrivacyPolicy", "https://example.com/privacy", "PrivacyPolicybtn",
         "https://example.com/privacy", "opening link"},
        {"privacy policy from the popup", "PrivacyPolicy", "HTTPS://example.com/privacy", "consent",
         "HTTPS://example.com/privacy", "opening link"},
        {"a file from the popup", "PrivacyPolicy", "file:///etc/passwd", "consent", std::nullopt,
         "only http, https and market links are allowed"},
        {"rating", "BundleIdentifier", "com.knockout.arena", "FeedBack", "market://details?id=com.knockout.arena",
         "opening link"},
        {"rating before the identifier is stored", "BundleIdentifier", "", "FeedBack",
         "market://details?id=com.knockoutarena.game", "opening link"},
        {"rating keeps the identifier one value", "BundleIdentifier", "com.x&referrer=evil id", "FeedBack",
         "market://details?id=com.x%26referrer%3Devil%20id", "opening link"},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const game_test::ScratchFolder handlerDir("ka-menu-links");
        const fs::path& dir = handlerDir.path();
        fs::create_directories(dir);
        game_test::GameWorld game(game_test::GameWorldBuilder().preferences());
        game.prefs->setString(c.key, c.stored);
        // Each case gets its own opener in its own folder, so a file left by one case cannot be
        // taken for the result of another.
        engine::installPlatform(game.world(), {.headless = true, .linkOpener = writeHandler(dir).string()});
        engine::Object& screen = game.objects().createObject("Menu");
        auto& menu = screen.addComponent<game::MainMenu_ZA12>();
        auto& consent = screen.addComponent<game::PPSCRIPT>();
        // One frame lets both components start before a button is used.
        game.frame(1.0 / 60);

        engine::LogCapture log;
        // The menu's handlers are invoked by name, so the button text in the table must match the
        // handler's name exactly; the popup's is called directly.
        if (c.button == "consent") consent.PrivacyPolicy();
        else menu.invoke(c.button);
        EXPECT_TRUE(log.containsPart(c.logged)) << ::testing::PrintToString(log.texts());
        // The long limit costs nothing when the link opens, since the wait ends as soon as the
        // file is there. A refused link can only be shown by waiting the whole time, hence the
        // short one.
        const auto got = waitForFile(dir / "opened", std::chrono::milliseconds(c.opened ? 3000 : 300));
        if (c.opened) {
            ASSERT_TRUE(got.has_value()) << "the handler was not started";
            EXPECT_EQ(*got, *c.opened + "\n") << "one argument, exactly the link";
        } else {
            EXPECT_FALSE(got.has_value()) << "nothing was started";
        }
        EXPECT_FALSE(fs::exists("pwned")) << "no shell ran the link";
    }
}

// ------------------------------------------------------------------ directions

struct DirectionCase {
    const char* name;
    std::vector<float> xs;  // direction events, in order
    int selected;           // the portrait chosen afterwards
};

// A direction moves the choice once and must return to 0 before it can move it again. In the stick
// case 0.4 moves from portrait 0 to 1, 0.9 counts as still held, 0 lets go, and -0.3 moves back to
// 0. At either end the choice stays where it is instead of wrapping round.
TEST(CharacterChoice, KeyboardPlayPicksTheFirstPortraitAndEachPressMovesOne) {
    const DirectionCase cases[] = {
        {"right", {1.f}, 1},
        {"held right moves once", {1.f, 1.f, 1.f}, 1},
        {"right, let go, right", {1.f, 0.f, 1.f}, 2},
        {"no further than the last", {1.f, 0.f, 1.f, 0.f, 1.f}, 2},
        {"no further than the first", {-1.f}, 0},
        {"right then left", {1.f, 0.f, -1.f}, 0},
        {"a pushed stick counts as held", {0.4f, 0.9f, 0.f, -0.3f}, 0},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        game_test::GameWorld game;  // a new run: no fighter chosen yet
        engine::Object& screen = game.objects().createObject("Screen");
        // The screen stays inactive while it is built, so its start comes after the three
        // portraits exist and have their fighters.
        screen.setActive(false);
        screen.addComponent<game::CharSelection_myown>();
        const char* fighters[] = {"SuperheroCrimson", "SuperheroVolt", "RobotTitan"};
        std::vector<game::UICharSelectionPortrait*> portraits;
        for (const char* fighter : fighters) {
            auto& p = game.objects().createObject(fighter, &screen).addComponent<game::UICharSelectionPortrait>();
            p.PlayerPrefab.asset = game.resources().findTemplate(fighter);
            portraits.push_back(&p);
        }
        screen.setActive(true);
        // The input manager comes after the screen, which finds it set for the keyboard.
        engine::Object& inputObject = game.objects().createObject("InputManager");
        inputObject.addComponent<game::InputManager>().UseKeyboardInput = true;
        game.frame(1.0 / 60);
        ASSERT_TRUE(portraits[0]->Selected) << "keyboard play picks the first fighter at once";
        EXPECT_EQ(game::GlobalPlayerData::Player1Prefab.name(), "SuperheroCrimson");
        inputObject.setActive(false);  // from here on the events below are the only input

        // No frame runs between or after the events, so the choice has to move while the event is
        // being handled.
        for (const float x : c.xs) game::InputManager::InputEvent({x, 0.f});
        // Checks the unselected portraits too, so a move that left the old one selected would
        // fail.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(portraits[static_cast<std::size_t>(i)]->Selected, i == c.selected) << i;
        EXPECT_EQ(game::GlobalPlayerData::Player1Prefab.name(), fighters[c.selected]);
    }
}

}  // namespace
