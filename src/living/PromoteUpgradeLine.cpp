// The promotion ring (countdown, roll, reward, leavers) and the station's queue.
#include "living/PromoteUpgradeLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GlobeMath.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "living/FruitSkillMgr.h"
#include "living/Promote.h"
#include "living/PromoteMgr.h"
#include "save/PlayerData.h"
#include "save/PlayerDataMgr.h"
#include "services/CashCheckMgr.h"
#include "tables/TableFamilies.h"
#include "ui/E_GuidePoint.h"
#include "ui/EffectMgr.h"
#include "ui/MusicSup.h"
#include "world/AILogic.h"
#include "world/RoadPathMgr.h"

namespace living {

using save::PlayerDataMgr;
using world::AILogic;
using world::E_BubbleSituation;

namespace {

// Runs a station's ring of students from entry to exit and refills it from the queue.
// EnterToPromote gives a student a place; arrival on place 0 starts the countdown that Tick runs
// down. PlayPromoteEffect then rolls and pays, and after a wait OnEffectFinished splits the ring
// into promoted, failed and kept students and calls PromoteQueueLine to fill free places. The
// roll's outcomes pass between those two steps in isFinished and succeedIdArr, indexed by position
// in AiList, so entries there must not be removed or reordered during the wait.
bool aboutZero(float v) {
    return std::fabs(v) < 1e-6f;
}

// Without a station the id is 0, which matches neither the station 1 nor the station 2 branches
// below.
int stationId(const Promote* p) {
    return p ? p->m_promoteID : 0;
}

// A missing route ends in LeaveStranded and `next` never runs, so whatever the caller chained
// after the walk is skipped.
void walkRoute(AILogic* s, const char* route, world::AiAction next) {
    const world::PointList* list = world::RoadPathMgr::Instance()->GetRoute(route);
    if (!list) return s->LeaveStranded("a promotion route is missing");
    s->SetAi_Walk();
    s->MoveToTarget(list, std::move(next));
}

}  // namespace

PromoteUpgradeLine::PromoteUpgradeLine() {
    AiList.reserve(kMaxPlaces);
    leftAiLogicList.reserve(kMaxPlaces);
    promotedSuccessAiList.reserve(kMaxPlaces);
    promotedFailAiList.reserve(kMaxPlaces);
    // -1 marks a place whose student was not promoted.
    succeedIdArr.fill(-1);
}

void PromoteUpgradeLine::SetPromoteBase(Promote* promoteBase, int promoteLevel) {
    m_chapterID = PlayerDataMgr::GetGameChaperId();
    // Must precede InitPromoteTime, which looks up the countdown length by this station's id.
    m_promote = promoteBase;
    if (engine::Transform* circle = transform().Find("Circle")) {
        circlrObj = &circle->gameObject();
        circlrImg = circlrObj->GetComponentInChildren<engine::Image>(true);
    }
    HideCircle();
    InitPromoteTime();
    ClearAiList();
    // The level is used directly as the number of places in the ring: level 3 admits three
    // students.
    m_maxAiCount = promoteLevel;
    waitEffectFinishTime = 1;
    InitPointArray();
}

void PromoteUpgradeLine::InitPointArray() {
    engine::Transform& t = transform();
    int k = 0;
    for (int i = 0; i < t.childCount() && k < kMaxPlaces; ++i) {
        // rfind with position 0 matches only at the start of the name. k counts the layouts found,
        // not the children, so the first layout serves one place, the second two, and so on in
        // child order.
        engine::Transform* layout = t.GetChild(i);
        // The circle and the effect anchor sit beside the five layouts.
        if (layout->gameObject().name().rfind("Layout_", 0) != 0) continue;
        auto& points = level_points[static_cast<std::size_t>(k++)];
        points.clear();
        // Positions are copied once, so moving a layout later has no effect until this runs again.
        for (int j = 0; j < layout->childCount(); ++j) points.push_back(layout->GetChild(j)->position());
    }
}

float PromoteUpgradeLine::CutRemaining(float remaining, float newLength) {
    // A remainder above the new length becomes that length: 10 against 8 gives 10 - 2 = 8. One
    // below it loses the difference: 5 against 8 gives 2, and 3 against 8 is held at 0.
    return std::max(0.0f, remaining - std::fabs(remaining - newLength));
}

void PromoteUpgradeLine::InitPromoteTime() {
    const float T = FruitSkillMgr::Instance().GetPromoteTime(stationId(m_promote));
    cur_promoteTime = T;
    recordPromoteTime = CutRemaining(recordPromoteTime, T);
    // Tick divides by this length, so zero is replaced by one second. The cut above still used the
    // real zero.
    if (aboutZero(T)) cur_promoteTime = 1;
}

glm::vec3 PromoteUpgradeLine::PlacePos(int index) const {
    // More places than layouts: the largest layout serves (the tables keep at most five places).
    const int places = std::clamp(m_maxAiCount, 1, kMaxPlaces);
    // Layouts are chosen by capacity, not by how many students are present: three places use index
    // 2, even with one student inside.
    const auto& points = level_points[static_cast<std::size_t>(places - 1)];
    if (points.empty()) return m_promote ? m_promote->GetPromoteStepPos() : transform().position();
    return points[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(points.size()) - 1))];
}

