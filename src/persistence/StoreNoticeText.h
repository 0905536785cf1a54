#pragma once

#include <string>

#include "platform/prefs/StoreNotice.h"

// The start's notice about the saves in the player's language. A damaged
// store's notice says how many lives came back: the lives in the store now.
class StoreNoticeText {
public:
    // Empty when there is nothing to tell.
    static std::string For(const platform::StoreNotice& notice);
    // The text of `key` with "{0}" and "{1}" filled in.
    static std::string Fill(const std::string& key, const std::string& first,
                            const std::string& second = {});
};
