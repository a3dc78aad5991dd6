// The frame driver and the object functions: instantiate, destroy, keep across loads, find.
#include "engine/scene/World.h"

#include <algorithm>
#include <cstdint>

#ifdef __linux__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "engine/app/App.h"
#include "engine/app/FramesDrawn.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HierarchyEpoch.h"
#include "engine/scene/Scene.h"
#include "engine/time/MainThreadQueue.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
constexpr int kMaxCascade = 16;  // rounds of starts or destroys caused by the previous round
// The update entry whose Update runs now (see passSlot_): a component that rests or skips from its own
// Update finds its entry here instead of searching the list, which it would do once a frame each.
size_t passEntry = 0;

// An update pass visits thousands of small blocks a frame (components, their objects and transforms),
// scattered over the heap: with small pages nearly every visit also misses the address cache. Where the
// system gives huge pages on request, the heap asks for them as it grows (in big steps, so that most of
// each step is still untouched when asked for); what is already in use stays as it is.
void AskHugePagesForTheHeap() {
#ifdef __linux__
    static char* asked = nullptr;
    char* top = static_cast<char*>(sbrk(0));
    if (!asked) {
        mallopt(M_TOP_PAD, 32 << 20);
        asked = top;
        return;
    }
    if (top < asked) asked = top;  // trimmed
    if (top <= asked) return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    char* from = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(asked) + page - 1) & ~(page - 1));
    if (from < top) madvise(from, size_t(top - from), MADV_HUGEPAGE);
    asked = top;
#endif
}
}  // namespace

World::World()
    : previous_(current_),
      scenes_(std::make_unique<SceneManager>(*this)),
      scheduler_(std::make_unique<Scheduler>(*this)),
      mainThread_(std::make_unique<MainThreadQueue>()),
      tweens_(std::make_unique<TweenManager>(*this)) {
    current_ = this;
    AskHugePagesForTheHeap();
}

World::World(App& app) : World() {
    app_ = &app;
    appListener_ = app.OnFrame([this](const FrameInfo& frame) { Step(frame.unscaledDelta); });
    appEvents_ = app.OnEvent([this](AppEvent e) { SendAppEvent(e); });
}

World::~World() {
    if (app_) {
        app_->Remove(appListener_);
        app_->Remove(appEvents_);
    }
    closing_ = true;
    tweens_->KillAll(false);
    destroyRoots(scenes_->ActiveScene());
    destroyRoots(scenes_->KeptScene());
    for (Component* c : updates_)
        if (c) c->slot_ = -1;
    updates_.clear();
    updaters_.entries.clear();
    lateUpdaters_.entries.clear();
    scheduler_->Clear();
    scenes_.reset();
    if (current_ == this) current_ = previous_;
}

double World::timeScale() const {
    return app_ ? app_->TimeScale() : timeScale_;
}

void World::SetTimeScale(double scale) {
    scale = std::max(0.0, scale);
    timeScale_ = scale;
    if (app_) app_->SetTimeScale(scale);
}

void World::Step(double unscaledDelta) {
    inFrame_ = true;
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale();
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;

    wakeSkipped_ = deltaTime_ != skipDelta_ || FramesDrawn() != skipDrawn_;
    skipDelta_ = deltaTime_;
    skipDrawn_ = FramesDrawn();

    mainThread_->Drain(time_);
    runStarts();
    runPass(updaters_, false);
    passDone_ = frameCount_;
    scheduler_->RunDue();
    runPass(lateUpdaters_, true);
    tweens_->Update(deltaTime_, unscaledDeltaTime_);
    scheduler_->RunEndOfFrame();
    runDestroys();
    compact();
    inFrame_ = false;

    scenes_->runPending();
}

void World::SendAppEvent(AppEvent event) {
    const size_t count = updates_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updates_[i];
        if (!c || c->destroying_ || !c->gameObject_->activeInHierarchy_) continue;
        switch (event) {
            case AppEvent::FocusLost:
                c->OnApplicationFocus(false);
                break;
            case AppEvent::FocusGained:
                c->OnApplicationFocus(true);
                break;
            case AppEvent::Pause:
                c->OnApplicationPause(true);
                break;
            case AppEvent::Resume:
                c->OnApplicationPause(false);
                break;
            case AppEvent::Quit:
                c->OnApplicationQuit();
                break;
        }
    }
}

void World::registerComponent(Component& c) {
    AskHugePagesForTheHeap();
    c.slot_ = static_cast<int>(updates_.size());
    updates_.push_back(&c);
}

