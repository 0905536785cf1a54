#pragma once

#include <string>

namespace platform {
class GameObject;
struct Vec2;
}  // namespace platform

namespace testsupport {

// A player's hand on the screen. A tap finds its target the way the headless
// driver does (the topmost shown element with those words, or "#path"), fails
// the test when nothing such is there or something covers it, taps its centre
// and lets a frame run, so a scenario test plays as a person would.
class Hand {
public:
    static void Tap(const std::string& target);
    // A tap on that very object, for one of several alike that a path cannot
    // tell apart (the cards made from one template); it fails as Tap does.
    static void Tap(platform::GameObject& object);
    // A tap at the centre of the object at that path whatever covers it or
    // however it looks, for a test that shows such a tap does nothing.
    static void TapOver(const std::string& path);
    static void TapOver(const platform::GameObject& object);
    // The device's back key, then a frame.
    static void Back();
    // Lets the game run until that many in-game days have passed.
    static void WaitDays(int days);
    // Taps the control that asks for a rewarded advertisement once a video is
    // ready, sees the ad screen come up, watches the video to its end and
    // returns when the reward is granted (see InstantAds).
    static void WatchAd(const std::string& target);

private:
    static void Press(platform::Vec2 point);
};

}  // namespace testsupport
