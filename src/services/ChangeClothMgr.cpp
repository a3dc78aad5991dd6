// The changing room: its lines, doors, countdowns and the way on to classroom 1.
#include "services/ChangeClothMgr.h"

#include <algorithm>
#include <cmath>

#include "core/AssetMgr.h"
#include "core/Random.h"
#include "core/Saturating.h"
#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"
#include "save/PlayerDataMgr.h"
#include "services/CashCheckMgr.h"
#include "services/ServiceHooks.h"
#include "services/ServiceWalks.h"
#include "tables/TableFamilies.h"
#include "ui/UpgradeEff.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/LocalMgr.h"
#include "world/StudentDoors.h"

namespace services {

using save::PlayerDataMgr;
using world::AiDir;
using world::AILogic;
using world::StudyCD_Color;

namespace {

// The guide step as a plain number, so Tick can compare it by order instead of by name.
int guideStep() {
    return static_cast<int>(PlayerDataMgr::GetNowGuidePro());
}

// Null when the save holds no record for room 1, so callers test the result before reading the
// line list.
save::ChangeClothSave* room1() {
    return PlayerDataMgr::GetChangeClothData(1, -1, 0);
}

// A missing record counts as zero lines. Loops bounded by this count therefore never touch a null
// record.
int savedLineCount() {
    const save::ChangeClothSave* room = room1();
    return room ? static_cast<int>(room->changeClothItemSaveList.size()) : 0;
}

// Model a student wears after changing: chapter 2 gives 10021, chapter 3 gives 10031, and chapter
// 1 or another number falls to 10001.
int changedModel(int chapter) {
    switch (chapter) {
        case 2:
            return 10021;
        case 3:
            return 10031;
        default:
            return 10001;
    }
}

}  // namespace

// ---- a changing line
// ---------------------------------------------------------------------------------------

void ChangeClothQueueLine::ReadFields(const engine::Value& f) {
    QueueLineBase::ReadFields(f);
    // The current LockerIndex is passed as the fallback, so it must hold a usable value
    // beforehand. Init and ServiceTime both depend on it, for the rings and for the service time.
    LockerIndex = f.GetInt("LockerIndex", LockerIndex);
}

// Caches the chapter and the scene positions the walks use later. BackOffPos and PlayDoorAnimPos
// are optional children: without one, the point keeps its earlier value. The rail list is rebuilt
// from empty, so a second Init does not double it, and at most two rails are taken.
void ChangeClothQueueLine::Init() {
    m_chapterID = PlayerDataMgr::GetGameChaperId();
    QueueLineBase::Init();
    m_isShowCD = false;
    m_aiLogic = nullptr;
    InitRings(LockerIndex);
    if (engine::Transform* back = transform().Find("BackOffPos")) backOffPoint = back->position();
    if (engine::Transform* door = transform().Find("PlayDoorAnimPos")) playDoorAnimPos = door->position();
    railTranPosArray.clear();
    if (engine::Transform* rails = transform().Find("RailPos"))
        for (int i = 0; i < std::min(2, rails->childCount()); ++i)
            railTranPosArray.push_back(rails->GetChild(i)->position());
}

float ChangeClothQueueLine::ServiceTime() const {
    return ServiceTimeFor(static_cast<float>(PlayerDataMgr::GetLockerEffiency(LockerIndex)));
}

// Begins service for the student at the head. m_recordCD keeps the full length while m_cdTime runs
// down, since the ring needs both. Clearing m_isShake lets the door shake once more for this
// student.
void ChangeClothQueueLine::StartCD(AILogic& student) {
    m_aiLogic = &student;
    m_cdTime = m_recordCD = ServiceTime();
    SetCircleColor(PlayerDataMgr::GetUpSpeedClassRoom(-1) ? StudyCD_Color::Rainbow : StudyCD_Color::Green);
    m_isShowCD = true;
    if (curCD_Obj) curCD_Obj->SetActive(true);
    m_isShake = false;
    PlayDoorAnimation_PartAnima();
}

void ChangeClothQueueLine::Update() {
    Tick(static_cast<float>(engine::Time::deltaTime()));
}

// Runs the countdown and ends the service. The guide pause, the finish and the shake are exclusive
// branches, so one frame takes at most one of them, and a long frame that jumps from above 0.5 s
// to below zero finishes without a shake.
void ChangeClothQueueLine::Tick(float dt) {
    if (m_isShowCD) {
        m_cdTime -= dt;
        // The ring divides by m_recordCD, so a zero length is logged and replaced by 1 before the
        // division.
        if (std::fabs(m_recordCD) < 1e-6f) {
            engine::log::Error("除数为0");
            m_recordCD = 1;
        }
        // The fill grows as time runs out: with a 4 s service and 1 s left it is 1 - 1/4 = 0.75.
        setRingFill(1 - m_cdTime / m_recordCD);
        // During the first guide steps the countdown stops right after it starts and the next
        // guide is called. startGuide stays set, so this line pauses just once, and
        // ContinueGuideCD resumes from the time left.
        if (guideStep() <= 2 && !startGuide) {
            if (const auto& next = Hooks().nextGuide) next();
            startGuide = true;
            m_isShowCD = false;
        } else if (m_cdTime < 0) {
            // Called before the queue moves on, while the guide step that NoviceGuideOver tests is
            // still the one this service ran under.
            NoviceGuideOver();
            CD_QueueOut();
            m_isShowCD = false;
        } else if (m_cdTime < 0.5f && !m_isShake) {
            PlayDoorAnimation_Sharke();
            m_isShake = true;
        }
    }
    // Outside the countdown branch on purpose: patience keeps running while the line has no
    // service going or the guide has paused it.
    CheckAiTimeOut(dt);
}

// Reports the end of the locker room guide once per line. Later services, or services during
// another guide step, return at once.
void ChangeClothQueueLine::NoviceGuideOver() {
    if (PlayerDataMgr::GetNowGuidePro() != save::GuideStep::Guide_lockerRoom || !isFirstGuide) return;
    isFirstGuide = false;
    if (const auto& over = Hooks().lockerRoomGuideOver) over();
}

void ChangeClothQueueLine::ContinueGuideCD() {
    m_isShowCD = true;
}

void ChangeClothQueueLine::PlayDoorAnimation_Open() {
    if (doorAnimations) doorAnimations->Play("open");
}

// The shake is the door's "idle" clip. Chapter 3 adds its particle burst here, half a second
// before the service ends.
void ChangeClothQueueLine::PlayDoorAnimation_Sharke() {
    if (doorAnimations) doorAnimations->Play("idle");
    if (m_chapterID == 3) PlayerDoorPartic_Chapter3();
}

void ChangeClothQueueLine::PlayDoorAnimation_PartAnima() {
    if (doorAnimation_part) doorAnimation_part->Play("idle");
}

void ChangeClothQueueLine::StopDoorAnimation_PartAnima() {
    if (doorAnimation_part) doorAnimation_part->Stop();
}

void ChangeClothQueueLine::PlayZhengQiParticSysa() {
    if (doorZhengQiParticleSystem) doorZhengQiParticleSystem->Play();
}

void ChangeClothQueueLine::PlayerDoorPartic_Chapter3() {
    for (const auto& p : doorParticArray_Chapter3_part)
        if (p) p->Play();
}

// Ends the head's service and advances the line. The student leaves the queue before
// LateMoveInNext starts, so index 0 already means the next student. The desks are called after the
// place has been given up, because a served head there may be waiting for it.
void ChangeClothQueueLine::CD_QueueOut() {
    setRingFill(0);
    if (curCD_Obj) curCD_Obj->SetActive(false);
    // The pointer is taken out and cleared first, so the line no longer refers to a student who is
    // walking away.
    AILogic* ai = m_aiLogic;
    m_aiLogic = nullptr;
    if (ai) {
        ai->LveUp(changedModel(m_chapterID));
        ReMoveAiToQueue(*ai);
        ai->SetAi_Walk();
        // Two walks in a row: first back out of the booth, then along the route to classroom 1.
        // The second starts from the arrival callback of the first.
        ai->MoveToTarget(backOffPoint, [](AILogic* a) {
            WalkRoute(a, "ChangeCloth-MoveToClassRoom",
                      [](AILogic* s) { world::EnterDoor(world::Door::ClassRoom, s, 1); });
        });
    }
    if (isActiveAndEnabled()) StartCoroutine(LateMoveInNext(0));
    if (CashCheckMgr* desks = CashCheckMgr::Instance()) desks->StartCashCheck1();
    PlayZhengQiParticSysa();
    PlayDoorAnimation_Open();
    StopDoorAnimation_PartAnima();
}

// Moves the waiting students up one after another, with a pause before each. The list can shrink
// during a pause, so its size is tested again after every wait and before the student is read. The
// loop index is the student's new place.
engine::Routine ChangeClothQueueLine::LateMoveInNext(int startIndex) {
    if (inQueueAiList.empty()) co_return;
    for (int i = startIndex; i < m_curQueueCount; ++i) {
        co_await engine::WaitForSeconds(leaveWaitForSecond);
        if (inQueueAiList.empty() || i >= static_cast<int>(inQueueAiList.size())) co_return;
        AILogic& student = *inQueueAiList[static_cast<std::size_t>(i)];
        student.StartCountQueueLineTime = false;
        student.SetAi_Walk();
        // The place is captured by value, because the arrival runs long after the loop has moved
        // on.
        auto arrive = [this, i](AILogic* a) {
            a->SetAi_Idle(m_idleDir);
            if (m_isUseQueueLineCD) {
                a->SetQueueIndex(i);
                if (i == 0) {
                    // The head's index becomes -1 once its service begins, so it no longer counts
                    // as standing in a numbered place.
                    a->SetQueueIndex(-1);
                    StartCD(*a);
                }
            }
            // Patience runs at index 4, the fifth place, and nowhere else. A student who moves up
            // from there to index 3 stops counting.
            a->StartCountQueueLineTime = a->GetQueueIndex() == 4;
            if (a->StartCountQueueLineTime) a->QueueLineTime = PlayerDataMgr::GetAIPatience();
        };
        if (student.IsPassLineCheck()) {
            if (i > 0) {
                student.MoveToTarget(GetQueuePos(i), arrive);
            } else {
                // The new head goes by way of the door so that the door opens as it gets there,
                // and then steps into place 0, where service starts.
                student.MoveToTarget(playDoorAnimPos, [this, arrive](AILogic* a) {
                    PlayDoorAnimation_Open();
                    a->MoveToTarget(GetQueuePos(0), arrive);
                });
            }
        } else {
            // A student still short of the check point gets the lower index now and keeps walking
            // there. MoveIn's arrival reads the index from the student, so it uses the updated
            // place.
            student.SetQueueIndex(i);
            student.MoveToTarget(lineCheckPoint, [](AILogic* a) { a->SetIsInQueuePos(true); });
        }
    }
}

void ChangeClothQueueLine::OnAiTimeOut(AILogic& student) {
    student.ShowBubbleBox(world::E_BubbleSituation::E_Locker_TimeOut, -1);
    WalkRoute(&student, "ChangeCloth-MoveOut", [](AILogic* a) { a->MoveToDestroyPos_1(); });
}

void ChangeClothQueueLine::SetRandomCdTime() {
    const float t = static_cast<float>(PlayerDataMgr::GetLockerEffiency(LockerIndex));
    // The upper bound is raised to at least 1, which keeps the range from turning around: a
    // service time of 0.6 s gives the range 1 to 1. m_recordCD is left alone, so the ring can
    // start partly filled.
    m_cdTime = core::Rand().Range(1.0f, std::max(1.0f, t));
}

void ChangeClothQueueLine::SetCdTime_StarUpSpeed() {
    // Shortens a running countdown but never lengthens it: 6 s becomes 1.5 s, while 0.8 s stays.
    // The recorded length is unchanged, so a 6 s ring jumps to 0.75.
    if (m_isShowCD && m_cdTime > 1.5f) m_cdTime = 1.5f;
    SetCircleColor(StudyCD_Color::Rainbow);
}

// ---- a room
// ------------------------------------------------------------------------------------------------

int ChangeCloth::DoorStage(int level) {
    // Fifteen levels make one stage, with a cap of three: levels 0 to 14 give 1, 15 to 29 give 2,
    // and 30 upward give 3.
    return std::min(level / 15 + 1, 3);
}

std::string ChangeCloth::DoorModelName(int stage, int chapter) {
    // Door models are numbered through the chapters in threes: chapter 1 uses door1 to door3, and
    // stage 2 in chapter 3 is 2 + 3 * 2, so door8.
    return "door" + std::to_string(std::min(stage, 3) + 3 * (chapter - 1));
}

// Collects the lines in child order, and that order is the line index used for the save list, the
// anchors and the doors. Reordering the scene children would pair lines with other records. Lines
// are initialised before InitChangeCloth because loading a door reads their rail positions.
void ChangeCloth::Init(int id) {
    m_changeClothID = id;
    changeClothQueueLineArray.clear();
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* line = t.GetChild(i)->gameObject().GetComponent<ChangeClothQueueLine>()) {
            line->Init();
            changeClothQueueLineArray.push_back(line);
        }
    areaCheckVec3 = t.position();
    if (engine::Transform* area = t.Find("AreaCheck")) areaCheckVec3 = area->position();
    InitChangeCloth();
}

