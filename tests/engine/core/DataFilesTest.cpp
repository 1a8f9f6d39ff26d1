// Broken data files: every error names the file, the line and column, and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Recorder.h"
#include "engine/core/JsonTreeReader.h"
#include "engine/core/LoadError.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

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
        BrokenCase{"Malformed", "assets/scenes/Malformed.json:3:30", "malformed JSON"},
        BrokenCase{"TemplateLoop", "assets/templates/Loop.json:4:38: field 'template'",
                   "template 'Loop' includes itself: Loop → Loop"},
        BrokenCase{"TemplateCycle", "assets/templates/CycleB.json:6:28: field 'template'",
                   "template 'CycleA' includes itself: CycleA → CycleB → CycleA"}),
    [](const auto& testCase) { return std::string(testCase.param.scene); });

TEST(DataFiles, CommentsAreAllowedAndValuesRead) {
    const auto doc = JsonDocument::parse("// a comment\n{ \"a\": [1, 2], /* more */ \"b\": \"x\" }", "inline.json");
    EXPECT_EQ(doc.root()["a"][1], 2);
    EXPECT_EQ(doc.positionOf("/b").line, 2);
    EXPECT_EQ(doc.positionOf("/b").column, 27);
}

TEST(DataFiles, NestingBeyondTheLimitIsAnErrorAtItsPlace) {
    const std::size_t limit = JsonDocument::kMaxDepth;
    // At the limit it parses, and positions stay right at the bottom.
    const std::string atLimit = std::string(limit - 1, '[') + "\n{\"x\": 1}" + std::string(limit - 1, ']');
    const auto doc = JsonDocument::parse(atLimit, "deep.json");
    std::string pointer;
    for (std::size_t i = 0; i + 1 < limit; ++i) pointer += "/0";
    EXPECT_EQ(doc.positionOf(pointer + "/x").line, 2);
    EXPECT_EQ(doc.positionOf(pointer + "/x").column, 2);
    // 20,000 levels in one line (this once took gigabytes) and one level too many on line 2.
    for (const auto& [text, line] : {std::pair{std::string(20000, '['), 1},
                                     std::pair{"{\"a\":\n" + std::string(limit, '['), 2}}) {
        try {
            JsonDocument::parse(text, "deep.json");
            ADD_FAILURE() << "expected a load error";
        } catch (const LoadError& e) {
            EXPECT_EQ(e.where().line, line) << e.what();
            EXPECT_NE(std::string(e.what()).find("nested deeper than 256 levels"), std::string::npos) << e.what();
        }
    }
}

// The quick reader must take exactly what the JSON library takes and build the same values
// (the library is the judge here); a file it wrongly refuses costs a second pass, a file it
// wrongly takes or reads differently is a wrong scene.
TEST(DataFiles, QuickReaderAgreesWithTheLibrary) {
    using namespace std::string_literals;
    const std::string texts[] = {
        // strings: escapes, surrogate pairs, UTF-8 by its rules, control characters
        R"(["a\"\\\/\b\f\n\r\t", "\u00e9\ud83d\ude00\u0000"])", R"("\udc00")", R"("\ud800x")", R"("\ud800\u0041")",
        R"("\x")", R"("\u12g4")", "\"\xF0\x9F\x98\x80 \xE2\x82\xAC \xC3\xA9\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"", "\"\xE2\x82\"", "\"a\tb\"", R"("open)",
        // numbers: integers signed and unsigned at their limits, floats, and what is not a number
        "[0, -0, 18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
        "[0.5E+3, 1e-400, 2.5e-320, -1.25, 123456789012345678901234567890]", "1e400", "01", "1.", "-", ".5",
        "+1", "1e", "-x", "0x10",
        // comments and white space anywhere, and what is not a comment
        "/* a */ [1, // b\n 2 /**/ ,3]// end", "[1] /* open", "[1] /", "[1] /x", "\t\r\n{ }\n",
        // the zero byte ends the text, as in a C string
        "[1]\0garbage"s, "[1,\0]"s, "// c\0[1]"s, "\0"s,
        // byte-order marks, structure, literals
        "\xEF\xBB\xBF{\"a\": 1}", "\xEF\xBB{}", "[1,]", R"({"a": 1,})", R"({"a" 1})", R"({"a": 1, "a": [2]})",
        R"({1: 2})", "[1 2]", "", "  ", "truex", "tru", "[true, false, null]", "nul", "[[[]]]]", "{\"a\": {}"};
    for (const std::string& text : texts) {
        const Json library = Json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
        Json quick;
        const bool read = JsonTreeReader(text, JsonDocument::kMaxDepth).read(quick);
        EXPECT_EQ(read, !library.is_discarded()) << text;
        if (read && !library.is_discarded()) EXPECT_EQ(quick.dump(), library.dump()) << text;
    }
}

TEST(DataFiles, ErrorsNameThePlaceInAFileThatParsedWell) {
    // Positions are worked out only when asked for: the first question after a clean parse,
    // and a copy of the document, must still find the value's line and column.
    const auto doc = JsonDocument::parse("{\n  \"objects\": [\n    { \"name\": \"A\" },\n    { \"name\": 7 }\n  ]\n}",
                                         "scene.json");
    const JsonDocument copy = doc;
    try {
        copy.fail("/objects/1/name", "name", "expected a string");
        ADD_FAILURE() << "expected a load error";
    } catch (const LoadError& e) {
        EXPECT_STREQ(e.what(), "scene.json:4:7: field 'name': expected a string");
    }
    EXPECT_EQ(doc.positionOf("/objects/0").line, 3);
    EXPECT_EQ(doc.positionOf("/objects/0").column, 5);
    // A document made from a value has no text to point into.
    EXPECT_EQ(JsonDocument::fromValue(doc.root(), "made").positionOf("/objects/1/name").line, 0);
}

TEST(DataFiles, TemplatesPlacedInsideTemplatesHaveADepthLimit) {
    // Three templates, each 100 objects deep, placing the next at the bottom: each file is
    // within the JSON limit, the chain is 300 objects deep and would otherwise exhaust the stack.
    testing_support::registerTestTypes();
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("ka-deep-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "templates");
    for (int t = 0; t < 3; ++t) {
        std::string json = "{ \"root\": ";
        for (int level = 0; level < 100; ++level) json += "{ \"name\": \"L\", \"children\": [";
        json += t < 2 ? "{ \"template\": \"Deep" + std::to_string(t + 1) + "\" }" : "{ \"name\": \"Bottom\" }";
        for (int level = 0; level < 100; ++level) json += "] }";
        std::ofstream(root / "templates" / ("Deep" + std::to_string(t) + ".json")) << json << " }";
    }
    World world({root, 1});
    try {
        world.instantiate(*world.resources().findTemplate("Deep0"));
        ADD_FAILURE() << "expected a load error";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file(), "assets/templates/Deep2.json") << e.what();
        EXPECT_NE(std::string(e.what()).find("objects nested deeper than 256 levels"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(root);
}
