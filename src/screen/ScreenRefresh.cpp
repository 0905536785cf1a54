#include "screen/ScreenRefresh.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

int depth = 0;
// Owners waiting for the end of the batch, each once, in the order first
// marked; a departed owner leaves a null behind.
std::vector<ScreenRefresh::Marks*>& Queue() {
    static std::vector<ScreenRefresh::Marks*> queue;
    return queue;
}

}  // namespace

ScreenRefresh::Batch::Batch() { ++depth; }

// The queue drains while the batch still counts as open: a refresh that
// marks another owner (the screen marking its rows) joins the same drain.
ScreenRefresh::Batch::~Batch() {
    if (depth == 1) FlushQueue();
    --depth;
}

bool ScreenRefresh::IsBatching() { return depth > 0; }

void ScreenRefresh::FlushQueue() {
    auto& queue = Queue();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (Marks* marks = queue[i]) marks->Run();
    }
    queue.clear();
}

ScreenRefresh::Marks::Marks(Refresh refresh) : refresh_(std::move(refresh)) {}

ScreenRefresh::Marks::~Marks() {
    if (!queued_) return;
    auto& queue = Queue();
    std::replace(queue.begin(), queue.end(), this, static_cast<Marks*>(nullptr));
}

void ScreenRefresh::Marks::Mark(unsigned parts) {
    if (!IsBatching()) {
        refresh_(parts);
        return;
    }
    stale_ |= parts;
    if (queued_) return;
    queued_ = true;
    Queue().push_back(this);
}

void ScreenRefresh::Marks::Run() {
    queued_ = false;
    const unsigned parts = std::exchange(stale_, 0u);
    if (parts != 0) refresh_(parts);
}
