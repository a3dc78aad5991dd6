// The vending stand's coin timer.
#include "services/ReceiveVendingMachineUI.h"

#include "engine/time/Time.h"
#include "services/ShopRoomGoldUIMgr.h"

namespace services {

void ReceiveVendingMachineUI::OnBegin() {
    isBegin = true;
    curTime = 0;
    timeGap = 60;
}

void ReceiveVendingMachineUI::Tick(float dt) {
    if (!isBegin) return;
    curTime += dt;
    if (curTime > timeGap) {
        curTime = 0;
        ShopRoomGoldUIMgr::AddGold(ShopIndexKey::ID_Vending, ShopType::Ty_Vending);
    }
}

void ReceiveVendingMachineUI::Update() {
    Tick(engine::Time::deltaTime());
}

}  // namespace services
