// The classroom upgrade panel: its four modules, the purchases, the arrows and the closing sequence.
#include "classrooms/ClassRoomUpgradePanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "classrooms/ClassRoomChecks.h"
#include "classrooms/ClassRoomDetailPanel.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomUpgradeCosts.h"
#include "classrooms/CourseSkillPanel.h"
#include "classrooms/MagicRelicPanel.h"
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/SaveMgr.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/FruitSkillMgr.h"
#include "save/PlayerDataMgr.h"
#include "services/TopUp.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AutoHide.h"
#include "ui/ButtonClick.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "ui/UIPanelManager.h"
#include "ui/UIParticlEffMgr.h"

namespace classrooms {

using core::GlobeFunction;
using save::BigInteger;
using save::PlayerDataMgr;

namespace {

// Shows one classroom's level, seats and study time, sells upgrades for gold and steps to the
// neighbouring rooms. A refresh has HandleUIData copy the save record and look up the table rows,
// then redraws the modules from those members, so nothing may read them before it has run. A
// purchase reloads the same way, checks, charges, changes the record through ClassRoomMgr and
// refreshes again. Flags on ClassRoomMgr make a refresh play an effect and are cleared there.
// EffectMgr keeps an entry per building with what changed, and closing the panel uses those
// entries to choose between the upgrade sequence and a plain hide.
constexpr const char* kGreen = "#739F38";
constexpr const char* kRed = "#ff0300";

std::string amount(const BigInteger& v) {
    return GlobeFunction::NumberExtension(v);
}

// Null when there is no effect manager or no entry, so callers test the result before counting on
// it. The lookup uses find because operator[] would insert an empty entry, which OnShow would then
// take for an existing one. The map keeps ownership of what is returned.
ui::UpgradeEff* pendingEff(int buildIndex) {
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    if (!effects) return nullptr;
    auto it = effects->upgradeEff.find(buildIndex);
    return it == effects->upgradeEff.end() ? nullptr : it->second.get();
}

void showByName(const std::string& name, ui::UIDataPtr data) {
    if (auto* m = ui::UIPanelManager::Current()) m->ShowUI(name, data);
}

ClassRoomMgr* manager() {
    return ClassRoomMgr::Instance();
}

// "1.5" rather than "1.50": the shortest text of a value rounded to two decimals.
std::string shortest(float v) {
    const double r = std::round(static_cast<double>(v) * 100) / 100;
    // Two fixed decimals guarantee a point in the text, so the loop can strip only zeros of the
    // fraction: 10 becomes "10.00", then "10.", and the last step leaves "10".
    std::string s = fmt::format("{:.2f}", r);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

// ---- widgets ---------------------------------------------------------------------------------------------

engine::Text* ClassRoomUpgradePanel::text(const char* name) const {
    return Widget<engine::Text>(name);
}

engine::Button* ClassRoomUpgradePanel::button(const char* name) const {
    return Widget<engine::Button>(name);
}

// A missing widget is skipped silently, as in setInteractable, so a mistyped name shows up only as
// a label that never changes.
void ClassRoomUpgradePanel::setText(const char* name, const std::string& value) const {
    if (engine::Text* t = text(name)) t->SetText(value);
}

void ClassRoomUpgradePanel::show(const char* name, bool on) const {
    ui::SetActive(Obj(name), on);
}

void ClassRoomUpgradePanel::setInteractable(const char* name, bool on) const {
    if (engine::Button* b = button(name)) b->interactable = on;
}

void ClassRoomUpgradePanel::playParticle(engine::GameObject* effect, engine::Transform* parent,
                                         glm::vec3 local) {
    ui::UIParticlEffMgr::PlayLent(effect, parent, local);
}

// ---- show and hide ---------------------------------------------------------------------------------------

void ClassRoomUpgradePanel::Show(int buildIndex, int classRoomID) {
    ui::UIMgr::ShowPanel<ClassRoomUpgradePanel>(
        std::make_shared<ClassRoomUpgradePanelData>(buildIndex, classRoomID));
}

void ClassRoomUpgradePanel::OnInit() {
    // Listeners are added here and not replaced, so this wiring must run once per panel; a second
    // run would make one tap buy twice.
    auto wire = [this](const char* name, std::function<void()> action) {
        if (engine::Button* b = button(name)) b->onClick.AddListener(std::move(action));
    };
    wire("CloseBtn_Btn", [this] { Close(); });
    wire("ClassUpGrade_Btn", [this] { BuyLevel(); });
    wire("SitUpGrade_Btn", [this] { BuySeat(); });
    wire("StudyTimeUpGrade_Btn", [this] { BuyStudyTime(); });
    // Shared by the icon and the detail button. The building and classroom are read at the tap,
    // not at wiring time, because OnShow can swap the panel data later.
    auto detail = [this] {
        ui::MusicMgr::Play("click");
        showByName("ClassRoomDetailPanel",
                   std::make_shared<ClassRoomDetailPanelData>(buildIndex(), classRoomID()));
    };
    wire("Icon_Img", detail);
    wire("ClassDetail_Btn", detail);
    wire("MagicRelic_Btn", [this] {
        ui::MusicMgr::Play("click");
        showByName("MagicRelicPanel", std::make_shared<MagicRelicPanelData>(classRoomID()));
    });
    wire("AnimClick_Btn", [this] { AnimClick(); });
    if (engine::Transform* first = Child("SkillItem1_Btn"); first && first->parent()) {
        engine::Transform* strip = first->parent();
        // The child's position in the strip is the skill's index, both in OpenSkillTuple and in
        // the data handed to CourseSkillPanel, so the order of the first four children matters.
        for (int i = 0; i < 4 && i < strip->childCount(); ++i)
            if (auto* b = strip->GetChild(i)->gameObject().GetComponent<engine::Button>())
                b->onClick.AddListener([this, i] {
                    // The size is tested before the flag is read, as the saved list may be shorter
                    // than the strip. A skill that is not open ignores the tap without a sound.
                    if (m_classRoomSave.OpenSkillTuple.size() <= static_cast<std::size_t>(i) ||
                        !m_classRoomSave.OpenSkillTuple[static_cast<std::size_t>(i)])
                        return;
                    ui::MusicMgr::Play("click");
                    showByName("CourseSkillPanel", std::make_shared<CourseSkillPanelData>(classRoomID(), i));
                });
    }
    if (engine::GameObject* o = Obj("ClassUpGrade_Btn")) {
        // A ButtonClick already on the button is reused, and one is added only if there is none.
        // It is kept because RushAdvanMoudle resets it at the maximum level.
        levelHold_ = o->GetComponent<ui::ButtonClick>();
        if (!levelHold_) levelHold_ = o->AddComponent<ui::ButtonClick>();
    }
    auto topUp = [this](const char* name) -> engine::Component* {
        engine::GameObject* o = Obj(name);
        if (!o) return nullptr;
        return services::TopUpOn(o, true);
    };
    MakeFullBtn1_UpSit = topUp("MakeFullBtn1_UpSit");
    MakeFullBtn3_UpRoomLev = topUp("MakeFullBtn3_UpRoomLev");
    // Child order fixes the index of each mark: RushTimeMoudle addresses TimeIconDi by quarter,
    // with 3 as the end of the track.
    if (engine::Transform* marks = Child("TimeIcon_Trans"))
        for (int i = 0; i < marks->childCount() && i < 4; ++i)
            TimeIconDi.push_back(&marks->GetChild(i)->gameObject());
    if (engine::Transform* grid = Child("SitLayout_Trans"))
        gridLayout = grid->gameObject().GetComponent<engine::GridLayoutGroup>();
}

void ClassRoomUpgradePanel::OnShow(const ui::UIDataPtr& data) {
    // Data that is null or of another type leaves the data of the previous show in place, and a
    // default object fills in when there was none. mPanelData is therefore set for everything that
    // follows.
    if (auto d = std::dynamic_pointer_cast<ClassRoomUpgradePanelData>(data)) mPanelData = d;
    if (!mPanelData) mPanelData = std::make_shared<ClassRoomUpgradePanelData>();
    // Comes first because it loads m_classRoomSave, from which the pending entry further down
    // takes its starting level.
    RefreshUIData();
    CheckUpdateSkillMoudle();
    RushSkillMoudle();
    // Puts the skill animation's widgets back to their starting state: texts scaled to nothing,
    // the card at its place and full size, the click layer hidden. It is stored in a member so
    // that the reset can be run again later, and called once below for this show.
    RushSkillState = [this] {
        show("SkillAnimShadow_Img", false);
        show("CourseSkill_Img", false);
        for (const char* n :
             {"SkillName_Text", "SkillDesc_Text", "LearnSkill_Text", "SkillCome_Text", "Skill2Desc_Text"})
            if (engine::Transform* t = Child(n)) t->SetLocalScale(glm::vec3(0));
        if (engine::GameObject* card = Obj("CourseSkillAnim_Obj")) {
            if (auto* rt = card->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 45});
            card->transform().SetLocalScale(glm::vec3(1));
        }
        show("AnimClick_Img", false);
        // The click layer's alpha is brought back to 1 over half a second, starting from whatever
        // value it was left at.
        if (auto* group = Widget<engine::CanvasGroup>("AnimClick_Img"))
            engine::tween::Virtual(group->alpha, 1.0f, 0.5, [group](float a) {
                group->alpha = a;
            }).SetTarget(&gameObject());
    };
    RushSkillState();
    // An entry is created only if the building has none. Coming back to a room by the arrows thus
    // keeps the old level of the first visit: entering at 12 and buying two levels leaves 12 and
    // 14, however often the panel is shown in between.
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance();
        effects && !effects->upgradeEff.contains(buildIndex())) {
        auto eff = std::make_shared<ui::UpgradeEff>();
        eff->Init();
        // Equal levels mean no change. Close compares the two, and the purchases raise only
        // newLevel.
        eff->oldLevel = eff->newLevel = m_classRoomSave.classRoomLev;
        eff->buildId = buildIndex();
        eff->effid = ui::Eff_Id::CamTo_ClassRoom;
        eff->roomId = classRoomID();
        effects->upgradeEff[buildIndex()] = eff;
    }
}

void ClassRoomUpgradePanel::OnHide() {
    // Any value below -10 stops Update from counting, so a hidden panel no longer refreshes
    // itself. The next RefreshUIData sets the timer to -1 and starts it again.
    timeInterval = -100;
    core::AssetMgr::Instance().UnloadAsset("classname", false, true);
    if (isUnloadSkill) core::AssetMgr::Instance().UnloadAsset("courseskill", false, true);
    if (isUnloadMagic) core::AssetMgr::Instance().UnloadAsset("magicrelic", false, true);
    // Cleared only once released: the icons of the first show come from those bundles too.
    isUnloadSkill = isUnloadMagic = false;
    // Forgetting the name makes the next show load the icon again. Otherwise RushAdvanMoudle would
    // see the same picture name and skip the load, although its bundle was released above.
    stageTexture_.clear();
}

void ClassRoomUpgradePanel::Update() {
    // The timer runs from -1 up to 1, which gives a refresh about every two seconds while the
    // panel is shown. This keeps the buttons in step with gold that changes elsewhere.
    if (timeInterval < -10) return;
    timeInterval += static_cast<float>(engine::Time::deltaTime());
    if (timeInterval >= 1) RefreshUIData();
}

// ---- refresh ---------------------------------------------------------------------------------------------

void ClassRoomUpgradePanel::RefreshUIData() {
    timeInterval = -1;
    // Has to precede the four modules, since they draw from the members it fills.
    HandleUIData();
    RushAdvanMoudle();
    RushSitMoudle();
    RushTimeMoudle();
    RushBottomMoudle();
}

void ClassRoomUpgradePanel::HandleUIData() {
    // This is a copy, and a building without a record gets a default one. Changes made through
    // ClassRoomMgr become visible in m_classRoomSave only after the next call, and writing to the
    // copy would not reach the save.
    const save::ClassRoomSave* record = PlayerDataMgr::GetClassRoomData(buildIndex());
    m_classRoomSave = record ? *record : save::ClassRoomSave{};
    gradle = m_classRoomSave.classRoomLev;
    // Ten levels make a stage: 0 to 9 is stage 1 and 50 is stage 6. Level 100 would give 11 and is
    // held at 10.
    stage = std::clamp(gradle / 10 + 1, 1, 10);
    m_roomBasicData = ClassRoomBasic_DataBase::GetPropertyByID(classRoomID(), -1);
    m_roomStageData = PlayerDataMgr::GetClassRoomStage_DataByIndex(classRoomID(), gradle);
    m_roomSeatData = ClassRoomSeat_DataBase::GetPropertyByID(classRoomID(), -1);
    m_roomStudyData = ClassRoomStudyTime_DataBase::GetPropertyByID(classRoomID(), -1);
    nowStudyTimeLevel = m_classRoomSave.classRoomServerTimeLev;
}

// Besides returning the price this changes the button: at a level ending in 9 it writes the
// breakthrough label over the normal one. Callers that set the label themselves must do so before
// the call.
BigInteger ClassRoomUpgradePanel::UpgradeCost() {
    if (gradle % 10 == 9) setText("ClassUpgradeName_Text", LanguageMgr::GetTranstion(1, 7));
    const auto ramp = ClassRoomRamp(classRoomID(), gradle);
    return ramp ? LevelCost(*ramp, gradle) : BigInteger(0);
}

// Stars are asked for only at a breakthrough. Level 19 needs its stage's StageNeedStar, while
// level 20 needs 0, so the same comparison can be used at every level.
int ClassRoomUpgradePanel::starNeed() const {
    return gradle % 10 == 9 && m_roomStageData ? m_roomStageData->StageNeedStar : 0;
}

void ClassRoomUpgradePanel::RushAdvanMoudle() {
    const bool max = ClassRoomMgr::IsClassRoomMaxLevel(gradle);
    // The hold state is reset before the button is hidden, as the press that bought the last level
    // may still be held down.
    if (max && levelHold_) levelHold_->ResetPointState();
    show("ClassUpGrade_Btn", !max);
    show("UpMax_Btn", max);
    if (engine::Transform* rate = Child("NextStageRate_Text"); rate && rate->parent())
        rate->parent()->gameObject().SetActive(!max);
    show("StarGroup_Obj", !max);
    checkSkillTrigger();
    if (m_roomStageData && m_roomStageData->TextureName && *m_roomStageData->TextureName != stageTexture_) {
        // Loaded once per picture: each load takes a reference on the bundle.
        stageTexture_ = *m_roomStageData->TextureName;
        if (auto* img = Widget<engine::Image>("Icon_Img"))
            img->sprite = core::AssetMgr::Instance().LoadTexture("classname", stageTexture_);
    }
    // A refresh comes every two seconds, so the flag is cleared once the effect has been handled;
    // left set, it would replay the effect each time.
    if (ClassRoomMgr* mgr = manager(); mgr && mgr->IsChangeCourseIcon) {
        engine::log::Info("##Grade=>{}", gradle);
        if (ui::UIParticlEffMgr* fx = ui::UIParticlEffMgr::Instance())
            playParticle(fx->CourseIconEff, Child("CoursePaticle_Trans"), glm::vec3(0));
        mgr->IsChangeCourseIcon = false;
    }
    setText("Title_Text", m_roomBasicData ? LanguageMgr::GetTranstion(m_roomBasicData->ClassNameID) : "");
    setText("ClassStageName_Text",
            m_roomStageData ? LanguageMgr::GetTranstion(m_roomStageData->StageNameID) : "");
    setText("ClassStageDesc_Text",
            m_roomStageData ? LanguageMgr::GetTranstion(m_roomStageData->StageDescID) : "");
    setText("TuitionFeeName_Text", LanguageMgr::GetTranstion(36, 1));
    setText("TuitionFee_Text",
            amount(living::FruitSkillMgr::Instance().GetClassRoomRevenue(buildIndex(), classRoomID())));
    // Stage 6 starts at level 50; below that the name of the rate is hidden.
    if (stage >= 6 && m_roomStageData) {
        show("SuccessRateName_Text", true);
        setText("SuccessRateName_Text", LanguageMgr::GetTranstion(36, 3));
        float bonus = 0;
        // The call fills in bonus, which is why it is set to 0 first and tested afterwards.
        const float prob = living::FruitSkillMgr::Instance().GetStudyProb(
            static_cast<float>(m_roomStageData->StudySucRate), classRoomID(), bonus);
        std::string line = fmt::format("{:.1f}%", prob);
        if (bonus > 0) {
            const engine::Text* t = text("SuccessRate_Text");
            // The bonus is written five points smaller than the label's own font size; without a
            // label the base is 30, giving 25.
            line += fmt::format("<size={0}><color={1}>(+{2:.1f}%)</color></size>", (t ? t->fontSize : 30) - 5,
                                kGreen, bonus);
        }
        setText("SuccessRate_Text", line);
    } else {
        show("SuccessRateName_Text", false);
    }
    setText("NextStage_Text", LanguageMgr::GetTranstion(36, 2));
    setText("ClassUpgradeName_Text", LanguageMgr::GetTranstion(1, 3));
    for (const char* n : {"NextStage_Text", "GoldIcon_Img", "NextStageRate_Text"}) show(n, true);
    setText("NextStageRate_Text", m_roomStageData ? "+" + amount(m_roomStageData->PromoteTuition) : "");
    // Follows the normal label set above, because UpgradeCost may replace it. In the other order a
    // breakthrough would show the ordinary wording.
    const BigInteger cost = UpgradeCost();
    setText("ClassUpgradeCost_Text", amount(cost));
    // Read back from the widget so that the top-up button gets whichever label UpgradeCost left
    // there.
    const std::string label = text("ClassUpgradeName_Text") ? text("ClassUpgradeName_Text")->text() : "";
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    const bool goldOk = gold >= cost;
    const int need = starNeed();
    const bool starsOk = PlayerDataMgr::GetSchoolStar(-1) >= need;
    // This notice answers to gold alone. A lack of stars also locks the upgrade button, but is
    // shown by StarShort_Img further down.
    show("ClassRequieGold_Btn", !goldOk);
    setInteractable("ClassUpGrade_Btn", goldOk && starsOk);
    // Only a breakthrough with its stars is topped up.
    services::RefreshTopUp(MakeFullBtn3_UpRoomLev, button("ClassUpGrade_Btn"), label, cost,
                           !max && gradle % 10 == 9 && starsOk);
    UpdateLvProgram();
    // The star group was switched on above for every level under the maximum. Here it stays only
    // for a breakthrough that needs at least one star, and is hidden in the other cases.
    if (!max && gradle % 10 == 9) {
        engine::log::Info("##gradle:{0},star:{1}", gradle, need);
        if (need < 1) {
            show("StarGroup_Obj", false);
        } else {
            setText("NeedStar_Text", fmt::format("<color={0}>{1}</color>", starsOk ? kGreen : kRed, need));
            show("StarShort_Img", !starsOk);
        }
    } else {
        show("StarGroup_Obj", false);
    }
}

void ClassRoomUpgradePanel::UpdateLvProgram() {
    setText("ClassRoomLv_Text", fmt::format("LV {}", gradle));
    // Progress is counted inside the stage. Level 37 fills 0.7 of the bar and puts the marker at x
    // = 0.7 × 370 - 180 = 79.
    const float fill = static_cast<float>(gradle % 10) / 10.0f;
    // Level 100 leaves a remainder of 0, which would draw an empty bar, so levels from 100 on are
    // drawn full.
    if (auto* img = Widget<engine::Image>("LvProgramFill_img")) img->fillAmount = gradle >= 100 ? 1.0f : fill;
    const glm::vec3 at(fill * 370 - 180, 0, 0);
    if (engine::Transform* marker = Child("LvProgramPaticle_Obj")) marker->SetLocalPosition(at);
    ClassRoomMgr* mgr = manager();
    // An ordinary refresh ends here with the bar already up to date. The splash and particles
    // below run only when the flag is set, and clearing it at the end keeps them from repeating.
    if (!mgr || !mgr->IsUpgradeCourse) return;
    if (engine::GameObject* splash = Obj("ProgramFillSplash")) {
        splash->transform().SetLocalPosition(at);
        if (auto* hide = splash->GetComponent<ui::AutoHide>()) hide->OnShow();
    }
    if (ui::UIParticlEffMgr* fx = ui::UIParticlEffMgr::Instance())
        playParticle(fx->SliderEff2, Child("LvProgramPaticle_Obj"), glm::vec3(0));
    mgr->IsUpgradeCourse = false;
}

void ClassRoomUpgradePanel::RushSitMoudle() {
    const int seats = m_classRoomSave.unLockSitCount;
    // A single seat takes its own wording, text 5; other counts, 0 included, take text 4.
    setText("SitCount_Text", fmt::format("<size=44>{0}</size> <size=33>{1}</size>", seats,
                                         LanguageMgr::GetTranstion(36, seats == 1 ? 5 : 4)));
    setText("SitUpgradeName_Text", LanguageMgr::GetTranstion(1, 3));
    const int maxSeats = m_roomSeatData ? m_roomSeatData->MaxSitCount : 0;
    // The conditional produces a temporary optional, and binding it to a const reference keeps it
    // alive to the end of the function. With no seat row it is simply empty.
    const auto& costs = m_roomSeatData ? m_roomSeatData->UnlockCost : std::nullopt;
    // The number of unlocked seats is also the index of the next price: with 3 unlocked, the next
    // seat costs UnlockCost[3]. A price list shorter than MaxSitCount therefore ends the sale
    // early.
    const bool open = seats < maxSeats && costs && static_cast<std::size_t>(seats) < costs->size();
    show("SitUpGrade_Btn", open);
    show("SitUpMax_Btn", !open);
    if (open) {
        mUpSitCost = (*costs)[static_cast<std::size_t>(seats)];
        setText("SitUpgradeCost_Text", amount(mUpSitCost));
        const bool goldOk = mUpSitCost <= PlayerDataMgr::GetGold(-1);
        show("SitRequieGold_Btn", !goldOk);
        setInteractable("SitUpGrade_Btn", goldOk);
    }
    services::RefreshTopUp(MakeFullBtn1_UpSit, button("SitUpGrade_Btn"), LanguageMgr::GetTranstion(1, 3),
                           mUpSitCost, open);
    engine::Transform* layout = Child("SitLayout_Trans");
    engine::GameObject* templ = Obj("SitItem_Obj");
    if (!layout || !templ) return;
    // Seats are rebuilt on each refresh. Going backward means that removing a child cannot shift
    // those still to be visited. SitItem_Obj must not be a child of this layout, or it would be
    // destroyed along with them.
    for (int i = layout->childCount() - 1; i >= 0; --i) engine::Destroy(&layout->GetChild(i)->gameObject());
    if (gridLayout) {
        gridLayout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        // Nine seats still fit three columns; from ten on the grid has four and the layout moves
        // to its other position.
        gridLayout->constraintCount = maxSeats > 9 ? 4 : 3;
    }
    layout->SetLocalPosition(maxSeats > 9 ? layout4Vec : layout3Vec);
    for (int i = 0; i < maxSeats; ++i) {
        engine::GameObject* seat = engine::Instantiate(*templ, layout);
        // With 3 of 9 seats unlocked, seats 0 to 2 lose the cover and 3 to 8 keep it.
        if (engine::Transform* wait = seat->transform().Find("WaitOpen"))
            wait->gameObject().SetActive(i >= seats);
        seat->SetActive(true);
    }
}

void ClassRoomUpgradePanel::RushTimeMoudle() {
    if (!m_roomStudyData) return;
    const auto& row = *m_roomStudyData;
    const int level = nowStudyTimeLevel;
    // A track without an end gets 0, and the code below treats 0 as finished: full slider, all
    // marks lit, no purchase offered.
    studyLevelCount_ = StudyTimeLevelCount(row).value_or(0);
    const int n = studyLevelCount_;
    // Each level takes ReduceTime off, but never below LimitTime. With 10, 0.5 and 4 as study,
    // reduce and limit time, level 3 gives 8.5, and level 14 would give 3 and is held at 4.
    nowStudyTime = std::max(row.LimitTime, row.StudyTime - row.ReduceTime * static_cast<float>(level));
    if (auto* slider = Widget<engine::Image>("StudyTimeSlider_Img"))
        slider->fillAmount = n > 0 ? std::min(1.0f, static_cast<float>(level) / static_cast<float>(n)) : 1.0f;
    const std::vector<bool> marks = n > 0 ? StudyTimeMarks(level, n) : std::vector<bool>(4, true);
    for (std::size_t k = 0; k < TimeIconDi.size() && k < marks.size(); ++k)
        TimeIconDi[k]->SetActive(marks[k]);
    ClassRoomMgr* mgr = manager();
    if (mgr && mgr->IsUpgradeStudyTime) {
        // Cleared before the stars are paid below. If it stayed set, the next periodic refresh
        // would pay the same mark again.
        mgr->IsUpgradeStudyTime = false;
        ui::UIParticlEffMgr* fx = ui::UIParticlEffMgr::Instance();
        ui::UIParticlEffMgr::PlayDialSplash(
            Obj("StudyTimeSplash_Img"),
            glm::vec3(180, 180, n > 0 ? -360.0f / static_cast<float>(n) * static_cast<float>(level) : 0),
            fx ? fx->SliderEff : nullptr);
        const int reached = n > 0 ? StudyTimeMarkReached(level, n) : -1;
        if (reached >= 0 && m_roomBasicData) {
            // StudyTimeMarks lights a mark only after the level has passed it, so the one just
            // reached is switched on here.
            if (static_cast<std::size_t>(reached) < TimeIconDi.size())
                TimeIconDi[static_cast<std::size_t>(reached)]->SetActive(true);
            PlayerDataMgr::SetSchoolStar(m_roomBasicData->UpTimeAddStar, -1);
            // Only the end of the track, 3, can complete the classroom on the study-time side, so
            // the quarters before it skip the check.
            if (reached == 3 && CheckClassRoom()) CheckBuildRote();
        }
    }
    const float p = PlayerDataMgr::GetTeacherSkill_ClassRoomStudyTimeProb(classRoomID(), -1);
    // The teacher's figure is a percentage and changes only the displayed text: 8.5 with p = 10
    // shows 9.35. nowStudyTime itself stays unscaled.
    const float shown = nowStudyTime * (1 + p * 0.01f);
    setText("StudyTime_Text", shortest(shown) + LanguageMgr::GetTranstion(1, 20));
    setText("StudyTimeUpgradeName_Text", LanguageMgr::GetTranstion(1, 3));
    mUpStudyTimeCost = StudyTimeCost(row, level, PlayerDataMgr::GetGameChaperId());
    setText("StudyTimeUpgradeCost_Text", amount(mUpStudyTimeCost));
    const bool goldOk = mUpStudyTimeCost <= PlayerDataMgr::GetGold(-1);
    show("StudyTimeRequieGold_Btn", !goldOk);
    setInteractable("StudyTimeUpGrade_Btn", goldOk);
    // Offered up to the track's last level and no further, whatever a teacher's bonus shows.
    const bool max = n <= 0 || level >= n;
    show("StudyTimeUpGrade_Btn", !max);
    show("StudyTimeMax_Btn", max);
}

void ClassRoomUpgradePanel::RushBottomMoudle() {
    setText("SwitchShop_Text", LanguageMgr::GetTranstion(1, 22));
    // Holds the index of the open room met last and is the limit of the right arrow, so it relies
    // on the list running in ascending order. It stays 0 when no room is open.
    int last = 0;
    if (auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1))
        for (auto& [index, room] : *rooms)
            if (room.roomState == save::RoomState::Open) last = index;
    auto arrow = [this](const char* name) -> engine::Button* {
        engine::GameObject* o = Obj(name);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    };
    if (engine::Button* left = arrow("LeftArrow_Obj")) {
        left->interactable = buildIndex() != 1;
        // This runs on every refresh, so the earlier listeners must go first; otherwise they would
        // pile up and one tap would switch rooms several times.
        left->onClick.RemoveAllListeners();
        left->onClick.AddListener([this] {
            ui::MusicMgr::Play("click");
            engine::log::Info("/////左切{}", buildIndex());
            switchTo(-1);
        });
    }
    if (engine::Button* right = arrow("RightArrow_Obj")) {
        right->interactable = buildIndex() != last;
        right->onClick.RemoveAllListeners();
        right->onClick.AddListener([this] {
            ui::MusicMgr::Play("click");
            engine::log::Info("/////右切{}", buildIndex());
            switchTo(1);
        });
    }
}

