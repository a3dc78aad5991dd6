// A desk's looks in chapters 1 and 2, its dispatch and its per-frame loops: books, the broom trail, the pig,
// the stone and the ghost, the crystal ball, the book light, the water magic and the flight room's ball.
#include "classrooms/ClassRoomDesk.h"

#include <glm/geometric.hpp>

#include "classrooms/ClassRoomPathMgr.h"
#include "classrooms/ClassRoomTypePoint.h"
#include "core/AssetMgr.h"
#include "core/PoolMgr.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "world/AILogic.h"

namespace classrooms {

using save::PlayerDataMgr;
using world::AILogic;

namespace {

// One key for all of a desk's delayed steps, so that a single cancel in StopPendingRoutines
// reaches every one of them.
constexpr const char* kPending = "desk";

void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}

void show(engine::Transform* t, bool on) {
    if (t) t->gameObject().SetActive(on);
}

// Prefers the particle system on the given child and falls back to the first one found anywhere
// below t, inactive objects included. A null t gives null, so callers can pass a failed lookup
// straight in.
engine::ParticleSystem* childSystem(engine::Transform* t, int child = 0) {
    engine::Transform* c = t ? t->GetChild(child) : nullptr;
    if (c)
        if (auto* ps = c->gameObject().GetComponent<engine::ParticleSystem>()) return ps;
    return t ? t->gameObject().GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
}

}  // namespace

int ClassRoomDesk::Stage(int plot) {
    // Read from the save at each call, so a lesson start picks its props by the stage of that
    // moment, not by the one at placing.
    return PlayerDataMgr::GetClassRoomStage(plot);
}

engine::Transform* ClassRoomDesk::ModelChild(int i) const {
    return modelTrans ? modelTrans->GetChild(i) : nullptr;
}

// Looks the two children up once and keeps them, then shows exactly one of the pair. Callers pass
// 1 and 0: child 1 is the open book, seen during study, and child 0 the closed one.
void ClassRoomDesk::Books(ObjRef& open, ObjRef& close, int openChild, int closeChild, bool studying) {
    if (!open)
        if (engine::Transform* t = ModelChild(openChild)) open = &t->gameObject();
    if (!close)
        if (engine::Transform* t = ModelChild(closeChild)) close = &t->gameObject();
    show(open, studying);
    show(close, !studying);
}

// Loads an effect that belongs to the desk and stays with it between lessons. It comes back
// inactive, so the caller has to show it; on a failed load the result is null and ps is left
// untouched.
engine::Transform* ClassRoomDesk::DeskEffect(const char* asset, const glm::vec3& localPosition,
                                             engine::ParticleSystem** ps) {
    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* t = assets.LoadGameobj(asset);
    if (!t) return nullptr;
    if (ps) *ps = childSystem(t);
    t->SetParent(&transform(), false);
    t->SetLocalPosition(localPosition);
    t->gameObject().SetActive(false);
    assets.UnloadAsset(asset, false, true);
    return t;
}

engine::Transform* ClassRoomDesk::StudentEffect(const char* asset, engine::Transform* parent,
                                                const glm::vec3& localPosition) {
    // Tested before the pool is asked, so a bone that was not found does not cost a pooled object
    // that nobody would return.
    if (!parent) return nullptr;
    engine::Transform* t = core::AssetMgr::Instance().LoadGameobjFromPool(asset, core::PoolPolicy::None);
    if (!t) return nullptr;
    t->SetParent(parent, false);
    t->SetLocalPosition(localPosition);
    return t;
}

// The way back for whatever StudentEffect handed out. The reference is cleared even when there is
// no pool, so the next start builds anew; callers must also drop their particle pointer, which
// would otherwise point into an object now back in the pool.
void ClassRoomDesk::Despawn(ObjRef& effect) {
    if (engine::GameObject* o = effect.get())
        if (core::PoolMgr* pool = core::PoolMgr::Instance()) pool->DespawnOne(&o->transform());
    effect = nullptr;
}

