/*
 * Evaluates key-framed curves and converts them to and from JSON. evaluate() folds a time outside
 * the keys back into their range according to the wrap mode, and evaluateInRange() then finds the
 * segment and blends its two keys. Both depend on keys_ being in time order, which the constructor
 * sees to. The codec accepts either inline keys or an asset name; a curve loaded by name carries
 * that name with it, so it is written back as the name and not as its keys.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AssetFields.h"
#include "engine/core/Resources.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys, CurveWrap wrap) : keys_(std::move(keys)), wrap_(wrap) {
    // Stable, so of two keys at one time the one given first stays the end of the segment before
    // the step, and the second begins the segment after it.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (keys_.size() == 1) return keys_.front().value;
    const float start = keys_.front().time;
    const float span = keys_.back().time - start;
    // A span of 0, when the keys all share one time, must not reach fmod, which would give NaN.
    // Times exactly on the first or last key are not folded, so a looping curve still reaches its
    // last value.
    if (span > 0.f && (time < start || time > keys_.back().time)) {
        switch (wrap_) {
            case CurveWrap::Clamp: break;
            case CurveWrap::Loop: {
                // For keys from 0 to 2, time 5 becomes 1. fmod keeps the sign of its first
                // argument, so -0.5 stays -0.5 and needs the span added to become 1.5.
                float u = std::fmod(time - start, span);
                if (u < 0.f) u += span;
                time = start + u;
                break;
            }
            case CurveWrap::PingPong: {
                // One period is there and back, twice the span. For keys from 0 to 2, time 3 gives
                // u = 3, past the turning point, and is mirrored to 4 - 3 = 1.
                float u = std::fmod(time - start, 2.f * span);
                if (u < 0.f) u += 2.f * span;
                time = start + (u <= span ? u : 2.f * span - u);
                break;
            }
        }
    }
    return evaluateInRange(time);
}

// Needs at least one key. The two early returns give the clamped ends, and they also make sure
// that the search below finds a key with another one before it.
float AnimationCurve::evaluateInRange(float time) const {
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after `time`; the segment is [next - 1, next].
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const CurveKey& k) { return t < k.time; });
    // At the exact time of a step inside the curve the search passes both keys, so `a` is the
    // second of them and its value is the result.
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    const float dt = b.time - a.time;
    if (dt <= 0.f) return b.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite weights. h00 and h01 add up to 1 and blend the values; h10 and h11 weigh the
    // tangents and are 0 at both keys. From value 0 to 1 with flat tangents, s = 0.25 gives 0.156
    // and s = 0.5 gives 0.5.
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second, so they scale with the segment's length.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

namespace {

CurveKey readKey(const Json& j, ReadContext& ctx) {
    CurveKey key;
    if (j.is_array()) {
        // Three numbers are refused, because they would give one tangent without the other. With
        // two, the tangents keep their default of 0.
        if (j.size() != 2 && j.size() != 4) ctx.fail("a key is [time, value] or [time, value, inTangent, outTangent]");
        // In the order of the short form, so that element i is read straight into its member.
        float* slots[4] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
        for (std::size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope element(ctx, std::to_string(i), false);
            Codec<float>::read(j[i], *slots[i], ctx);
        }
        return key;
    }
    const AssetFields fields(ctx, j, {"time", "value", "inTangent", "outTangent"});
    key.time = fields.required<float>("time");
    key.value = fields.required<float>("value");
    key.inTangent = fields.optional<float>("inTangent", 0.f);
    key.outTangent = fields.optional<float>("outTangent", 0.f);
    return key;
}

std::vector<CurveKey> readKeys(const Json& list, ReadContext& ctx) {
    if (!list.is_array()) ctx.fail("expected an array of keys");
    std::vector<CurveKey> keys;
    keys.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        ReadContext::Scope element(ctx, std::to_string(i), false);
        CurveKey key = readKey(list[i], ctx);
        // Must come before the order check: a NaN time compares false with everything and would
        // pass it.
        if (!std::isfinite(key.time) || !std::isfinite(key.value) || !std::isfinite(key.inTangent) ||
            !std::isfinite(key.outTangent))
            ctx.fail("key values must be finite numbers");
        // Stricter than the constructor, which accepts equal times: a step cannot be written in a
        // file.
        if (!keys.empty() && key.time <= keys.back().time)
            ctx.fail("key times must increase (" + std::to_string(key.time) + " follows " +
                     std::to_string(keys.back().time) + ")");
        keys.push_back(key);
    }
    return keys;
}

}  // namespace

AnimationCurve AnimationCurve::read(const Json& json, ReadContext& ctx) {
    // The bare array has no place for a wrap mode, so it clamps.
    if (json.is_array()) return AnimationCurve(readKeys(json, ctx));
    const AssetFields fields(ctx, json, {"keys", "wrap"});
    std::vector<CurveKey> keys;
    {
        ReadContext::Scope member(ctx, "keys", true);
        if (!fields.has("keys")) ctx.fail("missing");
        keys = readKeys(fields.value("keys"), ctx);
    }
    return AnimationCurve(std::move(keys), fields.optional<CurveWrap>("wrap", CurveWrap::Clamp));
}

Json AnimationCurve::toJson() const {
    Json keys = Json::array();
    for (const auto& k : keys_)
        keys.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
    return {{"keys", keys}, {"wrap", Codec<CurveWrap>::write(wrap_)}};
}

std::shared_ptr<const AnimationCurve> AnimationCurve::find(Resources& resources, std::string_view name) {
    return resources.cached<AnimationCurve>("curves/" + std::string(name), [&]() -> std::shared_ptr<const AnimationCurve> {
        auto doc = loadAssetDocument(resources, "curves", name);
        if (!doc) return nullptr;
        // Unlike a clip, a curve document is read with the resources at hand.
        ReadContext ctx(*doc, &resources);
        auto curve = std::make_shared<AnimationCurve>(read(doc->root(), ctx));
        // Set only here, after reading. Curves read from inline keys keep an empty name, and
        // Codec::write() tells the two apart by it.
        curve->assetName_ = std::string(name);
        return curve;
    });
}

void Codec<AnimationCurve>::read(const Json& j, AnimationCurve& out, ReadContext& ctx) {
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        if (!ctx.resources()) ctx.fail("curve assets cannot be referenced here");
        auto asset = AnimationCurve::find(*ctx.resources(), name);
        if (!asset) ctx.fail("no curve named '" + name + "' (" + Resources::displayName("curves", name, ".json") + ")");
        // Copies the shared asset into the field, its name included, so the field does not depend
        // on the cached object afterwards.
        out = *asset;
        return;
    }
    if (!j.is_object() && !j.is_array()) ctx.fail("expected the name of a curve asset, or its keys");
    out = AnimationCurve::read(j, ctx);
}

Json Codec<AnimationCurve>::write(const AnimationCurve& curve) {
    if (!curve.assetName().empty()) return curve.assetName();
    return curve.toJson();
}

}  // namespace engine
