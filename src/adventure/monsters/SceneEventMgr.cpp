// The campus monster events.
#include "adventure/monsters/SceneEventMgr.h"

#include <algorithm>
#include <string>

#include "adventure/monsters/ZeriviziActors.h"
#include "core/AssetMgr.h"
#include "core/Random.h"
#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AvatarMgr.h"
#include "ui/EffectMgr.h"
#include "world/TagMgr.h"

namespace adventure {
namespace {

using save::EventState;
using save::PlayerDataMgr;
using save::SceneMonsterEvent;

// Runs the six campus monster events of the current chapter. LoadZeriviziModels builds the hidden
// objects, Init binds the saved records and lifts the pause, and Update then counts down one
// record a frame until CreateZerivizi puts its monster on the campus. A defeat comes in through
// EventOver, which closes the record and lets ComputeEventID arm the partner. Objects and records
// are both addressed by monster id minus one. After ChangeScene the manager is idle until Init
// runs again.
constexpr std::array<glm::vec3, 6> kChapter1Slots = {glm::vec3{-28.4f, 0.5f, 13.6f}, {-24.1f, 0.5f, 5.4f},
                                                     {21.0f, 0.5f, 13.0f},           {10.4f, 0.5f, 18.2f},
                                                     {-22.4f, 0.5f, 20.6f},          {-14.5f, 0.5f, 11.2f}};
constexpr std::array<const char*, 6> kChapter1Models = {"Other-huacao4", "Other-huacao1", "Other-huacao3",
                                                        "Other-1012",    "Other-1011",    "Other-1008"};

// Chapter 2 with k 0 gives "specialrole_2001". The sixth model of chapter 4 is the one name that
// carries a suffix.
std::string modelName(int chapter, int k) {
    if (chapter == 4 && k == 5) return "specialrole_4006_model";
    return "specialrole_" + std::to_string(chapter) + "00" + std::to_string(k + 1);
}

// Init compares this with the name of the first loaded object to notice that the models belong to
// another chapter.
std::string firstObjectName(int chapter) {
    return chapter == 1 ? "Zerivizi_Basic(Clone)" : modelName(chapter, 0) + "(Clone)";
}

// Each monster has its own table type; copying the rows into ZeriviziRow lets the rest of the code
// treat all six alike.
template <class Db>
std::vector<ZeriviziRow> rowsOf(std::int32_t chapter) {
    std::vector<ZeriviziRow> out;
    for (const auto& r : Db::GetArray(0, chapter))
        out.push_back({r.NeedCombatLowe, r.UpFloating, r.DownFloating, r.RewardGold, r.RewardCount});
    return out;
}

// Takes a zero-based index, so callers pass the monster id minus one. Without a row the countdown
// is 0 and ends the first time it is served.
float touchCD(int index) {
    const SceneEvent_PropertyBase* row =
        SceneEvent_DataBase::GetPropertyByIndex(index, save::PlayerDataMgr::GetGameChaperId());
    return row ? row->TouchEventCD : 0;
}

int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

std::int32_t classRoomRecords(int chapter) {
    const auto* rooms = PlayerDataMgr::GetClassRoomDataList(chapter);
    return rooms ? std::int32_t(rooms->size()) : 0;
}

}  // namespace

std::vector<ZeriviziRow> ZeriviziRows(std::int32_t monsterID, std::int32_t chapter) {
    switch (monsterID) {
        case 1:
            return rowsOf<Zerivizi1_DataBase>(chapter);
        case 2:
            return rowsOf<Zerivizi2_DataBase>(chapter);
        case 3:
            return rowsOf<Zerivizi3_DataBase>(chapter);
        case 4:
            return rowsOf<Zerivizi4_DataBase>(chapter);
        case 5:
            return rowsOf<Zerivizi5_DataBase>(chapter);
        case 6:
            return rowsOf<Zerivizi6_DataBase>(chapter);
        default:
            return {};
    }
}

// The scan does not stop at the first match, so rows must be sorted by rising lower bound. With
// bounds 0, 100 and 500, a power of 250 gives index 1. Callers turn -1 into row 0 themselves.
int ZeriviziRowFor(const std::vector<ZeriviziRow>& rows, std::int32_t power) {
    int best = -1;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].NeedCombatLowe <= power) best = int(i);
    return best;
}

// The count is raised before UnlockAvatar because the new total is passed on. A Reward_new of -1
// makes FixSceneEventReward work out a fresh reward the next time this monster is met.
void IsDeath(SceneMonsterEvent& e) {
    e.RewardType = -1;
    e.Reward_new = -1;
    e.count = core::IncSat(e.count);
    e.isDeath = true;
    if (ui::AvatarMgr* avatars = ui::AvatarMgr::Instance())
        avatars->UnlockAvatar(ui::AvatarType::AP_Monster, e.monsterID, e.count);
}

