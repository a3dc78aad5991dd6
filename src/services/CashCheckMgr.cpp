// Reception desks: the chapter's desks, line choice, turn-away, restart, unlocks, upgrades and fillers.
#include "services/CashCheckMgr.h"

#include <algorithm>

#include "core/AssetMgr.h"
#include "core/Random.h"
#include "core/Saturating.h"
#include "core/UpgradeChecks.h"
#include "engine/log/Log.h"
#include "engine/scene/Value.h"
#include "save/PlayerDataMgr.h"
#include "services/ServiceHooks.h"
#include "services/ServiceWalks.h"
#include "tables/TableFamilies.h"
#include "ui/UpgradeEff.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/BlockMgr.h"

namespace services {

using save::PlayerDataMgr;
using world::AiDir;
using world::AILogic;
using world::E_BubbleSituation;

namespace {

// Runs the reception desks: ties the desk and line records of the save to the desks and lines of
// the scene, and leads students through them. CashCheckMgr finds desks by ID and starts those the
// save holds. An unlock first changes the save; UnLock_RenderModel then raises cashCheckCount, the
// number of lines in use from the front of the array, which line choice and fillers go by. A
// student enters by MoveIn, walks to the area point, and in OnArrivedCheckPoint joins the shortest
// line or is turned away. At the head of a line, StartCD begins the service.
int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

// A desk without a record counts as having no lines, the same as a record with an empty list.
int savedLineCount(int deskID) {
    const auto* list = PlayerDataMgr::GetCashCheckDataList(deskID, -1);
    return list ? static_cast<int>(list->size()) : 0;
}

// Facing at a place, by chapter and desk; None keeps the line's own.
AiDir placeFacing(int chapter, int desk) {
    // Desk 1 has the same facing in all chapters, so the switch below only tells desk 2 from the
    // rest.
    if (desk == 1) return AiDir::Up;
    switch (chapter) {
        case 1:
            return desk == 2 ? AiDir::Left : AiDir::Right;
        case 2:
            return desk == 2 ? AiDir::Up : AiDir::None;
        case 3:
            return desk == 2 ? AiDir::Left : AiDir::None;
        default:
            return AiDir::Up;
    }
}

}  // namespace

void CashCheckBandID::ReadFields(const engine::Value& f) {
    CashCheckID = f.GetInt("CashCheckID", CashCheckID);
}

// ---- a desk
// ------------------------------------------------------------------------------------------------

void CashCheckBase::ReadFields(const engine::Value& f) {
    m_cashCheckID = f.GetInt("m_cashCheckID", m_cashCheckID);
}

// Only direct children are looked at, and their order becomes the line index that is matched with
// the saved list. The list is emptied first, so a repeated Init does not double the lines.
void CashCheckBase::collectLines() {
    CashCheckQueueLineArray.clear();
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* line = t.GetChild(i)->gameObject().GetComponent<CashCheckQueueLine>())
            CashCheckQueueLineArray.push_back(line);
    // Without this child MoveIn sends students to the desk's own position.
    if (engine::Transform* area = t.Find("AreaCheck")) areaCheckPoint = &area->gameObject();
}

// Also called by AddCashCheckData when a desk opens during play. Lines still locked are set up
// too, so a later unlock only has to raise cashCheckCount.
void CashCheckBase::Init() {
    m_chapterID = chapterNow();
    collectLines();
    for (CashCheckQueueLine* line : CashCheckQueueLineArray) {
        line->Init();
        line->SetCashCheck(this);
    }
    const int saved = savedLineCount(m_cashCheckID);
    if (saved > static_cast<int>(CashCheckQueueLineArray.size()))
        engine::log::Info("收银台{}: 存档有{}条队列, 场景只有{}条", m_cashCheckID, saved,
                          CashCheckQueueLineArray.size());
    // A save with more lines than the scene draws opens the lines that exist.
    cashCheckCount = std::min(saved, static_cast<int>(CashCheckQueueLineArray.size()));
}

// Adds the record alone, at service level 1. The line takes no students until UnLock_RenderModel
// has counted it.
void CashCheckBase::UnLockOneLine() {
    if (auto* list = PlayerDataMgr::GetCashCheckDataList(m_cashCheckID, -1)) {
        save::CashCheckItemSave line;
        line.serverTimeLev = 1;
        list->push_back(line);
    }
}

