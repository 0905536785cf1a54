/*
 * Keeps one life's history in memory beside the encoded text of its months, and saves after each
 * change. A month enters the story first, and the text is then patched or rebuilt to match; an
 * event leaves that text alone.
 */
#include "story/StoryRecorder.h"

#include <algorithm>
#include <cmath>

#include "core/F.h"
#include "persistence/SaveManager.h"
#include "story/StoryCodec.h"
#include "story/StoryStore.h"

namespace {

int Points(float stat) { return static_cast<int>(std::floor(std::clamp(stat, 0.0f, 100.0f))); }

}  // namespace

// The index is settled once, so later writes stay with this life even if the current save changes.
// The other two members depend on being declared after it.
StoryRecorder::StoryRecorder(int saveIndex)
    : saveIndex_(saveIndex == -1 ? SaveManager::CurrentSaveIndex() : saveIndex),
      story_(StoryStore::Load(saveIndex_)),
      monthsText_(StoryCodec::EncodeMonths(story_.Months())) {}

int StoryRecorder::MonthOf(platform::DateTime birth, platform::DateTime now) {
    return std::clamp(F::GetMonths(birth, now), 0, LifeStory::MaxMonth);
}

void StoryRecorder::RecordMonth(const Snapshot& state) {
    const std::size_t count = story_.Months().size();
    const std::size_t newestSize = count == 0 ? 0 : StoryCodec::MonthSize(story_.Months().back());
    const int stride = story_.Stride();
    story_.AddMonth({MonthOf(state.birth, state.now), state.money, Points(state.health), Points(state.mood), state.work});
    const auto& months = story_.Months();
    // A month adds a record or rewrites the newest; only thinning rewrites the rest.
    const bool appended = months.size() == count + 1;
    const bool rewritten = months.size() == count && count > 0;
    if (story_.Stride() != stride || !(appended || rewritten)) {
        monthsText_ = StoryCodec::EncodeMonths(months);
    } else {
        // The old record's size was taken before AddMonth replaced it: 120 bytes of text with a
        // newest record of 12 are cut to 108 before the new one goes on.
        if (rewritten) monthsText_.resize(monthsText_.size() - newestSize);
        StoryCodec::AppendMonth(monthsText_, months.back());
    }
    StoryStore::SaveMonths(saveIndex_, story_, monthsText_);
}

void StoryRecorder::RecordEvent(platform::DateTime birth, platform::DateTime now, LifeStory::Mark kind,
                                std::int64_t amount, std::string key) {
    story_.AddEvent({MonthOf(birth, now), kind, amount, std::move(key)});
    StoryStore::SaveEvents(saveIndex_, story_);
}
