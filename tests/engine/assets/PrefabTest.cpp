// Prefab and scene data to objects: fields reach components before Awake, templates never wake,
// scenes come from their bundles, and JSON numbers keep their text.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/assets/BundleSceneSource.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Packer.h"
#include "engine/assets/PrefabTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Remembers its fields and whether Awake saw them.
class Door : public Component {
public:
    int width = 0;
    std::string colour;
    // No prefab here sets a width of -1, so a reading of -1 means Awake has not run, while 0 would
    // mean that it ran before the fields arrived.
    int widthAtAwake = -1;
    // Shared by all doors, templates included, so a test can tell that something woke without
    // holding a pointer to it. It outlives a single test, which is why SetUp puts it back to 0.
    static inline int awakes = 0;
    void ReadFields(const Value& f) override {
        width = f.GetInt("width");
        colour = f.GetString("colour");
    }

protected:
    // Takes a copy of the width at this moment. Were ReadFields called only after Awake, width
    // would still end up as 3 but widthAtAwake would stay at the default 0, and the tests compare
    // the second one.
    void Awake() override {
        widthAtAwake = width;
        ++awakes;
    }
};

// Packs several cases into one text: a comment inside the JSON, a component type that nobody
// registered, and an inactive Frame whose child Hinge carries no flag of its own.
const char* kDoorPrefab = R"({
  // comments are allowed
  "name": "DoorPrefab", "tag": "Door",
  "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [{"type": "Door", "fields": {"width": 3, "colour": "red"}}, {"type": "NoSuchType"}],
  "children": [{"name": "Frame", "active": false, "children": [{"name": "Hinge"}]}]
})";

class PrefabTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::SetConsole(false);
        // The string is what the "type" entries in the JSON refer to, so it must match them
        // exactly. SetUp runs before each test of the fixture, so the same name may be registered
        // repeatedly in one process.
        ComponentRegistry::Register<Door>("Door");
        Door::awakes = 0;
    }
};

}  // namespace

TEST(JsonValue, KeepsNumberTextAndStructure) {
    Value v;
    std::string error;
    // The text also has commas before both closing braces at its end, so this shows that trailing
    // commas are accepted.
    ASSERT_TRUE(assets::ParseJson(
        R"({"a": [1.50, 12345678901234567890, -2e3], "b": {"c": null, "d": "x",},})", v, error))
        << error;
    EXPECT_EQ(v["a"][0].RawNumber(), "1.50");
    // This number is above the signed 64-bit maximum of 9223372036854775807 and a double would
    // round it, so it survives only because the value keeps the digits as written.
    EXPECT_EQ(v["a"][1].RawNumber(), "12345678901234567890");
    EXPECT_DOUBLE_EQ(v["a"][2].AsDouble(), -2000);
    EXPECT_TRUE(v["b"]["c"].IsNull());
    EXPECT_EQ(v["b"].GetString("d"), "x");
    // The array is never closed. The parse must return false and say in the error at which offset
    // it gave up.
    EXPECT_FALSE(assets::ParseJson("[1, 2", v, error));
    EXPECT_NE(error.find("offset"), std::string::npos);
}

