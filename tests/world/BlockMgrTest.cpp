// The map pieces of the packed chapter campuses follow the rooms of the save: plates and walls by the
// classroom count, scenery, dormitory sides, the vending machine and its collider.
#include <gtest/gtest.h>

#include <functional>

#include "services/ReceiveVendingMachineUI.h"

#include <string>
#include <vector>

#include "LogCapture.h"
#include "composition/GameMgr.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "engine/input/Physics.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/UiComponents.h"
#include "save/PlayerDataMgr.h"
#include "world/BlockMgr.h"

namespace {

using save::RoomState;
using world::BlockMgr;

// Room records to put in a chapter save. Fields left out of a braced initialiser keep their
// defaults, so `{{}, {1, 2}}` means no classroom records, dormitories 1 and 2, and no library,
// canteen or shop.
struct Rooms {
    std::vector<std::pair<int, RoomState>> classrooms;
    std::vector<int> dormitories{};  // ids, any state
    bool library = false, canteen = false;
    int shops = 0;
};

// Each test calls Load first, because the manager it works on comes from the scene that Load
// brings in. The save is a global that outlives the fixture, so TearDown resets it and the next
// test starts without these rooms.
class MapPieces : public ::testing::Test {
protected:
    void SetUp() override { engine::RegisterUiComponents(), core::GameMgr::RegisterComponents(); }
    void TearDown() override { save::PlayerDataMgr::Reset(); }

    // A save of that chapter with those rooms, and the chapter's campus loaded from the bundles.
    BlockMgr& Load(int chapter, const Rooms& rooms) {
        // A test may load several chapters in turn; each load starts from a new save, so rooms of
        // the previous one cannot count towards the next.
        save::PlayerDataMgr::Reset();
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        save::PlayerData& data = *save::PlayerDataMgr::g_playerData;
        data.curChapterID = chapter;
        save::Chapter& c = data.chapterDic[chapter];
        for (auto [index, state] : rooms.classrooms)
            c.classRoomSaveDic.emplace(index, save::ClassRoomSave(index, state));
        // Indexing creates the record; the state is then set to Open by hand.
        for (int id : rooms.dormitories) c.liveRoomSaveDic[id].roomState = RoomState::Open;
        // Indexing alone adds a default record under id 1, and that record is what marks the
        // library as there. The canteen and the shops below work the same way; with `shops` at 0
        // the loop adds nothing.
        if (rooms.library) c.libraryRoomSaveDic[1];
        if (rooms.canteen) c.cantingRoomSaveDic[1];
        for (int s = 1; s <= rooms.shops; ++s) c.shopRoomSaveDic[s];
        // The bundle path is set before the scene is asked for, since the campus comes from the
        // bundles built under that directory.
        core::AB_ResFilePath::SetStreamingAssetPath(QM_BINARY_DIR "/src/app/StreamingAssets");
        core::AssetMgr::UseBundleScenes(world.scenes());
        // EXPECT and not ASSERT: gtest's fatal assertions return without a value, which a function
        // returning a reference cannot do.
        EXPECT_TRUE(world.scenes().LoadScene("Capter_" + std::to_string(chapter)));
        BlockMgr* mgr = BlockMgr::Instance();
        EXPECT_TRUE(mgr);
        mgr->Init();
        return *mgr;
    }
    // What the game manager opens the pieces for at the scene's start.
    void Open(BlockMgr& mgr, int chapter) {
        // The count is worked out from the save that Load filled, so the rooms have to be in place
        // before this call.
        mgr.UnLockBlock(*core::GameMgr::MapPieceClassRoomCount(chapter));
    }

    bool Shown(BlockMgr& mgr, const char* name) {
        // An unknown name fails the test here instead of passing as a hidden piece.
        engine::GameObject* o = mgr.Piece(name);
        EXPECT_TRUE(o) << name;
        return o && o->activeSelf();
    }
    // Keeps the order of `names`, so an expected list must name its pieces in that same order.
    std::vector<std::string> ShownOf(BlockMgr& mgr, std::initializer_list<const char*> names) {
        std::vector<std::string> out;
        for (const char* n : names)
            if (Shown(mgr, n)) out.push_back(n);
        return out;
    }
    bool AutoSellCollider(const char* root) {
        engine::GameObject* o = engine::FindObject(std::string(root) + "/DaTingOther/AutoSell", true);
        // A missing object gives false just like a disabled collider; a check for true on the same
        // path is what proves the object exists.
        return o && o->GetComponent<engine::BoxCollider>()->enabled();
    }

