// The developer tools on a real start-up: absent without the developer flag; with it, the cheat panel and
// the log viewer open by their chords, the cheats change the save through its setters, and the task jump
// and the unlock leave a save that still reads.
#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "composition/GameMgr.h"
#include "core/GameRun.h"
#include "engine/input/Input.h"
#include "engine/serial/Graph.h"
#include "engine/serial/Serial.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/DebugMgr.h"
#include "platform/DebugTools.h"
#include "platform/DebugUnlock.h"
#include "save/PlayerDataMgr.h"

namespace {

using platform::DebugMgr;
using platform::DebugTools;
using save::PlayerDataMgr;

// Runs the developer panels inside a started game and checks what their cheats do to the live
// save. A test that wants the panels sets GameMgr::loadDebugPanel before it constructs GameRun,
// since start-up decides whether they are built. It then finds the components in the scene and
// works them through key chords, button clicks or direct Cheat calls. Changes are read back
// through PlayerDataMgr or the chapter records, and SaveReads closes most of the save-changing
// tests.
class DevTools : public ::testing::Test {
protected:
    void TearDown() override {
        // Flag, time scale and input state are shared by the whole process. A flag left on would
        // make the panels appear in the test that expects none, and a cheat's faster time would
        // change how later tests run.
        core::GameMgr::loadDebugPanel = false;
        engine::Time::SetTimeScale(1);
        engine::Input::Get().Reset();
    }
    static void Chord(const char* key) {
        // The key press and the start of the input frame go together, so a caller has only to step
        // one game frame for the panels to see the chord.
        engine::Input::Get().PressNamedKey({key, true, true, false});
        engine::Input::Get().BeginFrame();
    }
    static bool SaveReads() {
        // The live save is written to bytes and parsed back as an object graph. This proves that
        // the result is well formed; it does not compare values, which the tests check themselves.
        std::vector<std::uint8_t> bytes = engine::serial::Serialize(*PlayerDataMgr::g_playerData);
        engine::serial::Graph graph;
        return engine::serial::ParseGraph(bytes, graph).ok();
    }
    // As a fixture member the directory outlives the GameRun that a test body builds on it.
    testutil::TempDir data;
};

TEST_F(DevTools, WithoutTheDeveloperFlagNeitherPanelExists) {
    testutil::GameRun run(data);
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    EXPECT_FALSE(engine::FindObjectOfType<DebugTools>(true));
    EXPECT_FALSE(engine::FindObjectOfType<DebugMgr>(true));
}

TEST_F(DevTools, TheChordsOpenEachPanelAtMostOnceEveryThreeSeconds) {
    // Set before the run is constructed: the panels are made during start-up, so a later change
    // would come too late.
    core::GameMgr::loadDebugPanel = true;
    testutil::GameRun run(data);
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    DebugTools* tools = engine::FindObjectOfType<DebugTools>(true);
    DebugMgr* viewer = engine::FindObjectOfType<DebugMgr>(true);
    ASSERT_TRUE(tools);
    ASSERT_TRUE(viewer);
    EXPECT_FALSE(tools->isShowDebugPanel);
    ASSERT_TRUE(tools->debugPanelTrans);
    EXPECT_FALSE(tools->debugPanelTrans->gameObject().activeSelf());
    // The buttons are there while the panel is still closed, so cheats can be reached by index
    // without opening it.
    EXPECT_EQ(tools->toolsBtnArray.size(), 22u);
    // The log grows at the box's foot and the box clips it: the newest lines show, none over the campus.
    ASSERT_TRUE(tools->logText);
    EXPECT_EQ(tools->logText->alignment, engine::TextAnchor::LowerLeft);
    engine::Transform* box = tools->logText->transform().parent();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->gameObject().GetComponent<engine::RectMask2D>());

