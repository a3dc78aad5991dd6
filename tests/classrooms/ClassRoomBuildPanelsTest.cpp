// Building classrooms through the reception panel's tab, the three-choice panel and the tip bar; and the
// classroom's sheets opened from its upgrade panel: details, course skills and the relic.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "PanelCampus.h"
#include "classrooms/ClassRoom.h"
#include "classrooms/ClassRoomBuildInPanel.h"
#include "classrooms/ClassRoomBuildPanel.h"
#include "classrooms/ClassRoomDetailPanel.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomUpgradePanel.h"
#include "classrooms/CourseSkillPanel.h"
#include "classrooms/MagicRelicPanel.h"
#include "classrooms/ReceptionPanel.h"
#include "classrooms/TeacherDataPanel.h"
#include "core/GlobeFunction.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/UIMgr.h"
#include "world/RaycastMgr.h"
#include "world/TagType.h"

namespace {

using classrooms::E_BuildItenBtnState;
using save::BigInteger;
using save::PlayerDataMgr;
using save::RoomState;

// Checks how classrooms are bought and how their sheets show and sell upgrades, from the pure
// price and state functions up to whole panels on a running campus. The panel tests share one
// pattern: set stars, gold, stones or room records in the save, show a panel, run the campus for a
// moment so it opens, then read widgets by name and compare the save before and after an action.
// Plots are numbered from 1 while the lists of rows start at 0, so plot p is row p - 1. The
// setters for stars, gold and magic stones add to the balance, so the tests pass differences to
// reach a wanted amount.
TEST(BuildItemState, StarsFirstThenGold) {
    struct Case {
        int stars, need;
        long gold, cost;
        E_BuildItenBtnState state;
    };
    // Too few stars lock the row even with 1000 gold in hand. Once the stars suffice, 9 gold
    // against a cost of 10 is short and exactly 10 is enough, so both limits are inclusive.
    for (const Case& c : {Case{29, 30, 1000, 10, E_BuildItenBtnState::E_Lock},
                          Case{30, 30, 9, 10, E_BuildItenBtnState::E_CoinShort},
                          Case{30, 30, 10, 10, E_BuildItenBtnState::E_Unlock},
                          Case{0, 0, 0, 0, E_BuildItenBtnState::E_Unlock}})
        EXPECT_EQ(classrooms::BuildItemState(c.stars, c.need, c.gold, c.cost), c.state)
            << c.stars << "/" << c.need;
}

TEST(MagicRelicPrice, SinglePrecisionTruncated) {
    EXPECT_EQ(classrooms::MagicRelicPrice(100, 15), 85);
    // 12.5 percent off 100 is 87.5, and the fraction is dropped rather than rounded.
    EXPECT_EQ(classrooms::MagicRelicPrice(100, 12.5f), 87);
    EXPECT_EQ(classrooms::MagicRelicPrice(100, 0), 100);
}

TEST(TeacherSkillProbText, ValueByKindInItsColour) {
    struct Case {
        int kind;
        std::vector<float> effect;
        bool current;
        std::string text;
    };
    // The kind picks both the value and its format. Kind 2 shows the second value with one decimal
    // and a percent sign, kind 8 rounds the second value (2.6 to 3), kind 10 cuts the first (4.9
    // to 4), and kind 6 shows its single value as a percentage. Kinds 12 and 14 give no text at
    // all, not even an empty colour tag. A current effect is green and a coming one red.
    for (const Case& c :
         {Case{2, {3, 12.5f}, true, "<color=#487D06>12.5%</color>"},
          Case{8, {1, 2.6f}, false, "<color=red>3</color>"},
          Case{10, {4.9f}, true, "<color=#487D06>4</color>"}, Case{6, {7}, false, "<color=red>7.0%</color>"},
          Case{12, {1, 2}, true, ""}, Case{14, {1}, true, ""}})
        EXPECT_EQ(classrooms::TeacherSkillProbText(c.kind, c.effect, c.current), c.text) << c.kind;
}

// Fixture that adds widget lookups by name to the campus, along with the steps for opening the
// build tab.
class BuildPanels : public paneltest::PanelCampus {
protected:
    // Returns null unless the panel is on screen, so the same call proves both that a panel opened
    // and that it has closed.
    template <class T>
    T* Showing() {
        return ui::UIMgr::IsShowing<T>() ? ui::UIMgr::GetUI<T>() : nullptr;
    }
    // Searches the whole subtree below the component, so a row's widgets are found from that row
    // and not from its neighbours.
    static engine::GameObject* Find(engine::Component* c, const char* name) {
        engine::Transform* t = c->transform().FindDeep(name);
        return t ? &t->gameObject() : nullptr;
    }
    // Reads the object's own flag, not that of its parents, and counts an object that is not found
    // as inactive.
    static bool Active(engine::Component* c, const char* name) {
        engine::GameObject* o = Find(c, name);
        return o && o->activeSelf();
    }
    // The marker text keeps an absent widget apart from one whose text is empty, and shows up in
    // the failure message.
    static std::string Text(engine::Component* c, const char* name) {
        engine::GameObject* o = Find(c, name);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<missing>";
    }
    // Opens the reception panel, gives it half a second to appear and presses its first tab
    // button. Returns null if the panel did not come up, which the tests assert before using the
    // tab.
    classrooms::ClassRoomBuildPanel* OpenBuildTab() {
        classrooms::ReceptionPanel::Show(1);
        run->Run(0.5);
        auto* panel = Showing<classrooms::ReceptionPanel>();
        if (!panel) return nullptr;
        panel->ButtonClickEffect(0);
        return panel->PanelArray[0]->GetComponent<classrooms::ClassRoomBuildPanel>();
    }
    // The chapter's first plot that waits for its classroom.
    int WaitingPlot() {
        // Zero works as "none waiting" because plots start at 1; the tests check for it before
        // turning the plot into a row index.
        for (const auto& [plot, room] : *PlayerDataMgr::GetClassRoomDataList(-1))
            if (room.roomState == RoomState::WaitOpen) return plot;
        return 0;
    }
};

TEST_F(BuildPanels, TheTabListsEveryPlotLocksThoseWithoutARecordAndBuildsTheNextRoom) {
    // Enough stars to meet the requirements, so a row that is still locked is locked for lack of a
    // record.
    PlayerDataMgr::SetSchoolStar(10000, -1);
    classrooms::ClassRoomBuildPanel* tab = OpenBuildTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->buildItemList.size(), 7u);
    ASSERT_EQ(tab->lastBuildItemList.size(), 3u);
    const int records = tab->buildClassIndex;
    const int plot = WaitingPlot();
    ASSERT_GT(plot, 0);
    ASSERT_EQ(plot, records) << "the waiting plot is the last record";
    EXPECT_EQ(tab->buildItemList[0]->state, E_BuildItenBtnState::E_CompleteBuid);
    EXPECT_EQ(tab->buildItemList[static_cast<std::size_t>(plot - 1)]->state, E_BuildItenBtnState::E_Unlock);
    // Row index `records` is the first plot beyond the last record: with 2 records, rows 0 and 1
    // have one and the loop starts at row 2, which is plot 3.
    for (std::size_t k = static_cast<std::size_t>(records); k < 7; ++k) {
        EXPECT_EQ(tab->buildItemList[k]->state, E_BuildItenBtnState::E_Lock) << k;
        EXPECT_EQ(Text(tab->buildItemList[k], "ItemLevel_Text"), LanguageMgr::GetTranstion(1, 13));
    }
    for (auto* item : tab->lastBuildItemList) EXPECT_EQ(item->state, E_BuildItenBtnState::E_Lock);

