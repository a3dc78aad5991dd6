// Building object trees from prefab and scene data.
#include "engine/assets/PrefabTemplate.h"

#include <fmt/format.h>

#include "engine/assets/JsonValue.h"
#include "engine/assets/ObjectTreeJson.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::assets {
namespace {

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
    if (!data.GetBool("active", true)) o.SetActive(false);
}

}  // namespace

GameObject* BuildObject(const Value& data, Scene& scene) {
    GameObject* o = GameObject::Create(data.GetString("name", "GameObject"), scene);
    fill(*o, data);
    return o;
}

GameObject* BuildObject(const Value& data, Transform& parent) {
    GameObject* o = GameObject::Create(data.GetString("name", "GameObject"), &parent);
    fill(*o, data);
    return o;
}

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
    t->scene_ = std::make_unique<Scene>("prefab:" + name);
    t->root_ = BuildObject(data, *t->scene_);
    return t;
}

std::shared_ptr<PrefabTemplate> PrefabTemplate::FromAsset(const AssetPtr& asset, std::string& error) {
    if (!asset || !asset->Alive()) {
        error = "prefab asset is unloaded";
        return nullptr;
    }
    if (auto cached = asset->Decoded<PrefabTemplate>()) return cached;
    auto t = FromText(asset->Name(), asset->Text(), error);
    if (t) asset->SetDecoded(t);
    return t;
}

}  // namespace engine::assets
