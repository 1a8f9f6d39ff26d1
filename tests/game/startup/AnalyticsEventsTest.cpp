// The game's analytics events reach the event log in the data folder, through the same door
// the screens use, in a run set up as the runner sets it up.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "apps/knockout/Runtime.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Services.h"
#include "engine/core/WorldScenes.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/services/LocalHttpServer.h"

namespace {

namespace fs = std::filesystem;

// Reads one JSON value per line, in file order. If the file cannot be opened the first getline
// fails and the result is empty, which the count in the test then reports.
std::vector<engine::Json> loggedEvents(const fs::path& dataDir) {
    std::vector<engine::Json> events;
    std::ifstream in(dataDir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) events.push_back(engine::Json::parse(line));
    return events;
}

TEST(AnalyticsEvents, LevelChoiceAndMatchStartAreInTheEventLogInTheOrderTheyHappened) {
    const fs::path data = services_test::freshFolder("analytics-events");
    {
        // The inner block destroys the run before the log is read, so nothing is still being
        // written.
        knockout::RunOptions options;
        options.headless = true;
        options.dataDir = data.string();
        options.scene = "LevelSelection";
        knockout::Runtime run(options);
        run.start();
        // Lets the level screen come up before the click is played on its button.
        run.runFrames(2);
        engine::servicesOf(run.world()).get<engine::InputSystem>()->playScript(
            engine::InputScript::parse("+1 click 100 on \"Level1Button\"\n", "events.input"));
        const engine::WorldScenes& scenes = engine::scenesOf(run.world());
        // Stops as soon as the fight scene is active and gives up after 240 frames, when the check
        // below fails.
        for (int i = 0; i < 240 && scenes.activeSceneName() != "Game_myown"; ++i) run.runFrames(1);
        ASSERT_EQ(scenes.activeSceneName(), "Game_myown");
        run.runFrames(3);
    }
    const auto events = loggedEvents(data);
    // An exact count, so an event logged twice fails too, and the indexing below stays in range.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "LevelSelection");
    EXPECT_EQ(events[0]["parameter"], "LevelSelection");
    EXPECT_EQ(events[0]["value"], "1");
    EXPECT_EQ(events[1]["event"], "GamePlayStart");
    EXPECT_EQ(events[1]["value"], "1");
    // Both events come from one run and must carry the same launch value.
    EXPECT_EQ(events[0]["launch"], events[1]["launch"]);
    fs::remove_all(data);
}

}  // namespace
