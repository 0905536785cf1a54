/*
 * Hands an address to SDL or, when recording only, just remembers it; the address is stored first,
 * so LastUrl() also shows failed attempts.
 */
#include "platform/services/UrlOpener.h"

#include <SDL.h>

#include "platform/log/DebugLog.h"

namespace platform {

bool UrlOpener::Open(const std::string& url) {
    last_ = url;
    if (recordOnly_) return true;
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    DebugLog::Warning(std::string("Cannot open the store page: ") + SDL_GetError());
    return false;
}

void UrlOpener::Reset() {
    recordOnly_ = true;
    last_.clear();
}

}  // namespace platform
