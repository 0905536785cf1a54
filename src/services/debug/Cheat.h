#pragma once

#include "platform/scene/Component.h"

class Work;

// Two catalogue cheats for the debug buttons: every work gets 99 months of
// experience, or loses its requirement. Held in memory only, never saved;
// they answer only while a life is open and the debug aids are.
class Cheat : public platform::Component {
public:
    static constexpr int CheatExperience = 99;

    void CheatWorksExp();
    void CheatWorksReq();
    void CheatWorkExp(Work* work);
    void CheatWorkReq(Work* work);

private:
    static bool Allowed();
};
