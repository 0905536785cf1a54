#pragma once

#include "platform/render/Geometry.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace testsupport {

// A canvas over a 540x960 screen at scale 1, with the pointer, the keys and
// the text focus cleared around each test.
class UiTest : public EngineTest {
protected:
    static constexpr int ScreenW = 540;
    static constexpr int ScreenH = 960;

    void SetUp() override;
    void TearDown() override;

    // A child at a fixed rectangle of its parent, given top-left and size.
    static platform::GameObject* Place(platform::GameObject* parent, const char* name,
                                       platform::Rect rect);
    // Runs one frame's updates, then lays the canvases out as drawing would.
    static void Frame();
    static platform::Vec2 CentreOf(const platform::GameObject* object);

    platform::GameObject* canvas = nullptr;

private:
    static void ClearInput();

    int savedW_ = 0;
    int savedH_ = 0;
};

}  // namespace testsupport
