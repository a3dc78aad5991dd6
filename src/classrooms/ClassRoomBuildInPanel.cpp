// The three-choice build panel and the build tip bar.
#include "classrooms/ClassRoomBuildInPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace classrooms {

using core::GlobeFunction;
using save::BigInteger;
using save::PlayerDataMgr;

// ---- a choice --------------------------------------------------------------------------------------------

// Only classroom 10 shows its star requirement here; the others show the build-in-order hint.
void BuildItem::idRule() const {
    // The two widgets exclude each other, so an entry shows either its star group or the hint, as
    // chosen by ClassRoomID alone.
    show("starGroup", ClassRoomID == 10);
    show("Tips_text", ClassRoomID != 10);
}

void BuildItem::OnInit(const ClassRoomBasic_PropertyBase* row, std::function<void()> action) {
    // Without a row, itemInfo stays null and no click handler is attached. The panel still lists
    // such an entry, and RushItemList passes over it.
    if (!row) {
        engine::log::Error("ItemInfo is Null!!!");
        return;
    }
    itemInfo = row;
    buildAction = std::move(action);
    // Must be set before idRule() runs at the end, since that picks the visible tip by this id.
    ClassRoomID = row->ClassRoomID;
    setText("BuildItemBtnName_Text", LanguageMgr::GetTranstion(1, 9));
    setText("Tips_text", LanguageMgr::GetTranstion(11, 9));
    if (auto* img = widget<engine::Image>("BuildItemIcon_Img"))
        img->sprite = core::AssetMgr::Instance().LoadTexture("classroomicon", Lower(row->icon.value_or("")));
    setText("BuildItemDesc_Text", LanguageMgr::GetTranstion(row->ClassNameID));
    setText("BuildItemDetail_Text", LanguageMgr::GetTranstion(75, row->ClassRoomID));
    setText("BuildItemLevel_Text", fmt::format("charms LV{}", row->RequireLv));
    setText("BuildItemCost_Text", GlobeFunction::NumberExtension(BigInteger(row->CostGold)));
    // The handler reads buildAction at click time, so an entry with an empty action ignores the
    // click.
    onClick("BuildItem_Btn", [this] {
        if (buildAction) buildAction();
    });
    idRule();
}

void BuildItem::SetTipText(const std::string& value, const std::string& colour) {
    StarLine(value, colour);
    // Runs after StarLine so that the id's choice between star group and hint has the last word on
    // every text change.
    idRule();
}

// Each case sets only the widgets it names; the others keep what the previous state left. The
// order of calls therefore matters when RushItemList gives an entry two states in one pass.
void BuildItem::UpdataBtnState(E_BuildItenBtnState s) {
    state = s;
    switch (s) {
        case E_BuildItenBtnState::E_Unlock:
            show("BuildLock_Img", false);
            show("BuildItem_Btn", true);
            setInteractable("BuildItem_Btn", true);
            show("BuildItemShortGold_Img", false);
            break;
        case E_BuildItenBtnState::E_Lock:
            setInteractable("BuildItem_Btn", false);
            show("BuildLock_Img", true);
            break;
        // The button stays visible but can't be pressed, with the short-of-gold mark shown beside
        // it.
        case E_BuildItenBtnState::E_CoinShort:
            show("BuildLock_Img", false);
            show("BuildItem_Btn", true);
            setInteractable("BuildItem_Btn", false);
            show("BuildItemShortGold_Img", true);
            break;
        case E_BuildItenBtnState::E_CompleteBuid:
            show("BuildItem_Btn", false);
            break;
    }
}

// ---- the panel -------------------------------------------------------------------------------------------

void ClassRoomBuildInPanel::Show(int buildIndex, int buildId) {
    ui::UIMgr::ShowPanel<ClassRoomBuildInPanel>(
        std::make_shared<ClassRoomBuildInPanelData>(buildIndex, buildId));
}

void ClassRoomBuildInPanel::Close() {
    ui::UIMgr::HideUI<ClassRoomBuildInPanel>();
}

void ClassRoomBuildInPanel::OnInit() {
    if (auto* b = Widget<engine::Button>("BuildItemClose_Btn")) b->onClick.AddListener([this] { Close(); });
    if (auto* b = Widget<engine::Button>("BgCloseBtn")) b->onClick.AddListener([this] { Close(); });
}

