/*
 * Builds single study rows and checks how they present a course that is on offer, under way or
 * completed. A test prepares the course, enrols in it where needed, and only then builds the row,
 * because the first frame fixes what it shows at the start. Writing to a course does not update
 * its row; later changes reach it through money, advertisement events or a direct call.
 * Advertisement settings and the switch that drops completed rows are static, so they are put back
 * for the next test.
 */
#include <gtest/gtest.h>

#include "advertising/AdsController.h"
#include "economy/Study.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "scenes/WorkRowBuilder.h"
#include "screen/StudyFormLittle.h"
#include "screen/WorkRowsFixture.h"
#include "support/FrameStepper.h"
#include "platform/events/OwnedEvent.h"
#include "support/Hand.h"
#include "support/InstantAds.h"

using testsupport::FrameStepper;

namespace {

class StudyFormLittleTest : public testsupport::WorkRowsFixture {
protected:
    // These values outlive the test. Left off, the availability would hide the advertisement
    // button in later tests, and the buffer would still point at this test's course.
    void TearDown() override {
        AdsController::isAdAvailable = true;
        AdsController::studyBuffer = nullptr;
        WorkRowsFixture::TearDown();
    }

    // The course has to be ready before this call. One frame of zero length lets the row start up
    // without any game time passing.
    StudyFormLittle* Row(Study* study) {
        StudyFormLittle* row = WorkRowBuilder::BuildStudyRow(canvas_, *study);
        FrameStepper::Step(1, 0);
        return row;
    }

    // The months become the course's startMonth, its full length. Progress is not set here, so a
    // test that depends on exp sets it itself.
    Study* Course(int months, int fee) {
        Study* study = AddStudy(months);
        study->costMonth = fee;
        return study;
    }

    // Makes the course the current one with needActions off, and turns it on again so that later
    // steps run with it on.
    void Enrol(Study* study) {
        controller_->needActions = false;
        ItemsController::CurrentStudy1(study);
        controller_->needActions = true;
    }

