// The magic relic panel's sheet, price and unlock.
#include "classrooms/MagicRelicPanel.h"

#include <fmt/format.h>

#include "classrooms/ClassRoomUpgradePanel.h"
#include "classrooms/CourseSkillPanel.h"
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"
#include "ui/ShaderHelp.h"
#include "ui/UIMgr.h"

namespace classrooms {

using core::GlobeFunction;
using save::BigInteger;
using save::PlayerDataMgr;

// Shows a classroom's magic relic with its bonuses and price, and unlocks it for magic stones.
// OnShow finds the room's save key, and RushUI fills the fixed parts and builds RushBtnStatue, a
// closure that redraws whatever depends on the unlock state, price or balance. That closure runs
// again when stones or gold change and around a purchase. Unlock only marks the relic open and
// sets flags; the upgrade panel plays its relic effect later, when OnHide sees them. The price
// function drops fractions: 125 at a 10 percent discount is 112.5 and costs 112.
std::int64_t MagicRelicPrice(int unlockDiamons, float d) {
    const float p = static_cast<float>(unlockDiamons) * (1.0f - d * 0.01f);
    return static_cast<std::int64_t>(p);
}

engine::GameObject* MagicRelicPanel::LoadedSkeletonAgain() {
    // A hook that has been set takes precedence over the loaded panel. Without one, the result is
    // null while the panel does not exist.
    if (skeletonAgainHook) return skeletonAgainHook();
    MagicRelicPanel* panel = ui::UIMgr::GetUI<MagicRelicPanel>();
    return panel ? panel->Obj("SkeletonAgain") : nullptr;
}

void MagicRelicPanel::setText(const char* name, const std::string& value) const {
    if (auto* t = Widget<engine::Text>(name)) t->SetText(value);
}

void MagicRelicPanel::OnInit() {
    auto close = [] {
        ui::MusicMgr::Play("return");
        ui::UIMgr::HideUI<MagicRelicPanel>();
    };
    if (auto* b = Widget<engine::Button>("MagicRelicClose_Btn")) b->onClick.AddListener(close);
    if (auto* b = Widget<engine::Button>("BgCloseBtn")) b->onClick.AddListener(close);
    // Skill kinds run from 1 to 3 and are stored at kind minus one, so kind 1 uses row 3 of sheet
    // 60 and kind 3 uses row 5.
    for (int k = 0; k < 3; ++k)
        skillDescList[static_cast<std::size_t>(k)] = LanguageMgr::GetTranstion(60, 3 + k);
    // These per-kind actions only write the skill's values to the log; the size checks let a short
    // list log 0 instead of reading past its end.
    skillActionList[0] = [](const std::vector<int32_t>& s) {
        engine::log::Info("课程收益：{0}", s.size() > 1 ? s[1] : 0);
    };
    skillActionList[1] = [](const std::vector<int32_t>& s) {
        engine::log::Info("学习/巫师进阶 成功率加成：{0}", s.size() > 1 ? s[1] : 0);
    };
    skillActionList[2] = [](const std::vector<int32_t>& s) {
        engine::log::Info("加成巫师ID：{0}", s.size() > 2 ? s[2] : 0);
    };
    if (auto* b = Widget<engine::Button>("MagicRelic_Btn")) b->onClick.AddListener([this] { Unlock(); });
}

// A missing argument keeps the last classroom, or classroom 1 on the first show. Id 0 is rejected
// before anything is drawn or any listener is added.
void MagicRelicPanel::OnShow(const ui::UIDataPtr& data) {
    if (auto d = std::dynamic_pointer_cast<MagicRelicPanelData>(data)) mPanelData = d;
    if (!mPanelData) mPanelData = std::make_shared<MagicRelicPanelData>(1);
    if (mPanelData->ClassRoomId == 0) {
        engine::log::Error("神器系统秘钥非法");
        return;
    }
    // The argument names a classroom, but save records are fetched by their key in the room list,
    // so the list is searched for the first room holding that classroom.
    classRoomIndex = 0;
    if (auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1))
        for (const auto& [key, room] : *rooms)
            if (room.classRoomID == mPanelData->ClassRoomId) {
                classRoomIndex = key;
                break;
            }
    // Cleared before the fill: the unlock animation belongs to the show that started it, so a reopened
    // relic shows its idle loop.
    isUnlockEff = false;
    RushUI();
    ui::SetActive(Obj("SkeletonUnlock"), false);
    // A nonzero token means the listener is already registered, so showing the panel again without
    // hiding it does not add a second one.
    if (!stoneListener_)
        stoneListener_ = GlobeFunction::GameStoneChangeEvent.AddListener([this] { redraw(); });
    if (!goldListener_)
        goldListener_ = GlobeFunction::GameGoldChangeEvent.AddListener(
            [this](std::string_view, const BigInteger&) { redraw(); });
}

