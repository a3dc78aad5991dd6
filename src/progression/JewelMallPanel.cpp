// The black market of the shop panel: the daily draw, prices per chapter, buying, redraw and extra slots.
#include "progression/JewelMallPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFormat.h"
#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/AnalyticsHooks.h"
#include "platform/PlayAdMgr.h"
#include "platform/SDKManager.h"
#include "progression/RewardWidgets.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"

namespace progression {

namespace {

using core::BigInteger;
using platform::E_AdsNameEnum;
using platform::GoogleADSManager;
using save::PlayerDataMgr;
using Row = IllicitMarket_PropertyBase;
using rewards::AllStars;

// Keeps the day's market goods and sells them. Init_IllicitMet decides whether the saved goods
// still stand, InitInllcitMarketGoods draws new ones, SetGoods fixes amount and price, and
// showCells puts the result on the cells. The shared state is the save record behind marketSave,
// so a reopened panel shows the same offers. Currency amounts and prices are stored per chapter at
// index chapter - 1, and a negative price means not priced yet. Cells reach the panel through
// services::IllicitMarketItem::host, which OnShow sets and OnHide clears.
int chapterCount() {
    return PlayerDataMgr::g_playerData ? int(PlayerDataMgr::g_playerData->chapterDic.size()) : 0;
}
bool hasChapter(int c) {
    return PlayerDataMgr::GetChapter(c) != nullptr;
}
// How many goods the day should hold: the base count plus the extra slots counted in the save.
// With a base of 4 and 2 extra slots it is 6.
int target(const save::IllicitMarket& m) {
    return AppConst_Data::DataArray.IllicitGoodCount + m.playAdsCount_extend;
}
// Both ends belong to the band: {10, 20} admits 10 and 20 stars but not 21. A row without two
// numbers fits no player.
bool inBand(const Row& row, int S) {
    return row.NeedStar && row.NeedStar->size() >= 2 && (*row.NeedStar)[0] <= S && S <= (*row.NeedStar)[1];
}
// Gems reach the market only once the save holds chapter 3.
bool gemAllowed(const Row& row) {
    return row.propId != 6 || hasChapter(3);
}
// A missing table or an index outside it reads as 0, so a short row gives a zero amount or price
// instead of a read past its end.
float at(const tables::NumberArray<float>& v, int i) {
    return v && i >= 0 && i < int(v->size()) ? (*v)[i] : 0.0f;
}
// An index the array does not have reads as -1, the same as an unpriced entry, so callers need one
// test for both.
BigInteger entry(const save::Array<BigInteger>& a, int i) {
    return i >= 0 && i < int(a.size()) ? a[i] : BigInteger(-1);
}
// Judged from the table row, not from the save. A good whose row is not found counts as neither
// free nor certain.
bool isFree(const save::IllicitGoods& g) {
    const Row* row = IllicitMarket_DataBase::GetPropertyByID(g.id);
    return row && row->FreeProp == 1;
}
bool isCertain(const save::IllicitGoods& g) {
    const Row* row = IllicitMarket_DataBase::GetPropertyByID(g.id);
    return row && row->certain == 1;
}
// The setters take a change, not a new total, which is why the price goes in negated. The balance
// is not looked at here, so the caller must have compared it with the price first. Codes outside 1
// to 5 charge nothing.
void pay(int currency, const BigInteger& price) {
    switch (currency) {
        case 1:
            PlayerDataMgr::SetGold(-price);
            break;
        case 2:
            PlayerDataMgr::SetMagicStone(-int(price));
            break;
        case 3:
            PlayerDataMgr::SetWizardChip(-int(price));
            break;
        case 4:
            PlayerDataMgr::SetHolyWater(-int(price));
            break;
        case 5:
            PlayerDataMgr::SetMagicFruit(-int(price));
            break;
        default:
            break;
    }
}
void tip(const std::string& text) {
    if (ui::TipsMgr* tips = ui::TipsMgr::Instance())
        tips->OpenMagicTreeTipsUI(ui::TipsType::CommonTips, text);
}

}  // namespace

void JewelMallPanel::Open() {
    ui::UIMgr::ShowPanel<JewelMallPanel>(std::make_shared<JewelMallPanelData>());
}

void JewelMallPanel::Awake() {
    UIBase::Awake();
    IllicitMarketPanel_obj = Obj("IllicitMarketPanel_obj");
    IllicitMarketTog_obj = Obj("IllicitMarketTog_obj");
    IllicitMarketTips_obj = Obj("IllicitMarketTips_obj");
    ad_obj = Obj("ad_obj");
    IllicitTop_obj = Obj("IllicitTop_obj");
    IllicitMarket_Text = Widget<engine::Text>("IllicitMarket_Text");
    IllicitMarkethand_Text = Widget<engine::Text>("IllicitMarkethand_Text");
    IllicitMarketDesc_Text = Widget<engine::Text>("IllicitMarketDesc_Text");
    IllicitMarketDTime_Text = Widget<engine::Text>("IllicitMarketDTime_Text");
    playAds_text = Widget<engine::Text>("playAds_text");
    playAdsCount_text = Widget<engine::Text>("playAdsCount_text");
    GemName_text = Widget<engine::Text>("GemName_text");
    GemDesc_text = Widget<engine::Text>("GemDesc_text");
    Title_Text = Widget<engine::Text>("Title_Text");
    playAds_btn = Widget<engine::Button>("playAds_btn");
    CloseBtn_Btn = Widget<engine::Button>("CloseBtn_Btn");
    IllicitMarket_Tog = Widget<engine::Toggle>("IllicitMarket_Tog");
    WeaponIcon_img = Widget<engine::Image>("WeaponIcon_img");
    GoodsItem = Obj("GoodsItem");
}

void JewelMallPanel::OnInit() {
    if (CloseBtn_Btn) CloseBtn_Btn->onClick.AddListener([this] { close(); });
    rewards::SetText(Title_Text, LanguageMgr::GetTranstion(79, 2));
    SetText();
    if (IllicitMarket_Tog)
        IllicitMarket_Tog->onValueChanged.AddListener([this](bool on) { enterMarket(on); });
}

// Besides setting texts this binds the redraw button, so it is called once, from OnInit. A second
// call would add a second listener, and one press would then run PlayAdsRefresh twice.
void JewelMallPanel::SetText() {
    rewards::SetText(IllicitMarket_Text, LanguageMgr::GetTranstion(107, 1));
    rewards::SetText(IllicitMarkethand_Text, LanguageMgr::GetTranstion(107, 11));
    rewards::SetText(playAds_text, LanguageMgr::GetTranstion(107, 3));
    marketSave = PlayerDataMgr::GetIllicitMarket();
    if (playAds_btn) playAds_btn->onClick.AddListener([this] { PlayAdsRefresh(); });
}

void JewelMallPanel::OnShow(const ui::UIDataPtr& /*data*/) {
    services::IllicitMarketItem::host = this;
    marketSave = PlayerDataMgr::GetIllicitMarket();
    ui::SetActive(IllicitMarketTips_obj, false);
    // Cleared on each showing, so that enterMarket logs the advert offers once per showing and not
    // once per panel.
    isClickIll = false;
    isClickToggle = true;
    Init_IllicitMet();
    SetIllicitMartIsOn();
}

void JewelMallPanel::OnHide() {
    beginIllicitMarket = false;
    // Compared first, so that hiding this panel does not cut off another host that has taken its
    // place in the meantime.
    if (services::IllicitMarketItem::host == this) services::IllicitMarketItem::host = nullptr;
}

// The toggle is set without notifying and enterMarket is called directly. The market is thus
// entered exactly once, whether the toggle was on before, was off, or does not exist.
void JewelMallPanel::SetIllicitMartIsOn() {
    if (IllicitMarket_Tog) {
        IllicitMarket_Tog->SetIsOnWithoutNotify(true);
    }
    enterMarket(true);
}

void JewelMallPanel::ShowIllicitMarketTips() {
    ui::SetActive(IllicitMarketTips_obj, true);
}

// An extra slot is on offer in two cases: with two chapters in the save while just the base goods
// are there, and with three or more while there are fewer than kCells goods. With a base of 4 and
// 5 goods, a save with two chapters gets no offer, while one with three gets offers until 8 goods
// are reached.
bool JewelMallPanel::IsNeedWatchAds() const {
    if (!marketSave) return false;
    const int goods = int(marketSave->Goods.size()), n = chapterCount();
    return (n == 2 && goods == AppConst_Data::DataArray.IllicitGoodCount) || (n >= 3 && goods < kCells);
}

void JewelMallPanel::enterMarket(bool on) {
    if (!on) return;
    if (isClickToggle) ui::MusicMgr::Play("click");
    ui::SetActive(IllicitMarketPanel_obj, true);
    ui::SetActive(IllicitMarketTips_obj, false);
    ui::SetActive(IllicitTop_obj, false);
    showGemData = false;
    // Selecting the tab again resets the sub-panels above but must not log the offers a second
    // time. The flag set at the end also tells close that there are shown offers to cancel.
    if (isClickIll || !marketSave) return;
    if (!marketSave->Refresh) {
        GoogleADSManager::LogScreenShow(E_AdsNameEnum::ads_stock, AllStars());
        GoogleADSManager::LogScreenEnter(E_AdsNameEnum::ads_stock, AllStars());
    }
    if (IsNeedWatchAds()) {
        GoogleADSManager::LogScreenShow(E_AdsNameEnum::ads_expansion, AllStars());
        GoogleADSManager::LogScreenEnter(E_AdsNameEnum::ads_expansion, AllStars());
    }
    isClickIll = true;
}

bool JewelMallPanel::IsNewDay(core::DateTime last, core::DateTime now) {
    const core::CivilTime l = core::ToCivil(last), n = core::ToCivil(now);
    // The time of day plays no part: 23:59 and 00:01 two minutes later are different days. From 31
    // January to 1 February the day number falls, and the month makes the result true.
    return n.day > l.day || n.month > l.month || n.year > l.year;
}

std::string JewelMallPanel::CountdownText(core::DateTime now) {
    const core::CivilTime n = core::ToCivil(now);
    // Seconds to the end of the calendar day: 22:30:15 gives 86400 - 79200 - 1800 - 15 = 5385.
    // Midnight itself gives the full 86400, so the countdown goes from 1 to 86400 without showing
    // 0.
    const int left = 86400 - n.hour * 3600 - n.minute * 60 - n.second;
    return LanguageMgr::GetTranstion(107, 10,
                                     " <color=#FCF13C>" + core::TimeChengToSting(left) + "</color> ");
}

// Brings goods, texts and cells up to date. It runs on showing, after an advert redraw, after an
// extra slot and when the date changes under an open panel. Calling it again on the same day with
// a full list keeps the goods.
void JewelMallPanel::Init_IllicitMet() {
    marketSave = PlayerDataMgr::GetIllicitMarket();
    if (!marketSave) return;
    // The market starts with chapter 2. Returning here leaves beginIllicitMarket unset, so Update
    // runs no countdown for a hidden market.
    if (!hasChapter(2)) {
        ui::SetActive(IllicitMarketTog_obj, false);
        return;
    }
    rewards::SetText(IllicitMarketDesc_Text, LanguageMgr::GetTranstion(107, core::Rand().Range(14, 19)));
    ui::SetActive(IllicitMarketTog_obj, true);
    ui::SetActive(ad_obj, false);
    const core::DateTime now = core::TimeHelp::GetNowTime();
    if (IsNewDay(marketSave->refTime, now)) {
        // Must be cleared before the draw, because InitInllcitMarketGoods adds a free good only
        // while Refresh is false.
        marketSave->Refresh = false;
        InitInllcitMarketGoods();
    } else if (int(marketSave->Goods.size()) < target(*marketSave)) {
        // A list shorter than the target, such as the one RefreshIllicitGoods has just emptied, is
        // drawn anew as a whole. Refresh keeps its value here, so a draw paid for with an advert
        // brings no free good.
        InitInllcitMarketGoods();
    } else {
        // The first visit of a chapter on the day prices its goods.
        const int c = PlayerDataMgr::GetGameChaperId();
        for (auto& g : marketSave->Goods)
            if (entry(g.ExpendCount, c - 1) < 0) SetGoods(g);
    }
    rewards::SetText(playAdsCount_text, fmt::format("({0}/{1})", marketSave->Refresh ? 1 : 0, 1));
    if (playAds_btn) playAds_btn->interactable = !marketSave->Refresh;
    showCells();
    beginIllicitMarket = true;
}

// The cells are the children of GoodsItem's parent, cloned from GoodsItem until there are kCells
// and reused by later calls. The first ones take the goods and the rest become slots to unlock:
// with 5 goods, cells 0 to 4 are offers and cells 5 to 7 go to OntUnlock.
void JewelMallPanel::showCells() {
    if (!GoodsItem || !marketSave) return;
    engine::Transform* parent = GoodsItem->transform().parent();
    if (!parent) return;
    while (int(parent->childCount()) < kCells) engine::Instantiate(*GoodsItem, parent);
    illicitMarketiItem.clear();
    for (int i = 0; i < kCells && i < int(parent->childCount()); ++i) {
        auto* cell = parent->GetChild(i)->gameObject().GetComponent<services::IllicitMarketItem>();
        if (!cell) continue;
        illicitMarketiItem.push_back(cell);
        if (i < int(marketSave->Goods.size())) {
            cell->OnInit(marketSave->Goods[i]);
            loadIcon(marketSave->Goods[i], *cell);
        } else {
            cell->OntUnlock(i);
        }
    }
}

void JewelMallPanel::loadIcon(save::IllicitGoods& offer, services::IllicitMarketItem& cell) {
    // The price's currency, drawn like the reward kinds.
    static const char* const kCurrency[] = {nullptr, "award_1", "award_2", "award_7", "award_3", "award_4"};
    const Row* row = IllicitMarket_DataBase::GetPropertyByID(offer.id);
    // The range test protects the index into kCurrency, where entry 0 is null and entry 5 is the
    // last.
    if (engine::Transform* t = cell.transform().FindDeep("Expend_img");
        t && row && row->Expend >= 1 && row->Expend <= 5)
        if (auto* currency = t->gameObject().GetComponent<engine::Image>())
            if (auto sprite = core::AssetMgr::Instance().LoadTexture("awardicon", kCurrency[row->Expend]))
                currency->sprite = sprite;
    engine::Transform* icon = cell.transform().FindDeep("Icon_img");
    auto* image = icon ? icon->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!image || cell.iconName.empty()) return;
    // Gems and weapons have bundles of their own, and the other kinds share the award icons. If no
    // texture is found, the image keeps the sprite it has.
    const char* bundle = offer.propID == 6 ? "gemicon" : offer.propID == 7 ? "weapon" : "awardicon";
    if (auto sprite = core::AssetMgr::Instance().LoadTexture(bundle, cell.iconName)) image->sprite = sprite;
}

