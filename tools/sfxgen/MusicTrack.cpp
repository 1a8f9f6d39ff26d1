/*
 * Renders two looping songs note by note on a grid of sixteenths. Each song function renders its
 * drum sounds once from the random stream, then walks the bars, renders the tonal notes as mono
 * buffers and hands them to Arrangement::add, which mixes them onto a dry bus and, if asked, onto
 * reverb and delay sends. finish() has to come after the last add, because it runs the sends
 * through their effects and sums everything into the loop. Pitches are MIDI notes, and lengths in
 * steps become seconds through the step length.
 */
#include "tools/sfxgen/MusicTrack.h"

#include <array>
#include <cmath>
#include <vector>

#include "tools/sfxgen/Filter.h"
#include "tools/sfxgen/Oscillator.h"
#include "tools/sfxgen/Reverb.h"

namespace sfxgen {
namespace {

// Room for sounds that outlast the loop. The last bell of the menu song starts 1.2 s before the
// end and is 3.75 s long, so it needs 2.55 s of this.
constexpr float kTailSeconds = 3.0f;

struct Note {
    int step;    // sixteenth within the bar
    int length;  // in sixteenths
    int pitch;   // MIDI note
};

using Bar = std::vector<Note>;

// The buses of a song on a sixteenth-note grid.
class Arrangement {
public:
    // The step is rounded to whole frames once and every position is a multiple of it, so the
    // parts cannot drift apart and the loop is exactly bars * 16 steps long. At 140 bpm a step is
    // 60 / 140 / 4 = 0.107 s.
    Arrangement(float bpm, int bars)
        : stepFrames_(static_cast<std::size_t>(std::lround(kSampleRate * 60.0f / bpm / 4.0f))),
          loopFrames_(stepFrames_ * 16 * static_cast<std::size_t>(bars)),
          dry(loopFrames_ + samplesFor(kTailSeconds)),
          reverbSend(dry.frames()),
          delaySend(dry.frames()) {}

    std::size_t at(int bar, int step) const {
        return stepFrames_ * static_cast<std::size_t>(bar * 16 + step);
    }
    float stepSeconds() const { return static_cast<float>(stepFrames_) / kSampleRate; }
    std::size_t stepFrames() const { return stepFrames_; }

    // Mixes the buses, then folds everything past the loop point back onto the start.
    Stereo finish(float reverbRoom, float reverbWet, float delayFeedback) {
        Reverb reverb(reverbRoom, 0.5f);
        const Stereo wet = reverb.process(reverbSend);
        // Three sixteenths put the echoes off the beat: 0.32 s apart at 140 bpm, 0.45 s at 100.
        const Stereo echoes = pingPong(delaySend, stepFrames_ * 3, delayFeedback);
        Stereo out(loopFrames_);
        for (std::size_t i = 0; i < dry.frames(); ++i) {
            // A frame k past the loop end lands on frame k, where it sounds as the end of the
            // previous round once the loop repeats. Two frames can share a slot, hence the +=
            // below.
            const std::size_t j = i % loopFrames_;
            out.left[j] += dry.left[i] + wet.left[i] * reverbWet + echoes.left[i];
            out.right[j] += dry.right[i] + wet.right[i] * reverbWet + echoes.right[i];
        }
        return out;
    }

    // The sends are scaled by gain too, so changing the gain of a part keeps its balance of dry
    // and wet: gain 0.55 with reverb 0.25 sends 0.1375.
    void add(const Mono& sound, std::size_t start, float gain, float pan, float reverb = 0.0f, float delay = 0.0f) {
        mixInto(dry, sound, start, gain, pan);
        if (reverb > 0.0f) mixInto(reverbSend, sound, start, gain * reverb, pan);
        if (delay > 0.0f) mixInto(delaySend, sound, start, gain * delay, pan);
    }

private:
    // The mono sum enters the left line, the left output feeds the right line, and the right
    // output returns to the left times feedback. A 1 in both channels comes back as 1 on the left
    // after one delay, 1 on the right after two and feedback on the left after three. The result
    // holds echoes only, and they fade only while feedback is below 1.
    static Stereo pingPong(const Stereo& in, std::size_t delayFrames, float feedback) {
        Stereo out(in.frames());
        std::vector<float> lineL(delayFrames, 0.0f);
        std::vector<float> lineR(delayFrames, 0.0f);
        std::size_t pos = 0;
        for (std::size_t i = 0; i < in.frames(); ++i) {
            const float dl = lineL[pos];
            const float dr = lineR[pos];
            lineL[pos] = in.left[i] * 0.5f + in.right[i] * 0.5f + dr * feedback;
            lineR[pos] = dl;
            pos = (pos + 1) % delayFrames;
            out.left[i] = dl;
            out.right[i] = dr;
        }
        return out;
    }

