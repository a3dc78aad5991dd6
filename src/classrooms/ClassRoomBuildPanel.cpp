// The build tab's list, its entries' states and the build from it.
#include "classrooms/ClassRoomBuildPanel.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "classrooms/ClassRoom.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomUpgradePanel.h"
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"

namespace classrooms {

using core::GlobeFunction;
using save::BigInteger;
using save::PlayerDataMgr;
using save::RoomState;

// The star test comes first, so a choice that lacks both stars and gold reads as locked, not
// gold-short. Having exactly the price is enough: with 5 stars against a requirement of 5, gold
// 100 and cost 100 give E_Unlock and cost 101 gives E_CoinShort, while 4 stars give E_Lock
// whatever the gold.
E_BuildItenBtnState BuildItemState(int schoolStars, int requireLv, const BigInteger& gold,
                                   const BigInteger& cost) {
    if (schoolStars < requireLv) return E_BuildItenBtnState::E_Lock;
    return cost > gold ? E_BuildItenBtnState::E_CoinShort : E_BuildItenBtnState::E_Unlock;
}

std::string Lower(std::string s) {
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF, which a plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Keeps the classroom id, not the plot id, of each record that is open. Without a record list the
// result is empty, which callers read as nothing built.
std::vector<int> OpenClassRoomIds() {
    std::vector<int> ids;
    if (auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1))
        for (const auto& [plot, room] : *rooms)
            if (room.roomState == RoomState::Open) ids.push_back(room.classRoomID);
    return ids;
}

bool CanBuildClassRoom(int plotId, int classRoomID) {
    const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(classRoomID, -1);
    const auto* plot = ClassRoomPlot_DataBase::GetPropertyByID(plotId, -1);
    auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1);
    // The plot's choice list is optional, so it is tested here, before the dereference below.
    if (!row || !plot || !plot->ClassRoomID || !rooms) return false;
    const auto& choices = *plot->ClassRoomID;
    if (std::find(choices.begin(), choices.end(), classRoomID) == choices.end()) return false;
    auto it = rooms->find(plotId);
    // A plot without a record is refused as well: the record must already exist, in a state other
    // than Open, before anything can be built there.
    if (it == rooms->end() || it->second.roomState == RoomState::Open) return false;
    // This looks through all the open rooms, not just this plot's record. With choices 8, 9 and
    // 10, an open 9 refuses all three.
    const std::vector<int> open = OpenClassRoomIds();
    for (int id : choices)
        if (std::find(open.begin(), open.end(), id) != open.end()) return false;
    // The same rule sets the entries' buttons, so a tap is judged by the test that drew the
    // button, but with the stars and gold of this moment.
    return BuildItemState(PlayerDataMgr::GetSchoolStar(-1), row->RequireLv, PlayerDataMgr::GetGold(-1),
                          row->CostGold) == E_BuildItenBtnState::E_Unlock;
}

// Whatever can refuse the build, the check and the missing manager alike, comes before the first
// change, so a false result leaves both the plot and the purse as they were.
bool BuildClassRoom(int plotId, int classRoomID) {
    if (!CanBuildClassRoom(plotId, classRoomID)) {
        engine::log::Info("教室不可建造:{},{}", plotId, classRoomID);
        return false;
    }
    ClassRoomMgr* mgr = ClassRoomMgr::Instance();
    if (!mgr) return false;
    const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(classRoomID, -1);
    mgr->UnLockClassRoom(plotId, classRoomID);
    // The price goes in negated, as a change to the purse and not as a new balance: a cost of 300
    // is passed as -300.
    PlayerDataMgr::SetGold(-BigInteger(row->CostGold), -1);
    return true;
}

// ---- an entry --------------------------------------------------------------------------------------------

int BuildEntryBase::classRoomID() const {
    // An entry whose OnInit got no row answers 0 instead of dereferencing null.
    return itemInfo ? itemInfo->ClassRoomID : 0;
}

// Any colour other than the two names hides the whole group, which is how callers clear the line
// by passing empty strings. The starShort mark goes with red alone.
void BuildEntryBase::StarLine(const std::string& value, const std::string& colour) const {
    if (colour == "red" || colour == "green") {
        show("starGroup", true);
        setText("needStar",
                fmt::format("<color={}>{}</color> ", colour == "red" ? "#ff0300" : "#739F38", value));
        show("starShort", colour == "red");
    } else {
        show("starGroup", false);
    }
}

