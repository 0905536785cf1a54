/*
 * Ties the names "Menu" and "Game" to the Build functions that make those scenes.
 */
#include "scenes/SceneCatalog.h"

#include "platform/scene/SceneManager.h"
#include "scenes/GameScene.h"
#include "scenes/MenuScene.h"

void SceneCatalog::RegisterAll() {
    platform::SceneManager::Register("Menu", &MenuScene::Build);
    platform::SceneManager::Register("Game", &GameScene::Build);
}
