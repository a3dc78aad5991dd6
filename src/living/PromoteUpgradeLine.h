// A promotion station's ring of places with its countdown, the roll of everyone in it and the one reward
// per ring; and the station's queue, which refills the free places after every cycle.
#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "save/SaveTypes.h"
#include "world/QueueLineBase.h"

namespace engine {
class Image;
}
namespace world {
class AILogic;
}

namespace living {

class Promote;

class PromoteUpgradeLine : public engine::Component {
public:
    static constexpr int kMaxPlaces = 5;

    std::vector<world::AILogic*> AiList;
    int m_maxAiCount = 5;
    int m_curAiCount = 0;
    float waitEffectFinishTime = 1;
    float recordPromoteTime = 10;
    float cur_promoteTime = 10;
    bool startPromote = false;
    bool needWait = false;
    Promote* m_promote = nullptr;
    std::array<std::vector<glm::vec3>, kMaxPlaces> level_points;  // level_1_points ... level_5_points
    engine::GameObject* circlrObj = nullptr;
    engine::Image* circlrImg = nullptr;
    int m_chapterID = 1;
    std::array<bool, kMaxPlaces> isFinished{};
    bool isOnePromoted = false;
    std::array<int, kMaxPlaces> succeedIdArr{};
    engine::Transform* effParentTrans = nullptr;
    std::vector<world::AILogic*> leftAiLogicList;
    float moveOutWaitForSecond = 0.5f;
    std::vector<world::AILogic*> promotedSuccessAiList, promotedFailAiList;

    PromoteUpgradeLine();

    void SetPromoteBase(Promote* promoteBase, int promoteLevel);
    void InitPointArray();
    void InitPromoteTime();
    // Remaining time after a length change: r - |r - T|, never below 0.
    static float CutRemaining(float remaining, float newLength);
    void EnterToPromote(world::AILogic* aiLogic);
    bool IsPromoteFull() const { return m_curAiCount >= m_maxAiCount; }
    void SetMaxAiCount(int count) { m_maxAiCount = count; }
    int GetMaxAiCount() const { return m_maxAiCount; }
    int GetPromoteAiCount() const { return m_curAiCount; }
    void AddAiToList(world::AILogic* aiLogic);
    void ClearAiList();
    void ShowCircle();
    void HideCircle();
    void OnArrivedStep(world::AILogic* aiLogic);
    void OnArrivedPos(world::AILogic* aiLogic);
    // The place marker of a student in the layout of the ring's place count.
    glm::vec3 PlacePos(int index) const;

    // ---- the end of a cycle --------------------------------------------------------------------------
    engine::Routine LatePlayPromoteEffect();
    void PlayPromoteEffect();
    void OnEffectFinished();
    engine::Routine MoveInOneByOne();
    engine::Routine MoveOutOneByOne();
    void MoveToDespawnPos(world::AILogic* aiLogic);
    void MoveToCashCheck2(world::AILogic* aiLogic);
    // The reward factor of a ring, in this order: with the ranking award c + (d + (a + 1)), else
    // (d + 1) + c, each a percentage over 100.
    static float RewardFactor(float d, float c, float a, bool ranking);
    // One ring's chips and experience after the factor, each raised by 1 when a divination bonus left it
    // unchanged.
    static void ScaleReward(const save::BigInteger& fee, std::int32_t exp, float factor, bool divination,
                            save::BigInteger& money, std::int32_t& e);

    // The place of the j-th of k students kept in the ring after a cycle.
    static int KeptPlace(int k, int j) { return k - 1 - j; }

    // The countdown over `dt` seconds (Update runs it with the frame's step).
    void Tick(float dt);

protected:
    void Update() override;

private:
    // Fills the circle's radial image, or scales its "Program" child when it has no image.
    void setFill(float fill);
};

class PromoteQueueLine : public world::QueueLineBase {
public:
    Promote* m_promoteBase = nullptr;
    engine::Transform* m_linePoint_Down = nullptr;
    std::vector<world::AILogic*> moveInPromoteAiList;

    glm::vec3 GetLinePos(bool fromClassRoom) const;
    void SetPromote(Promote* promote) { m_promoteBase = promote; }
    void OnAiTimeOut(world::AILogic& aiLogic) override;
    void PromoteQueueOut() override;
    engine::Routine LateMoveIn();

protected:
    void Update() override;
};

}  // namespace living
