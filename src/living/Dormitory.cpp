// Filling and buying on the dormitory panel.
#include "living/Dormitory.h"

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/UpgradeChecks.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/FruitSkillMgr.h"
#include "living/LiveRoomMgr.h"
#include "save/PlayerDataMgr.h"
#include "services/ServicePanelMath.h"
#include "services/TopUp.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "ui/UIParticlEffMgr.h"
#include "ui/UpgradeEff.h"

namespace living {

using save::BigInteger;
using save::PlayerDataMgr;

namespace {

// Bounds the search in TopLevel, so a reduction of zero or less, which could never bring the time
// down to its limit, still ends the loop.
constexpr int kMaxTrackLevel = 10000;

// Read afresh at each use, so the purchase callbacks built by Refresh look up the chapter current
// at the tap, not the one current when the panel was filled.
int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

// Scans the chapter's rows for the pair of item and level. Null is an ordinary answer: Refresh
// asks for level + 1 and takes null to mean there is no further gain to show.
const LiveRoom_DressItem_PropertyBase* dressRow(int id, int level) {
    for (const auto& row : LiveRoom_DressItem_DataBase::GetArray(0, chapterNow()))
        if (row.LiveRoomDressItemID == id && row.PropLv == level) return &row;
    return nullptr;
}

// Gives 0 for an item without a config row. As Refresh tests the item's level against this with
// >=, such an item counts as maxed and gets no price.
int maxLevel(int id) {
    const auto* cfg = LiveRoom_DressConfig_DataBase::GetPropertyByID(id, chapterNow());
    return cfg ? cfg->MaxLevel : 0;
}

// A dress item's picture, drawn into the bundle the panel releases when it hides.
void showDressIcon(services::ServicePanel::RowInfo& r, const LiveRoom_DressItem_PropertyBase& row) {
    // Without a picture in the table both icon fields of the row stay as they were.
    if (!row.DressItemIcon) return;
    r.icon = *row.DressItemIcon;
    r.iconBundle = "lockeroomicon";
}

// The hook may be unset, so it is tested before the call. It runs only while core::CheckLiveRoom()
// holds.
void checkBuildRote() {
    const auto& buildRote = PlayerDataMgr::Hooks().CheckBuildRote;
    if (core::CheckLiveRoom() && buildRote) buildRote();
}

}  // namespace

// Finds the level at which the sleep time comes within 0.2 of its limit. Level 1 has no reduction
// yet, so n reductions mean level n + 1. With st 10, rt 1 and lt 5, n = 4 leaves 1 and n = 5
// leaves 0, so the result is 6. The smallest possible result is 2. When no level up to the bound
// gets there, the error is logged and the caller receives nullopt.
std::optional<int> SleepTrack::TopLevel(float st, float rt, float lt) {
    for (int n = 1; n <= kMaxTrackLevel; ++n)
        if (st - rt * static_cast<float>(n) - lt <= 0.2f) return n + 1;
    engine::log::Error("宿舍睡眠时间无法到达下限");
    return std::nullopt;
}

// True on the first level that reaches a quarter of the track, and from the top level on. With f =
// 10 a quarter is 2.5 levels: level 3 passes 2.5, level 5 meets 5 and level 8 passes 7.5, so 3, 5,
// 8 and 10 grant stars, while 4 or 9 do not.
bool SleepTrack::GrantsStars(int v, int f) {
    if (v >= f) return true;
    const float q = static_cast<float>(f) * 0.25f;
    for (int j = 1; j <= 3; ++j)
        if (static_cast<float>(v - 1) < j * q && j * q <= static_cast<float>(v)) return true;
    return false;
}

// Level 1 sleeps the full st and each further level takes off rt, never going below lt. With st
// 10, rt 1 and lt 5, level 3 gives 8 and level 9 gives 5 rather than 2.
float SleepTrack::SleepTime(float st, float rt, float lt, int v) {
    return std::max(lt, st - rt * static_cast<float>(v - 1));
}

// The price grows twice with the level: a fixed increase is added per level above 1, and the sum
// is then scaled by a rate per level above 1. With BasicCost 100, Increase 20 and IncreaseRate
// 0.5, level 3 has a base of 140 and a factor of 2, so it costs 280.
BigInteger Dormitory::TimeUpgradeCost(int liveRoomID, int v) {
    const auto* s = LiveRoomServerTime_DataBase::GetPropertyByID(liveRoomID, chapterNow());
    if (!s) return 0;
    const BigInteger base = BigInteger(s->BasicCost) + BigInteger(s->Increase) * (v - 1);
    return core::GlobeFunction::Multiplication(base, s->IncreaseRate * static_cast<float>(v - 1) + 1);
}

// Steps over rooms that are not open and does not wrap round: from room 3 with step 1, a closed
// room 4 and an open room 5 give 5, and nothing open before the end gives -1. The step must not be
// 0, or an id in range that is not open would be tested forever.
int Dormitory::NeighbourRoom(int liveRoomID, int step) {
    for (int id = liveRoomID + step; id >= 1 && id <= 6; id += step) {
        const save::LiveRoomSave* r = PlayerDataMgr::GetLiveRoomData(id, -1, 0);
        if (r && r->roomState == save::RoomState::Open) return id;
    }
    return -1;
}

// From 12 places on, one icon stands for a bunk of two places. The lower half of all bunks fills
// first, then a second pass turns them full from the front. With 12 places and 8 bought there are
// 6 icons: places 0 to 5 mark each one half, then places 6 and 7 turn icons 0 and 1 full. Below 12
// each icon is one place, and a bought one uses the half look.
std::vector<Dormitory::E_SeatType> Dormitory::SeatIcons(int maxSeats, int bought) {
    const bool bunks = maxSeats >= 12;
    std::vector<E_SeatType> icons(static_cast<std::size_t>(std::max(0, bunks ? maxSeats / 2 : maxSeats)),
                                  E_SeatType::SeaType_None);
    const int half = maxSeats / 2;
    // Both limits matter: a bought count above the room's maximum must not write past the icons.
    for (int i = 0; i < bought && i < maxSeats; ++i) {
        if (!bunks)
            icons[static_cast<std::size_t>(i)] = E_SeatType::SeaType_Half;
        else if (i < half)
            icons[static_cast<std::size_t>(i)] = E_SeatType::SeaType_Half;
        else
            icons[static_cast<std::size_t>(i - half)] = E_SeatType::SeaType_All;
    }
    return icons;
}

// Brings the seat strip, its texts and its purchase button up to date. It takes the price from
// seatPurchase_, so Refresh has to set that before calling here.
void Dormitory::RushSeatStatue(int maxSeats, int bought) {
    engine::Transform* strip = Child("SeatContent_Trans");
    if (!strip) return;
    const std::vector<E_SeatType> icons = SeatIcons(maxSeats, bought);
    const bool two = maxSeats >= 12;
    // The icons are rebuilt only when their number or kind changes, as when an arrow leads to a
    // room of another size. A plain purchase keeps the objects and just switches their looks. The
    // kind is compared too, because 12 places in bunks and 6 single places both need 6 icons.
    if (seatIcons_.size() != icons.size() || seatIconsTwo_ != two) {
        for (engine::GameObject* o : seatIcons_) engine::Destroy(o);
        seatIcons_.clear();
        seatIconsTwo_ = two;
        engine::Transform* model = strip->Find(two ? "SeatItem2_Obj" : "SeatItem_Obj");
        if (!model) return;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            engine::GameObject* icon = engine::Instantiate(model->gameObject(), strip);
            icon->SetActive(true);
            seatIcons_.push_back(icon);
        }
    }
    // Two rows: half the places a row, or four bunks a row.
    if (auto* grid = strip->gameObject().GetComponent<engine::GridLayoutGroup>()) {
        // The column count is fixed and the rows follow from it: 8 single places give 4 columns,
        // and the lower bound of 1 keeps the count valid for a tiny room.
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->padding.top = two ? 15 : 0;
        grid->constraintCount = two ? 4 : std::max(1, maxSeats / 2);
        if (two)
            grid->spacing = {20, 3.5f};
        else if (maxSeats == 8)
            grid->spacing = {22, 12.5f};
        else if (maxSeats == 6)
            grid->spacing = {40, 12.5f};
    }
    // The order must match the numeric values of E_SeatType, since an icon's value is compared
    // with the index into this list to pick the one look left active.
    static constexpr const char* kLooks[] = {"SeaType_None", "SeaType_Half", "SeaType_All"};
    for (std::size_t i = 0; i < icons.size(); ++i)
        for (int k = 0; k < 3; ++k)
            if (engine::Transform* look = seatIcons_[i]->transform().Find(kLooks[k]))
                look->gameObject().SetActive(static_cast<int>(icons[i]) == k);
    if (auto* title = Widget<engine::Text>("SeatTitle_Text"))
        title->SetText(LanguageMgr::GetTranstion(37, bought == 1 ? 11 : 4));
    if (auto* count = Widget<engine::Text>("SeatNum_Text")) count->SetText(std::to_string(bought));
    if (auto* label = Widget<engine::Text>("SeatUpgradeTxt_Text"))
        label->SetText(LanguageMgr::GetTranstion(1, 3));
    // The next place's price, or the top mark once every place is bought.
    const std::optional<BigInteger> price = seatPurchase_.priceNow ? seatPurchase_.priceNow() : std::nullopt;
    ui::SetActive(Obj("SeatUpgradeBtn_Btn"), price.has_value());
    ui::SetActive(Obj("SeatMaxLv_Img"), !price);
    if (!price) return;
    if (auto* text = Widget<engine::Text>("SeatUpgradePrice_Text"))
        text->SetText(core::GlobeFunction::NumberExtension(*price));
    // With too little gold the button stays visible but cannot be pressed, and the lock object
    // appears with it. Gold exactly equal to the price is enough.
    const bool short_ = *price > PlayerDataMgr::GetGold(-1);
    ui::SetActive(Obj("SeatLockBtn_Btn"), short_);
    if (auto* btn = Widget<engine::Button>("SeatUpgradeBtn_Btn")) btn->interactable = !short_;
}