void ClassRoomBuidItem::OnInit(const ClassRoomBasic_PropertyBase* row, std::function<void()> action) {
    // Without a row the entry keeps a null itemInfo and unwired buttons. RushItemList tests
    // itemInfo before it settles an entry, so such an entry stays in its list without being
    // priced.
    if (!row) {
        engine::log::Error("ItemInfo is Null!!!");
        return;
    }
    show("Tips_text", false);
    setText("Tips_text", LanguageMgr::GetTranstion(11, 9));
    itemInfo = row;
    buildAction = std::move(action);
    setText("Buy_Text", LanguageMgr::GetTranstion(1, 9));
    if (auto* img = widget<engine::Image>("ItemIcon_Img")) {
        std::string name = row->icon.value_or("");
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        // Each entry loads its icon from the shared classroomicon bundle; the panel's OnDisable
        // releases that bundle once for all of them.
        img->sprite = core::AssetMgr::Instance().LoadTexture("classroomicon", name);
    }
    setText("ItemDesc_Text", LanguageMgr::GetTranstion(row->ClassNameID));
    setText("ItemDetail_Text", LanguageMgr::GetTranstion(row->ClassIntro));
    setText("Cost_Text", GlobeFunction::NumberExtension(BigInteger(row->CostGold)));
    // The action is read at the tap, not copied into the handler, so whatever buildAction holds
    // then is what runs.
    onClick("ItemBuy_Btn", [this] {
        if (buildAction) buildAction();
    });
    // A tap on the entry itself opens the upgrade panel, but only for a standing room. The record
    // is searched by classroom id, since the entry does not know its plot, and the first match
    // settles it: if open, its key is handed on as the plot; if not, the tap does nothing.
    onClick("ItemCliclk_Btn", [this] {
        auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1);
        if (!rooms || !itemInfo) return;
        for (const auto& [buildIndex, room] : *rooms) {
            if (room.classRoomID != itemInfo->ClassRoomID) continue;
            if (room.roomState != RoomState::Open) return;
            engine::log::Info("教室单元升级{0},{1}", itemInfo->ClassRoomID, buildIndex);
            ClassRoomUpgradePanel::Show(buildIndex, itemInfo->ClassRoomID);
            return;
        }
    });
}

// Chapter 1 overrides for the entries with ids 8, 9 and 10. It must run after the general star
// line and button code, because it sets the same widgets again; that is why SetTipText and
// UpdataBtnState both end with it.
void ClassRoomBuidItem::chapterOneDressing() const {
    if (PlayerDataMgr::GetGameChaperId() != 1) return;
    const int id = classRoomID();
    if (id == 8 || id == 9) {
        show("starGroup", false);
        show("Tips_text", true);
        show("ItemLevel_Text", false);
    } else if (id == 10) {
        auto* rooms = PlayerDataMgr::GetClassRoomDataList(1);
        // More than 7 records is the same threshold as the buildClassIndex < 8 lock in
        // RushItemList: with 7 records the star group stays hidden, with 8 it shows.
        show("starGroup", rooms && rooms->size() > 7);
        show("Tips_text", false);
    } else {
        show("Tips_text", false);
    }
}

void ClassRoomBuidItem::SetTipText(const std::string& value, const std::string& colour) {
    StarLine(value, colour);
    chapterOneDressing();
}

void ClassRoomBuidItem::UpdataBtnState(E_BuildItenBtnState s) {
    state = s;
    // A built entry says so where its button stood; every other state draws its button.
    show("ItemBuilt_Obj", s == E_BuildItenBtnState::E_CompleteBuid);
    switch (s) {
        case E_BuildItenBtnState::E_Unlock:
            show("ItemLock_Btn", false);
            show("ItemBuy_Btn", true);
            setInteractable("ItemBuy_Btn", true);
            show("UnBuy_Img", false);
            break;
        case E_BuildItenBtnState::E_Lock:
            show("ItemLock_Btn", true);
            show("ItemBuy_Btn", false);
            break;
        case E_BuildItenBtnState::E_CoinShort:
            show("ItemLock_Btn", false);
            show("ItemBuy_Btn", true);
            // The button stays visible but dead, so a gold-short entry cannot start a build by a
            // tap; the next gold change refreshes the list and can enable it.
            setInteractable("ItemBuy_Btn", false);
            show("UnBuy_Img", true);
            break;
        case E_BuildItenBtnState::E_CompleteBuid:
            show("ItemLock_Btn", false);
            show("ItemBuy_Btn", false);
            break;
    }
    chapterOneDressing();
}

// ---- the tab ---------------------------------------------------------------------------------------------