void ClassRoomUpgradePanel::switchTo(int step) {
    // Taken by value now, because the search runs in a callback after the hide, and it must start
    // from the room the player was leaving. The inner callback does not capture the panel.
    const int from = buildIndex();
    ui::UIMgr::HideUI<ClassRoomUpgradePanel>([this, from, step] {
        HideCompleteCallBack = [from, step] {
            auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1);
            if (!rooms) return;
            // Rooms still waiting to open are stepped over: going right from 2 with 3 waiting
            // shows 4. The condition only bounds the walk to the left; to the right it ends at the
            // first index not in the list.
            for (int s = from + step; s >= 1; s += step) {
                auto it = rooms->find(s);
                if (it == rooms->end()) return;
                if (it->second.roomState == save::RoomState::WaitOpen) continue;
                return Show(s, it->second.classRoomID);
            }
        };
    });
}

// ---- purchases -------------------------------------------------------------------------------------------

bool ClassRoomUpgradePanel::BuyLevel() {
    ui::MusicMgr::Play("upgradebtn");
    // Must come before the price and the star need, since both work from gradle and the stage row
    // loaded here.
    HandleUIData();
    // Checked again at the tap: the last refresh may be two seconds old.
    const BigInteger cost = UpgradeCost();
    if (ClassRoomMgr::IsClassRoomMaxLevel(gradle) || cost > PlayerDataMgr::GetGold(-1) ||
        PlayerDataMgr::GetSchoolStar(-1) < starNeed() || !manager()) {
        RefreshUIData();
        return false;
    }
    // SetGold takes a change, not a new total, hence the minus sign. The cost was fixed before the
    // upgrade, so the player pays the price of the level being left.
    PlayerDataMgr::SetGold(-cost, -1);
    manager()->UpgradeClassRoom(buildIndex(), classRoomID());
    if (ui::UpgradeEff* eff = pendingEff(buildIndex())) {
        ++eff->newLevel;
        // The entry started from the saved level, so a value above 99 means that level 100 has
        // been reached. Only then is it worth asking whether the whole classroom is complete.
        if (eff->newLevel > 99 && CheckClassRoom()) CheckBuildRote();
    }
    RefreshUIData();
    return true;
}