// Wires the buttons once the base panel has set itself up. The listeners capture the panel itself,
// and read the room or the purchase at the tap, so they stay right after a change of room.
void Dormitory::OnInit() {
    ServicePanel::OnInit();
    // An offer object missing from the layout leaves a null component, which is what
    // RefreshMakeFull then passes on.
    auto offer = [this](const char* name) -> engine::Component* {
        engine::GameObject* o = Obj(name);
        if (!o) return nullptr;
        return services::TopUpOn(o, true);
    };
    MakeFullBtn1_UpSit = offer("MakeFullBtn1_UpSit");
    MakeFullBtn3_UpRoomLev = offer("MakeFullBtn3_UpRoomLev");
    // Changes room in place by calling OnShow again, without Close or OnHide, so the tiles are
    // reused. With no open neighbour in that direction only the click sound plays. The arrow
    // listeners hold their own copy of this lambda, because it is local to OnInit.
    auto go = [this](int step) {
        ui::MusicMgr::Play("click");
        const int next = NeighbourRoom(LiveRoomID, step);
        if (next < 0) return;
        // The upgrades of this room stay queued until the panel is finally closed.
        LiveRoomID = next;
        OnShow(std::make_shared<DormitoryData>(next));
    };
    if (auto* buy = Widget<engine::Button>("UnLockBtn_Btn"))
        buy->onClick.AddListener([this] { BuyChosen(); });
    if (auto* buy = Widget<engine::Button>("SeatUpgradeBtn_Btn")) {
        // Earlier listeners on this button are dropped, so a tap starts just this purchase. The
        // sleep time button below is treated the same way.
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener([this] { BuySeat(); });
    }
    if (auto* buy = Widget<engine::Button>("TimeUpgradeBtn_Btn")) {
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener([this] { BuySleepTime(); });
    }
    if (LeftArrow_Btn) LeftArrow_Btn->onClick.AddListener([go] { go(-1); });
    if (RightArrow_Btn) RightArrow_Btn->onClick.AddListener([go] { go(1); });
}

