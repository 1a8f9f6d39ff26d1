/*
 * Plays or replays one match by building the game's runtime on a throwaway data folder and
 * stepping it a frame at a time. play() and replay() differ in where the input comes from: a bot
 * working the on-screen controls, or a recording given to the runtime. Both end in runMatch(),
 * which sets the level, starts the game, then repeats input, frame and observation until it can
 * hand back the observer's result.
 */
#include "apps/balance/BalanceMatch.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <stdexcept>

#include "apps/balance/Bot.h"
#include "apps/balance/MatchObserver.h"
#include "apps/balance/OnScreenControls.h"
#include "apps/knockout/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/RunState.h"
#include "game/core/PrefKeys.h"

namespace balance {

namespace {

// A preference store of its own for every match, gone when the match is.
class ScratchFolder {
public:
    ScratchFolder() {
        // The pid keeps processes apart and the counter keeps matches within one process apart, so
        // no two running matches share preferences.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("ka-balance-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
    }
    ~ScratchFolder() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

knockout::RunOptions runOptions(const MatchSetup& setup, const std::filesystem::path& data) {
    knockout::RunOptions options;
    options.headless = true;
    options.scene = "Game_myown";
    options.seed = setup.seed;
    options.fps = setup.fps;
    options.dataDir = data.string();
    options.assetDir = setup.assets.string();
    options.hiddenWindow = setup.draw;
    return options;
}

// Runs frames until the match is decided, the fight has lasted the time limit, or (before
// the fight) far too long has gone by; `beforeFrame` is the player's hand.
template <class Hand>
MatchResult runMatch(knockout::Runtime& runtime, const MatchSetup& setup, Hand&& beforeFrame) {
    engine::World& world = runtime.world();
    // The stored number counts from 0, so level 1 is written as 0; it goes in before start() so
    // that it is there when the game starts.
    world.get<engine::PreferenceStore>()->setInt(game::prefkeys::LevelNumber, setup.level - 1);
    runtime.start();
    MatchObserver observer(world, world.time());
    // Bounds the whole run even if the fight never begins: with 180 seconds at 60 fps, (180 + 60)
    // * 60 gives 14400 frames.
    const long maxFrames = std::lround((setup.timeLimit + 60.0) * setup.fps);
    for (long frame = 0; frame < maxFrames && !observer.decided(); ++frame) {
        if (observer.fightSeconds() >= setup.timeLimit) break;
        beforeFrame(observer);
        runtime.runFrames(1);
        observer.frameDone();
    }
    MatchResult result = observer.result();
    result.level = setup.level;
    result.bot = setup.bot;
    result.seed = setup.seed;
    return result;
}

}  // namespace

MatchResult BalanceMatch::play(const MatchSetup& setup) {
    auto bot = Bot::make(setup.bot, setup.seed);
    if (!bot) throw std::invalid_argument("unknown bot '" + setup.bot + "'");
    game::resetRunState();
    // Declared before the runtime, so the folder outlives it and is removed only after the runtime
    // has been destroyed.
    ScratchFolder data;
    knockout::RunOptions options = runOptions(setup, data.path());
    if (!setup.record.empty()) options.recordFile = setup.record.string();
    knockout::Runtime runtime(options);
    engine::World& world = runtime.world();
    OnScreenControls controls(world, *world.get<engine::InputSystem>());
    return runMatch(runtime, setup, [&](const MatchObserver& observer) {
        controls.beginFrame();
        if (observer.fightOn()) bot->act(observer.view(), controls);
        else controls.tap("StartButton");  // the mission dialog; no button, no tap
    });
}

MatchResult BalanceMatch::replay(const MatchSetup& setup, const std::filesystem::path& recording) {
    game::resetRunState();
    ScratchFolder data;
    knockout::RunOptions options = runOptions(setup, data.path());
    options.replayFile = recording.string();
    knockout::Runtime runtime(options);
    return runMatch(runtime, setup, [](const MatchObserver&) {});
}

}  // namespace balance
