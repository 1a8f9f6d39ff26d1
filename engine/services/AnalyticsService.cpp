/*
 * Records events in the log and uploads them in batches, using the log itself as the queue. Each
 * frame compares the log's size with the acknowledged offset and, when an upload is due, hands a
 * batch to a worker thread. The worker reads and posts from copies; its result returns to the main
 * thread, which alone changes the offset, the retry wait and the next upload time. Events can be
 * logged before the service is brought up, but uploads wait for that call.
 */
#include "engine/services/AnalyticsService.h"

#include <chrono>
#include <fstream>
#include <random>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/JsonDocument.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/BackgroundTasks.h"
#include "engine/services/HttpClient.h"
#include "engine/services/ServicesCore.h"

namespace engine {

namespace {

// Sixteen hex digits, padded with zeros, so the id has the same length in every launch.
std::string newLaunchId() {
    std::random_device device;
    std::uniform_int_distribution<std::uint64_t> any;
    return fmt::format("{:016x}", any(device));
}

std::string utcNow() {
    const auto now = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(now)), ms);
}

// A missing or unreadable file gives 0, which makes the upload begin at the start of the log.
std::uint64_t readOffset(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::uint64_t offset = 0;
    return (in >> offset) ? offset : 0;
}

// Writes a temporary file and renames it over the old one, so a process killed midway leaves the
// previous offset rather than half a number. The inner scope closes the stream before the rename.
bool writeOffset(const std::filesystem::path& file, std::uint64_t offset) {
    const auto temp = std::filesystem::path(file.string() + ".tmp");
    {
        std::ofstream out(temp, std::ios::trunc);
        out << offset << '\n';
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

// Checked before each line is read, so a batch may exceed 1 MiB by part of its last line.
constexpr std::size_t kMaxBatchBytes = 1 << 20;

}  // namespace

const char* dependencyStatusName(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available: return "Available";
        case AnalyticsDependencyStatus::UnavailableDataFolder: return "UnavailableDataFolder";
        case AnalyticsDependencyStatus::UnavailableHttp: return "UnavailableHttp";
    }
    return "Unknown";
}

// What one upload attempt reports back to the main thread. The log bytes from `from` up to `to`
// are covered by it, damaged lines included.
struct AnalyticsService::Batch {
    std::uint64_t from = 0;
    std::uint64_t to = 0;  // offset after the last line sent
    int events = 0;
    int skipped = 0;       // lines that were not events (a torn last write)
    bool ok = false;
    std::string error;
};

// The log and the offset are built from the member `dataDir_`, since the parameter has been moved
// from by then. This relies on `dataDir_` being declared before them.
AnalyticsService::AnalyticsService(BackgroundTasks& tasks, AnalyticsSettings settings, std::filesystem::path dataDir)
    : tasks_(tasks),
      settings_(std::move(settings)),
      dataDir_(std::move(dataDir)),
      log_(dataDir_ / "analytics.jsonl"),
      launchId_(newLaunchId()),
      acknowledged_(readOffset(dataDir_ / "analytics.sent")) {}

AnalyticsDependencyStatus AnalyticsService::checkDependenciesNow() const { return checkDependenciesIn(dataDir_); }

AnalyticsDependencyStatus AnalyticsService::checkDependenciesIn(const std::filesystem::path& dataDir) {
    const ServicesInitResult folder = ServicesCore::prepare(dataDir);
    if (!folder.ok) {
        // prepare() also starts the HTTP layer; tell the two apart.
        return HttpClient::prepare() ? AnalyticsDependencyStatus::UnavailableDataFolder
                                     : AnalyticsDependencyStatus::UnavailableHttp;
    }
    return AnalyticsDependencyStatus::Available;
}

// The folder is captured by value and the check is static, so the worker does not touch this
// object.
void AnalyticsService::checkDependencies(std::function<void(AnalyticsDependencyStatus)> continuation) {
    tasks_.runOnWorker([dir = dataDir_, continuation = std::move(continuation)] { continuation(checkDependenciesIn(dir)); });
}

void AnalyticsService::bringUp() {
    if (up_) return;
    up_ = true;
    nextUploadAt_ = now_;
    // Events of earlier launches that were never acknowledged go first.
    std::string problem;
    if (!log_.open(&problem)) Log::error("analytics: " + problem + "; events are not recorded");
    // For example, a recorded offset of 900 with a log of 200 bytes restarts at 0.
    if (log_.size() < acknowledged_) acknowledged_ = 0;  // the log was replaced
}