    // A refused build (a plot with no record yet) charges nothing.
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    tab->Build(plot + 1, plot + 1);
    EXPECT_EQ(PlayerDataMgr::GetGold(-1), gold);
    EXPECT_TRUE(tab->CurUnlockRoomList().empty());

    const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(plot, -1);
    // The gold was read before the refused attempt, so the difference below covers both calls and
    // must equal one price.
    tab->Build(plot, plot);
    EXPECT_EQ(PlayerDataMgr::GetClassRoomData(plot)->roomState, RoomState::Open);
    EXPECT_EQ(gold - PlayerDataMgr::GetGold(-1), BigInteger(row->CostGold));
    EXPECT_EQ(tab->buildItemList[static_cast<std::size_t>(plot - 1)]->state,
              E_BuildItenBtnState::E_CompleteBuid);
    // Building opens the way for the following plot by adding its record, which moves the index on
    // by one.
    EXPECT_EQ(tab->buildClassIndex, records + 1) << "the next plot got its record";
    classrooms::ClassRoom* room = classrooms::ClassRoomMgr::FindClassRoom(plot);
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->canMoveInClassRoom) << "closed to students until it is revealed";

    // Switching tabs and back empties the tab's list; the panel's own hand-over still reveals the room.
    auto* reception = Showing<classrooms::ReceptionPanel>();
    reception->ButtonClickEffect(2);
    reception->ButtonClickEffect(0);
    EXPECT_TRUE(tab->CurUnlockRoomList().empty());
    reception->Close();
    // Long enough for the reveal that starts after the panel closes; until then the room stays
    // shut to students.
    run->Run(20);
    EXPECT_TRUE(room->canMoveInClassRoom) << "revealed once and open to students";
}