void CashCheckBase::UnLock_RenderModel() {
    cashCheckCount =
        std::min(savedLineCount(m_cashCheckID), static_cast<int>(CashCheckQueueLineArray.size()));
}

void CashCheckBase::UpgradeServerTime(int lineIndex) {
    auto* list = PlayerDataMgr::GetCashCheckDataList(m_cashCheckID, -1);
    if (!list || lineIndex < 0 || lineIndex >= static_cast<int>(list->size())) return;
    auto& line = (*list)[static_cast<std::size_t>(lineIndex)];
    line.serverTimeLev = core::IncSat(line.serverTimeLev);
    // The save is raised before the line refreshes its time, because no level is passed along. A
    // saved line that the scene does not draw still gets its level.
    if (CashCheckQueueLine* line = GetCashCheckQueueLineByIndex(lineIndex)) line->SetCashCheckTime();
}

// Reaches all drawn lines, including those still locked; the searches below stop at
// cashCheckCount.
CashCheckQueueLine* CashCheckBase::GetCashCheckQueueLineByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(CashCheckQueueLineArray.size())) return nullptr;
    return CashCheckQueueLineArray[static_cast<std::size_t>(index)];
}

void CashCheckBase::MoveIn(AILogic* student) {
    if (!student) return;
    const int chapter = chapterNow();
    if (m_cashCheckID == 3 && chapter == 2) return;
    const glm::vec3 area = areaCheckPoint ? areaCheckPoint->transform().position() : transform().position();
    // The callbacks run after MoveIn has returned, so the area is captured by value. The desk is
    // captured by pointer and has to outlive the walk.
    auto toArea = [this, area](AILogic* ai) {
        ai->SetAi_Walk();
        ai->MoveToTarget(area, [this](AILogic* a) { OnArrivedCheckPoint(a); });
    };
    student->SetAi_Walk();
    // Desk 1, and any desk in chapter 4, is reached over the named route first; the other desks
    // are approached directly.
    if (m_cashCheckID == 1 || chapter == 4) return WalkRoute(student, "CashCheck-MoveIn", toArea);
    toArea(student);
}

// With no open line the loop finds nothing against it and the answer is true.
bool CashCheckBase::IsAllLineFull() const {
    for (int i = 0; i < cashCheckCount; ++i)
        if (!CashCheckQueueLineArray[static_cast<std::size_t>(i)]->IsCurLineQueueFull()) return false;
    return true;
}

// Ties go to the earlier line: with counts 2, 1 and 1 the line at index 1 is chosen. The result is
// nullptr only when no line is open.
CashCheckQueueLine* CashCheckBase::GetMinQueueLine() const {
    CashCheckQueueLine* best = nullptr;
    for (int i = 0; i < cashCheckCount; ++i) {
        CashCheckQueueLine* line = CashCheckQueueLineArray[static_cast<std::size_t>(i)];
        if (!best || line->GetQueueCount() < best->GetQueueCount()) best = line;
    }
    return best;
}

CashCheckQueueLine* CashCheckBase::GetMinAndNotInCDQueueLine() const {
    CashCheckQueueLine* best = nullptr;
    for (int i = 0; i < cashCheckCount; ++i) {
        CashCheckQueueLine* line = CashCheckQueueLineArray[static_cast<std::size_t>(i)];
        AILogic* head = line->GetFirstQueueAi();
        // A line qualifies when no countdown is running and its head has already reached the
        // front; otherwise service would start for a student still on the way.
        if (line->IsShowCD() || !head || !head->IsFirstQueueAndArrived()) continue;
        // The busiest waiting line goes first.
        if (!best || line->GetQueueCount() > best->GetQueueCount()) best = line;
    }
    return best;
}

