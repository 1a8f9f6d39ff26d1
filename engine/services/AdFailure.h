#pragma once
// Why an ad did not load or show. Both test networks report these; the data files name them
// in lower case ("no fill"), listeners log them in capitals ("NO_FILL").
#include <optional>
#include <string_view>

namespace engine {

enum class AdFailure {
    NoFill,          // the network had no ad for the unit
    NetworkError,    // the request did not reach the network
    InvalidRequest,  // an empty or unknown unit id
    InternalError,
    Timeout,
    NotReady,        // shown before it loaded
    AlreadyShowing,  // another full-screen ad is on screen
    VideoPlayer,     // the ad broke off while it played
    NotInitialized,
};

std::string_view adFailureName(AdFailure failure);      // "NO_FILL", ...
std::string_view adFailureDataName(AdFailure failure);  // "no fill", ...
std::optional<AdFailure> adFailureFromData(std::string_view name);
// Every data name, comma separated, for error messages.
std::string_view adFailureDataNames();

}  // namespace engine
