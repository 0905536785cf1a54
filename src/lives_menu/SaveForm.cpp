/*
 * Turns one stored life into a card of the lives menu. Initiate takes a save index, Load copies
 * that save into the card's fields, and the sprite and text steps then draw from those fields
 * alone, so Load has to run before them. Enabling the card or changing the language repeats the
 * whole pass for the remembered index. The click methods change nothing here: they hand the index
 * or the card itself to the Menu singleton, which has to exist by then.
 */
#include "lives_menu/SaveForm.h"

#include <utility>

#include "core/F.h"
#include "economy/ItemsController.h"
#include "lives_menu/Menu.h"
#include "persistence/ArtController.h"
#include "persistence/SaveManager.h"
#include "platform/prefs/StoredValue.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizationController.h"

using platform::Color;

namespace {

// A label the card does not have is skipped, so callers need no check of their own.
void SetText(const platform::Weak<platform::Text>& label, const std::string& text) {
    if (platform::Text* shown = label.Get()) shown->text = text;
}

// Hiding goes through the alpha alone: the object stays active and the red, green and blue of its
// tint are kept.
void SetPicture(const platform::Weak<platform::Image>& image, const std::string& sprite,
                bool visible = true) {
    platform::Image* shown = image.Get();
    if (shown == nullptr) return;
    shown->sprite = sprite;
    shown->color.a = visible ? 1 : 0;
}

// Car, cat, dog and family: nothing shows for none, nor for an index the
// catalogue does not have.
void SetItemOrHide(const platform::Weak<platform::Image>& image, ItemType type, int index) {
    // A negative index never reaches the catalogue. For example -1 gives an empty sprite, and the
    // empty sprite in turn sets the alpha to 0.
    const std::string sprite = index < 0 ? std::string() : ArtController::GetSprite(type, index);
    SetPicture(image, sprite, !sprite.empty());
}

// Clothes and home always show: the first one for none or an unknown index.
std::string SpriteOr(ItemType type, int index, const std::string& first) {
    const std::string sprite = index < 0 ? std::string() : ArtController::GetSprite(type, index);
    return sprite.empty() ? first : sprite;
}

// Out of range (never so in play) it shows as a dash, never as a wrapped number.
std::string WholeNumber(float value) {
    const auto whole = platform::StoredValue::FloorToInteger(value);
    return whole ? std::to_string(*whole) : "-";
}

}  // namespace

// A name kept as a key follows the language, also one changed while the
// card's list was closed.
void SaveForm::OnEnable() {
    // The card is loaded again in full, not just relabelled, because a name kept as a key is
    // translated inside Load.
    KeepWhileEnabled(LocalizationController::LanguageChanged.Connect(this, [this] {
        if (saveIndex >= 0) Initiate(saveIndex);
    }));
    if (saveIndex >= 0) Initiate(saveIndex);
}

void SaveForm::Initiate(int index) {
    // Stored before Load, which reads the index from this field; later enables and language
    // changes reuse it.
    saveIndex = index;
    Load();
    if (isWin) {
        if (platform::Image* plate = Plashka.Get()) plate->color = WinSprite;
    }
    // The three conditions exclude each other, so one state shows at a time. A life both revivable
    // and unreadable, for instance, gets only the unreadable notice.
    if (ContinueGO) ContinueGO->SetActive(isRevivalable && !isUnreadable);
    if (ArhiveGO) ArhiveGO->SetActive(!isRevivalable && !isUnreadable);
    if (UnreadableGO) UnreadableGO->SetActive(isUnreadable);
    SetSprites();
    ShowTexts();
}