void ClassRoomBuildPanel::OnEnable() {
    ChapterID = PlayerDataMgr::GetGameChaperId();
    RushUIData();
    // The list of fresh builds is emptied on showing and not on hiding, so it can still be read
    // after the tab has closed.
    curUnlockRoomList.clear();
    if (!goldListener_)
        goldListener_ = GlobeFunction::GameGoldChangeEvent.AddListener(
            [this](std::string_view, const BigInteger&) { RushItemList(); });
    if (!starListener_)
        starListener_ = GlobeFunction::GameStarChangeEvent.AddListener([this] { RushItemList(); });
    setText("BuildTitle_Text", LanguageMgr::GetTranstion(11, 6));
    setText("BuildDesc_Text", LanguageMgr::GetTranstion(11, 7));
}

// The listeners capture this, so they must be gone before the panel is. Setting the ids back to 0
// makes a second call, as when OnDestroy follows OnDisable, do nothing.
void ClassRoomBuildPanel::unlisten() {
    if (goldListener_) GlobeFunction::GameGoldChangeEvent.RemoveListener(goldListener_);
    if (starListener_) GlobeFunction::GameStarChangeEvent.RemoveListener(starListener_);
    goldListener_ = starListener_ = 0;
}

void ClassRoomBuildPanel::OnDisable() {
    // Counting down keeps the remaining indices valid whether or not a destroyed child leaves its
    // parent at once. The two lists hold raw pointers into these children and are therefore
    // cleared right after.
    if (engine::GameObject* content = obj("Content_Trans"))
        for (int i = content->transform().childCount() - 1; i >= 0; --i)
            engine::Destroy(&content->transform().GetChild(i)->gameObject());
    buildItemList.clear();
    lastBuildItemList.clear();
    unlisten();
    core::AssetMgr::Instance().UnloadAsset("classroomicon", false, true);
}

ClassRoomBuidItem* ClassRoomBuildPanel::makeEntry(engine::Transform* holder, int plotId, int classRoomID) {
    engine::GameObject* templ = obj("ClassRoomBuidItem_Obj");
    if (!templ || !holder) return nullptr;
    engine::GameObject* o = engine::Instantiate(*templ, holder, false);
    // The copy is switched on explicitly, so the template itself may stay inactive in the scene.
    o->SetActive(true);
    auto* item = o->GetComponent<ClassRoomBuidItem>();
    if (!item) item = o->AddComponent<ClassRoomBuidItem>();
    // The plot and classroom ids are captured by value, because the loop variables they come from
    // are gone by the time of a tap.
    item->OnInit(ClassRoomBasic_DataBase::GetPropertyByID(classRoomID, -1),
                 [this, plotId, classRoomID] { Build(plotId, classRoomID); });
    return item;
}

// Appends to both entry lists without clearing them, so they must be empty on entry, as OnDisable
// leaves them. Plots with one choice fill buildItemList and plots with three fill
// lastBuildItemList, in table order, and RushItemList relies on that order for its locks.
void ClassRoomBuildPanel::RushUIData() {
    engine::GameObject* content = obj("Content_Trans");
    engine::GameObject* one = obj("Item1_Obj");
    engine::GameObject* three = obj("Item3_Obj");
    if (!content || !one || !three) return;
    for (const ClassRoomPlot_PropertyBase& plot : ClassRoomPlot_DataBase::GetArray(0, -1)) {
        const std::size_t n = plot.ClassRoomID ? plot.ClassRoomID->size() : 0;
        // Plots with any other number of choices get no holder. A missing choice list counts as 0,
        // so the loop below never dereferences an absent one.
        if (n != 1 && n != 3) continue;
        engine::GameObject* holder =
            engine::Instantiate(n == 3 ? *three : *one, &content->transform(), false);
        holder->SetActive(true);
        for (int id : *plot.ClassRoomID)
            if (ClassRoomBuidItem* item = makeEntry(&holder->transform(), plot.PlotID, id))
                (n == 3 ? lastBuildItemList : buildItemList).push_back(item);
    }
    RushItemList();
}

