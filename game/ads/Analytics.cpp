/*
 * Passes each event on in a fixed order: log line, attached service, then connected sink. Service
 * and sink are process-wide and optional; without them only the log line remains.
 */
#include "game/ads/Analytics.h"

#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"

namespace game {

// The function-local static is built on first use, so early callers find it ready.
Analytics::Sink& Analytics::sink() {
    static Sink current;
    return current;
}

engine::AnalyticsService*& Analytics::service() {
    static engine::AnalyticsService* current = nullptr;
    return current;
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    engine::Log::info("analytics event " + name + " (" + parameter + " = " + value + ")");
    if (engine::AnalyticsService* s = service()) s->logEvent(name, parameter, value);
    // Copied so that a sink may reconnect or disconnect itself while it handles the event.
    if (Sink current = sink()) current(AnalyticsEvent{name, parameter, value});
}

void Analytics::connect(Sink s) { sink() = std::move(s); }

void Analytics::disconnect() { sink() = nullptr; }

bool Analytics::connected() { return static_cast<bool>(sink()); }

void Analytics::attachService(engine::AnalyticsService* s) { service() = s; }

void Analytics::detachService(const engine::AnalyticsService* s) {
    // A late detach of an old service leaves a newer one attached.
    if (service() == s) service() = nullptr;
}

}  // namespace game
