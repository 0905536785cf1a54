/*
 * Plays a text script against the game. Run cuts each line into words, Execute looks the first one
 * up in a table of member functions, and that command feeds input, steps frames, sets state or
 * checks the dump. Each command returns a status, and the first that is not zero ends the script,
 * so Fail both reports the line and stops the run. Frames run without a renderer here; screenshots
 * and opening a scene go through the hooks.
 */
#include "platform/app/HeadlessDriver.h"

#include <SDL_keyboard.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <string_view>

#include "platform/app/AppFocus.h"
#include "platform/app/ExpectCheck.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/ScriptTokenizer.h"
#include "platform/app/StateDump.h"
#include "platform/app/TapTarget.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DateTime.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UiSystem.h"

namespace platform {
namespace {

constexpr int ExitOk = 0;
constexpr int ExitExpectFailed = 1;
constexpr int ExitBadLine = 2;
// Beyond any screen: a larger move is a mistyped line.
constexpr double MaxMove = 100000;
// A drag is spread over this many frames, as a finger moves.
constexpr int DragSteps = 8;
// One command runs at most this many frames (hours of play): a larger count
// is a mistyped line, not a run that never ends.
constexpr long MaxFrames = 1'000'000;
// The shortest frame: with a shorter one no wait would end in MaxFrames.
constexpr double MinFrameTime = 1e-3;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Takes the text only when strtod used all of it, so "5x" is refused. Empty text needs its own
// check: with nothing read, end would point at the closing zero byte and the text would pass as 0.
// strtod also accepts "inf" and "nan"; isfinite drops those.
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return *end == '\0' && std::isfinite(out);
}

bool ParseInt(const std::string& text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol reports overflow through errno and does not set it back to 0, so an older error would
    // spoil a good number.
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    return *end == '\0' && errno == 0;
}

bool ParseMove(const std::string& text, double& out) { return ParseNumber(text, out) && std::abs(out) <= MaxMove; }

}  // namespace

HeadlessDriver::HeadlessDriver(Hooks hooks, std::ostream& out)
    : hooks_(std::move(hooks)), out_(out) {
    commands_ = {
        {"frames", &HeadlessDriver::CmdFrames}, {"dt", &HeadlessDriver::CmdDt},
        {"wait", &HeadlessDriver::CmdWait},     {"tap", &HeadlessDriver::CmdTap},
        {"back", &HeadlessDriver::CmdBack},     {"key", &HeadlessDriver::CmdKey},
        {"type", &HeadlessDriver::CmdType},     {"clock", &HeadlessDriver::CmdClock},
        {"pref", &HeadlessDriver::CmdPref},     {"open", &HeadlessDriver::CmdOpen},
        {"dump", &HeadlessDriver::CmdDump},     {"screenshot", &HeadlessDriver::CmdScreenshot},
        {"expect", &HeadlessDriver::CmdExpect}, {"scroll", &HeadlessDriver::CmdScroll},
        {"drag", &HeadlessDriver::CmdDrag},     {"focus", &HeadlessDriver::CmdFocus},
    };
}

int HeadlessDriver::Run(std::istream& script, const std::string& sourceName) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        // Set before the line is split, because Fail prints the place even for an unclosed quote.
        // Blank and comment lines count too, so the number matches the script.
        where_ = sourceName + ":" + std::to_string(number);
        // An editor may start the file with a byte-order mark.
        if (number == 1 && line.starts_with(ByteOrderMark)) line.erase(0, ByteOrderMark.size());
        lineText_ = line;
        auto words = ScriptTokenizer::Split(line);
        if (!words) return Fail("unclosed quote");
        if (words->empty()) continue;
        int status = Execute(*words);
        if (status != ExitOk) return status;
    }
    return ExitOk;
}

int HeadlessDriver::Fail(const std::string& message) {
    out_ << where_ << ": " << message << "\n  " << lineText_ << std::endl;
    return ExitBadLine;
}

// Run skips lines without words, so words[0] exists. The commands check their own word count, with
// the command name included: "frames 3" has size 2.
int HeadlessDriver::Execute(const Words& words) {
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) return Fail("unknown command \"" + words[0] + "\"");
    return (this->*(it->second))(words);
}

void HeadlessDriver::RunFrames(long count) {
    for (long i = 0; i < count; ++i) FrameLoop::RunFrame(frameTime_, nullptr);
}

int HeadlessDriver::CmdFrames(const Words& w) {
    long count = 0;
    if (w.size() != 2 || !ParseInt(w[1], count) || count < 0 || count > MaxFrames) {
        return Fail("usage: frames N (0 to " + std::to_string(MaxFrames) + ")");
    }
    RunFrames(count);
    return ExitOk;
}

