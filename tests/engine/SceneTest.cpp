// Scene objects and components: life cycle across scene loads, notifications, finding, cloning, destroying.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::World;

// Plays small object trees through real World instances and compares the exact order of component
// callbacks with a written-out list. Recorder turns each life-cycle call into a string in the log
// that g_events points to; the fixture owns that log, and take() empties it between checks so that
// each list covers one stretch of activity. Callbacks caused by a direct call land in the log at
// once, while Start, Update and LateUpdate need a World::Step. A test therefore builds its World
// first, acts, steps, then takes the log. Other tests check lookups, cloning, transforms,
// application events and the Value type by reading results directly.
std::vector<std::string>* g_events = nullptr;

// Records every life-cycle call as "<object>.<call>".
class Recorder : public Component {
public:
    // The default argument lets a Recorder be added without a label; note() then falls back to the
    // object's name.
    explicit Recorder(std::string l = {}) : label(std::move(l)) {}
    // Read at each call rather than fixed at construction, so a label set before the component
    // wakes already shows in its Awake entry.
    std::string label;
    // Lets a test act from inside a frame, for example ask for a scene load or destroy an object
    // in the middle of Update.
    std::function<void(Recorder&)> onUpdate;

protected:
    // Does nothing while no fixture is listening, so a callback outside a test's run cannot write
    // to a log that is gone.
    void note(const char* what) {
        if (g_events) g_events->push_back((label.empty() ? name() : label) + "." + what);
    }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override {
        // Noted before the hook runs, so whatever the hook causes appears after this Update in the
        // log.
        note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
};

// The World is a local of the test body and goes before TearDown, so callbacks made while it is
// torn down still find a live log.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::SetConsole(false);
        // GoogleTest builds a new fixture for each test, so the log starts empty every time.
        g_events = &events;
    }
    // Cleared before the fixture, and the vector inside it, is destroyed.
    void TearDown() override { g_events = nullptr; }
    // Moves the entries out and leaves an empty log, so the next call returns only what happened
    // since this one.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

