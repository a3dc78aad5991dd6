// The adventure as a player meets it, in the real game: a school owning magician 10005 opens the adventure
// from the home page, its captain fights a level to a settlement that pays jewels, and a battle left
// running when the game closes resumes and settles the time away at the next start.
#include "../core/GameRun.h"
#include "adventure/battle/BattlePanel.h"
#include "adventure/battle/BattleingPanel.h"
#include "adventure/battle/CombatFighters.h"
#include "adventure/battle/Combat_AwardAnimat.h"
#include "adventure/battle/Combat_AwardPanel.h"
#include "adventure/battle/Combat_Bag.h"
#include "adventure/magicians/ChoseGemPanel.h"
#include "adventure/magicians/WizardGuidePanel.h"
#include "adventure/maps/ChangeTrainPanel.h"
#include "adventure/maps/ChooseLevelPanel.h"
#include "adventure/maps/MagicianTowerItemPanel.h"
#include "adventure/maps/MagicianTowerPanel.h"
#include "adventure/maps/MateItem.h"
#include "composition/GameMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/ChildLookup.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"

namespace {

using adventure::MagicianTowerPanel;

MagicianTowerPanel* openAdventure(testutil::GameRun& run) {
    ui::HomePagePanel* home = ui::HomePagePanel::Open();
    if (!home || !home->MagicianTa_Btn) return nullptr;
    home->MagicianTa_Btn->onClick.Invoke();
    run.Run(0.5);
    return MagicianTowerPanel::Current();
}

// A chapter-2 school for the length of a test.
struct ChapterTwo {
    ChapterTwo() { core::GameMgr::chapterOverride = 2; }
    ~ChapterTwo() { core::GameMgr::chapterOverride = 0; }
};

// Taps a button found by name below `root`, as the player's finger would.
bool tap(engine::Transform& root, std::string_view name) {
    engine::Transform* t = root.FindDeep(name);
    auto* b = t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!b || !t->gameObject().activeInHierarchy()) return false;
    b->onClick.Invoke();
    return true;
}

// A chapter-1 school past its opening that owns magician 10005, the first map's captain.
bool ownsTheFirstCaptain(testutil::GameRun& run) {
    if (!run.RunUntilScene("Capter_1")) return false;
    run.Run(1);
    save::PlayerDataMgr::AddWizarGuide_toPromote(0, 10005, 1);
    return true;
}

// The adventure opened from the home page by such a school; none when it does not open.
MagicianTowerPanel* openWithTheFirstCaptain(testutil::GameRun& run) {
    if (!ownsTheFirstCaptain(run)) return nullptr;
    run.Run(1);
    return openAdventure(run);
}

