// Classroom lessons on the real chapter-1 campus: a student's way from the door through the line, the seat,
// the roll with its retry, the tuition and the way on; the income multiplier; the door's refusals; the
// rooms filled at scene start; the unlock chain; the capacity of the two-sided dragon room.
#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../core/ScriptedRandom.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomQueueLine.h"
#include "classrooms/ClassRoomTypePoint.h"
#include "core/GlobeFunction.h"
#include "services/ShopRoomMgr.h"
#include "tables/TableFamilies.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"

namespace {

using classrooms::ClassRoom;
using classrooms::ClassRoomMgr;
using save::BigInteger;
using save::PlayerDataMgr;
using testutil::GameRun;
using world::AILogic;
using world::E_BubbleSituation;

class Lesson : public ::testing::Test {
protected:
    void SetUp() override {
        GameRun::Options options;
        options.afterStartUp = [] { PlayerDataMgr::SetNowGuidePro(save::GuideStep::Guide_ContinOver); };
        run = std::make_unique<GameRun>(dir, options);
        ASSERT_TRUE(run->RunUntilScene("Capter_1"));
        run->Run(0.5);
        spawner = world::AIGenerator::Instance();
        ASSERT_NE(spawner, nullptr);
        spawner->SetDonGenAi();
        core::SetRand(&draws);
        room = ClassRoomMgr::FindClassRoom(1);
        ASSERT_NE(room, nullptr);
        Empty(room);
    }
    void TearDown() override {
        ClassRoomMgr::moveToClassRoomHook = nullptr;
        services::ShopRoomMgr::moveToShopHook = nullptr;
        PlayerDataMgr::Hooks().FruitSkillGetStudyProb = nullptr;
        core::SetRand(nullptr);
        run.reset();
    }
    // Sends the students that the scene start placed in a room home, so that a test starts from an empty
    // room.
    static void Empty(ClassRoom* r) {
        for (AILogic* s : std::vector<AILogic*>(r->aiEnterRoomList)) {
            s->m_startStudyCD = false;  // its lesson ends here, not at its countdown
            s->recordClassRoom = nullptr;
            s->Despawn();
        }
        r->aiEnterRoomList.clear();
        r->curAiCount = 0;
        r->emptySitArray.fill(true);
        if (r->queueLine) {
            for (AILogic* s : std::vector<AILogic*>(r->queueLine->inQueueAiList)) s->Despawn();
            r->queueLine->inQueueAiList.clear();
            r->queueLine->m_curQueueCount = 0;
        }
    }
    AILogic* Student() {
        AILogic* ai =
            spawner->GeneraOneAI(world::AiInitMoveTaget::None, 1, world::FakeAi_ModelID::FakeData_CashCheck);
        EXPECT_NE(ai, nullptr);
        return ai;
    }
    static bool Shown(E_BubbleSituation s) {
        auto& shared = core::GlobeFunction::Instance()->BubbleShowDict;
        auto it = shared.find(int(s));
        return it != shared.end() && it->second;
    }
    static save::ClassRoomSave& Record(int plot) {
        return PlayerDataMgr::g_playerData->chapterDic[1].classRoomSaveDic[plot];
    }