void ClassRoomDesk::Later(double seconds, std::function<void()> then) {
    Invoke(kPending, seconds, std::move(then));
}

void ClassRoomDesk::StopPendingRoutines() {
    CancelInvoke(kPending);
}

void ClassRoomDesk::Init(int classRoomID, int deskLevel, bool studying) {
    // The model is expected at child 0. Effects and props are parented to the desk later, which is
    // why the pig is moved to the last place.
    modelTrans = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    m_classRoomID = classRoomID;
    m_deskLevel = deskLevel;
    m_studying = studying;
    // The chapter is read here and nowhere else in this code, so Init must run before
    // HandClassRoomDeskState, which dispatches on the stored value.
    m_chapterID = PlayerDataMgr::GetGameChaperId();
    if (m_chapterID >= 3)
        DispatchLate(true, studying, nullptr);
    else
        DispatchEarly(true, studying, nullptr);
}

void ClassRoomDesk::HandClassRoomDeskState(int classRoomID, int deskLevel, bool on, AILogic* student) {
    // Kept for Tick and SetClass2_Fly_Chapter2, which steer this student long after the call has
    // returned.
    m_handleAiLogic = student;
    m_classRoomID = classRoomID;
    m_deskLevel = deskLevel;
    m_studying = on;
    if (!modelTrans) modelTrans = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    // A lesson's end (or a new start) ends the props the last start set off: no late pig on a free desk.
    StopPendingRoutines();
    if (m_chapterID >= 3)
        DispatchLate(false, on, student);
    else
        DispatchEarly(false, on, student);
}

// Chapters 1 and 2: `init` sets the desk up at its placing, otherwise a lesson starts (`on`) or ends.
void ClassRoomDesk::DispatchEarly(bool init, bool on, AILogic* student) {
    const int lv = m_deskLevel;
    // The same classroom ids mean different rooms in the two chapters, so chapter 1 has its own
    // switch and returns before the second one.
    if (m_chapterID == 1) {
        switch (m_classRoomID) {
            case 1:
                // The listed levels are those whose model has a pair of books to swap; at other
                // levels the desk looks the same during a lesson.
                if (lv == 2 || lv == 5 || lv == 9) Books(houseA_open, houseA_book_close, 1, 0, on);
                break;
            case 2:
                if (lv == 1 || lv == 2 || lv == 5 || lv == 9 || lv == 10)
                    Books(houseB_book_open, houseB_book_close, 1, 0, on);
                break;
            case 3:
                if (lv == 1 || lv == 3 || lv == 5 || lv == 7 || lv == 9) {
                    // The animation is looked up at placing alone. A lesson start at a desk
                    // without one is passed over by the null tests below.
                    if (init)
                        houseC_anim =
                            modelTrans
                                ? modelTrans->gameObject().GetComponentInChildren<engine::Animation>(true)
                                : nullptr;
                    if (houseC_anim && on)
                        houseC_anim->Play("idle");
                    else if (houseC_anim && !init)
                        houseC_anim->Stop();
                }
                break;
            case 4:
                Broom(init, on, student);
                break;
            case 5:
                if (!init) {
                    PigRoom(on, student);
                } else if (lv == 2) {
                    if (engine::Transform* a = ModelChild(0)) houseE_lv2_bx1 = &a->gameObject();
                    if (engine::Transform* b = ModelChild(1)) houseE_lv2_bx2 = &b->gameObject();
                    // At placing the pair is swapped at once, as there is no student whose start
                    // has to be waited for; PigRoom delays the same swap at a lesson's start.
                    show(houseE_lv2_bx1, on);
                    show(houseE_lv2_bx2, !on);
                }
                break;
            case 6:
                if (init)
                    StoneAndGhostDesk(on);
                else
                    StoneAndGhostRoom(on, student);
                break;
            case 7:
                CrystalBall(on);
                break;
            default:
                break;
        }
        return;
    }
    switch (m_classRoomID) {
        case 1:
            if (lv == 1 || lv == 5 || lv == 9) Books(houseK_open, houseK_book_close, 1, 0, on);
            // The light is added from stage 5 on, whatever the desk's level, unlike the books
            // above it.
            if (Stage(1) >= 5)
                DeskLight(on, class_1_Partic_Chapter2, class_1_Partic_Obj_Chapter2,
                          "Class1_BookLight_Chapter2", {-0.215f, 1, -0.642f});
            break;
        case 2:
            if (init)
                FlightLooks(on, false);
            else
                FlightRoom(on, student);
            break;
        case 5:
            if (Stage(5) >= 5)
                DeskLight(on, class_5_Partic_Chapter2, class_5_Partic_Obj_Chapter2,
                          "Class5_WaterMagic_Chapter2", {-0.496f, 0, 1.111f});
            break;
        default:
            break;
    }
}

