// The content check of a table folder: load errors and rule violations, each with table, row, column, value.
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "tables/TableFamilies.h"
#include "tables/TableFolderCheck.h"

namespace {

using tabletest::TablesTest;

// Runs the folder check over small tables that each break known rules and compares the messages
// with the exact expected text. A test fills a scratch folder with empty tables, overwrites a few
// of them with broken rows, calls CheckFolder once and then picks the problems table by table.
// ProblemsOf keeps the order in which the check reported them, so where a whole list is compared,
// an extra, missing or reordered message fails too.
std::vector<std::string> ProblemsOf(const tables::TableCheck& check, std::string_view table) {
    std::vector<std::string> out;
    for (const auto& p : check.problems)
        if (p.table == table) out.push_back(p.ToString());
    return out;
}

}  // namespace

TEST_F(TablesTest, CheckReportsEveryBrokenRuleWithItsPlace) {
    tabletest::ScratchDir dir;
    // Must come before the writes below, which replace single files; called later it would empty
    // them again.
    dir.WriteEmptyTables();
    // Row 1 counts from 0 and so must hold ClassRoomID 2, not 3. The two rows also make two
    // classrooms, which sets the 20 rows demanded of the stage table.
    dir.Write("ClassRoomBasic_1_Data.json",
              R"([{"ClassRoomID": 1, "MaxStudyTimeLv": 7}, {"ClassRoomID": 3, "MaxStudyTimeLv": 7}])");
    // Two rows trip three rules at once: they are no block of 10, the second holds stage 3 where 2
    // belongs, and two classrooms need 2 x 10 rows.
    dir.Write("ClassRoomStage_1_Data.json", R"([{"ClassID": 1, "Stage": 1}, {"ClassID": 1, "Stage": 3}])");
    dir.Write("Lottery_3_Data.json",
              R"([{"rewardID": 1}, {"rewardID": 2}, {"rewardID": 3}, {"rewardID": 4}, {"rewardID": 5},
                  {"rewardID": 6}, {"rewardID": 7}])");
    // Entry 0 fits its slot, as 1001 modulo 1000 is 1; entry 1 gives 3 where slot 2 is due.
    // LimitSleepTime is left out, so it stays 0 and is reported as well.
    dir.Write("LiveRoomBase_1_Data.json",
              R"([{"LiveRoomID": 1, "PropsId": [1001, 2003], "MaxSeatCount": 3}])");
    // MaxSeatCount 3 in the base table asks for 2 prices, and one is given: a rule across two
    // tables.
    dir.Write("LiveRoomSeat_1_Data.json", R"([{"LiveRoomID": 1, "UnlockSeatCost": [5]}])");
    dir.Write("LiveRoomServerTime_1_Data.json", R"([{"LiveRoomID": 1}])");
    dir.Write("AppConst_Data.json",
              tabletest::Tuning(R"("BGiveMark": [1], "ClassGradleArr1": [5, 2], "ClassCoeffiArr1": [1])"));
    // CN.txt below holds one sheet of two texts, so [1, 5] finds nothing. [0, 0] and the row
    // without a MapName must draw no message.
    dir.Write("ChapterMap_Data.json", R"([{"ID": 1, "MapName": [1, 5]}, {"ID": 2, "MapName": [1, 0, 3]},
        {"ID": 3, "MapName": [0, 0]}, {"ID": 4}])");
    dir.Write("GemBase_Data.json", R"([{"ID": 1, "maxLevel": 2.5}])");
    // Differs from the real ClassRoomSeat_1_Data in the case of one letter, so names have to be
    // matched by exact case.
    dir.Write("ClassroomSeat_1_Data.json", "[]");
    tabletest::ScratchDir lang;
    lang.Write("CN.txt", R"([["a", "b"]])");

    tabletest::LogCapture quiet;
    tables::TableCheck check = tables::CheckFolder(dir.path(), lang.path());

    EXPECT_EQ(ProblemsOf(check, "ClassRoomBasic_1_Data"),
              std::vector<std::string>{"table ClassRoomBasic_1_Data, row 1, column ClassRoomID, value 3: "
                                       "rows are read by position: row 1 "
                                       "must hold 2"});
    EXPECT_EQ(ProblemsOf(check, "ClassRoomStage_1_Data"),
              (std::vector<std::string>{
                  "table ClassRoomStage_1_Data, value 2: rows come in blocks of 10",
                  "table ClassRoomStage_1_Data, row 1, column Stage, value 3: row 1 is stage 2 of its block",
                  "table ClassRoomStage_1_Data, value 2: ten stage rows per classroom: 2 classrooms need 20 "
                  "rows"}));
    EXPECT_EQ(ProblemsOf(check, "Lottery_3_Data"),
              std::vector<std::string>{"table Lottery_3_Data, value 7: needs at least 8 rows"});
    EXPECT_EQ(
        ProblemsOf(check, "LiveRoomBase_1_Data"),
        (std::vector<std::string>{
            "table LiveRoomBase_1_Data, row 0, column LimitSleepTime, value 0: must be above 0: readers "
            "divide by it or step by it",
            "table LiveRoomBase_1_Data, row 0, column PropsId, value [1001, 2003]: entry 1 "
            "(2003) must be 2 modulo 1000: its slot"}));
    EXPECT_EQ(
        ProblemsOf(check, "LiveRoomSeat_1_Data"),
        std::vector<std::string>{"table LiveRoomSeat_1_Data, row 0, column UnlockSeatCost, value 1 entries: "
                                 "MaxSeatCount 3 needs 2 prices"});
    // Searched instead of compared whole, so other problems in the tuning table do not fail the
    // test.
    std::vector<std::string> tuning = ProblemsOf(check, "AppConst_Data");
    EXPECT_NE(std::find(tuning.begin(), tuning.end(),
                        "table AppConst_Data, column BGiveMark, value [1]: needs exactly 2 entries, has 1"),
              tuning.end());
    EXPECT_NE(
        std::find(
            tuning.begin(), tuning.end(),
            "table AppConst_Data, column ClassGradleArr1, value [5, 2]: entries must ascend; entry 1 is "
            "below entry 0"),
        tuning.end());
    EXPECT_NE(std::find(tuning.begin(), tuning.end(),
                        "table AppConst_Data, column ClassCoeffiArr1, value [1]: needs as many entries as "
                        "ClassGradleArr1 (2), has 1"),
              tuning.end());
    EXPECT_EQ(
        ProblemsOf(check, "ChapterMap_Data"),
        (std::vector<std::string>{
            "table ChapterMap_Data, row 0, column MapName, value [1, 5]: names no row of language CN",
            "table ChapterMap_Data, row 1, column MapName, value [1, 0, 3]: a text key holds exactly two "
            "numbers [sheet, row]"}));
    EXPECT_EQ(ProblemsOf(check, "GemBase_Data"),
              std::vector<std::string>{
                  "table GemBase_Data, row 0, column maxLevel, value 2.5 (line 1): an int column "
                  "takes whole numbers within 32 bits"});
    // Filed under the file name with its ending, because no table has this name.
    EXPECT_EQ(ProblemsOf(check, "ClassroomSeat_1_Data.json"),
              std::vector<std::string>{
                  "table ClassroomSeat_1_Data.json: not a table of the game (misspelt asset name?)"});
    EXPECT_EQ(ProblemsOf(check, "EN.txt").size(), 1u);  // a missing language file
    EXPECT_EQ(ClassRoomBasic_1_Data::ArrayLenth, 0);    // the check leaves the holders empty
}

