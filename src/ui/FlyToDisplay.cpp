// Currency flights: the shared record, the overlay panel and the top bar's refresh when the coins land.
#include "ui/FlyToDisplay.h"

#include "core/DelayTaskManager.h"
#include "ui/EffectMgr.h"
#include "ui/HeadPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"

namespace ui {

// Drops the shared record, so the next flight makes a new one. A panel that still holds the old
// record keeps it alive.
void FlyToDisplay::Reset() {
    if (EffectMgr* effects = EffectMgr::Instance()) effects->uiEffData.reset();
}

void FlyToDisplay::play(UIEffType type, const std::string& text, const core::SpritePtr& sprite) {
    EffectMgr* effects = EffectMgr::Instance();
    if (!effects) return;
    // A reference to the manager's own pointer, so the record made further down is stored there
    // for later flights.
    std::shared_ptr<AddGoldAnimPanelData>& uiEffData = effects->uiEffData;
    if (uiEffData) {
        // The one record is overwritten in place, so whoever shares it sees the newest flight's
        // values.
        uiEffData->GoldCountText = text;
        uiEffData->UIEffType = type;
        uiEffData->sprite = sprite;
        AddGoldAnimPanel* panel = UIMgr::GetUI<AddGoldAnimPanel>();
        // A panel hidden with the others shows again with the record; one still up plays it at once.
        if (panel && UIMgr::IsShowing<AddGoldAnimPanel>()) {
            panel->mPanelData = uiEffData;
            panel->PlayEff();
        } else {
            UIMgr::ShowPanel<AddGoldAnimPanel>(uiEffData);
        }
        return;
    }
    uiEffData = std::make_shared<AddGoldAnimPanelData>();
    uiEffData->GoldCountText = text;
    uiEffData->UIEffType = type;
    uiEffData->sprite = sprite;
    UIMgr::ShowPanel<AddGoldAnimPanel>(uiEffData);
}

// Meant to run once the coins have landed; the bar is looked up at that moment because it may have
// closed during the flight.
void FlyToDisplay::refreshTopBar() {
    if (HeadPanel* bar = HeadPanel::Open())
        bar->AddWishHoushGold();
    else
        EffectMgr::isAddWishHoushGold = false;  // nothing to hold once the bar is gone
}

void FlyToDisplay::PlayGoldUIEff(UIEffType type, const std::string& text) {
    play(type, text, nullptr);
    if (auto* delay = core::DelayTaskManager::Instance()) delay->DelayToDo(1, [] { refreshTopBar(); });
}

// Unlike the typed flight, this one schedules no refresh of the top bar.
void FlyToDisplay::PlayGoldUIEff(const core::SpritePtr& sprite, const std::string& text) {
    play(UIEffType::ui_spectAward, text, sprite);
}

void FlyToDisplay::PlayGoldUIEffs(std::vector<UIEffType> types, std::vector<std::string> texts) {
    if (auto* delay = core::DelayTaskManager::Instance())
        delay->StartDelayRoutine(PlayUIGoldEff(std::move(types), std::move(texts)));
}

// The lists are taken by value: the routine is suspended between flights and must own them after
// the caller has returned.
engine::Routine FlyToDisplay::PlayUIGoldEff(std::vector<UIEffType> types, std::vector<std::string> texts) {
    for (size_t i = 0; i < types.size(); ++i) {
        // Skipped without a wait. Types Ui_Gold, none, ui_spectAward with the single text "5" play
        // "5", then an empty text one second later; a missing text never stops the run.
        if (types[i] == UIEffType::none) continue;
        play(types[i], i < texts.size() ? texts[i] : std::string(), nullptr);
        co_await engine::WaitForSeconds(1);
        refreshTopBar();
    }
}

void FlyToDisplay::PlayOfflineEff(const std::string& text, std::map<int, int> magicianExp) {
    play(UIEffType::Ui_Gold, text, nullptr);
    // The experience map moves into the delayed task, and the home page is updated after one
    // second in place of the top bar. If the page is not open by then, nothing is played.
    if (auto* delay = core::DelayTaskManager::Instance())
        delay->DelayToDo(1, [magicianExp = std::move(magicianExp)] {
            if (HomePagePanel* home = HomePagePanel::Open()) home->PlayEff(magicianExp);
        });
}

void EffectMgr::PlayGoldUIEff(UIEffType type, const std::string& text) {
    FlyToDisplay::PlayGoldUIEff(type, text);
}

void EffectMgr::PlayGoldUIEff(const engine::assets::SpritePtr& sprite, const std::string& text) {
    FlyToDisplay::PlayGoldUIEff(sprite, text);
}

void EffectMgr::PlayGoldUIEffs(std::vector<UIEffType> types, std::vector<std::string> texts) {
    FlyToDisplay::PlayGoldUIEffs(std::move(types), std::move(texts));
}

// Hands the routine back to the caller, whereas PlayGoldUIEffs passes it to DelayTaskManager
// itself.
engine::Routine EffectMgr::PlayUIGoldEff(std::vector<UIEffType> types, std::vector<std::string> texts) {
    return FlyToDisplay::PlayUIGoldEff(std::move(types), std::move(texts));
}

void EffectMgr::PlayOfflineEff(const std::string& text, std::map<int, int> magicianExp) {
    FlyToDisplay::PlayOfflineEff(text, std::move(magicianExp));
}

}  // namespace ui