bool ClassRoomUpgradePanel::BuySeat() {
    ui::MusicMgr::Play("upgradebtn");
    HandleUIData();
    const int seats = m_classRoomSave.unLockSitCount;
    const auto* seat = m_roomSeatData;
    // The same conditions as for showing the seat button, tested again at the tap. Their order
    // matters: the row and its price list must exist before the count is compared with the list's
    // size and used as an index.
    if (!seat || !seat->UnlockCost || seats >= seat->MaxSitCount ||
        static_cast<std::size_t>(seats) >= seat->UnlockCost->size() || !manager()) {
        RefreshUIData();
        return false;
    }
    const BigInteger cost = (*seat->UnlockCost)[static_cast<std::size_t>(seats)];
    if (cost > PlayerDataMgr::GetGold(-1)) {
        RefreshUIData();
        return false;
    }
    // Recorded for Close, which plays the upgrade sequence when a chair was added. It comes after
    // the last check, so a refused purchase leaves no trace in the entry.
    if (ui::UpgradeEff* eff = pendingEff(buildIndex())) {
        eff->isUpChair = true;
        ++eff->UpChairCount;
    }
    PlayerDataMgr::SetGold(-cost, -1);
    manager()->UnlockClassRoomSit(buildIndex(), classRoomID());
    RefreshUIData();
    // The refresh has just reloaded the record, so this reads the new count, while the local seats
    // still holds the old one: buying the ninth of nine seats gives 9 here against 8 there.
    if (m_classRoomSave.unLockSitCount >= seat->MaxSitCount && CheckClassRoom()) CheckBuildRote();
    return true;
}

