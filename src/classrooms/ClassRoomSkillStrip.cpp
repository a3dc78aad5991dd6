// The upgrade panel's course-skill strip, relic button and skill reveal.
#include <fmt/format.h>

#include <glm/common.hpp>

#include "classrooms/ClassRoomChecks.h"
#include "classrooms/ClassRoomUpgradePanel.h"
#include "core/AssetMgr.h"
#include "core/DelayTaskManager.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/ButtonClick.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/ShaderHelp.h"
#include "ui/SkeletonHelp.h"
#include "ui/UIMgr.h"
#include "ui/UIParticlEffMgr.h"

namespace classrooms {

using save::PlayerDataMgr;

namespace {

// Both halves of the reveal loop over this list: OnAnimState scales these texts up to 1 and
// AnimClick scales them back to 0, so a text added here takes part in both.
constexpr const char* kCardTexts[5] = {"SkillName_Text", "SkillDesc_Text", "LearnSkill_Text",
                                       "SkillCome_Text", "Skill2Desc_Text"};

// The slot counts from zero and must not be negative. A missing row, a missing list or a slot past
// its end gives 0, and the callers then test the course row they look up with it for null.
int skillOf(const ClassRoomBasic_PropertyBase* basic, int slot) {
    if (!basic || !basic->UnlockSkill || slot >= static_cast<int>(basic->UnlockSkill->size())) return 0;
    return (*basic->UnlockSkill)[static_cast<std::size_t>(slot)];
}

std::string magicianName(int id) {
    const auto* row = WizardGuide_DataBase::GetPropertyByID(id);
    return row ? LanguageMgr::GetTranstion(row->MagicianName) : std::string();
}

}  // namespace

// Looks in skillSpriteDict first and loads on a miss. The mark is raised on a real load and left
// alone on a hit, so each flag tells whether its group of icons has brought anything in. Whatever
// the load returns is stored, so the same name is not requested again while its entry stays in the
// dictionary.
engine::assets::SpritePtr ClassRoomUpgradePanel::icon(const std::string& bundle, const std::string& name,
                                                      bool& mark) {
    const std::string key = bundle + "/" + name;
    if (auto it = skillSpriteDict.find(key); it != skillSpriteDict.end()) return it->second;
    auto sprite = core::AssetMgr::Instance().LoadTexture(bundle, name);
    skillSpriteDict[key] = sprite;
    mark = true;
    return sprite;
}

// Brings the saved open flags up to the room's level without playing the reveal. With stages 5,
// 10, 15, 20 and level 12, slots 0 and 1 are set and the other two are left as they were; a flag
// is not cleared here. The panel is refreshed even when nothing changed.
void ClassRoomUpgradePanel::CheckUpdateSkillMoudle() {
    save::ClassRoomSave* record = PlayerDataMgr::GetClassRoomData(buildIndex());
    const auto* basic = ClassRoomBasic_DataBase::GetPropertyByID(classRoomID(), -1);
    if (record && basic && basic->TriggerSkillStage)
        for (std::size_t i = 0; i < basic->TriggerSkillStage->size() && i < record->OpenSkillTuple.size();
             ++i)
            if (record->classRoomLev >= (*basic->TriggerSkillStage)[i]) record->OpenSkillTuple[i] = true;
    RefreshUIData();
}

// Starts the reveal when the level just reached is one of the trigger stages. It stores the slot
// in SkillIndex, which OnAnimState later uses to fill the card and AnimClick to choose where the
// card lands.
void ClassRoomUpgradePanel::checkSkillTrigger() {
    if (!m_roomBasicData || !m_roomBasicData->TriggerSkillStage) return;
    const auto& levels = *m_roomBasicData->TriggerSkillStage;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The match is exact, so a level that lies between two stages starts nothing.
        // CheckUpdateSkillMoudle compares with >= instead and so also opens stages that were
        // passed over.
        if (levels[i] != gradle) continue;
        SkillIndex = static_cast<int>(i);
        save::ClassRoomSave* record = PlayerDataMgr::GetClassRoomData(buildIndex());
        // A slot that is already open has had its turn, so reaching this point again does not
        // replay the card.
        if (!record || i >= record->OpenSkillTuple.size() || record->OpenSkillTuple[i]) return;
        record->OpenSkillTuple[i] = true;
        // The panel holds its own copy of the room's save, so the flag goes into both and they
        // agree for this slot.
        m_classRoomSave.OpenSkillTuple[i] = true;
        if (levelHold_) levelHold_->ResetPointState();
        show("SkillAnimShadow_Img", true);
        setInteractable("AnimClick_Btn", true);
        // Index 0 means that the next tap on AnimClick opens the card rather than closing it.
        SkillAnimIndex = 0;
        if (auto* card = Widget<ui::PlaySkillAnim>("CourseSkillAnim_Obj")) card->PlayAnim("shaking", true);
        return;
    }
}

