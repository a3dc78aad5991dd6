// The tower's floors: the two needs of a row, the margin that lets a fourth try win, the layer and the
// reward paid as the floor is won.
#include "TowerFixture.h"
#include "adventure/tower/ChanegeResult.h"
#include "adventure/tower/RankTowerItem.h"
#include "adventure/tower/TowerUpTimeDown.h"

namespace adventure::test {
namespace {

// Plays tower floors through a RankTowerItem and checks what a try costs, when it wins and what
// the win leaves in the save. The climbing tests rewrite a row of the shared floor table through
// floor(), put that floor on the item with InitContent and then call Challenge. Its outcome is
// read back from the save as the layer, the climbs left and the jewels. The need rules and the
// payment are also called directly, without an item.
class RankTowerTest : public TowerTest {
protected:
    // The base SetUp must run first, since floor() indexes the table it fills. The magician goes
    // through CreateWizardGuide before being copied into the save, where attack() finds its
    // strength.
    void SetUp() override {
        TowerTest::SetUp();
        AppConst_Data::DataArray.MaxTowerUpcount = 10;
        AppConst_Data::DataArray.AddTowerUpCoutTime = 10;
        data().TowerUpCount = 10;
        data().TowerLayer = 1;
        engine::GameObject::Create("TowerUpTimeDown")->AddComponent<TowerUpTimeDown>();
        item = engine::GameObject::Create("RankTowerItem")->AddComponent<RankTowerItem>();
        save::HaveWizardGuideSave m;
        CreateWizardGuide(10005, m);
        data().haveWizardGuideDic[10005] = m;
    }
    // Floor ids start at 1 and rows at 0. The reference lets a test edit the row that the item
    // will read.
    RankTower_Property& floor(std::int32_t id) { return RankTower_Data::DataArray[std::size_t(id - 1)]; }
    std::int32_t attack() { return save::PlayerDataMgr::GetAllMagicianAttackMagic(); }
    RankTowerItem* item = nullptr;
};

TEST_F(RankTowerTest, TheTwoNeedsAreTheFirstAndLastThatAreSet) {
    using N = RankTowerItemNeedType;
    EXPECT_EQ(NeedTypes({0, 100, 0, 0, 100}), std::pair(N::E_NeedAttack, N::E_NeedCure));
    EXPECT_EQ(NeedTypes({0, 100, 0, 0, 0}), std::pair(N::E_NeedAttack, N::E_NeedAttack));
    EXPECT_EQ(NeedTypes({0, 0, 0, 0, 0}), std::pair(N::E_NeedCombat, N::E_NeedCombat));
    // The margin of -0.2 takes a fifth off the player's value: 125 leaves exactly 100 and passes,
    // 124 leaves 99.2 and fails.
    EXPECT_TRUE(PassesNeed1(100, 125, -0.2f));
    EXPECT_FALSE(PassesNeed1(100, 124, -0.2f));
}

TEST_F(RankTowerTest, RawNeedsMetWithoutTheMarginWinOnTheFourthTry) {
    auto& f = floor(1);
    // Clears the fixture's NeedCombat of 100, so that attack is the only need left on the floor.
    f = RankTower_Property{};
    f.TowerID = 1;
    f.NeedAttack = attack();  // met exactly, but the margin asks for 25% more
    f.floatValue = -0.2f;
    f.RewardDiamonds = 30;
    const auto jewels = save::PlayerDataMgr::GetMagicStone();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // The row is set up again before each try, yet the count of lost tries must survive it, or
        // the fourth would never come.
        item->InitContent({1, RankTowerItemProgress::E_InProgress});
        ASSERT_TRUE(item->Challenge());
        EXPECT_EQ(data().TowerLayer, 1) << attempt;
        EXPECT_EQ(item->challegeCount, attempt);
    }
    item->InitContent({1, RankTowerItemProgress::E_InProgress});
    ASSERT_TRUE(item->Challenge());
    EXPECT_EQ(data().TowerLayer, 2);
    EXPECT_EQ(save::PlayerDataMgr::GetMagicStone(), jewels + 30);  // paid at the win, once
    // Lost tries cost a climb too: 10 less three losses and one win is 6.
    EXPECT_EQ(save::PlayerDataMgr::GetTowerUpCount(), 6);
}

// The need lies above the raw attack, so these losses do not add to challegeCount and a fifth try
// is no nearer to winning. Each still takes a climb, 10 down to 5, and with none left Challenge
// returns false.
TEST_F(RankTowerTest, NeedsNotMetKeepLosingAndNoClimbMeansNoTry) {
    auto& f = floor(1);
    f = RankTower_Property{};
    f.TowerID = 1;
    f.NeedAttack = attack() + 10;
    for (int attempt = 0; attempt < 5; ++attempt) {
        item->InitContent({1, RankTowerItemProgress::E_InProgress});
        item->Challenge();
    }
    EXPECT_EQ(data().TowerLayer, 1);
    EXPECT_EQ(item->challegeCount, 0);
    EXPECT_EQ(save::PlayerDataMgr::GetTowerUpCount(), 5);
    data().TowerUpCount = 0;
    EXPECT_FALSE(item->Challenge());
}

TEST_F(RankTowerTest, AFloorBeyondTheTableIsLockedAndAWinOfFloor9SendsTheTowerEvent) {
    // The table ends at floor 320, so 321 is turned into a locked row although it was asked for as
    // in progress.
    item->InitContent({321, RankTowerItemProgress::E_InProgress});
    EXPECT_EQ(item->info.ItemStatues, RankTowerItemProgress::E_Lock);
    EXPECT_FALSE(item->Challenge());

    std::vector<std::string> sent;
    save::PlayerDataMgr::Hooks().SendEvent = [&](std::string_view e, std::string_view, std::string_view v) {
        sent.push_back(std::string(e) + " " + std::string(v));
    };
    for (std::int32_t id : {7, 9}) {
        auto& f = floor(id);
        // A blank row has no needs and is won at the first try.
        f = RankTower_Property{};
        f.TowerID = id;
        data().TowerLayer = id;
        sent.clear();
        item->challegeCount = 0;
        item->InitContent({id, RankTowerItemProgress::E_InProgress});
        ASSERT_TRUE(item->Challenge());
        EXPECT_EQ(data().TowerLayer, id + 1);
        EXPECT_EQ(sent.empty(), id == 7);
    }
    // The event carries the layer reached, 10, and not the floor won, 9.
    EXPECT_EQ(sent, (std::vector<std::string>{"event_Tower Floor_10"}));
}

TEST_F(RankTowerTest, AWinPaysWhatItShows) {
    GemAttribute_Data::DataArray.clear();
    RankTower_Property f;
    f.RewardDiamonds = 40;
    f.RewardCoin = 2;
    const auto jewels = save::PlayerDataMgr::GetMagicStone();
    ChanegeResult::PayWin(&f, 40, false);
    EXPECT_EQ(save::PlayerDataMgr::GetMagicStone(), jewels + 40);  // jewels, not gold
    const auto gold = save::PlayerDataMgr::GetGold();
    // The same row still has its jewels set, so the flag alone turns the payment to gold. The sum
    // is the 25 passed in, not the row's RewardCoin of 2.
    ChanegeResult::PayWin(&f, 25, true);  // a sweep pays gold
    EXPECT_EQ(save::PlayerDataMgr::GetGold(), gold + 25);
}

}  // namespace
}  // namespace adventure::test
