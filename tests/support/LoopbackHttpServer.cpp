/*
 * Answers HTTP from a background thread that takes one connection at a time: the constructor binds
 * and starts it, Serve accepts, and Handle reads a whole request, stores it, waits out the delay
 * and sends an answer without a body. The test's thread sets the status and delay through atomics
 * and copies the requests under the mutex. Waits are cut into short slices so that the stop flag
 * is noticed and the destructor's join can end.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace testsupport {
namespace {

constexpr int PollMs = 20;

// True can also mean that the peer has hung up, which poll reports as an event; the recv that
// follows then gives 0 or an error.
bool Readable(int fd, const std::atomic<bool>& stop) {
    while (!stop) {
        pollfd entry{fd, POLLIN, 0};
        const int ready = poll(&entry, 1, PollMs);
        if (ready > 0) return true;
        if (ready < 0) return false;
    }
    return false;
}

// Both spellings are 15 characters long with the colon, so the number starts just after that and
// strtoul skips the space before it. Without the header the body counts as empty.
std::size_t ContentLength(const std::string& head) {
    for (const char* name : {"Content-Length:", "content-length:"}) {
        const std::size_t at = head.find(name);
        if (at != std::string::npos) return std::strtoul(head.c_str() + at + 15, nullptr, 10);
    }
    return 0;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(int port) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    // On failure no thread is started and port_ stays 0; the listener_ of -1 is what Listening()
    // and the destructor go by.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0) {
        close(listener_);
        listener_ = -1;
        return;
    }
    // With port 0 the system picks the number during bind, so it has to be read back from the
    // socket.
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because the thread reads listener_ without a lock.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_ = true;
    // Joined before the close, so the thread never polls a closed descriptor.
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
}

int LoopbackHttpServer::FreePort() {
    const LoopbackHttpServer probe;
    return probe.Port();
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::Serve() {
    while (Readable(listener_, stop_)) {
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        Handle(connection);
        close(connection);
    }
}

void LoopbackHttpServer::Handle(int connection) {
    std::string data;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    // The 4 is the blank line that ends the head: a 100-byte head with a Content-Length of 20 is
    // complete at 124 bytes.
    while (headEnd == std::string::npos || data.size() < headEnd + 4 + ContentLength(data.substr(0, headEnd))) {
        if (!Readable(connection, stop_)) return;
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        data.append(buffer, static_cast<std::size_t>(got));
        headEnd = data.find("\r\n\r\n");
    }
    {
        // Stored before the delay, so a test can see the request while its answer is still
        // pending.
        std::lock_guard lock(mutex_);
        requests_.push_back({data.substr(0, headEnd), data.substr(headEnd + 4)});
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs_.load());
    while (!stop_ && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
    }
    const std::string answer = "HTTP/1.1 " + std::to_string(status_.load()) +
                               " Test\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // If the client has already gone, MSG_NOSIGNAL makes this an error return instead of a SIGPIPE
    // that would end the test process.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}

}  // namespace testsupport
