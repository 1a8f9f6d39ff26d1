/*
 * Reads from a JSON section how test ad requests turn out, and looks the outcome up by id. read()
 * checks member names first, takes the section's latency into the defaults, then builds each id's
 * outcome on a copy of those defaults. The adjson helpers address values by JSON pointer, so that
 * an error can name the exact place.
 */
#include "engine/services/AdFillRules.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace adjson {

// at() throws when the pointer leads nowhere, so optional members are tested with contains()
// before they are read.
const Json& at(const JsonDocument& doc, const std::string& pointer) {
    return doc.root().at(Json::json_pointer(pointer));
}

double seconds(const JsonDocument& doc, const std::string& pointer, const std::string& field) {
    const Json& v = at(doc, pointer);
    if (!v.is_number()) doc.fail(pointer, field, "expected a number of seconds");
    const double s = v.get<double>();
    // Both ends are allowed: 0 and 600 pass.
    if (!std::isfinite(s) || s < 0.0 || s > 600.0) doc.fail(pointer, field, "expected seconds between 0 and 600");
    return s;
}

AdFailure failure(const JsonDocument& doc, const std::string& pointer, const std::string& field) {
    const Json& v = at(doc, pointer);
    if (v.is_string())
        if (auto f = adFailureFromData(v.get<std::string>())) return *f;
    // No value is returned after this, so the function depends on fail() not returning.
    doc.fail(pointer, field, "expected one of: " + std::string(adFailureDataNames()));
}

void onlyKeys(const JsonDocument& doc, const std::string& pointer, std::initializer_list<std::string_view> keys,
              std::initializer_list<std::string_view> extraKeys) {
    const Json& object = at(doc, pointer);
    if (!object.is_object()) doc.fail(pointer, "", "expected an object");
    for (const auto& [key, value] : object.items()) {
        const auto known = [&](std::initializer_list<std::string_view> list) {
            return std::find(list.begin(), list.end(), key) != list.end();
        };
        if (!known(keys) && !known(extraKeys)) doc.fail(pointer + "/" + escapeToken(key), key, "unknown member");
    }
}

// Escapes a key for use in a JSON pointer, where a slash separates levels: "a/b~c" becomes
// "a~1b~0c". Going character by character keeps the added tildes from being escaped again.
std::string escapeToken(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

}  // namespace adjson

// An empty id is refused before the lookup, though it keeps the default latency. An id without an
// entry of its own gets the defaults.
AdOutcome AdFillRules::outcomeFor(std::string_view id) const {
    if (id.empty()) {
        AdOutcome never = defaults;
        never.fills = false;
        never.failure = AdFailure::InvalidRequest;
        return never;
    }
    if (auto it = byId_.find(std::string(id)); it != byId_.end()) return it->second;
    return defaults;
}

AdFillRules AdFillRules::read(const JsonDocument& doc, const std::string& pointer, std::string_view idsKey,
                              std::initializer_list<std::string_view> extraKeys) {
    AdFillRules rules;
    adjson::onlyKeys(doc, pointer, {"latency", idsKey}, extraKeys);
    const Json& section = adjson::at(doc, pointer);
    // Must come before the ids, as each starts from these defaults: with a section latency of 2,
    // an id that sets only "fill" also takes 2 seconds.
    if (section.contains("latency")) rules.defaults.latency = adjson::seconds(doc, pointer + "/latency", "latency");
    const std::string idsKeyText(idsKey);
    if (!section.contains(idsKeyText)) return rules;
    const std::string idsPointer = pointer + "/" + idsKeyText;
    const Json& ids = adjson::at(doc, idsPointer);
    if (!ids.is_object()) doc.fail(idsPointer, idsKeyText, "expected an object of ids");
    for (const auto& [id, entry] : ids.items()) {
        const std::string at = idsPointer + "/" + adjson::escapeToken(id);
        // Rejected because outcomeFor() answers an empty id before it looks at the entries, so
        // such an entry would have no effect.
        if (id.empty()) doc.fail(at, idsKeyText, "an empty id never loads and cannot be configured");
        adjson::onlyKeys(doc, at, {"fill", "latency", "failure", "showFailure", "showFailsAfter"});
        AdOutcome outcome = rules.defaults;
        if (entry.contains("fill")) {
            if (!entry["fill"].is_boolean()) doc.fail(at + "/fill", "fill", "expected true or false");
            outcome.fills = entry["fill"].get<bool>();
        }
        if (entry.contains("latency")) outcome.latency = adjson::seconds(doc, at + "/latency", "latency");
        if (entry.contains("failure")) {
            outcome.failure = adjson::failure(doc, at + "/failure", "failure");
            // Naming a failure implies no fill, unless "fill" is given: {"failure": "timeout"}
            // does not fill, while adding "fill": true keeps it filling.
            outcome.fills = entry.contains("fill") ? outcome.fills : false;
        }
        if (entry.contains("showFailure")) outcome.showFailure = adjson::failure(doc, at + "/showFailure", "showFailure");
        if (entry.contains("showFailsAfter"))
            outcome.showFailsAfter = adjson::seconds(doc, at + "/showFailsAfter", "showFailsAfter");
        rules.set(id, outcome);
    }
    return rules;
}

}  // namespace engine
