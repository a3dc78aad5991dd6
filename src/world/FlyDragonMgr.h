// The registry of the dragon seats of the chapter-4 big classroom, by seat.
#pragma once

#include <glm/vec3.hpp>

#include <map>

#include "core/Singleton.h"
#include "world/FlyDragonAction.h"

namespace world {

// Its dragons are children of its own object and live with the chapter scene.
class FlyDragonMgr : public core::Singleton<FlyDragonMgr> {
public:
    // Seat index (from 0) to the seat's dragon.
    std::map<int, engine::Ref<FlyDragonAction>> flyDragonActionDic;

    // Makes the dragon of seat `index` resting at `pos`, or gives an existing one the model of the new
    // chair level and restores what it showed.
    void GenDragon(int index, int chairLev, const glm::vec3& pos);
    // Null (logged) for a seat without a dragon.
    FlyDragonAction* GetFlyDragonAction(int index);
};

}  // namespace world
