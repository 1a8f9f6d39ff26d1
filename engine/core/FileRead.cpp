/*
 * Reads an entire file into memory under a byte ceiling, putting the reason for a refusal into
 * words for the caller. The path is checked by kind, then by reported size, then opened and read
 * in chunks, with the ceiling applied again to the bytes that really arrive. Failures come back as
 * an empty optional plus `problem`, which is left untouched on success.
 */
#include "engine/core/FileRead.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace engine {

// Takes a larger unit only when it divides exactly, so nothing is rounded: 33554432 gives "32 MB",
// 1572864 gives "1536 KB", 1500 gives "1500 bytes".
std::string describeSize(std::size_t bytes) {
    constexpr std::size_t kKilo = 1024;
    if (bytes >= kKilo * kKilo && bytes % (kKilo * kKilo) == 0) return std::to_string(bytes / (kKilo * kKilo)) + " MB";
    if (bytes >= kKilo && bytes % kKilo == 0) return std::to_string(bytes / kKilo) + " KB";
    return std::to_string(bytes) + " bytes";
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& problem) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        problem = kFileNotFound;
        return std::nullopt;
    }
    if (std::filesystem::is_directory(status)) {
        problem = "is a folder, not a file";
        return std::nullopt;
    }
    // Devices and pipes have no size to check and may never end (/dev/zero, a FIFO).
    if (!std::filesystem::is_regular_file(status)) {
        problem = "is not a regular file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > maxBytes) {
        problem = "is larger than the " + describeSize(maxBytes) + " allowed";
        return std::nullopt;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        problem = std::string("cannot open file: ") + std::strerror(errno);
        return std::nullopt;
    }
    // The size may change while reading (a file still being written): never read past the ceiling.
    std::string bytes;
    bytes.reserve(error ? 0 : static_cast<std::size_t>(size));
    char chunk[16384];
    while (true) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        if (got > 0) {
            // Tested before appending, so `bytes` stays within maxBytes; a file of exactly
            // maxBytes passes.
            if (bytes.size() + got > maxBytes) {
                problem = "is larger than the " + describeSize(maxBytes) + " allowed";
                return std::nullopt;
            }
            bytes.append(chunk, got);
        }
        // A short count means the end of the file or a read error; ferror below tells them apart.
        if (got < sizeof chunk) break;
    }
    if (std::ferror(file.get())) {
        problem = std::string("cannot read file: ") + std::strerror(errno);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
