// The remote configuration's typed reads and origins, against a local HTTP server. The ways a
// fetch fails are a table in the start-up tests of the game, which see them end to end.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/BackgroundTasks.h"
#include "engine/services/RemoteConfig.h"
#include "tests/engine/services/LocalHttpServer.h"

namespace {

using engine::ConfigOrigin;
using engine::Json;
using services_test::LocalHttpServer;

// The defaults also declare the kind of each key: 0 makes Count an integer, while 0.0 makes Rate a
// number that may have a fraction.
engine::RemoteConfigSettings settingsFor(const std::string& url) {
    engine::RemoteConfigSettings s;
    s.endpoint = url;
    s.defaults = Json{{"Flag", false}, {"Count", 0}, {"Rate", 0.0}, {"Name", ""}};
    return s;
}

// Fetches once and delivers on the "next frame", as the world does.
ConfigOrigin fetchOnce(engine::BackgroundTasks& tasks, engine::RemoteConfig& config) {
    std::optional<ConfigOrigin> delivered;
    bool finished = false;
    config.setFetchCompleted([&](ConfigOrigin origin) { delivered = origin; });
    config.fetch([&] { finished = true; });
    EXPECT_FALSE(delivered) << "the answer never arrives inside the call";
    tasks.deliver();
    EXPECT_TRUE(finished);
    return delivered.value_or(ConfigOrigin::Default);
}

TEST(RemoteConfig, FreshValuesAreCachedAndServeAsOriginOneWhenTheServerFails) {
    LocalHttpServer server;
    server.serve("doc.json", R"({"Flag": true, "Count": 7, "Rate": 2, "Name": "fresh", "Extra": [1]})");
    const auto data = services_test::freshFolder("remote-config");
    engine::BackgroundTasks tasks(true);

    engine::RemoteConfig config(tasks, settingsFor(server.url("/doc/doc.json")), data);
    EXPECT_EQ(fetchOnce(tasks, config), ConfigOrigin::Remote);
    EXPECT_TRUE(config.getBool("Flag", false));
    EXPECT_EQ(config.getInt("Count", 0), 7);
    // The document holds the integer 2, which a float read accepts and converts.
    EXPECT_FLOAT_EQ(config.getFloat("Rate", 0.f), 2.f);
    EXPECT_EQ(config.getString("Name", ""), "fresh");
    EXPECT_TRUE(std::filesystem::exists(config.cacheFile()));

    // A second object on the same data folder. It has fetched nothing itself, so "fresh" can only
    // come from the file that the first one cached.
    engine::RemoteConfig later(tasks, settingsFor(server.url("/status/500")), data);
    EXPECT_EQ(fetchOnce(tasks, later), ConfigOrigin::Cached);
    EXPECT_EQ(later.getString("Name", ""), "fresh");

    std::filesystem::remove(config.cacheFile());
    // The same object served cached values a moment ago. With the file gone, the next failed fetch
    // drops back to the defaults instead of keeping them.
    EXPECT_EQ(fetchOnce(tasks, later), ConfigOrigin::Default);
    // The call passes -1 but gets 0, so a declared default wins over the caller's fallback.
    // "Missing" is not declared, so there the fallback is used.
    EXPECT_EQ(later.getInt("Count", -1), 0) << "the declared default";
    EXPECT_EQ(later.getString("Missing", "fallback"), "fallback");
    std::filesystem::remove_all(data);
}

TEST(RemoteConfig, AValueOfAnotherKindReadsAsTheFallbackWithOneWarningNamingTheKey) {
    LocalHttpServer server;
    // Undeclared keys are not checked when the answer arrives, only when they are read.
    server.serve("doc.json", R"({"Mode": "fast", "Limit": 1.5, "Big": 3000000000, "Ok": 2})");
    const auto data = services_test::freshFolder("remote-config");
    engine::BackgroundTasks tasks(true);
    engine::RemoteConfig config(tasks, settingsFor(server.url("/doc/doc.json")), data);
    ASSERT_EQ(fetchOnce(tasks, config), ConfigOrigin::Remote);

    engine::LogCapture log;
    // Two reads with opposite fallbacks show that the caller's value comes back, not a fixed one.
    // The second read adds no warning.
    EXPECT_TRUE(config.getBool("Mode", true));
    EXPECT_FALSE(config.getBool("Mode", false));
    EXPECT_EQ(config.getInt("Limit", 4), 4);
    // 3000000000 is above 2147483647, the largest 32-bit int, so the value is refused rather than
    // wrapped.
    EXPECT_EQ(config.getInt("Big", 5), 5) << "out of a 32-bit int's range";
    EXPECT_EQ(config.getString("Ok", "x"), "x");
    EXPECT_EQ(config.getInt("Ok", 0), 2);
    // Six reads give four warnings: Mode warns once for its two reads, Limit and Big once each,
    // and Ok only when read as a string. The capture starts after the fetch, so messages from the
    // fetch are not counted.
    ASSERT_EQ(log.lines.size(), 4u) << "one warning per key, however often it is read";
    EXPECT_TRUE(log.containsPart("\"Mode\" is a string, not true/false"));
    EXPECT_TRUE(log.containsPart("\"Limit\" is a number, not an integer"));
    EXPECT_TRUE(log.containsPart("\"Big\" is out of range"));
    EXPECT_TRUE(log.containsPart("\"Ok\" is an integer, not a string"));
    std::filesystem::remove_all(data);
}

TEST(RemoteConfig, AnAnswerIsCheckedAgainstTheDeclaredKinds) {
    const Json declared = {{"Flag", false}, {"Count", 0}, {"Rate", 0.0}, {"Name", ""}};
    struct Case {
        const char* document;
        const char* problem;  // empty: accepted
    };
    // Keys may be absent, and undeclared ones such as "Other" pass whatever they hold. An integer
    // is accepted for Rate, but 1.5 is not accepted for Count, so the widening goes one way only.
    // A null does not stand for a missing value: for Name it is an error.
    const Case cases[] = {
        {R"({"Flag": true, "Count": 1, "Rate": 1, "Name": "a", "Other": null})", ""},
        {R"({})", ""},
        {R"({"Flag": 1})", "key \"Flag\" is an integer, expected true/false"},
        {R"({"Count": 1.5})", "key \"Count\" is a number, expected an integer"},
        {R"({"Rate": "2"})", "key \"Rate\" is a string, expected a number"},
        {R"({"Name": null})", "key \"Name\" is null, expected a string"},
        {R"("text")", "the answer is a string, not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        EXPECT_EQ(engine::RemoteConfig::validate(Json::parse(c.document), declared), c.problem);
    }
}

TEST(RemoteConfig, AFetchAskedForWhileOneRunsIsAnsweredByIt) {
    LocalHttpServer server;
    server.serve("doc.json", R"({"Name": "once"})");
    const auto data = services_test::freshFolder("remote-config");
    engine::BackgroundTasks tasks(true);
    engine::RemoteConfig config(tasks, settingsFor(server.url("/doc/doc.json")), data);
    // Two counters, because the two callbacks follow different rules: the origin handler runs once
    // per answer, while the completion callback runs for each fetch() call.
    int handled = 0, finished = 0;
    config.setFetchCompleted([&](ConfigOrigin) { ++handled; });
    config.fetch([&] { ++finished; });
    config.fetch([&] { ++finished; });
    // Nothing is delivered between the two calls, so the second fetch finds the first still
    // pending and one delivery has to settle both.
    tasks.deliver();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(finished, 2);
    std::filesystem::remove_all(data);
}

}  // namespace
