// Clip data from JSON, curve evaluation, the property bindings and the event handler table.
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/log/Log.h"
#include "engine/scene/Value.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Builds clips from JSON, samples their curves and carries values and events to objects. FromJson
// accepts only properties found in the binding table, AddCurve and AddEvent keep their data in
// time order, and Evaluate and FitLength depend on that order. Clips, bindings and event handlers
// sit in three process-wide tables, created on first use and without a lock, so registration and
// playback belong on one thread.
float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two end tests above ensure that a key exists on both sides. With keys (0, 0) and (2,
    // 10), time 0.5 gives k = 0.25 and a value of 2.5.
    auto hi = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    float k = span > 0 ? (time - lo->time) / span : 1;
    return lo->value + (hi->value - lo->value) * k;
}

namespace {

// The transparent std::less<> lets Find look up a string_view without building a string.
std::map<std::string, AnimationClipPtr, std::less<>>& Clips() {
    static std::map<std::string, AnimationClipPtr, std::less<>> clips;
    return clips;
}

std::optional<WrapMode> WrapFromName(const std::string& n) {
    if (n == "Once" || n == "Default") return WrapMode::Once;
    if (n == "Loop") return WrapMode::Loop;
    if (n == "PingPong") return WrapMode::PingPong;
    if (n == "ClampForever") return WrapMode::ClampForever;
    return std::nullopt;
}

}  // namespace

