// Loading scenes by name: fill from the source, tear down the old objects, wake the new, notify.
#include "engine/scene/SceneManager.h"

#include <cstdlib>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

SceneManager::SceneManager(World& world)
    : world_(world),
      active_(std::make_unique<Scene>("")),
      kept_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    active_->loaded_ = true;
    kept_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Get() {
    World* w = World::Current();
    if (!w) {
        log::Error("SceneManager::Get: no world");
        std::abort();
    }
    return w->scenes();
}

bool SceneManager::LoadScene(const std::string& name) {
    if (world_.closing_) return false;
    // Inside a frame, or asked by a callback of a load in progress: load once the current work is done.
    if (world_.InFrame() || loading_) {
        if (!pending_.empty() && pending_ != name) log::Info("Scene load {} replaced by {}", pending_, name);
        pending_ = name;
        return true;
    }
    bool ok = loadNow(name);
    runPending();
    return ok;
}

void SceneManager::runPending() {
    // A load's callbacks may ask for another; a chain that never settles is cut short.
    for (int i = 0; i < 8 && !pending_.empty(); ++i) {
        std::string next = std::exchange(pending_, {});
        loadNow(next);
    }
    if (!pending_.empty()) {
        log::Error("LoadScene: scene loads keep asking for more; {} dropped", pending_);
        pending_.clear();
    }
}

bool SceneManager::loadNow(const std::string& name) {
    if (!source_) {
        log::Error("LoadScene({}): no scene source", name);
        return false;
    }
    auto next = std::make_unique<Scene>(name);
    loading_ = true;
    if (!source_(name, *next)) {
        loading_ = false;
        log::Error("LoadScene({}): no such scene", name);
        return false;
    }
    world_.destroyRoots(*active_);
    active_ = std::move(next);
    active_->loaded_ = true;
    std::vector<Ref<GameObject>> roots;
    for (GameObject* root : active_->roots()) roots.emplace_back(root);
    for (auto& root : roots)
        if (root) root->refreshActive();
    // Subscribers may unsubscribe one another while this runs: call only those still subscribed.
    auto subscribers = subscribers_;
    for (auto& [id, fn] : subscribers) {
        bool still = false;
        for (auto& s : subscribers_) still = still || s.first == id;
        if (still) fn(*active_);
    }
    loading_ = false;
    return true;
}

int SceneManager::OnSceneLoaded(std::function<void(Scene&)> subscriber) {
    subscribers_.emplace_back(nextId_, std::move(subscriber));
    return nextId_++;
}

void SceneManager::Unsubscribe(int id) {
    std::erase_if(subscribers_, [id](auto& s) { return s.first == id; });
}

}  // namespace engine
