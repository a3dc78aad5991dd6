// Where an upgrade's sparkles play: the anchor points of one chapter's anchor asset, chosen per pending
// upgrade descriptor.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "ui/UpgradeEff.h"

namespace ui {

using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

// The asset names its groups after the fields: a list field is the children of the child of that name,
// an object field is that child itself. An anchor that the asset lacks is logged and left out.
class SceneModelEffertPos : public engine::Component {
public:
    ObjectList ClassRoomList;
    ObjectList ClassRoomChairList;
    ObjectList LiveRoomList;
    ObjectList LiveRoomChairList;
    ObjectList ShopRoomList;
    ObjectList LockerRoomList;
    ObjectList PromoteList;
    ObjectList CashCheckList;
    engine::Ref<engine::GameObject> CinTingRoom;
    engine::Ref<engine::GameObject> magicRelic;
    ObjectList CinTingChairList;
    engine::Ref<engine::GameObject> SpecShopRoomList;
    ObjectList EffPosList;
    std::map<int, engine::Ref<engine::GameObject>> BuildShopRoomList;
    std::vector<glm::vec3> shopPos;

    virtual ObjectList& GetClassRoomEffPos(const UpgradeEff& eff);
    virtual ObjectList& GetCanTingRoomEffPos(const UpgradeEff& eff);
    virtual ObjectList& GetLiveRoomEffPos(const UpgradeEff& eff);
    virtual ObjectList& GetShopRoomEffPos(const UpgradeEff& eff);
    virtual ObjectList& GetOffectRoomEffPos(const UpgradeEff& eff);
    virtual ObjectList& GetPromoteEffPos(const UpgradeEff& eff);
    virtual ObjectList& GetCashCheckEffPos(const UpgradeEff& eff);
    virtual ObjectList& GetLibraryRoomEffPos(const UpgradeEff& eff);
    virtual ObjectList& GetSpecShopRoomEffPos(const UpgradeEff& eff);
    virtual ObjectList& GetExamRoomEffPos(const UpgradeEff& eff);
    virtual void ClearList() { EffPosList.clear(); }
    virtual void AddBuildShopID(int buildId, int roomId);
    ObjectList& GetLockerRoomEffPos(const UpgradeEff& eff);

protected:
    void Awake() override;
    // The chapter whose rules the creation hook follows.
    virtual int chapter() const;
    virtual void OnCreate();
    // The anchors below a group, each by its child number; null ones were missing (and logged).
    engine::GameObject* child(engine::GameObject* group, int index, const char* what) const;
    void addChildren(engine::GameObject* group, bool distinct);
    void add(engine::GameObject* anchor, bool distinct);
    // Step 3 of the shop and special-shop queries: the goods whose level rose.
    void addUpgradedGoods(engine::GameObject* root, const UpgradeEff& eff,
                          const std::map<int32_t, int32_t>& currentLevels);
    // Stages of a classroom-like room, whole tens from oldLevel to newLevel.
    void addStages(const std::vector<engine::GameObject*>& stages, const UpgradeEff& eff);
    ObjectList listOf(const std::string& name) const;
    engine::Ref<engine::GameObject> objectOf(const std::string& name) const;
};

class SceneModelEffertPos_1 : public SceneModelEffertPos {
protected:
    int chapter() const override { return 1; }
};

class SceneModelEffertPos_2 : public SceneModelEffertPos {
public:
    engine::Ref<engine::GameObject> ExamRoomList;
    engine::Ref<engine::GameObject> LibraryRoomList;
    engine::Ref<engine::GameObject> LibraryRoom_ChairList;

    ObjectList& GetLibraryRoomEffPos(const UpgradeEff& eff) override;
    ObjectList& GetExamRoomEffPos(const UpgradeEff& eff) override;

protected:
    int chapter() const override { return 2; }
    void OnCreate() override;
};

class SceneModelEffertPos_3 : public SceneModelEffertPos {
protected:
    int chapter() const override { return 3; }
};

class SceneModelEffertPos_4 : public SceneModelEffertPos {
protected:
    int chapter() const override { return 4; }
};

}  // namespace ui
