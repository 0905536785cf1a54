#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "phone/MobileUserSave.h"
#include "platform/time/DateTime.h"

class LegacyRecordReader;
struct SaveDataOLD;

// One phone contact of an old life: none, with the reason, when the phone
// could not read it; the others keep their places.
struct LegacyContact {
    std::optional<MobileUserSave> save;
    std::string problem;
};

// One life as the older version kept it: one JSON text per save slot. Read
// once, by the conversion to the present keys; never written.
struct SaveData {
    // Far past any life the old version wrote; a longer text is damage.
    static constexpr std::size_t MaxTextBytes = 4 * 1024 * 1024;
    static constexpr std::size_t MaxContacts = 64;
    static constexpr int MaxIndex = 9999;

    bool isAvailable = true;
    bool isDead = false;
    bool wasDeadOnce = false;
    std::string playerName;
    double moneyMax = 2000;
    double money = 2000;
    float health = 100;
    float mood = 100;
    platform::DateTime date0;
    platform::DateTime dateCurrent;
    int maxAge = 90;
    double LifePotionSecondsLeft = 0;
    double WorkTimeSecondsLeft = 0;
    std::int64_t slotSum = 0;
    int slotBonus = 0;
    std::int64_t rouletteSum = 0;
    int rouletteBonus = 0;
    bool IsTutorEnabled = false;
    std::vector<bool> isTutorialComplited;
    std::vector<int> GoalStates;
    std::vector<bool> isClothReached;
    std::vector<bool> isCarReached;
    std::vector<bool> isHomeReached;
    std::vector<bool> isFoodReached;
    std::vector<bool> isFamilyReached;
    std::vector<int> studyExps;
    int studyPremiumExp = -1;
    std::vector<int> workExps;
    std::vector<int> workAdditionalExps;
    std::vector<bool> workWarnings;
    std::vector<bool> workAdditionalWarnings;
    std::vector<platform::DateTime> healthDateLastUse;
    std::vector<platform::DateTime> moodDateLastUse;
    platform::DateTime lastEventDate;
    int dayEventCooldown = 0;
    std::vector<LegacyContact> MobileUserSaves;
    int currentClothIndex = -1;
    int currentCarIndex = -1;
    int currentHomeIndex = -1;
    int currentFoodIndex = -1;
    int currentFamilyIndex = -1;
    int currentWorkIndex = -1;
    int currentWorkAdditionalIndex = -1;
    int currentStudyIndex1 = -1;
    int currentStudyIndex2 = -1;
    bool currentCatStatus = false;
    bool currentDogStatus = false;
    int workMaxPower = 0;
    int deathHealthN = -1;
    int deathMoodN = -1;
    int deathAgeN = -1;
    bool deathEventGirl = false;
    bool deathEventCareerist = false;
    bool deathEventAzart = false;
    bool deathEventIdiot = false;

    SaveData() = default;
    // The oldest form: its one course becomes the first; a first course's
    // experience above 5 becomes 9.
    explicit SaveData(const SaveDataOLD& old);

    // A text of this form, bounded in size and depth. A text of the oldest
    // form, or one with a member of the wrong kind or out of range, gives
    // no record, and problem says why.
    static std::optional<SaveData> Parse(std::string_view text, std::string& problem);

    // The members both forms share.
    void ReadShared(const LegacyRecordReader& record);
};

// The oldest form: one course index instead of two.
struct SaveDataOLD {
    SaveData data;
    int currentStudyIndex = -1;

    static std::optional<SaveDataOLD> Parse(std::string_view text, std::string& problem);
};
