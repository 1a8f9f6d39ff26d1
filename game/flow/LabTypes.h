#pragma once
// Registers the training lab's components.
namespace game {
void registerLabTypes();
}
