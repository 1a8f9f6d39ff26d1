/*
 * Pushes hand-made events into SDL's queue, runs a frame and checks what the pump turned them
 * into: a per-frame event list, pause callbacks or a quit request. The queue belongs to the whole
 * process, so whichever world runs a frame first takes the waiting events. SDL therefore has to be
 * up before a world is made, and each test pushes its events before the frame that should see
 * them.
 */
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/EventPump.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/SdlSubsystem.h"
#include "tests/engine/support/TestWorld.h"

namespace {

class PauseProbe : public engine::Component {
public:
    // Kept in order and with repeats, so a doubled pause shows up as an extra entry.
    std::vector<bool> heard;
    void onAppPause(bool paused) override { heard.push_back(paused); }
};

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

// SDL's event queue works without a display, so these run everywhere.
class EventPumpTest : public ::testing::Test {
protected:
    engine::SdlSubsystem sdl{SDL_INIT_EVENTS, "the event pump test"};
    engine::test::TestWorld world;  // made after SDL starts and gone before it stops
    engine::EventPump& pump = world.services().emplace<engine::EventPump>(world.world());
    PauseProbe& probe = world.objects().createObject("probe").addComponent<PauseProbe>();
};

TEST_F(EventPumpTest, FrameEventsHoldWhatArrivedSinceTheLastFrame) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_z;
    // SDL_PushEvent copies the event, so one struct can be queued twice.
    SDL_PushEvent(&key);
    SDL_PushEvent(&key);
    world.runFrame(1.0 / 60);
    auto* events = world.services().get<engine::PlatformEvents>();
    ASSERT_NE(events, nullptr);
    int keys = 0;
    // Counts just the Z presses, so other events SDL may have queued do not matter.
    for (const SDL_Event& e : events->frameEvents()) keys += e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_z;
    EXPECT_EQ(keys, 2);
    world.runFrame(1.0 / 60);
    EXPECT_TRUE(events->frameEvents().empty());
}

TEST_F(EventPumpTest, FocusChangesPauseAndResumeOnce) {
    SDL_Event lost = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&lost);
    SDL_PushEvent(&background);  // the same switch reported twice
    world.runFrame(1.0 / 60);
    EXPECT_TRUE(pump.paused());
    SDL_Event gained = windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_PushEvent(&gained);
    world.runFrame(1.0 / 60);
    // Two reports of leaving give one true, and the return gives one false.
    EXPECT_EQ(probe.heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(world.scenes().quitRequested());
}

TEST_F(EventPumpTest, QuitAndWindowCloseRequestQuit) {
    for (SDL_Event e : {SDL_Event{.type = SDL_QUIT}, windowEvent(SDL_WINDOWEVENT_CLOSE)}) {
        // A fresh world for each event, so a quit requested by the first cannot pass for the
        // second. The fixture's own world runs no frame here and leaves the event in the queue.
        engine::test::TestWorld other;
        other.services().emplace<engine::EventPump>(other.world());
        SDL_PushEvent(&e);
        other.runFrame(1.0 / 60);
        EXPECT_TRUE(other.scenes().quitRequested()) << "event type " << e.type;
    }
}

}  // namespace
