// The process-wide table of component types.
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <mutex>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct Entry {
    // std::type_index has no default constructor, and byName[name] needs a default Entry to assign
    // over.
    std::type_index type = std::type_index(typeid(void));
    ComponentRegistry::Factory factory;
    ComponentRegistry::Copier copier;
};

// Both maps change together under the mutex; names leads from a type back to its key in byName.
struct Table {
    std::mutex mutex;
    std::unordered_map<std::string, Entry> byName;
    std::unordered_map<std::type_index, std::string> names;
};

// Built on first use, so a registration during static initialisation still finds a constructed
// table.
Table& table() {
    static Table t;
    return t;
}

// NameOf returns a reference, so its empty result must outlive the call.
const std::string kEmpty;

}  // namespace

void ComponentRegistry::Add(const std::string& name, std::type_index type, Factory factory, Copier copier) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.byName[name] = Entry{type, std::move(factory), std::move(copier)};
    t.names[type] = name;
}

std::unique_ptr<Component> ComponentRegistry::Make(const std::string& typeName) {
    // Copied out so the factory runs unlocked: a constructor that calls the registry would
    // otherwise lock the non-recursive mutex twice.
    Factory factory;
    {
        Table& t = table();
        std::lock_guard lock(t.mutex);
        auto it = t.byName.find(typeName);
        if (it != t.byName.end()) factory = it->second.factory;
    }
    if (!factory) {
        log::Error("Unknown component type: {}", typeName);
        return nullptr;
    }
    return factory();
}

Component* ComponentRegistry::Create(const std::string& typeName, GameObject& into, const Value& fields) {
    std::unique_ptr<Component> c = Make(typeName);
    if (!c) return nullptr;
    c->gameObject_ = &into;  // ReadFields may look at its object
    c->ReadFields(fields);
    // On an active object this runs Awake, and the result is null if Awake frees the component.
    return into.AddComponent(std::move(c));
}

bool ComponentRegistry::IsRegistered(const std::string& typeName) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    return t.byName.count(typeName) != 0;
}

const std::string& ComponentRegistry::NameOf(const std::type_info& type) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.names.find(std::type_index(type));
    return it == t.names.end() ? kEmpty : it->second;  // map nodes are stable
}

std::unique_ptr<Component> ComponentRegistry::Copy(const Component& original) {
    Copier copier;
    {
        Table& t = table();
        std::lock_guard lock(t.mutex);
        auto n = t.names.find(std::type_index(typeid(original)));
        if (n != t.names.end()) {
            auto e = t.byName.find(n->second);
            // A name can change hands: after A and then B register as "X", names still maps A to
            // "X" but the entry holds B, whose copier would cast an A to B.
            if (e != t.byName.end() && e->second.type == std::type_index(typeid(original)))
                copier = e->second.copier;
        }
    }
    return copier ? copier(original) : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    std::vector<std::string> out;
    for (const auto& [name, e] : t.byName) out.push_back(name);
    // Hash map order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
