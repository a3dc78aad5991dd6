// The adventure as a player meets it, in the real game: a school owning magician 10005 opens the adventure
// from the home page, its captain fights a level to a settlement that pays jewels, and a battle left
// running when the game closes resumes and settles the time away at the next start.
#include "../core/GameRun.h"
#include "adventure/battle/BattlePanel.h"
#include "adventure/battle/BattleingPanel.h"
#include "adventure/battle/CombatFighters.h"
#include "adventure/battle/Combat_AwardPanel.h"
#include "adventure/maps/ChooseLevelPanel.h"
#include "adventure/maps/MagicianTowerItemPanel.h"
#include "adventure/maps/MagicianTowerPanel.h"
#include "engine/ui/Selectable.h"
#include "tables/LanguageMgr.h"
#include "ui/HomePagePanel.h"

namespace {

using adventure::MagicianTowerPanel;

MagicianTowerPanel* openAdventure(testutil::GameRun& run) {
    ui::HomePagePanel* home = ui::HomePagePanel::Open();
    if (!home || !home->MagicianTa_Btn) return nullptr;
    home->MagicianTa_Btn->onClick.Invoke();
    run.Run(0.5);
    return MagicianTowerPanel::Current();
}

TEST(AdventureGame, TheCaptainFightsALevelToASettlementThatPaysJewels) {
    testutil::TempDir data;
    testutil::GameRun run(data, {.pastOpening = 1});
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    run.Run(1);
    save::PlayerDataMgr::AddWizarGuide_toPromote(0, 10005, 1);
    run.Run(1);
    MagicianTowerPanel* panel = openAdventure(run);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->uiIsOpen);
    ASSERT_FALSE(panel->TowerPanelList.empty());
    adventure::MagicianTowerItemPanel* card = panel->TowerPanelList[0];
    EXPECT_EQ(card->battlePanelState, adventure::BattlePanelState::startPanel);
    EXPECT_EQ(card->progressText, "<color=white>0%</color>");
    card->OnFight();
    ASSERT_TRUE(card->battleArea && card->battleArea->chooseLevel);
    // Level 2 is locked until level 1 is won: its marker answers with the tip.
    engine::Transform* level2 = card->transform().FindDeep("Level_1");
    ASSERT_TRUE(level2);
    level2->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(card->battleArea->chooseLevel->tip, LanguageMgr::GetTranstion(82, 26));
    EXPECT_EQ(card->battleArea->chooseLevel->curIldeLevel, 1);
    ASSERT_TRUE(card->battleArea->chooseLevel->StartBattle());
    adventure::BattleingPanel* battle = card->battleArea->battle;
    ASSERT_TRUE(battle);
    run.Run(240, [&] { return battle->awardPanel && battle->awardPanel->IsShown(); });
    ASSERT_TRUE(battle->awardPanel->IsShown()) << "the battle never ended";
    EXPECT_TRUE(battle->awardPanel->isWin) << "a fresh captain loses level 1";
    const std::int64_t before = run.data().magicStone;
    const std::int32_t jewels = battle->State()->awardDic_new.at(save::AwardType::Jewel).count;
    battle->awardPanel->OnReceive();
    run.Run(1);
    EXPECT_EQ(run.data().magicStone, before + jewels);
    EXPECT_EQ(run.data().WizardAdventureSaveDic.at(1).battleLevel(), 2);
    EXPECT_FALSE(run.data().WizardAdventureSaveDic.at(1).IsBattleing);
    EXPECT_TRUE(
        run.log().HasInfo("冒险战斗开始: 地图1 关卡1 队伍血量" + std::to_string(battle->player->totalHP)));
}

TEST(AdventureGame, ABattleLeftRunningResumesAndSettlesAtTheNextStart) {
    testutil::TempDir data;
    testutil::GameRun run(data, {.pastOpening = 1});
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    run.Run(1);
    save::PlayerDataMgr::AddWizarGuide_toPromote(0, 10005, 1);
    MagicianTowerPanel* panel = openAdventure(run);
    ASSERT_TRUE(panel);
    adventure::MagicianTowerItemPanel* card = panel->TowerPanelList[0];
    card->OnFight();
    ASSERT_TRUE(card->battleArea->chooseLevel->StartBattle());
    run.Run(6);
    // An hour away: the stamp moves back, the save goes to disk, the game starts again.
    save::AdventureSave& record = run.data().WizardAdventureSaveDic.at(1);
    ASSERT_TRUE(record.IsBattleing);
    record.OfflineTime.ticks -= std::int64_t{3600} * 10000000;
    const save::CombatState saved = *record.CombatState;
    save::PlayerDataMgr::SaveData();
    save::SaveFileByThread::Flush();
    run.Restart();
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    run.Run(1);
    // The battle comes back from the file exactly as it was left.
    EXPECT_EQ(*run.data().WizardAdventureSaveDic.at(1).CombatState, saved);
    panel = openAdventure(run);
    ASSERT_TRUE(panel);
    int settlements = 0;
    for (const auto& [level, text] : run.log().Lines())
        settlements += text.rfind("冒险离线结算: 地图1 ", 0) == 0;
    EXPECT_EQ(settlements, 1) << "the hour away is fought once";
    // Level 1 falls well within the hour: every monster is fought offline and the view opens on the win.
    const save::CombatState& after = *run.data().WizardAdventureSaveDic.at(1).CombatState;
    EXPECT_GT(after.CurMonsterCount, saved.CurMonsterCount);
    EXPECT_EQ(after.playerState, save::PlayerBattaleState::over);
    EXPECT_TRUE(panel->TowerPanelList[0]->battleArea->battle->awardPanel->isWin);
}

}  // namespace