// Turns the weights into running sums and picks the first sum above a random number. {10, 20, 30}
// becomes {10, 30, 60}; a draw of 29 gives index 1 and a draw of 30 gives index 2, since 30 is not
// above 30. The list is overwritten on the way, so callers refill it before each draw. An empty
// list gives -1.
int JewelMallPanel::RandomByWeight(std::vector<int>& list) {
    for (std::size_t i = 1; i < list.size(); ++i) list[i] += list[i - 1];
    const int total = list.empty() ? 0 : list.back();
    const int a = core::Rand().Range(0, total);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] > a) {
            engine::log::Info("随机奖品为{}", i + 1);
            return int(i);
        }
    return -1;
}

// The good goes into the saved list first and is priced there. SetGoods writes through its
// reference, so pricing the local copy after the push would leave the saved one without amounts.
void JewelMallPanel::addGood(const Row& row) {
    save::IllicitGoods g;
    g.id = row.ID;
    marketSave->Goods.push_back(g);
    SetGoods(marketSave->Goods.back());
}

// Free and certain rows are left out because InitInllcitMarketGoods draws them separately. The
// extra slot passes skipOwned so that it does not repeat a good of the day. The daily draw passes
// false and avoids repeats by removing the rows it has drawn.
std::vector<const Row*> JewelMallPanel::regularCandidates(bool skipOwned) const {
    const int S = AllStars();
    std::vector<const Row*> out;
    for (const auto& row : IllicitMarket_Data::DataArray) {
        if (row.certain == 1 || row.FreeProp == 1 || !inBand(row, S) || !gemAllowed(row)) continue;
        if (skipOwned && std::any_of(marketSave->Goods.begin(), marketSave->Goods.end(),
                                     [&](const save::IllicitGoods& g) { return g.id == row.ID; }))
            continue;
        out.push_back(&row);
    }
    return out;
}

