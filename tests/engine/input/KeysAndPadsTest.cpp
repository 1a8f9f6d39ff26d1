// Keys and game-pad buttons by the game's key codes: held, down this frame, up this frame.
#include <gtest/gtest.h>

#include "InputWorld.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace input_test;

TEST(KeyCodes, SdlKeysMapToTheGamesNumbers) {
    struct Case {
        SDL_Keycode sdl;
        int code;
    };
    // Printable keys keep their character code, while arrows, function keys and modifiers have
    // numbers above 255. Escape and the Android back key share 27, so the mapping cannot be turned
    // round into a single SDL key.
    for (const Case c : {Case{SDLK_LEFT, 276}, Case{SDLK_RIGHT, 275}, Case{SDLK_UP, 273}, Case{SDLK_DOWN, 274},
                         Case{SDLK_z, 122}, Case{SDLK_x, 120}, Case{SDLK_c, 99}, Case{SDLK_SPACE, 32},
                         Case{SDLK_RETURN, 13}, Case{SDLK_ESCAPE, 27}, Case{SDLK_AC_BACK, 27}, Case{SDLK_1, '1'},
                         Case{SDLK_F1, 282}, Case{SDLK_LSHIFT, 304}})
        EXPECT_EQ(key::fromSdlKey(c.sdl), c.code) << SDL_GetKeyName(c.sdl);
}

TEST(KeyCodes, NamesReadBackWhatTheyWrite) {
    // Goes from code to name and back for characters, special keys and both ends of the pad range,
    // 330 and 349.
    for (int code : {8, 13, 27, 32, 44, 49, 97, 122, 273, 276, 282, 304, 330, 349})
        EXPECT_EQ(key::fromName(key::name(code)), code) << key::name(code);
    EXPECT_EQ(key::fromName("z"), 122);
    // Letter case does not matter when reading a name.
    EXPECT_EQ(key::fromName("LEFTARROW"), 276);
    // Pad buttons count up from 330, so button 3 is 333. Pad20 would be 350, one past the range,
    // and gives no value.
    EXPECT_EQ(key::fromName("pad3"), 333);
    // A plain number is accepted as the code itself.
    EXPECT_EQ(key::fromName("122"), 122);
    EXPECT_EQ(key::fromName("Pad20"), std::nullopt);
    EXPECT_EQ(key::fromName("Jump"), std::nullopt);
}

TEST(Keys, DownHeldAndUpFollowTheFrames) {
    InputWorld w;
    w.frame({keyEvent(true, SDLK_z)});
    EXPECT_TRUE(w.input.keyDown(key::letter('z')));
    EXPECT_TRUE(w.input.key(122));
    w.frame({keyEvent(true, SDLK_z)});  // an auto-repeat is no new press
    // An empty frame does not let go of the key: it stays held until a key-up arrives.
    w.frame();
    EXPECT_FALSE(w.input.keyDown(122));
    EXPECT_TRUE(w.input.key(122));
    w.frame({keyEvent(false, SDLK_z)});
    EXPECT_TRUE(w.input.keyUp(122));
    EXPECT_FALSE(w.input.key(122));
    // The up state lasts a single frame, just like the down state.
    w.frame();
    EXPECT_FALSE(w.input.keyUp(122));
}

TEST(Keys, ATapWithinOneFrameIsDownAndUpButNotHeld) {
    InputWorld w;
    // Both edges have to be collected from the events. Comparing the held state at the end of two
    // frames would miss the tap altogether, since the key is up both times.
    w.frame({keyEvent(true, SDLK_SPACE), keyEvent(false, SDLK_SPACE)});
    EXPECT_TRUE(w.input.keyDown(32));
    EXPECT_TRUE(w.input.keyUp(32));
    EXPECT_FALSE(w.input.key(32));
}

TEST(Keys, RepeatedKeyEventsAreNotNewPresses) {
    InputWorld w;
    w.frame({keyEvent(true, SDLK_x)});
    SDL_Event repeat = keyEvent(true, SDLK_x);
    // SDL sets this flag on the events it makes while a key is kept down. The earlier test sends a
    // second press without the flag, so both forms are covered.
    repeat.key.repeat = 1;
    w.frame({repeat});
    EXPECT_FALSE(w.input.keyDown(120));
    EXPECT_TRUE(w.input.key(120));
}

TEST(Pads, ButtonsAreKeyCodesFrom330AndTwoDevicesHoldTogether) {
    InputWorld w;
    constexpr SDL_JoystickID padA = 7, padB = 9;
    // Button 2 of any pad is code 330 + 2 = 332; the code does not tell which device it came from.
    w.frame({padButton(true, padA, 2)});
    EXPECT_TRUE(w.input.keyDown(332));
    w.frame({padButton(true, padB, 2)});
    EXPECT_FALSE(w.input.keyDown(332));  // already held by the first pad
    // A code counts as released only when its last holder lets go, so the state has to be kept per
    // device.
    w.frame({padButton(false, padA, 2)});
    EXPECT_TRUE(w.input.key(332));  // the second pad still holds it
    EXPECT_FALSE(w.input.keyUp(332));
    w.frame({padButton(false, padB, 2)});
    EXPECT_TRUE(w.input.keyUp(332));
    EXPECT_FALSE(w.input.key(332));
}

TEST(Pads, UnpluggingLetsGoOfEverythingThePadHeld) {
    InputWorld w;
    constexpr SDL_JoystickID pad = 3;
    // The full positive range, 32767, reads as 1.
    w.frame({padButton(true, pad, 0), padAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767)});
    ASSERT_TRUE(w.input.key(330));
    ASSERT_FLOAT_EQ(w.input.padAxis(PadAxis::LeftX), 1.f);
    // No device-added event was sent: a button or axis event from an unknown pad is enough to
    // count it as connected.
    EXPECT_EQ(w.input.connectedPads(), 1);
    // No button-up or axis event comes with the removal, so the input system has to produce the
    // release and the return to zero itself. Otherwise the button would stay held for good.
    w.frame({padRemoved(pad)});
    EXPECT_TRUE(w.input.keyUp(330));
    EXPECT_FALSE(w.input.key(330));
    EXPECT_FLOAT_EQ(w.input.padAxis(PadAxis::LeftX), 0.f);
    EXPECT_EQ(w.input.connectedPads(), 0);
}

TEST(Pads, ConnectingWithoutTheControllerSubsystemIsLoggedNotFatal) {
    LogCapture log;
    InputWorld w;
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // For an added event SDL puts a device index here, not the instance id that the other
    // controller events carry.
    added.cdevice.which = 0;
    // The tests never start SDL's controller subsystem, so the pad cannot be opened; the frame
    // still completes and no pad is counted.
    w.frame({added});
    EXPECT_TRUE(log.containsPart("game-controller subsystem is not running"));
    EXPECT_EQ(w.input.connectedPads(), 0);
}
