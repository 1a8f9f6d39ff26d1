#pragma once
// The remote configuration: one JSON object of key -> value fetched over HTTP from the
// services configuration's endpoint. A fetch runs on a worker thread; its completion is
// delivered on the main thread with the origin of the values now in force:
//   2  fresh values arrived from the server,
//   1  the fetch failed and the last good document (cached in the data folder) is used,
//   0  neither: the default values of the services configuration.
//
// Remote input is typed and bounded: an answer is accepted only when it is a JSON object no
// larger than the size cap whose declared keys (those with a default) hold values of their
// declared kind. Anything else is reported in one warning line and treated as a failed fetch.
// Typed reads give the caller's fallback for an absent key, and for a value of another kind
// (with one warning naming the key).
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/JsonDocument.h"
#include "engine/services/ServicesConfig.h"

namespace engine {

class BackgroundTasks;

enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

class RemoteConfig {
public:
    using FetchCompleted = std::function<void(ConfigOrigin)>;

    RemoteConfig(BackgroundTasks& tasks, RemoteConfigSettings settings, std::filesystem::path dataDir);

    void setFetchCompleted(FetchCompleted handler) { handler_ = std::move(handler); }
    // Starts a fetch; the handler, then `finished`, run on the main thread when it is over.
    // A fetch asked for while one is running is folded into it.
    void fetch(std::function<void()> finished = {});
    // Completes like a failed fetch without asking the server (the services are not up).
    void fetchOffline(std::string reason, std::function<void()> finished = {});
    bool fetching() const { return fetching_; }

    ConfigOrigin origin() const { return origin_; }
    const Json& values() const { return values_; }
    const RemoteConfigSettings& settings() const { return settings_; }
    // For the next fetch.
    void setLimits(const HttpLimits& limits) { settings_.limits = limits; }
    std::filesystem::path cacheFile() const { return dataDir_ / "remote_config.json"; }

    bool getBool(std::string_view key, bool fallback);
    int getInt(std::string_view key, int fallback);
    float getFloat(std::string_view key, float fallback);
    std::string getString(std::string_view key, std::string_view fallback);

    // An error message when `document` is not an acceptable configuration, else empty.
    static std::string validate(const Json& document, const Json& declaredDefaults);

private:
    struct Outcome;
    static Outcome obtain(const RemoteConfigSettings& settings, const std::filesystem::path& cache, std::string offlineReason);
    void start(std::string offlineReason, std::function<void()> finished);
    void complete(Outcome outcome);
    const Json* lookup(std::string_view key, bool (Json::*isKind)() const noexcept, const char* kindName);

    BackgroundTasks& tasks_;
    RemoteConfigSettings settings_;
    std::filesystem::path dataDir_;
    FetchCompleted handler_;
    std::vector<std::function<void()>> waiting_;
    bool fetching_ = false;
    ConfigOrigin origin_ = ConfigOrigin::Default;
    Json values_;
    std::set<std::string, std::less<>> warnedKeys_;
};

}  // namespace engine