    // Four seconds put the tools panel past its three-second limit before the first chord. The
    // viewer opens one frame later, which shows that the two panels keep separate timers.
    run.Run(4);
    Chord("D");
    run.Frame();
    EXPECT_TRUE(tools->isShowDebugPanel);
    EXPECT_TRUE(tools->debugPanelTrans->gameObject().activeSelf());
    // The viewer's first toggle may come at once; its buttons keep their registration order.
    EXPECT_FALSE(viewer->isShowDebugBtn);
    Chord("L");
    run.Frame();
    EXPECT_TRUE(viewer->isShowDebugBtn);
    ASSERT_EQ(viewer->BtnEvenDic.size(), 3u);
    EXPECT_EQ(viewer->BtnEvenDic[0].first, "增加金币");
    EXPECT_EQ(viewer->BtnEvenDic[1].first, "增加钻石");
    EXPECT_EQ(viewer->BtnEvenDic[2].first, "Test3");
    // An error sent through the engine log must reach the viewer as its newest line, wrapped in
    // red.
    engine::log::Error("Test3");
    EXPECT_EQ(viewer->Lines().back(), "<color=red>Test3</color>");
    // Four fingers held: no second toggle within three seconds.
    for (int f = 0; f < 4; ++f) engine::Input::Get().FingerDown(f, {100.0f + 50 * f, 300});
    engine::Input::Get().BeginFrame();
    // The chord opened the panel about two seconds ago, so the held fingers change nothing yet.
    // Another 1.5 s makes about 3.5 s: the limit has passed and the same touch closes the panel,
    // once.
    run.Run(2);
    EXPECT_TRUE(tools->isShowDebugPanel);
    run.Run(1.5);
    EXPECT_FALSE(tools->isShowDebugPanel);
    engine::Input::Get().Reset();
}

TEST_F(DevTools, CheatsChangeTheSaveThroughItsSetters) {
    core::GameMgr::loadDebugPanel = true;
    testutil::GameRun run(data);
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    DebugTools* tools = engine::FindObjectOfType<DebugTools>(true);
    ASSERT_TRUE(tools);
    save::PlayerData& d = run.data();

    const save::BigInteger gold = PlayerDataMgr::GetGold();
    // Going through the button's click also proves that button 0 is wired to its cheat. Ten times
    // the gold is added to what is there, so 100 would become 1100.
    tools->toolsBtnArray[0]->onClick.Invoke();
    EXPECT_EQ(PlayerDataMgr::GetGold(), gold * 11);

    // Stars: doubled plus 500, capped at the chapter's maximum by the setter.
    const int before = PlayerDataMgr::GetSchoolStar();
    tools->Cheat(2);
    EXPECT_GT(PlayerDataMgr::GetSchoolStar(), before);
    const int capped = PlayerDataMgr::GetSchoolStar();
    // Twenty more doublings would run far past any chapter's maximum. The check asks only that the
    // count never falls below its earlier value, since that value may already be the maximum.
    for (int i = 0; i < 20; ++i) tools->Cheat(2);
    EXPECT_GE(PlayerDataMgr::GetSchoolStar(), capped);

    const auto jewels = PlayerDataMgr::GetMagicStone();
    tools->Cheat(3);
    // Doubled plus 100: 50 would become 200.
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), 2 * jewels + 100);

    tools->Cheat(4);
    // Two calls in a row must end at a time scale of 3, and cheat 5 returns to normal speed in
    // one.
    tools->Cheat(4);
    EXPECT_EQ(engine::Time::timeScale(), 3);
    tools->Cheat(5);
    EXPECT_EQ(engine::Time::timeScale(), 1);

    const int water = PlayerDataMgr::GetHolyWater();
    tools->Cheat(8);
    EXPECT_EQ(PlayerDataMgr::GetHolyWater(), water + 10000);
    const int fruit = PlayerDataMgr::GetMagicFruit();
    tools->Cheat(10);
    EXPECT_EQ(PlayerDataMgr::GetMagicFruit(), fruit + 100000);
    const int chips = PlayerDataMgr::GetWizardChip();
    tools->Cheat(13);
    EXPECT_EQ(PlayerDataMgr::GetWizardChip(), chips + 10000);
    const int lottery = PlayerDataMgr::GetLotteryTimes();
    tools->Cheat(12);
    EXPECT_EQ(PlayerDataMgr::GetLotteryTimes(), lottery + 3);

    // Zeroed first, so that any positive value afterwards is the cheat's work.
    d.makeFullCount = 0;
    tools->Cheat(15);
    EXPECT_GT(d.makeFullCount, 0);

    // Poverty goes straight into the save.
    tools->Cheat(20);
    // Gold and magic stones are left at 1, not 0, while holy water and magic fruit do go to 0.
    EXPECT_EQ(PlayerDataMgr::GetGold(), save::BigInteger(1));
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), 1);
    EXPECT_EQ(PlayerDataMgr::GetHolyWater(), 0);
    EXPECT_EQ(PlayerDataMgr::GetMagicFruit(), 0);
    EXPECT_TRUE(SaveReads());
}

