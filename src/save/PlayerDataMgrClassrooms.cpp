// The access point's classroom members: open counts, course skills, the classrooms' share of the cashier
// revenue, magician promotion chances and the promotion stations' stored upgrade levels.
#include <fmt/format.h>

#include <algorithm>

#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save {
namespace {

// Turns a position into a row of the current chapter's table. Positions outside the table give
// null, which applyStage accepts as nothing to do, so callers may pass a computed index unchecked.
const ClassRoomStage_PropertyBase* stageRow(int index) {
    const int chapter = PlayerDataMgr::GetGameChaperId();
    if (index < 0 || index >= ClassRoomStage_DataBase::GetArrayLenth(chapter)) return nullptr;
    return ClassRoomStage_DataBase::GetPropertyByIndex(index, chapter);
}

// Adds `sign` times each listed magician's share of a stage row to its chance.
void applyStage(const ClassRoomStage_PropertyBase* row, float sign,
                Dict<std::int32_t, MagicianPromoteProbSave>& dic) {
    if (!row || !row->MagicianPromoteID || !row->MagicianPromoteProb) return;
    const auto& ids = *row->MagicianPromoteID;
    const auto& probs = *row->MagicianPromoteProb;
    // Ids and shares are paired by position, and the loop stops at the shorter list, so an id
    // without a share is ignored.
    for (std::size_t i = 0; i < ids.size() && i < probs.size(); ++i) {
        auto it = dic.find(ids[i]);
        // Only magicians already in the dictionary are changed; an unknown id gets no new entry.
        if (it == dic.end()) continue;
        it->second.prob += sign * probs[i];
        // The clamp belongs to removal only: 3 minus a share of 5 becomes 0, while an addition is
        // stored as summed.
        if (sign < 0) it->second.prob = std::clamp(it->second.prob, 0.0f, 100.0f);
    }
}

// A missing chapter is logged and a missing station is not; either way the caller gets null and
// must write nothing.
PromoteSave* station(std::int32_t id, std::int32_t chapterID) {
    Chapter* c = PlayerDataMgr::GetChapter(chapterID);
    if (!c) {
        engine::log::Error("未获取 数据");
        return nullptr;
    }
    // The callers hold an existing station; one that is not there is left alone.
    auto it = c->promoteSaveDic.find(id);
    return it == c->promoteSaveDic.end() ? nullptr : &it->second;
}

template <class F>
void call(const F& f, PromoteSave& s) {
    // An unset hook is skipped, so the stored level still changes when nobody has registered for
    // it.
    if (f) f(s);
}

}  // namespace

std::int32_t PlayerDataMgr::GetClassRoomUnlockCount(std::int32_t chapter) {
    // Only rooms in the Open state count; a missing chapter gives 0.
    Chapter* c = GetChapter(chapter == -1 ? GetGameChaperId() : chapter);
    if (!c) return 0;
    return static_cast<std::int32_t>(
        std::count_if(c->classRoomSaveDic.begin(), c->classRoomSaveDic.end(),
                      [](const auto& e) { return e.second.roomState == RoomState::Open; }));
}

bool PlayerDataMgr::GetClassRoomSkillIsUnlock(std::int32_t skillID, std::int32_t chapterId) {
    Chapter* c = GetChapter(chapterId);
    if (!c) return false;
    // Asking can write: a skill not seen before is entered as false. An existing entry keeps its
    // value, so an unlocked skill stays unlocked.
    return c->classRoomSkillUnlock.try_emplace(skillID, false).first->second;
}

void PlayerDataMgr::ClassRoomSkillUnlock(std::int32_t skillID, std::int32_t chapterId) {
    if (Chapter* c = GetChapter(chapterId)) c->classRoomSkillUnlock[skillID] = true;
}

BigInteger PlayerDataMgr::GetCashCheckRevenue(const BigInteger& baseReven, std::int32_t chapterID) {
    if (!GetChapter(chapterID)) return baseReven;
    // Rooms and table rows both come from the current chapter, so each classRoomID is looked up in
    // the table it belongs to.
    Chapter* current = GetChapter(-1);
    if (!current) return baseReven;
    BigInteger sum = baseReven;
    const int chapter = GetGameChaperId();
    for (const auto& [slot, room] : current->classRoomSaveDic) {
        // Only open rooms with a table row add their share: a base of 100 with open rooms worth 20
        // and 30 gives 150.
        if (room.roomState != RoomState::Open) continue;
        if (const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(room.classRoomID, chapter))
            sum += BigInteger(row->AddCashCheckRevenue);
    }
    return sum;
}

