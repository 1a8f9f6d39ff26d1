/*
 * Brings analytics up in three steps: onStart finds the services and starts the check, the check's
 * callback posts the answer to BackgroundTasks, and the posted task runs dependenciesChecked.
 */
#include "game/ads/Analytics_Ini.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/BackgroundTasks.h"

namespace game {

namespace {

void dependenciesChecked(engine::AnalyticsService& service, engine::AnalyticsDependencyStatus status) {
    // Comes before the status test so that it applies to failures too; bringUp() runs only for
    // Available.
    service.setCollectionEnabled(true);
    if (status == engine::AnalyticsDependencyStatus::Available) {
        engine::Log::info("Analytics initialised");
        service.bringUp();
    } else {
        engine::Log::error(std::string("Could not resolve all analytics dependencies: ") +
                           engine::dependencyStatusName(status));
    }
}

}  // namespace

void Analytics_Ini::onStart() {
    auto* service = services().get<engine::AnalyticsService>();
    auto* tasks = services().get<engine::BackgroundTasks>();
    // Both are needed: without the queue the answer could not be handed over, so the check is not
    // started.
    if (!service || !tasks) {
        engine::Log::warning("Analytics_Ini: no analytics service in this run");
        return;
    }
    // The service and the task queue belong to the world, which outlives every frame that
    // could deliver the answer.
    service->checkDependencies([service, tasks](engine::AnalyticsDependencyStatus status) {
        tasks->post([service, status] { dependenciesChecked(*service, status); });
    });
}

}  // namespace game
