/*
 * Builds the widgets of a life's story chart and returns the StoryChart that drives them. Build
 * creates the note, the chart object and the caption, while its helpers add the legend, the scales
 * and a pool of mark buttons to the chart. The helpers store in the form the parts that change
 * later; fixed parts, such as the legend, are finished here. Sizes and colours come from
 * StoryStyle, whose lower limit on columnWidth keeps the pool small.
 */
#include "scenes/StoryChartBuilder.h"

#include <string>

#include "economy/ItemsController.h"
#include "scenes/MenuUi.h"
#include "scenes/StoryStyle.h"
#include "scenes/UiBuilder.h"
#include "story/StoryChart.h"

using namespace platform;

namespace {

// Age labels: a life of 150 years at one every ten, and one to spare.
constexpr int AgeLabelCount = 16;

Text* ContentLabel(GameObject* content, const std::string& name, float fontSize, Color color, float width) {
    const StoryStyle& s = StoryStyle::Get();
    Text* label = UiBuilder::LeftLabel(content, name, fontSize, color, false);
    label->valign = VAlign::Top;
    label->lineSpacing = s.lineSpacing;
    // The box is one line high in units of the font: a font of 36 with a lineHeight of 1.5 gives
    // 54.
    MenuUi::Place(&label->gameObject(), 0, 0, width, fontSize * s.lineHeight);
    return label;
}

Text* ScaleLabel(GameObject* chart, const std::string& name, HAlign align) {
    const StoryStyle& s = StoryStyle::Get();
    Text* label = UiBuilder::Label(chart, name, "", s.labelFont, s.axisText);
    label->align = align;
    label->wrap = false;
    label->fit = TextFit::Shrink;
    // The limit is a share of the font, so a labelFont of 30 with a shrink of 0.7 stops at 21.
    label->minFontSize = s.labelFont * s.shrink;
    return label;
}

}  // namespace

StoryChart* StoryChartBuilder::Build(GameObject* content, float width, Color text) {
    const StoryStyle& s = StoryStyle::Get();
    Text* note = ContentLabel(content, "StoryNote", s.noteFont, text, width);
    GameObject* chart = content->CreateChild("Story");
    MenuUi::Place(chart, 0, 0, width, s.height);
    auto* form = chart->AddComponent<StoryChart>();
    // The chart's own graphic takes no taps; the mark buttons on it do.
    form->raycastTarget = false;
    form->look = s.chart;
    // The number of jobs is taken once, at build time, so the list of works must be loaded before
    // this runs.
    form->workSteps = static_cast<int>(ItemsController::Works.size());
    form->note = note;
    BuildLegend(chart, width);
    BuildScales(chart, *form, width);
    BuildDots(chart, *form, width);
    form->caption = ContentLabel(content, "StoryCaption", s.captionFont, text, width);
    return form;
}

void StoryChartBuilder::BuildLegend(GameObject* chart, float width) {
    const StoryStyle& s = StoryStyle::Get();
    const struct {
        const char* name;
        const char* key;
        Color color;
    } entries[] = {{"Money", "StoryMoney", s.chart.money},
                   {"Health", "StoryHealth", s.chart.health},
                   {"Mood", "StoryMood", s.chart.mood},
                   {"Career", "StoryCareer", s.chart.career.WithAlpha(1)}};
    // The swatch is centred on its label. With legendHeight 56, swatch 26 and legendTop 8, top is
    // 15 + 8 = 23, and both centres lie at 36.
    const float inset = s.chart.radius, step = (width - 2 * inset) / 4,
                top = (s.legendHeight - s.swatch) / 2 + s.legendTop;
    for (int i = 0; i < 4; ++i) {
        const float x = inset + static_cast<float>(i) * step;
        Image* swatch = UiBuilder::Panel(chart, std::string(entries[i].name) + "Swatch", entries[i].color, s.swatch / 4);
        MenuUi::Place(&swatch->gameObject(), x, top, s.swatch, s.swatch);
        Text* label = MenuUi::KeyLabel(chart, entries[i].name, entries[i].key, s.legendFont, s.axisText);
        label->align = HAlign::Left;
        label->wrap = false;
        label->fit = TextFit::Shrink;
        label->minFontSize = s.legendFont * s.shrink;
        // The label ends a little before the next entry. With swatch 26, legendGap 10, legendTrim
        // 16 and a step of 220, it starts at x + 36, is 178 wide and ends at x + 214.
        MenuUi::Place(&label->gameObject(), x + s.swatch + s.legendGap, s.legendTop, step - s.swatch - s.legendTrim,
                      s.legendHeight);
    }
}

