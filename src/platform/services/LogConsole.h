#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/log/DebugLog.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace platform {

class ScrollRect;
class Text;

// An on-screen view of the debug log: the newest line on top of a scrolling
// list, each line in its level's colour. It follows the log only while its
// drawing surface is shown, so a hidden console costs nothing.
class LogConsole : public Component {
public:
    // The lines kept on screen; older ones stay in the log only.
    static constexpr std::size_t MaxRows = 300;
    // A longer line is cut: a row is measured, and nothing in the log is that long on purpose.
    static constexpr std::size_t MaxLineBytes = 600;

    // Drawn while active; none: the console cannot be shown.
    Weak<GameObject> surface;
    Weak<ScrollRect> list;
    std::array<Color, 4> levelColors{Color::White(), Color::White(), Color::White(), Color::White()};
    float fontSize = 30;
    float rowSpacing = 8;
    float sideMargin = 16;

    bool HasSurface() const { return surface.Get() != nullptr; }
    bool IsSurfaceShown() const { return IsShown(surface); }
    void SetSurfaceShown(bool shown);
    std::size_t RowCount() const { return rows_.size(); }
    // The text and colour of a row, 0 the newest; for tests and the dump.
    const Text* RowText(std::size_t index) const;
    Color LevelColor(LogLevel level) const;
    // The line as a row shows it: cut to MaxLineBytes on a character boundary.
    static std::string RowLine(const std::string& text);

protected:
    void Update() override;

private:
    struct Row {
        std::uint64_t number;
        Weak<Text> text;
        float height;
    };

    void Follow();
    void DropRowsBefore(std::uint64_t first);
    float AddRow(std::uint64_t number, const LogLine& line);
    void PlaceRows(float added);

    std::deque<Row> rows_;  // newest first
    std::uint64_t shownUntil_ = 0;
};

}  // namespace platform
