// The wish house's cooldown marker and its tap.
#include "living/WishHouseOpenBtn.h"

#include <fmt/format.h>

#include <limits>

#include "core/TimeHelp.h"
#include "engine/scene/GameObject.h"
#include "living/WishHousePanel.h"
#include "platform/AnalyticsHooks.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"
#include "ui/WorldLabel.h"

namespace living {

using save::PlayerDataMgr;

// Runs the wish cooldown from the stored time of the last wish, so no counter has to be saved.
// Start schedules AgainComputeTime, which reads the time left and, if there is some, raises
// isBeginDownTime; Update then rereads the clock each frame until downTime reaches 0. A tap uses
// the same downTime to choose between popup and panel.
void WishHouseOpenBtn::Awake() {
    current_ = this;
    if (engine::Transform* t = transform().Find("Time")) Time_Obj = &t->gameObject();
    if (engine::Transform* t = transform().Find("Skeleton_Obj")) Skeleton_Obj = &t->gameObject();
    DownTime_Text = GetComponent<ui::WorldLabel>();
}

void WishHouseOpenBtn::Start() {
    Invoke("AgainComputeTime", 0.5, [this] { AgainComputeTime(); });
}

void WishHouseOpenBtn::OnDestroy() {
    // A marker that has since taken over current_ in its own Awake stays registered.
    if (current_.get() == this) current_ = nullptr;
}

int WishHouseOpenBtn::SecondsSinceWish() {
    return core::TimeHelp::DiffSecondByTwoDateTime(
        core::TimeHelp::GetNowTime(), PlayerDataMgr::GetLastWishTime(), std::numeric_limits<int>::max());
}

void WishHouseOpenBtn::AgainComputeTime() {
    setCountdown(" ");
    // At 0 this already writes "00:00"; above 0 the blank text stays until the next Update.
    TimeCompute();
    curTime = 0;
    if (downTime <= 0) {
        showReady(true);
        return;
    }
    isBeginDownTime = true;
    showReady(false);
}

bool WishHouseOpenBtn::readDownTime() {
    if (!DownTime_Text) {
        engine::Destroy(&gameObject());
        return false;
    }
    const int cd = AppConst_Data::DataArray.WishHouseCD;
    const int since = SecondsSinceWish();
    // With a cooldown of 300 and 120 seconds gone, 180 is left, shown as "03:00"; from 300 on it
    // stays at 0.
    downTime = since >= cd ? 0 : cd - since;
    return true;
}

void WishHouseOpenBtn::TimeCompute() {
    if (readDownTime() && downTime == 0) SetTimeText();
}

void WishHouseOpenBtn::ComputeTime() {
    if (!readDownTime() || downTime > 0) return;
    // Dropping the flag stops the per-frame reads and makes the log below run once per countdown.
    isBeginDownTime = false;
    platform::GoogleADSManager::LogScreenShow(platform::E_AdsNameEnum::ads_wish,
                                              platform::GoogleADSManager::gloryNum());
}

void WishHouseOpenBtn::Update() {
    if (!isBeginDownTime) return;
    ComputeTime();
    // Runs after ComputeTime so the frame that reaches 0 still shows "00:00" and the ready sign.
    SetTimeText();
}

std::string WishHouseOpenBtn::CountdownText(int seconds) {
    if (seconds <= 0) return "00:00";
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void WishHouseOpenBtn::SetTimeText() {
    setCountdown(CountdownText(downTime));
    showReady(downTime <= 0);
}

void WishHouseOpenBtn::setCountdown(std::string text) {
    // Update calls this every frame, but the label is touched just when the text changes.
    if (text == countdown) return;
    countdown = std::move(text);
    if (DownTime_Text) DownTime_Text->SetText(countdown);
}

void WishHouseOpenBtn::showReady(bool ready) {
    ui::SetActive(Time_Obj, !ready);
    ui::SetActive(Skeleton_Obj, ready);
    if (DownTime_Text) DownTime_Text->SetShown(!ready);
}

void WishHouseOpenBtn::OpenWishHouseUI() {
    // Read again at the tap: the marker refreshes once a frame and may be a frame behind the clock.
    if (isBeginDownTime) ComputeTime();
    if (downTime > 0) {
        if (ui::TipsMgr* tips = ui::TipsMgr::Instance())
            tips->OpenMagicTreeTipsUI(ui::TipsType::WishHouseCDing, static_cast<double>(downTime));
        return;
    }
    ui::UIMgr::ShowPanel<WishHousePanel>(std::make_shared<WishHousePanelData>());
    // The panel needs the marker to restart this countdown after a collect.
    if (WishHousePanel* panel = ui::UIMgr::GetUI<WishHousePanel>()) panel->setOpenUIButton(this);
}

}  // namespace living