TEST_F(DevTools, RemovingAMagicianRefusesAWornGemAndClearsItsTeamPlaces) {
    core::GameMgr::loadDebugPanel = true;
    testutil::GameRun run(data);
    DebugTools* tools = engine::FindObjectOfType<DebugTools>(true);
    ASSERT_TRUE(tools);
    save::PlayerData& d = run.data();
    // The start-up's own magicians are cleared so that the two added here are the whole list.
    // 10006, the higher id, is the one the cheat picks.
    d.haveWizardGuideDic.clear();
    d.haveWizardGuideDic[10005].id = 10005;
    d.haveWizardGuideDic[10006].id = 10006;
    d.haveWizardGuideDic[10006].GemIndex = 0;
    save::AdventureSave map;
    // The third place is 0, which stands for an empty one, so the removal can be told apart from a
    // place that was free before.
    map.MateID = save::Array<std::int32_t>{10005, 10006, 0};
    map.TrainMagicianID = 10006;
    d.WizardAdventureSaveDic[1] = map;

    // The refusal ends the cheat: it does not move on to 10005, so both magicians are still there.
    // A test for a number above 0 would miss this gem, because -1 is the value for none.
    tools->Cheat(16);  // gem number 0 is worn like any other
    EXPECT_EQ(d.haveWizardGuideDic.size(), 2u);
    d.haveWizardGuideDic[10006].GemIndex = -1;
    tools->Cheat(16);
    EXPECT_EQ(d.haveWizardGuideDic.count(10006), 0u);
    // The place is set to 0 and not cut out, so {10005, 10006, 0} becomes {10005, 0, 0} and the
    // others keep their positions. The training place is cleared in the same way.
    EXPECT_EQ(d.WizardAdventureSaveDic[1].MateID, (save::Array<std::int32_t>{10005, 0, 0}));
    EXPECT_EQ(d.WizardAdventureSaveDic[1].TrainMagicianID, 0);

    for (int i = 0; i < 50; ++i) tools->Cheat(19);
    // Fifty calls must end at exactly 46.
    EXPECT_EQ(d.WizardAdventureSaveDic[1]._battleLevel, 46);
    tools->Cheat(11);
    EXPECT_EQ(d.WizardAdventureSaveDic[1].curCanBattleCount, 5);
    d.haveWizardGuideDic.clear();
    // An empty list must be left alone without a crash, and the save must still read afterwards.
    tools->Cheat(16);  // nothing to remove
    EXPECT_TRUE(SaveReads());
}

