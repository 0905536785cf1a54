#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "story/StoryRecorder.h"

// The game scene's end of the history: a record each in-game month, a mark
// for each thing the game tells it of. It sits after the economy and the
// player, so a month's record holds the month's salaries, bills and decline.
class StoryKeeper : public Singleton<StoryKeeper> {
public:
    // A mark of the life being played; nothing while no life is.
    static void Note(LifeStory::Mark kind, std::int64_t amount = 0, std::string key = {});
    // The history of the life being played; null while none is.
    static const LifeStory* Current();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void RecordMonth();
    // A main work above the one held before is a step up the career.
    void CheckPromotion();

    std::optional<StoryRecorder> recorder_;
    int lastWorkIndex_ = -1;
};
