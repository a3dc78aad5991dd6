// The services' doors: the reception's desks, the shop street, the canteen and the special shop, and the
// countdowns of a meal, of browsing a shop's stands and of its checkout.
#include "services/ServiceDoors.h"

#include <vector>

#include "core/Random.h"
#include "services/CanTingMgr.h"
#include "services/CashCheckMgr.h"
#include "services/ChangeClothMgr.h"
#include "services/ShopBuildPanel.h"
#include "services/ShopRoomGoldUIMgr.h"
#include "services/ShopRoomMgr.h"
#include "services/ShopRoomTypePoint.h"
#include "services/SpecShopMgr.h"
#include "ui/E_GuidePoint.h"
#include "ui/EffectMgr.h"
#include "ui/MusicSup.h"
#include "world/AILogic.h"
#include "world/CampusHooks.h"
#include "world/StudentDoors.h"

namespace services {

using world::AiAction;
using world::AiDir;
using world::AILogic;
using world::Countdown;
using world::Door;
using world::PointList;

namespace {

engine::Transform* barNode(const engine::Ref<engine::GameObject>& bar) {
    engine::GameObject* o = bar.get();
    return o ? &o->transform() : nullptr;
}

ShopRoomTypePoint* standGroups(AILogic& ai) {
    return dynamic_cast<ShopRoomTypePoint*>(ai.recordShopRoomTypePoint.get());
}

// The stand operations of one shop, or of the special shop.
struct Stands {
    ShopRoomTypePoint* shop = nullptr;
    bool special = false;
    int count() const {
        return special ? SpecShopMgr::GetStandPosCount() : shop ? shop->GetStandPosCount() : 0;
    }
    int randomSeat(const std::vector<int>& visited, int& place) const {
        if (special) return SpecShopMgr::GetRandomSeat(visited, place);
        if (shop) return shop->GetRandomSeat(visited, place);
        place = -1;
        return -1;
    }
    PointList path(AILogic& ai, glm::vec3& standPos) const {
        if (special) return SpecShopMgr::GetMoveToStandPosPathList(&ai, standPos);
        return shop ? shop->GetMoveToStandPosPathList(&ai, standPos) : PointList{};
    }
    bool isEmpty(int key, int place) const {
        return special ? SpecShopMgr::IsSeatEmpty(key, place) : shop && shop->IsSeatEmpty(key, place);
    }
    void setEmpty(int key, int place, bool free) const {
        if (special)
            SpecShopMgr::SetEmptySeat(key, place, free);
        else if (shop)
            shop->SetEmptySeat(key, place, free);
    }
    AiDir dir(int key, int place) const {
        return special ? SpecShopMgr::GetAiStandDir(key, place)
               : shop  ? shop->GetAiStandDir(key, place)
                       : AiDir::Up;
    }
};

// One wandering step of a browsing student (shop or special shop): pick a stand, or stand and decide.
void wander(AILogic& ai, const Stands& stands, bool& move, bool& nextMove, float dt) {
    if (move) {
        move = false;
        int place = -1;
        const int key = stands.randomSeat(ai.shopedKeyList, place);
        if (key < 0 || place < 0) {
            nextMove = false;  // nothing left to visit: the student stays until the countdown ends
            return;
        }
        ai.shopSeatKey = key;
        ai.shopSeatIndex = place;
        glm::vec3 standPos{0.0f};
        PointList path = stands.path(ai, standPos);
        const bool special = stands.special;
        ShopRoomTypePoint* shop = stands.shop;
        ai.SetAi_Walk();
        AiAction arrive = [key, place, standPos, special, shop](AILogic* a) {
            Stands s{shop, special};
            bool& again = special ? a->m_specShopingMove : a->m_shopingMove;
            bool& standing = special ? a->m_specShopingNextMove : a->m_shopingNextMove;
            if (!s.isEmpty(key, place)) {
                again = true;
                return;
            }
            a->shopedKeyList.push_back(key);
            s.setEmpty(key, place, false);
            const AiDir facing = s.dir(key, place);
            a->MoveToTarget(standPos, [facing, &standing](AILogic* b) {
                b->SetAi_Idle(facing);
                standing = true;
            });
        };
        if (path.empty())
            ai.MoveToTarget(standPos, std::move(arrive));
        else
            ai.MoveToTarget(path, std::move(arrive));
        return;
    }
    if (nextMove) {
        ai.standTime -= dt;
        if (ai.standTime < 0) {
            nextMove = false;
            ai.standTime = ai.recordStandTime;
            const float r = core::Rand().Range(0.01f, 1.0f);
            const int left = stands.count() - static_cast<int>(ai.shopedKeyList.size());
            if (r <= static_cast<float>(left) * 0.25f) {
                stands.setEmpty(ai.shopSeatKey, ai.shopSeatIndex, true);
                move = true;
            }
        }
    }
}

// The checkout's gold over the shop and its sound.
void checkoutGold(AILogic& ai) {
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance())
        effects->PlayShopRoomGoldEff(ai.targetShopIndex, barNode(ai.greenCdObj));
    static constexpr ui::E_GuidePoint kSoundPoints[] = {
        ui::E_GuidePoint::E_SHOP_1, ui::E_GuidePoint::E_SHOP_2, ui::E_GuidePoint::E_SHOP_3};
    if (ai.targetShopIndex >= 1 && ai.targetShopIndex <= 3)
        if (ui::MusicSup* sounds = ui::MusicSup::Instance())
            sounds->Play3DEffect(kSoundPoints[ai.targetShopIndex - 1], "getgold");
}

class CanteenHost final : public world::CountdownHost {
public:
    void Ended(AILogic& ai, Countdown) override {
        CanTingMgr::PlayEffAndAddMoney(ai.GetCanTingSeatIndex(), barNode(ai.greenCdObj));
        CanTingMgr::MoveToOtherPlace(&ai);
    }
};

class ShopHost final : public world::CountdownHost {
public:
    void Ended(AILogic& ai, Countdown kind) override {
        ShopRoomTypePoint* stands = standGroups(ai);
        if (kind == Countdown::Shopping) {
            if (!stands) return ai.LeaveStranded("a shop without its checkout");
            stands->SetEmptySeat(ai.shopSeatKey, ai.shopSeatIndex, true);
            return stands->MoveToQueueLine(&ai);
        }
        if (stands)
            stands->CdFinishThenMoveOut(&ai, true);
        else
            ai.LeaveStranded("a shop without its checkout");
        ShopRoomGoldUIMgr::AddGold(ai.targetShopIndex, ShopType::Ty_Shop);
        checkoutGold(ai);
    }
    void During(AILogic& ai, Countdown, float dt) override {
        wander(ai, Stands{standGroups(ai), false}, ai.m_shopingMove, ai.m_shopingNextMove, dt);
    }
};

class SpecShopHost final : public world::CountdownHost {
public:
    void Ended(AILogic& ai, Countdown kind) override {
        if (kind == Countdown::SpecShopping) {
            SpecShopMgr::SetEmptySeat(ai.shopSeatKey, ai.shopSeatIndex, true);
            return SpecShopMgr::MoveToQueueLine(&ai);
        }
        SpecShopMgr::CdFinishThenMoveOut(&ai);
        ShopRoomGoldUIMgr::AddGold(ShopIndexKey::Ty_SpecShop, ShopType::Ty_SpecShop);
        checkoutGold(ai);
    }
    void During(AILogic& ai, Countdown, float dt) override {
        wander(ai, Stands{nullptr, true}, ai.m_specShopingMove, ai.m_specShopingNextMove, dt);
    }
};

CanteenHost canteenHost;
ShopHost shopHost;
SpecShopHost specShopHost;

}  // namespace

