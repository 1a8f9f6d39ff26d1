#pragma once
// The two music loops. Each is rendered a little past its loop point; the overhang (note
// releases, delay and reverb tails) is folded back onto the start, so the loop is seamless.
#include "tools/sfxgen/Dsp.h"
#include "tools/sfxgen/Random.h"

namespace sfxgen {

// About 34 s at 140 beats a minute in A minor: drums, a driving bass, a plucked arpeggio
// and a synth lead that enters after four bars.
Stereo fightMusic(Random& random);

// About 29 s at 100 beats a minute in C major: pads, arpeggio, soft beat and a bell tune.
Stereo menuMusic(Random& random);

}  // namespace sfxgen