bool ClassRoomUpgradePanel::BuyStudyTime() {
    ui::MusicMgr::Play("upgradebtn");
    HandleUIData();
    if (!m_roomStudyData || !manager()) return false;
    const int n = StudyTimeLevelCount(*m_roomStudyData).value_or(0);
    // Worked out before the level is raised, as the price depends on the current level.
    const BigInteger cost =
        StudyTimeCost(*m_roomStudyData, nowStudyTimeLevel, PlayerDataMgr::GetGameChaperId());
    if (nowStudyTimeLevel >= n || cost > PlayerDataMgr::GetGold(-1)) {
        RefreshUIData();
        return false;
    }
    manager()->UpgradeStudyTime(buildIndex(), 1);
    PlayerDataMgr::SetGold(-cost, -1);
    // Comes after both the new level and the charge, so the module draws from the final state.
    // Stars for a quarter mark are paid within this refresh, in RushTimeMoudle.
    RefreshUIData();
    return true;
}

void ClassRoomUpgradePanel::Close() {
    ui::MusicMgr::Play("return");
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    // A change in any building counts, not just in the one shown, because the arrows may have led
    // through several classrooms before closing.
    bool changed = false;
    if (effects)
        for (auto& [index, eff] : effects->upgradeEff)
            if (eff && (eff->isUpChair || eff->oldLevel != eff->newLevel || eff->magicRelic)) changed = true;
    if (!changed) {
        // With nothing to play, the entries are dropped, so the next show starts from the levels
        // saved by then.
        if (effects) effects->ClearUpgradeEffDic();
        ui::UIMgr::HideUI<ClassRoomUpgradePanel>();
        return;
    }
    if (auto* m = ui::UIPanelManager::Current(); m && m->GetShowingUIDicIsHavePanel("ReceptionPanel"))
        m->HideUI("ReceptionPanel", nullptr);
    // No null test is needed here: changed can become true only inside the loop that runs when
    // effects exists.
    effects->ClassRoomUpgradeEff();
    ui::UIMgr::HideUI<ClassRoomUpgradePanel>();
    if (core::SaveMgr* save = core::SaveMgr::Instance()) save->UIPanelUpgradeSave();
    // The hook may be unset, so it is tested before the call.
    if (auto& hook = PlayerDataMgr::Hooks().RecZeriviziRender) hook();
}

