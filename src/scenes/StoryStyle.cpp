/*
 * Loads the story chart's look from JSON in two passes, one for the style's own members and one
 * for the nested look that the chart uses. Read then checks the column width and adds one colour
 * for each name in MarkColours. Errors leave as exceptions, so a caller never receives a
 * half-filled style.
 */
#include "scenes/StoryStyle.h"

#include "platform/data/StyleFile.h"

namespace {

// The colour members of the marks, by kind.
constexpr std::array<const char*, LifeStory::MarkKinds> MarkColours{
    "promotion", "home", "car", "study", "bankruptcy", "death", "revival", "casino", "phone", "win"};

}  // namespace

StoryStyle StoryStyle::Read() {
    // The path is relative to the data folder, as for the other styles.
    const platform::StyleFile file("ui/story.json", "story");
    using S = StoryStyle;
    using L = StoryChart::Look;
    // The struct's initial values are in place before the file is applied, so a member that has no
    // row in the tables keeps its default.
    StoryStyle s;
    // Here the keys are shorter than the members in places: "width" and "height" in the panel
    // section go to panelWidth and panelHeight, while "height" in the chart section is the height
    // of the whole chart.
    file.Fill(s, {
                     {"chart", "height", &S::height},
                     {"chart", "legendHeight", &S::legendHeight},
                     {"chart", "labelFont", &S::labelFont},
                     {"chart", "legendFont", &S::legendFont},
                     {"chart", "swatch", &S::swatch},
                     {"labels", "lineSpacing", &S::lineSpacing},
                     {"labels", "lineHeight", &S::lineHeight},
                     {"labels", "shrink", &S::shrink},
                     {"labels", "legendTop", &S::legendTop},
                     {"labels", "legendGap", &S::legendGap},
                     {"labels", "legendTrim", &S::legendTrim},
                     {"labels", "scaleGap", &S::scaleGap},
                     {"labels", "scaleTrim", &S::scaleTrim},
                     {"labels", "scaleNudge", &S::scaleNudge},
                     {"labels", "ageAxisGap", &S::ageAxisGap},
                     {"texts", "captionFont", &S::captionFont},
                     {"texts", "noteFont", &S::noteFont},
                     {"texts", "captionHeight", &S::captionHeight},
                     {"texts", "titleFont", &S::titleFont},
                     {"panel", "width", &S::panelWidth},
                     {"panel", "height", &S::panelHeight},
                     {"panel", "inset", &S::panelInset},
                     {"panel", "buttonHeight", &S::buttonHeight},
                     {"panel", "buttonFont", &S::buttonFont},
                     {"panel", "cardButton", &S::cardButton},
                     {"colors", "axisText", &S::axisText},
                     {"colors", "caption", &S::caption},
                     {"colors", "panelCard", &S::panelCard},
                 });
    // A second call is needed because these pointers belong to StoryChart::Look and not to
    // StoryStyle. Both passes read the "chart" and "colors" sections, so a key's section does not
    // tell which struct holds it. Two names differ: moneyAxisWidth fills plotLeft and
    // statsAxisWidth fills plotRight, the margins that the axis labels stand in.
    file.Fill(s.chart, {
                           {"chart", "plotTop", &L::plotTop},
                           {"chart", "plotHeight", &L::plotHeight},
                           {"chart", "axisHeight", &L::axisHeight},
                           {"chart", "laneHeight", &L::laneHeight},
                           {"chart", "moneyAxisWidth", &L::plotLeft},
                           {"chart", "statsAxisWidth", &L::plotRight},
                           {"chart", "radius", &L::radius},
                           {"chart", "lineWidth", &L::lineWidth},
                           {"chart", "stepWidth", &L::stepWidth},
                           {"chart", "gridWidth", &L::gridWidth},
                           {"chart", "markLineWidth", &L::markLineWidth},
                           {"chart", "selectedLineWidth", &L::selectedLineWidth},
                           {"chart", "dotSize", &L::dotSize},
                           {"chart", "selectedDotSize", &L::selectedDotSize},
                           {"chart", "dotHit", &L::dotHit},
                           {"chart", "columnWidth", &L::columnWidth},
                           {"colors", "background", &L::background},
                           {"colors", "plot", &L::plot},
                           {"colors", "grid", &L::grid},
                           {"colors", "money", &L::money},
                           {"colors", "health", &L::health},
                           {"colors", "mood", &L::mood},
                           {"colors", "career", &L::career},
                           {"colors", "markLine", &L::markLine},
                           {"colors", "selected", &L::selected},
                       });
    // A column narrower than a pixel would make the lane's columns countless.
    if (s.chart.columnWidth < 8) throw file.Error("chart", "\"columnWidth\" must be at least 8");
    // The colours are appended in the order of MarkColours, so a mark's kind is its index in the
    // list: "promotion" is 0, "home" 1 and "car" 2. A new kind needs its name at the matching
    // position, or the later colours shift to the wrong marks. The list must be empty before this
    // loop, which holds because s is new.
    for (const char* mark : MarkColours) s.chart.marks.push_back(file.Sections().Colour(mark));
    return s;
}
