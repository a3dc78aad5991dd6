// Battles played frame by frame: the captain's hits, falls, victory and defeat, revives, the driver's
// turns, drops, the settlement's payment, and the seeded replay.
#include "../core/ScriptedRandom.h"
#include "AdventureFixture.h"
#include "engine/serial/Serial.h"
#include "save/SerializHelp.h"

namespace adventure::test {
namespace {

using save::AwardType;
using save::PlayerBattaleState;

// Each test prepares a team record and a view with a chosen seed, then either plays frames until
// the battle is over or writes straight into the record, player and monster to reach an exact
// edge. The view works on the CombatState held in the record, so a change made through one is seen
// through the other. Results are checked in that state, in the award panel and in the log. Tests
// that run several battles leave or destroy each view before the next, and some edit rows of the
// static level table in place.
class BattleTest : public AdventureTest {
protected:
    // Keeps the lines that mention an adventure or a random prize, starting at index from. The log
    // keeps growing during a test, so a caller notes its size before a battle and passes that in
    // to get this battle's lines alone.
    std::vector<std::string> battleLog(std::size_t from = 0) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < log.Lines().size(); ++i)
            if (const std::string& text = log.Lines()[i].second;
                (text.find("冒险") != std::string::npos || text.find("随机奖品") != std::string::npos))
                out.push_back(text);
        return out;
    }
};

TEST_F(BattleTest, ACaptainFightsThreeLittleMonstersAndABossAndWins) {
    save::AdventureSave& record = team();
    BattleingPanel* battle = view(7);
    start(battle);
    // 1,000 + 50 % of two mates of 600; attack power 1,600 / 25 with a coefficient below 1.
    EXPECT_EQ(battle->player->totalHP, 1600);
    EXPECT_EQ(battle->player->attackPower, 64);
    EXPECT_EQ(battle->BaseMonsterHp(), 100);
    EXPECT_EQ(record.curCanBattleCount, 4);
    const int frames = runToEnd(battle);
    // The limit is 27,000 frames, ten minutes at 45 frames a second; reaching it counts as a
    // battle that never ended. The assertion is fatal because the totals below mean nothing for an
    // unfinished fight.
    ASSERT_LT(frames, 45 * 600) << "the battle never ended";
    const save::CombatState& state = *record.CombatState;
    EXPECT_EQ(state.CurMonsterCount, 4);
    EXPECT_GT(state.surplusHp, 0);
    EXPECT_TRUE(battle->awardPanel->IsShown());
    EXPECT_TRUE(battle->awardPanel->isWin);
    // Three little monsters of 5 experience and a boss of 20; the boss's fixed 10 jewels.
    EXPECT_EQ(state.awardDic_new.at(AwardType::exp).count, 35);
    EXPECT_GE(state.awardDic_new.at(AwardType::Jewel).count, 10);
    EXPECT_TRUE(log.HasInfo("冒险战斗开始: 地图1 关卡1 队伍血量1600"));
    int falls = 0;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test,
    // and each matching line adds 1.
    for (const std::string& line : battleLog()) falls += line.rfind("冒险怪物倒下", 0) == 0;
    EXPECT_EQ(falls, 4);
    // Paying raises the progress: the first win of the highest level unlocks the next.
    battle->awardPanel->OnReceive();
    EXPECT_EQ(record.battleLevel(), 2);
    // The award counts can still be read after paying. The equality needs the stones to begin at 0
    // and the level to add no first-clear jewels.
    EXPECT_EQ(data().magicStone, state.awardDic_new.at(AwardType::Jewel).count);
}

TEST_F(BattleTest, TheSameSeedGivesTheSameBattle) {
    std::vector<std::string> first;
    save::CombatState firstState;
    for (int run = 0; run < 2; ++run) {
        const std::size_t from = log.Lines().size();
        team();
        BattleingPanel* battle = view(12345);
        start(battle);
        runToEnd(battle);
        if (run == 0) {
            first = battleLog(from);
            // A copy is taken, not a reference, because the second run uses the same record and
            // the first view is reset on leaving.
            firstState = *data().WizardAdventureSaveDic[1].CombatState;
        } else {
            EXPECT_EQ(battleLog(from), first);
            EXPECT_EQ(*data().WizardAdventureSaveDic[1].CombatState, firstState);
        }
        // The first battle is left and destroyed so that it does not run beside the second one and
        // disturb the comparison.
        battle->ChangeToChoosePanel();
        engine::Destroy(&battle->gameObject());
    }
    // Without this check, two runs that logged nothing would count as equal.
    EXPECT_FALSE(first.empty());
}