// Every row draws its state where its button stands, one of four: built (the "Built" mark), buildable (the
// buy button with the price), gold short (that button greyed with its mark) and locked (the lock, with the
// need beside it).
TEST_F(BuildPanels, EachRowDrawsItsStateAndItsAction) {
    PlayerDataMgr::SetSchoolStar(10000, -1);
    classrooms::ClassRoomBuildPanel* tab = OpenBuildTab();
    ASSERT_NE(tab, nullptr);
    const int plot = WaitingPlot();
    ASSERT_GT(plot, 1);
    struct Case {
        const char* what;
        std::size_t entry;
        E_BuildItenBtnState state;
        const char* shown;  // the one state widget on screen
    };
    const auto waiting = static_cast<std::size_t>(plot - 1);
    // Checks the row's state and that, of the three state widgets, the expected one alone is
    // active. The failing ASSERT leaves only this lambda, so the test goes on with the next row.
    auto expectRow = [&](const Case& c) {
        SCOPED_TRACE(c.what);
        auto* item = tab->buildItemList[c.entry];
        EXPECT_EQ(item->state, c.state);
        for (const char* w : {"ItemBuilt_Obj", "ItemBuy_Btn", "ItemLock_Btn"})
            EXPECT_EQ(Active(item, w), std::string(w) == c.shown) << w;
        engine::GameObject* mark = Find(item, c.shown);
        // Active() looks at the widget's own flag; this also demands that its parents are active,
        // so the mark can really be seen.
        ASSERT_TRUE(mark && mark->activeInHierarchy());
    };
    for (const Case& c : {Case{"built", 0, E_BuildItenBtnState::E_CompleteBuid, "ItemBuilt_Obj"},
                          Case{"buildable", waiting, E_BuildItenBtnState::E_Unlock, "ItemBuy_Btn"},
                          Case{"locked", waiting + 1, E_BuildItenBtnState::E_Lock, "ItemLock_Btn"}})
        expectRow(c);
    EXPECT_EQ(Text(tab->buildItemList[0], "ItemBuilt_Text"), LanguageMgr::GetTranstion(11, 10));
    const auto* row = tab->buildItemList[waiting]->itemInfo;
    EXPECT_EQ(Text(tab->buildItemList[waiting], "Cost_Text"),
              core::GlobeFunction::NumberExtension(BigInteger(row->CostGold)));
    EXPECT_FALSE(Active(tab->buildItemList[waiting], "UnBuy_Img"));
    EXPECT_EQ(Text(tab->buildItemList[waiting + 1], "ItemLevel_Text"), LanguageMgr::GetTranstion(1, 13));
    // Short of gold the button stays with its price, greyed, with its mark.
    PlayerDataMgr::SetGold(-PlayerDataMgr::GetGold(-1), -1);
    // The balance was just taken down to zero while the tab stayed open, so the row must have
    // redrawn itself. Being short of gold keeps the buy button, unlike being short of stars, which
    // swaps in the lock.
    expectRow({"gold short", waiting, E_BuildItenBtnState::E_CoinShort, "ItemBuy_Btn"});
    EXPECT_TRUE(Active(tab->buildItemList[waiting], "UnBuy_Img"));
}

