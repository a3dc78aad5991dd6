// Taps on the campus: which touches count as taps, how far the ray reaches and what each tag leads to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Screen.h"
#include "save/PlayerDataMgr.h"
#include "world/CarmerMgr.h"
#include "world/RaycastMgr.h"
#include "world/TagMgr.h"

namespace world {
namespace {

using engine::Touch;
using engine::TouchPhase;

// Half of the 720 x 1280 size set in SetUp, so a ray through it runs along the camera's axis and
// meets a box placed at x = y = 0.
constexpr glm::vec2 kCentre{360, 640};

// A camera looking along +z at a tagged box in the middle of a 720 x 1280 screen; every tag's action
// records the object it was given.
class TapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetScreenSizeOverride({720, 1280});
        save::PlayerDataMgr::Reset();
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        save::PlayerDataMgr::g_playerData->curChapterID = 1;
        world_ = std::make_unique<engine::World>();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -20});
        cam->AddComponent<engine::Camera>();
        cam->AddComponent<CarmerMgr>();
        box_ = Box("Desk", "CashCheck", {0, 0, 0});
        mgr_ = engine::GameObject::Create("RaycastMgr")->AddComponent<RaycastMgr>();
        // The table is shared by the whole class, not held per object, so it is kept here before
        // the loop overwrites its entries.
        installed_ = RaycastMgr::TagActions();
        // Starts at 1 and stops before the last value, so StartTag and EndTag get no recorder.
        for (int i = 1; i < kTagTypeCount - 1; ++i)
            RaycastMgr::SetTagAction(TagType(i), [this, i](engine::GameObject& source) {
                // The name is that of the object handed to the action, which need not be the one
                // the ray hit: a monster's head can be recorded as "Zerivizi:Body".
                taps_.push_back(TagMgr::GetTag(TagType(i)) + ":" + source.name());
            });
        engine::Input::Get().Reset();
        Frame();
    }
    void TearDown() override {
        // The recorders capture this fixture, so they must leave the shared table before it is
        // destroyed; a later tap would otherwise call into a dead object.
        RaycastMgr::SetTagActions(installed_);
        engine::Input::Get().Reset();
        world_.reset();
        save::PlayerDataMgr::Reset();
        engine::SetScreenSizeOverride({0, 0});
    }

    // The collider is 2 units wide on each axis, so its near face lies one unit before its centre:
    // a box at z = 0 is met at z = -1.
    engine::GameObject* Box(const std::string& name, const std::string& tag, glm::vec3 at,
                            engine::Transform* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name, parent);
        o->SetTag(tag);
        o->transform().SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->size = glm::vec3(2);
        return o;
    }
    // Input is advanced before the world, so that the step's updates work on the touches of this
    // frame.
    void Frame() {
        engine::Input::Get().BeginFrame();
        world_->Step(1.0 / 45);
    }
    // One touch: the phases in order with their positions and game times.
    struct Step {
        TouchPhase phase;
        glm::vec2 at;
        // Handed straight to the manager, so a case can hold a touch for exactly 1.5 s without
        // running any frames.
        float time;
        bool overUi = false;
    };
    // Calls the manager directly, past Input and the world step. Only phase and position are set;
    // the touch's other fields keep the same defaults in each step.
    void Play(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            Touch t;
            t.phase = s.phase;
            t.position = s.at;
            mgr_->ShootRay_Touch(t, s.overUi, s.time);
        }
    }

    testutil::LogCapture log_;
    std::unique_ptr<engine::World> world_;
    // Not owned by the fixture: these two pointers must not be used once TearDown has dropped the
    // world.
    engine::GameObject* box_ = nullptr;
    RaycastMgr* mgr_ = nullptr;
    RaycastMgr::TagActionTable installed_;  // the game's own, put back after the test
    std::vector<std::string> taps_;
};

