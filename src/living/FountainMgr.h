// The chapter's three special buildings: the fountain with its holy-water marker, the wish house and the
// magic tree with its fruit marker, each placed once per scene when enough classrooms are open.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/scene/Object.h"

namespace living {

class FountainMgr : public core::Singleton<FountainMgr> {
public:
    bool isLoadedFountain = false;
    bool isLoadedWishHouse = false;
    bool isLoadedTechTree = false;
    // The fountain's water animation, set in the scene (a child named "fountainAnimationObj").
    engine::Ref<engine::GameObject> fountainAnimationObj;
    engine::Ref<engine::GameObject> techTreeObj;
    int m_techTreeLv = 1;

    // Places each building not yet placed whose classroom count is reached.
    static void CheckTechTree_Fountain_WishHouse(int classRoomCount);
    void CheckUnlockFountain(int classRoomCount);
    void CheckUnlockWishHouse(int classRoomCount);
    void CheckUnlockTechTree(int classRoomCount);
    void LoadTechTree(int techTreeLv);
    void UpGradeTechTree(int treeLv);

    static std::string GetFountainAbName();
    static std::string GetWishHouseAbName();
    static std::string GetTechTreeAbName();

protected:
    void Awake() override;
};

}  // namespace living
