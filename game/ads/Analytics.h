#pragma once
// The one door through which the game reports analytics events. Every event carries one
// named string parameter. Logging writes a diagnostic line and hands the event to the
// analytics service (which keeps it in the event log and uploads it) and to a connected
// sink (a recorder in tests).
#include <functional>
#include <string>

namespace engine {
class AnalyticsService;
}

namespace game {

struct AnalyticsEvent {
    std::string name;
    std::string parameter;
    std::string value;
};

class Analytics {
public:
    using Sink = std::function<void(const AnalyticsEvent&)>;

    static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);

    // Replaces the sink; an empty function disconnects it.
    static void connect(Sink sink);
    static void disconnect();
    static bool connected();

    // The service of the running app; detach it before it goes.
    static void attachService(engine::AnalyticsService* service);
    static void detachService(const engine::AnalyticsService* service);

private:
    static Sink& sink();
    static engine::AnalyticsService*& service();
};

}  // namespace game
