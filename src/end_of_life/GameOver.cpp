/*
 * Takes a life from its low-stat warning through death to a revival or the menu. Die stores
 * deathType and starts GameOverC, which stops the clock, saves the death and then splits: old age
 * gets a final screen, while other deaths lead to the revival screen. UpdateAdsCount with a full
 * counter and the premium button both go through Revival, which sets deathType back to NotDead.
 * That field ties the steps together, since it keeps a second death out while one is running and
 * decides whether a full counter may revive.
 */
#include "end_of_life/GameOver.h"

#include <algorithm>
#include <array>
#include <string>

#include "advertising/AdsController.h"
#include "analytics/FacebookController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/HealthMoodSwitcher.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "end_of_life/WinChecker.h"
#include "persistence/SaveManager.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "screen/ScreenRefresh.h"
#include "shell/LocalizatedText.h"
#include "shell/SceneChangeManager.h"
#include "shell/Settings.h"
#include "story/StoryKeeper.h"

namespace {

// The death notices come in three wordings, one drawn for each death.
constexpr int DeathSubtypes = 3;
// Where the revival screen's content waits for one frame before it slides in.
constexpr float ContentOffscreenX = 1000;
// The things a revival hands back, in the order they are put on again.
constexpr std::array<ItemType, 4> KeptItems{ItemType::Cloth, ItemType::Car, ItemType::Home,
                                            ItemType::Food};

void SetContentX(const platform::Weak<platform::GameObject>& content, float x) {
    if (content) content->Transform().anchoredPosition.x = x;
}

// The strongest item of the type ever owned: a premium item may rank below
// the last regular ones, so the list's order alone does not tell.
Item* LastReachedItem(ItemType type) {
    Item* best = nullptr;
    for (Item* item : ItemsController::GetItems(type)) {
        // Equal powers keep the item listed first, and the result stays null when none was
        // reached. With reached items of power 3, 9 and 7 the second one wins.
        if (item->isReached && (best == nullptr || item->power > best->power)) best = item;
    }
    return best;
}

Work* LastStartedWork(bool isAdditional) {
    const int index = ItemsController::GetLastReachedWorkIndex(isAdditional);
    const auto& works = isAdditional ? ItemsController::WorksAdditional : ItemsController::Works;
    // A negative index stands for no work and must not reach the list.
    return index >= 0 ? works[index] : nullptr;
}

// The silent put-on saves nothing; the revived life keeps its things only
// if the choices are written down here.
void SaveRestoredChoices() {
    if (!ItemsController::HasInstance()) return;
    const ItemsController& items = *ItemsController::Instance();
    SaveManager::SaveCurrentIndex(ItemType::Cloth, items.currentClothIndex);
    SaveManager::SaveCurrentIndex(ItemType::Car, items.currentCarIndex);
    SaveManager::SaveCurrentIndex(ItemType::Home, items.currentHomeIndex);
    SaveManager::SaveCurrentIndex(ItemType::Food, items.currentFoodIndex);
    SaveManager::SaveCurrentIndex("Work", items.currentWorkIndex);
    SaveManager::SaveCurrentIndex("WorkAdditional", items.currentWorkAdditionalIndex);
}

}  // namespace

void GameOver::OnEnable() {
    SetShown(FieldGO, false);
    if (platform::Slider* slider = AdSlider.Get()) {
        // One whole step per advertisement, so UpdateAdsCount can pass the counter in as it is.
        slider->wholeNumbers = true;
        slider->SetMinValue(0);
        slider->SetMaxValue(static_cast<float>(AdsController::ResuscitationAdsMax));
    }
}

void GameOver::ShowWarning(Stat stat) {
    GameOver* self = Instance();
    if (LocalizatedText* label = self->WarningLocalText.Get()) {
        // Only health and mood have a text here; for another stat the window opens with the label
        // it had.
        if (stat == Stat::Health) label->SetText("Health25", LocalizeType::Common);
        if (stat == Stat::Mood) label->SetText("Mood25", LocalizeType::Common);
    }
    SetShown(self->WarningGO, true);
}

