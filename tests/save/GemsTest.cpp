// Gems and weapons: adding into the warehouses, slots, upgrades, wearing and breaking down, with the
// milestone counters and the wearer references that follow a removal.
#include "RecordsFixture.h"
#include "save/CheckPlayerDate.h"

namespace save::test {
namespace {

// Replaces the recomputing of combat power and the refresh of the monsters by recorders, so that
// the tests can tell which wizards a change touched and how often the monsters were redrawn.
class GemsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        auto& h = PlayerDataMgr::Hooks();
        h.magician.ComputeConbatPower = [this](HaveWizardGuideSave& m) { recomputed.push_back(m.id); };
        h.RecZeriviziRender = [this] { ++monsterRefreshes; };
    }
    // Gem 1 at levels 1, 2 and 3 (5, 10 and 15 chips in the shipped tables).
    void threeGems() {
        // `GemIndex` is a position in this list, not a gem id: 10005 wears the level 1 gem and
        // 10006 the level 3 gem. 10009 wears none and must stay at -1 throughout.
        data().gemSaveList = {GemSave(1, 1), GemSave(1, 2), GemSave(1, 3)};
        own(10005).GemIndex = 0;
        own(10006).GemIndex = 2;
        own(10009);
    }
    // Uses at(), which throws for a wizard the save does not hold, where a subscript would quietly
    // add one.
    std::int32_t gem(std::int32_t id) { return data().haveWizardGuideDic.at(id).GemIndex; }

    std::vector<std::int32_t> recomputed;
    int monsterRefreshes = 0;
};

// Wearers point at gems by position. Removing a gem must therefore set its wearer to -1 and lower
// each higher position by one, or those wizards would end up with a neighbour's gem.
TEST_F(GemsTest, BreakingDownShiftsTheWornPositions) {
    struct Case {
        std::int32_t index;
        // Doubles the chips gained, but not the breakdown counter.
        bool twice;
        // The positions expected for A (10005) and B (10006) afterwards, and the chips gained.
        std::int32_t wantA, wantB, chips;
        std::vector<std::int32_t> levelsLeft;
        // Expected monster refreshes, and equally the expected number of recomputed wizards: 1 if
        // the removed gem was worn, otherwise 0.
        int refreshes;
    };
    // A wears 0 and B wears 2.
    const Case cases[] = {
        {0, false, -1, 1, 5, {2, 3}, 1}, {0, true, -1, 1, 10, {2, 3}, 1},
        {1, false, 0, 1, 10, {1, 3}, 0},  // nobody wears it: only B moves down
        {2, true, 0, -1, 30, {1, 2}, 1}, {3, false, 0, 2, 0, {1, 2, 3}, 0},  // past the end: nothing at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << (c.twice ? " doubled" : ""));
        // Each case starts again from the same three gems with all recorders cleared, so no case
        // depends on the one before it.
        threeGems();
        data().WizardChip = 0;
        recomputed.clear();
        monsterRefreshes = 0;
        prefs.clear();
        // For index 0 doubled: the level 1 gem gives 2 x 5 = 10 chips, A drops to -1, B moves from
        // 2 to 1 and the levels left are 2 and 3.
        PlayerDataMgr::FenJieGem(c.index, c.twice);
        EXPECT_EQ(gem(10005), c.wantA);
        EXPECT_EQ(gem(10006), c.wantB);
        EXPECT_EQ(gem(10009), -1);
        EXPECT_EQ(data().WizardChip, c.chips);
        std::vector<std::int32_t> levels;
        for (const GemSave& g : data().gemSaveList) levels.push_back(g.level);
        EXPECT_EQ(levels, c.levelsLeft);
        EXPECT_EQ(monsterRefreshes, c.refreshes);
        // A wizard whose position merely shifts still wears the same gem, so only the loss of a
        // worn gem causes a recompute.
        EXPECT_EQ(static_cast<int>(recomputed.size()), c.refreshes);
        // A doubled breakdown counts once, and an index past the end does not count.
        EXPECT_EQ(prefs["gemResolve"], c.index < 3 ? 1 : 0);
    }
}

