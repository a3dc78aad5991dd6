// The camera director: where each kind of room glides the rig to, how long it takes, the zoom it sets,
// whether the caller hears back, the big classrooms' upgrade shots and the drag lock.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>

#include "LogCapture.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Screen.h"
#include "save/PlayerDataMgr.h"
#include "ui/UIPanelManager.h"
#include "ui/UpgradeEff.h"
#include "world/CameraExcursion.h"

namespace world {
namespace {

using ui::Eff_Id;

// The simulated step is a hundredth of a second, so the times in the tests come out as whole
// numbers of frames: a 0.5 s glide is 50 steps and 9.9 s of a lock is 990.
constexpr double kFrame = 1.0 / 100;

// Look points far apart and numbered by kind, so each target is recognisable: list entry i of the kind
// with base b stands at (b, 0, i).
glm::vec3 At(float base, int i = 0) {
    // Neighbours in one list stand 1 apart and lists at least 100 apart, far beyond the 1e-3 that
    // AtPoint allows, so a wrong entry or a wrong kind can't pass for the right one. No base is 0,
    // which keeps the origin free to mean "has not moved".
    return {base, 0, float(i)};
}

// Builds a camera rig by hand in an otherwise empty world, with no scene or template loaded. Time
// passes only when a test calls Frames or Seconds, or Park and GlidesIn, which use them. A call to
// the director can therefore be checked once before any frame runs, for the zoom, and again after
// an exact number of frames, for the position and the callback.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetScreenSizeOverride({720, 1280});
        save::PlayerDataMgr::Reset();
        // The player data must exist before Chapter writes into it, and the current chapter is one
        // of the things that decide zooms, times and shots.
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        Chapter(1);
        world_ = std::make_unique<engine::World>();
        rig_ = engine::GameObject::Create("Main Camera");
        rig_->SetTag("MainCamera");
        rig_->AddComponent<engine::Camera>();
        // The director is tested together with a real TouchCamera on the same object: the zoom and
        // the drag lock are read back from that component.
        pan_ = rig_->AddComponent<engine::TouchCamera>();
        cam_ = rig_->AddComponent<CameraExcursion>();
        auto list = [](float base, int n) {
            std::vector<glm::vec3> out;
            for (int i = 0; i < n; ++i) out.push_back(At(base, i));
            return out;
        };
        // The list lengths set the valid room numbers that the tests rely on: eight classrooms,
        // three shops, one canteen. Changing a length moves the edge that the out-of-range cases
        // probe.
        cam_->LookClassRoomPos = list(100, 8);
        cam_->LookLiveRoomPos = list(200, 3);
        cam_->LookOfficeRoomPos = list(300, 1);
        cam_->LookCanTingRoomPos = list(400, 1);
        cam_->LookShopRoomPos = list(500, 3);
        cam_->LookPromotePos = list(600, 2);
        cam_->LookCashCheckPos = list(700, 3);
        cam_->LookReceptionPosList = list(800, 3);
        cam_->LookLiExamPosList = list(900, 1);
        cam_->LookLockerPos = At(1000);
        cam_->LookTechTreePos = At(1100);
        cam_->LookWishHousePos = At(1200);
        cam_->LookFountainPos = At(1300);
        cam_->LookVendingPos = At(1400);
        cam_->LookDoorPos = At(1500);
        cam_->LookLibraryPos = At(1600);
        cam_->LookSpecShopPos = At(1700);
        cam_->classRoom7 = list(1800, 5);
        cam_->doorEff_chapter4 = At(1900);
        Frames(1);
    }
    void TearDown() override {
        // The world goes first, while the player data its components may read is still there. The
        // screen size is put back last so that the next test doesn't inherit 720 by 1280.
        world_.reset();
        save::PlayerDataMgr::Reset();
        engine::SetScreenSizeOverride({0, 0});
    }
    void Chapter(int n) {
        save::PlayerDataMgr::g_playerData->curChapterID = n;
        // Indexing creates the chapter's record when it is absent and leaves an existing one as it
        // is, so switching back and forth loses nothing.
        save::PlayerDataMgr::g_playerData->chapterDic[n];
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_->Step(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame. Without it, a quotient such as 47.999 would be cut
    // down to 47 frames.
    void Seconds(double s) { Frames(int(s / kFrame + 0.5)); }
    glm::vec3 Rig() const { return rig_->transform().position(); }
    bool AtPoint(glm::vec3 p) const { return glm::distance(Rig(), p) < 1e-3f; }
    // Parks the rig at the origin, at the default zoom, with no glide left running.
    void Park() {
        // The wait comes before the reset because a glide still running would carry the rig away
        // from the origin again. Three seconds outlast a director glide; the longer tutorial moves
        // have already been run to their end by GlidesIn.
        Seconds(3);
        rig_->transform().SetPosition({0, 0, 0});
        pan_->SetZoomSize(11.5f);
    }
    // True when a glide started now reaches `target` after `seconds` and not a frame sooner.
    ::testing::AssertionResult GlidesIn(glm::vec3 target, double seconds) {
        // For 0.5 s the rig must still be away after 48 frames and be there after 51: 48, then 2,
        // then the extra one below. A time of 0.02 s or less has no room for the early check, so
        // only the arrival is tested.
        if (seconds > 0.02) {
            Seconds(seconds - 0.02);
            if (AtPoint(target)) return ::testing::AssertionFailure() << "arrived before " << seconds << " s";
            Seconds(0.02);
        }
        // One spare frame absorbs rounding in the summed frame times. For a move of 0 s it is the
        // only frame that runs.
        Frames(1);
        if (!AtPoint(target))
            return ::testing::AssertionFailure()
                   << "at (" << Rig().x << ", " << Rig().z << ") after " << seconds << " s";
        return ::testing::AssertionSuccess();
    }

    testutil::LogCapture log_;
    std::unique_ptr<engine::World> world_;
    // Plain pointers to objects living in the world; they dangle once TearDown has reset it.
    engine::GameObject* rig_ = nullptr;
    engine::TouchCamera* pan_ = nullptr;
    CameraExcursion* cam_ = nullptr;
};

TEST_F(CameraTest, EachKindGlidesToItsLookPointInHalfASecondWithItsZoom) {
    // Rooms count from 1 while the lists count from 0, so classroom 3 expects At(100, 2). Kinds
    // with a single point ignore the number: locker 9 and exam 5 still go to their only point. The
    // zoom can depend on both chapter and room, as classroom 7 has 17 in chapter 3 but 11.5 in
    // chapter 1. Rows with callsBack false do glide, but a caller waiting for the callback would
    // wait forever.
    struct Case {
        int chapter;
        Eff_Id eff;
        int room;
        glm::vec3 target;
        float zoom;
        bool callsBack;
    } cases[] = {
        {1, Eff_Id::Eff_Promote, 2, At(600, 1), 11.5f, true},
        {1, Eff_Id::CamTo_ClassRoom, 3, At(100, 2), 11.5f, true},
        {1, Eff_Id::CamTo_ClassRoom, 7, At(100, 6), 11.5f, true},
        {3, Eff_Id::CamTo_ClassRoom, 7, At(100, 6), 17, true},
        {4, Eff_Id::CamTo_ClassRoom, 5, At(100, 4), 15, true},
        {3, Eff_Id::CamTo_ShopRoom, 2, At(500, 1), 15, true},
        {2, Eff_Id::CamTo_ShopRoom, 2, At(500, 1), 11.5f, true},
        {3, Eff_Id::CamTo_OfficeRoom, 4, At(300, 0), 17, true},
        {1, Eff_Id::CamTo_OfficeRoom, 1, At(300, 0), 11.5f, true},
        {2, Eff_Id::CamTo_CanTingRoom, 1, At(400, 0), 16, true},
        {3, Eff_Id::CamTo_CanTingRoom, 1, At(400, 0), 17, true},
        {1, Eff_Id::CamTo_LiveRoom, 3, At(200, 2), 11.5f, true},
        {1, Eff_Id::CamTo_CashCheck, 1, At(700, 0), 11.5f, true},
        {1, Eff_Id::CamTo_Reception, 2, At(800, 1), 11.5f, true},
        {1, Eff_Id::CamTo_Locker, 9, At(1000), 11.5f, true},
        {1, Eff_Id::CamTo_TechTree, 1, At(1100), 11.5f, false},
        {1, Eff_Id::CamTo_WishHouse, 1, At(1200), 11.5f, false},
        {1, Eff_Id::CamTo_Fountain, 1, At(1300), 11.5f, false},
        {1, Eff_Id::CamTo_Door, 0, At(1500), 11.5f, false},
        {1, Eff_Id::CamTo_Vending, 1, At(1400), 11.5f, false},
        {1, Eff_Id::CamTo_Library, 1, At(1600), 17, true},
        {1, Eff_Id::CamTo_Exam, 5, At(900, 0), 11.5f, true},
        {1, Eff_Id::CamTo_SpecShop, 1, At(1700), 14, true},
    };
    for (const Case& c : cases) {
        Park();
        Chapter(c.chapter);
        // This has to follow Park, which itself sets 11.5; otherwise the rows expecting 11.5 would
        // pass even if the director left the zoom alone.
        pan_->SetZoomSize(9);  // a zoom the player chose: the director resets it
        int called = 0;
        cam_->UpdateChangeCamPos(c.eff, c.room, false, [&] { ++called; });
        const int eff = int(c.eff);
        EXPECT_FLOAT_EQ(pan_->zoomSize(), c.zoom) << "chapter " << c.chapter << " kind " << eff;
        EXPECT_TRUE(GlidesIn(c.target, CameraExcursion::kGlideTime))
            << "chapter " << c.chapter << " kind " << eff;
        // The callback is counted a little after the arrival, and the exact count also catches one
        // that fires twice.
        Frames(2);
        EXPECT_EQ(called, c.callsBack ? 1 : 0) << "chapter " << c.chapter << " kind " << eff;
    }
}

TEST_F(CameraTest, NothingMovesAndNobodyHearsBackForARoomOutsideItsList) {
    // Both ends are tried: room 0, and one past the end, such as classroom 9 of 8 or shop 4 of 3.
    // The last two rows are kinds this method has no move for, although the student has one in the
    // tutorial moves.
    struct Case {
        int chapter;
        Eff_Id eff;
        int room;
        float zoom;  // the canteen and the classrooms set theirs before looking at the room
    } cases[] = {
        {1, Eff_Id::CamTo_ClassRoom, 9, 11.5f}, {3, Eff_Id::CamTo_ClassRoom, 0, 11.5f},
        {2, Eff_Id::CamTo_CanTingRoom, 2, 16},  {3, Eff_Id::CamTo_ShopRoom, 4, 11.5f},
        {1, Eff_Id::CamTo_LiveRoom, 0, 11.5f},  {1, Eff_Id::Eff_Promote, 3, 11.5f},
        {1, Eff_Id::Eff_CanTingGold, 1, 11.5f}, {1, Eff_Id::CamTo_Student, 1, 11.5f},
    };
    for (const Case& c : cases) {
        Park();
        Chapter(c.chapter);
        int called = 0;
        cam_->UpdateChangeCamPos(c.eff, c.room, false, [&] { ++called; });
        Seconds(1);
        EXPECT_TRUE(AtPoint({0, 0, 0})) << int(c.eff) << " room " << c.room;
        EXPECT_EQ(called, 0);
        EXPECT_FLOAT_EQ(pan_->zoomSize(), c.zoom) << int(c.eff);
    }
    // An empty office list has no point to show.
    Park();
    // The office shows its first point whatever the room number, so an empty list is the one case
    // in which it has nowhere to go.
    cam_->LookOfficeRoomPos.clear();
    cam_->UpdateChangeCamPos(Eff_Id::CamTo_OfficeRoom, 1, false);
    Seconds(1);
    EXPECT_TRUE(AtPoint({0, 0, 0}));
}

TEST_F(CameraTest, AnImmediateChangeJumpsToTheClassroomWhateverTheKind) {
    int called = 0;
    // The door is asked for, but the immediate flag makes the director ignore the kind and read 3
    // as a classroom number. The callback is dropped as well, so callers can't chain work onto a
    // jump.
    cam_->UpdateChangeCamPos(Eff_Id::CamTo_Door, 3, true, [&] { ++called; });
    EXPECT_TRUE(GlidesIn(At(100, 2), CameraExcursion::kJumpTime));
    Frames(5);
    EXPECT_EQ(called, 0);
}

TEST_F(CameraTest, WithoutAControllerNothingHappens) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* lone = bare->AddComponent<CameraExcursion>();
    // With its door point filled in, a move that went ahead would show as a shift away from the
    // origin.
    lone->LookDoorPos = At(1500);
    int called = 0;
    lone->UpdateChangeCamPos(Eff_Id::CamTo_Library, 0, false, [&] { ++called; });
    lone->NovuceGuidChangeCamPos(Eff_Id::CamTo_Door, 0);
    Seconds(1);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(bare->transform().position(), glm::vec3(0));
}

TEST_F(CameraTest, TheTutorialMovesKeepTheZoomAndTakeTheirOwnTimes) {
    // Unlike the director's rooms, the index here counts from 0: classroom 2 is At(100, 2). The
    // cashier ignores it and goes to the first point, taking longer in later chapters: 6.5, 7.5,
    // then 11 s. The student's targets are fixed coordinates per chapter, not entries of a look
    // list.
    struct Case {
        int chapter;
        Eff_Id eff;
        int index;
        glm::vec3 target;
        double seconds;
    } cases[] = {
        {1, Eff_Id::CamTo_ClassRoom, 0, At(100, 0), 2.5},
        {1, Eff_Id::CamTo_ClassRoom, 2, At(100, 2), 1},
        {1, Eff_Id::CamTo_OfficeRoom, 0, At(300, 0), 0.5},
        {1, Eff_Id::CamTo_CashCheck, 2, At(700, 0), 6.5},
        {2, Eff_Id::CamTo_CashCheck, 0, At(700, 0), 7.5},
        {3, Eff_Id::CamTo_CashCheck, 0, At(700, 0), 11},
        {1, Eff_Id::CamTo_Locker, 0, At(1000), 6.5},
        {1, Eff_Id::CamTo_Door, 0, At(1500), 0},
        {1, Eff_Id::CamTo_Student, 0, {-28.8f, 30, 56}, 1},
        {2, Eff_Id::CamTo_Student, 0, {-27.5f, 30, 55}, 1},
        {3, Eff_Id::CamTo_Student, 0, {-30, 30, 70}, 1},
    };
    for (const Case& c : cases) {
        Park();
        Chapter(c.chapter);
        pan_->SetZoomSize(9);
        cam_->NovuceGuidChangeCamPos(c.eff, c.index);
        EXPECT_TRUE(GlidesIn(c.target, c.seconds)) << "chapter " << c.chapter << " kind " << int(c.eff);
        EXPECT_FLOAT_EQ(pan_->zoomSize(), 9);
    }
    // Chapter 4 has neither the cashier nor the student move; a classroom index past the list is nothing.
    for (auto [chapter, eff, index] : {std::tuple{4, Eff_Id::CamTo_CashCheck, 0},
                                       {4, Eff_Id::CamTo_Student, 0},
                                       {1, Eff_Id::CamTo_ClassRoom, 8},
                                       {1, Eff_Id::CamTo_Library, 0}}) {
        Park();
        Chapter(chapter);
        cam_->NovuceGuidChangeCamPos(eff, index);
        // Longer than the slowest tutorial move, 11 s, so even a late arrival would have happened
        // by now.
        Seconds(12);
        EXPECT_TRUE(AtPoint({0, 0, 0})) << int(eff);
    }
}

ui::UpgradeEff Upgrade(int oldLevel, int newLevel, bool chairs = false, int chairCount = 0,
                       bool relic = false) {
    // The defaults describe a plain level-up. Chair cases pass equal levels, so that the chairs
    // alone choose the shot.
    ui::UpgradeEff e;
    e.effid = Eff_Id::CamTo_ClassRoom;
    e.oldLevel = oldLevel;
    e.newLevel = newLevel;
    e.isUpChair = chairs;
    e.UpChairCount = chairCount;
    e.magicRelic = relic;
    return e;
}

TEST_F(CameraTest, TheBigClassroomsPickTheirUpgradeShot) {
    // What counts is the tens passed, not the level reached: 89 to 95 passes 90 and gets a shot,
    // and 9 to 25 passes both 10 and 20 and gets the wide one at zoom 17. A relic or several
    // chairs at once also take the wide shot. A single chair is shown by the seat count, so in
    // chapter 3 three seats give entry 0 and four give entry 1.
    struct Case {
        int chapter;
        ui::UpgradeEff eff;
        int seats;  // unlocked seats of the big classroom's record
        glm::vec3 shot;
        float zoom;
    } cases[] = {
        // chapter 3, build slot 7
        {3, Upgrade(9, 10), 1, At(1800, 0), 11.5f},
        {3, Upgrade(59, 60), 1, At(1800, 1), 11.5f},
        {3, Upgrade(89, 95), 1, At(1800, 1), 11.5f},
        {3, Upgrade(19, 20), 1, At(1800, 2), 17},
        {3, Upgrade(9, 25), 1, At(1800, 2), 17},
        {3, Upgrade(12, 13, false, 0, true), 1, At(1800, 2), 17},
        {3, Upgrade(12, 12, true, 1), 3, At(1800, 0), 11.5f},
        {3, Upgrade(12, 12, true, 1), 4, At(1800, 1), 11.5f},
        {3, Upgrade(12, 12, true, 2), 4, At(1800, 2), 17},
        {3, Upgrade(19, 20, true, 1), 4, At(1800, 2), 17},
        // chapter 4, build slot 6
        {4, Upgrade(9, 10), 1, At(1800, 0), 17},
        {4, Upgrade(19, 20), 1, At(1800, 2), 17},
        {4, Upgrade(49, 50), 1, At(1800, 1), 15},
        {4, Upgrade(59, 60), 1, At(1900), 17},
        {4, Upgrade(9, 25), 1, At(1800, 2), 17},
        {4, Upgrade(12, 12, true, 1), 5, At(1800, 3), 15},
        {4, Upgrade(12, 12, true, 1), 6, At(1800, 4), 15},
        {4, Upgrade(12, 12, true, 3), 6, At(1800, 2), 17},
        {4, Upgrade(12, 13, false, 0, true), 1, At(1800, 2), 17},
    };
    for (const Case& c : cases) {
        Park();
        Chapter(c.chapter);
        const int slot = c.chapter == 3 ? 7 : 6;
        save::ClassRoomSave room(slot, save::RoomState::Open);
        room.unLockSitCount = c.seats;
        // The shot for a single chair depends on the unlocked seats in the saved record, so the
        // record must be in place before the director is called.
        save::PlayerDataMgr::g_playerData->chapterDic[c.chapter].classRoomSaveDic[slot] = room;
        int called = 0;
        if (c.chapter == 3)
            cam_->UpdateClassRoom7MoveCam(c.eff, [&] { ++called; });
        else
            cam_->UpdateClassRoom7MoveCam_chapter4(c.eff, [&] { ++called; });
        const std::string what = std::to_string(c.eff.oldLevel) + " to " + std::to_string(c.eff.newLevel) +
                                 " in chapter " + std::to_string(c.chapter);
        EXPECT_FLOAT_EQ(pan_->zoomSize(), c.zoom) << what;
        EXPECT_TRUE(GlidesIn(c.shot, CameraExcursion::kGlideTime)) << what;
        Frames(2);
        EXPECT_EQ(called, 1) << what;
    }
}

TEST_F(CameraTest, AShotTheTemplateLacksIsAnErrorNotAMove) {
    Chapter(4);
    // Entries 0 to 2 remain, and the chair upgrade below asks for a later one. The director has to
    // notice before indexing, then neither move nor call back.
    cam_->classRoom7.resize(3);  // a chapter-3 sized template
    save::ClassRoomSave room(6, save::RoomState::Open);
    room.unLockSitCount = 2;
    save::PlayerDataMgr::g_playerData->chapterDic[4].classRoomSaveDic[6] = room;
    int called = 0;
    cam_->UpdateClassRoom7MoveCam_chapter4(Upgrade(12, 12, true, 1), [&] { ++called; });
    Seconds(1);
    EXPECT_TRUE(AtPoint({0, 0, 0}));
    EXPECT_EQ(called, 0);
    // The whole list of errors is compared, so a second message or a repeat of this one fails too.
    EXPECT_EQ(log_.Errors(), std::vector<std::string>{"camera template has no big-classroom shot 4"});
}

TEST_F(CameraTest, ALockEndsAfterTenSecondsOutsideTheTutorial) {
    cam_->IsShowMoveCamera(false);
    EXPECT_FALSE(pan_->canMove());
    Seconds(9.9);
    EXPECT_FALSE(pan_->canMove());
    // 990 frames and 11 more make 10.01 s, just past the limit.
    Seconds(0.11);
    EXPECT_TRUE(pan_->canMove());

    cam_->IsShowMoveCamera(false);
    Seconds(3);
    cam_->IsShowMoveCamera(true);
    EXPECT_TRUE(pan_->canMove());
    // Unlocking by hand also clears the countdown, so no remainder of it is left to act on a later
    // lock.
    EXPECT_EQ(cam_->openCameraDowdtime, 0);

    // While the tutorial panel shows, the lock holds.
    engine::GameObject* root = engine::GameObject::Create("UIRoot");
    auto* panels = root->AddComponent<ui::UIPanelManager>();
    // The entry's key alone marks the panel as showing; the null value is enough here.
    panels->GetShowingUIDic()["noviceguidepanel"] = nullptr;
    cam_->IsShowMoveCamera(false);
    Seconds(20);
    EXPECT_FALSE(pan_->canMove());
    panels->GetShowingUIDic().clear();
    // The full ten seconds start once the panel is gone: the 20 s spent under it count for
    // nothing.
    Seconds(9.9);
    EXPECT_FALSE(pan_->canMove());
    Seconds(0.11);
    EXPECT_TRUE(pan_->canMove());
}

TEST_F(CameraTest, AnotherMoveDuringAGlideRunsBesideIt) {
    int first = 0, second = 0;
    cam_->UpdateChangeCamPos(Eff_Id::CamTo_LiveRoom, 1, false, [&] { ++first; });
    Seconds(0.2);
    cam_->UpdateChangeCamPos(Eff_Id::CamTo_Locker, 1, false, [&] { ++second; });
    // The first glide ends at 0.5 s and the second, begun at 0.2 s, at 0.7 s; the test looks at
    // 0.8 s. A new move must not cancel the earlier one's callback, or whoever waits on it would
    // be stuck. Where the rig ends up is left open.
    Seconds(0.6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace world
