/*
 * Works out the two monthly multipliers for health and mood from what the player has and lacks.
 * The records are parsed into a shared store and each manager copies them, so the on and off flags
 * belong to the manager while the store stays as read. On a day change, and after the month's
 * family and pet payments, the state is worked out afresh: potion and pets lower the factors, each
 * ladder is settled by one entry, and neglect doubles the mood factor. The results go to Player
 * and to the colours of two labels.
 */
#include "economy/DebuffManager.h"

#include <algorithm>
#include <optional>

#include "core/EventManager.h"
#include "core/F.h"
#include "core/Player.h"
#include "economy/Catalogue.h"
#include "economy/ItemsController.h"
#include "phone/MessageController.h"
#include "platform/data/DataFile.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizationController.h"
#include "tutorial/TutorController.h"

using platform::Color;
using platform::DataError;
using platform::DataFile;
using Json = DataFile::Json;
using Path = std::filesystem::path;

namespace {

constexpr float LifePotionFactor = 0.25f;
constexpr float HomelessPetFactor = 0.9f;
constexpr float PremiumPetFactor = 0.75f;
constexpr float NeglectFactor = 2;
// Without any relief 1 x 2 lands exactly on this bound.
constexpr float MaxMoodK = 2;

// What debuffs.json holds; every manager starts from a copy.
struct DebuffRecords {
    Debaff buffLifePotion;
    Debaff buffCatPremium;
    Debaff buffCatHomeless;
    Debaff buffDogPremium;
    Debaff buffDogHomeless;
    Debaff familyMoney;
    Debaff food;
    std::vector<Debaff> home;
    std::vector<Debaff> family;
    std::vector<Debaff> work;
    Color normal;
    Color baffed;
    Color debaffed;
};

// Empty until LoadDebuffs has succeeded and again after UnloadDebuffs, which is how
// OnSetMeInstance knows whether there is anything to copy.
std::optional<DebuffRecords>& Loaded() {
    static std::optional<DebuffRecords> records;
    return records;
}

Color ReadColor(const Json& colors, const char* member, const Path& file) {
    const auto rgba = DataFile::Get<std::vector<float>>(colors, member, file, "colors");
    if (rgba.size() != 4) {
        throw DataError(file, "colors", std::string("\"") + member + "\" needs four numbers");
    }
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

Debaff ReadDebaff(const Json& entry, const Path& file, const std::string& name, bool withWork) {
    if (!entry.is_object()) throw DataError(file, name, "must be an object");
    // LoadedCatalogue reads the catalogue on first use, so it need not be loaded beforehand. The
    // pointers kept in the record lead into it and are good only as long as it lives.
    const Catalogue& catalogue = ItemsController::LoadedCatalogue();
    Debaff debaff;
    debaff.nameKey = DataFile::Get<std::string>(entry, "nameKey", file, name);
    debaff.messageKey = DataFile::Get<std::string>(entry, "messageKey", file, name);
    debaff.month = DataFile::GetOr<int>(entry, "month", 0, file, name);
    if (debaff.month < 0) throw DataError(file, name, "\"month\" must not be negative");
    debaff.forHealth = DataFile::GetOr<bool>(entry, "forHealth", false, file, name);
    if (entry.contains("minWorkToActivate")) {
        // Applies looks at the work for the home ladder only, so elsewhere the member would be
        // silently ignored.
        if (!withWork) throw DataError(file, name, "only home debuffs take \"minWorkToActivate\"");
        const auto key = DataFile::Get<std::string>(entry, "minWorkToActivate", file, name);
        debaff.minWorkToActivate = catalogue.FindWork(key);
        if (debaff.minWorkToActivate == nullptr) {
            throw DataError(file, name,
                            "\"minWorkToActivate\" names the unknown work \"" + key + "\"");
        }
    }
    debaff.requirement = catalogue.ReadRequirement(entry, file, name);
    return debaff;
}

Debaff ReadOne(const Json& root, const char* member, const Path& file) {
    return ReadDebaff(DataFile::Get<Json>(root, member, file, ""), file, member, false);
}

// A ladder keeps its entries in the order of their months.
std::vector<Debaff> ReadLadder(const Json& root, const char* member, const Path& file,
                               bool withWork) {
    const Json entries = DataFile::Get<Json>(root, member, file, "");
    if (!entries.is_array() || entries.empty()) {
        throw DataError(file, member, "must be a list with at least one entry");
    }
    std::vector<Debaff> ladder;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string name = std::string(member) + "[" + std::to_string(i) + "]";
        Debaff debaff = ReadDebaff(entries[i], file, name, withWork);
        // CheckRequirement passes an entry without a requirement, so Decide could never switch it
        // on and it would only hide the entries before it.
        if (!debaff.requirement.hasRequirement) {
            throw DataError(file, name, "a ladder entry needs a \"requirement\"");
        }
        // DecidingOf takes the first match from the back as the latest, which holds only for
        // ascending months. Equal months pass: 0, 12, 12 is accepted, 12, 6 is not.
        if (!ladder.empty() && debaff.month < ladder.back().month) {
            throw DataError(file, name, "\"month\" is below the one of the entry before");
        }
        ladder.push_back(std::move(debaff));
    }
    return ladder;
}

DebuffRecords Read() {
    const Path file = DataFile::PathOf("catalogue/debuffs.json");
    const Json root = DataFile::Read(file);
    const Json buffs = DataFile::Get<Json>(root, "buffs", file, "");
    const Json colors = DataFile::Get<Json>(root, "colors", file, "");
    DebuffRecords r;
    r.buffLifePotion = ReadOne(buffs, "lifePotion", file);
    r.buffCatPremium = ReadOne(buffs, "catPremium", file);
    r.buffCatHomeless = ReadOne(buffs, "catHomeless", file);
    r.buffDogPremium = ReadOne(buffs, "dogPremium", file);
    r.buffDogHomeless = ReadOne(buffs, "dogHomeless", file);
    r.familyMoney = ReadOne(root, "familyMoney", file);
    r.food = ReadOne(root, "food", file);
    // The family-money record needs no such check because SetFamilyNoMoneyDebaff switches it
    // directly, without asking its requirement.
    if (!r.food.requirement.hasRequirement) {
        throw DataError(file, "food", "the food debuff needs a \"requirement\"");
    }
    r.home = ReadLadder(root, "home", file, true);
    r.family = ReadLadder(root, "family", file, false);
    r.work = ReadLadder(root, "work", file, false);
    r.normal = ReadColor(colors, "normal", file);
    r.baffed = ReadColor(colors, "baffed", file);
    r.debaffed = ReadColor(colors, "debaffed", file);
    return r;
}

// Whole months since the 18th birthday.
int MonthsOfAdultLife() {
    return F::GetMonths(Player::DateBirth().AddYears(18), Player::DateCurrent());
}

// The month is inclusive: an entry with month 12 is out at 11 adult months and in at 12. With
// withWork set, a named work or a better one must also be held.
bool Applies(const Debaff& debaff, bool withWork, int adultMonths) {
    if (debaff.month > adultMonths) return false;
    return !withWork || debaff.minWorkToActivate == nullptr ||
           ItemsController::CheckWork(debaff.minWorkToActivate, true);
}

// The latest entry of a ladder that applies, or none.
template <typename Ladder>
auto* DecidingOf(Ladder& ladder, bool withWork, int adultMonths) {
    decltype(&ladder.front()) deciding = nullptr;
    // With months 0, 24 and 60 at 30 adult months, 60 fails and 24 is taken, so 0 is never looked
    // at.
    for (auto it = ladder.rbegin(); it != ladder.rend() && deciding == nullptr; ++it) {
        if (Applies(*it, withWork, adultMonths)) deciding = &*it;
    }
    return deciding;
}

void SetColor(const platform::Weak<platform::Text>& label, Color color) {
    if (platform::Text* text = label.Get()) text->color = color;
}

bool CanDebaffFood() { return TutorController::CanDebaffFood(); }
bool IsTutorialNow() { return TutorController::IsTutorialNow(); }

}  // namespace

