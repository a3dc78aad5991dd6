// The daily divination's period rule, countdown, object and weighted draw.
#include "progression/DailyDivinationMgr.h"

#include "core/AssetMgr.h"
#include "core/Random.h"
#include "core/Saturating.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "platform/SDKManager.h"
#include "progression/DailyDivinationPanel.h"
#include "save/PlayerDataMgr.h"
#include "tables/APPConst.h"
#include "tables/TableFamilies.h"
#include "ui/UIMgr.h"
#include "world/TagType.h"

namespace progression {

namespace {

using save::PlayerDataMgr;

// Offers a weighted fortune draw once per reset period and keeps its result in the save.
// ComputeDivinationTime decides whether the fortune-teller's object appears and, except on a first
// offer, starts the countdown that Update runs down; at zero Update calls it again. ComputeAward
// draws a row, hides the object, stores the outcome with the current time and restarts the
// countdown from it. The whole feature stays closed until IsLocked lets it through.
constexpr std::int64_t kDay = 86400;

save::DivinationSave* record() {
    auto* d = PlayerDataMgr::g_playerData.get();
    return d && d->dailyDivinationSave ? &*d->dailyDivinationSave : nullptr;
}

void initOutcome(save::DivinationSave& s) {
    s.awardID = 0;
    s.buffProb = 0;
    s.BuffDownTime = 0;
    s.diviType = save::DivinationType::ZB_none;
    s.doubleReve = false;
}

// Needs a loaded save; its callers have passed IsLocked, which returns true without one. The time
// two days back makes the new record count as belonging to an earlier period.
save::DivinationSave& createRecord() {
    auto& d = *PlayerDataMgr::g_playerData;
    d.dailyDivinationSave = save::DivinationSave{};
    d.dailyDivinationSave->first = true;
    d.dailyDivinationSave->LastTime = core::AddSeconds(core::TimeHelp::GetNowTime(), -2 * kDay);
    return *d.dailyDivinationSave;
}

}  // namespace

bool DailyDivinationMgr::IsLocked() {
    auto* d = PlayerDataMgr::g_playerData.get();
    if (!d) return true;
    if (d->chapterDic.size() != 1 || PlayerDataMgr::GetGameChaperId() != 1) return false;
    const save::Chapter* c = PlayerDataMgr::GetChapter(1);
    // The count must exceed the threshold: with a threshold of 3, the fourth classroom opens the
    // feature. This matters only while chapter 1 is the sole chapter; later chapters skip the
    // test.
    return !c || static_cast<int>(c->classRoomSaveDic.size()) <= APPConst::unlockDailyDivin();
}

bool DailyDivinationMgr::IsNewPeriod(core::DateTime last, core::DateTime now, int R) {
    const core::CivilTime l = core::ToCivil(last), n = core::ToCivil(now);
    if (R < 0) return false;
    if (R == 0) return n.year > l.year || n.month > l.month || n.day > l.day;
    // R is the hour at which a period begins. With R = 5 and a last draw on the 10th at 10:00, the
    // 11th at 03:00 is still the same period and 05:00 starts a new one.
    return n.year > l.year || n.month > l.month || n.day > l.day + 1 ||
           (n.day == l.day && l.hour < R && R <= n.hour) || (n.day > l.day && l.hour < R) ||
           (n.day > l.day && n.hour >= R);
}

// Called right after a draw at 10:00 with reset hour 5, this gives 18000 - 36000 + 86400 = 68400
// seconds, or 19 hours. For a draw at 03:00 the extra day is taken off again, leaving 7200. Reset
// hour 0 is treated as 24, the coming midnight.
std::int64_t DailyDivinationMgr::GetTomorrowBegin(core::DateTime lastTime, int ResetTime) {
    const int H = ResetTime == 0 ? 24 : ResetTime;
    const core::CivilTime n = core::ToCivil(core::TimeHelp::GetNowTime());
    const std::int64_t since = std::int64_t(n.hour) * 3600 + n.minute * 60 + n.second;
    std::int64_t left = std::int64_t(H) * 3600 - since + kDay;
    if (core::ToCivil(lastTime).hour < H) left -= kDay;
    return left;
}

void DailyDivinationMgr::ComputeDivinationTime() {
    if (IsLocked()) return;
    save::DivinationSave* s = record();
    if (!s) s = &createRecord();
    // The first offer shows the object with no countdown; ComputeAward starts one after the draw.
    if (s->first) {
        initOutcome(*s);
        s->first = false;
        CreateuiModel();
        return;
    }
    NowTime = core::TimeHelp::GetNowTime();
    if (IsNewPeriod(s->LastTime, NowTime, AppConst_Data::DataArray.LotteryResetTime)) {
        engine::log::Info("每日占卜跨点");
        CreateuiModel();
        DivinationTimeDownTime = -10;
    }
    SetDownTine();
}

void DailyDivinationMgr::SetDownTine() {
    if (IsLocked()) return;
    if (save::DivinationSave* s = record()) {
        DivinationTimeDownTime =
            float(GetTomorrowBegin(s->LastTime, AppConst_Data::DataArray.LotteryResetTime));
        return;
    }
    save::DivinationSave& s = createRecord();
    initOutcome(s);
    CreateuiModel();
}

void DailyDivinationMgr::Update() {
    // A countdown at or below zero is idle, so reaching zero triggers one check and not one per
    // frame.
    if (DivinationTimeDownTime <= 0) return;
    DivinationTimeDownTime -= float(engine::Time::deltaTime());
    if (DivinationTimeDownTime <= 0) ComputeDivinationTime();
}

// Loads the object once and reuses it; ComputeAward only deactivates it.
void DailyDivinationMgr::CreateuiModel() {
    if (!uiObj) {
        engine::Transform* loaded = core::AssetMgr::Instance().LoadGameobj("DaliyDivinationUI");
        if (!loaded) return;  // the campus has no divination object in this build
        loaded->gameObject().SetTag(std::string(world::TagName(world::TagType::DaliyDivinationUI)));
        uiObj = &loaded->gameObject();
    }
    uiObj->SetActive(true);
    // Each campus marks where the fortune-teller's tent stands; without the mark, the chapter's fixed place.
    if (engine::GameObject* pos = engine::FindObject("DaliyDivinationPos")) {
        uiObj->transform().SetPosition(pos->transform().position());
        return;
    }
    static const glm::vec3 kPlaces[] = {{-7.7f, 6.5f, 19}, {1.2f, 1, 7}, {-6.4f, 6.6f, 20.8f}, {15, 0, 7.8f}};
    const int chapter = PlayerDataMgr::GetGameChaperId();
    if (chapter >= 1 && chapter <= 4) uiObj->transform().SetLocalPosition(kPlaces[chapter - 1]);
}

// Turns weights into running sums in place, so the list must be rebuilt before each draw. Weights
// 10, 30, 60 become 10, 40, 100; a draw of 25 lies between 10 and 40 and returns index 1. An empty
// list gives -1.
int DailyDivinationMgr::RandomByWeight() {
    if (weights.empty()) return -1;
    for (std::size_t i = 1; i < weights.size(); ++i) weights[i] += weights[i - 1];
    if (weights.back() <= 0) return -1;
    const int a = core::Rand().Range(0, weights.back());
    if (a < weights[0]) {
        engine::log::Info("随机奖品为1");
        return 0;
    }
    for (std::size_t j = 0; j + 1 < weights.size(); ++j)
        if (weights[j] <= a && a < weights[j + 1]) {
            engine::log::Info("随机奖品为{0}", j + 2);
            return int(j + 1);
        }
    return -1;
}

int DailyDivinationMgr::ComputeAward() {
    auto* d = PlayerDataMgr::g_playerData.get();
    if (!d) return 0;
    const core::DateTime now = core::TimeHelp::GetNowTime();
    const std::int64_t perDay = core::kTicksPerSecond * kDay;
    // Divides before subtracting, so this counts day boundaries crossed and not full 24-hour
    // spans: from 23:00 to 01:00 the next day is 1.
    const int days = int(now.ticks / perDay - d->playerOfflineTime.ticks / perDay);
    awardID.clear();
    weights.clear();
    for (const auto& row : DailyDivination_Data::DataArray) {
        if (row.buffType == int(save::DivinationType::ZB_ShopRoom) && d->chapterDic.size() == 1) continue;
        // A zero or negative weight can never be drawn: leave it out of the running sums.
        if (row.weight <= 0) continue;
        // After three or more days away every remaining row takes part, otherwise only those with
        // Levl 3 or higher. Both lists grow together, so the drawn index fits awardID too.
        if (days >= 3 || row.Levl >= 3) {
            weights.push_back(row.weight);
            awardID.push_back(row.ID);
        }
    }
    const int index = RandomByWeight();
    if (index < 0) {
        engine::log::Error("每日占卜没有可抽的奖品");
        return 0;
    }
    const DailyDivination_Property* row = DailyDivination_Data::GetDailyDivination_DataByID(awardID[index]);
    if (!row) return 0;
    if (uiObj) uiObj->SetActive(false);
    if (!d->dailyDivinationSave) d->dailyDivinationSave = save::DivinationSave{};
    save::DivinationSave& s = *d->dailyDivinationSave;
    s.diviType = save::DivinationType(row->buffType);
    s.buffProb = row->buffProp;
    s.BuffDownTime = float(int(row->buffTime * 60));
    s.LastTime = now;
    s.awardID = row->ID;
    s.first = false;
    s.doubleReve = false;
    s.Divination_Send = core::IncSat(s.Divination_Send);
    // The counter grows by one per draw, so an equality test reports each milestone as it is
    // reached: draw 5 sends count_5, draw 6 nothing.
    for (int milestone : {1, 5, 10, 20, 50, 100})
        if (s.Divination_Send == milestone)
            platform::SDKManager::SendEvent("other_divination", "divination_count",
                                            "count_" + std::to_string(milestone));
    // Must follow the new LastTime, from which the countdown is worked out.
    SetDownTine();
    return row->ID;
}

void DailyDivinationMgr::ClickUIOpenUIPanel() {
    DailyDivinationPanel::Open();
}

}  // namespace progression
