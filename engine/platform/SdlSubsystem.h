#pragma once
// Holds SDL subsystems open for as long as it lives. SDL counts the users of each subsystem,
// so the platform, the window and the tests can each hold what they need.
#include <cstdint>
#include <string_view>

namespace engine {

class SdlSubsystem {
public:
    // Throws std::runtime_error naming `purpose` and SDL's reason when SDL refuses.
    SdlSubsystem(std::uint32_t flags, std::string_view purpose);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    std::uint32_t flags() const { return flags_; }

private:
    std::uint32_t flags_;
};

}  // namespace engine
