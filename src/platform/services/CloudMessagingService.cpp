#include "platform/services/CloudMessagingService.h"

#include <random>

namespace platform {

void CloudMessagingService::RequestToken(const std::function<void(std::optional<std::string>)>& answer) {
    if (token_.empty()) {
        // Not the game's seeded random source: a token must not repeat across runs.
        std::random_device device;
        constexpr char Hex[] = "0123456789abcdef";
        for (int i = 0; i < 64; ++i) token_ += Hex[device() % 16];
        TokenReceived.Raise(token_);
    }
    answer(token_);
}

void CloudMessagingService::Reset() {
    token_.clear();
    TokenReceived.Clear();
    MessageReceived.Clear();
}

}  // namespace platform