TEST_F(BuildPanels, StarLineTurnsFromRedToGreenAtTheRequirement) {
    // The third plot waits: its classroom asks for stars.
    auto& rooms = *PlayerDataMgr::GetClassRoomDataList(-1);
    // The records are put in place before the tab opens, since the rows are built from them: plot
    // 2 counts as built and plot 3 becomes the one on offer.
    rooms[2] = save::ClassRoomSave(2, RoomState::Open);
    rooms[3] = save::ClassRoomSave(3, RoomState::WaitOpen);
    classrooms::ClassRoomBuildPanel* tab = OpenBuildTab();
    ASSERT_NE(tab, nullptr);
    const int plot = WaitingPlot();
    ASSERT_EQ(plot, 3);
    auto* item = tab->buildItemList[static_cast<std::size_t>(plot - 1)];
    const int need = item->itemInfo->RequireLv;
    ASSERT_GT(need, 0);
    // Lands one star below the requirement: with a need of 30 and 12 in hand it adds 17, giving
    // 29. The single star added later then crosses the limit, and the open row has to follow both
    // changes.
    PlayerDataMgr::SetSchoolStar(need - 1 - PlayerDataMgr::GetSchoolStar(-1), -1);
    EXPECT_EQ(item->state, E_BuildItenBtnState::E_Lock);
    EXPECT_EQ(Text(item, "needStar"), "<color=#ff0300>" + std::to_string(need) + "</color> ");
    EXPECT_TRUE(Active(item, "starShort"));
    PlayerDataMgr::SetSchoolStar(1, -1);
    EXPECT_EQ(item->state, E_BuildItenBtnState::E_Unlock);
    EXPECT_EQ(Text(item, "needStar"), "<color=#739F38>" + std::to_string(need) + "</color> ");
    EXPECT_FALSE(Active(item, "starShort"));
}

TEST_F(BuildPanels, ThreeChoicePanelBuildsOneAndLocksTheOthers) {
    PlayerDataMgr::SetSchoolStar(10000, -1);
    auto& rooms = *PlayerDataMgr::GetClassRoomDataList(-1);
    // The first seven plots are marked as built so that plot 8, the one with a choice of three
    // classrooms, is the one waiting.
    for (int plot = 1; plot <= 7; ++plot) rooms[plot] = save::ClassRoomSave(plot, RoomState::Open);
    rooms[8] = save::ClassRoomSave(8, RoomState::WaitOpen);
    classrooms::ClassRoomBuildInPanel::Show(8, 8);
    run->Run(0.5);
    auto* panel = Showing<classrooms::ClassRoomBuildInPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->BuildItemList.size(), 3u);
    for (auto* item : panel->BuildItemList) EXPECT_EQ(item->state, E_BuildItenBtnState::E_Unlock);
    EXPECT_EQ(Text(panel->BuildItemList[1], "BuildItemDetail_Text"), LanguageMgr::GetTranstion(75, 9));
    EXPECT_FALSE(Active(panel->BuildItemList[0], "starGroup")) << "only classroom 10 shows its stars";
    EXPECT_TRUE(Active(panel->BuildItemList[2], "starGroup"));
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    // Plot and classroom differ here: classroom 9 goes onto plot 8. The record keeps its key 8 and
    // takes 9 as its classroom ID, and the price charged is that of classroom 9.
    panel->Build(9);
    EXPECT_EQ(rooms[8].classRoomID, 9);
    EXPECT_EQ(rooms[8].roomState, RoomState::Open);
    EXPECT_EQ(gold - PlayerDataMgr::GetGold(-1),
              BigInteger(ClassRoomBasic_DataBase::GetPropertyByID(9, -1)->CostGold));
    run->Run(1);
    EXPECT_EQ(Showing<classrooms::ClassRoomBuildInPanel>(), nullptr);
    // A second build on the plot is refused and charges nothing.
    const BigInteger after = PlayerDataMgr::GetGold(-1);
    // Plot 8 is already open, so choosing classroom 10 for it must fail before any gold is taken.
    EXPECT_FALSE(classrooms::BuildClassRoom(8, 10));
    EXPECT_EQ(PlayerDataMgr::GetGold(-1), after);
}

