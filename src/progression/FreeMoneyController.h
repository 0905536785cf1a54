#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

// A button that pays the bonus money for a watched advertisement; after a
// reward through it, it rests for a minute.
class FreeMoneyController : public Singleton<FreeMoneyController> {
public:
    static constexpr double RestSeconds = 60;

    platform::Weak<platform::GameObject> HaveAdGO;
    platform::Weak<platform::GameObject> NoAdGO;
    platform::Weak<platform::Text> MoneyRewardText;
    // Presses of the main button since the last rest.
    int n = 0;
    std::int64_t value = 0;

    void Check();
    void ClickGet();
    void ClickAd();
    void AdComplete();
    bool IsResting() const { return isResting_; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    platform::Routine RestC();
    void ShowAvailable(bool available);

    bool isResting_ = false;
};
