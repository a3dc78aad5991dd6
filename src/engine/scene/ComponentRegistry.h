// Component types by name, so that scene and prefab data can create components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Value.h"

namespace engine {

// A process-wide table. Register types explicitly from an init function (static registration objects
// in a static library are dropped by the linker when nothing else references their file).
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Copier = std::function<std::unique_ptr<Component>(const Component&)>;

    // Registers T under `typeName`; T needs a default constructor. When T is copy-constructible its
    // copy constructor is also what Instantiate uses. Registering a name again replaces the entry.
    template <typename T>
    static void Register(const std::string& typeName) {
        static_assert(std::is_base_of_v<Component, T>);
        Copier copier;
        if constexpr (std::is_copy_constructible_v<T>) {
            copier = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        Add(
            typeName, std::type_index(typeid(T)), [] { return std::make_unique<T>(); }, std::move(copier));
    }

    // Makes a component of the named type, reads `fields` into it, then adds it to `into` (so Awake,
    // when it runs, sees the fields). An unknown name logs an error and returns null.
    static Component* Create(const std::string& typeName, GameObject& into, const Value& fields = {});
    // The same without attaching it anywhere.
    static std::unique_ptr<Component> Make(const std::string& typeName);

    static bool IsRegistered(const std::string& typeName);
    static const std::string& NameOf(const std::type_info& type);       // "" when unregistered
    static std::unique_ptr<Component> Copy(const Component& original);  // null when not copyable
    static std::vector<std::string> Names();                            // sorted

private:
    static void Add(const std::string& name, std::type_index type, Factory factory, Copier copier);
};

}  // namespace engine
