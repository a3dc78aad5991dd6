// The stage items of a classroom's dressing: models, animals and effects that given stages of given rooms
// add, in full mode (every stage up to the room's) and in upgrade mode (exactly the stage just reached).
#include <glm/gtc/quaternion.hpp>

#include "classrooms/Class10_Animal.h"
#include "classrooms/ClassRoomViewBind.h"
#include "core/AssetMgr.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "ui/PropAnimations.h"
#include "world/BlockMgr.h"

namespace classrooms {

namespace {

// Clearing the reference makes a repeated call harmless, which the stage code relies on when
// several stages remove the same item.
void destroy(engine::Ref<engine::GameObject>& ref) {
    if (engine::GameObject* o = ref.get()) {
        o->SetActive(false);
        engine::Destroy(o);
    }
    ref = nullptr;
}

// A missing parent or child is ignored, so callers can pass PartTrans results unchecked.
void hideChild(engine::Transform* under, const char* name) {
    if (!under) return;
    if (engine::Transform* t = under->FindDeep(name)) t->gameObject().SetActive(false);
}

void playAll(engine::Transform* t) {
    if (!t) return;
    for (engine::ParticleSystem* ps : t->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        ps->Play(true);
}

// Leaves a loaded effect idle until something plays it, as the hammer strikes need.
void stopAll(engine::Transform* t) {
    if (!t) return;
    for (engine::ParticleSystem* ps : t->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        ps->Stop(true, true);
}

}  // namespace

// Null for an absent part. LoadStageItem reads a null parent as the room's root, so the item still
// loads but its offset then counts from the root.
engine::Transform* ClassRoomViewBind::PartTrans(int i) const {
    engine::GameObject* p = Part(i);
    return p ? &p->transform() : nullptr;
}

// The parent is set before the local position, which is relative to it. The rotation is set in
// world space, so the room's own turn is not added; a caller that wants that turn sets the local
// rotation afterwards. Returns null when the load fails.
engine::Transform* ClassRoomViewBind::LoadStageItem(const std::string& name, const glm::vec3& localPosition,
                                                    const glm::vec3& eulerAngles, engine::Transform* parent) {
    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* t = assets.LoadGameobj(name);
    if (!t) return nullptr;
    t->SetParent(parent ? parent : &transform(), false);
    t->SetLocalPosition(localPosition);
    t->SetRotation(glm::quat(glm::radians(eulerAngles)));
    t->gameObject().SetActive(true);
    assets.UnloadAsset(name, false, true);
    return t;
}

// Accepts null, so the result of LoadStageItem can be passed straight in.
void ClassRoomViewBind::StartIdleCycle(engine::Transform* item) {
    if (!item) return;
    auto* cycle = item->gameObject().GetComponent<ui::PlayAnimationOneTime>();
    if (!cycle) cycle = item->gameObject().AddComponent<ui::PlayAnimationOneTime>();
    cycle->Init("idle", "s_idle");
}

// For target 6 and stage 8, full mode says yes because the item should already stand there.
// Upgrade mode says no, since it was added when stage 6 was reached.
bool ClassRoomViewBind::IsLoadClassAnima(bool full, int id, int stage, int target) const {
    return id == classRoomID && (full ? stage >= target : stage == target);
}

void ClassRoomViewBind::HandleClassAnimalAnimation(int stage) {
    // A room is dressed in full once; later stages arrive through upgrades.
    if (dressed_) return;
    // Init does not reset this flag, so dressing the same component again does not load the items
    // a second time.
    dressed_ = true;
    HandleStageItems(true, stage);
}

// In full mode one call covers every stage up to the given one. In upgrade mode it covers that
// single stage, so the caller has to call it for each stage crossed.
void ClassRoomViewBind::HandleStageItems(bool full, int stage) {
    switch (m_chapterID) {
        case 1:
            HideClass_1_TeacherDesk(stage);
            if (full) {
                // InsClass10_Animal handles exactly one step and has no full mode, so the steps
                // are replayed in order; later steps remove animals that earlier ones placed.
                for (int step = 1; step <= stage; ++step) InsClass10_Animal(step);
            } else {
                InsClass10_Animal(stage);
            }
            LoadClass3_Animal(full, stage);
            LoadClass5_Animal(full, stage);
            LoadClass6_Animal(full, stage);
            LoadClass7_Animal(full, stage);
            break;
        case 2:
            LoadClass_1_Chapter_2_FaZhen(full, stage);
            break;
        case 3:
            LoadClass_7_Chapter_3_RoomAnim(full, stage);
            break;
        case 4:
            LoadClassRoomAnim_Chapter4(full, stage);
            break;
        default:
            break;
    }
}

// Compares with >= in both modes, as hiding the part again changes nothing. It has to run after
// the parts are shown, because level 10 and above switches part 1 on.
void ClassRoomViewBind::HideClass_1_TeacherDesk(int stage) {
    if (classRoomID == 1 && stage >= 7)
        if (engine::GameObject* desk = Part(1)) desk->SetActive(false);
}

// Stage 6 starts at level 50, the level that also shows part 5, so the items appear together with
// the part they hang on.
void ClassRoomViewBind::LoadClass3_Animal(bool full, int stage) {
    if (!IsLoadClassAnima(full, 3, stage, 6)) return;
    LoadStageItem("house_C_6_1", {-0.256f, -1.363f, -1.36f}, {}, PartTrans(5));
    LoadStageItem("house_C_6_2", {-0.203f, -1.363f, -0.368f}, {}, PartTrans(5));
    LoadStageItem("house_C_6_3", {-0.115f, -1.363f, 0.354f}, {}, PartTrans(5));
}

// Part 7 is shown from level 70, so it is already visible when stage 9 adds this item at level 80.
void ClassRoomViewBind::LoadClass5_Animal(bool full, int stage) {
    if (IsLoadClassAnima(full, 5, stage, 9))
        LoadStageItem("house_E_2_qingwa", {-2.125f, 0.868f, -2.843f}, {}, PartTrans(7));
}

void ClassRoomViewBind::LoadClass6_Animal(bool full, int stage) {
    if (!IsLoadClassAnima(full, 6, stage, 2)) return;
    if (engine::Transform* fire =
            LoadStageItem("house_F_2_fire", {-0.193f, 0.693f, 0.391f}, {}, PartTrans(1)))
        fire->SetLocalScale({-0.25f, 0.25f, 0.25f});
}

// The two fires load at stage 5 but hang on part 5, which is shown from level 50, so they come
// into view with that part at stage 6.
void ClassRoomViewBind::LoadClass7_Animal(bool full, int stage) {
    if (IsLoadClassAnima(full, 7, stage, 5))
        for (const glm::vec3& at : {glm::vec3(-1.839f, 1.688f, 0.769f), glm::vec3(1.834f, 1.688f, 0.76f)})
            if (engine::Transform* fire = LoadStageItem("house_G_6_huo_2_fire", at, {}, PartTrans(5))) {
                // Last place leaves the part's own first child at index 0, where ShowFireMan looks
                // for the child it toggles.
                fire->SetAsLastSibling();
                fire->SetLocalScale(glm::vec3(0.18f));
            }
    if (IsLoadClassAnima(full, 7, stage, 10))
        LoadStageItem("house_G_desk_10_mao_1", {0.082f, 0.216f, 0.392f}, {}, PartTrans(9));
}

// Handles one step for classroom 10. Replaying steps 1 to 9 places dongwu1 and dongwu6 and removes
// both again, leaving dongwu3, 4, 2, 8, 11, 9 and 10. Steps 6 and 7 add nothing.
void ClassRoomViewBind::InsClass10_Animal(int step) {
    if (classRoomID != 10) return;
    engine::Transform* other = houseOtherTrans ? houseOtherTrans : &transform();
    auto animal = [&](const char* name, int n, float raise = 0) -> engine::Transform* {
        engine::Transform* t = LoadStageItem(name, glm::vec3(0), {}, other);
        if (!t) return nullptr;
        // LoadStageItem has just set the local position to zero, so the raise becomes the height
        // above the parent.
        if (raise != 0) t->SetLocalPosition(t->localPosition() + glm::vec3(0, raise, 0));
        auto* a = t->gameObject().GetComponent<Class10_Animal>();
        if (!a) a = t->gameObject().AddComponent<Class10_Animal>();
        a->Init(n);
        return t;
    };
    switch (step) {
        case 1:
            // The reference is kept because step 5 removes this animal; those that stay for good
            // need none.
            if (engine::Transform* t = animal("dongwu1", 1, 0.3f)) dongwu1 = &t->gameObject();
            break;
        case 2:
            animal("dongwu3", 2);
            break;
        case 3:
            animal("dongwu4", 4);
            break;
        case 4:
            animal("dongwu2", 2);
            break;
        case 5:
            destroy(dongwu1);
            if (engine::Transform* t = animal("dongwu6", 6, 0.15f)) dongwu6 = &t->gameObject();
            animal("dongwu8", 8);
            break;
        case 8:
            animal("dongwu11", 11);
            break;
        case 9:
            // Step 5 placed this one; if it is not there, the call does nothing.
            destroy(dongwu6);
            animal("dongwu9", 9);
            animal("dongwu10", 10);
            break;
        case 10:
            animal("dongwu5", 5);
            break;
        default:
            break;
    }
}

void ClassRoomViewBind::LoadClass_1_Chapter_2_FaZhen(bool full, int stage) {
    if (IsLoadClassAnima(full, 1, stage, 7))
        LoadStageItem("Class_1_FaZhen_Chapter_2", {2.52f, -1.1f, -4.99f});
}

// Covers classrooms 1 to 7 of the chapter, and the id inside each test picks the room. Full mode
// can pass several tests in one call, so where one item replaces another, the order of the blocks
// matters.
void ClassRoomViewBind::LoadClass_7_Chapter_3_RoomAnim(bool full, int stage) {
    auto at = [&](int id, int target) { return IsLoadClassAnima(full, id, stage, target); };
    // Effects placed with the room's own turn (identity local rotation).
    auto localEffect = [&](const char* name, const glm::vec3& pos) {
        engine::Transform* t = LoadStageItem(name, pos);
        // Replaces the world rotation LoadStageItem has just set, so the effect turns with the
        // room.
        if (t) t->SetLocalRotation(glm::quat(1, 0, 0, 0));
        return t;
    };
    if (at(7, 4))
        for (const glm::vec3& pos : {glm::vec3(6.82f, -1.145f, 0.625f), glm::vec3(-6.412f, -1.145f, 0.625f)})
            playAll(localEffect("Light_Class7_Chapter_3_Eff", pos));
    // Loaded stopped and kept in a member: PlayClass7_Chapter3_StudySuccEff plays it for even
    // seats.
    if (at(7, 6))
        if (engine::Transform* t =
                LoadStageItem("HammerOnce_Class7_Chapter_3_Eff", {8.936f, -0.851f, 1.089f}, {-90, 0, 0})) {
            stopAll(t);
            hammerOnce_Class7_Chapter_3_Part_Left = &t->gameObject();
        }
    if (at(7, 7)) localEffect("HammerLoop_Class7_Chapter_3_Eff", {-4.21f, -0.95f, 0.95f});
    // The counterpart for odd seats, placed where the looping hammer effect of stage 7 stands.
    if (at(7, 10))
        if (engine::Transform* t =
                LoadStageItem("HammerOnce_Class7_Chapter_3_Eff", {-4.21f, -0.95f, 0.95f}, {-90, 0, 0})) {
            stopAll(t);
            hammerOnce_Class7_Chapter_3_Part_Right = &t->gameObject();
        }
    if (at(2, 7)) LoadStageItem("Light_Class2_Chapter_3_Eff", {1.321f, -0.121f, -3.272f}, {-90, 0, 0});
    if (at(4, 7))
        for (const glm::vec3& pos : {glm::vec3(3.185f, 0.511f, -5.415f), glm::vec3(-1.669f, 0.513f, -5.415f)})
            localEffect("Fire_Class4_Chapter_3_Eff", pos);
    if (at(5, 6)) localEffect("Rose_Class5_Chapter_3_Eff", {1.234f, 0.09f, -3.399f});
    if (at(1, 6)) LoadStageItem("house_O_6", {-4.05f, 0, -4.09f});
    if (at(2, 10)) LoadStageItem("house_p_10", {4.82f, -1.33f, 3.96f});
    if (at(3, 6)) LoadStageItem("house_Q_6", {-2.55f, -1, -4.66f});
    if (at(3, 8)) LoadStageItem("house_Q_8", {2.36f, -0.91f, -4.8f});
    if (at(3, 10))
        if (engine::Transform* ghost = LoadStageItem("house_Q_10ghost", {3.496f, -1.042f, 1.706f}))
            if (auto* anim = ghost->gameObject().GetComponentInChildren<engine::Animation>(true)) {
                // The clip is started first, then its state is set to loop; a missing state is
                // skipped.
                anim->Play();
                if (engine::AnimationState* s = (*anim)[anim->clip()]) s->wrapMode = engine::WrapMode::Loop;
            }
    if (at(4, 10)) LoadStageItem("house_R_10", {4.186f, -1.077f, 0.683f});
    if (at(5, 4)) StartIdleCycle(LoadStageItem("house_S_4", {-2.66f, -1.37f, -4.63f}));
    // Classroom 6's replacements run in rising stage order. Dressing at stage 10 loads house_T_2,
    // then house_T_7, removes both and ends with house_T_10; moving a later block up would leave
    // an old item standing.
    if (at(6, 2))
        if (engine::Transform* t = LoadStageItem("house_T_2", {0.347f, -0.99f, -0.095f}))
            chapter3_Class6_T2_Trans = &t->gameObject();
    if (at(6, 6)) LoadStageItem("house_T_6", {3.575f, -0.61f, -4.754f});
    if (at(6, 7)) {
        if (engine::Transform* t = LoadStageItem("house_T_7", {0.417f, -0.872f, -0.159f}))
            chapter3_Class6_T7_Trans = &t->gameObject();
        destroy(chapter3_Class6_T2_Trans);
    }
    if (at(6, 10)) {
        // Stage 7 normally removed this one already, and the cleared reference makes the second
        // call do nothing.
        destroy(chapter3_Class6_T2_Trans);
        destroy(chapter3_Class6_T7_Trans);
        StartIdleCycle(LoadStageItem("house_T_10", {-3.498f, 1.07f, 2.182f}));
    }
    if (at(7, 3)) LoadStageItem("house_U_3", {0.34f, -1.202f, -0.09f});
    if (at(7, 6)) LoadStageItem("house_U_6", {8.693f, -0.411f, 1.319f});
    // The 15.77 degrees about y are in world space, not relative to the room.
    if (at(7, 10)) LoadStageItem("house_U_10", {-8.595f, -0.79f, 1.303f}, {0, 15.77f, 0});
}

// Same scheme as for chapter 3: full mode can pass several tests in one call, so items that
// replace others must stay in rising stage order.
void ClassRoomViewBind::LoadClassRoomAnim_Chapter4(bool full, int stage) {
    auto at = [&](int id, int target) { return IsLoadClassAnima(full, id, stage, target); };
    if (at(1, 10)) LoadStageItem("house_V_10", {4.276f, -1.464f, 2.244f});
    if (at(2, 10)) LoadStageItem("house_V_10", {4.276f, -1.464f, 2.244f});
    if (at(2, 6)) LoadStageItem("house_W_7", {-3.56f, -1.45f, -4.646f});
    if (at(3, 4)) StartIdleCycle(LoadStageItem("house_X_4", {3.88f, -1.435f, -3}, {0, -45, 0}));
    if (at(3, 6)) LoadStageItem("house_X_6", {3.65f, -0.02f, 3.9f});
    if (at(3, 8)) LoadStageItem("house_X_8", {3.84f, -0.19f, -0.15f});
    if (at(3, 10)) LoadStageItem("house_X_10", {3.795f, 0, -4.596f});
    // Not tested through at(), since hiding a tree twice is harmless. From stage 4 tree1 in part 0
    // goes, from stage 10 tree2 in part 2 as well.
    if (classRoomID == 3 && stage >= 4) {
        hideChild(PartTrans(0), "tree1");
        if (stage >= 10) hideChild(PartTrans(2), "tree2");
    }
    if (at(4, 8)) LoadStageItem("house_Y_8", {4, -1, -0.18f});
    if (at(4, 10)) LoadStageItem("house_Y_10", {4.39f, -1, 4.14f});
    // The two chapter4_Class6 members hold models of classroom 5. They are kept so that stage 4
    // can remove the first and stage 10 whichever is left.
    if (at(5, 1))
        if (engine::Transform* t = LoadStageItem("house_Z_1", {-0.657f, -1, 1.4f})) {
            chapter4_Class6_dragn_1 = &t->gameObject();
            StartIdleCycle(t);
        }
    if (at(5, 3)) LoadStageItem("MF_fazhen01", {7.21f, -1.12f, -2.05f});
    if (at(5, 4)) {
        destroy(chapter4_Class6_dragn_1);
        if (engine::Transform* t = LoadStageItem("house_Z_4", {-0.7f, -1.158f, 1.23f})) {
            chapter4_Class6_dragn_2 = &t->gameObject();
            StartIdleCycle(t);
        }
    }
    if (at(5, 8)) LoadStageItem("house_Z_desk_5_dh", {9.338f, -0.247f, 0.17f});
    if (at(5, 9)) LoadStageItem("house_Z_desk_9_effects", {9.497f, -0.247f, 1.657f});
    if (at(5, 10)) {
        // In full mode the stage 4 block has already removed the first model, so this call finds
        // an empty reference and the next one does the work.
        destroy(chapter4_Class6_dragn_1);
        destroy(chapter4_Class6_dragn_2);
        StartIdleCycle(LoadStageItem("house_Z_10", {-1, -1, 1.37f}));
    }
    if (at(6, 4)) LoadStageItem("house_ZA_3", {13.01f, 0.06f, -2.63f});
    // The door is loaded by the ground manager rather than as a child of the room, and is skipped
    // when no manager exists.
    if (at(6, 7))
        if (world::BlockMgr* blocks = world::BlockMgr::Instance()) blocks->LoadChpter4_G6_Door();
    if (at(6, 8)) LoadStageItem("house_ZA_7", {22.28f, 0, -2.63f});
    if (at(6, 10)) LoadStageItem("house_ZA_9", {-23.13f, 0, -1.02f});
}

// Works from the chair level, not the stage. Level 1 changes nothing, a level from 2 to 5 hides
// twj_1 in part 0, and 6 or more also hides twj_2 in part 4. Repeated calls from ShowChair do no
// harm.
void ClassRoomViewBind::InsClass9_WangYuanJing(int stage) {
    const int c = GetChairLev(9, stage);
    if (c <= 1) return;
    hideChild(PartTrans(0), "twj_1");
    if (c >= 6) hideChild(PartTrans(4), "twj_2");
}

void ClassRoomViewBind::HandleDiffSpecWeapon(engine::Transform* model) {
    if (!model) return;
    engine::GameObject& o = model->gameObject();
    if (classRoomID == 10) {
        // Overrides the position ShowSpecWeapon took from the chair points. The code then runs on,
        // since classroom 10 also counts as plain below.
        model->SetPosition(glm::vec3(0));
        auto* a = o.GetComponent<Class10_Animal>();
        if (!a) a = o.AddComponent<Class10_Animal>();
        a->Init(7);
    }
    const bool plain =
        classRoomID == 1 || classRoomID == 4 || classRoomID == 6 || classRoomID == 7 || classRoomID == 10;
    // Must be tested before the plain branch, because id 6 is plain in the other chapters. The
    // existing SpecWeaponAnima is destroyed so that it does not drive the model alongside the idle
    // cycle.
    if (m_chapterID == 4 && classRoomID == 6) {
        if (auto* a = o.GetComponent<ui::SpecWeaponAnima>()) engine::Destroy(a);
        auto* once = o.GetComponent<ui::PlayAnimationOneTime>();
        if (!once) once = o.AddComponent<ui::PlayAnimationOneTime>();
        once->Init("idle", "s_idle");
        return;
    }
    if (plain) {
        // The component is not added when missing; such a relic is just left without this
        // animation.
        if (auto* a = o.GetComponent<ui::SpecWeaponAnima>()) a->Init(classRoomID);
    } else if (auto* a = o.GetComponent<ui::SpecWeaponSeqAnima>()) {
        a->Init(classRoomID);
    }
}

// Odd seats use the right hammer, even seats the left: seat 3 strikes right, seat 4 left. The left
// reference is filled at stage 6 and the right at stage 10, so before that the call returns
// without effect.
void ClassRoomViewBind::PlayClass7_Chapter3_StudySuccesEff(int seat) {
    engine::GameObject* hammer =
        (seat % 2 == 1 ? hammerOnce_Class7_Chapter_3_Part_Right : hammerOnce_Class7_Chapter_3_Part_Left)
            .get();
    if (!hammer) return;
    // Systems still playing are left to finish, so a second success in quick succession does not
    // restart them.
    for (engine::ParticleSystem* ps : hammer->GetComponentsInChildren<engine::ParticleSystem>(true))
        if (!ps->isPlaying()) ps->Play(true);
}

}  // namespace classrooms
