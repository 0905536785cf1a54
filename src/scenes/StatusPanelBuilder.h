#pragma once

namespace platform {
class GameObject;
}
class AdsController;
class Player;
class TimeController;

// The status panel at the top of the game screen: name, money, health and
// mood, the date with age and years left, the age bar, the two boosts and
// the pause button, wired to the player, the clock and the work advertisement.
class StatusPanelBuilder {
public:
    static void Build(platform::GameObject* canvas, Player& player, TimeController& clock,
                      AdsController& ads);

private:
    static void BuildStats(platform::GameObject* panel, Player& player);
    static void BuildClock(platform::GameObject* panel, TimeController& clock);
    static void BuildBoosts(platform::GameObject* panel, Player& player, AdsController& ads);
};
