#pragma once

// The dump's "phone" section (whether it opens, the cracks, every contact's
// unread lines, pending question and last lines) and "phrases" section (the
// player's bubbles); empty while no game screen exists.
class MobileDump {
public:
    static void Register();
};
