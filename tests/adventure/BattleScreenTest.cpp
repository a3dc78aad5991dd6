// The battle's own screen: it takes the card's battle view and hands it back where it stood, shows both
// sides' health and the hits as they land, and a battle left or finished there keeps its record.
#include "AdventureFixture.h"
#include "adventure/battle/BattlePanel.h"
#include "adventure/battle/BattleScreen.h"
#include "engine/ui/Text.h"

namespace adventure::test {
namespace {

class BattleScreenTest : public AdventureTest {
protected:
    // A card's battle area holding the level choice's place and the view, and a screen with its stage.
    void build() {
        battle = view(7);
        engine::GameObject* areaObject = engine::GameObject::Create("BattlePanel");
        area = areaObject->AddComponent<BattlePanel>();
        engine::GameObject::Create("ChooseLevelPanel")
            ->transform()
            .SetParent(&areaObject->transform(), false);
        battle->transform().SetParent(&areaObject->transform(), false);
        engine::GameObject::Create("Watch_Btn")->transform().SetParent(&areaObject->transform(), false);
        area->battle = battle;
        battle->battlePanel = area;
        engine::GameObject* screenObject = engine::GameObject::Create("BattleScreen");
        engine::GameObject* stage = engine::GameObject::Create("Stage");
        stage->transform().SetParent(&screenObject->transform(), false);
        engine::GameObject* hit = engine::GameObject::Create("Hit_0");
        hit->transform().SetParent(&screenObject->transform(), false);
        hitText = hit->AddComponent<engine::Text>();
        screen = screenObject->AddComponent<BattleScreen>();
        screenObject->SetActive(false);
        area->screen = screen;
    }
    BattleingPanel* battle = nullptr;
    BattlePanel* area = nullptr;
    BattleScreen* screen = nullptr;
    engine::Text* hitText = nullptr;
};

TEST_F(BattleScreenTest, TheScreenShowsTheFightAndGivesTheViewBackWhereItStood) {
    team();
    build();
    start(battle);
    area->ShowBattleScreen();
    ASSERT_EQ(screen->Shown(), battle);
    EXPECT_TRUE(screen->gameObject().activeSelf());
    EXPECT_EQ(battle->transform().parent(), screen->stage);
    EXPECT_EQ(screen->teamHp, "1600/1600");
    EXPECT_FLOAT_EQ(screen->teamFill, 1.0f);
    // The fight plays on the stage: every hit lands in the list and both bars follow the health.
    for (int frame = 0; frame < 45 * 120 && battle->shownHit.count < 3; ++frame) {
        world->Step(1.0 / 45);
        advance(1.0 / 45);
    }
    ASSERT_GE(battle->shownHit.count, 3);
    screen->Refresh();
    EXPECT_EQ(screen->log[0],
              fmt::format("<icon=magician_10005> <icon=sparkles> -{0}", battle->shownHit.damage));
    EXPECT_EQ(hitText->text(), screen->log[0]);
    EXPECT_LT(screen->teamFill, 1.0f);
    EXPECT_EQ(screen->teamHp, fmt::format("{0}/1600", battle->player->curHP));
    EXPECT_EQ(screen->monsterHp,
              fmt::format("{0}/{1}", std::max(battle->monster->curHP, 0), battle->monster->totalHP));
    // Back to the page: the view returns between the level choice and the watch button, still fighting.
    const save::CombatState before = *battle->State();
    screen->Close();
    EXPECT_EQ(battle->transform().parent(), &area->transform());
    EXPECT_EQ(battle->transform().GetSiblingIndex(), 1);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(battle->State()->CurMonsterCount, before.CurMonsterCount);
    EXPECT_NE(battle->State()->playerState, save::PlayerBattaleState::over);
    // Shown again, the battle ends on the stage with its settlement there.
    area->ShowBattleScreen();
    ASSERT_LT(runToEnd(battle), 45 * 600);
    EXPECT_EQ(battle->transform().parent(), screen->stage);
    EXPECT_TRUE(battle->awardPanel->IsShown());
}

TEST_F(BattleScreenTest, LeavingTheBattleClosesTheScreenAndForgetsTheFight) {
    save::AdventureSave& record = team();
    build();
    start(battle);
    area->ShowBattleScreen();
    battle->ChangeToChoosePanel();
    EXPECT_EQ(screen->Shown(), nullptr);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(battle->transform().parent(), &area->transform());
    EXPECT_FALSE(battle->gameObject().activeSelf());
    EXPECT_FALSE(record.IsBattleing);
    // A view not shown is no business of the screen, and a closed screen shows nothing.
    screen->Return(battle);
    screen->Close();
    EXPECT_EQ(battle->transform().parent(), &area->transform());
}

TEST(BattleScreenPortrait, EachMonsterSkeletonNamesADrawnPortrait) {
    const std::pair<const char*, const char*> cases[] = {
        {"monster_1_1", "monster_1"}, {"monster_1_3", "monster_3"}, {"monster_2_3", "monster_6"},
        {"monster_3_1", "monster_1"}, {"monster_4_2", "monster_5"}, {"", ""},
        {"boss_1_1", "monster_1"},    {"boss_4_3", "monster_6"},    {"ghost_1_1", ""},
        {"monster_0_1", ""},
    };
    for (auto [skeleton, portrait] : cases) EXPECT_EQ(MonsterPortrait(skeleton), portrait) << skeleton;
}

}  // namespace
}  // namespace adventure::test
