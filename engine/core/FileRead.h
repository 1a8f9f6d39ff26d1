#pragma once
// Reading a whole file that came from outside the program (assets, scripts, recordings) with
// a ceiling on its size, so that a folder, a device or an endless file is refused with a clear
// reason instead of being read for ever.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole file, or nothing with `problem` saying why: not found, not a regular file (a
// folder, a device, a pipe), larger than maxBytes, or a read error.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& problem);

// "12 MB", "600 KB", "90 bytes": sizes in messages.
std::string describeSize(std::size_t bytes);

}  // namespace engine
