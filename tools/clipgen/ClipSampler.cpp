/*
 * Turns an authored clip into the engine's JSON. clipJson gathers the sample times, calls sample
 * for the whole skeleton at each of them, then writes one rotation track per bone and the events
 * in time order. sample finds the two keys around a time and blends their poses by the end key's
 * easing. reversed builds a mirrored clip that goes through the same path. Keys must be in time
 * order, and clipJson throws unless they run from 0 to the clip's length.
 */
#include "tools/clipgen/ClipSampler.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace clipgen {
namespace {

// Maps the share u of a segment, 0 to 1, to a blend weight. Each curve gives 0 at 0 and 1 at 1, so
// a pose is met exactly at its key. At u = 0.25, Smooth gives about 0.156, In 0.0625 and Out
// 0.4375.
float eased(Ease ease, float u) {
    switch (ease) {
        case Ease::Smooth: return u * u * (3.f - 2.f * u);
        case Ease::In: return u * u;
        case Ease::Out: return 1.f - (1.f - u) * (1.f - u);
        case Ease::Linear: return u;
    }
    return u;
}

// Four decimals, kept as a double: 1/30 is written as 0.0333, without the tail of digits a widened
// float would show.
double rounded(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }

}  // namespace

// Times before the first key or after the last hold that key's pose. Where two keys share a time,
// that time takes the earlier pose and later times blend from the second, which makes a cut.
BoneRotations sample(const Clip& clip, float time) {
    const auto& keys = clip.keys;
    if (keys.empty()) throw std::runtime_error("clip " + clip.name + " has no keys");
    if (time <= keys.front().time) return resolve(keys.front().pose);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float u = span > 0.f ? (time - keys[i - 1].time) / span : 1.f;
            return resolveBlend(keys[i - 1].pose, keys[i].pose, eased(keys[i].ease, u));
        }
    }
    return resolve(keys.back().pose);
}

nlohmann::ordered_json clipJson(const Clip& clip) {
    if (clip.keys.front().time != 0.f || std::abs(clip.keys.back().time - clip.length) > 1e-5f)
        throw std::runtime_error("clip " + clip.name + ": keys must run from 0 to the clip's length");
    // Sample times on a 0.1 ms grid, so that a key and a sample at the same time are one key.
    std::set<long> ticks;
    auto tick = [](float t) { return std::lround(static_cast<double>(t) * 1e4); };
    // The small subtraction stops float noise from adding a step. A length of 0.25 gives 7.5, so 8
    // steps, and the last one, at 0.2667, is clamped to 0.25.
    const int steps = static_cast<int>(std::ceil(clip.length * kSampleRate - 1e-4f));
    for (int i = 0; i <= steps; ++i) ticks.insert(tick(std::min(clip.length, static_cast<float>(i) / kSampleRate)));
    for (const Key& k : clip.keys) ticks.insert(tick(k.time));
    std::vector<float> times;
    for (long t : ticks) times.push_back(static_cast<float>(static_cast<double>(t) / 1e4));

    std::vector<BoneRotations> samples;
    for (float t : times) samples.push_back(sample(clip, t));

    nlohmann::ordered_json out;
    out["length"] = rounded(clip.length);
    nlohmann::ordered_json tracks = nlohmann::ordered_json::array();
    for (const BoneInfo& bone : bones()) {
        std::vector<std::pair<float, glm::quat>> track;
        std::size_t s = 0;
        glm::quat previous{1.f, 0.f, 0.f, 0.f};
        for (float t : times) {
            glm::quat q = samples[s++][index(bone.bone)];
            if (glm::dot(q, previous) < 0.f) q = -q;  // keep neighbouring keys on one side
            previous = q;
            track.emplace_back(t, q);
        }
        // A key between two equal ones adds nothing: the rotation holds between them anyway.
        auto same = [](const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.f - 1e-9f; };
        nlohmann::ordered_json keys = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < track.size(); ++i) {
            const bool inner = i > 0 && i + 1 < track.size();
            if (inner && same(track[i - 1].second, track[i].second) && same(track[i].second, track[i + 1].second)) continue;
            const auto& [t, q] = track[i];
            keys.push_back({{"time", rounded(t)}, {"quaternion", {rounded(q.x), rounded(q.y), rounded(q.z), rounded(q.w)}}});
        }
        tracks.push_back({{"bone", bone.name}, {"keys", keys}});
    }
    out["tracks"] = tracks;
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    std::vector<Event> sorted = clip.events;
    // Stable, so events at the same time keep their authored order. Clips from reversed need the
    // sort, as mirroring the times turns the order round.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    for (const Event& e : sorted) {
        if (e.time < 0.f || e.time > clip.length + 1e-5f)
            throw std::runtime_error("clip " + clip.name + ": event " + e.method + " outside the clip");
        nlohmann::ordered_json j{{"time", rounded(e.time)}, {"method", e.method}};
        // An event without an argument holds monostate, matches neither type and gets no argument
        // field.
        if (const auto* s = std::get_if<std::string>(&e.arg)) j["string"] = *s;
        if (const auto* f = std::get_if<float>(&e.arg)) j["float"] = *f;
        events.push_back(j);
    }
    out["events"] = events;
    return out;
}

Clip reversed(const Clip& clip, std::string name) {
    Clip out = clip;
    out.name = std::move(name);
    out.keys.clear();
    for (auto it = clip.keys.rbegin(); it != clip.keys.rend(); ++it) {
        Key k = *it;
        k.time = clip.length - it->time;
        out.keys.push_back(k);
    }
    // The easing of a segment belongs to its end key: shift them by one.
    // the way into a key becomes the way out of it.
    auto flip = [](Ease e) { return e == Ease::In ? Ease::Out : e == Ease::Out ? Ease::In : e; };
    // With three keys, new key 1 takes the easing of old key 2 and new key 2 that of old key 1.
    // New key 0 ends no segment, so sample does not use its easing.
    for (std::size_t i = 1; i < out.keys.size(); ++i) out.keys[i].ease = flip(clip.keys[clip.keys.size() - i].ease);
    for (Event& e : out.events) e.time = clip.length - e.time;
    return out;
}

}  // namespace clipgen