// Repaints the four slots and the relic from the save record and the current stones. Nothing is
// cached between calls apart from the sprites, so it has to run again after a flag or the stones
// change.
void ClassRoomUpgradePanel::RushSkillMoudle() {
    const save::ClassRoomSave* record = PlayerDataMgr::GetClassRoomData(buildIndex());
    const auto* basic = ClassRoomBasic_DataBase::GetPropertyByID(classRoomID(), -1);
    if (!record || !basic) return;
    const std::int64_t stones = PlayerDataMgr::GetMagicStone();
    for (int i = 0; i < 4; ++i) {
        // The saved tuple may be shorter than four; a slot beyond its end counts as closed.
        const bool open = static_cast<std::size_t>(i) < record->OpenSkillTuple.size() &&
                          record->OpenSkillTuple[static_cast<std::size_t>(i)];
        // Widget names count from 1 while the data counts from 0, so i = 0 paints SkillItem1_Btn.
        const std::string slot = fmt::format("SkillItem{}_Btn", i + 1);
        engine::Transform* slotT = Child(slot);
        engine::Transform* iconT = slotT ? slotT->GetChild(0) : nullptr;
        const auto* course = SkillCourse_DataBase::GetPropertyByID(skillOf(basic, i), -1);
        if (iconT) {
            if (auto* img = iconT->gameObject().GetComponent<engine::Image>();
                img && course && course->CourseIcon) {
                auto sprite = icon("courseskill", *course->CourseIcon, isUnloadSkill);
                if (img->sprite != sprite) img->sprite = sprite;
            }
            iconT->gameObject().SetActive(open);
        }
        // A slot shows at most one of two marks: bought, or affordable. The second needs a price
        // above zero and enough stones, so with a price of 30 it appears at exactly 30 stones,
        // while a price of 0 shows no mark until the course is bought.
        const bool bought = open && course && PlayerDataMgr::GetClassRoomSkillIsUnlock(course->CourseID, -1);
        show(fmt::format("SkillItem{}Unlock_obj", i + 1).c_str(), bought);
        show(fmt::format("SkillItem{}CanUnlock_obj", i + 1).c_str(),
             open && course && !bought && course->unlockSkill2NeedJewel > 0 &&
                 stones >= course->unlockSkill2NeedJewel);
    }
    const auto* relic = Artifact_DataBase::GetPropertyByID(basic->Artifact, -1);
    auto* relicImg = Widget<engine::Image>("MagicRelic_Img");
    if (relicImg && relic && relic->ArtifaceIcon)
        relicImg->sprite = icon("magicrelic", *relic->ArtifaceIcon, isUnloadMagic);
    auto* frame = Widget<engine::Image>("MagicRelic_Btn");
    if (record->IsOpenMagicRelic) {
        if (relicImg) ui::ShaderHelp::SetNullMaterial(relicImg);
        if (frame) frame->sprite = icon("magicrelic", "adorn_lock4", isUnloadMagic);
        show("MagicCanUnlock_btn", false);
    } else {
        if (relicImg) ui::ShaderHelp::SetSpriteGray(relicImg);
        if (frame) frame->sprite = icon("magicrelic", "adorn_lock6", isUnloadMagic);
        show("MagicCanUnlock_btn", true);
        // The unlock button stays visible while the relic is closed but reacts only when the
        // stones cover the price. A missing relic row also leaves it disabled.
        setInteractable("MagicCanUnlock_btn", relic && stones >= relic->UnlockDiamons);
    }
}

// The hook is called first and runs even when no panel is showing. The event then goes to the
// panel instance that UIMgr holds, and only while that panel is on screen.
void ClassRoomUpgradePanel::AnimState(const std::string& eventName) {
    if (animStateHook) animStateHook(eventName);
    if (ui::UIMgr::IsShowing<ClassRoomUpgradePanel>())
        if (auto* panel = ui::UIMgr::GetUI<ClassRoomUpgradePanel>()) panel->OnAnimState(eventName);
}

