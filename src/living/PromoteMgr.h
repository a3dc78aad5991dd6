// The promotion stations of a chapter scene: opening them by classroom count, rebuilding them from the
// save, sending students to them and the success roll that turns a student into a magician.
#pragma once

#include <vector>

#include "core/Singleton.h"

namespace ui {
struct UpgradeEff;
}
namespace world {
class AILogic;
}

namespace living {

class Promote;

class PromoteMgr : public core::Singleton<PromoteMgr> {
public:
    // The stations below the manager's object, position id - 1 holding station id.
    std::vector<Promote*> promoteArray;
    // Scratch list of the intermediate roll, reused.
    std::vector<int> tempArr;

    // Collects the stations and rebuilds every saved one.
    void Init();
    Promote* GetPromote(int promoteID) const;
    // Opens the next station: chapters 1 and 3 at exactly 4 and 7 classrooms, chapter 4 at exactly 6.
    void CheckUnlockPromote_Instance(int classRoomCount);
    void UnlockOnePromote();
    void SetPromtoteTime(int id);
    int GetPromtoteUsePeopleNum(int id) const;

    // ---- the calls of the campus, the panels and the effects ------------------------------------------
    static void CheckUnlockPromote(int classRoomCount);
    // Whether the chapter's count opens a station (chapters 1 and 3: 4 or 7; chapter 4: 6).
    static bool IsUnlockCount(int chapter, int classRoomCount);
    static void MoveToPromote(int promoteID, world::AILogic* aiLogic, bool fromClassRoom);
    static void RenderPromoteModel(const ui::UpgradeEff& upgradeEff);
    static void UpGradeMaxPromoteCount(int promoteID);
    // The one success roll: true when the student becomes magician `succeedId` (recorded in the save).
    static bool GetPromoteIsSucceed(int promoteID, int AiID, bool fireMagician, int& succeedId);
    // A roll from 0.1 to 100.1, both ends possible, against a chance in percent.
    static bool Roll(float chance);
};

}  // namespace living
