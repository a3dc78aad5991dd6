// The classroom upgrade panel: its price ramp, study-time marks and grade coefficients, and on the chapter-1
// campus a tap on classroom 1, purchases with their gates, and what the campus shows after the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>

#include "PanelCampus.h"
#include "classrooms/ClassRoomChecks.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomUpgradeCosts.h"
#include "classrooms/ClassRoomUpgradePanel.h"
#include "classrooms/ClassRoomViewBind.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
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

using classrooms::ClassRoomUpgradePanel;
using save::BigInteger;
using save::PlayerDataMgr;

// Each decade of levels has its own increase, but a level ending in 9 costs the flat breakthrough
// price and adds no step, so a finished decade contributes nine steps. Level 10 costs 100 + 9 * 10
// = 190, level 11 adds the second decade's 20 for 210, and level 25 costs 100 + 9 * 10 + 9 * 20 +
// 5 * 30 = 520.
TEST(ClassRoomUpgradeCosts, LevelRampWithBreakthroughs) {
    classrooms::LevelRamp ramp;
    ramp.basic = 100;
    for (int j = 0; j < 10; ++j) ramp.increase[static_cast<std::size_t>(j)] = 10 * (j + 1);
    ramp.breakthrough = 5000;
    struct Case {
        int level;
        BigInteger cost;
    };
    // The cases sit on both sides of a breakthrough (8, 9, 10) and run past the last decade: at
    // level 100 all ten increases, 10 + 20 + ... + 100 = 550, have counted nine times each.
    for (const Case& c :
         {Case{1, 110}, Case{8, 180}, Case{9, 5000}, Case{10, 190}, Case{11, 210}, Case{19, 5000},
          Case{20, 100 + 9 * 30}, Case{25, 100 + 9 * 30 + 5 * 30}, Case{99, 5000}, Case{100, 100 + 9 * 550}})
        EXPECT_EQ(classrooms::LevelCost(ramp, c.level), c.cost) << c.level;
}

// The track cuts the time from 10 to 5 in steps of 0.5, which gives (10 - 5) / 0.5 = 10 levels.
// The marks are the quarters of that count rounded up: 2.5 becomes 3, 5 stays, 7.5 becomes 8, and
// 10 is the last level.
TEST(ClassRoomUpgradeCosts, StudyTimeTrackAndQuarterMarks) {
    ClassRoomStudyTime_PropertyBase row;
    row.StudyTime = 10;
    row.ReduceTime = 0.5f;
    row.LimitTime = 5;
    ASSERT_EQ(classrooms::StudyTimeLevelCount(row), 10);
    struct Case {
        int level, reached;
    };
    // Stars at levels 3, 5, 8 and 10; none in between.
    for (const Case& c : {Case{2, -1}, Case{3, 0}, Case{4, -1}, Case{5, 1}, Case{6, -1}, Case{8, 2},
                          Case{9, -1}, Case{10, 3}})
        EXPECT_EQ(classrooms::StudyTimeMarkReached(c.level, 10), c.reached) << c.level;
    // StudyTimeMarkReached gives the index of the one mark that a level lands on, or -1; this call
    // gives a flag for each of the four marks instead.
    EXPECT_EQ(classrooms::StudyTimeMarks(3, 10), (std::vector<bool>{true, false, false, false}));
    // With a step of 0 the time would stay at 10 and never come down to 5, so the count has to
    // test false rather than come from a division by zero.
    row.ReduceTime = 0;
    EXPECT_FALSE(classrooms::StudyTimeLevelCount(row)) << "a track that never reaches its limit";
}

