#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A plain HTTP server on 127.0.0.1 for the uploader's tests: it takes one
// request a connection, keeps what came, and answers with the status it is
// told, after the delay it is told. Port 0 takes a free port.
class LoopbackHttpServer {
public:
    struct Request {
        std::string head;
        std::string body;
    };

    explicit LoopbackHttpServer(int port = 0);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool Listening() const { return listener_ >= 0; }
    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/batches"; }

    void AnswerWith(int status) { status_ = status; }
    void DelayAnswersBy(int milliseconds) { delayMs_ = milliseconds; }
    std::vector<Request> Requests() const;

    // A port nothing listens on (it was free a moment ago).
    static int FreePort();

private:
    void Serve();
    void Handle(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> status_{200};
    std::atomic<int> delayMs_{0};
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace testsupport
