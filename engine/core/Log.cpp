/*
 * Hands each log line to the registered sinks, which sit beside the current frame number in one
 * process-wide state. The level functions all go through Log::write, which stamps the frame and
 * calls the sinks in the order they were added. The list holds plain pointers and owns nothing:
 * LogCapture adds and removes itself, but a LogStreamSink has to be added by other code and
 * removed before it is destroyed.
 */
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {
struct LogState {
    std::uint64_t frame = 0;
    std::vector<LogSink*> sinks;
};
// Created on first use, so logging works even during static initialisation.
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void Log::debug(std::string_view text) { write(LogLevel::Debug, text); }
void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
    auto& s = state();
    // With no sink the line is dropped, not kept for a later one.
    if (s.sinks.empty()) return;
    const LogLine line{s.frame, level, std::string(text)};
    // A sink must not add or remove sinks from its write, since that would invalidate this loop.
    for (LogSink* sink : s.sinks) sink->write(line);
}

void Log::setFrame(std::uint64_t frame) { state().frame = frame; }
std::uint64_t Log::frame() { return state().frame; }

void Log::addSink(LogSink* sink) { state().sinks.push_back(sink); }
void Log::removeSink(LogSink* sink) {
    auto& sinks = state().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

std::string Log::format(const LogLine& line) {
    std::string out = "[" + std::to_string(line.frame) + "] ";
    if (line.level == LogLevel::Debug) out += "debug: ";
    if (line.level == LogLevel::Warning) out += "warning: ";
    if (line.level == LogLevel::Error) out += "error: ";
    out += line.text;
    return out;
}

LogCapture::LogCapture() { Log::addSink(this); }
LogCapture::~LogCapture() { Log::removeSink(this); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

bool LogCapture::containsPart(std::string_view fragment) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

int LogCapture::count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; }));
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const auto& l : lines) out.push_back(l.text);
    return out;
}

LogStreamSink::LogStreamSink(std::FILE* stream, bool ownsStream, LogLevel minimum)
    : stream_(stream), owns_(ownsStream), minimum_(minimum) {}

LogStreamSink::~LogStreamSink() {
    if (owns_ && stream_) std::fclose(stream_);
}

void LogStreamSink::write(const LogLine& line) {
    // Levels compare in declared order, so a minimum of Warning drops Debug and Info.
    if (!stream_ || line.level < minimum_) return;
    const std::string text = Log::format(line);
    std::fputs(text.c_str(), stream_);
    std::fputc('\n', stream_);
    // Flushed per line so that the last lines survive a crash.
    std::fflush(stream_);
}

}  // namespace engine