void JewelMallPanel::InitInllcitMarketGoods() {
    if (!marketSave) return;
    const int S = AllStars();
    const int want = target(*marketSave);
    // Stamps the list with today's date. Without it, Update would still see a new day on the next
    // frame and draw again.
    marketSave->refTime = core::TimeHelp::GetNowTime();
    marketSave->Goods.clear();
    // Draws one row by weight from `rows`; with `remove` the drawn row leaves them.
    auto drawFrom = [this](std::vector<const Row*>& rows, bool remove) -> const Row* {
        // Rebuilt for each draw, since RandomByWeight leaves running sums behind and the rows may
        // have shrunk since the last one.
        weights.clear();
        for (const Row* r : rows) weights.push_back(r->Weight);
        const int i = RandomByWeight(weights);
        if (i < 0) return nullptr;
        const Row* picked = rows[i];
        if (remove) rows.erase(rows.begin() + i);
        return picked;
    };
    if (!marketSave->Refresh) {
        std::vector<const Row*> free;
        for (const auto& row : IllicitMarket_Data::DataArray)
            if (row.FreeProp == 1 && inBand(row, S) && gemAllowed(row)) free.push_back(&row);
        // At most one free good is added. The fitting rows have equal chances here, as their
        // weights are not used.
        if (!free.empty()) addGood(*free[core::Rand().Range(0, int(free.size()))]);
    }
    std::vector<const Row*> certain;
    for (const auto& row : IllicitMarket_Data::DataArray)
        if (row.certain == 1 && inBand(row, S)) certain.push_back(&row);
    const auto& index = AppConst_Data::DataArray.IllicitMustGoodIndex;
    const auto& count = AppConst_Data::DataArray.IllicitMustGoodCount;
    // The number of certain goods follows from the size of the day's list: the first threshold
    // above `want` decides. With thresholds {5, 8} and counts {1, 2}, a list of 4 gets 1 and a
    // list of 6 gets 2. From 8 on no threshold is above, and n stays 0. Missing tables, or tables
    // of different length, give 1.
    int n = 0;
    if (!index || index->empty() || !count || index->size() != count->size()) {
        n = 1;
    } else {
        for (std::size_t i = 0; i < index->size(); ++i)
            if ((*index)[i] > want) {
                n = (*count)[i];
                break;
            }
    }
    if (n >= 1 && certain.empty())
        // No certain row fits the player's stars: the regular goods fill the day instead.
        engine::log::Error("符合条件的不足");
    // A drawn row leaves the list, so no certain row is used twice, and fewer than n goods are
    // added when the rows run out.
    for (int k = 0; k < n && !certain.empty(); ++k)
        if (const Row* r = drawFrom(certain, true)) addGood(*r);
    tempList = regularCandidates(false);
    const int have = int(marketSave->Goods.size());
    // Decides whether rows may repeat. With 6 wanted, 2 goods placed and 3 candidates, 5 is less
    // than 6, so drawn rows stay in the list and can come again. With 4 candidates the day can be
    // filled exactly, and each row is used at most once.
    if (int(tempList.size()) + have < want) {
        engine::log::Error("符合条件的不足");
        if (tempList.empty()) {
            engine::log::Error("商品没有一个符合条件的");
        } else {
            // The break on a failed draw is needed: no row is removed here, so with nothing to
            // draw the loop would not end.
            while (int(marketSave->Goods.size()) < want)
                if (const Row* r = drawFrom(tempList, false))
                    addGood(*r);
                else
                    break;
        }
    } else {
        while (int(marketSave->Goods.size()) < want && !tempList.empty())
            if (const Row* r = drawFrom(tempList, true))
                addGood(*r);
            else
                break;
    }
    // Free goods first, certain goods last.
    auto& goods = marketSave->Goods;
    // Starts at 1 because a free good at index 0 is already in place, and stops after one swap
    // because the draw adds at most one free good.
    for (std::size_t i = 1; i < goods.size(); ++i)
        if (isFree(goods[i])) {
            for (std::size_t j = 0; j < i; ++j)
                if (!isFree(goods[j])) {
                    std::swap(goods[i], goods[j]);
                    break;
                }
            break;
        }
    // Works from the back, so certain goods already moved stay at the end. Each one trades places
    // with the last plain good behind it: [certain, a, b] becomes [b, a, certain]. The order among
    // the plain goods is not kept.
    for (int i = int(goods.size()) - 2; i >= 0; --i) {
        if (!isCertain(goods[i]) || isFree(goods[i])) continue;
        for (int j = int(goods.size()) - 1; j > i; --j)
            if (!isCertain(goods[j]) && !isFree(goods[j])) {
                std::swap(goods[i], goods[j]);
                break;
            }
    }
}

