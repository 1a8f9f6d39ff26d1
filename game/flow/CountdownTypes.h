#pragma once

namespace game {

// The countdown fights' components: level countdown, dialogs, mission start and commercial
// break, and the dialogs standing in for the result screens.
void registerCountdownTypes();

}  // namespace game
