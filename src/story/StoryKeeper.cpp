#include "story/StoryKeeper.h"

#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "persistence/SaveManager.h"

void StoryKeeper::Note(LifeStory::Mark kind, std::int64_t amount, std::string key) {
    if (!HasInstance()) return;
    StoryKeeper* self = Instance();
    if (!self->recorder_) return;
    self->recorder_->RecordEvent(Player::DateBirth(), Player::DateCurrent(), kind, amount, std::move(key));
    // The end of a life is also its last month's state: the top step, the stat at 0.
    if (kind == LifeStory::Mark::Death || kind == LifeStory::Mark::Win) self->RecordMonth();
}

const LifeStory* StoryKeeper::Current() {
    if (!HasInstance() || !Instance()->recorder_) return nullptr;
    return &Instance()->recorder_->Story();
}

void StoryKeeper::OnEnable() {
    if (SaveManager::CurrentSaveIndex() < 0) return;
    recorder_.emplace(SaveManager::CurrentSaveIndex());
    KeepWhileEnabled(TimeController::MonthChanged.Connect(this, [this] { RecordMonth(); }));
    KeepWhileEnabled(ItemsController::WorkChanged.Connect(this, [this] { CheckPromotion(); }));
    // A revival puts the best work back silently: it is no promotion.
    KeepWhileEnabled(ItemsController::Initiated.Connect(this, [this] {
        lastWorkIndex_ = ItemsController::Instance()->currentWorkIndex;
    }));
}

// The life as it is opened: a first record, or the latest for this month.
void StoryKeeper::Start() {
    if (!recorder_) return;
    lastWorkIndex_ = ItemsController::Instance()->currentWorkIndex;
    RecordMonth();
}

void StoryKeeper::OnDisable() { recorder_.reset(); }

void StoryKeeper::RecordMonth() {
    if (!recorder_) return;
    recorder_->RecordMonth({Player::DateBirth(), Player::DateCurrent(), Player::Money(), Player::Health(),
                            Player::Mood(), ItemsController::Instance()->currentWorkIndex});
}

void StoryKeeper::CheckPromotion() {
    const int index = ItemsController::Instance()->currentWorkIndex;
    if (index > lastWorkIndex_) {
        if (const Work* work = ItemsController::CurrentWork()) Note(LifeStory::Mark::Promotion, index, work->nameKey());
    }
    lastWorkIndex_ = index;
}
