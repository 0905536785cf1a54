#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace platform {

// The progress of an asynchronous scene load, polled once per frame.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    int framesLeft_ = 0;
    float progress_ = 0;
    bool done_ = false;
};

// Builds scenes by name, keeps the persistent objects that survive loads,
// and replaces the active scene at once or over a few frames.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // Replaces the active scene. Inside a frame the switch happens at the end
    // of that frame, so no object is destroyed while its code runs.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene* ActiveScene();
    static Scene& PersistentScene();
    // Moves a root object into the scene that is never unloaded.
    static void DontDestroyOnLoad(GameObject* object);

    // Every loaded scene, persistent objects last (they draw on top).
    static std::vector<Scene*> LoadedScenes();

    template <class T>
    static T* FindObjectOfType() {
        for (Scene* scene : LoadedScenes()) {
            if (T* found = scene->FindObjectOfType<T>()) return found;
        }
        return nullptr;
    }

    // Called by the frame loop.
    static void BeginFrame();
    static void EndFrame();
    static bool InFrame();

    // Unloads every scene; the builders stay registered (tests).
    static void Reset();

private:
    static void SwitchTo(const std::string& name);
};

}  // namespace platform
