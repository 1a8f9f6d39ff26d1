// The start of a match behind the mission dialog, and the restart from the result screen.
#include <gtest/gtest.h>

#include "engine/ui/UiButton.h"
#include "game/core/InputManager.h"
#include "game/flow/GameOverScrn_myown.h"
#include "tests/game/match/MatchWorld.h"

namespace match_test {
namespace {

// The interface and dialog are made by hand, so no scene is loaded. The dialog's first frame is
// what sets the time scale to 0, clears the static showad and sends the analytics event.
TEST(MissionStart, FreezesTheFightBehindTheDialogUntilStartIsPressed) {
    MatchWorld m;
    m.makeInterface();
    m.makeMissionDialog();
    game::StartMissionGame::showad = true;  // left over from the match before
    engine::LogCapture log;
    m.frame();
    EXPECT_EQ(m.time().scale(), 0.f);
    EXPECT_TRUE(m.shown("Dialog"));
    EXPECT_FALSE(game::StartMissionGame::showad) << "a new match gets its result-screen ad again";
    ASSERT_EQ(m.eventCount("GamePlayStart"), 1);
    EXPECT_EQ(m.events[0].parameter, "GamePlayStart");
    EXPECT_EQ(m.events[0].value, "1");
    // The banners wait too: scaled time stands still.
    m.seconds(3.0);
    // Running time would have replaced Round1 with Fight after about two seconds, so three seconds
    // are enough to expose a banner that ignores the time scale.
    EXPECT_TRUE(m.shown("Round1"));
    m.play("+1 click 100 on StartButton\n");
    m.frames(3);
    EXPECT_EQ(m.time().scale(), 1.f);
    EXPECT_FALSE(m.shown("Dialog"));
    EXPECT_TRUE(log.contains("HBB GP"));
    m.seconds(2.1);
    EXPECT_FALSE(m.shown("Round1"));
    EXPECT_TRUE(m.shown("Fight"));
}

// A fight already lost: the scene is loaded, its interface adopted, the mission started and
// GameOver shown. adoptInterface() has to precede any use of interfaceRoot, which is null until
// then.
struct Lost : MatchWorld {
    Lost() {
        scenes().loadSceneNow("Game_myown");  // the scene the restart reloads
        adoptInterface();
        frame();
        // The loaded match waits at time scale 0 behind its dialog; this call sets time running,
        // as pressing START does.
        objects().find<game::StartMissionGame>()->TScale1();
        interfaceRoot->component<game::UIManager_agwrhone>()->ShowMenu("GameOver");
        frames(2);
        restarter = interfaceRoot->componentInChildren<game::GameOverScrn_myown>();
    }
    int reloads(const engine::LogCapture& log) const { return log.count("restart scene"); }
    game::GameOverScrn_myown* restarter = nullptr;
};

struct Trigger {
    const char* name;
    const char* script;  // what the player does on the result screen
};

class RestartTrigger : public ::testing::TestWithParam<Trigger> {};

TEST_P(RestartTrigger, RestartsTheSceneOnceAfterTheFade) {
    Lost m;
    ASSERT_NE(m.restarter, nullptr);
    const std::string sceneBefore = m.scenes().activeSceneName();
    // The scene name is the same before and after a restart, so the reload is detected through
    // this reference: it turns false once the old spawn point is destroyed.
    const engine::ObjectRef spawnBefore = m.objects().findObject("PlayerSpawnPoint");
    ASSERT_TRUE(spawnBefore);
    m.play(GetParam().script);
    m.frames(3);
    EXPECT_TRUE(m.restarter->restartInProgress);
    // A second press during the fade does nothing more.
    m.play("+1 press Return\n+2 release Return\n");
    m.seconds(0.9);
    // Three frames and 0.9 s stay short of the one-second delay; the further 0.3 s below goes past
    // it.
    EXPECT_TRUE(spawnBefore) << "not reloaded before the second is up";
    auto* fade = m.object("Fader")->component<engine::UiImage>();
    EXPECT_TRUE(fade->enabled());
    EXPECT_GT(fade->color.a, 0.8f) << "the screen has faded out";
    m.seconds(0.3);
    EXPECT_EQ(m.scenes().activeSceneName(), sceneBefore);
    EXPECT_FALSE(spawnBefore) << "the scene was loaded again";
    EXPECT_NE(m.objects().findObject("PlayerSpawnPoint"), nullptr);
    // The raw pointer is still usable here because the interface outlives the reload, unlike the
    // spawn point.
    EXPECT_FALSE(m.restarter->restartInProgress);
}

INSTANTIATE_TEST_SUITE_P(ResultScreen, RestartTrigger,
                         ::testing::Values(Trigger{"tap", "+1 click 100 at 640 640\n"},
                                           Trigger{"return_key", "+1 press Return\n+2 release Return\n"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ResultScreen, PunchOrKickRestartsOtherActionsDoNot) {
    for (auto [action, restarts] : {std::pair{game::INPUTACTION::JUMP, false}, std::pair{game::INPUTACTION::DEFEND, false},
                                    std::pair{game::INPUTACTION::PUNCH, true}}) {
        // A new world for each action, since a flag set by one action would still be set when the
        // next is checked.
        Lost m;
        game::InputManager::CombatInputEvent(action);
        // No frame runs between the event and this check, so the listener has to set the flag
        // within the event call itself.
        EXPECT_EQ(m.restarter->restartInProgress, restarts) << static_cast<int>(action);
    }
    Lost m;
    game::InputManager::CombatInputEvent(game::INPUTACTION::KICK);
    EXPECT_TRUE(m.restarter->restartInProgress);
}

TEST(ResultScreen, ATapOnHomeIsLeftToTheHomeButton) {
    Lost m;
    m.seconds(1.4);  // the screen's fade from black no longer covers the buttons
    engine::LogCapture log;
    m.play("+1 click 100 on HomeButton\n");
    m.frames(4);
    // The log line proves that the button received the tap; without it, a tap that missed
    // everything would pass the next check too.
    EXPECT_TRUE(log.contains("HBB BM"));
    EXPECT_FALSE(m.restarter->restartInProgress);
}

// Tries both ways of restarting, the combat event and the tap, after ShowMenu has replaced
// GameOver with the HUD.
TEST(ResultScreen, HiddenScreenDoesNotListen) {
    Lost m;
    m.interfaceRoot->component<game::UIManager_agwrhone>()->ShowMenu("HUD");
    m.frame();
    game::InputManager::CombatInputEvent(game::INPUTACTION::PUNCH);
    m.play("+1 click 100 at 640 640\n");
    m.frames(3);
    EXPECT_FALSE(m.restarter->restartInProgress);
}

TEST(ResultScreen, RestartButtonReloadsAndShowsTheRoundBannerAgain) {
    Lost m;
    // Round1 and Fight last about two seconds each, roughly 4.1 s together, so a Round1 seen at
    // the end must come from the restart.
    m.seconds(4.5);  // the first round's banners are over
    ASSERT_FALSE(m.shown("Round1"));
    const engine::ObjectRef spawnBefore = m.objects().findObject("PlayerSpawnPoint");
    m.controller().onClickRestart();
    m.seconds(0.55);
    EXPECT_FALSE(m.controller().failPanel->activeSelf()) << "restart1 hides the result panels";
    m.seconds(1.1);
    EXPECT_FALSE(spawnBefore) << "the scene was loaded again";
    EXPECT_TRUE(m.shown("HUD")) << "the reloaded scene's bootstrap shows the HUD again";
    EXPECT_FALSE(m.shown("GameOver"));
    // The new match waits behind its mission dialog; once started, the controller, which
    // outlived the reload, brings the round banner back.
    auto* mission = m.objects().find<game::StartMissionGame>();
    // Looked up after the reload, because the dialog that the fixture started belonged to the old
    // scene.
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(m.time().scale(), 0.f);
    mission->TScale1();
    EXPECT_TRUE(m.until([&] { return m.shown("Round1"); }, 1.5));
}

}  // namespace
}  // namespace match_test
