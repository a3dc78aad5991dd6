// What a battle shows besides the fight: the attack effects and captain 10015's wind, the drops' fly-in to
// the bag, the bag's tabs, the banner, and the leave button's confirm box.
#include <fmt/format.h>

#include "../core/ScriptedRandom.h"
#include "AdventureFixture.h"
#include "adventure/AdventureRegistry.h"
#include "adventure/battle/Combat_AwardAnimat.h"
#include "adventure/battle/Combat_Bag.h"
#include "adventure/battle/Combat_BattleStartAnimae.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/AutoHide.h"

namespace adventure::test {
namespace {

using save::AwardType;

// Battle views, effects and bags are assembled by hand from small object trees, then driven either
// by whole fights or by direct calls such as MonsterHit and OnSkeletonEvent. What the player would
// see is read back from active flags, positions, clip names and counters. Time moves in steps of
// 1/45 s, so step counts are chosen against clip lengths. The tests wire optional parts into the
// view before they start the battle. The row table, the skeleton registry and the battle driver
// are reached through static access, so a test that builds several battles has to take each one
// out again.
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
    // Builds the fly-in with six hidden icons and a separate bag button as their target. Nothing
    // here fills fly->icons, so the children are made before the component is added and are in
    // place whenever it looks for them.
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
    // Tests each icon's own active flag and skips empty slots. Landed icons are hidden, so false
    // means that nothing is in the air.
    static bool anyFlying(const Combat_AwardAnimat* fly) {
        for (const engine::RectTransform* icon : fly->icons)
            if (icon && icon->gameObject().activeSelf()) return true;
        return false;
    }
    // The two attack effects of a battle view, each with the clip of its name registered.
    void effects(BattleingPanel* battle) {
        // The lengths differ so that a test can tell from a time which clip was used: 0.6 s can
        // only be skill_10005. The first element spells out std::pair, which gives the list its
        // type and lets the others be plain braces.
        for (auto [name, seconds] : {std::pair{"skill_10005", 0.6},
                                     {"ultimate_10005", 0.9},
                                     {"ultimate_10006", 0.7},
                                     {"student_10015_wind", 0.8}}) {
            std::string error;
            // Doubled braces come out of fmt as single ones, so the first entry becomes
            // {"animations": {"skill_10005": {"duration": 0.6}}}.
            auto data = engine::SkeletonData::FromJson(
                name, fmt::format(R"({{"animations": {{"{0}": {{"duration": {1}}}}}}})", name, seconds),
                error);
            // A fatal assertion needs a function returning void, and it leaves only this helper:
            // the calling test carries on after a failure here.
            ASSERT_TRUE(data) << error;
            engine::SkeletonData::Register(data);
        }
        // Names follow the id, so row 10005 points at skill_10005 and ultimate_10005. Only rows
        // already in the table are renamed, and a row whose id is not in the list above gets names
        // without a clip from this helper.
        for (auto& row : MagicianTowerSave_Data::DataArray) {
            row.SkeletonSkillName = "skill_" + std::to_string(row.ID);
            row.ultimateSkillSkeleton = "ultimate_" + std::to_string(row.ID);
        }
        // Places the effect before the component is added and hides it last, so each effect begins
        // a battle inactive at a known spot. The two spots differ, which lets a test see where the
        // big effect was moved.
        auto make = [&](const char* name, glm::vec2 at, bool big) {
            engine::GameObject* o = child(*battle, name);
            o->AddComponent<engine::RectTransform>()->SetAnchoredPosition(at);
            auto* e = o->AddComponent<Combat_SkillEff>();
            e->isBigSkill = big;
            e->battle = battle;
            e->skeleton = o->AddComponent<engine::SkeletonGraphic>();
            e->holder = o->AddComponent<ui::AutoHide>();
            o->SetActive(false);
            return e;
        };
        battle->normalEff = make("Combat_SkillEff", {-20, 0}, false);
        battle->bigEff = make("Combat_BigSkillEff", {-40, 10}, true);
        // The big effect needs this link because some ultimates appear at the normal effect's
        // place, (-20, 0), and not at its own (-40, 10).
        battle->bigEff->normalEffect = &battle->normalEff->gameObject();
    }
    static glm::vec2 at(const Combat_SkillEff* e) {
        return e->GetComponent<engine::RectTransform>()->anchoredPosition();
    }
    // An idle track gives an empty string, so a comparison with a clip name fails cleanly where
    // nothing was played.
    static std::string clip(const Combat_SkillEff* e) {
        auto entry = e->skeleton->GetCurrent(0);
        return entry ? entry->animationName : "";
    }
    Combat_Bag* bag() {
        RegisterComponents();  // the extra gem tabs are copies of the first
        engine::GameObject* o = engine::GameObject::Create("Combat_Bag");
        auto* b = o->AddComponent<Combat_Bag>();
        for (std::size_t k = 0; k < b->bagItem.size(); ++k)
            b->bagItem[k] = child(*b, "BagTab_" + std::to_string(k))->AddComponent<Combat_BagTab>();
        // The bag starts with a single gem tab on purpose: further ones have to come from OnShow
        // when the gem count asks for them.
        b->GemItem.push_back(child(*b, "GemTab")->AddComponent<Combat_BagTab>());
        b->filler = child(*b, "Filler");
        return b;
    }
};

TEST_F(BattlePresentationTest, EveryFallSendsItsDropsFlyingIntoTheBag) {
    team();
    BattleingPanel* battle = view(7);
    Combat_AwardAnimat* fly = flyIn(battle);
    // The fly-in and the banner are attached before start, because the banner is expected to be
    // showing as soon as start returns.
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

TEST_F(BattlePresentationTest, ANormalHitPlaysTheCaptainsSkillAndHidesWhenItsClipIsOver) {
    team();
    BattleingPanel* battle = view(7);
    effects(battle);
    start(battle);
    Combat_SkillEff* eff = battle->normalEff;
    battle->MonsterHit(10);
    EXPECT_TRUE(eff->gameObject().activeSelf());
    EXPECT_FALSE(battle->bigEff->gameObject().activeSelf());
    EXPECT_EQ(clip(eff), "skill_10005");
    EXPECT_EQ(at(eff), glm::vec2(-20, 0));
    EXPECT_FLOAT_EQ(eff->holder->curTime, 1.0f) << "the configured delay before the first clip";
    // Fifty steps are about 1.11 s, just past the delay of 1 s.
    for (int i = 0; i < 50; ++i) world->Step(1.0 / 45);
    EXPECT_FALSE(eff->gameObject().activeSelf());
    battle->MonsterHit(10);
    EXPECT_TRUE(eff->gameObject().activeSelf()) << "shown again, from the clip's start";
    EXPECT_FLOAT_EQ(eff->hideTime, 0.6f) << "then as long as the clip played";
    // A track time of 0 proves that the second hit restarted the clip and did not go on from where
    // the first had stopped.
    auto entry = eff->skeleton->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_FLOAT_EQ(entry->trackTime, 0.0f);
}

TEST_F(BattlePresentationTest, TheBigEffectShowsTheUltimateOfTheDrawnTeamMemberWhereItsRowPlacesIt) {
    struct Case {
        std::vector<int> draws;  // the 5 % chance, then the slots drawn
        std::vector<std::int32_t> team;
        std::string clip;
        glm::vec2 at;
        bool borrowed;
    };
    // A chance draw of 50 misses the 5 % and 3 falls within it. The slot draw counts mates from 0,
    // after the captain: {3, 0} picks team[1], which is 10006, and {3, 1} picks team[2].
    const std::vector<Case> cases = {
        {{50}, {10005, 10006, 10009}, "ultimate_10005", {-40, 10}, false},    // the captain's own
        {{3, 0}, {10005, 10006, 10009}, "ultimate_10006", {-20, 0}, false},   // mate 1, at the normal effect
        {{3, 0, 0}, {10005, -1, 10009}, "ultimate_10005", {-40, 10}, false},  // empty slot: drawn again
        {{3, 1}, {10005, 10006, 10002}, "skill_10005", {-40, 10}, true},      // 10002 lends the normal effect
        {{3, 1}, {10005, 10006, 10011}, "ultimate_10011", {0, 50}, false},
    };
    // The rows are appended once, ahead of the loop, since doing it per case would pile up
    // duplicates. Only 10011 gets an ultimate clip, registered below; 10002 has none and is
    // expected to show the captain's skill_10005.
    for (const std::int32_t id : {10002, 10011}) {
        MagicianTowerSave_Property row;
        row.ID = id;
        row.SkeletonSkillName = "skill_" + std::to_string(id);
        row.ultimateSkillSkeleton = "ultimate_" + std::to_string(id);
        MagicianTowerSave_Data::DataArray.push_back(row);
    }
    std::string error;
    engine::SkeletonData::Register(engine::SkeletonData::FromJson(
        "ultimate_10011", R"({"animations": {"ultimate_10011": {"duration": 1}}})", error));
    for (const Case& c : cases) {
        // The order of ids is the slot order, with the captain first and -1 for an empty slot. The
        // team is set before the view is made, so the battle starts with it.
        auto& mates = team().MateID;
        mates.clear();
        for (std::int32_t id : c.team) mates.push_back(id);
        BattleingPanel* battle = view(7);
        effects(battle);
        start(battle);
        // The script goes in after start, so that nothing drawn while starting can use up its
        // numbers.
        battle->SetRandom(std::make_unique<ScriptedRandom>(c.draws));
        battle->player->isPlayBigSkill = true;
        const std::int32_t before = battle->monster->curHP;
        battle->MonsterHit(10);
        EXPECT_EQ(clip(battle->bigEff), c.clip) << c.clip;
        EXPECT_EQ(at(battle->bigEff), c.at) << c.clip;
        // Even when the normal effect is borrowed, its clip plays on the big effect's object and
        // the normal one stays hidden. For the roll of 10 the damage is 10 × 2 = 20, or 20 × 1.2 =
        // 24 when borrowed.
        EXPECT_FALSE(battle->normalEff->gameObject().activeSelf());
        // The big skill deals twice the roll, and a borrowed normal effect 1.2 times that.
        EXPECT_EQ(before - battle->monster->curHP, c.borrowed ? 24 : 20) << c.clip;
        // The driver is shared by all cases, so each battle is hidden and taken off its list
        // before the next one begins.
        battle->gameObject().SetActive(false);
        CombatMgr::Instance()->RemoveBattleList(battle);
    }
}

TEST_F(BattlePresentationTest, CaptainTenThousandFifteensWindCarriesTheHitAcrossBeforeItLands) {
    team();
    BattleingPanel* battle = view(7);
    effects(battle);
    Combat_Player* p = battle->player;
    p->wind = child(*p, "Wind");
    p->wind->AddComponent<engine::RectTransform>()->SetAnchoredPosition({60, 0});
    p->windSkeleton = p->wind->AddComponent<engine::SkeletonGraphic>();
    start(battle);
    MagicianTowerSave_Property row;
    row.ID = 10015;
    row.SkeletonUIName = "battle_10015";
    // Init runs after start to replace the captain the team began with. The row is a local that
    // lives to the end of the test, so its address stays valid throughout.
    p->Init(&row);
    p->magicianId = 10015;
    EXPECT_FALSE(p->wind->activeSelf()) << "hidden until an attack";
    const std::int32_t before = battle->monster->curHP;
    engine::SkeletonEvent hit;
    // The event carries the same name as the row's SkeletonUIName, and sending it by hand stands
    // for the moment of the blow in the attack animation.
    hit.name = "battle_10015";
    p->OnSkeletonEvent(hit);
    EXPECT_TRUE(p->wind->activeSelf());
    EXPECT_EQ(battle->monster->curHP, before) << "no damage while the wind is on its way";
    // The move lasts the wind's clip less half a second: 0.3 s.
    for (int i = 0; i < 9; ++i) world->Step(1.0 / 45);
    // Nine steps are 0.2 s of the 0.3 s move, so the wind must be strictly between its start and
    // its target. Six more make 0.33 s, which is past the end.
    const float x = p->wind->GetComponent<engine::RectTransform>()->anchoredPosition().x;
    EXPECT_GT(x, 60.0f);
    EXPECT_LT(x, Combat_Player::kWindTargetX);
    EXPECT_EQ(battle->monster->curHP, before);
    for (int i = 0; i < 6; ++i) world->Step(1.0 / 45);
    EXPECT_LT(battle->monster->curHP, before) << "the hit lands with the wind";
    EXPECT_FALSE(p->wind->activeSelf());
    // The wind has to return to its start, or the next attack would set out from the target.
    EXPECT_EQ(p->wind->GetComponent<engine::RectTransform>()->anchoredPosition(), glm::vec2(60, 0));
    // A big skill hits at once, without the wind.
    p->isPlayBigSkill = true;
    // The first hit has already lowered the health, so the second comparison needs a fresh
    // starting value.
    const std::int32_t mid = battle->monster->curHP;
    p->OnSkeletonEvent(hit);
    EXPECT_FALSE(p->wind->activeSelf());
    EXPECT_LT(battle->monster->curHP, mid);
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
    // Jewels, water and experience make three tabs and the two gems two more. The fruit has no
    // count, so its tab is hidden and not counted.
    EXPECT_EQ(b->shownTabs, 5);
    EXPECT_FALSE(b->bagItem[2]->gameObject().activeSelf()) << "no fruit collected";
    EXPECT_EQ(b->bagItem[0]->countText, "1,500");
    ASSERT_EQ(b->GemItem.size(), 2u) << "a second gem tab copied from the first";
    for (Combat_BagTab* tab : b->GemItem) EXPECT_EQ(tab->countText, "Lv.3");
    EXPECT_TRUE(b->filler->activeSelf());
    state.awardDic_new[AwardType::fruit].count = 1;
    // OnShow works everything out again on each call: one fruit brings the tabs to six, and the
    // filler goes away.
    b->OnShow(record);
    EXPECT_EQ(b->shownTabs, 6);
    EXPECT_FALSE(b->filler->activeSelf());
    // A later battle with one gem hides the extra tab.
    state.awardDic_new[AwardType::gem].count = 1;
    b->OnShow(record);
    // The extra tab stays in GemItem and is only hidden, so index 1 is still valid after the gem
    // count has dropped.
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
    // The refusal closed the box, so leaving has to be asked for again before it can be confirmed.
    battle->OnLeave();
    battle->OnLeaveConfirm(true);
    EXPECT_FALSE(record.IsBattleing);
}

}  // namespace
}  // namespace adventure::test
