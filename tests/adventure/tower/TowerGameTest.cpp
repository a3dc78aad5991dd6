// The ranking tower as a player meets it in the real game: a chapter-2 school opens its second classroom,
// the tower's unlock popup flies to its button, the school names itself, wins floor 1 and is paid, finds
// its rank in the list of named robots, opens the reward bands and renames itself for jewels.
#include <tuple>

#include "../../core/GameRun.h"
#include "adventure/magicians/ChoseGemPanel.h"
#include "adventure/tower/ChanegeResult.h"
#include "adventure/tower/RankTowerItem.h"
#include "adventure/tower/RankTowerPanel.h"
#include "adventure/tower/RankingListPanel.h"
#include "adventure/tower/RenamePanel.h"
#include "adventure/tower/RewardListPanel.h"
#include "adventure/tower/RobotMgr.h"
#include "adventure/tower/TowerShowPanel.h"
#include "adventure/tower/TowerUnlock.h"
#include "classrooms/ClassRoomMgr.h"
#include "composition/GameMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/ChooseAvatarPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"

namespace {

using namespace adventure;

void click(engine::Button* b) {
    ASSERT_TRUE(b);
    b->onClick.Invoke();
}

// The popup's fight or win plays its drawn skeleton in the school head's look.
void expectResultSkeleton(engine::GameObject* view, const std::string& clip) {
    ASSERT_TRUE(view && view->activeInHierarchy()) << clip;
    auto* skeleton = view->GetComponent<engine::SkeletonGraphic>();
    ASSERT_TRUE(skeleton && skeleton->valid()) << clip;
    auto entry = skeleton->GetCurrent(0);
    ASSERT_TRUE(entry) << clip;
    EXPECT_EQ(entry->animationName, clip);
    const std::size_t row = static_cast<std::size_t>(save::PlayerDataMgr::GetPlayerAvatarID() - 1);
    ASSERT_LT(row, ChooseAvatar_Data::DataArray.size());
    EXPECT_EQ(skeleton->skin(), ChooseAvatar_Data::DataArray[row].winName.value_or("?"));
    EXPECT_TRUE(view->transform().Find(clip + "_Parts")) << clip << " draws nothing";
}

TEST(TowerGame, AChapterTwoSchoolNamesItselfWinsFloorOneAndFindsItsRank) {
    testutil::TempDir data;
    testutil::ChapterOverride enter(2);
    testutil::GameRun run(data, {.pastOpening = 2});
    ASSERT_TRUE(run.RunUntilScene("Capter_2"));
    run.Run(1);
    ui::HomePagePanel* home = ui::HomePagePanel::Open();
    ASSERT_TRUE(home && home->TowerRanking_Btn);
    EXPECT_FALSE(home->TowerRanking_Btn->gameObject().activeSelf()) << "the tower is open with one classroom";

    auto& rooms = run.data().chapterDic.at(2).classRoomSaveDic;
    if (!rooms.contains(2)) rooms[2] = save::ClassRoomSave(2, save::RoomState::WaitOpen);
    classrooms::ClassRoomMgr::Instance()->UnLockClassRoom(2, rooms.at(2).classRoomID);
    run.Run(0.5);
    TowerUnlock* popup = TowerUnlock::Find();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->gameObject().activeInHierarchy()) << "no unlock popup for the tower";
    click(popup->CloseBtn);
    run.Run(1.5);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    ASSERT_TRUE(home->TowerRanking_Btn->gameObject().activeInHierarchy());

    // No name yet: the tower button asks for one.
    click(home->TowerRanking_Btn);
    run.Run(0.5);
    auto* naming = ui::UIMgr::GetUI<TowerShowPanel>();
    ASSERT_TRUE(naming && ui::UIMgr::IsShowing<TowerShowPanel>());
    naming->Name_Input->SetText("Quillmere");
    click(naming->Confirm_Btn);
    run.Run(0.5);
    EXPECT_EQ(save::PlayerDataMgr::GetSchoolName(), "Quillmere");
    RankTowerPanel* tower = RankTowerPanel::Current();
    ASSERT_TRUE(tower && ui::UIMgr::IsShowing<RankTowerPanel>());
    EXPECT_EQ(tower->SchoolName_Text->text(), "Quillmere");

