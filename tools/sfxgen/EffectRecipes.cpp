#include "tools/sfxgen/EffectRecipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "tools/sfxgen/Filter.h"
#include "tools/sfxgen/Oscillator.h"
#include "tools/sfxgen/Reverb.h"
#include "tools/sfxgen/Voice.h"

namespace sfxgen {
namespace {

// ---- building blocks ------------------------------------------------------------------

// A sine whose pitch falls exponentially from `fromHz` to `toHz`: the body of every impact.
Mono thump(float seconds, float fromHz, float toHz, float sweepTau, float ampTau) {
    Mono out(samplesFor(seconds));
    Oscillator osc;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        const float hz = toHz + (fromHz - toHz) * std::exp(-t / sweepTau);
        out[i] = osc.sine(hz) * attackDecay(t, 0.0015f, ampTau);
    }
    return out;
}

// Filtered noise under an attack-decay envelope; the cut-off glides from `fromHz` to `toHz`.
Mono noiseBurst(Random& random, float seconds, Filter::Mode mode, float fromHz, float toHz, float q,
                float attack, float tau) {
    Mono out(samplesFor(seconds));
    Filter filter(mode, fromHz, q);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        const float u = t / seconds;
        filter.setCutoff(fromHz * std::pow(toHz / fromHz, u));
        out[i] = filter.process(random.bipolar()) * attackDecay(t, attack, tau);
    }
    return out;
}

Mono noiseBurst(Random& random, float seconds, Filter::Mode mode, float hz, float q, float attack, float tau) {
    return noiseBurst(random, seconds, mode, hz, hz, q, attack, tau);
}

// Inharmonic partials that ring down: metal, glass, a struck blade.
Mono ring(float seconds, float baseHz, std::initializer_list<float> ratios, float tau, float spread = 0.6f) {
    Mono out(samplesFor(seconds));
    int index = 0;
    for (const float ratio : ratios) {
        Oscillator osc(0.13f * static_cast<float>(index));
        const float partTau = tau * std::pow(spread, static_cast<float>(index));
        const float gain = 1.0f / (1.0f + 0.7f * static_cast<float>(index));
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float t = timeOf(i);
            out[i] += osc.sine(baseHz * ratio) * gain * attackDecay(t, 0.0005f, partTau);
        }
        ++index;
    }
    return out;
}

// A plucked synth note: band-limited square and a sine an octave up.
Mono bell(float seconds, float note, float tau, float width = 0.3f) {
    Mono out(samplesFor(seconds));
    Oscillator sq;
    Oscillator top;
    Filter soften(Filter::Mode::Lowpass, 6000.0f, 0.7f);
    const float hz = midiToHz(note);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        const float s = 0.55f * sq.square(hz, width) + 0.45f * top.sine(hz * 2.0f);
        out[i] = soften.process(s) * attackDecay(t, 0.002f, tau);
    }
    return out;
}

Mono addReverb(Mono dry, float room, float damping, float wet, float tailSeconds) {
    dry.resize(dry.size() + samplesFor(tailSeconds), 0.0f);
    Reverb reverb(room, damping);
    const Mono tail = reverb.process(dry);
    mixInto(dry, tail, 0, wet);
    return dry;
}

Mono silence(float seconds) { return Mono(samplesFor(seconds), 0.0f); }

std::size_t at(float seconds) { return samplesFor(seconds); }

// ---- fighting -------------------------------------------------------------------------

struct PunchTone {
    float thumpFrom;
    float thumpTo;
    float thumpTau;
    float slapHz;
    float slapTau;
    float slapGain;
    float crackGain;
    float drive;
};

// Body thump + skin slap + a short crack on top.
Mono punch(Random& random, const PunchTone& p) {
    Mono out = silence(0.4f);
    mixInto(out, thump(0.4f, p.thumpFrom, p.thumpTo, 0.025f, p.thumpTau), 0, 1.0f);
    mixInto(out, noiseBurst(random, 0.25f, Filter::Mode::Bandpass, p.slapHz, 0.9f, 0.0008f, p.slapTau), 0, p.slapGain);
    mixInto(out, noiseBurst(random, 0.05f, Filter::Mode::Highpass, 5200.0f, 0.7f, 0.0003f, 0.005f), 0, p.crackGain);
    mixInto(out, noiseBurst(random, 0.3f, Filter::Mode::Lowpass, 700.0f, 0.7f, 0.001f, 0.05f), 0, 0.6f);
    saturate(out, p.drive);
    return out;
}

