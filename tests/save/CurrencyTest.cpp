// The access point's currencies: clamps, events in their order, tutorial rules and analytics thresholds.
#include "SaveFixture.h"

namespace save::test {
namespace {

// The callbacks append tagged strings to one list, so a test checks which calls came, with what
// values and in what order. The save is put straight into the manager without a load; it starts
// with 1000 gold and 5 stars, the figures the tests calculate from.
class CurrencyTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        PlayerDataMgr::g_playerData = std::make_unique<PlayerData>(MakeSave("c"));
        auto& h = PlayerDataMgr::Hooks();
        h.GameGoldChangeEvent = [this](std::string_view, const BigInteger& g) {
            calls.push_back("gold:" + g.str());
        };
        h.GameStarChangeEvent = [this] { calls.push_back("star"); };
        h.GameStoneChangeEvent = [this] { calls.push_back("stone"); };
        h.PlayMusicEff = [this](std::string_view s) { calls.push_back("sound:" + std::string(s)); };
        h.SendEvent = [this](std::string_view e, std::string_view k, std::string_view v) {
            calls.push_back(std::string(e) + "/" + std::string(k) + "/" + std::string(v));
        };
        h.LogActionEvent = [this](std::string_view a, std::string_view, std::string_view v) {
            calls.push_back("fb:" + std::string(a) + ":" + std::string(v));
        };
        // A key that was never written is created with 0, so the stored totals start from zero in
        // each test.
        h.GetPlayerPrefs_int = [this](std::string_view k) { return prefs[std::string(k)]; };
        h.SetPlayerPrefs_int = [this](std::string_view k, std::int32_t v) { prefs[std::string(k)] = v; };
        h.ComputeGuideCond = [this](GuideStep s) { calls.push_back("guide:" + std::to_string(int(s))); };
    }
    Chapter& ch() { return PlayerDataMgr::g_playerData->chapterDic.at(1); }
    void Progress(int p) { PlayerDataMgr::SetNowGuidePro(static_cast<GuideStep>(p)); }

    std::vector<std::string> calls;
    std::map<std::string, std::int32_t> prefs;
};

// SetGold takes a change, not a balance. At progress 3 the loss of 500 leaves 1000 untouched and
// the gain of 200 is paid, giving 1200, but task gold stays 0; at progress 7 the next 300 counts
// in full.
TEST_F(CurrencyTest, SpendingDuringTheOpeningIsFreeAndGainsAreNotTaskGold) {
    Progress(3);
    PlayerDataMgr::SetGold(-500);
    EXPECT_EQ(PlayerDataMgr::GetGold(), 1000);
    PlayerDataMgr::SetGold(200);
    EXPECT_EQ(PlayerDataMgr::GetGold(), 1200);
    EXPECT_EQ(PlayerDataMgr::GetTaskGold(), 0);
    Progress(7);
    PlayerDataMgr::SetGold(300);
    EXPECT_EQ(PlayerDataMgr::GetTaskGold(), 300);
}

// The event comes before the clamp: listeners are told 1000 - 1500 = -500, while the stored
// balance ends at 0.
TEST_F(CurrencyTest, OverspendingRaisesTheNegativeBalanceThenClampsAndLogs) {
    Progress(7);
    testutil::LogCapture log;
    PlayerDataMgr::SetGold(-1500);
    EXPECT_EQ(calls, std::vector<std::string>{"gold:-500"});
    EXPECT_EQ(PlayerDataMgr::GetGold(), 0);
    EXPECT_TRUE(log.HasError("金币为负"));
}

TEST_F(CurrencyTest, GainAtProgressSixTestsTheSideGuides) {
    Progress(6);
    PlayerDataMgr::SetGold(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"guide:7", "guide:12", "gold:1010"}));
}