    // A magician strong enough for floor 1 wins it; the reward is paid once.
    save::PlayerDataMgr::AddWizarGuide_toPromote(0, 10005, 1);
    run.Run(1);
    auto& m = run.data().haveWizardGuideDic.at(10005);
    m.AttackMagic = m.DefenseMagic = m.LifeMagic = m.BlessingMagic = 100000;
    m.conbatPower = 100000;
    ASSERT_FALSE(tower->RankItemList.empty());
    RankTowerItem* floor1 = tower->RankItemList[0];
    floor1->InitContent({1, RankTowerItemProgress::E_InProgress});
    const save::BigInteger gold = save::PlayerDataMgr::GetGold(-1);
    const std::int64_t jewels = save::PlayerDataMgr::GetMagicStone();
    ASSERT_TRUE(floor1->Challenge());
    run.Run(1);
    expectResultSkeleton(tower->GetResultPanel()->attackAnim, "battlefog");
    run.Run(3);
    expectResultSkeleton(tower->GetResultPanel()->winAnim, "battle_win");
    EXPECT_EQ(save::PlayerDataMgr::GetTowerLayer(), 2);
    EXPECT_TRUE(save::PlayerDataMgr::GetGold(-1) > gold || save::PlayerDataMgr::GetMagicStone() > jewels);
    const save::BigInteger paidGold = save::PlayerDataMgr::GetGold(-1);
    click(tower->GetResultPanel()->closeBtn);
    run.Run(0.5);
    EXPECT_EQ(save::PlayerDataMgr::GetGold(-1), paidGold) << "the close paid the floor again";

    // The list draws a row a frame: 50 named robots, the school where its rank puts it.
    ASSERT_TRUE(tower->rankingListPanel);
    click(tower->RankList_Btn);
    run.Run(3);
    RankingListPanel* list = tower->rankingListPanel;
    ASSERT_TRUE(list->gameObject().activeInHierarchy());
    ASSERT_EQ(list->itemList.size(), 50u);
    const std::int32_t rank = run.data().wizardTower_RankingSave->curRanking;
    EXPECT_EQ(list->playerItem != nullptr, rank <= 50);
    for (RankingListItem* row : list->itemList) {
        ASSERT_TRUE(row->nameText);
        EXPECT_FALSE(row->nameText->text().empty());
    }
    EXPECT_EQ(tower->Rank_Text->text(), rank <= 500 ? std::to_string(rank) : std::to_string(rank) + "+");

    // The reward bands, one row each.
    click(list->Reward_Btn);
    run.Run(0.5);
    ASSERT_TRUE(list->rewardListPanel && list->rewardListPanel->gameObject().activeInHierarchy());
    ASSERT_EQ(int(list->rewardListPanel->rewardListItem.size()),
              Tower_RankingAward_DataBase::GetArrayLenth());
    EXPECT_EQ(list->rewardListPanel->rewardListItem[0]->rankText->text(), "No.1");
    click(list->rewardListPanel->Close_Btn);
    click(list->Close_Btn);

    // Too few jewels: the confirm is off, and a confirm that comes anyway is refused.
    const std::int64_t cost = AppConst_Data::DataArray.RenameCost;
    save::PlayerDataMgr::SetMagicStone(cost - 1 - save::PlayerDataMgr::GetMagicStone());
    click(tower->Rename_Btn);
    run.Run(0.2);
    RenamePanel* rename = tower->renamePanel;
    ASSERT_TRUE(rename && rename->gameObject().activeInHierarchy());
    EXPECT_FALSE(rename->Confirm_Btn->interactable);
    rename->Name_Input->SetText("Inkwell");
    EXPECT_FALSE(rename->Confirm());
    EXPECT_EQ(save::PlayerDataMgr::GetSchoolName(), "Quillmere");
    click(rename->Close_Btn);

