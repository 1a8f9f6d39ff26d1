/*
 * Builds the ad simulation's settings from a parsed configuration document or a file. Reading
 * starts from the struct's defaults and overwrites what the section contains, so an absent member
 * keeps its default.
 */
#include "engine/services/AdSimulationSettings.h"

namespace engine {

AdSimulationSettings AdSimulationSettings::read(const JsonDocument& doc) {
    AdSimulationSettings settings;
    if (!doc.root().is_object() || !doc.root().contains("ads")) return settings;
    adjson::onlyKeys(doc, "/ads", {"countdown", "primary", "second"});
    const Json& ads = doc.root()["ads"];
    if (ads.contains("countdown")) {
        settings.countdown = adjson::seconds(doc, "/ads/countdown", "countdown");
        // Exactly 1 passes; 0.5 is refused.
        if (settings.countdown < 1.0) doc.fail("/ads/countdown", "countdown", "expected at least 1 second");
    }
    if (ads.contains("primary")) settings.primary = AdFillRules::read(doc, "/ads/primary", "units", {});
    if (ads.contains("second")) {
        // The two init members sit beside the placements but concern the whole network, so the
        // rules reader is told to leave them and they are read below.
        settings.second = AdFillRules::read(doc, "/ads/second", "placements", {"initLatency", "initFailure"});
        const Json& second = ads["second"];
        if (second.contains("initLatency"))
            settings.secondInitLatency = adjson::seconds(doc, "/ads/second/initLatency", "initLatency");
        if (second.contains("initFailure"))
            settings.secondInitFailure = adjson::failure(doc, "/ads/second/initFailure", "initFailure");
    }
    return settings;
}

AdSimulationSettings AdSimulationSettings::load(const std::filesystem::path& file) {
    return read(JsonDocument::load(file, file.string()));
}

}  // namespace engine
