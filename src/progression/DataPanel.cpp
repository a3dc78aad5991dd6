// The school statistics view: built on enable, its figures and badges refreshed every 2 s, emptied on
// disable.
#include "progression/DataPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "living/FruitSkillMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/APPConst.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"

namespace progression {

namespace {

using core::BigInteger;
using core::GlobeFunction;
using save::PlayerDataMgr;

// Ties three places together: the copies made in OnEnable, the captions 42/5 to 42/8, and the
// texts from FigureValues, which must return at least this many because they are indexed without a
// check.
constexpr int kFigures = 4;

// A missing root, child or Text component is skipped without a log, unlike setText, which reports
// a missing child through find.
void textOf(engine::Transform* root, std::string_view name, const std::string& value) {
    if (!root) return;
    if (engine::Transform* t = root->FindDeep(name))
        if (auto* text = t->gameObject().GetComponent<engine::Text>()) text->SetText(value);
}

void clearChildren(engine::Transform* parent) {
    if (!parent) return;
    // Children are destroyed at once, so the indices above the removed one shift down. Going from
    // last to first keeps the remaining indices valid; counting up would skip every second child.
    for (int i = parent->childCount() - 1; i >= 0; --i)
        if (engine::Transform* c = parent->GetChild(i)) engine::DestroyImmediate(&c->gameObject());
}

// Rounded to one decimal with ties to even, then written as a double's default text.
std::string percentText(float prob) {
    // Scaling by 10 moves the kept decimal before the point: 72.25 becomes 722.5, the tie goes to
    // the even 722, and the text is "72.2%". The tie rule is that of the default floating-point
    // rounding mode.
    const double r = std::nearbyint(double(prob) * 10.0) / 10.0;
    return fmt::format("{}%", r);
}

}  // namespace

engine::Transform* DataPanel::find(const char* name) const {
    engine::Transform* t = transform().FindDeep(name);
    if (!t) engine::log::Error("DataPanel: no child {}", name);
    return t;
}

void DataPanel::setText(const char* name, const std::string& text) const {
    if (engine::Transform* t = find(name))
        if (auto* w = t->gameObject().GetComponent<engine::Text>()) w->SetText(text);
}

BigInteger DataPanel::CalculatingCanTingBenefits() {
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!c || c->cantingRoomSaveDic.empty()) return 0;
    // Only the canteen stored under key 1 counts. A save without it yields 0, as do missing table
    // rows.
    auto it = c->cantingRoomSaveDic.find(1);
    if (it == c->cantingRoomSaveDic.end()) return 0;
    const CanTingBase_PropertyBase* base = CanTingBase_DataBase::GetPropertyByIndex(0, -1);
    const CanTingServiceData_PropertyBase* service = CanTingServiceData_DataBase::GetPropertyByIndex(0, -1);
    if (!base || !service) return 0;
    // Level 1 has the full service time and each further level takes off ReduceTime1, but never
    // below LimitSleepTime. With 10 s, a step of 0.5 and level 5 the time is 10 - 0.5 * 4 = 8 s.
    const float t =
        std::max(base->LimitSleepTime,
                 service->ServerTime1 - service->ReduceTime1 * float(it->second.canTingTimeLevel - 1));
    // The time is a divisor below, so a value this close to 0 is logged and counted as no income.
    if (std::fabs(t) < 1e-4f) {
        engine::log::Error("除数为0-25");
        return 0;
    }
    // Services per minute for one seat, times the open seats, times the table's coefficient. At 8
    // s and 4 seats that is 7.5 * 4 = 30 before the coefficient.
    return GlobeFunction::Multiplication(
        PlayerDataMgr::GetCanTingRevenue(1),
        60 / t * float(it->second.unlockSitCount) * AppConst_Data::DataArray.DataPanelCanTingCoe);
}

// RushHeadUI shows this total with "/m", so any term added here should be an amount per minute.
// The canteen is added separately and handles a missing chapter itself.
BigInteger DataPanel::CalculatingBusinessBenefits() {
    BigInteger sum = 0;
    if (save::Chapter* c = PlayerDataMgr::GetChapter(-1))
        for (const auto& [index, shop] : c->shopRoomSaveDic)
            sum += living::FruitSkillMgr::Instance().GetShopRoomSavedRevenue(index);
    return sum + CalculatingCanTingBenefits();
}

int DataPanel::CalculateAllDormityCapacity() {
    int beds = 0;
    if (save::Chapter* c = PlayerDataMgr::GetChapter(-1))
        for (const auto& [index, room] : c->liveRoomSaveDic)
            if (room.roomState == save::RoomState::Open) beds += room.unlockSitCount;
    return beds;
}

int DataPanel::CalculateAllClassRoomCapacity() {
    int seats = 0;
    if (save::Chapter* c = PlayerDataMgr::GetChapter(-1))
        for (const auto& [index, room] : c->classRoomSaveDic)
            if (room.roomState == save::RoomState::Open) seats += room.unLockSitCount;
    return seats;
}

