// Keyframed clips: curves of named object properties, timed events, and the tables that bind property
// names to objects and event names to component handlers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Value;

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct Keyframe {
    float time = 0;
    float value = 0;
};

// Linear between keys, held flat before the first and after the last.
struct AnimationCurve {
    std::vector<Keyframe> keys;
    float Evaluate(float time) const;
};

// One animated property of the clip's object or of a descendant found by path ("Arm/Hand"; "" = itself).
struct CurveBinding {
    std::string path;
    std::string property;  // see PropertyBindings
    AnimationCurve curve;
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter{};
    float floatParameter = 0;
    int intParameter = 0;
};

// Clip JSON: {"name": "idle", "length": 1.2 (default: the last key or event), "wrapMode": "Loop" | "Once" |
// "PingPong" | "ClampForever", "curves": [{"path": "Arm", "property": "localPosition.y",
// "keys": [[0, 0], [0.5, 1]]}], "events": [{"time": 0.5, "function": "OnStep", "string": "", "float": 0,
// "int": 0}]}.
class AnimationClip {
public:
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<CurveBinding> curves;
    std::vector<AnimationEvent> events;  // kept sorted by time

    // Null with `error` when the value is not a clip.
    static std::shared_ptr<AnimationClip> FromJson(const Value& json, std::string& error);
    void AddCurve(std::string path, std::string property, std::vector<Keyframe> keys);
    void AddEvent(AnimationEvent event);
    // length = the latest key or event time, when it was not set.
    void FitLength();

    // Clips by name, for prefab data that names clips instead of embedding them.
    static void Register(std::shared_ptr<AnimationClip> clip);
    static std::shared_ptr<AnimationClip> Find(std::string_view name);
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

// Property names a curve can drive. Built in: localPosition.x/y/z, localEulerAngles.x/y/z,
// localScale.x/y/z, anchoredPosition.x/y (rect transforms), alpha (the canvas group's, else the
// graphic's colour alpha), color.r/g/b/a (the object's interface graphic). Unknown names are logged once.
struct PropertyBinding;
class PropertyBindings {
public:
    using Getter = std::function<bool(GameObject&, float&)>;  // false: the object lacks the property
    using Setter = std::function<void(GameObject&, float)>;
    static void Register(const std::string& property, Getter get, Setter set);
    static bool Get(GameObject& object, const std::string& property, float& value);
    static void Set(GameObject& object, const std::string& property, float value);
    static bool Known(const std::string& property);
    // The binding of a name, looked up once by players that sample it often; null when unknown. The
    // pointer stays valid for the life of the process (a later Register replaces what it points to).
    static const PropertyBinding* Resolve(const std::string& property);
};

// What a property name stands for. The transform's own values are written directly by clip players
// (one write per vector and frame); every other property goes through its setter.
enum class PropertyKind : unsigned char { Custom, LocalPosition, LocalEulerAngles, LocalScale };
struct PropertyBinding {
    PropertyBindings::Getter get;
    PropertyBindings::Setter set;
    PropertyKind kind = PropertyKind::Custom;
    int axis = 0;
};

// Handlers of clip events by function name. An event calls every registered handler of that name on
// each component of the animated object whose type matches; with none, it logs an error once per name.
class AnimationEvents {
public:
    template <typename T>
    static void Register(const std::string& function,
                         std::function<void(T&, const AnimationEvent&)> handler) {
        add(function, [handler](Component& c, const AnimationEvent& e) {
            if (auto* t = dynamic_cast<T*>(&c)) {
                handler(*t, e);
                return true;
            }
            return false;
        });
    }
    static void Dispatch(GameObject& object, const AnimationEvent& event);
    static void Clear();

private:
    static void add(const std::string& function,
                    std::function<bool(Component&, const AnimationEvent&)> handler);
};

}  // namespace engine
