/*
 * Appends lines to a file through one POSIX descriptor, opened on first need and held until
 * destruction. Appending opens the file itself, and the tracked size starts from the file's
 * existing length and grows with the bytes written.
 */
#include "engine/services/AnalyticsEventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine {

AnalyticsEventLog::~AnalyticsEventLog() {
    if (fd_ >= 0) ::close(fd_);
}

bool AnalyticsEventLog::open(std::string* problem) {
    if (fd_ >= 0) return true;
    std::error_code ec;
    // The error code is not examined: if the folder is still missing, the open below fails and
    // reports the reason.
    std::filesystem::create_directories(file_.parent_path(), ec);
    fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        if (problem) *problem = fmt::format("cannot open {}: {}", file_.string(), std::strerror(errno));
        return false;
    }
    struct stat info {};
    size_ = ::fstat(fd_, &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    return true;
}

bool AnalyticsEventLog::append(std::string_view line, std::string* problem) {
    if (!open(problem)) return false;
    // Line and newline are joined first so that both go out in one write.
    buffer_.assign(line);
    buffer_.push_back('\n');
    const ssize_t written = ::write(fd_, buffer_.data(), buffer_.size());
    if (written != static_cast<ssize_t>(buffer_.size())) {
        if (problem)
            *problem = fmt::format("cannot write to {}: {}", file_.string(),
                                   written < 0 ? std::strerror(errno) : "the disk is full");
        // A partial write has still lengthened the file, so its bytes count.
        if (written > 0) size_ += static_cast<std::uint64_t>(written);
        return false;
    }
    size_ += buffer_.size();
    return true;
}

}  // namespace engine
