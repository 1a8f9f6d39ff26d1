#pragma once
// The services configuration, assets/services.json: where the remote configuration and the
// analytics collector are, how long to wait for them, and the remote configuration's default
// values (which also declare the kind of every key). This is platform configuration: the
// runner may override the endpoints, the game never reads this file.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/JsonDocument.h"
#include "engine/services/HttpClient.h"

namespace engine {

struct RemoteConfigSettings {
    std::string endpoint;  // empty: no fetch is attempted
    HttpLimits limits;
    Json defaults = Json::object();  // key -> default value; its JSON kind is the key's kind
};

struct AnalyticsSettings {
    std::string endpoint;  // empty: events stay in the local event log only
    HttpLimits limits;
    int batchSize = 50;                   // events per upload
    double uploadIntervalSeconds = 30.0;  // between uploads while events keep coming
    double retrySeconds = 5.0;            // first wait after a failed upload, doubled each time
    double maxRetrySeconds = 300.0;
};

struct ServicesConfig {
    RemoteConfigSettings remoteConfig;
    AnalyticsSettings analytics;
    // The whole file, for services that keep their own section in it.
    std::optional<JsonDocument> document;

    // Throws LoadError naming the file, position and field for a malformed file. A missing
    // file gives the settings above (no endpoints) and one warning line.
    static ServicesConfig load(const std::filesystem::path& file, const std::string& displayName);
    static ServicesConfig parse(JsonDocument document);
};

}  // namespace engine