void PromoteUpgradeLine::EnterToPromote(AILogic* aiLogic) {
    // The place is the count before AddAiToList raises it, so with two students inside the
    // newcomer gets place 2. Swapping the two calls would leave place 0 empty, and no countdown
    // would start.
    aiLogic->m_promoteIndex = m_curAiCount;
    aiLogic->m_isPassedPromoteStep = false;
    AddAiToList(aiLogic);
    engine::log::Info("{}: enters the ring of promotion station {}, place {}", aiLogic->name(),
                      stationId(m_promote), aiLogic->m_promoteIndex);
    aiLogic->SetAi_Walk();
    const glm::vec3 step = m_promote ? m_promote->GetPromoteStepPos() : transform().position();
    aiLogic->MoveToTarget(step, [this](AILogic* ai) {
        OnArrivedStep(ai);
        // The place is read on reaching the step, not on entry. OnEffectFinished may have
        // renumbered the student during the walk, and this picks up the new place.
        ai->MoveToTarget(PlacePos(ai->m_promoteIndex), [this](AILogic* a) { OnArrivedPos(a); });
    });
}

void PromoteUpgradeLine::AddAiToList(AILogic* aiLogic) {
    AiList.push_back(aiLogic);
    m_curAiCount = static_cast<int>(AiList.size());
}

void PromoteUpgradeLine::ClearAiList() {
    AiList.clear();
    m_curAiCount = 0;
}

// Uses the ring image when there is one, otherwise stretches the "Program" bar along x. Only the
// bar is clamped here; the image receives the value as it is.
void PromoteUpgradeLine::setFill(float fill) {
    if (circlrImg) {
        circlrImg->fillAmount = fill;
        return;
    }
    if (!circlrObj) return;
    if (engine::Transform* bar = circlrObj->transform().Find("Program")) {
        glm::vec3 s = bar->localScale();
        s.x = std::clamp(fill, 0.0f, 1.0f);
        bar->SetLocalScale(s);
    }
}

void PromoteUpgradeLine::ShowCircle() {
    setFill(0);
    if (circlrObj) circlrObj->SetActive(true);
}

void PromoteUpgradeLine::HideCircle() {
    if (circlrObj) circlrObj->SetActive(false);
}

void PromoteUpgradeLine::OnArrivedStep(AILogic* aiLogic) {
    // Holds back the roll while a student walks from the step to a place; OnArrivedPos releases
    // it. The flag is shared by the whole ring.
    needWait = true;
    aiLogic->m_isPassedPromoteStep = true;
}

void PromoteUpgradeLine::OnArrivedPos(AILogic* aiLogic) {
    needWait = false;
    // Only place 0 starts the countdown, at full length. Students arriving on other places join
    // the one already running.
    if (aiLogic->m_promoteIndex == 0) {
        startPromote = true;
        recordPromoteTime = cur_promoteTime;
        ShowCircle();
    }
    if (m_promote) m_promote->ShowPromote4_Effect(true);
    aiLogic->SetAi_Idle(world::AiDir::Up);
}

void PromoteUpgradeLine::Update() {
    Tick(static_cast<float>(engine::Time::deltaTime()));
}

void PromoteUpgradeLine::Tick(float dt) {
    if (!startPromote) return;
    recordPromoteTime -= dt;
    if (aboutZero(cur_promoteTime)) cur_promoteTime = 1;
    // With a length of 10 and 4 seconds left the fill is 0.6. While needWait delays the roll the
    // remainder goes below zero and the value passes 1.
    setFill(1 - recordPromoteTime / cur_promoteTime);
    if (recordPromoteTime < 0 && !needWait) {
        // Cleared before the effect begins, so one countdown gives one roll; the next needs
        // another arrival on place 0.
        startPromote = false;
        if (isActiveAndEnabled()) StartCoroutine(LatePlayPromoteEffect());
        HideCircle();
    }
}