Mono punchHit1(Random& r) { return punch(r, {170, 58, 0.08f, 2400, 0.022f, 0.9f, 0.45f, 1.6f}); }
Mono punchHit2(Random& r) { return punch(r, {140, 48, 0.11f, 1700, 0.03f, 0.8f, 0.3f, 2.2f}); }
Mono punchHit3(Random& r) {
    // A snappier jab that lands twice in quick succession (knuckles, then the palm).
    Mono out = punch(r, {190, 65, 0.06f, 3200, 0.018f, 1.1f, 0.6f, 1.4f});
    mixInto(out, noiseBurst(r, 0.12f, Filter::Mode::Bandpass, 2600.0f, 1.2f, 0.0005f, 0.014f), at(0.017f), 0.6f);
    return out;
}

Mono kick(Random& random, float from, float to, float tau, float slapHz, float drive) {
    Mono out = silence(0.55f);
    mixInto(out, thump(0.55f, from, to, 0.035f, tau), 0, 1.0f);
    mixInto(out, noiseBurst(random, 0.3f, Filter::Mode::Bandpass, slapHz, 0.7f, 0.001f, 0.04f), 0, 0.75f);
    // Cloth of the trouser leg snapping just before the foot lands.
    mixInto(out, noiseBurst(random, 0.25f, Filter::Mode::Bandpass, 3000.0f, 1.0f, 0.012f, 0.05f), 0, 0.3f);
    mixInto(out, noiseBurst(random, 0.4f, Filter::Mode::Lowpass, 500.0f, 0.8f, 0.002f, 0.08f), 0, 0.7f);
    saturate(out, drive);
    return out;
}

Mono kickHit1(Random& r) { return kick(r, 125, 44, 0.15f, 1300.0f, 2.0f); }
Mono kickHit2(Random& r) {
    Mono out = kick(r, 100, 38, 0.2f, 900.0f, 2.6f);
    // A crunchy mid layer and a little room: the heavy finisher.
    mixInto(out, noiseBurst(r, 0.2f, Filter::Mode::Bandpass, 480.0f, 1.5f, 0.001f, 0.045f), 0, 0.5f);
    return addReverb(std::move(out), 0.4f, 0.6f, 0.35f, 0.2f);
}

Mono enemyGroundPunchHit(Random& r) {
    Mono out = silence(0.7f);
    mixInto(out, thump(0.7f, 95, 34, 0.04f, 0.2f), 0, 1.0f);
    mixInto(out, noiseBurst(r, 0.5f, Filter::Mode::Lowpass, 320.0f, 0.9f, 0.002f, 0.12f), 0, 0.9f);
    mixInto(out, noiseBurst(r, 0.2f, Filter::Mode::Bandpass, 2000.0f, 0.9f, 0.0008f, 0.025f), 0, 0.7f);
    // Grit kicked up from the floor.
    for (int i = 0; i < 7; ++i) {
        const float when = 0.03f + r.range(0.0f, 0.2f);
        mixInto(out, noiseBurst(r, 0.03f, Filter::Mode::Bandpass, r.range(2500, 6000), 3.0f, 0.0003f, 0.004f),
                at(when), r.range(0.1f, 0.3f));
    }
    saturate(out, 2.4f);
    return out;
}