void ClassRoomDesk::Broom(bool init, bool on, AILogic* student) {
    const int lv = m_deskLevel;
    // Says which child is the broom: level 1 has it at child 0, levels 2 and 5 at child 2, level 9
    // at child 3. Other levels give -1 and leave the method, so they get neither books nor a
    // trail.
    const int broomChild = lv == 1 ? 0 : (lv == 2 || lv == 5) ? 2 : lv == 9 ? 3 : -1;
    if (broomChild < 0) return;
    if (!houseD_SaoBa)
        if (engine::Transform* b = ModelChild(broomChild)) houseD_SaoBa = &b->gameObject();
    // A level 1 desk has no books, since its child 0 is the broom itself. The broom rests at the
    // desk while it is free and is hidden while the student flies.
    if (lv != 1) {
        Books(houseD_book_open, houseD_book_close, 1, 0, on);
        show(houseD_SaoBa, !on);
    } else if (!init) {
        show(houseD_SaoBa, !on);
    }
    if (init) return;
    auto buildTrail = [&] {
        // A trail that is still held is reused, so a repeated start does not take a second one
        // from the pool.
        if (houseD_TuoWei_Trans || !student || !student->GetMoldeTrans()) return;
        const int a = Stage(4);
        // The rig under the student changes with the room's stage, and the bone path has to match
        // it: stage 4 uses fxlv1_back, stage 6 fxlv2_back and stage 9 fxlv3_back.
        const char* fly = a >= 9 ? "fxlv3_back" : a >= 5 ? "fxlv2_back" : "fxlv1_back";
        engine::Transform* bone = student->GetMoldeTrans()->Find(std::string("UpAndRight/") + fly +
                                                                 "/Character1/Character1_Hips/saobatuowei");
        if (engine::Transform* t = StudentEffect("Class4_SaoBa", bone, {0, 1.2f, 0})) {
            houseD_TuoWei_Trans = &t->gameObject();
            houseD_TuoWei_ParticSys = childSystem(t);
        }
    };
    if (on) {
        buildTrail();
        show(houseD_TuoWei_Trans, true);
        if (houseD_TuoWei_ParticSys) houseD_TuoWei_ParticSys->Play(true);
    } else {
        buildTrail();
        Despawn(houseD_TuoWei_Trans);
        houseD_TuoWei_ParticSys = nullptr;
    }
}

