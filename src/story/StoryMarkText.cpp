/*
 * Turns one recorded mark into the line shown for it: age, kind and, where there is one, a detail
 * after a colon. Words are looked up by key on each call, so the result follows the language in
 * use then.
 */
#include "story/StoryMarkText.h"

#include <array>

#include "core/F.h"
#include "shell/LocalizationController.h"

namespace {

// Indexed by the numeric value of LifeStory::Mark, so the order must match that enum.
constexpr std::array<const char*, LifeStory::MarkKinds> KindKeys{
    "StoryMarkPromotion", "StoryMarkHome",   "StoryMarkCar",    "StoryMarkStudy", "StoryMarkBankruptcy",
    "StoryMarkDeath",     "StoryMarkRevival", "StoryMarkCasino", "StoryMarkPhone", "StoryMarkWin"};

std::string Text(const std::string& key) { return LocalizationController::GetText(key); }

}  // namespace

std::string StoryMarkText::KindOf(LifeStory::Mark kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < KindKeys.size() ? Text(KindKeys[index]) : std::string();
}

std::string StoryMarkText::Of(const LifeStory::Event& event) {
    // Month 415 reads as age 34.
    std::string text = Text("Age") + " " + std::to_string(AgeAt(event.month)) + " · " + KindOf(event.kind);
    const std::string detail = Detail(event);
    if (!detail.empty()) text += ": " + detail;
    return text;
}

std::string StoryMarkText::Detail(const LifeStory::Event& event) {
    // For a death the amount picks the text: 2 looks up "StoryDeath2".
    switch (event.kind) {
        case LifeStory::Mark::Casino:
            return F::GetString(event.amount) + (event.key.empty() ? "" : " (" + Text(event.key) + ")");
        case LifeStory::Mark::Death:
            return Text("StoryDeath" + std::to_string(event.amount));
        case LifeStory::Mark::Revival:
        case LifeStory::Mark::Bankruptcy:
            return {};
        default:
            return event.key.empty() ? std::string() : Text(event.key);
    }
}