void DataPanel::OnEnable() {
    engine::Transform* bar = find("DataInfoBar_Trans");
    engine::Transform* templ = find("DataInfoItem_Obj");
    // The copies must exist before RushDataInfoBarList runs, since it fills only children already
    // in the bar. OnDisable removes them; otherwise each new enable would add four more.
    if (bar && templ)
        for (int i = 0; i < kFigures; ++i) engine::Instantiate(templ->gameObject(), bar);
    RushHeadUI();
    RushDataInfoBarList();
    RushClassRoomList();
    timeScale = 0;
}

void DataPanel::OnDisable() {
    clearChildren(transform().FindDeep("DataInfoBar_Trans"));
    clearChildren(transform().FindDeep("ClassDataList_Trans"));
    // rooms_ holds raw pointers into the save, so they are dropped while the panel is off. An
    // empty rooms_ also makes RushBadges return at once.
    rows_.clear();
    rooms_.clear();
}

void DataPanel::Update() {
    timeScale += float(engine::Time::deltaTime());
    // Only the four figures and the badges are refreshed here; the head incomes and the classroom
    // rows are built on enable and then stay as they are.
    if (timeScale > timeInterval) {
        RushDataInfoBarList();
        RushBadges();
        timeScale = 0;
    }
}

void DataPanel::RushHeadUI() {
    for (int i = 1; i <= 4; ++i) {
        static constexpr const char* kTitles[4] = {"DataTitle_Text", "DataDesc_Text", "TuitionTitle_Text",
                                                   "BusinessTitle_Text"};
        // Text ids 1 to 4 follow the array order, so moving an entry changes its caption: i = 3
        // fills TuitionTitle_Text.
        setText(kTitles[i - 1], LanguageMgr::GetTranstion(42, i));
    }
    setText("TuitionValue_Text", GlobeFunction::NumberExtension(PlayerDataMgr::CalculatingTuitionBenefits()) +
                                     "/" + LanguageMgr::GetTranstion(1, 2));
    setText("BusinessValue_Text", GlobeFunction::NumberExtension(CalculatingBusinessBenefits()) + "/m");
}

std::vector<std::string> DataPanel::FigureValues() {
    GlobeFunction* f = GlobeFunction::Instance();
    // The expected inflow: what arrives, or what desk 1 can take in when that is less.
    const float arrivals =
        f ? std::min(f->CalculateStudentsPerMinute(), static_cast<float>(f->CalculateStudentsPerMinute(true)))
          : 0.0f;
    const std::int64_t lost = f ? f->GetALLossStudent() : 0;
    const std::int64_t inLine = f ? f->GetAllOfStudentInLine() : 0;
    float minutes = 1;
    if (f) {
        const std::int64_t seconds =
            core::Subtract(core::TimeHelp::GetNowTime(), f->StartTime).ticks / core::kTicksPerSecond;
        // At least one minute is assumed, which prevents a division by 0 and keeps the rate sober
        // just after the start: 6 lost students after 20 s show as 6 per minute, not 18. After 90
        // s the divisor is 1.5.
        minutes = std::max(float(seconds / 60.0), 1.0f);
    }
    TimeIntervalOnStart = minutes;
    const std::string perMinute = "/" + LanguageMgr::GetTranstion(1, 2);
    // The order must match the captions set in RushDataInfoBarList. Rates are cut to whole
    // numbers: 10 lost over 1.5 minutes show as 6.
    return {std::to_string(int(arrivals)) + perMinute,
            std::to_string(CalculateAllDormityCapacity()) + LanguageMgr::GetTranstion(1, 21),
            std::to_string(int(float(lost) / TimeIntervalOnStart)) + perMinute,
            std::to_string(inLine) + LanguageMgr::GetTranstion(1, 21)};
}

void DataPanel::RushDataInfoBarList() {
    // Looked up directly rather than through find, which would log a missing bar again at every
    // refresh.
    engine::Transform* bar = transform().FindDeep("DataInfoBar_Trans");
    if (!bar) return;
    const std::vector<std::string> values = FigureValues();
    for (int i = 0; i < kFigures && i < bar->childCount(); ++i) {
        engine::Transform* item = bar->GetChild(i);
        textOf(item, "InfoItemName_Text", LanguageMgr::GetTranstion(42, 5 + i));
        textOf(item, "InfoItemValue_Value", values[size_t(i)]);
        item->gameObject().SetActive(true);
    }
}

