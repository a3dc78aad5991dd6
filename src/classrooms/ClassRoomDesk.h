// The desk of one classroom seat: its free and studying looks, and the props and effects of each room's
// lesson (books, broom trail, pig, stone and ghost, crystal ball, flight trail, ice and fire, particles).
#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine
namespace world {
class AILogic;
}

namespace classrooms {

class ClassRoomDesk : public engine::Component {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    using Partics = std::vector<engine::ParticleSystem*>;

    engine::Transform* modelTrans = nullptr;
    // Chapter 1.
    ObjRef houseA_open, houseA_book_close, houseB_book_open, houseB_book_close;
    engine::Animation* houseC_anim = nullptr;
    ObjRef houseD_SaoBa, houseD_TuoWei_Trans, houseD_book_open, houseD_book_close;
    engine::ParticleSystem* houseD_TuoWei_ParticSys = nullptr;
    ObjRef houseE_lv2_bx1, houseE_lv2_bx2, houseE_lv5_pig;
    ObjRef houseF_lv5_bx1, houseF_lv5_bx2, houseF_lv9_glost;
    world::AILogic* m_handleAiLogic = nullptr;
    float class5LateShowTime = 1.45f, class5LateShowTime_2 = 0.45f, waitEffSeconds = 0.5f,
          waitEffSeconds_2 = 0.2f;
    engine::ParticleSystem* particleSystem = nullptr;
    glm::vec3 class5_pigParticPos{0, 0.5f, 0};
    engine::ParticleSystem* class6_lv2_Partsys = nullptr;
    ObjRef class6_lv2_PartsysObj;
    glm::vec3 class6_lv2_Partsys_Pos{-0.601f, 0.708f, 0};
    engine::Animation* aiCurAnim = nullptr;
    engine::ParticleSystem* class6_lv5_Partsys = nullptr;
    ObjRef class6_lv5_PartsysObj;
    glm::vec3 class6_lv5_Partsys_Pos{-0.601f, 0.708f, 0};
    bool class6_lv5_success = false, m_startClass6_BlueFire = false, m_startClass6_ShiHua = false;
    engine::ParticleSystem* class_7_Partic = nullptr;
    ObjRef class_7_Partic_Obj;
    // Chapter 2.
    ObjRef houseK_open, houseK_book_close;
    engine::ParticleSystem* class_1_Partic_Chapter2 = nullptr;
    ObjRef class_1_Partic_Obj_Chapter2;
    glm::vec3 class2_MenzhuVec{0};
    engine::ParticleSystem* class_5_Partic_Chapter2 = nullptr;
    ObjRef class_5_Partic_Obj_Chapter2;
    bool startShotBall = false, startCountTime = false;
    ObjRef houseB_TuoWei_Trans_Chapter_2;
    engine::ParticleSystem* houseB_TuoWei_ParticSys_Chapter_2 = nullptr;
    glm::vec3 Class2_LocalPos1{5.37f, -5.85f, 1.42f}, Class2_LocalPos2{0.401f, 0.16f, 0.021f};
    // Chapter 3.
    ObjRef houseO_open, houseO_book_close;
    engine::ParticleSystem* houseU_LightPartic = nullptr;
    ObjRef houseU_FireObj;
    engine::ParticleSystem* houseU_PromoteSuccessEff = nullptr;
    ObjRef houseS_open, houseS_book_close;
    engine::ParticleSystem* houseS_Partic = nullptr;
    ObjRef m_startChapter_room5_stage_1_trans, m_startChapter_room5_stage_2_trans,
        m_startChapter_room5_stage_3_trans;
    engine::ParticleSystem* m_startChapter_room6_stage_partic = nullptr;
    ObjRef m_startChapter_room6_stage_1_trans, m_startChapter_room6_stage_2_trans,
        m_startChapter_room6_stage_3_trans;
    bool m_startChapter_room6_stage_3 = false;
    // Chapter 4.
    ObjRef houseV_book_open, houseV_book_close;
    Partics houseV_Partic;
    ObjRef houseW_book_open, houseW_book_close;
    Partics houseW_Partic;
    engine::Animation* houseW_Anim = nullptr;
    engine::Animation* houseX_Anim = nullptr;
    Partics houseX_Partic;
    engine::Animation* houseY_Anim = nullptr;
    Partics houseY_Partic;
    ObjRef houseZ_book_open, houseZ_book_close;
    Partics houseZ_Partic;
    engine::Animation* houseZ_Anim = nullptr;
    ObjRef house_Z_EffObj, house_Z_desk_5_Trans, house_Z_desk_9_Trans, house_W_desk_5_Trans;

    // How far behind its desk a seat's dragon rests: our desk models stand at their seat, so it stays
    // in the room.
    float dragonRestDepth = 0.9f;

    int m_classRoomID = 0;
    int m_deskLevel = 1;
    int m_chapterID = 1;
    bool m_studying = false;

    void Init(int classRoomID, int deskLevel, bool studying);
    void HandClassRoomDeskState(int classRoomID, int deskLevel, bool show, world::AILogic* student);
    // Where the dragon of a dragon seat rests, by chair level.
    glm::vec3 GetDragonIdlePos(int chairLev) const;
    void PlayClassRoom7_Chapter3_ProteSuccess();
    Partics InitParticChapter4(const char* asset, const glm::vec3& localPosition);
    void SetClass2_Fly_Chapter2(int type);
    // One frame of the desk's loops (casting fire, petrify draws, the ball throw, the practice fire).
    void Tick();
    // Ends the timed props a lesson start set off (the pig, the late prop, the ghost).
    void StopPendingRoutines();

protected:
    // A desk with no loop running has nothing to do each frame: it leaves the update pass until a
    // lesson sets one off.
    void Update() override {
        Tick();
        if (!m_startClass6_BlueFire && !m_startClass6_ShiHua && !startShotBall && !startCountTime &&
            !m_startChapter_room6_stage_3)
            SuspendUpdates();
    }

private:
    void Books(ObjRef& open, ObjRef& close, int openChild, int closeChild, bool studying);
    engine::Transform* ModelChild(int i) const;
    engine::Transform* DeskEffect(const char* asset, const glm::vec3& localPosition,
                                  engine::ParticleSystem** ps);
    engine::Transform* StudentEffect(const char* asset, engine::Transform* parent,
                                     const glm::vec3& localPosition);
    static void Despawn(ObjRef& effect);
    void Later(double seconds, std::function<void()> then);
    static int Stage(int plot);
    void Broom(bool init, bool show, world::AILogic* student);
    void PigRoom(bool show, world::AILogic* student);
    void StoneAndGhostDesk(bool studying);
    void StoneAndGhostRoom(bool show, world::AILogic* student);
    void CrystalBall(bool show);
    void FlightLooks(bool studying, bool handle);
    void FlightRoom(bool show, world::AILogic* student);
    void DeskLight(bool show, engine::ParticleSystem*& ps, ObjRef& obj, const char* asset,
                   const glm::vec3& pos);
    // Chapters 1 and 2, and chapters 3 and 4.
    void DispatchEarly(bool init, bool show, world::AILogic* student);
    void DispatchLate(bool init, bool show, world::AILogic* student);
    void IceEffect(world::AILogic* student);
    void FireEffect(world::AILogic* student);
    void PromoteEffects(bool show, bool handle);
    void Chapter4Init(bool studying);
    void Chapter4Desk(bool show);
    bool LoopRestart(engine::Animation* anim, const char* clip, float at, engine::ParticleSystem* ps);
};

}  // namespace classrooms