// Follows one object kept across loads and two scenes that replace each other, with every callback
// in one list. The kept object must show no OnDisable, OnDestroy or second Awake when the scene
// changes.
TEST_F(SceneTest, LifeCycleOrderAcrossASceneChange) {
    World world;
    auto& scenes = world.scenes();
    scenes.SetSource([](const std::string& name, engine::Scene& into) {
        // Refuses before creating anything; the false result is what makes LoadScene("Nowhere")
        // fail at the end of the test.
        if (name != "A" && name != "B") return false;
        GameObject* root = GameObject::Create(name + "root", into);
        root->AddComponent<Recorder>();
        GameObject* child = GameObject::Create(name + "child", &root->transform());
        child->AddComponent<Recorder>();
        return true;
    });
    // Writes into the same log as the callbacks, which fixes the notification's place: after every
    // object of the new scene has woken.
    scenes.OnSceneLoaded([&](engine::Scene& s) { events.push_back("loaded " + s.name()); });

    ASSERT_TRUE(scenes.LoadScene("A"));
    GameObject* manager = GameObject::Create("Manager");
    // Takes the object out of the fate of scene A. Without it, Manager would be torn down with
    // Aroot when B loads.
    engine::DontDestroyOnLoad(manager);
    // The object is already active in a running world, so Awake and OnEnable run inside
    // AddComponent, after "loaded A".
    Recorder* kept = manager->AddComponent<Recorder>();
    EXPECT_EQ(take(),
              (std::vector<std::string>{"Aroot.Awake", "Aroot.OnEnable", "Achild.Awake", "Achild.OnEnable",
                                        "loaded A", "Manager.Awake", "Manager.OnEnable"}));

    world.Step(0.02);
    // Each phase passes over all components before the next one begins: three Starts, then three
    // Updates, then three LateUpdates, not object by object.
    EXPECT_EQ(take(), (std::vector<std::string>{
                          "Aroot.Start", "Achild.Start", "Manager.Start", "Aroot.Update", "Achild.Update",
                          "Manager.Update", "Aroot.LateUpdate", "Achild.LateUpdate", "Manager.LateUpdate"}));

    // A load asked for during Update waits for the end of the frame.
    kept->onUpdate = [&](Recorder& r) {
        // Asked for by the last component to update, yet all three LateUpdates still come before
        // the first OnDisable in the list below.
        engine::SceneManager::Get().LoadScene("B");
        // Drops the hook after one use, so the next frame's Manager.Update does not ask for B
        // again.
        r.onUpdate = nullptr;
    };
    world.Step(0.02);
    // The old scene goes completely before the new one wakes, and each component's OnDisable is
    // followed directly by its own OnDestroy. Manager appears only in the update phases.
    EXPECT_EQ(take(), (std::vector<std::string>{"Aroot.Update", "Achild.Update", "Manager.Update",
                                                "Aroot.LateUpdate", "Achild.LateUpdate", "Manager.LateUpdate",
                                                "Aroot.OnDisable", "Aroot.OnDestroy", "Achild.OnDisable",
                                                "Achild.OnDestroy", "Broot.Awake", "Broot.OnEnable",
                                                "Bchild.Awake", "Bchild.OnEnable", "loaded B"}));
    EXPECT_EQ(scenes.ActiveSceneName(), "B");
    EXPECT_EQ(engine::FindObject("Aroot"), nullptr);
    // The same pointer as before the load: the object was kept, not created again.
    EXPECT_EQ(engine::FindObject("Manager"), manager);

    world.Step(0.02);
    // Manager woke before anything in B, so it now updates first. It has no Start here because it
    // had one in the first frame.
    EXPECT_EQ(take(), (std::vector<std::string>{"Broot.Start", "Bchild.Start", "Manager.Update",
                                                "Broot.Update", "Bchild.Update", "Manager.LateUpdate",
                                                "Broot.LateUpdate", "Bchild.LateUpdate"}));

    // An unknown scene leaves everything where it was.
    EXPECT_FALSE(scenes.LoadScene("Nowhere"));
    // The refused load must not have torn down B on the way, hence also the empty log below.
    EXPECT_EQ(scenes.ActiveSceneName(), "B");
    EXPECT_TRUE(take().empty());
}

// Changes the list of subscribers from inside a notification, the case where a plain loop over the
// list would go wrong.
TEST_F(SceneTest, LoadNotificationsRunInSubscriptionOrder) {
    World world;
    auto& scenes = world.scenes();
    // Accepts any name and creates nothing, so only the notifications matter.
    scenes.SetSource([](const std::string&, engine::Scene&) { return true; });
    std::vector<std::string> calls;
    // Declared ahead of the subscriptions because the third handler captures it by reference and
    // needs the id that the second one returns.
    int second = 0;
    scenes.OnSceneLoaded([&](engine::Scene& s) { calls.push_back("first " + s.name()); });
    second = scenes.OnSceneLoaded([&](engine::Scene& s) { calls.push_back("second " + s.name()); });
    scenes.OnSceneLoaded([&](engine::Scene& s) {
        calls.push_back("third " + s.name());
        // Limits the change to the first load; otherwise the second load would add another "late"
        // handler.
        if (s.name() == "Loading") {
            // Joins for the next load only; removes one that has already run this time.
            scenes.OnSceneLoaded([&](engine::Scene& s2) { calls.push_back("late " + s2.name()); });
            // The second handler has already run for "Loading", so its absence shows only in the
            // next load: first, third, fourth, late.
            scenes.Unsubscribe(second);
        }
    });
    scenes.OnSceneLoaded([&](engine::Scene& s) { calls.push_back("fourth " + s.name()); });

    scenes.LoadScene("Loading");
    scenes.LoadScene("Capter_1");
    // "late" is missing from the first load although it was added during it, and comes last in the
    // second because it subscribed last.
    EXPECT_EQ(calls, (std::vector<std::string>{"first Loading", "second Loading", "third Loading",
                                               "fourth Loading", "first Capter_1", "third Capter_1",
                                               "fourth Capter_1", "late Capter_1"}));
}

