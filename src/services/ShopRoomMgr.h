// The shop street's manager, as far as the save needs it now.
#pragma once

#include <cstdint>

namespace services {

// Stand-in: the shop facility replaces it with the manager that also removes the building and its shoppers.
struct ShopRoomMgr {
    // Marks the current chapter's slot demolished and every later slot that is not open as waiting to open.
    static void DestroyShopRoom(std::int32_t buildIndex);
};

}  // namespace services