// A battle closed mid-fight and resumed from its saved record goes on as the same battle would have run
// uninterrupted: the same hits, falls, drops and end. The view that resumes it has another seed, so only
// the generator's place kept in the record can make them agree.
TEST_F(BattleTest, ABattleSavedMidFightAndResumedRunsAsItWouldHaveRun) {
    using Step = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // fallen, team health, monster health
    auto stepOf = [](const save::CombatState& s) { return Step{s.CurMonsterCount, s.surplusHp, s.monsterSurplusHp}; };
    // Repeated states are dropped, so only changes are compared and not how many frames lie
    // between them. The states (1, 1200, 60), (1, 1200, 60), (1, 1190, 50) leave two steps. This
    // also hides the state that appears twice where the battle is closed and resumed.
    auto note = [](std::vector<Step>& steps, Step step) {
        if (steps.empty() || steps.back() != step) steps.push_back(step);
    };
    // Plays until the battle is over, the frame limit is reached or stop returns true; an empty
    // stop never ends it. The state is noted before stop is asked, so the step that triggers the
    // stop is recorded too.
    auto play = [&](BattleingPanel* battle, std::vector<Step>& steps, const std::function<bool()>& stop) {
        for (int frame = 0; frame < 45 * 600 && battle->State()->playerState != PlayerBattaleState::over;
             ++frame) {
            world->Step(1.0 / 45);
            advance(1.0 / 45);
            note(steps, stepOf(*battle->State()));
            if (stop && stop()) return;
        }
    };
    auto drops = [&](std::size_t from) {
        std::vector<std::string> out;
        for (const std::string& line : battleLog(from))
            if (line.rfind("冒险战斗胜利", 0) != 0) out.push_back(line);  // its time counts the pause
        return out;
    };

    team();
    std::size_t from = log.Lines().size();
    BattleingPanel* whole = view(4242);
    start(whole);
    std::vector<Step> wholeSteps;
    play(whole, wholeSteps, {});
    const std::vector<std::string> wholeLog = drops(from);
    // Copied before leaving, since ChangeToChoosePanel sets playerState back to none and clears a
    // pending gem.
    const save::CombatState wholeEnd = *whole->State();
    ASSERT_EQ(wholeEnd.playerState, PlayerBattaleState::over);
    whole->ChangeToChoosePanel();
    engine::Destroy(&whole->gameObject());

    team();
    from = log.Lines().size();
    BattleingPanel* first = view(4242);
    start(first);
    std::vector<Step> steps;
    // Closed just after a hit on the second monster, which it survives.
    play(first, steps, [&] {
        const save::CombatState& s = *first->State();
        // One monster has fallen and the second is hurt but alive, which rules out both an
        // untouched monster and a fall.
        return s.CurMonsterCount == 1 && s.monsterSurplusHp > 0 && s.monsterSurplusHp < first->BaseMonsterHp();
    });
    // play also returns when the battle is over or out of frames, so the stop has to be confirmed
    // before the save is worth anything.
    ASSERT_EQ(first->State()->CurMonsterCount, 1) << "the battle ended before the second monster was hit";
    // A seed of -1 marks a record without a generator's place. At least one draw is needed too, or
    // resuming from the very start of the sequence would pass as well.
    EXPECT_GE(first->State()->randomSeed, 0);
    EXPECT_GT(first->State()->randomDraws, 0);
    // The bytes are taken in mid-fight, and the view is then destroyed without
    // ChangeToChoosePanel, which would end the battle in the record.
    const std::vector<std::uint8_t> bytes = engine::serial::Serialize(data());
    engine::Destroy(&first->gameObject());
    world->Step(1.0 / 45);

    save::PlayerData reread;
    std::string error;
    ASSERT_EQ(save::SerializHelp::DeserializeBytes(bytes, reread, error), save::SerializHelp::ReadResult::Ok)
        << error;
    // This replaces every record at once, so references and state pointers taken from the old data
    // must not be used afterwards.
    data() = std::move(reread);
    BattleingPanel* resumed = view(9);
    ASSERT_TRUE(resumed->ContinueBattle(1));
    // The resumed half is added to the same steps, and from still points before the first half, so
    // both comparisons below cover the whole battle.
    play(resumed, steps, {});
    EXPECT_EQ(steps, wholeSteps);
    EXPECT_EQ(drops(from), wholeLog);
    const save::CombatState& end = *resumed->State();
    EXPECT_EQ(end.playerState, PlayerBattaleState::over);
    EXPECT_EQ(end.awardDic_new, wholeEnd.awardDic_new);
    // Equal draw counts show that the resumed battle went on counting from the saved number and
    // did not begin again at 0.
    EXPECT_EQ(end.randomDraws, wholeEnd.randomDraws);
    resumed->ChangeToChoosePanel();
    engine::Destroy(&resumed->gameObject());
}

