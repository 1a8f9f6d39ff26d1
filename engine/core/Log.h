#pragma once
// The diagnostic log. Every line carries the number of the frame it was written in.
// The log is process-wide on purpose: plain data records (and the runner before any
// world exists) must be able to write to it. Sinks decide where lines go.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Debug lines (traces for developers) go only to sinks that ask for them.
enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    std::uint64_t frame = 0;
    LogLevel level = LogLevel::Info;
    std::string text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(const LogLine& line) = 0;
};

class Log {
public:
    static void debug(std::string_view text);
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // The frame loop stamps the current frame; lines written before the first frame carry 0.
    static void setFrame(std::uint64_t frame);
    static std::uint64_t frame();

    static void addSink(LogSink* sink);
    static void removeSink(LogSink* sink);

    // "[12] text", "[12] debug: text", "[12] warning: text", "[12] error: text": the message text is kept verbatim.
    static std::string format(const LogLine& line);
};

// Collects every line while it lives; tests use it to look at what was logged.
class LogCapture : public LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void write(const LogLine& line) override { lines.push_back(line); }
    bool contains(std::string_view text) const;          // a line equal to text
    bool containsPart(std::string_view fragment) const;  // a line containing fragment
    int count(std::string_view text) const;               // lines equal to text
    std::vector<std::string> texts() const;
    void clear() { lines.clear(); }

    std::vector<LogLine> lines;
};

// Writes formatted lines to a file (the runner's --log) or to a standard stream.
class LogStreamSink : public LogSink {
public:
    explicit LogStreamSink(std::FILE* stream, bool ownsStream, LogLevel minimum = LogLevel::Info);
    ~LogStreamSink() override;
    LogStreamSink(const LogStreamSink&) = delete;
    LogStreamSink& operator=(const LogStreamSink&) = delete;
    void write(const LogLine& line) override;

private:
    std::FILE* stream_;
    bool owns_;
    LogLevel minimum_;
};

}  // namespace engine
