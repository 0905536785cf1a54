#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// How a life went, as the archive card draws it: one record a month of the
// money, health, mood and main work, and one mark for each thing that
// happened. Months are counted from the birth date. The history is bounded:
// when it outgrows its budget it is thinned evenly (every other monthly
// record goes and the spacing doubles; of the marks, every other one of the
// most frequent kind), so a whole long life stays within a few kilobytes.
class LifeStory {
public:
    enum class Mark : std::uint8_t {
        Promotion = 0,
        Home = 1,
        Car = 2,
        Study = 3,
        Bankruptcy = 4,
        Death = 5,
        Revival = 6,
        Casino = 7,
        Phone = 8,
        Win = 9,
    };
    static constexpr int MarkKinds = 10;

    struct Month {
        int month = 0;
        std::int64_t money = 0;
        int health = 0;  // whole points, 0 to 100
        int mood = 0;
        int work = -1;  // the main work's list index, -1 for none
        friend bool operator==(const Month&, const Month&) = default;
    };

    struct Event {
        int month = 0;
        Mark kind = Mark::Promotion;
        // An amount (a casino win), a code (the way a life ended), or 0.
        std::int64_t amount = 0;
        // The text key that names what happened (a work, a home), or empty.
        std::string key;
        friend bool operator==(const Event&, const Event&) = default;
    };

    // The budget: records kept, and the bytes their stored text may take.
    static constexpr std::size_t MonthCapacity = 192;
    static constexpr std::size_t EventCapacity = 96;
    static constexpr std::size_t MonthBytes = 4608;
    static constexpr std::size_t EventBytes = 2048;
    // The longest life a history is kept for, in months (a maximum age of
    // 150 years and then some); records past it are outside input.
    static constexpr int MaxMonth = 12 * 200;

    // The monthly records, oldest first, at least `stride` months apart but
    // for the newest, which always shows the latest month.
    const std::vector<Month>& Months() const { return months_; }
    const std::vector<Event>& Events() const { return events_; }
    int Stride() const { return stride_; }
    // The month the history began in; -1 while it holds nothing.
    int SinceMonth() const { return since_; }
    // A new life begins at 18 (the store's default birth date): a history
    // begun by then tells the whole life, a later one only from then on.
    static constexpr int LifeStartMonth = 18 * 12;
    bool FromStart() const { return since_ >= 0 && since_ <= LifeStartMonth; }

    // A record of a month; one of the same month as the newest replaces it.
    // A month older than the newest is ignored.
    void AddMonth(const Month& month);
    void AddEvent(Event event);
    // Builds a history from stored parts, as it was kept; false when they do
    // not make one (out of order, out of range or over the budget).
    bool Assign(int stride, int since, std::vector<Month> months, std::vector<Event> events);
    bool Empty() const { return months_.empty() && events_.empty(); }

private:
    void ThinMonths();
    void ThinEvents();
    bool OverMonthBudget() const;
    bool OverEventBudget() const;

    // Keeps monthBytes_, the months' stored size, true to months_.
    void CountMonthBytes();

    int stride_ = 1;
    int since_ = -1;
    std::vector<Month> months_;
    // Counted as records come and go, so a month's record is not encoded
    // twice to learn whether it fits.
    std::size_t monthBytes_ = 0;
    std::vector<Event> events_;
};
