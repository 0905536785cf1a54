/*
 * Checks which parts of the first two career sections are shown before and after the first job is
 * taken. The fixture has already loaded the game scene and run it; SetWork then changes the job,
 * one frame lets the screen follow, and the sections are read through the UpdateManager.
 */
#include <gtest/gtest.h>

#include "economy/ItemsController.h"
#include "platform/scene/GameObject.h"
#include "screen/GameSceneFixture.h"
#include "screen/UpdateManager.h"
#include "screen/WorkSectionController.h"

namespace {

// The career page of the game screen.
class CareerPageTest : public testsupport::GameSceneFixture {
protected:
    static WorkSectionController& Section(int index) {
        return *UpdateManager::Instance()->WorkSectionControllers[index].Get();
    }

    // A part that was never assigned counts as hidden. Only the part's own switch is read, not its
    // parents'.
    static bool Shown(const platform::Weak<platform::GameObject>& part) {
        return part.Get() != nullptr && part->ActiveSelf();
    }
};

TEST_F(CareerPageTest, TheFirstSectionIsOpenBeforeTheFirstJob) {
    ASSERT_EQ(ItemsController::CurrentWork(), nullptr);
    EXPECT_TRUE(Section(0).gameObject().ActiveSelf());
    EXPECT_FALSE(Shown(Section(0).mapPartGO)) << "nothing below it to find one's feet on";
    EXPECT_TRUE(Shown(Section(0).worksGO));
    EXPECT_FALSE(Shown(Section(0).textGO)) << "no job to describe";
    EXPECT_TRUE(Shown(Section(1).mapPartGO));
    EXPECT_FALSE(Shown(Section(1).worksGO));

    ItemsController::SetWork(ItemsController::Works[0], true);
    Frames(1);
    EXPECT_FALSE(Shown(Section(0).mapPartGO));
    EXPECT_TRUE(Shown(Section(0).textGO));
    EXPECT_TRUE(Shown(Section(1).mapPartGO)) << "the next step is still closed";
    EXPECT_TRUE(Shown(Section(1).worksGO));
}

}  // namespace