TEST(ClassRoomUpgradeCosts, StudyTimeCostFollowsTheChaptersCoefficients) {
    // The tables an earlier campus loaded stay in memory: set both chapters' pairs, put everything back
    // after.
    auto& app = AppConst_Data::DataArray;
    // This is a copy of the whole row, while app refers to the shared one. The checks below are
    // EXPECTs so that a failure still reaches the restore at the end; a fatal ASSERT would return
    // first and leave these numbers to later tests.
    const AppConst_Property saved = app;
    app.ClassGradleArr1 = std::vector<int32_t>{1, 20, 50};
    app.ClassCoeffiArr1 = std::vector<float>{1, 1.5f, 2};
    app.ClassGradleArr2 = std::vector<int32_t>{1};
    app.ClassCoeffiArr2 = std::vector<float>{1};
    ClassRoomStudyTime_PropertyBase row;
    row.BasicStudyCost = 100;
    row.Increase = 10;
    row.IncreaseRate = 0;
    struct Case {
        int level;
        BigInteger cost;
    };
    // The base price is 100 plus 10 for each level above the first, times the coefficient of the
    // highest grade not above the level. Level 19 is still in the first grade: 280 * 1. Level 20
    // already takes the second: 290 * 1.5 = 435. Level 60 takes the third: 690 * 2 = 1380.
    for (const Case& c : {Case{19, 280}, Case{20, 435}, Case{60, 1380}})
        EXPECT_EQ(classrooms::StudyTimeCost(row, c.level, 1), c.cost) << c.level;
    EXPECT_EQ(classrooms::StudyTimeCost(row, 60, 2), 690) << "another chapter's pair";
    app = saved;
}

// Opens the panel on a running campus with plenty of stars, so that star gates stay out of the way
// unless a test lowers the balance itself.
class ClassRoomPanel : public paneltest::PanelCampus {
protected:
    void SetUp() override {
        PanelCampus::SetUp();
        // The amount is added to the balance, not assigned, which is why tests that need an exact
        // balance first pass the current one negated.
        PlayerDataMgr::SetSchoolStar(10000, -1);
    }
    save::ClassRoomSave& Room1() { return *PlayerDataMgr::GetClassRoomData(1); }
    // Calls the handler registered for the classroom tag with the room's view object, so no ray is
    // cast, then gives the panel half a second to come up. Returns null if the room has no view or
    // the panel is not showing, so callers assert on it before use.
    ClassRoomUpgradePanel* TapClassroom1() {
        classrooms::ClassRoom* room = classrooms::ClassRoomMgr::FindClassRoom(1);
        if (!room || !room->GetClassRoomViewBind()) return nullptr;
        world::RaycastMgr::TagActions()[static_cast<std::size_t>(world::TagType::ClassRoom)](
            room->GetClassRoomViewBind()->gameObject());
        run->Run(0.5);
        return ui::UIMgr::IsShowing<ClassRoomUpgradePanel>() ? ui::UIMgr::GetUI<ClassRoomUpgradePanel>()
                                                             : nullptr;
    }
    // A missing node or text component yields a marker string, so a comparison fails with a
    // readable message instead of dereferencing null.
    std::string Text(ClassRoomUpgradePanel* panel, const char* name) {
        engine::Transform* t = panel->transform().FindDeep(name);
        auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<missing>";
    }
    // Looks at the node's own flag, not at its parents', and counts a missing node as inactive.
    bool Active(ClassRoomUpgradePanel* panel, const char* name) {
        engine::Transform* t = panel->transform().FindDeep(name);
        return t && t->gameObject().activeSelf();
    }
};

