#pragma once

#include <atomic>
#include <string>

namespace platform {

// One JSON POST through libcurl, for a worker thread: bounded in time, and
// abandoned as soon as `cancel` turns true.
class HttpPoster {
public:
    struct Request {
        std::string url;
        std::string body;
        // Sent as "Authorization: Bearer KEY" when not empty; never logged.
        std::string bearer;
        long connectTimeoutSeconds = 10;
        long timeoutSeconds = 30;
    };
    struct Answer {
        long status = 0;    // the HTTP status; 0 when none came
        std::string error;  // what went wrong below HTTP; empty otherwise
        bool Ok() const { return error.empty() && status >= 200 && status < 300; }
        // Worth another try later: no answer, a timeout, or a server in trouble.
        bool Retryable() const;
    };

    static Answer Post(const Request& request, const std::atomic<bool>& cancel);
    // Plain HTTP only to this machine (tests, a local collector); HTTPS elsewhere.
    static bool IsAllowedUrl(const std::string& url);
};

}  // namespace platform
