// The course skill panel's sheet and the second effect's purchase.
#include "classrooms/CourseSkillPanel.h"

#include <fmt/format.h>

#include "adventure/magicians/WizardGuideRules.h"
#include "classrooms/ClassRoomUpgradePanel.h"
#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace classrooms {

using save::PlayerDataMgr;

// Draws one course skill and sells its second effect for magic stones. OnShow keeps the requested
// classroom and skill position, and RushUIData turns them into a table row, fills the sheet from
// it and caches it in skillData. UnlockSkill works on that cached row, so a sheet must have been
// drawn successfully before anything can be bought. A purchase records the unlock, redraws this
// panel, and then updates the affected magician's power and the upgrade panel's skill section.
std::string MagicianNameOf(int wizardID) {
    const auto* row = WizardGuide_DataBase::GetPropertyByID(wizardID);
    return row ? LanguageMgr::GetTranstion(row->MagicianName) : std::string();
}

// A widget missing from the loaded panel is skipped without an error.
void CourseSkillPanel::setText(const char* name, const std::string& value) const {
    if (auto* t = Widget<engine::Text>(name)) t->SetText(value);
}

void CourseSkillPanel::show(const char* name, bool on) const {
    ui::SetActive(Obj(name), on);
}

void CourseSkillPanel::OnInit() {
    auto close = [] {
        ui::MusicMgr::Play("return");
        ui::UIMgr::HideUI<CourseSkillPanel>();
    };
    if (auto* b = Widget<engine::Button>("CourseSkillClose_Btn")) b->onClick.AddListener(close);
    if (auto* b = Widget<engine::Button>("BgCloseBtn")) b->onClick.AddListener(close);
    setText("UnlockSkill_Text", LanguageMgr::GetTranstion(1, 37));
    setText("UnlockSkillGray_Text", LanguageMgr::GetTranstion(1, 37));
    if (auto* b = Widget<engine::Button>("UnlockSkill_btn"))
        b->onClick.AddListener([this] { UnlockSkill(); });
}

// An argument of another type fails the cast and is treated like a missing one. The error is
// logged only when an earlier skill exists to fall back on; the very first show uses classroom 1,
// skill 0 silently.
void CourseSkillPanel::OnShow(const ui::UIDataPtr& data) {
    // A first show without an argument takes the argument's defaults; later ones keep the last skill.
    if (auto d = std::dynamic_pointer_cast<CourseSkillPanelData>(data))
        mPanelData = d;
    else if (mPanelData)
        engine::log::Error("技能索引为空！！！");
    if (!mPanelData) mPanelData = std::make_shared<CourseSkillPanelData>(1, 0);
    RushUIData();
}

void CourseSkillPanel::OnHide() {
    core::AssetMgr::Instance().UnloadAsset("courseskill", false, true);
}