// Twelve purchases lead from 8 to 20, and each is priced by the level being left, so levels 9 and
// 19 charge their breakthroughs on the way. The panel gathers all of them and the seat into one
// pending effect, which the campus plays after the close.
TEST_F(ClassRoomPanel, RaisingClassroomOneFromEightToTwentyAddingASeatAndClosing) {
    Room1().classRoomLev = 8;
    const int seatsBefore = Room1().unLockSitCount;
    ClassRoomUpgradePanel* panel = TapClassroom1();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->buildIndex(), 1);
    const auto ramp = classrooms::ClassRoomRamp(1, 8);
    ASSERT_TRUE(ramp);
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    BigInteger paid = 0;
    for (int level = 8; level < 20; ++level) {
        paid += classrooms::LevelCost(*classrooms::ClassRoomRamp(1, level), level);
        ASSERT_TRUE(panel->BuyLevel()) << level;
    }
    ASSERT_TRUE(panel->BuySeat());
    EXPECT_EQ(Room1().classRoomLev, 20);
    EXPECT_EQ(Room1().unLockSitCount, seatsBefore + 1);
    // The price list counts from zero, so the entry at the old seat count belongs to the next
    // seat.
    const BigInteger seatCost = (*ClassRoomSeat_DataBase::GetPropertyByID(1, -1)->UnlockCost)[seatsBefore];
    EXPECT_EQ(gold - PlayerDataMgr::GetGold(-1), paid + seatCost);
    EXPECT_EQ(Text(panel, "ClassRoomLv_Text"), "LV 20");
    // Nothing on the campus changes until the close.
    classrooms::ClassRoomViewBind* view = classrooms::ClassRoomMgr::FindClassRoom(1)->GetClassRoomViewBind();
    const int chairsBefore = view->ChairCount();
    // The effect is keyed by classroom and keeps the level before the first purchase together with
    // the level after the last. It is read before the close, because the map is empty once the
    // sequence has run.
    ui::UpgradeEff& eff = *ui::EffectMgr::Instance()->upgradeEff.at(1);
    EXPECT_EQ(eff.oldLevel, 8);
    EXPECT_EQ(eff.newLevel, 20);
    EXPECT_EQ(eff.UpChairCount, 1);
    panel->Close();
    run->Run(15);
    EXPECT_FALSE(ui::UIMgr::IsShowing<ClassRoomUpgradePanel>());
    EXPECT_TRUE(ui::EffectMgr::Instance()->upgradeEff.empty());
    EXPECT_EQ(view->ChairCount(), chairsBefore + 1) << "the new seat's chair after the sequence";
}

TEST_F(ClassRoomPanel, BreakthroughNeedsItsStarsAndARefusedTapChargesNothing) {
    Room1().classRoomLev = 9;
    const auto* stageRow = PlayerDataMgr::GetClassRoomStage_DataByIndex(1, 9);
    ASSERT_NE(stageRow, nullptr);
    ASSERT_GT(stageRow->StageNeedStar, 0) << "the content gives stage 1 a star gate";
    // Leaves the balance exactly one star short of the gate, so that the single star added later
    // meets it exactly and shows that an equal balance is enough.
    PlayerDataMgr::SetSchoolStar(-PlayerDataMgr::GetSchoolStar(-1) + stageRow->StageNeedStar - 1, -1);
    ClassRoomUpgradePanel* panel = TapClassroom1();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Active(panel, "StarShort_Img"));
    EXPECT_NE(Text(panel, "NeedStar_Text").find("#ff0300"), std::string::npos);
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    EXPECT_FALSE(panel->BuyLevel());
    EXPECT_EQ(PlayerDataMgr::GetGold(-1), gold);
    EXPECT_EQ(Room1().classRoomLev, 9);
    PlayerDataMgr::SetSchoolStar(1, -1);
    // The star was added outside the panel, so the panel is refreshed before its text colour is
    // read.
    panel->RefreshUIData();
    EXPECT_NE(Text(panel, "NeedStar_Text").find("#739F38"), std::string::npos);
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(-1), stageRow->StageNeedStar) << "stars are compared, not spent";
    ASSERT_TRUE(panel->BuyLevel());
    EXPECT_EQ(gold - PlayerDataMgr::GetGold(-1), BigInteger(stageRow->ProteClassCost));
}

