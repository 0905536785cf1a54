/*
 * Loads the text tables into static dictionaries, one per type and a merged one, and looks up keys
 * in the current language. Becoming the instance runs Initialize, which loads the tables and then
 * sets the stored language, raising LanguageChanged. Every GetText goes through GetRecord, which
 * throws until the merged dictionary exists. DeathText builds the epitaph by composing keys from a
 * SaveForm and joining their texts.
 */
#include "shell/LocalizationController.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "lives_menu/SaveForm.h"
#include "phone/MobileEventType.h"
#include "platform/data/DataFile.h"
#include "platform/log/DebugLog.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "shell/LocalizatedText.h"

namespace {

// Ties a type to its file and to the static dictionary it fills. LoadTables, Reset and Table all
// walk the same list, so a new table needs an entry there, and the array sizes of 7 must grow with
// it.
struct TableSlot {
    LocalizeType type;
    const char* file;
    LocalizationDictionary* dictionary;
};

// The merge order: Common first, Names last.
std::array<TableSlot, 7> Slots() {
    using C = LocalizationController;
    return {{
        {LocalizeType::Common, "Common.json", &C::dictionaryCommon},
        {LocalizeType::GetPhraze, "GetPhraze.json", &C::dictionaryGetPhraze},
        {LocalizeType::Goals, "Goals.json", &C::dictionaryGoals},
        {LocalizeType::Items, "Items.json", &C::dictionaryItems},
        {LocalizeType::Mobile, "Mobile.json", &C::dictionaryMobile},
        {LocalizeType::Tutor, "Tutor.json", &C::dictionaryTutor},
        {LocalizeType::Names, "Names.json", &C::dictionaryNames},
    }};
}

// Accepts a prefix only when the name ends there or a separator follows: "ru_RU.UTF-8" and "uk"
// pass, "rus" does not. The comparison is case-sensitive.
bool IsRussianLocale(const char* value) {
    if (value == nullptr) return false;
    const std::string locale(value);
    for (const char* prefix : {"ru", "be", "uk"}) {
        if (locale.rfind(prefix, 0) == 0 &&
            (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '-' ||
             locale[2] == '@')) {
            return true;
        }
    }
    return false;
}

// These names become part of text keys in DeathText, so their spelling has to match the tables.
std::string DeathTypeName(DeathType type) {
    switch (type) {
        case DeathType::NotDead: return "NotDead";
        case DeathType::Win: return "Win";
        case DeathType::Health: return "Health";
        case DeathType::Mood: return "Mood";
        case DeathType::Age: return "Age";
    }
    return std::to_string(static_cast<int>(type));
}

// The life-story flags in the order the epitaph tells them.
struct DeathEvent {
    // A pointer to member, so that DeathText can test the flags of a card in one loop.
    bool SaveForm::*flag;
    MobileEventType type;
};

constexpr std::array<DeathEvent, 8> DeathEvents{{
    {&SaveForm::DeathEventGirl, MobileEventType::Girl},
    {&SaveForm::DeathEventCareerist, MobileEventType::Careerist},
    {&SaveForm::DeathEventAzart, MobileEventType::Azart},
    {&SaveForm::DeathEventIdiot, MobileEventType::Idiot},
    {&SaveForm::DeathEventDoctor, MobileEventType::Doctor},
    {&SaveForm::DeathEventNoDoctor, MobileEventType::NoDoctor},
    {&SaveForm::DeathEventLegal, MobileEventType::Legal},
    {&SaveForm::DeathEventIllegal, MobileEventType::Illegal},
}};

// The career tiers of the main-work indices.
constexpr int FirstTierLast = 5;
// The bounds are inclusive: 0 to 5, 6 to 10 and 11 to 15 are the three tiers.
constexpr int SecondTierLast = 10;
constexpr int ThirdTierLast = 15;

}  // namespace

void LocalizationController::LoadTables() {
    const std::filesystem::path folder = platform::DataFile::Root() / "text";
    std::array<LocalizationDictionary, 7> loaded;
    const auto slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A failure throws here, while only local copies have been filled.
        loaded[i] = LocalizationDictionary::FromFile(folder / slots[i].file);
    }
    // Only a complete set replaces the tables in use.
    LocalizationDictionary merged;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Copied into the merged table before the move below takes the records out of loaded[i].
        merged.records.insert(merged.records.end(), loaded[i].records.begin(),
                              loaded[i].records.end());
        *slots[i].dictionary = std::move(loaded[i]);
    }
    // Assigned last, so TablesBuilt turns true on a first load only when the single tables are in
    // place.
    dictionary = std::move(merged);
}

void LocalizationController::Reset() {
    for (const auto& slot : Slots()) *slot.dictionary = {};
    dictionary.reset();
    // Set directly and not through CurrentLanguage(), so the stored choice stays and no handler is
    // called.
    _currentLanguage = Language::en;
    LanguageChanged.Clear();
}

