#pragma once
// Registers the screen manager, its fader and the small UI helpers of the match flow.
namespace game {
void registerFlowTypes();
}
