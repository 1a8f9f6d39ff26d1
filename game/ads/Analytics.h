#pragma once
// The one door through which the game reports analytics events. Every event carries one
// named string parameter. Logging writes a diagnostic line and hands the event to the
// connected sink (the analytics service once it is up; a recorder in tests); with no sink
// connected the event is only written to the log.
#include <functional>
#include <string>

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

private:
    static Sink& sink();
};

}  // namespace game
