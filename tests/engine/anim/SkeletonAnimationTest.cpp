// The skeletal-animation player: queues and callbacks in order, events per loop, skins, bones, data errors,
// and the pieces a skeleton draws itself.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

using namespace engine;

namespace {

// Times are in seconds. Translate keys read time, x, y, so "unlocking" lifts the lid by 2 in y
// while turning it 90 degrees. Events sit at the midpoint of each animation, which keeps them
// clear of start and completion.
constexpr const char* kRelic = R"({
  "bones": ["lid"],
  "skins": {"default": ["gem_blue"], "gold": ["gem_gold"]},
  "animations": {
    "unlocking": {"duration": 0.5, "events": [{"time": 0.25, "name": "flash", "int": 3}],
                  "bones": {"lid": {"rotate": [[0, 0], [0.5, 90]], "translate": [[0, 0, 0], [0.5, 0, 2]]}}},
    "again": {"duration": 0.2, "events": [{"time": 0.1, "name": "sparkle"}],
              "bones": {"lid": {"scale": [[0, 1, 1], [0.2, 2, 2]]}}}
  }
})";

// Gives each test its own world holding a lid with two gems, a player on the root and a log of the
// player's callbacks in the order they fire.
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GameObject::Create takes no world argument, so the world is made before any object.
        world = std::make_unique<World>();
        std::string error;
        data = SkeletonData::FromJson("relic", kRelic, error);
        ASSERT_TRUE(data) << error;
        root = GameObject::Create("MagicRelicOpenAnim");
        lid = GameObject::Create("lid", &root->transform());
        // A setup position other than zero lets a test tell an offset added to it from one that
        // overwrites it.
        lid->transform().SetLocalPosition({1, 0, 0});
        gemBlue = GameObject::Create("gem_blue", &lid->transform());
        gemGold = GameObject::Create("gem_gold", &lid->transform());
        anim = root->AddComponent<SkeletonAnimation>();
        anim->SetSkeletonData(data);
        // Callbacks are hooked up before any animation is set, so the log holds the first start
        // too.
        anim->onStart = [this](TrackEntry& e) { log.push_back("start " + e.animationName); };
        anim->onComplete = [this](TrackEntry& e) { log.push_back("complete " + e.animationName); };
        anim->onEnd = [this](TrackEntry& e) { log.push_back("end " + e.animationName); };
        anim->onEvent = [this](TrackEntry&, const SkeletonEvent& ev) { log.push_back("event " + ev.name); };
    }
    void Run(double seconds, double step = 0.02) {
        // The 1e-9 margin keeps rounding in the summed steps from adding an extra step when t ends
        // a hair below the target.
        for (double t = 0; t < seconds - 1e-9; t += step) world->Step(step);
    }
    std::unique_ptr<World> world;
    SkeletonDataPtr data;
    GameObject *root = nullptr, *lid = nullptr, *gemBlue = nullptr, *gemGold = nullptr;
    SkeletonAnimation* anim = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(SkeletonTest, QueuedAnimationFollowsWithCallbacksInOrder) {
    auto first = anim->SetAnimation(0, "unlocking", false);
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->AnimationEnd(), 0.5f);
    anim->AddAnimation(0, "again", true, 0);
    Run(0.92);  // unlocking ends at 0.5; two loops of again (0.2 each) complete by 0.9
    // "again" starts at 0.5, so its sparkles fall at 0.6 and 0.8 and its completions at 0.7 and
    // 0.9. The next sparkle is due at 1.0, past the run.
    std::vector<std::string> want = {"start unlocking", "event flash",   "complete unlocking",
                                     "end unlocking",   "start again",   "event sparkle",
                                     "complete again",  "event sparkle", "complete again"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(anim->GetCurrent(0)->animationName, "again");
    // Replacing the looping entry ends it.
    log.clear();
    anim->SetAnimation(0, "unlocking", false);
    // No step has run since the call, so the replaced entry's end is reported at once while the
    // new entry's start is not yet in the log.
    EXPECT_EQ(log, std::vector<std::string>{"end again"});
}

