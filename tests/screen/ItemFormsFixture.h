#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "advertising/AdsController.h"
#include "core/EventManager.h"
#include "core/Player.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "persistence/ArtController.h"
#include "persistence/SaveManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/ItemCardBuilder.h"
#include "scenes/ItemRowBuilder.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"
#include "screen/ItemFormBig.h"
#include "screen/ItemFormLittle.h"
#include "screen/UpdateManager.h"
#include "shell/LocalizationController.h"
#include "support/FrameStepper.h"
#include "support/GameLifeFixture.h"
#include "support/Hand.h"
#include "support/InstantAds.h"

namespace testsupport {

// The game's catalogue, texts and pictures on a 540 × 960 screen with the
// screen refresh, a list that rows are built into and the item card over it,
// for a fresh life in save 0 with no money. Nothing has started until the
// first Settle, so the rows a test builds get the first full refresh.
class ItemFormsFixture : public GameLifeFixture {
protected:
    ItemFormsFixture() : GameLifeFixture(3) {}

    void SetUp() override {
        // The lists first: the controller reads this life's state into them.
        GameLifeFixture::SetUp();
        UseScreen(540, 960);
        platform::Scene& scene = LoadEmptyScene("Game");
        scene.CreateRoot("EventManager")->AddComponent<EventManager>();
        scene.CreateRoot("LocalizationController")->AddComponent<LocalizationController>();
        scene.CreateRoot("ArtController")->AddComponent<ArtController>();
        platform::GameObject* life = scene.CreateRoot("Life");
        life->AddComponent<ItemsController>();
        life->AddComponent<Player>();
        update_ = scene.CreateRoot("Screen")->AddComponent<UpdateManager>();
        canvas_ = UiBuilder::Canvas(scene, "Canvas");
        UiBuilder::Panel(canvas_, "Background", Palette::Deep())
            ->gameObject()
            .Transform()
            .Stretch();
        content_ = canvas_->CreateChild("List");
        UiBuilder::HangFromTop(content_->Transform(), 24, 24, 0);
        card_ = ItemCardBuilder::Build(canvas_);
        Player::Money(0);
    }

    void TearDown() override {
        AdsController::adTypeBuffer = AdType::None;
        GameLifeFixture::TearDown();
    }

    // The rows of a type in the list, known to the screen refresh.
    std::vector<ItemFormLittle*> BuildRows(ItemType type) {
        std::vector<ItemFormLittle*> rows =
            ItemRowBuilder::BuildItemList(content_, ItemsController::GetItems(type));
        for (ItemFormLittle* row : rows) update_->FormsOf(type).emplace_back(row);
        return rows;
    }

    // A few frames with their layout passes, as the game runs them.
    static void Settle(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            FrameStepper::Step();
            platform::UiSystem::Layout();
        }
    }

    // The advertisements on the real ad screen, for a test that watches one.
    void StartAds() {
        ads_.emplace();
        InstantAds::AddControllers(*platform::SceneManager::ActiveScene()->CreateRoot("Ads"));
        Settle();
    }

    // A player's tap on the object; a row below the screen's edge is
    // scrolled up first.
    void Tap(const platform::GameObject* object) {
        Hand::Tap(Target(object));
        Settle();
    }
    // Watches the advertisement the object's button asks for.
    void WatchAd(const platform::GameObject* object) {
        Hand::WatchAd(Target(object));
        Settle();
    }

    void TapGet() { Tap(&card_->ButtonGet->gameObject()); }
    void TapClose() { Tap(card_->ContentRT->Find("Close")); }

    static bool Shown(const platform::Weak<platform::GameObject>& object) {
        return object.Get() != nullptr && object->ActiveInHierarchy();
    }

    static Item* ItemAt(ItemType type, int index) { return ItemsController::GetItems(type)[index]; }

    UpdateManager* update_ = nullptr;
    platform::GameObject* canvas_ = nullptr;
    platform::GameObject* content_ = nullptr;
    ItemFormBig* card_ = nullptr;

private:
    std::string Target(const platform::GameObject* object) {
        platform::UiSystem::Layout();
        const float bottom = object->Transform().ScreenRect().Bottom();
        if (bottom > 900) {
            content_->Transform().anchoredPosition.y -= (bottom - 600) * 2;
            platform::UiSystem::Layout();
        }
        return "#" + object->Path();
    }

    std::optional<InstantAds> ads_;
    Catalogue empty_;
    int savedW_ = 0;
    int savedH_ = 0;
};

}  // namespace testsupport