// Gold (1) grows with the player: total revenue times the first count, so a revenue of 1000000 and
// a count of 0.5 give 500000. Kinds 2 to 5 are fixed counts with the fraction cut off. Gems and
// weapons do not come here, as SetGoods fills them itself.
BigInteger JewelMallPanel::SetCurChapterGoodsCount(const Row& row) {
    if (row.propId == 1)
        return core::GlobeFunction::Multiplication(PlayerDataMgr::GetTotalRevenue(), at(row.count, 0));
    if (row.propId >= 2 && row.propId <= 5) return BigInteger(std::int64_t(at(row.count, 0)));
    return -1;
}

void JewelMallPanel::SetGoods(save::IllicitGoods& goods) {
    const Row* row = IllicitMarket_DataBase::GetPropertyByID(goods.id);
    if (!row) return;
    const int c = PlayerDataMgr::GetGameChaperId();
    // The chapter becomes index c - 1 below, so it must lie between 1 and the array's size.
    // Outside that range the good is left as it was, without a price.
    if (c < 1 || c > int(goods.propCount.size())) return;
    goods.propID = row->propId;
    // For a gem or weapon the first two entries hold its id and level, whatever the chapter.
    // Buying and the popup read them back from the same two places.
    if (row->propId == 6 || row->propId == 7) {
        goods.propCount[0] = std::int64_t(at(row->count, 0));
        goods.propCount[1] = std::int64_t(at(row->count, 1));
    } else {
        goods.propCount[c - 1] = SetCurChapterGoodsCount(*row);
    }
    if (row->Expend == 1) {
        BigInteger price = core::GlobeFunction::Multiplication(PlayerDataMgr::GetTotalRevenue(),
                                                               at(row->ExpendCount, c - 1));
        // A gold price follows revenue but does not drop below the chapter's minimum: a computed
        // 300 with a floor of 500 is sold at 500. If the table has no floor for the chapter, the
        // computed price stands.
        const auto& floor = AppConst_Data::DataArray.IllWarkExtendMinGold;
        if (floor && c - 1 < int(floor->size()) && price <= BigInteger((*floor)[c - 1]))
            price = BigInteger((*floor)[c - 1]);
        goods.ExpendCount[c - 1] = price;
    } else if (row->Expend >= 2 && row->Expend <= 5) {
        goods.ExpendCount[c - 1] = std::int64_t(at(row->ExpendCount, c - 1));
    }
}

