// The tutorial's progress: a chapter's opening, the side guides that game events start or queue, and their
// end.
#pragma once

#include "save/SaveTypes.h"

namespace guidance {

class NoviceGuidePanel;

class NoviceGuideMgr {
public:
    // True while a guide's dialogue runs; side guides wait behind it.
    static inline bool isBeginGuide = false;

    // Connects the save's guide-condition hook; called once at start-up.
    static void Install();

    static void PlayGameBeginGuide();
    static void OnStartNextGuide();
    static void BeginBuildClass_Chaper2();
    static void OverLockerRoomGuide();
    static void PlayThouchGuide(save::GuideStep step);
    static void TouchGuideOver(save::GuideStep step);
    static void ContinGuideOver();
    static void ComputeGuideCond(save::GuideStep step);
    // The special events, touch adverts and campus monsters, which start when an opening ends.
    static void StartCampusEvents();

    // The goal of a side guide that is met already (the step ends without being shown).
    static bool GoalMet(save::GuideStep step);
    // Starts the step at once when nothing runs, else queues it (once).
    static void StartOrQueue(save::GuideStep step);
    // The guide panels that may stay on screen while a side guide shows.
    static const std::vector<std::string>& AllowedPanels();

private:
    static NoviceGuidePanel* panel();
};

}  // namespace guidance