void CashCheckBase::OnArrivedCheckPoint(AILogic* student) {
    // Checking the count here also guarantees that GetMinQueueLine below returns a line.
    if (cashCheckCount <= 0 || IsAllLineFull())
        return MoveToDespawn(student, E_BubbleSituation::E_CashCheck_Full);
    CashCheckQueueLine* line = GetMinQueueLine();
    // Read before the student is added, so it is the number of students ahead: joining a line of
    // two gives index 2.
    student->SetQueueIndex(line->GetQueueCount());
    // The student joins before walking there, so others arriving meanwhile count this place as
    // taken.
    line->AddAiToQueue(*student);
    student->SetAi_Walk();
    student->MoveToTarget(line->GetLineCheckPoint(), [this, line](AILogic* ai) {
        ai->SetIsInQueuePos(true);
        // The index is read again because the queue may have moved up during the walk. It is held
        // within the five standing places: 6 becomes 4, a negative one 0.
        const int place = std::min(ai->GetQueueIndex(), 4);
        ai->MoveToTarget(line->GetQueuePos(std::max(place, 0)), [this, line](AILogic* a) {
            const AiDir facing = placeFacing(m_chapterID, m_cashCheckID);
            if (facing != AiDir::None)
                a->SetAi_Idle(facing);
            else
                a->SetAi_Idle(line->GetAiLineDir());
            const int index = a->GetQueueIndex();
            // Index 4 is the last standing place, and only there does the patience time start to
            // run; the other branches stop it.
            if (index == 4) {
                a->QueueLineTime = PlayerDataMgr::GetAIPatience();
                a->StartCountQueueLineTime = true;
            } else if (index == 0) {
                a->StartCountQueueLineTime = false;
                // GetMinAndNotInCDQueueLine looks for this flag, so from here on
                // CashCehck_1_StartCD may start the line again with this student.
                a->SetIsFirstQueueAndArrived(true);
                line->StartCD(*a);
                // Comes last because it overrides the facing set above for the head alone:
                // placeFacing gives Up for desk 2 in chapter 2, and the head turns Left. In
                // chapter 1 the head at desk 3 turns from Right to Up.
                if (m_chapterID == 2 && m_cashCheckID == 2) a->SetAi_Idle(AiDir::Left);
                if (m_chapterID == 1 && m_cashCheckID == 3) a->SetAi_Idle(AiDir::Up);
            } else {
                a->StartCountQueueLineTime = false;
            }
        });
    });
}

// Shows the reason, then picks the way out by chapter and desk. In chapters 1 and 3 desk 1 leads
// to the first exit and the other desks to the second; in chapter 2 the desks after the first take
// their own route to the first exit. The remaining cases walk to the first exit directly.
void CashCheckBase::MoveToDespawn(AILogic* student, E_BubbleSituation situation) {
    student->ShowBubbleBox(situation, m_cashCheckID);
    student->SetAi_Walk();
    const int chapter = chapterNow();
    auto exit1 = [](AILogic* a) { a->MoveToDestroyPos_1(); };
    auto exit2 = [](AILogic* a) { a->MoveToDestroyPos_2(); };
    if (chapter == 1 || chapter == 3) {
        if (m_cashCheckID == 1) return WalkRoute(student, "CashCheck-MoveOut", exit1);
        if (m_cashCheckID == 2) return WalkRoute(student, "CashCheck2-MoveOut", exit2);
        return WalkRoute(student, "ShopToClass-1-4", exit2);
    }
    if (chapter == 2 && m_cashCheckID != 1)
        return WalkRoute(student, "MoveOutFromCashCheck2-Chapter2", exit1);
    student->MoveToDestroyPos_1();
}

// Starts one line per call, the one with the most students among those ready; further waiting
// lines need further calls.
void CashCheckBase::CashCehck_1_StartCD() {
    CashCheckQueueLine* line = GetMinAndNotInCDQueueLine();
    if (!line) return;
    AILogic* head = line->GetFirstQueueAi();
    if (!head) {
        engine::log::Error("可能引起崩溃");
        return;
    }
    line->StartCD(*head);
}