// Fills the card at the moment its animation reports "icon"; other events are just logged. The
// course comes from the SkillIndex that checkSkillTrigger set, so that call has to come first.
void ClassRoomUpgradePanel::OnAnimState(const std::string& eventName) {
    engine::log::Info("事件名称=》{}", eventName);
    if (eventName != "icon") return;
    const auto* course = SkillCourse_DataBase::GetPropertyByID(skillOf(m_roomBasicData, SkillIndex), -1);
    if (!course) return;
    if (auto* img = Widget<engine::Image>("CourseSkill_Img"); img && course->CourseIcon)
        img->sprite = icon("courseskill", *course->CourseIcon, isUnloadSkill);
    show("CourseSkill_Img", true);
    engine::log::Info("当前解锁技能索引是=>{0}", SkillIndex);
    setText("SkillName_Text", LanguageMgr::GetTranstion(course->CourseName));
    setText("SkillDesc_Text", LanguageMgr::GetTranstion(68, 1));
    setText("LearnSkill_Text", LanguageMgr::GetTranstion(68, 2));
    // Wizard ids 1 and 2 take a fixed phrase, text 7 or 6 of group 68. Any other id is looked up
    // in the guide table and named in front of the percentage.
    if (course->AddWizardID == 1 || course->AddWizardID == 2)
        setText("SkillCome_Text",
                fmt::format("{0}{1}%", LanguageMgr::GetTranstion(68, course->AddWizardID == 1 ? 7 : 6),
                            course->AddSuccRate));
    else
        setText("SkillCome_Text", fmt::format("{0}{1} {2}%", magicianName(course->AddWizardID),
                                              LanguageMgr::GetTranstion(68, 3), course->AddSuccRate));
    // Id 0 means the course has no capacity bonus, and the second line is then emptied so that
    // text from an earlier card does not remain.
    if (course->AddCapacityWizardID != 0) {
        show("Skill2Desc_Text", true);
        setText("Skill2Desc_Text", LanguageMgr::GetTranstion(68, 8, magicianName(course->AddCapacityWizardID),
                                                             std::to_string(course->AddWorperCapacityProb)) +
                                       "<color=#F92115>(" + LanguageMgr::GetTranstion(1, 38) + ")</color>");
    } else {
        setText("Skill2Desc_Text", "");
    }
    if (engine::Transform* prompt = Child("AnimClick_Img"); prompt && prompt->GetChild(0))
        if (auto* t = prompt->GetChild(0)->gameObject().GetComponent<engine::Text>())
            t->SetText(LanguageMgr::GetTranstion(68, 4));
    // The texts grow in, then the prompt asks for the closing tap.
    engine::Sequence grow = engine::tween::NewSequence();
    // The tweens are all inserted at time 0, so the texts grow together instead of one after
    // another.
    for (const char* n : kCardTexts)
        if (engine::Transform* t = Child(n)) grow.Insert(0, engine::tween::Scale(*t, 1.0f, 1.0));
    grow.SetTarget(&gameObject());
    // AnimClick disabled the button on the first tap. Enabling it here, after the texts have
    // grown, keeps the closing tap from starting the shrink while the growth still runs.
    grow.OnComplete([this] {
        show("AnimClick_Img", true);
        setInteractable("AnimClick_Btn", true);
    });
    // The card changes to "again" after 0.5, halfway through the 1.0 the texts take to grow.
    if (core::DelayTaskManager* delay = core::DelayTaskManager::Instance())
        delay->DelayToDo(0.5f, [this] {
            if (auto* card = Widget<ui::PlaySkillAnim>("CourseSkillAnim_Obj")) card->PlayAnim("again", true);
        });
}

// One button serves two taps, told apart by SkillAnimIndex: at 0 the card opens and the index
// becomes 1, at 1 the card closes and the index returns to 0 for the next reveal.
void ClassRoomUpgradePanel::AnimClick() {
    auto* card = Widget<ui::PlaySkillAnim>("CourseSkillAnim_Obj");
    // Disabled before either branch, so a quick double tap cannot open and close the card in one
    // go. OnAnimState enables it again.
    setInteractable("AnimClick_Btn", false);
    if (SkillAnimIndex == 0) {
        if (card) card->PlayAnim("open", false);
        SkillAnimIndex = 1;
        ui::MusicMgr::Play("getnewskill");
        return;
    }
    if (card) card->PlayAnim("over", false);
    SkillAnimIndex = 0;
    // The texts shrink, the prompt fades and the card flies down into its slot of the strip.
    engine::Sequence fly = engine::tween::NewSequence();
    for (const char* n : kCardTexts)
        if (engine::Transform* t = Child(n)) fly.Insert(0, engine::tween::Scale(*t, 0.0f, 0.5));
    if (auto* group = Widget<engine::CanvasGroup>("AnimClick_Img"))
        fly.Insert(0,
                   engine::tween::Virtual(group->alpha, 0.0f, 0.5, [group](float a) { group->alpha = a; }));
    if (engine::GameObject* cardObj = Obj("CourseSkillAnim_Obj")) {
        // The index is clamped to the four slots of the strip, and the target is rounded to whole
        // coordinates.
        const glm::vec3 slot =
            glm::round(SkillPositionArr[static_cast<std::size_t>(std::clamp(SkillIndex, 0, 3))]);
        fly.Insert(0, engine::tween::LocalMove(cardObj->transform(), slot, 1.0));
        fly.Insert(0, engine::tween::Scale(cardObj->transform(), glm::vec3(0.6f, 0.6f, 1), 1.0));
    }
    fly.SetTarget(&gameObject());
    // The strip is repainted after the flight. The open flag was already set in checkSkillTrigger,
    // so repainting earlier would show the icon in its slot while the card is still on its way.
    fly.OnComplete([this] {
        if (RushSkillState) RushSkillState();
        RushSkillMoudle();
    });
}

// Flags the plot's upgrade effect for the relic, if such an effect exists, and plays the unlock
// particle on the relic image. The closing check runs whether or not either manager was there.
void ClassRoomUpgradePanel::PlayMagicRelicParticle() {
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance())
        if (auto it = effects->upgradeEff.find(buildIndex()); it != effects->upgradeEff.end() && it->second)
            it->second->magicRelic = true;
    if (ui::UIParticlEffMgr* fx = ui::UIParticlEffMgr::Instance())
        playParticle(fx->UIUnlockEff, Child("MagicRelic_Img"), glm::vec3(0));
    if (CheckClassRoom()) CheckBuildRote();
}

}  // namespace classrooms