TEST_F(BuildPanels, TheTipBarStaysTwoSecondsThenFadesAndHides) {
    classrooms::ClassRoomBuildTipBar::Show({"classroomicon/classroom_1_3", "Potion Lab", true, "gold"});
    // The run times add up: at 1.5 s the bar is still fully opaque, at 2.5 s it is fading, and at
    // 4 s it is gone.
    run->Run(1.5);
    auto* bar = Showing<classrooms::ClassRoomBuildTipBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->canvasGroup->alpha, 1);
    // The last field of the data says what is missing, and the level picture stays hidden when
    // that is gold.
    EXPECT_FALSE(Active(bar, "Lv_Img")) << "gold is what is short";
    run->Run(1.0);
    ASSERT_NE(Showing<classrooms::ClassRoomBuildTipBar>(), nullptr);
    EXPECT_LT(bar->canvasGroup->alpha, 1);
    run->Run(1.5);
    EXPECT_EQ(Showing<classrooms::ClassRoomBuildTipBar>(), nullptr);
}

// Adds the steps shared by the sheets of classroom 1: opening its upgrade panel and setting the
// stone balance.
class ClassroomSheets : public BuildPanels {
protected:
    classrooms::ClassRoomUpgradePanel* OpenUpgrade() {
        classrooms::ClassRoomUpgradePanel::Show(1, 1);
        run->Run(0.5);
        return Showing<classrooms::ClassRoomUpgradePanel>();
    }
    // Sets the balance to exactly n. The setter adds its argument, so holding 50 and wanting 3
    // passes -47.
    void Stones(std::int64_t n) {
        PlayerDataMgr::SetMagicStone(static_cast<int>(n - PlayerDataMgr::GetMagicStone()));
    }
};

