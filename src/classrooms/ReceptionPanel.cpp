// The reception panel's tabs and the admissions tab.
#include "classrooms/ReceptionPanel.h"

#include "classrooms/ClassRoomBuildPanel.h"
#include "classrooms/ClassRoomHooks.h"
#include "classrooms/EvaluationPanel.h"

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "world/AIGenerator.h"

namespace classrooms {

using core::GlobeFunction;
using save::BigInteger;
using save::PlayerDataMgr;

namespace {

// Runs the reception panel's four tabs and the admissions tab, where the player buys concept
// grades and timed campaigns. ReceptionPanel attaches a component to each tab object at init, then
// shows one tab at a time by index. The admissions tab reads the running campaign from
// GlobeFunction (0 for none), and the gold, grade and countdown from PlayerDataMgr, so redraws
// start from that shared state. A purchase checks the balance again, charges, stores the new state
// and only then redraws. Update polls the countdown once a second while a campaign is on screen.
const CampaignActivity_PropertyBase* campaign(int typeId) {
    for (const auto& row : CampaignActivity_DataBase::GetArray(0, -1))
        if (row.TypeID == typeId) return &row;
    engine::log::Error("找不到宣传活动:{}", typeId);
    return nullptr;
}

// Table minutes become seconds, with a floor of one minute: 5 gives 300, while 0 or a missing row
// gives 60. The result is never zero, so the progress bars can divide by it.
int durationSeconds(const CampaignActivity_PropertyBase* row) {
    return row ? std::max(1, row->Duration) * 60 : 60;
}

// Gives 0 both when no campaign runs and when GlobeFunction does not exist yet.
int running() {
    GlobeFunction* g = GlobeFunction::Instance();
    return g ? g->CurrentActivituId : 0;
}

// The spawner holds its own interval, so this has to follow each grade or campaign change.
void newSpawnInterval() {
    GlobeFunction* g = GlobeFunction::Instance();
    world::AIGenerator* spawner = world::AIGenerator::Instance();
    if (g && spawner) spawner->SetAiGeneraTime(g->GetStudentConmeInterval());
}

}  // namespace

// An income of zero or less counts as 5000 a minute, so a new school still pays: cost 3 gives
// 15000, and with an income of 20000 it gives 60000.
BigInteger CampaignPrice(const BigInteger& incomePerMinute, int cost) {
    return (incomePerMinute <= 0 ? BigInteger(5000) : incomePerMinute) * cost;
}

// ---- admissions ------------------------------------------------------------------------------------------

void AdmissionPanel::Awake() {
    onClick("Desc_btn", [this] {
        ui::MusicMgr::Play("click");
        show("AdmissionDescPanel", true);
    });
    if (engine::GameObject* desc = obj("AdmissionDescPanel"))
        if (!desc->GetComponent<AdmissionDescPanel>()) desc->AddComponent<AdmissionDescPanel>();
}

void AdmissionPanel::OnEnable() {
    show("AdmissionDescPanel", false);
    RushHeadMoudle();
    RushBottoMoudle();
    const int now = running();
    // Reopens on the running campaign when it is 2 to 4; with none running, or campaign 1, the
    // first entry is selected.
    RushActivityList(now >= 2 && now <= 4 ? now : 1);
    // A zero handle means not subscribed, which keeps repeated enabling from adding a second
    // listener. The callback captures this, so OnDisable has to remove it.
    if (!goldListener_)
        goldListener_ = GlobeFunction::GameGoldChangeEvent.AddListener(
            [this](std::string_view m, const BigInteger& g) { HandleGoldChange_AdmissionPanel(m, g); });
}

void AdmissionPanel::OnDisable() {
    if (goldListener_) GlobeFunction::GameGoldChangeEvent.RemoveListener(goldListener_);
    goldListener_ = 0;
    if (GlobeFunction* g = GlobeFunction::Instance()) {
        g->PlayBroadCastAnim();
        // Comes after the animation call, so the object ends up hidden during a campaign whatever
        // that call did to it.
        if (g->CurrentActivituId != 0 && g->BroadCast) g->BroadCast->SetActive(false);
    }
}

void AdmissionPanel::RushHeadMoudle() {
    setText("AdmissionTietle_Text", LanguageMgr::GetTranstion(44, 1));
    setText("AdmissionDesc_Text", LanguageMgr::GetTranstion(44, 2));
    setText("MidTitle_Text", LanguageMgr::GetTranstion(44, 3));
    setText("MidDesc_Text", LanguageMgr::GetTranstion(44, 4));
    setText("MidRecruitName_Text", LanguageMgr::GetTranstion(44, 5));
    setText("BottomStartAD_Text", LanguageMgr::GetTranstion(44, 14));
    setText("BottomStartAD2_Text", LanguageMgr::GetTranstion(44, 14));
    RushHeadSlider();
}

// Reloads gradle and institute from the saved grade. RushUpgradeBtn and Guide_NeedUpGold use these
// two fields, so this has to run after a grade change and before either of them.
void AdmissionPanel::RushHeadSlider() {
    gradle = PlayerDataMgr::GetSchoolConceptGrade(-1);
    institute = InstituteOfPhilosophy_DataBase::GetPropertyByID(gradle, -1);
    GlobeFunction* g = GlobeFunction::Instance();
    // The rate is a fraction cut to a whole percent, and the running campaign's Effect is added on
    // top: 0.25 with an Effect of 20 shows 45%. Only totals below zero turn red; zero itself is
    // green.
    int p = g ? static_cast<int>(g->GetCollegeApplauseRate() * 100) : 0;
    if (const int now = running(); now > 0)
        if (const auto* row = campaign(now)) p += row->Effect;
    const std::string share = fmt::format("(<color={0}>{1}%</color>)", p < 0 ? "#fe5d5d" : "#5fff67", p);
    setText("MidRecruitValue_Text", fmt::format("{0}/min{1}", institute ? institute->Attribute : 0, share));
    const int n = InstituteOfPhilosophy_DataBase::GetArrayLenth(-1);
    // An empty grade table would make the fill a division by zero, so the bar, level text and
    // upgrade button keep their previous state.
    if (n <= 0) {
        engine::log::Error("除数为0-14");
        return;
    }
    if (auto* bar = widget<engine::Image>("MidSliderValue_Img"))
        bar->fillAmount = static_cast<float>(gradle) / static_cast<float>(n);
    setText("MidLevel_Text", fmt::format("LV {0}/{1}", gradle, n));
    RushUpgradeBtn();
}

void AdmissionPanel::RushUpgradeBtn() {
    setText("AdMissionUpgrade_Text", LanguageMgr::GetTranstion(1, 3));
    const BigInteger price = institute ? BigInteger(institute->NeedGold) : BigInteger(0);
    setText("AdMissionUpgradeCost_Text", GlobeFunction::NumberExtension(price));
    // A price equal to the balance is still affordable.
    const bool short_ = price > PlayerDataMgr::GetGold(-1);
    setInteractable("AdMissionUpgrade_Btn", !short_);
    show("AdMissionCoinShort_Img", short_);
    // The top grade equals the table length, the same n the slider divides by: with 20 rows, grade
    // 20 fills the bar and swaps the button for the maximum mark.
    const bool max = gradle >= InstituteOfPhilosophy_DataBase::GetArrayLenth(-1);
    show("AdMissionUpgrade_Btn", !max);
    show("AdMissionUpgradeMax_Img", max);
    onClick("AdMissionUpgrade_Btn", [this] { UpgradeLevel(); });
}

bool AdmissionPanel::UpgradeLevel() {
    ui::MusicMgr::Play("upgradebtn");
    // Checked again at the tap.
    const int level = PlayerDataMgr::GetSchoolConceptGrade(-1);
    const auto* row = InstituteOfPhilosophy_DataBase::GetPropertyByID(level, -1);
    // The button may have been drawn before the balance or grade changed, so a refused tap redraws
    // the head to bring it up to date.
    if (!row || level >= InstituteOfPhilosophy_DataBase::GetArrayLenth(-1) ||
        BigInteger(row->NeedGold) > PlayerDataMgr::GetGold(-1)) {
        RushHeadSlider();
        return false;
    }
    const BigInteger price = row->NeedGold;
    // The price was copied from the old grade's row beforehand. Raising the grade before taking
    // the gold means a redraw set off by the gold change already shows the new grade.
    PlayerDataMgr::SetUpSchoolConceptGrade(-1);
    PlayerDataMgr::SetGold(-price, -1);
    newSpawnInterval();
    RushHeadSlider();
    return true;
}

void AdmissionPanel::RushBottoMoudle() {
    setText("BottomTitle_Text", LanguageMgr::GetTranstion(44, 6));
    setText("BottomDesc_Text", LanguageMgr::GetTranstion(44, 7));
    setText("BottonTimeName_Text", LanguageMgr::GetTranstion(44, 8));
    for (int k = 1; k <= 4; ++k) {
        const std::string name = fmt::format("item{}_Btn", k);
        // k is captured by value and is also the campaign's TypeID, so item3_Btn selects campaign
        // 3.
        onClick(name.c_str(), [this, k] { RushActivityList(k); });
    }
}

// With cost type 1 the price is total revenue scaled by the configured count, and so grows with
// the school; with another type the count itself is the price in magic stones. inGold is purely an
// output, and callers must use it to pick the balance to compare and charge.
BigInteger AdmissionPanel::fixedPrice(bool& inGold) const {
    const auto& app = AppConst_Data::DataArray;
    inGold = app.Admission4CostType == 1;
    if (inGold)
        return GlobeFunction::Multiplication(PlayerDataMgr::GetTotalRevenue(), app.Admission4CostCount);
    return static_cast<std::int64_t>(app.Admission4CostCount);
}

// Selects a campaign and redraws its details. The early part sets visibility from the selection
// alone; OnActivityStart runs near the end and overrides it when a campaign is running, so that
// order matters.
void AdmissionPanel::RushActivityList(int id) {
    selected = id;
    show("BottomStartAD_Btn", id == 4);
    // Campaign 4 has a second start button with its own price, beside the ordinary gold button set
    // up further down.
    if (id == 4) {
        onClick("BottomStartAD_Btn", [this] { StartAtFixedPrice(); });
        show("AdJewel_obj", true);
        show("AdText_obj", false);
        show("AdIcon_btn", false);
        bool inGold = true;
        const BigInteger price = fixedPrice(inGold);
        const bool short_ =
            inGold ? price > PlayerDataMgr::GetGold(-1) : price > PlayerDataMgr::GetMagicStone();
        show("BottonStartADGray_obj", short_);
        setText("BottomStartADCost_Text", inGold ? GlobeFunction::NumberExtension(price) : price.str());
        setInteractable("AdcostIcon_btn", inGold);
    }
    setText("BottonStartName_Text", LanguageMgr::GetTranstion(1, 23));
    if (engine::GameObject* list = obj("ItemList_Trans"))
        for (int k = 0; k < list->transform().childCount(); ++k)
            if (engine::Transform* mark = list->transform().GetChild(k)->Find("itemImg"))
                mark->gameObject().SetActive(k + 1 == id);
    const auto* row = campaign(id);
    if (!row) return;
    // Fixed at selection: income changes afterwards do not move the price until an entry is
    // selected again.
    activityPrice = CampaignPrice(PlayerDataMgr::CalculatingTuitionBenefits(), row->Cost);
    setText("BottomName_Text", LanguageMgr::GetTranstion(row->ActivityName));
    setText("PeopleValue_Text", fmt::format("+{0}%", row->Effect));
    onClick("BottomStart_Btn", [this] { StartWithGold(); });
    // Kept as a member so a gold change can repaint the start button without a new selection. It
    // reads activityPrice through this, so it follows the latest selection.
    RushActivityBtnStatue = [this] {
        setText("BottonStartCost_Text", GlobeFunction::NumberExtension(activityPrice));
        const bool short_ = activityPrice > PlayerDataMgr::GetGold(-1);
        setInteractable("BottomStart_Btn", !short_);
        show("BottonStartShort_Img", short_);
    };
    if (running() == 0) RushActivityBtnStatue();
    const int total = durationSeconds(row);
    auto* bar = widget<engine::Image>("BottomSliderValue_Img");
    // The bar empties as time passes: 150 seconds left of 300 gives a half bar. An entry that is
    // not running shows its full duration and a full bar.
    if (running() == id) {
        const std::int64_t left = PlayerDataMgr::GetSchoolActivityCountDown(id, -1);
        setText("BottomTimeValue_Text", GlobeFunction::ConvertTimeFormat(left));
        if (bar) bar->fillAmount = static_cast<float>(left) / static_cast<float>(total);
    } else {
        setText("BottomTimeValue_Text", GlobeFunction::ConvertTimeFormat(total));
        if (bar) bar->fillAmount = 1;
    }
    OnActivityStart();
    // Restarts the ticking in Update when the tab is opened again during a campaign, not just
    // after a purchase.
    if (running() == id) {
        isTimeDown = true;
        activityId = id;
    }
}

// Sets the buttons for both states. With nothing running, each list entry can be tapped; with
// campaign 3 running, just the third can, and the start buttons give way to a status text.
void AdmissionPanel::OnActivityStart() {
    const int now = running();
    if (engine::GameObject* list = obj("ItemList_Trans"))
        for (int k = 0; k < list->transform().childCount(); ++k)
            if (auto* b = list->transform().GetChild(k)->gameObject().GetComponent<engine::Button>())
                b->interactable = now == 0 || now == k + 1;
    show("BottomStart_Btn", now == 0);
    // Only ever hides: with no campaign running, RushActivityList has already decided whether this
    // button shows.
    if (now != 0) show("BottomStartAD_Btn", false);
    show("BottomStartComplete_Text", now != 0);
    if (now != 0)
        if (const auto* row = campaign(now))
            setText("BottomStartComplete_Text",
                    LanguageMgr::GetTranstion(row->ActivityName) + "\n" + LanguageMgr::GetTranstion(44, 13));
}

bool AdmissionPanel::StartWithGold() {
    ui::MusicMgr::Play("click");
    // The price was taken at the selection; checked again here.
    if (running() != 0 || activityPrice > PlayerDataMgr::GetGold(-1)) return false;
    // Charged before start, because start redraws through RushActivityList, which computes
    // activityPrice anew.
    PlayerDataMgr::SetGold(-activityPrice, -1);
    return start(selected);
}

bool AdmissionPanel::StartAtFixedPrice() {
    if (running() != 0) return false;
    bool inGold = true;
    // Computed afresh at the tap, unlike the gold button's price, which stays as selected.
    const BigInteger price = fixedPrice(inGold);
    if (inGold) {
        if (price > PlayerDataMgr::GetGold(-1)) return false;
        PlayerDataMgr::SetGold(-price, -1);
    } else {
        if (price > PlayerDataMgr::GetMagicStone()) return false;
        // The setter is given the change, not the new total, hence the minus sign, as with
        // SetGold.
        PlayerDataMgr::SetMagicStone(-static_cast<std::int32_t>(price));
    }
    ui::MusicMgr::Play("click");
    engine::log::Info("广告宣传活动已开启");
    return start(4);
}

bool AdmissionPanel::start(int id) {
    const auto* row = campaign(id);
    GlobeFunction* g = GlobeFunction::Instance();
    if (!row || !g) return false;
    // The countdown and the campaign id are stored before anything else runs, since the redraws
    // below read both: RushActivityList shows time left only when running() matches, and the head
    // adds the Effect of the running campaign.
    PlayerDataMgr::SetSchoolActivityCountDown(id, durationSeconds(row), -1);
    g->CurrentActivituId = id;
    g->CheckActivityTimeDowm();
    RushActivityList(id);
    newSpawnInterval();
    RushHeadSlider();
    activityId = id;
    isTimeDown = true;
    return true;
}

void AdmissionPanel::Update() {
    if (!isTimeDown) return;
    // Frame time only paces the refresh to about once a second. The time left comes from
    // PlayerDataMgr, so dropping the remainder on reset causes no drift in the countdown shown.
    timeInterval += static_cast<float>(engine::Time::deltaTime());
    if (timeInterval < 1) return;
    timeInterval = 0;
    const auto* row = campaign(activityId);
    const int total = durationSeconds(row);
    const std::int64_t left = PlayerDataMgr::GetSchoolActivityCountDown(activityId, -1);
    auto* bar = widget<engine::Image>("BottomSliderValue_Img");
    // At the end the head is redrawn, so the percentage follows running() again, and the selection
    // returns to campaign 1.
    if (left <= 0) {
        engine::log::Info("##=>默认开启的活动：{}", running());
        if (bar) bar->fillAmount = 1;
        setText("BottomTimeValue_Text", GlobeFunction::ConvertTimeFormat(total));
        RushHeadSlider();
        RushBottoMoudle();
        RushActivityList(1);
        // Cleared after the redraw, because RushActivityList would switch it back on if campaign 1
        // still counted as running.
        isTimeDown = false;
        return;
    }
    setText("BottomTimeValue_Text", GlobeFunction::ConvertTimeFormat(left));
    if (bar) bar->fillAmount = static_cast<float>(left) / static_cast<float>(total);
}

// Ignores the event's arguments and reads balances again, so affordability is judged on stored
// gold. The function member is empty until a campaign has been selected, and calling an empty
// std::function throws, hence the test.
void AdmissionPanel::HandleGoldChange_AdmissionPanel(std::string_view, const BigInteger&) {
    RushHeadMoudle();
    RushBottoMoudle();
    if (running() == 0 && RushActivityBtnStatue) RushActivityBtnStatue();
}

engine::Transform* AdmissionPanel::Guide_GetBtnTran() const {
    engine::GameObject* o = obj("AdMissionUpgrade_Btn");
    return o ? &o->transform() : nullptr;
}

// Reports the price from the last RushHeadSlider; it is 0 before the first one or when the grade
// has no table row.
BigInteger AdmissionPanel::Guide_NeedUpGold() const {
    return institute ? BigInteger(institute->NeedGold) : BigInteger(0);
}

void AdmissionDescPanel::Awake() {
    onClick("close_btn", [this] {
        ui::MusicMgr::Play("return");
        gameObject().SetActive(false);
    });
    setText("Head_Text", LanguageMgr::GetTranstion(42, 9));
    setText("HeadDesc_Text", LanguageMgr::GetTranstion(42, 10));
    setText("DowmDesc_Text", LanguageMgr::GetTranstion(42, 12));
    const auto& app = AppConst_Data::DataArray;
    const int values[5] = {app.PercentValue1, app.PercentValue2, app.PercentValue3, app.PercentValue4,
                           app.PercentValue5};
    // Bands pair with values and child texts by position. The first four print the value as
    // configured, in red, while the last puts a plus sign before it: 30 reads +30%.
    static constexpr const char* kBands[5] = {
        "0~20%:    {0}  <color=red>{1}%</color>", "21~40%:  {0}  <color=red>{1}%</color>",
        "41~60%:  {0}  <color=red>{1}%</color>", "61~80%:  {0}  <color=red>{1}%</color>",
        "81~100%: {0}  <color=green>+{1}%</color>"};
    const engine::GameObject* mid = obj("MidDesc_Text");
    // Requires exactly five child texts; with another number the bands are left as the layout has
    // them.
    if (!mid || mid->transform().childCount() != 5) return;
    for (int i = 0; i < 5; ++i)
        if (auto* t = mid->transform().GetChild(i)->gameObject().GetComponent<engine::Text>())
            t->SetText(fmt::format(fmt::runtime(kBands[i]), LanguageMgr::GetTranstion(42, 11), values[i]));
}

// ---- the reception panel ---------------------------------------------------------------------------------

void ReceptionPanel::Show(int entryType) {
    ui::UIMgr::ShowPanel<ReceptionPanel>(std::make_shared<ReceptionPanelData>(entryType));
}

void ReceptionPanel::OnInit() {
    SetBtnListener();
}

void ReceptionPanel::SetBtnListener() {
    // The two arrays share one order, which fixes the tab indexes used throughout: 0 build, 1
    // statistics, 2 admissions, 3 evaluation. A change here must be carried into OnShow and
    // Guide_GetAdmissionPanel.
    static constexpr const char* kButtons[4] = {"Build_Btn", "Data_Btn", "Recruit_Btn", "Evaluate_Btn"};
    static constexpr const char* kPanels[4] = {"ClassRoomBuildPanel_Obj", "DataPanel_Obj",
                                               "AdmissionPanel_Obj", "EvaluationPanel_Obj"};
    for (int i = 0; i < 4; ++i) {
        BtnArr[static_cast<std::size_t>(i)] = Obj(kButtons[i]);
        PanelArray[static_cast<std::size_t>(i)] = Obj(kPanels[i]);
        // Listeners are added without clearing old ones, so this must run once per panel; a second
        // run would make each tap act twice.
        if (auto* b = Widget<engine::Button>(kButtons[i]))
            b->onClick.AddListener([this, i] {
                ui::MusicMgr::Play("click");
                engine::log::Info("{} onClick!!!", kButtons[i]);
                ButtonClickEffect(i);
            });
    }
    if (engine::GameObject* evaluations = PanelArray[3])
        if (!evaluations->GetComponent<EvaluationPanel>()) evaluations->AddComponent<EvaluationPanel>();
    // The statistics tab is filled by a hook instead of a component, so the hook has to be set
    // before this panel initialises.
    if (engine::GameObject* stats = PanelArray[1])
        if (const auto& tab = Hooks().statisticsTab) tab(*stats);
    if (engine::GameObject* build = PanelArray[0]) {
        auto* tab = build->GetComponent<ClassRoomBuildPanel>();
        if (!tab) tab = build->AddComponent<ClassRoomBuildPanel>();
        // Collects each plot once, keeping the first id reported, until OnHide passes the list on.
        tab->onBuilt = [this](int plot, int id) {
            for (const auto& p : curUnlockRoomList)
                if (p.first == plot) return;
            curUnlockRoomList.emplace_back(plot, id);
        };
    }
    if (engine::GameObject* admissions = PanelArray[2])
        if (!admissions->GetComponent<AdmissionPanel>()) admissions->AddComponent<AdmissionPanel>();
    if (auto* b = Widget<engine::Button>("CloseBtn_Btn")) b->onClick.AddListener([this] { Close(); });
}

void ReceptionPanel::OnShow(const ui::UIDataPtr& d) {
    // Data of another type, or none, leaves the previous entry type in force; the default is made
    // only if there was none.
    if (auto r = std::dynamic_pointer_cast<ReceptionPanelData>(d)) data = r;
    if (!data) data = std::make_shared<ReceptionPanelData>();
    transform().SetAsFirstSibling();
    ui::EffectMgr::UpRoomEffIng = true;
    GetTableData();
    RushUIData();
    engine::GameObject* bar = BtnArr[0] && BtnArr[0]->transform().parent()
                                  ? &BtnArr[0]->transform().parent()->gameObject()
                                  : nullptr;
    // Entry type 2 opens admissions alone, without the tab bar. It returns before frist is set, so
    // if this was the first opening, the next ordinary one still starts on the build tab.
    if (data->EntryType == 2) {
        ui::SetActive(bar, false);
        ButtonClickEffect(2);
        return;
    }
    ui::SetActive(bar, true);
    if (!frist) {
        frist = true;
        // Later openings return to the tab shown last, including admissions reached through entry
        // type 2.
        ButtonClickEffect(0);
    } else if (shownTab >= 0) {
        ButtonClickEffect(shownTab);
    }
    ui::MusicMgr::Play("click");
}

void ReceptionPanel::GetTableData() {
    // Has to run before RushUIData, which takes the title from slot 1 and the four tab labels from
    // slots 2 to 5.
    for (int i = 0; i < 6; ++i) languageArr[static_cast<std::size_t>(i)] = LanguageMgr::GetTranstion(11, i);
}

void ReceptionPanel::RushUIData() {
    if (auto* t = Widget<engine::Text>("Title_Text")) t->SetText(languageArr[1]);
    static constexpr const char* kLabels[4] = {"Build_Text", "Data_Text", "Recruit_Text", "Evaluate_Text"};
    for (int i = 0; i < 4; ++i)
        if (auto* t = Widget<engine::Text>(kLabels[i]))
            t->SetText(languageArr[static_cast<std::size_t>(i) + 2]);
}

// Expects an index from 0 to 3. The chosen tab's button is disabled, so tapping it again does
// nothing.
void ReceptionPanel::ButtonClickEffect(int index) {
    auto sprite = [](const char* name) { return core::AssetMgr::Instance().LoadTexture("reception", name); };
    for (int i = 0; i < 4; ++i) {
        if (engine::GameObject* b = BtnArr[static_cast<std::size_t>(i)]) {
            if (auto* img = b->GetComponent<engine::Image>())
                img->sprite = sprite(i == index ? "college_button1" : "college_button2");
            if (auto* btn = b->GetComponent<engine::Button>()) btn->interactable = i != index;
        }
        // Hides the chosen panel too, before it is turned on below, so reselecting the same tab on
        // reopening also switches it off and on.
        ui::SetActive(PanelArray[static_cast<std::size_t>(i)], false);
    }
    ui::SetActive(PanelArray[static_cast<std::size_t>(index)], true);
    shownTab = index;
}

void ReceptionPanel::Close() {
    engine::log::Info("Close_Btn onClick!!!");
    ui::MusicMgr::Play("return");
    ui::UIMgr::HideUI<ReceptionPanel>();
    // Unloaded after hiding, since the tab buttons use these sprites while visible;
    // ButtonClickEffect requests them again at the next opening.
    core::AssetMgr::Instance().UnloadAsset("reception", false, true);
}

void ReceptionPanel::OnHide() {
    // Every way out hands over the classrooms the build tab opened, so each is revealed once.
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance()) effects->PlayRoomListEff(curUnlockRoomList);
    // Emptied even when there is no EffectMgr, so those rooms do not carry over to a later
    // closing.
    curUnlockRoomList.clear();
}

// Null until SetBtnListener has attached the component, so callers must check.
AdmissionPanel* ReceptionPanel::Guide_GetAdmissionPanel() const {
    return PanelArray[2] ? PanelArray[2]->GetComponent<AdmissionPanel>() : nullptr;
}

}  // namespace classrooms
