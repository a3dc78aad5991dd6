// The task conditions: what each one reads of the save and the bar it sets.
#include "guidance/tasks/TaskDecideCheck.h"

#include <algorithm>
#include <array>

#include "engine/log/Log.h"
#include "guidance/tasks/TaskSystemPanel.h"
#include "save/PlayerDataMgr.h"
#include "ui/UIMgr.h"

namespace guidance {

namespace {

using save::PlayerDataMgr;
using save::RoomState;
using V = TaskDecideCheck::Values;

// Missing entries of a short value list read 0.
int at(const V& v, size_t i) {
    // A missing target therefore reads as 0, and atLeast counts that as met even when the save
    // holds nothing, since 0 >= 0.
    return i < v.size() ? v[i] : 0;
}

save::Chapter* chapter() {
    // Callers test this for null before touching a dictionary, so without a chapter a check sees a
    // missing record or a count of 0.
    return PlayerDataMgr::GetChapter(-1);
}

// Looks the key up with find, so reading never adds a record to the save. The result points at the
// stored record, not a copy, and holds only while that record stays in the dictionary.
template <class Dict>
const typename Dict::mapped_type* entry(const Dict& d, int key) {
    auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
}

// Null and not-open give the same answer, so a lookup result can be passed straight in without a
// separate null test.
template <class Room>
bool open(const Room* r) {
    return r && r->roomState == RoomState::Open;
}

// Gives the record whatever its room state. The two build checks add open() themselves, while the
// level, service time and seat checks read the record as it stands.
const save::ClassRoomSave* classroom(int index) {
    save::Chapter* c = chapter();
    return c ? entry(c->classRoomSaveDic, index) : nullptr;
}

// Null means there is no chapter or no desk record; a desk without items gives an empty list
// instead, so callers that index into it must also check the size.
const save::List<save::CashCheckItemSave>* desk(int id) {
    save::Chapter* c = chapter();
    if (!c) return nullptr;
    const save::CashCheckSave* d = entry(c->cashCheckSaveDic, id);
    return d ? &d->cashCheckItemList : nullptr;
}

const save::ChangeClothSave* lockerOne() {
    save::Chapter* c = chapter();
    return c ? entry(c->changeClothSaveDic, 1) : nullptr;
}

const save::PromoteSave* promote(int id) {
    save::Chapter* c = chapter();
    return c ? entry(c->promoteSaveDic, id) : nullptr;
}

// Unlike classroom() and library(), this filters on the room state: a dorm that is not open comes
// back null, and its checks then read 0 whatever the record holds.
const save::LiveRoomSave* dorm(int id) {
    save::Chapter* c = chapter();
    const save::LiveRoomSave* r = c ? entry(c->liveRoomSaveDic, id) : nullptr;
    return open(r) ? r : nullptr;
}

const save::CanTingRoomSave* canteenOne() {
    save::Chapter* c = chapter();
    const save::CanTingRoomSave* r = c ? entry(c->cantingRoomSaveDic, 1) : nullptr;
    return open(r) ? r : nullptr;
}

const save::LibraryRoomSave* library(int id) {
    save::Chapter* c = chapter();
    return c ? entry(c->libraryRoomSaveDic, id) : nullptr;
}

// The last open shop (or special shop) record of kind `kind`, in dictionary order.
template <class Dict>
const typename Dict::mapped_type* lastOpenKind(const Dict& d, int kind) {
    const typename Dict::mapped_type* found = nullptr;
    // The match is on shopRoomID, not on the dictionary key. The loop runs to the end so that a
    // later match replaces an earlier one; stopping at the first hit would change whose levels are
    // read when two open records share a kind.
    for (const auto& [key, shop] : d)
        if (shop.roomState == RoomState::Open && shop.shopRoomID == kind) found = &shop;
    return found;
}

const save::ShopRoomSave* shop(int kind) {
    save::Chapter* c = chapter();
    return c ? lastOpenKind(c->shopRoomSaveDic, kind) : nullptr;
}

using Check = TaskDecideCheck::Check;
// The position is the meaning: condition id n sits at index n - 1, so id 1 is BuildFirstClassRoom
// and id 30 is GetGoldNum. TaskManager and TaskSystemPanel also test ids such as 7, 10 and 30 by
// number, so inserting or reordering entries would break them. An entry left out at the end would
// be a null pointer, which Run reports as having no check.
constexpr std::array<Check, TaskDecideCheck::kCount> kChecks{
    &TaskDecideCheck::BuildFirstClassRoom,
    &TaskDecideCheck::UpgradeClassRoomOnce,
    &TaskDecideCheck::UpgradeCashCheck,
    &TaskDecideCheck::UpgradeAdmisEfficiency,
    &TaskDecideCheck::BuildAssignClassRoom,
    &TaskDecideCheck::UpgradeAssignClassRoomLev,
    &TaskDecideCheck::UpgradeAssignClassRoomSeverTime,
    &TaskDecideCheck::UpgradeCollegeAdmisEfficiency,
    &TaskDecideCheck::UpgradeClassRoomSitCount,
    &TaskDecideCheck::AdvanceDesignMageNum,
    &TaskDecideCheck::UnLockDesignLockerItem,
    &TaskDecideCheck::UpgradeLockerItemLev,
    &TaskDecideCheck::UnLockFirstCashCheckItem,
    &TaskDecideCheck::UpgradeFirstCashCheckItemLev,
    &TaskDecideCheck::UpgradeAdvanceNum,
    &TaskDecideCheck::UpgradeAdvanceTime,
    &TaskDecideCheck::UpgradeAdvanceCost,
    &TaskDecideCheck::BuildDesignLiveRoom,
    &TaskDecideCheck::UnLockDesignLiveRoomProp,
    &TaskDecideCheck::UnLockDesignLiveRoomBedNum,
    &TaskDecideCheck::BuildCanTing,
    &TaskDecideCheck::UpgradeCanTingFoodNum,
    &TaskDecideCheck::UpgradeCanTingSitCount,
    &TaskDecideCheck::UpgradeCashCheck_2ItemLev,
    &TaskDecideCheck::BuildDesignShop,
    &TaskDecideCheck::UpgradeShopItemCount,
    &TaskDecideCheck::UpgradeShopBuyTimeLev,
    &TaskDecideCheck::UpgradeShopSeverTimeLev,
    &TaskDecideCheck::UpgradeCollegeStarLev,
    &TaskDecideCheck::GetGoldNum,
    &TaskDecideCheck::BuildAssignLibrary,
    &TaskDecideCheck::UpgradeAssignLibraryLev,
    &TaskDecideCheck::UnLockAssignLibrarySeat,
    &TaskDecideCheck::UpgradeAssignLibrarySeverTime,
    &TaskDecideCheck::BuildAssignShop,
    &TaskDecideCheck::UpgradeSpecShopItemCount,
};

}  // namespace

// The range test comes before the subtraction and the cast, so id 0 or a negative id cannot turn
// into a huge index.
TaskDecideCheck::Check TaskDecideCheck::CheckOf(int id) {
    return id >= 1 && id <= kCount ? kChecks[size_t(id - 1)] : nullptr;
}

// TaskManager::poll calls this for the current task. One call both answers whether the goal is met
// and moves the bar; for an unknown id the bar keeps its previous values.
bool TaskDecideCheck::Run(int id, const Values& values) {
    Check check = CheckOf(id);
    if (!check) {
        engine::log::Error("task condition {} has no check", id);
        return false;
    }
    return (this->*check)(values);
}

// Stores the numbers before looking for the panel, so barValue and barTarget are current even when
// there is no panel to draw them. The panel gets the value cut to a whole number. The returned
// true says nothing about the goal: yes() and atLeast() ignore it and give their own result.
bool TaskDecideCheck::bar(double value, double target) {
    barValue = value;
    barTarget = target;
    if (auto* panel = ui::UIMgr::GetUI<TaskSystemPanel>())
        panel->RushSlider(static_cast<long>(value), float(target));
    return true;
}

bool TaskDecideCheck::BuildFirstClassRoom(const V&) {
    return yes(open(classroom(1)));
}

// One open classroom above level 1 is enough, whichever it is. The bar shows 0/1 or 1/1 rather
// than a level.
bool TaskDecideCheck::UpgradeClassRoomOnce(const V&) {
    save::Chapter* c = chapter();
    bool done = false;
    if (c)
        for (const auto& [k, r] : c->classRoomSaveDic) done = done || (open(&r) && r.classRoomLev > 1);
    return yes(done);
}

bool TaskDecideCheck::UpgradeCashCheck(const V&) {
    const auto* d = desk(1);
    return yes(d && std::any_of(d->begin(), d->end(), [](const auto& s) { return s.serverTimeLev > 1; }));
}

bool TaskDecideCheck::UpgradeAdmisEfficiency(const V&) {
    return yes(PlayerDataMgr::GetSchoolConceptGrade(-1) > 1);
}

// Entry 8 stands in for ids above 8, so the stored classRoomID decides. For a = 3, entry 3 must be
// open and hold id 3; for a = 9, entry 8 is read and must hold id 9, so an open entry 8 holding id
// 8 does not count.
bool TaskDecideCheck::BuildAssignClassRoom(const V& v) {
    const int a = at(v, 0);
    const save::ClassRoomSave* r = classroom(std::min(a, 8));
    return yes(open(r) && r->classRoomID == a);
}

bool TaskDecideCheck::UpgradeAssignClassRoomLev(const V& v) {
    const save::ClassRoomSave* r = classroom(at(v, 0));
    return atLeast(r ? r->classRoomLev : 0, at(v, 1));
}

// Condition 7. The fill of the bar follows these levels, but TaskSystemPanel replaces the bar's
// text with study times.
bool TaskDecideCheck::UpgradeAssignClassRoomSeverTime(const V& v) {
    const save::ClassRoomSave* r = classroom(at(v, 0));
    return atLeast(r ? r->classRoomServerTimeLev : 0, at(v, 1));
}

bool TaskDecideCheck::UpgradeCollegeAdmisEfficiency(const V& v) {
    return atLeast(PlayerDataMgr::GetSchoolConceptGrade(-1), at(v, 0));
}

bool TaskDecideCheck::UpgradeClassRoomSitCount(const V& v) {
    const save::ClassRoomSave* r = classroom(at(v, 0));
    return atLeast(r ? r->unLockSitCount : 0, at(v, 1));
}

// NumCount is set to 0 by TaskManager::Claim when a task with this condition becomes current, so
// the count starts from that moment.
bool TaskDecideCheck::AdvanceDesignMageNum(const V& v) {
    const save::HaveWizardGuideSave* m = PlayerDataMgr::GetHaveWizardGuide(at(v, 0));
    return atLeast(m ? m->NumCount : 0, at(v, 1));
}

// Goes through yes(), so the bar does not show the item count: with 2 of 3 items it reads 0/1. The
// locker record must exist even when the target is 0.
bool TaskDecideCheck::UnLockDesignLockerItem(const V& v) {
    const save::ChangeClothSave* r = lockerOne();
    return yes(r && int(r->changeClothItemSaveList.size()) >= at(v, 0));
}

// The first value is a 1-based item number: 2 reads index 1. Zero, a negative number or one past
// the end of the list reads level 0 instead of indexing outside it.
bool TaskDecideCheck::UpgradeLockerItemLev(const V& v) {
    const save::ChangeClothSave* r = lockerOne();
    const int a = at(v, 0);
    const bool has = r && a >= 1 && a <= int(r->changeClothItemSaveList.size());
    return atLeast(has ? r->changeClothItemSaveList[size_t(a - 1)].serverTimeLev : 0, at(v, 1));
}

bool TaskDecideCheck::UnLockFirstCashCheckItem(const V& v) {
    const auto* d = desk(1);
    return yes(d && int(d->size()) >= at(v, 0));
}

// Uses the same 1-based item number and range test as UpgradeLockerItemLev, on the items of desk
// 1.
bool TaskDecideCheck::UpgradeFirstCashCheckItemLev(const V& v) {
    const auto* d = desk(1);
    const int a = at(v, 0);
    const bool has = d && a >= 1 && a <= int(d->size());
    return atLeast(has ? (*d)[size_t(a - 1)].serverTimeLev : 0, at(v, 1));
}

bool TaskDecideCheck::UpgradeAdvanceNum(const V& v) {
    const save::PromoteSave* p = promote(at(v, 0));
    return atLeast(p ? p->Recruit_lv : 0, at(v, 1));
}

bool TaskDecideCheck::UpgradeAdvanceTime(const V& v) {
    const save::PromoteSave* p = promote(at(v, 0));
    return atLeast(p ? p->Service_lv : 0, at(v, 1));
}

bool TaskDecideCheck::UpgradeAdvanceCost(const V& v) {
    const save::PromoteSave* p = promote(at(v, 0));
    return atLeast(p ? p->Fee_lv : 0, at(v, 1));
}

// Counts open dorms only, so a record that exists but is not open adds nothing.
bool TaskDecideCheck::BuildDesignLiveRoom(const V& v) {
    save::Chapter* c = chapter();
    int count = 0;
    if (c)
        for (const auto& [k, r] : c->liveRoomSaveDic) count += open(&r) ? 1 : 0;
    return atLeast(count, at(v, 0));
}

bool TaskDecideCheck::UnLockDesignLiveRoomProp(const V& v) {
    const save::LiveRoomSave* r = dorm(at(v, 0));
    return atLeast(r ? double(r->liveRoomItemDic.size()) : 0, at(v, 1));
}

bool TaskDecideCheck::UnLockDesignLiveRoomBedNum(const V& v) {
    const save::LiveRoomSave* r = dorm(at(v, 0));
    return atLeast(r ? r->unlockSitCount : 0, at(v, 1));
}

bool TaskDecideCheck::BuildCanTing(const V&) {
    return yes(canteenOne() != nullptr);
}

bool TaskDecideCheck::UpgradeCanTingFoodNum(const V& v) {
    const save::CanTingRoomSave* r = canteenOne();
    // The food dictionary can be absent even when the canteen is open, so it needs its own test
    // before it is dereferenced.
    return atLeast(r && r->foodRoomItemDic ? double(r->foodRoomItemDic->size()) : 0, at(v, 0));
}

bool TaskDecideCheck::UpgradeCanTingSitCount(const V& v) {
    const save::CanTingRoomSave* r = canteenOne();
    return atLeast(r ? r->unlockSitCount : 0, at(v, 0));
}

bool TaskDecideCheck::UpgradeCashCheck_2ItemLev(const V& v) {
    const auto* d = desk(2);
    // Looks at the first item of desk 2 only; the empty test must come first because front() on an
    // empty list is undefined.
    return atLeast(d && !d->empty() ? d->front().serverTimeLev : 0, at(v, 0));
}

bool TaskDecideCheck::BuildDesignShop(const V& v) {
    return yes(shop(at(v, 0)) != nullptr);
}

// The shop is found by kind, through shop(), and the number compared is its level.
// UpgradeSpecShopItemCount differs: it counts the entries of propDic.
bool TaskDecideCheck::UpgradeShopItemCount(const V& v) {
    const save::ShopRoomSave* s = shop(at(v, 0));
    return atLeast(s ? s->level : 0, at(v, 1));
}

bool TaskDecideCheck::UpgradeShopBuyTimeLev(const V& v) {
    const save::ShopRoomSave* s = shop(at(v, 0));
    return atLeast(s ? s->serviceLv : 0, at(v, 1));
}

bool TaskDecideCheck::UpgradeShopSeverTimeLev(const V& v) {
    const save::ShopRoomSave* s = shop(at(v, 0));
    return atLeast(s ? s->ClerkLv : 0, at(v, 1));
}

bool TaskDecideCheck::UpgradeCollegeStarLev(const V& v) {
    return atLeast(PlayerDataMgr::GetSchoolStar(-1), at(v, 0));
}

// Does not use bar(), because the sum is a BigInteger: the comparison stays exact and the panel's
// BigInteger overload draws it. Only barValue is rounded to a double.
bool TaskDecideCheck::GetGoldNum(const V& v) {
    const save::BigInteger gold = PlayerDataMgr::GetTaskGold(-1);
    const int a = at(v, 0);
    barValue = gold.convert_to<double>();
    barTarget = a;
    if (auto* panel = ui::UIMgr::GetUI<TaskSystemPanel>()) panel->RushSlider(gold, float(a));
    return gold >= a;
}

bool TaskDecideCheck::BuildAssignLibrary(const V& v) {
    save::Chapter* c = chapter();
    return yes(c && !c->libraryRoomSaveDic.empty() && open(library(at(v, 0))));
}

bool TaskDecideCheck::UpgradeAssignLibraryLev(const V& v) {
    const save::LibraryRoomSave* r = library(at(v, 0));
    return atLeast(r ? r->level : 0, at(v, 1));
}

// The bar is drawn at twice the seat counts while the goal compares the plain ones: 3 seats of 5
// show as 6/10 and the check returns false. Scaling both sides leaves the fill unchanged.
bool TaskDecideCheck::UnLockAssignLibrarySeat(const V& v) {
    const save::LibraryRoomSave* r = library(at(v, 0));
    const int seats = r ? r->unlockSeatCount : 0;
    bar(2.0 * seats, 2.0 * at(v, 1));
    return seats >= at(v, 1);
}

bool TaskDecideCheck::UpgradeAssignLibrarySeverTime(const V& v) {
    const save::LibraryRoomSave* r = library(at(v, 0));
    return atLeast(r ? r->ServiceTimeLevel : 0, at(v, 1));
}

// The value here is the dictionary key, whereas UpgradeSpecShopItemCount matches its value against
// shopRoomID.
bool TaskDecideCheck::BuildAssignShop(const V& v) {
    save::Chapter* c = chapter();
    return yes(c && open(entry(c->specShopRoomSaveDic, at(v, 0))));
}

bool TaskDecideCheck::UpgradeSpecShopItemCount(const V& v) {
    save::Chapter* c = chapter();
    const save::SpecShopSave* s = c ? lastOpenKind(c->specShopRoomSaveDic, at(v, 0)) : nullptr;
    return atLeast(s ? double(s->propDic.size()) : 0, at(v, 1));
}

}  // namespace guidance
