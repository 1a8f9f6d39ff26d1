/*
 * Turns a clip document into an immutable AnimationClip and looks events up by time. parse() reads
 * the length first, because the times of keys and events are checked against it, then the tracks,
 * the root positions and the events. Bad data is reported through the read context's fail(), so
 * later code can rely on key times that increase and on events in time order. find() puts the
 * resource cache in front of parse().
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AssetFields.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Key times must lie inside the clip and increase from key to key.
float readKeyTime(const AssetFields& key, float length, const std::vector<float>& earlier) {
    // `earlier` holds the times already accepted for the same track. Equal times are refused too:
    // after a key at 0.4, another at 0.4 fails, so neighbouring keys have a length of time between
    // them.
    const float time = key.required<float>("time");
    if (time < 0.f || time > length)
        key.fail("time", "must lie within the clip (0 to " + std::to_string(length) + ")");
    if (!earlier.empty() && time <= earlier.back())
        key.fail("time", "key times must increase (" + std::to_string(time) + " follows " +
                             std::to_string(earlier.back()) + ")");
    return time;
}

// Builds the parallel arrays of a track: times and rotations get one entry per key, and eulers
// gets one as well when the track is linear. Code that adds a key must keep them the same length.
BoneTrack readTrack(const Json& json, ReadContext& ctx, float length) {
    const AssetFields fields(ctx, json, {"bone", "interpolation", "keys"});
    BoneTrack track;
    track.bone = fields.required<std::string>("bone");
    if (track.bone.empty()) fields.fail("bone", "a track needs a bone name");
    track.interpolation = fields.optional<RotationInterpolation>("interpolation", RotationInterpolation::Slerp);
    const bool linear = track.interpolation == RotationInterpolation::Linear;
    forEachElement(fields, "keys", [&](std::size_t, const Json& keyJson) {
        const AssetFields key(ctx, keyJson, {"time", "euler", "quaternion"});
        track.times.push_back(readKeyTime(key, length, track.times));
        // The two has() results are equal when both forms are given or neither is, so this one
        // test refuses both mistakes.
        if (key.has("euler") == key.has("quaternion")) ctx.fail("a key gives either \"euler\" or \"quaternion\"");
        if (key.has("euler")) {
            const auto euler = key.required<glm::vec3>("euler");
            track.rotations.push_back(Transform::fromEuler(euler));
            // Linear tracks keep the angles as written, since a quaternion no longer tells 0
            // degrees from 360. For slerp tracks eulers stays empty.
            if (linear) track.eulers.push_back(euler);
        } else {
            if (linear) key.fail("quaternion", "a linear track interpolates Euler angles; give \"euler\" keys");
            glm::vec4 q;
            {
                ReadContext::Scope member(ctx, "quaternion", true);
                VecCodec<4>::read(key.value("quaternion"), q, ctx);  // not Codec<vec4>, which reads colours
            }
            // Scaled to unit length, so data rounded to a few digits still gives a proper
            // rotation: [0, 0, 2, 0] becomes [0, 0, 1, 0]. The negated comparison also refuses a
            // NaN length, which a plain `norm <= 1e-6f` would let through.
            const float norm = glm::length(q);
            if (!(norm > 1e-6f) || !std::isfinite(norm)) key.fail("quaternion", "not a rotation (zero length)");
            // The file puts w last, but the glm::quat constructor takes it first.
            track.rotations.push_back(glm::quat(q.w / norm, q.x / norm, q.y / norm, q.z / norm));
        }
    });
    if (track.times.empty()) fields.fail("keys", "a track needs at least one key");
    return track;
}

AnimationEvent readEvent(const Json& json, ReadContext& ctx, float length) {
    const AssetFields fields(ctx, json, {"time", "method", "string", "float", "int"});
    AnimationEvent event;
    event.time = fields.required<float>("time");
    if (event.time < 0.f || event.time > length)
        fields.fail("time", "must lie within the clip (0 to " + std::to_string(length) + ")");
    event.method = fields.required<std::string>("method");
    if (event.method.empty()) fields.fail("method", "an event needs a method name");
    // Counts the argument fields present, so at most one of the three assignments below runs. With
    // none, arg keeps its default value.
    const int given = int(fields.has("string")) + int(fields.has("float")) + int(fields.has("int"));
    if (given > 1) ctx.fail("an event takes at most one argument (\"string\", \"float\" or \"int\")");
    if (fields.has("string")) event.arg = fields.required<std::string>("string");
    if (fields.has("float")) event.arg = fields.required<float>("float");
    if (fields.has("int")) event.arg = fields.required<int>("int");
    return event;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::parse(const JsonDocument& doc, std::string name) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = std::move(name);
    // No resources are handed to the context, so nothing inside a clip can refer to another asset
    // by name.
    ReadContext ctx(doc, nullptr);
    const AssetFields fields(ctx, doc.root(), {"length", "tracks", "root", "events"});
    clip->length_ = fields.required<float>("length");
    // Written as a negation so that NaN fails as well as zero and negative lengths.
    if (!(clip->length_ > 0.f) || !std::isfinite(clip->length_)) fields.fail("length", "must be more than 0 seconds");
    const float length = clip->length_;

    forEachElement(fields, "tracks", [&](std::size_t index, const Json& json) {
        BoneTrack track = readTrack(json, ctx, length);
        // Each earlier element has added exactly one track, so tracks_ holds `index` entries here.
        // Two tracks for one bone would leave it unclear which of them poses it.
        for (std::size_t i = 0; i < index; ++i)
            if (clip->tracks_[i].bone == track.bone) ctx.fail("bone '" + track.bone + "' has a track already");
        clip->tracks_.push_back(std::move(track));
    });
    forEachElement(fields, "root", [&](std::size_t, const Json& json) {
        const AssetFields key(ctx, json, {"time", "position"});
        clip->root_.times.push_back(readKeyTime(key, length, clip->root_.times));
        clip->root_.positions.push_back(key.required<glm::vec3>("position"));
    });
    forEachElement(fields, "events", [&](std::size_t, const Json& json) {
        clip->events_.push_back(readEvent(json, ctx, length));
    });
    // Events may be listed in any order in the file, but firstEventAtOrAfter() does a binary
    // search and needs them sorted. The stable sort keeps events at the same time in file order.
    std::stable_sort(clip->events_.begin(), clip->events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::find(Resources& resources, std::string_view name) {
    // The lambda does the loading for the cache. The folder is part of the key, which keeps a clip
    // apart from a curve of the same name.
    return resources.cached<AnimationClip>("clips/" + std::string(name), [&]() -> std::shared_ptr<const AnimationClip> {
        auto doc = loadAssetDocument(resources, "clips", name);
        if (!doc) return nullptr;
        return parse(*doc, std::string(name));
    });
}

// With events at 0.1 and 0.3, time 0.3 gives index 1 and time 0.31 gives 2, which equals the
// number of events and means that none is left.
std::size_t AnimationClip::firstEventAtOrAfter(float time) const {
    return static_cast<std::size_t>(
        std::lower_bound(events_.begin(), events_.end(), time,
                         [](const AnimationEvent& e, float t) { return e.time < t; }) -
        events_.begin());
}

}  // namespace engine
