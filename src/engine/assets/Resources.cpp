// Reading built-in prefabs from the executable's Resources folder.
#include "engine/assets/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/World.h"

namespace engine::assets {
namespace {
// Turns a resource name into a prefab template, answering from a map in one shared state or else
// reading and building it from a JSON file. Instantiate goes through the same lookup and copies
// the template's root.
struct State {
    std::optional<std::string> folder;
    std::map<std::string, std::shared_ptr<PrefabTemplate>> loaded;
};
State& state() {
    static State s;
    return s;
}
std::string pathOf(const std::string& name) {
    return Resources::Folder() + "/" + name + ".json";
}
}  // namespace

const std::string& Resources::Folder() {
    State& s = state();
    // Worked out on first use, so a folder given to SetFolder beforehand is the one that stands.
    if (!s.folder) s.folder = platform::ExecutableDir() + "/Resources";
    return *s.folder;
}

void Resources::SetFolder(std::string folder) {
    state().folder = std::move(folder);
    state().loaded.clear();
}

bool Resources::Exists(const std::string& name) {
    std::error_code ec;
    // The error_code overload makes a file system error come back as false instead of an
    // exception.
    return std::filesystem::is_regular_file(pathOf(name), ec);
}

std::shared_ptr<PrefabTemplate> Resources::Load(const std::string& name) {
    auto& loaded = state().loaded;
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    std::ifstream in(pathOf(name), std::ios::binary);
    if (!in) {
        log::Error("built-in resource {} not found in {}", name, Folder());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto t = PrefabTemplate::FromText(name, text.str(), error);
    if (!t) {
        log::Error("built-in resource {}: {}", name, error);
        return nullptr;
    }
    // Only successes are kept: a missing or malformed resource is read and logged again at the
    // next call.
    loaded[name] = t;
    return t;
}

}  // namespace engine::assets

namespace engine::assets {

GameObject* Resources::Instantiate(const std::string& name) {
    auto t = Load(name);
    return t ? engine::Instantiate(t->Root()) : nullptr;
}

}  // namespace engine::assets
