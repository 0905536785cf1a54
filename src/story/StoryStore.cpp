/*
 * Keeps a life's history as four preference entries: two encoded lists, the stride and the first
 * month. Loading decodes both lists and lets the story accept or refuse the whole. Each save
 * writes one list and then passes through SaveShape, which also writes the entry that Has looks
 * for.
 */
#include "story/StoryStore.h"

#include "persistence/SaveManager.h"
#include "platform/log/DebugLog.h"
#include "platform/prefs/Prefs.h"
#include "story/StoryCodec.h"

using platform::Prefs;

namespace {

std::string Key(int saveIndex, const char* suffix) {
    return SaveManager::GetSaveKey(saveIndex == -1 ? SaveManager::CurrentSaveIndex() : saveIndex) + suffix;
}

void SetIfChanged(const std::string& key, std::string value) {
    if (Prefs::GetString(key, "") != value) Prefs::SetString(key, std::move(value));
}

void SetIfChanged(const std::string& key, int value) {
    // HasKey comes first so that an absent number is written whatever its value. The fallback
    // differs from value, so falling back also leads to a write.
    if (!Prefs::HasKey(key) || Prefs::GetInt(key, value - 1) != value) Prefs::SetInt(key, value);
}

// An absent entry counts nothing, not even its key. With a four-byte int, a number under a 30-byte
// key counts 34.
std::size_t SizeOf(const std::string& key) {
    const auto value = Prefs::Get(key);
    if (!value) return 0;
    if (const auto* text = std::get_if<std::string>(&*value)) return key.size() + text->size();
    return key.size() + sizeof(int);
}

}  // namespace

std::string StoryStore::MonthsKey(int saveIndex) { return Key(saveIndex, "Story months"); }
std::string StoryStore::EventsKey(int saveIndex) { return Key(saveIndex, "Story events"); }
std::string StoryStore::StrideKey(int saveIndex) { return Key(saveIndex, "Story stride"); }
std::string StoryStore::SinceKey(int saveIndex) { return Key(saveIndex, "Story since"); }

bool StoryStore::Has(int saveIndex) { return Prefs::HasKey(SinceKey(saveIndex)); }

LifeStory StoryStore::Load(int saveIndex) {
    LifeStory story;
    if (!Has(saveIndex)) return story;
    auto months = StoryCodec::DecodeMonths(Prefs::GetString(MonthsKey(saveIndex), ""));
    auto events = StoryCodec::DecodeEvents(Prefs::GetString(EventsKey(saveIndex), ""));
    const int stride = Prefs::GetInt(StrideKey(saveIndex), 0);
    const int since = Prefs::GetInt(SinceKey(saveIndex), -2);
    // The two list checks must stay ahead of Assign, which dereferences both; one unreadable list
    // gives up the whole history.
    if (!months || !events || !story.Assign(stride, since, std::move(*months), std::move(*events))) {
        platform::DebugLog::Warning("The story of save " + std::to_string(saveIndex) +
                                    " does not read; it starts again from now");
        return LifeStory{};
    }
    return story;
}

// The text must encode the months of this same story: it is stored as given, while the stride and
// first month come from the story.
void StoryStore::SaveMonths(int saveIndex, const LifeStory& story, const std::string& monthsText) {
    Prefs::SetString(MonthsKey(saveIndex), monthsText);
    SaveShape(saveIndex, story);
}

void StoryStore::SaveEvents(int saveIndex, const LifeStory& story) {
    SetIfChanged(EventsKey(saveIndex), StoryCodec::EncodeEvents(story.Events()));
    SaveShape(saveIndex, story);
}

void StoryStore::SaveShape(int saveIndex, const LifeStory& story) {
    SetIfChanged(StrideKey(saveIndex), story.Stride());
    SetIfChanged(SinceKey(saveIndex), story.SinceMonth());
}

// With the first-month entry gone too, Has turns false and Load returns an empty story.
void StoryStore::Delete(int saveIndex) {
    for (const std::string& key : {MonthsKey(saveIndex), EventsKey(saveIndex), StrideKey(saveIndex), SinceKey(saveIndex)}) {
        Prefs::DeleteKey(key);
    }
}

std::size_t StoryStore::StoredBytes(int saveIndex) {
    return SizeOf(MonthsKey(saveIndex)) + SizeOf(EventsKey(saveIndex)) + SizeOf(StrideKey(saveIndex)) +
           SizeOf(SinceKey(saveIndex));
}