    static bool Shown(const platform::Weak<platform::GameObject>& object) {
        return object->ActiveSelf();
    }
};

TEST_F(StudyFormLittleTest, ACourseUnderWayShowsTheMonthsLeftAndItsProgress) {
    Study* study = Course(3, 100);
    study->exp = 1;
    Enrol(study);
    StudyFormLittle* row = Row(study);

    EXPECT_EQ(row->currentFormState, FormState::Active);
    // exp counts the months done: 3 - 1 leaves 2, and the bar shows 1 / 3.
    EXPECT_EQ(row->Month->text, "2");
    EXPECT_NEAR(row->ExpSlider->value(), 1.0f / 3, 1e-5f);
    EXPECT_TRUE(Shown(row->ActiveGO));
    EXPECT_TRUE(Shown(row->MonthGO));
    EXPECT_FALSE(Shown(row->GetGO));
    EXPECT_FALSE(Shown(row->UnavailableGO));
}

TEST_F(StudyFormLittleTest, AJustStartedCourseShowsTheLeastProgress) {
    Study* study = Course(6, 100);
    study->exp = 0;
    Enrol(study);
    // The share would be 0 / 6, but the bar does not go below 0.15, so a new course still shows a
    // little progress.
    EXPECT_FLOAT_EQ(Row(study)->ExpSlider->value(), 0.15f);
}

struct OfferCase {
    // Used as the end of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    int money;
    bool neededDone;
    bool available;
};

class StudyOfferTest : public StudyFormLittleTest,
                       public testing::WithParamInterface<OfferCase> {};

TEST_P(StudyOfferTest, TheOfferNeedsTheFeeAndTheCourseBefore) {
    const OfferCase c = GetParam();
    Study* before = Course(2, 50);
    // A course is done once exp reaches startMonth, here 2; with 1 it is still unfinished.
    before->exp = c.neededDone ? before->startMonth : 1;
    Study* study = Course(4, 300);
    study->neededStudy = before;
    Player::Money(c.money);
    StudyFormLittle* row = Row(study);

    EXPECT_EQ(row->currentFormState, FormState::Future);
    EXPECT_EQ(row->Month->text, "4");
    // The offer stays visible even when it cannot be taken; the unavailable mark and the button's
    // picture tell the two apart.
    EXPECT_TRUE(Shown(row->GetGO));
    EXPECT_EQ(Shown(row->UnavailableGO), !c.available);
    EXPECT_EQ(row->ButtonGetImage->sprite, c.available ? row->SpriteActive : row->SpriteInactive);
}

// 300 is exactly the fee and is enough, 299 is one short, and 5000 shows that money does not make
// up for the unfinished course.
INSTANTIATE_TEST_SUITE_P(
    Offers, StudyOfferTest,
    testing::Values(OfferCase{"Affordable", 300, true, true},
                    OfferCase{"ShortOfTheFee", 299, true, false},
                    OfferCase{"NeededCourseUnfinished", 5000, false, false}),
    [](const testing::TestParamInfo<OfferCase>& info) { return info.param.name; });

TEST_F(StudyFormLittleTest, TheOfferFollowsTheMoney) {
    Study* study = Course(4, 300);
    StudyFormLittle* row = Row(study);
    EXPECT_TRUE(Shown(row->UnavailableGO));
    // No frame runs after this, so the row has to follow the money change at once.
    Player::Money(300);
    EXPECT_FALSE(Shown(row->UnavailableGO));
}

TEST_F(StudyFormLittleTest, ACompletedCourseStaysCompleted) {
    Study* study = Course(4, 300);
    study->exp = Study::EXP_MAX;
    StudyFormLittle* row = Row(study);
    EXPECT_EQ(row->currentFormState, FormState::Past);
    EXPECT_TRUE(Shown(row->CompleteGO));
    EXPECT_FALSE(Shown(row->MonthGO));
    EXPECT_FALSE(Shown(row->GetGO));

    // Takes the progress back and then changes the money to make the row look again. Past is final
    // for a row, even when exp no longer supports it.
    study->exp = 1;
    Player::Money(1000);
    EXPECT_EQ(row->currentFormState, FormState::Past) << "nothing brings a completed row back";
}

TEST_F(StudyFormLittleTest, ThePremiumCourseIsAheadUntilTaken) {
    Study* premium = Course(1, 0);
    premium->isPremium = true;
    StudyFormLittle* row = Row(premium);
    EXPECT_EQ(row->currentFormState, FormState::Future);
    EXPECT_FALSE(Shown(row->MonthGO));
    EXPECT_FALSE(Shown(row->UnavailableGO));

    // For a premium course an exp of 0 already means taken, and the row goes straight to Past,
    // while an ordinary course with 0 has only just begun. The field does not notify the row,
    // hence the direct call.
    premium->exp = 0;
    row->CheckButton();
    EXPECT_EQ(row->currentFormState, FormState::Past);
}

TEST_F(StudyFormLittleTest, TheAdvertisementButtonFollowsTheAvailability) {
    Study* study = Course(3, 100);
    study->exp = 0;
    Enrol(study);
    StudyFormLittle* row = Row(study);
    EXPECT_TRUE(Shown(row->AdButton));

    // The flag must change before the event is raised, because the row reads it when the event
    // arrives.
    AdsController::isAdAvailable = false;
    platform::RaiseAsOwner::Raise(AdsController::AdAvailabilityChanged);
    EXPECT_FALSE(Shown(row->AdButton));
    row->SetAdForTutor();
    EXPECT_TRUE(Shown(row->AdButton)) << "the tutorial shows it whatever";
}

TEST_F(StudyFormLittleTest, AWatchedAdvertisementShowsTheMonthItAdded) {
    Study* study = Course(3, 100);
    study->exp = 0;
    Study* other = Course(3, 100);
    other->exp = 0;
    Enrol(study);
    StudyFormLittle* row = Row(study);
    StudyFormLittle* otherRow = Row(other);
    EXPECT_EQ(row->Month->text, "3");

    // The advertisement grants the month; the asking row shows it.
    testsupport::InstantAds ads;
    testsupport::InstantAds::AddControllers(*canvas_);
    // The rows stand one under the other, as in the list.
    otherRow->rectTransform().anchoredPosition.y += row->rectTransform().sizeDelta.y;
    // Changed without telling the row. Had the advertisement refreshed this row too, it would show
    // 3 - 1 = 2, so the 3 checked below proves that it was left alone.
    other->exp = 1;
    testsupport::Hand::WatchAd("#" + row->AdButton->Path());
    EXPECT_EQ(study->exp, 1);
    EXPECT_EQ(row->Month->text, "2");
    EXPECT_EQ(otherRow->Month->text, "3") << "another course's row waits for its own events";
}

TEST_F(StudyFormLittleTest, FinishingWithoutAnAdvertisementCompletesTheRow) {
    Study* study = Course(5, 100);
    study->exp = 2;
    Enrol(study);
    StudyFormLittle* row = Row(study);
    // With false no advertisement is shown and the whole course is finished: exp goes from 2
    // straight to 5, not up by one month.
    row->ClickAdButton(false);
    EXPECT_EQ(study->exp, 5);
    EXPECT_EQ(row->currentFormState, FormState::Past);
}

TEST_F(StudyFormLittleTest, CompletedRowsLeaveWhenTheListDropsThem) {
    // The switch must be on while the row is built and starts up. It goes off again before the
    // check, so a failure cannot carry it into other tests.
    StudyFormLittle::needDisableOnComplite = true;
    Study* study = Course(2, 100);
    study->exp = 2;
    StudyFormLittle* row = Row(study);
    StudyFormLittle::needDisableOnComplite = false;
    EXPECT_FALSE(row->gameObject().ActiveSelf());
}

}  // namespace
