// What a battle shows besides the fight: the drops' fly-in to the bag, the bag's tabs, the banner, and the
// leave button's confirm box.
#include "AdventureFixture.h"
#include "adventure/AdventureRegistry.h"
#include "adventure/battle/Combat_AwardAnimat.h"
#include "adventure/battle/Combat_Bag.h"
#include "adventure/battle/Combat_BattleStartAnimae.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace adventure::test {
namespace {

using save::AwardType;

class BattlePresentationTest : public AdventureTest {
protected:
    static engine::GameObject* child(engine::Component& parent, const std::string& name) {
        return child(parent.transform(), name);
    }
    static engine::GameObject* child(engine::Transform& parent, const std::string& name) {
        engine::GameObject* c = engine::GameObject::Create(name);
        c->transform().SetParent(&parent, false);
        return c;
    }
    Combat_AwardAnimat* flyIn(BattleingPanel* battle) {
        engine::GameObject* o = child(*battle, "Combat_AwardAnimat");
        o->AddComponent<engine::RectTransform>();
        for (int k = 0; k < 6; ++k) {
            engine::GameObject* icon = child(o->transform(), "Fly_" + std::to_string(k));
            icon->AddComponent<engine::RectTransform>();
            icon->SetActive(false);
        }
        auto* fly = o->AddComponent<Combat_AwardAnimat>();
        fly->bagIcon = child(*battle, "Bag_Btn")->AddComponent<engine::RectTransform>();
        return fly;
    }
    static bool anyFlying(const Combat_AwardAnimat* fly) {
        for (const engine::RectTransform* icon : fly->icons)
            if (icon && icon->gameObject().activeSelf()) return true;
        return false;
    }
    Combat_Bag* bag() {
        RegisterComponents();  // the extra gem tabs are copies of the first
        engine::GameObject* o = engine::GameObject::Create("Combat_Bag");
        auto* b = o->AddComponent<Combat_Bag>();
        for (std::size_t k = 0; k < b->bagItem.size(); ++k)
            b->bagItem[k] = child(*b, "BagTab_" + std::to_string(k))->AddComponent<Combat_BagTab>();
        b->GemItem.push_back(child(*b, "GemTab")->AddComponent<Combat_BagTab>());
        b->filler = child(*b, "Filler");
        return b;
    }
};

TEST_F(BattlePresentationTest, EveryFallSendsItsDropsFlyingIntoTheBag) {
    team();
    BattleingPanel* battle = view(7);
    Combat_AwardAnimat* fly = flyIn(battle);
    battle->awardAnimat = fly;
    engine::GameObject* banner = child(*battle, "Combat_BattleStartAnimae");
    banner->AddComponent<engine::CanvasGroup>();
    battle->startBanner = banner->AddComponent<Combat_BattleStartAnimae>();
    start(battle);
    EXPECT_TRUE(banner->activeSelf()) << "the start banner";
    EXPECT_FALSE(battle->startBanner->isBoss);
    runToEnd(battle);
    EXPECT_TRUE(battle->startBanner->isBoss) << "the boss's banner came last";
    // Hop, rest and flight take 1.8 s; then every icon has landed and hidden.
    for (int i = 0; i < 45 * 3; ++i) world->Step(1.0 / 45);
    EXPECT_FALSE(anyFlying(fly));
    EXPECT_FALSE(banner->activeSelf()) << "the banner hides itself";
    // Each little monster sends experience and its item, the boss jewels, experience and an item; icons of
    // one type that are still in the air start over, so at least one arrival per fall.
    EXPECT_GE(fly->arrived, 4);
}

TEST_F(BattlePresentationTest, TheBagListsAmountsAndOneTabPerGemAndFillsBelowSixTabs) {
    save::AdventureSave& record = team();
    save::CombatState& state = Battle(record);
    state.awardDic_new[AwardType::Jewel].count = 1500;
    state.awardDic_new[AwardType::water].count = 3;
    state.awardDic_new[AwardType::exp].count = 35;
    state.awardDic_new[AwardType::gem] = save::CombatAward{2, 4, 3};  // two gems, the latest of level 3
    Combat_Bag* b = bag();
    b->OnShow(record);
    EXPECT_EQ(b->shownTabs, 5);
    EXPECT_FALSE(b->bagItem[2]->gameObject().activeSelf()) << "no fruit collected";
    EXPECT_EQ(b->bagItem[0]->countText, "1,500");
    ASSERT_EQ(b->GemItem.size(), 2u) << "a second gem tab copied from the first";
    for (Combat_BagTab* tab : b->GemItem) EXPECT_EQ(tab->countText, "Lv.3");
    EXPECT_TRUE(b->filler->activeSelf());
    state.awardDic_new[AwardType::fruit].count = 1;
    b->OnShow(record);
    EXPECT_EQ(b->shownTabs, 6);
    EXPECT_FALSE(b->filler->activeSelf());
    // A later battle with one gem hides the extra tab.
    state.awardDic_new[AwardType::gem].count = 1;
    b->OnShow(record);
    EXPECT_FALSE(b->GemItem[1]->gameObject().activeSelf());
}

TEST_F(BattlePresentationTest, LeavingAsksFirstAndContinuingKeepsTheBattle) {
    save::AdventureSave& record = team();
    BattleingPanel* battle = view(7);
    battle->confirmBox = child(*battle, "LeaveBox");
    battle->confirmBox->SetActive(false);
    start(battle);
    battle->OnLeave();
    EXPECT_TRUE(battle->confirmBox->activeSelf());
    battle->OnLeaveConfirm(false);
    EXPECT_FALSE(battle->confirmBox->activeSelf());
    EXPECT_TRUE(record.IsBattleing);
    battle->OnLeave();
    battle->OnLeaveConfirm(true);
    EXPECT_FALSE(record.IsBattleing);
}

}  // namespace
}  // namespace adventure::test
