#pragma once

#include <cstdint>
#include <string>

#include "platform/time/DateTime.h"
#include "story/LifeStory.h"

// Turns what happens to one life into its history and writes it to the
// store at once. It needs no scene and no window: the game's keeper feeds
// it from the life's events, and a simulation may feed it directly.
class StoryRecorder {
public:
    // The state of a life at one moment, as a month's record takes it.
    struct Snapshot {
        platform::DateTime birth;
        platform::DateTime now;
        std::int64_t money = 0;
        float health = 0;
        float mood = 0;
        int work = -1;
    };

    // Reads what the store keeps of that life (-1: the life being played).
    explicit StoryRecorder(int saveIndex);

    void RecordMonth(const Snapshot& state);
    void RecordEvent(platform::DateTime birth, platform::DateTime now, LifeStory::Mark kind,
                     std::int64_t amount = 0, std::string key = {});

    const LifeStory& Story() const { return story_; }
    int SaveIndex() const { return saveIndex_; }

    // Whole months from the birth date, within what a history keeps.
    static int MonthOf(platform::DateTime birth, platform::DateTime now);

private:
    int saveIndex_;
    LifeStory story_;
    // The months' stored text, kept record by record.
    std::string monthsText_;
};