TEST_F(GemsTest, WeaponsBreakDownWithoutCounting) {
    data().weaponSaveList = {GemSave(1, 2), GemSave(1, 1)};
    own(10005).weaponIndex = 1;
    // The doubled gain is 2 x 12 = 24. The weapon worn at position 1 slides down to 0.
    PlayerDataMgr::FenJieWeapon(0, true);
    EXPECT_EQ(data().WizardChip, 24);  // weapon 1 at level 2 gives 12
    EXPECT_EQ(data().haveWizardGuideDic[10005].weaponIndex, 0);
    EXPECT_TRUE(prefs.empty());
    EXPECT_TRUE(events.empty());

    testutil::LogCapture log;
    // The entry goes even though no chips can be looked up for it; the total stays at 24 and the
    // failed lookup is logged.
    data().weaponSaveList = {GemSave(999, 1)};  // no attribute row: removed for nothing
    PlayerDataMgr::FenJieWeapon(0, false);
    EXPECT_TRUE(data().weaponSaveList.empty());
    EXPECT_EQ(data().WizardChip, 24);
    EXPECT_TRUE(log.HasError("未找到分解数据:999:1"));
}

TEST_F(GemsTest, UpgradesCountEveryCallAndStopAtTheMaximum) {
    data().gemSaveList = {GemSave(1, 1), GemSave(2, 10)};
    own(10006).GemIndex = 0;
    // Starting at 8 puts the milestone of ten on the second call.
    prefs["gemUpgrade"] = 8;
    PlayerDataMgr::UpgradeGem(0);  // the ninth: no event
    // The level stays at 10, yet the call still counts, so it is this one that sends the event.
    PlayerDataMgr::UpgradeGem(1);  // the tenth, already at its maximum
    PlayerDataMgr::UpgradeGem(0);  // the eleventh
    EXPECT_EQ(data().gemSaveList[0].level, 3);
    EXPECT_EQ(data().gemSaveList[1].level, 10);
    EXPECT_EQ(prefs["gemUpgrade"], 11);
    EXPECT_EQ(events, (std::vector<Event>{{"other_gemUpgrade", "gemUpgrade_count", "count_10"}}));
    // Gem 0 is upgraded twice and worn by 10006, hence two entries; gem 1 has no wearer and adds
    // none.
    EXPECT_EQ(recomputed, (std::vector<std::int32_t>{10006, 10006}));  // only the worn gem
    EXPECT_EQ(monsterRefreshes, 2);

    testutil::LogCapture log;
    // Position 2 is one past the end, and the weapon list is empty. Both calls only log, and the
    // counter stays at 11.
    PlayerDataMgr::UpgradeGem(2);
    PlayerDataMgr::UpgradeWeapon(0);
    EXPECT_TRUE(log.HasError("宝石升级越界"));
    EXPECT_TRUE(log.HasError("武器升级越界"));
    EXPECT_EQ(prefs["gemUpgrade"], 11);

    // The first call raises 9 to 10; the second finds the maximum and leaves it.
    data().weaponSaveList = {GemSave(1, 9)};
    PlayerDataMgr::UpgradeWeapon(0);
    PlayerDataMgr::UpgradeWeapon(0);
    EXPECT_EQ(data().weaponSaveList[0].level, 10);  // weapon 1 stops at 10 too
}

TEST_F(GemsTest, MilestonesAtOneTenTwentyFiftyAndAHundred) {
    data().gemSaveList = {GemSave(1, 1)};
    own(10005);
    // The same gem goes onto the same wizard each time. Every call counts, whether or not it
    // changes anything, so 120 calls pass all five milestones.
    for (int i = 0; i < 120; ++i) PlayerDataMgr::SetEquippedMagicianWithGem(0, 10005);
    std::vector<std::string> values;
    for (const auto& [e, k, v] : events) {
        EXPECT_EQ(e, "other_gemEquip");
        EXPECT_EQ(k, "gemEquip_count");
        values.push_back(v);
    }
    // Each milestone is reported once, at the exact count; 30, 110 or 120 report nothing.
    EXPECT_EQ(values, (std::vector<std::string>{"count_1", "count_10", "count_20", "count_50", "count_100"}));
}

