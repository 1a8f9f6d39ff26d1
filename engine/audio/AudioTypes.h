#pragma once
// Registers the audio layer's components with the type registry (scene name "SoundEmitter").
namespace engine {
void registerAudioTypes();
}
