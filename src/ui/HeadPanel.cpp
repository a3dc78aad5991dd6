// The top bar's texts, its buttons and its once-a-second refresh.
#include "ui/HeadPanel.h"

#include "core/GlobeFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "ui/EffectMgr.h"
#include "ui/InstituteGloryPanel.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "ui/UIParticlEffMgr.h"

namespace ui {

// Writes the save's gold, school stars and magic stones into the bar's texts and keeps them
// current. OnInit fills them once, then Update repeats this about once a second unless
// EffectMgr::isAddWishHoushGold is set. AddWishHoushGold clears that flag and refreshes at once. A
// text is left as it is while its widget or the player data is missing. Callers get null here for
// a bar that exists but is hidden.
HeadPanel* HeadPanel::Open() {
    HeadPanel* bar = UIMgr::GetUI<HeadPanel>();
    return bar && bar->gameObject().activeInHierarchy() ? bar : nullptr;
}

void HeadPanel::Awake() {
    UIBase::Awake();
    SchoolStatIcon_img = Widget<engine::Image>("SchoolStatIcon_img");
    SchoolStar_Text = Widget<engine::Text>("SchoolStar_Text");
    SchoolStar_Btn = Widget<engine::Button>("SchoolStar_Btn");
    Gold_Text = Widget<engine::Text>("Gold_Text");
    Gold_Btn = Widget<engine::Button>("Gold_Btn");
    MagicStone_Text = Widget<engine::Text>("MagicStone_Text");
    MagicSton_Btn = Widget<engine::Button>("MagicSton_Btn");
}

void HeadPanel::OnInit() {
    RenewalText_Gold();
    RenewalText_SchoolStar();
    RenewalText_MagicStone();
    if (SchoolStar_Btn)
        SchoolStar_Btn->onClick.AddListener([] {
            MusicMgr::Play("click");
            UIMgr::ShowPanel<InstituteGloryPanel>();
        });
    if (Gold_Btn) Gold_Btn->onClick.AddListener([] { MusicMgr::Play("click"); });
    if (MagicSton_Btn) MagicSton_Btn->onClick.AddListener([] { MusicMgr::Play("click"); });
}

void HeadPanel::OnShow(const UIDataPtr& data) {
    // A show without data keeps the earlier record; data of another type sets it to null.
    if (data) mPanelData = std::dynamic_pointer_cast<HeadPanelData>(data);
}

void HeadPanel::RenewalText_Gold() {
    if (Gold_Text && save::PlayerDataMgr::g_playerData)
        Gold_Text->SetText(core::NumberExtension(save::PlayerDataMgr::GetGold()));
}

void HeadPanel::RenewalText_SchoolStar() {
    if (SchoolStar_Text && save::PlayerDataMgr::g_playerData)
        SchoolStar_Text->SetText(core::NumberExtension(save::PlayerDataMgr::GetSchoolStar()));
}

void HeadPanel::RenewalText_MagicStone() {
    if (MagicStone_Text && save::PlayerDataMgr::g_playerData)
        MagicStone_Text->SetText(core::NumberExtension(save::PlayerDataMgr::GetMagicStone()));
}

void HeadPanel::PlaySchoolStorEff() {
    if (!SchoolStatIcon_img) return;
    if (auto* effects = UIParticlEffMgr::Instance())
        effects->PlaySchoolStorEff(&SchoolStatIcon_img->gameObject());
}

void HeadPanel::AddWishHoushGold() {
    // Restarts the wait, so the next periodic refresh is a full interval away.
    curTime = 0;
    EffectMgr::isAddWishHoushGold = false;
    RenewalText_Gold();
    RenewalText_SchoolStar();
    RenewalText_MagicStone();
}

void HeadPanel::Update() {
    // The time keeps adding up while the flag holds the refresh back, so the first Update after
    // the flag is cleared elsewhere refreshes immediately. The remainder is dropped at each reset:
    // frames of 0.4 s refresh every 1.2 s.
    curTime += float(engine::Time::deltaTime());
    if (curTime > 1.0f && !EffectMgr::isAddWishHoushGold) {
        curTime = 0;
        RenewalText_Gold();
        RenewalText_SchoolStar();
        RenewalText_MagicStone();
    }
}

}  // namespace ui
