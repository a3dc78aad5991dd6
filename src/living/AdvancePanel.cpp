// The promotion station's panel: the two views, the upgrade rows, the chance list and the close.
#include "living/AdvancePanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/UpgradeChecks.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/AdvanceViews.h"
#include "living/FruitSkillMgr.h"
#include "living/PromoteMgr.h"
#include "progression/MakeFullBtn.h"
#include "save/PlayerDataHooks.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/SkeletonHelp.h"
#include "ui/UIMgr.h"
#include "ui/UpgradeEff.h"

namespace living {

using save::PlayerDataMgr;

namespace {

constexpr const char* kRowKeys[3] = {"Fee", "Time", "People"};

int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

std::string tr(int sheet, int row) {
    return LanguageMgr::GetTranstion(sheet, row);
}

bool chipsReward() {
    return AppConst_Data::DataArray.promoteAwardType == 1 || chapterNow() > 2;
}

const AdcancerUpMsg_PropertyBase* upRow(int id) {
    return AdcancerUpMsg_DataBase::GetPropertyByIndex(id - 1, -1);
}

void show(engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

ui::UpgradeEff& AdvancePanel::Descriptor() {
    static ui::UpgradeEff eff;
    return eff;
}

void AdvancePanel::Awake() {
    UIBase::Awake();
    CloseBtn_Btn = Widget<engine::Button>("CloseBtn_Btn");
    RedLindImg = Obj("RedLindImg");
    ShuZhi_obj = Obj("ShuZhi_obj");
    UsePro_text = Widget<engine::Text>("UsePro_text");
    Primary_obj = Obj("Primary_obj");
    Intermediate_obj = Obj("Intermediate_obj");
    magicianProbPanel = Obj("MagicianProbPanel");
    GuidePos_Trans = Child("GuidePos_Trans");
    for (int r = 0; r < 3; ++r) {
        const std::string key = kRowKeys[r];
        UpgradeItem& item = ad_Up_Items[static_cast<std::size_t>(r)];
        item.resultCount_Text = Widget<engine::Text>(key + "Value_Text");
        item.Updrage_btn = Widget<engine::Button>(key + "Up_Btn");
        item.Gray_btn = Obj(key + "Gray_Btn");
        item.Tick_btn = Obj(key + "Tick_Btn");
        item.upGold_Text = Widget<engine::Text>(key + "UpGold_Text");
        item.grayGold_Text = Widget<engine::Text>(key + "GrayGold_Text");
        if (r == kFee) {
            item.Glod_obj = Obj("Glod_obj");
            item.Chip_obj = Obj("Chip_obj");
        }
        // The top-up button beside each upgrade.
        if (engine::GameObject* full = Obj(key + "MakeFull_Btn")) {
            item.makeFull = full->GetComponent<progression::MakeFullBtn>();
            if (!item.makeFull) item.makeFull = full->AddComponent<progression::MakeFullBtn>();
        }
    }
}

void AdvancePanel::setText(std::string_view name, const std::string& value) {
    if (auto* t = Widget<engine::Text>(name)) t->SetText(value);
}

void AdvancePanel::OnInit() {
    if (CloseBtn_Btn) CloseBtn_Btn->onClick.AddListener([this] { Close(); });
    for (const char* b : {"Prob1_btn", "Prob2_btn"})
        if (auto* btn = Widget<engine::Button>(b)) btn->onClick.AddListener([this] { OpenProbList(); });
    if (auto* b = Widget<engine::Button>("ProbClose_Btn"))
        b->onClick.AddListener([this] {
            ui::MusicMgr::Play("return");
            show(magicianProbPanel, false);
        });
    if (auto* b = Widget<engine::Button>("ProbBg_Btn"))
        b->onClick.AddListener([this] {
            if (auto* close = Widget<engine::Button>("ProbClose_Btn")) close->onClick.Invoke();
        });
    setText("ProbHand_Text", tr(17, 12));
    setText("ProbDesc_Text", tr(17, 13));
    setText("Success_Text", tr(17, 4));
    setText("Name2_Text", tr(17, 6));
    setText("Name3_Text", tr(17, 7));
    setText("Desc2_Text", tr(17, 9));
    setText("Desc3_Text", tr(17, 10));
    for (int k = 1; k <= 3; ++k) {
        setText(fmt::format("GreenUnLock{}_Text", k), tr(1, 3));
        setText(fmt::format("GrayUnLock{}_Text", k), tr(1, 3));
        setText(fmt::format("ProbLabel{}_Text", k), tr(17, 4));
    }
    setText("Using_text", tr(17, 11));
    for (int r = 0; r < 3; ++r) {
        UpgradeItem& item = ad_Up_Items[static_cast<std::size_t>(r)];
        item.greenLabel = tr(1, 3);
        if (item.Updrage_btn) item.Updrage_btn->onClick.AddListener([this, r] { buy(static_cast<Row>(r)); });
    }
    show(magicianProbPanel, false);
}

void AdvancePanel::OnShow(const ui::UIDataPtr& data) {
    if (auto d = std::dynamic_pointer_cast<AdvancePanelData>(data)) mPanelData = d;
    if (!mPanelData) mPanelData = std::make_shared<AdvancePanelData>();
    const bool early = chapterNow() <= 2;
    setText("Desc1_Text", early ? tr(17, 8) : tr(17, 15));
    setText("Name1_Text", early ? tr(17, 5) : tr(17, 14));
    curTime = 0;
    InItStart(mPanelData->_promoteID);
}

void AdvancePanel::InItStart(int advanceId) {
    const Advancer_PropertyBase* row = Advancer_DataBase::GetPropertyByIndex(advanceId - 1, -1);
    CurLevel = row ? static_cast<save::AdvanceLevel>(row->level) : save::AdvanceLevel::ZERO;
    advancedSave = PlayerDataMgr::GetPromoteData(advanceId);
    show(Primary_obj, false);
    show(Intermediate_obj, false);
    if (!advancedSave) return;
    if (CurLevel == save::AdvanceLevel::AL_Intermediate)
        Intermediate();
    else if (CurLevel == save::AdvanceLevel::AL_Primary)
        PrimaryInit();
    // The upgrade rows (`Advance_Upgrade.OnStart`): levels above the table's maxima come down first.
    save::PromoteSave& s = *advancedSave;
    if (const AdcancerUpMsg_PropertyBase* up = upRow(advanceId)) {
        if (s.Fee_lv > up->MaxFeeLv) {
            s.Fee_lv = up->MaxFeeLv;
            engine::log::Info("Fee超出最大等级");
        }
        if (s.Service_lv > up->MaxTimeLv) {
            s.Service_lv = up->MaxTimeLv;
            engine::log::Info("Service超出最大等级");
        }
        if (s.Recruit_lv > up->ClerkMaxLv) {
            s.Recruit_lv = up->ClerkMaxLv;
            engine::log::Info("Recruit超出最大等级");
        }
    }
    show(ShuZhi_obj, s.Level == save::AdvanceLevel::AL_Primary);
    BtnRenderOrHide();
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance()) {
        if (!effects->upgradeEff.count(0) || !effects->upgradeEff[0]) {
            ui::UpgradeEff& eff = effects->GetUpgradeEff(0);
            eff.Init();
            eff.oldLevel = eff.newLevel = s.Recruit_Count;
            eff.roomId = eff.buildId = advanceId;
            eff.effid = ui::Eff_Id::Eff_Promote;
        }
    }
    Descriptor().Init();
    Descriptor().oldLevel = Descriptor().newLevel = s.Recruit_Count;
    Descriptor().roomId = Descriptor().buildId = advanceId;
    Descriptor().effid = ui::Eff_Id::Eff_Promote;
}

int AdvancePanel::StarIconNumber(int s) {
    return std::max(0, (s - 1) / 3 + 1);
}

bool AdvancePanel::StarLit(int s, int i) {
    const int k = s == 0 ? 0 : (s % 3 == 0 ? 3 : s % 3);
    return i < k;
}

void AdvancePanel::PrimaryInit() {
    setText("Title_Text", tr(17, 1));
    setText("MideRank_Text", tr(17, 2));
    if (engine::GameObject* b = Obj("Prob2_btn")) b->SetActive(false);
    show(Primary_obj, true);
    show(Intermediate_obj, false);
    show(ShuZhi_obj, true);
    if (auto* view = Primary_obj ? Primary_obj->GetComponent<PrimaryInitAdvance>() : nullptr)
        view->OnStart(*advancedSave);
}

std::array<int, 3> AdvancePanel::IntermediateCards(int chapter) {
    switch (chapter) {
        case 1:
            return {10005, 10006, 10009};
        case 3:
            return {10013, 10014, 10012};
        case 4:
            return {10015, 10016, 10017};
        default:
            return {0, 0, 0};
    }
}

void AdvancePanel::Intermediate() {
    const int chapter = chapterNow();
    setText("Title_Text", tr(17, 16));
    setText("MideRank_Text", chapter == 3 ? tr(17, 17) : tr(17, 3));
    if (engine::GameObject* b = Obj("Prob2_btn")) b->SetActive(true);
    show(Primary_obj, false);
    show(Intermediate_obj, true);
    show(ShuZhi_obj, false);
    if (auto* view = Intermediate_obj ? Intermediate_obj->GetComponent<IntermediateAdvance>() : nullptr)
        view->OnStart(*advancedSave);
}

void AdvancePanel::BtnRenderOrHide() {
    if (!advancedSave) return;
    const save::PromoteSave& s = *advancedSave;
    const AdcancerUpMsg_PropertyBase* up = upRow(s.id);
    if (!up) return;
    FruitSkillMgr& bonus = FruitSkillMgr::Instance();
    const std::string reward =
        "+" +
        (chipsReward()
             ? core::GlobeFunction::NumberExtension(bonus.GetPromoteFree(s.id))
             : core::GlobeFunction::NumberExtension(static_cast<std::int64_t>(bonus.GetPromoteExp(s.id))));
    struct RowState {
        int lv, max;
        save::BigInteger cost;
        std::string value;
    };
    const std::array<RowState, 3> rows = {
        RowState{s.Fee_lv, up->MaxFeeLv, s.FeeUp_Gold_new, reward},
        RowState{s.Service_lv, up->MaxTimeLv, s.ServiceUp_Gold_new,
                 fmt::format("{:.1f}", bonus.GetPromoteTime(s.id))},
        RowState{s.Recruit_lv, up->ClerkMaxLv, s.RecruitUp_Gold_new,
                 core::GlobeFunction::NumberExtension(static_cast<std::int64_t>(s.Recruit_Count))}};
    const save::BigInteger gold = PlayerDataMgr::GetGold(-1);
    const int chapter = chapterNow();
    for (std::size_t r = 0; r < 3; ++r) {
        UpgradeItem& item = ad_Up_Items[r];
        const RowState& st = rows[r];
        const bool open = st.lv < st.max;
        engine::GameObject* green = item.Updrage_btn ? &item.Updrage_btn->gameObject() : nullptr;
        show(green, open && st.cost <= gold);
        show(item.Gray_btn, open && st.cost > gold);
        show(item.Tick_btn, !open);
        const std::string cost = st.cost == 0 ? tr(1, 27) : core::GlobeFunction::NumberExtension(st.cost);
        if (item.upGold_Text) item.upGold_Text->SetText(cost);
        if (item.grayGold_Text) item.grayGold_Text->SetText(cost);
        if (item.resultCount_Text) item.resultCount_Text->SetText(st.value);
        if (item.Glod_obj) show(item.Glod_obj, chapter <= 2);
        if (item.Chip_obj) show(item.Chip_obj, chapter >= 3);
        progression::MakeFullBtn::Refresh(item.makeFull, item.Updrage_btn, item.greenLabel, st.cost, open);
    }
}

void AdvancePanel::Update() {
    curTime += static_cast<float>(engine::Time::deltaTime());
    if (curTime <= 1) return;
    curTime = 0;
    if (!advancedSave) return;
    PromoteMgr* stations = PromoteMgr::Instance();
    const int used = stations ? stations->GetPromtoteUsePeopleNum(advancedSave->id) : 0;
    if (UsePro_text) UsePro_text->SetText(fmt::format("{}/{}", used, advancedSave->Recruit_Count));
    show(RedLindImg, used > advancedSave->Recruit_Count);
    BtnRenderOrHide();
}

bool AdvancePanel::buy(Row row) {
    if (!advancedSave) return false;
    save::PromoteSave& s = *advancedSave;
    const AdcancerUpMsg_PropertyBase* up = upRow(s.id);
    if (!up) return false;
    // The buttons show the state of the last refresh: read the level and the price again now.
    const int lv = row == kFee ? s.Fee_lv : row == kTime ? s.Service_lv : s.Recruit_lv;
    const int max = row == kFee ? up->MaxFeeLv : row == kTime ? up->MaxTimeLv : up->ClerkMaxLv;
    const save::BigInteger cost = row == kFee    ? s.FeeUp_Gold_new
                                  : row == kTime ? s.ServiceUp_Gold_new
                                                 : s.RecruitUp_Gold_new;
    if (lv >= max || cost > PlayerDataMgr::GetGold(-1)) {
        BtnRenderOrHide();
        return false;
    }
    ui::MusicMgr::Play("upgradebtn");
    PlayerDataMgr::SetGold(-cost, -1);
    isUpgrade = true;
    switch (row) {
        case kFee:
            PlayerDataMgr::UpAdFeeSave(s.id, s.Fee_lv + 1);
            break;
        case kTime:
            PlayerDataMgr::UpAdTimeSave(s.id, s.Service_lv + 1);
            break;
        case kPeople:
            PlayerDataMgr::UpAdPeopleNumSave(s.id, s.Recruit_lv + 1);
            if (ui::EffectMgr* effects = ui::EffectMgr::Instance()) effects->GetUpgradeEff(0).newLevel += 1;
            Descriptor().newLevel += 1;
            break;
    }
    BtnRenderOrHide();
    CheckBuild();
    return true;
}

bool AdvancePanel::upgradeFee() {
    return buy(kFee);
}
bool AdvancePanel::upgradeTime() {
    return buy(kTime);
}
bool AdvancePanel::upPeopleNum() {
    return buy(kPeople);
}

void AdvancePanel::CheckBuild() {
    if (!advancedSave) return;
    const AdcancerUpMsg_PropertyBase* up = upRow(advancedSave->id);
    if (!up) return;
    const save::PromoteSave& s = *advancedSave;
    const bool anyMax =
        s.Fee_lv >= up->MaxFeeLv || s.Service_lv >= up->MaxTimeLv || s.Recruit_lv >= up->ClerkMaxLv;
    if (!anyMax || !core::CheckPromoteRoom()) return;
    if (const auto& hook = PlayerDataMgr::Hooks().CheckBuildRote) hook();
}

void AdvancePanel::Close() {
    ui::MusicMgr::Play("return");
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    if (Descriptor().oldLevel < Descriptor().newLevel) {
        if (effects) effects->PromoteUpgradeEff();
    } else if (effects) {
        effects->ClearUpgradeEffDic();
    }
    ui::UIMgr::HideUI<AdvancePanel>();
}

void AdvancePanel::OnHide() {
    Descriptor().Init();
    if (auto* view = Primary_obj ? Primary_obj->GetComponent<PrimaryInitAdvance>() : nullptr) view->OnHide();
    if (auto* view = Intermediate_obj ? Intermediate_obj->GetComponent<IntermediateAdvance>() : nullptr)
        view->OnHide();
    // At once, whatever its count: the star pictures in use stay until their images go. A show that drew
    // no star never opened the bundle, and there is nothing to release.
    core::AssetMgr& assets = core::AssetMgr::Instance();
    if (assets.ReferenceCount("wizardstaricon")) assets.UnloadAsset("wizardstaricon", false, true);
}

engine::Transform* AdvancePanel::Guide_CloseBtn() const {
    return CloseBtn_Btn ? &CloseBtn_Btn->transform() : nullptr;
}

save::BigInteger AdvancePanel::Guide_NeedUpGold() const {
    return advancedSave ? advancedSave->ServiceUp_Gold_new : save::BigInteger(0);
}

bool AdvancePanel::ProbListShows(int chapter, int id) {
    if (id == 10002 || id == 10004) return false;
    switch (chapter) {
        case 1:
            return id == 10003 || id == 10005 || id == 10006 || id == 10009;
        case 2:
            return id == 10007 || id == 10008 || id == 10010;
        case 3:
            return id >= 10011 && id <= 10014;
        case 4:
            return id >= 10015 && id <= 10017;
        default:
            return false;
    }
}

void AdvancePanel::OpenProbList() {
    ui::MusicMgr::Play("click");
    show(magicianProbPanel, true);
    if (auto* list = magicianProbPanel ? magicianProbPanel->GetComponent<MagicianProbPanel>() : nullptr)
        list->OnStart();
}

}  // namespace living
