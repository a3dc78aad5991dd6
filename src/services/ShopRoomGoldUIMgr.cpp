// The gold bubbles: made per key on first show, a sale scaled by the facility multiplier, a tap pays out.
#include "services/ShopRoomGoldUIMgr.h"

#include <optional>
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "services/ServiceHooks.h"
#include "services/ShopRoomMgr.h"
#include "services/ShopRoomTypePoint.h"
#include "services/SpecShopMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/EffectMgr.h"
#include "world/LocalMgr.h"
#include "world/RoadPathMgr.h"
#include "world/TagMgr.h"

namespace services {

namespace {

using save::PlayerDataMgr;

// Bubbles float this far over the point they belong to.
constexpr float kLift = 2.6f;

// Null when there is no chapter or no celebration entry. The pointer leads into the save's own
// map, so use it at once rather than keep it.
save::TouchAdSave* celebration() {
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!c) return nullptr;
    auto it = c->touchAdSave.find(save::TouchAdType::T_SchoolCelebration);
    return it == c->touchAdSave.end() ? nullptr : &it->second;
}

// Where a bubble of this key floats, or null when its owner has no point in the scene.
std::optional<glm::vec3> placement(int key, int kind, ShopType type) {
    switch (type) {
        case ShopType::Ty_Shop:
            // The point is looked up by slot and kind together. A shop without a point, or a point
            // without a cash desk, gives no position.
            if (ShopRoomTypePoint* point = ShopRoomPathMgr::GetShopRoomTypePoint(key, kind))
                if (engine::Transform* cash = point->casherTrans.get() ? &point->casherTrans->transform() : nullptr)
                    return cash->position() + glm::vec3(0, kLift, 0);
            return std::nullopt;
        case ShopType::Ty_SpecShop:
            if (SpecShopMgr* mgr = SpecShopMgr::Instance())
                if (engine::GameObject* cash = mgr->casherTransParent.get())
                    return cash->transform().position() + glm::vec3(0, kLift, 0);
            return std::nullopt;
        case ShopType::Ty_Vending:
            // The bubble hangs over the middle point of the stand route: 5 points give index 2,
            // and 4 points give index 2 as well. It floats 0.6 higher than the others and is moved
            // 1.4 along z.
            if (world::RoadPathMgr* roads = world::RoadPathMgr::Instance())
                if (const world::PointList* stands = roads->GetRoute("AutoSellStand"); stands && !stands->empty())
                    return (*stands)[stands->size() / 2] + glm::vec3(0, kLift + 0.6f, 1.4f);
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// ---- the multiplier and the records ----------------------------------------------------------------------

float ShopRoomGoldUIMgr::SaleFactor(ShopType type) {
    // The three bonuses are percentages that add up and do not compound: 50, 20 and 30 give 1 +
    // 0.5 + 0.2 + 0.3 = 2.0, where multiplying them in turn would give 2.34.
    float c = 0, d = 0, r = 0;
    if (const save::TouchAdSave* party = celebration(); party && party->touchAdState == save::TouchAdState::inProgress)
        c = party->AddRevenue_f;
    if (type == ShopType::Ty_Shop) d = PlayerDataMgr::GetDailyDicinationProb(save::DivinationType::ZB_ShopRoom);
    // The ranking bonus needs more than one chapter in the save as well as a ranking record;
    // otherwise r stays 0.
    if (const save::PlayerData* data = PlayerDataMgr::g_playerData.get();
        data && data->chapterDic.size() > 1 && data->wizardTower_RankingSave) {
        const auto& ranking = *data->wizardTower_RankingSave;
        // The vending machine profits only from the award for all facilities. With both awards
        // running the bonus still counts once, because r is assigned and not summed.
        const bool own = type != ShopType::Ty_Vending && ranking.specAward_shopRoom_DownTime > 0;
        if (ranking.specAward_All_DownTime > 0 || own) r = ranking.RewardProb_f;
    }
    return 1 + c / 100 + d / 100 + r / 100;
}

// A missing record reads as 0, which OnStart_shop turns into a hidden bubble. The special shop
// uses record 1 and the vending machine its single record, whatever the key.
core::BigInteger ShopRoomGoldUIMgr::StoredAmount(int key, ShopType type) {
    switch (type) {
        case ShopType::Ty_Shop:
            if (const save::ShopRoomSave* s = PlayerDataMgr::GetShopRoomData(key)) return s->ShopSavedIncome_new;
            return 0;
        case ShopType::Ty_SpecShop:
            if (auto* specs = PlayerDataMgr::GetSpecShopRoomDataList(); specs && specs->count(1))
                return specs->at(1).ShopSavedIncome_new;
            return 0;
        case ShopType::Ty_Vending:
            if (const save::VendingMachineSave* v = PlayerDataMgr::GetVendingMachineData())
                return v->ShopSavedIncome_new;
            return 0;
    }
    return 0;
}

// Picks the record by the same rule as StoredAmount, so that an amount written here is the one
// read back when the bubble is next shown. Keep the two switches in step.
void ShopRoomGoldUIMgr::SetStoredAmount(int key, ShopType type, const core::BigInteger& amount) {
    switch (type) {
        case ShopType::Ty_Shop:
            PlayerDataMgr::SetShopRoomSavedRevenue(key, amount);
            break;
        case ShopType::Ty_SpecShop:
            if (auto* specs = PlayerDataMgr::GetSpecShopRoomDataList(); specs && specs->count(1))
                specs->at(1).ShopSavedIncome_new = amount;
            break;
        case ShopType::Ty_Vending:
            if (save::VendingMachineSave* v = PlayerDataMgr::GetVendingMachineData()) v->ShopSavedIncome_new = amount;
            break;
    }
}

// ---- one bubble ------------------------------------------------------------------------------------------

void ShopRoomGoldClickUI::OnStart_shop(int key, ShopType type) {
    // Type and key are kept because store() finds the record through them on later sales and
    // payouts.
    shopType = type;
    build = key;
    CurGoldCount = ShopRoomGoldUIMgr::StoredAmount(key, type);
    // OnInit switches the bubble on beforehand, so this line has the final say on whether it is
    // visible.
    gameObject().SetActive(CurGoldCount > 0);
}

void ShopRoomGoldClickUI::store(const core::BigInteger& amount) {
    ShopRoomGoldUIMgr::SetStoredAmount(build, shopType, amount);
}

void ShopRoomGoldClickUI::AddGold(const core::BigInteger& sale, ShopType type) {
    CurGoldCount += sale;
    // A payout hides the bubble, and the first sale that makes the amount positive brings it back
    // without another OnInit.
    if (CurGoldCount > 0 && !gameObject().activeSelf()) gameObject().SetActive(true);
    if (type == ShopType::Ty_Vending) {
        // The cap follows the latest sale.
        const core::BigInteger cap =
            core::GlobeFunction::Multiplication(sale, AppConst_Data::DataArray.VendingMachineMaxTime);
        // With a sale of 10 and a limit of 60 the cap is 600: a bubble holding 595 reaches 605 and
        // is cut to 600.
        if (CurGoldCount >= cap) CurGoldCount = cap;
    }
    // Saved after the cap and on each sale, so the record matches what the bubble holds.
    store(CurGoldCount);
}

void ShopRoomGoldClickUI::ReceiveGold() {
    if (CurGoldCount > 0) {
        PlayerDataMgr::SetGold(CurGoldCount, -1);
        ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Gold, core::GlobeFunction::NumberExtension(CurGoldCount));
        // Zeroed only after the payout and the effect have read it. A second call then finds 0 and
        // pays nothing.
        CurGoldCount = 0;
    }
    // Runs for an empty bubble too, so the record ends at 0 and the bubble hidden in both cases.
    store(0);
    gameObject().SetActive(false);
}

// ---- the manager -----------------------------------------------------------------------------------------

engine::GameObject* ShopRoomGoldUIMgr::NewUiParent() {
    // One parent serves all bubbles and is made on first need, or again when the reference no
    // longer yields an object.
    if (engine::GameObject* p = UiParent.get()) return p;
    world::LocalMgr* anchors = world::LocalMgr::Instance();
    engine::Transform* root = anchors ? &anchors->transform() : nullptr;
    engine::GameObject* p = engine::GameObject::Create("StoreGoldUI", root);
    UiParent = p;
    return p;
}

// Null for a key never shown and also for an entry whose reference yields nothing. OnInit treats
// both alike: it makes a new bubble and overwrites the entry.
ShopRoomGoldClickUI* ShopRoomGoldUIMgr::Get(int key) {
    auto it = shopRoomUIDic.find(key);
    return it == shopRoomUIDic.end() ? nullptr : it->second.get();
}

void ShopRoomGoldUIMgr::OnInit(int key, int kind, ShopType type) {
    engine::GameObject* parent = NewUiParent();
    ShopRoomGoldClickUI* bubble = Get(key);
    if (bubble) {
        bubble->gameObject().SetActive(true);
    } else {
        engine::Transform* made = core::AssetMgr::Instance().LoadGameobj("ShopRoomGoldUI");
        // Comes before the null check, so the asset is released after a failed load as well.
        core::AssetMgr::Instance().UnloadAsset("shoproomgoldui", false, false);
        if (!made) return;
        bubble = made->gameObject().GetComponent<ShopRoomGoldClickUI>();
        if (!bubble) {
            engine::log::Error("ShopRoomGoldUI: no bubble component");
            // The instance is destroyed so that no stray object stays in the scene. The key is not
            // registered, so the next OnInit tries again.
            engine::Destroy(&made->gameObject());
            return;
        }
        made->gameObject().SetTag(world::TagMgr::GetTag(world::TagType::ShopRoomGoldUI));
        made->SetParent(parent ? &parent->transform() : nullptr, false);
        shopRoomUIDic[key] = bubble;
    }
    // Without a point the bubble keeps the position it already has and still works.
    if (std::optional<glm::vec3> at = placement(key, kind, type)) bubble->transform().SetPosition(*at);
    // Comes last because it loads the stored amount and may hide the bubble again.
    bubble->OnStart_shop(key, type);
}

void ShopRoomGoldUIMgr::AddGold(int key, ShopType type) {
    // A student's purchase; the vending machine's takings are no sale of goods.
    if (type != ShopType::Ty_Vending)
        PlayerDataMgr::SetAchievemenyCount_ToEnum(save::EAchievemId::ID_BuyGoodsCount, 1);
    ShopRoomGoldClickUI* bubble = Get(key);
    if (!bubble) return;
    core::BigInteger sale = 0;
    switch (type) {
        case ShopType::Ty_Shop: {
            const save::ShopRoomSave* shop = PlayerDataMgr::GetShopRoomData(key);
            if (!shop) return;
            // Without a revenue hook the sale is 0, which leaves the amount as it was.
            sale = Hooks().shopRevenue ? Hooks().shopRevenue(shop->shopIndex) : save::BigInteger(0);
            break;
        }
        case ShopType::Ty_SpecShop: {
            auto* specs = PlayerDataMgr::GetSpecShopRoomDataList();
            if (!specs || !specs->count(1)) return;
            sale = specs->at(1).ShopIncome_new;
            break;
        }
        case ShopType::Ty_Vending: {
            const save::VendingMachineSave* v = PlayerDataMgr::GetVendingMachineData();
            if (!v) return;
            sale = v->ShopIncome_new;
            break;
        }
    }
    // A sale of 200 with a factor of 1.5 adds 300.
    sale = core::GlobeFunction::Multiplication(sale, SaleFactor(type));
    // A negative result is raised to 0, so a sale cannot take gold out of the bubble.
    if (sale < 0) sale = 0;
    bubble->AddGold(sale, type);
}

void ShopRoomGoldUIMgr::ReceiveGold(ShopRoomGoldClickUI* bubble) {
    if (bubble) bubble->ReceiveGold();
}

void ShopRoomGoldUIMgr::ReceiveGold(int key) {
    ReceiveGold(Get(key));
}

// The object and its map entry stay, so a shop rebuilt under the same key gets the same bubble
// back through OnInit.
void ShopRoomGoldUIMgr::DestroyShopRoom(int key) {
    ShopRoomGoldClickUI* bubble = Get(key);
    if (!bubble) return;
    bubble->ReceiveGold();
}

}  // namespace services