// A loading screen that asks for the real scene as soon as it is up. No frame is stepped, so both
// loads must finish within the one outer call.
TEST_F(SceneTest, ALoadAskedForDuringALoadFollowsIt) {
    World world;
    auto& scenes = world.scenes();
    scenes.SetSource([](const std::string& name, engine::Scene& into) {
        GameObject::Create(name + "root", into)->AddComponent<Recorder>();
        return true;
    });
    scenes.OnSceneLoaded([&](engine::Scene& s) {
        events.push_back("loaded " + s.name());
        // The name check ends the chain; without it the notification for Capter_1 would ask for
        // another load in turn.
        if (s.name() == "Loading") engine::SceneManager::Get().LoadScene("Capter_1");
    });
    scenes.LoadScene("Loading");
    // Already the second scene when the outer LoadScene returns.
    EXPECT_EQ(scenes.ActiveSceneName(), "Capter_1");
    // The first scene wakes and is announced before it is torn down, and only then does the second
    // wake. Loadingroot has no Start because no frame ran in between.
    EXPECT_EQ(take(),
              (std::vector<std::string>{"Loadingroot.Awake", "Loadingroot.OnEnable", "loaded Loading",
                                        "Loadingroot.OnDisable", "Loadingroot.OnDestroy",
                                        "Capter_1root.Awake", "Capter_1root.OnEnable", "loaded Capter_1"}));
}

// Separates two kinds of search: paths followed from a known transform see inactive objects, while
// world-wide and by-type searches skip them unless asked.
TEST_F(SceneTest, FindByPathIncludesInactiveObjects) {
    World world;
    GameObject* root = GameObject::Create("UIRoot");
    GameObject* panel = GameObject::Create("Panel", &root->transform());
    GameObject* button = GameObject::Create("Button", &panel->transform());
    GameObject::Create("Label", &button->transform());
    GameObject::Create("Label", &panel->transform());  // a second Label, higher up
    // Turns off the whole branch below: button and labels keep their own active flag but no longer
    // count as active in the hierarchy.
    panel->SetActive(false);

    auto* label = root->transform().Find("Panel/Button/Label");
    ASSERT_NE(label, nullptr);
    // Checks the parent because two objects are called Label; the path must lead to the one under
    // Button, not the one directly under Panel.
    EXPECT_EQ(&label->parent()->gameObject(), button);
    EXPECT_FALSE(label->gameObject().activeInHierarchy());
    EXPECT_TRUE(label->gameObject().activeSelf());
    // A path that breaks off halfway gives null rather than the nearest match.
    EXPECT_EQ(root->transform().Find("Panel/Missing/Label"), nullptr);
    EXPECT_EQ(root->transform().Find("Button"), nullptr);  // not a direct child
    // FindDeep searches all levels, so it reaches the Button that Find by bare name just missed.
    EXPECT_EQ(&root->transform().FindDeep("Button")->gameObject(), button);

    // The default leaves inactive objects out; the true in the next call lets them in.
    EXPECT_EQ(engine::FindObject("UIRoot/Panel/Button"), nullptr);
    EXPECT_EQ(engine::FindObject("UIRoot/Panel/Button", true), button);

    // Adding to an inactive object attaches the component but puts off its Awake until the object
    // first becomes active.
    Recorder* r = button->AddComponent<Recorder>();
    EXPECT_TRUE(take().empty());  // inactive: no Awake yet
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), nullptr);
    // Activating an ancestor is enough to wake the waiting component, and from then on the plain
    // searches find it.
    panel->SetActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"Button.Awake", "Button.OnEnable"}));
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), r);
}

