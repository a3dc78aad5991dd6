// Money pop-ups, the keyed effect cache and the pooled effects of the campus.
#include "ui/EffectMgr.h"

#include "core/AssetMgr.h"
#include "core/PoolMgr.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectObject.h"
#include "ui/MusicMgr.h"
#include "ui/SceneModelEffertPos.h"

namespace ui {

using core::BigInteger;
using save::PlayerDataMgr;

namespace {
// New effects wait here until a caller places them.
const glm::vec3 kParked(-20, -20, -20);

// Copies the position only and keeps the effect's rotation; a null effect or parent changes
// nothing.
void placeAt(EffectObject* e, engine::Transform* parent) {
    if (e && parent) e->transform().SetPosition(parent->position());
}
}  // namespace

// Loads an effect under this manager and parks it. A failed load gives null, so callers must test
// the result. A prefab without an EffectObject gets one added.
EffectObject* EffectMgr::makeEffect(const std::string& name) {
    engine::Transform* t = core::AssetMgr::Instance().LoadGameobj(name);
    if (!t) return nullptr;
    t->SetParent(&transform(), false);
    t->SetPosition(kParked);
    // Each object made here is recorded, including those the keyed cache asks for later, so that
    // OnInit can destroy them all.
    made_.emplace_back(&t->gameObject());
    EffectObject* e = t->gameObject().GetComponent<EffectObject>();
    if (!e) e = t->gameObject().AddComponent<EffectObject>();
    return e;
}

// Destroys the effects of the previous call, then fills the fixed lists again. A slot whose prefab
// fails to load stays empty.
void EffectMgr::OnInit() {
    isAddWishHoushGold = false;
    for (auto& old : made_)
        if (engine::GameObject* o = old.get()) engine::Destroy(o);
    made_.clear();
    // The cached effects were made by makeEffect too and have just been destroyed, so their
    // entries must go with them.
    effTransDic.clear();
    roomUpgradeEffList_More.clear();
    for (int i = 0; i < 10; ++i) roomUpgradeEffList_More.emplace_back(makeEffect("roomupgrade_eff_more"));
    for (auto& e : roomUpgradeEffList_Less) e = makeEffect("roomupgrade_eff");
    // Loads promote1_up and promote2_up, as the names count from 1 and the array from 0.
    for (int i = 0; i < 2; ++i)
        promoteUpEffList[size_t(i)] = makeEffect("promote" + std::to_string(i + 1) + "_up");
    for (auto& e : LockerUpEffList) e = makeEffect("lockerupEff");
    for (auto& e : CashCheckEffList) e = makeEffect("cashierdesk");
    for (auto& e : MoneyEffList) e = makeEffect("Money_Eff");
}

// ---- the keyed cache ---------------------------------------------------------------------------------

void EffectMgr::PlayEffect(Eff_Id eff, int32_t key, engine::Transform* parent, const BigInteger& amount,
                           std::function<void()> action) {
    // One effect is kept per kind and key. The first request goes to InitEffPerfab, and later ones
    // replay the cached object.
    auto kind = effTransDic.find(eff);
    if (kind == effTransDic.end()) {
        InitEffPerfab(eff, key, parent, amount, std::move(action));
        return;
    }
    auto found = kind->second.find(key);
    EffectObject* e = found == kind->second.end() ? nullptr : found->second.get();
    // Covers both an unknown key and a cached object that has since been destroyed; either way a
    // new one is made and stored under the key.
    if (!e) {
        InitEffPerfab(eff, key, parent, amount, std::move(action));
        return;
    }
    switch (eff) {
        case Eff_Id::Eff_PromoteGold:
        case Eff_Id::Eff_CashCheckGold:
        case Eff_Id::Eff_PromoteChip:
            // These kinds are not moved on replay, so a key should keep standing for the same
            // spot.
            e->PlayEff(amount);
            break;
        case Eff_Id::Eff_CanTingGold:
            e->PlayEff(amount);
            // Here the effect follows the parent of each request, so one key can serve changing
            // places.
            placeAt(e, parent);
            break;
        case Eff_Id::Eff_ShopRoomGold:
        case Eff_Id::Eff_Zerivizi:
            e->PlayEff(nullptr, 0);
            placeAt(e, parent);
            break;
        case Eff_Id::Eff_Promote:
        case Eff_Id::Eff_PromoteFail:
            e->PlayEff(nullptr, 0);
            break;
        case Eff_Id::CamTo_ClassRoom:
        case Eff_Id::CamTo_ShopRoom:
        case Eff_Id::CamTo_OfficeRoom:
        case Eff_Id::CamTo_CanTingRoom:
        case Eff_Id::CamTo_LiveRoom:
        case Eff_Id::CamTo_SpecShop:
            placeAt(e, parent);
            // Only the room kinds hand the callback on; for the others it is dropped.
            e->PlayEff(std::move(action), 2.5f);
            break;
        default:
            break;
    }
}

void EffectMgr::InitEffPerfab(Eff_Id eff, int32_t key, engine::Transform* parent, const BigInteger& amount,
                              std::function<void()> action) {
    // The indexing adds an empty map for the kind even if nothing gets made below. A later request
    // then passes the first test in PlayEffect and comes back here through the second.
    auto& cache = effTransDic[eff];
    EffectObject* e = nullptr;
    switch (eff) {
        case Eff_Id::Eff_PromoteGold:
            e = makeEffect(AppConst_Data::DataArray.promoteAwardType == 1 ? "money_eff" : "PromoteGold_Eff");
            if (e) e->PlayEff(amount);
            break;
        case Eff_Id::Eff_CashCheckGold: {
            // The key is also the index into the pre-made list, so 0 to 6 are valid; 7 or an empty
            // slot is logged and shows nothing.
            if (key < 0 || key >= int32_t(MoneyEffList.size()) || !MoneyEffList[size_t(key)].get()) {
                engine::log::Error("报名处特效模型不够EffList.Length:{}", MoneyEffList.size());
                engine::log::Error("Id:{}", key);
                return;
            }
            e = MoneyEffList[size_t(key)].get();
            cache[key] = e;
            if (parent) {
                e->transform().SetRotation(parent->rotation());
                e->transform().SetPosition(parent->position());
            }
            e->PlayEff(amount);
            // Returns early because this effect is already placed and cached, and it was made in
            // OnInit.
            return;
        }
        case Eff_Id::Eff_CanTingGold:
        case Eff_Id::Eff_ShopRoomGold:
            e = makeEffect("money_eff");
            if (e) e->PlayEff(amount);
            break;
        case Eff_Id::Eff_Promote:
            e = makeEffect("promote_eff");
            break;
        case Eff_Id::Eff_PromoteChip:
            e = makeEffect("Chip_Eff");
            if (e) e->PlayEff(amount);
            break;
        case Eff_Id::Eff_PromoteFail:
            e = makeEffect("promotefail");
            break;
        case Eff_Id::Eff_Zerivizi:
            e = makeEffect("zerivizieff");
            // For key 2 the first child is moved onto the effect's own origin; other keys keep the
            // offset of the prefab.
            if (e && key == 2)
                if (engine::Transform* first = e->transform().GetChild(0))
                    first->SetLocalPosition(glm::vec3(0));
            break;
        case Eff_Id::CamTo_ClassRoom:
        case Eff_Id::CamTo_ShopRoom:
        case Eff_Id::CamTo_OfficeRoom:
        case Eff_Id::CamTo_CanTingRoom:
        case Eff_Id::CamTo_LiveRoom:
        case Eff_Id::CamTo_SpecShop:
            e = makeEffect("room_eff");
            break;
        default:
            // Kinds not listed above, such as Eff_RoomProp, have no prefab here, so nothing is
            // shown and the callback is not run.
            return;
    }
    if (!e) return;
    // Without a parent the effect stays at the parking spot, out of the way but still cached.
    if (parent) {
        e->transform().SetPosition(parent->position());
        e->transform().SetRotation(parent->rotation());
    }
    cache[key] = e;
    switch (eff) {
        case Eff_Id::CamTo_ClassRoom:
        case Eff_Id::CamTo_ShopRoom:
        case Eff_Id::CamTo_OfficeRoom:
        case Eff_Id::CamTo_CanTingRoom:
        case Eff_Id::CamTo_LiveRoom:
        case Eff_Id::CamTo_SpecShop:
            // The room effects start only now, once they are placed and cached.
            e->PlayEff(std::move(action), 2.5f);
            break;
        default:
            break;
    }
}

// ---- pop-ups -----------------------------------------------------------------------------------------

void EffectMgr::PlayPromoteGoldEff(int32_t key, engine::Transform* parent, const BigInteger& amount,
                                   bool isChapter3, const std::vector<int32_t>& magicianID) {
    // The reward takes one of three forms: chips in chapter 3, gold for award type 1, otherwise
    // experience for the listed magicians.
    if (isChapter3) {
        PlayEffect(Eff_Id::Eff_PromoteChip, key, parent, amount);
        MusicMgr::Play("getchip");
        PlayerDataMgr::SetWizardChip(static_cast<int32_t>(amount));
        return;
    }
    if (AppConst_Data::DataArray.promoteAwardType == 1) {
        // Gold is paid without a pop-up from here, and a negative amount counts as 0.
        PlayerDataMgr::SetGold(amount < 0 ? BigInteger(0) : amount);
        return;
    }
    int paid = 0;
    // Only magicians for whom the call reports success are counted, and the pop-up shows the
    // total: 50 each for three ids, one of them refused, gives 100.
    for (int32_t id : magicianID)
        if (PlayerDataMgr::AddMagicianExp_diff(id, static_cast<int32_t>(amount), true)) ++paid;
    PlayEffect(Eff_Id::Eff_PromoteGold, key, parent, amount * paid);
}

void EffectMgr::PlayCashCheckGoldEff(int32_t key, engine::Transform* parent, const BigInteger& amount) {
    // The key must be a slot of MoneyEffList, as this kind makes no effects of its own.
    PlayEffect(Eff_Id::Eff_CashCheckGold, key, parent, amount);
}

void EffectMgr::PlayCantingGoldEff(int32_t key, engine::Transform* parent, const BigInteger& amount) {
    PlayEffect(Eff_Id::Eff_CanTingGold, key, parent, amount);
}

void EffectMgr::PlayShopRoomGoldEff(int32_t key, engine::Transform* parent) {
    PlayEffect(Eff_Id::Eff_ShopRoomGold, key, parent, 0);
}

void EffectMgr::PlayZeriviziHidelEff(engine::Transform* parent, int32_t key) {
    PlayEffect(Eff_Id::Eff_Zerivizi, key, parent, 0);
}

void EffectMgr::PlayPromoteEff(int32_t key, engine::Transform* parent) {
    PlayEffect(Eff_Id::Eff_Promote, key, parent, 0);
}

// ---- pooled effects ----------------------------------------------------------------------------------

EffectObject* EffectMgr::spawnPooled(const std::string& name, engine::Transform* parent) {
    // Pooled effects are in neither made_ nor effTransDic, so OnInit does not destroy them. They
    // leave through the timed despawn below.
    engine::Transform* t = core::AssetMgr::Instance().LoadGameobjFromPool(name, core::PoolPolicy::Little);
    if (!t) return nullptr;
    if (parent) t->SetPosition(parent->position());
    EffectObject* e = t->gameObject().GetComponent<EffectObject>();
    if (!e) e = t->gameObject().AddComponent<EffectObject>();
    t->SetParent(&transform(), true);
    // Each pooled effect goes back to its pool once it has played, so the pools stay small.
    if (core::PoolMgr* pools = core::PoolMgr::Instance()) pools->DespawnOne(t, kPooledEffectLife);
    return e;
}

void EffectMgr::PlayStudyGoldEff(engine::Transform* parent, const BigInteger& amount) {
    // The gold is paid before the effect is fetched, so a failed load costs the player only the
    // pop-up.
    PlayerDataMgr::SetGold(amount < 0 ? BigInteger(0) : amount);
    if (EffectObject* e = spawnPooled("MoneyPool_Eff", parent))
        e->PlayEff(amount < 0 ? BigInteger(0) : amount);
}

void EffectMgr::PlayClassRoomPromoteEff(engine::Transform* parent) {
    // Each call asks the pool for an object instead of replaying one by key, so several rooms can
    // show this at the same time.
    if (EffectObject* e = spawnPooled("ClassRoomPromote_Eff", parent)) e->PlayEff(nullptr, 0);
}

void EffectMgr::PlayFailEff(engine::Transform* parent) {
    // The pooled counterpart of Eff_PromoteFail, for callers that have no key.
    if (EffectObject* e = spawnPooled("PromoteFail", parent)) e->PlayEff(nullptr, 0);
}

}  // namespace ui