TEST_F(ClassroomSheets, DetailFiguresAndStageRowsFollowTheLevel) {
    save::ClassRoomSave& room = *PlayerDataMgr::GetClassRoomData(1);
    const auto* basic = ClassRoomBasic_DataBase::GetPropertyByID(1, -1);
    const auto* seats = ClassRoomSeat_DataBase::GetPropertyByID(1, -1);
    // The two ends of the range: level 1 is in stage 1 and level 100 in stage 10, the last one.
    for (int level : {1, 100}) {
        room.classRoomLev = level;
        ui::UIMgr::ShowPanel<classrooms::ClassRoomDetailPanel>(
            std::make_shared<classrooms::ClassRoomDetailPanelData>(1, 1));
        run->Run(0.5);
        auto* panel = Showing<classrooms::ClassRoomDetailPanel>();
        ASSERT_NE(panel, nullptr);
        const int stage = level == 1 ? 1 : 10;
        EXPECT_EQ(panel->stage, stage);
        // The pair holds stars earned and stars possible. Earned counts the stages reached and the
        // seats unlocked; possible counts ten stages and the full number of seats.
        EXPECT_EQ(
            panel->Stars(),
            std::make_pair(stage * basic->StageUpAddStart + basic->UnlockSitAddStart * room.unLockSitCount,
                           basic->StageUpAddStart * 10 + seats->MaxSitCount * basic->UnlockSitAddStart));
        engine::Transform* list = panel->transform().FindDeep("DetailContent_Trans");
        ASSERT_EQ(list->childCount(), 10);
        // Looks inside one row, since every row carries widgets of the same names and a search
        // from the panel would not tell them apart.
        auto rowActive = [&](int k, const char* n) {
            engine::Transform* t = list->GetChild(k)->FindDeep(n);
            return t && t->gameObject().activeSelf();
        };
        EXPECT_TRUE(rowActive(0, "CourseCanUp_Img"));
        EXPECT_FALSE(rowActive(0, "CourseStageShadow_Img"));
        // The second stage is shaded while the room is at level 1 and clear once level 100 has
        // passed it.
        EXPECT_EQ(rowActive(1, "CourseStageShadow_Img"), level == 1);
        EXPECT_FALSE(rowActive(9, "CourseCanUp_Img")) << "the last stage shows neither marker";
        EXPECT_FALSE(rowActive(9, "CourseCannotUp_Img"));
        ui::UIMgr::HideUI<classrooms::ClassRoomDetailPanel>();
        run->Run(1);
        // Hiding must empty the list, or the second pass would find the old rows beside its ten
        // new ones.
        EXPECT_EQ(list->childCount(), 0);
    }
    // The first stage's difficulty is measured from 100.
    const auto* first = ClassRoomStage_DataBase::GetPropertyByIndex(0, -1);
    // With no stage before it, the first row takes 100 as its starting point: a success rate of 90
    // would show a rise of 10.
    EXPECT_EQ(classrooms::StageRow(1, 0, 1, *basic).difficultyRise, 100 - first->StudySucRate);
}

TEST_F(ClassroomSheets, CourseSkillSecondEffectIsSoldOnceForItsStones) {
    const auto* basic = ClassRoomBasic_DataBase::GetPropertyByID(1, -1);
    ASSERT_TRUE(basic->UnlockSkill);
    int slot = -1;
    const SkillCourse_PropertyBase* skill = nullptr;
    // Finds the first course of classroom 1 that has a second effect. The slot is kept as well as
    // the skill, because the room's open flags and the panel's data are addressed by position in
    // this list, not by course ID.
    for (std::size_t i = 0; i < basic->UnlockSkill->size() && slot < 0; ++i)
        if (const auto* s = SkillCourse_DataBase::GetPropertyByID((*basic->UnlockSkill)[i], -1);
            s && s->AddCapacityWizardID != 0) {
            slot = static_cast<int>(i);
            skill = s;
        }
    ASSERT_GE(slot, 0) << "classroom 1 has a course with a second effect";
    ASSERT_GT(skill->unlockSkill2NeedJewel, 0);
    // Opens the course itself in the save before the panel is shown; what is sold here is its
    // second effect.
    PlayerDataMgr::GetClassRoomData(1)->OpenSkillTuple[static_cast<std::size_t>(slot)] = true;
    Stones(skill->unlockSkill2NeedJewel - 1);
    ui::UIMgr::ShowPanel<classrooms::CourseSkillPanel>(
        std::make_shared<classrooms::CourseSkillPanelData>(1, slot));
    run->Run(0.5);
    auto* panel = Showing<classrooms::CourseSkillPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Active(panel, "GrayUnlockSkill_btn"));
    EXPECT_FALSE(Active(panel, "UnlockSkill_btn"));
    // Called directly although the button is grey, which shows that the purchase checks the
    // balance itself and takes nothing when it fails.
    EXPECT_FALSE(panel->UnlockSkill()) << "one stone short";
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), skill->unlockSkill2NeedJewel - 1);
    // Three more than the price, so the 3 left afterwards prove that exactly the price was taken.
    Stones(skill->unlockSkill2NeedJewel + 3);
    panel->RushUIData();
    EXPECT_TRUE(Active(panel, "UnlockSkill_btn"));
    // The default of -1 tells a counter that was never stored from one holding a number. The first
    // purchase stores 1, and later ones add 1.
    const int before = engine::Prefs::GetInt("CourseSkillNum", -1);
    ASSERT_TRUE(panel->UnlockSkill());
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), 3);
    EXPECT_EQ(engine::Prefs::GetInt("CourseSkillNum", -1), before == -1 ? 1 : before + 1);
    EXPECT_TRUE(PlayerDataMgr::GetClassRoomSkillIsUnlock(skill->CourseID, -1));
    EXPECT_TRUE(Active(panel, "Skill2Unlock_obj"));
    EXPECT_FALSE(Active(panel, "Skill2Lock_obj"));
    EXPECT_FALSE(panel->UnlockSkill()) << "bought once";
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), 3);
}

