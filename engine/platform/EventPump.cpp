/*
 * Drains SDL's queue at the start of a frame into the shared event list and acts on the few events
 * that concern the whole world. Quit and window-close events request a quit; focus and background
 * changes go through one pause switch that drops repeats.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include "engine/core/World.h"
#include "engine/platform/PlatformEvents.h"

namespace engine {

namespace {
PlatformEvents& eventsOf(World& world) {
    if (auto* events = world.get<PlatformEvents>()) return *events;
    return world.emplace<PlatformEvents>();
}
}  // namespace

EventPump::EventPump(World& world) : events_(eventsOf(world)) {}

void EventPump::beginFrame(World& world) {
    // Cleared before polling, so the list holds one frame's events and does not grow from frame to
    // frame.
    events_.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        events_.push(e);
        switch (e.type) {
            case SDL_QUIT:
                world.requestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                setPaused(world, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setPaused(world, false);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setPaused(world, true);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setPaused(world, false);
                else if (e.window.event == SDL_WINDOWEVENT_CLOSE) world.requestQuit();
                break;
            default:
                break;
        }
    }
}

void EventPump::setPaused(World& world, bool paused) {
    // Focus and background events can both arrive for one switch; components hear it once.
    if (paused == paused_) return;
    // Stored before the notification, so paused() already gives the new state to whoever is being
    // told.
    paused_ = paused;
    world.notifyAppPaused(paused);
}

}  // namespace engine