AnimationClipPtr AnimationClip::FromJson(const Value& json, std::string& error) {
    if (!json.IsObject()) {
        error = "a clip must be an object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = json.GetString("name");
    std::string wrap = json.GetString("wrapMode", "Once");
    auto mode = WrapFromName(wrap);
    // A missing wrap mode means Once, but an unknown one rejects the whole clip.
    if (!mode) {
        error = "clip " + clip->name + ": unknown wrap mode " + wrap;
        return nullptr;
    }
    clip->wrapMode = *mode;
    for (const Value& c : json["curves"].Items()) {
        std::vector<Keyframe> keys;
        // Each key is a [time, value] pair, in any order, as AddCurve sorts them.
        for (const Value& k : c["keys"].Items()) keys.push_back({k[0].AsFloat(), k[1].AsFloat()});
        std::string property = c.GetString("property");
        // Custom properties must be registered before a clip that uses them is loaded, or the clip
        // is refused.
        if (!PropertyBindings::Known(property)) {
            error = "clip " + clip->name + ": unknown property " + property;
            return nullptr;
        }
        clip->AddCurve(c.GetString("path"), property, std::move(keys));
    }
    for (const Value& e : json["events"].Items())
        clip->AddEvent({e.GetFloat("time"), e.GetString("function"), e.GetString("string"),
                        e.GetFloat("float"), e.GetInt("int")});
    clip->length = json.GetFloat("length", 0);
    // Comes last because it needs all curves and events to be in place.
    clip->FitLength();
    return clip;
}

void AnimationClip::AddCurve(std::string path, std::string property, std::vector<Keyframe> keys) {
    // The stable sort keeps keys of equal time in their given order. Two keys at one time thus
    // make a step: Evaluate takes the later one's value from that instant on.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    curves.push_back({std::move(path), std::move(property), {std::move(keys)}});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Inserting after equal times keeps simultaneous events in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

void AnimationClip::FitLength() {
    // A positive length wins, even over later keys. Otherwise curves ending at 1.5 and 2 with a
    // last event at 2.5 give 2.5; a second call then changes nothing.
    if (length > 0) return;
    for (const CurveBinding& c : curves)
        if (!c.curve.keys.empty()) length = std::max(length, c.curve.keys.back().time);
    if (!events.empty()) length = std::max(length, events.back().time);
}

void AnimationClip::Register(AnimationClipPtr clip) {
    // A clip of the same name is replaced. std::move is only a cast, so the name is read before
    // the pointer is moved from.
    if (clip) Clips()[clip->name] = std::move(clip);
}

AnimationClipPtr AnimationClip::Find(std::string_view name) {
    auto it = Clips().find(name);
    return it == Clips().end() ? nullptr : it->second;
}

namespace {

using Binding = PropertyBinding;

// Adds three bindings, such as "localScale.x", "localScale.y" and "localScale.z". Each stores its
// axis index and the kind, besides its getter and setter.
void AddVector(std::map<std::string, Binding>& m, const std::string& prefix,
               std::function<glm::vec3(Transform&)> get, std::function<void(Transform&, glm::vec3)> set,
               PropertyKind kind) {
    const char* axes = "xyz";
    for (int i = 0; i < 3; ++i)
        m[prefix + "." + axes[i]] = {[get, i](GameObject& o, float& v) {
                                         v = get(o.transform())[i];
                                         return true;
                                     },
                                     [get, set, i](GameObject& o, float v) {
                                         // The transform is set as a whole vector, so the current
                                         // one is read first to preserve the other two axes.
                                         glm::vec3 x = get(o.transform());
                                         x[i] = v;
                                         set(o.transform(), x);
                                     },
                                     kind, i};
}

std::map<std::string, Binding>& Bindings() {
    // The initializer runs once, so the built-in properties are present before any lookup or
    // Register call.
    static std::map<std::string, Binding> m = [] {
        std::map<std::string, Binding> b;
        AddVector(
            b, "localPosition", [](Transform& t) { return t.localPosition(); },
            [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); }, PropertyKind::LocalPosition);
        AddVector(
            b, "localScale", [](Transform& t) { return t.localScale(); },
            [](Transform& t, glm::vec3 v) { t.SetLocalScale(v); }, PropertyKind::LocalScale);
        AddVector(
            b, "localEulerAngles", [](Transform& t) { return t.localEulerAngles(); },
            [](Transform& t, glm::vec3 v) { t.SetLocalEulerAngles(v); }, PropertyKind::LocalEulerAngles);
        for (int i = 0; i < 2; ++i)
            b[std::string("anchoredPosition.") + "xy"[i]] = {
                [i](GameObject& o, float& v) {
                    auto* rt = o.GetComponent<RectTransform>();
                    if (rt) v = rt->anchoredPosition()[i];
                    // False tells the caller that the object has no such property; v is then left
                    // untouched. The setter below does nothing in that case.
                    return rt != nullptr;
                },
                [i](GameObject& o, float v) {
                    if (auto* rt = o.GetComponent<RectTransform>()) {
                        glm::vec2 p = rt->anchoredPosition();
                        p[i] = v;
                        rt->SetAnchoredPosition(p);
                    }
                }};
        b["alpha"] = {[](GameObject& o, float& v) {
                          // The getter and setter both prefer a CanvasGroup to a Graphic, so the
                          // value read and the value written belong to the same component.
                          if (auto* g = o.GetComponent<CanvasGroup>()) return v = g->alpha, true;
                          if (auto* g = o.GetComponent<Graphic>()) return v = g->color.a, true;
                          return false;
                      },
                      [](GameObject& o, float v) {
                          if (auto* g = o.GetComponent<CanvasGroup>())
                              g->alpha = v;
                          else if (auto* g = o.GetComponent<Graphic>())
                              g->color.a = v;
                      }};
        for (int i = 0; i < 4; ++i)
            b[std::string("color.") + "rgba"[i]] = {[i](GameObject& o, float& v) {
                                                        auto* g = o.GetComponent<Graphic>();
                                                        // Indexing from color.r relies on the four channels
                                                        // lying next to each other as floats in the order r,
                                                        // g, b, a.
                                                        if (g) v = (&g->color.r)[i];
                                                        return g != nullptr;
                                                    },
                                                    [i](GameObject& o, float v) {
                                                        if (auto* g = o.GetComponent<Graphic>())
                                                            (&g->color.r)[i] = v;
                                                    }};
        return b;
    }();
    return m;
}

struct Handler {
    std::string function;
    std::function<bool(Component&, const AnimationEvent&)> call;
};

std::vector<Handler>& Handlers() {
    static std::vector<Handler> h;
    return h;
}

}  // namespace

void PropertyBindings::Register(const std::string& property, Getter get, Setter set) {
    // An existing name is overwritten, built-in ones included.
    Bindings()[property] = {std::move(get), std::move(set), PropertyKind::Custom, 0};
}

const PropertyBinding* PropertyBindings::Resolve(const std::string& property) {
    auto it = Bindings().find(property);
    // The pointer stays valid while more properties are registered, since std::map does not move
    // its entries. Registering the same name again changes the binding behind it.
    return it == Bindings().end() ? nullptr : &it->second;
}

bool PropertyBindings::Get(GameObject& object, const std::string& property, float& value) {
    auto it = Bindings().find(property);
    // False covers both an unknown property and a getter that finds nothing to read on this
    // object.
    return it != Bindings().end() && it->second.get(object, value);
}

void PropertyBindings::Set(GameObject& object, const std::string& property, float value) {
    auto it = Bindings().find(property);
    if (it != Bindings().end()) {
        it->second.set(object, value);
        return;
    }
    // Remembers the names already reported, so a curve applied every frame logs its unknown
    // property once.
    static std::set<std::string> told;
    if (told.insert(property).second) log::Error("animation: no property named {}", property);
}

bool PropertyBindings::Known(const std::string& property) {
    return Bindings().count(property) > 0;
}

void AnimationEvents::add(const std::string& function,
                          std::function<bool(Component&, const AnimationEvent&)> handler) {
    // Handlers are appended without a duplicate test, so adding one twice makes it run twice for
    // an event.
    Handlers().push_back({function, std::move(handler)});
}

void AnimationEvents::Clear() {
    Handlers().clear();
}

void AnimationEvents::Dispatch(GameObject& object, const AnimationEvent& event) {
    bool received = false;
    // A copy: a handler may add components or handlers.
    std::vector<Component*> components;
    for (int i = 0; i < object.componentCount(); ++i) components.push_back(object.GetComponentAt(i));
    for (Component* c : components)
        for (const Handler& h : Handlers())
            if (h.function == event.functionName && h.call(*c, event)) received = true;
    if (received) return;
    static std::set<std::string> told;
    // Reported once per function name, so a second object lacking the same receiver logs nothing.
    if (told.insert(event.functionName).second)
        log::Error("animation: event {} on {} has no receiver", event.functionName, object.name());
}

}  // namespace engine
