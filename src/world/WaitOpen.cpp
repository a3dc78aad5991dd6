// The build marker: its status from the balances of the moment, and the build it starts when tapped.
#include "world/WaitOpen.h"

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/scene/Value.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "world/CampusHooks.h"
#include "world/WaitOpenLabel.h"

namespace world {

namespace {

using save::PlayerDataMgr;
using save::RoomState;
using ui::Eff_Id;

// The unlock sequence of a room: the camera glides to it, the effect plays and the facility shows it.
void playUnlock(int index, int id, Eff_Id kind, engine::GameObject* parent) {
    // A marker without a parent passes a null transform on to the effect.
    ui::EffectMgr::Instance()->PlayUnlockRoomEff(index, id, kind, parent ? &parent->transform() : nullptr);
}

// Read anew at each use, so table rows and titles follow the chapter of the moment and nothing
// here has to be refreshed when it changes.
int chapter() {
    return PlayerDataMgr::GetGameChaperId();
}

std::string title(const std::string& roomName) {
    return LanguageMgr::GetTranstion(2, 1, roomName);
}

// The facility on the plot opens its building.
void buildOnPlot(TagType tag, int buildIndex, int id) {
    // A kind with no entry, or with an empty function in its entry, is skipped silently; the
    // callers go on to play the effect either way.
    auto& builds = Hooks().buildOnPlot;
    if (auto it = builds.find(tag); it != builds.end() && it->second) it->second(buildIndex, id);
}

void letIntoClassRoom(int buildIndex, bool open) {
    if (const auto& let = Hooks().letIntoClassRoom) let(buildIndex, open);
}

}  // namespace

void WaitOpen::ReadFields(const engine::Value& fields) {
    waitPoint = fields["waitPoint"].AsVec3(waitPoint);
}

void WaitOpen::Awake() {
    FindSigns();
}

void WaitOpen::FindSigns() {
    // A child the template lacks gives null here, which is why ShowSign, UnLockLastRoom and
    // ComputeShopHint test each object before they touch it.
    auto find = [&](const char* name) -> engine::GameObject* {
        engine::Transform* t = transform().Find(name);
        return t ? &t->gameObject() : nullptr;
    };
    CanUnLock = find("CanUnLock");
    CoinShort = find("CoinShort");
    RequireLVShort = find("RequireLVShort");
    ShopState = find("ShopState");
    UnlockRoom8 = find("UnlockRoom8");
    ShopHintImg = find("ShopHintImg");
}

// A marker hidden a while (under a build's glide, a panel) follows the gold and stars again when it shows:
// what changed meanwhile is read at once, so it never offers a build at a stale price state.
void WaitOpen::OnEnable() {
    // StartTag means InitWaitOpen has not yet given the marker its building, so there is nothing
    // to compute. A non-zero listener id means it is already subscribed, and subscribing again
    // would overwrite the ids needed to remove the first listeners.
    if (m_tagType == TagType::StartTag || goldListener_) return;
    Subscribe();
    RefreshState();
}

// The listeners capture this marker, so they must not outlast its time on the plot. OnEnable puts
// them back.
void WaitOpen::OnDisable() {
    Unsubscribe();
}

void WaitOpen::Unsubscribe() {
    // Zero stands for "not subscribed". Both ids return to zero below, which makes a second call
    // harmless and lets OnEnable see that it has to subscribe again.
    if (goldListener_) core::GlobeFunction::GameGoldChangeEvent.RemoveListener(goldListener_);
    if (starListener_) core::GlobeFunction::GameStarChangeEvent.RemoveListener(starListener_);
    goldListener_ = starListener_ = 0;
}

WaitOpen* WaitOpen::PlaceMarker(engine::Transform* node, TagType tagType, int buildIndex, int id) {
    if (!node) return nullptr;
    engine::Transform* marker = core::AssetMgr::Instance().LoadGameobj("WaitOpen");
    if (!marker) return nullptr;
    // The parent must be set before the marker is used: positions are local to it, and the build
    // steps later take the marker's parent as the plot that the unlock effect is played for.
    marker->SetParent(node, false);
    marker->SetLocalPosition(glm::vec3(0));
    WaitOpen* wait = marker->gameObject().GetComponent<WaitOpen>();
    if (!wait) wait = marker->gameObject().AddComponent<WaitOpen>();
    // Runs for a component found on the template as well as for one just added, so both start from
    // the same building data.
    wait->InitWaitOpen(tagType, buildIndex, id);
    core::AssetMgr::Instance().UnloadAsset("WaitOpen", false, false);
    return wait;
}

// The kind, slot and id are stored first because RefreshState, at the end, works from the fields
// alone. It can be called again on the same marker to set it up for another building.
void WaitOpen::InitWaitOpen(TagType tagType, int buildIndex, int id) {
    m_tagType = tagType;
    m_buildIndex = buildIndex;
    m_id = id;
    // Slot 6 of chapter 4 has an offset of its own; the other slots use waitPoint, which the scene
    // data can override through ReadFields.
    transform().SetLocalPosition(buildIndex == 6 && chapter() == 4 ? glm::vec3(0, 1, -1.68f) : waitPoint);
    // Both titles are cleared because a kind fills at most one of them here. A marker set up again
    // would otherwise keep the title of its earlier building.
    build_Text1.shown = build_Text2.shown = false;

    std::string name;
    switch (tagType) {
        case TagType::ClassRoom:
            name = LanguageMgr::GetTranstion(2, 2);
            break;
        case TagType::LiveRoom:
            name = chapter() == 2 && (buildIndex == 1 || buildIndex == 2) ? LanguageMgr::GetTranstion(2, 7)
                                                                          : LanguageMgr::GetTranstion(2, 4);
            break;
        case TagType::OfficeRoom:
            name = LanguageMgr::GetTranstion(2, 5);
            break;
        case TagType::ShopRoom:
            // Shop slots outside chapter 4 are titled by their status.
            if (chapter() == 4) name = LanguageMgr::GetTranstion(2, 6);
            break;
        case TagType::CanTingRoom:
            name = chapter() == 3 ? LanguageMgr::GetTranstion(38, 6) : LanguageMgr::GetTranstion(2, 3);
            break;
        case TagType::LibrayRoom:
            name = LanguageMgr::GetTranstion(80, 1);
            break;
        case TagType::SpecShopRoom:
            name = LanguageMgr::GetTranstion(21, 14);
            break;
        default:
            break;
    }
    // An empty name leaves the title hidden. That is the case for shop slots outside chapter 4,
    // where UnShopRoom picks which of the two texts carries the title.
    if (!name.empty()) build_Text1.Set(title(name));

    // A second Init must not subscribe twice.
    Unsubscribe();
    Subscribe();
    RefreshState();
}

void WaitOpen::Subscribe() {
    // The returned ids are the sole handle for removing the listeners, so Unsubscribe has to run
    // before this is called a second time.
    goldListener_ = core::GlobeFunction::GameGoldChangeEvent.AddListener(
        [this](std::string_view text, const BigInteger& amount) {
            HandleGoldChange_WaiteOpen(text, amount);
        });
    starListener_ = core::GlobeFunction::GameStarChangeEvent.AddListener([this] { RefreshState(); });
}

// The arguments are ignored: RefreshState reads the balances itself, so a gold change, a star
// change and a direct call all take the same path.
void WaitOpen::HandleGoldChange_WaiteOpen(std::string_view, const BigInteger&) {
    RefreshState();
}

void WaitOpen::ShowSign(Sign sign) {
    sign_ = sign;
    // Switches an object just when its state differs, since refreshes come with each gold change.
    // Every sign object is compared with the one chosen sign, so choosing a new sign also turns
    // the old one off.
    auto set = [](engine::Ref<engine::GameObject>& o, bool show) {
        if (o && o->activeSelf() != show) o->SetActive(show);
    };
    set(RequireLVShort, sign == Sign::ShorOfSchoolStar);
    set(CoinShort, sign == Sign::ShortOfGold);
    set(CanUnLock, sign == Sign::MeetTheCondition);
    set(ShopState, sign == Sign::EmptyShopSlot);
    set(UnlockRoom8, sign == Sign::UnLockLastRoom);
}

void WaitOpen::SetBuidText(const BigInteger& gold, int stars) {
    shownGold = gold;
    // A free building shows a text instead of the number 0.
    const std::string cost =
        gold == 0 ? LanguageMgr::GetTranstion(1, 27) : core::GlobeFunction::NumberExtension(gold);
    // Both cost texts are filled before the sign is chosen, so whichever of the two signs Pattern
    // then shows already has its value.
    UnlockTxt_CanOpen.Set(cost);
    Unlock_CoinShort.Set(cost);
    Unlock_LVShort.Set(core::GlobeFunction::NumberExtension(BigInteger(stars)));
}

void WaitOpen::Pattern(const BigInteger& gold, int stars, const std::string& roomName,
                       const std::string& iconPath, std::function<void(int, int)> build) {
    // The texts are set whatever the outcome. Stars are tested before gold: with 5 stars and 300
    // gold required, a player with 3 stars and 1000 gold gets the star sign, one with 5 stars and
    // 200 gold the gold sign, and one with exactly 5 stars and 300 gold may build.
    SetBuidText(gold, stars);
    if (PlayerDataMgr::GetSchoolStar(-1) < stars) {
        ShowSign(Sign::ShorOfSchoolStar);
        OpenTipsPanelAction(roomName, false, LanguageMgr::GetTranstion(1, 11), iconPath);
    } else if (gold <= PlayerDataMgr::GetGold(-1)) {
        ShowSign(Sign::MeetTheCondition);
        // Set only in this branch; the other two install an action that shows a tip, so a tap on a
        // marker that is short of something cannot pay.
        RoomUnLockCallBack = std::move(build);
    } else {
        ShowSign(Sign::ShortOfGold);
        OpenTipsPanelAction(roomName, true, LanguageMgr::GetTranstion(1, 10), iconPath);
    }
}

void WaitOpen::OpenTipsPanelAction(const std::string& roomName, bool coinShort, const std::string& tipText,
                                   const std::string& iconPath) {
    // The tip is copied into the action, which therefore does not depend on the strings passed in.
    // The hook is looked up at the tap, so it may be installed after the marker was set up.
    PlotTip tip{iconPath, roomName, coinShort, tipText};
    RoomUnLockCallBack = [tip](int, int) {
        if (const auto& show = Hooks().showPlotTip) show(tip);
    };
}

// Pays and builds when the gold still suffices at the tap. A classroom that is already open is not paid
// for: the check comes before the gold is taken.
std::function<void(int, int)> WaitOpen::BuildRoomAction(BigInteger cost) {
    // The cost is captured by value, so the tap takes the same price that Pattern was given when
    // the status was computed.
    return [this, cost](int, int) {
        if (cost > PlayerDataMgr::GetGold(-1)) return;
        if (m_tagType == TagType::ClassRoom && PlayerDataMgr::IsClassRoomOpened(m_buildIndex, -1, 0)) {
            engine::log::Error("教室存在:{}", m_buildIndex);
            letIntoClassRoom(m_buildIndex, true);
            return;
        }
        // The cost goes in negated, as a change to the balance. The change event reaches
        // RefreshState and replaces RoomUnLockCallBack while this action is still running, so it
        // must be run from a copy, as OnClickWaitOpen does.
        PlayerDataMgr::SetGold(-cost, -1);
        ShowSceneBuild();
    };
}

// Dormitory, canteen, library and special shop; the gold is checked again at the tap, as for the others.
std::function<void(int, int)> WaitOpen::DirectBuildAction(BigInteger cost) {
    // Unlike BuildRoomAction, this has no test for a room that is already open: the gold check is
    // the only condition before paying.
    return [this, cost](int, int) {
        if (cost > PlayerDataMgr::GetGold(-1)) return;
        PlayerDataMgr::SetGold(-cost, -1);
        if (m_tagType == TagType::LibrayRoom)
            platform::SDKManager::SendEvent(platform::E_EventAnalysis::event_classroom, "classroom_num",
                                            "classroom_lirbary");
        ShowSceneBuild();
        if (m_tagType == TagType::SpecShopRoom)
            platform::SDKManager::SendEvent(platform::E_EventAnalysis::event_store, "store_num",
                                            chapter() == 2 ? "store_6" : "store_7");
    };
}

void WaitOpen::RefreshState() {
    // Cleared first because several of the handlers below return early when their table row is
    // missing. The tap then does nothing, instead of building at the price of an earlier
    // computation.
    RoomUnLockCallBack = nullptr;
    switch (m_tagType) {
        case TagType::ClassRoom:
            UnlockClassroom(m_id);
            break;
        case TagType::LiveRoom:
            UnlockLiveRoom(m_id);
            break;
        case TagType::OfficeRoom:
            UnlockOfficeRoom();
            break;
        case TagType::ShopRoom:
            UnShopRoom();
            break;
        case TagType::CanTingRoom:
            UnlockCanTing(m_id);
            break;
        case TagType::LibrayRoom:
            UnlockLibrayRoom();
            break;
        case TagType::SpecShopRoom:
            UnlockSpecShopRoom();
            break;
        default:
            break;
    }
    // The world draws no text: the marker's label in the interface shows what the texts now say.
    if (auto* label = GetComponent<WaitOpenLabel>()) label->ShowTexts(*this);
}

void WaitOpen::UnlockClassroom(int id) {
    // From id 8 on the player chooses which classroom to build, so no single price applies and the
    // tap opens the choice without paying. The title moves to build_Text2, and build_Text1 must be
    // hidden because the label prefers it.
    if (id >= 8) {
        build_Text1.shown = false;
        build_Text2.Set(title(LanguageMgr::GetTranstion(2, 2)));
        UnLockLastRoom();
        RoomUnLockCallBack = [](int buildIndex, int buildId) {
            if (const auto& show = Hooks().showClassRoomChoice) show(buildIndex, buildId);
        };
        return;
    }
    const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(id, chapter());
    if (!row) return;
    // The same CostGold goes to the pattern and to the action, which keeps the price shown and the
    // price paid equal. The other kinds follow the same rule.
    Pattern(row->CostGold, row->RequireLv, LanguageMgr::GetTranstion(row->ClassNameID),
            "classroomicon/" + row->icon.value_or(""), BuildRoomAction(row->CostGold));
}

void WaitOpen::UnLockLastRoom() {
    ShowSign(Sign::UnLockLastRoom);
    const int c = chapter();
    const int rows = ClassRoomBasic_DataBase::GetArrayLenth(c);
    // With no rows the sign still shows, but its two child objects keep the state they had.
    if (rows <= 0) return;
    bool affordable = false;
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    // Looks at rows 7 to 9 by index, stopping at the table's end or at the first one within reach.
    // With 9 rows only indices 7 and 8 are read; with 7 rows none is, and the result stays false.
    for (int index = 7; index <= 9 && index < rows && !affordable; ++index) {
        const auto* row = ClassRoomBasic_DataBase::GetPropertyByIndex(index, c);
        // One row has to meet both conditions: a row with enough stars but too high a price and
        // another that is cheap but short of stars do not add up to an affordable room.
        affordable = row && row->RequireLv <= stars && row->CostGold <= gold;
    }
    if (UnlockRoom8) {
        // The children are taken by position, 2 for affordable and 3 for not, so reordering them
        // in the template changes what shows.
        if (engine::Transform* yes = UnlockRoom8->transform().GetChild(2))
            yes->gameObject().SetActive(affordable);
        if (engine::Transform* no = UnlockRoom8->transform().GetChild(3))
            no->gameObject().SetActive(!affordable);
    }
}

void WaitOpen::UnlockLiveRoom(int id) {
    const auto* row = LiveRoomBase_DataBase::GetPropertyByID(id, chapter());
    if (!row) return;
    Pattern(row->BuildGold, row->Preconditio, LanguageMgr::GetTranstion(2, 4), "",
            DirectBuildAction(row->BuildGold));
}

void WaitOpen::UnlockOfficeRoom() {
    // The office is the chapter's first row; the marker's id plays no part in the lookup.
    const auto* row = Office_DataBase::GetPropertyByIndex(0, chapter());
    if (!row) return;
    Pattern(row->BuildNeedGoldCount, row->BuildNeedStarCount, LanguageMgr::GetTranstion(row->OfficeName), "",
            BuildRoomAction(row->BuildNeedGoldCount));
}

void WaitOpen::UnlockCanTing(int id) {
    const auto* row = CanTingBase_DataBase::GetPropertyByID(id, chapter());
    if (!row) return;
    Pattern(row->BuildGold, row->Preconditio, LanguageMgr::GetTranstion(2, 3), "",
            DirectBuildAction(row->BuildGold));
}

void WaitOpen::UnlockLibrayRoom() {
    // Tested before front(), which is undefined on an empty container. This table is read without
    // a chapter, so the library costs the same in each one.
    if (LibraryRoomBasic_Data::DataArray.empty()) return;
    const auto& row = LibraryRoomBasic_Data::DataArray.front();
    Pattern(row.CostGold, row.RequireLv, LanguageMgr::GetTranstion(80, 1), "",
            DirectBuildAction(row.CostGold));
}

void WaitOpen::UnlockSpecShopRoom() {
    const auto* row = SpecShops_DataBase::GetPropertyByIndex(0, chapter());
    if (!row || SpecShops_DataBase::GetArrayLenth(chapter()) <= 0) return;
    Pattern(row->BuildGold, row->Preconditio, LanguageMgr::GetTranstion(21, 14), "",
            DirectBuildAction(row->BuildGold));
}

void WaitOpen::UnShopRoom() {
    const int c = chapter();
    // Slots count from 1 and rows from 0: slot 1 reads row 0, and in a table of 3 rows slot 3 is
    // the last valid one. Outside that range the marker keeps its sign and the tap does nothing.
    if (m_buildIndex < 1 || m_buildIndex > ShopBuild_DataBase::GetArrayLenth(c)) return;
    const auto* build = ShopBuild_DataBase::GetPropertyByIndex(m_buildIndex - 1, c);
    if (!build) return;
    if (c == 4) {
        const auto* shop = Shops_DataBase::GetPropertyByID(m_buildIndex, c);
        // In chapter 4 the slot number is also the shop's ID. Without a shop row the cost falls
        // back to 0, and a tap then builds nothing because SetBuildRoomList needs that row too.
        const BigInteger cost = shop ? BigInteger(shop->BuildGold) : BigInteger(0);
        // The build step pays the cost itself.
        Pattern(cost, build->NeedSchoolStar, LanguageMgr::GetTranstion(2, 6), "", [this, cost](int, int) {
            if (cost > PlayerDataMgr::GetGold(-1)) return;
            ShowSceneBuild();
        });
        return;
    }
    // Outside chapter 4 the slot itself asks only for stars. Gold depends on the shop picked
    // later, so it counts just for the hint.
    if (PlayerDataMgr::GetSchoolStar(-1) < build->NeedSchoolStar) {
        ShowSign(Sign::ShorOfSchoolStar);
        build_Text1.Set(title(LanguageMgr::GetTranstion(2, 6)));
        build_Text2.shown = false;
        Unlock_LVShort.Set(core::GlobeFunction::NumberExtension(BigInteger(build->NeedSchoolStar)));
        // Uses the title text set a few lines above, so that line has to come first.
        OpenTipsPanelAction(build_Text1.text, false, LanguageMgr::GetTranstion(1, 11), "");
        return;
    }
    build_Text1.shown = false;
    build_Text2.Set(title(LanguageMgr::GetTranstion(2, 6)));
    // RoomUnLockCallBack stays empty here; OnClickWaitOpen recognises this state by the active
    // ShopState object instead.
    ShowSign(Sign::EmptyShopSlot);
    ComputeShopHint();
}

// The hint shows when at least one shop is not yet built, is within the player's gold, and lists a
// magician the player owns at the needed level.
void WaitOpen::ComputeShopHint() {
    const int c = chapter();
    bool hint = false;
    const save::Chapter* record = PlayerDataMgr::GetChapter(-1);
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    for (const auto& row : Shops_DataBase::GetArray(0, c)) {
        // Ends the whole scan, so rows that come after ID 4 or 5 in the table are not considered
        // either.
        if (row.ID == 4 || row.ID == 5) break;
        bool built = false;
        if (record)
            for (const auto& [slot, shop] : record->shopRoomSaveDic)
                built = built || (shop.roomState == RoomState::Open && shop.shopRoomID == row.ID);
        if (built || row.BuildGold > gold) continue;
        const auto& ids = row.NeedMagicianID;
        const auto& levels = row.NeedMagicianLevel;
        // One matching magician is enough: with levels 3 and 5 asked, owning just the second at
        // level 5 gives the hint. A row without a magician list never does.
        for (std::size_t j = 0; ids && j < ids->size() && !hint; ++j) {
            const auto* owned = PlayerDataMgr::GetHaveWizardGuide((*ids)[j]);
            // A list of levels shorter than the list of magicians counts as level 0 for the rest.
            const int need = levels && j < levels->size() ? (*levels)[j] : 0;
            hint = owned && owned->level >= need;
        }
        if (hint) break;
    }
    if (ShopHintImg && ShopHintImg->activeSelf() != hint) ShopHintImg->SetActive(hint);
}

void WaitOpen::OnClickWaitOpen() {
    const int c = chapter();
    if (m_tagType == TagType::ShopRoom && c != 4) {
        // Outside chapter 4, shop slots answer a tap only in chapter 2. There the empty slot opens
        // the shop choice, and a slot short of stars falls through to the tip action below.
        if (c != 2) return;
        if (ShopState && ShopState->activeSelf()) {
            engine::Transform* parent = transform().parent();
            if (const auto& show = Hooks().showShopChoice)
                show(m_buildIndex, parent ? &parent->gameObject() : nullptr);
            return;
        }
    }
    // Paying re-runs the status computation, which replaces the action while it runs: run a copy.
    if (auto action = RoomUnLockCallBack) action(m_buildIndex, m_id);
}

// Does the building itself once the tap action has checked the gold. The other kinds have already
// paid by then; the chapter 4 shop pays in SetBuildRoomList.
void WaitOpen::ShowSceneBuild() {
    engine::Transform* parentT = transform().parent();
    engine::GameObject* parent = parentT ? &parentT->gameObject() : nullptr;
    switch (m_tagType) {
        case TagType::ClassRoom: {
            // The tutorial builds that classroom itself.
            if (PlayerDataMgr::GetNowGuidePro() == save::GuideStep::Guide_Chaper2_BuildClass) return;
            letIntoClassRoom(m_buildIndex, false);
            // Hiding the marker runs OnDisable, so it stops following gold and stars until it is
            // shown again.
            gameObject().SetActive(false);
            if (!PlayerDataMgr::IsClassRoomOpened(m_buildIndex, -1, 0)) {
                buildOnPlot(TagType::ClassRoom, m_buildIndex, m_id);
                // Cleared first so that the list passed to the effect holds this one room: slot 3
                // with id 3 gives the single pair (3, 3).
                buillist.clear();
                buildArr = {m_buildIndex, m_id};
                buillist.push_back(buildArr);
                std::vector<std::pair<std::int32_t, std::int32_t>> rooms;
                for (const auto& [slot, id] : buillist) rooms.emplace_back(slot, id);
                ui::EffectMgr::Instance()->PlayRoomListEff(rooms);
            } else {
                engine::log::Error("教室存在:{}", m_buildIndex);
                letIntoClassRoom(m_buildIndex, true);
            }
            break;
        }
        case TagType::LiveRoom:
            // The effect gets the slot number plus one, so slot 0 plays as 1. No hook is called
            // for this kind.
            playUnlock(m_buildIndex + 1, m_id, Eff_Id::CamTo_LiveRoom, parent);
            break;
        case TagType::OfficeRoom:
            buildOnPlot(TagType::OfficeRoom, m_buildIndex, m_id);
            // The office always plays with index 1 and id 1, whatever slot and id the marker has.
            playUnlock(1, 1, Eff_Id::CamTo_OfficeRoom, parent);
            break;
        case TagType::ShopRoom:
            if (chapter() == 4) SetBuildRoomList();
            break;
        case TagType::CanTingRoom:
            buildOnPlot(TagType::CanTingRoom, m_buildIndex, m_id);
            playUnlock(m_buildIndex, m_id, Eff_Id::CamTo_CanTingRoom, parent);
            break;
        case TagType::LibrayRoom:
            buildOnPlot(TagType::LibrayRoom, m_buildIndex, m_id);
            playUnlock(m_buildIndex, m_id, Eff_Id::CamTo_Library, parent);
            break;
        case TagType::SpecShopRoom:
            buildOnPlot(TagType::SpecShopRoom, m_buildIndex, m_id);
            playUnlock(m_buildIndex, m_id, Eff_Id::CamTo_SpecShop, parent);
            break;
        default:
            break;
    }
}

// Chapter-4 shop: the slot's own kind is built, shown with its first goods, and its cost paid once (the
// status computation has checked the gold before this runs).
void WaitOpen::SetBuildRoomList() {
    const auto* shop = Shops_DataBase::GetPropertyByID(m_buildIndex, chapter());
    if (!shop) return;
    // Asked before the gold is touched, so a refusal costs nothing.
    if (Hooks().allShopsOpen && Hooks().allShopsOpen()) return;
    if (PlayerDataMgr::GetGold(-1) < BigInteger(shop->BuildGold)) return;
    PlayerDataMgr::SetGold(-BigInteger(shop->BuildGold), -1);
    // Slot and shop ID are the same number in this chapter, hence the index twice: slot 3 builds
    // shop 3.
    buildOnPlot(TagType::ShopRoom, m_buildIndex, m_buildIndex);
    engine::Transform* parentT = transform().parent();
    // With id 0 the shop is paid for and built, but no unlock effect plays.
    if (m_id != 0)
        playUnlock(m_buildIndex, m_buildIndex, Eff_Id::CamTo_ShopRoom,
                   parentT ? &parentT->gameObject() : nullptr);
}

}  // namespace world
