#pragma once
// Registers the UI's components (canvas, rectangle, image, text, group, slider, button)
// under their data-file names. Call once at start-up, before any UI object is made.
namespace engine {
void registerUiTypes();
}