void AnalyticsService::logEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    if (!collection_) return;
    // The sequence number rises before the write, so an event that could not be written leaves a
    // gap in the numbering.
    const Json event = {{"time", utcNow()}, {"launch", launchId_}, {"seq", ++sequence_},
                        {"event", name},    {"parameter", parameter}, {"value", value}};
    line_ = event.dump();
    std::string problem;
    if (!log_.append(line_, &problem)) {
        if (!logBroken_) Log::error("analytics: " + problem + "; events are not recorded");
        logBroken_ = true;
        return;
    }
    // A successful write rearms the error message, so the next outage is reported again.
    logBroken_ = false;
}

void AnalyticsService::beginFrame(World& world) {
    // The clock is kept current even before the service is up, because bringUp() and uploadDone()
    // schedule from it.
    now_ = world.time().realTime();
    if (!up_ || uploading_ || settings_.endpoint.empty()) return;
    if (log_.size() <= acknowledged_) return;
    if (now_ < nextUploadAt_) return;
    startUpload(now_);
}

// Runs on a worker thread. It is static and receives copies, so it shares no members with the main
// thread, which may be appending to the same file meanwhile.
AnalyticsService::Batch AnalyticsService::upload(const AnalyticsSettings& settings, const std::filesystem::path& logFile,
                                                 std::uint64_t from) {
    Batch batch;
    std::ifstream in(logFile, std::ios::binary);
    if (!in) {
        batch.ok = true;  // nothing logged yet
        return batch;
    }
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(in.tellg());
    if (from > size) from = 0;  // the log was replaced: start again from its beginning
    batch.from = batch.to = from;
    in.seekg(static_cast<std::streamoff>(from));

    Json events = Json::array();
    std::string line;
    while (batch.events < settings.batchSize && batch.to - from < kMaxBatchBytes && std::getline(in, line)) {
        if (in.eof()) break;  // a line still being written has no newline yet
        // The extra byte is the newline that getline removed: from offset 100, a line of 59
        // characters moves `to` to 160.
        batch.to += line.size() + 1;
        Json event = Json::parse(line, nullptr, false);
        if (event.is_discarded() || !event.is_object()) {
            // The offset has already moved past the damaged line, so it will not be read again
            // once this batch is acknowledged.
            ++batch.skipped;
            continue;
        }
        events.push_back(std::move(event));
        ++batch.events;
    }
    if (batch.to == from) {
        batch.ok = true;
        return batch;
    }
    if (batch.events == 0) {
        batch.ok = true;  // only damaged lines: step over them
        return batch;
    }
    const HttpResponse answer =
        HttpClient::post(settings.endpoint, Json{{"events", std::move(events)}}.dump(), "application/json", settings.limits);
    batch.ok = answer.ok;
    batch.error = answer.error;
    return batch;
}

void AnalyticsService::startUpload(double now) {
    // Set before the task starts and cleared in uploadDone(), which keeps to one upload at a time;
    // two would read from the same offset.
    uploading_ = true;
    nextUploadAt_ = now + settings_.uploadIntervalSeconds;
    tasks_.run<Batch>([settings = settings_, file = log_.file(), from = acknowledged_] { return upload(settings, file, from); },
                      [this](Batch batch) { uploadDone(batch); });
}

void AnalyticsService::uploadDone(const Batch& batch) {
    uploading_ = false;
    if (!batch.ok) {
        // With a retry time of 10 s and a limit of 60 s, successive failures wait 10, 20, 40, 60
        // and 60 s. A success resets the wait.
        retryWait_ = retryWait_ <= 0.0 ? settings_.retrySeconds : std::min(retryWait_ * 2.0, settings_.maxRetrySeconds);
        nextUploadAt_ = now_ + retryWait_;
        Log::warning(fmt::format("analytics upload to {} failed ({}); {} events kept for a try in {:g} s",
                                 settings_.endpoint, batch.error, batch.events, retryWait_));
        return;
    }
    retryWait_ = 0.0;
    // Nothing was read and the offset stands. Both ends are compared because a replaced log makes
    // the worker start from 0, and that reset must still be stored.
    if (batch.to == acknowledged_ && batch.from == acknowledged_) return;
    acknowledged_ = batch.to;
    if (!writeOffset(sentFile(), acknowledged_))
        Log::warning("analytics: cannot record the upload position in " + sentFile().string());
    if (batch.skipped > 0) Log::warning(fmt::format("analytics: {} damaged lines in the event log skipped", batch.skipped));
    // More waiting: go on at once rather than after the interval.
    if (log_.size() > acknowledged_) nextUploadAt_ = now_;
}

}  // namespace engine
