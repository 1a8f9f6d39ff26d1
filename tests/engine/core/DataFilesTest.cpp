// Broken data files: every error names the file, the line and column, and the field.
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;

namespace {
struct BrokenCase {
    const char* scene;
    const char* expected;  // the whole first part of the message: file:line:col: field
    const char* detail;
};

class BrokenSceneTest : public ::testing::TestWithParam<BrokenCase> {};
}  // namespace

TEST_P(BrokenSceneTest, NamesFilePositionAndField) {
    testing_support::registerTestTypes();
    const auto& c = GetParam();
    World world({std::string(KA_TEST_FIXTURES) + "/core/broken", 1});
    try {
        world.loadSceneNow(c.scene);
        FAIL() << "expected a load error";
    } catch (const LoadError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind(c.expected, 0), 0u) << message;
        EXPECT_NE(message.find(c.detail), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSceneTest,
    ::testing::Values(
        BrokenCase{"UnknownType", "assets/scenes/UnknownType.json:5:11: field 'type'", "unknown component type"},
        BrokenCase{"WrongFieldType", "assets/scenes/WrongFieldType.json:6:11: field 'speed'", "expected a number"},
        BrokenCase{"UnknownField", "assets/scenes/UnknownField.json:3:56: field 'sped'", "no field of that name"},
        BrokenCase{"BadReference", "assets/scenes/BadReference.json:5:25: field 'target'", "'nobody'"},
        BrokenCase{"BadElement", "assets/scenes/BadElement.json:3:74: field 'numbers[2]'", "expected an integer"},
        BrokenCase{"Malformed", "assets/scenes/Malformed.json:3:30", "malformed JSON"}),
    [](const auto& testCase) { return std::string(testCase.param.scene); });

TEST(DataFiles, CommentsAreAllowedAndValuesRead) {
    const auto doc = JsonDocument::parse("// a comment\n{ \"a\": [1, 2], /* more */ \"b\": \"x\" }", "inline.json");
    EXPECT_EQ(doc.root()["a"][1], 2);
    EXPECT_EQ(doc.positionOf("/b").line, 2);
    EXPECT_EQ(doc.positionOf("/b").column, 27);
}
