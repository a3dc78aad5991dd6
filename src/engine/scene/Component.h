// Base of everything attached to a GameObject, with the life cycle the world drives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Value;

// Original-to-copy map of one Instantiate: objects and components of the copied tree.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    // The copy of `original` when it was part of the copied tree, else `original` itself, so that
    // references to objects outside the tree keep pointing where they did.
    template <typename T>
    T* Map(T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

// Life cycle, driven by the World (see World.h for the frame order):
// - Awake: once, when the component first belongs to an object that is active in a loaded scene
//   (at AddComponent, at activation, or when its scene finishes loading), even when not enabled.
// - OnEnable: right after Awake, and whenever it becomes enabled and active again.
// - Start: once, in the frame's start pass before the component's first Update, only while enabled.
// - Update / LateUpdate: every frame while enabled and active, once Start has run.
// - OnDisable: when it stops being enabled and active (disabled, object deactivated, destroyed).
// - OnDestroy: once, when it is freed, only if Awake ran.
// An object activates parent first, components in the order they were added; deactivation and
// destruction go in the same order. Components in a scene that is not loaded (a template) get no
// calls at all.
class Component : public Object {
public:
    Component() = default;
    // Copies `enabled`; the life cycle of the copy starts afresh.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;
    template <typename T>
    T* GetComponent() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // A component whose Update has nothing to do for a while can leave the update pass until it
    // resumes: the pass then skips it without touching it. Resuming during a pass runs it in that
    // pass when its turn is still ahead, as an Update that starts doing something would. LateUpdate is
    // not affected; the state is kept while disabled.
    void SuspendUpdates();
    void ResumeUpdates();  // also ends a skip
    bool updatesSuspended() const { return resumeAt_ == kSuspended; }
    // Leaves out the next `frames` Updates of a component that knows they would only count frames;
    // SkippedUpdates() says how many of them the passes have left out so far (this frame's once the
    // pass is past the component). The skip ends when they are all left out, at ResumeUpdates, when the
    // component stops running (the count stays), or with the frame step: a frame of another step
    // calls Update again.
    void SkipUpdates(int frames);
    int SkippedUpdates() const;
    bool updatesSkipping() const { return skipCount_ > 0 && skipFrozen_ < 0; }
    static constexpr long long kSuspended = 0x7fffffffffffffffLL;
    // The same for LateUpdate: a suspended LateUpdate is passed over until it resumes (also when resumed
    // during the late pass with its turn still ahead). Update is not affected; a copy starts resumed.
    void SuspendLateUpdates();
    void ResumeLateUpdates();
    bool lateUpdatesSuspended() const { return lateSuspended_; }

    // Routines owned by this component: they end when it is destroyed or its object deactivates.
    // Refused (with an error log) while the object is inactive. See Routine.h and Scheduler.h.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    // Named invocations in scaled time; they end when the component is destroyed.
    void Invoke(std::string name, double delay, std::function<void()> action);
    void InvokeRepeating(std::string name, double delay, double rate, std::function<void()> action);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // The type name it was registered under, "" when its type is not registered.
    const std::string& TypeName() const;

    // Sets fields from data. Called before Awake when created through the registry.
    virtual void ReadFields(const Value& fields) {}
    // A copy for Instantiate. The default copy-constructs through the registry (so every registered
    // copyable type clones for free); unregistered types override it, or are left out with an error.
    virtual std::unique_ptr<Component> Clone() const;
    // After a whole tree is copied, each copy may point its references into the new tree.
    virtual void Remap(const CloneMap& map) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object's parent changed / one of its direct children was added, removed or reordered.
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    // Application events, sent to every awake component on an active object (enabled or not).
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend class Transform;
    friend class ComponentRegistry;
    friend class Scheduler;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;   // OnEnable ran without a matching OnDisable yet
    bool lateSuspended_ = false;  // mirrors its late update entry
    int skipCount_ = 0;           // updates asked to be left out by the last SkipUpdates; 0: none
    int skipFrozen_ = -1;         // the count once the skip ended early, else -1
    long long skipFrom_ = 0;      // the update turns the component had when it asked
    long long resumeAt_ = 0;      // mirrors its update entry: the first frame whose pass calls it
    int slot_ = -1;               // index in the world's update list
    int routines_ = 0;            // running routines it owns
};

}  // namespace engine

// Components and objects are used together: one include gives both.
#include "engine/scene/GameObject.h"
