/*
 * Turns the JSON services configuration into typed settings and refuses the file at the first
 * setting it cannot accept. load() deals with a missing file, then hands the document to parse(),
 * which opens one SectionReader for each of the two sections it finds. A reader checks the
 * section's shape and key names when it is built, then copies values over the built-in defaults,
 * so an absent key keeps its default. The readers refer to the document, so parse() moves it into
 * the result last.
 */
#include "engine/services/ServicesConfig.h"

#include <initializer_list>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

class SectionReader {
public:
    SectionReader(const JsonDocument& doc, std::string pointer, std::initializer_list<std::string_view> known)
        : doc_(doc), pointer_(std::move(pointer)) {
        // value() uses at(), which throws when the section is absent, so parse() tests
        // root.contains() before building a reader.
        const Json& section = value();
        if (!section.is_object()) doc_.fail(pointer_, pointer_.substr(1), "must be an object");
        for (const auto& [key, unused] : section.items()) {
            bool found = false;
            // A misspelt key is an error rather than a setting that quietly keeps its default.
            for (std::string_view k : known) found = found || k == key;
            if (!found) doc_.fail(pointer_ + "/" + key, key, fmt::format("unknown setting '{}'", key));
        }
    }

    const Json& value() const { return doc_.root().at(Json::json_pointer(pointer_)); }

    void text(const char* key, std::string& out) const {
        if (const Json* v = find(key)) {
            if (!v->is_string()) fail(key, "must be a string");
            out = v->get<std::string>();
            // An empty string skips the scheme check because it means there is no endpoint.
            if (!out.empty() && !HttpClient::schemeAllowed(out)) fail(key, "must be an http:// or https:// URL");
        }
    }
    // The range, both ends included, is checked on the double before the cast, since converting a
    // value the target type cannot hold is undefined. A fraction is dropped for whole-number
    // settings: a batchSize of 50.9 becomes 50.
    template <class Number>
    void number(const char* key, Number& out, double minimum, double maximum) const {
        if (const Json* v = find(key)) {
            if (!v->is_number()) fail(key, "must be a number");
            const double d = v->get<double>();
            if (d < minimum || d > maximum) fail(key, fmt::format("must be between {} and {}", minimum, maximum));
            out = static_cast<Number>(d);
        }
    }
    void limits(HttpLimits& out) const {
        number("connectTimeoutMs", out.connectTimeoutMs, 1, 60000);
        number("timeoutMs", out.totalTimeoutMs, 1, 120000);
        number("maxBytes", out.maxBodyBytes, 1, 16 << 20);
    }
    // The pointer leads into the document itself, so it must not be used after the document is
    // moved.
    const Json* find(const char* key) const {
        const Json& section = value();
        auto it = section.find(key);
        return it == section.end() ? nullptr : &*it;
    }
    [[noreturn]] void fail(const char* key, const std::string& message) const {
        doc_.fail(pointer_ + "/" + key, key, message);
    }

private:
    const JsonDocument& doc_;
    std::string pointer_;
};

}  // namespace

// Other top-level sections are not checked here; they stay available through config.document.
ServicesConfig ServicesConfig::parse(JsonDocument document) {
    ServicesConfig config;
    const Json& root = document.root();
    if (!root.is_object()) document.fail("", "", "the services configuration must be an object");

    if (root.contains("remoteConfig")) {
        SectionReader remote(document, "/remoteConfig",
                             {"endpoint", "connectTimeoutMs", "timeoutMs", "maxBytes", "defaults"});
        remote.text("endpoint", config.remoteConfig.endpoint);
        remote.limits(config.remoteConfig.limits);
        if (const Json* defaults = remote.find("defaults")) {
            if (!defaults->is_object()) remote.fail("defaults", "must be an object of key: default value");
            // Null, arrays and nested objects are refused, as each default also fixes its key's
            // kind.
            for (const auto& [key, value] : defaults->items())
                if (!value.is_string() && !value.is_number() && !value.is_boolean())
                    document.fail("/remoteConfig/defaults/" + key, key, "a default must be a string, a number or true/false");
            config.remoteConfig.defaults = *defaults;
        }
    }
    if (root.contains("analytics")) {
        SectionReader analytics(document, "/analytics",
                                {"endpoint", "connectTimeoutMs", "timeoutMs", "maxBytes", "batchSize",
                                 "uploadIntervalSeconds", "retrySeconds", "maxRetrySeconds"});
        AnalyticsSettings& a = config.analytics;
        analytics.text("endpoint", a.endpoint);
        analytics.limits(a.limits);
        analytics.number("batchSize", a.batchSize, 1, 1000);
        analytics.number("uploadIntervalSeconds", a.uploadIntervalSeconds, 0, 86400);
        // The wait is doubled after a failure, and a zero would stay zero, hence the lower bound.
        analytics.number("retrySeconds", a.retrySeconds, 0.1, 86400);
        analytics.number("maxRetrySeconds", a.maxRetrySeconds, 0.1, 86400);
    }
    config.document = std::move(document);
    return config;
}

ServicesConfig ServicesConfig::load(const std::filesystem::path& file, const std::string& displayName) {
    std::error_code ec;
    // With the error code overload a path that cannot be examined does not throw and counts as
    // missing.
    if (!std::filesystem::exists(file, ec)) {
        Log::warning(fmt::format("{}: no services configuration; the remote configuration and analytics uploads are off",
                                 displayName));
        return {};
    }
    return parse(JsonDocument::load(file, displayName));
}

}  // namespace engine
