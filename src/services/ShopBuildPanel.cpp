// The shop build panel and its cards.
#include "services/ShopBuildPanel.h"
#include "services/ServicePanel.h"

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopRoomMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace services {

using save::PlayerDataMgr;
using save::RoomState;

namespace {

// Lists the current chapter's shop kinds as cards and turns a tap on a card's build button into a
// paid build on the panel's slot. InitItem hands every card to ShopItem::OnStart, which binds the
// table row, the listener, the texts and the button states; Update repeats this about once a
// second. A tap runs BuildShopRoom, which takes the gold and calls SetBuildRoomList; that method
// charges nothing itself, unlocks the slot and hides the panel.
constexpr float kCardStep = 170;  // card height and gap

int chapter() {
    return PlayerDataMgr::GetGameChaperId();
}

// A kind counts as open when some slot holds it in the Open state; waiting and demolished slots do
// not count, and a missing list gives false.
bool kindOpen(int kind) {
    if (auto* shops = PlayerDataMgr::GetShopRoomDataList(-1, 0))
        for (const auto& [slot, shop] : *shops)
            if (shop.shopRoomID == kind && shop.roomState == RoomState::Open) return true;
    return false;
}

// An index past the end of the ids gives false. A missing level entry counts as 0, so having the
// magician at level 0 or above is then enough.
bool owns(const tables::NumberArray<int32_t>& ids, const tables::NumberArray<int32_t>& levels,
          std::size_t i) {
    if (!ids || i >= ids->size()) return false;
    const auto* have = PlayerDataMgr::GetHaveWizardGuide((*ids)[i]);
    const int need = levels && i < levels->size() ? (*levels)[i] : 0;
    return have && have->level >= need;
}

// Falls back to the id as text when the table has no row, so the condition line still shows
// something.
std::string magicianName(int id) {
    const auto* row = WizardGuide_DataBase::GetPropertyByID(id);
    return row ? LanguageMgr::GetTranstion(row->MagicianName) : std::to_string(id);
}

}  // namespace

// ---- a card ----------------------------------------------------------------------------------------------

engine::GameObject* ShopItem::child(const char* name) const {
    engine::Transform* t = transform().FindDeep(name);
    return t ? &t->gameObject() : nullptr;
}

engine::Text* ShopItem::text(const char* name) const {
    engine::GameObject* o = child(name);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

void ShopItem::wire() {
    // A card cloned from a wired one carries that one's listener and its button: the listener is replaced.
    engine::GameObject* green = child("Green_Btn");
    auto* b = green ? green->GetComponent<engine::Button>() : nullptr;
    // OnStart runs again on every refresh, so a button that already has this card's listener is
    // left alone.
    if (!b || b == wiredTo_) return;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([this] { BuildShopRoom(); });
    wiredTo_ = b;
}

// For the other kinds either magician is enough: with ids {3, 7} and levels {0, 2}, having 7 at
// level 2 passes without 3.
bool ShopItem::ConditionMet(const Shops_PropertyBase& row, int shopId) {
    if (shopId == 4 || shopId == 5) return PlayerDataMgr::GetChapter(4) != nullptr;
    const bool first = owns(row.NeedMagicianID, row.NeedMagicianLevel, 0);
    const bool second = row.NeedMagicianID && row.NeedMagicianID->size() >= 2 &&
                        owns(row.NeedMagicianID, row.NeedMagicianLevel, 1);
    return first || second;
}

// A non-zero first level takes precedence over a second magician: ids {3, 7} with levels {2, 0}
// give 13, with levels {0, 0} they give 12.
int ShopItem::ConditionTextRow(const Shops_PropertyBase& row, int shopId) {
    if (shopId == 4 || shopId == 5) return 0;  // the chapter text
    if (row.NeedMagicianLevel && !row.NeedMagicianLevel->empty() && (*row.NeedMagicianLevel)[0] != 0)
        return 13;
    if (row.NeedMagicianID && row.NeedMagicianID->size() >= 2) return 12;
    return 11;
}

ShopItem* ShopItem::OnStart(int position) {
    shopSave = Shops_DataBase::GetPropertyByIndex(position, chapter());
    // Shop numbers start at 1 while card positions start at 0, so the first card is shop 1.
    ShopId = position + 1;
    wire();
    // Must come before RefreshBtnState, because Init hides the recommended mark and the refresh is
    // what shows it again.
    Init();
    RefreshBtnState();
    return this;
}

void ShopItem::Init() {
    if (!shopSave) return;
    if (engine::Text* t = text("name_Text")) t->SetText(LanguageMgr::GetTranstion(shopSave->ShopName));
    if (engine::Text* t = text("desc_Text")) t->SetText(LanguageMgr::GetTranstion(shopSave->Desc));
    if (engine::Text* t = text("demandCount_Text"))
        t->SetText(core::GlobeFunction::NumberExtension(std::int64_t(shopSave->Preconditio)));
    if (engine::GameObject* mark = child("recommend_trans")) mark->SetActive(false);
    ServicePanel::ShowIconIn(child("ShopIcon_img"), "shopicon", shopSave->ShopIcin.value_or(""));
}

// Recomputes the card's flags from the saved data along with its widgets, and BuildShopRoom
// decides by those flags. For a built kind it returns early, so conditionMet and affordable keep
// their earlier values and mean something only while built is false.
void ShopItem::RefreshBtnState() {
    if (!shopSave) return;
    auto show = [this](const char* name, bool on) {
        if (engine::GameObject* o = child(name)) o->SetActive(on);
    };
    // These three start hidden because the later branches turn on just the ones that apply and do
    // not hide the rest.
    show("Lock_Trans", false);
    show("Shade_Trans", false);
    show("Learned_trans", false);
    built = kindOpen(shopSave->ID);
    if (built) {
        show("Learned_trans", true);
        show("gray_Btn", false);
        show("Green_Btn", false);
        show("UnlockMagician_Btn", false);
        show("NeedMagicianIDText", false);
        return;
    }
    show("UnlockMagician_Btn", true);
    show("NeedMagicianIDText", true);
    const int row = ConditionTextRow(*shopSave, ShopId);
    const auto& ids = shopSave->NeedMagicianID;
    // Forms 12 and 13 index the arrays directly: ConditionTextRow returns 12 only with two ids and
    // 13 only with a first level. The first id is still checked for 13 and 11, with 0 standing in
    // when there is none.
    if (row == 0)
        conditionText = LanguageMgr::GetTranstion(101, 23);
    else if (row == 13)
        conditionText = LanguageMgr::GetTranstion(21, 13, magicianName(ids && !ids->empty() ? (*ids)[0] : 0),
                                                  (*shopSave->NeedMagicianLevel)[0]);
    else if (row == 12)
        conditionText = LanguageMgr::GetTranstion(21, 12, magicianName((*ids)[0]), magicianName((*ids)[1]));
    else
        conditionText = LanguageMgr::GetTranstion(21, 11, magicianName(ids && !ids->empty() ? (*ids)[0] : 0));
    conditionMet = ConditionMet(*shopSave, ShopId);
    const std::string colour = conditionMet ? "green" : "red";
    if (engine::Text* t = text("NeedMagicianIDText"))
        t->SetText("<color=" + colour + ">" + conditionText + "</color>");
    // The condition button reacts only while the condition is unmet.
    if (engine::GameObject* cond = child("UnlockMagician_Btn"))
        if (auto* b = cond->GetComponent<engine::Button>()) b->interactable = !conditionMet;
    const core::BigInteger cost = shopSave->BuildGold;
    // Equal amounts are enough: a cost of 500 is affordable with exactly 500 gold.
    affordable = cost <= PlayerDataMgr::GetGold(-1);
    if (conditionMet) {
        show("Green_Btn", affordable);
        show("gray_Btn", !affordable);
        // A free shop shows a text in place of the number 0.
        const std::string amount =
            cost == 0 ? LanguageMgr::GetTranstion(1, 27) : core::GlobeFunction::NumberExtension(cost);
        if (engine::Text* t = text(affordable ? "UnlockGold_green_Text" : "UnlockGold_gray_Text"))
            t->SetText(amount);
    } else {
        show("Green_Btn", false);
        show("gray_Btn", false);
        show("Lock_Trans", true);
    }
    recommended = false;
    // One open classroom that lists this shop in RecommendStore is enough for the mark; rooms that
    // are not open, or whose row has no list, are passed over.
    if (auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1))
        for (const auto& [slot, room] : *rooms) {
            if (room.roomState != RoomState::Open) continue;
            const auto* basic = ClassRoomBasic_DataBase::GetPropertyByID(room.classRoomID, chapter());
            if (!basic || !basic->RecommendStore) continue;
            for (int kind : *basic->RecommendStore)
                if (kind == ShopId) {
                    if (kindOpen(ShopId)) {
                        show("recommend_trans", false);
                        return;
                    }
                    recommended = true;
                }
        }
    show("recommend_trans", recommended);
}

void ShopItem::BuildShopRoom() {
    ui::MusicMgr::Play("upgradebtn");
    if (!shopSave) return;
    // Checked again at the tap: the gold may have changed, and a kind built elsewhere or a condition not
    // met is never paid for.
    RefreshBtnState();
    if (built || !conditionMet || !affordable) return;
    if (ShopRoomMgr::IsShopRoomAllOpened()) return;
    ShopBuildPanel* panel = ui::UIMgr::GetUI<ShopBuildPanel>();
    // The panel and its data are confirmed before any gold is taken, since SetBuildRoomList would
    // fall back to slot 0 without them.
    if (!panel || !panel->mPanelData) return;
    // The cost goes in negated, as a change to the balance: a price of 500 is passed as -500.
    PlayerDataMgr::SetGold(-core::BigInteger(shopSave->BuildGold), -1);
    panel->SetBuildRoomList(shopSave->ID);
}

engine::Button* ShopItem::Guide_GetTrans() const {
    engine::GameObject* o = child("Green_Btn");
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

// ---- the panel -------------------------------------------------------------------------------------------

void ShopBuildPanel::Show(int buildIndex, engine::GameObject* effectParent) {
    ui::UIMgr::ShowPanel<ShopBuildPanel>(std::make_shared<ShopBuildPanelData>(buildIndex, effectParent));
}

void ShopBuildPanel::OnInit() {
    if (auto* t = Widget<engine::Text>("Title_Text")) t->SetText(LanguageMgr::GetTranstion(21, 1));
    if (auto* t = Widget<engine::Text>("Demand_Text")) t->SetText(LanguageMgr::GetTranstion(21, 2));
    if (auto* close = Widget<engine::Button>("CloseBtn_Btn"))
        close->onClick.AddListener([] {
            ui::MusicMgr::Play("return");
            ui::UIMgr::HideUI<ShopBuildPanel>();
        });
}

void ShopBuildPanel::OnShow(const ui::UIDataPtr& data) {
    // Data that is null or of another type leaves the previous mPanelData, and with it the
    // previous slot, in place.
    if (auto d = std::dynamic_pointer_cast<ShopBuildPanelData>(data)) mPanelData = d;
    buildShopId = 0;
    curTime = 0;
    // Filling the cards here means reopening the panel shows current states at once instead of
    // after the first timed refresh.
    InitItem();
}

void ShopBuildPanel::InitItem() {
    engine::Transform* content = Child("Content_Trans");
    if (!content) return;
    // Cards are collected on the first call; later calls take the other path and rebind the same
    // cards by position, so no more are cloned.
    if (itemList.empty()) {
        engine::Transform* base = content->GetChild(0);
        const int n = Shops_DataBase::GetArrayLenth(chapter());
        for (int p = 0; p < n && base; ++p) {
            // Cards already under the content node are used in order, and the first one is cloned
            // once they run out: with 1 card and 5 rows, 4 copies are made.
            engine::Transform* card = content->GetChild(p);
            if (!card) {
                engine::GameObject* copy = engine::Instantiate(base->gameObject(), content);
                card = &copy->transform();
            }
            // Places card centres half a step down from the top: -85 for card 0, -255 for card 1,
            // -425 for card 2.
            if (auto* rect = dynamic_cast<engine::RectTransform*>(
                    card->gameObject().GetComponent<engine::RectTransform>()))
                rect->SetAnchoredPosition({0, -kCardStep * p - kCardStep / 2});
            ShopItem* item = card->gameObject().GetComponent<ShopItem>();
            if (!item) item = card->gameObject().AddComponent<ShopItem>();
            itemList.push_back(item->OnStart(p));
        }
        return;
    }
    for (std::size_t p = 0; p < itemList.size(); ++p) itemList[p]->OnStart(static_cast<int>(p));
}

void ShopBuildPanel::Update() {
    curTime += static_cast<float>(engine::Time::deltaTime());
    // The refresh picks up gold or conditions that changed while the panel is open. Time beyond
    // the full second is dropped, so the interval is slightly longer than 1.
    if (curTime > 1) {
        curTime = 0;
        InitItem();
    }
}

void ShopBuildPanel::SetBuildRoomList(int kind) {
    buildShopId = kind;
    const int slot = mPanelData ? mPanelData->buildIndex : 0;
    ShopRoomMgr::UnlockShopRoom(slot, kind);
    // Kind 0 plays no unlock effect, though the calls around this step still run for it.
    if (kind != 0)
        if (ui::EffectMgr* effects = ui::EffectMgr::Instance()) {
            // The effect's parent is optional; without one the effect is given null.
            engine::GameObject* parent = mPanelData ? mPanelData->effParent.get() : nullptr;
            effects->PlayUnlockRoomEff(slot, kind, ui::Eff_Id::CamTo_ShopRoom,
                                       parent ? &parent->transform() : nullptr);
        }
    ShopRoomMgr::AddFirstGoods(slot, kind);
    ui::UIMgr::HideUI<ShopBuildPanel>();
}

engine::Button* ShopBuildPanel::Guide_GetTrans() const {
    return itemList.empty() ? nullptr : itemList.front()->Guide_GetTrans();
}

// Closes through the button itself, so the guide gets the same sound and hiding as a player's tap.
void ShopBuildPanel::Guide_CloseUI() {
    if (auto* close = Widget<engine::Button>("CloseBtn_Btn")) close->Press();
}

void ShopBuildPanel::OnHide() {
    // Releases the icon bundle that the cards draw from in Init.
    core::AssetMgr::Instance().UnloadAsset("shopicon", true, true);
}

}  // namespace services
