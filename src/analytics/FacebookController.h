#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "advertising/AdType.h"
#include "core/Singleton.h"
#include "persistence/DeathType.h"

class Item;
class Study;
class Work;

// The gameplay events sent to the social network, and that service's
// start-up. Created once, it lives for the whole run and starts the
// analytics start-up sequence.
class FacebookController : public Singleton<FacebookController> {
public:
    using Json = nlohmann::ordered_json;

    static inline bool isInitializingNow = false;
    static inline bool isActivated = false;

    static void OnSetItem(const Item& item);
    static void StartStudy(const Study& study);
    static void EndStudy(const Study& study);
    static void StartWork(const Work& work, bool isAdditional);
    static void GameOver(DeathType type);
    static void Revival(bool byAd);
    static void RouletteEnter();
    static void RouletteStart();
    static void RouletteWin(float value);
    static void SlotEnter();
    static void SlotStart();
    static void SlotWin(float value);
    static void ClickRate();
    static void CompleteTutorial(const std::string& key);
    static void AdStartAvailable(float timeWithoutAd);

    void OnAdCompleted(AdType type);
    void OnAdFailed(AdType type);

    static void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum, Json parameters);
    // One text parameter, with a value to sum of 1.
    static void LogAppEvent(const std::string& logEvent, const std::string& parametr,
                            const std::string& value);

    static void Reset();

protected:
    void OnSetMeInstance() override;
    void OnEnable() override;

private:
    static void CheckActive();
};