// Both limits are inclusive: 11.5 - 10 = 1.5 s still taps, and so does a move of (12, 16), whose
// straight length is 20 px although its axes add up to 28. Going past 20 px is remembered, so
// coming back to the start does not restore the tap. A start on the interface likewise rules the
// touch out until the next Began, even though its later steps have overUi false.
TEST_F(TapTest, ShortAndStillTouchesAreTaps) {
    const glm::vec2 c = kCentre;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool tap;
    } cases[] = {
        {"released at once", {{TouchPhase::Began, c, 10}, {TouchPhase::Ended, c, 10}}, true},
        {"held exactly 1.5 s", {{TouchPhase::Began, c, 10}, {TouchPhase::Ended, c, 11.5f}}, true},
        {"held 1.51 s", {{TouchPhase::Began, c, 10}, {TouchPhase::Ended, c, 11.51f}}, false},
        {"moved 20 px",
         {{TouchPhase::Began, c, 10},
          {TouchPhase::Moved, c + glm::vec2(20, 0), 10.2f},
          {TouchPhase::Ended, c + glm::vec2(20, 0), 10.3f}},
         true},
        {"moved 20 px diagonally",
         {{TouchPhase::Began, c, 10},
          {TouchPhase::Moved, c + glm::vec2(12, 16), 10.2f},
          {TouchPhase::Ended, c, 10.3f}},
         true},
        {"moved 20.1 px and back",
         {{TouchPhase::Began, c, 10},
          {TouchPhase::Moved, c + glm::vec2(20.1f, 0), 10.2f},
          {TouchPhase::Moved, c, 10.25f},
          {TouchPhase::Ended, c, 10.3f}},
         false},
        {"began on the interface", {{TouchPhase::Began, c, 10, true}, {TouchPhase::Ended, c, 10.1f}}, false},
        {"began on the interface, released later",
         {{TouchPhase::Began, c, 10, true}, {TouchPhase::Stationary, c, 10.5f}, {TouchPhase::Ended, c, 11}},
         false},
        {"a new touch after an interface one",
         {{TouchPhase::Began, c, 10, true},
          {TouchPhase::Ended, c, 10.1f},
          {TouchPhase::Began, c, 11},
          {TouchPhase::Ended, c, 11.1f}},
         true},
        {"cancelled", {{TouchPhase::Began, c, 10}, {TouchPhase::Canceled, c, 10.1f}}, false},
    };
    for (const Case& k : cases) {
        // Only the record is cleared. The cases share one manager, so each Began must also wipe
        // what the previous touch left behind, and times may jump back to 10.
        taps_.clear();
        Play(k.steps);
        EXPECT_EQ(taps_.size(), k.tap ? 1u : 0u) << k.what;
    }
}

// Runs through Input and whole frames, unlike Play. The first finger is down for four frames,
// about 0.09 s, well within the hold limit, so its own release still counts.
TEST_F(TapTest, OnlyTheFirstTouchIsJudged) {
    engine::Input& in = engine::Input::Get();
    in.FingerDown(0, kCentre);
    Frame();
    in.FingerDown(1, kCentre);
    Frame();
    in.FingerUp(1, kCentre);  // the second finger lifts on the box: nothing
    Frame();
    Frame();
    EXPECT_TRUE(taps_.empty());
    in.FingerUp(0, kCentre);
    Frame();
    EXPECT_EQ(taps_, std::vector<std::string>{"CashCheck:Desk"});
}

TEST_F(TapTest, TheRayReachesOneHundredUnits) {
    // Rays start on the near plane, 0.3 in front of the camera: this face is 99 units along the ray.
    box_->transform().SetPosition({0, 0, 80.3f});
    // No frame runs after the move, so the ray has to see the box's current position.
    mgr_->ShootPointRay(kCentre);
    EXPECT_EQ(taps_.size(), 1u);
    taps_.clear();
    box_->transform().SetPosition({0, 0, 82});  // 100.7 units
    mgr_->ShootPointRay(kCentre);
    EXPECT_TRUE(taps_.empty());
    // Off the box: nothing.
    mgr_->ShootPointRay({10, 10});
    EXPECT_TRUE(taps_.empty());
}

