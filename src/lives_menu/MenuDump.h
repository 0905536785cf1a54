#pragma once

// Adds the "menu" section to the state dump: the open panel, the cards of
// both lists and the open archive card.
class MenuDump {
public:
    static void Register();
};
