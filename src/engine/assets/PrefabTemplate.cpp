// Building object trees from prefab and scene data.
#include "engine/assets/PrefabTemplate.h"

#include <fmt/format.h>

#include "engine/assets/JsonValue.h"
#include "engine/assets/ObjectTreeJson.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace engine::assets {
namespace {

// Builds game objects from parsed data. build() makes a plain object, or a copy of the template
// that the resolver finds by name, and fill() then applies the data on top and comes back through
// BuildObject for children. PrefabTemplate runs the same path into a scene of its own and keeps
// the root for later copies. The resolver is shared by all of this and has to be set before data
// that refers to prefabs is built.
PrefabResolver& resolver() {
    static PrefabResolver r;
    return r;
}

// A prefab that contains itself, directly or not, would never end.
constexpr int kMaxPrefabDepth = 16;
// Counts the FromText calls now building. A resolver that parses templates on demand comes back
// into FromText, so a prefab inside itself raises this until resolve() refuses at 16.
int g_prefabDepth = 0;

// Serves new objects and copies alike: tag, active and the transform parts are written only when
// their key is present, so a copy keeps the template's values for the rest. Components and
// children are added to those already there.
void fill(GameObject& o, const Value& data) {
    if (data.Has("tag")) o.SetTag(data.GetString("tag", "Untagged"));
    const Value& t = data["transform"];
    if (t.Has("position")) o.transform().SetLocalPosition(t.GetVec3("position"));
    if (t.Has("rotation")) o.transform().SetLocalEulerAngles(t.GetVec3("rotation"));
    if (t.Has("scale")) o.transform().SetLocalScale(t.GetVec3("scale", glm::vec3(1)));
    for (const Value& c : data["components"].Items())
        ComponentRegistry::Create(c.GetString("type"), o, c["fields"]);
    for (const Value& child : data["children"].Items()) BuildObject(child, o.transform());
    // Last, so that a template's inactive object is complete before anything could wake.
    if (data.Has("active")) o.SetActive(data.GetBool("active", true));
}

std::shared_ptr<PrefabTemplate> resolve(const Value& data) {
    std::string name = data.GetString("prefab");
    if (g_prefabDepth >= kMaxPrefabDepth) {
        log::Error("prefab {}: nested more than {} deep, left out", name, kMaxPrefabDepth);
        return nullptr;
    }
    // Having no resolver counts as not finding the prefab.
    auto t = resolver() ? resolver()(name) : nullptr;
    if (!t) log::Error("prefab {} not found; object {} built empty", name, data.GetString("name", name));
    return t;
}

// A copy of the referenced template, at the root of `scene` or under `parent`.
GameObject* instantiatePrefab(const PrefabTemplate& t, Scene* scene, Transform* parent) {
    if (parent) return Instantiate(t.Root(), parent);
    // Instantiate places roots in the active scene; go through a holder in the scene being built.
    GameObject* holder = GameObject::Create("", *scene);
    GameObject* o = Instantiate(t.Root(), &holder->transform());
    // The copy is detached before the holder is destroyed, so it is no longer the holder's child
    // by then.
    if (o) o->transform().SetParent(nullptr, false);
    DestroyImmediate(holder);
    return o;
}

// Exactly one of scene and parent is set. The name falls back from "name" to "prefab" to
// "GameObject", so {"prefab": "Desk"} builds an object called "Desk".
GameObject* build(const Value& data, Scene* scene, Transform* parent) {
    std::string name = data.GetString("name", data.GetString("prefab", "GameObject"));
    GameObject* o = nullptr;
    if (data.Has("prefab")) {
        if (auto t = resolve(data)) {
            o = instantiatePrefab(*t, scene, parent);
            if (o) o->SetName(name);
        }
    }
    // Also reached when a prefab could not be resolved or copied: an empty object takes its place
    // and still receives the data's own components and children.
    if (!o) o = parent ? GameObject::Create(name, parent) : GameObject::Create(name, *scene);
    fill(*o, data);
    return o;
}

}  // namespace

void SetPrefabResolver(PrefabResolver r) {
    resolver() = std::move(r);
}

GameObject* BuildObject(const Value& data, Scene& scene) {
    return build(data, &scene, nullptr);
}

GameObject* BuildObject(const Value& data, Transform& parent) {
    return build(data, nullptr, &parent);
}

// Adds to what the scene already holds. Only data that isn't an object fails; a prefab that can't
// be found is logged and leaves the result true.
bool BuildScene(const Value& data, Scene& into, std::string& error) {
    if (!data.IsObject()) {
        error = "scene data is not an object";
        return false;
    }
    for (const Value& o : data["objects"].Items()) BuildObject(o, into);
    return true;
}

std::shared_ptr<PrefabTemplate> PrefabTemplate::FromText(const std::string& name, std::string_view text,
                                                         std::string& error) {
    Value data;
    // The packer checked the structure already; checking again keeps hand-made bundles honest.
    if (!ValidatePrefabJson(text, error) || !ParseJson(text, data, error)) {
        error = fmt::format("prefab {}: {}", name, error);
        return nullptr;
    }
    auto t = std::make_shared<PrefabTemplate>();
    // The template owns this scene, which keeps its root apart from the scenes that copies go
    // into.
    t->scene_ = std::make_unique<Scene>("prefab:" + name);
    // Raised only after the early return above, so each increment meets its decrement.
    ++g_prefabDepth;
    t->root_ = BuildObject(data, *t->scene_);
    --g_prefabDepth;
    return t;
}

std::shared_ptr<PrefabTemplate> PrefabTemplate::FromAsset(const AssetPtr& asset, std::string& error) {
    if (!asset || !asset->Alive()) {
        error = "prefab asset is unloaded";
        return nullptr;
    }
    // The asset keeps the decoded template, so later calls share one instance. The check for a
    // live asset comes first, so an unloaded one doesn't hand out its cached template.
    if (auto cached = asset->Decoded<PrefabTemplate>()) return cached;
    auto t = FromText(asset->Name(), asset->Text(), error);
    // Failures are not kept: the next call parses the text again and reports the error again.
    if (t) asset->SetDecoded(t);
    return t;
}

}  // namespace engine::assets
