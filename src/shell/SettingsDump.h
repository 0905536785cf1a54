#pragma once

// The dump's "settings" section: the three switches, the language and
// whether the panel is open; null while no Settings exists.
class SettingsDump {
public:
    static void Register();
};
