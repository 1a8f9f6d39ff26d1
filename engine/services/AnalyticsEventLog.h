#pragma once
// The analytics event log: analytics.jsonl in the data folder, one JSON object per line. Each
// line is appended with a single write to a file opened for appending, so a line that was
// reported written is in the file even if the process is killed the next moment, and two lines
// never interleave.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AnalyticsEventLog {
public:
    explicit AnalyticsEventLog(std::filesystem::path file) : file_(std::move(file)) {}
    ~AnalyticsEventLog();
    AnalyticsEventLog(const AnalyticsEventLog&) = delete;
    AnalyticsEventLog& operator=(const AnalyticsEventLog&) = delete;

    // Opens (creating the folder and file) on first use; false with `problem` set when it cannot.
    bool open(std::string* problem = nullptr);
    // `line` without its newline. False when the line could not be written whole.
    bool append(std::string_view line, std::string* problem = nullptr);

    const std::filesystem::path& file() const { return file_; }
    std::uint64_t size() const { return size_; }  // bytes in the file, as far as this process knows

private:
    std::filesystem::path file_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::string buffer_;
};

}  // namespace engine
