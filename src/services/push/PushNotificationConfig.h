#pragma once

#include <string>

// The look of every reminder, read from data/services/push_notifications.json.
class PushNotificationConfig {
public:
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    static const std::string& GameTitle() { return Get()._gameTitle; }
    static const std::string& ChannelId() { return Get()._channelId; }
    static const std::string& ChannelName() { return Get()._channelName; }
    static Importance ChannelImportance() { return Get()._channelImportance; }
    static const std::string& ChannelDescription() { return Get()._channelDescription; }

    // Loads once; a broken file throws a DataError naming it and the entry.
    static const PushNotificationConfig& Get();
    static PushNotificationConfig Read();

private:
    std::string _gameTitle;
    std::string _channelId;
    std::string _channelName;
    std::string _channelDescription;
    Importance _channelImportance = Importance::Default;
};