TEST_F(ClassroomSheets, RelicUnlocksForItsPriceAndTheUpgradePanelReplaysOnClose) {
    // The upgrade panel has to be open underneath first: the relic effect checked further down
    // appears when the relic panel closes over it.
    classrooms::ClassRoomUpgradePanel* upgrade = OpenUpgrade();
    ASSERT_NE(upgrade, nullptr);
    ui::UIMgr::ShowPanel<classrooms::MagicRelicPanel>(std::make_shared<classrooms::MagicRelicPanelData>(1));
    run->Run(0.5);
    auto* panel = Showing<classrooms::MagicRelicPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_GT(panel->price, 0);
    // One stone short: the mark shows, the button does not react, and a direct call to Unlock is
    // refused as well.
    Stones(panel->price - 1);
    EXPECT_TRUE(Active(panel, "MagicRelicShortGold_Img"));
    EXPECT_FALSE(Find(panel, "MagicRelic_Btn")->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(panel->Unlock());
    // Exactly the price is enough and leaves a balance of 0.
    Stones(panel->price);
    EXPECT_FALSE(Active(panel, "MagicRelicShortGold_Img")) << "the stone event redraws the button";
    ASSERT_TRUE(panel->Unlock());
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), 0);
    EXPECT_TRUE(PlayerDataMgr::GetClassRoomData(1)->IsOpenMagicRelic);
    EXPECT_TRUE(Active(panel, "Complete_Btn"));
    EXPECT_FALSE(Active(panel, "MagicRelic_Btn"));
    EXPECT_TRUE(Active(panel, "SkeletonUnlock"));
    EXPECT_FALSE(Active(panel, "SkeletonAgain")) << "the idle loop waits for the unlock animation";
    ui::UIMgr::HideUI<classrooms::MagicRelicPanel>();
    run->Run(0.5);
    ASSERT_TRUE(ui::EffectMgr::Instance()->upgradeEff.contains(1));
    EXPECT_TRUE(ui::EffectMgr::Instance()->upgradeEff.at(1)->magicRelic);
    // Reopened: no price, the idle loop shows.
    ui::UIMgr::ShowPanel<classrooms::MagicRelicPanel>(std::make_shared<classrooms::MagicRelicPanelData>(1));
    run->Run(0.5);
    EXPECT_TRUE(Active(panel, "SkeletonAgain"));
    EXPECT_TRUE(Active(panel, "Complete_Btn"));
}

TEST_F(ClassroomSheets, TeacherSheetOfAnUnhiredTeacherListsWhatItsFirstLevelsBring) {
    ui::UIMgr::ShowPanel<classrooms::TeacherDataPanel>(std::make_shared<classrooms::TeacherDataPanelData>(1));
    run->Run(0.5);
    auto* panel = Showing<classrooms::TeacherDataPanel>();
    ASSERT_NE(panel, nullptr);
    // The teacher's table row is present while the saved teacher is null: the sheet can describe
    // someone not yet hired from the tables alone.
    ASSERT_NE(panel->teacher_property, nullptr);
    EXPECT_EQ(panel->UnlockTeacher, nullptr);
    EXPECT_FALSE(Active(panel, "LevelIcon_img"));
    EXPECT_EQ(Text(panel, "MgicianName_Text"), LanguageMgr::GetTranstion(panel->teacher_property->Name));
    const std::string skills = Text(panel, "CurDesc1_Text");
    // Finding the text at position 0 means the description starts with the line for level 1.
    EXPECT_EQ(skills.rfind(LanguageMgr::GetTranstion(35, 12, 1), 0), 0u) << skills;
    EXPECT_NE(skills.find("<color=red>"), std::string::npos) << "what is still to come is red";
}

