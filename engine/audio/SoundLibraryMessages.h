#pragma once
// The sound libraries print their complaints straight to the terminal: ALSA's when a
// machine has no sound card, OpenAL Soft's when it cannot open a device. A player needs none
// of that on screen; the game says once, in its own log, what it does instead. This sends
// ALSA's lines to the log and keeps OpenAL Soft quiet unless ALSOFT_LOGLEVEL asks otherwise.
namespace engine {

// Once per process, before the first OpenAL call.
void routeSoundLibraryMessages();

}  // namespace engine
