#pragma once
// Analytics: events with one named string parameter, kept in the event log in the data folder
// (analytics.jsonl: time, the id of this launch, a sequence number, event, parameter, value)
// and, where a collector endpoint is configured, uploaded to it in batches by HTTP POST.
//
// Uploads never lose or repeat an event: the log is the queue. analytics.sent holds the byte
// offset up to which the collector has acknowledged (a 2xx answer) the log; a batch is read
// from there, and the offset moves only after the answer. A failed upload leaves the offset
// where it was and is tried again after a wait that doubles up to a limit. Each event carries
// its launch id and sequence number, so a collector can also drop a copy should the app die
// between an answer and the offset's write.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/WorldSystem.h"
#include "engine/services/AnalyticsEventLog.h"
#include "engine/services/ServicesConfig.h"

namespace engine {

class BackgroundTasks;

enum class AnalyticsDependencyStatus { Available = 0, UnavailableDataFolder = 1, UnavailableHttp = 2 };
const char* dependencyStatusName(AnalyticsDependencyStatus status);

class AnalyticsService : public WorldSystem {
public:
    AnalyticsService(BackgroundTasks& tasks, AnalyticsSettings settings, std::filesystem::path dataDir);

    // Checks on a worker thread that the event log can be written and, with a collector,
    // that the HTTP layer is up; `continuation` runs on that worker thread.
    void checkDependencies(std::function<void(AnalyticsDependencyStatus)> continuation);
    // The check itself, on the calling thread.
    AnalyticsDependencyStatus checkDependenciesNow() const;
    static AnalyticsDependencyStatus checkDependenciesIn(const std::filesystem::path& dataDir);

    // Brings the service up: uploads start (the event log is written from the first event).
    void bringUp();
    bool up() const { return up_; }

    void setCollectionEnabled(bool enabled) { collection_ = enabled; }
    bool collectionEnabled() const { return collection_; }

    // Appends the event to the log (main thread). Nothing is recorded while collection is off.
    void logEvent(std::string_view name, std::string_view parameter, std::string_view value);

    void beginFrame(World& world) override;

    const std::string& launchId() const { return launchId_; }
    const AnalyticsEventLog& eventLog() const { return log_; }
    std::filesystem::path sentFile() const { return dataDir_ / "analytics.sent"; }
    std::uint64_t acknowledgedBytes() const { return acknowledged_; }
    bool uploading() const { return uploading_; }

private:
    struct Batch;
    static Batch upload(const AnalyticsSettings& settings, const std::filesystem::path& logFile, std::uint64_t from);
    void startUpload(double now);
    void uploadDone(const Batch& batch);

    BackgroundTasks& tasks_;
    AnalyticsSettings settings_;
    std::filesystem::path dataDir_;
    AnalyticsEventLog log_;
    std::string launchId_;
    std::uint64_t sequence_ = 0;
    std::uint64_t acknowledged_ = 0;
    bool collection_ = true;
    bool up_ = false;
    bool uploading_ = false;
    bool logBroken_ = false;  // one error line, not one per event
    double now_ = 0.0;
    double nextUploadAt_ = 0.0;
    double retryWait_ = 0.0;
    std::string line_;  // reused for every event
};

}  // namespace engine