    testutil::TempDir dir;
    std::unique_ptr<GameRun> run;
    world::AIGenerator* spawner = nullptr;
    ClassRoom* room = nullptr;
    ScriptedRandom draws{{0}};
};

// One seat: the first student sits, the second waits in line. The first fails its roll, studies again
// for the full time, passes the 10 % retry, pays the tuition once and walks on to classroom 2; the one in
// line takes the freed seat.
TEST_F(Lesson, AStudentQueuesStudiesFailsOncePassesAndWalksOn) {
    Record(1).unLockSitCount = 1;
    Record(2) = save::ClassRoomSave(2, save::RoomState::Open);
    room->Init(1);
    // The campus's own students (the opening's newcomers on their way in) are put aside: only this
    // lesson pays.
    for (AILogic* other : engine::FindObjectsOfType<AILogic>()) other->gameObject().SetActive(false);
    // Every draw is 5: the first roll (0 to 100) against a chance of 0 fails, the retry (1 to 100) gives 6.
    draws = ScriptedRandom{{5}};
    PlayerDataMgr::Hooks().FruitSkillGetStudyProb = [](float, int, bool, int) { return 0.0f; };
    AILogic* first = Student();
    AILogic* second = Student();
    room->MoveToAreaCheckPoint(first);
    run->Run(60, [&] { return first->m_isStudying; });
    ASSERT_TRUE(first->m_isStudying) << "the first student reached its seat";
    EXPECT_EQ(first->m_sitIndex, 0);
    room->MoveToAreaCheckPoint(second);
    run->Run(30, [&] { return room->queueLine->IsInLine(*second); });
    ASSERT_TRUE(room->queueLine->IsInLine(*second)) << "the room is full: the second one queues";

    std::vector<int> onward;
    // Only the first student's way on counts: the reception's students keep coming to classroom 1.
    ClassRoomMgr::moveToClassRoomHook = [&](int plot, AILogic* s) {
        if (s == first) onward.push_back(plot);
    };
    const BigInteger before = PlayerDataMgr::GetGold();
    const float table = static_cast<float>(PlayerDataMgr::GetClassRoomStudyTime(1, 1));
    run->Run(table + 1, [&] { return first->studyTimsInclass == 1; });
    ASSERT_EQ(first->studyTimsInclass, 1) << "the first roll failed and the lesson restarted";
    EXPECT_TRUE(first->m_isStudying);
    EXPECT_NEAR(first->m_recordStudyCDTime, table, 0.01) << "the retry takes the full table time";
    EXPECT_EQ(PlayerDataMgr::GetGold(), before) << "nothing paid for a failure";
    EXPECT_TRUE(room->queueLine->IsInLine(*second));

    run->Run(table + 1, [&] { return !first->m_isStudying; });
    EXPECT_TRUE(first->m_studySuccess) << "6 is within the retry's 10";
    const BigInteger tuition = PlayerDataMgr::GetClassRoomTuition(1, 1);
    EXPECT_EQ(tuition, 7) << "a new chapter-1 classroom teaches for 7 gold";
    EXPECT_EQ(PlayerDataMgr::GetGold(), before + tuition);
    EXPECT_FALSE(room->queueLine->IsInLine(*second)) << "the freed seat goes to the line";
    EXPECT_EQ(room->aiEnterRoomList, std::vector<AILogic*>{second});
    run->Run(30, [&] { return !onward.empty(); });
    EXPECT_EQ(onward, std::vector<int>{2}) << "on to the next open classroom";
    EXPECT_EQ(first->studyTimsInclass, 0);
    EXPECT_FALSE(first->studyed);
}

// Tuition times 1 + divination + celebration (+ the ranking award, only with a second chapter), in fixed
// point: 20 % and 50 % make a 7-gold lesson pay 11.
TEST_F(Lesson, TheIncomeMultiplierRaisesTheTuition) {
    struct Case {
        float divination, celebration, ranking;
        bool secondChapter;
        int paid;
    } cases[] = {{0, 0, 0, false, 7}, {20, 50, 0, false, 11}, {0, 0, 100, false, 7}, {0, 0, 100, true, 14}};
    save::PlayerData& data = *PlayerDataMgr::g_playerData;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.divination << " " << c.celebration << " " << c.ranking);
        save::DivinationSave d;
        d.diviType = save::DivinationType::ZB_ClassRoom;
        d.buffProb = c.divination;
        data.dailyDivinationSave = d;
        save::TouchAdSave party = save::TouchAdSave::New(save::TouchAdType::T_SchoolCelebration, {});
        party.touchAdState = save::TouchAdState::inProgress;
        party.AddRevenue_f = c.celebration;
        data.chapterDic[1].touchAdSave[save::TouchAdType::T_SchoolCelebration] = party;
        save::WizardTower_RankingSave rank;
        rank.RewardProb_f = c.ranking;
        rank.specAward_classRoom_DownTime = 60;
        data.wizardTower_RankingSave = rank;
        if (c.secondChapter)
            data.chapterDic[2];
        else
            data.chapterDic.erase(2);
        AILogic* s = Student();
        const BigInteger before = PlayerDataMgr::GetGold();
        room->HandleStudyReslut(s, nullptr, true);
        EXPECT_EQ(PlayerDataMgr::GetGold() - before, c.paid);
    }
}

