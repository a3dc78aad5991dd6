// What the campus asks of the facilities besides taking students in: the spawner's stand-in crowd, the
// flying horse's end, the blocks' unlock checks, the plots' build taps and a bubble's odds. Each facility
// sets its own hooks from its folder; an unset hook does nothing.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "world/TagType.h"

namespace engine {
class GameObject;
}

namespace world {

// The facilities that seat stand-in students when a chapter opens mid-day, in the spawner's order.
enum class FakeCrowd { LiveRooms, ChangeCloth, ClassRooms, CashCheck, Shops, Count };

// The short tip a plot shows when its building cannot be paid yet.
struct PlotTip {
    std::string iconPath;
    std::string roomName;
    bool coinShort = false;
    std::string tipText;
};

struct CampusHooks {
    // arg: the chapter.
    std::function<void(int)> fakeCrowd[static_cast<int>(FakeCrowd::Count)];
    std::function<void()> flyHorseOver;
    // The blocks opened for `classRoomCount` classrooms.
    std::function<void(int classRoomCount)> blocksUnlocked;
    // The vending machine's coin timer starts, and its gold bubble is set up.
    std::function<void()> vendingMachineStarts;
    std::function<void()> vendingGoldShows;
    // A student's odds, in percent, of a bad review.
    std::function<float()> negativeCommentOdds;

    // ---- the plots ------------------------------------------------------------------------------------
    // A paid plot's building opens, by the plot's tag.
    std::map<TagType, std::function<void(int buildIndex, int id)>> buildOnPlot;
    std::function<void(const PlotTip&)> showPlotTip;
    // Whether students may walk into the classroom on that plot.
    std::function<void(int buildIndex, bool open)> letIntoClassRoom;
    std::function<void(int buildIndex, int id)> showClassRoomChoice;
    std::function<void(int buildIndex, engine::GameObject* plot)> showShopChoice;
    std::function<bool()> allShopsOpen;
    // The classroom plot shows its build marker again.
    std::function<void(int buildIndex)> classRoomPlotWaits;
};

CampusHooks& Hooks();

}  // namespace world