// A band of noise whose centre and loudness rise and fall: air cut by a limb.
Mono whoosh(Random& random, float seconds, float lowHz, float highHz, float endHz, float q, float peakAt) {
    Mono out(samplesFor(seconds));
    Filter band(Filter::Mode::Bandpass, lowHz, q);
    Filter body(Filter::Mode::Lowpass, lowHz, 0.7f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float u = timeOf(i) / seconds;
        const float rise = std::min(u / peakAt, 1.0f);
        const float fall = u > peakAt ? (u - peakAt) / (1.0f - peakAt) : 0.0f;
        const float hz = u < peakAt ? lowHz * std::pow(highHz / lowHz, rise) : highHz * std::pow(endHz / highHz, fall);
        band.setCutoff(hz);
        body.setCutoff(hz * 0.5f);
        const float env = u < peakAt ? std::pow(rise, 2.0f) : std::pow(1.0f - fall, 1.6f);
        const float n = random.bipolar();
        out[i] = (band.process(n) + 0.35f * body.process(n)) * env;
    }
    return out;
}

Mono whoosh1(Random& r) { return whoosh(r, 0.28f, 420.0f, 2300.0f, 650.0f, 1.8f, 0.45f); }
Mono whoosh2(Random& r) { return whoosh(r, 0.38f, 240.0f, 1400.0f, 330.0f, 1.2f, 0.55f); }
Mono whoosh3(Random& r) { return whoosh(r, 0.21f, 800.0f, 4200.0f, 1300.0f, 2.6f, 0.35f); }

// A hard thud on a forearm guard and the metallic click of its plate.
Mono block(Random& r, float thudFrom, float plateHz, float plateTau, float clickGain) {
    Mono out = silence(0.45f);
    mixInto(out, thump(0.3f, thudFrom, thudFrom * 0.45f, 0.02f, 0.05f), 0, 1.0f);
    mixInto(out, noiseBurst(r, 0.2f, Filter::Mode::Lowpass, 1500.0f, 0.8f, 0.0005f, 0.03f), 0, 0.8f);
    mixInto(out, ring(0.45f, plateHz, {1.0f, 1.47f, 2.09f, 2.56f, 3.38f}, plateTau), 0, 0.35f);
    mixInto(out, noiseBurst(r, 0.03f, Filter::Mode::Highpass, 4500.0f, 0.7f, 0.0002f, 0.003f), 0, clickGain);
    saturate(out, 1.5f);
    return out;
}

Mono block1(Random& r) { return block(r, 210.0f, 2100.0f, 0.12f, 0.8f); }
Mono block2(Random& r) { return block(r, 170.0f, 1550.0f, 0.2f, 0.6f); }

// The opponent's guard: more muffled, cloth over padding.
Mono defendHit(Random& r) {
    Mono out = silence(0.35f);
    mixInto(out, thump(0.35f, 140, 68, 0.02f, 0.07f), 0, 1.0f);
    mixInto(out, noiseBurst(r, 0.25f, Filter::Mode::Lowpass, 900.0f, 0.8f, 0.001f, 0.05f), 0, 0.9f);
    mixInto(out, ring(0.15f, 2650.0f, {1.0f, 1.73f, 2.41f}, 0.025f), 0, 0.25f);
    mixInto(out, noiseBurst(r, 0.2f, Filter::Mode::Bandpass, 2800.0f, 1.2f, 0.006f, 0.035f), 0, 0.3f);
    saturate(out, 1.8f);
    return out;
}

// ---- voices ---------------------------------------------------------------------------

Mono jumpVoice(Random& r) {
    // "hup": breath, a short pushed vowel, then the lips close.
    VoiceShape s;
    s.duration = 0.28f;
    s.pitch = Curve{{0.0f, 185.0f}, {0.12f, 240.0f}, {0.21f, 212.0f}};
    s.loudness = Curve{{0.0f, 0.0f}, {0.035f, 0.35f}, {0.085f, 1.0f}, {0.19f, 0.8f}, {0.215f, 0.0f}};
    s.breath = Curve{{0.0f, 1.0f}, {0.06f, 0.18f}, {0.2f, 0.25f}};
    s.from = Vowel::uh();
    s.to = Vowel::er();
    s.vowelMix = Curve{{0.1f, 0.0f}, {0.21f, 0.5f}};
    s.jitter = 0.015f;
    Mono out = speak(s, r);
    // The "p": a tiny release pop after the closure.
    mixInto(out, noiseBurst(r, 0.03f, Filter::Mode::Lowpass, 1800.0f, 0.7f, 0.0005f, 0.005f), at(0.232f), 0.35f);
    return out;
}

