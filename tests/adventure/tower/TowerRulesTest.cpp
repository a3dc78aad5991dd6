// The climb count's regeneration, the ranking reward with its special award, and the school name's rules.
#include "TowerFixture.h"
#include "adventure/tower/RankingAward.h"
#include "adventure/tower/SchoolName.h"
#include "adventure/tower/TowerUpTimeDown.h"
#include "engine/text/RichText.h"

namespace adventure::test {
namespace {

// Checks three sets of tower rules: how climbs regenerate while the player is away or playing, how
// the ranking reward comes due and pays, and which school names pass. The climb tests stamp the
// save with a time and a leftover countdown, move the clock with advance(), then let the timer
// component read the save back. The award tests mostly work on a ranking record of their own, but
// the income term is read from the record inside the player's save. The name tests go straight to
// the schoolname functions, and checking a name also creates that ranking record as a side effect.
class ClimbTest : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        // Minutes per climb: 10 here means a countdown of 600 seconds, on which the expected
        // values below rest.
        AppConst_Data::DataArray.AddTowerUpCoutTime = 10;
        AppConst_Data::DataArray.MaxTowerUpcount = 1000;
        data().TowerUpCount = 0;
        timer = engine::GameObject::Create("TowerUpTimeDown")->AddComponent<TowerUpTimeDown>();
    }
    // Leaves the game for a while with `saved` seconds of countdown left.
    void away(std::int64_t seconds, std::int64_t saved) {
        // The stamp has to be written before the clock moves, because the catch-up measures the
        // time away from it.
        data().TowerTime = std::tuple<save::DateTime, std::int64_t>{save::PlayerDataMgr::Now(), saved};
        advance(double(seconds));
        timer->CalcuOffLineTime();
    }
    TowerUpTimeDown* timer = nullptr;
};

TEST_F(ClimbTest, TheCatchUpPaysWholeClimbsAndCarriesTheRest) {
    struct Case {
        std::int64_t away, saved;
        std::int32_t count;
        std::int64_t countdown;
    };
    // Worked through: 1500 s away is two climbs of 600 s with 300 s over. A saved 420 s leaves 120
    // s; a saved 240 s is used up, so a third climb is paid and the countdown starts again at 600
    // s. In the last row three days give 3 * 144 climbs, the two hours beyond the whole days still
    // give 12, and the saved 0 gives one more.
    const Case cases[] = {
        {25 * 60, 7 * 60, 2, 2 * 60},   // 5 minutes left over run off the saved 7
        {25 * 60, 4 * 60, 3, 10 * 60},  // the saved 4 run out: a third climb and a fresh countdown
        {(5 * 24 + 2) * 3600, 0, 3 * 144 + 12 + 1, 10 * 60},  // five days count as three
    };
    for (const Case& c : cases) {
        data().TowerUpCount = 0;
        // Cleared so that the later check proves the catch-up itself started the countdown.
        timer->isTimeDown = false;
        away(c.away, c.saved);
        EXPECT_EQ(save::PlayerDataMgr::GetTowerUpCount(), c.count) << c.away << " " << c.saved;
        EXPECT_TRUE(timer->isTimeDown);
        EXPECT_EQ(timer->TimeDownSeconds, c.countdown);
    }
}

TEST_F(ClimbTest, AtTheMaximumTheCountdownStopsAndAZeroRateIsRefused) {
    AppConst_Data::DataArray.MaxTowerUpcount = 5;
    data().TowerUpCount = 4;
    // Two whole climbs would take 4 to 6; the count stops at 5 and the saved countdown is set to
    // 0.
    away(20 * 60, 300);
    EXPECT_EQ(save::PlayerDataMgr::GetTowerUpCount(), 5);
    EXPECT_EQ(std::get<1>(*data().TowerTime), 0);

    // The rate is a divisor in the catch-up, so zero must end in a logged error instead of a
    // division.
    AppConst_Data::DataArray.AddTowerUpCoutTime = 0;
    data().TowerUpCount = 1;
    away(3600, 0);
    EXPECT_TRUE(log.HasError("除数为0"));
}

TEST_F(ClimbTest, TheTickTakesOneSecondPerTickEvenAfterALongFrame) {
    AppConst_Data::DataArray.MaxTowerUpcount = 5;
    data().TowerUpCount = 1;
    timer->CheckTimeDowning();
    ASSERT_EQ(timer->TimeDownSeconds, 600);
    // Ten seconds pass in one frame, yet the single tick takes the countdown from 600 to 599 and
    // saves that value.
    advance(10);
    timer->Tick();
    EXPECT_EQ(timer->TimeDownSeconds, 599);
    EXPECT_EQ(std::get<1>(*data().TowerTime), 599);
    timer->TimeDownSeconds = 1;
    advance(1);
    timer->Tick();
    EXPECT_EQ(save::PlayerDataMgr::GetTowerUpCount(), 2);
    EXPECT_EQ(timer->TimeDownSeconds, 600);  // the next climb starts counting
}

class AwardTest : public TowerTest {};

TEST_F(AwardTest, ARankFindsItsBand) {
    // Ranks 51 and 1000 share band 4, so a rank far down the list still finds a band.
    for (auto [rank, id] : {std::pair{1, 1}, {7, 2}, {50, 3}, {51, 4}, {1000, 4}})
        EXPECT_EQ(ranking::BandOf(rank)->ID, id) << rank;
}

