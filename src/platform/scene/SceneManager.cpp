/*
 * Keeps the registered builders, the active scene and the persistent scene in one shared state,
 * and decides when a switch happens. A load outside a frame switches at once; inside a frame, or
 * during another switch, it waits in pendingLoad. Asynchronous loads count down in BeginFrame and
 * complete in EndFrame, so the two must be called in pairs around each frame. SwitchTo does the
 * replacement and then follows any load requested meanwhile.
 */
#include "platform/scene/SceneManager.h"

#include "platform/log/DebugLog.h"

namespace platform {
namespace {

// Frames an asynchronous load reports partial progress before it switches.
constexpr int AsyncLoadFrames = 3;

struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    // Holds a single name: a later request replaces an earlier one, and empty means none.
    std::string pendingLoad;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads;
    bool inFrame = false;
    bool switching = false;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    S().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return S().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        DebugLog::Error("Scene \"" + name + "\" is not known");
        return;
    }
    if (S().inFrame || S().switching) {
        S().pendingLoad = name;
    } else {
        SwitchTo(name);
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    op->framesLeft_ = AsyncLoadFrames;
    if (!IsRegistered(name)) {
        DebugLog::Error("Scene \"" + name + "\" is not known");
        // An unknown name still yields an operation, already done but with progress left at 0, so
        // callers can poll it without a null check.
        op->done_ = true;
        return op;
    }
    S().asyncLoads.push_back(op);
    return op;
}

Scene* SceneManager::ActiveScene() { return S().active.get(); }

Scene& SceneManager::PersistentScene() {
    // Created on first use, so LoadedScenes lists it only once something has needed it.
    if (!S().persistent) S().persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return *S().persistent;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) return;
    while (object->Parent() != nullptr) object = object->Parent();
    if (object->GetScene() == &PersistentScene()) return;
    Scene* from = object->GetScene();
    if (from == nullptr) return;
    // Ownership passes from the old scene through this pointer to the persistent one, so the
    // object is never freed on the way.
    std::unique_ptr<GameObject> owned = from->DetachRoot(object);
    if (!owned) return;
    // Taken out of a scene still being built: it wakes when that scene does.
    if (from->IsBuilding()) PersistentScene().BeginBuilding();
    PersistentScene().AdoptRoot(std::move(owned));
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> scenes;
    if (S().active) scenes.push_back(S().active.get());
    if (S().persistent) scenes.push_back(S().persistent.get());
    return scenes;
}

void SceneManager::SwitchTo(const std::string& name) {
    auto& state = S();
    // The hooks run below may ask for another scene: that load follows this one.
    state.switching = true;
    if (state.active) {
        // The old scene is still the active one while its hooks run, and it is freed before the
        // new one is built. The two never exist together.
        state.active->RunDestroyHooks();
        state.active.reset();
    }
    state.active = std::make_unique<Scene>(name);
    state.active->BeginBuilding();
    state.builders[name](*state.active);
    state.active->FinishBuilding();
    if (state.persistent && state.persistent->IsBuilding()) state.persistent->FinishBuilding();
    state.switching = false;
    // Inside a frame the waiting load is left for EndFrame.
    if (state.inFrame || state.pendingLoad.empty()) return;
    // Moved out and cleared before the recursive call, otherwise the same name would be found
    // again and loaded without end.
    std::string next = std::move(state.pendingLoad);
    state.pendingLoad.clear();
    SwitchTo(next);
}

void SceneManager::BeginFrame() {
    auto& state = S();
    state.inFrame = true;
    for (auto& op : state.asyncLoads) {
        if (op->framesLeft_ > 0) {
            --op->framesLeft_;
            // Over three frames this gives 0.3, 0.6 and 0.9; only EndFrame sets 1.
            op->progress_ = 0.9f * static_cast<float>(AsyncLoadFrames - op->framesLeft_) /
                            static_cast<float>(AsyncLoadFrames);
        }
    }
}

void SceneManager::EndFrame() {
    auto& state = S();
    // Cleared before the switch, so that SwitchTo itself follows up a load requested while the new
    // scene wakes.
    state.inFrame = false;
    std::string next = std::move(state.pendingLoad);
    state.pendingLoad.clear();
    for (auto it = state.asyncLoads.begin(); it != state.asyncLoads.end();) {
        if ((*it)->framesLeft_ == 0) {
            // A finished asynchronous load overrides a waiting LoadScene. If several finish in the
            // same frame, all are marked done but only the last one started is switched to.
            next = (*it)->sceneName_;
            (*it)->progress_ = 1;
            (*it)->done_ = true;
            it = state.asyncLoads.erase(it);
        } else {
            ++it;
        }
    }
    if (!next.empty()) SwitchTo(next);
}

bool SceneManager::InFrame() { return S().inFrame; }

void SceneManager::Reset() {
    auto& state = S();
    if (state.active) state.active->RunDestroyHooks();
    state.active.reset();
    if (state.persistent) state.persistent->RunDestroyHooks();
    state.persistent.reset();
    // Emptied after the hooks above, so a load they queued is dropped.
    state.pendingLoad.clear();
    state.asyncLoads.clear();
    state.inFrame = false;
    state.switching = false;
}

}  // namespace platform