// A hired teacher's sheet carries its level badge from level 2 on; a level with no badge drawn shows none
// rather than a white square.
TEST_F(ClassroomSheets, TeacherSheetShowsTheLevelBadgeOnlyWhenItHasOne) {
    // Hires the teacher, which creates the saved record whose level the cases change.
    PlayerDataMgr::SetTeacherToDic(1, -1);
    save::TeachersSave* teacher = PlayerDataMgr::GetUnlockTeacherSave(1, -1);
    ASSERT_NE(teacher, nullptr);
    struct Case {
        int level;
        bool badge;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{99, false}}) {
        SCOPED_TRACE(c.level);
        // Set before the sheet opens, and the sheet is hidden after each case, so each opening
        // draws the badge for its own level.
        teacher->level = c.level;
        ui::UIMgr::ShowPanel<classrooms::TeacherDataPanel>(
            std::make_shared<classrooms::TeacherDataPanelData>(1));
        run->Run(0.5);
        auto* panel = Showing<classrooms::TeacherDataPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Active(panel, "LevelIcon_img"), c.badge);
        ui::UIMgr::HideUI<classrooms::TeacherDataPanel>();
        run->Run(0.5);
    }
}

// A relic whose second skill favours a magician names that magician in its line; kind 2 names none.
TEST_F(ClassroomSheets, RelicSecondSkillLinesNameTheirMagician) {
    for (int id : {1, 2}) {
        const auto* basic = ClassRoomBasic_DataBase::GetPropertyByID(id, -1);
        ASSERT_NE(basic, nullptr);
        const auto* relic = Artifact_DataBase::GetPropertyByID(basic->Artifact, -1);
        // The three entries are used below as kind, percentage and magician ID, so a shorter list
        // must stop the test before it is indexed.
        ASSERT_TRUE(relic && relic->ArtSecSkill && relic->ArtSecSkill->size() >= 3);
        const auto& second = *relic->ArtSecSkill;
        // Looks the room up by classroom ID, not by plot. A classroom with no record gets an open
        // one here, so its relic panel has a room to show.
        if (!PlayerDataMgr::GetClassRoomData_ToRoomId(id))
            PlayerDataMgr::g_playerData->chapterDic[1].classRoomSaveDic[id] =
                save::ClassRoomSave(id, RoomState::Open);
        ui::UIMgr::ShowPanel<classrooms::MagicRelicPanel>(
            std::make_shared<classrooms::MagicRelicPanelData>(id));
        run->Run(0.5);
        auto* panel = Showing<classrooms::MagicRelicPanel>();
        ASSERT_NE(panel, nullptr);
        const std::string line = Find(panel, "SuccessRate_Text")->GetComponent<engine::Text>()->text();
        const auto* magician = WizardGuide_DataBase::GetPropertyByID(second[2]);
        ASSERT_NE(magician, nullptr);
        const std::string name = LanguageMgr::GetTranstion(magician->MagicianName);
        EXPECT_NE(line.find(fmt::format("+{}%", second[1])), std::string::npos) << line;
        // Kind 3 must show the magician's name in its own colour. For other kinds the name must
        // not occur in any form, so the plain name is searched for without the colour tag.
        if (second[0] == 3)
            EXPECT_NE(line.find("<color=#c05c20>" + name + "</color>"), std::string::npos) << line;
        else
            EXPECT_EQ(line.find(name), std::string::npos) << line;
        ui::UIMgr::HideUI<classrooms::MagicRelicPanel>();
        run->Run(0.5);
    }
}

}  // namespace
