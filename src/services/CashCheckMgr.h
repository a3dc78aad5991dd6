// The reception desks as far as the campus needs them now: each desk's line, its served head and the way on
// to the classrooms. The reception replaces this stand-in with its own manager.
#pragma once

#include <functional>
#include <map>

#include "engine/scene/Object.h"
#include "world/QueueLineBase.h"

namespace world {
class AILogic;
}

namespace services {

// On "CashCheckMgr/CashCheck_<n>/QueueLine": the head is served for the line's countdown (its green bar
// fills meanwhile) and then sent to its classroom.
class CashCheckQueueLine : public world::QueueLineBase {
public:
    CashCheckQueueLine() { m_isUseQueueLineCD = true; }
    int deskID = 1;

    void CD_QueueOut() override;
    void OnAiTimeOut(world::AILogic& student) override;
    void StartCD(world::AILogic& student) override;

protected:
    void Awake() override;
    void Update() override;
};

struct CashCheckMgr {
    // Set by tests to take the students themselves.
    static inline std::function<void(int, world::AILogic*)> moveToCashCheckHook;
    // Sends the student to that reception desk's line (the reception replaces this).
    static void MoveToCashCheck(int deskID, world::AILogic* ai);
    // Puts two to four students into desk 1's line at scene load, the head already being served.
    static void AddFakeAI(int chapter);
    // The line of a desk in the current scene, or null.
    static CashCheckQueueLine* GetQueueLine(int deskID);

    static inline std::map<int, engine::Ref<CashCheckQueueLine>> lines;
};

}  // namespace services
