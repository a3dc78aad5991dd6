// One cashier line of a reception desk: the served head's countdown under a ring, the waits for a free
// changing line or bed, the fee or dormitory revenue when the service ends, and each chapter's way on.
#pragma once

#include <glm/vec3.hpp>

#include "services/ServiceRingLine.h"

namespace services {

class CashCheckBase;

class CashCheckQueueLine : public ServiceRingLine {
public:
    CashCheckBase* m_cashCheckBase = nullptr;
    glm::vec3 backPos{0.0f};
    int m_chapterID = 1;
    int CashCheckID = 1;
    int CashIndex = 0;
    float recoedCD = 1;
    bool startGuide = false;
    bool FristGuide = true;
    bool moveParm = true;

    void ReadFields(const engine::Value& fields) override;
    void Init() override;
    void SetCashCheck(CashCheckBase* desk);
    void StartCD(world::AILogic& student) override;
    void OnStartCD(world::AILogic& student);
    void CD_QueueOut() override;
    void OnAiTimeOut(world::AILogic& student) override;
    engine::Routine LateMoveInNext(int startIndex) override;
    // The per-frame routine over `dt` seconds.
    void Tick(float dt);
    void PlayCashCheckEffect();
    static float ComputeLiveRoomFactor();
    // Retries a waiting head (a bed freed in chapter 1).
    void MoveIn();
    void SetCashCheckTime();
    void SetRandomCdTime();
    void SetCdTime_StarUpSpeed();
    void NoviceGuideOver();
    void SetCashCheckCircleColor(world::StudyCD_Color color) { SetCircleColor(color); }
    bool IsShowCD() const { return m_isShowCD; }
    // The line's service time: the desk level's time, 2 s in the opening, 1.5 s under the speed-up.
    float ServiceTime() const;

    void QueueOut_Chapter_1(int deskID, world::AILogic* ai);
    void QueueOut_Chapter_2(world::AILogic* ai);
    void QueueOut_Chapter_3(int deskID, world::AILogic* ai);
    void QueueOut_Chapter_4(world::AILogic* ai);

protected:
    void Update() override;

private:
    void showIndicator(engine::GameObject* sign, bool show);
    void headArrived(world::AILogic& student);
    void turnHead(world::AILogic& student);
    // The ways on after the fee shared by chapters 1 and 3: to the changing room, or into the dormitory
    // room the head was given, along `route`.
    void toChangingRoom(world::AILogic* ai);
    void toDormitory(world::AILogic* ai, const char* route);
};

}  // namespace services
