#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/LifeStory.h"

// The stored text of a history: monthly records as "month,money,health,
// mood,work;" and marks as "month,kind,amount,key;", in decimal. Stored
// text is outside input: a read takes only well-formed records within their
// ranges and refuses the whole text otherwise.
class StoryCodec {
public:
    // The longest text key a mark may carry; letters and digits only, so a
    // key can never break the record around it.
    static constexpr std::size_t MaxKeyLength = 48;

    static std::string EncodeMonths(const std::vector<LifeStory::Month>& months);
    // The bytes one monthly record takes in that text; the record written at its end.
    static std::size_t MonthSize(const LifeStory::Month& month);
    static void AppendMonth(std::string& text, const LifeStory::Month& month);
    static std::string EncodeEvents(const std::vector<LifeStory::Event>& events);
    static std::optional<std::vector<LifeStory::Month>> DecodeMonths(std::string_view text);
    static std::optional<std::vector<LifeStory::Event>> DecodeEvents(std::string_view text);
    static bool ValidKey(std::string_view key);
};
