// The common frame of the reception, changing-room and canteen panels.
#include "services/ServicePanel.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/SaveMgr.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "services/ServicePanelMath.h"
#include "services/TopUp.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UpgradeEff.h"

namespace services {

using save::PlayerDataMgr;

namespace {

// Finds a component by path below a row. A null row, a missing path and a missing component all
// give nullptr, so a row template may lack a widget as long as the caller checks the result.
template <class T>
T* under(engine::GameObject* row, std::string_view path) {
    engine::Transform* t = row ? row->transform().Find(path) : nullptr;
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// Distance from one row's anchor to the next. Both the row positions and the height of the
// scrolled list are derived from it, so the two stay in step: ten rows make a list 1120 tall.
constexpr float kRowPitch = 112;

void setText(engine::GameObject* row, std::string_view path, const std::string& value) {
    if (auto* t = under<engine::Text>(row, path)) t->SetText(value);
}

}  // namespace

void ServicePanel::Awake() {
    UIBase::Awake();
    Title_Text = Widget<engine::Text>("Title_Text");
    Icon_Img = Widget<engine::Image>("Icon_Img");
    Recept_Text = Widget<engine::Text>("Recept_Text");
    Info_Text = Widget<engine::Text>("Info_Text");
    PaymentValue_Text = Widget<engine::Text>("PaymentValue_Text");
    CloseBtn_Btn = Widget<engine::Button>("CloseBtn_Btn");
    // The arrow buttons sit on objects whose names end in _Obj, so the lookup names differ from
    // the field names here.
    LeftArrow_Btn = Widget<engine::Button>("LeftArrow_Obj");
    RightArrow_Btn = Widget<engine::Button>("RightArrow_Obj");
    MidBG_Trans = Child("MidBG_Trans");
    rowTemplate = Obj("Item");
}

void ServicePanel::OnInit() {
    // Close is virtual, so the button runs the closing of the concrete panel.
    if (CloseBtn_Btn) CloseBtn_Btn->onClick.AddListener([this] { Close(); });
    // More rows than the window holds (ten foods, ten dress items) scroll inside it.
    if (engine::GameObject* view = Obj("RowScroll"); view && MidBG_Trans) {
        // A scroll view already on the object is reused; one is added only when there is none.
        auto* scroll = view->GetComponent<engine::ScrollRect>();
        if (!scroll) scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = MidBG_Trans->gameObject().GetComponent<engine::RectTransform>();
        scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    }
}

void ServicePanel::Update() {
    // Unscaled time keeps the refresh running when the game's time scale is slowed or set to zero.
    IntervalTime += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (IntervalTime >= 1) {
        // The surplus beyond one second is dropped, so a long frame causes one refresh and not
        // several in a row.
        IntervalTime = 0;
        Refresh();
    }
}

// Rows and their infos go together. The emptied row list is also what makes the next SetRows treat
// the panel as newly shown and scroll it back to the top.
void ServicePanel::OnHide() {
    for (engine::GameObject* row : rows) engine::Destroy(row);
    rows.clear();
    infos_.clear();
}

void ServicePanel::RushTimeTrack(int lv, int top) {
    // The fill is the share of the track covered, capped at full: level 2 of 8 fills 0.25. The
    // cast to float matters, since integer division would give 0 until the last level.
    if (engine::GameObject* fill = Obj("UpgradeImg_Img"))
        if (auto* image = fill->GetComponent<engine::Image>())
            image->fillAmount =
                top > 0 ? std::min(1.0f, static_cast<float>(lv) / static_cast<float>(top)) : 1.0f;
    const std::vector<bool> marks = TimeTrackMarks(lv, top);
    // TimeTrackMarks lights every mark once lv reaches the top, which a top of 0 satisfies at
    // once; the test for top > 0 keeps the marks dark in that case.
    for (int k = 0; k < 4; ++k)
        if (engine::GameObject* mark = Obj(fmt::format("TimeIconDi_{}", k)))
            mark->SetActive(top > 0 && marks[static_cast<std::size_t>(k)]);
}

void ServicePanel::HideRoomArrows() {
    for (engine::Button* arrow : {LeftArrow_Btn, RightArrow_Btn})
        if (arrow) arrow->gameObject().SetActive(false);
}

// Gives nullptr for an index outside the current infos. The pointer leads into infos_, so it holds
// only until the next SetRows or OnHide and should not be stored.
const ServicePanel::RowInfo* ServicePanel::RowAt(int index) const {
    if (index < 0 || index >= static_cast<int>(infos_.size())) return nullptr;
    return &infos_[static_cast<std::size_t>(index)];
}

// Without a priceNow callback the row's displayed cost is charged; a callback that returns no
// price refuses the purchase. Only the price is tested here, so a star need at the moment of the
// tap has to be enforced by priceNow returning none.
bool ServicePanel::Buy(const RowInfo& row) {
    // The price and the stars of the last refresh may be stale: read them again now.
    const std::optional<save::BigInteger> price = row.priceNow ? row.priceNow() : std::optional(row.cost);
    // A price equal to the gold in hand is accepted. Refusal comes before the sound, the payment
    // and the action, so a refused tap changes nothing.
    if (!price || *price > PlayerDataMgr::GetGold(-1)) return false;
    ui::MusicMgr::Play("upgradebtn");
    PlayerDataMgr::SetGold(-*price, -1);
    if (row.action) row.action();
    // Refresh comes last because a panel that rebuilds its rows through SetRows replaces infos_,
    // where `row` usually lives. Nothing of `row` may be read after this call.
    Refresh();
    return true;
}

// Brings the row objects in line with the given infos. Existing clones are kept, only the
// difference in number is created or destroyed, and then the content of each row is rewritten.
// Without a template or a container the infos are stored but nothing is drawn.
void ServicePanel::SetRows(std::vector<RowInfo> infos) {
    infos_ = std::move(infos);
    if (!rowTemplate || !MidBG_Trans) return;
    // Must be read before the loop below, which fills the list. Later refreshes find rows present
    // and leave the player's scroll position alone.
    const bool fresh = rows.empty();
    while (rows.size() < infos_.size()) {
        engine::GameObject* row = engine::Instantiate(*rowTemplate, MidBG_Trans);
        // The listener keeps the row's position and not its info, because the infos are replaced
        // at each refresh while the clone and its listener stay. A tap therefore looks up whatever
        // the row shows at that time.
        const int index = static_cast<int>(rows.size());
        if (auto* rt = row->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({0, -kRowPitch * static_cast<float>(index)});
        if (auto* btn = under<engine::Button>(row, "Upgrade_Btn"))
            btn->onClick.AddListener([this, index] {
                if (const RowInfo* info = RowAt(index)) Buy(*info);
            });
        rows.push_back(row);
    }
    // Surplus rows are taken from the end, so the remaining ones keep the index their listeners
    // captured and their place on the list.
    while (rows.size() > infos_.size()) {
        engine::Destroy(rows.back());
        rows.pop_back();
    }
    // The list is as tall as its rows (never shorter than its window), so the scroll view knows its end.
    if (auto* list = MidBG_Trans->gameObject().GetComponent<engine::RectTransform>()) {
        // With a window 500 tall, three rows (336) leave the list at 500 and ten rows stretch it
        // to 1120.
        list->sizeDelta.y =
            std::max(list->ParentRect().size.y, kRowPitch * static_cast<float>(infos_.size()));
        if (fresh)
            list->SetAnchoredPosition({list->anchoredPosition().x, 0});  // a new show starts at the top
        list->Recalculate();
    }
    // Gold and stars are read once, so all rows of one refresh are judged against the same
    // balance.
    const save::BigInteger gold = PlayerDataMgr::GetGold(-1);
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    for (std::size_t i = 0; i < infos_.size(); ++i) {
        const RowInfo& info = infos_[i];
        engine::GameObject* row = rows[i];
        row->SetActive(true);
        setText(row, "ReceptionLv_Text", info.level);
        // A row that buys something new has no level: its badge goes with it.
        if (engine::Transform* badge = row->transform().Find("LvBadge"))
            badge->gameObject().SetActive(!info.level.empty());
        setText(row, "ReceptionIndex_Text", info.title);
        setText(row, "ReceptionTime_Text", info.time);
        // A queue of 0 still shows its meter and the figure 0; only a negative value falls back on
        // the count text.
        setText(row, "UnlockCount_Text", info.queued >= 0 ? std::to_string(info.queued) : info.count);
        if (engine::Transform* meter = row->transform().Find("Program_Img")) {
            meter->gameObject().SetActive(info.queued >= 0);
            if (engine::Transform* green = meter->Find("Programgreen_Img"))
                green->gameObject().SetActive(info.queued >= 0 && info.queued < 4);
        }
        setText(row, "Upgrade_Btn/Upgrade_Text", info.buttonText);
        setText(row, "Upgrade_Btn/Cost_Text", core::GlobeFunction::NumberExtension(info.cost));
        // A need of 0 means the row has no star gate, so it can never be short.
        const bool starsShort = info.starNeed > 0 && stars < info.starNeed;
        if (engine::Transform* group = row->transform().Find("StarGroup"))
            group->gameObject().SetActive(info.starNeed > 0);
        setText(row, "StarGroup/NeedStar_Text",
                fmt::format("<color={}>{}</color>", starsShort ? "#ff0300" : "#739F38", info.starNeed));
        if (auto* btn = under<engine::Button>(row, "Upgrade_Btn")) {
            // A maxed row loses its button altogether and shows the completed mark instead, while
            // a row the player cannot yet pay for keeps the button but disables it.
            btn->gameObject().SetActive(!info.maxed);
            btn->interactable = !info.maxed && !starsShort && info.cost <= gold;
        }
        if (engine::Transform* done = row->transform().Find("Complete_Btn"))
            done->gameObject().SetActive(info.maxed);
        ShowIcon(under<engine::Image>(row, "Icon_Img"), info.iconBundle, info.icon);
        engine::Transform* slot = row->transform().Find("MakeFull_Btn");
        engine::Component* topUp = TopUpOn(slot ? &slot->gameObject() : nullptr, false);
        // The top-up is withheld from a maxed row and from one short of stars, since more gold
        // alone would not make either purchase possible.
        RefreshTopUp(topUp, under<engine::Button>(row, "Upgrade_Btn"), info.buttonText, info.cost,
                     info.offerTopUp && !info.maxed && !starsShort);
        // The top-up button sits where the star need shows; the stars are met whenever it is offered.
        if (topUp && topUp->gameObject().activeSelf())
            if (engine::Transform* group = row->transform().Find("StarGroup"))
                group->gameObject().SetActive(false);
    }
}

// The placeholder follows the outcome of ShowIcon: it returns whenever the image was hidden for
// want of a texture, or when "Sprite" has no image component at all.
void ServicePanel::ShowIconIn(engine::GameObject* holder, const std::string& bundle,
                              const std::string& name) {
    engine::Transform* t = holder ? holder->transform().Find("Sprite") : nullptr;
    if (!t) return;
    auto* image = t->gameObject().GetComponent<engine::Image>();
    ShowIcon(image, bundle, name);
    if (engine::Transform* glyph = holder->transform().Find("Glyph"))
        glyph->gameObject().SetActive(!(image && image->gameObject().activeSelf()));
}

// An empty name skips the load. When there is no sprite the image is hidden, so a reused row does
// not go on showing the picture of its earlier content.
void ServicePanel::ShowIcon(engine::Image* image, const std::string& bundle, const std::string& name) {
    if (!image) return;
    auto sprite = name.empty() ? nullptr : core::AssetMgr::Instance().LoadTexture(bundle, name);
    image->gameObject().SetActive(sprite != nullptr);
    if (sprite) image->sprite = sprite;
}

// One entry is enough: an unlocked or upgraded prop, a raised chair, or a level that differs from
// the old one. Entries without any of these do not count.
bool ServicePanel::PendingEffectsChangeTheScene() {
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    if (!effects) return false;
    for (const auto& [key, eff] : effects->upgradeEff)
        if (eff && (!eff->UnlockPropId.empty() || !eff->UpgradePropId.empty() || eff->isUpChair ||
                    eff->oldLevel != eff->newLevel))
            return true;
    return false;
}

// The effects are played and the save call follows only when an entry would alter the scene.
// Otherwise the entries are cleared, so they do not linger until a later panel closes.
void ServicePanel::PlayOrDropPendingEffects() {
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    if (!effects) return;
    if (PendingEffectsChangeTheScene()) {
        engine::log::Info("播特效");
        effects->ClassRoomUpgradeEff();
        if (core::SaveMgr* saves = core::SaveMgr::Instance()) saves->UIPanelUpgradeSave();
    } else {
        effects->ClearUpgradeEffDic();
    }
}

}  // namespace services
