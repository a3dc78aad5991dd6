// The walking student: its model and poses, its mover, its queue of arrival callbacks and the errand
// state that the facilities read and write.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/PoolMgr.h"
#include "engine/scene/Component.h"
#include "world/AiTypes.h"
#include "world/BubbleSituation.h"
#include "world/RoadPathMgr.h"

struct EvaluationSystem_PropertyBase;

namespace engine {
class Animation;
class Image;
class Material;
class ModelRenderer;
class ParticleSystem;
class Text;
}  // namespace engine

namespace world {

class AILogic;
class MiniDragonAction;
class SimpleNavigate;

using AiAction = std::function<void(AILogic*)>;

// One instance is one student on the campus, from the spawner taking it out of the pool until it walks
// off the map. The student decides only its first errand; the facilities chain the rest through
// MoveToTarget callbacks, which run one per frame and only while the mover stands still.
class AILogic : public engine::Component, public core::IPooledWalker {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using ObjRef = engine::Ref<engine::GameObject>;
    using AnimRef = engine::Ref<engine::Animation>;

    // What every frame's routine reads comes first, together on the student's first cache lines: the
    // initialised flag, the mover, the facing, the arrival count and the countdowns' flags and times.
    bool m_isInit = false;
    // Set in a frame whose countdown had a total of about zero: the rest of that frame's routine is skipped.
    bool cdSkipFrame = false;
    bool m_stratTrainStep_1_Eff = false;
    // Headless, a walking facing waits here until something shows or reads the model (see SetPlayDir).
    bool lookPending_ = false;
    int m_arrivedActionCount = 0;
    SimpleNavigate* simpleNavigate = nullptr;

    // ---- facing, pose and model (poses in AILogicPoses.cpp) ------------------------------------------
    AiDir _aiDir = AiDir::None;
    AiActionState _aiActionState = AiActionState::None;

    // ---- activity countdowns -------------------------------------------------------------------------
    bool m_startStudyCD = false;
    float m_studyCDTime = 0;
    float m_recordStudyCDTime = 0;
    bool m_startEatCD = false;
    float m_eatCDTime = 0;
    float m_recordEatCDTime = 0;
    bool m_startShoping = false;
    float m_shopingTime = 0;
    float m_recordShopingTime = 0;
    bool m_shopStartCD = false;
    float m_shopCD_Time = 0;
    float m_shopCD_RecordTime = 0;
    bool m_startSpecShoping = false;
    float m_specShopingTime = 0;
    float m_recordSpecShopingTime = 0;
    bool m_specShopStartCD = false;
    float m_specShopCD_Time = 0;
    float m_specShopCD_RecordTime = 0;
    bool m_trainingStartCD_Step_1 = false;
    float m_trainingCDTime_Step_1 = 0;
    float m_trainingRecordCDTime_Step_1 = 0;
    bool m_trainingStartCD_Step_2 = false;
    float m_trainingCDTime_Step_2 = 0;
    float m_trainingRecordCDTime_Step_2 = 0;
    bool m_trainingStartCD_Step_3 = false;
    float m_trainingCDTime_Step_3 = 0;
    float m_trainingRecordCDTime_Step_3 = 0;
    bool m_libraryStartCD = false;
    float m_libraryCDTime = 0;
    float m_libraryRecordCDTime = 0;
    // The countdowns' bars.
    Ref<engine::Image> greenProgramImg;  // template, as the other bars
    ObjRef greenCdObj;
    Ref<engine::Image> blueProgramImg;
    ObjRef blueCdObj;
    Ref<engine::Image> yellowProgramImg;
    ObjRef yellowCdObj;
    Ref<engine::Image> rainbowProgramImg;
    ObjRef rainbowCdObj;

