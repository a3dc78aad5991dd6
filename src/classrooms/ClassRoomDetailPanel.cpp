// The classroom detail sheet's figures and stage rows.
#include "classrooms/ClassRoomDetailPanel.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/FruitSkillMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace classrooms {

using core::GlobeFunction;
using save::BigInteger;
using save::PlayerDataMgr;

namespace {

std::string amount(const BigInteger& v) {
    return GlobeFunction::NumberExtension(v);
}

// Each room owns ten consecutive rows, so room 3 with k 4 reads index 24. k must stay within 0 to
// 9, or the index lands outside the room's rows; callers must handle a null result.
const ClassRoomStage_PropertyBase* stageRow(int classRoomID, int k) {
    return ClassRoomStage_DataBase::GetPropertyByIndex((classRoomID - 1) * 10 + k, -1);
}

}  // namespace

int CourseBonus(const save::ClassRoomSave& room, const ClassRoomBasic_PropertyBase& basic) {
    // Rates add up per wizard, and the best single sum counts, not the total. Courses of 5 and 3
    // for one wizard and 6 for another give 8; with none opened the result is 0.
    std::map<int, int> byWizard;
    for (std::size_t i = 0; i < 4 && i < room.OpenSkillTuple.size(); ++i) {
        // Slot i of the opened flags matches entry i of UnlockSkill, so a course counts when its
        // flag is set and the table has that entry.
        if (!room.OpenSkillTuple[i] || !basic.UnlockSkill || i >= basic.UnlockSkill->size()) continue;
        if (const auto* skill = SkillCourse_DataBase::GetPropertyByID((*basic.UnlockSkill)[i], -1))
            byWizard[skill->AddWizardID] += skill->AddSuccRate;
    }
    int best = 0;
    for (const auto& [wizard, sum] : byWizard) best = std::max(best, sum);
    return best;
}

StageRowFigures StageRow(int classRoomID, int k, int stage, const ClassRoomBasic_PropertyBase& basic) {
    StageRowFigures f;
    const auto* row = stageRow(classRoomID, k);
    const auto* before = k > 0 ? stageRow(classRoomID, k - 1) : nullptr;
    // The rise is the drop in success rate from the row before, with 100 ahead of the first row:
    // rates 95 then 88 give 5 and 7. A missing earlier row also counts as 100.
    const int previous = k == 0 ? 100 : (before ? before->StudySucRate : 100);
    f.difficultyRise = row ? previous - row->StudySucRate : 0;
    // The last row stands for trigger 100, the others for ten times k: k 3 looks for 30, k 9 for
    // 100.
    const int t = k == 9 ? 100 : 10 * k;
    if (basic.TriggerSkillStage && basic.UnlockSkill) {
        const auto& stages = *basic.TriggerSkillStage;
        auto it = std::find(stages.begin(), stages.end(), t);
        // The position found in TriggerSkillStage is also used in UnlockSkill, so the two lists
        // must keep the same order.
        const auto pos = static_cast<std::size_t>(it - stages.begin());
        if (it != stages.end() && pos < basic.UnlockSkill->size())
            if (const auto* skill = SkillCourse_DataBase::GetPropertyByID((*basic.UnlockSkill)[pos], -1))
                f.courseRate = skill->AddSuccRate;
    }
    f.reached = k < stage;
    return f;
}

void ClassRoomDetailPanel::setText(const char* name, const std::string& value) const {
    if (auto* t = Widget<engine::Text>(name)) t->SetText(value);
}

void ClassRoomDetailPanel::OnInit() {
    if (auto* b = Widget<engine::Button>("DetailClose_Btn"))
        b->onClick.AddListener([] {
            ui::MusicMgr::Play("return");
            ui::UIMgr::HideUI<ClassRoomDetailPanel>();
        });
    // The background closes the sheet through the close button's click, so whatever that button
    // does on closing happens here too.
    if (auto* b = Widget<engine::Button>("BgCloseBtn"))
        b->onClick.AddListener([this] {
            ui::MusicMgr::Play("return");
            if (auto* close = Widget<engine::Button>("DetailClose_Btn")) close->onClick.Invoke();
        });
}

void ClassRoomDetailPanel::OnShow(const ui::UIDataPtr& data) {
    // Null data or data of another type keeps that of the last showing; if there is none yet, a
    // default object is made, so mPanelData can be used from here on.
    if (auto d = std::dynamic_pointer_cast<ClassRoomDetailPanelData>(data)) mPanelData = d;
    if (!mPanelData) mPanelData = std::make_shared<ClassRoomDetailPanelData>();
    const save::ClassRoomSave* record = PlayerDataMgr::GetClassRoomData(mPanelData->m_buildIndex);
    m_roomBasicData = ClassRoomBasic_DataBase::GetPropertyByID(mPanelData->m_classRoomID, -1);
    // Both layout methods dereference m_roomBasicData, so nothing is drawn without it.
    if (!record || !m_roomBasicData) {
        engine::log::Error("找不到教室数据:{},{}", mPanelData->m_buildIndex, mPanelData->m_classRoomID);
        return;
    }
    // A copy, so the sheet keeps the figures as they were when it opened.
    m_classRoomSave = *record;
    // Whole tens of the level plus one: levels 0 to 9 are stage 1, level 25 is stage 3, and level
    // 100 would give 11 but is held at 10, the number of rows.
    stage = std::clamp(m_classRoomSave.classRoomLev / 10 + 1, 0, 10);
    m_roomStageData =
        PlayerDataMgr::GetClassRoomStage_DataByIndex(mPanelData->m_classRoomID, m_classRoomSave.classRoomLev);
    RushSubeLayout();
    RushDetailList();
}