// Runs both when the panel opens and when an arrow changes the room. Data of another type, or
// none, leaves the room as it was.
void Dormitory::OnShow(const ui::UIDataPtr& data) {
    if (auto* d = dynamic_cast<DormitoryData*>(data.get())) LiveRoomID = d->LiveRoomID;
    IntervalTime = 0;
    // Rooms 1 to 6 take their titles from entries 5 to 10 of text group 37, so room 3 uses entry
    // 7.
    if (Title_Text && LiveRoomID >= 1 && LiveRoomID <= 6)
        Title_Text->SetText(LanguageMgr::GetTranstion(37, 4 + LiveRoomID));
    if (Recept_Text) Recept_Text->SetText(LanguageMgr::GetTranstion(37, 2));
    const save::LiveRoomSave* record = PlayerDataMgr::GetLiveRoomData(LiveRoomID, -1, 0);
    // An effect record is made only if the room has none queued. Coming back to a room by the
    // arrows therefore keeps the first oldLevel, and the purchases made since then stay in the
    // same record.
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance();
        effects && record && !effects->upgradeEff.contains(LiveRoomID)) {
        auto eff = std::make_shared<ui::UpgradeEff>();
        eff->oldLevel = eff->newLevel = record->unlockSitCount;
        eff->roomId = eff->buildId = LiveRoomID;
        eff->effid = ui::Eff_Id::CamTo_LiveRoom;
        effects->upgradeEff[LiveRoomID] = eff;
    }
    // Has to come before Choose, which hangs the selection frame on a tile that Refresh may only
    // now create.
    Refresh();
    Choose(0);  // the beds: their description shows first
}