// The door: a closed room turns the student away with its bubble; a full room with a full line too; a
// room with a free seat but someone in line sends the newcomer to the end of the line.
TEST_F(Lesson, TheDoorTurnsAwayOrLinesUp) {
    Record(1).unLockSitCount = 1;
    room->Init(1);
    room->SetCanMoveInClassRoom(false);
    AILogic* early = Student();
    room->MoveToAreaCheckPoint(early);
    run->Run(30, [&] { return Shown(E_BubbleSituation::E_Class_Unlock); });
    EXPECT_TRUE(Shown(E_BubbleSituation::E_Class_Unlock));
    EXPECT_TRUE(room->aiEnterRoomList.empty());

    room->SetCanMoveInClassRoom(true);
    AILogic* waiting = Student();
    room->queueLine->AddAiToQueue(*waiting);
    AILogic* newcomer = Student();
    room->MoveToAreaCheckPoint(newcomer);
    run->Run(30, [&] { return room->queueLine->IsInLine(*newcomer); });
    EXPECT_TRUE(room->queueLine->IsInLine(*newcomer)) << "nobody overtakes the line";
    EXPECT_TRUE(room->aiEnterRoomList.empty());

    room->AddAiToList(Student());  // the seat is taken now
    while (!room->queueLine->IsCurLineQueueFull()) room->queueLine->AddAiToQueue(*Student());
    AILogic* late = Student();
    room->MoveToAreaCheckPoint(late);
    run->Run(30, [&] { return Shown(E_BubbleSituation::E_Class_Full); });
    EXPECT_TRUE(Shown(E_BubbleSituation::E_Class_Full));
    EXPECT_FALSE(room->queueLine->IsInLine(*late));
}

// The scene-start fill: 3 seats seat 3 and line 1 to 4 up; 5 seats seat 4 and walk one in from the line;
// 12 seats seat 4 to 11.
TEST_F(Lesson, TheSceneStartFillsSeatsAndTheLine) {
    struct Case {
        int seats, draw, inRoom, inLine;
    } cases[] = {{3, 0, 3, 1}, {3, 3, 3, 4}, {5, 0, 5, 0}, {12, 0, 5, 0}, {12, 7, 12, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seats << " seats, draw " << c.draw);
        for (auto& [plot, r] : PlayerDataMgr::g_playerData->chapterDic[1].classRoomSaveDic)
            if (plot != 1) r.roomState = save::RoomState::WaitOpen;
        Record(1).unLockSitCount = c.seats;
        room->Init(1);
        Empty(room);
        draws = ScriptedRandom{{c.draw}};
        ClassRoomMgr::AddFakeAI(1);
        EXPECT_EQ(room->curAiCount, c.inRoom);
        EXPECT_EQ(room->queueLine->GetQueueCount(), c.inLine);
        Empty(room);
    }
}

// Opening classroom 2 of chapter 1: its stars, a waiting plot 3 for classroom 3, and the other buildings'
// checks in their order with the plot's number.
TEST_F(Lesson, OpeningAClassroomRunsTheUnlockChain) {
    auto& rooms = PlayerDataMgr::g_playerData->chapterDic[1].classRoomSaveDic;
    rooms.erase(3);
    rooms[2] = save::ClassRoomSave(2, save::RoomState::WaitOpen);
    const int stars = PlayerDataMgr::GetSchoolStar();
    const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(2, 1);
    ASSERT_NE(row, nullptr);
    ClassRoomMgr::Instance()->UnLockClassRoom(2, 2);
    EXPECT_EQ(rooms[2].roomState, save::RoomState::Open);
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(), stars + row->UnlockRoomAddStart + row->UnlockSitAddStart);
    ASSERT_TRUE(rooms.contains(3));
    EXPECT_EQ(rooms[3].classRoomID, 3);
    EXPECT_EQ(rooms[3].roomState, save::RoomState::WaitOpen);
    // Two classrooms add no dormitory and no promotion station in chapter 1.
    EXPECT_TRUE(PlayerDataMgr::g_playerData->chapterDic[1].liveRoomSaveDic.empty());
    EXPECT_TRUE(PlayerDataMgr::g_playerData->chapterDic[1].promoteSaveDic.empty());

    // Then each further classroom in turn, and what the chain has opened once it stands: the next plot
    // waiting, the left dormitory at four, the right one at five, the promotion stations at four and seven.
    struct Step {
        int plot;
        std::vector<int> dorms, stations;
    };
    const Step chain[] = {
        {3, {}, {}}, {4, {1}, {1}}, {5, {1, 4}, {1}}, {6, {1, 4}, {1}}, {7, {1, 4}, {1, 2}}};
    auto keys = [](const auto& dict) {
        std::vector<int> out;
        for (const auto& [key, value] : dict) out.push_back(key);
        return out;
    };
    for (const Step& step : chain) {
        SCOPED_TRACE(testing::Message() << "classroom " << step.plot);
        ASSERT_TRUE(rooms.contains(step.plot)) << "the earlier opening left no waiting plot";
        ASSERT_EQ(rooms[step.plot].roomState, save::RoomState::WaitOpen);
        ClassRoomMgr::Instance()->UnLockClassRoom(step.plot, rooms[step.plot].classRoomID);
        EXPECT_EQ(rooms[step.plot].roomState, save::RoomState::Open);
        const save::Chapter& c = PlayerDataMgr::g_playerData->chapterDic[1];
        EXPECT_EQ(keys(c.liveRoomSaveDic), step.dorms);
        EXPECT_EQ(keys(c.promoteSaveDic), step.stations);
    }
}