void ChangeCloth::InitChangeCloth() {
    const save::ChangeClothSave* room = room1();
    const int saved = savedLineCount();
    if (saved > static_cast<int>(changeClothQueueLineArray.size()))
        engine::log::Info("更衣室: 存档有{}条队列, 场景只有{}条", saved, changeClothQueueLineArray.size());
    // Opens no more lines than both save and scene have: three saved with two in the scene opens
    // two. Later loops index the line array up to this count without another check.
    m_unlockLineCount = std::min(saved, static_cast<int>(changeClothQueueLineArray.size()));
    for (int i = 0; i < m_unlockLineCount; ++i)
        LoadChangeCloth(true, i,
                        DoorStage(room->changeClothItemSaveList[static_cast<std::size_t>(i)].serverTimeLev),
                        true);
}

void ChangeCloth::CheckIsNeedHideOtherModel(int stage) {
    // otherModelObj doubles as the "already hidden" mark, so the scene search stops once the
    // decoration has been found.
    if (PlayerDataMgr::GetGameChaperId() != 2 || stage < 2 || otherModelObj) return;
    if (engine::GameObject* deco = engine::FindObject(
            "ground_scence2/dating/dating_other/dating_other1/dating_other1_zhuangshi", true)) {
        otherModelObj = deco;
        deco->SetActive(false);
    }
}

