/*
 * Turns the JSON text of one older life into a record. Both Parse functions go through
 * LegacyRecordReader::ParseText, whose callback first tells the two forms apart by their course
 * members, then fills what they share with ReadShared and adds the form's own course index or
 * indices. A SaveDataOLD then becomes a SaveData through the converting constructor. A bad member
 * throws and costs the whole record, except for a contact the phone cannot read; a missing one
 * keeps its default.
 */
#include "persistence/SaveData.h"

#include <limits>

#include "persistence/LegacyRecordReader.h"

namespace {

constexpr double MaxMoney = 9.2e18;  // below the largest 64-bit number
constexpr double MaxBoostSeconds = 1e12;
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int StudyExpOfOldFirstCourse = 9;
constexpr int OldFirstCourseFinished = 5;
constexpr int MaxGoalState = 3;
constexpr int MaxAgeYears = 1000;

// Read as the phone reads a stored chat. One it cannot read costs that
// contact, not the life.
void ReadContacts(const LegacyRecordReader& record, std::vector<LegacyContact>& out) {
    // More than MaxContacts entries, or a member that is not a list, still throws and costs the
    // life; only a single unreadable entry is forgiven.
    const auto* list = record.List("MobileUserSaves", SaveData::MaxContacts);
    if (list == nullptr) return;
    for (const auto& entry : *list) {
        LegacyContact contact;
        // The phone's parser takes text, so the parsed entry is written out as JSON again.
        contact.save = MobileUserSave::Parse(entry.dump(), contact.problem);
        // Added even when unreadable, because contacts go by position: with the second of three
        // damaged, the third must stay at index 2.
        out.push_back(std::move(contact));
    }
}

}  // namespace

// Copies the shared members first, then sets the course indices, which ReadShared leaves alone.
SaveData::SaveData(const SaveDataOLD& old) : SaveData(old.data) {
    currentStudyIndex1 = old.currentStudyIndex;
    currentStudyIndex2 = -1;
    // An experience of 7 becomes 9, while 5, 0 or -1 stays as it is. The empty check comes first,
    // since a text without studyExps leaves no element 0.
    if (!studyExps.empty() && studyExps[0] > OldFirstCourseFinished) {
        studyExps[0] = StudyExpOfOldFirstCourse;
    }
}