// A battle record written before the generator's place was kept: it reads, and its battle resumes on the
// view's own generator.
struct CombatStateWithoutPlace {
    // Sharing the class name lets the bytes written from this struct be read back as a
    // CombatState.
    static constexpr save::ClassName kSerialClass = save::CombatState::kSerialClass;
    save::CombatState s = save::CombatState::New();
    template <class V>
    void Visit(V& v) {
        // The fields keep the names used by CombatState; randomSeed and randomDraws are the ones
        // left out.
        v("playerState", s.playerState);
        v("CurMonsterCount", s.CurMonsterCount);
        v("surplusHp", s.surplusHp);
        v("monsterSurplusHp", s.monsterSurplusHp);
        v("combatTime", s.combatTime);
        v("awardDic", s.awardDic);
        v("awardDic_new", s.awardDic_new);
        v("timer", s.timer);
    }
};

TEST_F(BattleTest, ABattleRecordWithoutTheGeneratorsPlaceStillReadsAndResumes) {
    CombatStateWithoutPlace old;
    old.s.playerState = PlayerBattaleState::attack;
    old.s.CurMonsterCount = 1;
    old.s.surplusHp = 1200;
    old.s.monsterSurplusHp = 60;
    save::CombatState read;
    const engine::serial::Status status = engine::serial::Deserialize(engine::serial::Serialize(old), read);
    ASSERT_TRUE(status.ok()) << status.ToString();
    EXPECT_EQ(read.randomSeed, -1);
    EXPECT_EQ(read.monsterSurplusHp, 60);

    save::AdventureSave& record = team();
    record.IsBattleing = true;
    *record.CombatState = read;
    // Set to the present, so that no time away lies between the record and its resumption.
    record.OfflineTime = save::PlayerDataMgr::Now();
    BattleingPanel* battle = view(5);
    ASSERT_TRUE(battle->ContinueBattle(1));
    EXPECT_EQ(runToEnd(battle) < 45 * 600, true);
    // The view's generator goes on, and from now on its place is kept.
    EXPECT_GE(record.CombatState->randomSeed, 0);
    battle->ChangeToChoosePanel();
    engine::Destroy(&battle->gameObject());
}

TEST_F(BattleTest, TheLastHealthSpentOnTheLastMonsterStillWins) {
    save::AdventureSave& record = team();
    BattleingPanel* battle = view(1);
    start(battle);
    save::CombatState& state = *record.CombatState;
    // Three monsters count as fallen, which makes the next fall the fourth and last, the boss's.
    state.CurMonsterCount = 3;
    battle->monster->SetMonsterType(MonsterType::boss);
    battle->monster->InitHp_monster_2(30, 100);
    // The hit of 30 takes the monster from 30 to 0 while the attack's cost takes the captain from
    // 10 to 0. Both run out in the same call, and the win has to take precedence.
    battle->player->curHP = 10;  // exactly one attack's cost
    battle->MonsterHit(30);
    EXPECT_EQ(state.CurMonsterCount, 4);
    EXPECT_EQ(state.playerState, PlayerBattaleState::over);
    EXPECT_TRUE(battle->awardPanel->isWin);
    EXPECT_EQ(state.awardDic_new.at(AwardType::exp).count, 20);  // the boss's drop was added
}

