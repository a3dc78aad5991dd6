// The dressing of a classroom model: its level parts, one chair per unlocked seat at the chair level of
// the room's stage, the magic relic and the props the teacher toggles.
#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace ui {
struct UpgradeEff;
}
namespace world {
class AILogic;
}

namespace classrooms {

class ClassRoomViewBind : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> classRoomPartArray;
    std::vector<engine::Ref<engine::GameObject>> chairInsList;  // index = seat
    engine::Transform* houseOtherTrans = nullptr;
    int buildIndex = 0;
    int classRoomID = 0;
    int m_chapterID = 1;
    int m_recordChairLev = 1;
    std::vector<std::string> chairAbNameList;
    engine::Ref<engine::GameObject> specWeapon;
    engine::Ref<engine::GameObject> dragonAnimTrans, fireManAnimTrans, fireManInSceneObj;

    void Init(int buildIndex, int classRoomID, int level, bool openSpecWeapon);
    void InitClassRoomLevUpPart();
    // Part i shows exactly when level / 10 >= i.
    void ShowRoomPaty(int level);
    // Shows every part up to level / 10; never hides one.
    void ShowRoomPatyAndEff(int level);
    void ShowChair(int buildIndex, int classRoomID, int level);
    void InsChair(int buildIndex, int classRoomID, int stage, int seats);
    // The chair level of a stage: the last threshold of the classroom's list at or below the stage.
    static int GetChairLev(int classRoomID, int stage, int chapter = -1);
    static std::string GetChairAbName(int classRoomID, int chairLev, int seat, int stage, int chapter = -1);
    bool NeedDestroyChair(int classRoomID, int oldLevel, int newLevel);
    void DestroyChair();
    void ShowSpecWeapon(int buildIndex, int classRoomID, bool open);
    void UpGradeClassRoom(const ui::UpgradeEff& eff);
    void HandClassRoomDeskState(int seat, bool show, world::AILogic* student);
    glm::vec3 GetDragonIdlePos(int seat, int chairLev) const;
    void PlayChapter3_Class7_StudySuccEff(int seat);
    void PlayClass7_Chapter3_StudySuccesEff(int seat);
    void ShowDragon(bool show);
    void ShowFireMan(bool show);
    int ChairCount() const { return static_cast<int>(chairInsList.size()); }

private:
    engine::GameObject* Part(int i) const;
    engine::Transform* LoadAndUnloadAssets(const std::string& name, engine::Transform* parent,
                                           const glm::vec3& localPosition);
};

}  // namespace classrooms