void ChangeCloth::BindDoorParts(ChangeClothQueueLine& line, engine::Transform& door, int stage) {
    // Each chapter's booths carry their own moving parts at fixed places in the model.
    const int chapter = PlayerDataMgr::GetGameChaperId();
    // Old part pointers are dropped first, as they belong to the previous door model. A stage or
    // chapter without such parts then leaves them empty, and the play methods skip them.
    line.SetDoorAnimation_PartAnima(nullptr);
    line.SetDoorZhengQiParticSys(nullptr);
    line.SetDoorParticArray_Part_Chapter_3({});
    if (chapter == 3) {
        engine::Transform* t = &door;
        // Follows the first child three levels down. A level without children yields null and ends
        // the walk, and no particles are bound.
        for (int depth = 0; t && depth < 3; ++depth) t = t->childCount() > 0 ? t->GetChild(0) : nullptr;
        if (t)
            line.SetDoorParticArray_Part_Chapter_3(
                t->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true));
    } else if (chapter == 2 && stage >= 2) {
        if (door.childCount() > 2)
            line.SetDoorAnimation_PartAnima(door.GetChild(2)->gameObject().GetComponent<engine::Animation>());
        if (door.childCount() > 3 && door.GetChild(3)->childCount() > 0)
            line.SetDoorZhengQiParticSys(
                door.GetChild(3)->GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>());
    }
}

