// A registry of guide steps and the actions that start them. The tutorial runs its steps through
// `NoviceGuideMgr` instead; nothing in the game registers here.
#pragma once

#include <functional>
#include <unordered_map>

#include "save/SaveTypes.h"

namespace guidance {

class GuideMgr {
public:
    static GuideMgr& Instance();

    // Adds the step's action; a step registered already keeps its first action (logged).
    void RegiestGuides(save::GuideStep step, std::function<void()> action);
    // Sets the progress to the step and runs its action; an unknown step is logged and changes nothing.
    void StartGuide(save::GuideStep step);
    // At progress 0 there is no step to move on from (logged); otherwise starts step 1.
    void MoveToNextGuide();
    void Clear() { GuideStepDic.clear(); }

    std::unordered_map<save::GuideStep, std::function<void()>> GuideStepDic;

private:
    GuideMgr() { GuideStepDic.reserve(10); }
};

}  // namespace guidance