TEST_F(GemsTest, WearingAWornGemMovesIt) {
    data().gemSaveList = {GemSave(1, 1), GemSave(2, 1)};
    own(10005).GemIndex = 1;
    own(10006).GemIndex = 0;
    // A gem has one wearer at most: 10005 loses gem 1 before 10006 gets it. Both are recomputed in
    // that order, but the monsters are refreshed only once.
    PlayerDataMgr::SetEquippedMagicianWithGem(1, 10006);
    EXPECT_EQ(gem(10005), -1);
    EXPECT_EQ(gem(10006), 1);  // gem 0 is simply no longer worn
    EXPECT_EQ(recomputed, (std::vector<std::int32_t>{10005, 10006}));
    EXPECT_EQ(monsterRefreshes, 1);
    PlayerDataMgr::UnloadGem(10006);
    EXPECT_EQ(gem(10006), -1);
    EXPECT_EQ(monsterRefreshes, 2);

    testutil::LogCapture log;
    // The save does not hold wizard 10017. This call and the one with a bad position are refused
    // before the counter, which stays at 1.
    PlayerDataMgr::SetEquippedMagicianWithGem(0, 10017);
    EXPECT_TRUE(log.HasError("巫师为空"));
    PlayerDataMgr::SetEquippedMagicianWithGem(2, 10005);  // no such gem: worn by nobody
    EXPECT_TRUE(log.HasError("宝石下标越界:2"));
    EXPECT_EQ(gem(10005), -1);
    EXPECT_EQ(prefs["gemEquip"], 1);

    data().weaponSaveList = {GemSave(1, 1)};
    PlayerDataMgr::SetEquippedMagicianWithWeapon(0, 10005);
    // Weapons follow the same rule: the second wearer takes the weapon from the first.
    PlayerDataMgr::SetEquippedMagicianWithWeapon(0, 10006);
    EXPECT_EQ(data().haveWizardGuideDic[10005].weaponIndex, -1);
    EXPECT_EQ(data().haveWizardGuideDic[10006].weaponIndex, 0);
    PlayerDataMgr::UnloadWeapon(10006);
    EXPECT_EQ(data().haveWizardGuideDic[10006].weaponIndex, -1);
    EXPECT_EQ(prefs["gemEquip"], 1);  // weapons keep no counter
}

