// The start-up of the ad orchestrator on the shipped start-up scene, run headless as the
// runner runs it, against a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/knockout/Runtime.h"
#include "tests/support/AppRun.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdsScript.h"
#include "game/ads/Analytics.h"
#include "tests/engine/services/LocalHttpServer.h"

namespace {

namespace fs = std::filesystem;
using services_test::LocalHttpServer;

// Editor-set identifiers of the shipped start-up scene.
constexpr const char* kEditorBanner = "ka-banner-menu-01";
// The game identifier a run keeps when the fetch brings no usable one; the fault test compares
// TamsoId with it.
constexpr const char* kEditorTamso = "4471206";

// Both switches are false because their defaults are true, so a test can tell a fetched value from
// a default. TimeRemoveAd2 is an integer and EnableDelayForbuttonsOnDialogs is left out; the
// first-run test checks how each of these is stored.
const char* const kFreshDocument = R"({
  "AppId": "app-remote", "PexalOnSetting": false, "AdsOnSetting": false,
  "BannerId": "rb-0", "NativeId": "rn-0", "InterstitialID": "ri-0", "RewardedID": "rr-0", "TamsoId": "9900",
  "BannerId1": "rb-1", "InterstitialID1": "ri-1", "RewardedID1": "rr-1",
  "BannerId2": "rb-2", "InterstitialID2": "ri-2", "RewardedID2": "rr-2",
  "TimeRemoveAd": 12.5, "TimeRemoveAd2": 3,
  "PrivacyPolicy": "https://example.org/privacy", "MoreApps": "https://example.org/apps",
  "EnableDelayForLevelSelectionLoadingPanel": 1, "ShowAdAfterLevel": "3"
})";

// The digit in each name is the origin of the settings: 2 for values fetched in this launch, 1 for
// a cached document, 0 for neither. Tests look for these texts in the log, so they must change
// together with the game's wording.
const char* const kOrigin2 = "New settings loaded this session; update values accordingly.";
const char* const kOrigin1 = "No settings loaded this session; using cached values from a previous session.";
const char* const kOrigin0 = "No settings loaded this session; using default values.";

// One launch of the app on the start-up scene.
class StartupRun {
public:
    StartupRun(const fs::path& dataDir, const std::string& configUrl, int timeoutMs = 0)
        : run_({.options = optionsFor(dataDir, configUrl),
                .beforeStart =
                    [timeoutMs](knockout::Runtime& runtime) {
                        // Zero or less keeps the time-out the app is configured with; only the
                        // slow-answer case passes a value.
                        if (timeoutMs <= 0) return;
                        auto* config = engine::servicesOf(runtime.world()).get<engine::RemoteConfig>();
                        // Works on a copy of the limits and hands it back whole, so the limits
                        // other than the total time stay as configured. It has to happen before
                        // the start, while the fetch has not yet begun.
                        engine::HttpLimits limits = config->settings().limits;
                        limits.totalTimeoutMs = timeoutMs;
                        config->setLimits(limits);
                    },
                .firstFrame = false}) {}

    engine::WorldObjects& objects() { return run_.objects(); }
    engine::PreferenceStore& prefs() { return run_.prefs(); }
    void frames(int n) { run_.frames(n); }

    // Runs until the main menu is the active scene; the frame it became so, if it did.
    std::optional<std::uint64_t> runToMenu(int maxFrames = 600) {
        // The default of 600 frames is about twice what the normal 5 s wait takes, so running out
        // means the menu did not come. The empty result then fails the caller's ASSERT_TRUE.
        for (int i = 0; i < maxFrames; ++i) {
            frames(1);
            if (run_.scenes().activeSceneName() == "Main_Menu_myown") return run_.time().frame();
        }
        return std::nullopt;
    }
    // Gives the frame of the first line that equals the text in full; a line that merely contains
    // it does not match.
    std::optional<std::uint64_t> frameOf(const std::string& line) const {
        for (const auto& l : log.lines)
            if (l.text == line) return l.frame;
        return std::nullopt;
    }

    engine::LogCapture log;  // made first: it hears the start-up

private:
    static knockout::RunOptions optionsFor(const fs::path& dataDir, const std::string& configUrl) {
        knockout::RunOptions options = game_test::AppRun::headless("Startup");
        options.dataDir = dataDir.string();
        options.configUrl = configUrl;
        return options;
    }

    // Must stay declared below the log: members are destroyed in reverse order, so the log still
    // exists while the app shuts down.
    game_test::AppRun run_;
};

