#pragma once

#include <vector>

#include "core/Singleton.h"
#include "economy/Debaff.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Object.h"

namespace platform {
class Text;
}

// Recomputes every in-game day the two multipliers of the monthly health
// and mood change from what the player has and neglects: reliefs shrink the
// losses, any neglect doubles the mood loss.
class DebuffManager : public Singleton<DebuffManager> {
public:
    // Reads data/catalogue/debuffs.json below DataFile::Root(), with its
    // requirements resolved through the loaded catalogue; a broken file throws
    // a DataError naming the file and the entry and keeps the records read
    // before. Each manager starts from a copy of the records read last.
    static void LoadDebuffs();
    // Forgets the loaded records: a manager made later keeps its own.
    static void UnloadDebuffs();

    // Buff descriptions, for listing only.
    Debaff BuffLifePotion;
    Debaff BuffCatPremium;
    Debaff BuffCatHomeless;
    Debaff BuffDogPremium;
    Debaff BuffDogHomeless;
    // The family's or the pets' monthly cost was not paid.
    Debaff FamilyMoneyDebuff;
    Debaff FoodDebuff;
    // Ladders: later entries for later ages.
    std::vector<Debaff> HomeDebaffs;
    std::vector<Debaff> FamilyDebaffs;
    std::vector<Debaff> WorkDebaffs;

    // The health and mood labels that show the multipliers' colours.
    platform::Weak<platform::Text> HealthText;
    platform::Weak<platform::Text> MoodText;
    platform::Color ColorNormal = platform::Color::White();
    platform::Color ColorBaffed{0.45f, 0.9f, 0.55f, 1};
    platform::Color ColorDebaffed{1, 0.4f, 0.35f, 1};

    // Recomputes every state and Player's healthPerMonthK and moodPerMonthK.
    void CheckAllDebaffs();
    // Called by the month tick: whether the family or pets went unpaid.
    void SetFamilyNoMoneyDebaff(bool needActive);
    // What is active now: buffs first when canBuff, then the ladders in list
    // order, then the family-money and food debuffs. Points into this manager.
    std::vector<const Debaff*> GetActiveDebaffs(bool canBuff) const;
    // Whether a ladder's entry is the one that decides its ladder today (the
    // latest that applies), on or off.
    bool Decides(const Debaff& debaff) const;

protected:
    void OnSetMeInstance() override;
    void OnEnable() override;

private:
    bool CheckLadder(std::vector<Debaff>& ladder, bool withWork, int adultMonths);
    bool Decide(Debaff& debaff);
    void SwitchOn(Debaff& debaff);
    void ShowColors(bool doubled, float healthK, float moodK);
};