Mono landVoice(Random& r) {
    // "huh": the breath pushed out on landing, falling in pitch.
    VoiceShape s;
    s.duration = 0.36f;
    s.pitch = Curve{{0.0f, 168.0f}, {0.3f, 118.0f}};
    s.loudness = Curve{{0.0f, 0.0f}, {0.03f, 1.0f}, {0.14f, 0.7f}, {0.33f, 0.0f}};
    s.breath = Curve{{0.0f, 0.7f}, {0.06f, 0.35f}, {0.3f, 0.6f}};
    s.from = Vowel::ah();
    s.to = Vowel::uh();
    s.vowelMix = Curve{{0.0f, 0.0f}, {0.25f, 1.0f}};
    s.roughness = 0.25f;
    s.jitter = 0.02f;
    return speak(s, r);
}

// A body meeting the floor: the heavy low impact, a slap of limbs and a rustle of cloth.
Mono bodyFall(Random& r, float weight, float seconds) {
    Mono out = silence(seconds);
    mixInto(out, thump(0.6f, 85.0f * (2.0f - weight), 32.0f, 0.04f, 0.12f + 0.1f * weight), 0, 1.0f);
    mixInto(out, noiseBurst(r, 0.5f, Filter::Mode::Lowpass, 380.0f, 0.9f, 0.002f, 0.09f + 0.06f * weight), 0, 0.8f);
    mixInto(out, noiseBurst(r, 0.2f, Filter::Mode::Bandpass, 950.0f, 0.9f, 0.001f, 0.04f), 0, 0.55f);
    mixInto(out, noiseBurst(r, 0.4f, Filter::Mode::Bandpass, 2600.0f, 0.8f, 0.015f, 0.09f), 0, 0.22f);
    return out;
}

Mono drop(Random& r) {
    Mono out = bodyFall(r, 0.8f, 0.65f);
    mixInto(out, thump(0.25f, 110.0f, 45.0f, 0.03f, 0.05f), at(0.14f), 0.35f);  // the small bounce
    saturate(out, 1.8f);
    return out;
}

Mono knockDown(Random& r) {
    // Shoulders, then legs, then a bounce, in a dusty room.
    Mono out = silence(1.1f);
    mixInto(out, bodyFall(r, 1.0f, 0.8f), 0, 1.0f);
    mixInto(out, bodyFall(r, 0.7f, 0.6f), at(0.11f), 0.7f);
    mixInto(out, thump(0.3f, 95.0f, 40.0f, 0.03f, 0.06f), at(0.27f), 0.35f);
    mixInto(out, noiseBurst(r, 0.9f, Filter::Mode::Lowpass, 2200.0f, 800.0f, 0.6f, 0.12f, 0.25f), at(0.05f), 0.18f);
    saturate(out, 2.0f);
    return addReverb(std::move(out), 0.55f, 0.7f, 0.3f, 0.1f);
}

Mono land(Random& r) {
    // Both feet, a hair apart, and the grit under them.
    Mono out = silence(0.4f);
    mixInto(out, thump(0.35f, 115.0f, 46.0f, 0.03f, 0.08f), 0, 1.0f);
    mixInto(out, thump(0.3f, 105.0f, 44.0f, 0.03f, 0.06f), at(0.018f), 0.6f);
    mixInto(out, noiseBurst(r, 0.3f, Filter::Mode::Lowpass, 420.0f, 0.8f, 0.001f, 0.07f), 0, 0.7f);
    mixInto(out, noiseBurst(r, 0.15f, Filter::Mode::Bandpass, 2500.0f, 1.0f, 0.001f, 0.035f), 0, 0.35f);
    saturate(out, 1.5f);
    return out;
}