TEST(AdventureGame, AChapterTwoSchoolPicksItsTeamAndTrainsAMagicianFromTheButtons) {
    testutil::TempDir data;
    ChapterTwo chapter;
    testutil::GameRun run(data, {.pastOpening = 2});
    ASSERT_TRUE(run.RunUntilScene("Capter_2"));
    run.Run(1);
    for (std::int32_t id : {10005, 10006, 10009}) save::PlayerDataMgr::AddWizarGuide_toPromote(0, id, 1);
    run.Run(1);
    MagicianTowerPanel* panel = openAdventure(run);
    ASSERT_TRUE(panel);
    adventure::MagicianTowerItemPanel* card = panel->TowerPanelList[0];
    save::AdventureSave& record = run.data().WizardAdventureSaveDic.at(1);
    ASSERT_EQ(record.MateID[0], 10005);

    // The team: the chooser lists the three, 10006 joins, the close button writes the team.
    ASSERT_TRUE(tap(card->transform(), "Team_Btn"));
    ASSERT_TRUE(panel->chooserShown);
    std::vector<adventure::MateItem*> shown;
    for (adventure::MateItem* item : panel->mateItemList)
        if (item->gameObject().activeSelf()) shown.push_back(item);
    ASSERT_EQ(shown.size(), 3u);
    for (adventure::MateItem* item : shown)
        if (item->magicianID == 10006) item->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(tap(panel->transform(), "ChooseMateClose_Btn"));
    EXPECT_FALSE(panel->chooserShown);
    EXPECT_EQ(record.MateID[1], 10006);
    EXPECT_NE(card->powerText, "0");

    // Training opens above its level condition; the chooser picks the trainee and the start button starts.
    record._battleLevel = AppConst_Data::DataArray.CambatTrainCond + 1;
    card->OnShow_SetText();
    run.Run(0.2);
    ASSERT_TRUE(tap(card->transform(), "Train_Btn"));
    run.Run(0.2);
    ASSERT_EQ(card->battlePanelState, adventure::BattlePanelState::TrainPanel);
    ASSERT_TRUE(tap(card->transform(), "ChooseTrainee_Btn") || tap(card->transform(), "ChangeTrainee_Btn"));
    ASSERT_TRUE(card->trainChooser && card->trainChooser->gameObject().activeSelf());
    for (adventure::TrainMagicianItem* item : card->trainChooser->itemList)
        if (item->magicianID == 10009) item->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(tap(card->transform(), "TrainChooseBack_Btn"));
    EXPECT_EQ(record.TrainMagicianID, 10009);
    run.Run(0.2);
    engine::Transform* trainee = card->transform().FindDeep("Trainee");
    ASSERT_TRUE(trainee && trainee->gameObject().activeInHierarchy());
    EXPECT_TRUE(trainee->Find("magician_10009_Parts")) << "the trainee is drawn as himself";
    ASSERT_TRUE(tap(card->transform(), "TrainStart_Btn"));
    EXPECT_TRUE(record.IsTraining);
    run.Run(0.2);
    EXPECT_TRUE(card->transform().FindDeep("FinishEarly_Btn")->gameObject().activeSelf() ||
                card->transform().FindDeep("FinishEarlyGray_Btn")->gameObject().activeSelf());
}

TEST(AdventureGame, DropsFlyIntoTheBagThatListsThem) {
    testutil::TempDir data;
    ChapterTwo chapter;
    testutil::GameRun run(data, {.pastOpening = 2});
    ASSERT_TRUE(run.RunUntilScene("Capter_2"));
    run.Run(1);
    save::PlayerDataMgr::AddWizarGuide_toPromote(0, 10005, 1);
    run.Run(1);
    MagicianTowerPanel* panel = openAdventure(run);
    ASSERT_TRUE(panel);
    adventure::MagicianTowerItemPanel* card = panel->TowerPanelList[0];
    card->OnFight();
    ASSERT_TRUE(card->battleArea->chooseLevel->StartBattle());
    adventure::BattleingPanel* battle = card->battleArea->battle;
    ASSERT_TRUE(battle->awardAnimat && battle->combatBag);
    bool flew = false;
    run.Run(120, [&] {
        for (const engine::RectTransform* icon : battle->awardAnimat->icons)
            flew = flew || (icon && icon->gameObject().activeSelf());
        return flew;
    });
    EXPECT_TRUE(flew) << "the first fall's drops fly";
    run.Run(2);
    EXPECT_GE(battle->awardAnimat->arrived, 1);
    // The running battle plays on the battle screen: its buttons are under the battle area, wherever it
    // stands.
    ASSERT_TRUE(tap(card->battleArea->transform(), "Bag_Btn"));
    EXPECT_TRUE(battle->combatBag->gameObject().activeSelf());
    EXPECT_GE(battle->combatBag->shownTabs, 1) << "experience at least";
    ASSERT_TRUE(tap(card->battleArea->transform(), "BagClose_Btn"));
    EXPECT_FALSE(battle->combatBag->gameObject().activeSelf());
}

