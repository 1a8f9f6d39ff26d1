#pragma once
// Registers the sound players of the shell (AudioPlayer, PlaySFXOnStart, AudioScript).
namespace game {
void registerShellAudioTypes();
}
