#pragma once

#include <functional>

// Batches the screen's refreshes that follow changes of the money, the stats
// and the choices. Inside a batch a change only marks what it made stale, and
// each owner refreshes once, for everything marked, when the outermost batch
// closes: a month that moves the money eleven times redraws the rows once.
// Outside a batch a change refreshes at once, so nothing reads stale state
// between batches.
class ScreenRefresh {
public:
    // Holds the refreshes back while it lives: one frame's clock, a purchase,
    // a revival, a reward.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // What of one owner's view is stale, as bits the owner defines; a member
    // of the owner, so it leaves the queue when the owner goes.
    class Marks {
    public:
        using Refresh = std::function<void(unsigned parts)>;

        explicit Marks(Refresh refresh);
        ~Marks();
        Marks(const Marks&) = delete;
        Marks& operator=(const Marks&) = delete;

        // Refreshes the parts now outside a batch; inside one, joins them to
        // the owner's single refresh at the end.
        void Mark(unsigned parts);

    private:
        friend class ScreenRefresh;
        void Run();

        Refresh refresh_;
        unsigned stale_ = 0;
        bool queued_ = false;
    };

    static bool IsBatching();

private:
    static void FlushQueue();
};