TEST_F(SkeletonTest, EntryCallbacksDelaysAndRewind) {
    int completes = 0;
    auto e = anim->AddAnimation(1, "unlocking", false, 0.3f);  // empty track: waits 0.3 s
    e->Complete = [&](TrackEntry&) { ++completes; };
    Run(0.2);
    EXPECT_TRUE(log.empty());
    // The clock reaches 0.9 s here: 0.3 s of waiting, then the 0.5 s animation, finished at about
    // 0.8 s.
    Run(0.7);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(e->IsComplete());
    Run(1);
    EXPECT_EQ(completes, 1);  // a finished non-looping entry completes once and holds its pose
    EXPECT_NEAR(lid->transform().localEulerAngles().z, 90, 1e-3);
    anim->Rewind(1);
    // A rewound entry plays at once. Were the 0.3 s delay waited out again, this run would get
    // only 0.2 s in and not complete.
    Run(0.5);
    EXPECT_EQ(completes, 2);
}

TEST_F(SkeletonTest, BonesMoveFromTheirSetupPoseAndReinitialiseRestoresIt) {
    anim->SetAnimation(0, "unlocking", false);
    Run(0.26);
    // At 0.26 s of 0.5 s the lift is 2 * 0.26 / 0.5 = 1.04. One 0.02 s step is worth 0.08, so the
    // tolerance still catches a step too many or too few.
    EXPECT_NEAR(lid->transform().localPosition().y, 1.04f, 0.05f);
    EXPECT_NEAR(lid->transform().localPosition().x, 1, 1e-4);  // added to the setup position
    anim->Initialize(false);
    // Initialising drops the current entry as well as the pose, with no world step needed.
    EXPECT_EQ(anim->GetCurrent(0), nullptr);
    EXPECT_NEAR(lid->transform().localPosition().y, 0, 1e-5);
    EXPECT_NEAR(lid->transform().localEulerAngles().z, 0, 1e-3);
}

