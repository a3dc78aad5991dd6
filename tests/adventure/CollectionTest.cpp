// The magician collection and the gem screen: star tiers, tab order, the card's star-up, gear sorting and
// the selection after a decomposition.
#include "AdventureFixture.h"
#include "adventure/magicians/ChoseGemPanel.h"
#include "adventure/magicians/WizardGuidePanel.h"

namespace adventure::test {
namespace {

class CollectionTest : public AdventureTest {
protected:
    WizardGuidePanel* collection() {
        engine::GameObject* o = engine::GameObject::Create("WizardGuidePanel");
        return o->AddComponent<WizardGuidePanel>();
    }
    save::HaveWizardGuideSave& owned(std::int32_t id) {
        save::HaveWizardGuideSave m;
        CreateWizardGuide(id, m);
        return data().haveWizardGuideDic[id] = m;
    }
};

TEST_F(CollectionTest, StarTiersAndLitStars) {
    struct Case {
        std::int32_t star, tier, lit;
    };
    for (const Case c :
         {Case{0, 1, 0}, Case{1, 1, 1}, Case{3, 1, 3}, Case{4, 2, 1}, Case{6, 2, 3}, Case{7, 3, 1}}) {
        EXPECT_EQ(StarTier(c.star), c.tier) << c.star;
        EXPECT_EQ(LitStars(c.star), c.lit) << c.star;
    }
}

TEST_F(CollectionTest, AWornGemOrWeaponGlowsOnItsSlotOnlyAtGradeFiveOrAsItsSpecialKind) {
    auto gem = [](std::int32_t kind, std::int32_t grade, const char* icon) {
        GemAttribute_Property g;
        g.ID = kind;
        g.Grade = grade;
        g.GemIcon = icon;
        return g;
    };
    struct GemCase {
        GemAttribute_Property row;
        GearEffect effect;
    };
    for (const GemCase& c : {
             GemCase{gem(5, 5, "gem_1_5_red"), {"gemstone_001", "gem_red", 0.8f, false}},
             GemCase{gem(30, 5, "gem_6_5_black"), {"gemstone_001", "gem_black", 0.8f, false}},
             GemCase{gem(31, 5, "gem_6_5_black"), {"gemstone_spider", "idle", 0.9f, true}},
             GemCase{gem(4, 4, "gem_1_4_red"), {}},  // below grade 5
             GemCase{gem(5, 5, "gem_1_5"), {}},      // an icon that names no colour
         })
        EXPECT_EQ(GemEffect(&c.row, 0.9f, 0.8f), c.effect) << c.row.ID << " " << *c.row.GemIcon;
    EXPECT_EQ(GemEffect(nullptr), GearEffect{});
    auto weapon = [](std::int32_t kind, std::int32_t grade, const char* icon) {
        weaponAttribute_Property w;
        w.ID = kind;
        w.Grade = grade;
        w.WeaponIcon = icon;
        return w;
    };
    const weaponAttribute_Property top = weapon(5, 5, "weapon_1_5"), special = weapon(21, 4, "weapon_5_5"),
                                   plain = weapon(4, 4, "weapon_1_4");
    EXPECT_EQ(WeaponEffect(&top), (GearEffect{"light_crutch", "weapon_1_5fg", 1, false}));
    EXPECT_EQ(WeaponEffect(&special), (GearEffect{"light_crutch", "weapon_5_5fg", 1, false}));
    EXPECT_EQ(WeaponEffect(&plain), GearEffect{});
}

TEST_F(CollectionTest, OwnedMagiciansComeFirstAndTheCardOffersTheStarUpAtTheCap) {
    owned(10009);
    WizardGuidePanel* panel = collection();
    panel->InItCarTab();
    // Three rows give two tabs: the owned magician first, then the first kind not owned.
    ASSERT_EQ(panel->tabs.size(), 2u);
    EXPECT_EQ(panel->tabs[0].magician_id, 10009);
    EXPECT_EQ(panel->tabs[0].look, MagicianCar_Tab::Look::owned);
    EXPECT_EQ(panel->tabs[1].magician_id, 10005);
    EXPECT_EQ(panel->tabs[1].look, MagicianCar_Tab::Look::locked);
    panel->OpenCard(10009);
    EXPECT_TRUE(panel->card.upStarGray);
    EXPECT_FALSE(panel->UpgradeStart()) << "below the cap nothing is offered";
    save::PlayerDataMgr::AddMagicianExp(10009, 100000);
    data().MagicFruit = 5;
    panel->OpenCard(10009);
    EXPECT_TRUE(panel->card.upStarGreen);
    EXPECT_EQ(panel->card.exp, "Max");
    ASSERT_TRUE(panel->UpgradeStart());
    const save::HaveWizardGuideSave& m = data().haveWizardGuideDic.at(10009);
    EXPECT_EQ(m.StarLevel, 1);
    EXPECT_EQ(data().MagicFruit, 0);
    // The refreshed card: the new cap in reach, the button grey until it is reached.
    EXPECT_TRUE(panel->card.upStarGray);
    EXPECT_EQ(panel->card.lit, 1);
}

TEST_F(CollectionTest, GearSortsByWearerFamilyGradeLevelAndIndex) {
    const std::vector<GemSlotInfo> slots = {
        {0, true, 2, 3, 1, 0},     {1, true, 1, 2, 5, 0}, {2, true, 1, 4, 1, 10006},
        {3, true, 1, 2, 5, 10005}, {4, true, 1, 2, 5, 0}, {5, false, 0, 0, 0, 0},
    };
    // Magician 10005: its own item, then free ones by family (higher index first on a tie), then others'.
    EXPECT_EQ(SortGemSlots(slots, 10005, false), (std::vector<std::int32_t>{3, 4, 1, 0, 2, 5}));
    // The warehouse: worn items first by grade, then free ones.
    EXPECT_EQ(SortGemSlots(slots, 0, true), (std::vector<std::int32_t>{2, 3, 4, 1, 0, 5}));
}

TEST_F(CollectionTest, TheGemScreenEquipsTakesOffAndSelectsAfterADecomposition) {
    data().chapterDic[2];
    data().chapterDic[3];
    data().GemWarehouseCount = 5;
    data().gemSaveList = {save::GemSave(1, 1), save::GemSave(2, 1), save::GemSave(3, 1)};
    owned(10005);
    owned(10006).GemIndex = 2;
    engine::GameObject* o = engine::GameObject::Create("ChoseGemPanel");
    auto* screen = o->AddComponent<ChoseGemPanel>();
    screen->OnBegain(10005, ChoseType::Gem, false);
    // Nothing worn by 10005: free items first (higher index first on a tie), the other magician's last.
    EXPECT_EQ(screen->order, (std::vector<std::int32_t>{1, 0, 2}));
    EXPECT_EQ(screen->selected, 1);
    screen->Equip();
    EXPECT_EQ(data().haveWizardGuideDic.at(10005).GemIndex, 1);
    // Taking over the other magician's gem empties his slot.
    screen->ChooseItem(2);
    screen->Equip();
    EXPECT_EQ(data().haveWizardGuideDic.at(10005).GemIndex, 2);
    EXPECT_EQ(data().haveWizardGuideDic.at(10006).GemIndex, -1);
    screen->TakeOff();
    EXPECT_EQ(data().haveWizardGuideDic.at(10005).GemIndex, -1);
    // Decomposing the item at the last position selects the one that is now last.
    screen->OnBegain(10005, ChoseType::Gem, false);
    screen->ChooseItem(screen->order.back());
    ASSERT_TRUE(screen->FenJie(false));
    EXPECT_EQ(data().gemSaveList.size(), 2u);
    EXPECT_EQ(screen->selected, screen->order.back());
    // The doubled form costs jewels and is refused without them.
    data().magicStone = 0;
    AppConst_Data::DataArray.FenJieGemNeedJewel = 10;
    EXPECT_FALSE(screen->FenJie(true));
    EXPECT_EQ(data().gemSaveList.size(), 2u);
}

}  // namespace
}  // namespace adventure::test