// A running battle moves onto the panel's own battle screen with both sides' health; sent back, it plays on
// in its card; once it is over the card holds its battle area again and the screen is closed.
TEST(AdventureGame, ABattlePlaysOnItsOwnScreenUntilSentBackOrOver) {
    testutil::TempDir data;
    testutil::GameRun run(data, {.pastOpening = 1});
    MagicianTowerPanel* panel = openWithTheFirstCaptain(run);
    ASSERT_TRUE(panel);
    adventure::MagicianTowerItemPanel* card = panel->TowerPanelList[0];
    engine::Transform* screen = panel->transform().FindDeep("BattleScreen");
    ASSERT_TRUE(screen);
    card->OnFight();
    run.Run(0.5);
    EXPECT_FALSE(screen->gameObject().activeSelf()) << "the level choice stays in the card";
    ASSERT_TRUE(card->battleArea->chooseLevel->StartBattle());
    run.Run(3);
    engine::Transform& area = card->battleArea->transform();
    ASSERT_EQ(panel->battleScreenCard, card);
    EXPECT_TRUE(screen->gameObject().activeSelf());
    EXPECT_EQ(area.parent(), screen->FindDeep("Stage"));
    adventure::BattleingPanel* battle = card->battleArea->battle;
    EXPECT_EQ(battle->player->hpBar, ui::DeepChild<engine::Image>(*screen, "PlayerHpFill_Img"));
    EXPECT_FALSE(ui::DeepChild<engine::Text>(*screen, "ScreenPlayerHp_Text")->text().empty());

    ASSERT_TRUE(tap(*screen, "BattleBack_Btn"));
    run.Run(1);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(area.parent(), &card->transform());
    EXPECT_EQ(battle->player->hpBar, nullptr);
    EXPECT_TRUE(battle->gameObject().activeInHierarchy()) << "the battle plays on in its card";

    battle->OnLeaveConfirm(true);
    run.Run(2);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(panel->battleScreenCard, nullptr);
    EXPECT_EQ(area.parent(), &card->transform());
}

TEST(AdventureGame, TheCaptainFightsALevelToASettlementThatPaysJewels) {
    testutil::TempDir data;
    testutil::GameRun run(data, {.pastOpening = 1});
    MagicianTowerPanel* panel = openWithTheFirstCaptain(run);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->uiIsOpen);
    ASSERT_FALSE(panel->TowerPanelList.empty());
    adventure::MagicianTowerItemPanel* card = panel->TowerPanelList[0];
    EXPECT_EQ(card->battlePanelState, adventure::BattlePanelState::startPanel);
    EXPECT_EQ(card->progressText, "<color=#6b4fbb>0%</color>");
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
    // The fighters are drawn by their own skeletons: the captain's, and the monster of the level.
    ASSERT_TRUE(battle->player && battle->monster);
    auto loaded = [&] {
        return battle->player->skeleton && battle->player->skeleton->valid() && battle->monster->skeleton &&
               battle->monster->skeleton->valid();
    };
    run.Run(10, loaded);
    for (engine::Component* fighter : {static_cast<engine::Component*>(battle->player),
                                       static_cast<engine::Component*>(battle->monster)}) {
        auto* skeleton = fighter->GetComponent<engine::SkeletonGraphic>();
        ASSERT_TRUE(skeleton && skeleton->valid()) << fighter->gameObject().name();
        const std::string& name = skeleton->skeletonData()->name;
        const std::string drawn = name.substr(0, name.find("_SkeletonData")) + "_Parts";
        EXPECT_TRUE(fighter->transform().Find(drawn)) << drawn;
        // Each fighter's bones carry drawn pictures of the atlases.
        engine::Transform* body = fighter->transform().FindDeep(fighter == battle->player ? "Head" : "Body");
        auto* picture = body ? body->gameObject().GetComponent<engine::Image>() : nullptr;
        ASSERT_TRUE(picture && !picture->Icon().empty()) << drawn;
        EXPECT_TRUE(engine::ResolveSprite(picture->Icon())) << picture->Icon();
    }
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

// The clip a figure plays, when its object shows and its skeleton's own pieces are drawn.
std::string shownClip(engine::Component* figure) {
    if (!figure || !figure->gameObject().activeInHierarchy()) return "";
    auto* skeleton = figure->GetComponent<engine::SkeletonGraphic>();
    if (!skeleton || !skeleton->valid()) return "";
    const std::string& name = skeleton->skeletonData()->name;
    if (!figure->transform().Find(name.substr(0, name.find("_SkeletonData")) + "_Parts")) return "";
    auto entry = skeleton->GetCurrent(0);
    return entry ? entry->animationName : "";
}