// The wait lets the effect play before the students change or leave. Students may still enter
// during it: they carry no roll mark and are kept.
engine::Routine PromoteUpgradeLine::LatePlayPromoteEffect() {
    PlayPromoteEffect();
    co_await engine::WaitForSeconds(waitEffectFinishTime);
    OnEffectFinished();
}

// The bonuses add up and do not multiply. With d 20 and c 50 the factor is 1.7; with a ranking
// bonus a of 30 as well it is 2.0.
float PromoteUpgradeLine::RewardFactor(float d, float c, float a, bool ranking) {
    if (ranking) return c / 100.0f + (d / 100.0f + (a / 100.0f + 1.0f));
    return (d / 100.0f + 1.0f) + c / 100.0f;
}

void PromoteUpgradeLine::ScaleReward(const save::BigInteger& fee, std::int32_t exp, float factor,
                                     bool divination, save::BigInteger& money, std::int32_t& e) {
    money = core::Multiplication(fee, factor);
    // The fraction is cut off: 7 experience at factor 1.1 is 7.7 and becomes 7. With divination
    // active that equals the base, so it is raised to 8 and the bonus stays visible.
    e = static_cast<std::int32_t>(factor * static_cast<float>(exp));
    if (divination) {
        if (money == fee) money = fee + 1;
        if (e == exp) e = exp + 1;
    }
}

void PromoteUpgradeLine::PlayPromoteEffect() {
    succeedIdArr.fill(-1);
    isOnePromoted = false;
    int n = 0;
    const int id = stationId(m_promote);
    for (int j = 0; j < m_curAiCount && j < kMaxPlaces; ++j) {
        AILogic* s = AiList[static_cast<std::size_t>(j)];
        // A student who has not passed the step is not rolled. The mark below stays false, and
        // OnEffectFinished keeps that student for the next round.
        if (!s || !s->m_isPassedPromoteStep) continue;
        s->m_caculatePromoteRate = true;
        int newId = -1;
        // The seat's parity picks the kind of roll: seat 4 passes true for fireMagician, seat 5
        // false.
        if (PromoteMgr::GetPromoteIsSucceed(id, s->m_modelID, s->m_sitIndex % 2 == 0, newId)) {
            isOnePromoted = true;
            isFinished[static_cast<std::size_t>(j)] = true;
            ++n;
            succeedIdArr[static_cast<std::size_t>(j)] = newId;
        } else {
            isFinished[static_cast<std::size_t>(j)] = false;
            succeedIdArr[static_cast<std::size_t>(j)] = -1;
        }
    }
    engine::log::Info("promotion station {}: {} promoted of {} in the ring", id, n, m_curAiCount);
    // Looked up once and kept. "EffAnchor" takes precedence over the first child's first child
    // when both exist.
    if (!effParentTrans) {
        engine::Transform* first = transform().GetChild(0);
        effParentTrans = first ? first->GetChild(0) : nullptr;
        if (engine::Transform* anchor = transform().Find("EffAnchor")) effParentTrans = anchor;
    }
    // With nobody promoted there is no effect and no reward; the failures are handled later in
    // OnEffectFinished.
    if (!isOnePromoted) return;
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    if (m_chapterID == 3 && id == 2) {
        if (m_promote) m_promote->PlayChapter3_Promote_2_Eff();
    } else if (effects) {
        effects->PlayPromoteEff(id, effParentTrans);
    }
    float d = 0;
    PlayerDataMgr::GetDailyDicinationProb(save::DivinationType::ZB_Promote, d);
    float c = 0;
    if (auto* ads = PlayerDataMgr::GetAllTouchAdSaveList(-1)) {
        auto it = ads->find(save::TouchAdType::T_SchoolCelebration);
        // The celebration counts only while its state is inProgress; a saved entry in another
        // state adds nothing.
        if (it != ads->end() && it->second.touchAdState == save::TouchAdState::inProgress)
            c = it->second.AddRevenue_f;
    }
    float a = 0;
    bool ranking = false;
    if (save::PlayerData* data = PlayerDataMgr::g_playerData.get())
        if (data->chapterDic.size() > 1 && data->wizardTower_RankingSave &&
            data->wizardTower_RankingSave->specAward_All_DownTime > 0) {
            ranking = true;
            a = data->wizardTower_RankingSave->RewardProb_f;
        }
    const float factor = RewardFactor(d, c, a, ranking);
    // The fee is per promoted student: 100 with three promoted gives 300 before the factor.
    const save::BigInteger fee = FruitSkillMgr::Instance().GetPromoteFree(id) * n;
    const std::int32_t exp = FruitSkillMgr::Instance().GetPromoteExp(id);
    save::BigInteger money;
    std::int32_t e = 0;
    ScaleReward(fee, exp, factor, d > 0, money, e);
    const std::vector<std::int32_t> ids(succeedIdArr.begin(), succeedIdArr.end());
    engine::Transform* circle = circlrObj ? &circlrObj->transform() : &transform();
    // Chapters 3 and 4 pay in chips whatever the table says; the others do so only with award type
    // 1 and otherwise show the experience amount.
    const bool chips = m_chapterID == 3 || m_chapterID == 4 || AppConst_Data::DataArray.promoteAwardType == 1;
    if (!effects) return;
    if (chips) {
        // Wizard chips are 32-bit: a larger reward pays the most they hold.
        money = std::min(money, save::BigInteger(std::numeric_limits<std::int32_t>::max()));
        effects->PlayPromoteGoldEff(id, circle, money, true, ids);
        if (ui::MusicSup* sound = ui::MusicSup::Instance()) {
            if (id == 1) sound->Play3DEffect(ui::E_GuidePoint::E_ADVANCED_1, "getgold");
            if (id == 2) sound->Play3DEffect(ui::E_GuidePoint::E_ADVANCED_2, "getgold");
        }
    } else {
        effects->PlayPromoteGoldEff(id, circle, e, false, ids);
    }
}

