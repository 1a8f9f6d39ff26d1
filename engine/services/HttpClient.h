#pragma once
// One HTTP(S) exchange over libcurl, run to completion on the calling thread (services call it
// from their worker threads). Only http and https are spoken, redirects included, so that a
// server cannot send the client to a file: or any other scheme. Every exchange is bounded: a
// connect time-out, a total time-out and a cap on the size of the answer.
#include <string>
#include <string_view>

namespace engine {

struct HttpLimits {
    int connectTimeoutMs = 2000;
    int totalTimeoutMs = 5000;
    std::size_t maxBodyBytes = 64 * 1024;
    int maxRedirects = 3;
};

struct HttpResponse {
    bool ok = false;       // a complete answer with a 2xx status, within the limits
    long status = 0;       // the HTTP status, 0 when there was no answer
    std::string body;
    std::string error;     // why it failed, for a log line: "HTTP 404", "timed out after 5000 ms", ...
};

class HttpClient {
public:
    // The URL must start with http:// or https://; anything else fails without a request.
    static HttpResponse get(std::string_view url, const HttpLimits& limits);
    static HttpResponse post(std::string_view url, std::string_view body, std::string_view contentType,
                             const HttpLimits& limits);

    static bool schemeAllowed(std::string_view url);
    // Sets libcurl up for the process; safe to call from any thread, any number of times.
    // Returns false (with the reason) when libcurl cannot start.
    static bool prepare(std::string* problem = nullptr);
    // The product name servers see; the app sets it once before any service starts.
    static void setUserAgent(std::string agent);
};

}  // namespace engine
