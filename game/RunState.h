#pragma once
// The run-wide state of the game: the static holders, the last-created instances and the
// flags that live as long as the app does. A new process starts with them as
// resetRunState() leaves them; test fixtures call it so that every test starts as a new run
// of the app, and nothing else resets these fields one by one.
//
// It is not called on scene loads: the run-wide state is what carries the player's choices
// and the ad pacing from one scene to the next.
namespace game {

void resetRunState();

}  // namespace game
