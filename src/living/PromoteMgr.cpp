// The promotion stations' manager: opening, scene start, routing and the success roll.
#include "living/PromoteMgr.h"

#include <string>

#include "core/Random.h"
#include "core/Saturating.h"
#include "core/UpgradeChecks.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "living/Promote.h"
#include "living/PromoteUpgradeLine.h"
#include "save/PlayerDataHooks.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UpgradeEff.h"

namespace living {

using save::PlayerDataMgr;

namespace {

int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

float chance(int magicianId) {
    return PlayerDataMgr::GetMagicianAdvanProb(magicianId);
}

// Rolls each id in slot order; the successes go into `hits` (and the last into `succeedId`).
void rollEach(std::vector<int>& hits, std::initializer_list<int> ids, int& succeedId) {
    // Each id gets its own roll, so none, one or several can succeed. The list is emptied first
    // because the caller reuses it between calls.
    hits.clear();
    for (int id : ids)
        if (PromoteMgr::Roll(chance(id))) {
            hits.push_back(id);
            succeedId = id;
        }
}

int drawOne(const std::vector<int>& hits) {
    // The list must hold at least one id; both callers return before this when it is empty.
    return hits[static_cast<std::size_t>(core::Rand().Range(0, static_cast<int>(hits.size())))];
}

void setMagicians(save::PromoteSave& s, int a, int b, int c) {
    s.PromoteMagician = save::Array<std::int32_t>{a, b, c};
}

}  // namespace

void PromoteMgr::Init() {
    // Emptied first so that a second Init does not list the stations twice.
    promoteArray.clear();
    tempArr.reserve(3);
    // The stations are ordered by id under the manager; a station found out of order still answers by id.
    for (engine::Transform* t = &transform();
         Promote * p : t->gameObject().GetComponentsInChildren<Promote>(true))
        promoteArray.push_back(p);
    // SetPromtoteTime and GetPromtoteUsePeopleNum find station id at position id - 1, which holds
    // only for a sorted list with ids from 1 and no gaps.
    std::sort(promoteArray.begin(), promoteArray.end(),
              [](const Promote* a, const Promote* b) { return a->m_promoteID < b->m_promoteID; });
    auto* records = PlayerDataMgr::GetPromoteDataList(-1, -1);
    if (!records) return;
    for (auto& [key, record] : *records) {
        Promote* station = GetPromote(key);
        if (!station) continue;
        // Has to come before ShowPromote, which needs the parts found here: the transform the
        // model hangs on and the ring whose state sets the effects.
        station->InitInsideData(record.promoteLevel);
        station->ShowPromote(record.promoteLevel);
    }
}

Promote* PromoteMgr::GetPromote(int promoteID) const {
    for (Promote* p : promoteArray)
        if (p && p->m_promoteID == promoteID) return p;
    // A missing station is logged and answered with null, so each caller has to test the result.
    engine::log::Info("找不到:{}", promoteID);
    return nullptr;
}

bool PromoteMgr::IsUnlockCount(int chapter, int classRoomCount) {
    return core::PromoteUnlocksAt(chapter, classRoomCount);
}

void PromoteMgr::CheckUnlockPromote(int classRoomCount) {
    if (!IsUnlockCount(chapterNow(), classRoomCount)) return;
    // Without a manager in the scene nothing opens, and no record is written either.
    if (PromoteMgr* stations = Instance()) stations->UnlockOnePromote();
}

void PromoteMgr::CheckUnlockPromote_Instance(int classRoomCount) {
    if (IsUnlockCount(chapterNow(), classRoomCount)) UnlockOnePromote();
}

void PromoteMgr::UnlockOnePromote() {
    auto* records = PlayerDataMgr::GetPromoteDataList(-1, -1);
    if (!records) return;
    // The new id follows from the number of records: with one station open the next is 2. This
    // relies on the saved ids running from 1 without gaps.
    const int n = static_cast<int>(records->size());
    save::PromoteSave record(n + 1);
    record.promoteLevel = 1;
    (*records)[n + 1] = std::move(record);
    engine::log::Info("进阶台开启:{}", n + 1);
    // The record is already stored at this point, so a station missing from the scene still counts
    // as open in the save.
    if (Promote* station = GetPromote(n + 1)) {
        station->InitInsideData(1);
        station->ShowPromote(1);
    }
    // Only the very first station of chapter 1 triggers the guide step, and only if a hook has
    // been set.
    if (n == 0 && chapterNow() == 1) {
        if (const auto& guide = PlayerDataMgr::Hooks().ComputeGuideCond)
            guide(save::GuideStep::Guide_Promote);
    }
}

void PromoteMgr::MoveToPromote(int promoteID, world::AILogic* aiLogic, bool fromClassRoom) {
    if (!aiLogic) return;
    PromoteMgr* stations = Instance();
    Promote* station = stations ? stations->GetPromote(promoteID) : nullptr;
    // A station that is not open (or missing from the scene) sends the student on its way out.
    auto* records = PlayerDataMgr::GetPromoteDataList(-1, 0);
    // Being in the scene is not enough: the station also needs a saved record, which
    // UnlockOnePromote creates, and a ring to enter.
    if (!station || !records || !records->contains(promoteID) || !station->promoteUpgradeLine) {
        aiLogic->MoveBackToDestroyPosFromPromote(promoteID);
        return;
    }
    station->MoveToAreaCheckPoint(aiLogic, fromClassRoom);
}

void PromoteMgr::RenderPromoteModel(const ui::UpgradeEff& upgradeEff) {
    PromoteMgr* stations = Instance();
    if (Promote* station = stations ? stations->GetPromote(upgradeEff.roomId) : nullptr)
        station->ClooseUIRenderModel(upgradeEff.newLevel);
}

void PromoteMgr::UpGradeMaxPromoteCount(int promoteID) {
    // Works on the save alone, so it does not need the station to be in the scene.
    if (save::PromoteSave* record = PlayerDataMgr::GetPromoteData(promoteID))
        record->promoteLevel = core::IncSat(record->promoteLevel);
}

void PromoteMgr::SetPromtoteTime(int id) {
    if (id < 1 || static_cast<std::size_t>(id) > promoteArray.size()) return;
    if (PromoteUpgradeLine* ring = promoteArray[static_cast<std::size_t>(id - 1)]->promoteUpgradeLine)
        ring->InitPromoteTime();
}

int PromoteMgr::GetPromtoteUsePeopleNum(int id) const {
    if (id < 1 || static_cast<std::size_t>(id) > promoteArray.size()) return 0;
    const Promote* p = promoteArray[static_cast<std::size_t>(id - 1)];
    // Counts the students in the ring together with those waiting in the line. An id outside the
    // list gives 0.
    return p->getCurAiCount() + p->GetCurLineQueue();
}

bool PromoteMgr::Roll(float chanceInPercent) {
    // The lowest roll is 0.1, so a chance of 0 cannot succeed. A chance of 25 succeeds for rolls
    // from 0.1 up to 25.
    return core::Rand().Range(0.1f, 100.1f) <= chanceInPercent;
}

// Decides a promotion by chapter and the station's stage. On success succeedId holds the resulting
// id and the change is recorded; on each failure it stays -1 and no change is passed to
// AddWizarGuide_toPromote.
bool PromoteMgr::GetPromoteIsSucceed(int promoteID, int AiID, bool fireMagician, int& succeedId) {
    succeedId = -1;
    static std::vector<int> noScene;
    PromoteMgr* stations = Instance();
    // The manager's list is reused to save allocations; the static one stands in when there is no
    // manager. Both are shared, so the hits are valid only within this call.
    std::vector<int>& hits = stations ? stations->tempArr : noScene;
    int oldId = AiID, newId = -1;
    int station = promoteID;
    const int chapter = chapterNow();
    save::PromoteSave* record = nullptr;
    // Chapter 2 keeps its students in the training ground's record instead, so it must not fail
    // here for want of a station record.
    if (chapter == 1 || chapter == 3 || chapter == 4) {
        record = PlayerDataMgr::GetPromoteData(promoteID);
        if (!record) return false;
    }
    switch (chapter) {
        case 1:
            if (record->Level == save::AdvanceLevel::AL_Primary) {
                const int m = record->PromoteMagician[0];
                if (!Roll(chance(m))) return false;
                newId = m;
            } else if (record->Level == save::AdvanceLevel::AL_Intermediate) {
                // The candidates are written to the record before the rolls, so they are stored
                // there even when the promotion fails.
                setMagicians(*record, 10005, 10006, 10009);
                rollEach(hits, {10005, 10006, 10009}, succeedId);
                if (hits.empty()) return false;
                // If 10005 and 10009 both succeed, one of the two is drawn and the other is
                // dropped.
                newId = drawOne(hits);
            } else {
                engine::log::Error("进阶器等阶不对{}", promoteID);
                return false;
            }
            break;
        case 2: {
            auto* trainings = PlayerDataMgr::GetTraningRoomDataList(-1);
            if (!trainings) return false;
            auto it = trainings->find(1);
            if (it == trainings->end()) return false;
            // In this chapter promoteID is a place from 0 to 2 in the training ground's lists and
            // not a station number.
            if (promoteID < 0 || promoteID > 2) {
                engine::log::Error("章节2的进阶ID无效：{}", promoteID);
                return false;
            }
            const auto& list = it->second.AdmissionMagicianList;
            if (static_cast<std::size_t>(promoteID) >= list.size()) return false;
            if (!Roll(chance(list[static_cast<std::size_t>(promoteID)]))) return false;
            const Advancer_PropertyBase* row = Advancer_DataBase::GetPropertyByIndex(0, -1);
            if (!row || !row->CanAdvancerMagcian ||
                static_cast<std::size_t>(promoteID) >= row->CanAdvancerMagcian->size())
                return false;
            // The place that gave the admitted student's chance also picks the result from the
            // table row, so the two lists must keep the same order.
            newId = (*row->CanAdvancerMagcian)[static_cast<std::size_t>(promoteID)];
            // The ids 0 to 2 name places in a single training ground, so the change is recorded
            // under station 1.
            station = 1;
            break;
        }
        case 3:
            if (record->Level == save::AdvanceLevel::AL_Primary) {
                const int m = record->PromoteMagician[0];
                if (!Roll(chance(m))) return false;
                // At this stage the result is the station's first listed id, and it is recorded as
                // both old and new in place of AiID.
                newId = oldId = m;
            } else if (record->Level == save::AdvanceLevel::AL_Intermediate) {
                // The second roll happens only if the first fails. With chances of 30 and 50,
                // roughly 30 percent end on the first id, 35 on 10012 and 35 fail.
                const int first = fireMagician ? 10014 : 10013;
                if (Roll(chance(first)))
                    newId = first;
                else if (Roll(chance(10012)))
                    newId = 10012;
                else
                    return false;
                // The starting id is fixed at this stage, whatever AiID was passed in.
                oldId = 10011;
            } else {
                engine::log::Error("进阶器等阶不对{}", promoteID);
                return false;
            }
            break;
        case 4:
            // Both stages share the same three candidates in this chapter; any other stage is
            // logged and fails.
            if (record->Level != save::AdvanceLevel::AL_Primary &&
                record->Level != save::AdvanceLevel::AL_Intermediate) {
                engine::log::Error("进阶器等阶不对{}", promoteID);
                return false;
            }
            setMagicians(*record, 10015, 10016, 10017);
            rollEach(hits, {10015, 10016, 10017}, succeedId);
            if (hits.empty()) return false;
            newId = drawOne(hits);
            break;
        default:
            return false;
    }
    // Replaces the last successful id that rollEach may have left here with the one actually
    // drawn.
    succeedId = newId;
    PlayerDataMgr::AddWizarGuide_toPromote(oldId, newId, station);
    return true;
}

}  // namespace living
