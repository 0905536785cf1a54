#pragma once

// The dump's "ads" section: whether an advertisement can be shown, the
// pending request, and this life's counters (null while no life is chosen).
class AdsDump {
public:
    static void Register();
};