// Gives each test a data folder of its own, so preferences and a cached document pass between
// launches only where a test starts two runs on the same folder.
class AdsStartup : public ::testing::Test {
protected:
    fs::path dataDir = services_test::freshFolder("startup-data");
    void TearDown() override {
        // The error code overload keeps a failed removal from throwing. The runs are locals of the
        // test body and are gone by now.
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }
};

TEST_F(AdsStartup, FirstRunUsesTheEditorIdentifiersAndStoresTheFetchedOnesForTheNext) {
    LocalHttpServer server;
    server.serve("fresh.json", kFreshDocument);
    {
        // The inner block ends this launch before the second one opens the same folder, so what
        // the second knows can only come from what was stored.
        StartupRun run(dataDir, server.url("/doc/fresh.json"));
        ASSERT_TRUE(run.runToMenu());
        EXPECT_TRUE(run.log.contains("inside configBool"));
        EXPECT_TRUE(run.log.contains(kOrigin2));
        EXPECT_TRUE(run.log.contains("AppId app-remote PexalOn false AdsOn false TamsoId 9900"));

        auto& ads = *game::AdsScript::instance;
        EXPECT_EQ(ads.object().name(), "AdsManager") << "the orchestrator survived the scene load";
        EXPECT_EQ(ads.BannerId, kEditorBanner) << "fetched identifiers take effect at the next start";
        EXPECT_EQ(ads.InterstitialID2, "ka-inter-result-03");
        EXPECT_EQ(ads.TamsoId, "9900") << "the game identifier is used at once";
        EXPECT_TRUE(ads.AdsOn) << "a fetched AdsOnSetting of false does not switch ads off";
        // Unlike AdsOn, this switch does follow the fetched false, and at once.
        EXPECT_FALSE(ads.PexalOn);

        auto& prefs = run.prefs();
        EXPECT_EQ(prefs.getInt("start"), 1);
        const std::pair<const char*, const char*> stored[] = {
            {"MainBannerId", "rb-0"},          {"MainNativeId", "rn-0"},           {"MainInterstitialID", "ri-0"},
            {"MainRewardedID", "rr-0"},        {"TamsoId", "9900"},                {"MainBannerId01", "rb-1"},
            {"MainInterstitialID01", "ri-1"},  {"MainRewardedID01", "rr-1"},       {"MainBannerId02", "rb-2"},
            {"MainInterstitialID02", "ri-2"},  {"MainRewardedID02", "rr-2"},
            {"PrivacyPolicy", "https://example.org/privacy"}, {"MoreApps", "https://example.org/apps"},
            {"ShowAdAfterLevel", "3"},         {"BundleIdentifier", "com.knockoutarena.game"},
        };
        for (const auto& [key, value] : stored) EXPECT_EQ(prefs.getString(key), value) << key;
        EXPECT_FLOAT_EQ(prefs.getFloat("TimeRemoveAd"), 12.5f);
        EXPECT_FLOAT_EQ(prefs.getFloat("TimeRemoveAd2"), 3.f) << "an integer is a valid float";
        EXPECT_EQ(prefs.getInt("EnableDelayForLevelSelectionLoadingPanel"), 1);
        // A value of 0 alone would not prove that the missing key was written, so its presence is
        // checked as well.
        EXPECT_TRUE(prefs.hasKey("EnableDelayForbuttonsOnDialogs"));
        EXPECT_EQ(prefs.getInt("EnableDelayForbuttonsOnDialogs"), 0);
    }
    // The second launch, with the server down: the identifiers fetched by the first are used.
    StartupRun second(dataDir, "http://127.0.0.1:" + std::to_string(services_test::unusedLoopbackPort()) + "/config");
    ASSERT_TRUE(second.runToMenu());
    EXPECT_TRUE(second.log.contains(kOrigin1));
    auto& ads = *game::AdsScript::instance;
    EXPECT_EQ(ads.BannerId, "rb-0");
    EXPECT_EQ(ads.RewardedID1, "rr-1");
    EXPECT_EQ(ads.InterstitialID2, "ri-2");
    EXPECT_EQ(ads.TamsoId, "9900");
    // The first launch fetched false here, yet this one has true: the switch is not carried over
    // through the preferences as the identifiers are.
    EXPECT_TRUE(ads.PexalOn) << "no fresh values: the switch keeps its default";
    // Starting again must not put the editor's banner back over the stored one.
    EXPECT_EQ(second.prefs().getString("MainBannerId"), "rb-0");
}

