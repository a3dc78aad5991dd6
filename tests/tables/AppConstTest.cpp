// The tuning object's grade coefficient, the divination threshold and the guarded reads of array values.
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "tables/APPConst.h"
#include "tables/TableFamilies.h"

using tables::GradeCoefficient;
using tables::GradeKind;
using tabletest::TablesTest;

// These cases load tuning values through the fixture and read them back through the grade lookup,
// the divination threshold, the bounded array reads and the retain overwrite. A grade lookup uses
// kind and chapter to choose a pair of arrays, finds the last threshold not above the level, and
// returns the coefficient at the same position. It answers 1 when nothing fits.
TEST_F(TablesTest, GradeCoefficientTakesTheLastThresholdAtMostTheLevel) {
    ASSERT_FALSE(Load("AppConst_Data",
                      tabletest::Tuning(R"("ClassGradleArr1": [1, 20, 50], "ClassCoeffiArr1": [1, 1.5, 2],
        "CashcheckGradleArr2": [10], "CashcheckCoeffiArr2": [3], "LockerGradleArr3": [], "LockerCoeffiArr3": [],
        "ClassGradleArr4": [5, 6], "ClassCoeffiArr4": [2], "LockerGradleArr1": [], "LockerCoeffiArr1": [])")));
    // With thresholds 1, 20, 50 and coefficients 1, 1.5, 2, level 19 is still in the first tier,
    // 20 enters the second and 60 stays in the last. Level 9 under a lone threshold of 10, empty
    // arrays, and chapters 0 and 5 give 1.
    struct Case {
        GradeKind kind;
        int chapter, level;
        float coefficient;
    } cases[] = {
        {GradeKind::Class, 1, 19, 1.0f},    {GradeKind::Class, 1, 20, 1.5f},
        {GradeKind::Class, 1, 60, 2.0f},    {GradeKind::Class, 1, 0, 1.0f},
        {GradeKind::Cashcheck, 2, 9, 1.0f}, {GradeKind::Cashcheck, 2, 10, 3.0f},
        {GradeKind::Locker, 3, 40, 1.0f},   {GradeKind::Locker, 1, 40, 1.0f},
        {GradeKind::Class, 5, 60, 1.0f},    {GradeKind::Class, 0, 60, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GradeCoefficient(c.kind, c.chapter, c.level), c.coefficient)
            << int(c.kind) << " chapter " << c.chapter << " level " << c.level;

    tabletest::LogCapture log;  // a coefficient list shorter than its thresholds: 1, and a log line
    // Level 6 selects position 1 of the thresholds 5 and 6, but only position 0 has a coefficient.
    // Level 5 selects position 0, so it still gets 2 from the same short list.
    EXPECT_FLOAT_EQ(GradeCoefficient(GradeKind::Class, 4, 6), 1.0f);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FLOAT_EQ(GradeCoefficient(GradeKind::Class, 4, 5), 2.0f);
}

TEST_F(TablesTest, DailyDivinationThresholdFollowsTheRetainFlag) {
    EXPECT_EQ(APPConst::unlockDailyDivin(), 7);  // no player data
    std::optional<bool> flag;
    // The lambda holds flag by reference, so each assignment below changes the next answer without
    // setting the hook again. An unset flag counts like false.
    tables::Link().retainOfflinepRatio240 = [&] { return flag; };
    EXPECT_EQ(APPConst::unlockDailyDivin(), 7);
    flag = false;
    EXPECT_EQ(APPConst::unlockDailyDivin(), 7);
    flag = true;
    EXPECT_EQ(APPConst::unlockDailyDivin(), 6);
}

TEST_F(TablesTest, ArrayTuningValuesAreReadWithinBounds) {
    ASSERT_FALSE(Load("AppConst_Data", tabletest::Tuning(R"("flyhourseStudteCount": [3], "InitJewel": [])")));
    const AppConst_Property& c = AppConst_Data::DataArray;
    tabletest::LogCapture log;
    EXPECT_EQ(tables::TuningAt(c.flyhourseStudteCount, 0, -1, "flyhourseStudteCount"), 3);
    // The third argument is the fallback: index 1 of a one-element array gives -1 and a log line
    // instead of a read past the end.
    EXPECT_EQ(tables::TuningAt(c.flyhourseStudteCount, 1, -1, "flyhourseStudteCount"), -1);
    EXPECT_EQ(tables::TuningAt(c.InitJewel, 0, 0, "InitJewel"), 0);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"AppConst flyhourseStudteCount: entry 1 missing (array has 1)",
                                        "AppConst InitJewel: entry 0 missing (array has 0)"}));
}

TEST(APPConstValues, AreTheFixedOnes) {
    EXPECT_EQ(APPConst::MaxClassRoomLev, 100);
    EXPECT_EQ(APPConst::CurMaxChapter, 4);
    EXPECT_STREQ(APPConst::GreenRGB, "#739F38");
    EXPECT_STREQ(APPConst::RedRGB, "#ff0300");
    EXPECT_EQ(APPConst::ReviewTimes, 1800);
    EXPECT_FLOAT_EQ(APPConst::AiBasicMoveSpeed, 2.0f);
    EXPECT_EQ(APPConst::unlockRankTowerClassRoomID, 2);
}

TEST_F(TablesTest, RetainValuesReplaceTheOfflineFactorsAndTiers) {
    ASSERT_FALSE(Load("AppConst_Data",
                      tabletest::Tuning(R"("OfflineClassRoomCoe": 0.5, "OfflineClassRoomChapter4Coe": 0.25,
        "retainClassRoomCoe240": 0.8, "retainRoomChapter4Coe240": 0.6, "retainOfflinepRatio240": [60, 120])")));
    ASSERT_FALSE(Load("ShopMallAdmin_Data", R"([{"Id": 1, "Time": [60, 600], "IncomePro": [60, 90]}])"));
    // Both tables must be loaded before this call, which overwrites loaded values in place: 0.5
    // becomes 0.8, 0.25 becomes 0.6, and the IncomePro tiers 60, 90 become 60, 120.
    tables::ApplyRetainOfflineValues();
    EXPECT_FLOAT_EQ(AppConst_Data::DataArray.OfflineClassRoomCoe, 0.8f);
    EXPECT_FLOAT_EQ(AppConst_Data::DataArray.OfflineClassRoomChapter4Coe, 0.6f);
    EXPECT_EQ(ShopMallAdmin_DataBase::GetPropertyByIndex(0)->IncomePro, (std::vector<float>{60, 120}));
}