void SaveForm::Load() {
    isAvailable = SaveManager::LoadAvailable(saveIndex);
    isUnreadable = SaveManager::LoadUnreadable(saveIndex);
    isRevivalable = SaveManager::LoadRevivalable(saveIndex);
    isDead = SaveManager::IsDead(saveIndex);
    isWin = SaveManager::IsWin(saveIndex);
    money = SaveManager::LoadPlayerMoney(saveIndex);
    health = SaveManager::LoadPlayerHealth(saveIndex);
    mood = SaveManager::LoadPlayerMood(saveIndex);
    // Pairs each kind with the field that receives its index, so a new kind needs a row here as
    // well as a field.
    const std::pair<ItemType, int SaveForm::*> choices[] = {
        {ItemType::Cloth, &SaveForm::CurrentClothIndex},   {ItemType::Car, &SaveForm::CurrentCarIndex},
        {ItemType::Home, &SaveForm::CurrentHomeIndex},     {ItemType::Food, &SaveForm::CurrentFoodIndex},
        {ItemType::Family, &SaveForm::CurrentFamilyIndex}, {ItemType::Cat, &SaveForm::CurrentCatIndex},
        {ItemType::Dog, &SaveForm::CurrentDogIndex},       {ItemType::Parrot, &SaveForm::CurrentParrotIndex},
    };
    for (const auto& [type, field] : choices) this->*field = ItemsController::StoredIndex(type, saveIndex);
    CurrentWorkIndex = ItemsController::StoredIndex("Work", saveIndex);
    CurrentWorkAdditionalIndex = ItemsController::StoredIndex("WorkAdditional", saveIndex);
    DeathType = SaveManager::LoadDeathType(saveIndex);
    DeathSubType = SaveManager::LoadDeathSubtype(saveIndex);
    const std::pair<MobileEventType, bool SaveForm::*> stories[] = {
        {MobileEventType::Girl, &SaveForm::DeathEventGirl},     {MobileEventType::Careerist, &SaveForm::DeathEventCareerist},
        {MobileEventType::Azart, &SaveForm::DeathEventAzart},   {MobileEventType::Idiot, &SaveForm::DeathEventIdiot},
        {MobileEventType::Doctor, &SaveForm::DeathEventDoctor}, {MobileEventType::NoDoctor, &SaveForm::DeathEventNoDoctor},
        {MobileEventType::Legal, &SaveForm::DeathEventLegal},   {MobileEventType::Illegal, &SaveForm::DeathEventIllegal},
    };
    for (const auto& [type, field] : stories) this->*field = SaveManager::LoadEvent(type, saveIndex);
    birth = SaveManager::LoadPlayerDateBirth(saveIndex);
    current = SaveManager::LoadPlayerDateCurrent(saveIndex);
    // Counted up to the date stored in the save, not today's, so a finished life keeps the age it
    // ended with. Both dates must be loaded first.
    age = F::GetYears(birth, current);
    playerName = SaveManager::LoadPlayerName(saveIndex);
    // The key comes fresh from the store on each load, so a repeated pass never tries to translate
    // an already translated name.
    if (SaveManager::LoadPlayerNameIsKey(saveIndex)) {
        playerName = LocalizationController::GetText(playerName, LocalizeType::Names);
    }
    // Comes last so that it replaces whatever name the two steps above produced.
    if (isUnreadable) playerName = LocalizationController::GetText("MenuUnreadableName");
}

void SaveForm::ShowTexts() {
    SetText(Name, playerName);
    // Nothing of an unreadable life is known, its age neither.
    SetText(Age, isUnreadable ? "?" : std::to_string(age));
    // Same split as the card's two states: a life that can go on shows its money and stats, an
    // ended one its dates, with the last stored date as the date of death.
    if (isRevivalable) {
        SetText(Money, F::GetString(money));
        SetText(Health, WholeNumber(health));
        SetText(Mood, WholeNumber(mood));
    } else {
        SetText(Date, birth.ToString(DateFormat));
        SetText(DateDeath, current.ToString(DateFormat));
    }
}

void SaveForm::SetSprites() {
    const ArtPictures& art = *ArtController::Instance();
    // Set ahead of the unreadable check, so such a card still gets a head.
    SetPicture(HeadImage, ArtController::GetHead(age, health, mood, false));
    if (isUnreadable) {
        // Nothing of the life is known: its notice stands where the things would.
        for (const auto* image : {&ClothImage, &CarImage, &HomeImage, &FamilyImage, &CatImage, &DogImage}) {
            SetPicture(*image, "", false);
        }
        // Going on would bring clothes and home back, since those two fall back to their first
        // picture.
        return;
    }
    SetPicture(ClothImage, SpriteOr(ItemType::Cloth, CurrentClothIndex, art.Cloth0));
    SetItemOrHide(CarImage, ItemType::Car, CurrentCarIndex);
    SetPicture(HomeImage, SpriteOr(ItemType::Home, CurrentHomeIndex, art.Home0));
    SetItemOrHide(FamilyImage, ItemType::Family, CurrentFamilyIndex);
    SetItemOrHide(CatImage, ItemType::Cat, CurrentCatIndex);
    SetItemOrHide(DogImage, ItemType::Dog, CurrentDogIndex);
}

void SaveForm::ClickPlay() { Menu::Instance()->ContinueGame(saveIndex); }

void SaveForm::ClickShowEpitaph() { Menu::Instance()->OpenArchiveOne(this); }

void SaveForm::ClickShowStory() { Menu::Instance()->OpenStory(this); }

// The open archive panel's delete button also arrives here, through the card it shows.
void SaveForm::ClickDelete() { Menu::Instance()->OpenDeleteSave(this); }

// The text may start with a space; ArchiveForm strips it before showing.
std::string SaveForm::GetBiography() const { return LocalizationController::DeathText(this); }
