#pragma once

#include <array>
#include <string>

#include "core/Singleton.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"
#include "platform/time/DateTime.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform
class LocalizatedText;

// The star-rating prompt: offered when a later study is completed, a few
// times in the installation, half an hour apart, never once the player has
// gone to the store page.
class RateUsController : public Singleton<RateUsController> {
public:
    static constexpr int MaxTries = 4;
    static constexpr double MinutesApart = 30;
    static constexpr double ShowDelaySeconds = 1;
    static constexpr const char* StarKey = "Star";
    static constexpr const char* MessageDateKey = "RateUsMessageDate";
    static constexpr const char* TryCountKey = "RateUsTryCount";
    static constexpr const char* RatedKey = "Rated";

    platform::Weak<platform::GameObject> FieldGO;
    platform::Weak<platform::GameObject> StartGO;
    platform::Weak<platform::GameObject> BadGO;
    platform::Weak<platform::GameObject> GoodGO;
    platform::Weak<LocalizatedText> Text;
    std::array<platform::Weak<platform::Image>, 5> StarImages;
    std::string StarCommon;
    std::string StarChosen;
    // The way to the store, and its label, which tells when no page is set.
    platform::Weak<platform::Button> RateButton;
    platform::Weak<LocalizatedText> RateButtonText;

    platform::DateTime lastMessageDate;
    int tryCount = 0;
    int Star = -1;

    void Open();
    void Close();
    void ClickStar(int star);
    void ClickLazy();
    void ClickRate();
    bool isActive() const;
    static bool IsRated();

protected:
    void OnEnable() override;

private:
    bool CanShow() const;
    platform::Routine ShowC();
    void ShowStorePage();

    platform::RoutineHandle showing_;
};
