// The walking student's model: its parts, poses, moving clips, effects, circle, level-up and mini dragon.
#include <algorithm>
#include <string>

#include "core/AssetMgr.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/app/FramesDrawn.h"
#include "engine/assets/TextureSprite.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/ShaderHelp.h"
#include "world/AILogic.h"
#include "world/CampusAssets.h"
#include "world/MiniDragonAction.h"

namespace world {

using save::PlayerDataMgr;

namespace {

// Binds the parts of a student's model to fields and shows poses by hiding the parts, showing one
// and starting its clip. LveUp swaps the model and then has InitAiDirObj rebind the fields,
// because the old parts belong to the model handed back to the pool. While moving, SetPlayDir may
// only note the facing; flushLook applies it later, and HideAll drops it. Pooled effects are kept
// in fields until their matching despawn call, and the chapter decides which poses, effects and
// dragons apply.
engine::GameObject* part(engine::Transform* parent, const char* path) {
    engine::Transform* t = parent ? parent->Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

engine::Animation* clipsOf(engine::GameObject* o) {
    return o ? o->GetComponent<engine::Animation>() : nullptr;
}

// An empty reference is skipped, as in the clip helpers below, so a pose whose part the model
// lacks shows nothing and doesn't fail.
void show(const engine::Ref<engine::GameObject>& o, bool visible) {
    if (engine::GameObject* g = o.get()) g->SetActive(visible);
}

void crossFade(const engine::Ref<engine::Animation>& a, const char* clip) {
    if (engine::Animation* anim = a.get()) anim->CrossFade(clip);
}

void play(const engine::Ref<engine::Animation>& a, const char* clip) {
    if (engine::Animation* anim = a.get()) anim->Play(clip);
}

int chapter() {
    return PlayerDataMgr::GetGameChaperId();
}

}  // namespace

// ---- the model contract ------------------------------------------------------------------------------

void AILogic::InitAiDirObj() {
    lookPending_ = false;  // a facing of the model before
    upAndRight = m_modelTrans ? m_modelTrans->Find("UpAndRight") : nullptr;
    engine::Transform* downAndLeft = m_modelTrans ? m_modelTrans->Find("DownAndLeft") : nullptr;
    // Binding goes on after this error: the parts under a missing branch become null and their
    // poses show nothing.
    if (!upAndRight || !downAndLeft) engine::log::Error("{}: model without UpAndRight/DownAndLeft", name());

    // Writes the object and its clips even when the part isn't found, so no reference to the
    // previous model's parts survives a rebind.
    auto bind = [](engine::Ref<engine::GameObject>& obj, engine::Ref<engine::Animation>* anim,
                   engine::Transform* parent, const char* path) {
        obj = part(parent, path);
        if (anim) *anim = clipsOf(obj.get());
    };
    bind(dirUpObj, &walkUpAnim, upAndRight, "back");
    bind(dirRightObj, &walkRightAnim, upAndRight, "front");
    bind(dirDownObj, &walkDownAnim, downAndLeft, "front");
    bind(dirLeftObj, &walkLeftAnim, downAndLeft, "back");
    // Looked up beneath dirUpObj, so it has to follow that binding.
    actionSing_BackObj = part(dirUpObj ? &dirUpObj->transform() : nullptr, "student_1002_back/pPlane1");
    bind(actionFuWen_BackObj, &actionFuWen_Anim, upAndRight, "fuwen_back");
    bind(actionResearch_BackObj, &actionResearch_Anim, upAndRight, "Research_back");
    bind(actionResearchzuoli_BackObj, &actionResearchzuoliAnim, upAndRight, "Researchzuoli_back");
    bind(actionStandread_BackObj, &actionStandread_Anim, upAndRight, "standread_back");
    bind(actionRead_BackObj, &read_back_Anim, upAndRight, "read_back");
    bind(actionRead_FrontObj, &read_front_Anim, downAndLeft, "read_front");
    bind(actionFeiXingUpObj_1, &feixing_up_Anim_1, upAndRight, "fxlv1_back");
    bind(actionFeiXingUpObj_2, &feixing_up_Anim_2, upAndRight, "fxlv2_back");
    bind(actionFeiXingUpObj_3, &feixing_up_Anim_3, upAndRight, "fxlv3_back");
    bind(actionFeiXingRightObj_1, &feixing_right_Anim_1, upAndRight, "fxlv1_front");
    bind(actionFeiXingRightObj_2, &feixing_right_Anim_2, upAndRight, "fxlv2_front");
    bind(actionFeiXingRightObj_3, &feixing_right_Anim_3, upAndRight, "fxlv3_front");
    bind(actionFeiXingDownObj_1, &feixing_down_Anim_1, downAndLeft, "fxlv1_front");
    bind(actionFeiXingDownObj_2, &feixing_down_Anim_2, downAndLeft, "fxlv2_front");
    bind(actionFeiXingDownObj_3, &feixing_down_Anim_3, downAndLeft, "fxlv3_front");
    bind(actionFeiXingLeftObj_1, &feixing_left_Anim_1, downAndLeft, "fxlv1_back");
    bind(actionFeiXingLeftObj_2, &feixing_left_Anim_2, downAndLeft, "fxlv2_back");
    bind(actionFeiXingLeftObj_3, &feixing_left_Anim_3, downAndLeft, "fxlv3_back");
    bind(actionEatFrontObj, &eatRightAnim, upAndRight, "eat_front");
    bind(actionEatBackObj, &eatLeftAnim, downAndLeft, "eat_back");
    bind(actionZhangBuObj, &zhanBUAnim, upAndRight, "zhangbu");
    // Runs last because it needs the bound parts: it hides everything and leaves the new model
    // idle, facing up.
    SetAi_Idle(AiDir::Up);
}

// Hides the special poses but leaves the four walking bodies to HideAll, which lets SetAi_Walk
// keep the current body on screen.
void AILogic::hidePoses() {
    // A flying facing shows a pose: it is applied before the poses go.
    if (lookPending_ && lookState_ == AutoAnimationState::Fly) flushLook();
    for (auto* o : {&actionFuWen_BackObj,     &actionResearch_BackObj,  &actionResearchzuoli_BackObj,
                    &actionStandread_BackObj, &actionRead_BackObj,      &actionRead_FrontObj,
                    &actionFeiXingUpObj_1,    &actionFeiXingUpObj_2,    &actionFeiXingUpObj_3,
                    &actionFeiXingRightObj_1, &actionFeiXingRightObj_2, &actionFeiXingRightObj_3,
                    &actionFeiXingDownObj_1,  &actionFeiXingDownObj_2,  &actionFeiXingDownObj_3,
                    &actionFeiXingLeftObj_1,  &actionFeiXingLeftObj_2,  &actionFeiXingLeftObj_3,
                    &actionEatFrontObj,       &actionEatBackObj,        &actionZhangBuObj})
        show(*o, false);
}

// Dropping the pending facing first matters: hidePoses would otherwise apply a pending flight just
// before hiding it.
void AILogic::HideAll() {
    lookPending_ = false;  // whatever it would show goes now
    for (auto* o : {&dirUpObj, &dirRightObj, &dirDownObj, &dirLeftObj}) show(*o, false);
    hidePoses();
}

// None falls into the default and yields the right-hand body, so callers for whom None means "no
// facing" test for it themselves.
engine::Ref<engine::GameObject>& AILogic::dirObj(AiDir dir) {
    switch (dir) {
        case AiDir::Up:
            return dirUpObj;
        case AiDir::Down:
            return dirDownObj;
        case AiDir::Left:
            return dirLeftObj;
        default:
            return dirRightObj;
    }
}

engine::Ref<engine::Animation>& AILogic::dirAnim(AiDir dir) {
    switch (dir) {
        case AiDir::Up:
            return walkUpAnim;
        case AiDir::Down:
            return walkDownAnim;
        case AiDir::Left:
            return walkLeftAnim;
        default:
            return walkRightAnim;
    }
}

engine::Ref<engine::GameObject>* AILogic::flyObj(AiDir dir, int level) {
    if (level < 1 || level > 3) return nullptr;
    // Rows follow the AiDir values less one, and columns the level less one. Left at level 2 is
    // table[2][1], actionFeiXingLeftObj_2. Reordering AiDir would break this lookup.
    engine::Ref<engine::GameObject>* table[4][3] = {
        {&actionFeiXingUpObj_1, &actionFeiXingUpObj_2, &actionFeiXingUpObj_3},
        {&actionFeiXingDownObj_1, &actionFeiXingDownObj_2, &actionFeiXingDownObj_3},
        {&actionFeiXingLeftObj_1, &actionFeiXingLeftObj_2, &actionFeiXingLeftObj_3},
        {&actionFeiXingRightObj_1, &actionFeiXingRightObj_2, &actionFeiXingRightObj_3}};
    return dir == AiDir::None ? nullptr : table[int(dir) - 1][level - 1];
}

// Rejects the same arguments as flyObj, so a caller that got an object there may dereference the
// result here without another check.
engine::Ref<engine::Animation>* AILogic::flyAnim(AiDir dir, int level) {
    if (level < 1 || level > 3) return nullptr;
    engine::Ref<engine::Animation>* table[4][3] = {
        {&feixing_up_Anim_1, &feixing_up_Anim_2, &feixing_up_Anim_3},
        {&feixing_down_Anim_1, &feixing_down_Anim_2, &feixing_down_Anim_3},
        {&feixing_left_Anim_1, &feixing_left_Anim_2, &feixing_left_Anim_3},
        {&feixing_right_Anim_1, &feixing_right_Anim_2, &feixing_right_Anim_3}};
    return dir == AiDir::None ? nullptr : table[int(dir) - 1][level - 1];
}

// ---- moving clips ------------------------------------------------------------------------------------

// Headless, a walker turns at every corner of its way and nobody sees it: the facing waits until the model
// is shown (a drawn frame), read (the effect parents, the clips a desk watches) or changed otherwise. A pose
// that hides the whole model first (HideAll) leaves nothing of it to apply.
void AILogic::SetPlayDir(AiDir dir) {
    // None never touches the model: it only resets the recorded facing and is passed on to the
    // dragon.
    if (dir != AiDir::None) {
        // A pending look may be overwritten by another of the same state, but not by one of the
        // other state. Walking and flying looks hide different parts, so the older one has to be
        // applied first.
        if (lookPending_ && lookState_ != animationState) flushLook();
        if (restWhenUndrawn && !engine::FramesDrawn()) {
            lookDir_ = dir;
            // The state is saved with the facing because animationState may change before the look
            // is applied.
            lookState_ = animationState;
            lookPending_ = true;
        } else {
            lookPending_ = false;
            applyLook(dir, animationState);
        }
    }
    _aiDir = dir;
    TurnMiniDragon(dir);
}

// Needs a real facing, since flyObj returns null for None and is dereferenced here; SetPlayDir
// filters None out. Flight while moving uses the level 1 parts only.
void AILogic::applyLook(AiDir dir, AutoAnimationState state) {
    for (AiDir other : {AiDir::Up, AiDir::Down, AiDir::Left, AiDir::Right})
        if (other != dir) show(dirObj(other), false);
    if (state == AutoAnimationState::Walk) {
        show(dirObj(dir), true);
        crossFade(dirAnim(dir), "walk");
    } else {
        for (AiDir other : {AiDir::Up, AiDir::Down, AiDir::Left, AiDir::Right})
            if (other != dir) show(*flyObj(other, 1), false);
        show(*flyObj(dir, 1), true);
        crossFade(*flyAnim(dir, 1), "fly");
    }
}

void AILogic::flushLook() {
    if (!lookPending_) return;
    lookPending_ = false;
    // Uses the saved state, not the current animationState, so a walk noted before a switch to
    // flying is still applied as a walk.
    applyLook(lookDir_, lookState_);
}

// The flag is set only after the dragon's Init has run, so a dragon isn't turned before its first
// set-up.
void AILogic::TurnMiniDragon(AiDir dir) {
    if (m_isLoadMiniDragon && miniDragonAction) miniDragonAction->ChangeDir(dir);
}

// ---- poses -------------------------------------------------------------------------------------------

void AILogic::SetAi_Idle(AiDir dir) {
    HideAll();
    if (dir != AiDir::None) {
        show(dirObj(dir), true);
        crossFade(dirAnim(dir), "idle");
        _aiActionState = AiActionState::Idle;
        _aiDir = dir;
    }
    TurnMiniDragon(dir);
}

void AILogic::SetAi_Walk() {
    wake();
    hidePoses();
    animationState = AutoAnimationState::Walk;
    // Clears the recorded facing without starting a clip; the walk clip begins with the next real
    // facing given to SetPlayDir.
    SetPlayDir(AiDir::None);
    _aiActionState = AiActionState::Walk;
}

// Leaves the model hidden until SetPlayDir gets a real facing, and doesn't change the action
// state.
void AILogic::SetTrainingFly() {
    HideAll();
    animationState = AutoAnimationState::Fly;
    SetPlayDir(AiDir::None);
}

// Chapter 1 ignores the facing, and chapter 2 has poses for up and down only. In other cases no
// part is shown, yet the state still becomes SitDown.
void AILogic::SetAi_SitDown(int /*modelID*/, AiDir dir) {
    HideAll();
    const int c = chapter();
    if (c == 1) {
        show(actionRead_BackObj, true);
        crossFade(read_back_Anim, "read");
    } else if (c == 2 && dir == AiDir::Down) {
        show(actionRead_FrontObj, true);
        crossFade(read_front_Anim, "read");
    } else if (c == 2 && dir == AiDir::Up) {
        show(actionRead_BackObj, true);
        crossFade(read_back_Anim, "read");
    }
    _aiActionState = AiActionState::SitDown;
}

// Stage 7 gives music_shap at 30, and stage 8 gives music_shap2 at 18.
AILogic::SingLook AILogic::SingPlaneLook(int classRoomStage) {
    return classRoomStage < 8 ? SingLook{"music_shap", 30} : SingLook{"music_shap2", 18};
}

void AILogic::SetAi_Sing(int classRoomStage) {
    HideAll();
    show(dirUpObj, true);
    if (chapter() == 1) {
        singPlaneLook_ = SingPlaneLook(classRoomStage);
        engine::GameObject* plane = actionSing_BackObj.get();
        auto* renderer = plane ? plane->GetComponent<engine::SpriteRenderer>() : nullptr;
        // Any missing link, be it plane, renderer or material, skips the note sheet only; the
        // singing pose below still goes ahead.
        if (engine::Material* material = renderer ? renderer->material() : nullptr) {
            // A missing sheet is logged by the asset manager; the student sings without its notes.
            core::AssetPtr sheet = core::AssetMgr::Instance().LoadAsset("MoBangText", singPlaneLook_.texture,
                                                                        engine::assets::AssetType::Texture);
            material->SetTexture("_MainTex", engine::assets::TextureOf(sheet));
            ui::ShaderHelp::PlayUIAnimation(material, 6, singPlaneLook_.speed);
        }
        show(actionSing_BackObj, true);
        if (engine::Animation* a = walkUpAnim.get())
            if ((*a)["idle_song"]) a->CrossFade("idle_song");
    }
    _aiActionState = AiActionState::Sing;
}

void AILogic::SetAi_Look() {
    HideAll();
    show(dirUpObj, true);
    if (chapter() == 1) crossFade(walkUpAnim, "look");
    _aiActionState = AiActionState::Look;
}

void AILogic::SetAi_Practice(AiDir dir) {
    HideAll();
    // Any facing but down is shown from behind, so Left and Right become Up. The state recorded is
    // Idle; practising has none of its own.
    AiDir shown = dir == AiDir::Down ? AiDir::Down : AiDir::Up;
    show(dirObj(shown), true);
    crossFade(dirAnim(shown), "practice");
    _aiActionState = AiActionState::Idle;
}

float AILogic::FlyClipSpeed(float speed) {
    // Speed 0 gives 0.91 and is raised to 1.0, speed 0.5 gives 1.56, and speed 2 gives 3.51 and is
    // cut to 2.5. The clip thus never plays slower than normal.
    return std::clamp((speed + 0.7f) * 1.3f, 1.0f, 2.5f);
}

void AILogic::SetAi_Fly(int level, AiDir dir, float speed, int clipKind) {
    HideAll();
    const int c = chapter();
    if (c == 1) {
        // Chapter 1 shows the upward flight whatever the facing and ignores speed and clip kind. A
        // level outside 1 to 3 leaves the model hidden, though the state still becomes Fly.
        if (auto* o = flyObj(AiDir::Up, level)) {
            show(*o, true);
            play(*flyAnim(AiDir::Up, level), "fly");
        }
    } else if (c == 2) {
        auto* o = flyObj(dir, level);
        if (o) {
            show(*o, true);
            const char* clip = clipKind == 2 ? "fly_feiqiu" : clipKind == 3 ? "touqiu" : "fly";
            if (engine::Animation* a = flyAnim(dir, level)->get()) {
                a->Play(clip);
                // The lookup yields null when the model lacks this clip, so the speed is set only
                // on a clip that exists.
                if (engine::AnimationState* s = (*a)[clip]) s->speed = FlyClipSpeed(speed);
            }
        }
    }
    _aiActionState = AiActionState::Fly;
}

void AILogic::SetAi_Eat(AiDir dir) {
    HideAll();
    const int c = chapter();
    if (c == 1 || c == 2) {
        // Right uses the back part and Left the front part. Each must go with the clips bound to
        // it in InitAiDirObj: actionEatBackObj with eatLeftAnim, actionEatFrontObj with
        // eatRightAnim. Mixing the pairs would start a clip on a hidden part.
        if (dir == AiDir::Right) {
            show(actionEatBackObj, true);
            crossFade(eatLeftAnim, "eat");
        } else if (dir == AiDir::Left) {
            show(actionEatFrontObj, true);
            crossFade(eatRightAnim, "eat");
        }
    }
    _aiActionState = AiActionState::Eat;
}

// Right and None show nothing. The action state isn't changed here, so it still names the earlier
// pose.
void AILogic::SetAi_Drink(AiDir dir) {
    HideAll();
    if (dir == AiDir::Left || dir == AiDir::Down || dir == AiDir::Up) {
        show(dirObj(dir), true);
        play(dirAnim(dir), "drink");
    }
}

void AILogic::HideAiDrink() {
    // A waiting facing is applied first; applied later, it could start its own clip over the one
    // played here. Only the left body's clips are then set back to walking.
    flushLook();
    play(walkLeftAnim, "walk");
}

// Shared by the poses that are just a clip on the upward body. The recorded facing isn't updated,
// so _aiDir may differ from what is shown.
void AILogic::showUp(const char* clip, AiActionState state) {
    HideAll();
    show(dirUpObj, true);
    crossFade(walkUpAnim, clip);
    _aiActionState = state;
}

void AILogic::SetAi_ZhanBu() {
    HideAll();
    show(actionZhangBuObj, true);
    crossFade(zhanBUAnim, "astrology");
    _aiActionState = AiActionState::ZhanBu;
}

void AILogic::SetAi_Casting() {
    showUp("Casting", AiActionState::Casting);
}
// Goes through the idle pose, so the recorded state is Idle and not Feeding; SetAi_LookMoon works
// the same way.
void AILogic::SetAi_Feeding(AiDir dir) {
    SetAi_Idle(dir);
}
void AILogic::SetAi_LookMoon(AiDir dir) {
    SetAi_Idle(dir);
}

void AILogic::SetAi_FuWen() {
    HideAll();
    show(actionFuWen_BackObj, true);
    play(actionFuWen_Anim, "fuwen");
    _aiActionState = AiActionState::FuWen;
}

void AILogic::SetAi_ResearchZuoLi() {
    HideAll();
    // A missing part and missing clips are logged apart. Either way the model stays hidden, but
    // the state below is still set, so code that reads the state sees the pose as taken.
    if (!actionResearchzuoli_BackObj) {
        engine::log::Error("{}：设置ResearchZuoLi Obj错误", name());
    } else if (!actionResearchzuoliAnim) {
        engine::log::Error("{}：actionResearchzuoliAnim 动画错误", name());
    } else {
        show(actionResearchzuoli_BackObj, true);
        play(actionResearchzuoliAnim, "Research_zuoli");
    }
    _aiActionState = AiActionState::ResearchZuoLi;
}

void AILogic::SetAi_Research() {
    HideAll();
    show(actionResearch_BackObj, true);
    play(actionResearch_Anim, "Research");
    _aiActionState = AiActionState::Research;
}

void AILogic::SetAi_StandRead() {
    HideAll();
    show(actionStandread_BackObj, true);
    play(actionStandread_Anim, "stand_read");
    _aiActionState = AiActionState::StandRead;
}

// This pose and those down to SetAi_Pharmacy all record Casting, so the action state can't tell
// them apart; SetAi_Study has its own state.
void AILogic::SetAi_Maigc_1() {
    showUp("magic", AiActionState::Casting);
}
void AILogic::SetAi_Maigc_2() {
    showUp("sing", AiActionState::Casting);
}
void AILogic::SetAi_SitSong() {
    showUp("sit_sing", AiActionState::Casting);
}
void AILogic::SetAi_SitRead() {
    showUp("sit_read", AiActionState::Casting);
}
void AILogic::SetAi_Maigc_Read() {
    showUp("read", AiActionState::Casting);
}
void AILogic::SetAi_Pharmacy() {
    showUp("pharmacy", AiActionState::Casting);
}
void AILogic::SetAi_Study() {
    showUp("study", AiActionState::Study);
}

void AILogic::SetAi_Traing_1_Caseing() {
    HideAll();
    // Uses the left body, the same one whose first child Traning_EffectParent hands out.
    show(dirLeftObj, true);
    crossFade(walkLeftAnim, "casting");
    _aiActionState = AiActionState::Traing_Step_1_Caseing;
}

void AILogic::SetAi_FailDown() {
    HideAll();
    // The fall is a clip on the level 1 downward flight part, so no separate part is bound for it.
    show(actionFeiXingDownObj_1, true);
    play(feixing_down_Anim_1, "fall");
    engine::Transform* eff = core::AssetMgr::Instance().LoadGameobjFromPool(
        std::string(assets::kFlightSplash), core::PoolPolicy::None);
    if (eff) {
        eff->SetParent(&transform(), false);
        eff->SetLocalPosition(glm::vec3(0));
        if (auto* ps = eff->gameObject().GetComponent<engine::ParticleSystem>()) ps->Play(true);
        // Kept so that DispawnLuoShuiEffect can return the splash to its pool; hiding the pose
        // doesn't remove it, since it hangs on the student and not on the model.
        TraningStep_2_LuoShuiEffecTrans = eff;
    }
    _aiActionState = AiActionState::FailDown;
}

// ---- effects on the student --------------------------------------------------------------------------

namespace {

// Takes the pointer by reference and clears it, so a repeated call does nothing. It is cleared
// even when there is no pool manager.
void despawn(engine::Transform*& node) {
    if (!node) return;
    if (core::PoolMgr* pools = core::PoolMgr::Instance()) pools->DespawnOne(node);
    node = nullptr;
}

}  // namespace

void AILogic::DispawnLuoShuiEffect() {
    despawn(TraningStep_2_LuoShuiEffecTrans);
}

void AILogic::LoadMoBangEff(int colour) {
    // Colours count from 1 and the asset table from 0: colour 1 loads kWandGlow[0] and colour 3
    // loads kWandGlow[2]. Other values load nothing and leave moBangEff as it was.
    if (colour < 1 || colour > 3) return;
    engine::Transform* eff = core::AssetMgr::Instance().LoadGameobjFromPool(
        std::string(assets::kWandGlow[size_t(colour - 1)]), core::PoolPolicy::None);
    if (!eff) return;
    eff->SetParent(GetClass6_EffectParent(), false);
    eff->SetLocalPosition(glm::vec3(0));
    eff->SetLocalRotation(glm::quat(1, 0, 0, 0));
    moBangEff = eff;
}

void AILogic::DispawandMoBangEff() {
    despawn(moBangEff);
}

void AILogic::LoadChapter3_Class7_FireOrIce(int seatIndex) {
    engine::Transform* eff = core::AssetMgr::Instance().LoadGameobjFromPool(
        std::string(seatIndex % 2 != 0 ? assets::kStudySuccIce : assets::kStudySuccFire),
        core::PoolPolicy::None);
    if (!eff) return;
    eff->SetParent(&transform(), false);
    eff->SetAsFirstSibling();
    eff->SetLocalPosition(glm::vec3(0, 2, 0.13f));
    m_chapter3_Class7_FireOrIceTrans = eff;
}

void AILogic::DesawnFireOrIce() {
    despawn(m_chapter3_Class7_FireOrIceTrans);
}

engine::Transform* AILogic::GetClass6_EffectParent() const {
    // A pending look is applied first so that the caller gets a parent on a model that shows its
    // current facing. The same holds for the two getters below.
    flushLook();
    // Takes the first child by position, so the order of children in the model matters. The result
    // is null when the model has no upward body, and callers must allow for that.
    return dirUpObj ? dirUpObj->transform().GetChild(0) : nullptr;
}

engine::Transform* AILogic::Traning_EffectParent() const {
    flushLook();
    return dirLeftObj ? dirLeftObj->transform().GetChild(0) : nullptr;
}

engine::Transform* AILogic::GetChapter3_Student_10011_Join() const {
    flushLook();
    // The path names a node of one particular model, so null is the normal answer for others.
    return dirUpObj ? dirUpObj->transform().Find("student_10011_back/wand/joint30") : nullptr;
}

// ---- selection circle, shadow and marks --------------------------------------------------------------

void AILogic::SetCircleHight() {
    if (m_modelID == 10031 || !circleParentObj) return;
    // The height is added to the current position, so the circle has to start from zero. Without
    // the reset, heights of 0.2 and then 0.3 over two level-ups would add up to 0.5 instead of
    // 0.3.
    circleParentObj->transform().SetLocalPosition(glm::vec3(0));
    // Chapter 2's changed students wear a robe no magician row describes: their circle stays at their feet.
    if (m_modelID == 10021) return;
    const WizardGuide_Property* row = WizardGuide_DataBase::GetPropertyByID(m_modelID);
    AddCircleHight(row ? row->CircleHight : 0.0f);
}

// Sets the position outright, so any CircleHight from the table is gone until SetCircleHight runs
// again. Lowering returns the circle to zero, not to the table's height.
void AILogic::SetChapter_2_Class2_CircleHight(bool raised) {
    if (circleParentObj)
        circleParentObj->transform().SetLocalPosition(raised ? glm::vec3(0, 0.5f, 0) : glm::vec3(0));
}

void AILogic::SetChapter_3_Class7_CircleHight() {
    if (circleParentObj) circleParentObj->transform().SetLocalPosition(glm::vec3(-0.8f, 0.5f, 0));
}

// Adds to what is there: two calls with 0.5 raise the circle by 1.0.
void AILogic::AddCircleHight(float height) {
    if (!circleParentObj) return;
    engine::Transform& t = circleParentObj->transform();
    t.SetLocalPosition(t.localPosition() + glm::vec3(0, height, 0));
}

void AILogic::ShowAiShader(bool visible) {
    show(shaderParentObj, visible);
}

// Only the model, circle and shader parent go dark. The student's own object stays active, so its
// routines aren't stopped by this.
void AILogic::HideAiModel() {
    if (m_modelTrans) m_modelTrans->gameObject().SetActive(false);
    show(circleParentObj, false);
    show(shaderParentObj, false);
}

void AILogic::ShowAiModel() {
    if (m_modelTrans) m_modelTrans->gameObject().SetActive(true);
    show(circleParentObj, true);
    show(shaderParentObj, true);
}

// Brings back the circle alone, so after HideAiModel it shows without the model.
void AILogic::ShowCDObj() {
    show(circleParentObj, true);
}

void AILogic::SetChapter4_Class6_DragonHigh(int chairLevel) {
    // Levels other than 1 and 5 share 5.0, so the height doesn't rise steadily with the level: 1
    // gives 3.38, 4 gives 5.0 and 5 gives 4.52.
    const float y = chairLevel == 1 ? 3.38f : chairLevel == 5 ? 4.52f : 5.0f;
    transform().SetLocalPosition(glm::vec3(-2.51f, y, 2.4f));
}

void AILogic::PlayPromoteFailUI(bool /*flag*/) {
    show(promoteFailUI, true);
}
void AILogic::PlayStudyFailUI() {
    show(StudyFailUI, true);
}

// ---- level-up and the mini dragon --------------------------------------------------------------------

void AILogic::LveUp(int newModelID) {
    if (m_modelTrans)
        if (core::PoolMgr* pools = core::PoolMgr::Instance()) pools->DespawnOne(m_modelTrans);
    // Cleared at once because the model now belongs to the pool; a failed load below then leaves
    // null and not a pointer to a model that may be reused.
    m_modelTrans = nullptr;
    m_modelID = newModelID;
    std::string templateName;
    // These two models have fixed templates and skip the table, so targetShopID keeps its earlier
    // value for them.
    if (newModelID == 10021 || newModelID == 10031) {
        templateName = std::string(newModelID == 10021 ? assets::kStudent10021 : assets::kStudent10031);
    } else {
        const WizardGuide_Property* row = WizardGuide_DataBase::GetPropertyByID(newModelID);
        if (!row || !row->ModelName || row->ModelName->empty()) {
            engine::log::Error("{}: no model for {}", name(), newModelID);
            // By now the old model is gone and m_modelID holds the new number; the circle, parts
            // and dragon aren't updated.
            return;
        }
        targetShopID = row->ShopID;
        templateName = row->ModelName->front();
    }
    engine::Transform* model =
        core::AssetMgr::Instance().LoadGameobjFromPool(templateName, core::PoolPolicy::Little);
    if (model) {
        model->SetParent(&transform(), false);
        // Position and rotation are set anew because a pooled model may still carry those of its
        // last use.
        model->SetLocalPosition(glm::vec3(0));
        model->SetLocalRotation(aiModelQuaternion);
        m_modelTrans = model;
    }
    SetCircleHight();
    // Must follow the assignment of m_modelTrans, since the parts are searched beneath it. If the
    // load failed, this logs an error and clears the part references.
    InitAiDirObj();
    LoadMiniDragon(newModelID);
}

const char* AILogic::MiniDragonTemplate(int modelID) {
    switch (modelID) {
        case 10015:
            return "MiniDragon-5";
        case 10016:
            return "MiniDragon-1";
        case 10017:
            return "MiniDragon-9";
        default:
            return nullptr;
    }
}

void AILogic::LoadMiniDragon(int newModelID) {
    if (chapter() != 4) return;
    if (const char* name = MiniDragonTemplate(newModelID)) {
        if (engine::Transform* dragon = core::AssetMgr::Instance().LoadGameobj(name)) {
            // A new dragon takes the place of the one the student had.
            if (nimiDragonTrans) engine::Destroy(&nimiDragonTrans->gameObject());
            dragon->SetParent(&transform(), false);
            dragon->SetLocalPosition(glm::vec3(-0.644f, 0.098f, -0.568f));
            dragon->SetLocalEulerAngles(glm::vec3(0, -45, 0));
            dragon->gameObject().SetActive(true);
            nimiDragonTrans = dragon;
            miniDragonAction = dragon->gameObject().GetComponent<MiniDragonAction>();
            // The component is added only when the template doesn't bring its own, which avoids
            // two of them on one dragon.
            if (!miniDragonAction) miniDragonAction = dragon->gameObject().AddComponent<MiniDragonAction>();
        }
    }
    // Stands outside the template check, so in chapter 4 a level-up to a model without its own
    // dragon runs Init again on the one the student already has.
    if (miniDragonAction) {
        miniDragonAction->Init();
        m_isLoadMiniDragon = true;
    }
}

}  // namespace world