void ClassRoomBuildInPanel::OnShow(const ui::UIDataPtr& d) {
    // The cast gives null both for a missing argument and for data of another type.
    auto arg = std::dynamic_pointer_cast<ClassRoomBuildInPanelData>(d);
    // A first show without an argument (a developer's open) takes the chapter's three-choice plot.
    if (!arg && !data)
        for (const ClassRoomPlot_PropertyBase& plot : ClassRoomPlot_DataBase::GetArray(0, -1))
            if (plot.ClassRoomID && plot.ClassRoomID->size() == 3) {
                arg = std::make_shared<ClassRoomBuildInPanelData>(plot.PlotID, plot.ClassRoomID->front());
                break;
            }
    if (!arg) {
        engine::log::Error("ROOM INDEX NULL!!!");
        return;
    }
    data = arg;
    if (auto* t = Widget<engine::Text>("BuildTitle_Text")) t->SetText(LanguageMgr::GetTranstion(1, 4));
    // A zero handle means not subscribed. The check keeps a repeated show from registering the
    // same refresh twice; unlisten() sets the handles back to zero.
    if (!goldListener_)
        goldListener_ = GlobeFunction::GameGoldChangeEvent.AddListener(
            [this](std::string_view, const BigInteger&) { RushItemList(); });
    if (!starListener_)
        starListener_ = GlobeFunction::GameStarChangeEvent.AddListener([this] { RushItemList(); });
    engine::GameObject* templ = Obj("BuildItem_Obj");
    engine::Transform* list = Child("BuildItemList_Trans");
    const auto* plot = ClassRoomPlot_DataBase::GetPropertyByID(data->BuildIndex, -1);
    if (templ && list && plot && plot->ClassRoomID) {
        for (int id : *plot->ClassRoomID) {
            engine::GameObject* o = engine::Instantiate(*templ, list, false);
            // A template that already carries a BuildItem passes it on to its clone; the component
            // is added only where it is absent.
            auto* item = o->GetComponent<BuildItem>();
            if (!item) item = o->AddComponent<BuildItem>();
            // The id is captured by value, so each entry's click builds its own classroom after
            // the loop has moved on.
            item->OnInit(ClassRoomBasic_DataBase::GetPropertyByID(id, -1), [this, id] { Build(id); });
            BuildItemList.push_back(item);
            o->SetActive(true);
        }
    }
    // Gives the new entries their first states; later refreshes come from the gold and star events
    // and from Build().
    RushItemList();
}

// Works in two passes: the first judges each entry by stars, gold and whether its room is open,
// the second locks the rest once one of them is built.
void ClassRoomBuildInPanel::RushItemList() {
    UnLockClassRoomList = OpenClassRoomIds();
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    BuildItem* built = nullptr;
    for (BuildItem* item : BuildItemList) {
        if (!item->itemInfo) continue;
        const int need = item->itemInfo->RequireLv;
        // Green is the starting colour and the next line turns it red when stars are short. With a
        // need of 5, 3 stars give a red "5" and 5 stars a green one; a need of 0 gives no text.
        item->SetTipText(need > 0 ? std::to_string(need) : "", need > 0 ? "green" : "");
        if (stars < need) item->SetTipText(std::to_string(need), "red");
        E_BuildItenBtnState s = BuildItemState(stars, need, gold, item->itemInfo->CostGold);
        // An open room overrides the state worked out from stars and gold, and its requirement
        // text is cleared.
        if (std::find(UnLockClassRoomList.begin(), UnLockClassRoomList.end(), item->ClassRoomID) !=
            UnLockClassRoomList.end()) {
            built = item;
            item->SetTipText("", "");
            s = E_BuildItenBtnState::E_CompleteBuid;
        }
        item->UpdataBtnState(s);
    }
    // With nothing built yet, each entry keeps the state from the first pass.
    if (!built) return;
    // A plot takes one of its choices. If the second of three is built, the first and third end up
    // locked whatever the player can afford.
    for (BuildItem* item : BuildItemList) {
        if (item == built) continue;
        item->UpdataBtnState(E_BuildItenBtnState::E_Lock);
        item->SetTipText("", "");
    }
}