TEST_F(AdsStartup, PrimarySwitchFollowsFreshValuesOnlyAndAnAbsentPacingIsStoredEmpty) {
    LocalHttpServer server;
    server.serve("on.json", R"({"PexalOnSetting": true, "ShowAdAfterLevel": "2"})");
    server.serve("bare.json", R"({"AppId": "app-bare"})");
    struct Case {
        const char* name;
        std::string url;
        bool pexalOn;
        // An empty string and nullopt are different outcomes: the first is stored by a fresh
        // document without the key, the second means no fresh document came.
        std::optional<std::string> showAdAfterLevel;  // nullopt: never stored
    };
    const Case cases[] = {
        {"fresh, switch on", server.url("/doc/on.json"), true, "2"},
        {"fresh, switch absent", server.url("/doc/bare.json"), false, ""},
        {"no fresh values", server.url("/status/503"), true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty folder; otherwise a document cached by one case would
        // change the origin of the next.
        const fs::path dir = services_test::freshFolder("startup-switch");
        {
            StartupRun run(dir, c.url);
            ASSERT_TRUE(run.runToMenu());
            // The three outcomes are: a fetched true gives true, a fresh document without the key
            // gives false, and no fresh document leaves the default true.
            EXPECT_EQ(game::AdsScript::instance->PexalOn, c.pexalOn);
            EXPECT_TRUE(game::AdsScript::instance->AdsOn);
            EXPECT_EQ(run.prefs().hasKey("ShowAdAfterLevel"), c.showAdAfterLevel.has_value());
            // An absent key and a stored empty text both read as empty here, so the line above is
            // what tells them apart.
            EXPECT_EQ(run.prefs().getString("ShowAdAfterLevel"), c.showAdAfterLevel.value_or(""));
        }
        fs::remove_all(dir);
    }
}

// Every way the fetch can go wrong ends in origin 1 (a cached document exists) or 0, stores
// nothing of the bad answer, leaves the cache as it was, and still moves on to the menu 5 s
// after the fetch ended.
TEST_F(AdsStartup, FaultsFallBackToTheCacheOrTheDefaultsAndTheMenuStillLoads) {
    LocalHttpServer server;
    // A valid document for the two cases where a good answer must still go unused: the one that
    // comes too late and the one where the services cannot start.
    server.serve("good.json", R"({"PrivacyPolicy": "https://late.example.org"})");
    server.serve("page.html", "<html><body>Service unavailable</body></html>");
    server.serve("array.json", "[1, 2, 3]");
    // Only the switch has a wrong type; the privacy address is well formed. That it is not stored
    // either shows that one bad value rejects the whole document.
    server.serve("types.json", R"({"PexalOnSetting": "yes", "PrivacyPolicy": "https://bad.example.org"})");
    const std::string refused = "http://127.0.0.1:" + std::to_string(services_test::unusedLoopbackPort()) + "/config";
    // Names a banner unlike the editor's, so the check on MainBannerId below shows that falling
    // back to the cache does not rewrite the stored identifiers.
    const std::string cached = R"({"BannerId": "cached-banner"})";

    struct Case {
        const char* name;
        std::string url;
        const char* reason;  // in the warning line
        int timeoutMs = 0;
        // Puts a plain file where the data folder should be, so the folder cannot be created.
        bool blockDataFolder = false;
    };
    const Case cases[] = {
        {"connection refused", refused, "connect to 127.0.0.1"},
        {"404", server.url("/status/404"), "HTTP 404"},
        {"500", server.url("/status/500"), "HTTP 500"},
        {"not JSON", server.url("/doc/page.html"), "the answer is not JSON"},
        {"a JSON array", server.url("/doc/array.json"), "the answer is an array, not a JSON object"},
        {"wrong value types", server.url("/doc/types.json"), "key \"PexalOnSetting\" is a string, expected true/false"},
        {"over the size cap", server.url("/big/200000"), "answer larger than 65536 bytes"},
        {"answers after the time-out", server.url("/slow/2/good.json"), "no complete answer within 400 ms", 400},
        {"redirect to a file: URL", server.url("/redirect?to=file:///etc/hostname"), "Protocol \"file\" not supported"},
        {"services cannot start", server.url("/doc/good.json"), "not started", 0, true},
    };
    for (const Case& c : cases) {
        // Nine of the ten cases run twice and the blocked folder once, which makes 19 launches.
        for (const bool withCache : {true, false}) {
            if (c.blockDataFolder && withCache) continue;  // no data folder, no cache
            SCOPED_TRACE(std::string(c.name) + (withCache ? ", with a cache" : ", without a cache"));
            const fs::path root = services_test::freshFolder("startup-fault");
            fs::path dir = root / "data";
            if (c.blockDataFolder) {
                std::ofstream(root / "blocked") << "a file where the data folder should be";
                dir = root / "blocked";
            } else {
                fs::create_directories(dir);
                // The stream is a temporary that closes at the end of this statement, so the
                // document is complete on disk before the app reads it.
                if (withCache) std::ofstream(dir / "remote_config.json") << cached;
            }
            {
                StartupRun run(dir, c.url, c.timeoutMs);
                const auto menuFrame = run.runToMenu();
                ASSERT_TRUE(menuFrame);
                EXPECT_TRUE(run.log.containsPart(c.reason)) << "the warning says why";
                EXPECT_TRUE(run.log.contains(withCache ? kOrigin1 : kOrigin0));
                EXPECT_FALSE(run.log.contains(kOrigin2));
                // This line is logged after a good fetch and after a failed one alike, so it marks
                // the end of the fetch in every case.
                const auto fetchEnded = run.frameOf("inside configBool");
                ASSERT_TRUE(fetchEnded);
                // 5 s at 60 frames a second; the load runs at the start of the frame after the call.
                EXPECT_NEAR(static_cast<double>(*menuFrame - *fetchEnded), 301.0, 1.0);
                EXPECT_FALSE(run.prefs().hasKey("PrivacyPolicy")) << "nothing stored from the bad answer";
                EXPECT_EQ(run.prefs().getString("MainBannerId"), kEditorBanner);
                EXPECT_EQ(game::AdsScript::instance->TamsoId, kEditorTamso);
                EXPECT_TRUE(game::AdsScript::instance->PexalOn);
            }
            if (withCache) {
                std::ifstream in(dir / "remote_config.json");
                // The extra parentheses round the first iterator keep this from being read as a
                // function declaration. The file is compared byte for byte, after the run has
                // ended.
                const std::string left((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                EXPECT_EQ(left, cached) << "a bad answer never replaces the cache";
            }
            fs::remove_all(root);
        }
    }
}

// The headless clock waits for the network: a slow answer and a quick one give the same log,
// line for line and frame for frame.
TEST_F(AdsStartup, TheSameAnswerGivesTheSameLogHoweverLongTheServerTakes) {
    LocalHttpServer server;
    server.serve("fresh.json", kFreshDocument);
    std::vector<std::pair<std::uint64_t, std::string>> logs[2];
    // The same document twice, the second time held back by the server, so the delay is the only
    // difference between the answers.
    const std::string urls[2] = {server.url("/doc/fresh.json"), server.url("/slow/0.4/fresh.json")};
    for (int i = 0; i < 2; ++i) {
        const fs::path dir = services_test::freshFolder("startup-replay");
        {
            StartupRun run(dir, urls[i]);
            ASSERT_TRUE(run.runToMenu());
            // Goes on a little past the menu, so that a shift in the frames after the scene change
            // would show as well.
            run.frames(10);
            // Each run has its own folder, so lines that name it are left out; they could differ
            // without any fault in the timing.
            for (const auto& line : run.log.lines)
                if (line.text.find(dir.string()) == std::string::npos) logs[i].emplace_back(line.frame, line.text);
        }
        fs::remove_all(dir);
    }
    // Two empty logs would also be equal, so this makes sure there was something to compare.
    EXPECT_GT(logs[0].size(), 5u);
    EXPECT_EQ(logs[0], logs[1]);
}

TEST_F(AdsStartup, LoadingScreenSaysWhatHappensAndItsBarFillsUpToTheMenu) {
    LocalHttpServer server;
    server.serve("fresh.json", kFreshDocument);
    StartupRun run(dataDir, server.url("/doc/fresh.json"));
    run.frames(1);
    // Both pointers are used only while the loading screen is up; after the menu has loaded they
    // are not touched again.
    auto* status = run.objects().findObject("Status")->component<engine::UiText>();
    auto* bar = run.objects().findObject("Fill")->component<engine::UiImage>();
    EXPECT_EQ(status->text, "Checking for updates\u2026");
    run.frames(4);  // the fetch has answered
    EXPECT_EQ(status->text, "Starting\u2026");
    float last = bar->fillAmount;
    float halfway = 0.f;
    // With the 5 frames before it, the loop ends at frame 295, shortly before the menu is due at
    // about frame 301 after the fetch. The sample at i == 145 is taken at frame 151, near the
    // middle of the wait.
    for (int i = 0; i < 290; ++i) {
        run.frames(1);
        EXPECT_GE(bar->fillAmount, last) << "the bar never goes back";
        last = bar->fillAmount;
        if (i == 145) halfway = last;
    }
    EXPECT_GT(halfway, 0.4f);
    EXPECT_LT(halfway, 0.8f);
    EXPECT_GT(last, 0.95f) << "full just before the menu";
    // The menu has to follow within 20 more frames, which ties the full bar to the actual scene
    // change.
    EXPECT_TRUE(run.runToMenu(20));
}

}  // namespace
