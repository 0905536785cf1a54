/*
 * Builds the work, study and finances screens from the loaded catalogue, saves pictures of them
 * and checks what can be measured: states, sprites, positions and texts that fit their boxes.
 * SetUp puts a career into economy, player, clock and preference state that is not held by the
 * fixture, so TearDown has to undo it. For the work tab the order is build, step a frame, set the
 * states, lay out, step again and shoot; positions are read after that.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/Player.h"
#include "economy/Catalogue.h"
#include "economy/ItemsController.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "persistence/ArtController.h"
#include "persistence/SaveManager.h"
#include "platform/data/DataFile.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/time/DeviceClock.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/FinancesTabBuilder.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"
#include "scenes/WorkRowBuilder.h"
#include "screen/FinancesTab.h"
#include "screen/SliderCustom.h"
#include "screen/StudyFormLittle.h"
#include "screen/WorkFormLittle.h"
#include "screen/WorkSectionController.h"
#include "shell/LocalizatedText.h"
#include "shell/LocalizationController.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/OffscreenShot.h"
#include "ui/CustomLayoutGroup.h"

using platform::GameObject;
using platform::Rect;
using platform::UiSystem;
using testsupport::FrameStepper;
using testsupport::OffscreenShot;
using State = WorkSectionController::WorkSectionState;

namespace {

// The game's catalogue and texts in the middle of a career: an office clerk
// with a side gig, two courses done and one under way, 5000 in the pocket.
class WorkRowsDrawTest : public testsupport::EngineTest {
protected:
    // A fixed time for the device clock, so that what is drawn from the date does not change from
    // run to run.
    static inline const platform::DateTime Now{2030, 6, 10, 9, 0};

    void SetUp() override {
        EngineTest::SetUp();
        // The screen size belongs to UiSystem, not to the fixture, so the old one is kept for
        // TearDown to put back.
        savedW_ = UiSystem::ScreenWidth();
        savedH_ = UiSystem::ScreenHeight();
        UiSystem::SetScreenSize(OffscreenShot::Width, OffscreenShot::Height);
        platform::SpriteLibrary::SetRoot(platform::DataFile::PathOf("art"));
        // Preferences go to a store that lives inside the fixture, so TearDown has to detach it
        // before the fixture is destroyed.
        platform::Prefs::Use(&store_);
        platform::DeviceClock::SetManual(Now);
        SaveManager::CurrentSaveIndex(0);
        platform::Scene& scene = LoadEmptyScene("Game");
        scene.CreateRoot("EventManager")->AddComponent<EventManager>();
        scene.CreateRoot("LocalizationController")->AddComponent<LocalizationController>();
        GameObject* life = scene.CreateRoot("Life");
        items_ = life->AddComponent<ItemsController>();
        life->AddComponent<Player>();
        // The catalogue has to be in place before Career, which indexes straight into its lists.
        ItemsController::UseCatalogue(ItemsController::LoadedCatalogue());
        ArtController::LoadRegistry();
        Career();
        Player::Money(5000);
        canvas_ = UiBuilder::Canvas(scene, "Canvas");
        UiBuilder::Panel(canvas_, "Background", Palette::Deep())->gameObject().Transform().Stretch();
    }

    void TearDown() override {
        // The months are wiped while the loaded catalogue is still in use; once empty_ takes its
        // place, these lists no longer lead to the works and studies that Career changed.
        for (Work* work : ItemsController::Works) work->exp = -1;
        for (Work* work : ItemsController::WorksAdditional) work->exp = -1;
        for (Study* study : ItemsController::Studies) study->exp = -1;
        ItemsController::UseCatalogue(empty_);
        UiSystem::SetScreenSize(savedW_, savedH_);
        // The base teardown runs while the memory store and the fixed clock are still in place;
        // both are handed back after it.
        EngineTest::TearDown();
        platform::Prefs::Use(nullptr);
        platform::DeviceClock::UseSystem();
        SaveManager::CurrentSaveIndex(-1);
        // The study test ends in Russian, so the language has to be put back for the tests that
        // follow.
        LocalizationController::CurrentLanguage(Language::en);
    }

    void Career() {
        // Switched off while works, studies and belongings are set one by one, so that a
        // half-built career is not acted on.
        items_->needActions = false;
        // Works 0 to 11 end up with 6 months each; 12, the one held, is then set to 3.
        for (int i = 0; i <= 12; ++i) ItemsController::Works[i]->exp = 6;
        ItemsController::Works[12]->exp = 3;
        ItemsController::WorksAdditional[0]->exp = 2;
        ItemsController::CurrentWork(ItemsController::Works[12]);
        ItemsController::CurrentWorkAdditional(ItemsController::WorksAdditional[0]);
        // Two courses stand at the maximum and count as done, and the third has 1 and is made the
        // current one. The others keep what the catalogue gave them.
        ItemsController::Studies[0]->exp = Study::EXP_MAX;
        ItemsController::Studies[1]->exp = Study::EXP_MAX;
        ItemsController::Studies[2]->exp = 1;
        ItemsController::CurrentStudy1(ItemsController::Studies[2]);
        // Home, food and clothes are chosen here but no car, which the finances test relies on.
        ItemsController::CurrentHome(ItemsController::Homes[3]);
        ItemsController::CurrentFood(ItemsController::Foods[2]);
        ItemsController::CurrentCloth(ItemsController::Clothes[2]);
        items_->needActions = true;
    }

    // A scrolling list between a status bar and a tab bar, as on the game screen.
    GameObject* List() const {
        GameObject* view = canvas_->CreateChild("View");
        view->Transform().Stretch(0, 300, 0, 200);
        view->AddComponent<platform::Mask>();
        auto* scroll = view->AddComponent<platform::ScrollRect>();
        GameObject* content = view->CreateChild("Content");
        content->Transform().SetAnchored({0, 0}, {0, 0}, {1080, 0}, {0, 0});
        // Spread anchors take the width from the view, so the 1080 given above has to be cleared
        // or it would be added on top.
        content->Transform().anchorMax = {1, 0};
        content->Transform().sizeDelta.x = 0;
        scroll->content = content;
        return content;
    }

    // What the screen refresh does for the career above.
    static void ShowCareer(const WorkRowBuilder::WorkTab& tab) {
        // These section numbers are written to match Career, where work 12 is held: 0 and 1 lie
        // behind, 2 is current and 3 comes next. Holding another work there can mean changing them
        // here.
        tab.sections[0]->SetState(State::Old);
        tab.sections[1]->SetState(State::Old);
        Work* main = ItemsController::CurrentWork();
        tab.sections[2]->SetDescription(LocalizationController::GetText(main->descriptionKey()));
        tab.sections[2]->SetState(State::Current);
        tab.sections[3]->SetState(State::Next);
        for (std::size_t i = 4; i < tab.sections.size(); ++i) tab.sections[i]->SetState(State::Future);
        for (WorkFormLittle* row : tab.rows) row->UpdateState();
        // The layout comes last, because the states switch parts on and off and so change the
        // heights it has to stack.
        tab.layout->SetNow();
    }

    // Matches by the address of the work, not by its content; gives nullptr if no row was built
    // for it.
    static const WorkFormLittle* RowOf(const WorkRowBuilder::WorkTab& tab, const Work* work) {
        for (const WorkFormLittle* row : tab.rows) {
            if (row->work == work) return row;
        }
        return nullptr;
    }

    // Compares the left and right edges alone, with half a unit allowed for rounding; the vertical
    // position is not looked at.
    static void ExpectInside(const platform::Component& c, const Rect& area) {
        const Rect r = c.rectTransform().ScreenRect();
        EXPECT_GE(r.x, area.x - 0.5f);
        EXPECT_LE(r.x + r.w, area.x + area.w + 0.5f);
    }

    platform::MemoryPrefStore store_;
    Catalogue empty_;
    ItemsController* items_ = nullptr;
    GameObject* canvas_ = nullptr;
    int savedW_ = 0;
    int savedH_ = 0;
};

TEST_F(WorkRowsDrawTest, TheWorkTabShowsTheCurrentSectionAndWhatIsNext) {
    GameObject* content = List();
    const WorkRowBuilder::WorkTab tab = WorkRowBuilder::BuildWorkTab(content);
    // Stops the test if the count is off, since ShowCareer goes straight to sections 0 to 3.
    ASSERT_EQ(tab.sections.size(), 7u);
    EXPECT_EQ(tab.rows.size(), ItemsController::Works.size() + ItemsController::WorksAdditional.size());
    FrameStepper::Step(1);
    ShowCareer(tab);
    FrameStepper::Step(1);
    UiSystem::Layout();
    tab.layout->SetNow();
    // The bars measure their windows as the last layout left them.
    FrameStepper::Step(1);
    // The picture is taken before the checks below, so it is there to look at when one of them
    // fails.
    const OffscreenShot shot("work_tab");
    ASSERT_TRUE(shot.saved());

    EXPECT_FALSE(tab.sections[0]->gameObject().ActiveSelf());
    EXPECT_EQ(RowOf(tab, ItemsController::Works[12])->sliderCustom->image->sprite,
              ArtController::Loaded().SpriteActive)
        << "the held work's bar runs";
    EXPECT_EQ(RowOf(tab, ItemsController::Works[11])->sliderCustom->image->sprite,
              ArtController::Loaded().SpriteInactive)
        << "a work left behind stands still";
    // Sections 0 and 1 are old and hidden, so they must take no room and section 2 has to start
    // just below the top of the content.
    const Rect current = tab.sections[2]->rectTransform().ScreenRect();
    EXPECT_NEAR(current.y, content->Transform().ScreenRect().y + 20 * 0.5f, 1)
        << "the current section leads the tab";
    // Screen y grows downwards, so the next section has to start at or below the bottom edge of
    // the current one.
    const Rect next = tab.sections[3]->rectTransform().ScreenRect();
    EXPECT_GE(next.y, current.y + current.h) << "sections do not overlap";
}

TEST_F(WorkRowsDrawTest, TheTabFurtherDownShowsTheSideGigsAndTheLockedSteps) {
    GameObject* content = List();
    const WorkRowBuilder::WorkTab tab = WorkRowBuilder::BuildWorkTab(content);
    FrameStepper::Step(1);
    ShowCareer(tab);
    UiSystem::Layout();
    tab.layout->SetNow();
    // Scrolled after the states are set, because a section taking on a new state can send its list
    // back to the top.
    content->Transform().anchoredPosition.y = -1400;
    FrameStepper::Step(1);
    const OffscreenShot shot("work_tab_scrolled");
    ASSERT_TRUE(shot.saved());
}

TEST_F(WorkRowsDrawTest, TheStudyListShowsEveryCourseInItsState) {
    for (Language language : {Language::en, Language::ru}) {
        // Set before the rows are built, so that their texts are made and measured in this
        // language.
        LocalizationController::CurrentLanguage(language);
        // On the second pass the English list is removed, and the frame after it lets the removal
        // finish before List makes a new "View". On the first pass there is none to find.
        if (GameObject* previous = canvas_->Find("View")) platform::Destroy(previous);
        FrameStepper::Step(1);
        GameObject* content = List();
        const std::vector<StudyFormLittle*> rows = WorkRowBuilder::BuildStudyList(content);
        ASSERT_EQ(rows.size(), ItemsController::Studies.size());
        FrameStepper::Step(2);
        const OffscreenShot shot(std::string("study_list_") +
                                 (language == Language::ru ? "ru" : "en"));
        ASSERT_TRUE(shot.saved());
        // The test does not call UpdateState: building and two frames must be enough for the rows
        // to find their states. Course 0 is done, 2 is under way and 3 was left alone by Career.
        EXPECT_EQ(rows[0]->currentFormState, FormState::Past);
        EXPECT_EQ(rows[2]->currentFormState, FormState::Active);
        EXPECT_EQ(rows[3]->currentFormState, FormState::Future);
        for (const StudyFormLittle* row : rows) {
            SCOPED_TRACE(row->study->CommonKey());
            // The height each text wants is set against the height of its box, with half a unit
            // for rounding. A translation too long for its row fails here, with the course's key
            // in the trace.
            const platform::Text* name = row->Name->Label();
            EXPECT_FALSE(name->text.empty());
            EXPECT_LE(name->PreferredHeight(), name->rectTransform().Size().y + 0.5f) << name->text;
            const platform::Text* description = row->Description->Label();
            EXPECT_LE(description->PreferredHeight(), description->rectTransform().Size().y + 0.5f)
                << description->text;
        }
    }
}

TEST_F(WorkRowsDrawTest, TheFinancesTabListsTheMonth) {
    FinancesTab* tab = FinancesTabBuilder::Build(canvas_);
    tab->Show();
    FrameStepper::Step(2);
    const OffscreenShot shot("finances_tab");
    ASSERT_TRUE(shot.saved());
    // The career has a home and a side gig, so their lines show; it has no car, so that line has
    // to stay hidden.
    EXPECT_TRUE(tab->HomeGO->ActiveSelf());
    EXPECT_TRUE(tab->WorkAdditionalGO->ActiveSelf());
    EXPECT_FALSE(tab->CarGO->ActiveSelf());
    ExpectInside(*tab->ResultValueText.Get(), tab->ContentRT->Transform().ScreenRect());
}

}  // namespace
