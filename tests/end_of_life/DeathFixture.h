#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "advertising/AdsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/Catalogue.h"
#include "economy/HealthMoodSwitcher.h"
#include "economy/ItemsController.h"
#include "end_of_life/GameOver.h"
#include "persistence/ArtController.h"
#include "persistence/SaveManager.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DeviceClock.h"
#include "platform/widgets/Button.h"
#include "scenes/GameOverPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/Hand.h"
#include "support/InstantAds.h"
#include "support/ScopedTexts.h"

namespace testsupport {

// A game scene reduced to a life that can end: the player, the clock, the
// items with a small catalogue of four kinds of things and a short career,
// the advertisements on the real ad screen, and the end-of-life screens as the scene builds them,
// with a health and mood switcher in their quick-action slot. Save 0 lives
// in a store of its own; a "Menu" scene stands ready to be left for.
class DeathFixture : public EngineTest {
protected:
    static constexpr int ThingsPerKind = 3;
    static constexpr int Career = 4;

    void SetUp() override {
        EngineTest::SetUp();
        platform::Prefs::Use(&store_);
        platform::DeviceClock::SetManual(platform::DateTime(2026, 12, 23, 12, 0));
        platform::Random::Seed(11);
        SaveManager::CurrentSaveIndex(0);
        platform::SceneManager::Register("Menu", [](platform::Scene&) {});
        ArtController::LoadRegistry();
        ads_.emplace();
        BuildCatalogue();
    }
    void TearDown() override {
        EngineTest::TearDown();
        texts_.reset();
        ItemsController::UseCatalogue(empty_);
        platform::Prefs::Use(nullptr);
        platform::DeviceClock::UseSystem();
        SaveManager::CurrentSaveIndex(-1);
    }

    // Builds the life from the store; its Start runs on the first frame.
    void StartLife() {
        platform::Scene& scene = LoadEmptyScene("Game");
        // The old tables go once no label of the old scene is left to redraw.
        texts_.reset();
        texts_.emplace(Texts());
        scene.CreateRoot("Art")->AddComponent<ArtController>();
        platform::GameObject* life = scene.CreateRoot("Life");
        items_ = life->AddComponent<ItemsController>();
        player_ = life->AddComponent<Player>();
        clock_ = life->AddComponent<TimeController>();
        InstantAds::AddControllers(*scene.CreateRoot("Ads"));
        gameOver_ = GameOverPanelBuilder::Build(UiBuilder::Canvas(scene, "Canvas"));
        switcher_ = GameOverPanelBuilder::QuickSlot(*gameOver_)->AddComponent<HealthMoodSwitcher>();
        gameOver_->healthMoodSwitcher = switcher_;
        FrameStepper::Step(1, 0);
    }

    // One advertisement of the death screen watched to its reward.
    void WatchRevivalAd() const { Hand::WatchAd(OnField("Content/AdOffer/Button")); }

    static bool Shown(const platform::Weak<platform::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    // The tap target at that path under a screen.
    static std::string On(const platform::GameObject* root, const std::string& path) {
        return "#" + root->Path() + "/" + path;
    }
    static void TapOn(const platform::GameObject* root, const std::string& path) {
        Hand::Tap(On(root, path));
    }
    // A control of the revival screen, once its content has slid in as a
    // person waits for it to.
    std::string OnField(const std::string& path) const {
        EXPECT_TRUE(FrameStepper::StepUntil(
            [this] { return gameOver_->ContentRT->Transform().anchoredPosition.x == 0; }, 10));
        return On(gameOver_->FieldGO.Get(), path);
    }
    // The texts the screens show; by default each reads "<key> text".
    virtual std::vector<LocalizationTextRecord> Texts() const {
        std::vector<LocalizationTextRecord> records;
        for (const std::string& key : Keys()) {
            records.push_back({key, "", ScopedTexts::TextOf(key)});
        }
        return records;
    }
    static std::vector<std::string> Keys() {
        return {"Health25", "Mood25", "Warning", "OK", "BankruptTitle", "BankruptText",
                "DeathTitle", "DeathReady", "Health0", "Mood0", "RevivalTitle",
                "RevivalAdText", "RevivalPremiumText", "RevivalWatchAd",
                "RevivalPremiumButton", "GoMenu", "GoMenuSafe", "OpenEpitaph",
                "DieAgeTitle", "DieAgeText"};
    }
    // What this life had reached before it died, as the store and the catalogue hold it.
    static void Reach(Item* item) {
        item->isReached = true;
        SaveManager::SaveIsReachedItem(item->CommonKey(), true);
    }
    static void Start(Work* work) {
        work->exp = 0;
        SaveManager::SaveExperience(work->CommonKey(), 0);
    }
    static std::string ActiveSceneName() {
        return platform::SceneManager::ActiveScene()->Name();
    }
    // Leaving goes through the fading veil; the menu opens a few frames later.
    static bool ReachesTheMenu() {
        return FrameStepper::StepUntil([] { return ActiveSceneName() == "Menu"; }, 600);
    }

    platform::MemoryPrefStore store_;
    std::optional<InstantAds> ads_;
    std::optional<ScopedTexts> texts_;
    ItemsController* items_ = nullptr;
    Player* player_ = nullptr;
    TimeController* clock_ = nullptr;
    GameOver* gameOver_ = nullptr;
    HealthMoodSwitcher* switcher_ = nullptr;

private:
    void BuildCatalogue() {
        ItemsController::UseCatalogue(empty_);
        const std::pair<ItemType, std::vector<Item*>*> kinds[] = {
            {ItemType::Cloth, &ItemsController::Clothes},
            {ItemType::Car, &ItemsController::Cars},
            {ItemType::Home, &ItemsController::Homes},
            {ItemType::Food, &ItemsController::Foods}};
        for (const auto& [type, list] : kinds) {
            for (int i = 0; i < ThingsPerKind; ++i) {
                Item& item = things_.emplace_back();
                item.itemType = type;
                item.key = "0" + std::to_string(i);
                item.power = static_cast<float>(i + 1);
                item.cost = 1000.0f * (i + 1);
                list->push_back(&item);
            }
        }
        for (bool isAdditional : {false, true}) {
            auto& list = isAdditional ? ItemsController::WorksAdditional : ItemsController::Works;
            for (int i = 0; i < Career; ++i) {
                Work& work = works_.emplace_back();
                work.key = std::to_string(isAdditional ? 200 + i : 100 + i);
                work.isAdditional = isAdditional;
                work.workSection = WorkSection::s1;
                work.power = i + 1;
                work.salary = 1000 * (i + 1);
                list.push_back(&work);
            }
        }
    }

    Catalogue empty_;
    std::deque<Item> things_;
    std::deque<Work> works_;
};

}  // namespace testsupport