Dict<std::int32_t, MagicianPromoteProbSave>* PlayerDataMgr::GetAllMagicianAdvanProbDic() {
    if (!g_playerData) {
        engine::log::Error("未获取到数据");
        return nullptr;
    }
    return &g_playerData->MagicianAdvanceProbDic;
}

float PlayerDataMgr::GetMagicianAdvanProb(std::int32_t id) {
    if (!g_playerData) {
        engine::log::Error("未获取到数据");
        return 0;
    }
    // Answered before the dictionary is consulted, so no stored chance or bonus can alter it.
    if (id == 10002) return 100;
    // This id has a chance only while the room fetched here is open; after that it takes the same
    // lookup as the others.
    if (id == 10009) {
        const ClassRoomSave* room = GetClassRoomData(8, 1, 0);
        if (!room || room->roomState != RoomState::Open) return 0;
    }
    auto& dic = g_playerData->MagicianAdvanceProbDic;
    auto it = dic.find(id);
    if (it == dic.end()) {
        engine::log::Error("未获取该ID:{}", id);
        return 0;
    }
    const auto& bonus = Hooks().FruitSkillGetPromoteProb;
    // Stored chances are percentages, but the bonus hook returns a fraction, hence the factor of
    // 100. Without a hook a stored 25 becomes 0.25 and then 25 again; the hook itself is handed
    // the 25.
    return 100.0f * (bonus ? bonus(id, it->second.prob) : it->second.prob / 100.0f);
}

void PlayerDataMgr::SetClassRoomUpSetMagicianProb(std::int32_t classRoomID, std::int32_t classRoomStage) {
    if (!g_playerData) return;
    auto& dic = g_playerData->MagicianAdvanceProbDic;
    // Each classroom takes ten consecutive rows. Classroom 1 at stage 1 gives 11 and so row 0; at
    // stage 2 it gives 12, which removes row 0 and adds row 1; classroom 2 at stage 1 gives 21 and
    // row 10.
    const int k = core::AddSat(core::MulSat(classRoomID, 10), classRoomStage);
    // Stage 1 has no earlier stage to take back. Without this test, classroom 2 at stage 1 would
    // remove row 9, which is the last stage of classroom 1.
    if (classRoomStage != 1) applyStage(stageRow(core::SubSat(k, 12)), -1.0f, dic);
    applyStage(stageRow(core::SubSat(k, 11)), 1.0f, dic);
    // Stations are refreshed after both chance changes, so none is set up from a half-updated
    // dictionary.
    if (Chapter* c = GetChapter(-1))
        for (auto& [id, s] : c->promoteSaveDic) call(Hooks().SetPromoteMagician, s);
}

// The level is stored as given before the hook runs, so the hook receives a station that already
// carries the new fee level. The two methods below keep the same order.
void PlayerDataMgr::UpAdFeeSave(std::int32_t id, std::int32_t feeLv, std::int32_t chapterID) {
    if (PromoteSave* s = station(id, chapterID)) {
        s->Fee_lv = feeLv;
        call(Hooks().PromoteFeeChanged, *s);
    }
}

void PlayerDataMgr::UpAdTimeSave(std::int32_t id, std::int32_t timeLv, std::int32_t chapterID) {
    if (PromoteSave* s = station(id, chapterID)) {
        s->Service_lv = timeLv;
        call(Hooks().PromoteTimeChanged, *s);
    }
}

// Writes the recruit level and notifies through its own hook, so the fee and time hooks stay
// quiet.
void PlayerDataMgr::UpAdPeopleNumSave(std::int32_t id, std::int32_t lv, std::int32_t chapterID) {
    if (PromoteSave* s = station(id, chapterID)) {
        s->Recruit_lv = lv;
        call(Hooks().PromotePlacesChanged, *s);
    }
}

}  // namespace save
