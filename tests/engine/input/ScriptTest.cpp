// The virtual device: input scripts and recordings go through the same events as the
// devices, and a replay reproduces a run exactly.
#include <filesystem>

#include <gtest/gtest.h>

#include "InputWorld.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"
#include "engine/input/InputSetup.h"

using namespace engine;
using namespace input_test;

namespace {

// The codes of Z, pad button 2 and Return, the keys both versions of the play use. A snapshot
// reports on these, the left stick's x and the pointers.
const std::vector<int> kWatched{122, 332, 13};

// The same play twice: once as SDL events from the devices, once as a script.
std::vector<std::vector<SDL_Event>> devicePlay() {
    // Entry 0 is frame 1 of the script below. The last, empty frame shows that the released
    // pointer and the one-frame up states have gone.
    return {
        {keyEvent(true, SDLK_z)},
        {padButton(true, 4, 2), padAxis(4, SDL_CONTROLLER_AXIS_LEFTX, 32767)},
        {finger(SDL_FINGERDOWN, 1, 100, 540), finger(SDL_FINGERDOWN, 2, 1100, 540)},
        {finger(SDL_FINGERMOTION, 1, 150, 360), keyEvent(false, SDLK_z)},
        {finger(SDL_FINGERUP, 2, 1100, 540), padButton(false, 4, 2), keyEvent(true, SDLK_RETURN),
         keyEvent(false, SDLK_RETURN)},
        {finger(SDL_FINGERUP, 1, 150, 360)},
        {},
    };
}

// Frames count from 1. "+0" means the frame of the line above, so the stick moves in frame 2
// together with Pad2. The Return line is replaced by the test before the text is parsed.
constexpr const char* kScriptedPlay = R"(# the same play, written by hand
1 press Z
2 press Pad2
+0 pad-axis LeftX 1      # relative to the line above
3 down 1 at 100 540
3 down 2 at 1100 540
4 move 1 at 150 360
4 release Z
5 up 2
5 release Pad2
5 hold Return 0
6 up 1
)";

// Takes one snapshot after each frame. The frame's down and up states can still be read then,
// because they last until the next frame starts.
std::vector<std::string> run(InputWorld& w, const std::vector<std::vector<SDL_Event>>& frames) {
    std::vector<std::string> seen;
    for (const auto& events : frames) {
        w.frame(events);
        seen.push_back(snapshot(w.input, kWatched));
    }
    return seen;
}

class Watcher : public Component {
public:
    void onFrame() override {
        // Writes the snapshot from inside the frame, as game code would see the input, and through
        // the log, so a run can be compared by its log lines.
        if (auto* in = services().get<InputSystem>()) Log::info(snapshot(*in, kWatched));
    }
};

}  // namespace

TEST(InputScript, DrivesKeysPadsAndTwoPointersLikeTheDevices) {
    InputWorld devices;
    const auto fromDevices = run(devices, devicePlay());

    // "hold Return 0" is not allowed (at least one frame), so the tap is written as press+release.
    std::string text = kScriptedPlay;
    // 15 is the length of the text being replaced. If the line in the script changes, find fails
    // and replace throws, so both have to be edited together.
    text.replace(text.find("5 hold Return 0"), 15, "5 press Return\n5 release Return");
    InputWorld scripted;
    scripted.input.playScript(InputScript::parse(text, "play.input"));
    // The frames are empty but equal in number to the device play, so everything seen comes from
    // the script and the two lists match frame by frame.
    const auto fromScript = run(scripted, std::vector<std::vector<SDL_Event>>(devicePlay().size()));

    EXPECT_EQ(fromScript, fromDevices);
    EXPECT_TRUE(scripted.input.scriptsFinished());
}

