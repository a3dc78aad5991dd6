// The changing room as far as the spawner needs it now. The changing room replaces this stand-in.
#pragma once

namespace services {

struct ChangeClothMgr {
    // Fills the changing room's lines at scene load; the stand-in room has no lines.
    static void AddFakeAI(int) {}
};

}  // namespace services