// The fourth classroom of chapter 1 opens the first promotion station (its record, at one place).
TEST_F(Lesson, TheFourthClassroomOpensTheFirstPromotionStation) {
    auto& rooms = PlayerDataMgr::g_playerData->chapterDic[1].classRoomSaveDic;
    for (int plot = 2; plot <= 3; ++plot) rooms[plot] = save::ClassRoomSave(plot, save::RoomState::Open);
    rooms[4] = save::ClassRoomSave(4, save::RoomState::WaitOpen);
    ASSERT_EQ(PlayerDataMgr::GetPromoteData(1), nullptr);
    ClassRoomMgr::Instance()->UnLockClassRoom(4, 4);
    const save::PromoteSave* station = PlayerDataMgr::GetPromoteData(1);
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->promoteLevel, 1);
    EXPECT_EQ(PlayerDataMgr::GetPromoteData(2), nullptr);
}

// Which plots each chapter's opening creates: chapter 2 only after plots 1, 3 and 4; chapter 4 plots 3
// and 4 together after plot 2, plot 5 once after either, plot 6 with two seats.
TEST_F(Lesson, EachChapterCreatesItsNextPlots) {
    struct Case {
        int chapter, plot;
        std::vector<int> before, created;
        int seatsOfNew;
    } cases[] = {{2, 1, {}, {2}, 1},          {2, 2, {1}, {}, 1},          {2, 3, {1, 2}, {4}, 1},
                 {2, 5, {1, 2, 3, 4}, {}, 1}, {4, 2, {1}, {3, 4}, 1},      {4, 3, {1, 2, 4}, {5}, 1},
                 {4, 4, {1, 2, 3, 5}, {}, 1}, {4, 5, {1, 2, 3, 4}, {6}, 2}};
    save::PlayerData& data = *PlayerDataMgr::g_playerData;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << c.chapter << " plot " << c.plot);
        data.curChapterID = c.chapter;
        auto& rooms = data.chapterDic[c.chapter].classRoomSaveDic;
        rooms.clear();
        for (int p : c.before) rooms[p] = save::ClassRoomSave(p, save::RoomState::Open);
        rooms[c.plot] = save::ClassRoomSave(c.plot, save::RoomState::WaitOpen);
        ClassRoomMgr::Instance()->UnLockClassRoom(c.plot, c.plot);
        std::vector<int> created;
        for (const auto& [p, r] : rooms)
            if (r.roomState == save::RoomState::WaitOpen) {
                created.push_back(p);
                EXPECT_EQ(r.classRoomID, p);
                EXPECT_EQ(r.unLockSitCount, c.seatsOfNew);
            }
        EXPECT_EQ(created, c.created);
    }
    data.curChapterID = 1;
}