    // A rename costs its jewels and reaches the tower's head; a robot's name is refused.
    save::PlayerDataMgr::SetMagicStone(1000);
    const std::int64_t before = save::PlayerDataMgr::GetMagicStone();
    click(tower->Rename_Btn);
    run.Run(0.5);
    ASSERT_TRUE(rename->gameObject().activeInHierarchy());
    EXPECT_TRUE(rename->Confirm_Btn->interactable);
    EXPECT_EQ(rename->Name_Input->text(), "Quillmere");
    const RankList_Property* robot = RankList_DataBase::GetPropertyByIndex(0);
    ASSERT_TRUE(robot && robot->EnglishName);
    rename->Name_Input->SetText(*robot->EnglishName);
    EXPECT_FALSE(rename->Confirm());
    EXPECT_EQ(save::PlayerDataMgr::GetMagicStone(), before);
    rename->Name_Input->SetText("Inkwell");
    click(rename->Confirm_Btn);
    EXPECT_EQ(save::PlayerDataMgr::GetSchoolName(), "Inkwell");
    EXPECT_EQ(tower->SchoolName_Text->text(), "Inkwell");
    EXPECT_EQ(save::PlayerDataMgr::GetMagicStone(), before - AppConst_Data::DataArray.RenameCost);
    EXPECT_FALSE(rename->gameObject().activeSelf());
}

// A chapter-2 school for the duration of a test.
struct ChapterTwo {
    ChapterTwo() { core::GameMgr::chapterOverride = 2; }
    ~ChapterTwo() { core::GameMgr::chapterOverride = 0; }
};

// The chapter-2 campus with a named school, one magician strong enough for any floor, and the tower open.
RankTowerPanel* openNamedTower(testutil::GameRun& run) {
    if (!run.RunUntilScene("Capter_2")) return nullptr;
    run.Run(1);
    save::PlayerDataMgr::SetSchoolName("Quillmere");
    save::PlayerDataMgr::AddWizarGuide_toPromote(0, 10005, 1);
    run.Run(1);
    auto& m = run.data().haveWizardGuideDic.at(10005);
    m.AttackMagic = m.DefenseMagic = m.LifeMagic = m.BlessingMagic = 1000000;
    m.conbatPower = 1000000;
    ui::UIMgr::ShowPanel<RankTowerPanel>();
    run.Run(0.5);
    RankTowerPanel* tower = RankTowerPanel::Current();
    return tower && !tower->RankItemList.empty() ? tower : nullptr;
}

// The floor above the one in progress is drawn locked: its needs block hidden (no "0 / N", no warning sign),
// the lock shown in its place and the challenge disabled; drawn in progress, the needs come back.
TEST(TowerGame, ALockedFloorHidesItsNeedsAndShowsItsLock) {
    testutil::TempDir data;
    ChapterTwo reset;
    testutil::GameRun run(data, {.pastOpening = 2});
    RankTowerPanel* tower = openNamedTower(run);
    ASSERT_TRUE(tower);
    ASSERT_GE(tower->RankItemList.size(), 2u);
    RankTowerItem* next = tower->RankItemList[1];
    ASSERT_TRUE(next->needsObj && next->lockObj && next->challengeBtn);
    auto shown = [](engine::GameObject* o) { return o->activeInHierarchy(); };
    // A magician far too weak for the floor would raise the warning sign were the needs drawn.
    auto& m = run.data().haveWizardGuideDic.at(10005);
    m.AttackMagic = m.DefenseMagic = m.LifeMagic = m.BlessingMagic = 0;
    m.conbatPower = 0;
    for (const auto& [state, locked] : {std::pair{RankTowerItemProgress::E_Lock, true},
                                        std::pair{RankTowerItemProgress::E_InProgress, false},
                                        std::pair{RankTowerItemProgress::E_Lock, true}}) {
        SCOPED_TRACE(locked ? "locked" : "in progress");
        next->InitContent({2, state});
        run.Frame();
        EXPECT_EQ(shown(next->needsObj), !locked);
        EXPECT_EQ(next->need1->gameObject().activeInHierarchy(), !locked);
        EXPECT_EQ(next->warnObj->activeInHierarchy(), !locked) << "the sign belongs to the needs block";
        EXPECT_EQ(shown(next->lockObj), locked);
        EXPECT_EQ(next->challengeBtn->interactable, !locked);
    }
}

