// A desk's looks in chapters 3 and 4: the ice and fire rooms that grow with their stage, the promotion
// room's light and success, the particle desks of the last campus and the dragon's resting place.
#include <glm/gtc/quaternion.hpp>

#include "classrooms/ClassRoomDesk.h"
#include "core/AssetMgr.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "world/AILogic.h"

namespace classrooms {

using save::PlayerDataMgr;
using world::AILogic;

namespace {

// An empty reference is skipped, so callers may pass props that this room or level does not use or
// that failed to load.
void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}

void playSet(const ClassRoomDesk::Partics& set, bool on) {
    for (engine::ParticleSystem* ps : set) {
        if (on)
            ps->Play(true);
        else
            ps->Stop(true);
    }
}

void playAnim(engine::Animation* a, bool on) {
    if (!a) return;
    if (on)
        a->Play();
    else
        a->Stop();
}

void loop(engine::Animation* a) {
    if (a)
        if (engine::AnimationState* s = (*a)[a->clip()]) s->wrapMode = engine::WrapMode::Loop;
}

engine::Animation* animOf(engine::Transform* t) {
    return t ? t->gameObject().GetComponentInChildren<engine::Animation>(true) : nullptr;
}

ClassRoomDesk::Partics setOf(engine::Transform* t) {
    return t ? t->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)
             : ClassRoomDesk::Partics{};
}

// A model made once on the desk, kept with its asset reference given back.
engine::Transform* once(ClassRoomDesk::ObjRef& ref, engine::Transform& desk, const char* asset,
                        const glm::vec3& pos, float turnX = 0) {
    // A model already held is returned as it is, so pos and turnX count only on the call that
    // creates it, and lesson starts can repeat the call without adding copies.
    if (engine::GameObject* o = ref.get()) return &o->transform();
    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* t = assets.LoadGameobj(asset);
    // A failed load leaves ref empty, so the next call tries again, and callers must test the
    // result before using it.
    if (!t) return nullptr;
    t->SetParent(&desk, false);
    t->SetLocalPosition(pos);
    // turnX is in degrees and glm's Euler constructor wants radians: -90 becomes about -1.571
    // around the X axis.
    t->SetLocalRotation(glm::quat(glm::radians(glm::vec3(turnX, 0, 0))));
    t->SetLocalScale(glm::vec3(1));
    ref = &t->gameObject();
    assets.UnloadAsset(asset, false, true);
    return t;
}

}  // namespace

glm::vec3 ClassRoomDesk::GetDragonIdlePos(int chairLev) const {
    // Level 1 shifts x by 0.4, level 5 by nothing and any other level by -0.5. The offset is added
    // along world axes, so a turned desk does not turn it: a level 5 desk at (2, 0, 3) with the
    // default depth gives (2, 0.39, 3.9).
    const float x = chairLev == 1 ? 0.4f : chairLev == 5 ? 0.0f : -0.5f;
    return transform().position() + glm::vec3(x, 0.39f, dragonRestDepth);
}

void ClassRoomDesk::PlayClassRoom7_Chapter3_ProteSuccess() {
    if (houseU_PromoteSuccessEff) houseU_PromoteSuccessEff->Play(true);
}

// Each call loads another model and the desk keeps no reference to it, so the caller has to hold
// on to the returned set. Chapter4Desk therefore calls this just while its set is empty. A failed
// load gives an empty set.
ClassRoomDesk::Partics ClassRoomDesk::InitParticChapter4(const char* asset, const glm::vec3& localPosition) {
    engine::Transform* t = core::AssetMgr::Instance().LoadGameobj(asset);
    if (!t) return {};
    t->SetParent(&transform(), false);
    t->SetLocalPosition(localPosition);
    return setOf(t);
}

