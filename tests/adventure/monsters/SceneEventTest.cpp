// The campus monsters: the first three, the partner armed by a defeat, the slots of chapter 1, older
// chapters running out, and the dialog's reward and colours.
#include <set>

#include "../AdventureFixture.h"
#include "adventure/monsters/SceneEventMgr.h"
#include "adventure/monsters/SceneEventsPanel.h"
#include "adventure/monsters/ZeriviziActors.h"

namespace adventure::test {
namespace {

using save::EventState;

class SceneEventTest : public AdventureTest {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        for (int id = 1; id <= 6; ++id) {
            SceneEvent_1_Property e;
            e.ID = id;
            e.TouchEventCD = 60.0f * float(id);
            e.Type = 2;
            SceneEvent_1_Data::DataArray.push_back(e);
        }
        SceneEvent_1_Data::ArrayLenth = 6;
        fill<Zerivizi1_1_Data>(1), fill<Zerivizi2_1_Data>(2), fill<Zerivizi3_1_Data>(3);
        fill<Zerivizi4_1_Data>(4), fill<Zerivizi5_1_Data>(5), fill<Zerivizi6_1_Data>(6);
        for (int i = 1; i <= 4; ++i) data().chapterDic[1].classRoomSaveDic[i];
        mgr = engine::GameObject::Create("SceneEventMgr")->AddComponent<SceneEventMgr>();
    }
    void TearDown() override {
        SceneEvent_1_Data::DataArray.clear();
        SceneEvent_1_Data::ArrayLenth = 0;
        Zerivizi1_1_Data::DataArray.clear(), Zerivizi2_1_Data::DataArray.clear(),
            Zerivizi3_1_Data::DataArray.clear();
        Zerivizi4_1_Data::DataArray.clear(), Zerivizi5_1_Data::DataArray.clear(),
            Zerivizi6_1_Data::DataArray.clear();
        AdventureTest::TearDown();
    }
    // Two rows per monster: from power 0 (strength = power + 10 .. 19, gold) and from 5000 (jewels).
    template <class Data>
    static void fill(int monster) {
        typename decltype(Data::DataArray)::value_type low, high;
        low.ID = 1, low.NeedCombatLowe = 100 * monster, low.DownFloating = 10, low.UpFloating = 20;
        low.RewardGold = 1, low.RewardCount = 2;
        high = low;
        high.ID = 2, high.NeedCombatLowe = 5000, high.RewardGold = 2, high.RewardCount = 7;
        Data::DataArray = {low, high};
        Data::ArrayLenth = 2;
    }
    void power(std::int32_t p) { data().haveWizardGuideDic[10005].conbatPower = p; }
    save::List<save::SceneMonsterEvent>& events() { return data().chapterDic[1].NewSceneEventSaveList; }
    // Frames enough for every event to be served once.
    void serveAll() {
        for (int i = 0; i < 6; ++i) mgr->Update();
    }
    SceneEventMgr* mgr = nullptr;
};

TEST_F(SceneEventTest, ANewCampusShowsOneOfEachPairAndADefeatArmsThePartner) {
    power(50);  // below every row: row 0's lower bound, no random offset
    mgr->Init();
    ASSERT_FALSE(mgr->isPause);
    serveAll();
    for (const auto& e : events()) {
        const bool first = e.monsterID % 2 == 1;
        EXPECT_EQ(e.isShow, first) << e.monsterID;
        EXPECT_EQ(e.eventState == EventState::ES_SettlementIng, first) << e.monsterID;
    }
    EXPECT_EQ(events()[0].cambatCapacity, 100);

    power(3000);
    mgr->EventOver(1);
    const auto& beaten = events()[0];
    const auto& partner = events()[1];
    EXPECT_EQ(beaten.eventState, EventState::ES_Over);
    EXPECT_FALSE(beaten.isShow);
    EXPECT_EQ(beaten.count, 1);
    EXPECT_TRUE(partner.isShow);
    EXPECT_EQ(partner.eventState, EventState::ES_Start);
    EXPECT_FLOAT_EQ(partner.startDownTime, 120);  // its own row's countdown
    EXPECT_GE(partner.cambatCapacity, 3010);
    EXPECT_LT(partner.cambatCapacity, 3020);

    // Defeating monster 2 arms monster 1 again with row 0's countdown.
    events()[1].eventState = EventState::ES_SettlementIng;
    mgr->EventOver(2);
    EXPECT_TRUE(events()[0].isShow);
    EXPECT_FLOAT_EQ(events()[0].startDownTime, 60);
}

TEST_F(SceneEventTest, EarlyCampusesStayPausedAndOlderChaptersRunOut) {
    data().chapterDic[1].classRoomSaveDic.erase(4);
    mgr->Init();
    EXPECT_TRUE(mgr->isPause);

    data().chapterDic[1].classRoomSaveDic[4];
    data().chapterDic[2];  // the save has moved on: chapter 1 is an older one
    power(50);
    auto* list = save::PlayerDataMgr::GetScenEventSave(1);
    ASSERT_NE(list, nullptr);
    (*list)[0].eventState = EventState::ES_SettlementIng;  // one monster already on the campus
    (*list)[2].startDownTime = 30;
    mgr->Init();
    EXPECT_EQ(events()[0].eventState, EventState::ES_SettlementIng);
    EXPECT_EQ(events()[2].eventState, EventState::ES_Over);
    EXPECT_FALSE(events()[2].isShow);
    mgr->EventOver(1);
    EXPECT_FALSE(events()[1].isShow);  // nothing is armed
}

TEST_F(SceneEventTest, SixMonstersTakeAllSixSlots) {
    mgr->Init();
    for (auto& e : events()) {
        e.isShow = true;
        e.eventState = EventState::ES_Start;
        e.startDownTime = 0;
    }
    serveAll();
    std::set<int> slots;
    for (const auto& e : events()) slots.insert(e.posIndex);
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(log.HasError("没有空余地方放了"));
}

TEST_F(SceneEventTest, TheDialogFixesTheRewardOnceAndFallsBackTo10000) {
    power(6000);
    save::SceneMonsterEvent e;
    e.monsterID = 3;
    FixSceneEventReward(e, 6000);
    EXPECT_EQ(e.Reward_new, 7);  // the jewel row that 6000 reaches
    EXPECT_EQ(e.RewardType, 2);
    FixSceneEventReward(e, 0);
    EXPECT_EQ(e.Reward_new, 7);  // fixed: a later power does not change it

    save::SceneMonsterEvent none;
    none.monsterID = 1;
    FixSceneEventReward(none, 50);  // gold from an income of 0
    EXPECT_EQ(none.Reward_new, 10000);
}

TEST_F(SceneEventTest, StrengthColoursTurnAtTheSchoolsPowerAndAThousandAbove) {
    struct Case {
        std::int64_t strength, power;
        const char* color;
    };
    for (const Case& c :
         {Case{500, 500, GetZeriviziID::greenColor}, Case{1500, 500, GetZeriviziID::orgColor},
          Case{1501, 500, GetZeriviziID::redColor}, Case{100, 500, GetZeriviziID::greenColor}})
        EXPECT_STREQ(GetZeriviziID::ColorFor(c.strength, c.power), c.color) << c.strength;
}

}  // namespace
}  // namespace adventure::test
