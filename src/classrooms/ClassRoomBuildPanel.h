// The reception panel's build tab: every plot of the chapter with its classroom choices, their prices and
// states, and the build from the list; its entries are shared in kind with the three-choice build panel.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "classrooms/PanelWidgets.h"
#include "save/SaveTypes.h"

struct ClassRoomBasic_PropertyBase;

namespace classrooms {

enum class E_BuildItenBtnState : int { E_Unlock = 0, E_Lock = 1, E_CoinShort = 2, E_CompleteBuid = 3 };

// The state of a choice by its star requirement and price alone: locked while the school lacks the stars,
// gold-short while the purse is short, otherwise buildable.
E_BuildItenBtnState BuildItemState(int schoolStars, int requireLv, const save::BigInteger& gold,
                                   const save::BigInteger& cost);

// Whether a classroom may be built now: the plot's record waits, the stars and the gold suffice, and no
// choice of the plot is open yet. Checked at the tap, so a refused build charges nothing.
bool CanBuildClassRoom(int plotId, int classRoomID);

// Builds a classroom on its plot and takes its price; false (and nothing paid) when refused.
bool BuildClassRoom(int plotId, int classRoomID);

// The star line and the build buttons shared by both kinds of entry.
class BuildEntryBase : public PanelWidgets {
public:
    const ClassRoomBasic_PropertyBase* itemInfo = nullptr;
    E_BuildItenBtnState state = E_BuildItenBtnState::E_Lock;
    // "red", "green" or empty (no star line).
    void StarLine(const std::string& value, const std::string& colour) const;
    int classRoomID() const;
};

// One entry of the build tab.
class ClassRoomBuidItem : public BuildEntryBase {
public:
    std::function<void()> buildAction;
    void OnInit(const ClassRoomBasic_PropertyBase* row, std::function<void()> action);
    void SetTipText(const std::string& value, const std::string& colour);
    void UpdataBtnState(E_BuildItenBtnState s);

private:
    void chapterOneDressing() const;
};

class ClassRoomBuildPanel : public PanelWidgets {
public:
    std::vector<std::pair<int, int>> curUnlockRoomList;
    int buildClassIndex = 0;
    int ChapterID = 1;
    std::vector<int> UnLockClassRoomList;
    std::vector<ClassRoomBuidItem*> buildItemList;
    std::vector<ClassRoomBuidItem*> lastBuildItemList;
    // Told of every build from the tab; the reception panel reveals them when it hides.
    std::function<void(int, int)> onBuilt;

    void RushUIData();
    void RushItemList();
    void AddBuildList(int plotId, int classRoomID);
    const std::vector<std::pair<int, int>>& CurUnlockRoomList() const { return curUnlockRoomList; }
    // The build of an entry's button.
    void Build(int plotId, int classRoomID);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { unlisten(); }

private:
    void unlisten();
    ClassRoomBuidItem* makeEntry(engine::Transform* holder, int plotId, int classRoomID);
    int goldListener_ = 0;
    int starListener_ = 0;
};

// The open classrooms' ids of the current chapter.
std::vector<int> OpenClassRoomIds();
// Icon names are looked up in lower case.
std::string Lower(std::string s);

}  // namespace classrooms
