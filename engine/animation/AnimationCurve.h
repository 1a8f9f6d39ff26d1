#pragma once
// A curve of key frames with tangents, evaluated as a cubic Hermite spline between keys.
// Used for shakes and fades. It is an asset (assets/curves/NAME.json) and a field type:
// in a scene a curve field holds either the name of a curve asset or the keys themselves.
//
//   { "keys": [ { "time": 0, "value": 0, "inTangent": 0, "outTangent": 2 }, [1, 1] ],
//     "wrap": "clamp" }
//
// A key is an object or a short array [time, value] / [time, value, inTangent, outTangent];
// tangents default to 0 (flat). Times must increase. Outside the keys the curve holds the
// end values ("clamp", the default), repeats ("loop") or goes back and forth ("pingPong").
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Codec.h"

namespace engine {

class Resources;

struct CurveKey {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;   // slope arriving at the key
    float outTangent = 0.f;  // slope leaving the key
};

enum class CurveWrap { Clamp, Loop, PingPong };

template <>
struct EnumNames<CurveWrap> {
    static constexpr std::string_view typeName = "curve wrap mode";
    static constexpr std::array<std::string_view, 3> names{"clamp", "loop", "pingPong"};
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are put in time order; two keys at one time make a step.
    explicit AnimationCurve(std::vector<CurveKey> keys, CurveWrap wrap = CurveWrap::Clamp);

    // 0 for an empty curve; the value of the only key for a single-key curve.
    float evaluate(float time) const;

    const std::vector<CurveKey>& keys() const { return keys_; }
    CurveWrap wrap() const { return wrap_; }
    bool empty() const { return keys_.empty(); }
    float startTime() const { return keys_.empty() ? 0.f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.f : keys_.back().time; }
    // The asset's name when the curve came from assets/curves; empty for inline keys.
    const std::string& assetName() const { return assetName_; }

    // nullptr when there is no such asset; a malformed file throws LoadError.
    static std::shared_ptr<const AnimationCurve> find(Resources& resources, std::string_view name);
    // Reads the inline form (an object with "keys" and "wrap", or just the array of keys).
    static AnimationCurve read(const Json& json, ReadContext& ctx);
    Json toJson() const;

private:
    float evaluateInRange(float time) const;

    std::vector<CurveKey> keys_;
    CurveWrap wrap_ = CurveWrap::Clamp;
    std::string assetName_;
};

template <>
struct Codec<AnimationCurve> {
    static void read(const Json& j, AnimationCurve& out, ReadContext& ctx);
    static Json write(const AnimationCurve& curve);
    static std::string name() { return "curve"; }
};

}  // namespace engine
