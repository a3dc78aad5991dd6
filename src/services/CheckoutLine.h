// The three-place checkout of a shop or the special shop: students join at the back, walk up as the head
// leaves, and the head is served when it reaches the first place.
#pragma once

#include "engine/time/Routine.h"
#include "world/QueueLineBase.h"

namespace services {

class CheckoutLine : public world::QueueLineBase {
public:
    static constexpr int kPlaces = 3;
    void Init() override;
    int GetTagetIndex() const;
    engine::Routine LateMoveInNext(int startIndex) override;

protected:
    bool IsFull() const { return m_curQueueCount >= kPlaces; }
    // Adds a student standing at the line and walks it to its place.
    void TakePlace(world::AILogic* ai);
    void arrive(world::AILogic* ai);
};

}  // namespace services
