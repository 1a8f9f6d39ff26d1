#pragma once
// Reading a whole file that came from outside the program (assets, scripts, recordings) with
// a ceiling on its size, so that a folder, a device or an endless file is refused with a clear
// reason instead of being read for ever.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// `problem` when there is nothing at the path: callers that word that case their own way
// compare against it.
inline constexpr std::string_view kFileNotFound = "file not found";

// The whole file, or nothing with `problem` saying why: not found (kFileNotFound), not a
// regular file (a folder, a device, a pipe), larger than maxBytes, or a read error.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& problem);

// "12 MB", "600 KB", "90 bytes": sizes in messages.
std::string describeSize(std::size_t bytes);

}  // namespace engine