    ObjRef dirUpObj, dirRightObj, dirDownObj, dirLeftObj;
    ObjRef actionRead_BackObj, actionRead_FrontObj;
    ObjRef actionFeiXingUpObj_1, actionFeiXingUpObj_2, actionFeiXingUpObj_3;
    ObjRef actionFeiXingRightObj_1, actionFeiXingRightObj_2, actionFeiXingRightObj_3;
    ObjRef actionFeiXingDownObj_1, actionFeiXingDownObj_2, actionFeiXingDownObj_3;
    ObjRef actionFeiXingLeftObj_1, actionFeiXingLeftObj_2, actionFeiXingLeftObj_3;
    ObjRef actionEatBackObj, actionEatFrontObj, actionZhangBuObj;
    ObjRef actionSing_BackObj, actionFuWen_BackObj, actionResearch_BackObj, actionResearchzuoli_BackObj,
        actionStandread_BackObj;
    AnimRef actionFuWen_Anim, actionResearch_Anim, actionResearchzuoliAnim, actionStandread_Anim;
    Ref<engine::ModelRenderer> moFaAnimationMeshRenderer;  // template
    std::shared_ptr<engine::Material> moFaAnimationMat;    // template
    AutoAnimationState animationState = AutoAnimationState::Walk;
    AnimRef walkUpAnim, walkRightAnim, walkDownAnim, walkLeftAnim;
    AnimRef read_back_Anim, read_front_Anim;
    AnimRef feixing_up_Anim_1, feixing_up_Anim_2, feixing_up_Anim_3;
    AnimRef feixing_right_Anim_1, feixing_right_Anim_2, feixing_right_Anim_3;
    AnimRef feixing_down_Anim_1, feixing_down_Anim_2, feixing_down_Anim_3;
    AnimRef feixing_left_Anim_1, feixing_left_Anim_2, feixing_left_Anim_3;
    AnimRef eatRightAnim, eatLeftAnim, zhanBUAnim;
    engine::Transform* m_modelTrans = nullptr;
    engine::Transform* upAndRight = nullptr;
    engine::Transform* TraningStep_2_LuoShuiEffecTrans = nullptr;
    engine::Transform* moBangEff = nullptr;

    // ---- movement and the arrival queue ----------------------------------------------------------------
    std::deque<AiAction> arrivedActionList;
    int m_modelID = 10000;

    // ---- errand state --------------------------------------------------------------------------------
    int m_queueIndex = -1;
    bool m_firstQueueAndArrived = false;
    bool m_isPassedLineCheck = false;
    int m_sitIndex = 0;
    int m_promoteIndex = 0;
    bool m_caculatePromoteRate = false;
    bool m_isPassedPromoteStep = false;
    int m_targetLiveRoomID = -1;
    int m_liveRoomSeatIndex = -1;
    int m_liveRoomBedIndex = -1;
    bool m_liveRoomBag = false;
    int m_studyClassIndex = 1;
    int m_canTingSeatIndex = 0;
    bool m_isStudying = false;
    std::vector<int> shopedKeyList;
    int shopSeatKey = 0;
    int shopSeatIndex = 0;
    int targetShopIndex = 0;
    int targetShopID = 0;
    bool isInShop = false;
    bool m_studySuccess = false;
    bool studyed = false;
    int studyTimsInclass = 0;
    float QueueLineTime = 0;
    bool StartCountQueueLineTime = false;