// Rebuilds everything shown from the save and the tables. It collects the dress entries and both
// purchases first, then hands them to the parts that draw them. If the record, the base row or its
// item list is missing, it returns and leaves the panel as it was.
void Dormitory::Refresh() {
    const int room = LiveRoomID;
    const int chapter = chapterNow();
    const save::LiveRoomSave* record = PlayerDataMgr::GetLiveRoomData(room, -1, 0);
    const auto* base = LiveRoomBase_DataBase::GetPropertyByID(room, chapter);
    if (!record || !base || !base->PropsId) return;
    const auto& props = *base->PropsId;
    // Looks the effect record up at each call instead of keeping a pointer, so an action run after
    // the queue has been emptied gets null and skips the note.
    auto eff = [room]() -> ui::UpgradeEff* {
        ui::EffectMgr* effects = ui::EffectMgr::Instance();
        return effects && effects->upgradeEff.contains(room) ? effects->upgradeEff[room].get() : nullptr;
    };
    if (Info_Text) {
        // GetLiveRoomRevenue returns the income and fills in the bonus percentage, which is added
        // in smaller green type only when above zero.
        float bonus = 0;
        const BigInteger income = FruitSkillMgr::Instance().GetLiveRoomRevenue(room, bonus);
        std::string line = fmt::format("{} {}", LanguageMgr::GetTranstion(37, 3),
                                       core::GlobeFunction::NumberExtension(income));
        if (bonus > 0)
            line += fmt::format("<size={}><color=green>(+{}%)</color></size>",
                                static_cast<int>(Info_Text->fontSize) - 5, bonus);
        Info_Text->SetText(line);
    }
    std::vector<DressEntry> dress;
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    // Dress items already unlocked: raise them.
    for (const auto& [key, item] : record->liveRoomItemDic) {
        // Keys count from 1 while props counts from 0, and the list has ten tiles. A key outside
        // either range is skipped, so the lookup below cannot run off the end.
        if (key < 1 || key > static_cast<int>(props.size()) || key > 10) continue;
        const int id = props[static_cast<std::size_t>(key - 1)];
        const auto* row = dressRow(id, item.itemLevel);
        if (!row) continue;
        // Null at the last level. Otherwise the gain shown is the difference between the two rows:
        // an income of 50 now and 80 next reads +50 followed by +30.
        const auto* next = dressRow(id, item.itemLevel + 1);
        RowInfo r;
        r.title = LanguageMgr::GetTranstion(row->PropName);
        showDressIcon(r, *row);
        r.level = fmt::format("LV{}", item.itemLevel);
        r.time = "+" + core::GlobeFunction::NumberExtension(BigInteger(row->GoldIncome));
        if (next)
            r.time += fmt::format("  <color=#14C133>+{}</color>",
                                  core::GlobeFunction::NumberExtension(BigInteger(next->GoldIncome) -
                                                                       BigInteger(row->GoldIncome)));
        r.buttonText = LanguageMgr::GetTranstion(1, 3);
        // The price stands in the row of the present level: it is what leaving that level costs,
        // not what reaching it did.
        r.cost = BigInteger(row->GoldCost);
        r.maxed = item.itemLevel >= maxLevel(id);
        r.starNeed = row->UpgradeNeedStar;
        // Price and stars again at the tap: the row may be a second old.
        r.priceNow = [room, key, id]() -> std::optional<BigInteger> {
            // The callback keeps ids and not pointers, and reads the save again, so it charges for
            // the level the item has at the tap. A missing item, the top level or too few stars
            // gives no price, which means nothing can be bought.
            const save::LiveRoomSave* rec = PlayerDataMgr::GetLiveRoomData(room, -1, 0);
            if (!rec || !rec->liveRoomItemDic.contains(key)) return std::nullopt;
            const int lv = rec->liveRoomItemDic.at(key).itemLevel;
            const auto* now = dressRow(id, lv);
            if (!now || lv >= maxLevel(id) || now->UpgradeNeedStar > PlayerDataMgr::GetSchoolStar(-1))
                return std::nullopt;
            return BigInteger(now->GoldCost);
        };
        r.action = [room, id, eff] {
            ui::MusicMgr::Play("upgradebtn");
            // The manager and the effect record use the last three digits of the item id, so id
            // 2003 is passed as 3.
            if (ui::UpgradeEff* e = eff()) e->UpgradePropId.push_back(id % 1000);
            LiveRoomMgr::UpgradeItem(room, id % 1000);
            checkBuildRote();
        };
        // The top level is tested first, so a maxed item never shows as affordable. Too few stars
        // also ends in E_CoinShort: with cost 500, gold 600, 5 stars needed and 3 held, the tile
        // shows that state. This must be worked out before r is moved into the list.
        const E_PropShowType type = r.maxed                                 ? E_PropShowType::E_MaxLevel
                                    : r.cost <= gold && stars >= r.starNeed ? E_PropShowType::E_CanUpGrade
                                                                            : E_PropShowType::E_CoinShort;
        dress.push_back({std::move(r), row, next, type, false, key});
    }
    // The next item to unlock.
    if (record->liveRoomLevel <= 9 && record->liveRoomLevel < static_cast<int>(props.size())) {
        // liveRoomLevel is the position reached so far, so used as an index from 0 it points at
        // the item after it. At level 3 this takes props[3], which is stored under key 4 and lands
        // on the tile with index 3.
        const int id = props[static_cast<std::size_t>(record->liveRoomLevel)];
        const auto* row = dressRow(id, 1);
        const auto* cfg = LiveRoom_DressConfig_DataBase::GetPropertyByID(id, chapter);
        if (row && cfg) {
            RowInfo r;
            r.title = LanguageMgr::GetTranstion(row->PropName);
            showDressIcon(r, *row);
            r.time = "+" + core::GlobeFunction::NumberExtension(BigInteger(row->GoldIncome));
            r.buttonText = LanguageMgr::GetTranstion(1, 9);
            r.cost = BigInteger(cfg->UnlockCost);
            r.starNeed = row->UnlockNeedStar;
            // Kept with the offer so that priceNow can tell when it is out of date. Once the room
            // has moved past this level there is no price, and a second tap on the old offer
            // cannot unlock anything again.
            const int level = record->liveRoomLevel;
            r.priceNow = [room, level, id]() -> std::optional<BigInteger> {
                const save::LiveRoomSave* rec = PlayerDataMgr::GetLiveRoomData(room, -1, 0);
                const auto* c = LiveRoom_DressConfig_DataBase::GetPropertyByID(id, chapterNow());
                const auto* first = dressRow(id, 1);
                if (!rec || rec->liveRoomLevel != level || !c || !first ||
                    first->UnlockNeedStar > PlayerDataMgr::GetSchoolStar(-1))
                    return std::nullopt;
                return BigInteger(c->UnlockCost);
            };
            r.action = [room, id, eff] {
                ui::MusicMgr::Play("upgradebtn");
                if (ui::UpgradeEff* e = eff()) e->UnlockPropId.push_back(id % 1000);
                LiveRoomMgr::UnLockItem(room, id % 1000);
            };
            dress.push_back(
                {std::move(r), row, nullptr, E_PropShowType::E_CanUnLock, true, record->liveRoomLevel + 1});
        }
    }
    // Starts from an empty row, so nothing from the room shown before is left in the purchase.
    seatPurchase_ = RowInfo{};
    seatPurchase_.priceNow = [room]() -> std::optional<BigInteger> {
        const save::LiveRoomSave* rec = PlayerDataMgr::GetLiveRoomData(room, -1, 0);
        const auto* b = LiveRoomBase_DataBase::GetPropertyByID(room, chapterNow());
        const auto* s = LiveRoomSeat_DataBase::GetPropertyByID(room, chapterNow());
        // The price list is indexed by the number of places already bought, less one: with 3
        // bought, the next costs entry 2. A full room, a count below 1 or a list that is too short
        // gives no price.
        if (!rec || !b || !s || !s->UnlockSeatCost || rec->unlockSitCount >= b->MaxSeatCount ||
            rec->unlockSitCount < 1 || rec->unlockSitCount - 1 >= static_cast<int>(s->UnlockSeatCost->size()))
            return std::nullopt;
        return BigInteger(s->UnlockSeatCost->at(static_cast<std::size_t>(rec->unlockSitCount - 1)));
    };
    seatPurchase_.action = [room, eff] {
        LiveRoomMgr::UnlockeLiveRoomSitCount(room);
        // The save is read after the purchase, so newLevel is the raised count. The effect then
        // spans from the count at first opening to this one.
        const save::LiveRoomSave* rec = PlayerDataMgr::GetLiveRoomData(room, -1, 0);
        if (ui::UpgradeEff* e = eff(); e && rec) e->newLevel = rec->unlockSitCount;
        const auto* b = LiveRoomBase_DataBase::GetPropertyByID(room, chapterNow());
        // The build hook is tried only when the last place has been bought, unlike a dress
        // upgrade, which tries it every time.
        if (rec && b && rec->unlockSitCount >= b->MaxSeatCount) checkBuildRote();
    };
    timePurchase_ = RowInfo{};
    timePurchase_.priceNow = [room]() -> std::optional<BigInteger> {
        const save::LiveRoomSave* rec = PlayerDataMgr::GetLiveRoomData(room, -1, 0);
        const auto* b = LiveRoomBase_DataBase::GetPropertyByID(room, chapterNow());
        // At or below the limit there is nothing left to shorten, so no price is given and the
        // purchase cannot go through.
        if (!rec || !b || PlayerDataMgr::GetLiveRoomSleepTime(room) <= b->LimitSleepTime) return std::nullopt;
        return TimeUpgradeCost(room, rec->liveTimeLevel);
    };
    // The flash and the stars follow in the refresh after the purchase.
    timePurchase_.action = [room] { LiveRoomMgr::UpgradeServerTime(room); };
    // Must come before RefreshMakeFull, which reads the chosen entry from the list stored here.
    RushPropList(std::move(dress));
    RushSeatStatue(base->MaxSeatCount, record->unlockSitCount);
    RushTimeMoudle(room);
    RefreshMakeFull();
}

