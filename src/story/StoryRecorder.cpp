#include "story/StoryRecorder.h"

#include <algorithm>
#include <cmath>

#include "core/F.h"
#include "persistence/SaveManager.h"
#include "story/StoryStore.h"

namespace {

int Points(float stat) { return static_cast<int>(std::floor(std::clamp(stat, 0.0f, 100.0f))); }

}  // namespace

StoryRecorder::StoryRecorder(int saveIndex)
    : saveIndex_(saveIndex == -1 ? SaveManager::CurrentSaveIndex() : saveIndex), story_(StoryStore::Load(saveIndex_)) {}

int StoryRecorder::MonthOf(platform::DateTime birth, platform::DateTime now) {
    return std::clamp(F::GetMonths(birth, now), 0, LifeStory::MaxMonth);
}

void StoryRecorder::RecordMonth(const Snapshot& state) {
    story_.AddMonth({MonthOf(state.birth, state.now), state.money, Points(state.health), Points(state.mood), state.work});
    StoryStore::Save(saveIndex_, story_, StoryStore::Changed::Months);
}

void StoryRecorder::RecordEvent(platform::DateTime birth, platform::DateTime now, LifeStory::Mark kind,
                                std::int64_t amount, std::string key) {
    story_.AddEvent({MonthOf(birth, now), kind, amount, std::move(key)});
    StoryStore::Save(saveIndex_, story_, StoryStore::Changed::Events);
}