void DebuffManager::LoadDebuffs() { Loaded() = Read(); }

void DebuffManager::UnloadDebuffs() { Loaded().reset(); }

void DebuffManager::OnSetMeInstance() {
    if (!Loaded()) return;
    const DebuffRecords& r = *Loaded();
    BuffLifePotion = r.buffLifePotion;
    BuffCatPremium = r.buffCatPremium;
    BuffCatHomeless = r.buffCatHomeless;
    BuffDogPremium = r.buffDogPremium;
    BuffDogHomeless = r.buffDogHomeless;
    FamilyMoneyDebuff = r.familyMoney;
    FoodDebuff = r.food;
    HomeDebaffs = r.home;
    FamilyDebaffs = r.family;
    WorkDebaffs = r.work;
    ColorNormal = r.normal;
    ColorBaffed = r.baffed;
    ColorDebaffed = r.debaffed;
}

void DebuffManager::OnEnable() {
    KeepWhileEnabled(EventManager::DayChanged.Connect(this, [this] { CheckAllDebaffs(); }));
}

// Starts from 1 each time, so nothing builds up over the days. For example potion, homeless dog
// and one neglect give a mood factor of 0.25 x 0.9 x 2 = 0.45 and, without a cat, a health factor
// of 0.25, since neglect leaves health alone.
void DebuffManager::CheckAllDebaffs() {
    float healthK = 1;
    float moodK = 1;
    if (Player::IsLifePotion()) {
        healthK *= LifePotionFactor;
        moodK *= LifePotionFactor;
    }
    const auto petFactor = [](ItemType type) {
        const int power = ItemsController::GetPetPower(type);
        return power == 1 ? HomelessPetFactor : power == 2 ? PremiumPetFactor : 1.0f;
    };
    healthK *= petFactor(ItemType::Cat);
    moodK *= petFactor(ItemType::Dog);

    // Read once: no entry's check moves the date.
    const int adultMonths = MonthsOfAdultLife();
    bool any = CheckLadder(HomeDebaffs, true, adultMonths);
    // CheckLadder stands left of || so that it runs even when any is already true; the other way
    // round a later ladder would be skipped and keep stale flags.
    any = CheckLadder(FamilyDebaffs, false, adultMonths) || any;
    any = CheckLadder(WorkDebaffs, false, adultMonths) || any;
    // While the tutorial holds food back, the entry is not tested, keeps its flag and does not
    // count towards the doubling.
    if (CanDebaffFood()) any = Decide(FoodDebuff) || any;

    const bool doubled = any || FamilyMoneyDebuff.isActive;
    if (doubled) moodK *= NeglectFactor;
    moodK = std::min(moodK, MaxMoodK);

    Player* player = Player::Instance();
    player->healthPerMonthK = healthK;
    player->moodPerMonthK = moodK;
    ShowColors(doubled, healthK, moodK);
}

