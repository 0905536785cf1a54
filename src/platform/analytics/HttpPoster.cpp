/*
 * Checks the address, performs one blocking POST with libcurl and reduces the outcome to an
 * Answer. Failures below HTTP fill the error text, while an HTTP reply of whatever status fills
 * the status instead. The caller's cancel flag is polled through curl's progress callback during
 * the transfer.
 */
#include "platform/analytics/HttpPoster.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform {
namespace {

constexpr std::size_t MaxUrlLength = 2048;

void InitCurlOnce() {
    // Global setup must run once before handles are made; call_once also holds back a second
    // thread until the first has finished it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The answer's body is not needed; reading it keeps curl from printing it.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

int Progress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero result makes curl abort the transfer, which Post then reports as an error.
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

// So 503 and 429 are tried again, while 404 is final, and so is 302, because redirects are not
// followed.
bool HttpPoster::Answer::Retryable() const {
    if (!error.empty()) return true;
    return status == 408 || status == 429 || status >= 500 || status < 200;
}

bool HttpPoster::IsAllowedUrl(const std::string& url) {
    if (url.size() > MaxUrlLength) return false;
    for (char c : url) {
        // Bytes above 127 are refused either way: where char is signed they are negative and fall
        // under the first test, otherwise under the second.
        if (c <= ' ' || c >= 127 || c == '"' || c == '\\') return false;
    }
    // The prefix alone is 8 characters, so at least one more must follow.
    if (StartsWith(url, "https://")) return url.size() > 8;
    // No user part either: "http://localhost:1@elsewhere/" goes elsewhere.
    if (url.find('@') != std::string::npos) return false;
    // The colon or slash after the host is part of the match; otherwise a longer host name merely
    // beginning with "localhost" would pass.
    return StartsWith(url, "http://127.0.0.1:") || StartsWith(url, "http://127.0.0.1/") ||
           StartsWith(url, "http://localhost:") || StartsWith(url, "http://localhost/");
}

HttpPoster::Answer HttpPoster::Post(const Request& request, const std::atomic<bool>& cancel) {
    Answer answer;
    if (!IsAllowedUrl(request.url)) {
        // Being an error text, this counts as retryable, so the uploader keeps the batch in its
        // folder.
        answer.error = "the collector address is not https://";
        return answer;
    }
    InitCurlOnce();
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        answer.error = "cannot start libcurl";
        return answer;
    }
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    // No "100 continue" round trip: the collector takes the body at once.
    headers = curl_slist_append(headers, "Expect:");
    if (!request.bearer.empty()) {
        // curl copies the header text, so the temporary string may go away after the call.
        headers = curl_slist_append(headers, ("Authorization: Bearer " + request.bearer).c_str());
    }
    // Ownership is taken after the last append, when the head of the list is final.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerList(headers, curl_slist_free_all);
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect could lead to an address that IsAllowedUrl never saw.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList.get());
    // curl keeps only the pointer, so the body must outlive the transfer; the explicit size means
    // it is not measured up to a zero byte.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, request.connectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, request.timeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Discard);
    // Despite its name this has to be 0, or Progress is not called and cancel goes unnoticed.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));
    const CURLcode code = curl_easy_perform(handle);
    if (code != CURLE_OK) {
        answer.error = curl_easy_strerror(code);
        return answer;
    }
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &answer.status);
    return answer;
}

}  // namespace platform