    BackReason backReason = BackReason::None;
    AiMoveTaget m_AiMoveTaget = AiMoveTaget::None;
    int m_moveTargeID = 0;
    bool isShoppinged = false;
    bool isTransfer = false;
    bool isFailStudent = false;
    bool moveToClothChange = true;
    bool isHaveDinner = false;
    StudyType studyType = StudyType::None;
    int libraryKey = 0;
    int librarySeatIndex = 0;
    int libraryChairSeatIndex = 0;
    int traingStep = 0;
    bool trainged = false;
    bool isHighLevStudyMoveToLiveRoom = true;
    ObjRef circleParentObj;  // template
    ObjRef shaderParentObj;  // template
    int traingSeatIndex = 0;
    engine::Transform* m_chapter3_Class7_FireOrIceTrans = nullptr;
    int canTingDrinkOrGameIndex = 0;
    ObjRef BubbleBox;  // template, as the next two
    Ref<engine::Text> BubbleContent;
    ObjRef EmojBox;
    ObjRef promoteFailUI, StudyFailUI;  // template
    bool isInClassLeftSide = false;
    bool isInLeftSeat_Chapter4 = true;
    bool spawnSide = true;  // chapter 4: spawned on the left
    Ref<engine::Image> curStudyCDImg;
    ObjRef curStudyCD_Obj;
    // The classroom, shop room and shop stand group of the running countdown (facility components).
    Ref<engine::Component> recordClassRoom;
    bool m_shopingMove = false;
    bool m_shopingNextMove = false;
    float standTime = 0;
    float recordStandTime = 1.5f;
    Ref<engine::Component> recordShopRoom;
    Ref<engine::Component> recordShopRoomTypePoint;
    engine::Transform* TrainStep_1_ParticObj = nullptr;  // template
    Ref<engine::ParticleSystem> TrainStep_1_ParticSys;   // template
    glm::vec3 TrainStep_1_ParticPos{-0.892f, 1.12f, 0};
    bool m_trainStep_2_Succes = false;
    float m_trainStep_2_failTime = 0;
    bool m_specShopingMove = false;
    bool m_specShopingNextMove = false;
    int waitForEndOfFrame = 3;  // frames LateAddAction waits
    bool m_isLoadMiniDragon = false;
    MiniDragonAction* miniDragonAction = nullptr;
    engine::Transform* nimiDragonTrans = nullptr;
    bool m_moveLeftOrRighe = true;

    // ---- speech bubbles ------------------------------------------------------------------------------
    std::optional<std::map<E_BubbleSituation, bool>> bubbleDict;
    const EvaluationSystem_PropertyBase* bubbleData = nullptr;
    std::array<std::vector<int>, 3> bubbleContentArr;
    int emojIndex = 0;
    bool isShowwing = false;
    std::pair<std::vector<int>, std::vector<int>> bubbleTuple;
    float lateHideBubbleWFS = 5;  // seconds a bubble stays

    // ---- life cycle and movement ---------------------------------------------------------------------
    void Init(int modelID, engine::Transform* modelTrans, AiInitMoveTaget target);
    void Despawn();
    void PlaySpawnEffect(engine::Transform* parent, const glm::vec3& localPos);
    // A null list does nothing: no walk, no callback queued, the pose unchanged.
    void MoveToTarget(const PointList* list, AiAction action = nullptr);
    void MoveToTarget(const PointList& list, AiAction action = nullptr) {
        MoveToTarget(&list, std::move(action));
    }
    void MoveToTarget(const glm::vec3& point, AiAction action = nullptr);
    void MoveToPointListByTime(const glm::vec3& point, float time, AiAction action = nullptr);
    void MoveToPointListByTime(const PointList* list, float time, AiAction action = nullptr);
    void MoveToPointListByTime(const PointList& list, float time, AiAction action = nullptr) {
        MoveToPointListByTime(&list, time, std::move(action));
    }
    void TeleporToTarget(const glm::vec3& point);
    void StopMove() override;
    void ClearAllAiActions() override;
    void SetAiSpeed(float bonusPercent);
    static float GetFinalSpeed(float bonusPercent) { return 2 * (1 + bonusPercent / 100); }
    void EnqueueArrivedAction(AiAction action);
    void DequeueArrivedAction();
    void LateAddAction(AiAction action);