namespace {
template <class List>
auto slotAt(List& list, int slot) {
    return std::lower_bound(list.begin(), list.end(), slot, [](const auto& r, int s) { return r.slot < s; });
}

using Hook = void (*)(Component*);
}  // namespace

struct World::PlainComponent : Component {};

void World::addRunning(RunList& list, Component& c, long long resumeAt) {
    auto it = slotAt(list.entries, c.slot_);
    if (it != list.entries.end() && it->slot == c.slot_) {
        if (!it->component) --list.holes;
        *it = {c.slot_, &c, resumeAt};
        ++list.wakes;
        return;
    }
    list.entries.insert(it, {c.slot_, &c, resumeAt});
    ++list.inserts;
}

void World::removeRunning(RunList& list, Component& c) {
    auto it = slotAt(list.entries, c.slot_);
    if (it == list.entries.end() || it->slot != c.slot_ || it->component != &c) return;
    it->component = nullptr;
    it->resumeAt = Component::kSuspended;
    ++list.holes;
}

// Most running components (renderers, widgets) keep the empty Update and LateUpdate of Component: they
// join neither list. The function a virtual resolves to is read with GCC's bound member function extension
// and compared with the base's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
bool World::ownsUpdate(Component& c) {
    static PlainComponent plain;
    static const Hook base = reinterpret_cast<Hook>(plain.*(&Component::Update));
    return reinterpret_cast<Hook>(c.*(&Component::Update)) != base;
}

bool World::ownsLateUpdate(Component& c) {
    static PlainComponent plain;
    static const Hook base = reinterpret_cast<Hook>(plain.*(&Component::LateUpdate));
    return reinterpret_cast<Hook>(c.*(&Component::LateUpdate)) != base;
}
#pragma GCC diagnostic pop

void World::startRunning(Component& c) {
    if (c.slot_ < 0 || static_cast<size_t>(c.slot_) >= updates_.size() || updates_[c.slot_] != &c) return;
    if (ownsUpdate(c)) addRunning(updaters_, c, c.resumeAt_);
    if (ownsLateUpdate(c)) addRunning(lateUpdaters_, c, c.lateSuspended_ ? Component::kSuspended : 0);
}

void World::stopRunning(Component& c) {
    // A skip ends when the component stops: the updates left out so far are what it missed.
    if (c.skipCount_ > 0 && c.skipFrozen_ < 0) {
        c.skipFrozen_ = c.SkippedUpdates();
        setResumeAt(c, 0);
    }
    // Only the lists its type can be in are searched: switching a figure's pose off stops a dozen
    // renderers, which are in neither.
    if (ownsUpdate(c)) removeRunning(updaters_, c);
    if (ownsLateUpdate(c)) removeRunning(lateUpdaters_, c);
}

void World::setResumeAt(Component& c, long long frame) {
    c.resumeAt_ = frame;
    std::vector<Running>& entries = updaters_.entries;
    auto it = passSlot_ == c.slot_ && passEntry < entries.size() && entries[passEntry].component == &c
                  ? entries.begin() + std::ptrdiff_t(passEntry)
                  : slotAt(entries, c.slot_);
    if (it != updaters_.entries.end() && it->slot == c.slot_ && it->component == &c) {
        if (frame < it->resumeAt) ++updaters_.wakes;
        it->resumeAt = frame;
    }
}

void World::setLateSuspended(Component& c, bool suspended) {
    c.lateSuspended_ = suspended;
    auto it = slotAt(lateUpdaters_.entries, c.slot_);
    if (it != lateUpdaters_.entries.end() && it->slot == c.slot_ && it->component == &c) {
        if (!suspended && it->resumeAt != 0) ++lateUpdaters_.wakes;
        it->resumeAt = suspended ? Component::kSuspended : 0;
    }
}

long long World::turnsOf(int slot) const {
    const bool past = passDone_ == frameCount_ || (passSlot_ >= 0 && passSlot_ > slot);
    return past ? frameCount_ : frameCount_ - 1;
}

void World::unregisterComponent(Component& c) {
    if (c.slot_ < 0 || static_cast<size_t>(c.slot_) >= updates_.size() || updates_[c.slot_] != &c) return;
    stopRunning(c);
    updates_[static_cast<size_t>(c.slot_)] = nullptr;
    c.slot_ = -1;
    ++holes_;
}

void World::queueStart(Component& c) {
    pendingStart_.emplace_back(&c);
}