void PromoteUpgradeLine::OnEffectFinished() {
    if (m_promote) m_promote->ShowPromote4_Effect(false);
    promotedSuccessAiList.clear();
    promotedFailAiList.clear();
    leftAiLogicList.clear();
    for (int i = 0; i < m_curAiCount; ++i) {
        AILogic* s = AiList[static_cast<std::size_t>(i)];
        const std::size_t k = static_cast<std::size_t>(std::min(i, kMaxPlaces - 1));
        if (!s) continue;
        // No roll mark means the student was still on the way to the step or entered during the
        // effect, so this is neither success nor failure.
        if (!s->m_caculatePromoteRate) {
            isFinished[k] = false;
            leftAiLogicList.push_back(s);
        } else if (isFinished[k]) {
            s->LveUp(succeedIdArr[k]);
            promotedSuccessAiList.push_back(s);
        } else {
            s->PlayPromoteFailUI();
            promotedFailAiList.push_back(s);
        }
        // Both marks are reset here, or the next round would take this round's outcome for a new
        // one.
        s->m_caculatePromoteRate = false;
        isFinished[k] = false;
        s->DesawnFireOrIce();
    }
    // The k kept students take places k - 1 - j in list order: the same places as m - 1 - i when they are
    // the last ones in the ring, and never a gap at place 0, whose arrival starts the next countdown.
    const int kept = static_cast<int>(leftAiLogicList.size());
    for (int j = 0; j < kept; ++j) {
        AILogic* s = leftAiLogicList[static_cast<std::size_t>(j)];
        // Three kept students get places 2, 1 and 0 in list order.
        s->m_promoteIndex = KeptPlace(kept, j);
        // One already standing on its new place starts the countdown itself; the others start it on arrival.
        if (s->m_isPassedPromoteStep)
            s->MoveToTarget(PlacePos(s->m_promoteIndex), [this](AILogic* a) { OnArrivedPos(a); });
    }
    if (isActiveAndEnabled()) {
        StartCoroutine(MoveInOneByOne());
        StartCoroutine(MoveOutOneByOne());
    }
    const std::vector<AILogic*> stay = leftAiLogicList;
    // The list is rebuilt from the kept students alone, which also corrects m_curAiCount. This
    // must come before PromoteQueueOut, as LateMoveIn works out the free places from that count.
    ClearAiList();
    for (AILogic* s : stay) AddAiToList(s);
    if (m_promote && m_promote->promoteQueueLine) m_promote->promoteQueueLine->PromoteQueueOut();
}

engine::Routine PromoteUpgradeLine::MoveInOneByOne() {
    // A copy, because the coroutine waits between students and the next OnEffectFinished clears
    // the member list.
    const std::vector<AILogic*> leavers = promotedSuccessAiList;
    const int id = stationId(m_promote);
    for (AILogic* s : leavers) {
        s->ShowBubbleBox(E_BubbleSituation::E_Stage_PromoteSuc, id);
        if (id == 2) {
            MoveToDespawnPos(s);
        } else if (id == 1) {
            // From station 1 a promoted student goes straight back in chapter 4; in other chapters
            // the way leads past a cash desk.
            if (m_chapterID == 4) {
                s->SetAi_Walk();
                s->MoveBackToDestroyPosFromPromote(1);
            } else {
                MoveToCashCheck2(s);
            }
        }
        co_await engine::WaitForSeconds(moveOutWaitForSecond);
    }
}