void CashCheckBase::AddFakeAI() {
    world::AIGenerator* spawner = world::AIGenerator::Instance();
    const int chapter = chapterNow();
    for (int i = 0; i < cashCheckCount; ++i) {
        CashCheckQueueLine* line = CashCheckQueueLineArray[static_cast<std::size_t>(i)];
        const int count = core::Rand().Range(2, 5);
        // The spawner is tested in the loop condition, so without one the lines stay empty but
        // still get their countdown time below.
        for (int place = 0; place < count && spawner; ++place) {
            int room = m_cashCheckID;
            world::StudyType type = world::StudyType::None;
            if (chapter == 2) {
                room = 1;
                type = world::StudyType::Mugua_1;
                // Only desk 1 mixes the two kinds, drawn anew for each student; at the other desks
                // of chapter 2 everybody gets room 1 and Mugua_1.
                if (m_cashCheckID == 1 && core::Rand().Range(1, 3) == 2) {
                    room = 2;
                    type = world::StudyType::Mugua_2;
                }
            }
            AILogic* ai = spawner->GeneraOneAI(world::AiInitMoveTaget::None, room,
                                               world::FakeAi_ModelID::FakeData_CashCheck);
            // Ends the filling of this line only; the next line is still tried.
            if (!ai) break;
            if (chapter == 2) ai->studyType = type;
            if (!line->PlaceInLine(*ai)) break;
            // The same facings as for the head in OnArrivedCheckPoint, repeated because fillers
            // are put in place and never run its arrival callback.
            if (place == 0) {
                if (chapter == 1 && m_cashCheckID == 3) ai->SetAi_Idle(AiDir::Up);
                if (chapter == 2 && m_cashCheckID == 2) ai->SetAi_Idle(AiDir::Left);
            }
        }
        line->SetRandomCdTime();
    }
}

// ---- desk 1 of the chapter-1 hall ------------------------------------------------------------------------

void CashCheck_1_1_01::Init() {
    // Has to come first, as it sets the cashCheckCount that ShowCashCheck goes by.
    CashCheckBase::Init();
    pcObj_Array.clear();
    if (engine::GameObject* pcs = FindAnywhere("dating_pc")) {
        engine::Transform& t = pcs->transform();
        for (int i = 0; i < t.childCount(); ++i) pcObj_Array.emplace_back(&t.GetChild(i)->gameObject());
    } else {
        engine::log::Error("找不到 dating_pc");
    }
    railPosArray.clear();
    if (engine::Transform* rails = transform().Find("RailPos"))
        for (int i = 0; i < rails->childCount(); ++i) railPosArray.push_back(rails->GetChild(i)->position());
    ShowCashCheck();
}

// The base call raises the count, then the display catches up with it.
void CashCheck_1_1_01::UnLock_RenderModel() {
    CashCheckBase::UnLock_RenderModel();
    ShowCashCheck();
}

// Can be called repeatedly: screens are set anew from the count, while curRailCount remembers the
// lines that already have rails, so only the missing ones are added.
void CashCheck_1_1_01::ShowCashCheck() {
    for (std::size_t i = 0; i < pcObj_Array.size(); ++i)
        if (pcObj_Array[i]) pcObj_Array[i]->SetActive(static_cast<int>(i) < cashCheckCount);
    bool added = false;
    core::AssetMgr& assets = core::AssetMgr::Instance();
    auto rail = [&](std::size_t at) {
        // A scene with fewer rail points simply gets fewer rails.
        if (at >= railPosArray.size()) return;
        if (engine::Transform* r = assets.LoadGameobj("Rail")) {
            r->SetParent(&transform(), false);
            r->SetPosition(railPosArray[at]);
            r->gameObject().SetActive(true);
            added = true;
        }
    };
    // The first line needs a rail on both sides, each further line one more. Going from 0 to 3
    // lines places rails 0 to 3; going from 1 to 2 places only rail 2.
    while (curRailCount < cashCheckCount) {
        switch (curRailCount) {
            case 0:
                rail(0);
                rail(1);
                break;
            case 1:
                rail(2);
                break;
            case 2:
                rail(3);
                break;
            case 3:
                rail(4);
                break;
            default:
                break;
        }
        // Raised even when no rail was placed, which ends the loop; a rail that failed to load is
        // not tried again.
        ++curRailCount;
    }
    // Done once after the loop, since several rails may come from the same bundle.
    if (added) assets.UnloadAsset("Rail", false, true);
}

// ---- the manager -----------------------------------------------------------------------------------------

int CashCheckMgr::MaxLineCount(int chapter) {
    switch (chapter) {
        case 1:
            return 3;
        case 2:
            return 4;
        case 3:
        case 4:
            return 5;
        default:
            core::UnlockChapterDebug();
            return 3;
    }
}