// Without chapter 3 the gold getter answers 100000, not 0, while the star getter answers 0; a
// change to the missing chapter is logged and raises no event.
TEST_F(CurrencyTest, MissingChapter) {
    testutil::LogCapture log;
    EXPECT_EQ(PlayerDataMgr::GetGold(3), 100000);
    EXPECT_TRUE(log.HasError("找不到数据"));
    PlayerDataMgr::SetGold(5, 3);
    EXPECT_TRUE(log.HasError("未获取数据"));
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(3), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CurrencyTest, StarsAtTheCapStayThereSilently) {
    // The cap is set to the 5 stars the save already has, so the gain of 5 has no room and none of
    // the recorded hooks is called.
    tables_.maxStar = 5;
    PlayerDataMgr::SetSchoolStar(5);
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(), 5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CurrencyTest, GloryAnalyticsByHundredsAndTheFiveHundredMark) {
    struct Row {
        int from, to;
        std::vector<std::string> expected;
    };
    for (const Row& r :
         {Row{195, 205, {"sound:schoolstor", "other_glory/glory_lv/glory_1_200", "star"}},
          Row{498, 503, {"sound:schoolstor", "other_glory/glory_lv/glory_1_500", "fb:Glory_500:1", "star"}},
          Row{503, 506, {"sound:schoolstor", "star"}}}) {
        // The start is written straight into the chapter so that only the step under test reaches
        // the hooks. 195 to 205 reports 200; 498 to 503 reports 500 and adds the separate
        // Glory_500 event; 503 to 506 passes no mark.
        ch().schoolStar = r.from;
        calls.clear();
        PlayerDataMgr::SetSchoolStar(r.to - r.from);
        EXPECT_EQ(PlayerDataMgr::GetSchoolStar(), r.to);
        EXPECT_EQ(calls, r.expected) << r.from << " -> " << r.to;
    }
}

TEST_F(CurrencyTest, StarsMayGoBelowZero) {
    PlayerDataMgr::SetSchoolStar(-20);
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(), 5 - 20);
}

TEST_F(CurrencyTest, MagicStoneThresholdsInOrder) {
    PlayerDataMgr::g_playerData->magicStone = 0;
    // One gain of 600 passes both marks, so both events are sent, the lower first, and the running
    // total is kept in the preferences.
    PlayerDataMgr::SetMagicStone(600);
    EXPECT_EQ(calls, (std::vector<std::string>{"stone", "other_magicStoneGain/magicStoneGain_count/count_100",
                                               "other_magicStoneGain/magicStoneGain_count/count_500"}));
    EXPECT_EQ(prefs["magicStoneGain"], 600);
    calls.clear();
    testutil::LogCapture log;
    PlayerDataMgr::SetMagicStone(-700);
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), 0);
    EXPECT_TRUE(log.HasError("魔力为负"));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"stone", "other_magicStoneExpend/magicStoneExpend_count/count_100",
                                        "other_magicStoneExpend/magicStoneExpend_count/count_500"}));
}

TEST_F(CurrencyTest, HolyWaterKeepsItsNegativeBalanceOthersClamp) {
    PlayerDataMgr::g_playerData->holyWater = 10;
    testutil::LogCapture log;
    PlayerDataMgr::SetHolyWater(-20);
    EXPECT_EQ(PlayerDataMgr::GetHolyWater(), -10);
    EXPECT_TRUE(log.HasError("圣水为负"));
    PlayerDataMgr::SetMagicFruit(-3);
    EXPECT_EQ(PlayerDataMgr::GetMagicFruit(), 0);
    EXPECT_TRUE(log.HasError("魔法果实为负"));
    PlayerDataMgr::SetWizardChip(-3);
    EXPECT_EQ(PlayerDataMgr::GetWizardChip(), 0);
    EXPECT_TRUE(log.HasError("巫力为负"));
    PlayerDataMgr::SetHolyWater(5);
    PlayerDataMgr::SetMagicFruit(5);
    // The three losses leave no entry; only the two gains play a sound.
    EXPECT_EQ(calls, (std::vector<std::string>{"sound:getwater", "sound:getfruit"}));
}

}  // namespace
}  // namespace save::test