void ClassRoomDesk::PigRoom(bool on, AILogic* student) {
    if (m_deskLevel == 2) {
        if (!houseE_lv2_bx1)
            if (engine::Transform* a = ModelChild(0)) houseE_lv2_bx1 = &a->gameObject();
        if (!houseE_lv2_bx2)
            if (engine::Transform* b = ModelChild(1)) houseE_lv2_bx2 = &b->gameObject();
        if (on) {
            // The swap waits for the student's cast, but the end of a lesson swaps back at once. A
            // swap still waiting then has already been cancelled by HandClassRoomDeskState.
            Later(class5LateShowTime, [this] {
                show(houseE_lv2_bx1, true);
                show(houseE_lv2_bx2, false);
            });
        } else {
            show(houseE_lv2_bx1, false);
            show(houseE_lv2_bx2, true);
        }
    }
    const int a = Stage(5);
    if (on && student) {
        // Stage 2 loads effect 1 and every later stage effect 3; at stage 1 the student gets none.
        if (a == 2) student->LoadMoBangEff(1);
        if (a > 2) student->LoadMoBangEff(3);
    }
    if (a == 4) {
        if (on) {
            core::AssetMgr& assets = core::AssetMgr::Instance();
            if (!particleSystem)
                if (engine::Transform* puff = DeskEffect("Class5_Pig", class5_pigParticPos, &particleSystem))
                    puff->gameObject().SetActive(true);
            // The pig is found again by the name given below, so later lessons reuse the one
            // already under the desk.
            if (!transform().Find("Pig"))
                if (engine::Transform* pig = assets.LoadGameobj("house_E_desk_4")) {
                    pig->gameObject().SetName("Pig");
                    pig->SetParent(&transform(), false);
                    pig->SetLocalPosition(glm::vec3(0));
                    pig->SetLocalScale(glm::vec3(1));
                    pig->SetLocalRotation(glm::quat(1, 0, 0, 0));
                    // Last place keeps the desk's model at child 0, where Init and
                    // HandClassRoomDeskState look for it.
                    pig->SetAsLastSibling();
                    houseE_lv5_pig = &pig->gameObject();
                    pig->gameObject().SetActive(false);
                    assets.UnloadAsset("house_E_desk_4", false, true);
                }
            const bool fast = PlayerDataMgr::GetUpSpeedClassRoom();
            // Two steps in a row: the model vanishes in the puff, then after a further wait the
            // pig appears. The inner step uses the same key as the outer, so the end of a lesson
            // stops the sequence at either point. The speed-up flag is captured so both waits come
            // from the same pair.
            Later(fast ? class5LateShowTime_2 : class5LateShowTime, [this, fast] {
                show(modelTrans, false);
                if (particleSystem) particleSystem->Play(true);
                Later(fast ? waitEffSeconds_2 : waitEffSeconds, [this] { show(houseE_lv5_pig, true); });
            });
        } else if (houseE_lv5_pig) {
            // Undoes both steps together, so it is right whether the lesson ended before, between
            // or after them.
            show(houseE_lv5_pig, false);
            show(modelTrans, true);
        }
    }
    if (!on && student) student->DispawandMoBangEff();
}

void ClassRoomDesk::StoneAndGhostDesk(bool studying) {
    if (m_deskLevel == 9) {
        // At level 9 houseF_lv5_bx1 is the whole model and the ghost takes its place; at level 5
        // it is child 0, with child 1 as the stone form. StoneAndGhostRoom and Tick use the
        // references set here, so placing has to come first.
        if (modelTrans) houseF_lv5_bx1 = &modelTrans->gameObject();
        if (!houseF_lv9_glost) {
            core::AssetMgr& assets = core::AssetMgr::Instance();
            if (engine::Transform* ghost = assets.LoadGameobj("house_F_desk_10")) {
                ghost->SetParent(&transform(), false);
                ghost->SetLocalPosition({-0.418f, 0.984f, -0.121f});
                // The negative x mirrors the ghost left to right at a quarter of its size.
                ghost->SetLocalScale({-0.25f, 0.25f, 0.25f});
                houseF_lv9_glost = &ghost->gameObject();
                assets.UnloadAsset("house_F_desk_10", false, true);
            }
        }
        show(houseF_lv5_bx1, !studying);
        show(houseF_lv9_glost, studying);
    } else if (m_deskLevel == 5) {
        if (engine::Transform* a = ModelChild(0)) houseF_lv5_bx1 = &a->gameObject();
        if (engine::Transform* b = ModelChild(1)) houseF_lv5_bx2 = &b->gameObject();
        // Stage 5 keeps the ordinary look even while studying.
        const bool stone = studying && Stage(6) != 5;
        show(houseF_lv5_bx2, stone);
        show(houseF_lv5_bx1, !stone);
    }
}

