/*
 * Builds the panel of quick health and mood actions over the loaded catalogue and checks it by
 * state, colour and measured size. The fixture sets up the stores, controllers, clock and money
 * that decide which state each action is in. The tests then build the panel in a slot of a chosen
 * height, open a list where needed, step two frames and inspect the rows. Much of that setup is
 * static, so TearDown has to undo it in a set order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/Player.h"
#include "economy/Catalogue.h"
#include "economy/HealthMoodSwitcher.h"
#include "economy/ItemsController.h"
#include "economy/QuickFormLittle.h"
#include "persistence/SaveManager.h"
#include "platform/data/DataFile.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/Palette.h"
#include "scenes/QuickPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"
#include "shell/LocalizationController.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/OffscreenShot.h"

using platform::Color;
using platform::GameObject;
using platform::Rect;
using platform::UiSystem;
using testsupport::FrameStepper;
using testsupport::OffscreenShot;

namespace {

// The panel over the game's own catalogue and texts, in the middle of a
// career: a main work of power 11 and 5000 in the pocket.
class QuickPanelDrawTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        savedW_ = UiSystem::ScreenWidth();
        savedH_ = UiSystem::ScreenHeight();
        UiSystem::SetScreenSize(OffscreenShot::Width, OffscreenShot::Height);
        platform::SpriteLibrary::SetRoot(platform::DataFile::PathOf("art"));
        // The preferences keep a pointer to this fixture's own store, so TearDown must detach it
        // before the fixture is destroyed.
        platform::Prefs::Use(&store_);
        SaveManager::CurrentSaveIndex(0);
        platform::Scene& scene = LoadEmptyScene("Game");
        scene.CreateRoot("EventManager")->AddComponent<EventManager>();
        scene.CreateRoot("LocalizationController")->AddComponent<LocalizationController>();
        GameObject* life = scene.CreateRoot("Life");
        auto* items = life->AddComponent<ItemsController>();
        life->AddComponent<Player>();
        // The catalogue must be in use before the lines below index into the lists of works,
        // healths and moods.
        ItemsController::UseCatalogue(ItemsController::LoadedCatalogue());
        ItemsController::CurrentWork(ItemsController::Works[10]);
        items->workMaxPower = 11;
        Player::DateCurrent(platform::DateTime(2030, 6, 10, 9, 0));
        Player::Money(5000);
        // Nine days before the current date set above, and the health test expects this action to
        // be still waiting. The mood action below was last used seven days before.
        ItemsController::Healths[1]->dateLastUse = platform::DateTime(2030, 6, 1, 9, 0);
        ItemsController::Moods[0]->dateLastUse = platform::DateTime(2030, 6, 3, 9, 0);
        canvas_ = UiBuilder::Canvas(scene, "Canvas");
        UiBuilder::Panel(canvas_, "Background", Palette::Deep())
            ->gameObject()
            .Transform()
            .Stretch();
    }
    // The dates are cleared first, while the lists still hold the loaded actions; once the empty
    // catalogue is in use these loops would no longer reach them. The preference store is detached
    // only after the scene is gone, so it is still there for anything used during that teardown.
    void TearDown() override {
        for (Quick* quick : ItemsController::Healths) quick->dateLastUse = {};
        for (Quick* quick : ItemsController::Moods) quick->dateLastUse = {};
        ItemsController::UseCatalogue(empty_);
        UiSystem::SetScreenSize(savedW_, savedH_);
        EngineTest::TearDown();
        platform::Prefs::Use(nullptr);
        SaveManager::CurrentSaveIndex(-1);
    }

    // The slot hangs from the middle of the canvas's top edge and is 1080 canvas units wide.
    // Slot(1330, 340), for example, covers 1330 to 1670 down the canvas.
    GameObject* Slot(float top, float height) const {
        GameObject* slot = canvas_->CreateChild("Slot");
        slot->Transform().SetAnchored({0.5f, 0}, {0, top}, {1080, height}, {0.5f, 0});
        return slot;
    }

    // The tests rely on getting the open list's rows alone, in catalogue order: the health test
    // expects exactly as many rows as there are health actions. Rows have to be fetched again
    // after another list is opened.
    static std::vector<QuickFormLittle*> Rows(const HealthMoodSwitcher& switcher) {
        std::vector<QuickFormLittle*> rows;
        switcher.gameObject().GetComponentsInChildren(rows);
        return rows;
    }

    // Takes the horizontal middle but 70 per cent of the height, so a button that starts at 200
    // and is 40 high is read at 228.
    static Color CentreColour(const OffscreenShot& shot, const platform::Component& c) {
        const Rect r = c.rectTransform().ScreenRect();
        return shot.At(r.x + r.w / 2, r.y + r.h * 0.7f);
    }

    platform::MemoryPrefStore store_;
    Catalogue empty_;
    GameObject* canvas_ = nullptr;
    int savedW_ = 0;
    int savedH_ = 0;
};

TEST_F(QuickPanelDrawTest, TheHealthListShowsEveryActionInItsState) {
    // No list is opened here, so this also relies on the panel starting with the health list.
    HealthMoodSwitcher* switcher = QuickPanelBuilder::Build(Slot(120, 1700));
    FrameStepper::Step(2);
    const OffscreenShot shot("quick_panel_health");
    ASSERT_TRUE(shot.saved());

    const std::vector<QuickFormLittle*> rows = Rows(*switcher);
    // An assert, because the lines below index rows up to 3 and must not run on a list of the
    // wrong length.
    ASSERT_EQ(rows.size(), ItemsController::Healths.size());
    const QuickFormLittle& cheap = *rows[0];
    const QuickFormLittle& waiting = *rows[1];
    const QuickFormLittle& locked = *rows[3];
    const QuickFormLittle& dear = *rows[2];

    const Color green = CentreColour(shot, *cheap.ButtonGetImage.Get());
    // Green must lead red by more than 0.2: red 0.3 with green 0.6 passes, with green 0.45 it
    // fails. The grey button below is judged the other way, with the two channels less than 0.1
    // apart.
    EXPECT_GT(green.g, green.r + 0.2f) << "an affordable action shows the green button";
    EXPECT_TRUE(waiting.CooldownGO->ActiveInHierarchy());
    EXPECT_FALSE(waiting.ButtonGetImage->gameObject().ActiveInHierarchy());
    EXPECT_EQ(locked.StatValue->text, "-");
    EXPECT_FALSE(locked.GetButton->interactable);
    const Color grey = CentreColour(shot, *locked.ButtonGetImage.Get());
    EXPECT_LT(std::abs(grey.g - grey.r), 0.1f) << "a locked action shows the grey button";
    EXPECT_TRUE(dear.GetButton->interactable) << "power 11 is enough for a minimum of 8";

    for (const QuickFormLittle* row : rows) {
        EXPECT_LE(row->rectTransform().ScreenRect().x + row->rectTransform().ScreenRect().w,
                  OffscreenShot::Width);
    }
}

TEST_F(QuickPanelDrawTest, EveryNameFitsItsRowInBothLanguages) {
    HealthMoodSwitcher* switcher = QuickPanelBuilder::Build(Slot(120, 1700));
    // Within a pixel, measured as drawn on this screen.
    const float pixel = 1 / platform::UiSystem::CanvasScale(switcher->gameObject());
    for (Language language : {Language::en, Language::ru}) {
        LocalizationController::CurrentLanguage(language);
        for (Stat stat : {Stat::Health, Stat::Mood}) {
            switcher->Open(stat);
            FrameStepper::Step(2);
            const OffscreenShot shot(std::string("quick_panel_") +
                                     (language == Language::ru ? "ru_" : "en_") +
                                     (stat == Stat::Health ? "health" : "mood"));
            for (const QuickFormLittle* row : Rows(*switcher)) {
                SCOPED_TRACE(row->quick->CommonKey());
                const platform::Text* name = row->Name->Label();
                EXPECT_FALSE(name->text.empty());
                // Names are judged by height, so one that needs more lines than its place holds
                // fails. The header labels below are judged by width.
                EXPECT_LE(name->PreferredHeight(), name->rectTransform().Size().y + pixel)
                    << "the name fits its place: " << name->text;
            }
            for (const char* tab :
                 {"Header/HealthTab/Label", "Header/MoodTab/Label", "Header/Ad/Reward"}) {
                // The paths follow the object names inside the built panel, so renaming one of
                // those objects breaks this lookup.
                const auto* label =
                    switcher->gameObject().Find(tab)->GetComponent<platform::Text>();
                EXPECT_LE(label->PreferredWidth(), label->rectTransform().Size().x + pixel)
                    << label->text;
            }
        }
    }
    // TearDown doesn't reset the language, so it is done here. The checks above are all expects,
    // which let the test run on to this line after a failure.
    LocalizationController::CurrentLanguage(Language::en);
}

TEST_F(QuickPanelDrawTest, TheMoodListFitsTheRevivalScreensSlotAndScrolls) {
    // A slot only 340 units high, far shorter than the 1700 of the other tests, so that the list
    // outgrows its view.
    HealthMoodSwitcher* switcher = QuickPanelBuilder::Build(Slot(1330, 340));
    switcher->Open(Stat::Mood);
    FrameStepper::Step(2);
    const OffscreenShot shot("quick_panel_mood_slot");
    ASSERT_TRUE(shot.saved());

    GameObject* health = switcher->gameObject().Find("HealthList");
    GameObject* mood = switcher->gameObject().Find("MoodList");
    EXPECT_FALSE(health->ActiveSelf());
    EXPECT_TRUE(mood->ActiveSelf());
    const Rect view = mood->Transform().ScreenRect();
    const Rect slot = switcher->rectTransform().ScreenRect();
    EXPECT_GE(view.y, slot.y);
    EXPECT_LE(view.y + view.h, slot.y + slot.h + 0.5f);
    const Rect firstRow = Rows(*switcher)[0]->rectTransform().ScreenRect();
    EXPECT_GE(firstRow.y, view.y);
    // Multiplies the first row's height by the number of rows, taking them as equally high. Gaps
    // are left out and would only make the list longer: 8 rows of 50 give 400, more than a view of
    // 170.
    EXPECT_GT(Rows(*switcher).size() * firstRow.h, view.h) << "the list is longer than its view";
}

}  // namespace
