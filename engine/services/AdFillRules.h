#pragma once
// How a test network answers the requests for one ad unit (or placement): whether it fills,
// after how long, why not, and whether a show breaks off. By default every non-empty id fills
// after the network's latency and an empty id never loads.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/JsonDocument.h"
#include "engine/services/AdFailure.h"

namespace engine {

struct AdOutcome {
    bool fills = true;
    double latency = 0.5;                  // seconds of real time until the load answers
    AdFailure failure = AdFailure::NoFill;  // the answer when it does not fill
    std::optional<AdFailure> showFailure;   // a show of this ad breaks off with this ...
    double showFailsAfter = 1.0;           // ... that many seconds after it started
};

class AdFillRules {
public:
    AdOutcome defaults;

    AdOutcome outcomeFor(std::string_view id) const;
    void set(std::string id, const AdOutcome& outcome) { byId_[std::move(id)] = outcome; }

    // Reads a network's section: { "latency": s, "<idsKey>": { "<id>": { "fill": bool,
    // "latency": s, "failure": "no fill", "showFailure": "video player error",
    // "showFailsAfter": s } } }. Members listed in `extraKeys` are left to the caller.
    // Throws LoadError naming the file, position and field of anything wrong.
    static AdFillRules read(const JsonDocument& doc, const std::string& pointer, std::string_view idsKey,
                            std::initializer_list<std::string_view> extraKeys);

private:
    std::unordered_map<std::string, AdOutcome> byId_;
};

// Helpers shared by the readers of the ads section.
namespace adjson {
const Json& at(const JsonDocument& doc, const std::string& pointer);
double seconds(const JsonDocument& doc, const std::string& pointer, const std::string& field);
AdFailure failure(const JsonDocument& doc, const std::string& pointer, const std::string& field);
void onlyKeys(const JsonDocument& doc, const std::string& pointer, std::initializer_list<std::string_view> keys,
              std::initializer_list<std::string_view> extraKeys = {});
std::string escapeToken(std::string_view key);
}  // namespace adjson

}  // namespace engine