void ClassRoomDesk::StoneAndGhostRoom(bool on, AILogic* student) {
    // The flags are cleared at each start and end, so Tick stops following the previous student's
    // animation before anything new is set up.
    class6_lv5_success = false;
    m_startClass6_BlueFire = false;
    m_startClass6_ShiHua = false;
    const int a = Stage(6);
    engine::Transform* parent = student ? student->GetClass6_EffectParent() : nullptr;
    if (a >= 2 && a <= 5) {
        if (on) {
            // A result here proves that the student exists, because the parent comes from the
            // student and StudentEffect gives null without one. The call on student below rests on
            // that.
            if (engine::Transform* t = StudentEffect("Class6_BlueFire", parent, class6_lv2_Partsys_Pos)) {
                class6_lv2_PartsysObj = &t->gameObject();
                class6_lv2_Partsys = childSystem(t->GetChild(0));
                aiCurAnim = student->GetUpAndRight_Back_Animation();
                t->gameObject().SetActive(true);
                m_startClass6_BlueFire = true;
                // Tick is what relaunches the effect at each cast, so updates have to run from
                // here on.
                ResumeUpdates();
                if (class6_lv2_Partsys) class6_lv2_Partsys->Play(true);
            }
        } else if (class6_lv2_Partsys) {
            class6_lv2_Partsys->Stop(true);
        }
    } else if (a >= 6 && a <= 8) {
        if (on) {
            aiCurAnim = student ? student->GetUpAndRight_Back_Animation() : nullptr;
            // The fire of the earlier stages may still be held if the room was upgraded between
            // two starts, so it goes back to the pool first.
            Despawn(class6_lv2_PartsysObj);
            class6_lv2_Partsys = nullptr;
            if (engine::Transform* t = StudentEffect("Class6_ShiHuaHit", parent, class6_lv5_Partsys_Pos)) {
                class6_lv5_PartsysObj = &t->gameObject();
                class6_lv5_Partsys = childSystem(t->GetChild(0));
                // Stopped while still inactive, so that activation does not set it off and the
                // Play below is its one start.
                if (class6_lv5_Partsys) class6_lv5_Partsys->Stop(true);
                t->gameObject().SetActive(true);
                m_startClass6_ShiHua = true;
                ResumeUpdates();
                if (class6_lv5_Partsys) class6_lv5_Partsys->Play(true);
            }
        } else {
            show(houseF_lv5_bx1, true);
            show(houseF_lv5_bx2, false);
            show(class6_lv5_PartsysObj, false);
        }
    }
    if (m_deskLevel < 6) {
        if (a == 5 || a > 6) {
            show(houseF_lv5_bx1, true);
            show(houseF_lv5_bx2, false);
        }
        // A start leaves here with its effects alive; the clean-up at the bottom is meant for the
        // end of a lesson.
        if (on) return;
    } else if (on) {
        if (student) student->LoadMoBangEff(2);
        // The ghost replaces the model after a delay, under the shared key, so an early end
        // cancels it and the lines below restore the desk.
        Later(class5LateShowTime, [this] {
            show(houseF_lv9_glost, true);
            show(houseF_lv5_bx1, false);
        });
        return;
    } else {
        show(houseF_lv9_glost, false);
        show(houseF_lv5_bx1, true);
        if (student) student->DispawandMoBangEff();
    }
    // Reached at a lesson's end alone, since both branches for a start have returned. Each
    // particle pointer is cleared along with its object, as it points inside it.
    Despawn(class6_lv2_PartsysObj);
    class6_lv2_Partsys = nullptr;
    Despawn(class6_lv5_PartsysObj);
    class6_lv5_Partsys = nullptr;
}