    // ---- errand state accessors ----------------------------------------------------------------------
    int GetQueueIndex() const { return m_queueIndex; }
    void SetQueueIndex(int index) { m_queueIndex = index; }
    bool IsPassLineCheck() const { return m_isPassedLineCheck; }
    void SetIsInQueuePos(bool passed) { m_isPassedLineCheck = passed; }
    bool IsPassPromoteStep() const { return m_isPassedPromoteStep; }
    void SetIsPassPromoteStep(bool passed) { m_isPassedPromoteStep = passed; }
    bool IsFirstQueueAndArrived() const { return m_firstQueueAndArrived; }
    void SetIsFirstQueueAndArrived(bool arrived) { m_firstQueueAndArrived = arrived; }
    int GetClassRoomSitIndex() const { return m_sitIndex; }
    void SetClassRoomSitIndex(int index) { m_sitIndex = index; }
    int GetPromoteIndex() const { return m_promoteIndex; }
    void SetPromoteIndex(int index) { m_promoteIndex = index; }
    bool GetCaculatePromoteRate() const { return m_caculatePromoteRate; }
    void SetCaculatePromoteRate(bool rolled) { m_caculatePromoteRate = rolled; }
    int GetTargetLiveRoomID() const { return m_targetLiveRoomID; }
    void SetTargetLiveRoomID(int id) { m_targetLiveRoomID = id; }
    int GetLiveRoomSeatIndex() const { return m_liveRoomSeatIndex; }
    int GetLiveRoomBedIndex() const { return m_liveRoomBedIndex; }
    void SetLiveRoomBedIndex(int seat, int bed) {
        m_liveRoomSeatIndex = seat;
        m_liveRoomBedIndex = bed;
    }
    bool GetHaveLiveRoomBag() const { return m_liveRoomBag; }
    void SetHaveLiveRoomBag(bool bag) { m_liveRoomBag = bag; }
    int GetStudyedClassRoomIndex() const { return m_studyClassIndex; }
    void SetStudyClassIndex(int index) { m_studyClassIndex = index; }
    int GetCanTingSeatIndex() const { return m_canTingSeatIndex; }
    void SetCanTingSeatIndex(int index) { m_canTingSeatIndex = index; }
    AiMoveTaget GetAiMoveTarget(int& id) const {
        id = m_moveTargeID;
        return m_AiMoveTaget;
    }
    void SetAiMoveTarget(AiMoveTaget target, int id) {
        m_AiMoveTaget = target;
        m_moveTargeID = id;
    }
    bool GetStudySuccess() const { return m_studySuccess; }
    void SetStudyState(bool success) { m_studySuccess = success; }
    bool GetIsStudying() const { return m_isStudying; }
    void SetIsStudying(bool studying) { m_isStudying = studying; }
    engine::Transform* GetMoldeTrans() const { return m_modelTrans; }
    void SetAiActionState(AiActionState state) { _aiActionState = state; }

    // ---- poses and model ---------------------------------------------------------------------------------
    void InitAiDirObj();
    void HideAll();
    void SetPlayDir(AiDir dir);
    void SetAi_Idle(AiDir dir);
    void SetAi_Walk();
    void SetTrainingFly();
    void SetAi_SitDown(int modelID, AiDir dir);
    void SetAi_Sing(int classRoomStage);
    void SetAi_Look();
    void SetAi_Practice(AiDir dir);
    void SetAi_Fly(int level, AiDir dir, float speed, int clipKind);
    void SetAi_Eat(AiDir dir);
    void SetAi_Drink(AiDir dir);
    void HideAiDrink();
    void SetAi_ZhanBu();
    void SetAi_Casting();
    void SetAi_Feeding(AiDir dir);
    void SetAi_LookMoon(AiDir dir);
    void SetAi_FuWen();
    void SetAi_ResearchZuoLi();
    void SetAi_Research();
    void SetAi_StandRead();
    void SetAi_Maigc_1();
    void SetAi_Maigc_2();
    void SetAi_SitSong();
    void SetAi_SitRead();
    void SetAi_Maigc_Read();
    void SetAi_Pharmacy();
    void SetAi_Study();
    void SetAi_Traing_1_Caseing();
    void SetAi_FailDown();
    void DispawnLuoShuiEffect();
    void LoadMoBangEff(int colour);
    void DispawandMoBangEff();
    void LoadChapter3_Class7_FireOrIce(int seatIndex);
    void DesawnFireOrIce();
    engine::Transform* GetClass6_EffectParent() const;
    engine::Transform* Traning_EffectParent() const;
    engine::Transform* GetChapter3_Student_10011_Join() const;
    engine::Animation* GetUpAndRight_Back_Animation() const {
        flushLook();
        return walkUpAnim.get();
    }
    engine::Animation* Chapter2_Fly_Lev3Anima() const {
        flushLook();
        return feixing_left_Anim_3.get();
    }
    void SetCircleHight();
    void SetChapter_2_Class2_CircleHight(bool raised);
    void SetChapter_3_Class7_CircleHight();
    void AddCircleHight(float height);
    void ShowAiShader(bool show);
    void HideAiModel();
    void ShowAiModel();
    void ShowCDObj();
    void SetChapter4_Class6_DragonHigh(int chairLevel);
    void LveUp(int newModelID);
    void PlayPromoteFailUI(bool flag = false);
    void PlayStudyFailUI();

