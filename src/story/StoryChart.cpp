/*
 * Turns a life's history into placed labels, dot buttons and drawn lines. Show stores the story
 * and has Span work out the month and money ranges first, because the month-to-x and
 * money-to-height conversions divide by them. PlaceDots then groups the marks into dots_ by
 * column, and ClickDot moves the selection through those groups. The selection is an index into
 * the story's events, shared by the caption and the highlighted mark line. Placement works in
 * layout units, and Draw scales them to the screen rectangle.
 */
#include "story/StoryChart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/F.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizationController.h"
#include "story/StoryMarkText.h"

using platform::Color;
using platform::Rect;
using platform::Renderer;
using platform::Vec2;
using Mark = LifeStory::Mark;

namespace {

// A dot shows the weightiest of its marks.
constexpr std::array<Mark, LifeStory::MarkKinds> Weight{Mark::Death, Mark::Win,  Mark::Revival, Mark::Bankruptcy,
                                                        Mark::Promotion, Mark::Home, Mark::Car, Mark::Study,
                                                        Mark::Phone, Mark::Casino};

// The position in Weight, so a lower rank is a weightier mark: Death is 0 and Casino is 9.
int Rank(Mark kind) { return static_cast<int>(std::find(Weight.begin(), Weight.end(), kind) - Weight.begin()); }

// The spacing of the age labels for a span of years: about six of them.
int YearStep(int years) {
    // A span of 42 years takes a step of 10; from 18 to 60 that gives 20, 30, 40, 50 and 60.
    if (years <= 6) return 1;
    if (years <= 12) return 2;
    if (years <= 30) return 5;
    if (years <= 80) return 10;
    return 20;
}

// A label that no longer exists is passed over, so callers need not check the weak reference.
void Place(const platform::Weak<platform::Text>& label, float x, float y, float w, float h) {
    if (platform::Text* text = label.Get()) text->rectTransform().SetAnchored({0, 0}, {x, y}, {w, h}, {0, 0});
}

// An empty text also switches the label's object off, which is how callers hide a label; the next
// text that isn't empty switches it on again.
void SetText(const platform::Weak<platform::Text>& label, const std::string& text) {
    if (platform::Text* shown = label.Get()) {
        shown->text = text;
        shown->gameObject().SetActive(!text.empty());
    }
}

// Replaces the first occurrence alone, and gives the text back unchanged when the token is not in
// it.
std::string Replace(std::string text, const std::string& token, const std::string& value) {
    const std::size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, token.size(), value);
    return text;
}

}  // namespace

void StoryChart::OnEnable() {
    // The amounts and the localized texts are made again in the new language. The age labels are
    // bare digits and the dots carry no text, so both stay as they are.
    KeepWhileEnabled(LocalizationController::LanguageChanged.Connect(this, [this] {
        PlaceScale();
        ShowTexts();
    }));
}

void StoryChart::Show(LifeStory story, bool running) {
    story_ = std::move(story);
    running_ = running;
    // The old selection indexes the former story's dots and events, so it must be gone before
    // PlaceDots and ShowTexts read it. PlaceDots in turn comes before ShowTexts, which looks the
    // selected dot up in dots_.
    selectedDot_ = -1;
    selectedEvent_ = -1;
    Span();
    PlaceAgeLabels();
    PlaceScale();
    PlaceDots();
    ShowTexts();
}

// The months from the first record to the last, a year at the least; the
// money from its lowest (or 0) to its highest.
void StoryChart::Span() {
    const auto& months = story_.Months();
    const auto& events = story_.Events();
    // An empty story has -1 here; it then spans months 0 to 12.
    first_ = std::max(story_.SinceMonth(), 0);
    last_ = first_;
    for (const auto& m : months) last_ = std::max(last_, m.month);
    for (const auto& e : events) last_ = std::max(last_, e.month);
    // Keeps the divisor in X above zero. A story whose only record is month 216 spans 216 to 228.
    last_ = std::max(last_, first_ + 12);
    moneyLow_ = 0;
    moneyHigh_ = 0;
    // Both ends start from 0, so amounts of 200 and -500 give a range of -500 to 200, while a life
    // without debt keeps 0 as its low end.
    for (const auto& m : months) {
        moneyLow_ = std::min(moneyLow_, m.money);
        moneyHigh_ = std::max(moneyHigh_, m.money);
    }
    // The scale always holds 0, so it is flat only when all is 0.
    if (moneyHigh_ <= moneyLow_) moneyHigh_ = 1000;
}

