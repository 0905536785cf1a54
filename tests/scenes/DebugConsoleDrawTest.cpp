// The log console as drawn at 540 × 960 over a long log of every level, in
// both languages: the lines in their colours, nothing laid out wrong, and
// the older lines reached by scrolling.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/DataFile.h"
#include "platform/log/DebugLog.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/services/LogConsole.h"
#include "platform/widgets/LayoutCheck.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/DebugConsoleStyle.h"
#include "services/debug/DebugFixture.h"
#include "support/ScreenShot.h"

namespace {

using platform::DebugLog;
using testsupport::ScreenShot;

class DebugConsoleDrawTest : public debugtest::DebugFixture {
protected:
    void SetUp() override {
        DebugFixture::SetUp();
        platform::SpriteLibrary::SetRoot(platform::DataFile::PathOf("art"));
    }

    // Sixty lines of the four levels, some of them long enough to wrap.
    static void WriteLongLog() {
        DebugLog::Clear();
        const std::string tail = " while the store in /home/player/.local/share/coinspire/saves.db was busy";
        for (int i = 0; i < 60; ++i) {
            const std::string text = "Line " + std::to_string(i) + (i % 3 == 0 ? tail + tail : "");
            DebugLog::Write(static_cast<platform::LogLevel>(i % 4), text);
        }
    }

    static void Frame() {
        testsupport::FrameStepper::Step();
        platform::UiSystem::Layout();
    }
};

TEST_F(DebugConsoleDrawTest, ALongLogReadsWellInBothLanguagesAndScrolls) {
    Build(false);
    WriteLongLog();
    initializer_->ActivateLogConsole(true);
    const platform::LogConsole& console = *initializer_->logConsole.Get();
    auto* list = console.gameObject().Find("Panel/Log/View")->GetComponent<platform::ScrollRect>();
    for (Language language : {Language::en, Language::ru}) {
        const std::string name = language == Language::en ? "debug_console_en" : "debug_console_ru";
        SCOPED_TRACE(name);
        LocalizationController::CurrentLanguage(language);
        list->Scroll(-100000);
        Frame();
        EXPECT_EQ(platform::LayoutCheck::Run(), nlohmann::ordered_json::array());
        const ScreenShot shot(name);
        // The newest line, an exception, is on top in its colour.
        const platform::Text* newest = console.RowText(0);
        ASSERT_NE(newest, nullptr);
        EXPECT_EQ(newest->text, "Line 59");
        EXPECT_EQ(newest->color, DebugConsoleStyle::Get().levels[3]);

        list->Scroll(100000);
        Frame();
        const ScreenShot bottom(name + "_oldest");
        const platform::Rect view = list->rectTransform().ScreenRect();
        const platform::Rect oldest = console.RowText(console.RowCount() - 1)->rectTransform().ScreenRect();
        EXPECT_LE(oldest.y + oldest.h, view.y + view.h + 1) << "the oldest line is reached";
        EXPECT_GE(oldest.y, view.y);
    }
}

}  // namespace