// Places a line's door model for the given stage, replacing the one before. Upgrades pass
// placeRails as false, since the rails already stand from the first load and would be doubled.
void ChangeCloth::LoadChangeCloth(bool placeRails, int lineIndex, int stage, bool /*firstLoad*/) {
    ChangeClothQueueLine* line = GetChangeClothQueueLine(lineIndex);
    if (!line) return;
    CheckIsNeedHideOtherModel(stage);
    core::AssetMgr& assets = core::AssetMgr::Instance();
    if (placeRails && !line->GetRailArray().empty()) {
        for (const glm::vec3& p : line->GetRailArray())
            if (engine::Transform* rail = assets.LoadGameobj("Rail")) {
                rail->SetParent(&transform(), false);
                // Set after the parent, because the stored rail positions were read from the scene
                // with position(), not as local offsets.
                rail->SetPosition(p);
                rail->gameObject().SetActive(true);
            }
        assets.UnloadAsset("Rail", false, true);
    }
    world::LocalMgr* local = world::LocalMgr::Instance();
    engine::Transform* anchor = local ? local->GetChangeClothTrans(lineIndex) : nullptr;
    if (!anchor) return;
    // The previous door is removed before the new one is loaded, so an upgrade swaps the model
    // instead of stacking two at the same anchor.
    if (auto it = changeClothObjDic.find(lineIndex); it != changeClothObjDic.end() && it->second)
        engine::Destroy(it->second.get());
    const std::string name = DoorModelName(stage, PlayerDataMgr::GetGameChaperId());
    engine::Transform* door = assets.LoadGameobj(name);
    if (!door) return;
    door->SetParent(anchor, false);
    door->SetLocalPosition(glm::vec3(0));
    changeClothObjDic[lineIndex] = &door->gameObject();
    line->SetDoorAnimation(door->gameObject().GetComponentInChildren<engine::Animation>(true));
    BindDoorParts(*line, *door, stage);
    assets.UnloadAsset(name, false, true);
}