// In doubles: the span of two 64-bit amounts may not fit 64 bits.
double StoryChart::MoneyShare(std::int64_t money) const {
    // Span leaves the high end above the low one, so the divisor is positive. With a range of -500
    // to 1500, an amount of 0 has the share 500 / 2000 = 0.25.
    const double span = static_cast<double>(moneyHigh_) - static_cast<double>(moneyLow_);
    return std::clamp((static_cast<double>(money) - static_cast<double>(moneyLow_)) / span, 0.0, 1.0);
}

float StoryChart::Width() const { return rectTransform().Size().x; }

float StoryChart::PlotWidth() const { return std::max(1.0f, Width() - look.plotLeft - look.plotRight); }

// Months outside the span land on the plot's edges. With a width of 1004 and the default margins
// the plot is 800 wide, so month 336 in a span of 216 to 456 has the share 0.5 and stands at 140 +
// 400 = 540.
float StoryChart::X(int month) const {
    const float share = static_cast<float>(month - first_) / static_cast<float>(last_ - first_);
    return look.plotLeft + std::clamp(share, 0.0f, 1.0f) * PlotWidth();
}

// Counts whole columns: a plot 800 wide holds 22 columns of 36, and the 8 units left over at the
// right belong to no column of their own.
int StoryChart::Columns() const {
    return std::max(1, static_cast<int>(PlotWidth() / std::max(look.columnWidth, 1.0f)));
}

// The clamp puts months in that leftover strip into the last column: at the right edge 800 / 36
// gives 22, which becomes 21.
int StoryChart::ColumnOf(int month) const {
    const int column = static_cast<int>((X(month) - look.plotLeft) / look.columnWidth);
    return std::clamp(column, 0, Columns() - 1);
}

void StoryChart::PlaceAgeLabels() {
    // The first age is rounded up and the last one down, so a label never stands for a birthday
    // outside the span: month 216 gives 18, month 217 gives 19.
    const int firstYear = (first_ + 11) / 12;
    const int lastYear = last_ / 12;
    const int step = YearStep(lastYear - firstYear);
    // Rounds up to a multiple of the step, so the labels read as round ages: from 18 with a step
    // of 5 it starts at 20.
    int year = (firstYear + step - 1) / step * step;
    const float top = look.plotTop + look.plotHeight + 4;
    const float width = look.columnWidth * 2;
    // Walks the whole pool, so labels past the last year are emptied and hidden rather than left
    // over from an earlier story. Ages beyond the pool's size get no label.
    for (const auto& label : ageLabels) {
        const bool shown = year <= lastYear;
        if (shown) Place(label, X(year * 12) - width / 2, top, width, look.axisHeight - 4);
        SetText(label, shown ? std::to_string(year) : std::string());
        year += step;
    }
}

void StoryChart::PlaceScale() {
    const float width = look.plotLeft - 12;
    Place(moneyTop, 0, look.plotTop - 4, width, look.axisHeight);
    Place(moneyBottom, 0, look.plotTop + look.plotHeight - look.axisHeight + 4, width, look.axisHeight);
    // The two labels are the ends of the money range, which mean nothing without a monthly record,
    // so they are hidden then.
    SetText(moneyTop, story_.Months().empty() ? "" : F::GetString(moneyHigh_));
    SetText(moneyBottom, story_.Months().empty() ? "" : F::GetString(moneyLow_));
}