bool Dormitory::BuySeat() {
    const RowInfo purchase = seatPurchase_;  // the purchase refreshes the panel
    return Buy(purchase);
}

bool Dormitory::BuySleepTime() {
    // Copied like the seat purchase, because Refresh assigns a new row to timePurchase_ while the
    // old one is still being carried out.
    const RowInfo purchase = timePurchase_;
    return Buy(purchase);
}

// Draws the sleep time dial and its button. It also finishes a time upgrade, granting its stars
// and playing its flash, so it is more than a redraw.
void Dormitory::RushTimeMoudle(int room) {
    const save::LiveRoomSave* record = PlayerDataMgr::GetLiveRoomData(room, -1, 0);
    const auto* base = LiveRoomBase_DataBase::GetPropertyByID(room, chapterNow());
    const auto* s = LiveRoomServerTime_DataBase::GetPropertyByID(room, chapterNow());
    if (!record || !base || !s) return;
    const int v = record->liveTimeLevel;
    const float lt = base->LimitSleepTime;
    const float t = SleepTrack::SleepTime(s->ServerTime1, s->ReduceTime1, lt, v);
    const BigInteger cost = TimeUpgradeCost(room, v);
    // Zero stands for a track whose top could not be found. The dial is then drawn full, no
    // quarter marks show and the button gives way to the top mark, so the divisions by f below are
    // guarded.
    const int f = SleepTrack::TopLevel(s->ServerTime1, s->ReduceTime1, lt).value_or(0);
    if (engine::GameObject* fill = Obj("UpgradeImg_Img"))
        if (auto* image = fill->GetComponent<engine::Image>())
            image->fillAmount = f > 0 ? std::min(1.0f, static_cast<float>(v) / static_cast<float>(f)) : 1.0f;
    for (int k = 0; k < 4; ++k)
        if (engine::GameObject* mark = Obj(fmt::format("TimeIconDi_{}", k)))
            mark->SetActive(QuarterMarkShown(v, f, k));
    // The flag is taken down before anything else, so one upgrade flashes and grants stars once,
    // however often the panel is refreshed afterwards.
    if (LiveRoomMgr::isUpgradeSleepTime) {
        LiveRoomMgr::isUpgradeSleepTime = false;
        ui::UIParticlEffMgr* fx = ui::UIParticlEffMgr::Instance();
        // Turns the flash to the end of the filled arc: level 3 of 10 is 108 degrees, which leaves
        // a z angle of 72.
        const float turn = f > 0 ? 360.0f / static_cast<float>(f) * static_cast<float>(v) : 0;
        ui::UIParticlEffMgr::PlayDialSplash(Obj("StudyTimeSplash"), glm::vec3(180, 180, 180 - turn),
                                            fx ? fx->SliderEff2 : nullptr);
        if (f > 0 && SleepTrack::GrantsStars(v, f)) PlayerDataMgr::SetSchoolStar(base->UpTimeAddStar, -1);
        if (f > 0 && v >= f) checkBuildRote();
    }
    auto set = [this](const char* name, const std::string& value) {
        if (auto* text = Widget<engine::Text>(name)) text->SetText(value);
    };
    set("TimeUpgradePrice_Text", core::GlobeFunction::NumberExtension(cost));
    set("TimeUpgradeTxt_Text", LanguageMgr::GetTranstion(1, 3));
    set("DormUpgradeSeconds_Text", fmt::format("{}{}", t, LanguageMgr::GetTranstion(1, 20)));
    // Either condition alone closes the track: the time is at its limit, or no top level exists.
    // The lock picture below needs an open track as well as too little gold, so it never shows
    // together with the top mark.
    const bool atFloor = t <= lt || f == 0;
    const bool affordable = cost <= PlayerDataMgr::GetGold(-1);
    ui::SetActive(Obj("TimeUpgradeBtn_Btn"), !atFloor);
    ui::SetActive(Obj("TimeMaxLv_Img"), atFloor);
    ui::SetActive(Obj("TimeUpgradeLock_Img"), !atFloor && !affordable);
    if (auto* btn = Widget<engine::Button>("TimeUpgradeBtn_Btn")) btn->interactable = affordable;
}