Mono footStep(Random& r) {
    // Heel, then the sole rolling off.
    Mono out = silence(0.22f);
    mixInto(out, thump(0.1f, 95.0f, 60.0f, 0.02f, 0.03f), 0, 0.8f);
    mixInto(out, noiseBurst(r, 0.1f, Filter::Mode::Lowpass, 750.0f, 0.7f, 0.001f, 0.025f), 0, 0.8f);
    mixInto(out, noiseBurst(r, 0.02f, Filter::Mode::Bandpass, 3500.0f, 1.5f, 0.0003f, 0.005f), 0, 0.5f);
    mixInto(out, noiseBurst(r, 0.12f, Filter::Mode::Bandpass, 2000.0f, 1.0f, 0.01f, 0.025f), at(0.06f), 0.35f);
    return out;
}

Mono playerDeath(Random& r) {
    // A pained cry that breaks off, then the fall.
    VoiceShape s;
    s.duration = 0.95f;
    s.pitch = Curve{{0.0f, 235.0f}, {0.1f, 290.0f}, {0.5f, 205.0f}, {0.9f, 135.0f}};
    s.loudness = Curve{{0.0f, 0.0f}, {0.05f, 1.0f}, {0.55f, 0.8f}, {0.92f, 0.0f}};
    s.breath = Curve{{0.0f, 0.25f}, {0.5f, 0.3f}, {0.9f, 0.55f}};
    s.from = Vowel::ah();
    s.to = Vowel::uh();
    s.vowelMix = Curve{{0.2f, 0.0f}, {0.8f, 1.0f}};
    s.roughness = 0.35f;
    s.vibratoHz = 5.5f;
    s.vibratoDepth = 0.02f;
    Mono out = speak(s, r);
    saturate(out, 1.6f);
    out.resize(samplesFor(1.6f), 0.0f);
    mixInto(out, bodyFall(r, 0.9f, 0.8f), at(0.72f), 0.8f);
    return out;
}

Mono enemyDeath(Random& r) {
    // A long low groan from a bigger throat, creaking as it fades.
    VoiceShape s;
    s.duration = 1.3f;
    s.pitch = Curve{{0.0f, 118.0f}, {0.15f, 134.0f}, {1.1f, 78.0f}};
    s.loudness = Curve{{0.0f, 0.0f}, {0.15f, 1.0f}, {0.8f, 0.7f}, {1.25f, 0.0f}};
    s.breath = Curve{{0.0f, 0.15f}, {1.0f, 0.5f}};
    s.from = Vowel::oh();
    s.to = Vowel::oo();
    s.vowelMix = Curve{{0.2f, 0.0f}, {1.1f, 1.0f}};
    s.formantShift = 0.9f;
    s.roughness = 0.5f;
    s.jitter = 0.03f;
    Mono out = speak(s, r);
    saturate(out, 1.4f);
    return out;
}

// ---- items and weapons ----------------------------------------------------------------

Mono pickup(Random& r) {
    Mono out = silence(0.75f);
    const std::array<float, 4> notes = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (std::size_t i = 0; i < notes.size(); ++i) {
        mixInto(out, bell(0.5f, notes[i], 0.12f + 0.04f * static_cast<float>(i)), at(0.055f * static_cast<float>(i)), 0.7f);
    }
    for (int i = 0; i < 6; ++i) {  // sparkle
        mixInto(out, ring(0.12f, r.range(4000.0f, 8000.0f), {1.0f, 2.3f}, 0.03f), at(r.range(0.1f, 0.35f)), 0.12f);
    }
    return addReverb(std::move(out), 0.5f, 0.3f, 0.5f, 0.15f);
}