// The names are the old text's own spelling, odd ones included; a name changed here would match
// nothing and silently leave the default.
void SaveData::ReadShared(const LegacyRecordReader& r) {
    r.Read("isAvailable", isAvailable);
    r.Read("isDead", isDead);
    r.Read("wasDeadOnce", wasDeadOnce);
    r.Read("playerName", playerName);
    r.Read("moneyMax", moneyMax, -MaxMoney, MaxMoney);
    r.Read("money", money, -MaxMoney, MaxMoney);
    r.Read("health", health, 0, 100);
    r.Read("mood", mood, 0, 100);
    r.Read("date0", date0);
    r.Read("dateCurrent", dateCurrent);
    r.Read("maxAge", maxAge, 1, MaxAgeYears);
    r.Read("LifePotionSecondsLeft", LifePotionSecondsLeft, -MaxBoostSeconds, MaxBoostSeconds);
    r.Read("WorkTimeSecondsLeft", WorkTimeSecondsLeft, -MaxBoostSeconds, MaxBoostSeconds);
    // No range is given, so whatever fits 64 bits is taken.
    r.Read("slotSum", slotSum);
    r.Read("slotBonus", slotBonus, IntMin, IntMax);
    r.Read("rouletteSum", rouletteSum);
    r.Read("rouletteBonus", rouletteBonus, IntMin, IntMax);
    r.Read("IsTutorEnabled", IsTutorEnabled);
    r.Read("isTutorialComplited", isTutorialComplited);
    // The range holds for each entry, so a single 4 in the list refuses the whole life.
    r.Read("GoalStates", GoalStates, 0, MaxGoalState);
    r.Read("isClothReached", isClothReached);
    r.Read("isCarReached", isCarReached);
    r.Read("isHomeReached", isHomeReached);
    r.Read("isFoodReached", isFoodReached);
    r.Read("isFamilyReached", isFamilyReached);
    r.Read("studyExps", studyExps, -1, IntMax);
    r.Read("studyPremiumExp", studyPremiumExp, -1, IntMax);
    r.Read("workExps", workExps, -1, IntMax);
    r.Read("workAdditionalExps", workAdditionalExps, -1, IntMax);
    r.Read("workWarnings", workWarnings);
    r.Read("workAdditionalWarnings", workAdditionalWarnings);
    r.Read("healthDateLastUse", healthDateLastUse);
    r.Read("moodDateLastUse", moodDateLastUse);
    r.Read("lastEventDate", lastEventDate);
    r.Read("dayEventCooldown", dayEventCooldown, IntMin, IntMax);
    ReadContacts(r, MobileUserSaves);
    // The current indices allow -1, which is also their default when the member is missing.
    r.Read("currentClothIndex", currentClothIndex, -1, MaxIndex);
    r.Read("currentCarIndex", currentCarIndex, -1, MaxIndex);
    r.Read("currentHomeIndex", currentHomeIndex, -1, MaxIndex);
    r.Read("currentFoodIndex", currentFoodIndex, -1, MaxIndex);
    r.Read("currentFamilyIndex", currentFamilyIndex, -1, MaxIndex);
    r.Read("currentWorkIndex", currentWorkIndex, -1, MaxIndex);
    r.Read("currentWorkAdditionalIndex", currentWorkAdditionalIndex, -1, MaxIndex);
    r.Read("currentCatStatus", currentCatStatus);
    r.Read("currentDogStatus", currentDogStatus);
    r.Read("workMaxPower", workMaxPower, IntMin, IntMax);
    r.Read("deathHealthN", deathHealthN, IntMin, IntMax);
    r.Read("deathMoodN", deathMoodN, IntMin, IntMax);
    r.Read("deathAgeN", deathAgeN, IntMin, IntMax);
    r.Read("deathEventGirl", deathEventGirl);
    r.Read("deathEventCareerist", deathEventCareerist);
    r.Read("deathEventAzart", deathEventAzart);
    r.Read("deathEventIdiot", deathEventIdiot);
}

std::optional<SaveData> SaveData::Parse(std::string_view text, std::string& problem) {
    return LegacyRecordReader::ParseText<SaveData>(text, MaxTextBytes, problem, [&problem](const LegacyRecordReader& r, SaveData& data) {
        // Without this check an oldest text would parse, its single course would be ignored and
        // both indices would stay -1. A text with none of the course members passes here and in
        // SaveDataOLD::Parse alike.
        if (r.Has("currentStudyIndex") && !r.Has("currentStudyIndex1")) {
            problem = "a text of the oldest form";
            return false;
        }
        data.ReadShared(r);
        r.Read("currentStudyIndex1", data.currentStudyIndex1, -1, MaxIndex);
        r.Read("currentStudyIndex2", data.currentStudyIndex2, -1, MaxIndex);
        return true;
    });
}

std::optional<SaveDataOLD> SaveDataOLD::Parse(std::string_view text, std::string& problem) {
    return LegacyRecordReader::ParseText<SaveDataOLD>(
        text, SaveData::MaxTextBytes, problem,
                                    [&problem](const LegacyRecordReader& r, SaveDataOLD& old) {
        // Either of the two newer names is enough to refuse the text here.
        if (r.Has("currentStudyIndex1") || r.Has("currentStudyIndex2")) {
            problem = "a text of the newer form";
            return false;
        }
        old.data.ReadShared(r);
        r.Read("currentStudyIndex", old.currentStudyIndex, -1, SaveData::MaxIndex);
        return true;
    });
}
