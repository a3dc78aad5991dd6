// The changing room: up to three changing lines behind doors that grow with the line's level, each serving
// its head behind the door, sending the changed student to classroom 1 and restarting the waiting desk.
#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <map>
#include <vector>

#include "core/Singleton.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "services/ServiceRingLine.h"
#include "world/BubbleSituation.h"

namespace engine {
class GameObject;
class Transform;
}

namespace ui {
struct UpgradeEff;
}

namespace services {

class ChangeClothQueueLine : public ServiceRingLine {
public:
    glm::vec3 backOffPoint{0.0f};
    glm::vec3 playDoorAnimPos{0.0f};
    std::vector<glm::vec3> railTranPosArray;
    engine::Ref<engine::Animation> doorAnimations;
    engine::Ref<engine::Animation> doorAnimation_part;
    std::vector<engine::Ref<engine::ParticleSystem>> doorParticArray_Chapter3_part;
    engine::Ref<engine::ParticleSystem> doorZhengQiParticleSystem;
    int m_chapterID = 1;
    int LockerIndex = 0;
    float m_recordCD = 1;
    bool startGuide = false;
    bool m_isShake = false;
    bool isFirstGuide = true;

    void ReadFields(const engine::Value& fields) override;
    void Init() override;
    void StartCD(world::AILogic& student) override;
    void CD_QueueOut() override;
    void OnAiTimeOut(world::AILogic& student) override;
    engine::Routine LateMoveInNext(int startIndex) override;
    void Tick(float dt);
    void SetRandomCdTime();
    void SetCdTime_StarUpSpeed();
    void NoviceGuideOver();
    void ContinueGuideCD();
    void PlayDoorAnimation_Open();
    void PlayDoorAnimation_Sharke();
    void PlayDoorAnimation_PartAnima();
    void StopDoorAnimation_PartAnima();
    void PlayZhengQiParticSysa();
    void PlayerDoorPartic_Chapter3();
    const std::vector<glm::vec3>& GetRailArray() const { return railTranPosArray; }
    void SetDoorAnimation(engine::Animation* anim) { doorAnimations = anim; }
    void SetDoorAnimation_PartAnima(engine::Animation* anim) { doorAnimation_part = anim; }
    void SetDoorParticArray_Part_Chapter_3(const std::vector<engine::ParticleSystem*>& parts) {
        doorParticArray_Chapter3_part.assign(parts.begin(), parts.end());
    }
    void SetDoorZhengQiParticSys(engine::ParticleSystem* steam) { doorZhengQiParticleSystem = steam; }
    glm::vec3 GetDoorAniPos() const { return playDoorAnimPos; }
    float ServiceTime() const;

protected:
    void Update() override;
};

class ChangeCloth : public engine::Component {
public:
    int m_changeClothID = 1;
    std::vector<ChangeClothQueueLine*> changeClothQueueLineArray;
    glm::vec3 areaCheckVec3{0.0f};
    int m_unlockLineCount = 0;
    std::map<int, engine::Ref<engine::GameObject>> changeClothObjDic;
    engine::Ref<engine::GameObject> otherModelObj;

    void Init(int id);
    void InitChangeCloth();
    void MoveIn(world::AILogic* student);
    void MoveInAndPlayDoorAnimation(ChangeClothQueueLine* line, world::AILogic* student, int placeIndex);
    bool IsAllLineFull() const;
    ChangeClothQueueLine* GetChangeClothQueueLine(int index) const;
    ChangeClothQueueLine* GetMinQueueLine() const;
    bool UnLockOneLine();
    bool IsAllLineUnlock() const;
    void UpdatePlayerData();
    void UnLockOneLine_toModel(int lineIndex);
    void LoadChangeCloth(bool placeRails, int lineIndex, int stage, bool firstLoad);
    static void BindDoorParts(ChangeClothQueueLine& line, engine::Transform& door, int stage);
    void CheckIsNeedHideOtherModel(int stage);
    void UpgradeServerTime(int lineIndex);
    static bool IsServerLevMax(int level) { return level >= 50; }
    void UpgradeServerTime_ChangeModel(int lineIndex, int oldLevel);
    void AddFakeAi();
    // The door's stage for a line level: level / 15 + 1, at most 3.
    static int DoorStage(int level);
    // The door model's name for a stage in a chapter: door1 to door9.
    static std::string DoorModelName(int stage, int chapter);
};

// On the chapter scene's "ChangeClothMgr" object; the rooms are its children.
class ChangeClothMgr : public core::Singleton<ChangeClothMgr> {
public:
    std::vector<ChangeCloth*> changeClothArray;

    void Init();
    ChangeCloth* GetChangeCloth(int roomID) const;
    void UnLockOneLine(int roomID);
    void UpgradeServerTime(int lineIndex);
    void CloseUIRenderModel(const ui::UpgradeEff& eff);

    // The calls of the campus, which find the scene's manager.
    static void MoveIn(int roomID, world::AILogic* student);
    static bool IsAllLineFull();
    static void AddFakeAI(int chapter);
};

}  // namespace services