TEST_F(PrefabTest, TemplateHoldsTheTreeAndInstancesWakeWithTheirFields) {
    World world;
    std::string error;
    auto t = assets::PrefabTemplate::FromText("DoorPrefab", kDoorPrefab, error);
    ASSERT_TRUE(t) << error;
    GameObject& root = t->Root();
    EXPECT_EQ(root.tag(), "Door");
    EXPECT_EQ(root.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(root.transform().localScale(), glm::vec3(2));
    // Find takes a path with slashes and also walks through inactive objects, since Frame is
    // switched off in the prefab.
    ASSERT_TRUE(root.transform().Find("Frame/Hinge"));
    EXPECT_FALSE(root.transform().Find("Frame")->gameObject().activeSelf());
    ASSERT_TRUE(root.GetComponent<Door>());
    EXPECT_EQ(root.componentCount(), 1);  // the unknown type was left out
    EXPECT_EQ(Door::awakes, 0);           // templates never wake

    // The counter stood at 0 after the template was built, so the single wake counted below
    // belongs to the copy.
    GameObject* copy = Instantiate(root);
    ASSERT_TRUE(copy);
    EXPECT_EQ(Door::awakes, 1);
    EXPECT_EQ(copy->GetComponent<Door>()->widthAtAwake, 3);
    EXPECT_EQ(copy->GetComponent<Door>()->colour, "red");
    EXPECT_TRUE(copy->activeInHierarchy());
    // Hinge is active itself; it counts as inactive in the hierarchy because its parent Frame was
    // copied with its flag off.
    EXPECT_FALSE(copy->transform().Find("Frame/Hinge")->gameObject().activeInHierarchy());
}

TEST_F(PrefabTest, ScenesLoadByNameFromTheirBundles) {
    testutil::TempDir dir;
    dir.Write("content/scenes/Capter_9.json", R"({"name": "Capter_9", "objects": [
        {"name": "Campus", "components": [{"type": "Door", "fields": {"width": 7}}],
         "children": [{"name": "Route_1", "children": [{"name": "P0"}, {"name": "P1"}]}]},
        {"name": "Main Camera", "tag": "MainCamera"}]})");
    assets::PackOptions o;
    o.contentRoots = {dir / "content"};
    o.outDir = dir / "bundles";
    // The scene source below is made with the same 5, so the packer and the reader agree on the
    // prefix length.
    o.prefixLength = 5;
    ASSERT_TRUE(assets::Pack(o).Ok());

    World world;
    std::string folder = (dir / "bundles").string() + "/";
    // The lambda holds a reference to folder, not a copy, so the string has to stay alive for as
    // long as scenes are loaded through this source.
    world.scenes().SetSource(assets::MakeBundleSceneSource([&] { return folder; }, 5));
    std::vector<std::string> loaded;
    world.scenes().OnSceneLoaded([&](Scene& s) { loaded.push_back(s.name()); });
    // The callback has run by the time LoadScene returns, as the list of loaded names is checked
    // straight afterwards with no step of the world between.
    ASSERT_TRUE(world.scenes().LoadScene("Capter_9"));
    EXPECT_EQ(loaded, std::vector<std::string>{"Capter_9"});
    Scene& scene = world.scenes().ActiveScene();
    ASSERT_EQ(scene.rootCount(), 2);
    EXPECT_EQ(scene.Find("Campus/Route_1")->transform().childCount(), 2);
    EXPECT_EQ(scene.Find("Campus")->GetComponent<Door>()->widthAtAwake, 7);
    EXPECT_EQ(scene.Find("Main Camera")->tag(), "MainCamera");

    // A scene that is missing, or whose bundle is damaged, fails the load and keeps the current one.
    EXPECT_FALSE(world.scenes().LoadScene("Capter_8"));
    // Cuts the bundle to its first 20 bytes. The file name is in lower case although the scene is
    // asked for as Capter_9. The same scene loaded a moment ago, so the refusal also shows that
    // the second load goes back to the file.
    std::filesystem::resize_file(dir / "bundles/capter_9", 20);
    EXPECT_FALSE(world.scenes().LoadScene("Capter_9"));
    EXPECT_EQ(world.scenes().ActiveSceneName(), "Capter_9");
}

TEST_F(PrefabTest, BuiltInResourcesShipBesideTheBinary) {
    World world;
    // The folder is set on the class itself and not on the world, so it stays in force after this
    // test.
    assets::Resources::SetFolder(QM_BINARY_DIR "/src/app/Resources");
    for (const char* name : {"UIRoot", "Manager"}) {
        EXPECT_TRUE(assets::Resources::Exists(name));
        GameObject* o = assets::Resources::Instantiate(name);
        ASSERT_TRUE(o) << name;
        EXPECT_EQ(o->name(), std::string(name) + "(Clone)");
    }
    EXPECT_FALSE(assets::Resources::Exists("NoSuchResource"));
    // An unknown name gives a null pointer, so callers can test the result without asking Exists
    // first.
    EXPECT_FALSE(assets::Resources::Instantiate("NoSuchResource"));
}

