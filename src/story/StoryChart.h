#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Graphic.h"
#include "story/LifeStory.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// A life's history as a picture: money, health and mood over the years of
// age as lines, the main work as a staircase, and the marks as dots in a
// lane under the plot, one dot for the marks that fall in one column; a tap
// on a dot tells its marks one after another. Sizes are layout units from
// the chart's top-left; the labels and dots are children the builder made.
class StoryChart : public platform::Graphic {
public:
    struct Look {
        float plotLeft = 140;
        float plotRight = 64;  // from the right edge
        float plotTop = 72;
        float plotHeight = 340;
        float axisHeight = 46;
        float laneHeight = 140;
        float radius = 28;
        float lineWidth = 5;
        float stepWidth = 10;
        float gridWidth = 2;
        float markLineWidth = 2;
        float selectedLineWidth = 4;
        float dotSize = 30;
        float selectedDotSize = 44;
        float dotHit = 64;
        float columnWidth = 36;
        platform::Color background;
        platform::Color plot;
        platform::Color grid;
        platform::Color money;
        platform::Color health;
        platform::Color mood;
        platform::Color career;
        platform::Color markLine;
        platform::Color selected;
        std::vector<platform::Color> marks;  // by kind
    };
    // One dot of the lane: the column it stands in and its marks, in order.
    struct Dot {
        int column = 0;
        std::vector<int> events;
    };

    Look look;
    // The rungs of the staircase: how many main works the career has.
    int workSteps = 45;
    // The pools the builder made: age labels, the money and stats scale,
    // one dot button (with its "Dot" picture) per lane column.
    std::vector<platform::Weak<platform::Text>> ageLabels;
    platform::Weak<platform::Text> moneyTop;
    platform::Weak<platform::Text> moneyBottom;
    std::vector<platform::Weak<platform::Button>> dotButtons;
    platform::Weak<platform::Text> caption;
    platform::Weak<platform::Text> note;

    // Shows a history; `running` tells a life that goes on from a finished one.
    void Show(LifeStory story, bool running);
    const LifeStory& Story() const { return story_; }
    const std::vector<Dot>& Dots() const { return dots_; }
    // The tapped dot: its first mark, then each next one on the next tap.
    void ClickDot(int dot);
    // The mark told now, -1 for none.
    int SelectedEvent() const { return selectedEvent_; }
    // The lane's columns at the chart's width.
    int Columns() const;
    // The first and the last month the chart spans.
    int FirstMonth() const { return first_; }
    int LastMonth() const { return last_; }

    void Draw(platform::Renderer& renderer) override;

protected:
    void OnEnable() override;

private:
    float Width() const;
    float PlotWidth() const;
    float X(int month) const;
    double MoneyShare(std::int64_t money) const;
    int ColumnOf(int month) const;
    void Span();
    void PlaceAgeLabels();
    void PlaceScale();
    void PlaceDots();
    void ShowTexts();
    void DrawGrid(platform::Renderer& renderer, const platform::Rect& screen, float scale) const;
    void DrawCareer(platform::Renderer& renderer, const platform::Rect& screen, float scale) const;
    void DrawLines(platform::Renderer& renderer, const platform::Rect& screen, float scale) const;
    void DrawMarkLines(platform::Renderer& renderer, const platform::Rect& screen, float scale) const;

    LifeStory story_;
    bool running_ = false;
    int first_ = 0;
    int last_ = 12;
    std::int64_t moneyLow_ = 0;
    std::int64_t moneyHigh_ = 1;
    std::vector<Dot> dots_;
    int selectedDot_ = -1;
    int selectedEvent_ = -1;
};