TEST_F(AwardTest, CollectingAlternatesKindsAndNeedsTheRewardToBeDue) {
    save::WizardTower_RankingSave r = ranking::Create();
    const auto& band = Tower_RankingAward_Data::DataArray[0];
    EXPECT_FALSE(ranking::ReceiveReward(r, band));  // not yet collectable
    std::vector<save::RankingSpecAwardType> kinds;
    for (int i = 0; i < 3; ++i) {
        // Collecting is refused unless this flag is set, so it is raised before every round.
        r.isCanReceive = true;
        ASSERT_TRUE(ranking::ReceiveReward(r, band));
        kinds.push_back(r.SpecRewardType);
    }
    using K = save::RankingSpecAwardType;
    EXPECT_EQ(kinds, (std::vector<K>{K::classRoom, K::all, K::classRoom}));
    // After classRoom, all, classRoom the next kind is all again. Only the kind just collected is
    // counting down: the second round's all-facilities countdown is back at -1.
    EXPECT_EQ(r.NextSpecRewardType, K::all);
    EXPECT_EQ(r.RewardTime, 7200);
    EXPECT_EQ(r.specAward_classRoom_DownTime, 7200);
    EXPECT_EQ(r.specAward_All_DownTime, -1);

    advance(3600);  // the game closed for an hour
    EXPECT_TRUE(ranking::ComputeSpecSkillDownTime(r));
    EXPECT_EQ(r.specAward_classRoom_DownTime, 3600);
}

TEST_F(AwardTest, TheRewardIsDueOnTheThirdCalendarDayAndTheListCountsToItsMidnight) {
    // Collected at 15:00.
    const save::DateTime last = core::MakeDateTime(2026, 3, 10, 15, 0, 0);
    const save::DateTime sameDay = core::MakeDateTime(2026, 3, 10, 16, 0, 0);
    // From 16:00 to midnight starting 13 March: 8 h + 2 days.
    EXPECT_EQ(ranking::GetTomorrowBegin(last, sameDay), 8 * 3600 + 2 * 86400);
    EXPECT_EQ(ranking::GetTomorrowBegin(last, core::MakeDateTime(2026, 3, 13, 1, 0, 0)), 0);
    // Hours do not wrap into days: 8 + 48 hours and 65 seconds read 56:01:05.
    EXPECT_EQ(ranking::CompuetTimeToString(8 * 3600 + 2 * 86400 + 65), "56:01:05");
    EXPECT_EQ(ranking::CompuetTimeToString(0), "00:00:00");

    save::WizardTower_RankingSave r = ranking::Create();
    r.getRewardTime = save::DateTime{save::PlayerDataMgr::Now().ticks - 2 * core::kTicksPerDay};
    ranking::CheckCanReceive(r);
    EXPECT_FALSE(r.isCanReceive);
    r.getRewardTime.ticks -= core::kTicksPerDay;
    ranking::CheckCanReceive(r);
    EXPECT_TRUE(r.isCanReceive);
}

TEST_F(AwardTest, TheIncomeTermFollowsItsOwnCountdownOrTheAllFacilitiesOne) {
    twoChapters();
    // SpecAwardIncomeTerm takes no record, so the one under test must sit in the player's save.
    data().wizardTower_RankingSave = ranking::Create();
    auto& r = *data().wizardTower_RankingSave;
    r.RewardProb_f = 30;
    r.specAward_classRoom_DownTime = 100;
    using K = save::RankingSpecAwardType;
    EXPECT_EQ(ranking::SpecAwardIncomeTerm(K::classRoom), 30);
    EXPECT_EQ(ranking::SpecAwardIncomeTerm(K::liveRoom), 0);
    EXPECT_EQ(ranking::SpecAwardIncomeTerm(K::all), 0);
    // With the all-facilities countdown running, shopRoom earns the 30 although it has no
    // countdown of its own.
    r.specAward_All_DownTime = 5;
    EXPECT_EQ(ranking::SpecAwardIncomeTerm(K::shopRoom), 30);
}

class NameTest : public TowerTest {};

TEST_F(NameTest, LengthCountsWideCharactersAndQuestionMarksTwice) {
    using schoolname::Check;
    struct Case {
        std::string text;
        int length;
        Check check;
    };
    // The limit is 12 units. Six Chinese characters at 2 each just fit and a seventh makes 14; a
    // mixed name such as the last one counts 2 + 2 + 1 = 5. The two names ending in a number are
    // refused for their robot-like form, although they are short enough.
    const Case cases[] = {
        {"abcdefghijkl", 12, Check::Ok},
        {"abcdefghijklm", 13, Check::TooLong},
        {"星辰魔法学院", 12, Check::Ok},
        {"星辰魔法学院院", 14, Check::TooLong},
        {"?", 2, Check::Ok},
        {"", 0, Check::Empty},
        {"School 3", 8, Check::RobotName},
        {"学院7", 5, Check::RobotName},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(schoolname::GetStrLength(c.text), c.length) << c.text;
        EXPECT_EQ(schoolname::CheckName(c.text), c.check) << c.text;
    }
    // The first check made the ranking record and its robots.
    EXPECT_TRUE(data().wizardTower_RankingSave.has_value());
}

TEST_F(NameTest, UnshowableCharactersAreStrippedAndTagsCannotOpen) {
    // The plain space between the removed characters survives, so the two words do not run
    // together.
    EXPECT_EQ(schoolname::DelteEmojStr("Owl\xF0\x9F\xA6\x89 \xE2\x9C\x82Hall\xEE\x80\x80"), "Owl Hall");
    EXPECT_EQ(schoolname::DelteEmojStr("魔法学院"), "魔法学院");
    // No spans after parsing means the escaped tag is read as ordinary text.
    EXPECT_EQ(engine::ParseRichText(schoolname::EscapeRichText("<color=red>x")).spans.size(), 0u);
    EXPECT_EQ(schoolname::RandomName(true).rfind("新学院", 0), 0u);
    EXPECT_EQ(schoolname::RandomName(false).rfind("New ", 0), 0u);
}

}  // namespace
}  // namespace adventure::test
