// The services configuration: the shipped file reads, and a bad one is refused naming what
// is wrong and where.
#include <gtest/gtest.h>

#include "engine/core/LoadError.h"
#include "engine/services/ServicesConfig.h"

namespace {

TEST(ServicesConfig, TheShippedFileDeclaresEveryRemoteKeyWithItsKind) {
    const auto config = engine::ServicesConfig::load(std::string(KA_ASSET_DIR) + "/services.json", "services.json");
    const auto& defaults = config.remoteConfig.defaults;
    // An exact count, so adding or removing a remote key in services.json means changing this
    // number too.
    EXPECT_EQ(defaults.size(), 20u);
    EXPECT_TRUE(defaults.at("PexalOnSetting").is_boolean());
    // The way the default is written decides its kind: 5.0 is a float, but a plain 5 would be an
    // integer and fail here.
    EXPECT_TRUE(defaults.at("TimeRemoveAd").is_number_float());
    EXPECT_TRUE(defaults.at("EnableDelayForLevelSelectionLoadingPanel").is_number_integer());
    EXPECT_TRUE(defaults.at("ShowAdAfterLevel").is_string());
    EXPECT_TRUE(config.remoteConfig.endpoint.starts_with("http://127.0.0.1:"));
}

TEST(ServicesConfig, BadSettingsAreRefusedWithTheirPlace) {
    struct Case {
        const char* text;
        const char* field;
        const char* message;
        int line;
    };
    const Case cases[] = {
        {"{\n \"remoteConfig\": { \"endpoint\": \"file:///etc/passwd\" } }", "endpoint", "http:// or https://", 2},
        {"{\n \"remoteConfig\": {\n \"timeoutMs\": 0 } }", "timeoutMs", "between 1 and", 3},
        {"{\n \"analytics\": { \"batchsize\": 10 } }", "batchsize", "unknown setting", 2},
        {"{\n \"remoteConfig\": { \"defaults\": { \"Links\": [\"a\"] } } }", "Links", "a default must be", 2},
        {"[]", "", "must be an object", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            engine::ServicesConfig::parse(engine::JsonDocument::parse(c.text, "services.json"));
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::LoadError& e) {
            EXPECT_EQ(e.file(), "services.json");
            EXPECT_EQ(e.field(), c.field);
            // Only a part of the message is compared, so the wording around it may change.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(e.where().line, c.line);
        }
    }
}

}  // namespace
