#pragma once
// The services core: what every outside service needs before it can run. Initialising it
// checks that the data folder (where the services keep their caches and logs) exists or can
// be made and is writable, and sets the HTTP layer up. It runs on a worker thread and completes
// on the main thread.
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class BackgroundTasks;

struct ServicesInitResult {
    bool ok = false;
    std::string error;  // why not, naming the folder
};

class ServicesCore {
public:
    ServicesCore(BackgroundTasks& tasks, std::filesystem::path dataDir);

    // Completes once, on the main thread; calling it again after completion completes again
    // with the same result (nothing is redone).
    void initialize(std::function<void(const ServicesInitResult&)> done);

    bool initialized() const { return result_.ok; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // The check itself, on the calling thread.
    static ServicesInitResult prepare(const std::filesystem::path& dataDir);

private:
    BackgroundTasks& tasks_;
    std::filesystem::path dataDir_;
    bool completed_ = false;
    ServicesInitResult result_;
};

}  // namespace engine
