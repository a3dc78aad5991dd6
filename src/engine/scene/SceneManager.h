// Scenes loaded by name from a registered source, objects kept across loads, the loaded notification.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

class World;

// Fills `into` with the named scene's objects (GameObject::Create(name, into), the registry, Instantiate
// under them). It returns false when there is no such scene. The objects wake only after it returns.
using SceneSource = std::function<bool(const std::string& name, Scene& into)>;

// One scene is active at a time, plus the kept scene holding objects marked DontDestroyOnLoad. Before
// any load the active scene is an empty one named "".
//
// LoadScene(name):
//   1. the source fills a new scene (nothing wakes yet); on failure an error is logged and the current
//      scene stays;
//   2. every object of the previous active scene is destroyed (OnDisable, OnDestroy);
//   3. the new scene becomes active and loaded: Awake and OnEnable run, roots in order, depth first;
//   4. the scene-loaded subscribers run in the order they subscribed;
//   5. Start runs in the next frame's start pass.
// Called during a frame the load is queued and done at the end of that frame (the last request wins);
// called outside a frame (start-up, tests) it is done at once. A load asked for by the Awake, OnEnable,
// OnDestroy or loaded subscribers of a load in progress follows right after that load completes.
class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    // The SceneManager of the current World (there must be one).
    static SceneManager& Get();

    void SetSource(SceneSource source) { source_ = std::move(source); }

    // True when loaded, or queued for the end of the frame; false when the source failed at once.
    bool LoadScene(const std::string& name);
    // The name of a queued load, "" when none is pending.
    const std::string& PendingLoad() const { return pending_; }

    Scene& ActiveScene() { return *active_; }
    const std::string& ActiveSceneName() const { return active_->name(); }
    Scene& KeptScene() { return *kept_; }
    // Active first, then the kept scene.
    std::vector<Scene*> LoadedScenes() { return {active_.get(), kept_.get()}; }

    // Subscribers are called with the loaded scene, in subscription order. One that subscribes while
    // the notification runs is first called at the next load. Returns an id for Unsubscribe.
    int OnSceneLoaded(std::function<void(Scene&)> subscriber);
    void Unsubscribe(int id);

private:
    friend class World;
    bool loadNow(const std::string& name);
    void runPending();

    World& world_;
    SceneSource source_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    std::string pending_;
    bool loading_ = false;
    int nextId_ = 1;
    std::vector<std::pair<int, std::function<void(Scene&)>>> subscribers_;
};

}  // namespace engine
