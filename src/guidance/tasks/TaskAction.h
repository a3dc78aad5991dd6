// The go-there action of a task: the camera glides to the room the condition names and the floor marker
// stands on the place to tap.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/E_GuidePoint.h"
#include "ui/Eff_Id.h"

namespace guidance {

class TaskAction {
public:
    // Where an action goes: a camera glide (none for the conditions without a place) and a marker point.
    struct Destination {
        std::optional<ui::Eff_Id> camera;
        int roomIndex = 0;
        std::optional<ui::E_GuidePoint> marker;
        bool operator==(const Destination&) const = default;
    };

    // The destination of condition `conditionId` (1 to 36) in the current chapter, from its values and
    // the chapter's records; nothing when the id is outside the table or the room it needs is missing.
    static std::optional<Destination> DestinationOf(int conditionId, const std::vector<std::int32_t>& values);
    // Glides the camera and places the marker (through the task chain) in the same frame.
    static void Run(int conditionId, const std::vector<std::int32_t>& values);
};

}  // namespace guidance
