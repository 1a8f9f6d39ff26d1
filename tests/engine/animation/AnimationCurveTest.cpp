// Curves: cubic Hermite segments with their tangents, wrap modes, and the field type.
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/LoadError.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// One row of the table. The name also becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct HermiteCase {
    const char* name;
    std::vector<CurveKey> keys;
    CurveWrap wrap;
    float time;
    float expected;  // worked out by hand from h00..h11
};

class CurveValue : public ::testing::TestWithParam<HermiteCase> {};

TEST_P(CurveValue, MatchesTheHandComputedHermiteValue) {
    const auto& c = GetParam();
    EXPECT_NEAR(AnimationCurve(c.keys, c.wrap).evaluate(c.time), c.expected, 1e-5f);
}

// With s the position in the segment and dt its length:
//   v = (2s³-3s²+1)·v0 + (s³-2s²+s)·dt·out0 + (-2s³+3s²)·v1 + (s³-s²)·dt·in1
const std::vector<CurveKey> kFlat = {{0, 0, 0, 0}, {1, 1, 0, 0}};
// A key lists time, value, in tangent and out tangent, so the 2 is the slope leaving the first
// key. In kSteepArrival the 3 is the slope arriving at the second.
const std::vector<CurveKey> kSteepStart = {{0, 0, 0, 2}, {2, 1, 0, 0}};  // dt = 2
const std::vector<CurveKey> kSteepArrival = {{0, 0, 0, 0}, {1, 1, 3, 0}};
// The two segments differ in length, 1 and 2, so using the wrong one shows: at time 2 the value is
// ½·2 + ⅛·2·1 = 1.25, while a length of 1 would give 1.125.
const std::vector<CurveKey> kThree = {{0, 0, 0, 0}, {1, 2, 1, 1}, {3, 0, 0, 0}};

