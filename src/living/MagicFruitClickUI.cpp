// Ripening, harvest and countdown of the magic tree's fruit.
#include "living/MagicFruitClickUI.h"

#include <fmt/format.h>

#include "core/GlobeFormat.h"
#include "core/Saturating.h"
#include "core/TimeHelp.h"
#include "engine/input/Physics.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/EffectMgr.h"
#include "ui/TipsMgr.h"
#include "ui/WorldLabel.h"
#include "world/TagMgr.h"

namespace living {

using save::PlayerDataMgr;

namespace {

// Outside the table the accessor logs the index and answers its first row.
const MagicTree_Property* rowOfLevel() {
    // Levels count from 1 and rows from 0, so level 3 reads row 2. The saturating subtraction
    // keeps the lowest possible level from wrapping round to a huge index.
    return MagicTree_DataBase::GetPropertyByIndex(core::SubSat(MagicFruitClickUI::TreeLevel(), 1));
}

// Both sides become doubles before the division, so part minutes survive: 90 seconds give 1.5, not
// 1.
double minutesOf(core::TimeSpan span) {
    return static_cast<double>(span.ticks) / static_cast<double>(core::kTicksPerMinute);
}

}  // namespace

int MagicFruitClickUI::TreeLevel() {
    const save::MagicTreeSave* tree = PlayerDataMgr::GetMagicTreeSave();
    return tree ? tree->level : 1;
}

void MagicFruitClickUI::Awake() {
    current_ = this;
    if (engine::Transform* t = transform().Find("GryImg_obj")) GryImg_obj = &t->gameObject();
    if (engine::Transform* t = transform().Find("FruitImg_obj")) FruitImg_obj = &t->gameObject();
    if (engine::Transform* t = transform().Find("GryImg_obj/GryTime_Text"))
        GryTime_Text = t->gameObject().GetComponent<engine::Text>();
    label = GetComponent<ui::WorldLabel>();
    boxCollider = GetComponent<engine::BoxCollider>();
    magicTree_Property = rowOfLevel();
    gameObject().SetTag(world::TagMgr::GetTag(world::TagType::MagicTreeUI));
    showRipe(false);
}

void MagicFruitClickUI::OnDestroy() {
    // A marker that woke later has already taken current_ over, so an older one must not clear it
    // on its way out.
    if (current_.get() == this) current_ = nullptr;
}

void MagicFruitClickUI::setCountdown(std::string text) {
    countdown = std::move(text);
    if (GryTime_Text) GryTime_Text->SetText(countdown);
    if (label) label->SetText(countdown);
}

void MagicFruitClickUI::showRipe(bool ripe) {
    if (FruitImg_obj) FruitImg_obj->SetActive(ripe);
    if (GryImg_obj) GryImg_obj->SetActive(!ripe);
    if (label) label->SetShown(!ripe);
    // This flag is both the ripe state OnClickUI tests and the switch that stops Update from
    // counting.
    isBeginDownTime = ripe;
}

void MagicFruitClickUI::Update() {
    if (isBeginDownTime || !magicTree_Property) return;
    curTime += static_cast<float>(engine::Time::deltaTime());
    if (curTime <= timeGap) return;
    // Dropping the remainder costs no accuracy, because the time left comes from the saved clock
    // time and not from curTime.
    curTime = 0;
    const core::TimeSpan elapsed = ComputeTime();
    const double ripening = static_cast<double>(magicTree_Property->BearFruitTime) * 60.0;
    // BearFruitTime is in minutes. At 15 minutes and 100.5 seconds elapsed, 900 - 100.5 = 799.5 is
    // cut to 799 and shows as 00:13:19.
    setCountdown(CompuetTimeToString(
        static_cast<int>(ripening - static_cast<double>(elapsed.ticks) / core::kTicksPerSecond)));
    if (minutesOf(elapsed) >= static_cast<double>(magicTree_Property->BearFruitTime)) showRipe(true);
}

core::TimeSpan MagicFruitClickUI::ComputeTime() {
    const core::TimeSpan d = core::Subtract(core::TimeHelp::GetNowTime(), PlayerDataMgr::GetMagicTreeTime());
    return {d.ticks < 0 ? -d.ticks : d.ticks};
}

int MagicFruitClickUI::ComputeEarnings(core::TimeSpan elapsed) {
    const MagicTree_Property* row = rowOfLevel();
    const int count =
        row && minutesOf(elapsed) > static_cast<double>(row->BearFruitTime) ? row->BearFruitCount : 0;
    // This moves the saved start time, so `elapsed` has to be measured before the call, as
    // OnClickUI does in its argument.
    PlayerDataMgr::SetLastMagicTreeTime();
    return count;
}

// Hours are not wrapped into days: 90061 seconds give 25:01:01. Zero and negative values show as
// zero time.
std::string MagicFruitClickUI::CompuetTimeToString(int seconds) {
    if (seconds <= 0) return "00:00:00";
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

void MagicFruitClickUI::OnClickUI() {
    if (isBeginDownTime) {
        const int count = ComputeEarnings(ComputeTime());
        PlayerDataMgr::SetMagicFruit(count);
        // Clearing the ripe state lets Update count again; curTime is then reset below so that the
        // next refresh comes a full timeGap later.
        showRipe(false);
        ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_MagicFruit, core::NumberExtension(count));
        curTime = 0;
        // Kept as the game shows it: a fixed text until the next refresh a second later.
        setCountdown("00:15:00");
        return;
    }
    if (!magicTree_Property) return;
    // Worked out afresh in seconds with its fraction, since the countdown text can be up to a
    // refresh old.
    const double left = static_cast<double>(magicTree_Property->BearFruitTime) * 60.0 -
                        static_cast<double>(ComputeTime().ticks) / core::kTicksPerSecond;
    if (ui::TipsMgr* tips = ui::TipsMgr::Instance()) tips->OpenMagicTreeTipsUI(ui::TipsType::magicTree, left);
}

void MagicFruitClickUI::UpgradeTree() {
    // Update and the tips popup use this cached row, while ComputeEarnings looks the row up
    // itself. Without this call the countdown would keep the old level's time.
    magicTree_Property = rowOfLevel();
}

}  // namespace living