void ClassRoomDesk::CrystalBall(bool on) {
    const int lv = m_deskLevel;
    if (lv < 2) return;
    if (!class_7_Partic_Obj) {
        // The offset follows the height and shape of the table at each level range: level 3 takes
        // the second entry, level 6 the third and level 9 the last. Level 1 has left the method
        // already.
        const glm::vec3 at = lv == 2   ? glm::vec3(0.042f, 1.151f, -1.025f)
                             : lv <= 4 ? glm::vec3(0.279f, 0.987f, -1.081f)
                             : lv <= 8 ? glm::vec3(0.092f, 1.15f, -1.124f)
                                       : glm::vec3(0.258f, 1.205f, -1.266f);
        if (engine::Transform* t = DeskEffect("Class7_ShuiJinQiu", at, &class_7_Partic))
            class_7_Partic_Obj = &t->gameObject();
    }
    show(class_7_Partic_Obj, on);
    if (on && class_7_Partic) class_7_Partic->Play(true);
}

// The particle pointer is passed by reference, so a first build fills the caller's own member and
// later calls reuse it. The effect is built even for an idle desk, where it simply stays hidden.
void ClassRoomDesk::DeskLight(bool on, engine::ParticleSystem*& ps, ObjRef& obj, const char* asset,
                              const glm::vec3& pos) {
    if (!obj)
        if (engine::Transform* t = DeskEffect(asset, pos, &ps)) obj = &t->gameObject();
    show(obj, on);
    if (on && ps) ps->Play(true);
}

// The desk carries one look per stage range as its first three children: below 5 the first, from 5
// to 8 the second, from 9 the third. Within each, the prop at rest is visible while the desk is
// free and gone during study.
void ClassRoomDesk::FlightLooks(bool studying, bool handle) {
    const int a = Stage(2);
    engine::Transform* c0 = transform().GetChild(0);
    engine::Transform* c1 = transform().GetChild(1);
    engine::Transform* c2 = transform().GetChild(2);
    if (a < 5) {
        show(c1, false);
        show(c2, false);
        show(c0, !studying);
    } else if (a <= 8) {
        show(c0, false);
        show(c2, false);
        show(c1, true);
        if (c1) {
            show(c1->GetChild(0), false);
            show(c1->GetChild(1), !studying);
        }
    } else {
        if (handle) show(c0, false);
        show(c1, false);
        show(c2, true);
        if (c2) {
            show(c2->GetChild(0), studying);
            show(c2->GetChild(1), !studying);
            // The post's world position is kept because Tick measures the flying student's
            // distance to it.
            if (engine::Transform* post = c2->GetChild(0)) class2_MenzhuVec = post->position();
        }
    }
}

void ClassRoomDesk::FlightRoom(bool on, AILogic* student) {
    startCountTime = false;
    // Runs before the throw is armed below, since it stores the post position that Tick will
    // compare with.
    FlightLooks(on, true);
    const int a = Stage(2);
    const bool fast = PlayerDataMgr::GetUpSpeedClassRoom();
    if (on) {
        // The throw is played from stage 9 at normal speed; with the speed-up on, the student
        // flies without it.
        if (a >= 9 && !fast && student) {
            aiCurAnim = student->Chapter2_Fly_Lev3Anima();
            startShotBall = true;
            ResumeUpdates();
            student->SetChapter_2_Class2_CircleHight(true);
        }
        if (!houseB_TuoWei_Trans_Chapter_2 && student && student->GetMoldeTrans()) {
            const char* bone = a >= 9   ? "DownAndLeft/fxlv3_back/student_1004_back_bip"
                               : a >= 5 ? "DownAndLeft/fxlv2_back/Character1/Character1_Hips"
                                        : "DownAndLeft/fxlv1_back/Character1/Character1_Hips";
            if (engine::Transform* t =
                    StudentEffect("Chapter_2_FlyEffect", student->GetMoldeTrans()->Find(bone),
                                  a >= 9 ? Class2_LocalPos2 : Class2_LocalPos1)) {
                houseB_TuoWei_Trans_Chapter_2 = &t->gameObject();
                houseB_TuoWei_ParticSys_Chapter_2 = childSystem(t);
            }
        }
        show(houseB_TuoWei_Trans_Chapter_2, true);
        if (houseB_TuoWei_ParticSys_Chapter_2) houseB_TuoWei_ParticSys_Chapter_2->Play(true);
    } else {
        startShotBall = false;
        Despawn(houseB_TuoWei_Trans_Chapter_2);
        houseB_TuoWei_ParticSys_Chapter_2 = nullptr;
        // The same condition as at the start, so the circle height is taken back just where it was
        // raised.
        if (a >= 9 && !fast && student) student->SetChapter_2_Class2_CircleHight(false);
    }
}