void SceneEventMgr::Awake() {
    LoadZeriviziModels();
}

void SceneEventMgr::resetSlots() {
    for (EventMonsterPos& p : monsterCreatePos_1) p.isCan = true;
}

// True only in the last opened chapter: with three entries in chapterDic, that is chapter 3. New
// events are armed only there.
bool SceneEventMgr::newestChapter() {
    const save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    return d && std::int32_t(d->chapterDic.size()) == chapterNow();
}

// Runs again when the chapter changes, so the old objects are destroyed and the lists emptied
// before anything is loaded. Outside chapters 1 to 4 it ends with no monsters.
void SceneEventMgr::LoadZeriviziModels() {
    monsterCreatePos_1.clear();
    for (const glm::vec3& p : kChapter1Slots) monsterCreatePos_1.push_back({p, true});
    for (engine::GameObject*& o : Zerivizi) {
        if (o) engine::Destroy(o);
        o = nullptr;
    }
    ZeriviziIDList.clear();
    const int chapter = chapterNow();
    if (chapter > 4) {
        engine::log::Error("no campus monsters in chapter {0}", chapter);
        return;
    }
    if (chapter < 1) return;
    for (int k = 0; k < 6; ++k) {
        engine::Transform* t =
            core::AssetMgr::Instance().LoadGameobj(chapter == 1 ? "Zerivizi_Basic" : modelName(chapter, k));
        if (!t) continue;
        engine::GameObject& o = t->gameObject();
        if (chapter == 1) {
            engine::GameObject* model = engine::GameObject::Create(kChapter1Models[std::size_t(k)]);
            model->transform().SetParent(t, false);
            model->transform().SetSiblingIndex(0);
            model->AddComponent<engine::ModelRenderer>()->SetModel(
                std::string(kChapter1Models[std::size_t(k)]));
            o.SetTag(world::TagMgr::GetTag(world::TagType::Zerivizi));
            ZeriviziAction* action = o.GetComponent<ZeriviziAction>();
            if (!action) action = o.AddComponent<ZeriviziAction>();
            // The first three monsters of chapter 1 swap ZeriviziAction for FlowerAction and hide
            // the icon; the other three keep ZeriviziAction and show it.
            if (k < 3) {
                action->SetIcon(false);
                engine::Destroy(action);
                o.AddComponent<FlowerAction>()->SetIcon(false);
            } else {
                action->SetIcon(true);
            }
        }
        GetZeriviziID* head = o.GetComponentInChildren<GetZeriviziID>();
        if (!head) head = o.AddComponent<GetZeriviziID>();
        head->SetMonsterID(k + 1);
        ZeriviziIDList.push_back(head);
        // Objects wait switched off; CreateZerivizi is what turns them on.
        o.SetActive(false);
        t->SetParent(&transform(), true);
        Zerivizi[std::size_t(k)] = &o;
    }
}

// Does nothing unless paused, so a second call while events run is harmless. Chapter 1 also needs
// more than three class room records. Every early return leaves isPause set, which keeps Update
// idle.
void SceneEventMgr::Init() {
    const int chapter = chapterNow();
    if (!isPause || !(chapter >= 2 || (chapter == 1 && classRoomRecords(1) > 3))) return;
    if (!Zerivizi[0] || Zerivizi[0]->name() != firstObjectName(chapter)) LoadZeriviziModels();
    eventSave = PlayerDataMgr::GetScenEventSave(-1);
    if (!eventSave) {
        engine::log::Error("创建场景事件失败");
        return;
    }
    auto& list = *eventSave;
    auto onCampus = [](const SceneMonsterEvent& e) {
        return e.isShow && !e.isFirst && e.eventState == EventState::ES_SettlementIng;
    };
    // All positions are handed out before any monster is created, because CreateZerivizi reads the
    // posIndex of the other records to see which places are taken. Two monsters on the campus get
    // 0 and 1 here, and each then draws its final place at random.
    if (chapter == 1) {
        resetSlots();
        int counter = 0;
        for (SceneMonsterEvent& e : list) {
            if (onCampus(e) && counter < int(monsterCreatePos_1.size())) {
                monsterCreatePos_1[std::size_t(counter)].isCan = false;
                e.posIndex = counter++;
            } else {
                e.posIndex = -1;
            }
        }
    }
    for (SceneMonsterEvent& e : list)
        if (onCampus(e)) CreateZerivizi(e);
    for (SceneMonsterEvent& e : list)
        if (e.isShow && e.eventState == EventState::ES_Over) {
            e.isShow = false;
            if (e.monsterID >= 1 && e.monsterID <= 6 && Zerivizi[std::size_t(e.monsterID - 1)])
                Zerivizi[std::size_t(e.monsterID - 1)]->SetActive(false);
        }
    if (newestChapter()) {
        // Tops the shown events up to three, weakest hidden monster first, unless more than three
        // are over. With one shown and hidden strengths 300, 120 and 500, it adds 120 and then
        // 300. On a tie the earlier record wins.
        for (;;) {
            int shown = 0, over = 0;
            for (const SceneMonsterEvent& e : list) {
                shown += e.isShow ? 1 : 0;
                over += e.over ? 1 : 0;
            }
            if (over > 3 || shown >= 3) break;
            SceneMonsterEvent* weakest = nullptr;
            std::int32_t bound = 100000000;
            for (SceneMonsterEvent& e : list)
                if (!e.isShow && e.cambatCapacity < bound) {
                    bound = e.cambatCapacity;
                    weakest = &e;
                }
            // Nothing hidden can be shown: the loop would never end.
            if (!weakest) break;
            engine::log::Info("事件少于3");
            weakest->isShow = true;
            weakest->eventState = EventState::ES_Start;
            weakest->startDownTime = touchCD(core::SubSat(weakest->monsterID, 1));
        }
    } else {
        // Older chapters start nothing new, so countdowns still pending are closed. Monsters
        // already on the campus stay.
        for (SceneMonsterEvent& e : list)
            if (e.eventState == EventState::ES_Start) {
                e.isShow = false;
                e.eventState = EventState::ES_Over;
            }
    }
    isPause = false;
}