// RushBtnStatue is empty until RushUI has found a relic row, so it is tested before the call.
void MagicRelicPanel::redraw() {
    if (RushBtnStatue) RushBtnStatue();
}

void MagicRelicPanel::unlisten() {
    if (stoneListener_) GlobeFunction::GameStoneChangeEvent.RemoveListener(stoneListener_);
    if (goldListener_) GlobeFunction::GameGoldChangeEvent.RemoveListener(goldListener_);
    // Resetting the tokens lets the next OnShow register again and makes a repeated call harmless.
    stoneListener_ = goldListener_ = 0;
}

// Listeners and the endless glow tween are stopped first, since both act on this panel's widgets.
// The upgrade panel is refreshed on any close if it is showing, but gets its skill redraw and
// particle effect only after an unlock.
void MagicRelicPanel::OnHide() {
    unlisten();
    if (glow_.IsActive()) glow_.Kill();
    ClassRoomUpgradePanel* upgrade =
        ui::UIMgr::IsShowing<ClassRoomUpgradePanel>() ? ui::UIMgr::GetUI<ClassRoomUpgradePanel>() : nullptr;
    if (upgrade) upgrade->RefreshUIData();
    if (!isPlayRelicEff) return;
    // Cleared even when the upgrade panel is not showing, so the effect is not carried over to a
    // later close.
    isPlayRelicEff = false;
    if (upgrade) {
        upgrade->RushSkillMoudle();
        upgrade->PlayMagicRelicParticle();
    }
}

void MagicRelicPanel::RushUI() {
    setText("MagicRelicBtnName_Text", LanguageMgr::GetTranstion(1, 9));
    // Skills of the previously shown relic must go, because Unlock runs an action for each entry
    // left here.
    shownSkills.clear();
    const auto* basic = ClassRoomBasic_DataBase::GetPropertyByID(mPanelData->ClassRoomId, -1);
    const auto* relic = basic ? Artifact_DataBase::GetPropertyByID(basic->Artifact, -1) : nullptr;
    if (!relic) {
        engine::log::Error("找不到神器:{}", mPanelData->ClassRoomId);
        // Dropping the closure stops later balance changes from redrawing the panel when it has no
        // relic to show.
        RushBtnStatue = nullptr;
        return;
    }
    auto& assets = core::AssetMgr::Instance();
    if (auto* img = Widget<engine::Image>("MagicRelicIcon_Image"))
        img->sprite = assets.LoadTexture("magicrelic", relic->ArtifaceIcon.value_or(""));
    if (auto* img = Widget<engine::Image>("MagicBlingEffect_Image"))
        img->sprite = assets.LoadTexture("magicrelic", relic->ArtiEffectIcon.value_or(""));
    if (engine::GameObject* glow = Obj("MagicBlingEffect_Image"))
        if (auto* group = glow->GetComponent<engine::CanvasGroup>()) {
            // The old tween is ended before a new one starts, otherwise two would write the same
            // alpha. The new one swings between 1 and 0.5, one second each way, until it is
            // killed.
            if (glow_.IsActive()) glow_.Kill();
            group->alpha = 1;
            glow_ = engine::tween::Virtual(1.0f, 0.5f, 1.0, [group](float a) { group->alpha = a; })
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetTarget(glow);
        }
    setText("MagicRelicTitle_Text", LanguageMgr::GetTranstion(relic->ArtifactName));
    setText("MagicRelicDesc_Text", LanguageMgr::GetTranstion(relic->ArtifaceDesc));
    // The list holds the kind first and the percentage second: {1, 20} shows the first description
    // followed by "+20%". Other kinds have no description to index and are skipped.
    if (relic->ArtMainSkill && relic->ArtMainSkill->size() >= 2) {
        const auto& s = *relic->ArtMainSkill;
        if (s[0] >= 1 && s[0] <= 3) {
            setText("Benefits_Text", fmt::format("{0}<color=#e4810c>+{1}%</color>",
                                                 skillDescList[static_cast<std::size_t>(s[0] - 1)], s[1]));
            shownSkills[s[0]] = s.ToVector();
        }
    }
    // Only kinds 2 and 3 are shown here. Kind 3 also needs a magician id in third place, whose
    // name is put into the description: {3, 15, 9} names magician 9 and ends in "+15%". If both
    // skills share a kind, this one replaces the main skill in shownSkills.
    if (relic->ArtSecSkill && relic->ArtSecSkill->size() >= 2) {
        const auto& s = *relic->ArtSecSkill;
        std::string desc;
        if (s[0] == 3 && s.size() >= 3)
            desc = fmt::format(fmt::runtime(skillDescList[2]),
                               "<color=#c05c20>" + MagicianNameOf(s[2]) + "</color>");
        else if (s[0] == 2)
            desc = skillDescList[1];
        if (s[0] == 2 || (s[0] == 3 && s.size() >= 3)) {
            setText("SuccessRate_Text", fmt::format("{0}<color=#447b02>+{1}%</color>", desc, s[1]));
            shownSkills[s[0]] = s.ToVector();
        }
    }
    // The room and table rows are looked up on every call instead of being captured, so each
    // redraw sees the current save state.
    RushBtnStatue = [this] {
        save::ClassRoomSave* room = PlayerDataMgr::GetClassRoomData(classRoomIndex);
        const auto* b = ClassRoomBasic_DataBase::GetPropertyByID(mPanelData->ClassRoomId, -1);
        const auto* r = b ? Artifact_DataBase::GetPropertyByID(b->Artifact, -1) : nullptr;
        if (!room || !r) return;
        auto* icon = Widget<engine::Image>("MagicRelicIcon_Image");
        engine::Transform* iconT = Child("MagicRelicIcon_Image");
        // The frame is the image on the icon's parent; it switches between two backgrounds for the
        // locked and the opened relic.
        auto* frame =
            iconT && iconT->parent() ? iconT->parent()->gameObject().GetComponent<engine::Image>() : nullptr;
        auto& a = core::AssetMgr::Instance();
        if (room->IsOpenMagicRelic) {
            ui::SetActive(Obj("MagicRelic_Btn"), false);
            ui::SetActive(Obj("Complete_Btn"), true);
            if (icon) ui::ShaderHelp::SetSpriteNormal(icon);
            ui::SetActive(Obj("MagicBlingEffect_Image"), true);
            // While the unlock animation of this show is running, the idle loop is not switched on
            // over it.
            if (!isUnlockEff) ui::SetActive(Obj("SkeletonAgain"), true);
            if (frame) frame->sprite = a.LoadTexture("magicrelic", "bg_icon5");
            return;
        }
        if (icon) ui::ShaderHelp::SetSpriteGray(icon);
        ui::SetActive(Obj("MagicBlingEffect_Image"), false);
        ui::SetActive(Obj("SkeletonAgain"), false);
        if (frame) frame->sprite = a.LoadTexture("magicrelic", "bg_icon4");
        ui::SetActive(Obj("MagicRelic_Btn"), true);
        ui::SetActive(Obj("Complete_Btn"), false);
        const save::AllFruitSkillBonusCount* bonus = PlayerDataMgr::GetSkillBonusCount();
        // Without a bonus record the discount is 0. The result is kept in the price member,
        // because Unlock charges that same amount.
        price = MagicRelicPrice(r->UnlockDiamons, bonus ? bonus->GetWeaponProb : 0.0f);
        setText("MagicRelicCost_Text", GlobeFunction::NumberExtension(BigInteger(price)));
        // A balance equal to the price is enough, so the button stays usable at exactly that
        // amount.
        const bool short_ = PlayerDataMgr::GetMagicStone() < price;
        ui::SetActive(Obj("MagicRelicShortGold_Img"), short_);
        if (auto* btn = Widget<engine::Button>("MagicRelic_Btn")) btn->interactable = !short_;
    };
    RushBtnStatue();
}