void OpenServiceDoors() {
    world::OpenDoor(Door::CashCheck, [](AILogic* s, int desk) { CashCheckMgr::MoveToCashCheck(desk, s); });
    world::OpenDoor(Door::Shops, [](AILogic* s, int) { ShopRoomMgr::MoveToShop(s); });
    world::OpenDoor(Door::ShopsChapter4,
                    [](AILogic* s, int slot) { ShopRoomMgr::MoveToShop_Chapter4(s, slot); });
    world::OpenDoor(Door::Canteen, [](AILogic* s, int canteen) { CanTingMgr::MoveInCanTing(canteen, s); });
    world::OpenDoor(Door::CanteenOnward, [](AILogic* s, int) { CanTingMgr::MoveToClassOrPromote(s); });
    world::OpenDoor(Door::SpecShop, [](AILogic* s, int) { SpecShopMgr::MoveIn(s); });
    world::SetCountdownHost(Countdown::Eat, &canteenHost);
    world::SetCountdownHost(Countdown::Shopping, &shopHost);
    world::SetCountdownHost(Countdown::ShopCheckout, &shopHost);
    world::SetCountdownHost(Countdown::SpecShopping, &specShopHost);
    world::SetCountdownHost(Countdown::SpecShopCheckout, &specShopHost);

    world::CampusHooks& hooks = world::Hooks();
    using world::FakeCrowd;
    hooks.fakeCrowd[int(FakeCrowd::ChangeCloth)] = [](int chapter) { ChangeClothMgr::AddFakeAI(chapter); };
    hooks.fakeCrowd[int(FakeCrowd::CashCheck)] = [](int chapter) { CashCheckMgr::AddFakeAI(chapter); };
    hooks.fakeCrowd[int(FakeCrowd::Shops)] = [](int) { ShopRoomMgr::AddFakeAI(); };
    hooks.vendingGoldShows = [] {
        ShopRoomGoldUIMgr::OnInit(ShopIndexKey::ID_Vending, 1, ShopType::Ty_Vending);
    };
    using world::TagType;
    hooks.buildOnPlot[TagType::CanTingRoom] = [](int, int) { CanTingMgr::UnLockCanTing(); };
    hooks.buildOnPlot[TagType::SpecShopRoom] = [](int, int) { SpecShopMgr::UnlockSpecShopRoom(); };
    hooks.buildOnPlot[TagType::ShopRoom] = [](int slot, int kind) {
        ShopRoomMgr::UnlockShopRoom(slot, kind);
        ShopRoomMgr::AddFirstGoods(slot, kind);
    };
    hooks.allShopsOpen = [] { return ShopRoomMgr::IsShopRoomAllOpened(); };
    hooks.showShopChoice = [](int buildIndex, engine::GameObject* plot) {
        ShopBuildPanel::Show(buildIndex, plot);
    };
}

}  // namespace services
