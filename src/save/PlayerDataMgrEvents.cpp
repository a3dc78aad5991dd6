// The access point's event members: the chapter's special-event cycle, its campus monsters, its touch
// adverts and the classroom speed-up flag.
#include <fmt/format.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save {
namespace {

std::int32_t resolve(std::int32_t chapterID) {
    return chapterID == -1 ? PlayerDataMgr::GetGameChaperId() : chapterID;
}

// One campus monster's strength and reward from its table: the last row whose lower bound the combat power
// reaches, with the power drawn up or down; below every row, row 0 as it stands.
template <class Rows>
void placeMonster(SceneMonsterEvent& m, const Rows& rows, std::int32_t power, core::IRandom& random) {
    if (rows.empty()) {
        engine::log::Error("校园怪物表为空:{}", m.monsterID);
        return;
    }
    int best = -1;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].NeedCombatLowe <= power) best = static_cast<int>(i);
    const auto& row = rows[best < 0 ? 0 : static_cast<std::size_t>(best)];
    m.RewardType = row.RewardGold;
    // A school of little power can roll below nothing: a monster's strength is never negative.
    m.cambatCapacity =
        best < 0 ? row.NeedCombatLowe : std::max(0, power + random.Range(row.DownFloating, row.UpFloating));
    m.isShow = true;
}

}  // namespace

SpecialEventSave* PlayerDataMgr::GetSpecialEventSave(std::int32_t chapterID) {
    if (Chapter* c = GetChapter(chapterID)) return &c->specialEventSave;
    engine::log::Error("为获取事件信息");
    return nullptr;
}

void PlayerDataMgr::ChangeSpecialEvent(std::int32_t chapterID, core::IRandom& random) {
    Chapter* c = GetChapter(chapterID);
    if (!c) {
        engine::log::Error("为获取事件信息");
        return;
    }
    SpecialEventSave& e = c->specialEventSave;
    auto next = static_cast<std::int32_t>(e.eventType) + 1;
    // Past the last kind (or from a value no kind has) the cycle starts again with the daily paper.
    if (next < static_cast<std::int32_t>(SpecialEventType::ST_DailyPaper) ||
        next >= static_cast<std::int32_t>(SpecialEventType::ST_Down))
        next = static_cast<std::int32_t>(SpecialEventType::ST_DailyPaper);
    e.eventType = static_cast<SpecialEventType>(next);
    RandEventIdex(e.eventType, e, random);
    e.Init();
    if (Hooks().BeginSpecialEvent) Hooks().BeginSpecialEvent(false);
}

void PlayerDataMgr::RandEventIdex(SpecialEventType type, SpecialEventSave& eventSave, core::IRandom& random) {
    const std::int32_t chapter = GetGameChaperId();
    int variants = 0;
    int row = 0;
    switch (type) {
        case SpecialEventType::ST_DailyPaper:
            variants = EventType1_DataBase::GetArrayLenth(chapter);
            break;
        case SpecialEventType::ST_ClearMonster:
            variants = EventType2_DataBase::GetArrayLenth(chapter);
            row = 1;
            break;
        case SpecialEventType::ST_CollageEchange:
            variants = EventType3_DataBase::GetArrayLenth(chapter);
            row = 2;
            break;
        default:
            break;
    }
    // An empty variant table leaves the first variant.
    eventSave.eventIndex = variants > 0 ? random.Range(0, variants) : 0;
    if (const SpecialEvent_PropertyBase* e = SpecialEvent_DataBase::GetPropertyByIndex(row, chapter))
        eventSave.waitDisposeTime = static_cast<float>(e->MaintainTime);
}

List<SceneMonsterEvent>* PlayerDataMgr::GetScenEventSave(std::int32_t chapterID, core::IRandom& random) {
    Chapter* c = GetChapter(chapterID);
    if (!c) {
        engine::log::Error("为获取事件信息");
        return nullptr;
    }
    if (c->NewSceneEventSaveList.size() <= 5) InitSceneEvent(chapterID, random);
    return &c->NewSceneEventSaveList;
}

void PlayerDataMgr::InitSceneEvent(std::int32_t chapterID, core::IRandom& random) {
    Chapter* c = GetChapter(chapterID);
    if (!c) return;
    const std::int32_t chapter = resolve(chapterID);
    auto& list = c->NewSceneEventSaveList;
    list.clear();
    for (std::int32_t id = 1; id <= 6; ++id) {
        SceneMonsterEvent m;
        m.monsterID = id;
        m.isFirst = false;
        list.push_back(m);
    }
    const std::int32_t power = GetAllMagicianConbatPower();
    placeMonster(list[0], Zerivizi1_DataBase::GetArray(0, chapter), power, random);
    placeMonster(list[2], Zerivizi3_DataBase::GetArray(0, chapter), power, random);
    placeMonster(list[4], Zerivizi5_DataBase::GetArray(0, chapter), power, random);
}

Dict<TouchAdType, TouchAdSave>* PlayerDataMgr::GetAllTouchAdSaveList(std::int32_t chapterID) {
    Chapter* c = GetChapter(chapterID);
    if (!c) {
        engine::log::Error("未找到点触广告:{}", resolve(chapterID));
        return nullptr;
    }
    for (int t = static_cast<int>(TouchAdType::T_UpSpeed); t < static_cast<int>(TouchAdType::T_Down); ++t) {
        const auto type = static_cast<TouchAdType>(t);
        if (!c->touchAdSave.count(type)) c->touchAdSave[type] = TouchAdSave::New(type, Now());
    }
    return &c->touchAdSave;
}

void PlayerDataMgr::SetUpSpeedClassRoom(bool isUpspeed, std::int32_t chapterID) {
    if (Chapter* c = GetChapter(chapterID)) {
        c->ClassRoomUpSpeed = isUpspeed;
        return;
    }
    engine::log::Error("未找到加速信息:{}", resolve(chapterID));
}

bool PlayerDataMgr::GetUpSpeedClassRoom(std::int32_t chapterID) {
    if (Chapter* c = GetChapter(chapterID)) return c->ClassRoomUpSpeed;
    engine::log::Error("未找到加速信息:{}", resolve(chapterID));
    return false;
}

}  // namespace save
