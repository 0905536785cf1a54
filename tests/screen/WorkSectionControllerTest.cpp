/*
 * Checks which parts of a work section are shown in each state, and when a change of state scrolls
 * the list around it. A section is put together by hand from bare objects and moved with SetState;
 * the active flags and the parent's position are read straight afterwards, with no frames stepped.
 * Scrolling depends on the state before, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "screen/WorkSectionController.h"
#include "support/EngineTest.h"

using platform::GameObject;
using State = WorkSectionController::WorkSectionState;

namespace {

// One section under a content object, with four parts that can be shown or hidden separately.
class WorkSectionControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content_ = LoadEmptyScene().CreateRoot("Content");
        GameObject* root = content_->CreateChild("Section");
        section_ = root->AddComponent<WorkSectionController>();
        // SetState scrolls Parent, so it has to be the object whose position the tests read.
        section_->Parent = content_;
        section_->mapPartGO = root->CreateChild("Map");
        section_->worksGO = root->CreateChild("Works");
        // The text component sits on the very object that is switched, so hiding textGO hides the
        // description with it.
        GameObject* text = root->CreateChild("Text");
        section_->textGO = text;
        section_->Description = text->AddComponent<platform::Text>();
        GameObject* addition = root->CreateChild("TextAddition");
        section_->textAdditionGO = addition;
        section_->DescriptionAddition = addition->AddComponent<platform::Text>();
    }

    bool Shown(const platform::Weak<GameObject>& part) const { return part->ActiveSelf(); }

    GameObject* content_ = nullptr;
    WorkSectionController* section_ = nullptr;
};

// One state and, for each of the four parts, whether it has to be shown.
struct PartsCase {
    const char* name;
    State state;
    bool map;
    bool text;
    bool addition;
    bool works;
};

class SectionPartsTest : public WorkSectionControllerTest,
                         public testing::WithParamInterface<PartsCase> {};

TEST_P(SectionPartsTest, EachStateShowsItsParts) {
    const PartsCase c = GetParam();
    section_->SetState(c.state);
    EXPECT_TRUE(section_->gameObject().ActiveSelf());
    EXPECT_EQ(Shown(section_->mapPartGO), c.map);
    EXPECT_EQ(Shown(section_->textGO), c.text);
    EXPECT_EQ(Shown(section_->textAdditionGO), c.addition);
    EXPECT_EQ(Shown(section_->worksGO), c.works);
}

// Current and CurrentAdditional differ in the added text alone, Next and Future in the works
// alone. Old is not in the table because it switches off the whole section, which has its own
// test.
INSTANTIATE_TEST_SUITE_P(
    States, SectionPartsTest,
    testing::Values(PartsCase{"Current", State::Current, false, true, false, true},
                    PartsCase{"CurrentAdditional", State::CurrentAdditional, false, true, true,
                              true},
                    PartsCase{"Next", State::Next, true, false, false, true},
                    PartsCase{"Future", State::Future, true, false, false, false}),
    [](const testing::TestParamInfo<PartsCase>& info) { return info.param.name; });

TEST_F(WorkSectionControllerTest, TheFirstSectionIsNeverClosed) {
    section_->isFirst = true;
    // On another section Next shows the map, as the table above has it; isFirst takes the map
    // away.
    for (State state : {State::Unknown, State::Next}) {
        section_->SetState(state);
        EXPECT_FALSE(Shown(section_->mapPartGO));
    }
    // The loop ends in Next, so this checks that the works still show in that state.
    EXPECT_TRUE(Shown(section_->worksGO));
}

TEST_F(WorkSectionControllerTest, AnOldSectionIsHiddenWhole) {
    section_->SetState(State::Old);
    EXPECT_FALSE(section_->gameObject().ActiveSelf());
    // Leaving Old has to switch the section object itself back on, not just its parts.
    section_->SetState(State::Next);
    EXPECT_TRUE(section_->gameObject().ActiveSelf());
}

TEST_F(WorkSectionControllerTest, ANewStateScrollsTheTabBackToTheTop) {
    // Every step builds on the state left by the one before. Next is new here, so y goes from -700
    // to 0; a second Next leaves y alone, and so does CurrentAdditional, although that is a change
    // of state.
    content_->Transform().anchoredPosition.y = -700;
    section_->SetState(State::Next);
    EXPECT_FLOAT_EQ(content_->Transform().anchoredPosition.y, 0);

    content_->Transform().anchoredPosition.y = -700;
    section_->SetState(State::Next);
    EXPECT_FLOAT_EQ(content_->Transform().anchoredPosition.y, -700) << "the same state stays put";
    section_->SetState(State::CurrentAdditional);
    EXPECT_FLOAT_EQ(content_->Transform().anchoredPosition.y, -700)
        << "taking a side work keeps the place";
}

TEST_F(WorkSectionControllerTest, DescriptionsShowTheirTexts) {
    // No SetState comes first, so both setters have to work on a section that has not been given a
    // state yet.
    section_->SetDescription("Flipping burgers with dignity.");
    section_->SetDescriptionAddition("Walking dogs at dawn.");
    EXPECT_TRUE(Shown(section_->textGO));
    EXPECT_EQ(section_->Description->text, "Flipping burgers with dignity.");
    EXPECT_TRUE(Shown(section_->textAdditionGO));
    EXPECT_EQ(section_->DescriptionAddition->text, "Walking dogs at dawn.");
}

}  // namespace
