// The holders' lookups and the accessors' chapter dispatch, with their log lines.
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "tables/TableFamilies.h"

namespace {

using tabletest::LogCapture;
using tabletest::TablesTest;

// The fixture loads seat tables for four chapters, a shop table for chapter 2 and one gem table
// without chapters. Tests then call the accessors, which use the chapter to choose a holder and
// return pointers into that holder's array. Chapter -1 is resolved through the currentChapter
// hook, which reads m_chapter at the time of the call. Misses are logged and give null or, for a
// bad index in a table with rows, row zero.
class AccessorTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // ID 1 seats ten times the chapter number, so the count reveals which table answered. ID 2
        // appears twice, with 20 and 21, for the duplicate test. The doubled braces come out of
        // fmt as single JSON braces.
        for (int chapter = 1; chapter <= 4; ++chapter)
            ASSERT_FALSE(Load("ClassRoomSeat_" + std::to_string(chapter) + "_Data",
                              fmt::format(R"([{{"ClassRoomID": 1, "MaxSitCount": {}}},
                                              {{"ClassRoomID": 2, "MaxSitCount": 20}},
                                              {{"ClassRoomID": 2, "MaxSitCount": 21}}])",
                                          chapter * 10)));
        ASSERT_FALSE(Load("ShopBuild_2_Data", R"([{"ShopBuildID": 1, "NeedSchoolStar": 5}])"));
        ASSERT_FALSE(Load("GemBase_Data", R"([{"ID": 7, "maxLevel": 3}, {"ID": 8, "maxLevel": 4}])"));
        tables::Link().currentChapter = [this] { return m_chapter; };
    }
    std::optional<int> m_chapter = 3;
};

// The concept is false when the call does not compile, which lets a test check that a lookup is
// absent without breaking the build.
template <class Accessor>
concept HasIdLookup = requires {
    Accessor::GetPropertyByID(1);
};

}  // namespace

TEST_F(AccessorTest, MinusOneIsTheCurrentChapter) {
    // This compares pointers, so both calls must reach the very same row.
    EXPECT_EQ(ClassRoomSeat_DataBase::GetPropertyByID(1, -1), ClassRoomSeat_DataBase::GetPropertyByID(1, 3));
    EXPECT_EQ(ClassRoomSeat_DataBase::GetPropertyByID(1, -1)->MaxSitCount, 30);
    EXPECT_EQ(ClassRoomSeat_DataBase::GetPropertyByID(1, 2)->MaxSitCount, 20);
    EXPECT_EQ(ClassRoomSeat_DataBase::GetPropertyByID(1, 2),
              ClassRoomSeat_2_Data::GetClassRoomSeat_2_DataByID(1));
}

TEST_F(AccessorTest, AChapterWithoutATableLogsAndGivesNothing) {
    LogCapture log;
    EXPECT_EQ(ShopBuild_DataBase::GetPropertyByID(1, 1), nullptr);
    EXPECT_EQ(ShopBuild_DataBase::GetPropertyByIndex(0, 1), nullptr);
    EXPECT_EQ(ShopBuild_DataBase::GetArrayLenth(1), 0);
    EXPECT_TRUE(ShopBuild_DataBase::GetArray(0, 1).IsNull());
    EXPECT_EQ(ClassRoomSeat_DataBase::GetPropertyByID(1, 0), nullptr);
    EXPECT_EQ(ClassRoomSeat_DataBase::GetPropertyByID(1, 5), nullptr);
    // Four shop calls for chapter 1 and two seat calls for chapters 0 and 5 make six equal lines,
    // one for each call.
    EXPECT_EQ(log.Errors(), std::vector<std::string>(6, "找不到数据"));
    EXPECT_EQ(ShopBuild_DataBase::GetPropertyByID(1, 2)->NeedSchoolStar, 5);

    m_chapter.reset();  // no player data yet: no current chapter
    EXPECT_EQ(ClassRoomSeat_DataBase::GetPropertyByID(1, -1), nullptr);
    EXPECT_EQ(log.Errors().back(), "找不到数据");
}

TEST_F(AccessorTest, ASingleTableServesEveryChapter) {
    // The chapter is ignored here: 7 would be out of range for a family split by chapter, yet both
    // rows are counted.
    EXPECT_EQ(GemBase_DataBase::GetArrayLenth(7), 2);
    EXPECT_EQ(GemBase_DataBase::GetArray(5).size(), 2u);
    EXPECT_EQ(GemBase_DataBase::GetPropertyByID(8)->maxLevel, 4);
    EXPECT_EQ(GemBase_DataBase::GetPropertyByIndex(0), &GemBase_Data::DataArray[0]);
}

