#pragma once

#include <string>

#include "platform/prefs/StoreNotice.h"
#include "platform/scene/Scene.h"

namespace platform {
class GameObject;
}
class Menu;

// The "Menu" scene: the title, the new-life form, the lists of lives to
// continue and of finished ones, their cards and the archive cards.
class MenuScene {
public:
    static void Build(platform::Scene& scene);

private:
    static void BuildMain(platform::GameObject* canvas, Menu& menu);
    static void BuildNewGame(platform::GameObject* canvas, Menu& menu,
                             platform::GameObject* loading);
    static void BuildList(platform::GameObject* canvas, Menu& menu, bool isArchive);
    static void BuildDeleteConfirm(platform::GameObject* canvas, Menu& menu);
    static void BuildSaveFail(platform::GameObject* canvas, Menu& menu);
    static platform::GameObject* BuildLoading(platform::GameObject* canvas);
    static void BuildNotice(platform::GameObject* canvas, const platform::StoreNotice& notice);
};