// The order of the steps matters: room in the store is checked first, then the price is paid, then
// the good is handed over and marked as bought. A full store thus refuses before anything is
// charged, and the isBuy test stops a second purchase of the same offer.
void JewelMallPanel::BuyIllicitMarketGoods(save::IllicitGoods& offer, services::IllicitMarketItem& cell) {
    if (offer.isBuy) return;
    const Row* row = IllicitMarket_DataBase::GetPropertyByID(offer.id);
    if (!row) return;
    const int c = PlayerDataMgr::GetGameChaperId();
    if (offer.propID == 6 && !PlayerDataMgr::IsCanGetGem()) {
        tip(LanguageMgr::GetTranstion(97, 7));
        engine::log::Error("仓库满了");
        return;
    }
    if (offer.propID == 7 && !PlayerDataMgr::IsCanGetWeapon()) {
        tip(LanguageMgr::GetTranstion(105, 16));
        engine::log::Error("仓库满了");
        return;
    }
    if (row->FreeProp != 1 && row->Expend >= 1 && row->Expend <= 5) {
        const BigInteger price = entry(offer.ExpendCount, c - 1);
        // A negative price marks a good not priced for this chapter. It must be refused, because
        // pay negates the price and would hand out currency.
        if (price < 0 || services::IllicitMarketItem::Balance(row->Expend) < price) return;
        pay(row->Expend, price);
    }
    const BigInteger amount = entry(offer.propCount, c - 1);
    const std::string shown = core::GlobeFunction::NumberExtension(amount);
    switch (offer.propID) {
        case 1:
            PlayerDataMgr::SetGold(amount);
            ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Gold, shown);
            break;
        case 2:
            PlayerDataMgr::SetMagicStone(int(amount));
            ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Jewel, shown);
            break;
        case 3:
            PlayerDataMgr::SetWizardChip(int(amount));
            ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Chip, shown);
            break;
        case 4:
            PlayerDataMgr::SetHolyWater(int(amount));
            ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Water, shown);
            break;
        case 5:
            PlayerDataMgr::SetMagicFruit(int(amount));
            ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_MagicFruit, shown);
            break;
        case 6:
        case 7: {
            const int id = int(entry(offer.propCount, 0)), level = int(entry(offer.propCount, 1));
            std::string name;
            if (offer.propID == 6) {
                PlayerDataMgr::AddGem(id, level);
                if (const auto* gem = PlayerDataMgr::GetGemLevelProper(id, level))
                    name = LanguageMgr::GetTranstion(gem->Name);
            } else {
                PlayerDataMgr::AddWeapon(id, level);
                if (const auto* w = PlayerDataMgr::GetWeaponLevelProper(id, level))
                    name = LanguageMgr::GetTranstion(w->Name);
            }
            engine::Transform* icon = cell.transform().FindDeep("Icon_img");
            auto* image = icon ? icon->gameObject().GetComponent<engine::Image>() : nullptr;
            ui::EffectMgr::PlayGoldUIEff(image ? image->sprite : nullptr, name);
            break;
        }
        default:
            break;
    }
    offer.isBuy = true;
    cell.SetIsBuy();
    showCells();
}