// One dot per column that holds marks, in the pool's order; columns next to
// each other take the lane's two rows in turn, so their dots never touch.
void StoryChart::PlaceDots() {
    dots_.clear();
    const auto& events = story_.Events();
    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
        const int column = ColumnOf(events[static_cast<std::size_t>(i)].month);
        // Compares with the newest dot alone, so the grouping relies on marks coming in month
        // order; a mark out of order would open a second dot for its column.
        if (dots_.empty() || dots_.back().column != column) dots_.push_back({column, {}});
        dots_.back().events.push_back(i);
    }
    const float laneTop = look.plotTop + look.plotHeight + look.axisHeight;
    // Goes over the buttons, not the dots, so that spare buttons are switched off. Button i stands
    // for dots_[i], and a missing button is skipped without shifting the others.
    for (std::size_t i = 0; i < dotButtons.size(); ++i) {
        platform::Button* button = dotButtons[i].Get();
        if (button == nullptr) continue;
        const bool shown = i < dots_.size();
        button->gameObject().SetActive(shown);
        if (!shown) continue;
        const Dot& dot = dots_[i];
        const float centreX = look.plotLeft + (static_cast<float>(dot.column) + 0.5f) * look.columnWidth;
        // In a lane of 140 the rows lie at 37.8 and 102.2, 64.4 apart, so hit areas of 64 in
        // neighbouring columns stay apart. Dots of the same row are at least two columns, 72
        // units, from each other.
        const float centreY = laneTop + look.laneHeight * (dot.column % 2 == 0 ? 0.27f : 0.73f);
        button->rectTransform().SetAnchored({0, 0}, {centreX - look.dotHit / 2, centreY - look.dotHit / 2},
                                            {look.dotHit, look.dotHit}, {0, 0});
        // Starts from the first mark and takes a later one only for a strictly lower rank: Casino,
        // Death, Home shows as Death.
        Mark kind = events[static_cast<std::size_t>(dot.events.front())].kind;
        for (int e : dot.events) kind = Rank(events[static_cast<std::size_t>(e)].kind) < Rank(kind) ? events[static_cast<std::size_t>(e)].kind : kind;
        if (platform::GameObject* picture = button->gameObject().Find("Dot")) {
            const float size = static_cast<int>(i) == selectedDot_ ? look.selectedDotSize : look.dotSize;
            picture->Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {size, size});
            if (auto* image = picture->GetComponent<platform::Image>()) {
                image->cornerRadius = size / 2;
                const auto k = static_cast<std::size_t>(kind);
                // A kind without a colour of its own in the look takes the selection colour, which
                // keeps the index within the list.
                image->color = k < look.marks.size() ? look.marks[k] : look.selected;
            }
        }
    }
}

// A dot holding events 4, 5 and 6 tells them in that order on repeated taps and then starts again
// at 4. An index outside dots_ changes nothing.
void StoryChart::ClickDot(int dot) {
    if (dot < 0 || dot >= static_cast<int>(dots_.size())) return;
    const std::vector<int>& marks = dots_[static_cast<std::size_t>(dot)].events;
    if (dot != selectedDot_) {
        selectedEvent_ = marks.front();
    } else {
        const auto at = std::find(marks.begin(), marks.end(), selectedEvent_);
        selectedEvent_ = at == marks.end() || at + 1 == marks.end() ? marks.front() : *(at + 1);
    }
    selectedDot_ = dot;
    // PlaceDots clears dots_, which marks refers into, so the next event has to be chosen before
    // this call. It runs again here to resize the old and the new dot.
    PlaceDots();
    ShowTexts();
}

void StoryChart::ShowTexts() {
    const auto& events = story_.Events();
    std::string told;
    if (selectedEvent_ >= 0 && selectedEvent_ < static_cast<int>(events.size())) {
        // selectedEvent_ and selectedDot_ are set and cleared together, so a selected event has a
        // dot to look up. The second of three marks gets the prefix "2/3 · ".
        const std::vector<int>& marks = dots_[static_cast<std::size_t>(selectedDot_)].events;
        if (marks.size() > 1) {
            const auto at = std::find(marks.begin(), marks.end(), selectedEvent_) - marks.begin();
            told = std::to_string(at + 1) + "/" + std::to_string(marks.size()) + " · ";
        }
        told += StoryMarkText::Of(events[static_cast<std::size_t>(selectedEvent_)]);
    } else {
        const char* quiet = running_ ? "StoryNoMarks" : "StoryNoMarksEnded";
        told = LocalizationController::GetText(events.empty() ? quiet : "StoryHint");
    }
    SetText(caption, told);
    std::string said;
    // A history that covers the life from its start leaves the text empty, and SetText then hides
    // the note.
    if (story_.Empty()) {
        said = LocalizationController::GetText(running_ ? "StoryNotYet" : "StoryNone");
    } else if (!story_.FromStart()) {
        said = Replace(LocalizationController::GetText("StorySince"), "{age}",
                       std::to_string(StoryMarkText::AgeAt(story_.SinceMonth())));
    }
    SetText(note, said);
}

void StoryChart::Draw(Renderer& renderer) {
    const Rect screen = rectTransform().ScreenRect();
    if (screen.Empty() || Width() <= 0) return;
    // Screen units per layout unit: a chart 1004 wide shown at 502 has a scale of 0.5. The check
    // above keeps the divisor positive.
    const float scale = screen.w / Width();
    renderer.FillRoundedRect(screen, look.radius * scale, look.background);
    const Rect plot{screen.x + look.plotLeft * scale, screen.y + look.plotTop * scale, PlotWidth() * scale,
                    look.plotHeight * scale};
    renderer.FillRect(plot, look.plot);
    // Later calls paint over earlier ones, so the money, health and mood lines lie on top of the
    // staircase, and that on top of the mark lines and the grid.
    DrawGrid(renderer, screen, scale);
    DrawMarkLines(renderer, screen, scale);
    DrawCareer(renderer, screen, scale);
    DrawLines(renderer, screen, scale);
}

