/*
 * Performs one blocking transfer per call: get and post both lead into exchange, which checks the
 * scheme, makes sure libcurl is set up, configures a fresh handle and turns the result into an
 * HttpResponse. Transfer failures are reported as text in the response. Exchanges on different
 * threads share the one-time libcurl setup and the agent name, which a mutex guards.
 */
#include "engine/services/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <utility>

#include <fmt/format.h>

namespace engine {

namespace {

// curl_global_init is not thread-safe, and services start their exchanges from several
// worker threads: the first caller sets libcurl up once for the whole process.
CURLcode curlReady() {
    static std::once_flag once;
    // The result is kept, so a failed setup is reported to later callers as well and is not tried
    // again.
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    return result;
}

// Workers read the agent while the app may set it; it is set once at start, read per exchange.
std::mutex agentMutex;
// Callers must hold agentMutex for as long as they use the returned reference.
std::string& agentName() {
    static std::string name = "engine";
    return name;
}
// Returns a copy, so the lock is released before the transfer begins.
std::string userAgent() {
    const std::lock_guard lock(agentMutex);
    return agentName();
}

// Write target of one transfer. The overflowed flag lets exchange tell a stop caused by the size
// cap from other write errors.
struct BodyBuffer {
    std::string* body;
    std::size_t limit;
    bool overflowed = false;
};

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& buffer = *static_cast<BodyBuffer*>(user);
    const std::size_t bytes = size * count;
    // A chunk is taken whole or not at all: with a limit of 65536 and 65000 bytes held, 536 more
    // fit and 537 stop the transfer.
    if (buffer.body->size() + bytes > buffer.limit) {
        buffer.overflowed = true;
        return 0;  // makes libcurl stop with CURLE_WRITE_ERROR
    }
    buffer.body->append(data, bytes);
    return bytes;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

HttpResponse exchange(std::string_view url, const std::string* postBody, std::string_view contentType,
                      const HttpLimits& limits) {
    HttpResponse response;
    if (!HttpClient::schemeAllowed(url)) {
        response.error = fmt::format("refused URL '{}': only http and https are allowed", url);
        return response;
    }
    if (!HttpClient::prepare(&response.error)) return response;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = "could not create an HTTP request";
        return response;
    }
    // libcurl needs a null-terminated string, which a string_view does not guarantee.
    const std::string target(url);
    BodyBuffer buffer{&response.body, limits.maxBodyBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, target.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeoutMs));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeoutMs));
    // Stops early when the server announces a size over the cap; when no length is announced,
    // appendBody enforces the cap as data arrives.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for DNS time-outs
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &buffer);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    const std::string agent = userAgent();
    curl_easy_setopt(h, CURLOPT_USERAGENT, agent.c_str());

    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    if (postBody) {
        const std::string type = "Content-Type: " + std::string(contentType);
        headers.reset(curl_slist_append(nullptr, type.c_str()));
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
        // libcurl does not copy these bytes, so postBody must stay alive until the transfer has
        // ended.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, postBody->data());
        // With an explicit size, the body may contain zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
    }

    const CURLcode code = curl_easy_perform(h);
    // Read before the result code is checked, so a transfer that breaks off after the headers
    // still reports its status.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    if (code == CURLE_OK) {
        // A 404 is a completed transfer: ok stays false and error reads "HTTP 404", but the body
        // is kept.
        response.ok = response.status >= 200 && response.status < 300;
        if (!response.ok) response.error = fmt::format("HTTP {}", response.status);
        return response;
    }
    // Drops what had arrived so far, so that callers do not take a truncated body for an answer.
    response.body.clear();
    if (buffer.overflowed || code == CURLE_FILESIZE_EXCEEDED)
        response.error = fmt::format("answer larger than {} bytes", limits.maxBodyBytes);
    else if (code == CURLE_OPERATION_TIMEDOUT)
        response.error = fmt::format("no complete answer within {} ms", limits.totalTimeoutMs);
    else
        response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
    return response;
}

}  // namespace

bool HttpClient::prepare(std::string* problem) {
    const CURLcode code = curlReady();
    if (code == CURLE_OK) return true;
    if (problem) *problem = std::string("libcurl could not start: ") + curl_easy_strerror(code);
    return false;
}

void HttpClient::setUserAgent(std::string agent) {
    const std::lock_guard lock(agentMutex);
    agentName() = std::move(agent);
}

bool HttpClient::schemeAllowed(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

HttpResponse HttpClient::get(std::string_view url, const HttpLimits& limits) {
    return exchange(url, nullptr, {}, limits);
}

HttpResponse HttpClient::post(std::string_view url, std::string_view body, std::string_view contentType,
                              const HttpLimits& limits) {
    // exchange reads a null pointer as GET, so even an empty body is passed as a string and goes
    // out as a POST.
    const std::string copy(body);
    return exchange(url, &copy, contentType, limits);
}

}  // namespace engine
