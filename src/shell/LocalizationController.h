#pragma once

#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/events/OwnedEvent.h"
#include "shell/Language.h"
#include "shell/LocalizationDictionary.h"
#include "shell/LocalizationTextRecord.h"
#include "shell/LocalizeType.h"

class LocalizatedText;
class SaveForm;

// Loads the seven text tables, keeps the current language and answers
// lookups. Tables and language are class-wide: every text goes through here.
class LocalizationController : public Singleton<LocalizationController> {
public:
    static inline const std::string KEY_SaveLocalization = "Localization";
    static inline platform::OwnedEvent<LocalizationController> LanguageChanged;

    // Reads the seven tables from DataFile::Root()/"text" and rebuilds the
    // merged one; a missing or broken table throws DataError naming it.
    static void LoadTables();
    // Loads the tables and sets the language kept in the store (English when
    // nothing is stored).
    static void Initialize();

    static Language CurrentLanguage() { return _currentLanguage; }
    // Stores the language, writes it to the store and raises LanguageChanged.
    static void CurrentLanguage(Language language);
    // The language the store holds, English when there is none.
    static Language StoredLanguage();
    // True when the system language is Russian, Belarusian or Ukrainian.
    static bool NeedRussian();

    // Prefers the given table, then searches all in merge order; null when no
    // table has the key. Throws std::runtime_error before the tables exist.
    static const LocalizationTextRecord* GetRecord(const std::string& key,
                                                   LocalizeType localizeType);
    // The text in the current language, "" when no table has the key.
    static std::string GetText(const std::string& key,
                               LocalizeType localizeType = LocalizeType::None);
    static std::string GetText(const LocalizatedText& localizatedText);
    // A random key of the Names table, for a life whose name was left empty.
    static std::string GetPlayerNameKey();

    // The epitaph of a finished life: its career, its ending and what
    // happened on the way, each sentence followed by a space. Empty, with a
    // log line, before the tables exist or without a card.
    static std::string DeathText(const SaveForm* saveForm);
    // The key of the career sentence for a main and an additional work index.
    static std::string DeathWorkKey(int workIndex, int workAdditionalIndex);

    // The table of a type; None gives the merged one.
    static const LocalizationDictionary& Table(LocalizeType localizeType);
    static bool TablesBuilt() { return dictionary.has_value(); }
    // No tables and English, as before the first scene.
    static void Reset();

    static inline LocalizationDictionary dictionaryCommon;
    static inline LocalizationDictionary dictionaryGetPhraze;
    static inline LocalizationDictionary dictionaryGoals;
    static inline LocalizationDictionary dictionaryItems;
    static inline LocalizationDictionary dictionaryMobile;
    static inline LocalizationDictionary dictionaryTutor;
    static inline LocalizationDictionary dictionaryNames;
    // All seven in merge order; empty until the tables are loaded.
    static inline std::optional<LocalizationDictionary> dictionary;

protected:
    void OnSetMeInstance() override { Initialize(); }

private:
    static inline Language _currentLanguage = Language::en;
};
