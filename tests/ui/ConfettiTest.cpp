/*
 * Runs confetti bursts through time and checks how long they show and how the pieces move.
 * StartPlay() on Confetti shows the object in its confetti field, and the ConfettiShower on that
 * object keeps its pieces as child objects, whose heights the cases read. Time passes through
 * FrameStepper in half-second steps, so a burst of four seconds is eight of them.
 */
#include "ui/Confetti.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "ui/ConfettiShower.h"

using platform::GameObject;
using testsupport::FrameStepper;

namespace {

// A half is exact in binary, so eight steps add up to 4.0 with no rounding at the edge being
// tested.
constexpr double Half = 0.5;

// The burst's holder stays active; the shower under it is hidden between bursts.
class ConfettiTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Random::Seed(3);
        GameObject* holder = LoadEmptyScene().CreateRoot("Celebration");
        shower_ = holder->CreateChild("Confetti");
        // Hidden before the shower component is added, so it is inactive until a burst shows it.
        shower_->SetActive(false);
        pieces_ = shower_->AddComponent<ConfettiShower>();
        pieces_->pieceCount = 12;
        confetti_ = holder->AddComponent<Confetti>();
        confetti_->confetti = shower_;
    }

    bool Shown() const { return shower_->ActiveSelf(); }

    // Heights are fractions of the parent, with 0 at its top edge and growing downwards, so a
    // negative one is above the top.
    std::vector<float> Heights() const {
        std::vector<float> heights;
        for (const auto& piece : shower_->Children()) {
            heights.push_back(piece->Transform().anchorMin.y);
        }
        return heights;
    }

    GameObject* shower_ = nullptr;
    ConfettiShower* pieces_ = nullptr;
    Confetti* confetti_ = nullptr;
};

TEST_F(ConfettiTest, RegistersItselfWhenEnabled) { EXPECT_EQ(Confetti::Instance(), confetti_); }

TEST_F(ConfettiTest, ABurstShowsTheConfettiForFourSeconds) {
    confetti_->StartPlay();
    EXPECT_TRUE(Shown());
    // Seven steps make 3.5 seconds, and the eighth reaches the four at which the burst ends.
    FrameStepper::Step(7, Half);
    EXPECT_TRUE(Shown());
    FrameStepper::Step(1, Half);
    EXPECT_FALSE(Shown());
}

TEST_F(ConfettiTest, ASecondBurstDuringTheFirstRestartsTheTimer) {
    confetti_->StartPlay();
    FrameStepper::Step(4, Half);
    confetti_->StartPlay();
    // Now 5.5 seconds after the first burst, which would have ended at 4, but 3.5 after the
    // second.
    FrameStepper::Step(7, Half);
    EXPECT_TRUE(Shown());
    FrameStepper::Step(1, Half);
    EXPECT_FALSE(Shown());
}

TEST_F(ConfettiTest, ThePiecesStartAboveTheTopAndFlutterDown) {
    confetti_->StartPlay();
    ASSERT_EQ(shower_->Children().size(), 12u);
    const std::vector<float> start = Heights();
    for (const float y : start) EXPECT_LT(y, 0);
    FrameStepper::Step(2, Half);  // one second of falling
    const std::vector<float> later = Heights();
    for (std::size_t i = 0; i < later.size(); ++i) {
        // After exactly one second the distance fallen equals the speed, so it can be held against
        // the speed limits directly.
        EXPECT_GE(later[i] - start[i], pieces_->minFall - 1e-4f);
        EXPECT_LE(later[i] - start[i], pieces_->maxFall + 1e-4f);
    }
}

TEST_F(ConfettiTest, EveryBurstThrowsThePiecesAfresh) {
    confetti_->StartPlay();
    FrameStepper::Step(4, Half);
    confetti_->StartPlay();
    // Two seconds into the first burst the pieces have fallen; the second puts them back above the
    // top and reuses the number, 12 and not 24.
    for (const float y : Heights()) EXPECT_LT(y, 0);
    EXPECT_EQ(shower_->Children().size(), 12u);
}

}  // namespace
