/*
 * Keeps a life's records and marks within fixed counts and byte sizes. Additions go in at the end
 * or replace the newest monthly record, and the list is then thinned until it fits; thinning
 * months also doubles the spacing that later additions keep. Sizes are those of StoryCodec's text,
 * so a change of format shifts when thinning starts. A history rebuilt from stored parts is
 * accepted or refused whole, without thinning.
 */
#include "story/LifeStory.h"

#include <algorithm>
#include <array>

#include "story/StoryCodec.h"

void LifeStory::AddMonth(const Month& month) {
    if (month.month < 0 || month.month > MaxMonth) return;
    if (since_ < 0) since_ = month.month;
    if (!months_.empty()) {
        if (month.month < months_.back().month) return;
        // The newest record stands for the latest month until the spacing
        // since the one before it is reached; then it stays and a new one follows.
        const bool sameMonth = month.month == months_.back().month;
        // With a spacing of 2 and records at 0, 2 and 3, month 4 replaces 3, as 3 - 2 is below 2;
        // month 5 is then added after 4.
        const bool tooClose = months_.size() >= 2 && months_.back().month - months_[months_.size() - 2].month < stride_;
        if (sameMonth || tooClose) {
            monthBytes_ += StoryCodec::MonthSize(month);
            monthBytes_ -= StoryCodec::MonthSize(months_.back());
            // A replacement can lengthen the text, for instance when money gains a digit, so the
            // budget is checked on this path too.
            months_.back() = month;
            while (OverMonthBudget()) ThinMonths();
            return;
        }
    }
    months_.push_back(month);
    monthBytes_ += StoryCodec::MonthSize(month);
    while (OverMonthBudget()) ThinMonths();
}

void LifeStory::AddEvent(Event event) {
    if (event.month < 0 || event.month > MaxMonth || !StoryCodec::ValidKey(event.key)) return;
    if (since_ < 0) since_ = event.month;
    events_.push_back(std::move(event));
    while (OverEventBudget()) ThinEvents();
}

bool LifeStory::Assign(int stride, int since, std::vector<Month> months, std::vector<Event> events) {
    // Months strictly rising, marks in the order they happened.
    const bool monthsInOrder = std::adjacent_find(months.begin(), months.end(), [](const Month& a, const Month& b) {
                                   return b.month <= a.month;
                               }) == months.end();
    const bool eventsInOrder = std::adjacent_find(events.begin(), events.end(), [](const Event& a, const Event& b) {
                                   return b.month < a.month;
                               }) == events.end();
    int first = months.empty() ? MaxMonth : months.front().month;
    if (!events.empty()) first = std::min(first, events.front().month);
    const bool nothing = months.empty() && events.empty();
    const bool sinceFits = nothing ? since >= -1 && since <= MaxMonth : since >= 0 && since <= first;
    if (stride < 1 || stride > MaxMonth || !monthsInOrder || !eventsInOrder || !sinceFits) return false;
    if (months.size() > MonthCapacity || events.size() > EventCapacity) return false;
    // Built aside, so that a refusal leaves the present history as it was.
    LifeStory story;
    story.stride_ = stride;
    story.since_ = since;
    story.months_ = std::move(months);
    story.CountMonthBytes();
    story.events_ = std::move(events);
    if (story.OverMonthBudget() || story.OverEventBudget()) return false;
    *this = std::move(story);
    return true;
}

// Every other record goes, the first and the newest stay.
void LifeStory::ThinMonths() {
    // Needs at least one record. Five keep indexes 0, 2 and 4; four keep 0, 2 and 3, so the newest
    // may stand closer than the doubled spacing.
    std::vector<Month> kept;
    kept.reserve(months_.size() / 2 + 1);
    for (std::size_t i = 0; i + 1 < months_.size(); i += 2) kept.push_back(months_[i]);
    kept.push_back(months_.back());
    months_ = std::move(kept);
    CountMonthBytes();
    stride_ *= 2;
}

void LifeStory::CountMonthBytes() {
    monthBytes_ = 0;
    for (const Month& m : months_) monthBytes_ += StoryCodec::MonthSize(m);
}

// The most frequent kind loses every other mark, its first kept, so rare
// moments (a death, a revival) outlive a run of casino wins.
void LifeStory::ThinEvents() {
    std::array<std::size_t, MarkKinds> counts{};
    for (const Event& e : events_) ++counts[static_cast<std::size_t>(e.kind)];
    const auto most = static_cast<Mark>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    // Counts marks of the chosen kind only, since && skips the increment for others: of five, the
    // second and fourth go. A tie picks the lowest kind. The callers' loop ends only if a pass
    // removes something, which takes two marks of one kind.
    std::size_t seen = 0;
    std::erase_if(events_, [&seen, most](const Event& e) { return e.kind == most && seen++ % 2 == 1; });
}

bool LifeStory::OverMonthBudget() const {
    return months_.size() > MonthCapacity || monthBytes_ > MonthBytes;
}

bool LifeStory::OverEventBudget() const {
    return events_.size() > EventCapacity || StoryCodec::EncodeEvents(events_).size() > EventBytes;
}