void ClassRoomDesk::SetClass2_Fly_Chapter2(int type) {
    AILogic* s = m_handleAiLogic;
    if (!s) return;
    // The speed stays 1 when the room has no chair point; otherwise it is worked out from the
    // student's place, seat and the room's study time.
    float speed = 1;
    if (ClassRoomTypePoint* p = ClassRoomPathMgr::Instance().GetClassRoomChairPoint(2, 2))
        speed = p->GetClass2_FlySpeed(s->transform().position(), s->m_sitIndex,
                                      static_cast<float>(PlayerDataMgr::GetClassRoomStudyTime(2, 2)));
    s->SetAi_Fly(3, world::AiDir::Left, speed, type);
}

// Rewinds a clip once it has run to the given point and relaunches its particles. The result is
// true only if the particles had finished and were started afresh, so a caller can count launches.
// An at of 1.2 means 1.2 clip lengths, a short pause after the cast.
bool ClassRoomDesk::LoopRestart(engine::Animation* anim, const char* clip, float at,
                                engine::ParticleSystem* ps) {
    if (!anim || !anim->IsPlaying(clip)) return false;
    engine::AnimationState* s = (*anim)[clip];
    if (!s || s->normalizedTime() < at) return false;
    s->SetTime(0);
    if (!ps) return false;
    // Read before Simulate, which can itself change the playing state; afterwards it could no
    // longer tell a fresh launch from a running one.
    const bool wasPlaying = ps->isPlaying();
    ps->Simulate(0, true);
    if (!ps->isPlaying()) ps->Play(true);
    return !wasPlaying;
}

void ClassRoomDesk::Tick() {
    if (m_startClass6_BlueFire) {
        LoopRestart(aiCurAnim, "Casting", 1.2f, class6_lv2_Partsys);
    } else if (m_startClass6_ShiHua) {
        // Each cast relaunches the petrify effect; one cast in four turns the desk to stone for the lesson.
        if (LoopRestart(aiCurAnim, "Casting", 1.2f, class6_lv5_Partsys) && !class6_lv5_success &&
            engine::Random::Range(1, 5) == 1) {
            show(houseF_lv5_bx1, false);
            show(houseF_lv5_bx2, true);
            class6_lv5_success = true;
        }
    }
    if (startShotBall && m_handleAiLogic &&
        glm::distance(m_handleAiLogic->transform().position(), class2_MenzhuVec) < 2.2f) {
        // Disarmed before the call, so type 3 is sent once and not on each frame the student
        // spends within 2.2 of the post.
        startShotBall = false;
        SetClass2_Fly_Chapter2(3);
        startCountTime = true;
    }
    // The second half of the throw: once the clip has played through, at a normalized time of 1,
    // the student goes back to type 1. Clearing the flag makes this happen once per lesson start.
    if (startCountTime && aiCurAnim && aiCurAnim->IsPlaying("touqiu"))
        if (engine::AnimationState* s = (*aiCurAnim)["touqiu"]; s && s->normalizedTime() >= 1) {
            startCountTime = false;
            SetClass2_Fly_Chapter2(1);
        }
    if (m_startChapter_room6_stage_3)
        LoopRestart(aiCurAnim, "practice", 1, m_startChapter_room6_stage_partic);
}

}  // namespace classrooms
