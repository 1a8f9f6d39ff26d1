// knockout: the game. With a display it opens a window; --headless runs a fixed number of
// frames at a fixed step with no window and no sound device.
//
// Exit codes: 0 the run ended as asked; 2 the command line or a data file is wrong (one line
// says what and where); 1 the run failed on the way (a device, a file that could not be
// written).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "apps/knockout/Runtime.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    knockout::RunOptions options;
    if (auto exitCode = knockout::parseRunOptions(argc, argv, options)) return *exitCode;

    // Diagnostic lines go to the log file when one is given, else to standard output.
    std::FILE* logFile = nullptr;
    if (!options.logFile.empty()) {
        logFile = std::fopen(options.logFile.c_str(), "w");
        if (!logFile) {
            std::fprintf(stderr, "error: cannot write the log file %s: %s\n", options.logFile.c_str(), std::strerror(errno));
            return 2;
        }
    }
    auto sink = std::make_unique<engine::LogStreamSink>(logFile ? logFile : stdout, false,
                                                       options.debugLog ? engine::LogLevel::Debug : engine::LogLevel::Info);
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
    sink.reset();
    // Every line was flushed as it was written; a full disk shows here at the latest.
    std::FILE* written = logFile ? logFile : stdout;
    const bool failed = std::ferror(written) != 0;
    if ((logFile ? std::fclose(logFile) : std::fflush(stdout)) != 0 || failed) {
        std::fprintf(stderr, "error: cannot write the log %s: %s\n",
                     logFile ? options.logFile.c_str() : "to standard output", std::strerror(errno ? errno : EIO));
        if (exitCode == 0) exitCode = 1;
    }
    return exitCode;
}