TEST(AdventureGame, TheCaptainsHitsPlayItsSkillAndUltimateWhichHideAfterwards) {
    testutil::TempDir data;
    testutil::GameRun run(data, {.pastOpening = 1});
    ASSERT_TRUE(ownsTheFirstCaptain(run));
    // A captain whose big skill comes every other attack, so that one battle shows both effects.
    MagicianTowerSave_Property* row = nullptr;
    for (auto& r : MagicianTowerSave_Data::DataArray)
        if (r.ID == 10005) row = &r;
    ASSERT_TRUE(row);
    const std::int32_t chance = row->ultimateSkillProb;
    row->ultimateSkillProb = 50;
    MagicianTowerPanel* panel = openAdventure(run);
    ASSERT_TRUE(panel);
    adventure::MagicianTowerItemPanel* card = panel->TowerPanelList[0];
    card->OnFight();
    ASSERT_TRUE(card->battleArea->chooseLevel->StartBattle());
    adventure::BattleingPanel* battle = card->battleArea->battle;
    ASSERT_TRUE(battle->normalEff && battle->bigEff) << "both effects are in the battle view";
    bool skill = false, ultimate = false;
    run.Run(240, [&] {
        skill = skill || shownClip(battle->normalEff) == "skill_10005";
        ultimate = ultimate || shownClip(battle->bigEff) == "ultimate_10005";
        return battle->awardPanel->IsShown();
    });
    row->ultimateSkillProb = chance;
    EXPECT_TRUE(skill) << "a normal hit shows the captain's skill";
    EXPECT_TRUE(ultimate) << "a big skill shows the captain's ultimate";
    run.Run(2);
    EXPECT_FALSE(battle->normalEff->gameObject().activeSelf());
    EXPECT_FALSE(battle->bigEff->gameObject().activeSelf());
}

TEST(AdventureGame, TheCardsGearSlotsGlintWithTheWornGemAndWeapon) {
    testutil::TempDir data;
    testutil::GameRun run(data, {.pastOpening = 1});
    ASSERT_TRUE(ownsTheFirstCaptain(run));
    // Gem kind 30 is grade 5 and black; weapon kind 21 is the special one.
    run.data().gemSaveList = {save::GemSave(30, 1), save::GemSave(31, 1)};
    run.data().weaponSaveList = {save::GemSave(21, 1)};
    save::HaveWizardGuideSave& m = run.data().haveWizardGuideDic.at(10005);
    m.GemIndex = 0;
    m.weaponIndex = 0;
    auto* collection = ui::UIMgr::OpenUIAndReturnThis<adventure::WizardGuidePanel>();
    ASSERT_TRUE(collection);
    run.Run(0.5);
    collection->OpenCard(10005);
    run.Run(0.5);
    auto figure = [&](const char* name) {
        engine::Transform* t = collection->transform().FindDeep(name);
        return t ? t->gameObject().GetComponent<engine::SkeletonGraphic>() : nullptr;
    };
    EXPECT_EQ(shownClip(figure("GemEff")), "gem_black");
    EXPECT_EQ(shownClip(figure("WeaponEff")), "weapon_5_5fg");
    // The gem screen, open from the third chapter, opens on the worn gem, whose details glint too.
    run.data().chapterDic[2];
    run.data().chapterDic[3];
    run.data().GemWarehouseCount = 5;
    ASSERT_TRUE(collection->choseGemPanel);
    collection->choseGemPanel->OnBegain(10005, adventure::ChoseType::Gem, false);
    run.Run(0.5);
    EXPECT_EQ(shownClip(figure("DetailEff")), "gem_black");
    collection->choseGemPanel->gameObject().SetActive(false);
    // The spider stands in for the gem's icon.
    m.GemIndex = 1;
    collection->OpenCard(10005);
    run.Run(0.5);
    EXPECT_EQ(shownClip(figure("GemEff")), "idle");
    EXPECT_FALSE(collection->transform().FindDeep("GemSlot_Btn_Text")->gameObject().activeSelf());
    // Taken off, the slot shows nothing.
    m.GemIndex = -1;
    collection->OpenCard(10005);
    EXPECT_FALSE(collection->transform().FindDeep("GemEff")->gameObject().activeSelf());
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