TEST_F(ClassRoomPanel, StudyTimeStopsAtTheLastLevelAndClosingAfterItReplaysNothing) {
    ClassRoomUpgradePanel* panel = TapClassroom1();
    ASSERT_NE(panel, nullptr);
    const int n = panel->studyLevelCount();
    ASSERT_GT(n, 1);
    // Below the chapter's star cap, so that every grant shows.
    PlayerDataMgr::SetSchoolStar(-PlayerDataMgr::GetSchoolStar(-1), -1);
    const int starsBefore = PlayerDataMgr::GetSchoolStar(-1);
    // Each quarter mark the track passes from here, the last level the fourth, grants its stars once.
    int marks = 0;
    // The lookup gives -1 between marks, so the comparison adds 1 only at a mark. On a track of 10
    // levels, starting from level 3 would count 5, 8 and 10, three marks.
    for (int level = Room1().classRoomServerTimeLev + 1; level <= n; ++level)
        marks += classrooms::StudyTimeMarkReached(level, n) >= 0;
    // With more than one mark ahead, the star total also covers marks before the last level.
    ASSERT_GT(marks, 1);
    while (Room1().classRoomServerTimeLev < n) ASSERT_TRUE(panel->BuyStudyTime());
    EXPECT_FALSE(panel->BuyStudyTime()) << "not offered past the last level";
    EXPECT_FALSE(Active(panel, "StudyTimeUpGrade_Btn"));
    EXPECT_TRUE(Active(panel, "StudyTimeMax_Btn"));
    const int perMark = ClassRoomBasic_DataBase::GetPropertyByID(1, -1)->UpTimeAddStar;
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(-1) - starsBefore, marks * perMark)
        << "the marks passed and the last level";
    panel->Close();
    // No time is run after the close: study-time purchases alone leave no effect waiting for the
    // campus.
    EXPECT_TRUE(ui::EffectMgr::Instance()->upgradeEff.empty());
}

TEST_F(ClassRoomPanel, ArrowsStopAtTheEndsAndAShowWithoutArgumentsUsesClassroomOne) {
    ui::UIMgr::ShowPanel<ClassRoomUpgradePanel>();
    run->Run(0.5);
    auto* panel = ui::UIMgr::GetUI<ClassRoomUpgradePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->buildIndex(), 1);
    auto arrow = [&](const char* name) {
        return panel->transform().FindDeep(name)->gameObject().GetComponent<engine::Button>();
    };
    EXPECT_FALSE(arrow("LeftArrow_Obj")->interactable);
    // Classroom 1 is the first, so the left arrow is off whatever the save holds, while the right
    // one depends on a second classroom being unlocked.
    const bool onlyOne = PlayerDataMgr::GetClassRoomUnlockCount(-1) == 1;
    EXPECT_EQ(arrow("RightArrow_Obj")->interactable, !onlyOne);
}