// init separates setting the desk up from a lesson starting or ending. With on false, a set-up
// call leaves the ice and fire of rooms 5 and 6 untouched, while a lesson call takes them down.
void ClassRoomDesk::DispatchLate(bool init, bool on, AILogic* student) {
    const int lv = m_deskLevel;
    if (m_chapterID == 3) {
        switch (m_classRoomID) {
            case 1:
                if (lv == 1 || lv == 5) Books(houseO_open, houseO_book_close, 1, 0, on);
                break;
            case 5:
                if (lv == 1 || lv == 5) {
                    // The closed book is child 0 of the desk model and is looked up once. The open
                    // one is a separate model, made on the first pass even for a free desk, then
                    // shown or hidden opposite to the closed one.
                    if (!houseS_book_close)
                        if (engine::Transform* c = ModelChild(0)) houseS_book_close = &c->gameObject();
                    if (engine::Transform* book =
                            once(houseS_open, transform(), "house_S_desk_5shu", {0.032f, 1.254f, 0.285f}))
                        loop(animOf(book));
                    show(houseS_open, on);
                    show(houseS_book_close, !on);
                } else if (lv == 9) {
                    if (!houseS_Partic)
                        if (engine::Transform* c = transform().GetChild(1))
                            houseS_Partic = c->gameObject().GetComponent<engine::ParticleSystem>();
                    if (houseS_Partic) {
                        if (on)
                            houseS_Partic->Play(true);
                        else
                            houseS_Partic->Stop(true);
                    }
                }
                if (on) {
                    IceEffect(student);
                } else if (!init) {
                    // The stage 1 effect hangs on the student, so it goes with the lesson; the
                    // stage 2 and 3 models are parented to the desk and just hidden, ready for
                    // once to hand them back.
                    Despawn(m_startChapter_room5_stage_1_trans);
                    show(m_startChapter_room5_stage_2_trans, false);
                    show(m_startChapter_room5_stage_3_trans, false);
                }
                break;
            case 6:
                if (on) {
                    FireEffect(student);
                } else if (!init) {
                    // Update keeps the desk in the update pass while this flag is set; clearing it
                    // lets the desk suspend again when no other loop flag is on.
                    m_startChapter_room6_stage_3 = false;
                    Despawn(m_startChapter_room6_stage_1_trans);
                    show(m_startChapter_room6_stage_2_trans, false);
                    show(m_startChapter_room6_stage_3_trans, false);
                }
                break;
            case 7:
                PromoteEffects(on, !init);
                if (!init && student) student->ShowAiShader(!on);
                break;
            default:
                break;
        }
        return;
    }
    if (m_chapterID != 4) return;
    if (init)
        Chapter4Init(on);
    else
        Chapter4Desk(on);
}

// Picks one of three looks by stage: lv03 from 9 up, lv02 from 5 to 8, lv01 below 5, so stage 6
// gives FX_bing_lv02. It just switches looks on; DispatchLate removes or hides all three when the
// lesson ends.
void ClassRoomDesk::IceEffect(AILogic* student) {
    const int a = Stage(5);
    if (a >= 9) {
        once(m_startChapter_room5_stage_3_trans, transform(), "FX_bing_lv03", {0.222f, 0.041f, 1.199f});
        show(m_startChapter_room5_stage_3_trans, true);
    } else if (a >= 5) {
        once(m_startChapter_room5_stage_2_trans, transform(), "FX_bing_lv02", {0.243f, 0.041f, 1.207f}, -90);
        show(m_startChapter_room5_stage_2_trans, true);
    } else if (!m_startChapter_room5_stage_1_trans && student) {
        if (engine::Transform* t = StudentEffect("FX_bing_lv01", student->GetChapter3_Student_10011_Join(),
                                                 {-0.266f, 0.315f, -0.019f}))
            m_startChapter_room5_stage_1_trans = &t->gameObject();
    }
}