void ClassRoomBuildInPanel::Build(int classRoomID) {
    // On failure the panel stays open and the entries are refreshed, so they show the current
    // stars and gold.
    if (!data || !BuildClassRoom(data->BuildIndex, classRoomID)) {
        RushItemList();
        return;
    }
    // Copied before Close(), because hiding the panel destroys the entries, including the one
    // whose click led here. The reveal then needs nothing but this local.
    const std::vector<std::pair<int32_t, int32_t>> reveal{{data->BuildIndex, data->BuildId}};
    RushItemList();
    Close();
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance()) effects->PlayRoomListEff(reveal);
}

void ClassRoomBuildInPanel::unlisten() {
    // Both listeners capture the panel, so they must go before it does. Zeroing the handles makes
    // a second call, from OnHide and then OnDestroy, do nothing.
    if (goldListener_) GlobeFunction::GameGoldChangeEvent.RemoveListener(goldListener_);
    if (starListener_) GlobeFunction::GameStarChangeEvent.RemoveListener(starListener_);
    goldListener_ = starListener_ = 0;
}

void ClassRoomBuildInPanel::OnHide() {
    // Entries are made afresh on each show, so the clones are destroyed here and the list is
    // emptied to leave no dangling pointers.
    for (auto it = BuildItemList.rbegin(); it != BuildItemList.rend(); ++it)
        engine::Destroy(&(*it)->gameObject());
    BuildItemList.clear();
    unlisten();
    // Comes after the entries are destroyed, as their icons were loaded from this bundle.
    core::AssetMgr::Instance().UnloadAsset("classroomicon", false, true);
}

// ---- the tip bar -----------------------------------------------------------------------------------------

void ClassRoomBuildTipBar::Show(const ClassRoomBuildTipBarData& d) {
    // The data is copied into shared ownership, so the caller may pass a temporary.
    ui::UIMgr::ShowPanel<ClassRoomBuildTipBar>(std::make_shared<ClassRoomBuildTipBarData>(d));
}

void ClassRoomBuildTipBar::OnShow(const ui::UIDataPtr& d) {
    // Without a new argument the bar repeats its last data, or shows blank defaults if it never
    // had any.
    if (auto arg = std::dynamic_pointer_cast<ClassRoomBuildTipBarData>(d)) data = arg;
    if (!data) data = std::make_shared<ClassRoomBuildTipBarData>();
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    engine::GameObject* icon = Obj("ClassIcon_Img");
    // Splits at the first slash: "icons/room_3" gives bundle "icons" and texture "room_3". A path
    // without a slash hides the icon.
    const auto slash = data->IconPath.find('/');
    if (data->IconPath.empty() || slash == std::string::npos) {
        ui::SetActive(icon, false);
    } else {
        ui::SetActive(icon, true);
        if (auto* img = Widget<engine::Image>("ClassIcon_Img"))
            img->sprite = core::AssetMgr::Instance().LoadTexture(data->IconPath.substr(0, slash),
                                                                 Lower(data->IconPath.substr(slash + 1)));
    }
    if (auto* t = Widget<engine::Text>("ClassName_Text")) t->SetText(data->ClassName);
    ui::SetActive(Obj("Lv_Img"), !data->IsCoinShort);
    if (auto* t = Widget<engine::Text>("Tip_Text")) t->SetText(data->TipText);
    // Resets the whole fade, so a show during an earlier fade starts again at full opacity with
    // its full hold time.
    canvasGroup->alpha = 1;
    timer = 0;
    fading_ = true;
}

void ClassRoomBuildTipBar::Update() {
    if (!canvasGroup || !fading_) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    timer += dt;
    if (timer < 2) return;
    // Alpha drops by the frame time, so from 1 it takes about a second at any frame rate.
    canvasGroup->alpha -= dt;
    if (canvasGroup->alpha > 0) return;
    // Cleared before hiding, so later updates return early and the hide is requested once per
    // show.
    fading_ = false;
    ui::UIMgr::HideUI<ClassRoomBuildTipBar>();
}

}  // namespace classrooms