TEST_F(AccessorTest, DuplicateIdsGiveTheRowNearestTheTop) {
    EXPECT_EQ(ClassRoomSeat_DataBase::GetPropertyByID(2, 1)->MaxSitCount, 20);
}

TEST_F(AccessorTest, MissesLogAndGiveNullOrRowZero) {
    LogCapture log;
    EXPECT_EQ(ClassRoomSeat_DataBase::GetPropertyByID(9, 1), nullptr);
    // A bad index gives row zero and not null, so a caller cannot detect the miss from the
    // pointer; a missing ID does give null.
    EXPECT_EQ(ClassRoomSeat_DataBase::GetPropertyByIndex(-1, 1), &ClassRoomSeat_1_Data::DataArray[0]);
    EXPECT_EQ(ClassRoomSeat_DataBase::GetPropertyByIndex(3, 1), &ClassRoomSeat_1_Data::DataArray[0]);
    EXPECT_EQ(ClassRoomSeat_DataBase::GetPropertyByIndex(2, 1)->MaxSitCount, 21);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"DataArray中没有该ID：9", "DataArray下标越界：-1",
                                                      "DataArray下标越界：3"}));
}

TEST_F(AccessorTest, AnEmptyTableHasNoRowToGive) {
    LogCapture log;
    // Chapter 3 has a shop table, but no rows were loaded into it. The log therefore names the
    // index or ID and not a missing table, and with no row zero to fall back on the result is
    // null.
    EXPECT_EQ(ShopBuild_DataBase::GetPropertyByIndex(0, 3), nullptr);
    EXPECT_EQ(ShopBuild_DataBase::GetPropertyByID(1, 3), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"DataArray下标越界：0", "DataArray中没有该ID：1"}));
}

TEST_F(AccessorTest, GetArrayIsTheHoldersOwnArray) {
    tables::RowArray<ClassRoomSeat_PropertyBase> rows = ClassRoomSeat_DataBase::GetArray(0, 4);
    EXPECT_FALSE(rows.IsNull());
    EXPECT_EQ(static_cast<int>(rows.size()), ClassRoomSeat_DataBase::GetArrayLenth(4));
    // Equal addresses prove that the array is a view of the holder's rows, so it is only good
    // while those rows stay in place.
    EXPECT_EQ(&rows[1], &ClassRoomSeat_4_Data::DataArray[1]);
    int seats = 0;
    for (const ClassRoomSeat_PropertyBase& row : rows) seats += row.MaxSitCount;
    EXPECT_EQ(seats, 40 + 20 + 21);
}

TEST_F(AccessorTest, TheLengthIsTheOneRecordedAtLoad) {
    // Two rows remain but the recorded length is still 3. Index 2 passes that length without
    // having a row, so the lookup must also respect the real size, and it falls back to row zero.
    ClassRoomSeat_1_Data::DataArray.pop_back();  // a reader that shrinks the array does not change the length
    EXPECT_EQ(ClassRoomSeat_DataBase::GetArrayLenth(1), 3);
    LogCapture log;
    EXPECT_EQ(ClassRoomSeat_DataBase::GetPropertyByIndex(2, 1), &ClassRoomSeat_1_Data::DataArray[0]);
}

TEST_F(AccessorTest, IndexOnlyFamiliesHaveNoIdLookup) {
    EXPECT_FALSE(HasIdLookup<ChapterMaxRoomCount_DataBase>);
    EXPECT_FALSE(HasIdLookup<RankList_DataBase>);
    EXPECT_FALSE(HasIdLookup<Tower_RankingList_DataBase>);
    EXPECT_TRUE(HasIdLookup<RankTower_DataBase>);
    ASSERT_FALSE(
        Load("ChapterMaxRoomCount_Data", R"([{"ClassRoomMaxCount": 12}, {"ClassRoomMaxCount": 14}])"));
    // Rows here are found by position alone, so the second row, with 14, is at index 1.
    EXPECT_EQ(ChapterMaxRoomCount_DataBase::GetPropertyByIndex(2 - 1)->ClassRoomMaxCount, 14);
}
