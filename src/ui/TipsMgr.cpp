// Opening and reusing the toast and the tips popup.
#include "ui/TipsMgr.h"

#include <fmt/format.h>

#include "save/PlayerDataMgr.h"
#include "ui/MagicTreeTipsPanel.h"
#include "ui/TipsPanel.h"
#include "ui/UIMgr.h"

namespace ui {

// Formats countdowns and routes messages to two panels, the toast and the magic tree popup. For
// each panel the manager keeps an open flag and a pointer, so a later call can update the panel on
// show instead of opening it again. Toast data sits in one shared object, which is filled before
// the panel is told to show. For example, 3725.9 seconds is cut to 3725 and reads 01:02:05.
std::string TipsCountdownText(double seconds) {
    if (seconds <= 0) return "00:00:00";
    int s = int(seconds);
    auto two = [](int v) { return v < 10 ? fmt::format("0{}", v) : fmt::format("{}", v); };
    return two(s / 3600) + ":" + two(s / 60 % 60) + ":" + two(s % 60);
}

void TipsMgr::OpenTipsUI(TipsType type, const std::string& tip) {
    tipsPanelData->tipsType = type;
    tipsPanelData->tipString = tip;
    // Reuse skips ShowPanel, so the new text reaches the panel through the shared data object
    // written above.
    if (TipsUiIsOpen && TipsPanelUI) {
        TipsPanelUI->ShowTips(type, -1);
        return;
    }
    TipsUiIsOpen = true;
    UIMgr::ShowPanel<TipsPanel>(tipsPanelData);
    TipsPanelUI = UIMgr::GetUI<TipsPanel>();
    if (TipsPanelUI) TipsPanelUI->ShowTips(type, -1);
}

void TipsMgr::OpenAvatarTipsUI(TipsType type, int id) {
    save::PlayerData* d = save::PlayerDataMgr::g_playerData.get();
    // The avatar toast is dropped silently unless chapter 2 has its room 2 open in the save data.
    if (!d || d->chapterDic.size() < 2) return;
    auto c2 = d->chapterDic.find(2);
    if (c2 == d->chapterDic.end() || c2->second.classRoomSaveDic.size() <= 1) return;
    auto room = c2->second.classRoomSaveDic.find(2);
    if (room == c2->second.classRoomSaveDic.end() || room->second.roomState != save::RoomState::Open) return;
    tipsPanelData->tipsType = type;
    if (TipsUiIsOpen && TipsPanelUI) {
        TipsPanelUI->ShowTips(type, id);
        return;
    }
    TipsUiIsOpen = true;
    UIMgr::ShowPanel<TipsPanel>(tipsPanelData);
    TipsPanelUI = UIMgr::GetUI<TipsPanel>();
    if (TipsPanelUI) TipsPanelUI->ShowTips(type, id);
}

void TipsMgr::OpenMagicTreeTipsUI(TipsType type, double seconds) {
    if (!MagicTreeTipsUiIsOpen) {
        MagicTreeTipsUiIsOpen = true;
        UIMgr::ShowPanel<MagicTreeTipsPanel>();
        magicTreeTipsPanelUI = UIMgr::GetUI<MagicTreeTipsPanel>();
    }
    if (magicTreeTipsPanelUI) magicTreeTipsPanelUI->ShowTips(type, seconds);
}

// While no panel pointer is held, each call tries ShowPanel again.
void TipsMgr::OpenMagicTreeTipsUI(TipsType type, const std::string& desc) {
    if (MagicTreeTipsUiIsOpen && magicTreeTipsPanelUI) {
        magicTreeTipsPanelUI->ShowTips(type, desc);
        return;
    }
    MagicTreeTipsUiIsOpen = true;
    UIMgr::ShowPanel<MagicTreeTipsPanel>();
    magicTreeTipsPanelUI = UIMgr::GetUI<MagicTreeTipsPanel>();
    if (magicTreeTipsPanelUI) magicTreeTipsPanelUI->ShowTips(type, desc);
}

// Forgetting the pointer along with the flag sends the next toast through ShowPanel, which hands
// the data over afresh.
void TipsMgr::HildTipsUI() {
    UIMgr::HideUI<TipsPanel>();
    TipsUiIsOpen = false;
    TipsPanelUI = nullptr;
}

}  // namespace ui