engine::Routine PromoteUpgradeLine::MoveOutOneByOne() {
    const std::vector<AILogic*> leavers = promotedFailAiList;
    const int id = stationId(m_promote);
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    for (AILogic* s : leavers) {
        s->ShowBubbleBox(E_BubbleSituation::E_Stage_Fail, id);
        if (effects) effects->PlayFailEff(&s->transform());
        // Gives the fail effect and the bubble half a second before the student walks off. The
        // wait is per student, so they leave one after another.
        co_await engine::WaitForSeconds(0.5);
        if (id == 1) {
            s->SetAi_Walk();
            s->MoveBackToDestroyPosFromPromote(1);
        } else {
            // Station 2 and any later one: a failed student goes home.
            s->backReason = world::BackReason::PromoteFail;
            s->SetAiMoveTarget(world::AiMoveTaget::Despwan, 0);
            MoveToDespawnPos(s);
        }
    }
}

void PromoteUpgradeLine::MoveToDespawnPos(AILogic* aiLogic) {
    aiLogic->SetAi_Walk();
    aiLogic->MoveBackToDestroyPosFromPromote(stationId(m_promote));
}

void PromoteUpgradeLine::MoveToCashCheck2(AILogic* aiLogic) {
    services::CashCheckMgr* desks = services::CashCheckMgr::Instance();
    // Without a desk manager desk 2 is assumed. Only desk 3 takes the right-hand route; the left
    // one needs a second leg, "CashCheck2-MoveIn", before the student reaches the desk.
    const int desk = desks ? desks->GetTargetCashCheckID() : 2;
    if (desk == 3) {
        walkRoute(aiLogic, "Promote-MoveForward-2-Right",
                  [](AILogic* s) { services::CashCheckMgr::MoveToCashCheck(3, s); });
    } else {
        walkRoute(aiLogic, "Promote-MoveForward-2-Left", [](AILogic* a) {
            walkRoute(a, "CashCheck2-MoveIn",
                      [](AILogic* s) { services::CashCheckMgr::MoveToCashCheck(2, s); });
        });
    }
}

// ---- the queue
// ---------------------------------------------------------------------------------------------

glm::vec3 PromoteQueueLine::GetLinePos(bool fromClassRoom) const {
    // The lower point serves only students who do not come from a classroom, and only if the scene
    // has one.
    if (fromClassRoom || !m_linePoint_Down) return lineCheckPoint;
    return m_linePoint_Down->position();
}

void PromoteQueueLine::Update() {
    CheckAiTimeOut(static_cast<float>(engine::Time::deltaTime()));
}

void PromoteQueueLine::OnAiTimeOut(AILogic& aiLogic) {
    const int id = stationId(m_promoteBase);
    aiLogic.ShowBubbleBox(E_BubbleSituation::E_Stage_TimeOut, id);
    aiLogic.backReason = world::BackReason::QueueFull;
    aiLogic.DesawnFireOrIce();
    aiLogic.SetAi_Walk();
    aiLogic.MoveBackToDestroyPosFromPromote(id);
}

void PromoteQueueLine::PromoteQueueOut() {
    if (m_curQueueCount > 0 && isActiveAndEnabled()) StartCoroutine(LateMoveIn());
}

engine::Routine PromoteQueueLine::LateMoveIn() {
    PromoteUpgradeLine* ring = m_promoteBase ? m_promoteBase->promoteUpgradeLine : nullptr;
    if (!ring) co_return;
    // Capacity 3 with one student inside lets two in. A full ring gives 0 and the loop below picks
    // nobody.
    const int k = ring->m_maxAiCount - ring->m_curAiCount;
    moveInPromoteAiList.clear();
    for (int i = 0; i < k && i < static_cast<int>(inQueueAiList.size()); ++i)
        moveInPromoteAiList.push_back(inQueueAiList[static_cast<std::size_t>(i)]);
    // The movers are fixed before the first one goes: ReMoveAiToQueue changes the queue during the
    // loop, and another call may refill the member list while this one waits.
    const std::vector<AILogic*> movers = moveInPromoteAiList;
    for (AILogic* s : movers) {
        s->StartCountQueueLineTime = false;
        // Entering raises the ring's count at once, so the next mover gets the following place
        // although this one is still walking.
        ring->EnterToPromote(s);
        ReMoveAiToQueue(*s);
        StartCoroutine(LateMoveInNext(0));
        co_await engine::WaitForSeconds(leaveWaitForSecond);
    }
}

}  // namespace living
