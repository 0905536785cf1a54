/*
 * Plays the rating offer as a player meets it: the panel opens, a star is tapped, and one of two
 * answers appears. The store page is configured before the offer, since the state of the rate
 * button depends on it. Results are read from the panel's objects, from the last opened address
 * and from the saved rating entries, which outlive the panel.
 */
#include <gtest/gtest.h>

#include "persistence/SaveManager.h"
#include "platform/scene/GameObject.h"
#include "platform/services/ServicesConfig.h"
#include "platform/services/UrlOpener.h"
#include "platform/time/DeviceClock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "progression/ProgressionFixture.h"
#include "progression/RateUsController.h"
#include "support/Hand.h"

using testsupport::Hand;

namespace {

constexpr const char* Page = "https://play.google.com/store/apps/details?id=com.example.coinspire";

class RateUsControllerTest : public testsupport::ProgressionFixture {
protected:
    static RateUsController& Rate() { return *RateUsController::Instance(); }

    // Waits 70 frames whether or not the panel appears, so a refused offer is judged after the
    // same time as an accepted one.
    static void Offer() {
        Rate().Open();
        Frames(70);
    }

    // Starts from a default configuration and replaces the one in use, so settings made earlier do
    // not carry over.
    static void UsePage(const std::string& url) {
        platform::ServicesConfig config;
        config.storePageUrl = url;
        platform::ServicesConfig::Use(config);
    }
};

TEST_F(RateUsControllerTest, TheRateButtonOpensTheStorePageAndNeverOffersAgain) {
    UsePage(Page);
    Offer();
    ASSERT_TRUE(Rate().isActive());
    Hand::Tap("Star5");
    ASSERT_TRUE(Rate().GoodGO.Get()->ActiveSelf());
    ASSERT_TRUE(Rate().RateButton.Get()->interactable);
    Hand::Tap("#" + Rate().RateButton->gameObject().Path());
    EXPECT_FALSE(Rate().isActive());
    EXPECT_EQ(platform::UrlOpener::LastUrl(), Page);
    EXPECT_EQ(SaveManager::LoadInt(RateUsController::RatedKey, 0), 1);

    platform::DeviceClock::Add(platform::TimeSpan::FromHours(2));
    Offer();
    EXPECT_FALSE(Rate().isActive());
    // Still 1 after two calls of Offer: an offer that is refused because the player has rated does
    // not count as a try.
    EXPECT_EQ(SaveManager::LoadInt(RateUsController::TryCountKey, 0), 1);
}

TEST_F(RateUsControllerTest, WithNoStorePageTheButtonSaysSoAndNothingCounts) {
    UsePage("");
    Offer();
    Hand::Tap("Star4");
    EXPECT_FALSE(Rate().RateButton.Get()->interactable);
    // Hand::Tap expects an interactable button, so the tap on this disabled one goes through
    // TapOver.
    Hand::TapOver(Rate().RateButton->gameObject());
    EXPECT_EQ(platform::UrlOpener::LastUrl(), "");
    EXPECT_EQ(SaveManager::LoadInt(RateUsController::RatedKey, 0), 0);
}

TEST_F(RateUsControllerTest, AGoodRatingGivenBeforeIsChosenAgain) {
    UsePage(Page);
    // The rating is saved before the scene loads, so that the new controller starts with five
    // stars chosen and skips the opening question.
    Reopen([] { SaveManager::SaveInt(RateUsController::StarKey, 5); });
    Offer();
    ASSERT_TRUE(Rate().isActive());
    EXPECT_TRUE(Rate().GoodGO.Get()->ActiveSelf());
    EXPECT_FALSE(Rate().StartGO.Get()->ActiveSelf());
    for (const auto& star : Rate().StarImages) EXPECT_EQ(star.Get()->sprite, Rate().StarChosen);
}

TEST_F(RateUsControllerTest, ALowRatingShowsTheOtherAnswer) {
    UsePage(Page);
    Offer();
    Hand::Tap("Star3");
    EXPECT_TRUE(Rate().BadGO.Get()->ActiveSelf());
    EXPECT_FALSE(Rate().GoodGO.Get()->ActiveSelf());
    // The images count from zero: three stars light indices 0 to 2, so index 2 is the last chosen
    // one and index 3 the first left plain.
    EXPECT_EQ(Rate().StarImages[2].Get()->sprite, Rate().StarChosen);
    EXPECT_EQ(Rate().StarImages[3].Get()->sprite, Rate().StarCommon);
}

}  // namespace
