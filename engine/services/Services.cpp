#include "engine/services/Services.h"

#include "engine/core/Services.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/BackgroundTasks.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServicesCore.h"

namespace engine {

InstalledServices installServices(World& world, const ServicesOptions& options) {
    return installServices(world, ServicesConfig::load(options.configFile, "assets/services.json"), options);
}

InstalledServices installServices(World& world, ServicesConfig config, const ServicesOptions& options) {
    if (!options.configUrl.empty()) config.remoteConfig.endpoint = options.configUrl;
    if (!options.analyticsUrl.empty()) config.analytics.endpoint = options.analyticsUrl;

    // The task queue is added last so that it goes first: its workers are joined while every
    // service they might report to still exists.
    auto tasks = std::make_unique<BackgroundTasks>(options.holdClock);
    Services& services = servicesOf(world);
    auto& core = services.emplace<ServicesCore>(*tasks, options.dataDir);
    auto& remote = services.emplace<RemoteConfig>(*tasks, config.remoteConfig, options.dataDir);
    auto& analytics = services.emplace<AnalyticsService>(*tasks, config.analytics, options.dataDir);
    auto& queue = services.add(std::move(tasks));
    return {queue, core, remote, analytics};
}

}  // namespace engine