void Dormitory::RefreshMakeFull() {
    // The seat offer follows the seat purchase; the dress offer the item the description shows.
    const std::optional<BigInteger> seat = seatPurchase_.priceNow ? seatPurchase_.priceNow() : std::nullopt;
    // Without a seat price the cost passed is 0 and the offer is switched off by the last
    // argument, so that 0 is not an offer for nothing.
    services::RefreshTopUp(MakeFullBtn1_UpSit, Widget<engine::Button>("SeatUpgradeBtn_Btn"),
                           LanguageMgr::GetTranstion(1, 3), seat.value_or(0), seat.has_value());
    const DressEntry* chosen = Chosen();
    // Only an item that gold alone can still raise gets the offer: a maxed one or one short of
    // stars does not. Whether the gold suffices is not tested here; the cost is passed on.
    const bool offer =
        chosen && !chosen->info.maxed && chosen->info.starNeed <= PlayerDataMgr::GetSchoolStar(-1);
    services::RefreshTopUp(MakeFullBtn3_UpRoomLev, Widget<engine::Button>("UnLockBtn_Btn"),
                           chosen ? chosen->info.buttonText : "",
                           chosen ? chosen->info.cost : save::BigInteger(0), offer);
}

// Searches by key because dress_ may have gaps and follows the order of the save, so a tile index
// is not a position in it. Index 3 looks for key 4, and null means the tile is locked. The pointer
// holds only until dress_ is next replaced or cleared.
const Dormitory::DressEntry* Dormitory::EntryAt(int index) const {
    for (const DressEntry& e : dress_)
        if (e.key - 1 == index) return &e;
    return nullptr;
}

