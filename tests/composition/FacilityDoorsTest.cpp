// The start-up wiring: once every subsystem has registered, no door, countdown or hook that the campus
// goes through is left without the facility behind it (a closed door sends students home unserved).
#include <gtest/gtest.h>

#include <cstddef>

#include "classrooms/ClassRoomHooks.h"
#include "composition/GameMgr.h"
#include "engine/ui/UiComponents.h"
#include "services/ServiceHooks.h"
#include "services/TopUp.h"
#include "world/CampusHooks.h"
#include "world/StudentDoors.h"

namespace {

// Only the two registration calls run here, with no scene loaded and no save set up, so whatever
// is checked below has to be in place by the end of registration itself.
TEST(FacilityDoors, EveryOneHasItsFacilityOnceTheSubsystemsRegister) {
    engine::RegisterUiComponents();
    core::GameMgr::RegisterComponents();
    // Count closes the enum, so a door added before it is covered without touching this test,
    // provided the values run from 0 without gaps.
    for (std::size_t d = 0; d < std::size_t(world::Door::Count); ++d)
        EXPECT_TRUE(world::IsDoorOpen(world::Door(d))) << "door " << d;
    for (std::size_t k = 0; k < std::size_t(world::Countdown::Count); ++k)
        EXPECT_NE(world::GetCountdownHost(world::Countdown(k)), nullptr) << "countdown " << k;

    const world::CampusHooks& campus = world::Hooks();
    for (std::size_t c = 0; c < std::size_t(world::FakeCrowd::Count); ++c)
        EXPECT_TRUE(campus.fakeCrowd[c]) << "stand-in crowd " << c;
    // These hooks are named by hand and joined into one condition: a new hook must be added here
    // to be covered, and a failure does not tell which one is empty.
    EXPECT_TRUE(campus.flyHorseOver && campus.blocksUnlocked && campus.vendingMachineStarts &&
                campus.vendingGoldShows && campus.negativeCommentOdds && campus.showPlotTip &&
                campus.letIntoClassRoom && campus.showClassRoomChoice && campus.showShopChoice &&
                campus.allShopsOpen && campus.classRoomPlotWaits);
    using world::TagType;
    // The count comes first because at() throws on a missing key; a tag with no entry thus fails
    // as an expectation naming its plot, and the loop goes on. The second half catches an entry
    // that exists but holds nothing callable.
    for (TagType tag : {TagType::ClassRoom, TagType::OfficeRoom, TagType::ShopRoom, TagType::CanTingRoom,
                        TagType::LibrayRoom, TagType::SpecShopRoom})
        EXPECT_TRUE(campus.buildOnPlot.count(tag) && campus.buildOnPlot.at(tag)) << "plot " << int(tag);

    const services::ServiceHooks& desk = services::Hooks();
    EXPECT_TRUE(desk.freeRoomChapter1 && desk.freeRoomChapter2 && desk.roomHolds && desk.reserveBed &&
                desk.bedsAndGuests && desk.initRooms && desk.signUpRevenue && desk.liveRoomRevenue &&
                desk.shopRevenue && desk.nextGuide && desk.lockerRoomGuideOver &&
                desk.chapter2BuildClassGuide);
    EXPECT_TRUE(services::TopUp().on && services::TopUp().refresh);
    const classrooms::ClassRoomHooks& classes = classrooms::Hooks();
    EXPECT_TRUE(classes.vendingMachineGuide && classes.divinationNow && classes.statisticsTab);
}

}  // namespace