// A floor whose gear a full store would refuse asks through the gear's confirmation first: "no" leaves the
// climb untouched, "yes" runs the try. The weapon floor asks about weapons; a gem floor, once gems are open,
// about gems.
TEST(TowerGame, AFullStoreAsksBeforeTheTryAndOnlyAYesClimbs) {
    testutil::TempDir data;
    ChapterTwo reset;
    testutil::GameRun run(data, {.pastOpening = 2});
    RankTowerPanel* tower = openNamedTower(run);
    ASSERT_TRUE(tower);

    struct Case {
        const char* what;
        std::int32_t floor;  // of the shipped tower: 20 gives a weapon, 10 a gem
        bool gemsOpen;
        int message;  // row of sheet 74
    };
    for (const Case c : {Case{"weapon", 20, false, 7}, Case{"gem", 10, true, 3}}) {
        SCOPED_TRACE(c.what);
        if (c.gemsOpen) run.data().chapterDic[3];
        auto& weapons = run.data().weaponSaveList;
        while (std::int32_t(weapons.size()) < save::PlayerDataMgr::GetWeaponWarehouseCount())
            weapons.emplace_back(1, 1);
        if (c.gemsOpen) {
            auto& gems = run.data().gemSaveList;
            while (std::int32_t(gems.size()) < save::PlayerDataMgr::GetGemWarehouseCount())
                gems.emplace_back(1, 1);
        }
        ASSERT_FALSE(save::PlayerDataMgr::IsCanGetWeapon());
        run.data().TowerLayer = c.floor;
        run.data().TowerUpCount = 5;
        RankTowerItem* item = tower->RankItemList[0];
        item->InitContent({c.floor, RankTowerItemProgress::E_InProgress});

        ASSERT_TRUE(item->Challenge());
        run.Run(0.3);
        auto* tips = ui::UIMgr::GetUI<GemTipsPanel>();
        ASSERT_TRUE(tips && ui::UIMgr::IsShowing<GemTipsPanel>()) << "no confirmation before the try";
        EXPECT_EQ(tips->message, LanguageMgr::GetTranstion(74, c.message));
        EXPECT_EQ(save::PlayerDataMgr::GetTowerUpCount(), 5) << "the try ran before the answer";
        engine::Transform* no = tips->transform().FindDeep("No_Btn");
        ASSERT_TRUE(no);
        click(no->gameObject().GetComponent<engine::Button>());
        run.Run(0.3);
        EXPECT_FALSE(ui::UIMgr::IsShowing<GemTipsPanel>());
        EXPECT_EQ(save::PlayerDataMgr::GetTowerUpCount(), 5);
        EXPECT_EQ(save::PlayerDataMgr::GetTowerLayer(), c.floor) << "a no changed the climb";

        ASSERT_TRUE(item->Challenge());
        run.Run(0.3);
        engine::Transform* yes = tips->transform().FindDeep("Yes_Btn");
        ASSERT_TRUE(yes && ui::UIMgr::IsShowing<GemTipsPanel>());
        click(yes->gameObject().GetComponent<engine::Button>());
        run.Run(4);
        EXPECT_EQ(save::PlayerDataMgr::GetTowerUpCount(), 4) << "a yes did not run the try";
        EXPECT_EQ(save::PlayerDataMgr::GetTowerLayer(), c.floor + 1);
        if (ChanegeResult* result = tower->GetResultPanel(); result && result->closeBtn)
            click(result->closeBtn);
        run.Run(0.5);
    }
}