// A component that refers to another object of its tree, to show references move with a copy.
class Link : public Component {
public:
    // Not owned. Points into the same tree, so a copy needs Remap to point at its own door instead
    // of the template's.
    GameObject* target = nullptr;
    int value = 0;
    // Becomes true only if children are already attached when Awake runs, which proves that a
    // clone is woken after its whole tree is built.
    bool sawChildAtAwake = false;
    // The fallback of -1 differs from the initial 0, so a missing key and a call that never
    // happened can be told apart.
    void ReadFields(const engine::Value& fields) override { value = fields.GetInt("value", -1); }
    // Swaps the pointer to the original for the pointer to its copy, using the map of the clone
    // operation.
    void Remap(const engine::CloneMap& map) override { target = map.Map(target); }

protected:
    void Awake() override { sawChildAtAwake = transform().childCount() > 0; }
};

// Builds a template from registered types, clones it under a moved parent, and checks that fields,
// inner references and placement came across while the template itself stayed asleep.
TEST_F(SceneTest, InstantiateCopiesATemplateTreeAndWakesItWhole) {
    engine::ComponentRegistry::Register<Link>("Link");
    engine::ComponentRegistry::Register<Recorder>("Recorder");
    World world;
    engine::Scene templates("templates");  // never loaded: its objects never wake
    GameObject* prefab = GameObject::Create("Room", templates);
    // Create attaches the component to the object and hands it the fields through ReadFields,
    // which is where the 7 comes from. The cast relies on "Link" being registered for exactly this
    // type.
    auto* link = static_cast<Link*>(engine::ComponentRegistry::Create(
        "Link", *prefab, engine::Value::MakeObject({{"value", engine::Value::Number(7, "7")}})));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->TypeName(), "Link");
    GameObject* door = GameObject::Create("Door", &prefab->transform());
    door->transform().SetLocalPosition({1, 0, 0});
    // The template sleeps, so nothing is logged under the object's name before the label is set.
    door->AddComponent<Recorder>()->label = "door";
    link->target = door;
    EXPECT_FALSE(link->sawChildAtAwake);
    EXPECT_TRUE(take().empty());
    // An unregistered name gives null instead of a component.
    EXPECT_EQ(engine::ComponentRegistry::Create("NoSuchType", *prefab), nullptr);

    GameObject* parent = GameObject::Create("Campus");
    parent->transform().SetPosition({10, 0, 0});
    GameObject* copy = engine::Instantiate(*prefab, &parent->transform());
    ASSERT_NE(copy, nullptr);
    // Only the root's name gets the suffix; the child is still found as "Door" further down.
    EXPECT_EQ(copy->name(), "Room(Clone)");
    auto* copiedLink = copy->GetComponent<Link>();
    ASSERT_NE(copiedLink, nullptr);
    EXPECT_EQ(copiedLink->value, 7);
    EXPECT_TRUE(copiedLink->sawChildAtAwake);
    GameObject* copiedDoor = &copy->transform().Find("Door")->gameObject();
    // The copy refers to its own door, and the next check shows that remapping left the template's
    // reference alone.
    EXPECT_EQ(copiedLink->target, copiedDoor);
    EXPECT_EQ(link->target, door);
    EXPECT_EQ(copiedDoor->GetComponent<Recorder>()->label, "door");
    // The parent stands at x = 10, the room adds 0 and the door 1, which gives 11.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copiedDoor->transform().position(), glm::vec3(11, 0, 0), 1e-5f)));
    // A single pair of entries: the copied door woke once, and the template's door did not wake at
    // all.
    EXPECT_EQ(take(), (std::vector<std::string>{"door.Awake", "door.OnEnable"}));
    // Finds the copy, not the template, although both hold a Link.
    EXPECT_EQ(engine::FindObjectOfType<Link>(), copiedLink);
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndRefsTurnNull) {
    World world;
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>();
    GameObject* b = GameObject::Create("b", &a->transform());
    b->AddComponent<Recorder>();
    GameObject* c = GameObject::Create("c");
    Recorder* rc = c->AddComponent<Recorder>();
    // Gets Awake and Start out of the way; the log is then thrown away so that the next list holds
    // only the frame with the destroy.
    world.Step(0.1);
    take();

    engine::Ref<GameObject> ra(a), rb(b);
    // c woke last and so updates last: a and b have already had their Update this frame when they
    // are destroyed, and only their LateUpdate is lost.
    rc->onUpdate = [&](Recorder&) { engine::Destroy(a); };
    world.Step(0.1);
    // a and b skip Update once destroyed; they go at the end of the frame, parent first.
    EXPECT_EQ(take(), (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "c.LateUpdate",
                                                "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(ra);
    // b was never named in a Destroy call; it goes because its parent does.
    EXPECT_FALSE(rb);
    // Tells a reference whose object has died from one that was simply never set.
    EXPECT_TRUE(ra.Expired());

    // A delayed destroy of a component: the object stays.
    rc->onUpdate = nullptr;
    // With steps of 0.1 the component outlives 0.1 and 0.2 and is gone once 0.3 passes the 0.25
    // delay.
    engine::Destroy(rc, 0.25);
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_NE(c->GetComponent<Recorder>(), nullptr);
    world.Step(0.1);
    EXPECT_EQ(c->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(take().back(), "c.OnDestroy");
}

// A final component type is looked up by its exact type: it must still find only that type, skip one
// being destroyed, and leave the lookups by a base class (or a type the object lacks) as they were.
class Marker final : public Recorder {
public:
    using Recorder::Recorder;
};
// Never added to any object here; it serves the lookup that must find nothing although its sibling
// Marker and its base are present.
class OtherMarker final : public Recorder {};

// The object holds a plain Recorder and two Markers, so a lookup that confused base and final type
// would return the wrong pointer.
TEST_F(SceneTest, LookupsByAFinalTypeFindOnlyThatType) {
    World world;
    GameObject* a = GameObject::Create("a");
    Recorder* plain = a->AddComponent<Recorder>("plain");
    Marker* first = a->AddComponent<Marker>("first");
    Marker* second = a->AddComponent<Marker>("second");
    GameObject* child = GameObject::Create("child", &a->transform());
    Marker* inChild = child->AddComponent<Marker>("child");
    GameObject* lone = GameObject::Create("lone");
    lone->AddComponent<Recorder>();

    EXPECT_EQ(a->GetComponent<Marker>(), first);
    // Every Marker is a Recorder too; the plain one wins because it was added first.
    EXPECT_EQ(a->GetComponent<Recorder>(), plain);
    EXPECT_EQ(a->GetComponent<OtherMarker>(), nullptr);
    EXPECT_EQ(lone->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(a->GetComponents<Marker>(), (std::vector<Marker*>{first, second}));
    // The object's own components come first, then those of its children.
    EXPECT_EQ(a->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{first, second, inChild}));
    // The search upwards begins at the object itself, not at its parent.
    EXPECT_EQ(child->GetComponentInParent<Marker>(), inChild);
    // No Step follows, so the component is still waiting for the end of the frame; lookups must
    // pass over it already.
    engine::Destroy(first);
    EXPECT_EQ(a->GetComponent<Marker>(), second);
    engine::Destroy(second);
    // With both Markers of the object marked for destruction, the search goes on to the child.
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), inChild);
}

// Covers a component added in the middle of Update and one that is disabled before its first
// frame; both must get Start just ahead of their first Update.
TEST_F(SceneTest, StartRunsBeforeTheFirstUpdateOnlyWhileEnabled) {
    World world;
    GameObject* o = GameObject::Create("o");
    Recorder* spawner = o->AddComponent<Recorder>("spawner");
    Recorder* late = nullptr;
    spawner->onUpdate = [&](Recorder& r) {
        // Adds the second component once. It wakes at once but gets no Update or LateUpdate in
        // that frame; its Start opens the next one.
        if (!late) {
            late = r.gameObject().AddComponent<Recorder>("late");
        }
    };
    auto* sleeper = o->AddComponent<Recorder>("sleeper");
    // Awake and OnEnable have already run at this point, so only OnDisable is logged and Start
    // stays owed.
    sleeper->SetEnabled(false);
    world.Step(0.1);
    world.Step(0.1);
    // OnEnable runs at once; the owed Start comes in the next step, before any Update.
    sleeper->SetEnabled(true);
    world.Step(0.1);
    EXPECT_EQ(take(), (std::vector<std::string>{
                          "spawner.Awake", "spawner.OnEnable", "sleeper.Awake", "sleeper.OnEnable",
                          "sleeper.OnDisable", "spawner.Start", "spawner.Update", "late.Awake",
                          "late.OnEnable", "spawner.LateUpdate", "late.Start", "spawner.Update",
                          "late.Update", "spawner.LateUpdate", "late.LateUpdate",
                          // updates go in the order the components woke
                          "sleeper.OnEnable", "sleeper.Start", "spawner.Update", "sleeper.Update",
                          "late.Update", "spawner.LateUpdate", "sleeper.LateUpdate", "late.LateUpdate"}));
}

// The parent is moved, turned and scaled, so a conversion that forgot one of the three would give
// a wrong local position.
TEST_F(SceneTest, SetParentKeepsWorldPlacementOrLocalValues) {
    World world;
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({10, 0, 0});
    a->transform().SetLocalEulerAngles({0, 90, 0});
    a->transform().SetLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({10, 0, 4});

    b->transform().SetParent(&a->transform(), true);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b->transform().position(), glm::vec3(10, 0, 4), 1e-4f)));
    // The offset from a to b is (0, 0, 4). Undoing the 90 degree turn makes it (-4, 0, 0), and
    // dividing by the scale of 2 gives (-2, 0, 0).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b->transform().localPosition(), glm::vec3(-2, 0, 0), 1e-4f)));
    // The parent's scale of 2 is cancelled by a local scale of one half.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b->transform().lossyScale(), glm::vec3(1), 1e-4f)));

    b->transform().SetParent(nullptr, false);
    // Keeping local values means the old (-2, 0, 0) is now read as a world position, so the object
    // jumps.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b->transform().position(), glm::vec3(-2, 0, 0), 1e-4f)));
    // Without a parent the object is a root of the active scene.
    EXPECT_EQ(b->scene(), &world.scenes().ActiveScene());

    // Moving under its own child is refused.
    b->transform().SetParent(&a->transform());
    a->transform().SetParent(&b->transform());
    // Accepting the move would close a loop of parents; instead a stays a root.
    EXPECT_EQ(a->transform().parent(), nullptr);

    // The angles keep clear of 90 degrees, where several Euler triples can describe the same
    // rotation and the round trip would not be unique.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(engine::QuatToEuler(engine::EulerToQuat({30, 45, 60})),
                                           glm::vec3(30, 45, 60), 1e-3f)));
}

