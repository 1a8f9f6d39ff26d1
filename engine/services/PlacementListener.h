#pragma once
// What the second ad network tells the game about its initialisation, its loads and its
// shows. Every call arrives on the main thread, on a frame after the request.
#include <string>
#include <string_view>

#include "engine/services/AdFailure.h"

namespace engine {

enum class PlacementCompletion { Skipped = 0, Completed = 1, Unknown = 2 };

std::string_view placementCompletionName(PlacementCompletion state);  // "SKIPPED", "COMPLETED", "UNKNOWN"

class PlacementListener {
public:
    virtual ~PlacementListener() = default;

    virtual void onInitializationComplete() {}
    virtual void onInitializationFailed(AdFailure /*error*/, const std::string& /*message*/) {}
    virtual void onPlacementLoaded(const std::string& /*placement*/) {}
    virtual void onPlacementFailedToLoad(const std::string& /*placement*/, AdFailure /*error*/,
                                         const std::string& /*message*/) {}
    virtual void onShowFailure(const std::string& /*placement*/, AdFailure /*error*/, const std::string& /*message*/) {}
    virtual void onShowStart(const std::string& /*placement*/) {}
    virtual void onShowClick(const std::string& /*placement*/) {}
    virtual void onShowComplete(const std::string& /*placement*/, PlacementCompletion /*state*/) {}
};

}  // namespace engine