// Testing f first keeps a track without a top away from TimeTrackMarks. k is used as an index
// unchecked; the caller passes 0 to 3.
bool Dormitory::QuarterMarkShown(int v, int f, int k) {
    return f > 0 && services::TimeTrackMarks(v, f)[static_cast<std::size_t>(k)];
}

void Dormitory::RushPropList(std::vector<DressEntry> entries) {
    // Stored before the widgets are looked up, so the purchases and offers work on the new entries
    // even if the list cannot be drawn.
    dress_ = std::move(entries);
    engine::Transform* list = Child("PropList_Trans");
    engine::GameObject* model = Obj("PropItem_Obj");
    if (!list || !model) return;
    // The ten tiles are made on the first showing and reused until OnHide destroys them. The index
    // is taken before the tile is added, so each listener carries its own place, 0 to 9.
    while (PropItemList.size() < 10) {
        engine::GameObject* entry = engine::Instantiate(*model, list);
        entry->SetActive(true);
        const int index = static_cast<int>(PropItemList.size());
        if (auto* btn = entry->GetComponent<engine::Button>())
            btn->onClick.AddListener([this, index] { Choose(index); });
        if (!entry->GetComponent<PropItem_1>()) entry->AddComponent<PropItem_1>();
        PropItemList.push_back(entry);
    }
    for (int i = 0; i < static_cast<int>(PropItemList.size()); ++i) {
        auto* item = PropItemList[static_cast<std::size_t>(i)]->GetComponent<PropItem_1>();
        if (!item) continue;
        const DressEntry* e = EntryAt(i);
        // propData is one shared object for all tiles, so both fields are set each time; otherwise
        // a locked tile would take over the look of the one before it.
        propData.liveItemData = e ? e->row : nullptr;
        propData.ItemShowType = e ? e->type : E_PropShowType::E_Lock;
        item->RushData(propData);
    }
    RushPropItemDesc();
}

// Stores the index first, as BuyChosen later uses it to find the tile for its effect. The frame is
// hidden before the range check, so an index without a tile leaves no frame on show.
void Dormitory::Choose(int index) {
    PropEffIndex = index;
    engine::GameObject* frame = Obj("SelectBox_Obj");
    if (frame) frame->SetActive(false);
    if (frame && index >= 0 && index < static_cast<int>(PropItemList.size())) {
        frame->transform().SetParent(&PropItemList[static_cast<std::size_t>(index)]->transform(), false);
        frame->transform().SetLocalPosition(glm::vec3(0));
        frame->transform().SetSiblingIndex(3);
        frame->SetActive(true);
    }
    RushPropItemDesc();
    RefreshMakeFull();
}

bool Dormitory::BuyChosen() {
    const DressEntry* chosen = Chosen();
    if (!chosen) return false;
    engine::log::Info("##物品播放例子特效：{}", PropEffIndex);
    const RowInfo info = chosen->info;  // the purchase refreshes the list it sits in
    // Read before Buy, since the refresh replaces dress_ and leaves the chosen pointer dangling.
    const bool unlock = chosen->unlock;
    if (!Buy(info)) return false;
    // The effect plays on the entry bought, whose look the refresh has just changed.
    engine::GameObject* entry = PropEffIndex >= 0 && PropEffIndex < static_cast<int>(PropItemList.size())
                                    ? PropItemList[static_cast<std::size_t>(PropEffIndex)]
                                    : nullptr;
    if (ui::UIParticlEffMgr* fx = ui::UIParticlEffMgr::Instance(); fx && entry) {
        // An unlock and a level upgrade play different effects, both on the tile itself. A failed
        // purchase has already returned, so neither plays for it.
        if (unlock)
            fx->PlayUpAndUnlockEff(ui::Eff_pos::Ef_CanTing, ui::Eff_type::Ef_unlock, entry);
        else
            ui::UIParticlEffMgr::PlayLent(fx->UIUpgradeEff, &entry->transform(), glm::vec3(0));
    }
    return true;
}

