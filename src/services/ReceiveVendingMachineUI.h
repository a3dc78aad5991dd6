// The vending stand's coin timer: one sale into its gold bubble for every 60 s of game time.
#pragma once

#include "engine/scene/Component.h"

namespace services {

class ReceiveVendingMachineUI : public engine::Component {
public:
    bool isBegin = false;
    float curTime = 0;
    float timeGap = 60;

    void OnBegin();
    // One frame of `dt` game seconds: a sale strictly past the gap, the excess dropped.
    void Tick(float dt);

protected:
    void Update() override;
};

}  // namespace services