void GameOver::OnBankrupt() {
    StoryKeeper::Note(LifeStory::Mark::Bankruptcy, Player::Money());
    Settings::BadSound();
    SetShown(Instance()->BankruptGO, true);
}

void GameOver::Die(DeathType type) {
    GameOver* self = Instance();
    // Forgets the press that closed an earlier death's notice; left true, it would end the wait in
    // GameOverC at once.
    self->isReady = false;
    // One death at a time: the screens of the first one are still running.
    if (self->deathType != DeathType::NotDead) return;
    // Set before the routine starts, because GameOverC and the methods it calls read the kind of
    // death from this field.
    self->deathType = type;
    StoryKeeper::Note(LifeStory::Mark::Death, static_cast<int>(type));
    self->StartRoutine(self->GameOverC());
}

DeathType GameOver::LastDeath() {
    // A scene without this component counts as a life that goes on.
    return HasInstance() ? Instance()->deathType : DeathType::NotDead;
}

platform::Routine GameOver::GameOverC() {
    FacebookController::GameOver(deathType);
    TimeController::SetGameOver(true);
    SaveManager::SaveDeathType(deathType);
    // The upper bound is exclusive, so the + 1 is what lets the third wording be drawn. Type and
    // subtype are written before the first wait, so the save already holds the death if the game
    // closes while a screen is up.
    SaveManager::SaveDeathSubtype(platform::Random::Range(1, DeathSubtypes + 1));
    // Old age is final: the routine ends here without touching the ad counter, in line with
    // IsDeathRevivable.
    if (deathType == DeathType::Age) {
        ShowDieAge();
        co_return;
    }
    const Stat stat = deathType == DeathType::Mood ? Stat::Mood : Stat::Health;
    // The notice is for the first death only; a player already halfway through
    // the ads goes straight back to them.
    if (AdsController::ResuscitationAds() == 0 && ShowPreDeath(stat)) {
        // Holds the routine until ClickReady sets the flag.
        co_await platform::WaitWhile{[this] { return !isReady; }};
        SetShown(PreDeathGO, false);
    }
    // Brings the slider up to date before the screen appears, and may itself end this death
    // through Revival, hence the check that follows.
    UpdateAdsCount();
    if (deathType == DeathType::NotDead) co_return;  // the counter was full: revived already
    if (HealthMoodSwitcher* switcher = healthMoodSwitcher.Get()) switcher->Open(stat);
    ShowField();
    co_await platform::NextFrame{};
    SetContentX(ContentRT, 0);
}

bool GameOver::ShowPreDeath(Stat stat) {
    // With no notice there is no button to set isReady, so false tells GameOverC to skip a wait
    // that would not end.
    if (!PreDeathGO) return false;
    if (LocalizatedText* label = PreDeathText.Get()) {
        label->SetText(stat == Stat::Mood ? "Mood0" : "Health0", LocalizeType::Common);
    }
    SetShown(PreDeathGO, true);
    return true;
}

void GameOver::ShowDieAge() {
    if (platform::Image* head = HeadImage.Get()) head->sprite = Player::GetHeadBad();
    SetShown(FieldDieAgeGO, true);
}

void GameOver::ShowField() {
    if (platform::Text* label = RevivalMoneyAd.Get()) {
        label->text = std::to_string(GetRevivalMoney(true));
    }
    if (platform::Text* label = RevivalMoneyPremium.Get()) {
        label->text = std::to_string(GetRevivalMoney(false));
    }
    // Moved aside before it is shown; otherwise it would be seen in its final place during the
    // frame GameOverC waits.
    SetContentX(ContentRT, ContentOffscreenX);
    SetShown(ContentRT, true);
    SetShown(FieldGO, true);
}