// Returns false with nothing paid when the room is missing, its relic is already open or the
// stones are short.
bool MagicRelicPanel::Unlock() {
    save::ClassRoomSave* room = PlayerDataMgr::GetClassRoomData(classRoomIndex);
    // Redrawing first recalculates the price with the current discount, so the check and the
    // payment below use the fresh value.
    if (RushBtnStatue) RushBtnStatue();
    // The price and the stones are checked again at the tap.
    if (!room || room->IsOpenMagicRelic || PlayerDataMgr::GetMagicStone() < price) return false;
    ui::MusicMgr::Play("upgradebtn");
    PlayerDataMgr::SetMagicStone(static_cast<std::int32_t>(-price));
    room->IsOpenMagicRelic = true;
    ui::SetActive(Obj("SkeletonUnlock"), true);
    // Must be set before the redraw at the end, which would otherwise start the idle loop together
    // with the unlock animation.
    isUnlockEff = true;
    platform::SDKManager::SendEvent(
        platform::E_EventAnalysis::diamond_artifact, "artifact_num",
        fmt::format("lv{0}_{1}", PlayerDataMgr::GetGameChaperId(), mPanelData->ClassRoomId));
    // Left for OnHide, which passes the effect on to the upgrade panel once this panel closes.
    isPlayRelicEff = true;
    for (const auto& [kind, skill] : shownSkills)
        if (kind >= 1 && kind <= 3) skillActionList[static_cast<std::size_t>(kind - 1)](skill);
    // The relic is marked open by now, so this redraw replaces the buy button with the completed
    // one and restores the icon's colours.
    if (RushBtnStatue) RushBtnStatue();
    return true;
}

}  // namespace classrooms