// A win is paid as it is decided: a save taken while the fight still plays (a quit's, or a timed one) holds
// the floor won and paid, once, in the next run.
TEST(TowerGame, AWinIsPaidOnceWhenTheGameSavesDuringTheAnimation) {
    testutil::TempDir data;
    ChapterTwo reset;
    testutil::GameRun run(data, {.pastOpening = 2});
    RankTowerPanel* tower = openNamedTower(run);
    ASSERT_TRUE(tower);
    run.data().TowerLayer = 1;
    run.data().TowerUpCount = 5;
    // Floor 1 pays jewels here, which the campus never earns on its own.
    ASSERT_FALSE(RankTower_Data::DataArray.empty());
    RankTower_Data::DataArray[0].RewardDiamonds = 30;
    RankTowerItem* floor1 = tower->RankItemList[0];
    floor1->InitContent({1, RankTowerItemProgress::E_InProgress});
    const std::int64_t jewels = save::PlayerDataMgr::GetMagicStone();
    ASSERT_TRUE(floor1->Challenge());
    run.Run(1);  // the fight runs 2.2 s
    ASSERT_TRUE(tower->GetResultPanel() && tower->GetResultPanel()->gameObject().activeInHierarchy());
    const std::int64_t paid = save::PlayerDataMgr::GetMagicStone();
    EXPECT_GT(paid, jewels) << "nothing paid at the win";
    // The save the quit writes, taken while the fight still plays.
    save::PlayerDataMgr::SaveData();
    save::SaveFileByThread::Flush();

    run.Restart();
    ASSERT_TRUE(run.RunUntilScene("Capter_2"));
    run.Run(1);
    EXPECT_EQ(save::PlayerDataMgr::GetTowerLayer(), 2) << "the won floor was lost";
    EXPECT_EQ(save::PlayerDataMgr::GetMagicStone(), paid) << "paid again, or not kept";
}

}  // namespace

// The head button opens the avatar chooser: every avatar once, the locked ones last; a new avatar shows the
// badge until it is seen, a locked one cannot be taken, and a taken one reaches the head button.
TEST(TowerGame, TheHeadButtonChoosesAnUnlockedAvatarAndRefusesALockedOne) {
    testutil::TempDir data;
    ChapterTwo two;
    testutil::GameRun run(data, {.pastOpening = 2});
    RankTowerPanel* tower = openNamedTower(run);
    ASSERT_TRUE(tower && tower->Head_Btn && tower->HeadIcon_Img && tower->AvatarTips &&
                tower->chooseAvatarPanel);
    const std::int32_t before = save::PlayerDataMgr::GetPlayerAvatarID();
    const std::int32_t fresh = before == 2 ? 3 : 2, locked = 16;
    auto& records = run.data().chooseAvatarSaveDic;
    for (auto& [id, r] : records) r.isNew = false;
    records.try_emplace(fresh, save::ChooseAvatarSave(fresh));
    records.at(fresh).isUnlock = records.at(fresh).isNew = true;
    records.try_emplace(locked, save::ChooseAvatarSave(locked));
    records.at(locked).isUnlock = false;
    tower->OpenAvatarTips();
    EXPECT_TRUE(tower->AvatarTips->activeSelf()) << "no badge for a new avatar";

    click(tower->Head_Btn);
    ui::ChooseAvatarPanel* chooser = tower->chooseAvatarPanel;
    ASSERT_TRUE(chooser->gameObject().activeInHierarchy());
    ASSERT_EQ(int(chooser->avatarItems.size()), ChooseAvatar_DataBase::GetArrayLenth());
    // In the list's order as it was filled, no unlocked avatar after a locked one (the campus may promote a
    // magician, and unlock its avatar, while the chooser stays open).
    bool seenLocked = false;
    for (int k = 0; k < chooser->Content_Trans->childCount(); ++k) {
        auto* item = chooser->Content_Trans->GetChild(k)->gameObject().GetComponent<ui::AvatarItem>();
        ASSERT_TRUE(item);
        const bool isLocked = !records.at(item->avatarID).isUnlock;
        EXPECT_FALSE(seenLocked && !isLocked) << "avatar " << item->avatarID << " after a locked one";
        seenLocked = seenLocked || isLocked;
    }
    run.Run(0.5);
    auto entry = [&](std::int32_t id) {
        for (ui::AvatarItem* item : chooser->avatarItems)
            if (item->avatarID == id) return item;
        return static_cast<ui::AvatarItem*>(nullptr);
    };
    EXPECT_FALSE(records.at(fresh).isNew) << "filling the chooser marks what it shows as seen";
    EXPECT_FALSE(tower->AvatarTips->activeSelf()) << "the badge stays after the new avatar was seen";

    // A locked avatar is shown but not taken.
    ASSERT_TRUE(entry(locked));
    click(entry(locked)->choose_Btn);
    click(chooser->Choose_Btn);
    EXPECT_EQ(save::PlayerDataMgr::GetPlayerAvatarID(), before);
    EXPECT_TRUE(chooser->gameObject().activeSelf());

    ASSERT_TRUE(entry(fresh));
    click(entry(fresh)->choose_Btn);
    EXPECT_NE(chooser->HeadName_Text->text().find(
                  LanguageMgr::GetTranstion(ChooseAvatar_DataBase::GetPropertyByID(fresh)->Name)),
              std::string::npos);
    click(chooser->Choose_Btn);
    EXPECT_EQ(save::PlayerDataMgr::GetPlayerAvatarID(), fresh);
    EXPECT_FALSE(chooser->gameObject().activeSelf());
    EXPECT_EQ(tower->HeadIcon_Img->Icon(),
              ChooseAvatar_DataBase::GetPropertyByID(fresh)->IconName.value_or("?"));
}