void SceneEventMgr::Update() {
    if (isPause) return;
    if (!eventSave) {
        eventSave = PlayerDataMgr::GetScenEventSave(-1);
        return;
    }
    // Also keeps the modulo below from dividing by zero.
    if (eventSave->empty()) return;
    index = (index + 1) % eventSave->size();
    SceneMonsterEvent& e = (*eventSave)[index];
    // Records with isFirst set are passed over here; RecZeriviziRender releases them once the
    // school is strong enough.
    if (e.isShow && e.eventState == EventState::ES_Start && !e.isFirst && !e.over) StartEvent(e);
}

void SceneEventMgr::StartEvent(SceneMonsterEvent& e) {
    // Each of the six is served every sixth frame, so the countdown runs at about real time.
    e.startDownTime -= 6 * engine::Time::deltaTime();
    if (e.startDownTime <= 0) CreateZerivizi(e);
}

// Shared by Init, StartEvent and RecZeriviziRender. The record must be shown with isFirst already
// cleared, or it is refused.
void SceneEventMgr::CreateZerivizi(SceneMonsterEvent& e) {
    const bool chapter1 = chapterNow() == 1;
    if (chapter1) {
        // The free places are rebuilt from the records on every call. The record itself is left
        // out, so its old place may be drawn again.
        resetSlots();
        if (eventSave)
            for (const SceneMonsterEvent& other : *eventSave)
                if (&other != &e && other.isShow && other.posIndex >= 0 && other.posIndex < 6)
                    monsterCreatePos_1[std::size_t(other.posIndex)].isCan = false;
        e.posIndex = -1;
    }
    if (!e.isShow || e.isFirst) {
        engine::log::Error("生成摄魂怪错误");
        return;
    }
    // Leaving ES_Start stops Update from serving this record again, and ES_SettlementIng is the
    // state by which Init finds it to put it back on the campus.
    e.eventState = EventState::ES_SettlementIng;
    const int k = core::SubSat(e.monsterID, 1);
    engine::GameObject* o = k >= 0 && k < 6 ? Zerivizi[std::size_t(k)] : nullptr;
    if (o)
        o->SetActive(true);
    else
        engine::log::Error("模型未实例化:{0}", k);
    if (chapter1) {
        const int slot = RandPosIndex();
        monsterCreatePos_1[std::size_t(slot)].isCan = false;
        e.posIndex = slot;
        if (o) {
            o->transform().SetPosition(monsterCreatePos_1[std::size_t(slot)].pos);
            if (auto* action = o->GetComponent<ZeriviziAction>()) action->Init();
        }
    }
    if (k >= 0 && std::size_t(k) < ZeriviziIDList.size() && ZeriviziIDList[std::size_t(k)]) {
        ZeriviziIDList[std::size_t(k)]->SetCambatPower(std::int64_t(e.cambatCapacity));
        ZeriviziIDList[std::size_t(k)]->RenderHeadUI();
    }
}

