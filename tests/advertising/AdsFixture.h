#pragma once

#include <optional>
#include <string>

#include "advertising/AdsController.h"
#include "advertising/AppovinController.h"
#include "platform/services/MediationService.h"
#include "platform/services/ServicesConfig.h"
#include "platform/widgets/UiSystem.h"
#include "support/FrameStepper.h"
#include "support/InstantAds.h"
#include "support/LifeFixture.h"

namespace testsupport {

// A life with the advertising pair on it, over the mediation stand-in with
// instant, never-failing loads and a short video on the real ad screen.
class AdsFixture : public LifeFixture {
protected:
    static constexpr double VideoSeconds = 2;
    static inline const std::string Unit = "0123456789abcdef";

    void SetUp() override {
        LifeFixture::SetUp();
        savedW_ = platform::UiSystem::ScreenWidth();
        savedH_ = platform::UiSystem::ScreenHeight();
        platform::UiSystem::SetScreenSize(540, 960);
        ResetClassWide();
        services_.emplace(Settings());
    }
    void TearDown() override {
        services_.reset();
        ResetClassWide();
        platform::UiSystem::SetScreenSize(savedW_, savedH_);
        LifeFixture::TearDown();
    }

    static platform::ServicesConfig Settings() {
        platform::ServicesConfig config;
        config.sdkKey = std::string(40, 'K') + std::string(40, '7') + "ab_-cd";
        config.rewardedAdUnitId = Unit;
        config.loadDelaySeconds = 0;
        config.failureRate = 0;
        config.videoSeconds = VideoSeconds;
        return config;
    }

    // The life, then the controller and the adapter, run until a video is ready.
    void StartAds() {
        StartLife();
        ads_ = player_->gameObject().AddComponent<AdsController>();
        adapter_ = player_->gameObject().AddComponent<AppovinController>();
        ASSERT_TRUE(FrameStepper::StepUntil(&AppovinController::IsAdAvailable, 10));
    }

    // Plays the video through to its end.
    static void WatchToEnd() {
        FrameStepper::StepUntil([] { return !platform::MediationService::IsShowing(); },
                                static_cast<int>(VideoSeconds * 60) + 10);
    }

    // Asks for an advertisement and watches it; the next one loads at once.
    static void Watch(AdType type) {
        AdsController::ShowAd(type);
        WatchToEnd();
        FrameStepper::StepUntil(&AppovinController::IsAdAvailable, 10);
    }

    AdsController* ads_ = nullptr;
    std::optional<InstantAds> services_;
    AppovinController* adapter_ = nullptr;

private:
    static void ResetClassWide() {
        platform::MediationService::Reset();
        AdsController::isAdAvailable = true;
        AdsController::adTypeBuffer = AdType::None;
        AdsController::studyBuffer = nullptr;
        AppovinController::rewardedAdUnitId.clear();
    }

    int savedW_ = 0;
    int savedH_ = 0;
};

}  // namespace testsupport
