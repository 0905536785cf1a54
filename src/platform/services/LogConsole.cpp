/*
 * Mirrors the debug log as text rows, matching rows to log lines by a running line number. While
 * the surface is shown, Update calls Follow, which drops rows the log no longer holds, adds the
 * unseen lines, trims to MaxRows and places everything again. shownUntil_ is the number after the
 * last line taken over, so no line is added twice.
 */
#include "platform/services/LogConsole.h"

#include <algorithm>

#include "platform/render/Utf8.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"

namespace platform {

void LogConsole::SetSurfaceShown(bool shown) {
    SetShown(surface, shown);
    // Caught up at once, so the first frame shown is already the log's.
    if (shown) Follow();
}

const Text* LogConsole::RowText(std::size_t index) const {
    return index < rows_.size() ? rows_[index].text.Get() : nullptr;
}

Color LogConsole::LevelColor(LogLevel level) const {
    const auto index = static_cast<std::size_t>(level);
    return index < levelColors.size() ? levelColors[index] : Color::White();
}

std::string LogConsole::RowLine(const std::string& text) {
    if (text.size() <= MaxLineBytes) return text;
    std::size_t end = 0;
    // end moves only past characters that fit whole: after 599 one-byte characters, a three-byte
    // one takes pos to 602 and the cut stays at 599. The ellipsis comes on top of the limit.
    for (std::size_t pos = 0; pos < MaxLineBytes;) {
        Utf8::Next(text, pos);
        if (pos <= MaxLineBytes) end = pos;
    }
    return text.substr(0, end) + "\xE2\x80\xA6";
}

void LogConsole::Update() {
    if (IsSurfaceShown()) Follow();
}

void LogConsole::Follow() {
    if (list.Get() == nullptr || list->content.Get() == nullptr) return;
    const std::vector<LogLine>& lines = DebugLog::Lines();
    const std::uint64_t written = DebugLog::Written();
    // The log keeps the newest lines only: with 1000 written and 400 held, lines[0] is number 600.
    const std::uint64_t first = written - lines.size();
    // Catches lines that left the log without new ones being written, which shownUntil_ alone
    // would miss.
    const bool dropped = !rows_.empty() && rows_.back().number < first;
    if (shownUntil_ == written && !dropped) return;
    DropRowsBefore(first);
    std::uint64_t from = std::max(shownUntil_, first);
    // Skips lines that would be trimmed at once: a first view of 1000 lines starts at 700.
    if (written - from > MaxRows) from = written - MaxRows;
    float added = 0;
    for (std::uint64_t number = from; number < written; ++number) {
        added += AddRow(number, lines[static_cast<std::size_t>(number - first)]);
    }
    shownUntil_ = written;
    // With rows 301 down to 0, rows_[300] is number 1, so everything before 2 goes and 300 remain.
    DropRowsBefore(rows_.size() > MaxRows ? rows_[MaxRows].number + 1 : 0);
    PlaceRows(added);
}

// The oldest rows are at the back.
void LogConsole::DropRowsBefore(std::uint64_t first) {
    while (!rows_.empty() && rows_.back().number < first) {
        if (Text* text = rows_.back().text.Get()) Destroy(&text->gameObject());
        rows_.pop_back();
    }
}

float LogConsole::AddRow(std::uint64_t number, const LogLine& line) {
    GameObject* row = list->content->CreateChild("Line");
    auto* text = row->AddComponent<Text>();
    text->text = RowLine(line.text);
    text->color = LevelColor(line.level);
    text->fontSize = fontSize;
    text->align = HAlign::Left;
    text->valign = VAlign::Top;
    RectTransform& rect = row->Transform();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {-2 * sideMargin, 0};
    const float height = text->PreferredHeight();
    rect.sizeDelta.y = height;
    rows_.push_front({number, text, height});
    return height + rowSpacing;
}

// Newest on top; a reader scrolled down to older lines keeps them in view.
void LogConsole::PlaceRows(float added) {
    float y = rowSpacing;
    for (const Row& row : rows_) {
        if (Text* text = row.text.Get()) text->gameObject().Transform().anchoredPosition = {0, y};
        y += row.height + rowSpacing;
    }
    RectTransform& content = list->content->Transform();
    content.sizeDelta.y = y;
    // Moves the content by the height just added; at position 0 the view stays on the newest line.
    if (content.anchoredPosition.y < 0) content.anchoredPosition.y -= added;
}

}  // namespace platform