void World::compactRunning(RunList& list) {
    // Renumbering keeps the order, so the list stays sorted.
    size_t out = 0;
    for (const Running& r : list.entries)
        if (r.component) list.entries[out++] = {r.component->slot_, r.component, r.resumeAt};
    list.entries.resize(out);
    list.holes = 0;
}

void World::compact() {
    // Stopped entries are skipped by the passes and reused when their component starts again: squeeze
    // them out only once they are a quarter of a list, or when the slots are renumbered. Renumbering
    // writes to every component (a cache miss each on a full campus), so the slots of freed components
    // wait until they are a quarter of the list too: the order of the rest holds either way.
    const bool renumber = holes_ * 4 > updates_.size();
    if (renumber) {
        size_t out = 0;
        for (Component* c : updates_) {
            if (!c) continue;
            c->slot_ = static_cast<int>(out);
            updates_[out++] = c;
        }
        updates_.resize(out);
        holes_ = 0;
    }
    for (RunList* list : {&updaters_, &lateUpdaters_})
        if (renumber || list->holes * 4 > list->entries.size()) compactRunning(*list);
}

void World::runStarts() {
    for (int round = 0; round < kMaxCascade && !pendingStart_.empty(); ++round) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : batch) {
            Component* c = ref.get();
            // Not ready (disabled since): it is queued again by its next OnEnable.
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void World::runPass(RunList& list, bool late) {
    // Components added during the pass land beyond `count` and wait for the next frame. One enabled
    // during the pass runs in it when its slot is still ahead, as it would in a walk of every slot.
    const int count = static_cast<int>(updates_.size());
    std::vector<Running>& entries = list.entries;
    // An entry resting until a later frame is passed over without touching its component: it runs when
    // its resumeAt is at most `limit`. A new frame step wakes the skipping ones (not the suspended ones,
    // nor the stopped ones, which rest suspended): what they skipped held for the old step. The late
    // list's entries only ever rest suspended. Most entries of a busy campus rest, so passing over one
    // is a single compare.
    const long long limit = late || !wakeSkipped_ ? frameCount_ : Component::kSuspended - 1;
    // Each component's flags sit on its own cache line, scattered over the heap: the next few entries
    // that run are found ahead and their lines fetched, so the misses overlap the updates in between
    // instead of stalling one by one. An object's placement is fetched half as far ahead, once its
    // component's line (which points to the object) has arrived: most updates read or move their transform.
    constexpr size_t kAhead = 8, kPlacementAhead = 4;
    size_t ahead[kAhead];  // a ring of the entries found to run next, in slot order
    size_t head = 0, queued = 0, scan = 0;
    auto lookAhead = [&] {
        const size_t n = entries.size();
        while (queued < kAhead) {
            while (scan < n && entries[scan].resumeAt > limit) ++scan;
            if (scan >= n) return;
            // A component's first four lines: enough for the fields most updates read first (a student's
            // logic keeps its per-frame state there); past a small one's end it costs only bandwidth.
            const char* line = reinterpret_cast<const char*>(entries[scan].component);
            __builtin_prefetch(line);
            __builtin_prefetch(line + 64);
            __builtin_prefetch(line + 128);
            __builtin_prefetch(line + 192);
            ahead[(head + queued++) % kAhead] = scan++;
        }
    };
    auto lookAgainFrom = [&](size_t k) {
        head = queued = 0;
        scan = k;
        lookAhead();
    };
    lookAhead();
    while (queued > 0) {
        const size_t k = ahead[head];
        head = (head + 1) % kAhead;
        --queued;
        lookAhead();
        if (queued > kPlacementAhead) {
            // Stopped since it was found, perhaps: then its entry no longer points to it. Two lines hold
            // what a move reads and writes; a third costs the fetches in flight more than it saves.
            if (const Component* next = entries[ahead[(head + kPlacementAhead) % kAhead]].component) {
                const char* placement = reinterpret_cast<const char*>(&next->gameObject_->transform_);
                __builtin_prefetch(placement);
                __builtin_prefetch(placement + 64);
            }
        }
        // Read again now: an update earlier in this pass may have put it to rest or stopped it.
        const Running r = entries[k];
        if (r.slot >= count) break;
        Component* c = r.component;
        // enableCalled_ holds "enabled and active in the hierarchy" on the component's own cache line:
        // reading the object's flag instead costs a cache miss per component on a campus full of students.
        if (r.resumeAt > limit || !c->started_ || !c->enableCalled_ || c->destroying_) continue;
        const auto inserts = list.inserts;
        const auto wakes = list.wakes;
        if (late) {
            c->LateUpdate();
        } else {
            passSlot_ = r.slot;
            const size_t outer = passEntry;  // an Update may step another world
            passEntry = k;
            c->Update();
            passEntry = outer;
            passSlot_ = -1;
        }
        if (inserts != list.inserts) {  // the list moved under us: go on after this slot
            lookAgainFrom(
                static_cast<size_t>(std::upper_bound(entries.begin(), entries.end(), r.slot,
                                                     [](int s, const Running& x) { return s < x.slot; }) -
                                    entries.begin()));
        } else if (wakes != list.wakes) {  // an entry passed over may run now
            lookAgainFrom(k + 1);
        }
    }
}

void World::queueDestroy(GameObject* object, Component* component, double delay) {
    if (delay <= 0) {
        if (object) {
            if (object->destroying_) return;
            // The whole tree counts as destroyed from now: queries and updates skip it.
            std::vector<GameObject*> stack{object};
            while (!stack.empty()) {
                GameObject* o = stack.back();
                stack.pop_back();
                o->destroying_ = true;
                for (auto& c : o->components_) c->destroying_ = true;
                for (auto& child : o->transform_.children_) stack.push_back(child.get());
            }
        }
        if (component) {
            if (component->destroying_) return;
            component->destroying_ = true;
        }
    }
    destroys_.push_back(
        PendingDestroy{time_ + std::max(0.0, delay), Ref<GameObject>(object), Ref<Component>(component)});
}

void World::runDestroys() {
    for (int round = 0; round < kMaxCascade && !destroys_.empty(); ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& d : destroys_) (d.at <= time_ + 1e-9 ? due : later).push_back(std::move(d));
        destroys_ = std::move(later);
        if (due.empty()) return;
        for (auto& d : due) {
            if (GameObject* o = d.object.get()) destroyObjectNow(*o);
            if (Component* c = d.component.get()) destroyComponentNow(*c);
        }
    }
}

