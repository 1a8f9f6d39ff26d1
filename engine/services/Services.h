#pragma once
// Puts the outside services in a world: the background task queue, the services core, the
// remote configuration and analytics, configured from the services configuration with the
// runner's overrides.
#include <filesystem>
#include <string>

#include "engine/services/ServicesConfig.h"

namespace engine {

class World;
class BackgroundTasks;
class ServicesCore;
class RemoteConfig;
class AnalyticsService;

struct ServicesOptions {
    std::filesystem::path configFile;  // assets/services.json
    std::filesystem::path dataDir;     // caches and the event log
    std::string configUrl;             // overrides the remote configuration's endpoint when set
    std::string analyticsUrl;          // overrides the analytics collector when set
    bool holdClock = false;            // headless: the frame waits for the network (reproducible runs)
};

struct InstalledServices {
    BackgroundTasks& tasks;
    ServicesCore& core;
    RemoteConfig& remoteConfig;
    AnalyticsService& analytics;
};

// Throws LoadError for a malformed services configuration.
InstalledServices installServices(World& world, const ServicesOptions& options);
// With the configuration already read (options.configFile is not read again).
InstalledServices installServices(World& world, ServicesConfig config, const ServicesOptions& options);

}  // namespace engine