TEST_F(TapTest, TheTagOfTheObjectHitPicksTheAction) {
    for (const char* tag : {"Reception", "Admission", "AutoSell", "Merchant", "WaitOpen"}) {
        taps_.clear();
        box_->SetTag(tag);
        mgr_->ShootPointRay(kCentre);
        EXPECT_EQ(taps_, std::vector<std::string>{std::string(tag) + ":Desk"});
    }
    // Tags outside the list, and the two bounds, do nothing.
    taps_.clear();
    // The lower-case "reception" shows that tags are matched by case.
    for (const char* tag : {"Untagged", "StartTag", "EndTag", "reception"}) {
        box_->SetTag(tag);
        mgr_->ShootPointRay(kCentre);
    }
    EXPECT_TRUE(taps_.empty());
}

// The recorders have replaced the actions here, yet the lines still appear, so the logging does
// not depend on the action installed for a tag.
TEST_F(TapTest, EachTapLogsItsLineAndATagWithoutItsPanelOnlyLogs) {
    box_->SetTag("Reception");
    mgr_->ShootPointRay(kCentre);
    EXPECT_TRUE(log_.HasInfo("点击接待处"));
    box_->SetTag("ClassRoom");
    mgr_->ShootPointRay(kCentre);
    EXPECT_TRUE(log_.HasInfo("点击教室Desk"));
    RaycastMgr::ClearTagActions();
    log_.Clear();
    box_->SetTag("Fountain");
    mgr_->ShootPointRay(kCentre);
    EXPECT_TRUE(log_.HasInfo("点击喷泉"));
    EXPECT_TRUE(log_.HasInfo("FountainPanel is not built yet: the tap on Desk does nothing"));
    EXPECT_TRUE(log_.Errors().empty());
    // The cashier desk logs nothing of its own.
    log_.Clear();
    box_->SetTag("CashCheck");
    mgr_->ShootPointRay(kCentre);
    EXPECT_EQ(log_.lines.size(), 1u);
}

TEST_F(TapTest, AMonsterTakesItsIdFromTheHeadInChapterOneAndFromTheBodyElsewhere) {
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->transform().SetPosition({0, 0, 0});
    // This box stands where the head is about to be placed and could take the hit instead.
    box_->SetActive(false);
    Box("Head", "Zerivizi", {0, 0, 0}, &body->transform());
    mgr_->ShootPointRay(kCentre);
    save::PlayerDataMgr::g_playerData->curChapterID = 2;
    mgr_->ShootPointRay(kCentre);
    // Both taps hit the same head; with chapter 2 the action receives its parent.
    EXPECT_EQ(taps_, (std::vector<std::string>{"Zerivizi:Head", "Zerivizi:Body"}));
}

TEST_F(TapTest, WithoutACameraTapsAreIgnored) {
    // Destroyed at once, so the very next ray already finds no camera, with no frame between.
    engine::DestroyImmediate(engine::FindObject("Main Camera"));
    mgr_->ShootPointRay(kCentre);
    EXPECT_TRUE(taps_.empty());
}

TEST(TagMgr, TagsAreTheNamesOfTheirValues) {
    EXPECT_EQ(TagMgr::GetTag(TagType::CashCheck), "CashCheck");
    EXPECT_EQ(TagMgr::GetTag(TagType::LibrayRoom), "LibrayRoom");
    const std::vector<std::string> all = TagMgr::ConverTagToArray();
    // The count includes both bounds. The indexed checks below pin the order too: a value inserted
    // ahead of Zerivizi would shift it from 16.
    ASSERT_EQ(all.size(), 28u);
    EXPECT_EQ(all.front(), "StartTag");
    EXPECT_EQ(all[16], "Zerivizi");
    EXPECT_EQ(all[25], "DaliyDivinationUI");
    EXPECT_EQ(all.back(), "EndTag");
}

}  // namespace
}  // namespace world