    // These two stay declared ahead of the buses: members are initialised in declaration order,
    // and the bus lengths are computed from loopFrames_.
    std::size_t stepFrames_;
    std::size_t loopFrames_;

public:
    Stereo dry;
    Stereo reverbSend;
    Stereo delaySend;
};

// ---- drums ----------------------------------------------------------------------------

Mono kickDrum(Random& r, float punch) {
    Mono out(samplesFor(0.45f));
    Oscillator osc;
    Filter click(Filter::Mode::Highpass, 3000.0f, 0.7f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        // The pitch drops with a 30 ms time constant towards 47 Hz, from 167 Hz at punch 1 and
        // from 119 Hz at punch 0.6.
        const float hz = 47.0f + 120.0f * punch * std::exp(-t / 0.03f);
        out[i] = osc.sine(hz) * attackDecay(t, 0.001f, 0.28f) + click.process(r.bipolar()) * decay(t, 0.003f) * 0.4f;
    }
    saturate(out, 1.6f);
    return out;
}

Mono snareDrum(Random& r) {
    Mono out(samplesFor(0.3f));
    Oscillator body;
    Oscillator ring;
    Filter snares(Filter::Mode::Highpass, 1800.0f, 0.7f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        // The two tones fade faster than the noise, so the hit starts with body and ends as
        // rattle.
        out[i] = 0.6f * body.sine(190.0f) * decay(t, 0.06f) + 0.3f * ring.sine(335.0f) * decay(t, 0.04f) +
                 0.8f * snares.process(r.bipolar()) * attackDecay(t, 0.0008f, 0.11f);
    }
    return out;
}

Mono clap(Random& r) {
    Mono out(samplesFor(0.3f));
    Filter band(Filter::Mode::Bandpass, 1150.0f, 1.3f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        float env = decay(t - 0.02f, 0.07f);
        // Three quick bursts, 9 ms apart and 10 ms long, imitate several hands. Where a burst
        // overlaps another or the tail, the larger envelope wins instead of adding up.
        for (const float hit : {0.0f, 0.009f, 0.018f}) {
            if (t >= hit && t < hit + 0.01f) env = std::max(env, decay(t - hit, 0.004f));
        }
        out[i] = band.process(r.bipolar()) * env * 1.5f;
    }
    return out;
}

Mono hiHat(Random& r, float tau) {
    Mono out(samplesFor(tau * 6.0f));
    Filter high(Filter::Mode::Highpass, 7500.0f, 0.8f);
    Filter sizzle(Filter::Mode::Bandpass, 10500.0f, 2.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        // Both filters share one draw, so they colour the same noise.
        const float n = r.bipolar();
        out[i] = (high.process(n) + 0.6f * sizzle.process(n)) * attackDecay(t, 0.0005f, tau);
    }
    return out;
}

Mono crash(Random& r) {
    Mono out(samplesFor(2.5f));
    Filter high(Filter::Mode::Highpass, 4500.0f, 0.6f);
    std::array<Oscillator, 5> partials{Oscillator(0.0f), Oscillator(0.2f), Oscillator(0.4f), Oscillator(0.6f), Oscillator(0.8f)};
    // The ratios are not whole numbers, so the partials (2900, 3973, 5597 Hz and up) clang like
    // metal instead of merging into one note.
    constexpr std::array<float, 5> ratios = {1.0f, 1.37f, 1.93f, 2.41f, 3.11f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        float metal = 0.0f;
        for (std::size_t p = 0; p < partials.size(); ++p) metal += partials[p].sine(2900.0f * ratios[p]);
        out[i] = (high.process(r.bipolar()) + 0.04f * metal) * attackDecay(t, 0.002f, 0.55f);
    }
    return out;
}

Mono shaker(Random& r) {
    Mono out(samplesFor(0.08f));
    Filter band(Filter::Mode::Bandpass, 6500.0f, 1.5f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = band.process(r.bipolar()) * attackDecay(timeOf(i), 0.006f, 0.015f);
    }
    return out;
}

// ---- tonal instruments ----------------------------------------------------------------

Mono bassNote(int pitch, float seconds, float brightness) {
    Mono out(samplesFor(seconds + 0.05f));
    Oscillator saw;
    Oscillator sub;
    Filter filter(Filter::Mode::Lowpass, 400.0f, 1.3f);
    const float hz = midiToHz(static_cast<float>(pitch));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        // The cut-off falls back towards 170 Hz after each attack, which gives the pluck.
        // Brightness scales the sweep: 2200 Hz at 1, 1320 Hz at 0.6.
        filter.setCutoff(170.0f + brightness * 2200.0f * decay(t, 0.07f));
        const float s = saw.saw(hz) + 0.6f * sub.square(hz * 0.5f);
        out[i] = filter.process(s) * adsr(t, 0.003f, 0.1f, 0.75f, seconds, 0.04f);
    }
    saturate(out, 1.8f);
    return out;
}

Mono roundBassNote(int pitch, float seconds) {
    Mono out(samplesFor(seconds + 0.2f));
    Oscillator tri;
    Oscillator sine;
    const float hz = midiToHz(static_cast<float>(pitch));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        out[i] = (0.6f * tri.triangle(hz) + 0.6f * sine.sine(hz)) * adsr(t, 0.01f, 0.3f, 0.6f, seconds, 0.15f);
    }
    return out;
}