// Sends a student into the room. Whether there is space and which line is shortest are decided on
// reaching the area check, not at the start, since the queues change during the walk.
void ChangeCloth::MoveIn(AILogic* student) {
    if (!student) return;
    student->SetIsInQueuePos(false);
    student->SetAi_Walk();
    student->MoveToTarget(areaCheckVec3, [this](AILogic* ai) {
        if (m_unlockLineCount <= 0 || IsAllLineFull()) {
            ai->ShowBubbleBox(world::E_BubbleSituation::E_Locker_Full, m_changeClothID);
            return WalkRoute(ai, "ChangeCloth-MoveOut", [](AILogic* a) { a->MoveToDestroyPos_1(); });
        }
        ChangeClothQueueLine* line = GetMinQueueLine();
        // The count before joining is the new zero-based place: two students already queued give
        // place 2. Joining happens before the walk to the line, so students arriving later see the
        // place as taken.
        const int place = line->GetQueueCount();
        ai->SetQueueIndex(place);
        line->AddAiToQueue(*ai);
        ai->MoveToTarget(line->GetLineCheckPoint(), [this, line](AILogic* a) {
            a->SetIsInQueuePos(true);
            // The index is read from the student at this moment rather than taken from `place`,
            // because the line may have moved up during the walk.
            MoveInAndPlayDoorAnimation(line, a, a->GetQueueIndex());
        });
    });
}

// Walks a student to its place. Place 0 passes the door and opens it first; other places are
// reached directly. The arrival reads the index again, and a student who finds itself at 0 starts
// the countdown.
void ChangeCloth::MoveInAndPlayDoorAnimation(ChangeClothQueueLine* line, AILogic* student, int placeIndex) {
    auto arrive = [line](AILogic* a) {
        a->SetAi_Idle(AiDir::Up);
        const int index = a->GetQueueIndex();
        if (index == 4) {
            a->QueueLineTime = PlayerDataMgr::GetAIPatience();
            a->StartCountQueueLineTime = true;
        } else {
            a->StartCountQueueLineTime = false;
        }
        if (index == 0) line->StartCD(*a);
    };
    if (placeIndex > 0) return student->MoveToTarget(line->GetQueuePos(placeIndex), arrive);
    student->MoveToTarget(line->GetDoorAniPos(), [line, arrive](AILogic* a) {
        line->PlayDoorAnimation_Open();
        a->MoveToTarget(line->GetQueuePos(0), arrive);
    });
}

// With no line open the loop does not run and the answer is true, so an empty room counts as full.
bool ChangeCloth::IsAllLineFull() const {
    for (int i = 0; i < m_unlockLineCount; ++i)
        if (!changeClothQueueLineArray[static_cast<std::size_t>(i)]->IsCurLineQueueFull()) return false;
    return true;
}