void DataPanel::RushClassRoomList() {
    rooms_.clear();
    rows_.clear();
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    engine::Transform* list = find("ClassDataList_Trans");
    engine::Transform* templ = find("DataItem_Obj");
    if (!c || !list || !templ) return;
    // Stores the address of each save record, so later badge refreshes read current counts. The
    // pointers hold only while those records stay in place in the save.
    for (const auto& [slot, room] : c->classRoomSaveDic)
        if (room.roomState == save::RoomState::Open) rooms_.emplace_back(slot, &room);
    // Highest level first; the stable sort leaves rooms of equal level in the order the save lists
    // them.
    std::stable_sort(rooms_.begin(), rooms_.end(), [](const auto& a, const auto& b) {
        return a.second->classRoomLev > b.second->classRoomLev;
    });
    for (const auto& [slot, room] : rooms_) {
        const int id = room->classRoomID;
        const ClassRoomStudyTime_PropertyBase* time = ClassRoomStudyTime_DataBase::GetPropertyByID(id, -1);
        // The whole level counts here, unlike the canteen's level minus one, and there is no lower
        // limit: 30 s with a step of 0.5 at level 4 gives 28 s. A missing table row gives 0 and
        // drops the room below.
        const float cycle =
            time ? time->StudyTime - time->ReduceTime * float(room->classRoomServerTimeLev) : 0;
        // A cycle of 0 or less would show no or negative income: the row is left out.
        if (cycle <= 0) {
            engine::log::Error("除数为0-24");
            // The room stays in rooms_ without an entry in rows_, so if it leads in praise or
            // complaints, the badge lookup finds no row and shows nothing.
            continue;
        }
        const ClassRoomBasic_PropertyBase* basic = ClassRoomBasic_DataBase::GetPropertyByID(id, -1);
        if (basic && basic->icon)
            if (engine::Transform* icon = templ->FindDeep("DataItemIcon_Img"))
                if (auto* img = icon->gameObject().GetComponent<engine::Image>()) {
                    std::string name = *basic->icon;
                    // The sprite is requested by its lower-case name, whatever case the table
                    // uses.
                    std::transform(name.begin(), name.end(), name.begin(), ::tolower);
                    if (auto sprite = core::AssetMgr::Instance().LoadTexture("classroomicon", name))
                        img->sprite = sprite;
                }
        textOf(templ, "DataItemLv_Text", fmt::format("LV{}", room->classRoomLev));
        textOf(templ, "DataItemTitle_Text",
               basic ? LanguageMgr::GetTranstion(basic->ClassNameID) : std::string());
        textOf(templ, "DataItemSucRate_Text", LanguageMgr::GetTranstion(43, 1));
        const ClassRoomStage_PropertyBase* stage =
            PlayerDataMgr::GetClassRoomStage_DataByIndex(id, room->classRoomLev);
        float added = 0;
        const float prob =
            living::FruitSkillMgr::Instance().GetStudyProb(stage ? float(stage->StudySucRate) : 0, id, added);
        textOf(templ, "DataItemSucValue_Text", percentText(prob));
        textOf(templ, "DataItemTeach_Text", LanguageMgr::GetTranstion(43, 2));
        // Lessons per minute times open seats, applied to the room's revenue: a 20 s cycle with 30
        // seats gives 3 * 30 = 90 times that revenue.
        const BigInteger perMinute =
            GlobeFunction::Multiplication(living::FruitSkillMgr::Instance().GetClassRoomRevenue(slot, id),
                                          60 / cycle * float(room->unLockSitCount));
        textOf(templ, "DataItemTeachValue_Text",
               GlobeFunction::NumberExtension(perMinute) + "/" + LanguageMgr::GetTranstion(1, 19));
        // The template is filled first and then copied, so hiding the badge here makes the new row
        // start without one. RushBadges turns it on after all rows exist.
        if (engine::Transform* badge = templ->FindDeep("Praise_Img")) badge->gameObject().SetActive(false);
        engine::GameObject* row = engine::Instantiate(templ->gameObject(), list);
        row->SetActive(true);
        // Keyed by classroom id, not by slot, because the badge lookup goes by classRoomID.
        rows_[id] = row;
    }
    RushBadges();
}

void DataPanel::RushBadges() {
    if (rooms_.empty()) return;
    auto badge = [this](int id, bool complaint) {
        auto it = rows_.find(id);
        engine::GameObject* row = it == rows_.end() ? nullptr : it->second.get();
        if (!row) return;
        engine::Transform* praise = row->transform().FindDeep("Praise_Img");
        if (!praise) return;
        // Complaint_Img sits inside Praise_Img, so the parent must be active for either badge, and
        // the inner image alone tells a complaint from praise.
        praise->gameObject().SetActive(true);
        if (engine::Transform* c = praise->Find("Complaint_Img")) c->gameObject().SetActive(complaint);
    };
    // Sorts a copy, so rooms_ keeps its order by level. That order settles ties in praise: of two
    // equally praised rooms, the one with the higher level gets the badge.
    auto sorted = rooms_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second->PraiseNum > b.second->PraiseNum; });
    if (sorted.front().second->PraiseNum > 0) badge(sorted.front().second->classRoomID, false);
    // Starts from the praise order, so a tie in complaints goes to the more praised room. This
    // badge is set last: a room leading both counts ends up showing the complaint.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.second->ComplaintNum > b.second->ComplaintNum;
    });
    // A leader with a count of 0 gets no badge. front() is valid because an empty list has already
    // returned above.
    if (sorted.front().second->ComplaintNum > 0) badge(sorted.front().second->classRoomID, true);
}

}  // namespace progression