Mono breakSound(Random& r) {
    Mono out = silence(1.0f);
    // Wood: a low knock and a run of cracks.
    mixInto(out, thump(0.3f, 130.0f, 60.0f, 0.02f, 0.06f), 0, 0.8f);
    float when = 0.0f;
    for (int i = 0; i < 9; ++i) {
        mixInto(out, noiseBurst(r, 0.06f, Filter::Mode::Bandpass, r.range(600, 1900), 2.5f, 0.0004f, r.range(0.008f, 0.025f)),
                at(when), r.range(0.5f, 1.0f));
        when += r.range(0.005f, 0.03f);
    }
    // Glass: a bright burst and tinkling shards that thin out.
    mixInto(out, noiseBurst(r, 0.4f, Filter::Mode::Highpass, 3200.0f, 0.7f, 0.001f, 0.1f), at(0.01f), 0.5f);
    for (int i = 0; i < 40; ++i) {
        const float t = 0.03f + 0.65f * std::pow(r.uniform(), 1.7f);
        const float gain = 0.35f * (1.0f - t) * r.range(0.3f, 1.0f);
        mixInto(out, ring(0.15f, r.range(2500.0f, 7000.0f), {1.0f, 1.83f, 2.71f}, r.range(0.02f, 0.07f)), at(t), gain);
    }
    saturate(out, 1.3f);
    return out;
}

Mono bulletFire(Random& r) {
    Mono out = silence(1.2f);
    // The crack: a near-instant edge, then noise darkening quickly.
    Mono crack = noiseBurst(r, 0.12f, Filter::Mode::Lowpass, 12000.0f, 1500.0f, 0.6f, 0.0002f, 0.03f);
    saturate(crack, 3.0f);
    mixInto(out, crack, 0, 1.0f);
    mixInto(out, thump(0.4f, 75.0f, 40.0f, 0.03f, 0.12f), 0, 0.9f);
    // The tail rolling off the walls.
    mixInto(out, noiseBurst(r, 1.1f, Filter::Mode::Lowpass, 900.0f, 0.7f, 0.01f, 0.3f), 0, 0.45f);
    return addReverb(std::move(out), 0.8f, 0.5f, 0.6f, 0.2f);
}

Mono knifeThrow(Random& r) {
    // A rising swish chopped by the blade spinning end over end.
    Mono out(samplesFor(0.45f));
    Filter band(Filter::Mode::Bandpass, 1200.0f, 4.0f);
    Oscillator spin;
    Oscillator glint;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        const float u = t / 0.45f;
        band.setCutoff(1200.0f * std::pow(3.0f, u));
        const float chop = 0.35f + 0.65f * std::abs(spin.sine(18.0f));
        const float env = std::sin(kPi * u) * std::sin(kPi * u);
        out[i] = (band.process(r.bipolar()) * chop + 0.04f * glint.sine(6100.0f)) * env;
    }
    return out;
}

Mono knifeHit(Random& r) {
    // Thunk into wood, then the blade's twang.
    Mono out = silence(0.65f);
    mixInto(out, thump(0.25f, 230.0f, 110.0f, 0.015f, 0.05f), 0, 1.0f);
    mixInto(out, noiseBurst(r, 0.1f, Filter::Mode::Bandpass, 900.0f, 1.3f, 0.0004f, 0.02f), 0, 0.9f);
    mixInto(out, ring(0.5f, 3200.0f, {1.0f, 1.41f, 2.23f}, 0.15f), 0, 0.2f);
    Mono twang(samplesFor(0.6f));
    Oscillator tone;
    Oscillator wobble;
    for (std::size_t i = 0; i < twang.size(); ++i) {
        const float t = timeOf(i);
        twang[i] = tone.sine(320.0f) * (0.6f + 0.4f * wobble.sine(24.0f)) * attackDecay(t, 0.002f, 0.2f);
    }
    mixInto(out, twang, at(0.004f), 0.35f);
    return out;
}

// ---- menus ----------------------------------------------------------------------------

Mono buttonClick(Random& r) {
    Mono out = silence(0.09f);
    mixInto(out, noiseBurst(r, 0.02f, Filter::Mode::Highpass, 3000.0f, 0.7f, 0.0002f, 0.003f), 0, 0.6f);
    mixInto(out, thump(0.09f, 1850.0f, 1500.0f, 0.01f, 0.02f), 0, 0.8f);
    mixInto(out, ring(0.05f, 3600.0f, {1.0f}, 0.01f), 0, 0.3f);
    return out;
}