TEST_F(SkeletonTest, SkinsShowTheirAttachments) {
    world->Step(0.01);  // initialised with the default skin
    EXPECT_TRUE(gemBlue->activeSelf());
    EXPECT_FALSE(gemGold->activeSelf());
    EXPECT_TRUE(anim->SetSkin("gold"));
    EXPECT_FALSE(gemBlue->activeSelf());
    EXPECT_TRUE(gemGold->activeSelf());
    // Capturing starts after the valid skin change, so the two errors counted are those of the
    // unknown skin and the unknown animation.
    testutil::LogCapture capture;
    EXPECT_FALSE(anim->SetSkin("rainbow"));
    EXPECT_EQ(anim->SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(capture.Errors().size(), 2u);
}

TEST_F(SkeletonTest, BadDataIsRefusedWithAReason) {
    std::string error;
    // This text is not complete JSON, while the next is well formed but lacks animations. The
    // error names the skeleton in the first case and the absent section in the second.
    EXPECT_FALSE(SkeletonData::FromJson("x", "{", error));
    EXPECT_NE(error.find("skeleton x"), std::string::npos);
    EXPECT_FALSE(SkeletonData::FromJson("y", R"({"bones": []})", error));
    EXPECT_NE(error.find("animations"), std::string::npos);
}

namespace {

// A skeleton that draws itself: its parts tree holds the bone it moves.
SkeletonDataPtr DrawnData(const std::string& name, int size) {
    // The root's name ends in "_Parts", which PartsCount relies on. "wave" moves the arm from y 0
    // to 10 over one second, on top of its setup position of x 5.
    std::string json = R"({"parts": {"name": ")" + name + R"(_Parts",
      "components": [{"type": "RectTransform", "fields": {"sizeDelta": [)" +
                       std::to_string(size) + ", " + std::to_string(size) + R"(]}}],
      "children": [{"name": "arm", "transform": {"position": [5, 0, 0]}}]},
      "animations": {"wave": {"duration": 1, "bones": {"arm": {"translate": [[0, 0, 0], [1, 0, 10]]}}}}})";
    std::string error;
    auto data = SkeletonData::FromJson(name, json, error);
    // EXPECT rather than ASSERT, because gtest's fatal assertions can't be used in a function that
    // returns a value.
    EXPECT_TRUE(data) << error;
    return data;
}

int PartsCount(const GameObject& host) {
    int n = 0;
    // Looks at direct children only; parts nested deeper would not be counted.
    for (int i = 0; i < host.transform().childCount(); ++i)
        n += host.transform().GetChild(i)->gameObject().name().ends_with("_Parts");
    return n;
}

}  // namespace

TEST(SkeletonPartsTest, DrawnPartsAreBuiltFittedMovedAndReplaced) {
    World world;
    // The parts name RectTransform as a string, so the interface types are registered before any
    // parts are built.
    RegisterUiComponents();
    GameObject* host = GameObject::Create("Figure_Host");
    host->AddComponent<RectTransform>()->sizeDelta = {100, 100};
    auto* anim = host->AddComponent<SkeletonGraphic>();
    anim->SetSkeletonData(DrawnData("wizard", 200));
    anim->Initialize(true);
    ASSERT_EQ(PartsCount(*host), 1);
    Transform* parts = host->transform().Find("wizard_Parts");
    ASSERT_TRUE(parts);
    EXPECT_NEAR(parts->localScale().x, 0.5f, 1e-5);  // 200 drawn into 100
    anim->SetAnimation(0, "wave", false);
    // This test never steps the world; the player is moved on by hand. Half of "wave" puts the arm
    // at y 5.
    anim->Advance(0.5f);
    Transform* arm = host->transform().FindDeep("arm");
    ASSERT_TRUE(arm);
    EXPECT_NEAR(arm->localPosition().y, 5, 1e-4);
    EXPECT_NEAR(arm->localPosition().x, 5, 1e-4);

    // Another skeleton's parts take the place of the first's, never beside them.
    anim->SetSkeletonData(DrawnData("monster", 100));
    anim->Initialize(true);
    EXPECT_EQ(PartsCount(*host), 1);
    EXPECT_TRUE(host->transform().Find("monster_Parts"));
    // The arm is looked up again because the earlier pointers belong to the wizard's parts. The
    // new arm starts at its setup pose, not at the y 5 the old one had reached.
    EXPECT_NEAR(host->transform().FindDeep("arm")->localPosition().y, 0, 1e-5);

    // A copy of the host brings its parts along and keeps them: one set, not two.
    GameObject* copy = Instantiate(*host);
    auto* copied = copy->GetComponent<SkeletonGraphic>();
    copied->Initialize(true);
    EXPECT_EQ(PartsCount(*copy), 1);
    copied->SetAnimation(0, "wave", false);
    copied->Advance(1);
    EXPECT_NEAR(copy->transform().FindDeep("arm")->localPosition().y, 10, 1e-4);
    // The copy's player moves the copy's own arm and leaves the original's where it was.
    EXPECT_NEAR(host->transform().FindDeep("arm")->localPosition().y, 0, 1e-5);

    // Data that draws nothing leaves nothing drawn.
    std::string parseError;
    // An empty animations object is accepted, unlike an absent one, so this is valid data that
    // merely has no parts.
    anim->SetSkeletonData(SkeletonData::FromJson("plain", R"({"animations": {}})", parseError));
    anim->Initialize(true);
    EXPECT_EQ(PartsCount(*host), 0);
}

TEST(SkeletonPartsTest, BrokenPartsAreRefused) {
    std::string error;
    // The parts here have no name, and the whole skeleton is refused instead of being loaded
    // without them.
    EXPECT_FALSE(SkeletonData::FromJson("bad", R"({"parts": {"children": []}, "animations": {}})", error));
    EXPECT_NE(error.find("bad parts"), std::string::npos) << error;
}
