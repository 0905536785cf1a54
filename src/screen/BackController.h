#pragma once

#include "platform/scene/Component.h"

// The device's back key on the game screen: each press closes the topmost
// open panel. It also closes everything before a sub-tab opens.
class BackController : public platform::Component {
public:
    // How many presses the home action makes: enough for every stack of panels.
    static constexpr int HomePresses = 5;

    static void DoBack();
    // Under the same conditions as the key, closes everything (a home button).
    void ToMaimScreen();
    // Closes every panel a sub-tab would open over, without stopping at the first.
    static void OpenSubTab();

protected:
    void Update() override;

private:
    static bool KeyIsOurs();
    static void CloseMessageAndFocus();
};
