/*
 * Draws the end-of-life screens, takes a picture of each and checks sampled colours and the
 * rectangles of widgets. SetUp fixes the screen size and the saved stats and then calls StartLife,
 * which builds the panels and fetches the texts through the Texts override below. Each test brings
 * on one kind of death, steps two frames so that the screen is up to date, and only then takes its
 * shot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "end_of_life/DeathFixture.h"
#include "platform/data/DataFile.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/Palette.h"
#include "support/ScreenShot.h"

using platform::Rect;
using platform::UiSystem;
using testsupport::FrameStepper;
using Shot = testsupport::ScreenShot;

// The end-of-life screens drawn at the phone's size with the game's English
// texts, for a person to look at and for a few checks of what lies where.
class DeathScreensDrawTest : public testsupport::DeathFixture {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    void SetUp() override {
        DeathFixture::SetUp();
        // The screen size is shared by the whole process, so the old one is kept here and put back
        // in TearDown; otherwise later tests would be laid out at this size.
        savedW_ = UiSystem::ScreenWidth();
        savedH_ = UiSystem::ScreenHeight();
        UiSystem::SetScreenSize(Width, Height);
        platform::SpriteLibrary::SetRoot(platform::DataFile::PathOf("art"));
        // Both stats start above zero, so the life begins alive and each test chooses what ends
        // it. They must be saved before StartLife, which builds the life from the store.
        SaveManager::SavePlayerHealth(40);
        SaveManager::SavePlayerMood(40);
        StartLife();
    }
    void TearDown() override {
        UiSystem::SetScreenSize(savedW_, savedH_);
        DeathFixture::TearDown();
    }

    // Replaces the fixture's placeholder texts, so that lines have their real lengths in the
    // picture. A file that is missing or malformed makes parse throw, which fails the test.
    std::vector<LocalizationTextRecord> Texts() const override {
        std::ifstream file(platform::DataFile::PathOf("text/Common.json"));
        const nlohmann::json table = nlohmann::json::parse(file);
        std::vector<LocalizationTextRecord> records;
        for (const auto& record : table["records"]) {
            // Each record must hold all three fields, since operator[] on a const table does not
            // add a missing one.
            records.push_back({record["key"], record["ruText"], record["enText"]});
        }
        return records;
    }

    static Rect RectOf(platform::GameObject* object) {
        return object->Transform().ScreenRect();
    }
    // Touching edges count as inside: a button reaching from 0 to 540 still lies on the 540 wide
    // screen.
    static bool Inside(Rect inner, Rect outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
               inner.Bottom() <= outer.Bottom();
    }
    // Every button of the screen lies on the screen.
    void ExpectButtonsOnScreen(platform::GameObject* screen) const {
        const Rect whole{0, 0, Width, Height};
        std::vector<platform::Button*> buttons;
        screen->GetComponentsInChildren(buttons);
        // Without this check a screen with no buttons at all would pass, as the loop would have
        // nothing to test.
        ASSERT_FALSE(buttons.empty());
        for (platform::Button* button : buttons) {
            EXPECT_TRUE(Inside(RectOf(&button->gameObject()), whole))
                << button->gameObject().Name();
        }
    }

    int savedW_ = 0;
    int savedH_ = 0;
};

TEST_F(DeathScreensDrawTest, TheFirstNoticeIsACardOverTheGame) {
    Player::Health(0);
    FrameStepper::Step(2);
    const Shot shot("death_notice");
    // Samples the point (270, 500), a little off the centre, where the card's own background is
    // expected.
    EXPECT_TRUE(Shot::Near(shot.At(Width / 2.0f, Height / 2.0f + 20), Palette::Night()));
}

TEST_F(DeathScreensDrawTest, TheRevivalScreenShowsTheProgressAndBothOffers) {
    // The count is set before the life ends, so the screen already opens with two of the four ads
    // watched.
    AdsController::ResuscitationAds(2);
    Player::Mood(0);
    FrameStepper::Step(2);
    const Shot shot("revival");

    platform::GameObject* field = gameOver_->FieldGO.Get();
    // Half the bar is filled: two of four advertisements.
    const Rect bar = RectOf(field->Find("Content/AdOffer/AdSlider"));
    const float middle = bar.y + bar.h / 2;
    // With half the bar filled, the edge lies at 50%, so samples at 30% and 70% keep well clear of
    // it. For a bar 100 wide starting at x = 50 they fall at 80 and 120, on either side of 100.
    EXPECT_TRUE(Shot::Near(shot.At(bar.x + bar.w * 0.3f, middle), Palette::Gold()));
    EXPECT_TRUE(Shot::Near(shot.At(bar.x + bar.w * 0.7f, middle), Palette::Track()));
    EXPECT_EQ(gameOver_->AdSliderText->text, "2/4");

    const Rect ad = RectOf(field->Find("Content/AdOffer"));
    const Rect premium = RectOf(field->Find("Content/PremiumOffer"));
    const Rect quick = RectOf(GameOverPanelBuilder::QuickSlot(*gameOver_));
    const Rect exits = RectOf(field->Find("Content/Exits"));
    // Going down the screen y grows, so each block must end at or above the start of the next;
    // touching is allowed.
    EXPECT_LE(ad.Bottom(), premium.y) << "the offers do not overlap";
    EXPECT_LE(premium.Bottom(), quick.y);
    EXPECT_LE(quick.Bottom(), exits.y);
    EXPECT_TRUE(Shot::Near(shot.At(premium.x + 30, premium.y + premium.h / 2), Palette::Night()));
    ExpectButtonsOnScreen(field);
}

TEST_F(DeathScreensDrawTest, TheOldAgeScreenShowsTheWornOutFace) {
    // The age limit is lowered to what the clock already reads, so death by age comes within the
    // next two frames instead of after years of stepping.
    Player::MaxAge(TimeController::GetYear());
    FrameStepper::Step(2);
    const Shot shot("die_age");

    platform::GameObject* page = gameOver_->FieldDieAgeGO.Get();
    const Rect head = RectOf(&gameOver_->HeadImage->gameObject());
    // Only the halo's colour is ruled out: it would show at this point if the head were not drawn,
    // while the head's own colour is left open.
    EXPECT_FALSE(Shot::Near(shot.At(head.x + head.w / 2, head.y + head.h / 2), Palette::Chip()))
        << "the head is drawn over its halo";
    ExpectButtonsOnScreen(page);
}