TEST_F(BattleTest, RevivesResumeWalkingAfterAFallAndAttackingBeforeOne) {
    struct Case {
        std::int32_t monsterHp;
        PlayerBattaleState want;
    };
    // A monster at 0 has already fallen, so the team walks on to the next one; at 40 it still
    // stands, so the attack goes on.
    for (const Case c : {Case{0, PlayerBattaleState::walk}, Case{40, PlayerBattaleState::attack}}) {
        save::AdventureSave& record = team();
        BattleingPanel* battle = view(1);
        start(battle);
        record.CombatState->monsterSurplusHp = c.monsterHp;
        record.CombatState->playerState = PlayerBattaleState::over;
        battle->player->curHP = 0;
        battle->PlayAdOverContiue();
        EXPECT_EQ(record.CombatState->playerState, c.want);
        EXPECT_TRUE(record.isPlayAd);
        EXPECT_EQ(battle->player->curHP, 1600);
        // After the revive every attack costs twice as much, and no second revive is offered.
        battle->player->BuckleBlood(10);
        EXPECT_EQ(battle->player->curHP, 1580);
        battle->PlayerLose();
        EXPECT_FALSE(battle->awardPanel->reviveOffered);
        battle->ChangeToChoosePanel();
        engine::Destroy(&battle->gameObject());
    }
}

TEST_F(BattleTest, TwoBattlesAreServedEveryOtherFrame) {
    team();
    // The two records must not share a CombatState: after the first step one battle has moved on
    // while the other still walks.
    data().WizardAdventureSaveDic[2] = data().WizardAdventureSaveDic[1];
    data().WizardAdventureSaveDic[2].chapterID = 2;
    BattleingPanel* a = view(1);
    BattleingPanel* b = view(2);
    // The map id chooses the record that the view's State reads, so it is set before the states
    // are prepared below.
    b->mapId = 2;
    CombatMgr* driver = CombatMgr::Instance();
    driver->ChangeLanguage();
    for (BattleingPanel* v : {a, b}) {
        // Walking with no time left means that the very next turn changes the state, which makes
        // each battle's turn visible.
        v->State()->playerState = PlayerBattaleState::walk;
        v->State()->timer = 0;
        driver->AddBattleList(v);
    }
    driver->Step();
    EXPECT_EQ(a->State()->playerState, PlayerBattaleState::AppearMonter);
    EXPECT_EQ(b->State()->playerState, PlayerBattaleState::walk);
    driver->Step();
    EXPECT_EQ(b->State()->playerState, PlayerBattaleState::AppearMonter);
    driver->RemoveBattleList(a);
    driver->RemoveBattleList(b);
    EXPECT_FALSE(driver->isBegainBattle);
}

TEST_F(BattleTest, WeightedPicksAndDrops) {
    team();
    BattleingPanel* battle = view(1);
    // Weights 1, 1, 2: rolls 0, 1, 2 and 3 give 0, 1, 2 and 2; weights of 0 give -1.
    for (auto [roll, want] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 2}}) {
        battle->SetRandom(std::make_unique<ScriptedRandom>(std::vector<int>{roll}));
        std::vector<std::int32_t> w{1, 1, 2};
        EXPECT_EQ(battle->RandomByWeight(w), want) << roll;
    }
    std::vector<std::int32_t> zero{0, 0};
    EXPECT_EQ(battle->RandomByWeight(zero), -1);
    start(battle);
    save::CombatState& state = *battle->State();
    // A little monster whose weights sum to 0 drops its experience and no item.
    BattleLevelData_Data::DataArray[0].MonsterDropPropsCoe = std::vector<std::int32_t>{0, 0};
    // The view is pointed at the very row edited above, so that the drop is worked out from the
    // zero weights.
    battle->BattleLevelData_proper = &BattleLevelData_Data::DataArray[0];
    // The count includes the monster that has just fallen: 1 is a little monster and 4, set
    // further down, is the boss.
    state.CurMonsterCount = 1;
    battle->ComputeMonsterAward();
    EXPECT_EQ(state.awardDic_new.at(AwardType::exp).count, 5);
    EXPECT_EQ(state.awardDic_new.at(AwardType::Jewel).count, 0);
    EXPECT_EQ(state.awardDic_new.at(AwardType::water).count, 0);
    // A boss with all-zero weights still gives its fixed jewels and experience.
    BattleLevelData_Data::DataArray[0].BossDropPropsCoe = std::vector<std::int32_t>{0};
    state.CurMonsterCount = 4;
    battle->ComputeMonsterAward();
    EXPECT_EQ(state.awardDic_new.at(AwardType::Jewel).count, 10);
    EXPECT_EQ(state.awardDic_new.at(AwardType::fruit).count, 0);
    // Awards add up in the state: 5 from the little monster and 20 from the boss.
    EXPECT_EQ(state.awardDic_new.at(AwardType::exp).count, 25);
}