// ---- tutorial and tasks ----------------------------------------------------------------------------------

void ClassRoomUpgradePanel::UpgradeClassRoom_Guide() {
    engine::log::Info("点击升级教室1");
    ui::MusicMgr::Play("upgradebtn");
    // The tutorial's version of BuyLevel: no check of gold, stars or maximum level and no charge,
    // so the step cannot be refused for lack of money. The pending entry is raised as in a
    // purchase, which lets the closing sequence play.
    if (manager()) manager()->UpgradeClassRoom(buildIndex(), classRoomID());
    if (ui::UpgradeEff* eff = pendingEff(buildIndex())) ++eff->newLevel;
    RefreshUIData();
}

// The tutorial's seat step, with the same bookkeeping as BuySeat but without its limit and price
// checks, and without taking gold.
void ClassRoomUpgradePanel::UpgradeSit_Guide() {
    ui::MusicMgr::Play("upgradebtn");
    if (ui::UpgradeEff* eff = pendingEff(buildIndex())) {
        eff->isUpChair = true;
        ++eff->UpChairCount;
    }
    if (manager()) manager()->UnlockClassRoomSit(buildIndex(), classRoomID());
    RefreshUIData();
}

// Chooses between sequence and plain hide as Close does, but on fewer grounds and with less work:
// a magic relic change alone does not count, and this path neither saves, nor calls the render
// hook, nor hides the reception panel.
void ClassRoomUpgradePanel::ClooseUI_Guide() {
    ui::MusicMgr::Play("return");
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    bool changed = false;
    if (effects)
        for (auto& [index, eff] : effects->upgradeEff)
            if (eff && (eff->isUpChair || eff->oldLevel != eff->newLevel)) changed = true;
    if (effects) changed ? effects->ClassRoomUpgradeEff() : effects->ClearUpgradeEffDic();
    ui::UIMgr::HideUI<ClassRoomUpgradePanel>();
}

// The numbers follow the tutorial's course: level button, seat button, close button. Any other
// number gives null, which the caller has to expect.
engine::Transform* ClassRoomUpgradePanel::GetGuideHandPos(int which) {
    switch (which) {
        case 1:
            return Child("ClassUpGrade_Btn");
        case 2:
            return Child("SitUpGrade_Btn");
        case 3:
            return Child("CloseBtn_Btn");
        default:
            return nullptr;
    }
}

// Task guidance only leaves a log line here, as does the finish message below; neither changes the
// panel.
void ClassRoomUpgradePanel::HandleTaskAction() {
    engine::log::Info("教室升级界面的任务引导");
}

void ClassRoomUpgradePanel::WhenTaskFinish(int) {
    engine::log::Info("教室升级界面收到任务完成消息");
}

}  // namespace classrooms