    // ---- activity countdowns, one frame (AILogicCountdowns.cpp) ----------------------------------------
    // Most students have no countdown running in a frame: they learn it here without a call.
    void UpdateActivityCD(float dt) {
        cdSkipFrame = false;
        if (m_startStudyCD || m_startEatCD || m_startShoping || m_shopStartCD || m_trainingStartCD_Step_1 ||
            m_trainingStartCD_Step_2 || m_trainingStartCD_Step_3 || m_startSpecShoping || m_specShopStartCD ||
            m_libraryStartCD)
            stepActivityCD(dt);
    }
    // Every student calls this every frame; only one casting at the training ground's first step has
    // anything to do, so the check stays in the caller.
    void UpdateTrainStep1Eff(float) {
        if (!cdSkipFrame && m_stratTrainStep_1_Eff) castTrainStep1Eff();
    }
    // Stops every activity countdown where it stands, without its ending: nothing it would start runs.
    void StopCountdowns();

    // ---- countdowns, leave routes, bubbles (crowd) ----------------------------------------------------
    // Activity countdowns and their bars (AILogicCountdowns.cpp).
    void ShowStudyCD(float seconds, engine::Component* classRoom, StudyCD_Color color);
    void SetStudyCDTime(float seconds);
    void ResetMoveByTimeSpeed(float seconds);
    void ResetChapter4FlyTimeSpeed(float seconds);
    void SetRandomStudyTime();
    void HideStudyCD();
    void ShowEatCD(float seconds);
    void HideEatCD();
    // `stands`: the shop's stand group, which the browsing student walks.
    void ShowShopingCD(float seconds, engine::Component* shopRoom, engine::Component* stands = nullptr);
    void SetRandomShopTime();
    void HideShopingCD(bool joinPayQueue);
    void ShowShopingServerCD(float seconds);
    void HideShopingServerCD(bool moveOut);
    void ShowTrainStep_1(float seconds);
    void HideTrainStep_1();
    void ShowTrainStep_2(float seconds, bool success, float failSeconds);
    void HideTrainStep_2();
    void ShowTrainStep_3(float seconds);
    void HideTrainStep_3();
    void ShowSpecShopingCD(float seconds);
    void HideSpecShopingCD();
    void ShowSpecShopingServerCD(float seconds);
    void HideSpecShopingServerCD();
    void ShowLibraryCD(float seconds);
    void SetLibraryCDTime(float seconds);
    void HideLibraryCD();
    // Sets a bar's fill: the fill image's amount, or else the x scale of the bar's "Program" child.
    static void SetBarFill(const engine::Ref<engine::Image>& image, const ObjRef& bar, float fill);

    // Leave routes and errands by chapter (AILogicLeave.cpp).
    void MoveToDestroyPos_1();
    void MoveToDestroyPos_2();
    void MoveToDestroyPos_3();
    void TranferSucess();
    void TranferFail();
    void MoveBackToDestroyPosFromClass(AILogic* student, int buildIndex);
    void MoveBackToDestroyPosFromPromote(int promoteID);
    void MoveOutFromLiveRoom();
    void GoToTakeBag_Chapter_1_2(AILogic* student, bool canTingAllowed);
    void GoToTakeBag_Chapter_3(AILogic* student);
    bool MoveToAutoSell();
    void OnStandAutoSell();
    bool IsMoveToShop(BackReason reason);
    bool MoveToShopByStudentType2_Chapter2();
    bool IsHaveEatAnmation() const;
    // A student the routes give no way: gives back what it holds and leaves by the first exit.
    void LeaveStranded(const char* why);