void ClassRoomDesk::FireEffect(AILogic* student) {
    if (student) aiCurAnim = student->GetUpAndRight_Back_Animation();
    const int a = Stage(6);
    if (a >= 9) {
        // once would return a held model by itself; this outer check limits the child lookup and
        // the Stop to the call that creates the model, so a repeated start does not cut off fire
        // already playing.
        if (!m_startChapter_room6_stage_3_trans)
            if (engine::Transform* t = once(m_startChapter_room6_stage_3_trans, transform(), "FX_huo_lv03",
                                            {0.106f, 0.518f, -0.489f})) {
                if (engine::Transform* c = t->GetChild(0))
                    m_startChapter_room6_stage_partic =
                        c->gameObject().GetComponent<engine::ParticleSystem>();
                if (m_startChapter_room6_stage_partic) m_startChapter_room6_stage_partic->Stop(true);
            }
        show(m_startChapter_room6_stage_3_trans, true);
        // The flag and ResumeUpdates belong together. Update leaves the update pass when no loop
        // flag is set, so the flag alone would not wake a suspended desk, and ResumeUpdates alone
        // would be undone by the next Update.
        m_startChapter_room6_stage_3 = true;
        ResumeUpdates();
    } else if (a >= 5) {
        once(m_startChapter_room6_stage_2_trans, transform(), "FX_huo_lv02", {0.053f, 0.041f, 0.952f}, -90);
        show(m_startChapter_room6_stage_2_trans, true);
    } else if (student && !m_startChapter_room6_stage_1_trans) {
        if (engine::Transform* t = StudentEffect("FX_huo_lv01", student->GetChapter3_Student_10011_Join(),
                                                 {-0.266f, 0.315f, -0.019f}))
            m_startChapter_room6_stage_1_trans = &t->gameObject();
    }
}

// handle is the reverse of DispatchLate's init. When it is false and m_handleAiLogic is null, the
// light stays off even if on is true.
void ClassRoomDesk::PromoteEffects(bool on, bool handle) {
    engine::Transform* light = modelTrans ? modelTrans->FindDeep("Chapter3_Class7_PromoteingEff") : nullptr;
    if (light) {
        houseU_LightPartic = light->gameObject().GetComponent<engine::ParticleSystem>();
        if (engine::Transform* plane = light->Find("Plane")) houseU_FireObj = &plane->gameObject();
    }
    if (engine::Transform* succ =
            modelTrans ? modelTrans->FindDeep("Chapter3_Class7_PromoteSuccessEff") : nullptr)
        houseU_PromoteSuccessEff = succ->gameObject().GetComponent<engine::ParticleSystem>();
    // On a rebuild the last student's own state counts, not the flag passed in.
    const bool lit = handle ? on : (m_handleAiLogic && m_handleAiLogic->m_isStudying);
    if (houseU_LightPartic) {
        if (lit)
            houseU_LightPartic->Play(true);
        else
            houseU_LightPartic->Stop(true);
    }
    show(houseU_FireObj, lit);
    // A lesson call leaves the success effect alone, as PlayClassRoom7_Chapter3_ProteSuccess
    // starts it; a set-up call brings it in line with lit.
    if (!handle && houseU_PromoteSuccessEff) {
        if (lit)
            houseU_PromoteSuccessEff->Play(true);
        else
            houseU_PromoteSuccessEff->Stop(true);
    }
}

// Fetches the animations and extra models that Chapter4Desk later switches, so it has to run
// first. The other particle sets are loaded by Chapter4Desk on first use.
void ClassRoomDesk::Chapter4Init(bool studying) {
    const int lv = m_deskLevel;
    switch (m_classRoomID) {
        case 1:
            if (lv == 1 || lv == 5 || lv == 9) Books(houseV_book_open, houseV_book_close, 1, 0, studying);
            break;
        case 2:
            if (lv == 1 || lv == 5) Books(houseW_book_open, houseW_book_close, 1, 0, studying);
            if (lv == 5)
                if (engine::Transform* extra =
                        once(house_W_desk_5_Trans, transform(), "MF_W_desk_5", {-0.227f, 0.828f, 0.237f})) {
                    houseW_Partic = setOf(extra);
                    houseW_Anim = animOf(extra->FindDeep("house_W_desk_5_bs"));
                    loop(houseW_Anim);
                    playSet(houseW_Partic, studying);
                    playAnim(houseW_Anim, studying);
                }
            if (lv == 9) houseW_Anim = animOf(modelTrans);
            break;
        case 3:
            if (lv == 1 || lv == 5 || lv == 9) houseX_Anim = animOf(modelTrans);
            break;
        case 4:
            if (lv == 9) {
                houseY_Anim = animOf(ModelChild(0));
                loop(houseY_Anim);
            }
            playSet(houseY_Partic, studying);
            break;
        case 5:
            if (lv == 9)
                if (engine::Transform* fx = once(house_Z_desk_9_Trans, transform(), "house_Z_desk_9_effects",
                                                 {-0.054f, 0.962f, -0.331f})) {
                    houseZ_Anim = animOf(fx->FindDeep("house_Z_desk_9_dh"));
                    loop(houseZ_Anim);
                    houseZ_Partic = setOf(fx);
                    house_Z_EffObj = &fx->gameObject();
                    show(house_Z_EffObj, studying);
                }
            if (lv == 5)
                if (engine::Transform* dh = once(house_Z_desk_5_Trans, transform(), "house_Z_desk_5_dh",
                                                 {-0.054f, 0.962f, -0.132f})) {
                    houseZ_Anim = animOf(dh);
                    loop(houseZ_Anim);
                }
            if (lv == 1) Books(houseZ_book_open, houseZ_book_close, 1, 0, studying);
            playSet(houseZ_Partic, studying);
            break;
        default:
            break;
    }
}

