// A promotion station: model by level, check points and the routing of arriving students.
#include "living/Promote.h"

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/Saturating.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "living/PromoteUpgradeLine.h"
#include "save/PlayerDataMgr.h"
#include "world/AILogic.h"

namespace living {

using world::AILogic;
using world::E_BubbleSituation;

namespace {

int chapterNow() {
    return save::PlayerDataMgr::GetGameChaperId();
}

std::vector<engine::ParticleSystem*> particlesOf(engine::Transform* t) {
    if (!t) return {};
    return t->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
}

// Where chapter 4's station 1 model sits by level; the template's own place for other levels.
bool chapter4Position(int level, glm::vec3& out) {
    static constexpr glm::vec3 kPos[5] = {{0.0489f, 2.89f, -0.74f},
                                          {0.14f, 2.896f, -1.48f},
                                          {0.7f, 3.62f, -1.99f},
                                          {0.7f, 3.83f, -2.0f},
                                          {0.49f, 3.83f, -0.68f}};
    // On false `out` is not written, so the caller must test the result before using it;
    // ShowPromote then keeps the zero position it set earlier.
    if (level < 1 || level > 5) return false;
    out = kPos[level - 1];
    return true;
}

}  // namespace

void Promote::ReadFields(const engine::Value& fields) {
    // The current value serves as the default, so a station without this field keeps id 1.
    m_promoteID = fields.GetInt("m_promoteID", m_promoteID);
}

void Promote::Awake() {
    FindParts();
}

void Promote::FindParts() {
    engine::Transform& t = transform();
    if (engine::Transform* q = t.Find("QueueLine"))
        promoteQueueLine = q->gameObject().GetComponent<PromoteQueueLine>();
    if (engine::Transform* r = t.Find("UpgradeLine"))
        promoteUpgradeLine = r->gameObject().GetComponent<PromoteUpgradeLine>();
    promoteStepTrans = t.Find("Step");
    promoteInsTrans = t.Find("InsTrans");
    areaCheckTrans_Right = t.Find("AreaCheck_Right");
    areaCheckTrans_Down = t.Find("AreaCheck_Down");
    // The lower queue point is a child of the station and not of the queue object, so the station
    // has to hand it over.
    if (promoteQueueLine) promoteQueueLine->m_linePoint_Down = t.Find("QueueDown");
}

void Promote::InitInsideData(int promoteLevel) {
    // Covers a call that comes before Awake has found the children, or after a search that missed
    // one of the two lines.
    if (!promoteQueueLine || !promoteUpgradeLine) FindParts();
    if (promoteQueueLine) {
        promoteQueueLine->Init();
        promoteQueueLine->m_promoteBase = this;
    }
    if (promoteUpgradeLine) promoteUpgradeLine->SetPromoteBase(this, promoteLevel);
}

// Builds names such as Promote_2_3_Chapter1 for station 2 at level 3 in chapter 1. The reference
// points to one buffer per station, so the next call overwrites the text.
const std::string& Promote::GetPromoteAbName(int promoteLevel) {
    promoteAbNameBuilder.clear();
    fmt::format_to(std::back_inserter(promoteAbNameBuilder), "Promote_{}_{}_Chapter{}", m_promoteID,
                   promoteLevel, chapterNow());
    return promoteAbNameBuilder;
}

// Only adds a model and does not remove the one before; ClooseUIRenderModel clears the old one
// first when a station is redrawn.
void Promote::ShowPromote(int promoteLevel) {
    if (!promoteInsTrans) return;
    engine::Transform* model = core::AssetMgr::Instance().LoadGameobj(GetPromoteAbName(promoteLevel));
    if (!model) return;
    promoteIns = model;
    // The cached light is a child of the previous model, so it is forgotten here and looked up
    // again in the new one on demand.
    promote4_LightEffect = nullptr;
    model->SetParent(promoteInsTrans, false);
    model->SetLocalPosition(glm::vec3(0.0f));
    switch (chapterNow()) {
        case 1:
            if (m_promoteID != 1) model->SetLocalPosition({0.38f, -0.07f, 1.365f});
            promotEffArray = particlesOf(model);
            // A new model has to match the ring's state: if a promotion is running, the effects
            // start at once, otherwise they are switched off.
            ShowPromote4_Effect(promoteUpgradeLine && promoteUpgradeLine->startPromote);
            break;
        case 3:
            if (m_promoteID == 1) {
                promotEffArray = particlesOf(model);
                break;
            }
            model->SetLocalPosition({0.046f, 0.0f, -3.198f});
            promotAnim = model->gameObject().GetComponentInChildren<engine::Animation>(true);
            // Collected before the success effect is attached below. In the other order its
            // particles would join this list and play along with the running effect.
            promotEffArray = particlesOf(model);
            // The success effect becomes a child of the model, so it goes when the model is
            // destroyed. Its particles stay in a list of their own for PlayChapter3_Promote_2_Eff.
            if (engine::Transform* succ = core::AssetMgr::Instance().LoadGameobj("Promote_Succ_Chapte3")) {
                chapter3_Promote_2_ParticArray = particlesOf(succ);
                succ->SetParent(model, false);
                succ->SetLocalPosition(glm::vec3(0.0f));
            }
            break;
        case 4: {
            if (m_promoteID != 1) break;
            glm::vec3 p;
            if (chapter4Position(promoteLevel, p)) model->SetLocalPosition(p);
            promotEffArray = particlesOf(model);
            break;
        }
        default:
            break;
    }
}

// Switches the station's running effects together: the particles in the list, a light in chapter 1
// at station 2, and the idle animation in chapter 3 at station 2.
void Promote::ShowPromote4_Effect(bool show) {
    const int chapter = chapterNow();
    if (chapter == 1 && m_promoteID == 2 && promoteIns) {
        // The light is found by position as the model's second child, so the order of children in
        // that model matters.
        if (!promote4_LightEffect) promote4_LightEffect = promoteIns->GetChild(1);
        if (promote4_LightEffect) promote4_LightEffect->gameObject().SetActive(show);
    }
    const bool animated = chapter == 3 && m_promoteID == 2 && promotAnim;
    for (engine::ParticleSystem* p : promotEffArray) {
        if (!p) continue;
        if (show)
            p->Play(true);
        else
            p->Stop(true);
    }
    if (animated) {
        if (show)
            promotAnim->Play("idle");
        else
            promotAnim->Stop();
    }
}

void Promote::PlayChapter3_Promote_2_Eff() {
    for (engine::ParticleSystem* p : chapter3_Promote_2_ParticArray)
        if (p) p->Play(true);
}

// `count` becomes the ring's number of places, while the level of the new model is read from the
// save. The save must therefore be raised before this call. Without a record the station is left
// with no model.
void Promote::ClooseUIRenderModel(int count) {
    if (promoteUpgradeLine) promoteUpgradeLine->m_maxAiCount = count;
    core::GlobeFunction::DestroyFirstChildIfExists(promoteInsTrans);
    promoteIns = nullptr;
    // These lists point into the model just destroyed and must be emptied before anything plays
    // them again.
    promotEffArray.clear();
    chapter3_Promote_2_ParticArray.clear();
    if (const save::PromoteSave* record = save::PlayerDataMgr::GetPromoteData(m_promoteID))
        ShowPromote(record->promoteLevel);
}

glm::vec3 Promote::GetAreaCheckPos(bool fromClassRoom) const {
    const engine::Transform* t = fromClassRoom ? areaCheckTrans_Right : areaCheckTrans_Down;
    return t ? t->position() : transform().position();
}

// A free place is not enough while others wait, so nobody overtakes the queue. With 3 places and a
// queue of 5: 2 inside and none waiting enters, 2 inside and 1 waiting queues, 3 inside and 4
// waiting queues, 3 inside and 5 waiting turns back.
Promote::Route Promote::Decide(int c, int m, int q, int Q) {
    if (c < m) return q <= 0 ? Route::Enter : Route::Queue;
    return q < Q ? Route::Queue : Route::TurnBack;
}

// `markFull` records the full queue as the reason for leaving. MoveToQueueLine passes false, which
// leaves the student's earlier reason as it was.
void Promote::turnBack(AILogic* aiLogic, bool markFull) {
    aiLogic->ShowBubbleBox(E_BubbleSituation::E_Stage_Full, m_promoteID);
    if (markFull) aiLogic->backReason = world::BackReason::QueueFull;
    aiLogic->SetAi_Walk();
    aiLogic->MoveBackToDestroyPosFromPromote(m_promoteID);
    aiLogic->DesawnFireOrIce();
}

void Promote::MoveToAreaCheckPoint(AILogic* aiLogic, bool fromClassRoom) {
    // Stays false until EnterPromote lets the student through to the ring.
    aiLogic->m_isPassedLineCheck = false;
    aiLogic->SetAi_Walk();
    // The choice is made on arrival and not at the start of the walk, because the ring and the
    // queue can fill or empty in the meantime.
    aiLogic->MoveToTarget(GetAreaCheckPos(fromClassRoom), [this, fromClassRoom](AILogic* ai) {
        if (!promoteUpgradeLine || !promoteQueueLine) return ai->MoveBackToDestroyPosFromPromote(m_promoteID);
        switch (Decide(promoteUpgradeLine->m_curAiCount, promoteUpgradeLine->m_maxAiCount,
                       promoteQueueLine->GetQueueCount(), promoteQueueLine->m_maxQueueCount)) {
            case Route::Enter:
                return EnterPromote(ai);
            case Route::Queue:
                return MoveToQueueLine(ai, fromClassRoom);
            case Route::TurnBack:
                return turnBack(ai, true);
        }
    });
}

void Promote::MoveToQueueLine(AILogic* aiLogic, bool fromClassRoom) {
    PromoteQueueLine* line = promoteQueueLine;
    // Decide also answers Queue when the ring has room but students are waiting, without looking
    // at the queue's capacity, so a full line has to be caught here.
    if (!line || line->IsCurLineQueueFull()) return turnBack(aiLogic, false);
    // The index counts from 0 and must be read before the student is added: with three waiting,
    // the newcomer gets index 3.
    aiLogic->SetQueueIndex(line->GetQueueCount());
    line->AddAiToQueue(*aiLogic);
    aiLogic->SetAi_Walk();
    // The walk has two legs, first to the line's entry point and then to the student's own place.
    // The place is looked up only at the end of the first leg, so an index changed on the way is
    // respected.
    aiLogic->MoveToTarget(line->GetLinePos(fromClassRoom), [line](AILogic* ai) {
        ai->SetIsInQueuePos(true);
        ai->MoveToTarget(line->GetQueuePos(ai->GetQueueIndex()), [line](AILogic* a) {
            a->SetAi_Idle(world::AiDir::Up);
            // The last place's patience counts down (the base's check for the fifth student).
            if (a->GetQueueIndex() == line->timeOutAiIndex - 1) {
                // The patience is filled in before the countdown is switched on, so counting does
                // not begin from an old value.
                a->QueueLineTime = save::PlayerDataMgr::GetAIPatience();
                a->StartCountQueueLineTime = true;
            }
        });
    });
}

void Promote::EnterPromote(AILogic* aiLogic) {
    aiLogic->m_isPassedLineCheck = true;
    if (promoteUpgradeLine) promoteUpgradeLine->EnterToPromote(aiLogic);
}

void Promote::UpGradeMaxPromoteCount() {
    // Raises only the saved level and stops at the largest integer. The model and the ring keep
    // their state until they are refreshed separately.
    if (save::PromoteSave* record = save::PlayerDataMgr::GetPromoteData(m_promoteID))
        record->promoteLevel = core::IncSat(record->promoteLevel);
}

glm::vec3 Promote::GetPromoteStepPos() const {
    // Without a "Step" child the station's own position stands in, so callers get a usable point
    // either way.
    return promoteStepTrans ? promoteStepTrans->position() : transform().position();
}

int Promote::GetCurLineQueue() const {
    return promoteQueueLine ? promoteQueueLine->GetQueueCount() : 0;
}

int Promote::getCurAiCount() const {
    return promoteUpgradeLine ? promoteUpgradeLine->m_curAiCount : 0;
}

void PromoteBandID::ReadFields(const engine::Value& fields) {
    PromoteID = fields.GetInt("PromoteID", PromoteID);
}

void PromoteFailUI::SetActive() {
    gameObject().SetActive(false);
}

}  // namespace living