// Recomputes each entry from the save alone and creates nothing, so it can run after any change of
// gold, stars or rooms.
void ClassRoomBuildPanel::RushItemList() {
    UnLockClassRoomList = OpenClassRoomIds();
    auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1);
    // Counts all records, open or not, because a plot waiting to be built has a record too. With 3
    // records, the entries at 0, 1 and 2 are free of the order lock and those from 3 on are
    // locked.
    buildClassIndex = rooms ? static_cast<int>(rooms->size()) : 0;
    setText("BottomDesc_Text",
            fmt::format("{0}:{1}/{2}", LanguageMgr::GetTranstion(11, 8), UnLockClassRoomList.size(),
                        ClassRoomPlot_DataBase::GetArrayLenth(-1)));
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    auto isOpen = [this](int id) {
        return std::find(UnLockClassRoomList.begin(), UnLockClassRoomList.end(), id) !=
               UnLockClassRoomList.end();
    };
    // The star line and the state by stars and gold alone.
    auto byPurse = [&](ClassRoomBuidItem* item) {
        const int need = item->itemInfo->RequireLv;
        if (need > 0)
            item->SetTipText(std::to_string(need), "green");
        else
            item->SetTipText("", "");
        // Replaces the green line just set: a need of 5 with 3 stars ends red, with 5 stars it
        // stays green, and a need of 0 shows no line.
        if (stars < need && need > 0) item->SetTipText(std::to_string(need), "red");
        return BuildItemState(stars, need, gold, item->itemInfo->CostGold);
    };
    // The state by order (an unbuilt earlier plot locks it) and by whether the room stands; true when built.
    auto settle = [&](ClassRoomBuidItem* item, bool lockedByOrder) {
        // Each later test overrides the earlier ones: stars and gold, then order, then built. A
        // standing room therefore shows as built even when the purse is short.
        E_BuildItenBtnState s = byPurse(item);
        item->setText("ItemLevel_Text", lockedByOrder ? LanguageMgr::GetTranstion(1, 13) : "");
        if (lockedByOrder) {
            item->SetTipText("", "");
            s = E_BuildItenBtnState::E_Lock;
        }
        const bool built = isOpen(item->classRoomID());
        if (built) {
            item->SetTipText("", "");
            s = E_BuildItenBtnState::E_CompleteBuid;
        }
        item->UpdataBtnState(s);
        return built;
    };
    for (std::size_t k = 0; k < buildItemList.size(); ++k)
        if (buildItemList[k]->itemInfo) settle(buildItemList[k], static_cast<int>(k) >= buildClassIndex);
    // Marks the choices that are not built. If the middle one stands, this ends as true, false,
    // true, and the loop at the end locks and shades the first and third. Three slots fit a single
    // three-choice plot.
    std::array<bool, 3> left{true, true, true};
    bool oneBuilt = false;
    for (std::size_t i = 0; i < lastBuildItemList.size(); ++i) {
        ClassRoomBuidItem* item = lastBuildItemList[i];
        if (!item->itemInfo) continue;
        item->show("ItemLine_Img", i + 1 < lastBuildItemList.size());
        if (!settle(item, buildClassIndex < 8)) continue;
        if (i < left.size()) left[i] = false;
        oneBuilt = true;
    }
    // While no choice stands, all three keep the state that settle gave them.
    if (!oneBuilt) return;
    // Only one of the three choices can ever be built.
    for (std::size_t i = 0; i < lastBuildItemList.size() && i < left.size(); ++i) {
        if (!left[i]) continue;
        lastBuildItemList[i]->UpdataBtnState(E_BuildItenBtnState::E_Lock);
        lastBuildItemList[i]->show("ItemShadow_Img", true);
    }
}

void ClassRoomBuildPanel::Build(int plotId, int classRoomID) {
    ui::MusicMgr::Play("click");
    if (!BuildClassRoom(plotId, classRoomID)) {
        // A refusal means the entry no longer matched the save, so the list is drawn again to show
        // the real state.
        RushItemList();
        return;
    }
    AddBuildList(plotId, classRoomID);
    RushItemList();
}

void ClassRoomBuildPanel::AddBuildList(int plotId, int classRoomID) {
    // The new room is barred from being moved into at once; this method does not lift the bar, so
    // whoever handles the fresh builds has to.
    if (ClassRoomMgr* mgr = ClassRoomMgr::Instance())
        if (ClassRoom* room = mgr->GetClassRoom(plotId)) room->canMoveInClassRoom = false;
    // A plot is listed once, with the classroom id of its first report, but onBuilt is told each
    // time.
    const bool known = std::any_of(curUnlockRoomList.begin(), curUnlockRoomList.end(),
                                   [plotId](const auto& p) { return p.first == plotId; });
    if (!known) curUnlockRoomList.emplace_back(plotId, classRoomID);
    if (onBuilt) onBuilt(plotId, classRoomID);
}

}  // namespace classrooms