TEST_F(GemsTest, WarehouseSlotsStartAtTheFreeRows) {
    // The shipped warehouses have six free slots each.
    EXPECT_EQ(PlayerDataMgr::GetGemWarehouseCount(), 6);
    // The first read fills in the free slots and stores the count in the preferences as well.
    EXPECT_EQ(prefs["gemBackpack"], 6);
    // A second read must not add the free slots again, which would give 12.
    EXPECT_EQ(PlayerDataMgr::GetGemWarehouseCount(), 6);
    EXPECT_EQ(prefs["gemBackpack"], 6);
    // Each unlock adds one slot and reports the new total, first 7 and then 8.
    PlayerDataMgr::UnlockGemWarehouseCount();
    PlayerDataMgr::UnlockGemWarehouseCount();
    EXPECT_EQ(PlayerDataMgr::GetGemWarehouseCount(), 8);
    EXPECT_EQ(events, (std::vector<Event>{{"diamond__backpack", "backpack_num", "7"},
                                          {"diamond__backpack", "backpack_num", "8"}}));

    // A negative count is replaced by the free slots, not added to them: the result is 6, not 3.
    data().weaponWarehouseCount = -3;  // not yet initialised
    EXPECT_EQ(PlayerDataMgr::GetWeaponWarehouseCount(), 6);
    PlayerDataMgr::UnlockWeaponWarehouseCount();
    EXPECT_EQ(PlayerDataMgr::GetWeaponWarehouseCount(), 7);
    // The weapon unlock touches neither the gem preference nor the events.
    EXPECT_EQ(prefs["gemBackpack"], 8);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(GemsTest, ItemsArriveOnceTheirChapterIsHeldAndWhileThereIsRoom) {
    int gemBadges = 0, weaponBadges = 0;
    PlayerDataMgr::Hooks().SetMagicianTipsObj = [&] { ++gemBadges; };
    PlayerDataMgr::Hooks().SetMagicianTipsObj_weapon = [&] { ++weaponBadges; };
    testutil::LogCapture log;
    // Before their chapters are held, items are dropped silently: nothing is stored and nothing is
    // logged.
    PlayerDataMgr::AddGem(1, 1);
    PlayerDataMgr::AddWeapon(1, 1);
    EXPECT_FALSE(PlayerDataMgr::IsCanGetGem());
    EXPECT_FALSE(PlayerDataMgr::IsCanGetWeapon());
    EXPECT_TRUE(data().gemSaveList.empty());
    EXPECT_TRUE(data().weaponSaveList.empty());
    EXPECT_TRUE(log.lines.empty());

    // Chapter 2 opens weapons while gems stay locked; entering chapter 3 opens those.
    enter(2);
    EXPECT_TRUE(PlayerDataMgr::GetUnlockWeapon());
    EXPECT_FALSE(PlayerDataMgr::GetUnlockGemCon());
    enter(3);
    // Small warehouses, so that the third gem and the second weapon find no room.
    data().GemWarehouseCount = 2;
    data().weaponWarehouseCount = 1;
    PlayerDataMgr::AddGem(4, 2);
    EXPECT_TRUE(PlayerDataMgr::IsCanGetGem());
    PlayerDataMgr::AddGem(5, 1);
    EXPECT_FALSE(PlayerDataMgr::IsCanGetGem());
    PlayerDataMgr::AddGem(6, 1);
    PlayerDataMgr::AddWeapon(7, 3);
    PlayerDataMgr::AddWeapon(8, 1);
    EXPECT_EQ(data().gemSaveList, (List<GemSave>{GemSave(4, 2), GemSave(5, 1)}));
    EXPECT_EQ(data().weaponSaveList, (List<GemSave>{GemSave(7, 3)}));
    // The weapon message ends in these same words, so a match anywhere inside a line would count 2
    // here.
    EXPECT_EQ(log.ErrorsWith("仓库已满"), 1);
    EXPECT_EQ(log.ErrorsWith("武器仓库已满"), 1);
    // One sound for each stored item, two gems and one weapon; the refused ones are silent. Badges
    // follow the same rule.
    EXPECT_EQ(sounds, (std::vector<std::string>{"getgem", "getgem", "getgem"}));
    EXPECT_EQ(gemBadges, 2);
    EXPECT_EQ(weaponBadges, 1);
}

TEST_F(GemsTest, AttributeRowsByIdAndLevel) {
    const auto* row = PlayerDataMgr::GetGemLevelProper(1, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->DecompositionGetChip, 10);
    // The levels of gem 1 end at 10. A missing row is answered with null, so callers have to test
    // the result.
    EXPECT_EQ(PlayerDataMgr::GetGemLevelProper(1, 11), nullptr);
    ASSERT_NE(PlayerDataMgr::GetWeaponLevelProper(1, 3), nullptr);
    EXPECT_EQ(PlayerDataMgr::GetWeaponLevelProper(1, 3)->DecompositionGetChip, 18);
    EXPECT_EQ(PlayerDataMgr::GetWeaponLevelProper(0, 1), nullptr);
}

TEST_F(GemsTest, APositionOutsideTheListIsWornByNobody) {
    data().gemSaveList = {GemSave(1, 1)};
    data().weaponSaveList = {GemSave(2, 4)};
    HaveWizardGuideSave& a = own(10005);
    a.GemIndex = 0;
    a.weaponIndex = 0;
    // The address is compared: the result points into the saved list, so it is only good until
    // that list changes.
    EXPECT_EQ(PlayerDataMgr::GetWornGem(a), &data().gemSaveList[0]);
    EXPECT_EQ(PlayerDataMgr::GetWornWeapon(a)->level, 4);
    HaveWizardGuideSave& b = own(10006);
    EXPECT_EQ(PlayerDataMgr::GetWornGem(b), nullptr);

    testutil::LogCapture log;
    // With one gem in the list, 1 is the first position past the end. -7 is negative without being
    // the -1 that means nothing worn. Both answer null and are logged with wizard and position.
    b.GemIndex = 1;
    b.weaponIndex = -7;
    EXPECT_EQ(PlayerDataMgr::GetWornGem(b), nullptr);
    EXPECT_EQ(PlayerDataMgr::GetWornWeapon(b), nullptr);
    EXPECT_TRUE(log.HasError("巫师佩戴的宝石不存在:10006:1"));
    EXPECT_TRUE(log.HasError("巫师佩戴的武器不存在:10006:-7"));

    // The start-up repair clears such positions for good and leaves valid ones.
    CheckPlayerDate_gem(data(), tables_);
    // Both kinds of bad position become -1, the value for nothing worn, while the valid zeros of
    // `a` are kept.
    EXPECT_EQ(b.GemIndex, -1);
    EXPECT_EQ(b.weaponIndex, -1);
    EXPECT_EQ(a.GemIndex, 0);
    EXPECT_EQ(a.weaponIndex, 0);
}

}  // namespace
}  // namespace save::test
