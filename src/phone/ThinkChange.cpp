/*
 * Shows the lines of keys on a label one after another, in an order drawn anew each time the
 * component is enabled. OnEnable starts ThinkC, which shuffles once and then goes round the same
 * order without end.
 */
#include "phone/ThinkChange.h"

#include "core/TimeController.h"
#include "platform/random/Random.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizationController.h"

namespace {

// Zero-based index of the fifth line, and so also the number of lines that must stand before it.
constexpr std::size_t Fifth = 4;

}  // namespace

void ThinkChange::Awake() { instance_ = this; }

void ThinkChange::OnEnable() {
    StartRoutine(ThinkC());
}

std::string ThinkChange::ShownText() const { return label ? label->text : ""; }

void ThinkChange::Shuffle() {
    std::vector<std::string> left = std::move(keys);
    keys.clear();
    // The fifth line is always this one, wherever the shuffle put it before.
    std::erase(left, key5);
    while (!left.empty()) {
        if (keys.size() == Fifth && !key5.empty()) keys.push_back(key5);
        const int at = platform::Random::Range(0, static_cast<int>(left.size()));
        keys.push_back(std::move(left[at]));
        left.erase(left.begin() + at);
    }
    // The loop tests the size before a draw, so with exactly four other lines it ends at size 4
    // and key5 is still due. With five or more, the size here is at least 6 and key5 is not added
    // twice.
    if (keys.size() == Fifth && !key5.empty()) keys.push_back(key5);
}

platform::Routine ThinkChange::ThinkC() {
    co_await platform::NextFrame{};
    Shuffle();
    // An empty list must end here: the loop reads keys[0] and takes a remainder by keys.size().
    if (keys.empty()) co_return;
    for (std::size_t i = 0;; i = (i + 1) % keys.size()) {
        if (label) label->text = LocalizationController::GetText(keys[i]);
        co_await platform::WaitForSeconds{delay};
        // The thoughts stop with the game, so a paused screen stays still.
        co_await platform::WaitWhile{[] { return TimeController::HasInstance() && TimeController::Instance()->IsPause(); }};
    }
}
