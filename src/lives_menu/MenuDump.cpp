/*
 * Turns the live menu into one JSON section of the state dump. Register hands over MenuSection as
 * a callback, which reads the Menu instance and its cards on each call and keeps nothing in
 * between. Texts are taken from the widgets and the rest from the fields the cards have loaded, so
 * the section follows what the menu holds and shows, not a fresh read of the store.
 */
#include "lives_menu/MenuDump.h"

#include "lives_menu/Menu.h"
#include "platform/app/StateDump.h"
#include "platform/widgets/Text.h"

using Json = nlohmann::ordered_json;

namespace {

const char* FieldName(int field) {
    switch (field) {
        case Menu::FieldNewGame:
            return "new_game";
        case Menu::FieldContinue:
            return "continue";
        case Menu::FieldArchive:
            return "archive";
        // FieldMain ends here, together with a number that has no panel.
        default:
            return "main";
    }
}

std::string Shown(const platform::Weak<platform::Text>& label) {
    return label ? label->text : std::string();
}

Json Card(const SaveForm& card) {
    Json json{{"save_index", card.saveIndex},
              {"name", card.playerName},
              {"age", card.age},
              {"won", card.isWin},
              {"death_type", static_cast<int>(card.DeathType)},
              {"unreadable", card.isUnreadable}};
    // The labels below would tell nothing true of a life that could not be read, so their keys are
    // left out.
    if (card.isUnreadable) return json;
    // The same split as in SaveForm::ShowTexts, which writes just one of the two groups of labels.
    if (card.isRevivalable) {
        json["money"] = Shown(card.Money);
        json["health"] = Shown(card.Health);
        json["mood"] = Shown(card.Mood);
    } else {
        json["born"] = Shown(card.Date);
        json["died"] = Shown(card.DateDeath);
    }
    return json;
}

Json OpenArchive(const Menu& menu) {
    const ArchiveForm* form = menu.OpenArchive();
    // The nullptr becomes a JSON null, so the archive_card key stays in the section with no card
    // open.
    if (form == nullptr || !form->saveForm) return nullptr;
    const SaveForm& card = *form->saveForm.Get();
    Json rows = Json::array();
    for (const auto* row : {&form->moneyForm, &form->clothForm, &form->carForm, &form->homeForm,
                            &form->foodForm, &form->familyForm}) {
        // A row hidden for an index below 0 is left out, so the array's length differs from life
        // to life.
        if (*row && (*row)->gameObject().ActiveSelf()) rows.push_back((*row)->ShownText());
    }
    return Json{{"save_index", card.saveIndex},
                {"won", card.isWin},
                {"name", Shown(form->nameText)},
                {"epitaph", Shown(form->biographyText)},
                {"reached", rows}};
}

Json MenuSection() {
    // Asked before Instance, so a dump taken without a menu gives null for the section.
    if (!Menu::HasInstance()) return nullptr;
    const Menu& menu = *Menu::Instance();
    Json continueList = Json::array();
    Json archiveList = Json::array();
    for (const auto& card : menu.saveForms) {
        if (!card || card->gameObject().IsPendingDestroy()) continue;
        (card->isRevivalable ? continueList : archiveList).push_back(Card(*card.Get()));
    }
    return Json{{"open", FieldName(menu.OpenField())},
                {"continue", continueList},
                {"archive", archiveList},
                {"archive_card", OpenArchive(menu)},
                {"delete_confirm", menu.ReallyDeleteGO && menu.ReallyDeleteGO->ActiveSelf()}};
}

}  // namespace

void MenuDump::Register() { platform::StateDump::AddSection("menu", &MenuSection); }