int HeadlessDriver::CmdDt(const Words& w) {
    double seconds = 0;
    if (w.size() != 2 || !ParseNumber(w[1], seconds) || seconds < MinFrameTime || seconds > 3600) {
        return Fail("usage: dt SECONDS (0.001 to 3600)");
    }
    frameTime_ = seconds;
    return ExitOk;
}

// Runs frames until the game time reaches the target, with a frame count as upper limit so the
// loop ends even if game time stands still. With dt 0.5, "wait 1.2" allows ceil(2.4) + 1 = 4
// frames; if game time gains the whole dt, three reach 1.5 and the fourth is not run.
int HeadlessDriver::CmdWait(const Words& w) {
    double seconds = 0;
    if (w.size() != 2 || !ParseNumber(w[1], seconds) || seconds < 0) return Fail("usage: wait SECONDS");
    // One frame more than the time needs, for the rounding of the sum.
    const double frames = std::ceil(seconds / frameTime_) + 1;
    // Compared as a double before the cast below: a huge SECONDS gives a count that long may not
    // hold, and converting such a value is undefined.
    if (frames > static_cast<double>(MaxFrames)) {
        return Fail("wait runs more than " + std::to_string(MaxFrames) + " frames of dt");
    }
    // A sum of many short frames can end a hair below the target; the small slack keeps that from
    // costing one more frame.
    const double until = GameTime::Time() + seconds - 1e-9;
    for (long frame = 0; frame < static_cast<long>(frames) && GameTime::Time() < until; ++frame) {
        FrameLoop::RunFrame(frameTime_, nullptr);
    }
    return ExitOk;
}

int HeadlessDriver::CmdTap(const Words& w) {
    if (w.size() != 2) return Fail("usage: tap \"TEXT\" | tap #path/to/object");
    std::string error;
    Selectable* target = TapTarget::Find(w[1], error);
    if (target == nullptr) return Fail(error);
    // Only the centre point is passed on, not the widget found. This command runs no frame itself,
    // unlike key or drag.
    Input::Tap(target->rectTransform().ScreenRect().Center());
    return ExitOk;
}

// Finds an object by path for scroll and drag; the leading # may be left out. Layout runs first so
// the caller works with current rectangles, even after a command that ran no frame. An object that
// exists but is inactive in the hierarchy counts as not found.
GameObject* HeadlessDriver::FindShown(const std::string& path, std::string& error) {
    UiSystem::Layout();
    GameObject* object = TapTarget::ByPath(!path.empty() && path[0] == '#' ? path.substr(1) : path);
    if (object == nullptr || !object->ActiveInHierarchy()) {
        error = "no element shown at " + path;
        return nullptr;
    }
    return object;
}

int HeadlessDriver::CmdScroll(const Words& w) {
    double down = 0;
    if (w.size() != 3 || !ParseMove(w[2], down)) return Fail("usage: scroll #path/to/list DY");
    std::string error;
    GameObject* object = FindShown(w[1], error);
    if (object == nullptr) return Fail(error);
    ScrollRect* list = UiSystem::FindAbove<ScrollRect>(object);
    if (list == nullptr) return Fail(w[1] + " is not in a scroll list");
    list->Scroll(static_cast<float>(down));
    RunFrames(1);
    return ExitOk;
}

int HeadlessDriver::CmdDrag(const Words& w) {
    double dx = 0, dy = 0;
    if (w.size() != 4 || !ParseMove(w[2], dx) || !ParseMove(w[3], dy)) {
        return Fail("usage: drag #path/to/object DX DY");
    }
    std::string error;
    GameObject* object = FindShown(w[1], error);
    if (object == nullptr) return Fail(error);
    // The start is taken once, before the press, so the path stays straight even if the object
    // follows the pointer. A drag of 0 80 moves by 10 a step; step 8 lands on the full 80, the
    // same point the release uses. With the frame after the release, the command runs nine frames.
    const Vec2 from = object->Transform().ScreenRect().Center();
    const Vec2 by{static_cast<float>(dx), static_cast<float>(dy)};
    Input::PointerDown(from);
    for (int step = 1; step <= DragSteps; ++step) {
        Input::PointerMove(from + by * (static_cast<float>(step) / DragSteps));
        RunFrames(1);
    }
    Input::PointerUp(from + by);
    RunFrames(1);
    return ExitOk;
}

int HeadlessDriver::CmdBack(const Words& w) {
    if (w.size() != 1) return Fail("usage: back");
    Input::PressBack();
    RunFrames(1);
    return ExitOk;
}

int HeadlessDriver::CmdKey(const Words& w) {
    if (w.size() != 2) return Fail("usage: key NAME");
    SDL_Keycode code = SDL_GetKeyFromName(w[1].c_str());
    if (code == SDLK_UNKNOWN) return Fail("unknown key \"" + w[1] + "\"");
    // The frame between down and up gives the game an update with the key held; without it both
    // events would fall between two updates.
    Input::KeyDown(code);
    RunFrames(1);
    Input::KeyUp(code);
    return ExitOk;
}