void StoryChartBuilder::BuildScales(GameObject* chart, StoryChart& form, float width) {
    const StoryStyle& s = StoryStyle::Get();
    // The money labels get neither text nor place here, unlike the fixed 100 and 0 on the other
    // side; the form holds them for that.
    form.moneyTop = ScaleLabel(chart, "MoneyTop", HAlign::Right);
    form.moneyBottom = ScaleLabel(chart, "MoneyBottom", HAlign::Right);
    // The column lies right of the plot and stops short of the chart's edge: a scaleGap of 6 and a
    // scaleTrim of 10 leave 4 free.
    const float statsLeft = width - s.chart.plotRight + s.scaleGap, statsWidth = s.chart.plotRight - s.scaleTrim;
    Text* full = ScaleLabel(chart, "StatsTop", HAlign::Left);
    full->text = "100";
    MenuUi::Place(&full->gameObject(), statsLeft, s.chart.plotTop - s.scaleNudge, statsWidth, s.chart.axisHeight);
    Text* none = ScaleLabel(chart, "StatsBottom", HAlign::Left);
    none->text = "0";
    MenuUi::Place(&none->gameObject(), statsLeft,
                  s.chart.plotTop + s.chart.plotHeight - s.chart.axisHeight + s.scaleNudge, statsWidth,
                  s.chart.axisHeight);
    // The nudge moves the caption down and is taken off its height again, so it still ends exactly
    // one axisHeight below the plot.
    const float ageTop = s.chart.plotTop + s.chart.plotHeight + s.scaleNudge;
    Text* caption = MenuUi::KeyLabel(chart, "AgeAxis", "StoryAgeAxis", s.labelFont, s.axisText);
    caption->align = HAlign::Right;
    caption->wrap = false;
    caption->fit = TextFit::Shrink;
    caption->minFontSize = s.labelFont * s.shrink;
    MenuUi::Place(&caption->gameObject(), 0, ageTop, s.chart.plotLeft - s.ageAxisGap,
                  s.chart.axisHeight - s.scaleNudge);
    for (int i = 0; i < AgeLabelCount; ++i) {
        form.ageLabels.emplace_back(ScaleLabel(chart, "Age" + std::to_string(i), HAlign::Center));
    }
}

void StoryChartBuilder::BuildDots(GameObject* chart, StoryChart& form, float width) {
    const StoryStyle& s = StoryStyle::Get();
    // The cast drops a partial column: 725 of plot width at 24 a column gives 30. A width too
    // small for the plot gives zero or less, and the loop makes no buttons.
    const int columns = static_cast<int>((width - s.chart.plotLeft - s.chart.plotRight) / s.chart.columnWidth);
    for (int i = 0; i < columns; ++i) {
        // The clear outer panel is the tap area, and the Dot child is the part that can be seen.
        Image* face = UiBuilder::Panel(chart, "Mark" + std::to_string(i), Color::Clear());
        auto* button = face->gameObject().AddComponent<Button>();
        button->targetGraphic = face;
        UiBuilder::Panel(&face->gameObject(), "Dot", s.chart.selected);
        StoryChart* chartForm = &form;
        // The index is captured by value, because each button must keep its own. It equals the
        // button's place in dotButtons, so the two must stay in step.
        button->onClick.AddListener(button, [chartForm, i] { chartForm->ClickDot(i); });
        form.dotButtons.emplace_back(button);
        // Buttons start hidden, as a column has nothing to show until the chart has a mark for it.
        face->gameObject().SetActive(false);
    }
}