// The dragon room of the last campus splits its seats by side: with 7 in use the left (even seats) takes
// 4 and the right 3.
TEST_F(Lesson, SevenDragonSeatsSplitFourAndThree) {
    PlayerDataMgr::g_playerData->curChapterID = 4;
    ClassRoom* dragons = ClassRoomMgr::FindClassRoom(6);
    ASSERT_NE(dragons, nullptr);
    dragons->maxAiCount = 7;
    auto add = [&](bool left) {
        AILogic* s = Student();
        s->isInLeftSeat_Chapter4 = left;
        dragons->AddAiToList(s);
    };
    for (int i = 0; i < 3; ++i) add(true), add(false);
    EXPECT_FALSE(dragons->IsRoomFull(true));
    EXPECT_TRUE(dragons->IsRoomFull(false));
    add(true);
    EXPECT_TRUE(dragons->IsRoomFull(true));

    // A student let in on a side whose dragons are all taken is sent to the shops and does not stay counted.
    dragons->emptySitArray.fill(false);
    std::vector<int> shops;
    services::ShopRoomMgr::moveToShopHook = [&](AILogic*, int slot) { shops.push_back(slot); };
    AILogic* refused = Student();
    refused->isInClassLeftSide = true;
    const int before = dragons->curAiCount;
    dragons->EnterRoom(refused);
    EXPECT_EQ(dragons->curAiCount, before);
    EXPECT_EQ(std::count(dragons->aiEnterRoomList.begin(), dragons->aiEnterRoomList.end(), refused), 0);
    EXPECT_EQ(run->log().ErrorsWith("进入第6个教室找不到位置"), 1);
    PlayerDataMgr::g_playerData->curChapterID = 1;
}

// A record naming a classroom its chapter's tables lack leaves its plot empty and is not rewritten.
TEST_F(Lesson, AnUnknownClassroomLeavesItsPlotEmpty) {
    save::ClassRoomSave& odd = Record(3);
    odd = save::ClassRoomSave(99, save::RoomState::Open);
    ClassRoomMgr::Instance()->RenderOpenClassRoom(3, odd);
    EXPECT_EQ(run->log().ErrorsWith("教室表中没有该教室：3 99"), 1);
    EXPECT_EQ(odd.classRoomID, 99);
    EXPECT_EQ(odd.roomState, save::RoomState::Open);
    EXPECT_EQ(ClassRoomMgr::FindClassRoom(3)->GetClassRoomViewBind(), nullptr);
}

// After a lesson in chapter 1: plot 7 sends its students to promotion station 2 until plot 8 opens, then
// to classroom 8; a failure leaves. In chapter 4, plot 1 of a campus with two classrooms sends them to the
// shop street.
TEST_F(Lesson, TheWayOnAfterALesson) {
    std::vector<int> toClass;
    ClassRoomMgr::moveToClassRoomHook = [&](int plot, AILogic*) { toClass.push_back(plot); };
    ClassRoom* seven = ClassRoomMgr::FindClassRoom(7);
    ASSERT_NE(seven, nullptr);
    int station = 0;
    EXPECT_TRUE(seven->MoveToPromote_1(station));
    EXPECT_EQ(station, 2);
    Record(8) = save::ClassRoomSave(8, save::RoomState::Open);
    EXPECT_FALSE(seven->MoveToPromote_1(station));
    AILogic* s = Student();
    s->m_studySuccess = true;
    s->studyed = true;
    seven->OnExitRoom(s);
    EXPECT_EQ(toClass, std::vector<int>{8});
    EXPECT_FALSE(s->studyed);

    AILogic* failed = Student();
    failed->m_studySuccess = false;
    seven->OnExitRoom(failed);
    EXPECT_TRUE(failed->studyed);
    EXPECT_EQ(toClass.size(), 1u) << "a failure goes nowhere but out";

    save::PlayerData& data = *PlayerDataMgr::g_playerData;
    data.curChapterID = 4;
    auto& rooms = data.chapterDic[4].classRoomSaveDic;
    rooms[1] = save::ClassRoomSave(1, save::RoomState::Open);
    rooms[2] = save::ClassRoomSave(2, save::RoomState::WaitOpen);
    data.chapterDic[4].shopRoomSaveDic[1];
    data.chapterDic[4].shopRoomSaveDic[1].roomState = save::RoomState::Open;
    std::vector<int> shops;
    services::ShopRoomMgr::moveToShopHook = [&](AILogic*, int slot) { shops.push_back(slot); };
    AILogic* top = Student();
    top->m_studySuccess = true;
    ClassRoomMgr::FindClassRoom(1)->OnExitRoom(top);
    EXPECT_EQ(shops, std::vector<int>{1});
    EXPECT_EQ(toClass.size(), 1u);
    data.curChapterID = 1;
}

}  // namespace
