// The portrait game in windows of any shape, and the pointer mapped to it.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "platform/app/Letterbox.h"
#include "platform/app/WindowLoop.h"

namespace {

using platform::Letterbox;
using platform::Rect;
using platform::Vec2;

TEST(Letterbox, KeepsThePortraitShapeCentredInWiderWindows) {
    struct Case {
        int width, height;
        Rect picture;
    };
    const Case cases[] = {
        {960, 540, {328, 0, 304, 540}},     // landscape: bars at both sides
        {800, 800, {175, 0, 450, 800}},     // square
        {768, 1024, {96, 0, 576, 1024}},    // a tablet's shape is wider than the phone's
        {540, 960, {0, 0, 540, 960}},       // the phone's own shape fills the window
        {1080, 2400, {0, 0, 1080, 2400}},   // taller phones too
        {0, 0, {0, 0, 1, 1}},               // a minimised window stays a pixel
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Letterbox(c.width, c.height).Picture(), c.picture) << c.width << "x" << c.height;
    }
}

TEST(Letterbox, MapsThePointerThroughThePictureTransform) {
    const Letterbox landscape(960, 540);
    const Rect& picture = landscape.Picture();
    // The picture's corners and centre land on the screen's.
    EXPECT_EQ(landscape.ToScreen({picture.x, 0}), (Vec2{0, 0}));
    EXPECT_EQ(landscape.ToScreen(picture.Center()), (Vec2{picture.w / 2, picture.h / 2}));
    const Rect screen{0, 0, picture.w, picture.h};
    EXPECT_FALSE(screen.Contains(landscape.ToScreen({10, 270}))) << "a tap on the left bar hits nothing";
    EXPECT_FALSE(screen.Contains(landscape.ToScreen({950, 270}))) << "nor one on the right bar";
    EXPECT_EQ(Letterbox(540, 960).ToScreen({123, 456}), (Vec2{123, 456})) << "no bars, no shift";
}

TEST(WindowLoop, F11AndAltEnterToggleFullscreen) {
    struct Case {
        int key, modifiers;
        bool toggles;
    };
    const Case cases[] = {{SDLK_F11, KMOD_NONE, true},      {SDLK_RETURN, KMOD_LALT, true},
                          {SDLK_RETURN, KMOD_RALT, true},   {SDLK_KP_ENTER, KMOD_LALT, true},
                          {SDLK_RETURN, KMOD_NONE, false},  {SDLK_RETURN, KMOD_LCTRL, false},
                          {SDLK_F10, KMOD_NONE, false},     {SDLK_ESCAPE, KMOD_LALT, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(platform::WindowLoop::TogglesFullscreen(c.key, c.modifiers), c.toggles) << c.key << " " << c.modifiers;
    }
}

}  // namespace
