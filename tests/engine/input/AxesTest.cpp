// Named axes from assets/input/axes.json: keys glide, pads read through a dead zone.
#include <gtest/gtest.h>

#include "InputWorld.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace input_test;

namespace {
// One row of the table test. The name becomes part of the test's name, so it has to be unique and
// made of characters gtest accepts there. An axis has two readings: the smoothed value, and the
// raw one that ignores gliding.
struct AxisCase {
    const char* name;
    const char* axis;
    std::vector<std::vector<SDL_Event>> frames;  // one entry per frame
    float expected;
    float expectedRaw;
};

class Axes : public ::testing::TestWithParam<AxisCase> {};

// Puts the press in the first frame and leaves the others empty. As no key-up follows, the key
// stays held throughout. At least one frame is required, because the first entry is written
// without a check.
std::vector<std::vector<SDL_Event>> holdFor(SDL_Event press, int frames) {
    std::vector<std::vector<SDL_Event>> out(static_cast<std::size_t>(frames));
    out[0] = {press};
    return out;
}
}  // namespace

TEST_P(Axes, ReadAfterTheFrames) {
    const AxisCase& c = GetParam();
    InputWorld w;
    // State builds up over the frames and is read once after the last, so an expected value
    // includes the step made in that last frame.
    for (const auto& events : c.frames) w.frame(events);
    EXPECT_NEAR(w.input.axis(c.axis), c.expected, 1e-4);
    EXPECT_NEAR(w.input.axisRaw(c.axis), c.expectedRaw, 1e-4);
}

// At 60 fps a key moves its axis by 3 / 60 = 0.05 a frame. The rescaled pad case fits a dead zone
// of 0.19: (0.595 - 0.19) / (1 - 0.19) = 0.5, while 3000 / 32767 is about 0.09 and stays inside
// it. In the last case the key has glided to only 0.05 and the pad wins, but raw both have size 1,
// so the key's sign counts.
INSTANTIATE_TEST_SUITE_P(
    Shipped, Axes,
    ::testing::Values(
        // Keys glide at 3 units a second: ten frames at 60 fps reach 0.5.
        AxisCase{"keyGlides", "Horizontal", holdFor(keyEvent(true, SDLK_RIGHT), 10), 0.5f, 1.f},
        AxisCase{"keyArrives", "Horizontal", holdFor(keyEvent(true, SDLK_LEFT), 30), -1.f, -1.f},
        AxisCase{"bothKeysCancel", "Horizontal", {{keyEvent(true, SDLK_LEFT), keyEvent(true, SDLK_RIGHT)}}, 0.f, 0.f},
        // Reversing starts from zero rather than gliding back through it.
        AxisCase{"snapOnReverse", "Horizontal",
                 [] {
                     // Thirty frames are more than the twenty needed to reach 1, so the axis is at
                     // its limit before the reversal.
                     auto f = holdFor(keyEvent(true, SDLK_RIGHT), 30);
                     // Release and opposite press share one frame. The value drops from 1 to 0 and
                     // takes a single step of 0.05 the other way, which gives -0.05; gliding back
                     // would still read 0.95.
                     f.push_back({keyEvent(false, SDLK_RIGHT), keyEvent(true, SDLK_LEFT)});
                     return f;
                 }(),
                 -0.05f, -1.f},
        AxisCase{"releaseFallsBack", "Vertical",
                 [] {
                     auto f = holdFor(keyEvent(true, SDLK_UP), 30);
                     // The release frame already takes the first step down. With the nine empty
                     // frames that makes ten steps of 0.05, from 1 to 0.5, while the raw value is
                     // 0 as soon as the key is up.
                     f.push_back({keyEvent(false, SDLK_UP)});
                     for (int i = 0; i < 9; ++i) f.push_back({});
                     return f;
                 }(),
                 0.5f, 0.f},
        AxisCase{"padInsideDeadZone", "Joypad Left-Right", {{padAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 3000)}}, 0.f, 0.f},
        // Past the dead zone the rest of the range is stretched back to 0 … 1.
        AxisCase{"padRescaled", "Joypad Left-Right",
                 {{padAxis(1, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(0.595f * 32767))}}, 0.5f, 0.5f},
        // SDL's stick points down; the game's up is +1.
        AxisCase{"stickUpIsPositive", "Joypad Up-Down", {{padAxis(1, SDL_CONTROLLER_AXIS_LEFTY, -32768)}}, 1.f, 1.f},
        AxisCase{"dpadIsInstant", "Joypad Left-Right", {{padButton(true, 1, SDL_CONTROLLER_BUTTON_DPAD_LEFT)}}, -1.f, -1.f},
        // The stronger wins: a full stick beats a key still gliding; on a tie the keys win.
        AxisCase{"padBeatsGlidingKey", "Horizontal",
                 {{keyEvent(true, SDLK_RIGHT), padAxis(1, SDL_CONTROLLER_AXIS_LEFTX, -32768)}}, -1.f, 1.f}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(AxesByName, AnUnknownNameReadsZeroAndIsLoggedOnce) {
    LogCapture log;
    InputWorld w;
    EXPECT_EQ(w.input.axis("Sideways"), 0.f);
    // A second read of the same unknown name, through the other function, must not add a line, or
    // a game asking every frame would flood the log.
    EXPECT_EQ(w.input.axisRaw("Sideways"), 0.f);
    EXPECT_EQ(log.count("no input axis named 'Sideways' (see assets/input/axes.json)"), 1);
}

TEST(AxesFile, MistakesAreNamedWithTheirPlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each text breaks one rule and is otherwise well formed, so the message can be tied to that
    // rule. The last row shows that an unknown field is an error and not skipped.
    for (const Case c : {
             Case{R"({"axes": [{"name": "H", "positive": ["Jump"]}]})", "'\"Jump\"' is not a key name"},
             Case{R"({"axes": [{"name": "H", "pad": "LeftZ"}]})", "is not a pad axis"},
             Case{R"({"axes": [{"name": "H", "pad": "LeftX", "deadZone": 1.5}]})", "must lie between"},
             Case{R"({"axes": [{"name": "H"}]})", "has neither keys nor a pad axis"},
             Case{R"({"axes": [{"name": "H", "pad": "LeftX"}, {"name": "H", "pad": "LeftY"}]})", "a second axis named 'H'"},
             Case{R"({"axes": [{"name": "H", "pad": "LeftX", "speed": 2}]})", "field 'speed': unknown field"},
         }) {
        try {
            AxisSet::parse(c.text, "axes.json");
            // Reached only if parse returned without throwing.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const LoadError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("axes.json:1:"), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}
