// The teacher detail panel's portrait, level and skill lines.
#include "classrooms/TeacherDataPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"
#include "ui/ShaderHelp.h"
#include "ui/UIMgr.h"

namespace classrooms {

using save::PlayerDataMgr;

namespace {

// Colour of figures that already hold for the teacher; figures still to come are drawn in "red"
// instead.
constexpr const char* kGreen = "#487D06";

// Effect arrays may be shorter than a kind expects. A missing figure reads as 0 instead of running
// past the end, and classroomName turns that 0 into its fallback text.
float at(const std::vector<float>& e, std::size_t i) {
    return i < e.size() ? e[i] : 0.0f;
}

// For a figure shown without a description around it: 12.5 becomes "12.5%".
std::string percent(float v) {
    return fmt::format("{:.1f}%", v);
}

// Inside a description the text itself carries the "%" after its figure.
std::string figure(float v) {
    return fmt::format("{:.1f}", v);
}

// Effect numbers are floats, so the id is cut to an int first. Id 0 and an id with no matching row
// both give the same fallback text.
std::string classroomName(float v) {
    const int id = static_cast<int>(v);
    if (id == 0) return LanguageMgr::GetTranstion(35, 13);
    for (const ClassRoomBasic_PropertyBase& row : ClassRoomBasic_DataBase::GetArray(0, -1))
        if (row.ClassRoomID == id) return LanguageMgr::GetTranstion(row.ClassNameID);
    return LanguageMgr::GetTranstion(35, 13);
}

// A null `row` gives id 0, so InitRender can ask for the slots of a missing level row without
// checking first.
std::pair<int, std::vector<float>> slot(const TeacherLevel_PropertyBase* row, int k) {
    return TeacherLevelSkill(row, k);
}

}  // namespace

// Returns the effect numbers as a vector of their own. A null row or a `k` outside 0 to 2 counts
// as an empty slot, id 0, with no effects.
std::pair<int, std::vector<float>> TeacherLevelSkill(const TeacherLevel_PropertyBase* row, int k) {
    if (!row || k < 0 || k > 2) return {0, {}};
    const int ids[3] = {row->Skill1ID, row->Skill2ID, row->Skill3ID};
    const tables::NumberArray<float>* effects[3] = {&row->Skill1Effect, &row->Skill2Effect,
                                                    &row->Skill3Effect};
    return {ids[k], effects[k]->ToVector()};
}

// `kind` decides how many arguments the text takes, which effect number feeds each and how it is
// formatted. The result is empty when the kind has no table row, is not handled here or has no
// text keys.
std::string TeacherSkillDescText(int kind, const std::vector<float>& e, const std::string& colour,
                                 bool detail) {
    const auto* skill = TeacherSkill_DataBase::GetPropertyByID(kind, -1);
    if (!skill) return "";
    // With colour "red", 12.5 formatted as "12.5" becomes "<color=red>12.5</color>".
    auto wrap = [&](const std::string& v) { return "<color=" + colour + ">" + v + "</color>"; };
    std::vector<std::string> args;
    switch (kind) {
        // Kinds 1 to 3 carry a classroom id in effect 0 and the figure in effect 1.
        case 1:
        case 2:
        case 3:
            args = {wrap(classroomName(at(e, 0))), wrap(figure(at(e, 1)))};
            break;
        case 4:
            args = {wrap(figure(at(e, 0))), wrap("")};
            break;
        case 5:
        case 6:
        case 7:
        case 13:
            args = {wrap(figure(at(e, 0)))};
            break;
        case 8:
            // Effect 0 is again a classroom id. An effect 1 of 2.7 reads "3" with `detail`, which
            // rounds, and "2" without it.
            args = {wrap(classroomName(at(e, 0))), wrap(detail ? fmt::format("{:.0f}", at(e, 1))
                                                               : std::to_string(static_cast<int>(at(e, 1))))};
            break;
        case 9:
        case 10:
        case 11:
            args = {wrap(std::to_string(static_cast<int>(at(e, 0))))};
            break;
        case 12:
            args = {wrap(figure(at(e, 0))), wrap(std::to_string(static_cast<int>(at(e, 1))))};
            break;
        default:
            return "";
    }
    // Both entries of SkillDesc are needed to look up the text, so a shorter or unset one gives an
    // empty string.
    if (!skill->SkillDesc || skill->SkillDesc->size() < 2) return "";
    return LanguageMgr::GetTranstionWith((*skill->SkillDesc)[0], (*skill->SkillDesc)[1], &args);
}

// Picks the one figure that changes with the level: effect 1 for kinds 1 to 3 and 8, whose effect
// 0 is a classroom id, and effect 0 for the others handled. Kind 12 gives an empty string, as does
// an unknown kind.
std::string TeacherSkillProbText(int kind, const std::vector<float>& e, bool isUnlock) {
    const std::string c = isUnlock ? kGreen : "red";
    std::string v;
    if (kind >= 1 && kind <= 3)
        v = percent(at(e, 1));
    else if (kind == 8)
        v = fmt::format("{:.0f}", at(e, 1));
    else if (kind >= 9 && kind <= 11)
        v = std::to_string(static_cast<int>(at(e, 0)));
    else if ((kind >= 4 && kind <= 7) || kind == 13)
        v = percent(at(e, 0));
    else
        return "";
    return "<color=" + c + ">" + v + "</color>";
}

void TeacherDataPanel::OnInit() {
    // Captures nothing, so both buttons can hold a copy that does not depend on this panel object.
    auto close = [] {
        ui::MusicMgr::Play("return");
        ui::UIMgr::HideUI<TeacherDataPanel>();
    };
    if (auto* b = Widget<engine::Button>("Close_Btn")) b->onClick.AddListener(close);
    if (auto* b = Widget<engine::Button>("CloseBG_Btn")) b->onClick.AddListener(close);
    if (auto* t = Widget<engine::Text>("Hand_Text")) t->SetText(LanguageMgr::GetTranstion(35, 11));
    if (auto* t = Widget<engine::Text>("Top_text")) t->SetText(LanguageMgr::GetTranstion(35, 15));
}

// Data of another type, or none, leaves the previous teacher in place; with no previous one,
// teacher 1 is used. The lookups must all be done before InitRender, which reads their results
// from the members.
void TeacherDataPanel::OnShow(const ui::UIDataPtr& d) {
    if (auto a = std::dynamic_pointer_cast<TeacherDataPanelData>(d)) data = a;
    if (!data) data = std::make_shared<TeacherDataPanelData>(1);
    const int id = data->teacherId();
    // Ids start at 1 and the row is fetched by position: teacher 1 is index 0.
    teacher_property = Teachers_DataBase::GetPropertyByIndex(id - 1, -1);
    // A chapter without an office record has hired nobody.
    const auto* offices = PlayerDataMgr::GetOfficeRoomDataList(-1);
    // Null means "not hired" for the rest of the panel: grey images, no level number, and skill
    // lines that begin with level 1.
    UnlockTeacher = offices && !offices->empty() ? PlayerDataMgr::GetUnlockTeacherSave(id, -1) : nullptr;
    classRoomBasic = PlayerDataMgr::GetTeacherClassRoonBasic(id);
    // Stays null for a teacher who is not hired, so each current slot reads as empty.
    teacherLevel_Property =
        UnlockTeacher ? PlayerDataMgr::GetTeacherLevData(id, UnlockTeacher->level) : nullptr;
    InitRender();
}

// Fills the images and labels, then builds one text in two passes: the three slots at the current
// and next level, then the skills that first appear at later levels.
void TeacherDataPanel::InitRender() {
    if (!teacher_property) {
        engine::log::Error("找不到教师:{}", data->teacherId());
        return;
    }
    auto& assets = core::AssetMgr::Instance();
    const bool hired = UnlockTeacher != nullptr;
    for (auto [name, tex] : {std::pair{"MgicianIcon_img", teacher_property->Icon},
                             std::pair{"IconBG_img", teacher_property->BGIcon}})
        if (auto* img = Widget<engine::Image>(name)) {
            // The portrait is drawn art (named as the table's icon), the backdrop a bundle texture.
            if (std::string_view(name) == "MgicianIcon_img")
                img->SetIcon(tex.value_or(""));
            else
                img->sprite = assets.LoadTexture("teachericon", tex.value_or(""));
            // Both states are set explicitly, so images greyed for one teacher return to normal
            // when the panel is shown for a hired one.
            if (hired)
                ui::ShaderHelp::SetSpriteNormal(img);
            else
                ui::ShaderHelp::SetSpriteGray(img);
        }
    if (auto* img = Widget<engine::Image>("ClassRoomIcon_Img"); img && classRoomBasic)
        img->sprite = assets.LoadTexture("classroomicon", classRoomBasic->icon.value_or(""));
    const int level = hired ? UnlockTeacher->level : 0;
    if (auto* t = Widget<engine::Text>("Levl_Text")) t->SetText(hired ? std::to_string(level) : "");
    // The level badge from level 2 on; a level without its badge shows none rather than a white square.
    auto badge = hired && level >= 2 ? assets.LoadTexture("teachericon", fmt::format("teacherlv_{0}", level))
                                     : nullptr;
    if (auto* img = Widget<engine::Image>("LevelIcon_img"); img && badge) img->sprite = badge;
    ui::SetActive(Obj("LevelIcon_img"), badge != nullptr);
    if (auto* t = Widget<engine::Text>("MgicianName_Text"))
        t->SetText(LanguageMgr::GetTranstion(teacher_property->Name));

    const int id = data->teacherId();
    // The level to compare with: 1 before hiring, otherwise the one after the current. At level 3
    // of 5 it is row 4; at level 5 it stays null, and no upgrade notes are written.
    const TeacherLevel_PropertyBase* next = nullptr;
    if (!hired)
        next = PlayerDataMgr::GetTeacherLevData(id, 1);
    else if (level < teacher_property->maxLevel)
        next = PlayerDataMgr::GetTeacherLevData(id, level + 1);
    std::string text;
    for (int k = 0; k < 3; ++k) {
        const auto [curId, curEffect] = slot(teacherLevel_Property, k);
        if (curId != 0) {
            if (k > 0) text += "\n\n";
            text += TeacherSkillDescText(curId, curEffect, kGreen, true);
        }
        const auto [nextId, nextEffect] = slot(next, k);
        if (!next || nextId == 0) continue;
        // The slot is already filled, so only its next value follows in brackets, red inside a
        // green label. A kind 5 skill going to 12.5 ends in "12.5%".
        if (curId != 0) {
            text += fmt::format("( <color={}>{}:{}</color> )", kGreen, LanguageMgr::GetTranstion(35, 10),
                                TeacherSkillProbText(nextId, nextEffect, false));
            continue;
        }
        // The next level opens this slot. Its id is remembered so that the pass over later levels
        // does not announce it again.
        unlockSkill.push_back(nextId);
        if (k > 0) text += "\n";
        text += LanguageMgr::GetTranstion(35, 12, next->level) + ": " +
                TeacherSkillDescText(nextId, nextEffect, "red", true);
    }
    if (next) {
        for (int a = next->level + 1; a < teacher_property->maxLevel; ++a) {
            const TeacherLevel_PropertyBase* row = PlayerDataMgr::GetTeacherLevData(id, a);
            for (int k = 0; k < 3 && row; ++k) {
                const auto [rid, reffect] = slot(row, k);
                // Skips an empty slot, a skill already announced from a lower level, and a slot
                // the teacher has filled now. A skill is therefore listed once, with the first
                // level that brings it.
                if (rid == 0 || std::find(unlockSkill.begin(), unlockSkill.end(), rid) != unlockSkill.end() ||
                    slot(teacherLevel_Property, k).first != 0)
                    continue;
                unlockSkill.push_back(rid);
                // Each entry below ends in a blank line, so a break is added only when the text
                // does not end in one already.
                if (!text.empty() && text.back() != '\n') text += "\n";
                text += LanguageMgr::GetTranstion(35, 12, a) + ": " +
                        TeacherSkillDescText(rid, reffect, "red", true) + "\n\n";
            }
        }
    }
    if (auto* t = Widget<engine::Text>("CurDesc1_Text")) t->SetText(text);
    // The list serves a single render. Left filled, it would suppress these skills the next time
    // the panel is shown.
    unlockSkill.clear();
}

}  // namespace classrooms