// A floor shows a face for each school standing on it, up to five, and "+N" for the rest; the faces stay
// the same when the row is drawn again.
TEST(TowerGame, AFloorShowsAFaceForEachOfItsFirstFiveSchools) {
    testutil::TempDir data;
    ChapterTwo reset;
    testutil::GameRun run(data, {.pastOpening = 2});
    RankTowerPanel* tower = openNamedTower(run);
    ASSERT_TRUE(tower && tower->RankItemList.size() >= 2);
    RankTowerItem* row = tower->RankItemList[1];
    ASSERT_EQ(row->playerIconList.size(), 5u);
    ASSERT_TRUE(row->playerCountTxt);
    auto* robots = RobotMgr::Robots();
    ASSERT_TRUE(robots && robots->size() >= 7);
    // Past the rank table's rows only robots stand on a floor.
    const std::int32_t floor = PlayerRanking_DataBase::GetArrayLenth() + 20;
    for (auto& r : *robots) r._floos = 1;
    std::vector<std::string> faces;
    for (const auto& [count, shown, more] :
         {std::tuple{0, 0, ""}, std::tuple{3, 3, ""}, std::tuple{7, 5, "2+"}}) {
        SCOPED_TRACE(count);
        for (int k = 0; k < int(robots->size()); ++k)
            (*robots)[std::size_t(k)]._floos = k < count ? floor : 1;
        row->InitContent({floor, RankTowerItemProgress::E_Lock});
        run.Frame();
        int visible = 0;
        for (engine::Image* slot : row->playerIconList) {
            visible += slot->gameObject().activeInHierarchy() ? 1 : 0;
            EXPECT_EQ(slot->Icon().rfind("avatar_", 0), 0u) << "a slot without a school head's face";
        }
        EXPECT_EQ(visible, shown);
        EXPECT_EQ(row->playerCountTxt->gameObject().activeInHierarchy(), *more != 0);
        if (*more) EXPECT_EQ(row->playerCountTxt->text(), more);
        std::vector<std::string> now;
        for (engine::Image* slot : row->playerIconList) now.push_back(slot->Icon());
        if (!faces.empty()) EXPECT_EQ(now, faces) << "the faces changed on a redraw";
        faces = now;
    }
}