std::pair<int, int> ClassRoomDetailPanel::Stars() const {
    if (!m_roomBasicData) return {0, 0};
    const auto* seats = ClassRoomSeat_DataBase::GetPropertyByID(m_roomBasicData->ClassRoomID, -1);
    // With 5 stars per stage, 2 per seat, stage 3 and 4 unlocked seats, earned is 15 + 8 = 23;
    // with 6 seats at most, total is 50 + 12 = 62. A missing seat row adds no seats to the total.
    const int earned = stage * m_roomBasicData->StageUpAddStart +
                       m_roomBasicData->UnlockSitAddStart * m_classRoomSave.unLockSitCount;
    const int total = m_roomBasicData->StageUpAddStart * 10 +
                      (seats ? seats->MaxSitCount : 0) * m_roomBasicData->UnlockSitAddStart;
    return {earned, total};
}

void ClassRoomDetailPanel::RushSubeLayout() {
    using L = LanguageMgr;
    setText("DetailTitle_Text", L::GetTranstion(66, 1));
    setText("TuitionItemName_Text", L::GetTranstion(66, 2));
    setText("TuitionItemValue_Text", "<color=green>" +
                                         amount(living::FruitSkillMgr::Instance().GetClassRoomRevenue(
                                             mPanelData->m_buildIndex, mPanelData->m_classRoomID)) +
                                         "</color>");
    setText("HardItemName_Text", L::GetTranstion(66, 3));
    // Difficulty is what the success rate lacks to 100: a rate of 85 shows 15, and a missing stage
    // row shows 0.
    setText("HardItemValue_Text", fmt::format("<color=red>{0}</color>",
                                              100 - (m_roomStageData ? m_roomStageData->StudySucRate : 100)));
    setText("StageItemName_Text", L::GetTranstion(66, 4));
    setText("StageItemValue_Text",
            fmt::format("<color=green>+{0}%</color>", CourseBonus(m_classRoomSave, *m_roomBasicData)));
    setText("StarItemName_Text", L::GetTranstion(66, 5));
    const auto [earned, total] = Stars();
    setText("StarItemValue_Text", fmt::format("<color=green>{0}/{1}</color>", earned, total));
}

void ClassRoomDetailPanel::RushDetailList() {
    engine::GameObject* templ = Obj("CourseStageItem_Obj");
    engine::Transform* content = Child("DetailContent_Trans");
    if (!templ || !content) return;
    const int id = mPanelData->m_classRoomID;
    for (int k = 0; k < 10; ++k) {
        const auto* row = stageRow(id, k);
        if (!row) continue;
        // Rows are added to whatever content already holds; OnHide empties it for the next
        // showing.
        engine::GameObject* o = engine::Instantiate(*templ, content, false);
        // Clones share their child names, so the search starts at this clone and not at the panel.
        auto find = [o](const char* n) -> engine::GameObject* {
            engine::Transform* t = o->transform().FindDeep(n);
            return t ? &t->gameObject() : nullptr;
        };
        auto put = [&](const char* n, const std::string& v) {
            if (engine::GameObject* t = find(n))
                if (auto* text = t->GetComponent<engine::Text>()) text->SetText(v);
        };
        if (engine::GameObject* icon = find("CourseStageIcon_Img"))
            if (auto* img = icon->GetComponent<engine::Image>())
                img->sprite =
                    core::AssetMgr::Instance().LoadTexture("classname", row->TextureName.value_or(""));
        put("CourstageLev_Text", fmt::format("Lv.{0}", 10 * k));
        put("CourseStageName_Text", LanguageMgr::GetTranstion(row->StageNameID));
        put("CourseSub1_Text",
            LanguageMgr::GetTranstion(66, 2) + "：+" + amount(BigInteger(row->PromoteTuition)));
        put("CourseSub2_Text", LanguageMgr::GetTranstion(66, 5) + "：<color=green>+" +
                                   amount(BigInteger(m_roomBasicData->StageUpAddStart)) + "</color>");
        const StageRowFigures f = StageRow(id, k, stage, *m_roomBasicData);
        ui::SetActive(find("CourseSub3_Text"), f.difficultyRise > 0);
        if (f.difficultyRise > 0)
            put("CourseSub3_Text", LanguageMgr::GetTranstion(66, 3) + "：<color=red>+" +
                                       amount(BigInteger(f.difficultyRise)) + "</color>");
        ui::SetActive(find("CourseSub4_Text"), f.courseRate != 0);
        if (f.courseRate != 0)
            put("CourseSub4_Text", fmt::format("{0}：<color=green>+{1}%</color>",
                                               LanguageMgr::GetTranstion(66, 4), f.courseRate));
        // The last row gets neither up mark. At stage 3, rows 0 to 2 show CourseCanUp_Img, rows 3
        // to 8 CourseCannotUp_Img, and rows 3 to 9 the shadow.
        ui::SetActive(find("CourseCanUp_Img"), f.reached && k < 9);
        ui::SetActive(find("CourseCannotUp_Img"), !f.reached && k < 9);
        ui::SetActive(find("CourseStageShadow_Img"), !f.reached);
        o->SetActive(true);
    }
}

void ClassRoomDetailPanel::OnHide() {
    engine::Transform* content = Child("DetailContent_Trans");
    if (!content) return;
    if (auto* rt = content->gameObject().GetComponent<engine::RectTransform>())
        rt->SetAnchoredPosition({0, 0});
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once.
    for (int i = content->childCount() - 1; i >= 0; --i) engine::Destroy(&content->GetChild(i)->gameObject());
}

}  // namespace classrooms