void CourseSkillPanel::RushUIData() {
    // Cleared before the lookups, so that after a failed one UnlockSkill refuses instead of
    // charging for the skill shown previously.
    skillData = nullptr;
    const auto* basic = ClassRoomBasic_DataBase::GetPropertyByID(mPanelData->ClassRoomID, -1);
    // The conversion to unsigned lets the single upper bound check below reject negative positions
    // too: -1 becomes the largest size_t value, which is beyond the end of the list.
    const auto i = static_cast<std::size_t>(mPanelData->SkillIndex);
    if (!basic || !basic->UnlockSkill || i >= basic->UnlockSkill->size()) {
        engine::log::Error("课程技能不存在:{},{}", mPanelData->ClassRoomID, mPanelData->SkillIndex);
        return;
    }
    // SkillIndex is only a position in the classroom's UnlockSkill list; the entry found there is
    // the key of the skill's own row.
    skillData = SkillCourse_DataBase::GetPropertyByID((*basic->UnlockSkill)[i], -1);
    if (!skillData) return;
    const SkillCourse_PropertyBase& s = *skillData;
    setText("CourseSkillTitle_Text", LanguageMgr::GetTranstion(s.CourseName));
    if (auto* img = Widget<engine::Image>("CourseSkillIcon_Image"))
        img->sprite = core::AssetMgr::Instance().LoadTexture("courseskill", s.CourseIcon.value_or(""));
    setText("PowerBonus_Text", fmt::format("{0} + {1}", LanguageMgr::GetTranstion(68, 5), s.AddWizardValue));
    setText("CourseSkillDesc_Text", LanguageMgr::GetTranstion(s.CourseDesc));
    // Values 1 and 2 select ready-made phrases, rows 7 and 6 of sheet 68, while other values are
    // looked up as a magician whose name leads the line. With AddSuccRate 5, a value of 2 gives
    // the row 6 text followed by "5%".
    if (s.AddWizardID == 1 || s.AddWizardID == 2)
        setText(
            "Wizardbonus_Text",
            fmt::format("{0}{1}%", LanguageMgr::GetTranstion(68, s.AddWizardID == 1 ? 7 : 6), s.AddSuccRate));
    else
        setText("Wizardbonus_Text", fmt::format("{0}{1}{2}%", MagicianNameOf(s.AddWizardID),
                                                LanguageMgr::GetTranstion(68, 3), s.AddSuccRate));
    // The card ends under the last box it shows.
    const bool second = s.AddCapacityWizardID != 0;
    if (engine::GameObject* card = Obj("Card"))
        if (auto* rect = card->GetComponent<engine::RectTransform>()) {
            rect->sizeDelta.y = second ? 880.0f : 560.0f;
            rect->Recalculate();
        }
    // A zero AddCapacityWizardID means the skill has no second effect, so its whole box is hidden
    // and the price widgets below are left alone.
    if (!second) {
        show("Wizardbonus2BG_obk", false);
        return;
    }
    show("Wizardbonus2BG_obk", true);
    const std::string line =
        LanguageMgr::GetTranstion(68, 8, MagicianNameOf(s.AddCapacityWizardID), s.AddWorperCapacityProb);
    setText("Wizardbonus2Unlock_Text", line);
    if (PlayerDataMgr::GetClassRoomSkillIsUnlock(s.CourseID, -1)) {
        show("Skill2Lock_obj", false);
        show("Skill2Unlock_obj", true);
        return;
    }
    show("Skill2Lock_obj", true);
    show("Skill2Unlock_obj", false);
    setText("Wizardbonus2lock_Text", line);
    // Having exactly the price is enough: at a cost of 50, 50 stones show the active button and 49
    // the gray one.
    const bool short_ = PlayerDataMgr::GetMagicStone() < s.unlockSkill2NeedJewel;
    show("UnlockSkill_btn", !short_);
    show("GrayUnlockSkill_btn", short_);
    // The two buttons carry separate price labels, and only the one on the visible button is
    // filled.
    setText(short_ ? "UnlockSkillJewelGray_Text" : "UnlockSkillJewel_Text",
            std::to_string(s.unlockSkill2NeedJewel));
}

// Refuses when no row is cached or the skill has no second effect, then checks ownership and
// stones. Payment comes only after these checks, so a refusal costs nothing.
bool CourseSkillPanel::UnlockSkill() {
    if (!skillData || skillData->AddCapacityWizardID == 0) return false;
    const SkillCourse_PropertyBase& s = *skillData;
    // The stones are checked again at the tap: the panel may have been drawn before they were spent.
    if (PlayerDataMgr::GetClassRoomSkillIsUnlock(s.CourseID, -1) ||
        PlayerDataMgr::GetMagicStone() < s.unlockSkill2NeedJewel) {
        // Redrawing on refusal brings a stale sheet up to date, for example by swapping the active
        // button for the gray one.
        RushUIData();
        return false;
    }
    // The cost is passed as a negative change to the balance, not as the new balance.
    PlayerDataMgr::SetMagicStone(-s.unlockSkill2NeedJewel);
    // The default of -1 stands for no stored count, so the first purchase stores 1, the next one
    // 2, and the same number goes out with the event.
    const int before = engine::Prefs::GetInt("CourseSkillNum", -1);
    const int count = before == -1 ? 1 : before + 1;
    engine::Prefs::SetInt("CourseSkillNum", count);
    platform::SDKManager::SendEvent(platform::E_EventAnalysis::diamond_skill, "skill_num",
                                    std::to_string(count));
    // The unlock must be recorded before the redraw, because RushUIData reads it to choose between
    // the locked and unlocked boxes.
    PlayerDataMgr::ClassRoomSkillUnlock(s.CourseID, -1);
    RushUIData();
    // The magician may have no save record, and the upgrade panel may not exist; either update is
    // then skipped while the purchase still counts as successful.
    if (save::HaveWizardGuideSave* m = PlayerDataMgr::GetHaveWizardGuide(s.AddCapacityWizardID))
        adventure::ComputeConbatPower(*m);
    if (auto* upgrade = ui::UIMgr::GetUI<ClassRoomUpgradePanel>()) upgrade->RushSkillMoudle();
    return true;
}

}  // namespace classrooms
