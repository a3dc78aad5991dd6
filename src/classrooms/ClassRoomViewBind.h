// The dressing of a classroom model: its level parts, one chair per unlocked seat at the chair level of
// the room's stage, the magic relic and the props the teacher toggles.
#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
}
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
    // Stage items a later stage replaces, and the two hammer strikes of chapter 3's classroom 7.
    engine::Ref<engine::GameObject> chapter3_Class6_T2_Trans, chapter3_Class6_T7_Trans;
    engine::Ref<engine::GameObject> chapter4_Class6_dragn_1, chapter4_Class6_dragn_2;
    engine::Ref<engine::GameObject> dongwu1, dongwu6;
    engine::Ref<engine::GameObject> hammerOnce_Class7_Chapter_3_Part_Left,
        hammerOnce_Class7_Chapter_3_Part_Right;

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
    void InsClass9_WangYuanJing(int stage);
    void ShowSpecWeapon(int buildIndex, int classRoomID, bool open);
    void HandleDiffSpecWeapon(engine::Transform* model);
    // The stage items of every stage up to `stage` (full mode), as a room is first dressed.
    void HandleClassAnimalAnimation(int stage);
    // The item rule: this classroom, and the stage at least the target (full) or exactly it (upgrade).
    bool IsLoadClassAnima(bool full, int classRoomID, int stage, int target) const;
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
    engine::Transform* PartTrans(int i) const;
    engine::Transform* LoadAndUnloadAssets(const std::string& name, engine::Transform* parent,
                                           const glm::vec3& localPosition);
    // A stage item under the room's root (or `parent`) at a local position and a world rotation.
    engine::Transform* LoadStageItem(const std::string& name, const glm::vec3& localPosition,
                                     const glm::vec3& eulerAngles = glm::vec3(0),
                                     engine::Transform* parent = nullptr);
    void StartIdleCycle(engine::Transform* item);
    void HideClass_1_TeacherDesk(int stage);
    void LoadClass3_Animal(bool full, int stage);
    void LoadClass5_Animal(bool full, int stage);
    void LoadClass6_Animal(bool full, int stage);
    void LoadClass7_Animal(bool full, int stage);
    void InsClass10_Animal(int step);
    void LoadClass_1_Chapter_2_FaZhen(bool full, int stage);
    void LoadClass_7_Chapter_3_RoomAnim(bool full, int stage);
    void LoadClassRoomAnim_Chapter4(bool full, int stage);
    void HandleStageItems(bool full, int stage);
    bool dressed_ = false;
};

}  // namespace classrooms