// The reveal as the player meets it: the purchase opens the skill and shakes the card, a tap opens it and
// its "icon" event writes the card, a second tap flies it down into its slot, where the strip shows it.
TEST_F(ClassRoomPanel, ASkillOpenedByALevelIsRevealedAndFliesIntoItsSlot) {
    const auto* basic = ClassRoomBasic_DataBase::GetPropertyByID(1, -1);
    ASSERT_TRUE(basic && basic->TriggerSkillStage && basic->UnlockSkill);
    const int trigger = basic->TriggerSkillStage->front();
    const auto* course = SkillCourse_DataBase::GetPropertyByID(basic->UnlockSkill->front(), -1);
    ASSERT_NE(course, nullptr);
    // One level below the first trigger, so a single purchase reaches it; the flags are cleared so
    // that the skill counts as new.
    Room1().classRoomLev = trigger - 1;
    std::fill(Room1().OpenSkillTuple.begin(), Room1().OpenSkillTuple.end(), false);
    ClassRoomUpgradePanel* panel = TapClassroom1();
    ASSERT_NE(panel, nullptr);
    engine::Transform* slotIcon = panel->transform().FindDeep("SkillItem1_Btn")->GetChild(0);
    ASSERT_NE(slotIcon, nullptr);
    EXPECT_FALSE(slotIcon->gameObject().activeSelf());
    EXPECT_FALSE(Active(panel, "SkillAnimShadow_Img"));
    engine::Transform* card = panel->transform().FindDeep("CourseSkillAnim_Obj");
    auto* skeleton = card->gameObject().GetComponent<engine::SkeletonGraphic>();
    ASSERT_NE(skeleton, nullptr);
    auto* tap = panel->transform().FindDeep("AnimClick_Btn")->gameObject().GetComponent<engine::Button>();
    // Joins the loop flag to the animation name on track 0, so one comparison checks both.
    auto playing = [&] {
        auto entry = skeleton->GetCurrent(0);
        return entry ? entry->animationName + (entry->loop ? " looped" : "") : std::string("<none>");
    };

    ASSERT_TRUE(panel->BuyLevel());
    EXPECT_TRUE(Room1().OpenSkillTuple[0]) << "the save flag is set before the card plays";
    EXPECT_TRUE(Active(panel, "SkillAnimShadow_Img"));
    EXPECT_TRUE(tap->interactable);
    EXPECT_EQ(playing(), "shaking looped");
    run->Run(3);
    EXPECT_EQ(playing(), "shaking looped") << "the card waits for the player";

    tap->onClick.Invoke();
    EXPECT_EQ(playing(), "open");
    EXPECT_FALSE(tap->interactable);
    EXPECT_EQ(panel->SkillAnimIndex, 1);
    run->Run(2.5);
    EXPECT_TRUE(Active(panel, "CourseSkill_Img")) << "the open animation's icon event";
    EXPECT_EQ(Text(panel, "SkillName_Text"), LanguageMgr::GetTranstion(course->CourseName));
    EXPECT_TRUE(Active(panel, "AnimClick_Img"));
    EXPECT_TRUE(tap->interactable) << "the texts have grown in";
    EXPECT_EQ(playing(), "again looped");
    EXPECT_NEAR(panel->transform().FindDeep("SkillName_Text")->localScale().x, 1, 1e-3);

    tap->onClick.Invoke();
    EXPECT_EQ(playing(), "over");
    EXPECT_EQ(panel->SkillAnimIndex, 0);
    // Taken right after the tap, before any time runs, so it is the point the flight starts from.
    const glm::vec3 start = card->localPosition();
    const glm::vec3 target = panel->SkillPositionArr[0];
    // Stops partway through the flight: the card has begun to shrink and is nearer the slot, but
    // has not arrived.
    run->Run(0.6);
    const glm::vec3 midway = card->localPosition();
    EXPECT_LT(card->localScale().x, 1);
    EXPECT_GT(card->localScale().x, 0.6f);
    EXPECT_GT(glm::distance(midway, target), 1) << "still on its way";
    EXPECT_LT(glm::distance(midway, target), glm::distance(start, target));
    run->Run(1);
    EXPECT_TRUE(slotIcon->gameObject().activeSelf()) << "the new icon shows in its slot";
    EXPECT_FALSE(Active(panel, "SkillAnimShadow_Img"));
    EXPECT_FALSE(Active(panel, "CourseSkill_Img"));
    EXPECT_NEAR(card->localScale().x, 1, 1e-3) << "the card is reset for the next reveal";
    EXPECT_NEAR(panel->transform().FindDeep("SkillName_Text")->localScale().x, 0, 1e-3);
    EXPECT_TRUE(Room1().OpenSkillTuple[0]);
}

// A skill whose level was passed while the panel was closed opens at the next show, without a reveal.
TEST_F(ClassRoomPanel, ALevelPassedWhileClosedOpensItsSkillWithoutAReveal) {
    const auto* basic = ClassRoomBasic_DataBase::GetPropertyByID(1, -1);
    ASSERT_TRUE(basic && basic->TriggerSkillStage && basic->TriggerSkillStage->size() >= 2);
    // One past the second trigger, so the first two skills are due and the third is not.
    Room1().classRoomLev = (*basic->TriggerSkillStage)[1] + 1;
    std::fill(Room1().OpenSkillTuple.begin(), Room1().OpenSkillTuple.end(), false);
    ClassRoomUpgradePanel* panel = TapClassroom1();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Room1().OpenSkillTuple[0]);
    EXPECT_TRUE(Room1().OpenSkillTuple[1]);
    EXPECT_FALSE(Room1().OpenSkillTuple[2]);
    EXPECT_FALSE(Active(panel, "SkillAnimShadow_Img"));
    EXPECT_TRUE(panel->transform().FindDeep("SkillItem2_Btn")->GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(panel->transform().FindDeep("SkillItem3_Btn")->GetChild(0)->gameObject().activeSelf());
}

}  // namespace
