// The reception stand-in.
#include "services/CashCheckMgr.h"

#include <string>

#include "classrooms/ClassRoomMgr.h"
#include "core/Random.h"
#include "engine/time/Time.h"
#include "save/PlayerDataMgr.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/RoadPathMgr.h"

namespace services {

using world::AILogic;

void CashCheckQueueLine::Awake() {
    if (engine::Transform* desk = transform().parent()) {
        const std::string& name = desk->gameObject().name();
        if (auto at = name.rfind('_'); at != std::string::npos) deskID = std::atoi(name.c_str() + at + 1);
    }
    Init();
    CashCheckMgr::lines[deskID] = this;
}

void CashCheckQueueLine::Update() {
    QueueLineBase::Update();
    if (m_isShowCD && m_aiLogic)
        AILogic::SetBarFill(m_aiLogic->greenProgramImg, m_aiLogic->greenCdObj, 1 - m_cdTime / 5);
}

void CashCheckQueueLine::StartCD(AILogic& student) {
    QueueLineBase::StartCD(student);
    student.SetIsFirstQueueAndArrived(true);
    AILogic::SetBarFill(student.greenProgramImg, student.greenCdObj, 0);
    if (engine::GameObject* bar = student.greenCdObj.get()) bar->SetActive(true);
}

void CashCheckQueueLine::CD_QueueOut() {
    AILogic* head = m_aiLogic;
    m_aiLogic = nullptr;
    if (!head || !IsInLine(*head)) return;
    if (engine::GameObject* bar = head->greenCdObj.get()) bar->SetActive(false);
    head->SetIsFirstQueueAndArrived(false);
    HeadLeaves(*head);
    head->SetAi_Walk();
    const int classIndex = head->m_studyClassIndex;
    auto toClass = [classIndex](AILogic* ai) { classrooms::ClassRoomMgr::MoveToClassRoom(classIndex, ai); };
    const world::PointList* way =
        world::RoadPathMgr::Instance()->GetRoute(classIndex <= 4 ? "CashCheckToClass" : "CashCheckToClass2");
    // Served and out of the line, the student goes on even where the scene lacks the way.
    if (!way) return toClass(head);
    head->MoveToTarget(way, toClass);
}

void CashCheckQueueLine::OnAiTimeOut(AILogic& student) {
    student.ShowBubbleBox(world::E_BubbleSituation::E_CashCheck_TimeOut, -1);
    student.SetAi_Walk();
    QueueLineBase::OnAiTimeOut(student);
}

CashCheckQueueLine* CashCheckMgr::GetQueueLine(int deskID) {
    auto it = lines.find(deskID);
    return it == lines.end() ? nullptr : it->second.get();
}

void CashCheckMgr::MoveToCashCheck(int deskID, AILogic* ai) {
    if (moveToCashCheckHook) return moveToCashCheckHook(deskID, ai);
    if (!ai) return;
    auto join = [deskID](AILogic* a) {
        CashCheckQueueLine* line = GetQueueLine(deskID);
        if (!line || !line->JoinQueue(*a)) {
            // A full line turns the newcomer away.
            a->ShowBubbleBox(world::E_BubbleSituation::E_CashCheck_Full, -1);
            a->SetAi_Walk();
            a->MoveToDestroyPos_1();
        }
    };
    // Chapter 4's students have walked in from their side already.
    if (save::PlayerDataMgr::GetGameChaperId() == 4) return join(ai);
    ai->SetAi_Walk();
    const world::PointList* in = world::RoadPathMgr::Instance()->GetRoute("CashCheck-MoveIn");
    if (!in) return join(ai);
    ai->MoveToTarget(in, join);
}

void CashCheckMgr::AddFakeAI(int chapter) {
    if (chapter == 4) return;
    world::AIGenerator* spawner = world::AIGenerator::Instance();
    CashCheckQueueLine* line = GetQueueLine(1);
    if (!spawner || !line) return;
    const int count = core::Rand().Range(2, 5);
    for (int i = 0; i < count; ++i) {
        AILogic* ai =
            spawner->GeneraOneAI(world::AiInitMoveTaget::None, 1, world::FakeAi_ModelID::FakeData_CashCheck);
        if (!ai || !line->PlaceInLine(*ai)) break;
    }
}

}  // namespace services