Mono leadNote(int pitch, float seconds) {
    Mono out(samplesFor(seconds + 0.15f));
    Oscillator a;
    Oscillator b;
    Oscillator low;
    Oscillator vibrato;
    Filter filter(Filter::Mode::Lowpass, 3000.0f, 0.9f);
    const float hz = midiToHz(static_cast<float>(pitch));
    // Seven cents, a factor of about 1.004. One saw goes up and the other down by it, so at 440 Hz
    // they sit near 441.8 and 438.2 Hz and beat about 3.6 times a second.
    const float detune = std::pow(2.0f, 7.0f / 1200.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        // Vibrato waits 0.12 s and then grows to its full 0.6 % over 0.2 s. Its oscillator does
        // not advance before that, so it starts from phase 0 without a jump in pitch. A two-step
        // note in the fight song, 0.197 s long, gets less than 40 % of the depth.
        const float vib = t > 0.12f ? 1.0f + 0.006f * vibrato.sine(5.5f) * std::min((t - 0.12f) * 5.0f, 1.0f) : 1.0f;
        filter.setCutoff(2600.0f + 2400.0f * decay(t, 0.15f));
        const float s = 0.5f * a.saw(hz * detune * vib) + 0.5f * b.saw(hz / detune * vib) + 0.3f * low.square(hz * 0.5f * vib);
        out[i] = filter.process(s) * adsr(t, 0.008f, 0.2f, 0.75f, seconds, 0.1f);
    }
    return out;
}

Mono pluckNote(int pitch, float tau) {
    Mono out(samplesFor(tau * 5.0f));
    Oscillator sq;
    Oscillator saw;
    Filter filter(Filter::Mode::Lowpass, 2000.0f, 1.1f);
    const float hz = midiToHz(static_cast<float>(pitch));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        filter.setCutoff(900.0f + 4500.0f * decay(t, 0.04f));
        out[i] = filter.process(0.6f * sq.square(hz, 0.3f) + 0.4f * saw.saw(hz)) * attackDecay(t, 0.002f, tau);
    }
    return out;
}