// Only draws a place; the caller has to mark it taken. With no place free it falls back to 0, so
// two monsters may share that position.
int SceneEventMgr::RandPosIndex() {
    randIndex.clear();
    for (std::size_t i = 0; i < monsterCreatePos_1.size(); ++i)
        if (monsterCreatePos_1[i].isCan) randIndex.push_back(int(i));
    if (randIndex.empty()) {
        engine::log::Error("没有空余地方放了");
        return 0;
    }
    return randIndex[std::size_t(core::Rand().Range(0, int(randIndex.size())))];
}

// The id serves as a position in both the objects and the save list, hence the check against both
// sizes.
void SceneEventMgr::EventOver(int deathID) {
    if (deathID < 1 || deathID > 6 || !eventSave || std::size_t(deathID) > eventSave->size()) return;
    engine::GameObject* o = Zerivizi[std::size_t(deathID - 1)];
    if (chapterNow() == 1) {
        if (o) {
            if (ui::EffectMgr* fx = ui::EffectMgr::Instance()) fx->PlayZeriviziHidelEff(&o->transform(), 1);
            o->SetActive(false);
        }
    } else if (o) {
        // From chapter 2 on, an object with Specialrole_2 plays its death and is not switched off
        // here.
        if (auto* role = o->GetComponent<Specialrole_2>())
            role->PlayDie();
        else
            o->SetActive(false);
    }
    SceneMonsterEvent& e = (*eventSave)[std::size_t(deathID - 1)];
    e.eventState = EventState::ES_Over;
    // Must come before ComputeEventID, which clears isDeath and sets RewardType to 0 on every
    // path.
    IsDeath(e);
    ComputeEventID(e);
}

// Closes the beaten record and arms its partner: beating 3 arms 4 and returns 3, the partner's
// index. A result of 0 means either that nothing was armed or that monster 1 was.
int SceneEventMgr::ComputeEventID(SceneMonsterEvent& e) {
    auto retire = [&e] {
        e.RewardType = 0;
        e.isDeath = false;
        e.isShow = false;
    };
    if (!newestChapter() || !eventSave) {
        retire();
        return 0;
    }
    const int partner = Partner(e.monsterID);
    if (partner < 1 || std::size_t(partner) > eventSave->size()) {
        retire();
        return 0;
    }
    SceneMonsterEvent& p = (*eventSave)[std::size_t(partner - 1)];
    const std::int32_t power = PlayerDataMgr::GetAllMagicianConbatPower();
    const auto rows = ZeriviziRows(partner, chapterNow());
    if (!rows.empty()) {
        const int best = ZeriviziRowFor(rows, power);
        const ZeriviziRow& row = rows[std::size_t(std::max(best, 0))];
        // With a power of 1000 and floats of -100 and 200, the new strength falls between 900 and
        // 1200. A power below every row takes the first row's lower bound instead.
        p.RewardType = row.RewardGold;
        // A school of little power can roll below nothing: a monster's strength is never negative.
        p.cambatCapacity = best < 0
                               ? row.NeedCombatLowe
                               : std::max(0, power + core::Rand().Range(row.DownFloating, row.UpFloating));
    } else {
        engine::log::Error("校园怪物表为空:{0}", partner);
    }
    retire();
    // These three fields together make Update pick the partner up and count it down.
    p.eventState = EventState::ES_Start;
    p.startDownTime = touchCD(partner - 1);
    p.isShow = true;
    return partner - 1;
}

// The pause matters as much as the null pointer: a running Update would fetch the list again on
// the next frame.
void SceneEventMgr::ChangeScene() {
    isPause = true;
    eventSave = nullptr;
}

void SceneEventMgr::RecZeriviziRender() {
    const save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    // Without a chapter 1 entry there are no rooms to count, so 10 is used to pass the test below.
    const std::int32_t records = d && d->chapterDic.count(1) ? classRoomRecords(1) : 10;
    if (records > 3 && chapterNow() >= 1 && eventSave) {
        const std::int32_t power = PlayerDataMgr::GetAllMagicianConbatPower();
        for (SceneMonsterEvent& e : *eventSave)
            if (e.isShow && e.isFirst && e.cambatCapacity <= power) {
                // Has to be cleared first, since CreateZerivizi rejects a record that still has
                // it.
                e.isFirst = false;
                CreateZerivizi(e);
            }
    }
    // Runs even when no monster was released.
    RefreshZeriviziHeadUI();
}

void SceneEventMgr::RefreshZeriviziHeadUI() {
    for (GetZeriviziID* head : ZeriviziIDList)
        if (head) head->RenderHeadUI();
}

void SceneEventMgr::RecZeriviziCambatPower() {
    for (GetZeriviziID* head : ZeriviziIDList)
        if (head) head->SetCambatPower();
}

}  // namespace adventure