TEST_F(PrefabTest, PrefabReferencesCopyTheTemplateWithOverrides) {
    testutil::TempDir dir;
    dir.Write("content/prefabs/Desk.json",
              R"({"name": "Desk", "tag": "Desk", "transform": {"scale": [2, 2, 2]},
        "components": [{"type": "Door", "fields": {"width": 1}}], "children": [{"name": "Chair"}]})");
    dir.Write("content/prefabs/Row.json", R"({"name": "Row", "children": [
        {"prefab": "Desk", "name": "Desk_1", "transform": {"position": [1, 0, 0]}},
        {"prefab": "Desk", "name": "Desk_2", "transform": {"position": [2, 0, 0]}, "active": false}]})");
    // Refers to itself, so expanding it without a stop would never end.
    dir.Write("content/prefabs/Loop.json", R"({"name": "Loop", "children": [{"prefab": "Loop"}]})");
    // The first entry overrides the position of Row and adds a child and a component to it; the
    // other two entries can't be resolved in full.
    dir.Write("content/scenes/Hall.json", R"({"name": "Hall", "objects": [
        {"prefab": "Row", "transform": {"position": [0, 0, 5]}, "children": [{"name": "Extra"}],
         "components": [{"type": "Door", "fields": {"width": 9}}]},
        {"prefab": "Nowhere", "name": "Gap"},
        {"prefab": "Loop"}]})");
    assets::PackOptions o;
    o.contentRoots = {dir / "content"};
    o.outDir = dir / "bundles";
    ASSERT_TRUE(assets::Pack(o).Ok());

    World world;
    std::string folder = (dir / "bundles").string() + "/";
    auto folderFn = [&] { return folder; };
    world.scenes().SetSource(assets::MakeBundleSceneSource(folderFn, 0));
    // The resolver is set globally, outside the world, and through folderFn it refers to the local
    // folder string.
    assets::SetPrefabResolver(assets::MakeBundlePrefabResolver(folderFn, 0));
    ASSERT_TRUE(world.scenes().LoadScene("Hall"));
    Scene& hall = world.scenes().ActiveScene();
    // The references to Nowhere and Loop still count as roots, so one bad entry does not shift the
    // positions of the others.
    ASSERT_EQ(hall.rootCount(), 3);
    GameObject* row = hall.GetRoot(0);
    // The reference gives no name, so the prefab's own is used, and without the "(Clone)" that
    // Resources::Instantiate appends.
    EXPECT_EQ(row->name(), "Row");
    EXPECT_EQ(row->transform().localPosition(), glm::vec3(0, 0, 5));
    // Row has no Door in its own file. The one found here comes from the reference in the scene,
    // and its fields too were read before Awake.
    EXPECT_EQ(row->GetComponent<Door>()->widthAtAwake, 9);
    EXPECT_TRUE(row->transform().Find("Extra"));
    GameObject& desk1 = row->transform().Find("Desk_1")->gameObject();
    EXPECT_EQ(desk1.tag(), "Desk");
    EXPECT_EQ(desk1.transform().localScale(), glm::vec3(2));
    // Overrides work key by key: Row gives only a position, so Desk_1 sits at (1, 0, 0) and still
    // has the scale of 2 from Desk.
    EXPECT_EQ(desk1.transform().localPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(desk1.GetComponent<Door>()->widthAtAwake, 1);
    EXPECT_TRUE(desk1.transform().Find("Chair"));
    EXPECT_FALSE(row->transform().Find("Desk_2")->gameObject().activeSelf());
    // A missing prefab leaves an empty object where it was; a prefab inside itself stops.
    EXPECT_EQ(hall.GetRoot(1)->name(), "Gap");
    EXPECT_EQ(hall.GetRoot(1)->transform().childCount(), 0);
    EXPECT_EQ(hall.GetRoot(2)->name(), "Loop");
    // Takes the resolver away before folder goes out of scope, since its lambda would otherwise
    // refer to a dead string in later tests.
    assets::SetPrefabResolver(nullptr);
}