void JewelMallPanel::PlayAdsRefresh() {
    ui::MusicMgr::Play("click");
    // One advert redraw a day: RefreshIllicitGoods sets the flag, and Init_IllicitMet clears it on
    // a new day. The goods are changed in the callback given to PlayAd, not here.
    if (!marketSave || marketSave->Refresh) return;
    GoogleADSManager::LogProceedToWatch(E_AdsNameEnum::ads_stock, AllStars());
    if (platform::PlayAdMgr* ads = platform::PlayAdMgr::Instance())
        ads->PlayAd([this] { RefreshIllicitGoods(); }, nullptr, E_AdsNameEnum::ads_stock);
}

void JewelMallPanel::RefreshIllicitGoods() {
    marketSave = PlayerDataMgr::GetIllicitMarket();
    if (!marketSave) return;
    // Both writes prepare the call below: the flag keeps a free good out of the new list, and the
    // emptied list is what makes Init_IllicitMet draw on the same day.
    marketSave->Refresh = true;
    marketSave->Goods.clear();
    Init_IllicitMet();
    platform::SDKManager::SendEvent("ad_stock_1", "", "");
}

// Uses the same filter as UnlockNewExtend, so a true answer means there is at least one row for it
// to draw from.
bool JewelMallPanel::CanDrawExtend() {
    marketSave = PlayerDataMgr::GetIllicitMarket();
    return marketSave && !regularCandidates(true).empty();
}