void StoryChart::DrawGrid(Renderer& renderer, const Rect& screen, float scale) const {
    const float left = screen.x + look.plotLeft * scale, right = left + PlotWidth() * scale;
    // Five lines for four quarters, the plot's top and bottom edges included.
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const float y = screen.y + (look.plotTop + look.plotHeight * static_cast<float>(quarter) / 4) * scale;
        renderer.DrawLine({left, y}, {right, y}, look.gridWidth * scale, look.grid);
    }
    // The zero of the money, when the life went into debt.
    if (moneyLow_ < 0) {
        const auto share = static_cast<float>(MoneyShare(0));
        const float y = screen.y + (look.plotTop + look.plotHeight * (1 - share)) * scale;
        renderer.DrawLine({left, y}, {right, y}, look.gridWidth * 2 * scale, look.grid);
    }
}

void StoryChart::DrawMarkLines(Renderer& renderer, const Rect& screen, float scale) const {
    const float top = screen.y + look.plotTop * scale, bottom = top + look.plotHeight * scale;
    const auto& events = story_.Events();
    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
        // The line stands at the mark's own month, while its dot sits in the middle of a column,
        // so the two may differ by part of a column.
        const float x = screen.x + X(events[static_cast<std::size_t>(i)].month) * scale;
        const bool selected = i == selectedEvent_;
        renderer.DrawLine({x, top}, {x, bottom}, (selected ? look.selectedLineWidth : look.markLineWidth) * scale,
                          selected ? look.selected : look.markLine);
    }
}

// The main work as steps: level while it is held, straight up or down when it changes.
void StoryChart::DrawCareer(Renderer& renderer, const Rect& screen, float scale) const {
    const auto& months = story_.Months();
    if (months.empty() || workSteps <= 0) return;
    // Shifted by one so that no work, -1, lies on the bottom edge. With 45 steps, work 0 is 1/45
    // of the way up and work 44 reaches the top.
    auto y = [&](int work) {
        const float share = std::clamp(static_cast<float>(work + 1) / static_cast<float>(workSteps), 0.0f, 1.0f);
        return screen.y + (look.plotTop + look.plotHeight * (1 - share)) * scale;
    };
    const float width = look.stepWidth * scale;
    for (std::size_t i = 0; i < months.size(); ++i) {
        const float x0 = screen.x + X(months[i].month) * scale;
        // The newest record has no next one to run to, so its step is drawn one line width long.
        const float x1 = i + 1 < months.size() ? screen.x + X(months[i + 1].month) * scale : x0 + width;
        renderer.DrawLine({x0, y(months[i].work)}, {x1, y(months[i].work)}, width, look.career);
        if (i + 1 < months.size() && months[i + 1].work != months[i].work) {
            renderer.DrawLine({x1, y(months[i].work)}, {x1, y(months[i + 1].work)}, width, look.career);
        }
    }
}

void StoryChart::DrawLines(Renderer& renderer, const Rect& screen, float scale) const {
    const auto& months = story_.Months();
    if (months.empty()) return;
    const float top = look.plotTop, height = look.plotHeight;
    // Heights grow downwards on the screen, hence 1 - share. The clamp keeps a value beyond its
    // scale on the plot's edge.
    auto point = [&](std::size_t i, double share) {
        return Vec2{screen.x + X(months[i].month) * scale,
                    screen.y + (top + height * (1 - static_cast<float>(std::clamp(share, 0.0, 1.0)))) * scale};
    };
    const struct {
        Color color;
        double (*share)(const StoryChart&, const LifeStory::Month&);
    } series[] = {
        {look.money, [](const StoryChart& chart, const LifeStory::Month& m) { return chart.MoneyShare(m.money); }},
        {look.health, [](const StoryChart&, const LifeStory::Month& m) { return m.health / 100.0; }},
        {look.mood, [](const StoryChart&, const LifeStory::Month& m) { return m.mood / 100.0; }},
    };
    const float width = look.lineWidth * scale;
    for (const auto& line : series) {
        // One record makes no segment, so it is drawn as a short dash, twice as long as it is
        // thick.
        if (months.size() == 1) {
            const Vec2 at = point(0, line.share(*this, months[0]));
            renderer.DrawLine(at, at + Vec2{width * 2, 0}, width, line.color);
            continue;
        }
        for (std::size_t i = 0; i + 1 < months.size(); ++i) {
            renderer.DrawLine(point(i, line.share(*this, months[i])),
                              point(i + 1, line.share(*this, months[i + 1])), width, line.color);
        }
    }
}