    // Speech bubbles and evaluations (AILogicBubble.cpp).
    void ShowBubbleBox(E_BubbleSituation situation, int roomIndex);
    void ShowBubbleBox_ToGuide(const std::string& text);
    void AddLossAi(E_BubbleSituation situation);
    void CheckBubbleStatue(E_BubbleSituation situation, int roomIndex);
    void ShowBubbleContent(E_BubbleSituation situation, int roomIndex);
    void ShowBubbleEmoj(E_BubbleSituation situation, int roomIndex);
    // Takes the bubble down at once (reset, disable): the student's flag and its situation's entry clear.
    void ResetBubble();
    // The bubble on screen now and its situation (-1 for an emoji or guide bubble).
    engine::Transform* shownBubble = nullptr;
    int shownBubbleSituation = -1;
    // ---- end of countdowns, leave routes, bubbles -----------------------------------------------------

    // The per-frame routine over `dt` seconds; Update runs it with the frame's scaled step.
    void Tick(float dt);

    // Template references by child path: "circleParentObj", "shaderParentObj", "greenCdObj", ...
    void ReadFields(const engine::Value& fields) override;

    // The look of the singing plane by classroom stage: texture of bundle "MoBangText", frames per second.
    struct SingLook {
        const char* texture = nullptr;
        float speed = 0;
    };
    static SingLook SingPlaneLook(int classRoomStage);
    SingLook singPlaneLook_;  // the look last shown
    // The speed of a chapter-2 flying clip for a given flying speed.
    static float FlyClipSpeed(float speed);
    // The chapter-4 mini dragon that comes with a model, or null.
    static const char* MiniDragonTemplate(int modelID);

    // The spawner's model rotation until the spawner sets its own.
    static inline glm::quat aiModelQuaternion{1, 0, 0, 0};

    // While no frame is drawn, a student applies a walking facing only when something shows or reads its
    // model, and leaves the update pass for the frames in which its routine has nothing to do. Off, every
    // facing is applied at once and every frame runs the routine, as when drawn (`--eager-students`).
    static inline bool restWhenUndrawn = true;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void stepActivityCD(float dt);
    void castTrainStep1Eff();
    // SetBarFill for the countdown of the frame: the bar's fill node is looked up by name once, and again
    // only for another bar or after a change of the object tree.
    void fillBar(const engine::Ref<engine::Image>& image, const ObjRef& bar, float fill);
    struct BarFillNode {
        ObjRef bar, node;  // node: the bar's "Program", null when it has none
        unsigned long long epoch = 0;
    };
    BarFillNode barFill_;
    void BeginFirstErrand(AiInitMoveTaget target);
    void FlyHorseToClassRoom();
    void LoadMiniDragon(int newModelID);
    void TurnMiniDragon(AiDir dir);
    engine::Routine lateAdd(AiAction action);
    void hidePoses();
    void showUp(const char* clip, AiActionState state);
    // The walking (or flying) look of a facing: that facing's model shown, the others hidden, its clip.
    void applyLook(AiDir dir, AutoAnimationState state);
    // Applies the facing that waits, if one does.
    void flushLook();
    void flushLook() const { const_cast<AILogic*>(this)->flushLook(); }
    // After the routine of a frame that draws nothing: how long the routine has nothing to do (see Tick).
    void rest();
    // Anything that gives a resting student something to do, or reads or changes its countdown, calls this
    // first: a countdown that rested counts the frames it left out before anything else happens to it.
    void wake() {
        if (!updatesSkipping()) return;
        if (cdRest_) catchUpCountdown();
        ResumeUpdates();
    }
    // The frames a resting countdown left out, each as the frame would have counted it.
    void catchUpCountdown();
    ObjRef& dirObj(AiDir dir);
    AnimRef& dirAnim(AiDir dir);
    ObjRef* flyObj(AiDir dir, int level);
    AnimRef* flyAnim(AiDir dir, int level);

    int speedListener_ = 0;
    AiDir lookDir_ = AiDir::None;  // the facing that waits (lookPending_)
    float* cdRest_ = nullptr;      // the remaining time of a countdown that rests through its frames
    float cdRestDt_ = 0;           // the frame step it rests at
    AutoAnimationState lookState_ = AutoAnimationState::Walk;
    // Child paths of the template references, resolved in Awake.
    std::map<std::string, std::string> templatePaths_;
};

}  // namespace world
