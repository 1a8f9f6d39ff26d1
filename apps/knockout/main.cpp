// knockout: the game. With a display it opens a window; --headless runs a fixed number of
// frames at a fixed step with no window and no sound device.
#include <cstdio>
#include <memory>

#include "apps/knockout/Runtime.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    knockout::RunOptions options;
    if (auto exitCode = knockout::parseRunOptions(argc, argv, options)) return *exitCode;

    // Diagnostic lines go to the log file when one is given, else to standard output.
    std::unique_ptr<engine::LogStreamSink> sink;
    if (!options.logFile.empty()) {
        std::FILE* file = std::fopen(options.logFile.c_str(), "w");
        if (!file) {
            std::fprintf(stderr, "error: cannot write the log file %s\n", options.logFile.c_str());
            return 2;
        }
        sink = std::make_unique<engine::LogStreamSink>(file, true);
    } else {
        sink = std::make_unique<engine::LogStreamSink>(stdout, false);
    }
    engine::Log::addSink(sink.get());

    int exitCode = 0;
    try {
        knockout::Runtime runtime(options);
        runtime.start();
        runtime.run();
    } catch (const engine::LoadError& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        exitCode = 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        exitCode = 1;
    }
    engine::Log::removeSink(sink.get());
    return exitCode;
}