TEST(InputScript, HoldClickAndMovesOverSeveralFrames) {
    InputWorld w;
    // X goes down in frame 2 and up three frames later, in frame 5. The "+1" puts the move in
    // frame 3, and it spreads 100 units over frames 3 to 6.
    w.input.playScript(InputScript::parse("2 hold X 3\n"
                                          "2 down 100 at 0 0\n"
                                          "+1 move 100 at 100 40 over 4\n"
                                          "10 click 101 at 5 5\n",
                                          "moves.input"));
    w.frame();
    EXPECT_FALSE(w.input.key('x'));
    w.frame();
    EXPECT_TRUE(w.input.keyDown('x'));
    // Frames 3 to 7: a quarter of the way, 25, in each of the first four, the first step falling
    // in the frame where the move starts. The fifth shows that the pointer then stays put.
    const float expectedX[] = {25.f, 50.f, 75.f, 100.f, 100.f};
    for (float x : expectedX) {
        w.frame();
        ASSERT_NE(w.input.pointer(100), nullptr);
        EXPECT_FLOAT_EQ(w.input.pointer(100)->position.x, x);
    }
    EXPECT_FLOAT_EQ(w.input.pointer(100)->position.y, 40.f);
    EXPECT_FALSE(w.input.key('x'));  // released at frame 5
    w.frame();                        // frame 8
    w.frame();                        // 9
    // A click is a press in its own frame and a release in the next, so it needs frames 10 and 11.
    w.frame();                        // 10: down
    ASSERT_NE(w.input.pointer(101), nullptr);
    EXPECT_TRUE(w.input.pointer(101)->pressed);
    w.frame();  // 11: up
    EXPECT_TRUE(w.input.pointer(101)->released);
}

TEST(InputScript, MistakesAreNamedWithLineAndColumn) {
    struct Case {
        const char* line;
        const char* where;
        const char* message;
    };
    for (const Case c : {
             // Columns count from 1: the "j" of "jump" is the fourth character. The colons around
             // the position keep a match on column 4 from also accepting 40.
             Case{"10 jump Z", ":1:4:", "unknown command 'jump'"},
             Case{"10 press Q9", ":1:10:", "'Q9' is not a key name"},
             Case{"ten press Z", ":1:1:", "expected a frame number"},
             Case{"10 down 1", ":1:9:", "expected 'at X Y' or 'on NAME'"},
             Case{"10 down 1000 at 0 0", ":1:9:", "pointer id must lie between 0 and 999"},
             Case{"10 pad-axis LeftX 2", ":1:19:", "between -1 and 1"},
             Case{"10 press Z from desktop", ":1:17:", "is not a device"},
             Case{"10 press Z now", ":1:12:", "unexpected text"},
             Case{"10 hold Z 0", ":1:11:", "a number of frames must lie between 1"},
             Case{"10 down 1 on \"Punch", ":1:14:", "a quoted name is not closed"},
         }) {
        try {
            InputScript::parse(c.line, "bad.input");
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const LoadError& e) {
            const std::string what = e.what();
            // The source name given to parse is joined directly to the position, for example
            // "bad.input:1:4:".
            EXPECT_NE(what.find(std::string("bad.input") + c.where), std::string::npos) << c.line << " -> " << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << c.line << " -> " << what;
        }
    }
}

TEST(InputScript, PointerCommandsThatCannotRunAreLoggedWithTheirLine) {
    LogCapture log;
    InputWorld w;
    // Both lines are well formed and parse without error. Whether pointer 100 is down, or a UI
    // exists to look up a name, is known only when their frame comes, so these mistakes are logged
    // and the run goes on.
    w.input.playScript(InputScript::parse("1 move 100 by 5 5\n2 down 100 on PunchButton\n", "late.input"));
    w.frame();
    w.frame();
    EXPECT_TRUE(log.contains("late.input:1: pointer 100 is not down"));
    EXPECT_TRUE(log.contains("late.input:2: no UI is running to find 'PunchButton'"));
}