TEST_F(DevTools, TheTaskJumpAndTheUnlockLeaveASaveThatReads) {
    core::GameMgr::loadDebugPanel = true;
    testutil::GameRun run(data);
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    DebugTools* tools = engine::FindObjectOfType<DebugTools>(true);
    ASSERT_TRUE(tools);
    save::Chapter* c = PlayerDataMgr::GetChapter(1);
    ASSERT_TRUE(c);
    // Four default tasks replace the chapter's own list, so the expected states do not depend on
    // the task tables.
    c->GameTaskList = save::List<save::GameTask>(4);
    using S = save::E_TaskStatue;
    auto states = [&] {
        std::vector<S> out;
        for (const auto& t : *c->GameTaskList) out.push_back(t.taskStatue);
        return out;
    };
    // The typed number counts from 1: "3" puts the task at index 2 in progress, finishes the two
    // before it and leaves the one after it unreceived.
    tools->OnTaskInput("3");
    EXPECT_EQ(states(), (std::vector<S>{S::E_HasFinish, S::E_HasFinish, S::E_InProgress, S::E_UnReceived}));
    // Jumping back also rewrites the later tasks, so those finished a moment ago become unreceived
    // again.
    tools->OnTaskInput("1");
    EXPECT_EQ(states(), (std::vector<S>{S::E_InProgress, S::E_UnReceived, S::E_UnReceived, S::E_UnReceived}));
    // Text that is no number is ignored, and the first task stays in progress.
    tools->OnTaskInput("two");
    EXPECT_EQ(states()[0], S::E_InProgress);

    platform::DebugUnlock::UnlockRecords(1);
    const int slots = PlayerDataMgr::Tables().ClassRoomMaxCount(0).value_or(0);
    // A table without the entry would give 0 slots, and an empty dictionary would then pass the
    // checks below; this stops the test first.
    ASSERT_GT(slots, 0);
    EXPECT_EQ(int(c->classRoomSaveDic.size()), slots);
    for (const auto& [slot, room] : c->classRoomSaveDic) {
        EXPECT_EQ(room.roomState, save::RoomState::Open);
        EXPECT_EQ(room.classRoomLev, 100);
        // The seat table is indexed from 0, hence the room id less one. A row that does not exist
        // yields -1, which no real seat count matches.
        EXPECT_EQ(room.unLockSitCount,
                  PlayerDataMgr::Tables().ClassRoomSeatMax(1, room.classRoomID - 1).value_or(-1));
    }
    // Slot and room id are different numbers: slot 8 holds room 10. That is why the seats above
    // are looked up by room id and not by slot.
    EXPECT_EQ(c->classRoomSaveDic.at(8).classRoomID, 10);
    ASSERT_EQ(c->cashCheckSaveDic.size(), 3u);
    EXPECT_EQ(c->cashCheckSaveDic.at(1).cashCheckItemList.size(), 3u);
    // One maximum, read from row 0, is expected for the lines of all three desks.
    const int deskMax = PlayerDataMgr::Tables().CashCheckMaxLev(1, 0).value_or(-1);
    for (const auto& [key, desk] : c->cashCheckSaveDic)
        for (const auto& line : desk.cashCheckItemList) EXPECT_EQ(line.serverTimeLev, deskMax);
    EXPECT_GE(c->changeClothSaveDic.at(1).changeClothItemSaveList.size(), 3u);
    for (const auto& [d, dorm] : c->liveRoomSaveDic) EXPECT_EQ(dorm.liveRoomLevel, 10);

    // Chapter 1's two promotion stations, made when missing, at their rows' maxima.
    platform::DebugUnlock::UnlockFacilities(1);
    for (int id = 1; id <= 2; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(c->promoteSaveDic.contains(id));
        const auto& station = c->promoteSaveDic.at(id);
        // Station ids start at 1 and table rows at 0, so station 1 reads row 0 and station 2 reads
        // row 1.
        const auto row = PlayerDataMgr::Tables().AdcancerUpMsg(1, id - 1);
        ASSERT_TRUE(row);
        // Two pairs of fields share a limit: Recruit_lv and promoteLevel both reach ClerkMaxLv,
        // Fee_lv and MaxLevel both reach MaxFeeLv.
        EXPECT_EQ(station.Recruit_lv, row->ClerkMaxLv);
        EXPECT_EQ(station.promoteLevel, row->ClerkMaxLv);
        EXPECT_EQ(station.Fee_lv, row->MaxFeeLv);
        EXPECT_EQ(station.MaxLevel, row->MaxFeeLv);
        EXPECT_EQ(station.Service_lv, row->MaxTimeLv);
        EXPECT_GT(station.Service_Time, 0) << "the time follows the level";
    }
    EXPECT_TRUE(c->shopRoomSaveDic.empty()) << "chapter 1 has no shop street";
    EXPECT_TRUE(SaveReads());
}