bool DebuffManager::Decides(const Debaff& debaff) const {
    const int adultMonths = MonthsOfAdultLife();
    for (const auto* ladder : {&HomeDebaffs, &FamilyDebaffs, &WorkDebaffs}) {
        // Compares addresses, so debaff must be an entry of this manager's own ladders, such as a
        // pointer from GetActiveDebaffs; a copy is never found.
        if (DecidingOf(*ladder, ladder == &HomeDebaffs, adultMonths) == &debaff) return true;
    }
    return false;
}

// The latest entry that applies decides; every other entry of the ladder is
// off, so an entry never stays on after it stopped applying (a lost work).
bool DebuffManager::CheckLadder(std::vector<Debaff>& ladder, bool withWork, int adultMonths) {
    Debaff* deciding = DecidingOf(ladder, withWork, adultMonths);
    for (Debaff& debaff : ladder) {
        // The deciding entry keeps its flag for now: SwitchOn needs the old value to tell a new
        // onset from one that lasts.
        if (&debaff != deciding) debaff.isActive = false;
    }
    return deciding != nullptr && Decide(*deciding);
}

bool DebuffManager::Decide(Debaff& debaff) {
    if (ItemsController::CheckRequirement(debaff.requirement, true, true)) {
        debaff.isActive = false;
        return false;
    }
    SwitchOn(debaff);
    return true;
}

// The message goes out only on the change from off to on. During the tutorial the flag is set
// without it, and the message is not made up for later while the entry stays on.
void DebuffManager::SwitchOn(Debaff& debaff) {
    if (debaff.isActive) return;
    debaff.isActive = true;
    if (IsTutorialNow()) return;
    if (MessageController* messages = MessageController::Instance()) {
        messages->ShowMessageKey(debaff.messageKey);
    }
}

void DebuffManager::SetFamilyNoMoneyDebaff(bool needActive) {
    if (needActive) {
        SwitchOn(FamilyMoneyDebuff);
    } else {
        FamilyMoneyDebuff.isActive = false;
    }
    // The flag must be set first, as the recheck reads it; the multipliers then follow at once
    // instead of at the next day change.
    CheckAllDebaffs();
}

void DebuffManager::ShowColors(bool doubled, float healthK, float moodK) {
    SetColor(HealthText, healthK < 1 ? ColorBaffed : ColorNormal);
    // A neglect wins over relief: potion and neglect give 0.25 x 2 = 0.5, below 1, yet the label
    // takes the debuff colour.
    SetColor(MoodText, doubled ? ColorDebaffed : moodK < 1 ? ColorBaffed : ColorNormal);
}

std::vector<const Debaff*> DebuffManager::GetActiveDebaffs(bool canBuff) const {
    std::vector<const Debaff*> active;
    // Buffs have no use for isActive; the potion and the pets' power are asked directly, by the
    // same values CheckAllDebaffs uses.
    if (canBuff) {
        if (Player::IsLifePotion()) active.push_back(&BuffLifePotion);
        const auto petBuff = [&](ItemType type, const Debaff& homeless, const Debaff& premium) {
            const int power = ItemsController::GetPetPower(type);
            if (power == 1) active.push_back(&homeless);
            if (power == 2) active.push_back(&premium);
        };
        petBuff(ItemType::Cat, BuffCatHomeless, BuffCatPremium);
        petBuff(ItemType::Dog, BuffDogHomeless, BuffDogPremium);
    }
    for (const auto* ladder : {&HomeDebaffs, &FamilyDebaffs, &WorkDebaffs}) {
        for (const Debaff& debaff : *ladder) {
            if (debaff.isActive) active.push_back(&debaff);
        }
    }
    if (FamilyMoneyDebuff.isActive) active.push_back(&FamilyMoneyDebuff);
    if (FoodDebuff.isActive) active.push_back(&FoodDebuff);
    return active;
}
