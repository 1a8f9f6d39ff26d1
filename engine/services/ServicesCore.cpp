/*
 * Checks once that the services can run and remembers the answer. initialize() sends prepare() to
 * a worker, and the completion stores the result that later calls receive at once.
 */
#include "engine/services/ServicesCore.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/services/BackgroundTasks.h"
#include "engine/services/HttpClient.h"

namespace engine {

ServicesCore::ServicesCore(BackgroundTasks& tasks, std::filesystem::path dataDir)
    : tasks_(tasks), dataDir_(std::move(dataDir)) {}

ServicesInitResult ServicesCore::prepare(const std::filesystem::path& dataDir) {
    ServicesInitResult result;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec || !std::filesystem::is_directory(dataDir)) {
        result.error = fmt::format("the data folder {} cannot be created: {}", dataDir.string(),
                                   ec ? ec.message() : "a file of that name is in the way");
        return result;
    }
    // Writing a real file tests the folder directly, and the flush makes a failed write show here.
    // The inner block closes the stream before the removal, which Windows needs.
    const auto probe = dataDir / ".services-probe";
    {
        std::ofstream out(probe, std::ios::trunc);
        out << "ok";
        if (!out.flush()) {
            result.error = fmt::format("the data folder {} is not writable", dataDir.string());
            return result;
        }
    }
    std::filesystem::remove(probe, ec);
    if (!HttpClient::prepare(&result.error)) return result;
    result.ok = true;
    return result;
}

void ServicesCore::initialize(std::function<void(const ServicesInitResult&)> done) {
    if (completed_) {
        done(result_);
        return;
    }
    // The worker gets its own copy of the folder path and touches no member; completed_ and
    // result_ are written in the completion, on the main thread, so they need no lock.
    tasks_.run<ServicesInitResult>([dir = dataDir_] { return prepare(dir); },
                                   [this, done = std::move(done)](ServicesInitResult result) {
                                       completed_ = true;
                                       result_ = std::move(result);
                                       done(result_);
                                   });
}

}  // namespace engine