ChangeClothQueueLine* ChangeCloth::GetChangeClothQueueLine(int index) const {
    if (index < 0 || index >= static_cast<int>(changeClothQueueLineArray.size())) return nullptr;
    return changeClothQueueLineArray[static_cast<std::size_t>(index)];
}

ChangeClothQueueLine* ChangeCloth::GetMinQueueLine() const {
    ChangeClothQueueLine* best = nullptr;
    for (int i = 0; i < m_unlockLineCount; ++i) {
        ChangeClothQueueLine* line = changeClothQueueLineArray[static_cast<std::size_t>(i)];
        // The strict comparison keeps the earlier line on a tie: counts of 3, 2 and 2 choose index
        // 1. The result is null when no line is open, so MoveIn rules that out first.
        if (!best || line->GetQueueCount() < best->GetQueueCount()) best = line;
    }
    return best;
}

// Adds the line to the save and leaves the scene as it is. UnLockOneLine_toModel later opens the
// line for students and loads its door. Three saved lines is the limit.
bool ChangeCloth::UnLockOneLine() {
    if (savedLineCount() > 2) {
        engine::log::Info("更衣室所有队列已经解锁:{}", m_changeClothID);
        return false;
    }
    UpdatePlayerData();
    return true;
}

bool ChangeCloth::IsAllLineUnlock() const {
    return savedLineCount() >= 3;
}

void ChangeCloth::UpdatePlayerData() {
    if (save::ChangeClothSave* room = room1()) room->changeClothItemSaveList.emplace_back();
}

void ChangeCloth::UnLockOneLine_toModel(int lineIndex) {
    const save::ChangeClothSave* room = room1();
    if (!room || lineIndex < 0 || lineIndex >= static_cast<int>(room->changeClothItemSaveList.size())) return;
    // Raising the count is what lets students choose the line; the cap keeps it inside the line
    // array.
    m_unlockLineCount = std::min(m_unlockLineCount + 1, static_cast<int>(changeClothQueueLineArray.size()));
    LoadChangeCloth(
        true, lineIndex,
        DoorStage(room->changeClothItemSaveList[static_cast<std::size_t>(lineIndex)].serverTimeLev), true);
}

// Raises the saved level alone. A changed door appears later through
// UpgradeServerTime_ChangeModel, which needs the old level for comparison.
void ChangeCloth::UpgradeServerTime(int lineIndex) {
    save::ChangeClothSave* room = room1();
    if (!room || lineIndex < 0 || lineIndex >= static_cast<int>(room->changeClothItemSaveList.size())) return;
    auto& line = room->changeClothItemSaveList[static_cast<std::size_t>(lineIndex)];
    if (IsServerLevMax(line.serverTimeLev)) {
        engine::log::Info("更衣室服务等级已经满级:{}", lineIndex);
        return;
    }
    line.serverTimeLev = core::IncSat(line.serverTimeLev);
}

void ChangeCloth::UpgradeServerTime_ChangeModel(int lineIndex, int oldLevel) {
    const save::ChangeClothSave* room = room1();
    if (!room || lineIndex < 0 || lineIndex >= static_cast<int>(room->changeClothItemSaveList.size())) return;
    const int level = room->changeClothItemSaveList[static_cast<std::size_t>(lineIndex)].serverTimeLev;
    // Reloads when the level has crossed a multiple of fifteen: 14 to 15 compares 0 with 1 and
    // reloads, while 15 to 16 compares 1 with 1 and does nothing.
    if (oldLevel / 15 < level / 15) LoadChangeCloth(false, lineIndex, DoorStage(level), false);
}

// Fills the open lines with ready-placed students. A line stops filling when no student can be
// made or it accepts no more. The random time is set after the placing, so it replaces whatever
// countdown the placing began and the lines do not finish together.
void ChangeCloth::AddFakeAi() {
    world::AIGenerator* spawner = world::AIGenerator::Instance();
    for (int i = 0; i < m_unlockLineCount && spawner; ++i) {
        ChangeClothQueueLine* line = changeClothQueueLineArray[static_cast<std::size_t>(i)];
        const int count = core::Rand().Range(2, 5);
        for (int place = 0; place < count; ++place) {
            AILogic* ai = spawner->GeneraOneAI(world::AiInitMoveTaget::None, 0,
                                               world::FakeAi_ModelID::FakeData_ChangeCloth);
            if (!ai || !line->PlaceInLine(*ai)) break;
        }
        line->SetRandomCdTime();
    }
}

