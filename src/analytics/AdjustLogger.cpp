/*
 * Answers the identifier request before returning, and keeps the token in one function-local
 * static that the setter, HasDeviceToken and Reset share.
 */
#include "analytics/AdjustLogger.h"

#include "platform/analytics/AdvertisingId.h"

void AdjustLogger::RequestAdvertisingId(const std::function<void(std::string)>& answer) {
    answer(platform::AdvertisingId::Get());
}

void AdjustLogger::SetDeviceToken(const std::string& token) { DeviceToken() = token; }

std::string& AdjustLogger::DeviceToken() {
    static std::string token;
    return token;
}