// The first clear's 50 jewels come on top of the dropped ones, and show on their own when none dropped.
TEST_F(BattleTest, AFirstWinPaysItsJewelsOnceOrTwiceAfterTheAdvert) {
    struct Case {
        int dropped;
        bool doubled;
        const char* shown;
        std::int64_t paid;
    };
    // The first-clear 50 joins the dropped jewels before doubling: 20 + 50 shows 70 and pays 140
    // when doubled. The panel shows the single amount in both cases.
    for (const Case& c : {Case{20, false, "70", 70}, Case{20, true, "70", 140}, Case{0, false, "50", 50}}) {
        SCOPED_TRACE(testing::Message() << c.dropped << " dropped, doubled " << c.doubled);
        save::AdventureSave& record = team();
        // The stones belong to the player's data and would carry over from the case before, so
        // they are cleared for an exact sum.
        data().magicStone = 0;
        BattleLevelData_Data::DataArray[0].FristDropJewel = 50;
        BattleingPanel* battle = view(1);
        start(battle);
        record.CombatState->awardDic_new[AwardType::Jewel].count = c.dropped;
        record.CombatState->awardDic_new[AwardType::gem] = save::CombatAward{2, 0, 0};
        battle->awardPanel->OnBegain(true, true);
        EXPECT_TRUE(battle->awardPanel->itemShown[0]);
        EXPECT_EQ(battle->awardPanel->itemTexts[0], c.shown);
        EXPECT_FALSE(battle->awardPanel->itemShown[4]) << "a gem entry without an id hides";
        if (c.doubled)
            battle->awardPanel->OnDouble();
        else
            battle->awardPanel->OnReceive();
        EXPECT_EQ(data().magicStone, c.paid);
        EXPECT_EQ(record.battleLevel(), 2);
        engine::Destroy(&battle->gameObject());
        world->Step(1.0 / 45);
    }
}

TEST_F(BattleTest, ALossShowsItsProgressAndLeavingClearsAPendingGem) {
    save::AdventureSave& record = team();
    BattleingPanel* battle = view(1);
    start(battle);
    record.CombatState->CurMonsterCount = 1;
    // With no boss counted, one fall out of three little monsters is 33.3 %, shown as 33.
    BattleLevelData_Data::DataArray[0].BossCount = 0;
    battle->PlayerLose();
    EXPECT_EQ(battle->awardPanel->progressString, "(33%)");
    EXPECT_TRUE(battle->awardPanel->reviveOffered);
    record.CombatState->awardDic_new[AwardType::gem] = save::CombatAward{1, 6, 2};
    battle->ChangeToChoosePanel();
    EXPECT_FALSE(record.IsBattleing);
    // The gem entry is emptied but stays in the dictionary, so looking it up with at() still
    // works.
    EXPECT_EQ(record.CombatState->awardDic_new.at(AwardType::gem), (save::CombatAward{0, 0, 0}));
    EXPECT_EQ(record.CombatState->playerState, PlayerBattaleState::none);
}

}  // namespace
}  // namespace adventure::test