// World placements follow every change above them, whichever parts were read in between: a change skips
// the children when none of them has computed its placement since they were last marked.
TEST_F(SceneTest, WorldPlacementFollowsAncestorsReadOrNot) {
    World world;
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    GameObject* other = GameObject::Create("other", &root->transform());
    mid->transform().SetLocalPosition({0, 1, 0});
    leaf->transform().SetLocalPosition({0, 0, 1});
    // Placements are float products of several transforms, so they are compared with a small
    // tolerance.
    auto near = [](glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-5f)); };

    EXPECT_TRUE(near(leaf->transform().position(), {0, 1, 1}));
    root->transform().SetLocalPosition({5, 0, 0});  // leaf was read: the change reaches it
    root->transform().SetLocalPosition({6, 0, 0});  // a second change in a row
    EXPECT_TRUE(near(leaf->transform().position(), {6, 1, 1}));
    // Read here for the first time, after both changes to the root.
    EXPECT_TRUE(near(other->transform().position(), {6, 0, 0}));

    mid->transform().SetLocalPosition({0, 2, 0});  // only the middle changes, then the root
    root->transform().SetLocalPosition({7, 0, 0});
    // Each level adds one part: 7 from the root, 2 from the middle, 1 from the leaf itself.
    EXPECT_TRUE(near(leaf->transform().position(), {7, 2, 1}));

    // A part read under one parent and moved under another follows its new parent.
    leaf->transform().SetParent(&other->transform(), false);
    // Local values are kept, so the leaf's z of 1 now sits on other, which is at the origin of a
    // root at x = 7.
    EXPECT_TRUE(near(leaf->transform().position(), {7, 0, 1}));
    other->transform().SetLocalPosition({0, 0, 3});
    EXPECT_TRUE(near(leaf->transform().position(), {7, 0, 4}));
    // The former parent must no longer have any effect, so the expected position does not change.
    mid->transform().SetLocalPosition({0, 9, 0});
    EXPECT_TRUE(near(leaf->transform().position(), {7, 0, 4}));
}