Mono bellNote(int pitch, float tau) {
    // Two-operator FM with a 3.5 ratio: a soft electric-piano bell.
    Mono out(samplesFor(tau * 5.0f));
    Oscillator modulator;
    const float hz = midiToHz(static_cast<float>(pitch));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        // The modulation index falls towards 0.3, so the strike is rich in overtones and the
        // ringing is close to a pure sine.
        const float index = 2.0f * decay(t, 0.25f) + 0.3f;
        out[i] = std::sin(kTwoPi * phase + index * modulator.sine(hz * 3.5f)) * attackDecay(t, 0.003f, tau);
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
    }
    return out;
}

// Plays three saws per pitch: one flat by detuneCents, one in tune, one sharp. pitches must not be
// empty, since the sum is divided by the number of voices to keep the level the same for chords of
// any size.
Mono padChord(const std::vector<int>& pitches, float seconds, float detuneCents) {
    Mono out(samplesFor(seconds + 0.8f));
    Filter filter(Filter::Mode::Lowpass, 1100.0f, 0.8f);
    std::vector<Oscillator> voices(pitches.size() * 3);
    // Spread start phases keep the saws from jumping in step at the start of the chord.
    for (std::size_t v = 0; v < voices.size(); ++v) voices[v] = Oscillator(0.37f * static_cast<float>(v));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        float s = 0.0f;
        for (std::size_t p = 0; p < pitches.size(); ++p) {
            const float hz = midiToHz(static_cast<float>(pitches[p]));
            for (int d = -1; d <= 1; ++d) {
                s += voices[p * 3 + static_cast<std::size_t>(d + 1)].saw(hz * std::pow(2.0f, detuneCents * static_cast<float>(d) / 1200.0f));
            }
        }
        out[i] = filter.process(s / static_cast<float>(voices.size())) * adsr(t, 0.35f, 0.5f, 0.85f, seconds, 0.7f);
    }
    return out;
}

// ---- the fight loop ----------------------------------------------------------------------

struct Chord {
    int bass;
    // Ascending; in both songs the fourth tone repeats the first an octave up, so the first three
    // already make the full chord.
    std::array<int, 4> tones;
};

}  // namespace

