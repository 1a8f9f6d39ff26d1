/*
 * Maps each ad failure to its log and data names through one table, and data names back to
 * failures by a linear search.
 */
#include "engine/services/AdFailure.h"

#include <array>

namespace engine {

namespace {

struct FailureName {
    AdFailure failure;
    std::string_view log;
    std::string_view data;
};

// Rows must stay in the order of the enum, because entry() uses the enum value as the index.
constexpr std::array<FailureName, 9> kNames{{
    {AdFailure::NoFill, "NO_FILL", "no fill"},
    {AdFailure::NetworkError, "NETWORK_ERROR", "network error"},
    {AdFailure::InvalidRequest, "INVALID_REQUEST", "invalid request"},
    {AdFailure::InternalError, "INTERNAL_ERROR", "internal error"},
    {AdFailure::Timeout, "TIMEOUT", "timeout"},
    {AdFailure::NotReady, "NOT_READY", "not ready"},
    {AdFailure::AlreadyShowing, "ALREADY_SHOWING", "already showing"},
    {AdFailure::VideoPlayer, "VIDEO_PLAYER_ERROR", "video player error"},
    {AdFailure::NotInitialized, "NOT_INITIALIZED", "not initialized"},
}};

const FailureName& entry(AdFailure failure) { return kNames[static_cast<std::size_t>(failure)]; }

}  // namespace

std::string_view adFailureName(AdFailure failure) { return entry(failure).log; }

std::string_view adFailureDataName(AdFailure failure) { return entry(failure).data; }

std::optional<AdFailure> adFailureFromData(std::string_view name) {
    // The match is exact, case included: "no fill" is found, "NO_FILL" gives nothing.
    for (const FailureName& n : kNames)
        if (n.data == name) return n.failure;
    return std::nullopt;
}

// Written out by hand, so a name changed in kNames must be changed here too.
std::string_view adFailureDataNames() {
    return "no fill, network error, invalid request, internal error, timeout, not ready, already showing, "
           "video player error, not initialized";
}

}  // namespace engine
