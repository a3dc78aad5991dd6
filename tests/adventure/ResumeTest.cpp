// Battles restored after time away: the state decision, the offline steps, the stamp that keeps a
// second restore from settling again, and the record's own rules (attempts, slots, progress, texts).
#include "AdventureFixture.h"

namespace adventure::test {
namespace {

using save::PlayerBattaleState;

class ResumeTest : public AdventureTest {
protected:
    // A running battle on monster `count` with the given healths, last stamped `away` seconds ago.
    BattleingPanel* running(std::int32_t count, std::int32_t teamHp, std::int32_t monsterHp, double away) {
        save::AdventureSave& record = team();
        record.IsBattleing = true;
        record.cureLevel = 1;
        save::CombatState& s = *record.CombatState;
        s.playerState = PlayerBattaleState::attack;
        s.CurMonsterCount = count;
        s.surplusHp = teamHp;
        s.monsterSurplusHp = monsterHp;
        record.OfflineTime = save::PlayerDataMgr::Now();
        advance(away);
        return view(3);
    }
};

TEST_F(ResumeTest, TheStateDecisionAfterARestore) {
    struct Case {
        const char* what;
        std::int32_t count, teamHp, monsterHp;
        PlayerBattaleState want;
        bool win;
    };
    const Case cases[] = {
        {"health spent, monster alive: defeat", 1, 0, 40, PlayerBattaleState::over, false},
        {"every monster fallen: victory", 4, 0, 0, PlayerBattaleState::over, true},
        {"monster alive: attack", 1, 500, 40, PlayerBattaleState::attack, false},
        {"between monsters: walk on", 1, 500, 0, PlayerBattaleState::attack, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleingPanel* battle = running(c.count, c.teamHp, c.monsterHp, 1);
        EXPECT_TRUE(battle->ContinueBattle(1));
        const save::CombatState& s = *battle->State();
        EXPECT_EQ(s.playerState, c.want);
        if (c.want == PlayerBattaleState::over) {
            EXPECT_EQ(battle->awardPanel->isWin, c.win);
        }
        if (c.teamHp == 0 && c.monsterHp > 0) {
            EXPECT_EQ(battle->monster->curHP, 40);
        }
        battle->ChangeToChoosePanel();
        engine::Destroy(&battle->gameObject());
    }
}

TEST_F(ResumeTest, OfflineStepsUseTheTimeAwayOnceEach) {
    // Damage offline is the captain's power alone: 1,000 / 25 = 40 a step; a little monster has 100.
    BattleingPanel* battle = running(0, 1500, 100, 100);
    ASSERT_TRUE(battle->ContinueBattle(1));
    const save::CombatState& s = *battle->State();
    // Ten steps of 10 s: monsters fall on steps 3, 6 and 9 (each new one set up at once).
    EXPECT_EQ(s.CurMonsterCount, 3);
    EXPECT_EQ(s.surplusHp, 1500 - 10 * 10);
    EXPECT_FLOAT_EQ(s.combatTime, 100);
    EXPECT_EQ(s.monsterSurplusHp, 500 - 40);  // the boss, one step in
    EXPECT_EQ(s.playerState, PlayerBattaleState::attack);
    // A second restore right away finds the stamp fresh and settles nothing.
    const save::CombatState before = s;
    ASSERT_TRUE(battle->ContinueBattle(1));
    EXPECT_EQ(battle->State()->CurMonsterCount, before.CurMonsterCount);
    EXPECT_EQ(battle->State()->surplusHp, before.surplusHp);
    EXPECT_FLOAT_EQ(battle->State()->combatTime, before.combatTime);
}

TEST_F(ResumeTest, AShortAbsenceSettlesNothingAndAStandstillEndsTheSettlement) {
    BattleingPanel* battle = running(0, 1500, 100, 59);
    ASSERT_TRUE(battle->ContinueBattle(1));
    EXPECT_EQ(battle->State()->surplusHp, 1500);
    battle->ChangeToChoosePanel();
    engine::Destroy(&battle->gameObject());
    // No cost and no damage: a step changes nothing, so three days end after one step, clock included.
    BattleLevelData_Data::DataArray[0].EachAttackNeedPower = 0;
    battle = running(0, 1500, 100, 3 * 86400);
    data().haveWizardGuideDic[10005].conbatPower = 10;
    log.lines.clear();
    ASSERT_TRUE(battle->ContinueBattle(1));
    EXPECT_FLOAT_EQ(battle->State()->combatTime, 3 * 86400);
    EXPECT_TRUE(log.HasInfo("冒险离线结算: 地图1 1步 击败0只 剩余血量1500"));
}

TEST_F(ResumeTest, MissingRowsFallBackToTheLevelChoice) {
    BattleingPanel* battle = running(0, 1500, 100, 1);
    data().WizardAdventureSaveDic[1].cureLevel = 9;  // no row for level 9
    EXPECT_FALSE(battle->ContinueBattle(1));
    data().WizardAdventureSaveDic[1].CombatState.reset();
    data().WizardAdventureSaveDic[1].cureLevel = 1;
    data().WizardAdventureSaveDic[1].MateID = {10005};
    EXPECT_TRUE(battle->ContinueBattle(1)) << "a null battle and a short team are repaired";
    EXPECT_EQ(data().WizardAdventureSaveDic[1].MateID.size(), 3u);
}

TEST_F(ResumeTest, AttemptsRegainByWholePeriods) {
    save::AdventureSave& record = team();
    UseCambatCount(record);  // from full: the period starts now
    EXPECT_EQ(record.curCanBattleCount, 4);
    EXPECT_FLOAT_EQ(record.battleRegain_TimeDown, 600);
    advance(2.5 * 600);
    CheckCombatCount(record);
    EXPECT_EQ(record.curCanBattleCount, 5);
    EXPECT_FLOAT_EQ(record.battleRegain_TimeDown, 0);
    record.curCanBattleCount = 2;
    record.battleRegainTime = save::PlayerDataMgr::Now();
    advance(2.5 * 600);
    CheckCombatCount(record);
    EXPECT_EQ(record.curCanBattleCount, 4);
    EXPECT_FLOAT_EQ(record.battleRegain_TimeDown, 300);
    record.curCanBattleCount = 0;
    UseCambatCount(record);
    EXPECT_EQ(record.curCanBattleCount, 0);
    EXPECT_FLOAT_EQ(record.battleRegain_TimeDown, 600);
}

TEST_F(ResumeTest, ProgressPowerTrainingAndTexts) {
    for (auto [level, want] : {std::pair{1, 0}, {2, 2}, {14, 29}, {45, 98}, {46, 100}})
        EXPECT_EQ(ProgressPercent(level), want) << level;
    save::AdventureSave& record = team();
    data().haveWizardGuideDic[10006].conbatPower = 999;
    AppConst_Data::DataArray.AdventureMateProwerProb = 30;
    record.MateID = {10005, 10006, 0};
    EXPECT_EQ(TeamPower(record), 1000 + 299);
    auto& c = AppConst_Data::DataArray;
    c.TrainBaseTime = 60;
    c.AddOneExpNeedTime = 2;
    c.OneMinNeedJewel = 1.0f;
    c.TrainBaseJewelCount = 5;
    EXPECT_EQ(TrainTime(150), 360);
    EXPECT_EQ(TimeText(360), "00:06:00");
    EXPECT_EQ(FinishEarlyPrice(90), 7);
    EXPECT_EQ(TimeText(0), "00:00:00");
    EXPECT_EQ(ClockText(59), "00:59");
    EXPECT_EQ(ClockText(600), "10:00");
    EXPECT_EQ(ClockText(7389), "123:09");
}

TEST_F(ResumeTest, TeamSlotsFollowTheOwnedMagicians) {
    save::AdventureSave& record = team();
    record.MateID = {10005, -1, -1};
    ComputelockMagician();
    EXPECT_EQ(record.MateID, (std::vector<std::int32_t>{10005, 0, 0}));
    data().haveWizardGuideDic.erase(10009);
    ComputelockMagician();
    EXPECT_EQ(data().WizardAdventureSaveDic[1].MateID, (std::vector<std::int32_t>{10005, 0, -1}));
    data().haveWizardGuideDic.clear();
    ComputelockMagician();
    EXPECT_FALSE(data().WizardAdventureSaveDic.count(1));
}

}  // namespace
}  // namespace adventure::test
