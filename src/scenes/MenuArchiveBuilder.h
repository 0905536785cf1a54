#pragma once

#include <string>

#include "platform/render/Geometry.h"

namespace platform {
class GameObject;
}
class ArchiveForm;
class LoseArchiveForm;
class MenuReachedItemForm;
class StoryPanel;
class WinArchiveForm;

// The two archive cards of the lives menu: the won life's, bright and
// crowned with the cup, and the lost life's with the head, the dates and
// the pictures of what it ended with.
class MenuArchiveBuilder {
public:
    static WinArchiveForm* BuildWin(platform::GameObject* canvas);
    static LoseArchiveForm* BuildLose(platform::GameObject* canvas);
    // The story so far of a life that goes on.
    static StoryPanel* BuildStory(platform::GameObject* canvas);

private:
    struct Look {
        platform::Color card;
        platform::Color title;
        platform::Color text;
        platform::Color row;
    };

    // The layer, the hidden card and what both cards show; returns the card.
    static platform::GameObject* BuildShared(platform::GameObject* layer, ArchiveForm& form,
                                             const std::string& titleKey, const Look& look,
                                             float listTop);
    static MenuReachedItemForm* BuildRow(platform::GameObject* content, const std::string& name,
                                         const Look& look);
    static void BuildButtons(platform::GameObject* card, ArchiveForm& form);
};