// Fills the description beside the list from the chosen entry. It runs after a change of choice
// and after each refill of the list, since either can change the price, the stars needed or the
// button.
void Dormitory::RushPropItemDesc() {
    const DressEntry* e = Chosen();
    auto set = [this](const char* name, const std::string& value) {
        if (auto* t = Widget<engine::Text>(name)) t->SetText(value);
    };
    auto showObj = [this](const char* name, bool on) {
        // Switches an object only when its state really changes, so the frequent refreshes do not
        // activate it anew.
        if (engine::GameObject* o = Obj(name); o && o->activeSelf() != on) o->SetActive(on);
    };
    showObj("PropIcon_Image", e && e->row);
    if (!e || !e->row) {
        // A locked entry: nothing to show or buy yet.
        set("PropName_Text", "");
        set("PropDesc_Text", "");
        set("PropPrice_Text", "");
        showObj("UnLockBtn_Btn", false);
        showObj("NeedStar_Obj", false);
        showObj("PropMaxLv_Img", false);
        return;
    }
    const LiveRoom_DressItem_PropertyBase& row = *e->row;
    if (row.DressItemIcon)
        ShowIcon(Widget<engine::Image>("PropIcon_Image"), "lockeroomicon", *row.DressItemIcon);
    set("PropName_Text", LanguageMgr::GetTranstion(row.PropName));
    set("PropDesc_Text", LanguageMgr::GetTranstion(row.PropDesc));
    set("PropDescProfit_text", LanguageMgr::GetTranstion(37, 3));
    // At the last level the income alone is shown, as +80. With a further level the plus moves to
    // the gain: 50 now and 80 next read 50 followed by a green +30.
    std::string price = "+" + core::GlobeFunction::NumberExtension(BigInteger(row.GoldIncome));
    if (e->next)
        price = core::GlobeFunction::NumberExtension(BigInteger(row.GoldIncome)) +
                fmt::format("  <color=#14C133>+{}</color>",
                            core::GlobeFunction::NumberExtension(BigInteger(e->next->GoldIncome) -
                                                                 BigInteger(row.GoldIncome)));
    set("PropPrice_Text", price);
    // The purchase button: shown unless at the top, live while gold and stars allow.
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    set("UnLockBtnTxt_Text", e->info.buttonText);
    set("UnLockBtenPrice_Text", core::GlobeFunction::NumberExtension(e->info.cost));
    showObj("UnLockBtn_Btn", !e->info.maxed);
    showObj("PropMaxLv_Img", e->info.maxed);
    // Gold decides first; a star requirement can then only take the button away, never give it
    // back. An item that needs no stars skips that test and hides the star display.
    bool live = e->info.cost <= gold;
    const int need = e->info.starNeed;
    showObj("NeedStar_Obj", need >= 1 && !e->info.maxed);
    if (need >= 1) {
        const bool short_ = stars < need;
        set("NeedStar_Text", fmt::format("<color={}>{}</color>", short_ ? "#ff0300" : "#739F38", need));
        showObj("StarShort_Img", short_);
        live = live && !short_;
    }
    if (auto* btn = Widget<engine::Button>("UnLockBtn_Btn")) btn->interactable = live;
    showObj("LockBtn_Img", !live);
}

void Dormitory::OnHide() {
    ServicePanel::OnHide();
    // The frame goes back to the panel before the entries it sits on go.
    if (engine::GameObject* frame = Obj("SelectBox_Obj")) {
        frame->transform().SetParent(&transform(), false);
        frame->SetActive(false);
    }
    for (auto it = PropItemList.rbegin(); it != PropItemList.rend(); ++it) engine::Destroy(*it);
    // Emptied so that the next showing builds new tiles instead of using destroyed ones. Clearing
    // dress_ as well makes EntryAt answer null until the next Refresh.
    PropItemList.clear();
    dress_.clear();
    // At once, whatever its count: the pictures in use stay until their images go.
    core::AssetMgr::Instance().UnloadAsset("lockeroomicon", false, true);
}

// The one place here that settles the queued upgrade effects, and it does so before hiding the
// panel. Changing rooms by the arrows does not pass through it, so effects from several rooms can
// be waiting.
void Dormitory::Close() {
    ui::MusicMgr::Play("return");
    PlayOrDropPendingEffects();
    ui::UIMgr::HideUI<Dormitory>();
}

}  // namespace living
