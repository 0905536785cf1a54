/*
 * Translates gameplay moments into social network events and looks after that service's
 * activation. Creating the controller starts the analytics sequence, and enabling it runs
 * CheckActive and connects the advertising events and focus changes. Gameplay code calls the
 * static methods, which gather parameters from AnalyticsParameters and pass them to LogAppEvent.
 * The two activation flags are static, so they belong to the run and not to one component.
 */
#include "analytics/FacebookController.h"

#include "analytics/Analytics.h"
#include "analytics/AnalyticsParameters.h"
#include "core/EventManager.h"
#include "economy/Item.h"
#include "economy/ItemType.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "platform/analytics/SocialNetworkSdk.h"
#include "platform/app/AppFocus.h"

using AP = AnalyticsParameters;
using platform::SocialNetworkSdk;

namespace {

using Json = FacebookController::Json;

// Works on its own copy, so the caller's object stays as it was; a name already present gets the
// new value.
Json With(Json parameters, const char* name, Json value) {
    parameters[name] = std::move(value);
    return parameters;
}

// "<name> <power>" then "<name>" with the power as "Number".
void StudyPair(const std::string& name, const Study& study) {
    FacebookController::LogAppEvent(name + " " + std::to_string(study.power), std::nullopt, AP::Age());
    FacebookController::LogAppEvent(name, std::nullopt, With(AP::Age(), "Number", study.power));
}

}  // namespace

void FacebookController::OnSetMeInstance() {
    platform::SceneManager::DontDestroyOnLoad(&gameObject());
    // OnInitialized is raised before this call returns, so another listener that needs it has to
    // be connected earlier.
    Kestrune::Analytics::Init();
}

void FacebookController::OnEnable() {
    CheckActive();
    KeepWhileEnabled(EventManager::AdCompleted.Connect(this, [this](AdType type) { OnAdCompleted(type); }));
    KeepWhileEnabled(EventManager::AdFailed.Connect(this, [this](AdType type) { OnAdFailed(type); }));
    // The focus value is ignored: gaining and losing focus both lead to the same check.
    KeepWhileEnabled(platform::AppFocus::Changed.Connect(this, [](bool) { CheckActive(); }));
}

void FacebookController::CheckActive() {
    if (SocialNetworkSdk::IsInitialized()) {
        if (!isActivated) {
            isActivated = true;
            SocialNetworkSdk::ActivateApp();
        }
    } else if (!isInitializingNow) {
        // Set before Init, so an answer that arrives inside the call still leaves the flag false.
        // While it is true, further focus changes do not start a second Init.
        isInitializingNow = true;
        SocialNetworkSdk::Init([] {
            isInitializingNow = false;
            SocialNetworkSdk::ActivateApp();
        });
    }
}

void FacebookController::OnSetItem(const Item& item) {
    // An item of power 0 sends neither of the two events below.
    if (item.power == 0) return;
    const std::string type = ItemTypeName(item.itemType);
    // Type and power are joined without a space: a type named Car with power 2.5 gives "Buy
    // Car2.5". PowerText keeps 3.0 as "3", where std::to_string would write "3.000000" and so
    // change the event's name.
    LogAppEvent("Buy " + type + AP::PowerText(item.power), std::nullopt, AP::Age());
    Json parameters = AP::Age();
    parameters["Type"] = type;
    parameters["Number"] = item.power;
    LogAppEvent("Buy not premium item", std::nullopt, std::move(parameters));
}

void FacebookController::StartStudy(const Study& study) { StudyPair("Start study", study); }

void FacebookController::EndStudy(const Study& study) { StudyPair("End study", study); }

void FacebookController::StartWork(const Work& work, bool isAdditional) {
    LogAppEvent("Start work", std::nullopt,
                Json{{"Is Additional", isAdditional}, {"Number", work.power}, {"At age", AP::AtAge()}});
    // The work's key travels only in this second event; its power and the player's age only in the
    // first.
    LogAppEvent("fb_mobile_level_achieved", std::nullopt, Json{{"work_key", work.key}});
}

// The cause of death is not sent; the event carries only the state the player died in.
void FacebookController::GameOver(DeathType) { LogAppEvent("Game over", std::nullopt, AP::LifeSnapshot()); }

void FacebookController::Revival(bool byAd) {
    LogAppEvent("Revival", std::nullopt, With(AP::LifeSnapshot(), "By ad", byAd));
}

// Entering and starting count 1 each, so their sums equal the number of times, while a win adds
// the won value to its sum. The slot events follow the same pattern.
void FacebookController::RouletteEnter() { LogAppEvent("Roulette Enter", 1.0f, AP::Age()); }
void FacebookController::RouletteStart() { LogAppEvent("Roulette Start", 1.0f, AP::Age()); }
void FacebookController::RouletteWin(float value) { LogAppEvent("Roulette Win", value, AP::Age()); }
void FacebookController::SlotEnter() { LogAppEvent("Slot Enter", 1.0f, AP::Age()); }
void FacebookController::SlotStart() { LogAppEvent("Slot Start", 1.0f, AP::Age()); }
void FacebookController::SlotWin(float value) { LogAppEvent("Slot Win", value, AP::Age()); }
void FacebookController::ClickRate() { LogAppEvent("Rate us clicked", 1.0f, AP::LifeSnapshot()); }

void FacebookController::CompleteTutorial(const std::string& key) {
    // Built once for both events, so they agree on age and days; With adds the key to a copy for
    // the second.
    const Json parameters{{"At age", AP::AtAge()}, {"Days after start", AP::DaysAfterStart()}};
    LogAppEvent("Complete Tutorial " + key, std::nullopt, parameters);
    LogAppEvent("fb_mobile_tutorial_completion", std::nullopt, With(parameters, "Tutorial key", key));
}

void FacebookController::AdStartAvailable(float timeWithoutAd) {
    Json parameters{{"Time Without Ad", timeWithoutAd}};
    // OnAdFailed adds the same language and time offset, so both availability events can be split
    // the same way.
    AP::AddAdContext(parameters);
    LogAppEvent("Can show ad now", 1.0f, std::move(parameters));
}

void FacebookController::OnAdCompleted(AdType type) {
    // Picks the overload with one text parameter: "source" is the parameter's name, and 1 is added
    // to the sum.
    LogAppEvent("fb_mobile_add_to_wishlist", "source", AdTypeName(type));
    LogAppEvent("Ad shown", "source", AdTypeName(type));
}

void FacebookController::OnAdFailed(AdType type) {
    Json parameters{{"source", AdTypeName(type)}};
    AP::AddAdContext(parameters);
    LogAppEvent("Cant show ad", 1.0f, std::move(parameters));
}

void FacebookController::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                     Json parameters) {
    SocialNetworkSdk::LogAppEvent(logEvent, valueToSum, std::move(parameters));
}

void FacebookController::LogAppEvent(const std::string& logEvent, const std::string& parametr,
                                     const std::string& value) {
    LogAppEvent(logEvent, 1.0f, Json{{parametr, value}});
}

void FacebookController::Reset() {
    // With both flags down, the next CheckActive decides afresh from the service's own state
    // whether to activate or initialize.
    isInitializingNow = false;
    isActivated = false;
}
