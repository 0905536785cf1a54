#include "scenes/StoryStyle.h"

#include "platform/data/DataFile.h"
#include "platform/data/DataSections.h"

using platform::DataFile;

namespace {

// The colour members of the marks, by kind.
constexpr std::array<const char*, LifeStory::MarkKinds> MarkColours{
    "promotion", "home", "car", "study", "bankruptcy", "death", "revival", "casino", "phone", "win"};

}  // namespace

StoryStyle StoryStyle::Read() {
    const auto file = DataFile::PathOf("ui/story.json");
    const DataFile::Json root = DataFile::Read(file);
    const platform::DataSections r(root, file, "story");
    StoryStyle s;
    const struct {
        const char* section;
        const char* member;
        float StoryStyle::*field;
    } numbers[] = {
        {"chart", "height", &StoryStyle::height},
        {"chart", "legendHeight", &StoryStyle::legendHeight},
        {"chart", "plotTop", &StoryStyle::plotTop},
        {"chart", "plotHeight", &StoryStyle::plotHeight},
        {"chart", "axisHeight", &StoryStyle::axisHeight},
        {"chart", "laneHeight", &StoryStyle::laneHeight},
        {"chart", "moneyAxisWidth", &StoryStyle::moneyAxisWidth},
        {"chart", "statsAxisWidth", &StoryStyle::statsAxisWidth},
        {"chart", "radius", &StoryStyle::radius},
        {"chart", "lineWidth", &StoryStyle::lineWidth},
        {"chart", "stepWidth", &StoryStyle::stepWidth},
        {"chart", "gridWidth", &StoryStyle::gridWidth},
        {"chart", "markLineWidth", &StoryStyle::markLineWidth},
        {"chart", "selectedLineWidth", &StoryStyle::selectedLineWidth},
        {"chart", "dotSize", &StoryStyle::dotSize},
        {"chart", "selectedDotSize", &StoryStyle::selectedDotSize},
        {"chart", "dotHit", &StoryStyle::dotHit},
        {"chart", "columnWidth", &StoryStyle::columnWidth},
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
    // A column narrower than a pixel would make the lane's columns countless.
    if (s.columnWidth < 8) throw platform::DataError(file, "chart", "\"columnWidth\" must be at least 8");
    const struct {
        const char* member;
        platform::Color StoryStyle::*field;
    } colours[] = {
        {"background", &StoryStyle::background}, {"plot", &StoryStyle::plot},
        {"grid", &StoryStyle::grid},             {"axisText", &StoryStyle::axisText},
        {"caption", &StoryStyle::caption},       {"money", &StoryStyle::money},
        {"health", &StoryStyle::health},         {"mood", &StoryStyle::mood},
        {"career", &StoryStyle::career},         {"markLine", &StoryStyle::markLine},
        {"selected", &StoryStyle::selected},     {"panelCard", &StoryStyle::panelCard},
    };
    for (const auto& c : colours) s.*c.field = r.Colour(c.member);
    for (std::size_t i = 0; i < MarkColours.size(); ++i) s.marks[i] = r.Colour(MarkColours[i]);
    return s;
}

const StoryStyle& StoryStyle::Get() {
    static const StoryStyle style = Read();
    return style;
}
