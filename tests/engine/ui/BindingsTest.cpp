// Button click bindings: methods called by name on the target, with their argument.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/core/Describe.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace ui_test;

namespace {

// Writes every call down as text, with one method for each kind of argument, so a test can compare
// what was called, with what and in which order.
class BindingReceiver : public Component {
public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    // std::to_string prints six decimals, so 0.5 is recorded as "Scale 0.500000", the text the
    // WithFloat case expects.
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    void Point(ObjectRef o) { calls.push_back("Point " + (o ? o->name() : std::string("none"))); }
    void Toggle(bool b) { calls.push_back(b ? "Toggle on" : "Toggle off"); }
    static void describe(Describe<BindingReceiver>& d) {
        // The quoted names are the ones a binding is matched against, so they have to agree with
        // the fixture files; the C++ names may differ.
        d.method("Ping", &BindingReceiver::Ping)
            .method("Count", &BindingReceiver::Count)
            .method("Scale", &BindingReceiver::Scale)
            .method("Say", &BindingReceiver::Say)
            .method("Point", &BindingReceiver::Point)
            .method("Toggle", &BindingReceiver::Toggle);
    }
};

// The button's name also becomes the name of the test case, so it must be unique and made of
// letters, digits or underscores.
struct BindingCase {
    const char* button;
    std::vector<std::string> calls;
};

class Bindings : public ::testing::TestWithParam<BindingCase> {};

const std::string kFixtures = std::string(KA_SOURCE_DIR) + "/tests/engine/ui/fixtures/";

}  // namespace

TEST_P(Bindings, AClickCallsTheBoundMethods) {
    // The type has to be registered before the scene that uses it is loaded. Each test does this
    // itself, so any of them can run alone.
    ENGINE_REGISTER(TypeRegistry::global(), BindingReceiver);
    UiWorld w;
    w.loadObjectsFromFile(kFixtures + "bindings.json", "bindings.json");
    const auto at = UiSystem::locate(w.world(), GetParam().button);
    ASSERT_TRUE(at) << GetParam().button;
    w.tap(1, at->centre);
    // The whole list is compared, so an extra call or a wrong order fails. Twice must give "Ping"
    // and then "Say again", while Missing, Locked and InLockedGroup must leave the list empty.
    EXPECT_EQ(w.objects().findObject("Receiver")->component<BindingReceiver>()->calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, Bindings,
    ::testing::Values(BindingCase{"Plain", {"Ping"}}, BindingCase{"WithInt", {"Count 3"}},
                      BindingCase{"WithFloat", {"Scale 0.500000"}}, BindingCase{"WithText", {"Say GameOver"}},
                      BindingCase{"WithObject", {"Point PlainTarget"}}, BindingCase{"WithBool", {"Toggle on"}},
                      BindingCase{"Twice", {"Ping", "Say again"}}, BindingCase{"Missing", {}},
                      BindingCase{"Locked", {}}, BindingCase{"InLockedGroup", {}}),
    [](const auto& testCase) { return std::string(testCase.param.button); });

TEST(Bindings, AMethodNobodyHasIsLoggedWithTheButtonsName) {
    ENGINE_REGISTER(TypeRegistry::global(), BindingReceiver);
    // Created before the world, so it catches the message whether it is logged on loading or on
    // the tap.
    LogCapture log;
    UiWorld w;
    w.loadObjectsFromFile(kFixtures + "bindings.json", "bindings.json");
    w.tap(1, UiSystem::locate(w.world(), "Missing")->centre);
    EXPECT_TRUE(log.contains("button 'Missing': no component on 'Receiver' takes 'Nope'"));
    // A button that cannot be used shows it.
    const auto* locked = w.objects().findObject("InLockedGroup");
    EXPECT_EQ(locked->component<UiImage>()->tint(), locked->component<UiButton>()->disabledColor);
}

TEST(Bindings, AWrongArgumentIsALoadErrorAtItsField) {
    ENGINE_REGISTER(TypeRegistry::global(), BindingReceiver);
    UiWorld w;
    try {
        w.loadObjectsFromFile(kFixtures + "bad_argument.json", "bad_argument.json");
        FAIL() << "loaded";
    } catch (const LoadError& e) {
        const std::string what = e.what();
        // The 5 is a line of the fixture, so adding or removing lines above the bad argument there
        // means changing this text.
        EXPECT_NE(what.find("bad_argument.json:5:"), std::string::npos) << what;
        // The index counts from 0: the error lies in the first binding of the button's onClick
        // list.
        EXPECT_NE(what.find("field 'onClick[0].argument'"), std::string::npos) << what;
    }
}
