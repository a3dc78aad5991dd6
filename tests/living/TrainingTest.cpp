// The training ground: the exam times and the seat exam's roll from the shipped tables; on the chapter-2
// campus its opening at the fifth classroom and a student's way through the three exams, its retry and a
// full line turning a newcomer away.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "../core/GameRun.h"
#include "../core/ScriptedRandom.h"
#include "../services/ServiceCampus.h"
#include "PanelWidgets.h"
#include "core/GlobeFunction.h"
#include "core/SchoolRates.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/ExamRoomPanel.h"
#include "living/TrainingMgr.h"
#include "save/PlayerDataMgr.h"
#include "services/SpecShopMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UIMgr.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/RaycastMgr.h"

namespace {

using living::TrainingMgr;
using save::PlayerDataMgr;
using testutil::GameRun;
using world::AILogic;

// A rate passes only when it is strictly greater than the roll. With rate 50, rolls 1 to 49 pass
// and roll 50 fails, so 49 of the 99 rolls pass. Rate 99 still loses to roll 99, while rate 100
// beats the whole range.
TEST(TrainingSeatExam, PassesOnlyWhenTheRateBeatsTheRoll) {
    struct Case {
        float rate;
        int passes;  // of the 99 rolls
    };
    for (const Case& c : {Case{0, 0}, Case{50, 49}, Case{99, 98}, Case{100, 99}}) {
        int passes = 0;
        // The boolean result is added as 0 or 1, so the sum counts the passing rolls without
        // drawing a random number.
        for (int roll = 1; roll <= 99; ++roll) passes += TrainingMgr::SeatExamPasses(c.rate, roll);
        EXPECT_EQ(passes, c.passes) << "rate " << c.rate;
    }
}

TEST(ExamRoomPanelRules, TheHeadRateIsTheChanceOfPassingBothExams) {
    EXPECT_DOUBLE_EQ(living::ExamRoomPanel::HeadRate(100, 100), 100);
    EXPECT_DOUBLE_EQ(living::ExamRoomPanel::HeadRate(50, 50), 12.5);
    EXPECT_DOUBLE_EQ(living::ExamRoomPanel::HeadRate(0, 100), 0);
}

class Training : public ::testing::Test {
protected:
    // The run has to exist before it can be brought to chapter 2, and a fatal failure there ends
    // the setup at once. The promotion hook is remembered last, before a test body can replace it.
    void SetUp() override {
        run = std::make_unique<GameRun>(dir, servicetest::PastTheOpening());
        ASSERT_NO_FATAL_FAILURE(servicetest::ToChapter(*run, 2));
        servicetest::SettleWithoutNewcomers(*run);
        saved = TrainingMgr::promoteRoll;
    }
    // A test body's locals are gone by the time this runs, yet the hook may still refer to them
    // and the random source may still point at one. Both are put back before the run is torn down,
    // so nothing in the teardown can reach them.
    void TearDown() override {
        TrainingMgr::promoteRoll = saved;
        core::SetRand(nullptr);
        run.reset();
    }
    // Gives the student study class 5, the same number the tests pass to CheckUnlock. The student
    // is not sent to the exams here; each test does that itself with MoveIn, after the ground is
    // open.
    AILogic* Student() {
        AILogic* ai = world::AIGenerator::Instance()->GeneraOneAI(world::AiInitMoveTaget::None, 5,
                                                                  world::FakeAi_ModelID::FakeData_CashCheck);
        EXPECT_NE(ai, nullptr);
        ai->SetStudyClassIndex(5);
        return ai;
    }
    // Declared before the run because members are destroyed in reverse order: the directory has to
    // outlast the run that was given it.
    testutil::TempDir dir;
    std::unique_ptr<GameRun> run;
    decltype(TrainingMgr::promoteRoll) saved;
};

// The compute step writes all three times into the record it is given, so a fresh record with just
// the level set is enough. From level 1 to level 10 the seat exam loses 2.2, the flight 1.8 and
// the circle 1.4.
TEST_F(Training, ExamTimesShortenWithTheTimeLevel) {
    struct Case {
        int timeLevel;
        float seat, flight, circle;
    };
    for (const Case& c : {Case{1, 11.8f, 9.8f, 7.8f}, Case{10, 9.6f, 8.0f, 6.4f}}) {
        save::TrainingSave r;
        r.TimeLevel = c.timeLevel;
        living::ComputeCurseExamTime(r);
        EXPECT_FLOAT_EQ(r.CurseExamTime, c.seat) << c.timeLevel;
        EXPECT_FLOAT_EQ(r.FlighitExamTime, c.flight) << c.timeLevel;
        EXPECT_FLOAT_EQ(r.AdmissionRateTime, c.circle) << c.timeLevel;
    }
}

// Level 1 earns the base of 1200 and each later level adds 320, so level 3 has two steps: 1200 +
// 640 = 1840.
TEST_F(Training, TheIncomeGrowsByItsStepPerLevel) {
    save::TrainingSave r;
    r.IncomeLevel = 3;
    living::ComputeInComeCount(r);
    EXPECT_EQ(r.IncomeCount_new, 1200 + 2 * 320);
}

TEST_F(Training, TimeLevelOneCostsTheBasePriceAndLevelTwoItsScaledStep) {
    const auto* row = AdcancerUpMsg_DataBase::GetPropertyByIndex(0, -1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(living::ExamRoomPanel::TimePrice(1), save::BigInteger(row->TimeUpBaseCoudGold));
    // The factor raises the base and the step together, not the step alone. With made-up figures,
    // a base of 100, a step of 20 and a factor of 0.5 give 180 for level 2, while level 1 stays at
    // 100.
    const save::BigInteger two = core::GlobeFunction::Multiplication(
        save::BigInteger(row->TimeUpBaseCoudGold) + save::BigInteger(row->TimeUpAddGold),
        1 + row->TimeUpAddFactor);
    EXPECT_EQ(living::ExamRoomPanel::TimePrice(2), two);
}

TEST_F(Training, TheFifthClassroomOpensTheGroundWithOneDeskAndZeroRates) {
    // Classroom 4 is tried first, while no record exists yet. The null result shows that the
    // record itself is created by the opening, so code that reads it has to allow for a closed
    // ground.
    TrainingMgr::CheckUnlock(4);
    EXPECT_EQ(PlayerDataMgr::GetTrainRoomData(-1), nullptr);
    TrainingMgr::CheckUnlock(5);
    const save::TrainingSave* r = PlayerDataMgr::GetTrainRoomData(-1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->roomState, save::RoomState::Open);
    EXPECT_EQ(r->unlockSitCount, 1);
    EXPECT_EQ(r->CurseExamRate, 0);
    EXPECT_EQ(r->AdmissionMagicianList, (save::List<std::int32_t>{10007, 10008, 10010}));
    TrainingMgr* mgr = TrainingMgr::Instance();
    EXPECT_TRUE(mgr->m_traningRoomViewBind);
    // The number of students in the seat exam follows the unlocked desks: one seat gives a maximum
    // of one, one sign and one casting effect.
    EXPECT_EQ(mgr->Step_1_MaxTrainingAiCount, 1);
    EXPECT_EQ(mgr->deskSigns.size(), 1u);
    // One desk with its casting effect at rest, three dark circles, the ornament unlit.
    ASSERT_EQ(mgr->deskCasts.size(), 1u);
    ASSERT_TRUE(mgr->deskCasts[0]);
    EXPECT_FALSE(mgr->deskCasts[0]->isPlaying());
    for (int i = 0; i < TrainingMgr::kCircles; ++i) {
        ASSERT_TRUE(mgr->step_3_FaZhenEffect_Obj[size_t(i)]) << i;
        EXPECT_FALSE(mgr->step_3_FaZhenEffect_Obj[size_t(i)]->activeSelf()) << i;
    }
    ASSERT_TRUE(mgr->hunTianYiMeshRenderer);
    EXPECT_FALSE(mgr->hunTianYiMeshRenderer->enabled());
    ASSERT_TRUE(mgr->step_3_GanGuo_Patic && mgr->step_3_Water_Patic);
    EXPECT_FALSE(mgr->step_3_GanGuo_Patic->isPlaying());
    // Desks and circles are counted from 0 in these calls, so 0 is the single desk here and the 1
    // passed to ShowStep_3_FaZhen below is the second circle.
    TrainingMgr::PlayStep_1_Eff(0);
    EXPECT_TRUE(mgr->deskCasts[0]->isPlaying()) << "a cast starts the desk's sparks";
    mgr->ShowStep_3_FaZhen(1, true);
    EXPECT_TRUE(mgr->step_3_FaZhenEffect_Obj[1]->activeSelf());
    EXPECT_TRUE(mgr->step_3_GanGuo_Patic->isPlaying()) << "circle 2 lights its companion";
    // Hiding the circle must also stop its companion effect; otherwise the effect would go on
    // playing over a dark circle.
    mgr->ShowStep_3_FaZhen(1, false);
    EXPECT_FALSE(mgr->step_3_FaZhenEffect_Obj[1]->activeSelf());
    EXPECT_FALSE(mgr->step_3_GanGuo_Patic->isPlaying());
}

TEST_F(Training, AStudentPassesTheSeatsAndTheFlightAndBecomesAMagicianThatEarnsTheReward) {
    TrainingMgr::CheckUnlock(5);
    // The opening leaves this rate at 0, which fails every roll. At 100 each roll from 1 to 99
    // passes, so the seat exam cannot end the student's way early.
    PlayerDataMgr::GetTrainRoomData(-1)->CurseExamRate = 100;
    int promotedTo = 0;
    // Replaces the promotion roll with a certain success. The hook reports the magician through
    // its last parameter, and the id is built from the circle counted from 0: 10007 at the end
    // means the first circle was used.
    TrainingMgr::promoteRoll = [&](int circle, int, int& id) {
        id = 10007 + circle;
        promotedTo = id;
        return true;
    };
    ScriptedRandom rolls({0});  // the flight's draw of 1 passes
    core::SetRand(&rolls);
    // Read before the student sets off, so the comparison at the end covers whatever the whole way
    // through the exams pays.
    const save::BigInteger before = PlayerDataMgr::GetGold(-1);
    AILogic* ai = Student();
    TrainingMgr::MoveIn(ai, 1);
    int steps = 0;
    bool lit = false;
    TrainingMgr* mgr = TrainingMgr::Instance();
    // The condition doubles as a probe while the run goes on. It keeps the highest step reached
    // and latches the light, because both can be gone again by the time the run stops at the
    // promotion.
    run->Run(120, [&] {
        steps = std::max(steps, ai->traingStep);
        lit = lit || (mgr->step_3_FaZhenEffect_Obj[0]->activeSelf() && mgr->hunTianYiMeshRenderer->enabled());
        return promotedTo != 0;
    });
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(promotedTo, 10007);
    EXPECT_TRUE(lit) << "circle 1 and its ornament light while the student stands in it";
    EXPECT_FALSE(mgr->step_3_FaZhenEffect_Obj[0]->activeSelf()) << "and go out at the result";
    // The run above stops as soon as the hook has been called. The reward and the removal from the
    // third step's list are checked after a little more time, so they need not happen in that same
    // moment.
    run->Run(3);
    EXPECT_GT(PlayerDataMgr::GetGold(-1), before);
    EXPECT_TRUE(TrainingMgr::Instance()->Step_3_AiLogicList.empty());
}

// No random script is needed: the opening leaves the seat rate at 0, and no roll from 1 to 99 lies
// below it. Both attempts are therefore certain to fail.
TEST_F(Training, AFailedSeatExamSendsTheStudentShoppingOnceAndASecondFailureHome) {
    TrainingMgr::CheckUnlock(5);
    AILogic* ai = Student();
    TrainingMgr::MoveIn(ai, 1);
    run->Run(60, [&] { return ai->trainged; });
    EXPECT_TRUE(ai->trainged) << "the rate 0 fails and spends the retry";
    EXPECT_EQ(ai->backReason, world::BackReason::PromoteFail);
    EXPECT_TRUE(TrainingMgr::Instance()->Step_1_AiLogicList.empty());
    // Back from the shop it fails again and leaves: it never holds a desk after that.
    ai->ClearAllAiActions();
    TrainingMgr::MoveToStep_1(ai);
    bool sat = false;
    // Waits for the desk countdown to start and then to end. The flag is also false before the
    // student sits down, so without the latch the wait could end before the exam had begun.
    run->Run(60, [&] {
        sat = sat || ai->m_trainingStartCD_Step_1;
        return sat && !ai->m_trainingStartCD_Step_1;
    });
    EXPECT_TRUE(sat);
    run->Run(2);
    EXPECT_TRUE(TrainingMgr::Instance()->Step_1_AiLogicList.empty());
    // True marks a free seat, so the desk has been given back and another student could take it.
    EXPECT_TRUE(TrainingMgr::Instance()->step_1_emptySeatArray[0]);
}

TEST_F(Training, AFullDeskAndAFullLineTurnTheNextStudentAway) {
    TrainingMgr::CheckUnlock(5);
    TrainingMgr* mgr = TrainingMgr::Instance();
    // One desk is open, so of the six students one sits and five wait, which fills the line.
    for (int i = 0; i < 6; ++i) TrainingMgr::MoveIn(Student(), 1);
    run->Run(30, [&] { return mgr->Step_1_QueueLine->GetQueueCount() == 5; });
    // A full line is the precondition for the newcomer's case, so the test stops here if it was
    // not reached.
    ASSERT_EQ(mgr->Step_1_QueueLine->GetQueueCount(), 5);
    AILogic* late = Student();
    TrainingMgr::MoveIn(late, 1);
    run->Run(10);
    // Membership and length are both checked: the newcomer must not join, nor may the line grow or
    // shrink on that account.
    EXPECT_FALSE(mgr->Step_1_QueueLine->IsInLine(*late));
    EXPECT_EQ(mgr->Step_1_QueueLine->GetQueueCount(), 5);
}

TEST_F(Training, TheTapShowsTheRatesSetAtTheShowAndAnIncomeLevelChangesOnlyTheReward) {
    TrainingMgr::CheckUnlock(5);
    run->Frame();
    ASSERT_EQ(PlayerDataMgr::GetTrainRoomData(-1)->CurseExamRate, 0) << "no rate before the first show";
    // A stale rate in the record: the show replaces it by what the course skills give now.
    PlayerDataMgr::GetTrainRoomData(-1)->CurseExamRate = 55;
    // The rate is worked out on a copy, so the stale 55 stays in the real record until the panel
    // is shown. The check that the two differ keeps the later comparison from passing by chance.
    save::TrainingSave copy = *PlayerDataMgr::GetTrainRoomData(-1);
    const float skills = living::ExamRoomPanel::GetCurseExamRate(copy);
    ASSERT_NE(skills, 55);
    // Enough gold for the level bought further down, so that purchase cannot fail for lack of
    // money.
    PlayerDataMgr::SetGold(save::BigInteger(100000000), -1);
    TrainingMgr* mgr = TrainingMgr::Instance();
    ASSERT_TRUE(mgr->m_traningRoomViewBind);
    engine::GameObject* model = &mgr->m_traningRoomViewBind->gameObject();
    ASSERT_TRUE(model->CompareTag("TrainingRoom"));
    // Stands in for a tap on the building: the action is looked up by tag type and called on the
    // tagged model, so the panel opens by the same action that is registered for this tag.
    world::RaycastMgr::TagActions()[static_cast<std::size_t>(world::TagType::TrainingRoom)](*model);
    run->Run(0.5);
    auto* panel = ui::UIMgr::GetUI<living::ExamRoomPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ui::UIMgr::IsShowing<living::ExamRoomPanel>());
    auto find = [&](const char* name) -> engine::GameObject& { return paneltest::Find(*panel, name); };
    auto text = [&](const char* name) { return paneltest::Text(*panel, name); };
    // This points at the live record, so the checks after the purchase see the new level without
    // fetching it again.
    const save::TrainingSave* r = PlayerDataMgr::GetTrainRoomData(-1);
    EXPECT_EQ(r->CurseExamRate, skills) << "the show reads the course skills";
    EXPECT_EQ(text("HeadDesc_Text"),
              fmt::format("{}<color=#e4810c><size=25>{}%</size></color>", LanguageMgr::GetTranstion(81, 3),
                          living::ExamRoomPanel::HeadRate(r->CurseExamRate, r->FlighitExamRate)));
    EXPECT_NE(text("CurseExamRate_Text").find(fmt::format("{}%", r->CurseExamRate)), std::string::npos);
    EXPECT_NE(text("FlighitExamRate_Text").find(fmt::format("{}%", r->FlighitExamRate)), std::string::npos);
    EXPECT_EQ(text("AdvancedExam_Text"), LanguageMgr::GetTranstion(81, 6));
    EXPECT_EQ(text("Time_Text"), living::ExamRoomPanel::ExamTime(*r));
    // The gold button can be pressed just while the reward is not already set to gold.
    const bool inGold = AppConst_Data::DataArray.promoteAwardType == 1;
    EXPECT_EQ(find("GoldIcon_btn").GetComponent<engine::Button>()->interactable, !inGold);

    // The texts and the level are copied before the purchase, since the panel and the record both
    // change in place.
    const std::string head = text("HeadDesc_Text"), time = text("Time_Text"), reward = text("Incom_Text");
    const int level = r->IncomeLevel;
    // Row 1 is the income row: buying it raises IncomeLevel by one and must redraw the reward,
    // while the head rate and the time keep their texts.
    ASSERT_TRUE(panel->Buy(*panel->RowAt(1)));
    EXPECT_EQ(r->IncomeLevel, level + 1);
    EXPECT_NE(text("Incom_Text"), reward);
    EXPECT_EQ(text("Incom_Text"), living::ExamRoomPanel::Reward(*r));
    EXPECT_EQ(text("HeadDesc_Text"), head);
    EXPECT_EQ(text("Time_Text"), time);
}

TEST_F(Training, EachMagicianCardShowsItsRowMagicianWhateverTheRecordOrderAndAnUnlistedOneStaysEmpty) {
    TrainingMgr::CheckUnlock(5);
    run->Frame();
    const auto* row = Advancer_DataBase::GetPropertyByIndex(0, 2);
    ASSERT_TRUE(row && row->CanAdvancerMagcian && row->CanAdvancerMagcian->size() == 3);
    // The cards follow the order of this table row. The record merely decides which of these
    // magicians count as listed.
    const std::vector<std::int32_t> ids = row->CanAdvancerMagcian->ToVector();
    // Distinct chances, so a card showing its neighbour's would read wrong.
    for (size_t i = 0; i < ids.size(); ++i) {
        save::MagicianPromoteProbSave p(ids[i]);
        // Gives 10, 20 and 30 in row order.
        p.prob = 10.0f * float(i + 1);
        PlayerDataMgr::g_playerData->MagicianAdvanceProbDic[ids[i]] = p;
    }
    // The record lists the first two the other way round and lacks the third.
    PlayerDataMgr::GetTrainRoomData(-1)->AdmissionMagicianList = {ids[1], ids[0]};
    ui::UIMgr::ShowPanel<living::ExamRoomPanel>(std::make_shared<living::ExamRoomPanelData>());
    run->Run(0.5);
    auto* panel = ui::UIMgr::GetUI<living::ExamRoomPanel>();
    ASSERT_NE(panel, nullptr);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const std::string rate = paneltest::Text(*panel, fmt::format("Magician{}Rate_Text", k + 1));
        // The surrounding angle brackets pin the whole number between two markup tags, so a longer
        // number that merely ends in the same digits does not match.
        EXPECT_NE(rate.find(fmt::format(">{}%<",
                                        core::RoundHalfEven(PlayerDataMgr::GetMagicianAdvanProb(ids[k]), 1))),
                  std::string::npos)
            << rate;
        engine::GameObject& icon = paneltest::Find(*panel, fmt::format("MagicianIcon{}_Img", k + 1));
        EXPECT_TRUE(icon.activeSelf());
        EXPECT_EQ(icon.GetComponent<engine::Image>()->Icon(), fmt::format("magician_{}", ids[k]))
            << "the card shows its own magician's portrait";
    }
    EXPECT_EQ(paneltest::Text(*panel, "Magician3Rate_Text"), "");
    EXPECT_FALSE(paneltest::Find(*panel, "MagicianIcon3_Img").activeSelf()) << "no blank picture";
    EXPECT_NE(paneltest::Text(*panel, "AdvancedExamRate_Text").find(LanguageMgr::GetTranstion(81, 8)),
              std::string::npos);
}

}  // namespace