void World::destroyObjectNow(GameObject& object) {
    Ref<GameObject> alive(&object);
    // Callbacks first, parent before children; then the tree is freed in one go.
    std::vector<Ref<GameObject>> order;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        order.emplace_back(o);
        for (auto it = o->transform_.children_.rbegin(); it != o->transform_.children_.rend(); ++it)
            stack.push_back(it->get());
    }
    for (auto& ref : order) {
        GameObject* o = ref.get();
        if (!o) continue;
        o->activeInHierarchy_ = false;
        for (size_t i = 0; i < o->components_.size() && ref; ++i) {
            Component& c = *o->components_[i];
            c.destroying_ = true;
            GameObject::sleep(c);
            c.StopAllCoroutines();
        }
        for (size_t i = 0; ref && i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.awoken_) {
                c.awoken_ = false;  // OnDestroy once
                c.OnDestroy();
            }
        }
    }
    if (!alive) return;
    Transform* parent = object.transform_.parent_;
    std::unique_ptr<GameObject> owned = object.transform_.detach();
    owned.reset();
    if (parent) parent->owner_->notifyChildrenChanged();
}

void World::destroyComponentNow(Component& component) {
    Ref<Component> alive(&component);
    component.destroying_ = true;
    GameObject::sleep(component);
    component.StopAllCoroutines();
    if (alive && component.awoken_) {
        component.awoken_ = false;
        component.OnDestroy();
    }
    if (!alive) return;
    auto& list = component.gameObject_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            list.erase(it);
            break;
        }
    }
}

void World::destroyRoots(Scene& scene) {
    std::vector<Ref<GameObject>> roots;
    for (GameObject* r : scene.roots()) roots.emplace_back(r);
    for (auto& r : roots)
        if (GameObject* o = r.get()) destroyObjectNow(*o);
    // Anything created by the callbacks above goes too, without callbacks of its own.
    scene.roots_.clear();
}

// ---- object functions ----

