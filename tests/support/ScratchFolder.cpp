/*
 * Makes a temporary path from a prefix, the process id and a counter, and deletes it with its
 * owner.
 */
#include "tests/support/ScratchFolder.h"

#include <unistd.h>

#include <atomic>
#include <system_error>

namespace game_test {

std::filesystem::path ScratchFolder::unique(const std::string& prefix) {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so leftovers of an earlier run are cleared first.
    std::filesystem::remove_all(path);
    return path;
}

ScratchFolder::ScratchFolder(const std::string& prefix) : path_(unique(prefix)) {}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace game_test
