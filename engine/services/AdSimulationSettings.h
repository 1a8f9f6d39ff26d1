#pragma once
// How the two test ad networks behave, from the "ads" section of the services configuration
// (assets/services.json, or a file given to the runner):
//   "ads": {
//     "countdown": 5,                       // seconds a full-screen ad runs before it may close
//     "primary": { "latency": 0.5, "units": { "<ad unit id>": { "fill": false, "failure": "no fill" } } },
//     "second":  { "latency": 0.4, "initLatency": 0.2, "initFailure": "internal error",
//                  "placements": { "inter_1": { "fill": false }, "inter_2": { "showFailure": "video player error" } } }
//   }
// Everything is optional; without the section every non-empty id fills after a short delay.
#include <filesystem>
#include <optional>

#include "engine/core/JsonDocument.h"
#include "engine/services/AdFillRules.h"

namespace engine {

struct AdSimulationSettings {
    double countdown = 5.0;
    AdFillRules primary;
    AdFillRules second;
    double secondInitLatency = 0.2;
    std::optional<AdFailure> secondInitFailure;

    // The "ads" member of a services configuration document; defaults when it has none.
    // Throws LoadError naming the file, position and field of a bad value.
    static AdSimulationSettings read(const JsonDocument& doc);
    static AdSimulationSettings load(const std::filesystem::path& file);
};

}  // namespace engine
