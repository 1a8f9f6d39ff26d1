/*
 * Fetches a JSON document in a background task and serves typed values from it, falling back from
 * the server's answer to the cached copy and then to the declared defaults. start gives the task
 * copies of what it needs, obtain produces a full set of values, and complete swaps that set in
 * and runs the waiting callbacks. The getters then fall back key by key when a value is absent or
 * of the wrong kind. The members have no lock, so fetches, completion and getters must share one
 * thread.
 */
#include "engine/services/RemoteConfig.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/services/BackgroundTasks.h"
#include "engine/services/HttpClient.h"

namespace engine {

namespace {

const char* kindName(const Json& v) {
    if (v.is_boolean()) return "true/false";
    // Must come before is_number, which is true for integers as well.
    if (v.is_number_integer()) return "an integer";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_object()) return "an object";
    if (v.is_array()) return "an array";
    return "null";
}

// A float default accepts any number; every other kind must match exactly.
bool sameKind(const Json& value, const Json& declared) {
    if (declared.is_boolean()) return value.is_boolean();
    if (declared.is_number_float()) return value.is_number();
    // Float defaults were handled above, so this one is an integer: a default of 5 accepts 7 but
    // not 7.5.
    if (declared.is_number()) return value.is_number_integer();
    if (declared.is_string()) return value.is_string();
    // A default that is an object, an array or null puts no constraint on the value.
    return true;
}

std::optional<Json> readDocument(const std::filesystem::path& file, std::size_t maxBytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Asks for one byte more than allowed so that an oversized file shows itself: with maxBytes at
    // 4, a count of 5 means too large, while 4 is accepted.
    std::string text(maxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (static_cast<std::size_t>(in.gcount()) > maxBytes) return std::nullopt;
    text.resize(static_cast<std::size_t>(in.gcount()));
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

// Written beside and renamed over, so that a kill never leaves half a cache.
bool writeAtomically(const std::filesystem::path& file, const std::string& text) {
    const auto temp = std::filesystem::path(file.string() + ".tmp");
    {
        // The inner scope closes the stream before the rename, since some platforms refuse to
        // rename an open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings out write errors, such as a full disk, while the old cache is still in
        // place.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

}  // namespace

// What the task hands back: a complete set of values and where it came from. A problem can
// accompany usable values, as when the cache is used after a failed fetch.
struct RemoteConfig::Outcome {
    ConfigOrigin origin = ConfigOrigin::Default;
    Json values;
    std::string problem;  // why no fresh values were used
    std::string cacheProblem;
};

// The getters have the defaults to read until a fetch completes. They are copied from settings_
// because the parameter has already been moved from.
RemoteConfig::RemoteConfig(BackgroundTasks& tasks, RemoteConfigSettings settings, std::filesystem::path dataDir)
    : tasks_(tasks), settings_(std::move(settings)), dataDir_(std::move(dataDir)), values_(settings_.defaults) {}

// Returns an empty string for an acceptable document. One mismatched key rejects the whole
// document, while keys with no declared default pass unchecked.
std::string RemoteConfig::validate(const Json& document, const Json& declaredDefaults) {
    if (!document.is_object()) return fmt::format("the answer is {}, not a JSON object", kindName(document));
    for (const auto& [key, value] : document.items()) {
        auto declared = declaredDefaults.find(key);
        if (declared != declaredDefaults.end() && !sameKind(value, *declared))
            return fmt::format("key \"{}\" is {}, expected {}", key, kindName(value), kindName(*declared));
    }
    return {};
}

// Runs inside the background task, so it works from its arguments alone and reports problems in
// the outcome instead of logging them.
RemoteConfig::Outcome RemoteConfig::obtain(const RemoteConfigSettings& settings, const std::filesystem::path& cache,
                                           std::string offlineReason) {
    Outcome out;
    if (!offlineReason.empty()) {
        out.problem = std::move(offlineReason);
    } else if (settings.endpoint.empty()) {
        out.problem = "no endpoint is configured";
    } else {
        HttpResponse response = HttpClient::get(settings.endpoint, settings.limits);
        if (!response.ok) {
            out.problem = fmt::format("{}: {}", settings.endpoint, response.error);
        } else {
            Json doc = Json::parse(response.body, nullptr, false);
            std::string invalid = doc.is_discarded() ? "the answer is not JSON" : validate(doc, settings.defaults);
            if (invalid.empty()) {
                out.origin = ConfigOrigin::Remote;
                out.values = std::move(doc);
                // A failed cache write does not cost the fresh values; it is only reported beside
                // them.
                if (!writeAtomically(cache, out.values.dump(2)))
                    out.cacheProblem = fmt::format("cannot write the cache {}", cache.string());
                return out;
            }
            out.problem = fmt::format("{}: {}", settings.endpoint, invalid);
        }
    }
    // The cache is validated again because the file may be damaged or may date from a time when
    // other defaults were declared.
    if (auto cached = readDocument(cache, settings.limits.maxBodyBytes);
        cached && validate(*cached, settings.defaults).empty()) {
        out.origin = ConfigOrigin::Cached;
        out.values = std::move(*cached);
    } else {
        out.origin = ConfigOrigin::Default;
        out.values = settings.defaults;
    }
    return out;
}

void RemoteConfig::fetch(std::function<void()> finished) { start({}, std::move(finished)); }

void RemoteConfig::fetchOffline(std::string reason, std::function<void()> finished) {
    // An empty reason would tell obtain to go to the network, so a fixed text replaces it.
    start(reason.empty() ? std::string("the services are not available") : std::move(reason), std::move(finished));
}

void RemoteConfig::start(std::string offlineReason, std::function<void()> finished) {
    // A call made during a running fetch joins it: its callback waits for that outcome, and its
    // offline reason is not used.
    if (finished) waiting_.push_back(std::move(finished));
    if (fetching_) return;
    fetching_ = true;
    // The job captures copies and not this, so it shares no members with the object while it runs;
    // only the completion callable touches them.
    tasks_.run<Outcome>(
        [settings = settings_, cache = cacheFile(), reason = std::move(offlineReason)]() mutable {
            return obtain(settings, cache, std::move(reason));
        },
        [this](Outcome outcome) { complete(std::move(outcome)); });
}

void RemoteConfig::complete(Outcome outcome) {
    fetching_ = false;
    if (!outcome.problem.empty())
        Log::warning(fmt::format("remote configuration not fetched ({}); {}", outcome.problem,
                                 outcome.origin == ConfigOrigin::Cached ? "the cached values stay in force"
                                                                        : "the default values stay in force"));
    if (!outcome.cacheProblem.empty()) Log::warning("remote configuration: " + outcome.cacheProblem);
    origin_ = outcome.origin;
    values_ = std::move(outcome.values);
    // The warnings were about the old values, so each key may warn once more about the new ones.
    warnedKeys_.clear();
    if (handler_) handler_(origin_);
    // The list is moved out, and fetching_ is already false, so a callback may start another
    // fetch: its entry goes into the emptied waiting_ and not into the vector being walked.
    auto finished = std::move(waiting_);
    waiting_.clear();
    for (auto& fn : finished) fn();
}

// Returns null for a missing key, silently, and for a value of the wrong kind, with one warning
// per key until the next completed fetch. The pointer refers into values_, so it must not be kept
// past that point.
const Json* RemoteConfig::lookup(std::string_view key, bool (Json::*isKind)() const noexcept, const char* kind) {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    if ((*it.*isKind)()) return &*it;
    if (warnedKeys_.insert(std::string(key)).second)
        Log::warning(fmt::format("remote configuration key \"{}\" is {}, not {}; its default is used", key,
                                 kindName(*it), kind));
    return nullptr;
}

bool RemoteConfig::getBool(std::string_view key, bool fallback) {
    const Json* v = lookup(key, &Json::is_boolean, "true/false");
    return v ? v->get<bool>() : fallback;
}

int RemoteConfig::getInt(std::string_view key, int fallback) {
    const Json* v = lookup(key, &Json::is_number_integer, "an integer");
    if (!v) return fallback;
    // Read wide first so the range can be checked: 3000000000 exceeds INT32_MAX, so the caller
    // gets the fallback and not a wrapped number.
    const auto wide = v->get<long long>();
    if (wide < INT32_MIN || wide > INT32_MAX) {
        if (warnedKeys_.insert(std::string(key)).second)
            Log::warning(fmt::format("remote configuration key \"{}\" is out of range; its default is used", key));
        return fallback;
    }
    return static_cast<int>(wide);
}

float RemoteConfig::getFloat(std::string_view key, float fallback) {
    // Integers pass this test too, so a value written as 2 reads as 2.0.
    const Json* v = lookup(key, &Json::is_number, "a number");
    return v ? v->get<float>() : fallback;
}

std::string RemoteConfig::getString(std::string_view key, std::string_view fallback) {
    const Json* v = lookup(key, &Json::is_string, "a string");
    return v ? v->get<std::string>() : std::string(fallback);
}

}  // namespace engine