void LocalizationController::Initialize() {
    LoadTables();
    // Comes after the tables, because the setter raises LanguageChanged and its handlers look up
    // texts at once.
    CurrentLanguage(StoredLanguage());
}

void LocalizationController::CurrentLanguage(Language language) {
    // Changed before the event, since GetText reads it while the handlers run.
    _currentLanguage = language;
    platform::Prefs::SetInt(KEY_SaveLocalization, language == Language::en ? 1 : 0);
    LanguageChanged.Raise();
}

Language LocalizationController::StoredLanguage() {
    // Only a stored 0 means Russian; any other number is read as English.
    return platform::Prefs::GetInt(KEY_SaveLocalization, 1) == 0 ? Language::ru : Language::en;
}

bool LocalizationController::NeedRussian() {
    // LC_ALL overrides LANG, as the C library reads them.
    const char* all = std::getenv("LC_ALL");
    // An empty LC_ALL counts as unset. Otherwise it decides alone: en_US there gives false even
    // when LANG is ru_RU.
    if (all != nullptr && *all != '\0') return IsRussianLocale(all);
    return IsRussianLocale(std::getenv("LANG"));
}

const LocalizationDictionary& LocalizationController::Table(LocalizeType localizeType) {
    for (const TableSlot& slot : Slots()) {
        if (slot.type == localizeType) return *slot.dictionary;
    }
    // None has no slot and falls through to here. The static empty table gives the returned
    // reference something to refer to before loading.
    static const LocalizationDictionary none;
    return dictionary ? *dictionary : none;
}

// The pointer leads into one of the static tables, so it must not be kept across LoadTables or
// Reset.
const LocalizationTextRecord* LocalizationController::GetRecord(const std::string& key,
                                                                LocalizeType localizeType) {
    if (!dictionary) throw std::runtime_error("Problems with localization!");
    if (localizeType != LocalizeType::None) {
        // A miss is not final, the merged table is tried next. A key in both Common and Names
        // gives the Common text unless Names was asked for.
        if (const LocalizationTextRecord* record = Table(localizeType).Find(key)) return record;
    }
    return dictionary->Find(key);
}

std::string LocalizationController::GetText(const std::string& key, LocalizeType localizeType) {
    const LocalizationTextRecord* record = GetRecord(key, localizeType);
    // LocalizatedText relies on the empty string for an unknown key to leave its label alone.
    return record == nullptr ? std::string() : record->Get(_currentLanguage);
}

std::string LocalizationController::GetText(const LocalizatedText& localizatedText) {
    return GetText(localizatedText.key, localizatedText.localizeType);
}

std::string LocalizationController::GetPlayerNameKey() {
    const auto& names = dictionaryNames.records;
    // An empty table has no index to draw, so the caller gets an empty key.
    if (names.empty()) return {};
    return names[platform::Random::Range(0, static_cast<int>(names.size()))].key;
}

std::string LocalizationController::DeathWorkKey(int workIndex, int workAdditionalIndex) {
    if (workIndex < 0) return "DeathWork02";
    // In the first tier the additional work matters: main 3 with additional -1 gives DeathWork01,
    // main 3 with additional 0 gives DeathWork02. The higher tiers ignore it.
    if (workIndex <= FirstTierLast) return workAdditionalIndex < 0 ? "DeathWork01" : "DeathWork02";
    if (workIndex <= SecondTierLast) return "DeathWork03";
    if (workIndex <= ThirdTierLast) return "DeathWork04";
    return {};
}

std::string LocalizationController::DeathText(const SaveForm* saveForm) {
    // Tested here because GetText would throw without the tables.
    if (!TablesBuilt()) {
        platform::DebugLog::Error("LocalizationController not initiated");
        return {};
    }
    if (saveForm == nullptr) {
        platform::DebugLog::Error("deathData null");
        return {};
    }
    const SaveForm& card = *saveForm;
    // No table type is passed, so these keys are searched in the merged table. A key that is not
    // found adds just the space.
    auto piece = [](const std::string& key) { return GetText(key) + " "; };
    std::string text;
    // The career sentence is left out only when both indices are negative.
    if (card.CurrentWorkIndex >= 0 || card.CurrentWorkAdditionalIndex >= 0) {
        text += piece(DeathWorkKey(card.CurrentWorkIndex, card.CurrentWorkAdditionalIndex));
    }
    // The sub-type follows the name directly: Health with sub-type 2 asks for "DeathHealth2".
    text += piece("Death" + DeathTypeName(card.DeathType) + std::to_string(card.DeathSubType));
    bool anyEvent = false;
    for (const DeathEvent& event : DeathEvents) {
        // Flags do not exclude each other; each one set adds its sentence in the order of
        // DeathEvents.
        if (!(card.*event.flag)) continue;
        anyEvent = true;
        text += piece("DeathEvent" + MobileEventTypeName(event.type));
    }
    if (!anyEvent) text += piece("DeathEventNothing");
    return text;
}