Stereo fightMusic(Random& r) {
    constexpr int kBars = 20;
    Arrangement song(140.0f, kBars);
    const float step = song.stepSeconds();

    const std::array<Chord, 4> chords = {{
        {45, {57, 60, 64, 69}},  // Am
        {41, {53, 57, 60, 65}},  // F
        {48, {55, 60, 64, 67}},  // C
        {43, {55, 59, 62, 67}},  // G
    }};
    // One entry per bar as step, length, pitch. Within a bar each note ends where the next begins
    // and the last ends at 16. The eight bars cover the four chords twice, so a changed bar must
    // still fit its chord.
    const std::array<Bar, 8> melody = {{
        {{0, 2, 69}, {2, 2, 72}, {4, 4, 76}, {8, 2, 74}, {10, 2, 72}, {12, 4, 69}},
        {{0, 4, 72}, {4, 2, 69}, {6, 2, 72}, {8, 6, 77}, {14, 2, 76}},
        {{0, 4, 76}, {4, 4, 79}, {8, 2, 76}, {10, 2, 74}, {12, 4, 72}},
        {{0, 6, 74}, {6, 2, 71}, {8, 4, 67}, {12, 2, 74}, {14, 2, 71}},
        {{0, 2, 69}, {2, 2, 72}, {4, 4, 76}, {8, 2, 79}, {10, 2, 77}, {12, 4, 76}},
        {{0, 4, 77}, {4, 2, 76}, {6, 2, 74}, {8, 6, 72}, {14, 2, 74}},
        {{0, 4, 76}, {4, 2, 79}, {6, 2, 81}, {8, 4, 79}, {12, 4, 76}},
        {{0, 4, 74}, {4, 4, 76}, {8, 8, 79}},
    }};
    constexpr std::array<int, 8> bassOffsets = {0, 0, 12, 0, 0, 12, 0, 7};
    constexpr std::array<int, 16> arpOrder = {0, 1, 2, 3, 2, 1, 2, 3, 0, 1, 2, 3, 2, 3, 1, 2};

    // The drums share one random stream, so adding, removing or reordering these calls changes the
    // noise of those after it.
    const Mono kick = kickDrum(r, 1.0f);
    const Mono snare = snareDrum(r);
    const Mono handClap = clap(r);
    const Mono closedHat = hiHat(r, 0.022f);
    const Mono openHat = hiHat(r, 0.12f);
    const Mono cymbal = crash(r);

    for (int bar = 0; bar < kBars; ++bar) {
        // Bars 0 to 3 are the intro without lead, 4 to 11 the first pass of the melody, 12 to 19
        // the second with open hats and a lead doubled an octave up.
        const int section = bar < 4 ? 0 : (bar < 12 ? 1 : 2);
        const Chord& chord = chords[static_cast<std::size_t>(bar % 4)];
        const bool lastBar = bar == kBars - 1;

        if (bar == 0 || bar == 4 || bar == 12) song.add(cymbal, song.at(bar, 0), 0.35f, 0.3f, 0.3f);
        for (int s = 0; s < 16; ++s) {
            const std::size_t when = song.at(bar, s);
            if (s % 4 == 0 || (s == 14 && bar % 2 == 1 && section > 0)) song.add(kick, when, 1.0f, 0.0f);
            if (s == 4 || s == 12) {
                song.add(snare, when, 0.55f, 0.0f, 0.25f);
                song.add(handClap, when, 0.45f, 0.05f, 0.3f);
            }
            // A snare roll leads back into the loop start, rising from 0.2 at step 8 to 0.55 at
            // step 15, on top of the regular hit at step 12.
            if (lastBar && s >= 8) song.add(snare, when, 0.2f + 0.05f * static_cast<float>(s - 8), 0.0f, 0.2f);
            if (s % 4 == 2) song.add(section == 2 ? openHat : closedHat, when, 0.32f, 0.35f);
            else if (section > 0 && s % 2 == 1) song.add(closedHat, when, 0.13f, -0.35f);
        }
        for (int e = 0; e < 8; ++e) {
            // Offsets are semitones: over the A minor bass 45 the bar runs 45, 45, 57, 45, 45, 57,
            // 45, 52.
            const int pitch = chord.bass + bassOffsets[static_cast<std::size_t>(e)];
            song.add(bassNote(pitch, step * 1.7f, e % 2 == 0 ? 1.0f : 0.6f), song.at(bar, e * 2), 0.5f, 0.0f);
        }
        // The arpeggio steps back while the lead is new, and returns to full level in the last
        // section.
        const float arpGain = section == 1 ? 0.12f : 0.18f;
        for (int s = 0; s < 16; ++s) {
            const int pitch = chord.tones[static_cast<std::size_t>(arpOrder[static_cast<std::size_t>(s)])] + 12;
            song.add(pluckNote(pitch, 0.09f), song.at(bar, s), s % 4 == 0 ? arpGain * 1.3f : arpGain, 0.25f, 0.2f, 0.5f);
        }
        if (section > 0) {
            // section > 0 means bar is at least 4, so the index cannot go negative; bars 4 and 12
            // both start the tune at entry 0.
            for (const Note& n : melody[static_cast<std::size_t>((bar - 4) % 8)]) {
                const Mono note = leadNote(n.pitch, step * static_cast<float>(n.length) * 0.92f);
                song.add(note, song.at(bar, n.step), 0.26f, -0.1f, 0.35f, 0.35f);
                if (section == 2) {
                    song.add(leadNote(n.pitch + 12, step * static_cast<float>(n.length) * 0.92f), song.at(bar, n.step),
                             0.12f, 0.15f, 0.35f, 0.35f);
                }
            }
        }
    }
    Stereo out = song.finish(0.6f, 1.0f, 0.3f);
    // The level is set after the fold, since the overhang adds to the opening frames and can raise
    // the peak.
    normalise(out, -1.5f);
    return out;
}