TEST(InputRecording, AReplayReproducesTheRunLogLineForLine) {
    const std::filesystem::path file = std::filesystem::path(KA_BINARY_DIR) / "input_test_recording.input";
    std::vector<std::string> original;
    {
        LogCapture log;
        InputWorld w;
        w.objects().createObject("watcher").addComponent<Watcher>();
        // The recorder is handed over to the input system, which lives in this block's world. Both
        // are gone at the end of the block, before the file is read back.
        w.input.record(std::make_unique<InputRecorder>(file));
        // Devices and a script together, with the mouse as a third pointer.
        w.input.playScript(InputScript::parse("2 press C\n3 down 150 at 640 360\n5 move 150 by 10 -20 over 2\n7 up 150\n",
                                              "extra.input"));
        auto frames = devicePlay();
        // Index 1 is frame 2. The mouse is pressed there, moves in frame 4 and lets go in frame 6,
        // overlapping the fingers and the scripted pointer 150.
        frames[1].push_back(mouseButton(true, 320, 200));
        frames[3].push_back(mouseMove(330, 210));
        frames[5].push_back(mouseButton(false, 340, 220));
        // Two more frames make nine, so the scripted release in frame 7 and the frame after it are
        // part of the run.
        frames.push_back({});
        frames.push_back({});
        run(w, frames);
        // Copied out because the capture ends with the block.
        original = log.texts();
    }
    // The watcher logs once a frame, so nine frames give at least nine lines. This check and the
    // one on the commands keep two empty runs from passing as equal.
    ASSERT_GT(original.size(), 8u);
    const InputScript recording = InputScript::load(file);
    ASSERT_FALSE(recording.commands().empty());

    LogCapture log;
    InputWorld w;
    w.objects().createObject("watcher").addComponent<Watcher>();
    w.input.playReplay(recording);
    // The devices are ignored during a replay: a stray key changes nothing.
    std::vector<std::vector<SDL_Event>> frames(devicePlay().size() + 2);
    frames[2] = {keyEvent(true, SDLK_x)};
    run(w, frames);
    // The lines contain stick and pointer values as numbers, so the recording has to keep them
    // closely enough to print the same digits again.
    EXPECT_EQ(log.texts(), original);
    EXPECT_TRUE(w.input.scriptsFinished());
    std::filesystem::remove(file);
}

TEST(InputSetup, TheShippedFilesLoadAndConflictingOptionsAreRefused) {
    InputWorld w;
    InputOptions options;
    options.assetRoot = KA_ASSET_DIR;
    setUpInput(w.input, options);
    // indexOf gives a negative number for an unknown axis, so 0 or more means that the shipped
    // axes were loaded.
    EXPECT_GE(w.input.axes().indexOf("Joypad Up-Down"), 0);

    options.script = std::filesystem::path(KA_BINARY_DIR) / "a.input";
    options.replay = std::filesystem::path(KA_BINARY_DIR) / "b.input";
    // A script and a replay cannot be combined, and the setup refuses the pair.
    EXPECT_THROW(setUpInput(w.input, options), std::runtime_error);
    // With the replay taken away the conflict is gone, so the next call gets as far as opening the
    // script and fails there with a LoadError.
    options.replay.reset();
    try {
        setUpInput(w.input, options);  // the script does not exist
        ADD_FAILURE();
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot open the input script"), std::string::npos);
    }
}

TEST(InputSetup, AReplayUsesTheDesktopControlsSettingOfItsRecording) {
    const auto file = std::filesystem::path(KA_BINARY_DIR) / "input_setup_recording.input";
    {
        InputWorld recorded;
        InputOptions options;
        options.assetRoot = KA_ASSET_DIR;
        options.desktopControls = true;
        options.record = file;
        // The recording has to store the setting as well as the events, or a replay would run
        // under different controls.
        setUpInput(recorded.input, options);
        // A single frame with one key press gives the replay something to reproduce.
        recorded.frame({keyEvent(true, SDLK_z)});
    }
    InputWorld replayed;
    InputOptions options;
    options.assetRoot = KA_ASSET_DIR;
    options.desktopControls = false;  // this run's default (headless) differs from the recorded one
    options.replay = file;
    // The replay file's setting overrides the option passed here, and this is already visible
    // before the first frame runs.
    setUpInput(replayed.input, options);
    EXPECT_TRUE(replayed.input.desktopControlsOn());
    // No events are passed in, so the press of Z can only come from the file.
    replayed.frame();
    EXPECT_TRUE(replayed.input.keyDown('z'));
    // "maybe" is not a value the setting accepts, so the line fails to parse and is not taken as
    // off.
    EXPECT_THROW(InputScript::parse("desktop-controls maybe", "x.input"), LoadError);
    std::filesystem::remove(file);
}
