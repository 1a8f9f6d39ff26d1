#pragma once
// A clip as it is authored: key poses at times, each reached with an easing, and the events
// the game listens to. Sampling turns it into the engine's clip data: a rotation track for
// every bone at a fixed rate (plus the key times themselves).
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/clipgen/Pose.h"

namespace clipgen {

// How a segment runs into its end key.
enum class Ease {
    Smooth,  // slow out of the previous key, slow into this one
    In,      // accelerates into this key (a strike landing)
    Out,     // decelerates into this key (a recovery)
    Linear,
};

struct Key {
    float time = 0.f;
    Pose pose;
    Ease ease = Ease::Smooth;
};

struct Event {
    float time = 0.f;
    std::string method;
    std::variant<std::monostate, std::string, float> arg;
};

struct Clip {
    std::string name;
    float length = 1.f;
    bool loop = false;
    std::vector<Key> keys;  // in time order; the first at 0, the last at `length`
    std::vector<Event> events;
};

// Samples per second of the written tracks.
inline constexpr float kSampleRate = 30.f;

BoneRotations sample(const Clip& clip, float time);
nlohmann::ordered_json clipJson(const Clip& clip);

// The same motion played backwards (a walk towards the back).
Clip reversed(const Clip& clip, std::string name);

}  // namespace clipgen