void GameOver::UpdateAdsCount() {
    // Being static, this can be called where no GameOver exists, and then there is nothing to
    // refresh.
    if (!HasInstance()) return;
    GameOver* self = Instance();
    const int count = AdsController::ResuscitationAds();
    const int needed = AdsController::ResuscitationAdsMax;
    if (platform::Slider* slider = self->AdSlider.Get()) {
        slider->SetValue(static_cast<float>(count));
    }
    if (platform::Text* label = self->AdSliderText.Get()) {
        // The text is clamped while the slider gets the raw count: if 3 were needed, a count of 4
        // would read "3/3".
        label->text = std::to_string(std::clamp(count, 0, needed)) + "/" + std::to_string(needed);
    }
    // A full counter outside a revivable death waits for the next death.
    if (count >= needed && self->IsDeathRevivable()) {
        self->Revival(true);
        // Revival has already set deathType to NotDead here, so entering this method again would
        // not revive twice. The reset makes the next death start with no advertisements counted.
        AdsController::ResuscitationAds(0);
    }
}

bool GameOver::IsDeathRevivable() const {
    return deathType == DeathType::Health || deathType == DeathType::Mood;
}

int GameOver::GetRevivalMoney(bool byAd) {
    // With a bonus of 1000, the ads bring 2000 and the premium revival 5000.
    return (byAd ? RevivalBonusesByAd : RevivalBonusesPremium) * ItemsController::BonusMoney();
}

void GameOver::ClickReady() { isReady = true; }

void GameOver::ClickAd() { AdsController::ShowAd(AdType::Resuscitation); }

void GameOver::ClickRevivalPremium() { Revival(false); }

void GameOver::Revival(bool byAd) {
    // Applied while the clock is still stopped; only afterwards is the death cleared in the save
    // and in memory and the clock released.
    RevivalEffect(byAd);
    StoryKeeper::Note(LifeStory::Mark::Revival, byAd ? 1 : 0);
    SaveManager::SaveDeathType(DeathType::NotDead);
    deathType = DeathType::NotDead;
    TimeController::SetGameOver(false);
    SetShown(FieldGO, false);
    FacebookController::Revival(byAd);
}

void GameOver::RevivalEffect(bool byAd) {
    ScreenRefresh::Batch batch;
    std::array<Item*, KeptItems.size()> items{};
    // Items and works are all looked up before stats, money or choices change, so the selection
    // reflects the life as it stood at death. The results follow the order of KeptItems.
    std::transform(KeptItems.begin(), KeptItems.end(), items.begin(), LastReachedItem);
    Work* additional = LastStartedWork(true);
    Work* mainWork = LastStartedWork(false);

    Player* player = Player::Instance();
    const int stat = byAd ? RevivalStatByAd : RevivalStatPremium;
    player->AddHealth(stat);
    player->AddMood(stat);
    player->AddMoney(GetRevivalMoney(byAd));

    for (Item* item : items) {
        // Null means nothing of that type was ever reached, and the current choice is then left
        // alone.
        if (item) ItemsController::SetItem(item, false);
    }
    if (additional) ItemsController::SetWork(additional, false);
    if (mainWork) ItemsController::SetWork(mainWork, false);
    // Has to follow the calls above, since it saves the current indices they leave behind.
    SaveRestoredChoices();
    ItemsController::ChoicesRestored();
}

void GameOver::ClickGoMenu() {
    SaveManager::SaveRevivalable(false);
    SceneChangeManager::OpenMenuMain();
}

// The button promises the epitaph: the menu opens this life's archive card
// as it does after a win.
void GameOver::ClickOpenEpitaph() {
    SaveManager::SaveRevivalable(false);
    // A static field, so the index outlives this scene and is there for the menu to read.
    WinChecker::needOpenSaveIndexAfterLoad = SaveManager::CurrentSaveIndex();
    SceneChangeManager::OpenMenuEpitaph(false);
}

// Leaves the revivable flag as it stands, which is the one difference from ClickGoMenu.
void GameOver::ClickGoMenuSafe() { SceneChangeManager::OpenMenuMain(); }

void GameOver::TestDieAge() {
    // With a maximum age of 80 the date becomes the 81st birthday, whatever the present date is.
    Player::DateCurrent(Player::DateBirth().AddYears(Player::MaxAge() + 1));
}

void GameOver::ClickWarningOk() { SetShown(WarningGO, false); }

void GameOver::ClickBankruptOk() { SetShown(BankruptGO, false); }
