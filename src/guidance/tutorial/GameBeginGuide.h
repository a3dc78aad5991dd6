// The guide's script host: the targets the steps point at, the pointer button that carries a tap to a
// target, the guide students, and the step scripts with their shared counters.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "guidance/tutorial/NoviceGuidePanel.h"
#include "save/SaveTypes.h"

namespace engine {
class Button;
}
namespace world {
class AILogic;
class SimpleNavigate;
}  // namespace world

namespace guidance {

// What the guide asks of the classroom upgrade panel; that panel fills these in when it is loaded. While
// they are empty the guide raises the level and the seat through the classroom manager and points at the
// classroom itself.
struct ClassRoomUpgradeGuideCalls {
    std::function<void(int buildIndex, int classRoomID)> Show;
    std::function<engine::Transform*(int index)> GetGuideHandPos;
    std::function<void()> UpgradeClassRoom_Guide;
    std::function<void()> UpgradeSit_Guide;
    std::function<void()> ClooseUI_Guide;
};

class GameBeginGuide : public engine::Component {
public:
    static inline ClassRoomUpgradeGuideCalls classRoomUpgradePanel;

    NoviceGuidePanel* GuidePanel = nullptr;
    engine::Button* OnClickBtn = nullptr;
    std::vector<engine::Transform*> CashcheckTargetPos;
    std::vector<engine::Transform*> ClassRoomTargetPos;
    engine::Transform* RecruitStudentPos = nullptr;
    engine::Transform* FountainPos = nullptr;
    engine::Transform* PromotePos = nullptr;
    engine::Transform* Caper2_ClassRoomPos = nullptr;
    engine::Transform* Caper2_BuildShopPos = nullptr;
    engine::Transform* OfficePosPos = nullptr;
    std::vector<engine::Transform*> VendingPos;
    engine::Transform* LiveRoomGuidePos = nullptr;
    engine::Transform* chapter4Teacher = nullptr;
    std::array<world::SimpleNavigate*, 3> AiNavigate{};
    float generaStudte = 0.5f;
    int GuideDescCount = 1;
    world::AILogic* FirstAi = nullptr;
    int OnPosIndex = 0;
    GuideExpression guideExpression = GuideExpression::GE_Ordinary;

    void OnInit();
    // Finds the campus targets by name in the scene now loaded.
    void FindTargets();
    void SetHandPos(engine::Transform* target);
    void GeneraAIStudet();
    void SetGuideDescCount(int count) { GuideDescCount = count; }
    // Where a target is on the screen: an interface element's own position, a campus object's through the
    // main camera.
    static glm::vec3 ScreenPointOf(engine::Transform& target);

    // The chapter-1 opening.
    void OnPlay();
    void BeginCashCheckGuide();
    void StartCashcheckUIGuide();
    void StartLockerRoomGuide();
    void OverLockerRoomGuide();
    void StartClassRoomGuide();
    void StartTaskGuide();
    void StartTaskUIGuide();
    void ContinGuideOver();

    // The first campus's side guides.
    void PlayGuide_BuildClassRoom2();
    void PlauGuide_RecuitStudent();
    void PlauGuide_TechTree();
    void PlauGuide_Promote();
    void BeginLiveRoomGuide();
    void PlayGuide_Vending();
    void PlayGuide_Office();

    // The later campuses. Chapter 2's second part is started by the first desk countdown at progress 15.
    void PlayGame_Chaper2();
    void BeginBuildClass_Chaper2();
    void PlayGame_Chaper2_BuildClassRoom();
    void Chaper2_BuildShop();
    void PlayGuide_Chaper3Start();
    void PlayGuide_Chaper4Teacher();

    // The first dialogue counter of a side guide or a later chapter's opening, or -1.
    static int FirstCounterOf(save::GuideStep step);
    // Runs the script of a side guide or a later opening from its first counter.
    void PlaySideGuide(save::GuideStep step);

private:
    NoviceGuidePanel& panel();
    // A line of sheet 65; a tap first completes the typing, the next runs `next`.
    void say(int row, bool aid, GuideExpression expression, std::function<void()> next);
    // The pointer button and the hand over `target`, with exactly one tap handler.
    void pointAt(engine::Transform* target, std::function<void()> tap);
    void hidePointer(bool hand = true);
    void later(double seconds, std::function<void()> action);
    // A line whose tap (after the typing) runs `again` once more.
    void line(int row, bool aid, GuideExpression expression, void (GameBeginGuide::*again)());
    void hideBox();
    void promoteUpgradeTap();
    void vendingCloseTap();
    void chapterTwoBuildTap();
    void chapterThreeArrival();
    void bubble(int row);
    void spawnGuideStudent(int n);
    int laterCount_ = 0;
};

}  // namespace guidance