int HeadlessDriver::CmdFocus(const Words& w) {
    if (w.size() != 2 || (w[1] != "lost" && w[1] != "gained")) return Fail("usage: focus lost|gained");
    AppFocus::Set(w[1] == "gained");
    RunFrames(1);
    return ExitOk;
}

int HeadlessDriver::CmdType(const Words& w) {
    if (w.size() != 2) return Fail("usage: type \"TEXT\"");
    Input::TextTyped(w[1]);
    return ExitOk;
}

int HeadlessDriver::CmdClock(const Words& w) {
    if (w.size() == 3 && w[1] == "set") {
        auto when = DateTime::ParseIso(w[2]);
        if (!when) return Fail("usage: clock set YYYY-MM-DDTHH:MM:SS");
        DeviceClock::SetManual(*when);
        return ExitOk;
    }
    double seconds = 0;
    if (w.size() == 3 && w[1] == "add" && ParseNumber(w[2], seconds)) {
        // A clock that is not yet manual is first pinned at its present reading, so SECONDS counts
        // from there.
        if (!DeviceClock::IsManual()) DeviceClock::SetManual(DeviceClock::Now());
        DeviceClock::Add(TimeSpan::FromSeconds(seconds));
        return ExitOk;
    }
    return Fail("usage: clock set YYYY-MM-DDTHH:MM:SS | clock add SECONDS");
}

int HeadlessDriver::CmdPref(const Words& w) {
    if (w.size() == 3 && w[1] == "delete") {
        Prefs::DeleteKey(w[2]);
        return ExitOk;
    }
    if (w.size() != 4) return Fail("usage: pref int|float|string KEY VALUE | pref delete KEY");
    const std::string& kind = w[1];
    const std::string& key = w[2];
    if (kind == "string") {
        Prefs::SetString(key, w[3]);
        return ExitOk;
    }
    double number = 0;
    long whole = 0;
    // long may be wider than int, so the range is checked before the cast: 2147483648 is refused,
    // not wrapped. A value that fails here matches no later branch and reaches the last usage
    // text.
    if (kind == "int" && ParseInt(w[3], whole) && whole >= INT32_MIN && whole <= INT32_MAX) {
        Prefs::SetInt(key, static_cast<int>(whole));
        return ExitOk;
    }
    if (kind == "float" && ParseNumber(w[3], number)) {
        Prefs::SetFloat(key, static_cast<float>(number));
        return ExitOk;
    }
    return Fail("usage: pref int|float|string KEY VALUE (a value of that kind)");
}

int HeadlessDriver::CmdOpen(const Words& w) {
    // Stays -1 when no index is given, which tells the hook to keep the current life. A script
    // cannot write -1 itself, since negative numbers are refused.
    long index = -1;
    if ((w.size() != 2 && w.size() != 3) ||
        (w.size() == 3 && (!ParseInt(w[2], index) || index < 0 || index > INT_MAX))) {
        return Fail("usage: open Menu|Game [SAVE_INDEX]");
    }
    if (!SceneManager::IsRegistered(w[1])) return Fail("unknown scene \"" + w[1] + "\"");
    if (!hooks_.open(w[1], static_cast<int>(index))) return Fail("could not open " + w[1]);
    return ExitOk;
}

int HeadlessDriver::CmdDump(const Words& w) {
    if (w.size() > 2) return Fail("usage: dump [FILE]");
    // Bytes that are not UTF-8 (a stored name, say) print as U+FFFD, never abort.
    const std::string text = StateDump::Build().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (w.size() == 1) {
        out_ << text << std::endl;
        return ExitOk;
    }
    std::ofstream file(w[1]);
    file << text << '\n';
    file.close();  // a full disk shows only when the last bytes go out
    if (!file) return Fail("could not write " + w[1]);
    return ExitOk;
}

int HeadlessDriver::CmdScreenshot(const Words& w) {
    if (w.size() != 2) return Fail("usage: screenshot FILE.png");
    if (!hooks_.screenshot(w[1])) return Fail("could not write " + w[1]);
    return ExitOk;
}

int HeadlessDriver::CmdExpect(const Words& w) {
    if (w.size() != 4) return Fail("usage: expect POINTER OP VALUE");
    auto outcome = ExpectCheck::Evaluate(StateDump::Build(), w[1], w[2], w[3]);
    // The error is looked at before the result: a malformed check ends with status 2, a false one
    // with status 1. Comparing a number with a word by "<" is not an error, so it ends with 1.
    if (!outcome.error.empty()) return Fail(outcome.error);
    if (outcome.passed) return ExitOk;
    out_ << where_ << ": expect failed\n  " << lineText_ << "\n  " << w[1] << ": expected " << w[2]
         << " " << w[3] << ", found " << outcome.actual << std::endl;
    return ExitExpectFailed;
}

}  // namespace platform
