// The tower's tables in memory: bands of robots, floors with rising needs, rank rows and reward bands.
#pragma once

#include <unistd.h>

#include <filesystem>

#include "../AdventureFixture.h"
#include "adventure/tower/RobotMgr.h"
#include "save/SaveFileByThread.h"

namespace adventure::test {

// Fills the tower's static tables with small regular values and gives each test its own save
// folder and an empty sub save. SetUp builds on AdventureTest, and TearDown undoes it in reverse:
// pending writes first, then the tables, the base and the folder. Tests change the tables or the
// robot list in place and move the clock with advanceDays. The values are chosen so that expected
// results can be worked out by hand, and several tests depend on them exactly.
class TowerTest : public AdventureTest {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        // The process id and the test's name keep runs side by side from sharing a folder.
        dir = std::filesystem::temp_directory_path() /
              ("quillmere_tower_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        save::PlayerDataMgr::Configure(save::SaveFolder(dir), "1.0.0");
        save::PlayerDataMgr::g_playerSubData = std::make_unique<save::PlayerSubData>();
        Tower_RankingList_Property t;
        t.RenderCount = 50;
        // Weights and bounds pair up by position: the last band has weight 10 and covers floors
        // 150 to 219.
        t.RandomByWeight = std::vector<std::int32_t>{40, 30, 20, 10};
        t.RobotRandFloos = std::vector<std::int32_t>{40, 90, 150, 220};
        // Neighbouring bands share an edge, and the lower one owns it: floor 50 grows as band 1.
        // FloorsArr10 sits between the third and fourth, so the numbers do not follow the floors.
        t.FloorsArr1 = std::vector<std::int32_t>{0, 50};
        t.FloorsArr2 = std::vector<std::int32_t>{50, 100};
        t.FloorsArr3 = std::vector<std::int32_t>{100, 150};
        t.FloorsArr10 = std::vector<std::int32_t>{150, 200};
        t.FloorsArr4 = std::vector<std::int32_t>{200, 320};
        // Steps of exactly one value each, so that every band's growth is known.
        auto step = [](std::int32_t v) { return std::vector<std::int32_t>{v, v + 1}; };
        t.AddFloors1 = step(1), t.AddFloors2 = step(2), t.AddFloors3 = step(3), t.AddFloors10 = step(10);
        t.AddFloors4 = step(4), t.AddFloors5 = step(5), t.AddFloors6 = step(6), t.AddFloors7 = step(7);
        t.AddFloors8 = step(8), t.AddFloors9 = step(9);
        t.AwardDayTime = 3;
        // Kept below the 320 rows on purpose: a robot's floor serves as a zero-based index, and
        // row 300 must exist for one at the cap.
        t.MaxFloor = 300;
        Tower_RankingList_Data::DataArray = {t};
        Tower_RankingList_Data::ArrayLenth = 1;
        for (std::int32_t floor = 1; floor <= 320; ++floor) {
            RankTower_Property r;
            r.TowerID = floor;
            // Row i holds floor i + 1, so the row at index 20 needs 2100.
            r.NeedCombat = floor * 100;
            RankTower_Data::DataArray.push_back(r);
        }
        RankTower_Data::ArrayLenth = 320;
        // Twice as many names as the 50 shown robots, which leaves spares when a bad or duplicate
        // one is replaced.
        for (int i = 0; i < 100; ++i) {
            RankList_Property n;
            n.ChineseName = "学院" + std::to_string(i);
            n.EnglishName = "School " + std::to_string(i);
            n.PlayerRandNameCN = "新学院" + std::to_string(i);
            n.PlayerRandNameEN = "New " + std::to_string(i);
            RankList_Data::DataArray.push_back(n);
        }
        RankList_Data::ArrayLenth = 100;
        for (std::int32_t level = 1; level <= 10; ++level) {
            PlayerRanking_Property p;
            p.playerLevel = level;
            // Falls by one for each level, so a rank read from here shows its row: 4993 is level
            // 7.
            p.ranking = 5000 - level;
            p.people = level;
            PlayerRanking_Data::DataArray.push_back(p);
        }
        PlayerRanking_Data::ArrayLenth = 10;
        auto band = [](std::int32_t id, std::int32_t lo, std::int32_t hi, float hours) {
            Tower_RankingAward_Property b;
            b.ID = id;
            // Both ends belong to the band, and the next starts one higher: 2 to 10, then 11 to
            // 50.
            b.floos = std::vector<std::int32_t>{lo, hi};
            b.JewelAward = 100 * id;
            b.SpecAwardCoe = std::vector<std::int32_t>{20, 30, 30, 30, 30};
            b.SpecAwardTime = hours;
            return b;
        };
        Tower_RankingAward_Data::DataArray = {band(1, 1, 1, 2), band(2, 2, 10, 1), band(3, 11, 50, 0),
                                              band(4, 51, 100, 0)};
        Tower_RankingAward_Data::ArrayLenth = 4;
    }
    void TearDown() override {
        // Must come before the folder is removed, or a write still pending could arrive after it.
        save::SaveFileByThread::Flush();
        // The tables are static and SetUp appends to three of them, so rows left here would give
        // the next test 640 floors. The lengths are separate fields and need their own reset.
        Tower_RankingList_Data::DataArray.clear();
        RankTower_Data::DataArray.clear();
        RankList_Data::DataArray.clear();
        PlayerRanking_Data::DataArray.clear();
        Tower_RankingAward_Data::DataArray.clear();
        Tower_RankingList_Data::ArrayLenth = RankTower_Data::ArrayLenth = RankList_Data::ArrayLenth = 0;
        PlayerRanking_Data::ArrayLenth = Tower_RankingAward_Data::ArrayLenth = 0;
        AdventureTest::TearDown();
        std::error_code ec;
        // With an error code a failed removal does not throw out of TearDown.
        std::filesystem::remove_all(dir, ec);
    }
    bool subSaveWritten() const {
        // Saves are written in the background, so the file is looked for only after the flush.
        save::SaveFileByThread::Flush();
        return std::filesystem::exists(dir / "PlayerSubData.data");
    }
    std::filesystem::path dir;

    // Refers into the sub save that SetUp replaces, so the reference must not be kept from one
    // test to the next.
    static save::List<save::RankingRobotData>& robots() {
        return save::PlayerDataMgr::g_playerSubData->robotList;
    }
    static save::RankingRobotData robot(std::int32_t floor, std::int32_t power) {
        save::RankingRobotData r;
        // Sets the stored floor directly, which lets a test place a robot above MaxFloor, such as
        // 420.
        r._floos = floor;
        r.cambatPower = power;
        return r;
    }
    // Two chapters, so that the ranking runs.
    void twoChapters() { data().chapterDic[2]; }
    void advanceDays(double days) { advance(days * 86400); }
};

}  // namespace adventure::test
