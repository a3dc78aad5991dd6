// The shops as far as the save needs them now. The shop facility replaces these stand-ins.
#pragma once

#include <cstdint>

namespace services {

struct ShopRoomMgr {
    // ---- demolition (ShopRoomMgrDestroy.cpp) -----------------------------------------------------------
    // Marks the current chapter's slot demolished and every later slot that is not open as waiting to open;
    // the shop facility also removes the building and sends its shoppers away.
    static void DestroyShopRoom(std::int32_t buildIndex);
    // ---- end of demolition -----------------------------------------------------------------------------
};

}  // namespace services
