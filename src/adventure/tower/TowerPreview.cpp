// The tower's developer previews: the panel opened through the manager, the list and the avatar chooser
// through their buttons.
#include "adventure/tower/TowerPreview.h"

#include "adventure/tower/RankTowerPanel.h"
#include "adventure/tower/SchoolName.h"
#include "engine/log/Log.h"
#include "engine/ui/Selectable.h"
#include "save/PlayerDataMgr.h"
#include "ui/UIMgr.h"

namespace adventure {

using save::PlayerDataMgr;

// Opens the ranking tower for a named view and, where asked, presses the panel's own button to
// reach the list or the avatar chooser. Pressing the button runs whatever listeners a tap would,
// so the preview needs no second way in.
bool PreviewTower(const std::string& view) {
    const bool list = view == "RankingListPanel" || view == "RankTowerPanel/RankingList";
    const bool avatars = view == "RankTowerPanel/Avatars";
    if (!list && !avatars && view != "RankTowerPanel") return false;
    if (PlayerDataMgr::GetSchoolName().empty()) {
        const std::string name = schoolname::RandomName(false);
        engine::log::Info("preview: the school is named {}", name);
        PlayerDataMgr::SetSchoolName(name);
    }
    ui::UIMgr::ShowPanel<RankTowerPanel>();
    auto* panel = ui::UIMgr::GetUI<RankTowerPanel>();
    if (!panel) {
        engine::log::Error("preview: the tower panel did not open");
        // True means the view was recognised, not that it opened; only an unknown view, refused
        // before the school is named, gives false.
        return true;
    }
    if (list && panel->RankList_Btn) panel->RankList_Btn->Press();
    if (avatars && panel->Head_Btn) panel->Head_Btn->Press();
    return true;
}

}  // namespace adventure
