// The facade's start: the panel manager, and the save's displays pointed at the panels that show them.
#include "ui/UIMgr.h"

#include "save/PlayerDataMgr.h"
#include "ui/AvatarMgr.h"
#include "ui/HeadPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/MusicMgr.h"

namespace ui {

// Starts the panel manager and fills the save's hook table with callbacks into the interface, so
// that save code can refresh the screen without naming a panel class. A callback that concerns a
// panel looks up the open one at the moment it is called and keeps no pointer, so the panel may
// open or close after this has run. Sounds and avatar unlocks go to their own managers without
// such a lookup.
void UIMgr::Init() {
    if (auto* m = UIPanelManager::Instance()) m->Init();  // the root's manager, made when there is no root
    // Bound by reference, because filling a copy would leave the save's own hooks unchanged.
    save::PlayerDataHooks& hooks = save::PlayerDataMgr::Hooks();
    hooks.PlayMusicEff = [](std::string_view name) { MusicMgr::Play(name); };
    // Each display is skipped while its panel is not open.
    hooks.RenewalText_Gold = [] {
        if (HeadPanel* bar = HeadPanel::Open()) bar->RenewalText_Gold();
    };
    hooks.RenewalText_SchoolStar = [] {
        if (HeadPanel* bar = HeadPanel::Open()) bar->RenewalText_SchoolStar();
    };
    hooks.RenewalText_MagicStone = [] {
        if (HeadPanel* bar = HeadPanel::Open()) bar->RenewalText_MagicStone();
    };
    hooks.PlaySchoolStorEff = [] {
        if (HeadPanel* bar = HeadPanel::Open()) bar->PlaySchoolStorEff();
    };
    hooks.ComputeChangeNewScene = [] {
        if (HomePagePanel* home = HomePagePanel::Open()) home->ComputeChangeNewScene();
    };
    hooks.ComputeTechTreeUp = [] {
        if (HomePagePanel* home = HomePagePanel::Open()) home->ComputeTechTreeUp();
    };
    hooks.ComputeMagicianUpStar = [](std::int32_t id) {
        HomePagePanel* home = HomePagePanel::Open();
        if (!home) return;
        // A negative id stands for a call without one: -1 reaches the overload with no argument,
        // while 0 and above are passed on.
        if (id < 0)
            home->ComputeMagicianUpStar();
        else
            home->ComputeMagicianUpStar(id);
    };
    hooks.SetMagicianTipsObj = [] {
        if (HomePagePanel* home = HomePagePanel::Open()) home->SetMagicianTipsObj();
    };
    hooks.SetMagicianTipsObj_weapon = [] {
        if (HomePagePanel* home = HomePagePanel::Open()) home->SetMagicianTipsObj_weapon();
    };
    hooks.UnlockAvatar = [](save::AvatarType type, std::int32_t id, std::int32_t count) {
        AvatarMgr::Instance()->UnlockAvatar(type, id, count);
    };
    hooks.BeginSpecialEvent = [](bool isGameBegin) {
        if (HomePagePanel* home = HomePagePanel::Open()) home->BeginSpecialEvent(isGameBegin);
    };
}

}  // namespace ui
