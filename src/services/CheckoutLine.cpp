// The checkout's places and the walk up them.
#include "services/CheckoutLine.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "world/AILogic.h"

namespace services {

using world::AILogic;

void CheckoutLine::Init() {
    QueueLineBase::Init();
    m_maxQueueCount = kPlaces;
}

int CheckoutLine::GetTagetIndex() const {
    return std::clamp(m_curQueueCount - 1, 0, kPlaces - 1);
}

void CheckoutLine::arrive(AILogic* ai) {
    ai->SetAi_Idle(m_idleDir);
    if (ai->GetQueueIndex() == 0) {
        ai->SetQueueIndex(-1);
        StartCD(*ai);
    }
}

void CheckoutLine::TakePlace(AILogic* ai) {
    engine::Ref<CheckoutLine> self(this);
    AddAiToQueue(*ai);
    const int mine = GetTagetIndex();
    ai->SetQueueIndex(mine);
    ai->MoveToTarget(GetQueuePos(mine), [self](AILogic* b) {
        if (CheckoutLine* l = self.get()) l->arrive(b);
    });
}

engine::Routine CheckoutLine::LateMoveInNext(int startIndex) {
    if (inQueueAiList.empty()) co_return;
    if (startIndex == 0) inQueueAiList.front()->SetQueueIndex(0);
    for (int i = startIndex; i < m_curQueueCount; ++i) {
        co_await engine::WaitForSeconds(leaveWaitForSecond);
        if (static_cast<int>(inQueueAiList.size()) < i + 1) co_return;
        AILogic& student = *inQueueAiList[i];
        student.SetAi_Walk();
        engine::Ref<CheckoutLine> self(this);
        student.MoveToTarget(GetQueuePos(i), [self](AILogic* a) {
            if (CheckoutLine* l = self.get()) l->arrive(a);
        });
    }
}

}  // namespace services