struct FocusWatcher : Component {
    std::vector<std::string> seen;
    void OnApplicationFocus(bool focus) override { seen.push_back(focus ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

// Sends two events by hand, then lets a headless run end by itself, and checks who heard what.
TEST_F(SceneTest, AppEventsReachActiveComponentsAndAHeadlessRunEndsWithBlurAndQuit) {
    engine::AppOptions options;
    options.headless = true;
    options.runFor = 1;
    engine::App app(options);
    World world(app);
    auto* active = GameObject::Create("SaveMgr")->AddComponent<FocusWatcher>();
    active->SetEnabled(false);  // disabled components hear them too
    GameObject* hidden = GameObject::Create("hidden");
    auto* inactive = hidden->AddComponent<FocusWatcher>();
    // An inactive object hears nothing, neither the events sent by hand nor those of the run.
    hidden->SetActive(false);
    world.SendAppEvent(engine::AppEvent::FocusLost);
    world.SendAppEvent(engine::AppEvent::FocusGained);
    EXPECT_EQ(app.Run(), 0);
    // The first two entries come from the explicit calls, the last two from the end of Run.
    EXPECT_EQ(active->seen, (std::vector<std::string>{"blur", "focus", "blur", "quit"}));
    EXPECT_TRUE(inactive->seen.empty());
}

TEST(Value, TypedGettersFallBackToDefaults) {
    engine::Value v;
    v.Set("name", "Door")
        .Set("count", engine::Value::Number(3, "3"))
        .Set("big", engine::Value::Number(0, "12345678901234567"));
    v.Set("pos", engine::Value::MakeArray({1.5, 2.0}));
    v.Set("on", true);
    EXPECT_EQ(v.GetString("name"), "Door");
    EXPECT_EQ(v.GetInt("count"), 3);
    // The key exists but holds a string, so the default is returned just as for a missing key.
    EXPECT_EQ(v.GetInt("name", -1), -1);
    // Read from the number's text, not from the double 0 given with it. The value lies above 2^53
    // and is odd, so a double could not hold it exactly.
    EXPECT_EQ(v.GetInt64("big"), 12345678901234567LL);
    // The array has only two entries; the third coordinate is taken from the default.
    EXPECT_EQ(v.GetVec3("pos", {0, 0, 9}), glm::vec3(1.5f, 2.0f, 9.0f));
    EXPECT_TRUE(v.GetBool("on"));
    // Looking up missing keys and indexes can be chained without a check at each step, and the
    // JSON below shows that it adds no members.
    EXPECT_FALSE(v["missing"]["deeper"][3].GetBool("x"));
    v.Set("count", 4);  // replaced in place: order kept
    EXPECT_EQ(v.Members()[1].first, "count");
    // Members keep their insertion order, the long number keeps all its digits, and the whole
    // double 2.0 is written as 2.
    EXPECT_EQ(v.ToJson(), R"({"name":"Door","count":4,"big":12345678901234567,"pos":[1.5,2],"on":true})");
}

}  // namespace