void ClassRoomDesk::Chapter4Desk(bool on) {
    const int lv = m_deskLevel;
    const int id = m_classRoomID;
    if ((id == 1 && (lv == 1 || lv == 5 || lv == 9)) || (id == 2 && (lv == 1 || lv == 5)))
        Books(id == 1 ? houseV_book_open : houseW_book_open, id == 1 ? houseV_book_close : houseW_book_close,
              1, 0, on);
    if (id == 5 && lv == 1) Books(houseZ_book_open, houseZ_book_close, 1, 0, on);
    struct Row {
        const char* asset[3];
        glm::vec3 pos[3];
    };
    // The row is the room minus 1, the column the level band: room 3 at level 5 reads
    // rows[2].asset[1], MF_X_desk_5. A null asset means nothing to load here: Chapter4Init
    // supplies room 2 level 5 and room 5 level 9, while room 3 level 9 and room 5 level 5 have
    // just an animation.
    static const Row rows[] = {
        {{"MF_V_desk_1", "MF_V_desk_5", "MF_V_desk_9"},
         {{-0.82f, 1.71f, 0.77f}, {-0.239f, 1.209f, 0.384f}, {-0.1f, 0, 0.148f}}},
        {{"MF_W_desk_1", nullptr, "MF_W_desk_9"}, {{-0.82f, 1.71f, 0.77f}, {}, {-0.17f, 0.586f, 0.122f}}},
        {{"MF_X_desk_1", "MF_X_desk_5", nullptr}, {{-0.22f, 1.647f, 0.19f}, {0.29f, 0.68f, 0}, {}}},
        {{"MF_Y_desk_1", "MF_Y_desk_5", "MF_Y_desk_9"}, {{}, {}, {}}},
        {{"MF_Z_desk_1", nullptr, nullptr}, {{-0.44f, 1.412f, 0.081f}, {}, {}}},
    };
    Partics* set = id == 1   ? &houseV_Partic
                   : id == 2 ? &houseW_Partic
                   : id == 3 ? &houseX_Partic
                   : id == 4 ? &houseY_Partic
                   : id == 5 ? &houseZ_Partic
                             : nullptr;
    // Must come before rows is indexed: a room outside 1 to 5 has no set, and its id would fall
    // outside the table.
    if (!set) return;
    const int band = lv == 1 ? 0 : lv == 5 ? 1 : lv == 9 ? 2 : -1;
    if (set->empty() && band >= 0)
        if (const char* asset = rows[id - 1].asset[band])
            *set = InitParticChapter4(asset, rows[id - 1].pos[band]);
    // These animations were found by Chapter4Init; where it found none the pointer is null and
    // playAnim ignores it.
    engine::Animation* anim = nullptr;
    if (id == 2 && (lv == 5 || lv == 9)) anim = houseW_Anim;
    if (id == 3) anim = houseX_Anim;
    if (id == 4 && lv == 9) anim = houseY_Anim;
    if (id == 5 && (lv == 5 || lv == 9)) anim = houseZ_Anim;
    playAnim(anim, on);
    if (id == 5 && lv == 9) show(house_Z_EffObj, on);
    playSet(*set, on);
}

}  // namespace classrooms
