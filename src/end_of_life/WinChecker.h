#pragma once

#include "platform/scene/Component.h"

class Work;

// Closes the life as won the moment the main work becomes the top of the
// career. A won life is never revived: the menu opens on its archive card.
class WinChecker : public platform::Component {
public:
    // The save whose archive card the menu opens once it has loaded; -1 none.
    static inline int needOpenSaveIndexAfterLoad = -1;

    // The winning work; the scene sets it to the last main work.
    Work* lastWork = nullptr;

    void CkeckWin();
    // Records the win, stops the clock and leaves for the menu at once.
    void Win();

protected:
    void OnEnable() override;
};
