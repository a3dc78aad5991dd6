// The chapter-2 training ground: the seat exam at the desks, the flight over the water course and the
// promotion in the three circles; one retry through the special shop; the reward of a new magician.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Object.h"
#include "world/QueueLineBase.h"

namespace engine {
class Animation;
class ModelRenderer;
class ParticleSystem;
}  // namespace engine
namespace ui {
struct UpgradeEff;
}
namespace save {
struct TrainingSave;
}

namespace living {

// A line of the training ground: the base's five places and patience; no head countdown.
class TrainingQueueLine : public world::QueueLineBase {
public:
    int step = 1;

    void ReadFields(const engine::Value& fields) override;
    void OnAiTimeOut(world::AILogic& student) override;
    void StartCD(world::AILogic&) override {}
    void QueueOut(int step);

protected:
    void Update() override;
};

// On the training-ground model: its parts.
class TraningRoomViewBind : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> roomPartArray;
    void InitRoomLevUpPart();
    void ShowRoomPaty();
};

class TrainingMgr : public core::Singleton<TrainingMgr> {
public:
    static constexpr int kMaxDesks = 5;
    static constexpr int kCircles = 3;
    using PointList = std::vector<glm::vec3>;

    engine::Ref<TrainingQueueLine> Step_1_QueueLine, Step_3_QueueLine;
    glm::vec3 Step_1_CheckAC{0}, Step_3_CheckAC{0}, Step_2_FailPos{0};
    PointList Step_1_TraningPosArry, Step_1_TraningStandPosArry, Step_3_TraningStandPosArry;
    PointList Step_1_To_Step_2_PathList, Step_2_SwimPathList, OutPath_Step_1_List, OutPath_Step_3_List;
    PointList Step_1_FailPathList, Step_3_WaitTimeOutPathList, ReTrainStep_1_PathList, ReTrainStep_2_PathList;
    PointList TrainIn_1_PathList, TrainOut_1_PathList;
    std::vector<world::AILogic*> Step_1_AiLogicList, Step_3_AiLogicList;
    int Step_1_MaxTrainingAiCount = 0;
    int Step_3_MaxTraingingAiCount = kCircles;
    std::array<bool, kMaxDesks> step_1_emptySeatArray{};
    std::array<bool, kCircles> step_3_emptySeatArray{};
    engine::Ref<TraningRoomViewBind> m_traningRoomViewBind;
    // The desks' pass and fail signs, by desk.
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>> deskSigns;
    // The desks' casting effects, by desk.
    std::vector<engine::Ref<engine::ParticleSystem>> deskCasts;
    // The circles' effects and their companions, under the scene object "TraningParent".
    engine::Ref<engine::GameObject> traningPrent;
    std::array<engine::Ref<engine::GameObject>, kCircles> step_3_FaZhenEffect_Obj{};
    std::array<engine::Ref<engine::ParticleSystem>, kCircles> step_3_FaZhenEffec_Partic{};
    engine::Ref<engine::GameObject> hunTianYiObj;
    engine::Ref<engine::Animation> hunTianYiAnimation;
    engine::Ref<engine::ModelRenderer> hunTianYiMeshRenderer;
    engine::Ref<engine::ParticleSystem> step_3_GanGuo_Patic, step_3_Water_Patic;

    // The step-3 roll: true with the new magician's id when the student in that circle is promoted. The
    // promotion stations' manager answers it; until it is wired, the circle's magician's advance chance.
    static inline std::function<bool(int circle, int modelID, int& succeedId)> promoteRoll;

    // ---- the calls of the scene set-up, the classrooms, the canteen, the special shop and the students ----
    void Init();
    static void CheckUnlock(int classRoomCount);
    static void MoveIn(world::AILogic* student, int step);
    static void MoveToStep_1(world::AILogic* student);
    static void OnStep_1_Finished(world::AILogic* student);
    static void OnStep_2_Finished(world::AILogic* student, bool success);
    static void OnStep_3_Finished(world::AILogic* student);
    static void PlayStep_1_Eff(int desk);
    static void ShowSceneProp(const ui::UpgradeEff& eff);
    static const PointList* ReTrainStep_1() {
        return Instance() ? &Instance()->ReTrainStep_1_PathList : nullptr;
    }
    static const PointList* ReTrainStep_2() {
        return Instance() ? &Instance()->ReTrainStep_2_PathList : nullptr;
    }
    // The seat exam's pass rule: rate > roll, the roll an integer from 1 to 99.
    static bool SeatExamPasses(float rate, int roll) { return rate > static_cast<float>(roll); }

    void HandleOpen(save::TrainingSave& record);
    void InstancStep_1_Chair(int desk);
    void LoadStep_3_FaZhenEffect();
    // Lights circle i (with its ornament or companion) while a student stands in it.
    void ShowStep_3_FaZhen(int circle, bool on);
    void UpServerTime(int desks);
    int GetEmpeySeatIndex_Step_1() const;
    int GetEmpeySeatIndex_Step_3() const;

private:
    void Arrive(world::AILogic* student, int step);
    void MoveToStep_2(world::AILogic* student);
    void MoveToStep_3(world::AILogic* student);
    void MoveToQueueLine(world::AILogic* student, int step);
    void MoveToTrain_Step_1(world::AILogic* student);
    void MoveToTrain_Step_3(world::AILogic* student);
    void AddAiToList(world::AILogic* student, int step);
    void RemoveAiToList(world::AILogic* student, int step);
    static void Step_1_Fail(world::AILogic* student);
    static void OnStep_3_Fail(world::AILogic* student);
    static void GoHomeFromClass4(world::AILogic* student);
    static void PayReward(world::AILogic* student, int circle, int magicianId);
    engine::Routine ShowStep_1_Aim(int desk, bool success);
    engine::Routine LateMoveToSpecShop_Step_2(engine::Ref<world::AILogic> student);
    engine::Routine AiLevUp(engine::Ref<world::AILogic> student, int magicianId);
    friend class TrainingQueueLine;
};

// The training record's derived values, filled into the save's hooks; the exam times read the chapter's
// exam row (-1: the current chapter), so a save writer can fit a chapter that is not being played.
void ComputeCurseExamTime(save::TrainingSave& save, int chapter = -1);
void ComputeInComeCount(save::TrainingSave& save);
void ComputeExpAward(save::TrainingSave& save);
void RegisterTrainingRules();

}  // namespace living
