/*
 * Adds a "story" section to the state dump, with the history on the chart as "card" and the
 * keeper's current one as "life". Both go through the same Summary, so their common fields can be
 * compared directly, and either is null when its source is absent. The registered function looks
 * both up when it is called, so it holds no pointer to a chart or a story in between.
 */
#include "story/StoryDump.h"

#include "platform/app/StateDump.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Text.h"
#include "story/StoryChart.h"
#include "story/StoryKeeper.h"
#include "story/StoryMarkText.h"
#include "story/StoryStore.h"

using Json = nlohmann::ordered_json;

namespace {

Json MonthOf(const LifeStory::Month& m) {
    return Json{{"month", m.month}, {"age", StoryMarkText::AgeAt(m.month)}, {"money", m.money},
                {"health", m.health}, {"mood", m.mood}, {"work", m.work}};
}

// A missing start, record or mark is written as null. The emptiness checks must stay, since
// front() and back() are undefined on an empty list.
Json Summary(const LifeStory& story) {
    const auto& months = story.Months();
    return Json{
        {"months", months.size()},
        {"events", story.Events().size()},
        {"stride", story.Stride()},
        {"since_age", story.SinceMonth() < 0 ? Json(nullptr) : Json(StoryMarkText::AgeAt(story.SinceMonth()))},
        {"from_start", story.FromStart()},
        {"first", months.empty() ? Json(nullptr) : MonthOf(months.front())},
        {"last", months.empty() ? Json(nullptr) : MonthOf(months.back())},
        {"last_mark", story.Events().empty() ? Json(nullptr) : Json(StoryMarkText::KindOf(story.Events().back().kind))},
        {"marks", [&story] {
             Json kinds = Json::array();
             for (const auto& e : story.Events()) kinds.push_back(StoryMarkText::KindOf(e.kind));
             return kinds;
         }()},
    };
}

// A label that is gone, or hidden itself or through a parent, reads as empty, so the dump tells
// what is on show.
std::string TextOf(const platform::Weak<platform::Text>& label) {
    const platform::Text* text = label.Get();
    return text != nullptr && text->gameObject().ActiveInHierarchy() ? text->text : std::string();
}

Json CardSection() {
    const StoryChart* chart = platform::SceneManager::FindObjectOfType<StoryChart>();
    if (chart == nullptr) return nullptr;
    Json card = Summary(chart->Story());
    // Marks sharing a column count as one dot, so this can be lower than "events". The selected
    // index counts from 0 in the story's events.
    card["dots"] = chart->Dots().size();
    card["selected"] = chart->SelectedEvent() < 0 ? Json(nullptr) : Json(chart->SelectedEvent());
    card["caption"] = TextOf(chart->caption);
    card["note"] = TextOf(chart->note);
    return card;
}

Json LifeSection() {
    const LifeStory* story = StoryKeeper::Current();
    if (story == nullptr) return nullptr;
    Json life = Summary(*story);
    life["bytes"] = StoryStore::StoredBytes(-1);
    return life;
}

}  // namespace

void StoryDump::Register() {
    platform::StateDump::AddSection("story", [] { return Json{{"card", CardSection()}, {"life", LifeSection()}}; });
}