// In chapter 2 the unlock also raises the training ground, the special shop and the open shops of the
// street, up to the first slot still waiting to open.
TEST_F(DevTools, TheUnlockRaisesChapterTwosTrainingGroundAndShops) {
    // The override has to exist before the run starts, because it decides which chapter the
    // start-up enters, and it stays in force until the test ends.
    testutil::ChapterOverride enter(2);
    testutil::GameRun run(data, {.pastOpening = 2});
    ASSERT_TRUE(run.RunUntilScene("Capter_2"));
    save::Chapter* c = PlayerDataMgr::GetChapter(2);
    ASSERT_TRUE(c);
    const save::SaveTables& t = PlayerDataMgr::Tables();
    // The street is laid out by hand as open, waiting, open. Slot 3 is open as well, so if it
    // stays low the cause is its place behind the waiting slot, not its own state.
    c->shopRoomSaveDic.clear();
    c->shopRoomSaveDic[1].shopRoomID = 1;  // one open shop of kind 1, then the street's waiting slot
    c->shopRoomSaveDic[1].roomState = save::RoomState::Open;
    c->shopRoomSaveDic[2].roomState = save::RoomState::WaitOpen;
    c->shopRoomSaveDic[3].roomState = save::RoomState::Open;
    platform::DebugUnlock::UnlockFacilities(2);

    ASSERT_TRUE(c->trainRoomSaveDic.contains(1));
    // The training ground takes its limits from row 0 of chapter 2 in the same table that serves
    // chapter 1's promotion stations.
    const auto row = t.AdcancerUpMsg(2, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(c->trainRoomSaveDic.at(1).IncomeLevel, row->MaxFeeLv);
    EXPECT_EQ(c->trainRoomSaveDic.at(1).TimeLevel, row->MaxTimeLv);
    EXPECT_EQ(c->trainRoomSaveDic.at(1).unlockSitCount, 5);

    // A shop at the top: both services at its row's maxima and every goods at its top level.
    auto expectTop = [](const save::ShopFields& shop, const auto& service, const auto& topLevel) {
        ASSERT_TRUE(service);
        EXPECT_EQ(shop.ClerkLv, service->MaxClerkLv);
        EXPECT_EQ(shop.serviceLv, service->MaxServiceLevel);
        // Without goods the loop below would check nothing and pass, so an empty shop counts as a
        // failure.
        ASSERT_FALSE(shop.propDic.empty());
        for (const auto& [id, goods] : shop.propDic) EXPECT_EQ(goods.level, topLevel(id).value_or(-1)) << id;
    };
    ASSERT_TRUE(c->specShopRoomSaveDic.contains(1));
    EXPECT_EQ(c->specShopRoomSaveDic.at(1).roomState, save::RoomState::Open);
    expectTop(c->specShopRoomSaveDic.at(1), t.SpecShopService(2, 1),
              [&](int id) { return t.SpecShopPropMaxLevel(2, id); });
    EXPECT_EQ(c->shopRoomSaveDic.at(1).level, 10);
    expectTop(c->shopRoomSaveDic.at(1), t.ShopService(2, 1),
              [&](int id) { return t.ShopPropMaxLevel(2, id); });
    EXPECT_NE(c->shopRoomSaveDic.at(3).level, 10) << "the walk stops at the first slot waiting to open";

    // A street without records gets its three slots, waiting to open.
    c->shopRoomSaveDic.clear();
    // A second unlock on the emptied street makes the three slots but raises none of them, since
    // the first is already waiting to open.
    platform::DebugUnlock::UnlockFacilities(2);
    ASSERT_EQ(c->shopRoomSaveDic.size(), 3u);
    for (const auto& [slot, shop] : c->shopRoomSaveDic) EXPECT_EQ(shop.roomState, save::RoomState::WaitOpen);
    EXPECT_TRUE(SaveReads());
}

TEST_F(DevTools, TheLogKeepsItsLastFiveThousandCharactersOneMessageAtATime) {
    // A bare world and one component are enough here: messages are handed straight to the handler,
    // with no game start-up and no developer flag.
    engine::World world;
    engine::GameObject* object = engine::GameObject::Create("DeBugCanvas");
    DebugTools* tools = object->AddComponent<DebugTools>();
    const std::string body(90, 'x');
    // Two hundred messages of 91 to 93 characters come to about 18,000, far past the limit, so old
    // ones must have been dropped.
    for (int i = 0; i < 200; ++i)
        tools->Application_logMessageReceived(std::to_string(i) + body, "", platform::LogType::Log);
    // Whole messages are dropped, so the stored size does not hit the capacity exactly; 200
    // characters either way leave room for one message and its markup.
    EXPECT_LE(tools->LogStored().size(), platform::DebugTools::kLogCapacity + 200);
    EXPECT_GE(tools->LogStored().size(), platform::DebugTools::kLogCapacity - 200);
    // The number of the oldest message kept: each new message past the limit moves it on by one.
    auto oldest = [&] {
        const std::string shown = tools->LogShown();
        // The opening tag is 14 characters long and is matched as the panel writes it, odd
        // spelling included. The number lies between the tag and the first x of the body.
        const std::size_t at = shown.find("<color=whrite>") + 14;
        return std::stoi(shown.substr(at, shown.find('x', at) - at));
    };
    const int first = oldest();
    EXPECT_GT(first, 0);
    // Messages 200 and 201 are as long as the three-digit ones at the front, so one in pushes
    // exactly one out.
    tools->Application_logMessageReceived("200" + body, "", platform::LogType::Log);
    EXPECT_EQ(oldest(), first + 1);
    tools->Application_logMessageReceived("201" + body, "", platform::LogType::Log);
    EXPECT_EQ(oldest(), first + 2);
    tools->Application_logMessageReceived("careful", "", platform::LogType::Warning);
    tools->Application_logMessageReceived("broken", "", platform::LogType::Exception);
    // Warnings are yellow and exceptions red. Matching both in one string also fixes their order
    // and the line break after each.
    EXPECT_NE(tools->LogShown().find("<color=yellow>careful</color>\n<color=red>broken</color>\n"),
              std::string::npos);
}

}  // namespace
