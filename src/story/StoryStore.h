#pragma once

#include <string>

#include "story/LifeStory.h"

// A life's history in the preference store, under its own keys beside the
// life's other entries: "Save index N Story months", "… Story events",
// "… Story stride" and "… Story since". Written through the store like every
// other datum, so it lands in the same end-of-frame commit as the money and
// the date it belongs to.
class StoryStore {
public:
    static std::string MonthsKey(int saveIndex);
    static std::string EventsKey(int saveIndex);
    static std::string StrideKey(int saveIndex);
    static std::string SinceKey(int saveIndex);

    // The stored history; an empty one when none is kept, and an empty one
    // (with a warning naming the save) when what is stored does not read.
    static LifeStory Load(int saveIndex);
    static bool Has(int saveIndex);
    // Each writes its list (the months as their text, which the recorder keeps
    // up to date record by record), and the spacing and first month where
    // they differ from what is stored.
    static void SaveMonths(int saveIndex, const LifeStory& story, const std::string& monthsText);
    static void SaveEvents(int saveIndex, const LifeStory& story);
    static void Delete(int saveIndex);
    // The bytes the stored history takes, keys and values.
    static std::size_t StoredBytes(int saveIndex);

private:
    static void SaveShape(int saveIndex, const LifeStory& story);
};
