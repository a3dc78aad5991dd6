// The world: owns the scenes and drives every frame of objects, components, timers and tweens.
#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class App;
class CloneMap;
class Component;
class GameObject;
class Transform;
class Scheduler;
class MainThreadQueue;
class TweenManager;
class Scene;
struct FrameInfo;
enum class AppEvent;

// One World per process (tests make their own); the newest one is Current(). Constructed with an App
// it steps on every App frame and the App's time scale is the time scale; without one, call Step().
//
// Order of one frame:
//   1. time: deltaTime = unscaledDeltaTime x timeScale, time and unscaledTime advance;
//   2. the main-thread queue: actions posted by other threads, and delayed ones now due;
//   3. start pass: Start for every component enabled since the last pass that has not started,
//      in the order they were enabled (also those enabled by another Start in this pass);
//   4. Update of every started, enabled, active component, in the order they first woke;
//      components added during this pass wait for the next frame;
//   5. delayed and repeating invocations that are due, then routines waiting on seconds or the next
//      frame, then one-shot timers and per-frame streams;
//   6. LateUpdate, same order and rules as Update;
//   7. tweens advance (scaled or unscaled time each), completions and callbacks run;
//   8. routines waiting for the end of the frame;
//   9. deferred destroys due now (OnDisable, OnDestroy, free), repeated for destroys they cause;
//  10. a scene load requested during the frame (see SceneManager).
class World {
public:
    World();
    explicit World(App& app);
    ~World();  // destroys every object of the loaded scenes, with callbacks
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current_; }

    // One frame of `unscaledDelta` real seconds.
    void Step(double unscaledDelta);
    // Passes an application event (focus, pause, quit) to the components; the App's events come here.
    void SendAppEvent(AppEvent event);
    bool InFrame() const { return inFrame_; }
    long long frameCount() const { return frameCount_; }

    double time() const { return time_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // With an App this is the App's time scale (the --time-scale flag's, until the game sets it).
    double timeScale() const;
    void SetTimeScale(double scale);  // negative values are taken as 0

    SceneManager& scenes() { return *scenes_; }
    Scheduler& scheduler() { return *scheduler_; }
    // Hand this to worker threads before they start; posting is safe from any thread.
    MainThreadQueue& mainThread() { return *mainThread_; }
    TweenManager& tweens() { return *tweens_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend void Destroy(GameObject*, double);
    friend void Destroy(Component*, double);
    friend void DestroyImmediate(GameObject*);
    friend void DestroyImmediate(Component*);
    friend void DontDestroyOnLoad(GameObject*);
    friend GameObject* Instantiate(const GameObject&, Transform*, bool);
    friend GameObject* Instantiate(const GameObject&, const glm::vec3&, const glm::quat&, Transform*);

    struct PendingDestroy {
        double at;
        Ref<GameObject> object;
        Ref<Component> component;
    };

    void registerComponent(Component& c);
    void unregisterComponent(Component& c);
    // The components that are enabled on active objects, by update slot: the update passes walk only
    // these, so a campus full of inactive figure parts costs nothing per frame.
    void startRunning(Component& c);
    struct PlainComponent;
    struct RunList;
    void stopRunning(Component& c);
    // Whether the component's type has an Update (a LateUpdate) of its own: only then is it in that list.
    static bool ownsUpdate(Component& c);
    static bool ownsLateUpdate(Component& c);
    void setResumeAt(Component& c, long long frame);
    void setLateSuspended(Component& c, bool suspended);
    // How many update passes have given `slot` its turn so far, this frame's included once it is past.
    long long turnsOf(int slot) const;
    static void addRunning(RunList& list, Component& c, long long resumeAt);
    static void removeRunning(RunList& list, Component& c);
    static void compactRunning(RunList& list);
    void runPass(RunList& list, bool late);
    void queueStart(Component& c);
    void runStarts();
    void compact();
    void runDestroys();
    void queueDestroy(GameObject* object, Component* component, double delay);
    void destroyObjectNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void destroyRoots(Scene& scene);
    void keep(GameObject& object);
    static std::unique_ptr<GameObject> cloneTree(const GameObject& original, CloneMap& map,
                                                 std::vector<Component*>& copies);
    static GameObject* instantiate(const GameObject& original, Transform* parent, bool worldPositionStays,
                                   const glm::vec3* position, const glm::quat* rotation);

    // Read by every update that asks for the frame's time: inline, not a call.
    inline static World* current_ = nullptr;
    App* app_ = nullptr;
    int appListener_ = 0;
    int appEvents_ = 0;
    World* previous_ = nullptr;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<TweenManager> tweens_;
    bool inFrame_ = false;
    bool closing_ = false;  // in the destructor: no more scene loads
    long long frameCount_ = 0;
    double time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0;
    double timeScale_ = 1.0;
    // The update pass in progress (slot of the component being updated, -1 outside the pass) and the
    // last frame whose pass is over.
    int passSlot_ = -1;
    long long passDone_ = 0;
    // Skipped updates hold for one frame step: a new step (or drawn frames) calls them all again.
    double skipDelta_ = 0;
    bool skipDrawn_ = false;
    bool wakeSkipped_ = false;
    std::vector<Component*> updates_;
    size_t holes_ = 0;
    // The running components whose type has an Update (or a LateUpdate) of its own, sorted by slot: a
    // pass walks only its own list, so renderers and widgets with neither cost nothing per frame.
    struct Running {
        int slot;
        Component* component;  // null: stopped since the last compaction
        long long resumeAt;    // the first frame whose update pass calls it again (see SkipUpdates);
                               // a stopped entry rests suspended, so one compare passes over it
    };
    struct RunList {
        std::vector<Running> entries;
        size_t holes = 0;
        unsigned long long inserts = 0;
        // Counts entries that may have woken (resumed, restarted) since: a pass that has looked ahead
        // looks again.
        unsigned long long wakes = 0;
    };
    RunList updaters_, lateUpdaters_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<PendingDestroy> destroys_;
};

}  // namespace engine