// The wrap rows on kFlat, whose keys span 0 to 1, all come down to time 0.25 and so to 5/32 =
// 0.15625. Loop takes 3.25 − 3 and −0.75 + 1; PingPong runs backwards in its second pass, 2 −
// 1.75, and forwards again in its third, 2.25 − 2.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveValue,
    ::testing::Values(
        HermiteCase{"FlatTangentsHalfway", kFlat, CurveWrap::Clamp, 0.5f, 0.5f},
        HermiteCase{"FlatTangentsQuarter", kFlat, CurveWrap::Clamp, 0.25f, 0.15625f},        // h01(¼) = 5/32
        HermiteCase{"OutTangentScalesWithSegment", kSteepStart, CurveWrap::Clamp, 1.f, 1.f},  // ⅛·2·2 + ½
        HermiteCase{"OutTangentQuarter", kSteepStart, CurveWrap::Clamp, 0.5f, 0.71875f},    // 9/64·4 + 5/32
        HermiteCase{"InTangentHalfway", kSteepArrival, CurveWrap::Clamp, 0.5f, 0.125f},     // ½ − ⅛·3
        HermiteCase{"SecondSegmentUsesItsOwnKeys", kThree, CurveWrap::Clamp, 2.f, 1.25f},   // dt 2, s ½: ½·2 + ⅛·2·1
        HermiteCase{"KeyTimeGivesKeyValue", kThree, CurveWrap::Clamp, 1.f, 2.f},
        HermiteCase{"ClampBefore", kThree, CurveWrap::Clamp, -4.f, 0.f},
        HermiteCase{"ClampAfter", kSteepArrival, CurveWrap::Clamp, 9.f, 1.f},
        HermiteCase{"LoopAfter", kFlat, CurveWrap::Loop, 3.25f, 0.15625f},
        HermiteCase{"LoopBefore", kFlat, CurveWrap::Loop, -0.75f, 0.15625f},
        HermiteCase{"PingPongComesBack", kFlat, CurveWrap::PingPong, 1.75f, 0.15625f},
        HermiteCase{"PingPongSecondRound", kFlat, CurveWrap::PingPong, 2.25f, 0.15625f},
        HermiteCase{"SingleKeyIsConstant", {{0.5f, 7, 1, 1}}, CurveWrap::Loop, 3.f, 7.f},
        HermiteCase{"EmptyIsZero", {}, CurveWrap::Clamp, 1.f, 0.f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AnimationCurve, KeysAreOrderedByTime) {
    // The keys are given last first. Put in order they are those of kFlat, so time 0.25 must again
    // give 5/32.
    const AnimationCurve curve({{1, 1, 0, 0}, {0, 0, 0, 0}});
    EXPECT_FLOAT_EQ(curve.startTime(), 0.f);
    EXPECT_NEAR(curve.evaluate(0.25f), 0.15625f, 1e-6f);
}

TEST(AnimationCurve, FieldReadsInlineKeysOrAnAssetNameAndWritesThemBack) {
    Resources resources(std::string(KA_TEST_FIXTURES) + "/animation/assets");
    // Curve "a" mixes both ways to write a key, an array and an object. With the omitted in
    // tangent read as 0 it has the shape of kSteepStart, hence 9/64·2·2 + 5/32 = 0.71875 at time
    // 0.5.
    const auto doc = JsonDocument::parse(R"({ "a": [ [0, 0, 0, 2], { "time": 2, "value": 1 } ],
                                              "b": { "keys": [ [0, 0], [1, 1] ], "wrap": "pingPong" },
                                              "c": "Shake" })",
                                         "inline");
    // The context carries the resources because "c" is only a name, and its keys have to come from
    // the asset.
    ReadContext ctx(doc, &resources);
    AnimationCurve a, b, c;
    Codec<AnimationCurve>::read(doc.root()["a"], a, ctx);
    Codec<AnimationCurve>::read(doc.root()["b"], b, ctx);
    Codec<AnimationCurve>::read(doc.root()["c"], c, ctx);
    EXPECT_NEAR(a.evaluate(0.5f), 0.71875f, 1e-5f);
    EXPECT_EQ(b.wrap(), CurveWrap::PingPong);
    // These figures belong to the Shake curve among the test assets: three keys, the first leaving
    // with a slope of 4. Editing that asset means editing them too.
    EXPECT_EQ(c.keys().size(), 3u);
    EXPECT_FLOAT_EQ(c.keys()[0].outTangent, 4.f);

    // A curve read by name is written as that name and not as its keys, so the link to the asset
    // survives a round trip.
    EXPECT_EQ(Codec<AnimationCurve>::write(c), Json("Shake"));
    const auto written = JsonDocument::parse(Codec<AnimationCurve>::write(b).dump(), "written");
    // No resources are given this time: "b" had inline keys, so its written form must be complete
    // without looking anything up.
    ReadContext again(written, nullptr);
    AnimationCurve copy;
    Codec<AnimationCurve>::read(written.root(), copy, again);
    EXPECT_EQ(copy.wrap(), CurveWrap::PingPong);
    // Time 1.75 lies past the last key, so the values agree only if the wrap mode came through
    // along with the keys.
    EXPECT_FLOAT_EQ(copy.evaluate(1.75f), b.evaluate(1.75f));
}

TEST(AnimationCurve, AnUnknownAssetNameIsAnErrorAtTheField) {
    Resources resources(std::string(KA_TEST_FIXTURES) + "/animation/assets");
    const auto doc = JsonDocument::parse(R"({ "shake": "Shaek" })", "scene");
    ReadContext ctx(doc, &resources);
    // The scope puts the reading under the field "shake", the name the error is expected to carry.
    ReadContext::Scope field(ctx, "shake", true);
    AnimationCurve curve;
    try {
        Codec<AnimationCurve>::read(doc.root()["shake"], curve, ctx);
        // Reached only if the read returns without throwing.
        FAIL();
    } catch (const LoadError& e) {
        EXPECT_EQ(e.field(), "shake");
        // Column 3 is the opening quote of the key "shake", after the brace and a space; the
        // misspelt value itself starts at column 12.
        EXPECT_EQ(e.where().column, 3);
        EXPECT_NE(std::string(e.what()).find("no curve named 'Shaek'"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