Stereo menuMusic(Random& r) {
    // Four bars of intro plus one pass of the eight-bar melody. The melody index below does not
    // wrap, so more bars would read past its end.
    constexpr int kBars = 12;
    Arrangement song(100.0f, kBars);
    const float step = song.stepSeconds();

    const std::array<Chord, 4> chords = {{
        {48, {60, 64, 67, 72}},  // C
        {45, {57, 60, 64, 69}},  // Am
        {41, {57, 60, 65, 69}},  // F
        {43, {55, 59, 62, 67}},  // G
    }};
    const std::array<Bar, 8> melody = {{
        {{0, 4, 76}, {4, 4, 79}, {8, 8, 84}},
        {{0, 4, 81}, {4, 4, 79}, {8, 4, 76}, {12, 4, 72}},
        {{0, 6, 77}, {6, 2, 76}, {8, 4, 72}, {12, 4, 69}},
        {{0, 8, 74}, {8, 4, 71}, {12, 4, 74}},
        {{0, 4, 76}, {4, 4, 79}, {8, 4, 84}, {12, 4, 86}},
        {{0, 8, 88}, {8, 4, 84}, {12, 4, 81}},
        {{0, 4, 81}, {4, 4, 77}, {8, 4, 76}, {12, 4, 72}},
        {{0, 8, 74}, {8, 8, 71}},
    }};
    constexpr std::array<int, 8> arpOrder = {0, 1, 2, 3, 2, 1, 0, 1};

    const Mono kick = kickDrum(r, 0.6f);
    const Mono snap = clap(r);
    std::vector<Mono> shakes;
    // Four separate noise takes, used in turn, so neighbouring sixteenths do not sound like one
    // repeated sample.
    for (int i = 0; i < 4; ++i) shakes.push_back(shaker(r));

    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar % 4)];
        const std::vector<int> padPitches(chord.tones.begin(), chord.tones.begin() + 3);
        const float barSeconds = step * 16.0f;
        // The same chord goes to opposite sides with different detuning, so the sides differ and
        // the pad sounds wide. Each buffer lasts 2.28 s plus 0.8 s for the release, and so blends
        // into the next 2.4 s bar.
        song.add(padChord(padPitches, barSeconds * 0.95f, 9.0f), song.at(bar, 0), 0.5f, -0.45f, 0.5f);
        song.add(padChord(padPitches, barSeconds * 0.95f, 14.0f), song.at(bar, 0), 0.5f, 0.45f, 0.5f);
        for (const int when : {0, 6, 8, 14}) {
            // Steps 0 and 8 hold for five steps (0.75 s); the pickups at 6 and 14 last just 1.5
            // steps.
            song.add(roundBassNote(chord.bass, step * (when % 8 == 0 ? 5.0f : 1.5f)), song.at(bar, when), 0.45f, 0.0f);
        }
        for (int s = 0; s < 16; ++s) {
            const std::size_t when = song.at(bar, s);
            if (s == 0 || s == 8 || (s == 10 && bar % 2 == 1)) song.add(kick, when, 0.55f, 0.0f);
            if (s == 4 || s == 12) song.add(snap, when, 0.22f, 0.1f, 0.5f);
            song.add(shakes[static_cast<std::size_t>(s % 4)], when, s % 2 == 0 ? 0.1f : 0.06f, 0.4f);
        }
        for (int e = 0; e < 8; ++e) {
            const int pitch = chord.tones[static_cast<std::size_t>(arpOrder[static_cast<std::size_t>(e)])] + 12;
            song.add(pluckNote(pitch, 0.14f), song.at(bar, e * 2), 0.11f, e % 2 == 0 ? -0.3f : 0.3f, 0.4f, 0.35f);
        }
        if (bar >= 4) {
            for (const Note& n : melody[static_cast<std::size_t>(bar - 4)]) {
                // Longer notes also ring longer: four steps give a decay time of 0.55 s, eight
                // steps 0.75 s.
                song.add(bellNote(n.pitch, 0.35f + 0.05f * static_cast<float>(n.length)), song.at(bar, n.step), 0.22f, 0.0f, 0.6f, 0.3f);
            }
        }
    }
    Stereo out = song.finish(0.75f, 1.2f, 0.35f);
    normalise(out, -1.5f);
    return out;
}

}  // namespace sfxgen
