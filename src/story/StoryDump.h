#pragma once

// The dump's "story" section: the story on the card shown (`card`: its
// save, how many monthly records and marks, the first and the last record,
// the tapped mark and the texts) and the history of the life being played
// (`life`: the same counts and records and the bytes it takes in the store);
// each null when there is none.
class StoryDump {
public:
    static void Register();
};