// Starts only the desks that the save lists. A desk of the scene without a record stays unprepared
// until AddCashCheckData creates one.
void CashCheckMgr::Init() {
    cashCheckBasArray = gameObject().GetComponentsInChildren<CashCheckBase>(true);
    if (auto* desks = PlayerDataMgr::GetCashCheckDataDic(-1))
        for (const auto& [id, desk] : *desks)
            if (CashCheckBase* d = GetCashCheck(id)) d->Init();
    world::BlockMgr* blocks = world::BlockMgr::Instance();
    auto* desks = PlayerDataMgr::GetCashCheckDataDic(-1);
    // Desks 2 and 3 can open later, so their colliders are set both ways: on with a record, off
    // without. CheckUnLockCashCheck2 turns them on during play.
    for (int id : {2, 3})
        if (blocks) blocks->EnableCashCheckBoxClider(id, desks && desks->contains(id));
}

CashCheckBase* CashCheckMgr::GetCashCheck(int deskID) const {
    for (CashCheckBase* desk : cashCheckBasArray)
        if (desk && desk->m_cashCheckID == deskID) return desk;
    engine::log::Info("找不到收银台数据：{}", deskID);
    return nullptr;
}

// A save with more lines than the chapter allows also counts as complete, so no further line is
// sold.
bool CashCheckMgr::IsAllLineUnlock(int lineCount) const {
    return lineCount >= MaxLineCount(chapterNow());
}

void CashCheckMgr::UnLockOneLine(int deskID) {
    CashCheckBase* desk = GetCashCheck(deskID);
    if (!desk) return;
    if (IsAllLineUnlock(savedLineCount(deskID))) {
        engine::log::Info("当前收银台已经全部解锁");
        return;
    }
    // Only the save changes here; the scene follows when UnLock_RenderModel is called with this
    // desk's ID as buildId. The stars are added only if the table has a row for the desk and
    // chapter, and the line stays unlocked either way.
    desk->UnLockOneLine();
    if (const auto* row = CashCheckBasic_DataBase::GetPropertyByID(deskID, chapterNow()))
        PlayerDataMgr::SetSchoolStar(row->UnlockAddStar, -1);
}

void CashCheckMgr::UnLock_RenderModel(const ui::UpgradeEff& eff) {
    if (CashCheckBase* desk = GetCashCheck(eff.buildId)) desk->UnLock_RenderModel();
}

void CashCheckMgr::UpgradeServerTime(int deskID, int lineIndex) {
    const auto* list = PlayerDataMgr::GetCashCheckDataList(deskID, -1);
    if (!list || lineIndex < 0 || lineIndex >= static_cast<int>(list->size())) return;
    // The level limit is kept here and not in the desk's own method, so upgrades should come
    // through the manager. A line one below kMaxServerLev can still rise once.
    if ((*list)[static_cast<std::size_t>(lineIndex)].serverTimeLev > kMaxServerLev - 1) return;
    if (CashCheckBase* desk = GetCashCheck(deskID)) desk->UpgradeServerTime(lineIndex);
}

// Reacts to exact counts: in chapter 1 the fourth classroom opens desk 2 and the fifth desk 3, in
// chapter 3 the fourth opens desk 2. It must therefore be called at each new classroom; a count
// that is passed over opens nothing.
void CashCheckMgr::CheckUnLockCashCheck2(int classRoomCount) {
    const int chapter = chapterNow();
    int desk = 0;
    if (chapter == 1 && (classRoomCount == 4 || classRoomCount == 5)) desk = classRoomCount == 5 ? 3 : 2;
    if (chapter == 3 && classRoomCount == 4) desk = 2;
    if (desk == 0) return;
    AddCashCheckData(desk);
    if (world::BlockMgr* blocks = world::BlockMgr::Instance()) blocks->EnableCashCheckBoxClider(desk, true);
}

void CashCheckMgr::AddCashCheckData(int deskID) {
    auto* desks = PlayerDataMgr::GetCashCheckDataDic(-1);
    // An existing record is left alone, so a repeated call does not reset its lines.
    if (!desks || desks->contains(deskID)) return;
    (*desks)[deskID] = save::CashCheckSave::New();
    // Follows the new record because Init takes the number of open lines from the save.
    if (CashCheckBase* desk = GetCashCheck(deskID)) desk->Init();
}

