#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "phone/Message.h"
#include "platform/time/DateTime.h"

// The stored form of one phone contact, kept as JSON text in the store:
// the chat, and per event of the contact (in its order) the last date it
// produced an outcome, whether it awaits an answer and whether it happened
// in the current cycle.
struct MobileUserSave {
    // What a stored chat may hold; more is damage, not a chat.
    static constexpr std::size_t MaxTextBytes = 512 * 1024;
    static constexpr int MaxDepth = 6;
    static constexpr std::size_t MaxStory = 1000;
    static constexpr std::size_t MaxEvents = 256;
    static constexpr std::size_t MaxKeyLength = 128;
    static constexpr int MaxStatChange = 100;

    std::vector<Message> Story;
    std::vector<platform::DateTime> lastEventDates;
    std::vector<bool> isEventActive;
    std::vector<bool> wasEventHappeneds;
    int fromPart = 0;

    std::string ToJson() const;

    // Reads a stored text. Bounded in size and depth, it checks every member's
    // kind and range; anything else gives no record and names the problem.
    static std::optional<MobileUserSave> Parse(std::string_view text, std::string& problem);
};
