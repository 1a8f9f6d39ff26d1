// The analytics event log and its uploads, against a local collector on 127.0.0.1.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "engine/core/JsonDocument.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/BackgroundTasks.h"
#include "engine/services/HttpClient.h"
#include "tests/engine/services/LocalHttpServer.h"
#include "tests/engine/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;
using services_test::LocalHttpServer;

// A file that cannot be opened gives an empty vector, because the first getline fails, so the
// tests assert the size before they index. Each line must hold one whole JSON document.
std::vector<Json> linesOf(const fs::path& file) {
    std::vector<Json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
    return out;
}

// The same for lines already in memory, as LocalHttpServer::received() returns them. The order is
// kept, so index 0 is the first line the collector wrote.
std::vector<Json> parsed(const std::vector<std::string>& lines) {
    std::vector<Json> out;
    for (const auto& l : lines) out.push_back(Json::parse(l));
    return out;
}

// A world with the analytics service and the task queue, as the runner installs them.
struct AnalyticsWorld : engine::test::TestWorld {
    AnalyticsWorld(const fs::path& data, const std::string& endpoint) {
        engine::AnalyticsSettings settings;
        settings.endpoint = endpoint;
        settings.batchSize = 2;  // several batches for a handful of events
        settings.retrySeconds = 1.0;
        settings.uploadIntervalSeconds = 0.0;
        auto queue = std::make_unique<engine::BackgroundTasks>(true);
        // The service is built from a reference to the queue before the queue is handed to the
        // world. Moving the unique_ptr changes its owner, not the address of the queue, so that
        // reference still holds after the next line.
        analytics = &services().emplace<engine::AnalyticsService>(*queue, settings, data);
        tasks = &services().add(std::move(queue));
    }
    // Advances the world in quarter-second frames: seconds(1.0) runs 4 frames and seconds(6.0)
    // runs 24. A remainder below a quarter is dropped, so 0.3 would run a single frame.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 4); ++i) runFrame(0.25);
    }
    engine::AnalyticsService* analytics = nullptr;
    engine::BackgroundTasks* tasks = nullptr;
};

TEST(AnalyticsService, EventsAreAppendedInOrderWithTheirLaunchAndNothingWhileCollectionIsOff) {
    const auto data = services_test::freshFolder("analytics");
    {
        // Declared before the service that is built on it, so it is destroyed after it. The block
        // ends this first launch before the second one opens the same folder.
        engine::BackgroundTasks tasks(true);
        engine::AnalyticsService service(tasks, {}, data);
        service.logEvent("GamePlayStart", "GamePlayStart", "1");
        service.setCollectionEnabled(false);
        service.logEvent("Hidden", "Hidden", "x");
        service.setCollectionEnabled(true);
        service.logEvent("LevelNumber", "LevelNumber", "4");
        // Read while the service is still alive, so the lines have to be in the file once logEvent
        // returns and not only at shutdown.
        const auto lines = linesOf(data / "analytics.jsonl");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]["event"], "GamePlayStart");
        EXPECT_EQ(lines[1]["event"], "LevelNumber");
        EXPECT_EQ(lines[1]["parameter"], "LevelNumber");
        EXPECT_EQ(lines[1]["value"], "4");
        EXPECT_EQ(lines[0]["launch"], service.launchId());
        // Only the order of the numbers is checked, so a gap left by the hidden event would pass
        // too.
        EXPECT_LT(lines[0]["seq"].get<int>(), lines[1]["seq"].get<int>());
        EXPECT_TRUE(lines[0]["time"].get<std::string>().ends_with("Z"));
    }
    // A later launch appends to the same log with an id of its own.
    engine::BackgroundTasks tasks(true);
    engine::AnalyticsService next(tasks, {}, data);
    next.logEvent("LevelSelection", "LevelSelection", "1");
    const auto lines = linesOf(data / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[2]["launch"], lines[0]["launch"]);
    fs::remove_all(data);
}

TEST(AnalyticsService, AKillRightAfterAnEventKeepsIt) {
    const auto data = services_test::freshFolder("analytics");
    // The child process does the logging and then kills itself. SIGKILL cannot be caught, so no
    // destructor or stream flush runs there, and only what logEvent had already passed to the
    // system can be in the file. The kill also keeps the child from running on into the rest of
    // the test.
    const pid_t child = ::fork();
    if (child == 0) {
        engine::BackgroundTasks tasks(true);
        engine::AnalyticsService service(tasks, {}, data);
        service.logEvent("GamePlayStart", "GamePlayStart", "1");
        service.logEvent("LevelSelection", "LevelSelection", "1");
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that ended in some other way would make the file prove nothing about a kill, so the
    // test stops here.
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto lines = linesOf(data / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "LevelSelection");
    fs::remove_all(data);
}

TEST(AnalyticsService, FailedUploadsAreRetriedAndNoAcknowledgedEventIsSentTwice) {
    LocalHttpServer collector;
    const auto data = services_test::freshFolder("analytics");
    // Sent before the service exists, so the collector is set to fail before the first upload
    // reaches it.
    ASSERT_TRUE(engine::HttpClient::get(collector.url("/collect/fail/2"), {}).ok);
    std::set<std::string> firstLaunch;
    {
        AnalyticsWorld run(data, collector.url("/collect"));
        run.analytics->bringUp();
        for (const char* level : {"1", "2", "3"}) run.analytics->logEvent("LevelNumber", "LevelNumber", level);
        engine::LogCapture log;
        run.seconds(1.0);
        EXPECT_TRUE(collector.received().empty()) << "the first upload and its first retry fail";
        EXPECT_TRUE(log.containsPart("3 events kept for a try in") || log.containsPart("2 events kept for a try in"));
        // Counted from the first failure, the tries come after about 1 s and 3 s. The 1 s already
        // run plus these 6 s cover both, with time left for the second batch.
        run.seconds(6.0);  // the retry wait doubles: 1 s, then 2 s
        const auto received = parsed(collector.received());
        ASSERT_EQ(received.size(), 3u);
        // The values were logged as "1", "2" and "3", so index 0 must hold "1". This shows that
        // neither batching nor retrying changes the order.
        for (std::size_t i = 0; i < received.size(); ++i) EXPECT_EQ(received[i]["value"], std::to_string(i + 1));
        firstLaunch.insert(received[0]["launch"].get<std::string>());
        run.analytics->logEvent("LevelNumber", "LevelNumber", "4");
        run.seconds(1.0);
        // The collector outlives this block and its file keeps growing, so the count is a running
        // total: three events from before and this one.
        EXPECT_EQ(collector.received().size(), 4u);
    }
    // The next launch sends only what it logs itself: the acknowledged position was kept.
    AnalyticsWorld again(data, collector.url("/collect"));
    again.analytics->bringUp();
    again.analytics->logEvent("GamePlayStart", "GamePlayStart", "1");
    again.seconds(1.0);
    const auto received = parsed(collector.received());
    // Four events from the first launch and one from this one. An event sent again would make it
    // six or more.
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(received[4]["event"], "GamePlayStart");
    // An event is identified by launch and number together, so equal numbers from two launches do
    // not count as a repeat.
    std::set<std::pair<std::string, int>> ids;
    for (const auto& e : received) ids.insert({e["launch"].get<std::string>(), e["seq"].get<int>()});
    EXPECT_EQ(ids.size(), received.size()) << "no event arrived twice";
    fs::remove_all(data);
}

}  // namespace
