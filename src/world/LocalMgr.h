// The registry of the scene's room anchors: where each room's model, seats and signs go.
#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/GameObject.h"

namespace world {

class LocalMgr : public core::Singleton<LocalMgr> {
public:
    using Anchors = std::vector<engine::Ref<engine::GameObject>>;

    // Entry n - 1 is slot or room n; each anchor's child 0 takes the model (or the build marker), child 1
    // the seats, beds or chairs.
    Anchors classRoomChairInsParentArray;
    Anchors liveRoomChairInsParentArray;
    Anchors shopRoomChairInsParentArray;
    engine::Ref<engine::GameObject> canTingRoomChairInsParent;
    Anchors officeRoomChairInsParentArray;
    Anchors libraryRoomChairInsParentArray;   // not in chapter 1
    Anchors specShopRoomChairInsParentArray;  // not in chapter 1
    Anchors trainRoomChairInsParentArray;     // not in chapter 1
    Anchors changeClothChairInsParentArray;   // entry i is changing-room part i
    glm::vec3 FountainPos{0};
    glm::vec3 WishHousePos{0};
    std::array<glm::vec3, 3> TechTreePos{};  // entry k - 1 for tree level k
    glm::vec3 ReporterPos{0};

    // The "full" indicators the reception lines show.
    engine::GameObject* BedFullShowImg() const { return bedFull_.get(); }
    engine::GameObject* BedFullShowImg2() const { return bedFull2_.get(); }
    engine::GameObject* LodkerFullShowImg_1() const { return lockerFull_[0].get(); }
    engine::GameObject* LodkerFullShowImg_2() const { return lockerFull_[1].get(); }
    engine::GameObject* LodkerFullShowImg_3() const { return lockerFull_[2].get(); }
    void SetBedFullShowImg(engine::GameObject* o) { bedFull_ = o; }
    void SetBedFullShowImg2(engine::GameObject* o) { bedFull2_ = o; }
    void SetLodkerFullShowImg_1(engine::GameObject* o) { lockerFull_[0] = o; }
    void SetLodkerFullShowImg_2(engine::GameObject* o) { lockerFull_[1] = o; }
    void SetLodkerFullShowImg_3(engine::GameObject* o) { lockerFull_[2] = o; }

    // Fills the anchors from the registry's child groups; once per chapter scene.
    void Init();

    // A slot, id or level outside what the scene holds logs an error and gives null (or a zero point).
    engine::Transform* GetClassRoomViewParentTrans(int buildIndex, int childIndex) const;
    engine::Transform* GetOfficeRoomViewParentTrans(int officeRoomID, int childIndex) const;
    engine::Transform* GetLibrartRoomViewParentTrans(int libraryRoomID, int childIndex) const;
    engine::Transform* GetSpecShopRoomViewParentTrans(int childIndex) const;
    engine::Transform* GetSpecTrainRoomViewParentTrans(int childIndex) const;
    engine::Transform* GetLiveRoomViewParentTrans(int liveRoomID, int childIndex) const;
    engine::Transform* GetShopRoomViewParentTrans(int buildIndex, int childIndex) const;
    engine::Transform* GetCanTingRoomViewParentTrans(int childIndex) const;
    glm::vec3 GetFountainPos() const { return FountainPos; }
    glm::vec3 GetWishHousePos() const { return WishHousePos; }
    glm::vec3 GetTechTreePos(int techTreeLev) const;
    glm::vec3 GetReporterPos() const { return ReporterPos; }
    // The changing-room part's anchor itself, not one of its children.
    engine::Transform* GetChangeClothTrans(int index) const;

protected:
    // Loads the indicators of the chapter while the scene loads.
    void Awake() override;

private:
    Anchors group(std::string_view name) const;
    static engine::Transform* child(const Anchors& anchors, int index, int childIndex, std::string_view what);
    engine::GameObject* loadIndicator(const char* name);

    engine::Ref<engine::GameObject> bedFull_, bedFull2_;
    std::array<engine::Ref<engine::GameObject>, 3> lockerFull_;
};

}  // namespace world