void CashCheckMgr::StartCashCheck1() {
    const int chapter = chapterNow();
    const int deskID = chapter == 1 ? 1 : (chapter == 2 || chapter == 3) ? 2 : 0;
    if (deskID == 0) return;
    auto* desks = PlayerDataMgr::GetCashCheckDataDic(-1);
    if (!desks || !desks->contains(deskID)) return;
    if (CashCheckBase* desk = GetCashCheck(deskID)) desk->CashCehck_1_StartCD();
}

// Chooses between desks 2 and 3. Until desk 3 is in the save the answer is 2. If only one of them
// has a free room that one wins; if both or neither do, or the hook is not set, the queues decide.
int CashCheckMgr::GetTargetCashCheckID() const {
    auto* desks = PlayerDataMgr::GetCashCheckDataDic(-1);
    if (!desks || !desks->contains(3)) return 2;
    const auto& freeRoom = Hooks().freeRoomChapter1;
    const bool free2 = freeRoom && freeRoom(2) != -1;
    const bool free3 = freeRoom && freeRoom(3) != -1;
    if (free2 != free3) return free2 ? 2 : 3;
    return GetTargetCashIdByQueueNum();
}

// Compares in three steps: the shorter queue, then the higher service level of the first line,
// then chance. With three students at each desk and levels 2 and 5, desk 3 is chosen. A desk
// without a line counts as an empty queue.
int CashCheckMgr::GetTargetCashIdByQueueNum() const {
    CashCheckQueueLine* line2 = GetQueueLine(2);
    CashCheckQueueLine* line3 = GetQueueLine(3);
    const int q2 = line2 ? line2->GetQueueCount() : 0;
    const int q3 = line3 ? line3->GetQueueCount() : 0;
    if (q2 != q3) return q2 < q3 ? 2 : 3;
    auto level = [](int desk) {
        const auto* list = PlayerDataMgr::GetCashCheckDataList(desk, -1);
        return list && !list->empty() ? list->front().serverTimeLev : 0;
    };
    if (level(2) != level(3)) return level(2) > level(3) ? 2 : 3;
    return core::Rand().Range(1, 3) == 1 ? 2 : 3;
}

void CashCheckMgr::MoveToCashCheck(int deskID, AILogic* ai) {
    // A hook that is set replaces the whole method and receives the arguments unchecked.
    if (moveToCashCheckHook) return moveToCashCheckHook(deskID, ai);
    if (!ai || deskID < 1 || deskID > 3) return;
    CashCheckMgr* mgr = Instance();
    CashCheckBase* desk = mgr ? mgr->GetCashCheck(deskID) : nullptr;
    // A desk the scene or save lacks: the student has nowhere to queue.
    if (!desk) return ai->LeaveStranded("no reception desk");
    desk->MoveIn(ai);
}

void CashCheckMgr::AddFakeAI(int chapter) {
    CashCheckMgr* mgr = Instance();
    auto* desks = PlayerDataMgr::GetCashCheckDataDic(-1);
    if (!mgr || !desks) return;
    // Desks without a record are passed over, so the switch can name desks that are not open yet.
    auto fill = [&](int id) {
        if (!desks->contains(id)) return;
        if (CashCheckBase* desk = mgr->GetCashCheck(id)) desk->AddFakeAI();
    };
    switch (chapter) {
        case 1:
            fill(1);
            // The later desks are filled only once this guide is recorded; in chapter 3 desk 2
            // waits for 10011 in the same way.
            if (PlayerDataMgr::GetHaveWizardGuide(10003)) {
                fill(2);
                fill(3);
            }
            break;
        case 2:
            fill(1);
            fill(2);
            break;
        case 3:
            fill(1);
            if (PlayerDataMgr::GetHaveWizardGuide(10011)) fill(2);
            break;
        default:
            break;
    }
}

// Searches by itself and not through GetCashCheck, so asking for a desk that does not exist
// returns nullptr without a log entry.
CashCheckQueueLine* CashCheckMgr::GetQueueLine(int deskID, int lineIndex) {
    CashCheckMgr* mgr = Instance();
    if (!mgr) return nullptr;
    for (CashCheckBase* desk : mgr->cashCheckBasArray)
        if (desk && desk->m_cashCheckID == deskID) return desk->GetCashCheckQueueLineByIndex(lineIndex);
    return nullptr;
}

}  // namespace services