std::unique_ptr<GameObject> World::cloneTree(const GameObject& original, CloneMap& map,
                                             std::vector<Component*>& copies) {
    std::unique_ptr<GameObject> copy(new GameObject(original.name_));
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_.localPosition_ = original.transform_.localPosition_;
    copy->transform_.localRotation_ = original.transform_.localRotation_;
    copy->transform_.localScale_ = original.transform_.localScale_;
    map.Add(&original, copy.get());
    for (const auto& c : original.components_) {
        if (c->destroying_) continue;
        std::unique_ptr<Component> cc = c->Clone();
        if (!cc) {
            log::Error("Instantiate: component {} on {} cannot be copied; left out",
                       c->TypeName().empty() ? typeid(*c).name() : c->TypeName(), original.name_);
            continue;
        }
        cc->gameObject_ = copy.get();
        map.Add(c.get(), cc.get());
        copies.push_back(cc.get());
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& child : original.transform_.children_) {
        if (child->destroying_) continue;
        std::unique_ptr<GameObject> cc = cloneTree(*child, map, copies);
        cc->transform_.parent_ = &copy->transform_;
        copy->transform_.children_.push_back(std::move(cc));
    }
    return copy;
}

GameObject* World::instantiate(const GameObject& original, Transform* parent, bool worldPositionStays,
                               const glm::vec3* position, const glm::quat* rotation) {
    World* world = Current();
    if (!world) {
        log::Error("Instantiate({}): no world", original.name_);
        return nullptr;
    }
    CloneMap map;
    std::vector<Component*> copies;
    std::unique_ptr<GameObject> copy = cloneTree(original, map, copies);
    copy->name_ += "(Clone)";
    for (Component* c : copies) c->Remap(map);
    GameObject* raw = copy.get();
    Transform& t = raw->transform_;
    if (parent) {
        t.parent_ = parent;
        parent->children_.push_back(std::move(copy));
        HierarchyChanged();
    } else {
        raw->scene_ = &world->scenes().ActiveScene();
        raw->scene_->roots_.push_back(std::move(copy));
    }
    t.markDirty();
    if (position) {
        t.SetPosition(*position);
        t.SetRotation(*rotation);
    } else if (worldPositionStays && parent) {
        t.SetPosition(original.transform_.position());
        t.SetRotation(original.transform_.rotation());
        t.SetLocalScale(original.transform_.lossyScale() / parent->lossyScale());
    }
    Ref<GameObject> alive(raw);
    if (parent) parent->owner_->notifyChildrenChanged();
    if (alive) raw->refreshActive();
    return alive.get();
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return World::instantiate(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    return World::instantiate(original, parent, false, &position, &rotation);
}

void Destroy(GameObject* object, double delay) {
    if (!object) return;
    if (World* w = World::Current()) {
        w->queueDestroy(object, nullptr, delay);
    } else {
        log::Error("Destroy({}): no world", object->name());
    }
}

void Destroy(Component* component, double delay) {
    if (!component) return;
    if (World* w = World::Current()) {
        w->queueDestroy(nullptr, component, delay);
    } else {
        log::Error("Destroy: no world");
    }
}

void DestroyImmediate(GameObject* object) {
    if (!object) return;
    if (World* w = World::Current()) w->destroyObjectNow(*object);
}

void DestroyImmediate(Component* component) {
    if (!component) return;
    if (World* w = World::Current()) w->destroyComponentNow(*component);
}

void World::keep(GameObject& object) {
    if (object.transform_.parent_) {
        log::Error("DontDestroyOnLoad({}): only root objects can be kept", object.name_);
        return;
    }
    Scene& kept = scenes_->KeptScene();
    if (object.scene_ == &kept) return;
    std::unique_ptr<GameObject> owned = object.transform_.detach();
    if (!owned) return;
    object.scene_ = &kept;
    kept.roots_.push_back(std::move(owned));
    object.refreshActive();
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (World* w = World::Current()) w->keep(*object);
}

namespace {
bool visitTree(GameObject& o, const std::function<bool(GameObject&)>& visit, bool includeInactive) {
    if (o.IsDestroying() || (!includeInactive && !o.activeInHierarchy())) return false;
    if (visit(o)) return true;
    Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (visitTree(t.GetChild(i)->gameObject(), visit, includeInactive)) return true;
    return false;
}
}  // namespace

void ForEachObject(const std::function<bool(GameObject&)>& visit, bool includeInactive) {
    World* w = World::Current();
    if (!w) return;
    for (Scene* scene : w->scenes().LoadedScenes())
        for (GameObject* root : scene->roots())
            if (visitTree(*root, visit, includeInactive)) return;
}

GameObject* FindObject(std::string_view nameOrPath, bool includeInactive) {
    World* w = World::Current();
    if (!w) return nullptr;
    for (Scene* scene : w->scenes().LoadedScenes()) {
        GameObject* o = scene->Find(nameOrPath);
        if (o && !o->IsDestroying() && (includeInactive || o->activeInHierarchy())) return o;
    }
    return nullptr;
}

}  // namespace engine
