/*
 * Checks that joining screen refreshes into batches neither loses a change nor repeats work. The
 * first tests drive the marks and batches alone, with owners that record each call. The others run
 * the game scene, change money, work, homes or time through the controllers and then read the
 * widgets. They end by comparing the scene as the batched refresh left it with the scene after a
 * forced full refresh. Marks wait for the outermost batch to end, so whether a label is read
 * inside or after the block decides what it must show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/F.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "platform/app/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "screen/GameSceneFixture.h"
#include "screen/ItemFormLittle.h"
#include "screen/ScreenRefresh.h"
#include "screen/UpdateManager.h"
#include "screen/WorkFormLittle.h"
#include "platform/events/OwnedEvent.h"

using platform::GameObject;
using platform::SceneManager;

namespace {

// The batching itself, with owners that record their refreshes.

struct Recorder {
    // One entry for each refresh, holding the parts it was asked for, so a test can check both how
    // often an owner was refreshed and with what.
    std::vector<unsigned> refreshes;
    // The callback keeps this object's address, so a Recorder must stay where it was created. The
    // list is declared first and therefore outlives the marks that write to it.
    ScreenRefresh::Marks marks{[this](unsigned parts) { refreshes.push_back(parts); }};
};

TEST(ScreenRefreshMarks, ABatchJoinsEveryMarkOfAnOwnerIntoOneRefreshAtItsOutermostEnd) {
    Recorder owner;
    owner.marks.Mark(1);
    owner.marks.Mark(2);
    EXPECT_EQ(owner.refreshes, (std::vector<unsigned>{1, 2})) << "outside a batch: at once";

    owner.refreshes.clear();
    {
        ScreenRefresh::Batch outer;
        for (int i = 0; i < 11; ++i) owner.marks.Mark(1);
        {
            ScreenRefresh::Batch inner;
            owner.marks.Mark(4);
        }
        EXPECT_TRUE(owner.refreshes.empty()) << "an inner batch's end is not the end";
        owner.marks.Mark(8);
        EXPECT_TRUE(owner.refreshes.empty());
    }
    // Parts are bits and are joined with OR: the eleven marks of 1 count once, and with 4 and 8
    // they make a single refresh with 13. The mark made in the inner batch is carried along to the
    // outer end.
    EXPECT_EQ(owner.refreshes, (std::vector<unsigned>{1 | 4 | 8}));
    EXPECT_FALSE(ScreenRefresh::IsBatching());
}

TEST(ScreenRefreshMarks, WhatARefreshMarksJoinsTheSameEndAndADepartedOwnerIsSkipped) {
    Recorder rows;
    int screenRefreshes = 0;
    // The screen marking its rows from its own refresh.
    ScreenRefresh::Marks screen{[&](unsigned) {
        // Runs while the batch is already ending. The rows have no mark before this point, so the
        // end must also serve marks that its own refreshes make.
        ++screenRefreshes;
        rows.marks.Mark(2);
    }};
    std::vector<unsigned> departedRefreshes;
    // Held by pointer so that the owner can be destroyed inside the batch, after it was marked but
    // before its refresh is due.
    auto departing = std::make_unique<ScreenRefresh::Marks>(
        [&departedRefreshes](unsigned parts) { departedRefreshes.push_back(parts); });
    {
        ScreenRefresh::Batch batch;
        departing->Mark(1);
        screen.Mark(1);
        screen.Mark(1);
        departing.reset();
    }
    EXPECT_EQ(screenRefreshes, 1);
    EXPECT_EQ(rows.refreshes, (std::vector<unsigned>{2})) << "refreshed before the batch ended";
    EXPECT_TRUE(departedRefreshes.empty());
}

// Runs on the whole game scene and compares it as text, one line for each object. A mismatch
// therefore names the object's path together with both of its states.
class ScreenRefreshScene : public testsupport::GameSceneFixture {
protected:
    // Every object of the scene, shown or not: whether it is on and what its
    // texts, pictures, buttons and bars show.
    static std::vector<std::string> Snapshot() {
        std::vector<std::string> lines;
        for (const auto& root : SceneManager::ActiveScene()->Roots()) Write(*root, lines);
        return lines;
    }

    // Writes an object before its children, so two snapshots line up entry by entry as long as no
    // object comes or goes between them.
    static void Write(const GameObject& object, std::vector<std::string>& lines) {
        std::ostringstream line;
        // Takes the object's own switch and not that of its parents, so changes under a hidden
        // panel are compared as well.
        line << object.Path() << (object.ActiveSelf() ? " on" : " off");
        for (const auto& component : object.Components()) {
            // The casts do not exclude one another: a component that is both a graphic and a text
            // writes its colour and its text on the same line.
            if (const auto* graphic = dynamic_cast<const platform::Graphic*>(component.get())) {
                const platform::Color c = graphic->color;
                line << " colour " << c.r << ',' << c.g << ',' << c.b << ',' << c.a;
            }
            if (const auto* text = dynamic_cast<const platform::Text*>(component.get())) {
                line << " text \"" << text->text << '"';
            }
            if (const auto* image = dynamic_cast<const platform::Image*>(component.get())) {
                line << " sprite " << image->sprite;
            }
            if (const auto* button = dynamic_cast<const platform::Selectable*>(component.get())) {
                line << " interactable " << button->interactable;
            }
            if (const auto* bar = dynamic_cast<const platform::Slider*>(component.get())) {
                line << " value " << bar->value();
            }
        }
        lines.push_back(line.str());
        for (const auto& child : object.Children()) Write(*child, lines);
    }

    // Every refresh at once from the life as it is now, as each change
    // refreshed before the screen batched them; the finances follow only the
    // month.
    static void RefreshEverythingNow(bool monthTurned) {
        // Inside a batch the events below could leave their refreshes waiting, and the second
        // snapshot would then be taken too early.
        ASSERT_FALSE(ScreenRefresh::IsBatching());
        // Writes back the sum the player already has, which runs the setter without changing the
        // life being compared.
        Player::Money(Player::Money());
        for (platform::OwnedEvent<EventManager>* event :
             {&EventManager::ItemsControllerInitiated, &EventManager::MoneyChanged,
              &EventManager::HealthChanged, &EventManager::MoodChanged, &EventManager::HeadChanged,
              &EventManager::WorkChanged, &EventManager::StudyChanged}) {
            platform::RaiseAsOwner::Raise(*event);
        }
        if (monthTurned) platform::RaiseAsOwner::Raise(EventManager::MonthChanged);
    }

    // Nothing the batched refresh left behind differs from a full refresh.
    static void ExpectNothingStale(bool monthTurned = false) {
        // This snapshot has to come first, because the full refresh overwrites the widgets and
        // would hide whatever had been left stale.
        const std::vector<std::string> batched = Snapshot();
        RefreshEverythingNow(monthTurned);
        const std::vector<std::string> full = Snapshot();
        ASSERT_EQ(batched.size(), full.size());
        for (std::size_t i = 0; i < full.size(); ++i) {
            ASSERT_EQ(batched[i], full[i]) << "left stale";
        }
    }

    static std::string MoneyLabel() { return Player::Instance()->moneyText->text; }

    static ItemFormLittle& HomeRow(int index) {
        return *UpdateManager::Instance()->HomeForms[index].Get();
    }

    // Reads the object's own switch, so a panel counts as shown even under a hidden parent. The
    // pointer must be set, as it is used without a check.
    static bool Shown(const platform::Weak<GameObject>& object) { return object->ActiveSelf(); }
};

TEST_F(ScreenRefreshScene, AFrameThatTurnsTheMonthShowsTheMonthsEndEverywhere) {
    ItemsController::TryBuyItem(ItemsController::Homes[0]);
    ItemsController::SetWork(ItemsController::Works[0], true);
    ItemsController::SetStudy(ItemsController::Studies[0], true);
    // Set after the home is bought, so the month starts from exactly 2000 whatever the home cost.
    Player::Money(2000);
    Frames(2);
    WorkFormLittle& workRow = *UpdateManager::Instance()->WorkForms[0].Get();
    const std::string monthsBefore = workRow.ExpText->text;
    const std::string moneyBefore = MoneyLabel();
    const int monthBefore = Player::DateCurrent().Month();

    // A single frame lasting 31 days. No month is longer, so it crosses a month's end whatever day
    // the life starts on.
    Frames(1, 31 * TimeController::Instance()->SecondForDay());

    ASSERT_NE(Player::DateCurrent().Month(), monthBefore);
    EXPECT_NE(MoneyLabel(), moneyBefore) << "salary and bills moved the money";
    EXPECT_EQ(MoneyLabel(), F::GetString(Player::Money()));
    EXPECT_NE(workRow.ExpText->text, monthsBefore) << "a month of experience shows";
    EXPECT_EQ(Player::Instance()->healthText->text,
              std::to_string(static_cast<int>(Player::Health())));
    EXPECT_EQ(Player::Instance()->moodText->text, std::to_string(static_cast<int>(Player::Mood())));
    ExpectNothingStale(true);
}

// The month's experience shows though nothing moves the money after it: a
// tick on its own, outside the clock's frame, with no bills to pay.
TEST_F(ScreenRefreshScene, TheMonthWorkedShowsWithoutALaterMoneyChange) {
    Work* work = ItemsController::Works[0];
    ItemsController::SetWork(work, true);
    Frames(1);
    WorkFormLittle& workRow = *UpdateManager::Instance()->WorkForms[0].Get();
    ASSERT_EQ(workRow.work, work);
    // A search that may match only at position 0 asks whether the text starts with the number. The
    // space after it keeps "1 " from matching a text such as "10 ".
    ASSERT_EQ(workRow.ExpText->text.rfind("0 ", 0), 0u) << workRow.ExpText->text;

    for (int month = 1; month <= 2; ++month) {
        // No frame runs between the tick and the checks, so the row must already be up to date
        // when the call returns.
        ItemsController::MonthTick();
        EXPECT_EQ(work->exp, month);
        EXPECT_EQ(workRow.ExpText->text.rfind(std::to_string(month) + " ", 0), 0u) << workRow.ExpText->text;
        EXPECT_FLOAT_EQ(workRow.ExpSlider->value(), WorkFormLittle::ExperienceShare(*work));
    }
    // The month flag stays false: only the items were ticked, while the calendar was not moved.
    ExpectNothingStale();
}

TEST_F(ScreenRefreshScene, InsideABatchTheScreenWaitsThenShowsTheLastMoneyOnce) {
    ItemFormLittle& dear = HomeRow(2);
    ASSERT_GT(dear.item->Cost(), 0);
    ASSERT_TRUE(Shown(dear.UnavailableGO)) << "no money yet";
    {
        ScreenRefresh::Batch batch;
        // Each step adds a fifth of the price, so eleven steps pass it well. For a price of 300
        // that is 60 each time and 660 in all.
        for (int i = 0; i < 11; ++i) Player::Money(Player::Money() + dear.item->Cost() / 5);
        // The sum itself has already moved, as the loop reads it back on every step. Only the
        // label and the row wait for the batch to end.
        EXPECT_EQ(MoneyLabel(), "0");
        EXPECT_TRUE(Shown(dear.UnavailableGO));
        EXPECT_FALSE(Shown(dear.AvailableGO));
    }
    EXPECT_EQ(MoneyLabel(), F::GetString(Player::Money()));
    EXPECT_FALSE(Shown(dear.UnavailableGO));
    EXPECT_TRUE(Shown(dear.AvailableGO));
    ExpectNothingStale();
}

TEST_F(ScreenRefreshScene, ADumpRightAfterAPurchaseShowsTheBoughtRowAndTheMoneyLeft) {
    Player::Money(100000);
    Frames(1);
    ItemFormLittle& bought = HomeRow(3);
    // No frame follows the purchase, so the dump can show the new state only if the refresh has
    // already been done.
    ItemsController::TryBuyItem(bought.item);

    const auto dump = platform::StateDump::Build();
    const std::string moneyPath = Player::Instance()->moneyText->gameObject().Path();
    std::string shownMoney;
    // The label is found by its path. If the dump did not list it, the string would stay empty and
    // the check below would fail.
    for (const auto& text : dump["texts"]) {
        if (text["path"] == moneyPath) shownMoney = text["text"];
    }
    EXPECT_EQ(shownMoney, F::GetString(100000 - bought.item->Cost()));
    EXPECT_EQ(bought.CurrentFormState, FormState::Active);
    EXPECT_TRUE(Shown(bought.ActiveGO));
    EXPECT_EQ(HomeRow(2).CurrentFormState, FormState::Past);
    ExpectNothingStale();
}

}  // namespace