    testutil::LogCapture log;
    engine::World world;
};

using V = std::vector<std::string>;

TEST_F(MapPieces, TheChapterManagersCountOpensThePlates) {
    {
        // Chapter 1 with four classroom records opens for 3.
        BlockMgr& m = Load(
            1,
            {{{1, RoomState::Open}, {2, RoomState::Open}, {3, RoomState::Open}, {4, RoomState::WaitOpen}}});
        Open(m, 1);
        EXPECT_EQ(ShownOf(m, {"ground1", "ground2", "ground3", "ground4"}),
                  (V{"ground1", "ground2", "ground3"}));
        // Only the partition numbered like the count stands; those of the plates before it are
        // hidden.
        EXPECT_EQ(ShownOf(m, {"ground1_geqiang", "ground2_geqiang", "ground3_geqiang"}),
                  V{"ground3_geqiang"});
    }
    {
        // Chapter 4 with open classrooms 1, 2 and 5 and a locked 6 opens for 5.
        BlockMgr& m = Load(
            4, {{{1, RoomState::Open}, {2, RoomState::Open}, {5, RoomState::Open}, {6, RoomState::Locked}}});
        // Three classrooms are open, yet the count is 5: the highest open index decides, so the
        // gap at 3 and 4 still shows g3 and g4, while the locked 6 adds nothing.
        Open(m, 4);
        EXPECT_EQ(ShownOf(m, {"g1", "g2", "g3", "g4", "g5", "g6"}), (V{"g1", "g2", "g3", "g4", "g5"}));
        EXPECT_EQ(ShownOf(m, {"g1_gq", "g2_gq", "g3_gq", "g4_gq"}), V{});
    }
    {
        // Chapter 2 with three open records out of five opens for 3.
        BlockMgr& m = Load(2, {{{1, RoomState::Open},
                                {2, RoomState::Open},
                                {3, RoomState::Open},
                                {4, RoomState::Locked},
                                {5, RoomState::WaitOpen}}});
        Open(m, 2);
        // Plate numbers run ahead of the count in this chapter: a count of 3 shows plates up to
        // g5.
        EXPECT_EQ(ShownOf(m, {"g2", "g3", "g4", "g5", "g6", "g7"}), (V{"g2", "g3", "g4", "g5"}));
        EXPECT_EQ(ShownOf(m, {"g1_gq", "g4_gq"}), V{});
    }
}

TEST_F(MapPieces, ChapterOneVendingMachineStartsItsCoinTimerOnce) {
    BlockMgr& m = Load(1, {});
    m.UnLockBlock(4);
    EXPECT_FALSE(Shown(m, "autosell"));
    EXPECT_FALSE(AutoSellCollider("ground"));
    // The second, identical unlock is the point of the test: it must not start another timer.
    m.UnLockBlock(5);
    m.UnLockBlock(5);
    EXPECT_TRUE(Shown(m, "autosell"));
    EXPECT_TRUE(AutoSellCollider("ground"));
    // One running coin timer.
    int timers = 0;
    // Counts only components whose timer has begun, so one that merely exists in the scene does
    // not add to the total.
    for (auto* t : engine::FindObjectsOfType<services::ReceiveVendingMachineUI>())
        if (t->isBegin) ++timers;
    EXPECT_EQ(timers, 1);
}

TEST_F(MapPieces, ChapterOneDormitoriesOpenTheirSide) {
    BlockMgr& m = Load(1, {{}, {1, 2}});
    // With both dormitories in the save, side B opens along with its partition, while C and the
    // partition of A stay hidden.
    m.CheckLiveRoom_Left_Block(2);
    EXPECT_EQ(
        ShownOf(m, {"unlock_live_B", "unlock_live_B_geiqiang", "unlock_live_C", "unlock_live_A_geiqiang"}),
        (V{"unlock_live_B", "unlock_live_B_geiqiang"}));
}

TEST_F(MapPieces, ChapterTwoShowsTheSceneryVariantOfItsBuildings) {
    struct Case {
        Rooms rooms;
        const char* variant;
    } cases[] = {
        {{{{1, RoomState::Open}, {2, RoomState::Open}, {3, RoomState::Open}, {4, RoomState::WaitOpen}},
          {1, 2},
          true,
          true,
          1},
         "live2_h_t_c_shop1"},
        {{{{1, RoomState::WaitOpen}}, {1}}, "live1_k"},
    };
    // The check takes no rooms as arguments, so each case needs its own Load to put them in the
    // save.
    for (const Case& c : cases) {
        BlockMgr& m = Load(2, c.rooms);
        m.CheckZhouBian_Chapter_2();
        engine::GameObject* root = engine::FindObject("scence2_1_zhoubian", true);
        ASSERT_TRUE(root);
        V shown;
        for (int i = 0; i < root->transform().childCount(); ++i)
            if (root->transform().GetChild(i)->gameObject().activeSelf())
                shown.push_back(root->transform().GetChild(i)->gameObject().name());
        // Comparing the whole list of active children also catches a second variant left showing
        // beside the right one.
        EXPECT_EQ(shown, V{c.variant});
    }
}

TEST_F(MapPieces, ChapterTwoAtTwoClassroomsLeavesG4AsItWas) {
    BlockMgr& m = Load(2, {});
    // Starting once shown and once hidden tells "left alone" from "set": an unlock that forced
    // either state would fail one of the two rounds.
    for (bool before : {true, false}) {
        m.Piece("g4")->SetActive(before);
        m.UnLockBlock(2);
        EXPECT_EQ(Shown(m, "g4"), before);
    }
}

// A piece that one classroom's unlock shows and the next one hides again: chapter 3's seventh wall at six,
// chapter 4's vending collider from two classrooms.
TEST_F(MapPieces, AnUnlockShowsItsPieceAndTheNextOneHidesIt) {
    struct Case {
        const char* what;
        int chapter;
        // The hiding count need not be the higher one: chapter 4 goes from 2 down to 1, so an
        // unlock with a smaller count has to take pieces back.
        int shows, hides;  // the unlock that shows it, then the one that hides it
        std::function<bool(BlockMgr&)> shown;
    };
    const Case cases[] = {
        {"chapter 3's seventh wall", 3, 6, 7, [&](BlockMgr& m) { return Shown(m, "g7_gq"); }},
        {"chapter 4's vending collider", 4, 2, 1,
         [&](BlockMgr&) { return AutoSellCollider("ground_scence4"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty save is enough, as the counts are passed to UnLockBlock directly instead of
        // being derived from rooms.
        BlockMgr& m = Load(c.chapter, {});
        m.UnLockBlock(c.shows);
        EXPECT_TRUE(c.shown(m));
        m.UnLockBlock(c.hides);
        EXPECT_FALSE(c.shown(m));
    }
}

}  // namespace
