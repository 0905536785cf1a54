/*
 * Keeps channels by id and a list of sent notifications, leaving the actual showing to the virtual
 * Deliver and CancelDelivered. A channel must be registered before Send accepts a notification for
 * it.
 */
#include "platform/services/LocalNotificationService.h"

#include <algorithm>

namespace platform {

void LocalNotificationService::CancelAll() {
    // Runs before the list is emptied, so an override can still read Scheduled(). Channels stay
    // registered.
    CancelDelivered();
    scheduled_.clear();
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    auto same = [&channel](const NotificationChannel& c) { return c.id == channel.id; };
    if (auto it = std::find_if(channels_.begin(), channels_.end(), same); it != channels_.end()) {
        *it = channel;
    } else {
        channels_.push_back(channel);
    }
}

const NotificationChannel* LocalNotificationService::FindChannel(const std::string& id) const {
    for (const NotificationChannel& channel : channels_) {
        // The pointer leads into the vector, so registering another channel may invalidate it.
        if (channel.id == id) return &channel;
    }
    return nullptr;
}

bool LocalNotificationService::Send(const LocalNotification& notification) {
    const NotificationChannel* channel = FindChannel(notification.channelId);
    if (channel == nullptr) return false;
    // With two scheduled, the next gets number 3; a failed delivery is not recorded, so its number
    // is used again.
    if (!Deliver(notification, *channel, static_cast<int>(scheduled_.size()) + 1)) return false;
    scheduled_.push_back(notification);
    return true;
}

}  // namespace platform