Mono buttonStart(Random&) {
    // The start jingle: a quick run up into a bright held chord.
    Mono out = silence(1.3f);
    const std::array<float, 4> run = {79, 84, 88, 91};  // G5 C6 E6 G6
    for (std::size_t i = 0; i < run.size(); ++i) {
        mixInto(out, bell(0.3f, run[i], 0.08f, 0.25f), at(0.085f * static_cast<float>(i)), 0.6f);
    }
    for (const float note : {84.0f, 88.0f, 91.0f, 96.0f}) {
        mixInto(out, bell(0.9f, note, 0.3f, 0.4f), at(0.36f), 0.35f);
    }
    return addReverb(std::move(out), 0.6f, 0.4f, 0.45f, 0.0f);
}

Mono levelComplete(Random&) {
    // The level won: a bright fanfare, up a major arpeggio into a held chord with an octave on top.
    Mono out = silence(2.2f);
    const std::array<float, 5> run = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
    for (std::size_t i = 0; i < run.size(); ++i) {
        mixInto(out, bell(0.4f, run[i], 0.1f, 0.35f), at(0.11f * static_cast<float>(i)), 0.55f);
    }
    for (const float note : {72.0f, 79.0f, 84.0f, 88.0f, 91.0f, 96.0f}) {
        mixInto(out, bell(1.5f, note, 0.5f, 0.45f), at(0.6f), 0.3f);
    }
    return addReverb(std::move(out), 0.7f, 0.4f, 0.5f, 0.0f);
}

Mono levelFailed(Random&) {
    // The level lost: three falling minor steps and a low, dull tone that dies away.
    Mono out = silence(2.0f);
    const std::array<float, 3> fall = {67, 63, 60};  // G4 Eb4 C4
    for (std::size_t i = 0; i < fall.size(); ++i) {
        mixInto(out, bell(0.5f, fall[i], 0.18f, 0.2f), at(0.26f * static_cast<float>(i)), 0.6f);
    }
    mixInto(out, bell(1.2f, 48.0f, 0.45f, 0.1f), at(0.78f), 0.7f);
    mixInto(out, thump(0.5f, 90.0f, 45.0f, 0.05f, 0.2f), at(0.78f), 0.4f);
    return addReverb(std::move(out), 0.6f, 0.6f, 0.35f, 0.0f);
}

Mono loading(Random&) {
    // The loading screen's loop: a clock ticking twice a second, the second tick lower.
    Mono out = silence(1.0f);
    mixInto(out, ring(0.05f, 3100.0f, {1.0f, 1.9f}, 0.012f), 0, 0.7f);
    mixInto(out, ring(0.05f, 2300.0f, {1.0f, 1.9f}, 0.012f), at(0.5f), 0.6f);
    return out;
}

}  // namespace

const std::vector<EffectRecipe>& effectRecipes() {
    static const std::vector<EffectRecipe> recipes = {
        {"ButtonStart", buttonStart},
        {"ButtonClick", buttonClick},
        {"LevelComplete", levelComplete},
        {"LevelFailed", levelFailed},
        {"Loading", loading},
        {"Drop", drop},
        {"FootStep", footStep},
        {"DefendHit", defendHit},
        {"Block1", block1},
        {"Block2", block2},
        {"EnemyGroundPunchHit", enemyGroundPunchHit},
        {"EnemyDeath", enemyDeath},
        {"PunchHit1", punchHit1},
        {"PunchHit2", punchHit2},
        {"PunchHit3", punchHit3},
        {"KickHit1", kickHit1},
        {"KickHit2", kickHit2},
        {"Whoosh1", whoosh1},
        {"Whoosh2", whoosh2},
        {"Whoosh3", whoosh3},
        {"JumpVoice", jumpVoice},
        {"LandVoice", landVoice},
        {"Land", land},
        {"KnockDown", knockDown},
        {"PlayerDeath", playerDeath},
        {"Pickup", pickup},
        {"Break", breakSound},
        {"BulletFire", bulletFire},
        {"knifeThrow", knifeThrow},
        {"KnifeHit", knifeHit},
    };
    return recipes;
}

}  // namespace sfxgen
