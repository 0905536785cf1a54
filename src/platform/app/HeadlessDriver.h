#pragma once

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace platform {

class GameObject;
class Selectable;

// Drives the game from a script, one command a line (see the README).
// Exit status: 0 done, 1 an expect failed, 2 a bad line or a tap that found
// nothing.
class HeadlessDriver {
public:
    struct Hooks {
        // Draws the current frame offscreen into a PNG.
        std::function<bool(const std::string& path)> screenshot;
        // Loads a scene at once with that life as the current one (-1: keep).
        std::function<bool(const std::string& scene, int saveIndex)> open;
    };

    HeadlessDriver(Hooks hooks, std::ostream& out);
    int Run(std::istream& script, const std::string& sourceName);

    double FrameTime() const { return frameTime_; }

private:
    using Words = std::vector<std::string>;
    using Command = int (HeadlessDriver::*)(const Words&);

    int Execute(const Words& words);
    int Fail(const std::string& message);
    void RunFrames(long count);

    int CmdFrames(const Words& w);
    int CmdDt(const Words& w);
    int CmdWait(const Words& w);
    int CmdTap(const Words& w);
    int CmdScroll(const Words& w);
    int CmdDrag(const Words& w);
    int CmdBack(const Words& w);
    int CmdKey(const Words& w);
    int CmdFocus(const Words& w);
    int CmdType(const Words& w);
    int CmdClock(const Words& w);
    int CmdPref(const Words& w);
    int CmdOpen(const Words& w);
    int CmdDump(const Words& w);
    int CmdScreenshot(const Words& w);
    int CmdExpect(const Words& w);

    GameObject* FindShown(const std::string& path, std::string& error);

    Hooks hooks_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
    double frameTime_ = 1.0 / 60.0;
    std::string where_;  // "file:line" of the command being run
    std::string lineText_;
};

}  // namespace platform
