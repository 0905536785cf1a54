#pragma once

// The dump's "analytics" section: whether reporting is on and sending is
// set up, the events waiting to be sent and the last reports made.
class AnalyticsDump {
public:
    static constexpr int ShownEvents = 20;
    static void Register();
};
