// The play's targets as a verdict: each with the figure the play measured and whether it passes.
#pragma once

#include <string>
#include <vector>

#include "play/player/Recorder.h"

namespace play {

struct Target {
    std::string name;
    std::string figure;
    bool judged = true;  // false: the play stopped before the target could be reached, so it says nothing
    bool pass = false;
};

// The pacing targets a new player should meet.
struct Targets {
    double firstPurchaseMinutes = 2;
    double firstBuildMinutes = 5;
    double longestWaitMinutes = 5;       // with nothing affordable, in a chapter before its completion
    double completionMinutes = 600;      // from entering the chapter
    double secondClassroomMinutes = 10;  // from entering the chapter
    double offlineLow = 0.2, offlineHigh = 0.6;  // of what the same time of play earns
};

// A target the play stopped short of is not judged.
std::vector<Target> Judge(const Recorder& recorder, const Targets& targets = {});
bool AllPass(const std::vector<Target>& verdict);
// One line a target: "target: NAME: FIGURE: pass|fail|not judged".
std::string Lines(const std::vector<Target>& verdict);

}  // namespace play
