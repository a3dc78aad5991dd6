// The room unlock and upgrade sequences: the covering panel holds input while the camera glides to the
// room, the sparkles play and the facility swaps its models.
#include <algorithm>

#include <glm/geometric.hpp>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/CoveringPanel.h"
#include "ui/EffectMgr.h"
#include "ui/EffectObject.h"
#include "ui/MusicMgr.h"
#include "ui/SceneModelEffertPos.h"
#include "ui/UIMgr.h"

namespace ui {

using save::PlayerDataMgr;

namespace {
// Highest key the upgrade sequence looks at: the scan in IPlayRoomPropEff runs through keys 0 to
// 8, so an entry stored under a larger key is never played.
constexpr int kLastKey = 8;

void showCover() {
    UIMgr::ShowPanel<CoveringPanel>();
}
void hideCover() {
    UIMgr::HideUI<CoveringPanel>();
}
RoomSequenceHooks& rooms() {
    return EffectMgr::Rooms;
}
// The hook is optional. Without it arrived is dropped unrun, so steps that follow a glide depend
// on the hook being set.
void glide(Eff_Id eff, int32_t index, bool flag, std::function<void()> arrived) {
    if (rooms().glide) rooms().glide(eff, index, flag, std::move(arrived));
}
// A glide's tween lives on the camera rig, which can outlast this manager (a scene change mid-glide); a late
// arrival then does nothing.
template <class Step>
std::function<void()> whileAlive(EffectMgr* self, Step step) {
    // The reference is tested when the glide arrives, not when it starts, and the step gets the
    // manager as its argument instead of capturing a pointer that could go stale.
    return [ref = engine::Ref<EffectMgr>(self), step = std::move(step)] {
        if (EffectMgr* m = ref.get()) step(*m);
    };
}
// The store-review prompt belongs to the running game's global state; nothing to ask without it.
void checkReview(core::RevieCheckType type) {
    if (auto* g = engine::FindObjectOfType<core::GlobeFunction>()) g->CheckReview(type, 0);
}
}  // namespace

// Makes the entry on first request, so the returned reference is valid until the map is cleared.
// The key is the place in the playing order: lower keys play first, and the promotion room reads
// key 0 only.
UpgradeEff& EffectMgr::GetUpgradeEff(int32_t key) {
    auto& slot = upgradeEff[key];
    if (!slot) slot = std::make_shared<UpgradeEff>();
    return *slot;
}

// Registers one object in both lists: buildProp_EffParent says where sparkles go and how many
// there are, PropParent says what WaitLookRoom switches on when the camera arrives.
void EffectMgr::AddEffParent(engine::GameObject* object) {
    buildProp_EffParent.emplace_back(object);
    PropParent.emplace_back(object);
}

void EffectMgr::RemoveAllPos() {
    buildProp_EffParent.clear();
    PropParent.clear();
}

void EffectMgr::startDeferredGuide() {
    // Starts at most one waiting guide per call, and none while another runs; the rest stay queued
    // in order.
    if ((rooms().guideRunning && rooms().guideRunning()) || UpRoomEffOverAction.empty()) return;
    save::GuideStep step = UpRoomEffOverAction.front();
    // Taken off the queue before the hook runs, so a call back into this method from the hook
    // cannot start the same step twice.
    UpRoomEffOverAction.pop_front();
    if (rooms().playGuide) rooms().playGuide(step);
}

// Both sequences are driven by flags polled here. Each flag is lowered before its work starts, so
// one request gives one glide however many frames the camera needs.
void EffectMgr::Update() {
    if (beginUnlock) {
        // With two rooms the index goes 0, 1, 2: the first two values each start a glide, and 2
        // equals the size, so the list is wound up.
        if (roomIdListIndex < int32_t(roomIdList.size())) {
            beginUnlock = false;
            const int32_t slot = roomIdList[size_t(roomIdListIndex)].first;
            glide(Eff_Id::CamTo_ClassRoom, slot, false,
                  whileAlive(this, [](EffectMgr& m) { m.roomListStep(); }));
        } else {
            roomListDone();
        }
    }
    if (beginUpPromote) {
        beginUpPromote = false;
        playPromoteUpgrade();
    }
}

// ---- single room -------------------------------------------------------------------------------------

void EffectMgr::PlayUnlockRoomEff(int32_t index, int32_t roomId, Eff_Id eff, engine::Transform* parent) {
    showCover();
    // The parent may be destroyed while the camera travels, so it is held by reference and looked
    // up again on arrival; if it is gone, the effect gets a null parent.
    engine::Ref<engine::GameObject> where = parent ? &parent->gameObject() : nullptr;
    glide(eff, index, false, whileAlive(this, [index, roomId, eff, where](EffectMgr& m) {
              engine::GameObject* p = where.get();
              m.unlockArrived(index, roomId, eff, p ? &p->transform() : nullptr);
          }));
}

void EffectMgr::unlockArrived(int32_t index, int32_t roomId, Eff_Id eff, engine::Transform* parent) {
    // The effect is the classroom one for every kind of room; eff only chooses the review prompt
    // and the unlock hook. The cover stays up until the effect calls back.
    PlayEffect(Eff_Id::CamTo_ClassRoom, 1, parent, 0, [eff] {
        hideCover();
        if (eff == Eff_Id::CamTo_CanTingRoom) checkReview(core::RevieCheckType::CanTing);
    });
    MusicMgr::Play("newbuild");
    // Runs right after the effect is started, not in its callback, so the room is handled while
    // the cover is still up.
    if (auto found = rooms().unlocked.find(eff); found != rooms().unlocked.end() && found->second)
        found->second(index, roomId);
}

// ---- classroom list ----------------------------------------------------------------------------------

void EffectMgr::PlayRoomListEff(const std::vector<std::pair<int32_t, int32_t>>& list) {
    roomIdList = list;
    // Leaves before the cover is shown, since with no room to visit no later step would take it
    // down. It also keeps roomListDone from reading the last element of an empty list.
    if (roomIdList.empty()) {
        UpRoomEffIng = false;
        beginUnlock = false;
        return;
    }
    // Fetched once for the whole run; roomListStep and roomListDone both look their slots up in
    // it.
    classRoomSaveDic = PlayerDataMgr::GetClassRoomDataList();
    showCover();
    roomIdListIndex = 0;
    UpRoomEffIng = true;
    beginUnlock = true;
}

void EffectMgr::roomListStep() {
    if (roomIdListIndex >= int32_t(roomIdList.size())) return;
    MusicMgr::Play("newbuild");
    const int32_t slot = roomIdList[size_t(roomIdListIndex)].first;
    save::ClassRoomSave* record = nullptr;
    if (classRoomSaveDic)
        if (auto it = classRoomSaveDic->find(slot); it != classRoomSaveDic->end()) record = &it->second;
    // Only logged: a record in another state still goes to the hook, a missing one skips the hook,
    // and the effect plays either way so the list moves on.
    if (!record || record->roomState != save::RoomState::Open)
        engine::log::Error("classroom {} is not open before its unlock is shown", slot);
    if (record && rooms().classRoomOpened) rooms().classRoomOpened(slot, *record);
    engine::Transform* view = rooms().classRoomView ? rooms().classRoomView(slot) : nullptr;
    // The callback raises beginUnlock again, which makes the next Update either glide to the
    // following room or finish the list.
    PlayEffect(Eff_Id::CamTo_ClassRoom, 1, view, 0, [this] {
        roomIdListIndex += 1;
        beginUnlock = true;
    });
}

void EffectMgr::roomListDone() {
    // Read before the list is cleared below; the slot after the last unlocked one is offered as
    // the next waiting room.
    const int32_t last = roomIdList.back().first;
    // Guards the end of the table: with 5 rows, last = 4 passes (5 >= 5) and slot 5 is announced,
    // while last = 5 fails (5 >= 6). The hook gets null when the slot has no save record.
    if (ClassRoomPlot_DataBase::GetArrayLenth() >= last + 1) {
        save::ClassRoomSave* next = nullptr;
        if (classRoomSaveDic)
            if (auto it = classRoomSaveDic->find(last + 1); it != classRoomSaveDic->end()) next = &it->second;
        if (rooms().classRoomWaiting) rooms().classRoomWaiting(last + 1, next);
    }
    hideCover();
    checkReview(core::RevieCheckType::Class);
    startDeferredGuide();
    roomIdList.clear();
    UpRoomEffIng = false;
    beginUnlock = false;
}

// ---- upgrades ----------------------------------------------------------------------------------------

void EffectMgr::ensureAnchors() {
    // A living anchor set is reused. If loading fails, ModelEffPos stays null,
    // GetUpgradeRoomEffectPos returns no spots and the models are swapped without sparkles.
    if (ModelEffPos.get()) return;
    const int chapter = PlayerDataMgr::GetGameChaperId();
    engine::Transform* t =
        core::AssetMgr::Instance().LoadGameobj("scenemodeleffertpos_" + std::to_string(chapter));
    if (!t) return;
    ModelEffPos = t->gameObject().GetComponent<SceneModelEffertPos>();
    t->SetParent(rooms().campusRoot ? rooms().campusRoot() : nullptr, false);
}

void EffectMgr::ClassRoomUpgradeEff() {
    ensureAnchors();
    upRoomIndex = 0;
    UpRoomEffIng = true;
    // The cover must go up before the first step: when no entry has a spot to show,
    // IPlayRoomPropEff reaches finishUpgrade within this very call, and a cover shown afterwards
    // would stay.
    showCover();
    IPlayRoomPropEff();
}

// Finds the next upgrade worth a camera trip and starts it, then returns; WaitLookRoom, the first
// sparkle and UpRoomEffOver carry on from there and call this again. Entries without a spot are
// handled inside the loop with no wait.
void EffectMgr::IPlayRoomPropEff() {
    while (true) {
        auto found = upgradeEff.find(upRoomIndex);
        if (found == upgradeEff.end() || !found->second) {
            // Keys may have gaps. With entries at 2 and 5 the scan passes 0 and 1, plays 2, later
            // resumes at 3 and plays 5; after that 6, 7 and 8 are passed and 9 ends the sequence.
            upRoomIndex += 1;
            if (upRoomIndex <= kLastKey) continue;
            finishUpgrade();
            return;
        }
        engine::log::Info("播了一次升级特效");
        const UpgradeEff& eff = *found->second;
        if (eff.effid == Eff_Id::CamTo_OfficeRoom) {
            // The office places its new desk parts now; each registers itself and waits hidden for the
            // camera.
            RenderSceneModel(eff);
        } else {
            buildProp_EffParent = GetUpgradeRoomEffectPos(eff);
        }
        if (!buildProp_EffParent.empty()) {
            ClearNeedlessEffPos(buildProp_EffParent);
            const int chapter = PlayerDataMgr::GetGameChaperId();
            auto arrived = whileAlive(this, [](EffectMgr& m) { m.WaitLookRoom(); });
            // These two classrooms have camera moves of their own; they arrive at the same step as
            // the ordinary glide.
            if (chapter == 3 && eff.effid == Eff_Id::CamTo_ClassRoom && eff.buildId == 7) {
                if (rooms().glideChapter3Room7) rooms().glideChapter3Room7(eff, arrived);
            } else if (chapter == 4 && eff.effid == Eff_Id::CamTo_ClassRoom && eff.buildId == 6) {
                if (rooms().glideChapter4Room6) rooms().glideChapter4Room6(eff, arrived);
            } else {
                glide(eff.effid, eff.buildId, false, arrived);
            }
            return;
        }
        // Nothing to look at, so the models change at once. The office was already rendered above,
        // and a second call would run its hook twice.
        if (eff.effid != Eff_Id::CamTo_OfficeRoom) RenderSceneModel(eff);
        upRoomIndex += 1;
    }
}

void EffectMgr::WaitLookRoom() {
    if (buildProp_EffParent.empty()) return;
    // Parts registered through AddEffParent become visible only now, with the camera in place.
    for (auto& hidden : PropParent)
        if (engine::GameObject* o = hidden.get()) o->SetActive(true);
    // The pending upgrades may have been dropped during the glide. The fallback kind then selects
    // the general sparkles, whose end still reaches UpRoomEffOver.
    const auto kind = [this] {
        auto found = upgradeEff.find(upRoomIndex);
        return found != upgradeEff.end() && found->second ? found->second->effid : Eff_Id::Eff_RoomProp;
    }();
    const size_t count = buildProp_EffParent.size();
    for (size_t i = 0; i < count; ++i) {
        EffectObject* e = nullptr;
        if (kind == Eff_Id::CamTo_Locker) {
            // A spot beyond the end of the list gets no effect object; for the first spot the
            // timed call below takes over.
            if (i < LockerUpEffList.size()) e = LockerUpEffList[i].get();
        } else if (kind == Eff_Id::CamTo_CashCheck) {
            if (i < CashCheckEffList.size()) e = CashCheckEffList[i].get();
        } else if (count <= 3) {
            // Indexed without a check, so this list must hold at least as many effects as there
            // are spots, up to three.
            e = roomUpgradeEffList_Less[i].get();
        } else {
            // Grows on demand and keeps what it made: 5 spots with 3 effects present create 2
            // more, and later upgrades reuse all 5.
            while (roomUpgradeEffList_More.size() < count)
                roomUpgradeEffList_More.emplace_back(makeEffect("roomupgrade_eff_more"));
            e = roomUpgradeEffList_More[i].get();
        }
        engine::GameObject* anchor = buildProp_EffParent[i].get();
        if (e && anchor) e->transform().SetPosition(anchor->transform().position());
        // Only the first sparkle has a follow-up action; if each had one, UpRoomEffOver would run
        // once per spot and skip upgrades.
        if (i > 0) {
            if (e) e->PlayEff(nullptr, 0);
            continue;
        }
        // The first sparkle carries the render; without its object the render still follows.
        if (e)
            e->PlayEff([this] { UpRoomEffOver(); }, renderProp);
        else
            Invoke("UpRoomEffOver", renderProp, [this] { UpRoomEffOver(); });
    }
}

void EffectMgr::UpRoomEffOver() {
    auto found = upgradeEff.find(upRoomIndex);
    if (found == upgradeEff.end() || !found->second) {
        // A panel closed meanwhile and dropped the pending upgrades: what was playing still ends, or input
        // and the guides would stay held for good.
        if (upgradeEff.empty() && UpRoomEffIng) finishUpgrade();
        return;
    }
    if (found->second->effid != Eff_Id::CamTo_OfficeRoom) RenderSceneModel(*found->second);
    // Played entries stay in the map until finishUpgrade, so its size is that of the whole batch.
    // A single upgrade ends here at once, while a batch of two or more scans on after waitOneS,
    // even when no later key is filled.
    upRoomIndex += 1;
    // One finish only: with the last key passed the sequence ends here, not again from the next step.
    if (upRoomIndex > kLastKey || upgradeEff.size() == 1)
        finishUpgrade();
    else if (upgradeEff.size() >= 2)
        Invoke("IPlayRoomPropEff", waitOneS, [this] { IPlayRoomPropEff(); });
}

void EffectMgr::finishUpgrade() {
    hideCover();
    // Cleared before a deferred guide starts, so the guide finds no finished upgrades still
    // pending.
    upgradeEff.clear();
    startDeferredGuide();
    UpRoomEffIng = false;
}

std::vector<engine::Ref<engine::GameObject>> EffectMgr::GetUpgradeRoomEffectPos(const UpgradeEff& eff) {
    SceneModelEffertPos* anchors = ModelEffPos.get();
    if (!anchors) return {};
    // Runs before the spots are read, and only when an anchor set exists.
    if (auto found = rooms().upgradeBegins.find(eff.effid);
        found != rooms().upgradeBegins.end() && found->second)
        found->second();
    switch (eff.effid) {
        case Eff_Id::Eff_Promote:
            return anchors->GetPromoteEffPos(eff);
        case Eff_Id::CamTo_ClassRoom:
            return anchors->GetClassRoomEffPos(eff);
        case Eff_Id::CamTo_ShopRoom:
            return anchors->GetShopRoomEffPos(eff);
        case Eff_Id::CamTo_CanTingRoom:
            return anchors->GetCanTingRoomEffPos(eff);
        case Eff_Id::CamTo_LiveRoom:
            return anchors->GetLiveRoomEffPos(eff);
        case Eff_Id::CamTo_CashCheck:
            return anchors->GetCashCheckEffPos(eff);
        case Eff_Id::CamTo_Locker:
            return anchors->GetLockerRoomEffPos(eff);
        case Eff_Id::CamTo_Library:
            return anchors->GetLibraryRoomEffPos(eff);
        case Eff_Id::CamTo_Exam:
            return anchors->GetExamRoomEffPos(eff);
        case Eff_Id::CamTo_SpecShop:
            return anchors->GetSpecShopRoomEffPos(eff);
        default:
            // Kinds without anchors, the office among them, give no spots.
            return {};
    }
}

// Thins out spots closer than 1 unit to an earlier one, but only while more than three remain. At
// x = 0, 0.4, 5, 5.2 and 9, the spots at 0.4 and 5.2 go and three are left, few enough for the
// smaller effect list in WaitLookRoom.
void EffectMgr::ClearNeedlessEffPos(std::vector<engine::Ref<engine::GameObject>>& list) {
    auto position = [](const engine::Ref<engine::GameObject>& r) {
        // Destroyed objects all get the same faraway position, so they count as duplicates of each
        // other and not of a real spot.
        return r.get() ? r->transform().position() : glm::vec3(1e9f);
    };
    for (size_t i = 0; i < list.size() && list.size() > 3; ++i)
        for (size_t j = i + 1; j < list.size() && list.size() > 3;) {
            if (glm::distance(position(list[i]), position(list[j])) < 1.0f)
                list.erase(list.begin() + std::ptrdiff_t(j));
            else
                ++j;
        }
}

void EffectMgr::RenderSceneModel(const UpgradeEff& eff) {
    if (auto found = rooms().renderModel.find(eff.effid); found != rooms().renderModel.end() && found->second)
        found->second(eff);
}

// ---- promotion room ----------------------------------------------------------------------------------

void EffectMgr::PromoteUpgradeEff() {
    ensureAnchors();
    // Only raises the flag; the next Update reads entry 0, so it has to be stored by then.
    beginUpPromote = true;
}

void EffectMgr::playPromoteUpgrade() {
    if (upgradeEff.empty()) return;
    auto found = upgradeEff.find(0);
    if (found == upgradeEff.end() || !found->second) return;
    // Shares ownership of the entry, which must outlast both the glide and the clearing of
    // upgradeEff.
    std::shared_ptr<UpgradeEff> eff = found->second;
    buildProp_EffParent = GetUpgradeRoomEffectPos(*eff);
    if (buildProp_EffParent.empty()) {
        RenderSceneModel(*eff);
        upgradeEff.clear();
        return;
    }
    glide(Eff_Id::Eff_Promote, eff->buildId, false, whileAlive(this, [eff](EffectMgr& m) {
              const int chapter = PlayerDataMgr::GetGameChaperId();
              // Chapter 4 always uses effect 1; elsewhere buildId counts from 1, so buildId 3
              // gives index 2. An index outside the list, such as -1 for buildId 0, means no
              // effect, yet the models are still swapped.
              const int index = chapter == 4 ? 1 : eff->buildId - 1;
              EffectObject* e = index >= 0 && index < int(m.promoteUpEffList.size())
                                    ? m.promoteUpEffList[size_t(index)].get()
                                    : nullptr;
              engine::GameObject* anchor =
                  m.buildProp_EffParent.empty() ? nullptr : m.buildProp_EffParent[0].get();
              if (e && anchor) {
                  e->transform().SetPosition(anchor->transform().position());
                  e->PlayEff(nullptr, 0);
              }
              m.RenderSceneModel(*eff);
              m.upgradeEff.clear();
          }));
}

}  // namespace ui
