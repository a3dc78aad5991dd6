// Owned magicians: creation, level caps, stars, effective stats with gems and weapons, combat power.
#include "AdventureFixture.h"

namespace adventure::test {
namespace {

class MagicianStatsTest : public AdventureTest {
protected:
    save::HaveWizardGuideSave& owned(std::int32_t id = 10005) {
        save::HaveWizardGuideSave m;
        CreateWizardGuide(id, m);
        return data().haveWizardGuideDic[id] = m;
    }
    void gem(std::int32_t type1, float v1, std::int32_t type2, float v2) {
        GemAttribute_Property g;
        g.ID = 1;
        g.GemLeve = 1;
        g.GemSkillType1 = type1;
        g.GemSkillProb1 = v1;
        g.GemSkillType2 = type2;
        g.GemSkillProb2 = v2;
        GemAttribute_Data::DataArray = {g};
        data().gemSaveList = {save::GemSave(1, 1)};
    }
    void weapon(std::int32_t type1, float v1) {
        weaponAttribute_Property w;
        w.ID = 1;
        w.WeaponLeve = 1;
        w.WeaponSkillType1 = type1;
        w.WeaponSkillProb1 = v1;
        weaponAttribute_Data::DataArray = {w};
        data().weaponSaveList = {save::GemSave(1, 1)};
    }
    void TearDown() override {
        GemAttribute_Data::DataArray.clear();
        weaponAttribute_Data::DataArray.clear();
        AdventureTest::TearDown();
    }
};

TEST_F(MagicianStatsTest, APromotedMagicianStartsWithItsRowsStatsAndPower) {
    save::PlayerDataMgr::AddWizarGuide_toPromote(0, 10005, 1);
    const save::HaveWizardGuideSave& m = data().haveWizardGuideDic.at(10005);
    // Base 10 plus level 1's increment of 2; the first experience step of the gain follows.
    EXPECT_EQ(m.AttackMagic, 12);
    EXPECT_EQ(m.upNeedExp, 110);
    EXPECT_EQ(m.maxLevel, 10);
    EXPECT_EQ(GetAttackMagic(m), 12);
    EXPECT_EQ(m.conbatPower, 12);
    EXPECT_EQ(save::PlayerDataMgr::GetAllMagicianConbatPower(), 12);
    EXPECT_EQ(save::PlayerDataMgr::GetAllMagicianAttackMagic(), 12);
    // The map's record and its captain come with the first magician of the set.
    ASSERT_TRUE(save::PlayerDataMgr::GetMagicianTowerSave(1));
    EXPECT_EQ(save::PlayerDataMgr::GetMagicianTowerSave(1)->MateID[0], 10005);
}

TEST_F(MagicianStatsTest, LevelCapsFollowTheStarAndTheAbsoluteCap) {
    struct Case {
        std::int32_t star, maxLev, want;
    };
    for (const Case c : {Case{0, 40, 10}, Case{2, 25, 25}, Case{2, 40, 30}, Case{-3, 40, 0}})
        EXPECT_EQ(StarLevelCap(c.star, c.maxLev), c.want) << c.star << " " << c.maxLev;
}

TEST_F(MagicianStatsTest, ExperienceCrossesLevelsAndStopsAtTheCap) {
    save::HaveWizardGuideSave& m = owned();
    save::PlayerDataMgr::AddMagicianExp(10005, 110 + 120 + 5);
    EXPECT_EQ(m.level, 3);
    EXPECT_EQ(m.curExp, 5);
    EXPECT_EQ(m.AttackMagic, 16);
    save::PlayerDataMgr::AddMagicianExp(10005, 100000);
    EXPECT_EQ(m.level, 10);
    EXPECT_EQ(m.curExp, 0);
    const float attack = m.AttackMagic;
    save::PlayerDataMgr::AddMagicianExp(10005, 500);  // lost at the cap
    EXPECT_EQ(m.level, 10);
    EXPECT_EQ(m.AttackMagic, attack);
    // A star-up raises the cap and keeps stats and experience; at the top star it changes nothing.
    save::PlayerDataMgr::UpWuzarGuideStarLevel(10005, -1);
    EXPECT_EQ(m.StarLevel, 1);
    EXPECT_EQ(m.maxLevel, 20);
    EXPECT_EQ(m.AttackMagic, attack);
    m.StarLevel = 3;
    const save::HaveWizardGuideSave before = m;
    UpStartLevel(m);
    EXPECT_EQ(m, before);
}

TEST_F(MagicianStatsTest, GemAndWeaponSkillsApplyPercentBeforeFlat) {
    struct Case {
        float stored;
        std::int32_t g1;
        float v1;
        std::int32_t g2;
        float v2;
        std::int32_t weaponType;
        float weaponValue;
        std::int32_t want;
    };
    const Case cases[] = {
        {100, 8, 20, 1, 5, 0, 0, 125},   // 100 × 1.2 + 5
        {100, 8, 20, 1, 5, 1, 5, 130},   // and the weapon's flat 5 last
        {100, 1, 5, 8, 20, 8, 50, 125},  // slot order does not matter; a percent weapon does nothing
        {100, 8, 10, 8, 10, 0, 0, 121},  // two percent slots of one type both apply
        {12.5f, 0, 0, 0, 0, 0, 0, 12},   // halves to even
        {13.5f, 0, 0, 0, 0, 0, 0, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.stored << " " << c.g1 << "/" << c.g2 << " weapon " << c.weaponType);
        save::HaveWizardGuideSave& m = owned();
        m.AttackMagic = c.stored;
        gem(c.g1, c.v1, c.g2, c.v2);
        m.GemIndex = 0;
        if (c.weaponType) {
            weapon(c.weaponType, c.weaponValue);
            m.weaponIndex = 0;
        }
        EXPECT_EQ(GetAttackMagic(m), c.want);
    }
}

TEST_F(MagicianStatsTest, ShownPowerAddsGemPowerAndTheFruitPercentage) {
    save::HaveWizardGuideSave& m = owned();
    Magician_Data::DataArray[0].AttackFactor = 0.1f;
    m.AttackMagic = 9999;
    ComputeConbatPower(m);
    EXPECT_EQ(m.conbatPower, 999);  // 999.9 truncated
    gem(7, 50, 0, 0);
    m.GemIndex = 0;
    data().skillBonusCount.MagicValueProb = 10;
    ComputeConbatPower(m);
    EXPECT_EQ(m.conbatPower, 999);  // type 7 stays out of the cached power
    EXPECT_EQ(GetConbatPower(m), 50 + static_cast<std::int32_t>(1.1f * 999));
    // A worn index outside its list counts as not worn.
    m.GemIndex = 4;
    EXPECT_EQ(GetConbatPower(m), static_cast<std::int32_t>(1.1f * 999));
}

}  // namespace
}  // namespace adventure::test