void JewelMallPanel::UnlockNewExtend() {
    marketSave = PlayerDataMgr::GetIllicitMarket();
    if (!marketSave) return;
    platform::SDKManager::SendEvent("ad_expansion_1", "", "");
    // Adds a single good chosen by weight. The goods already there, bought ones included, are not
    // touched by this draw.
    tempList = regularCandidates(true);
    weights.clear();
    for (const Row* r : tempList) weights.push_back(r->Weight);
    const int i = RandomByWeight(weights);
    if (i < 0) {
        engine::log::Error("符合条件的不足");
    } else {
        addGood(*tempList[i]);
    }
    Init_IllicitMet();
}

void JewelMallPanel::ShowGemAndWeaponData(save::IllicitGoods& offer, services::IllicitMarketItem& cell) {
    // Currency goods have no details to show, so being asked for one closes a popup left open by a
    // gem or weapon.
    if (offer.propID != 6 && offer.propID != 7) {
        ui::SetActive(IllicitTop_obj, false);
        showGemData = false;
        return;
    }
    // Seconds until Update hides the popup. Asking for another gem or weapon in the meantime
    // starts the three seconds again.
    ShowdataTime = 3;
    showGemData = true;
    if (IllicitTop_obj) {
        // A popup that is already open is switched off first, so that the line below activates it
        // afresh and not just leaves it on.
        if (IllicitTop_obj->activeSelf()) IllicitTop_obj->SetActive(false);
        IllicitTop_obj->SetActive(true);
    }
    engine::Transform* icon = cell.transform().FindDeep("Icon_img");
    auto* image = icon ? icon->gameObject().GetComponent<engine::Image>() : nullptr;
    if (WeaponIcon_img && image) WeaponIcon_img->sprite = image->sprite;
    const int id = int(entry(offer.propCount, 0)), level = int(entry(offer.propCount, 1));
    auto skill = [](const tables::NumberArray<int32_t>& desc, float value) {
        return LanguageMgr::GetTranstion(desc, fmt::format(" <color=#096300>+{0}</color>", value));
    };
    // The icon's side length: 60 for gems, raised to 80 once a weapon's level entry is found.
    float side = 60;
    if (offer.propID == 6) {
        if (const auto* gem = PlayerDataMgr::GetGemLevelProper(id, level)) {
            rewards::SetText(GemName_text, LanguageMgr::GetTranstion(gem->Name));
            rewards::SetText(GemDesc_text, skill(gem->GemSkillDesc1, gem->GemSkillProb1));
        }
    } else if (const auto* w = PlayerDataMgr::GetWeaponLevelProper(id, level)) {
        side = 80;
        rewards::SetText(GemName_text, LanguageMgr::GetTranstion(w->Name));
        std::string desc = skill(w->WeaponSkillDesc1, w->WeaponSkillProb1);
        if (w->WeaponSkillProb2 > 0) desc += "\n" + skill(w->WeaponSkillDesc2, w->WeaponSkillProb2);
        rewards::SetText(GemDesc_text, desc);
    }
    if (WeaponIcon_img)
        if (auto* rect = WeaponIcon_img->gameObject().GetComponent<engine::RectTransform>())
            rect->sizeDelta = glm::vec2(side, side);
}

void JewelMallPanel::Update() {
    if (beginIllicitMarket && marketSave) {
        const core::DateTime now = core::TimeHelp::GetNowTime();
        rewards::SetText(IllicitMarketDTime_Text, CountdownText(now));
        if (IsNewDay(marketSave->refTime, now)) Init_IllicitMet();
    }
    if (showGemData) {
        ShowdataTime -= float(engine::Time::deltaTime());
        if (ShowdataTime < 0) {
            showGemData = false;
            ui::SetActive(IllicitTop_obj, false);
        }
    }
}

void JewelMallPanel::close() {
    ui::MusicMgr::Play("return");
    // These logs answer the offers logged by enterMarket, so they are sent only if it got that
    // far, and only for offers still open at closing.
    if (isClickIll && marketSave) {
        if (!marketSave->Refresh) GoogleADSManager::LogCancelWatch(E_AdsNameEnum::ads_stock, AllStars());
        if (IsNeedWatchAds()) GoogleADSManager::LogCancelWatch(E_AdsNameEnum::ads_expansion, AllStars());
    }
    ui::UIMgr::HideUI<JewelMallPanel>();
}

}  // namespace progression