// ---- the manager -----------------------------------------------------------------------------------------

void ChangeClothMgr::Init() {
    changeClothArray = gameObject().GetComponentsInChildren<ChangeCloth>(true);
    if (auto* rooms = PlayerDataMgr::GetChangeClothDataList(-1, 0))
        for (const auto& [id, room] : *rooms)
            if (id >= 1 && id <= static_cast<int>(changeClothArray.size()))
                changeClothArray[static_cast<std::size_t>(id - 1)]->Init(id);
}

ChangeCloth* ChangeClothMgr::GetChangeCloth(int roomID) const {
    // The test for lines passes over rooms that were never initialised, which have nothing to
    // serve.
    for (ChangeCloth* room : changeClothArray)
        if (room && room->m_changeClothID == roomID && !room->changeClothQueueLineArray.empty()) return room;
    engine::log::Error("找不到更衣室数据:{}", roomID);
    return nullptr;
}

void ChangeClothMgr::UnLockOneLine(int roomID) {
    ChangeCloth* room = GetChangeCloth(roomID);
    // The stars and the call to the desks follow only when the save really gained a line.
    if (!room || !room->UnLockOneLine()) return;
    if (const auto* row = ChangeClothBasic_DataBase::GetPropertyByID(1, PlayerDataMgr::GetGameChaperId()))
        PlayerDataMgr::SetSchoolStar(row->UnlockAddStar, -1);
    if (CashCheckMgr* desks = CashCheckMgr::Instance()) desks->StartCashCheck1();
}

void ChangeClothMgr::UpgradeServerTime(int lineIndex) {
    if (ChangeCloth* room = GetChangeCloth(1)) room->UpgradeServerTime(lineIndex);
}

// Brings the scene up to date with upgrades made in the panel. New lines are opened first, then
// old and new levels are compared line by line. Stopping at the shorter list leaves out lines that
// have no recorded old level.
void ChangeClothMgr::CloseUIRenderModel(const ui::UpgradeEff& eff) {
    ChangeCloth* room = GetChangeCloth(1);
    const save::ChangeClothSave* record = room1();
    if (!room || !record) return;
    for (int index : eff.UnlockPropId) room->UnLockOneLine_toModel(index);
    for (std::size_t i = 0; i < record->changeClothItemSaveList.size() && i < eff.lockerOldLevel.size();
         ++i) {
        const int old = eff.lockerOldLevel[i];
        if (record->changeClothItemSaveList[i].serverTimeLev > old)
            room->UpgradeServerTime_ChangeModel(int(i), old);
    }
}

// Searches for itself instead of using GetChangeCloth, which would log an error for a room that
// may rightly be absent.
void ChangeClothMgr::MoveIn(int roomID, AILogic* student) {
    ChangeClothMgr* mgr = Instance();
    ChangeCloth* room = nullptr;
    if (mgr)
        for (ChangeCloth* r : mgr->changeClothArray)
            if (r && r->m_changeClothID == roomID && !r->changeClothQueueLineArray.empty()) room = r;
    // Chapter 2's scene has no changing room though its save has one: the student goes on to its class.
    if (!room) {
        if (student) world::EnterDoor(world::Door::ClassRoom, student, 1);
        return;
    }
    room->MoveIn(student);
}

// Without a usable room the answer is false, in step with MoveIn, which then passes students
// straight on to class.
bool ChangeClothMgr::IsAllLineFull() {
    ChangeClothMgr* mgr = Instance();
    if (!mgr) return false;
    for (ChangeCloth* room : mgr->changeClothArray)
        if (room && room->m_changeClothID == 1 && !room->changeClothQueueLineArray.empty())
            return room->IsAllLineFull();
    return false;
}

void ChangeClothMgr::AddFakeAI(int chapter) {
    // Chapter 4 gets no ready-placed students here.
    if (chapter == 4) return;
    ChangeClothMgr* mgr = Instance();
    if (!mgr) return;
    for (ChangeCloth* room : mgr->changeClothArray)
        if (room && room->m_changeClothID == 1 && !room->changeClothQueueLineArray.empty()) room->AddFakeAi();
}

}  // namespace services