TEST_F(TablesTest, CheckFollowsTheGoodsOrderOfShopsAndMachines) {
    tabletest::ScratchDir dir;
    dir.WriteEmptyTables();
    // The 0 is passed over and 2002 still follows 2001; 2004 then breaks the count, since 2003 was
    // due.
    dir.Write("Shops_2_Data.json", R"([{"ID": 1, "PropsId": [2001, 0, 2002, 2004]}])");
    // Only the start is wrong: 1003 does follow 1002, so one message is expected, for entry 0.
    dir.Write("VendingMachine_1_Data.json", R"([{"ID": 1, "PropsId": [1002, 1003]}])");
    tabletest::LogCapture quiet;
    tables::TableCheck check = tables::CheckFolder(dir.path(), std::nullopt);
    EXPECT_EQ(ProblemsOf(check, "Shops_2_Data"),
              std::vector<std::string>{
                  "table Shops_2_Data, row 0, column PropsId, value [2001, 0, 2002, 2004]: entry 3 "
                  "(2004) must follow 2002: the ids count up by one"});
    EXPECT_EQ(
        ProblemsOf(check, "VendingMachine_1_Data"),
        std::vector<std::string>{
            "table VendingMachine_1_Data, row 0, column PropsId, value [1002, 1003]: entry 0 must be 1001"});
}
