/*
 * Fills a StoryStyle from the story's data file. Read walks tables that pair an entry's name with
 * a pointer to the member it sets, first the numbers and then the colours, both for the style
 * itself and for the chart look inside it. Get keeps one result for the whole run, which the
 * builders share.
 */
#include "scenes/StoryStyle.h"

#include "platform/data/DataFile.h"
#include "platform/data/DataSections.h"

using platform::DataFile;

namespace {

// The colour members of the marks, by kind.
constexpr std::array<const char*, LifeStory::MarkKinds> MarkColours{
    "promotion", "home", "car", "study", "bankruptcy", "death", "revival", "casino", "phone", "win"};

}  // namespace

// To add a setting, add the member to the struct and a row to the matching table; a member without
// a row keeps its default from the header.
StoryStyle StoryStyle::Read() {
    const auto file = DataFile::PathOf("ui/story.json");
    const DataFile::Json root = DataFile::Read(file);
    const platform::DataSections r(root, file, "story");
    StoryStyle s;
    // The section is part of the key because a member name can repeat: "height" is the chart's in
    // one section and the panel's in another.
    const struct {
        const char* section;
        const char* member;
        float StoryStyle::*field;
    } numbers[] = {
        {"chart", "height", &StoryStyle::height},
        {"chart", "legendHeight", &StoryStyle::legendHeight},
        {"chart", "labelFont", &StoryStyle::labelFont},
        {"chart", "legendFont", &StoryStyle::legendFont},
        {"chart", "swatch", &StoryStyle::swatch},
        {"texts", "captionFont", &StoryStyle::captionFont},
        {"texts", "noteFont", &StoryStyle::noteFont},
        {"texts", "captionHeight", &StoryStyle::captionHeight},
        {"texts", "titleFont", &StoryStyle::titleFont},
        {"panel", "width", &StoryStyle::panelWidth},
        {"panel", "height", &StoryStyle::panelHeight},
        {"panel", "inset", &StoryStyle::panelInset},
        {"panel", "buttonHeight", &StoryStyle::buttonHeight},
        {"panel", "buttonFont", &StoryStyle::buttonFont},
        {"panel", "cardButton", &StoryStyle::cardButton},
    };
    for (const auto& n : numbers) s.*n.field = r.Number(n.section, n.member);
    // The names in the file differ from the members for the two side strips: moneyAxisWidth sets
    // plotLeft and statsAxisWidth sets plotRight.
    const struct {
        const char* member;
        float StoryChart::Look::*field;
    } chartNumbers[] = {
        {"plotTop", &StoryChart::Look::plotTop},
        {"plotHeight", &StoryChart::Look::plotHeight},
        {"axisHeight", &StoryChart::Look::axisHeight},
        {"laneHeight", &StoryChart::Look::laneHeight},
        {"moneyAxisWidth", &StoryChart::Look::plotLeft},
        {"statsAxisWidth", &StoryChart::Look::plotRight},
        {"radius", &StoryChart::Look::radius},
        {"lineWidth", &StoryChart::Look::lineWidth},
        {"stepWidth", &StoryChart::Look::stepWidth},
        {"gridWidth", &StoryChart::Look::gridWidth},
        {"markLineWidth", &StoryChart::Look::markLineWidth},
        {"selectedLineWidth", &StoryChart::Look::selectedLineWidth},
        {"dotSize", &StoryChart::Look::dotSize},
        {"selectedDotSize", &StoryChart::Look::selectedDotSize},
        {"dotHit", &StoryChart::Look::dotHit},
        {"columnWidth", &StoryChart::Look::columnWidth},
    };
    for (const auto& n : chartNumbers) s.chart.*n.field = r.Number("chart", n.member);
    // A column narrower than a pixel would make the lane's columns countless.
    if (s.chart.columnWidth < 8) throw platform::DataError(file, "chart", "\"columnWidth\" must be at least 8");
    // Colours are looked up by name alone, without a section, so these, the chart's and the marks'
    // names must not clash.
    const struct {
        const char* member;
        platform::Color StoryStyle::*field;
    } colours[] = {
        {"axisText", &StoryStyle::axisText},
        {"caption", &StoryStyle::caption},
        {"panelCard", &StoryStyle::panelCard},
    };
    for (const auto& c : colours) s.*c.field = r.Colour(c.member);
    const struct {
        const char* member;
        platform::Color StoryChart::Look::*field;
    } chartColours[] = {
        {"background", &StoryChart::Look::background},
        {"plot", &StoryChart::Look::plot},
        {"grid", &StoryChart::Look::grid},
        {"money", &StoryChart::Look::money},
        {"health", &StoryChart::Look::health},
        {"mood", &StoryChart::Look::mood},
        {"career", &StoryChart::Look::career},
        {"markLine", &StoryChart::Look::markLine},
        {"selected", &StoryChart::Look::selected},
    };
    for (const auto& c : chartColours) s.chart.*c.field = r.Colour(c.member);
    // Appended in the order of MarkColours, so a mark's kind is its index here and the names must
    // follow the order of the kinds. A kind added without a name would leave a null pointer at the
    // array's end.
    for (const char* mark : MarkColours) s.chart.marks.push_back(r.Colour(mark));
    return s;
}

// The file is read at the first call. If that throws, nothing is kept and the next call reads
// again; after a success, later edits to the file show only through Read.
const StoryStyle& StoryStyle::Get() {
    static const StoryStyle style = Read();
    return style;
}
