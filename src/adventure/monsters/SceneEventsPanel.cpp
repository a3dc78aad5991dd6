// The monster dialog.
#include "adventure/monsters/SceneEventsPanel.h"

#include <algorithm>

#include "adventure/monsters/SceneEventMgr.h"
#include "core/AssetMgr.h"
#include "core/GlobeFormat.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"

namespace adventure {
namespace {

using save::PlayerDataMgr;

// Shows one monster's dialog and pays out its reward. OnShow picks the saved record by id, and
// InitText draws it, settles the reward and compares the school's power with the monster's
// strength to choose the green or the grey button. Green leads to Claim, which pays and reports
// the defeat to SceneEventMgr; grey only opens a tip. eventSave points into the save list and is
// null whenever there is nothing to claim.
void setText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace

// A reward above zero is kept, so reopening the dialog does not change the amount even if revenue
// or power has grown. IsDeath resets it to -1, which lets the next meeting compute a new one.
void FixSceneEventReward(save::SceneMonsterEvent& e, std::int32_t power) {
    if (e.Reward_new <= 0) {
        const auto rows = ZeriviziRows(e.monsterID, PlayerDataMgr::GetGameChaperId());
        if (!rows.empty()) {
            // A power below every row gives -1, which is raised to 0 so that the first row
            // applies.
            const ZeriviziRow& row = rows[std::size_t(std::max(ZeriviziRowFor(rows, power), 0))];
            if (row.RewardGold == 1)
                e.Reward_new =
                    core::GlobeFunction::Multiplication(PlayerDataMgr::GetTotalRevenue(), row.RewardCount);
            else
                e.Reward_new = save::BigInteger(std::int64_t(row.RewardCount));
            e.RewardType = row.RewardGold;
        }
    }
    // Catches an empty table as well as a product of zero, for instance when there is no revenue
    // yet. RewardType is not touched by this fallback.
    if (e.Reward_new <= 0) e.Reward_new = 10000;
}

void SceneEventsPanel::Awake() {
    UIBase::Awake();
    Close_Btn = Widget<engine::Button>("Close_Btn");
    BgCloseBtn = Widget<engine::Button>("BgCloseBtn");
    GreenBtn_btn = Widget<engine::Button>("GreenBtn_btn");
    GrayBtn_btn = Widget<engine::Button>("GrayBtn_btn");
    Item2Gold_btn = Widget<engine::Button>("Item2Gold_btn");
    Desc_text = Widget<engine::Text>("Desc_text");
    Hand_text = Widget<engine::Text>("Hand_text");
    GreenChose_Text = Widget<engine::Text>("GreenChose_Text");
    GrayBtn_Text = Widget<engine::Text>("GrayBtn_Text");
    Item1Hand_Text = Widget<engine::Text>("Item1Hand_Text");
    Item1RightCount_Text = Widget<engine::Text>("Item1RightCount_Text");
    Item2Hand_Text = Widget<engine::Text>("Item2Hand_Text");
    Item2Prower_Text = Widget<engine::Text>("Item2Prower_Text");
    Item3_Text = Widget<engine::Text>("Item3_Text");
    PowerCount_Text = Widget<engine::Text>("PowerCount_Text");
    cond_Obj = Obj("cond_Obj");
    Icon_img = Widget<engine::Image>("Icon_img");
    // Entry i belongs to the monster with id i + 1. InitText relies on that order in chapter 1.
    IconList.clear();
    for (int i = 1; i <= 6; ++i) IconList.push_back(Obj("EventIcon_" + std::to_string(i)));
}

// Connects the buttons and writes the texts that do not depend on the monster. What changes with
// it is left to InitText.
void SceneEventsPanel::OnInit() {
    auto close = [] {
        ui::MusicMgr::Play("return");
        // The unloading waits in the callback of HideUI. Only from chapter 2 on does InitText load
        // pictures from this bundle, so chapter 1 has nothing to release.
        ui::UIMgr::HideUI<SceneEventsPanel>([] {
            if (PlayerDataMgr::GetGameChaperId() >= 2)
                core::AssetMgr::Instance().UnloadAsset("sceneeventicon", false, false);
        });
    };
    if (Close_Btn) Close_Btn->onClick.AddListener(close);
    if (BgCloseBtn) BgCloseBtn->onClick.AddListener(close);
    if (GrayBtn_btn)
        GrayBtn_btn->onClick.AddListener([] {
            ui::TipsMgr::Instance()->OpenMagicTreeTipsUI(ui::TipsType::CommonTips,
                                                         LanguageMgr::GetTranstion(73, 14));
        });
    if (GreenBtn_btn) GreenBtn_btn->onClick.AddListener([this] { Claim(); });
    setText(Hand_text, LanguageMgr::GetTranstion(73, 1));
    setText(Item1Hand_Text, LanguageMgr::GetTranstion(73, 21));
    setText(Item2Hand_Text, LanguageMgr::GetTranstion(52, 15));
    setText(Item3_Text, LanguageMgr::GetTranstion(52, 6) + ":");
}

// Both pointers are cleared first, so a failed opening cannot leave the previous monster
// claimable. Data of another type casts to null and gives id 0, which counts as unknown. The
// magicianID field holds the monster's id, starting at 1.
void SceneEventsPanel::OnShow(const ui::UIDataPtr& data) {
    auto args = std::dynamic_pointer_cast<SceneEventsPanelData>(data);
    ui::MusicMgr::Play("click");
    eventSave = nullptr;
    eventProper = nullptr;
    auto* list = PlayerDataMgr::GetScenEventSave(-1);
    const std::int32_t id = args ? args->magicianID : 0;
    const bool known = list && id >= 1 && std::size_t(id) <= list->size();
    // Without its monster the dialog offers nothing: no picture, no table and no button to press.
    for (const char* part : {"Stage", "Table"}) ui::SetActive(Obj(part), known);
    if (!known) {
        engine::log::Error("场景事件不存在:{0}", id);
        ui::SetActive(GreenBtn_btn ? &GreenBtn_btn->gameObject() : nullptr, false);
        ui::SetActive(GrayBtn_btn ? &GrayBtn_btn->gameObject() : nullptr, false);
        ui::SetActive(cond_Obj, false);
        setText(Desc_text, "");
        return;
    }
    eventSave = &(*list)[std::size_t(id - 1)];
    eventProper =
        SceneEvent_DataBase::GetPropertyByID(eventSave->monsterID, PlayerDataMgr::GetGameChaperId());
    InitText();
}

void SceneEventsPanel::InitText() {
    if (!eventSave || !eventProper) return;
    setText(Desc_text, LanguageMgr::GetTranstion(eventProper->DescID));
    setText(Hand_text, LanguageMgr::GetTranstion(73, 1));
    // Chapter 1 switches on one of six ready-made picture objects; later chapters share one image
    // and load its sprite by the name in the table.
    if (PlayerDataMgr::GetGameChaperId() == 1) {
        ui::SetActive(Icon_img ? &Icon_img->gameObject() : nullptr, false);
        for (std::size_t i = 0; i < IconList.size(); ++i)
            ui::SetActive(IconList[i], eventProper->ID == int(i) + 1);
    } else {
        for (engine::GameObject* o : IconList) ui::SetActive(o, false);
        if (Icon_img) {
            Icon_img->gameObject().SetActive(true);
            Icon_img->sprite =
                core::AssetMgr::Instance().LoadTexture("sceneeventicon", eventProper->Icon.value_or(""));
            Icon_img->SetNativeSize();
        }
    }
    // A monster whose picture is missing still shows one, never an empty stage.
    const bool pictured = (Icon_img && Icon_img->gameObject().activeSelf() && Icon_img->sprite) ||
                          std::any_of(IconList.begin(), IconList.end(),
                                      [](engine::GameObject* o) { return o && o->activeSelf(); });
    ui::SetActive(Obj("NoPicture"), !pictured);
    // Comes after the picture check and hides an image left without a sprite, so that only
    // NoPicture shows.
    if (Icon_img && !Icon_img->sprite) Icon_img->gameObject().SetActive(false);
    power = PlayerDataMgr::GetAllMagicianConbatPower();
    const std::int32_t strength = eventSave->cambatCapacity;
    setText(PowerCount_Text, core::NumberExtension_CombatPrower(strength));
    setText(Item1RightCount_Text, core::NumberExtension_CombatPrower(power));
    if (strength < 0) engine::log::Error("战斗力为0:{0}", strength);
    // Has to run before the lines below, which read the Reward_new and RewardType it may fill in.
    FixSceneEventReward(*eventSave, power);
    setText(Item2Prower_Text, core::GlobeFunction::NumberExtension(eventSave->Reward_new));
    if (Item2Gold_btn) Item2Gold_btn->interactable = eventSave->RewardType == 1;
    if (eventSave->RewardType != 1 && eventSave->RewardType != 2)
        engine::log::Error("场景事件奖励类型错误:{0}", eventSave->RewardType);
    const std::string button = LanguageMgr::GetTranstion(73, eventProper->Type == 1 ? 7 : 6);
    // Equal is enough: strength 500 against power 500 shows the green button. Exactly one of the
    // two buttons is visible.
    const bool enough = power >= strength;
    ui::SetActive(GrayBtn_btn ? &GrayBtn_btn->gameObject() : nullptr, !enough);
    ui::SetActive(GreenBtn_btn ? &GreenBtn_btn->gameObject() : nullptr, enough);
    ui::SetActive(cond_Obj, !enough);
    if (enough) {
        setText(GreenChose_Text, button);
        // Replaces the plain number written above with a green one; when the power falls short,
        // the plain number stays.
        setText(PowerCount_Text, "<color=green>" + core::NumberExtension_CombatPrower(strength) + "</color>");
    } else {
        setText(GrayBtn_Text, button);
    }
}

// The amount, the kind and the id are copied out before EventOver, which resets the reward on the
// same record. A second tap finds eventSave null and pays nothing.
void SceneEventsPanel::Claim() {
    if (!eventSave) return;
    ui::MusicMgr::Play("upgradebtn");
    // A negative reward pays zero instead of taking something away.
    const save::BigInteger amount = eventSave->Reward_new < 0 ? save::BigInteger(0) : eventSave->Reward_new;
    const bool gold = eventSave->RewardType == 1;
    // Magic stones are counted in 32 bits, so the amount is capped before it is converted:
    // 3000000000 would be paid as 2147483647. Gold takes the big number as it is.
    if (gold)
        PlayerDataMgr::SetGold(amount, -1);
    else
        PlayerDataMgr::SetMagicStone(
            std::min<save::BigInteger>(amount, INT32_MAX).convert_to<std::int32_t>());
    ui::EffectMgr::PlayGoldUIEff(gold ? ui::UIEffType::Ui_Gold : ui::UIEffType::Ui_Jewel,
                                 core::GlobeFunction::NumberExtension(amount));
    const int id = eventSave->monsterID;
    eventSave = nullptr;
    // Closes the record, removes the monster from the campus and arms its partner, all from the id
    // alone.
    SceneEventMgr::Instance()->EventOver(id);
    ui::UIMgr::HideUI<SceneEventsPanel>();
}

}  // namespace adventure
