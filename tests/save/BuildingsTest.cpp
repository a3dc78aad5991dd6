// Library and exam-room levels, fountain and magic-tree records, achievement progress and the fully-built
// flag; and every record of the tower, gems and buildings through a save and a load.
#include "RecordsFixture.h"

namespace save::test {
namespace {

class BuildingsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        Chapter& c2 = enter(2);  // now the current chapter
        c2.libraryRoomSaveDic[1] = LibraryRoomSave{};
        c2.trainRoomSaveDic[1] = TrainingSave{};
        auto& h = PlayerDataMgr::Hooks();
        h.LibraryComputeIncome = [this](LibraryRoomSave& r) {
            calls.push_back("income " + std::to_string(r.level));
        };
        h.LibraryComputeServerTime = [this](LibraryRoomSave& r) {
            calls.push_back("service " + std::to_string(r.ServiceTimeLevel));
        };
        h.TrainingComputeCurseExamTime = [this](TrainingSave& r) {
            calls.push_back("exam " + std::to_string(r.TimeLevel));
        };
        h.TrainingComputeInComeCount = [this](TrainingSave& r) {
            calls.push_back("count " + std::to_string(r.IncomeLevel));
        };
        h.TrainingComputeExpAward = [this](TrainingSave&) { calls.push_back("exp"); };
        h.AchievementUpdateItem = [this](std::int32_t index) { redrawn.push_back(index); };
    }
    LibraryRoomSave& library() { return data().chapterDic[2].libraryRoomSaveDic[1]; }
    TrainingSave& exam() { return data().chapterDic[2].trainRoomSaveDic[1]; }
    AchievementSave& achievement(int key) { return data().chapterDic[2].achievementProgerDic[key]; }

    std::vector<std::string> calls;
    std::vector<std::int32_t> redrawn;
};

TEST_F(BuildingsTest, LibraryStagesRiseOnTheTenthLevels) {
    struct Case {
        std::int32_t from;
        bool stageUp;
    };
    const Case cases[] = {{9, true}, {19, true}, {89, true}, {10, false}, {99, false}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        library().level = c.from;
        library().Stage = 4;
        calls.clear();
        EXPECT_EQ(PlayerDataMgr::UnlockOrUpGradeLibraryProp(1), c.stageUp);
        EXPECT_EQ(library().level, c.from + 1);
        EXPECT_EQ(library().Stage, c.stageUp ? 5 : 4);
        EXPECT_EQ(calls, (std::vector<std::string>{"income " + std::to_string(c.from + 1)}));
    }
    EXPECT_FALSE(PlayerDataMgr::UnlockOrUpGradeLibraryProp(2));  // no such room

    PlayerDataMgr::UpGradeLibraryServerTime(1);
    PlayerDataMgr::UpGradeLibrarySeatCount(1);
    PlayerDataMgr::UpGradeLibrarySeatCount(1, 4);  // no chapter 4: nothing, no log
    EXPECT_EQ(library().ServiceTimeLevel, 2);
    EXPECT_EQ(library().unlockSeatCount, 2);
    EXPECT_EQ(calls.back(), "service 2");
}

TEST_F(BuildingsTest, ChapterOneIsRefusedOnlyThroughTheCurrentChapter) {
    data().curChapterID = 1;
    testutil::LogCapture log;
    library().level = 9;
    EXPECT_FALSE(PlayerDataMgr::UnlockOrUpGradeLibraryProp(1, -1));
    EXPECT_TRUE(log.HasError("第一张没有图书馆"));
    PlayerDataMgr::GUpExamRoomTimeLevel(1, -1);
    EXPECT_EQ(log.ErrorsWith("第一张没有图书馆"), 2);
    EXPECT_EQ(library().level, 9);
    EXPECT_EQ(exam().TimeLevel, 1);
    EXPECT_TRUE(calls.empty());

    log.Clear();
    EXPECT_FALSE(PlayerDataMgr::UnlockOrUpGradeLibraryProp(1, 1));  // chapter 1 named: it has no library
    EXPECT_TRUE(PlayerDataMgr::UnlockOrUpGradeLibraryProp(1, 2));
    EXPECT_EQ(library().level, 10);
    EXPECT_TRUE(log.lines.empty());

    EXPECT_EQ(PlayerDataMgr::GetLibraryRoomDataList(4), nullptr);
    EXPECT_TRUE(log.HasError("找不到图书管数据:4"));
    EXPECT_EQ(PlayerDataMgr::GetLibraryRoomDataList(2), &data().chapterDic[2].libraryRoomSaveDic);
}

TEST_F(BuildingsTest, EveryTenthExamTimeLevelOpensASeatAndGivesStars) {
    exam().TimeLevel = 9;
    const std::int32_t stars = PlayerDataMgr::GetSchoolStar();
    PlayerDataMgr::GUpExamRoomTimeLevel(1);
    EXPECT_EQ(exam().TimeLevel, 10);
    EXPECT_EQ(exam().unlockSitCount, 2);
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(), stars + 3);  // chapter 2's tenth-level reward
    PlayerDataMgr::GUpExamRoomTimeLevel(1);
    EXPECT_EQ(exam().unlockSitCount, 2);
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(), stars + 3);
    exam().TimeLevel = 19;
    PlayerDataMgr::GUpExamRoomTimeLevel(1);
    EXPECT_EQ(exam().unlockSitCount, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"exam 10", "exam 11", "exam 20"}));

    PlayerDataMgr::GUpExamRoomIncomeLevel(1);
    EXPECT_EQ(exam().IncomeLevel, 2);
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[3], "count 2");
    EXPECT_EQ(calls[4], "exp");

    testutil::LogCapture log;
    PlayerDataMgr::GUpExamRoomTimeLevel(1, 4);
    PlayerDataMgr::GUpExamRoomIncomeLevel(1, 4);
    EXPECT_EQ(log.ErrorsWith("获取考场数据失败"), 2);
    PlayerDataMgr::GUpExamRoomTimeLevel(2);  // no such room: quietly nothing
    PlayerDataMgr::GUpExamRoomIncomeLevel(2);
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(BuildingsTest, AchievementValuesNeverFallExceptForATakenReward) {
    struct Case {
        std::int32_t stored, value, want;
    };
    const Case cases[] = {{5, 3, 5}, {-1, 3, 3}, {5, -1, -1}, {2, 7, 7}, {0, 0, 0}, {-1, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " <- " << c.value);
        achievement(2) = AchievementSave{};
        achievement(2).count = c.stored;
        PlayerDataMgr::SetAchievementToValue(2, c.value);
        EXPECT_EQ(achievement(2).count, c.want);
        EXPECT_EQ(achievement(2).index, c.value < 0 ? 2 : 0);  // only a claim stamps the key
    }
    EXPECT_EQ(redrawn, std::vector<std::int32_t>(6, 2));
}

TEST_F(BuildingsTest, AchievementCounts) {
    // The shipped achievement rows were made for the new chapter; give three of them known kinds.
    auto& dic = data().chapterDic[2].achievementProgerDic;
    dic.clear();
    for (int key : {1, 2, 3}) dic[key].achId = key == 2 ? 5 : 14;
    PlayerDataMgr::AddAchievementCount(1, 4);
    PlayerDataMgr::AddAchievementCount_One(1);
    PlayerDataMgr::AddAchievementCount(9, 4);  // no such record: only the row is redrawn
    PlayerDataMgr::SetAchievemenyCount_ToEnum(EAchievemId::ID_WizardTowerLevel, 2);
    EXPECT_EQ(dic[1].count, 7);
    EXPECT_EQ(dic[2].count, 0);
    EXPECT_EQ(dic[3].count, 2);
    // The kind's adder redraws each record it changed (1 and 3).
    EXPECT_EQ(redrawn, (std::vector<std::int32_t>{1, 1, 9, 1, 3}));
    EXPECT_EQ(PlayerDataMgr::GetAchievementDic(), &dic);

    testutil::LogCapture log;
    EXPECT_EQ(PlayerDataMgr::GetAchievementDic(4), nullptr);
    PlayerDataMgr::SetAchievementToValue(1, 3, 4);
    PlayerDataMgr::AddAchievementCount(1, 3, 4);
    PlayerDataMgr::SetAchievemenyCount_ToEnum(EAchievemId::ID_WizardTowerLevel, 2, 4);
    EXPECT_EQ(log.ErrorsWith("未获取成就数据"), 4);
    EXPECT_EQ(redrawn.size(), 5u);
}

TEST_F(BuildingsTest, FountainTreeAndTheFullyBuiltFlag) {
    PlayerDataMgr::SetFountainLevel(4);
    PlayerDataMgr::SetMagicTreeLevel(6);
    now_.ticks += 10'000'000;
    PlayerDataMgr::SetLastFountainTime();
    now_.ticks += 10'000'000;
    PlayerDataMgr::SetLastMagicTreeTime();
    EXPECT_EQ(PlayerDataMgr::GetFountainLevel(), 4);
    EXPECT_EQ(data().magicTreeSave.level, 6);
    EXPECT_EQ(PlayerDataMgr::GetMagicTreeTime().ticks - PlayerDataMgr::GetLastFountainTime().ticks,
              10'000'000);
    EXPECT_EQ(PlayerDataMgr::GetMagicTreeTime(), now_);

    EXPECT_FALSE(PlayerDataMgr::GetBuildComplete());
    PlayerDataMgr::SetBuildComplete();
    EXPECT_TRUE(PlayerDataMgr::GetBuildComplete(2));
    EXPECT_FALSE(PlayerDataMgr::GetBuildComplete(1));
    PlayerDataMgr::SetBuildComplete(4);
    EXPECT_FALSE(PlayerDataMgr::GetBuildComplete(4));

    PlayerDataMgr::g_playerData.reset();
    testutil::LogCapture log;
    now_.ticks += 10'000'000;
    EXPECT_EQ(PlayerDataMgr::GetLastFountainTime(), now_);
    EXPECT_EQ(PlayerDataMgr::GetMagicTreeTime(), now_);
    PlayerDataMgr::SetFountainLevel(2);
    PlayerDataMgr::SetLastFountainTime();
    PlayerDataMgr::SetLastMagicTreeTime();
    PlayerDataMgr::SetMagicTreeLevel(2);
    EXPECT_EQ(log.ErrorsWith("未获取 数据"), 6);
}

TEST_F(BuildingsTest, TowerGemAndBuildingRecordsSurviveASaveAndALoad) {
    enter(3);
    PlayerDataMgr::SetTowerLayer(6);
    PlayerDataMgr::SetTowerUpCount(2, true);
    PlayerDataMgr::SetTowerUpCount(-1, false);
    PlayerDataMgr::SetTowerTime(321);
    PlayerDataMgr::SetSchoolName("学院 of the Quill");
    PlayerDataMgr::RepetitionName("nobody");
    PlayerDataMgr::GetChooseAvatarSave(5)->isNew = true;
    data().avatarId = 5;
    own(10005);
    own(10006);
    PlayerDataMgr::AddGem(1, 3);
    PlayerDataMgr::AddGem(2, 1);
    PlayerDataMgr::AddWeapon(1, 2);
    PlayerDataMgr::UnlockGemWarehouseCount();
    PlayerDataMgr::SetEquippedMagicianWithGem(1, 10006);
    PlayerDataMgr::SetEquippedMagicianWithWeapon(0, 10005);
    PlayerDataMgr::FenJieGem(0, true);
    PlayerDataMgr::UnlockOrUpGradeLibraryProp(1, 2);
    PlayerDataMgr::GUpExamRoomTimeLevel(1, 2);
    PlayerDataMgr::GUpExamRoomIncomeLevel(1, 2);
    PlayerDataMgr::SetFountainLevel(3);
    PlayerDataMgr::SetMagicTreeLevel(2);
    PlayerDataMgr::SetLastFountainTime();
    PlayerDataMgr::SetAchievementToValue(1, -1, 2);
    PlayerDataMgr::AddAchievementCount(2, 4, 3);
    PlayerDataMgr::SetBuildComplete(2);
    const PlayerData before = data();
    ASSERT_EQ(before.haveWizardGuideDic.at(10006).GemIndex, 0);
    ASSERT_EQ(before.WizardChip, 30);

    PlayerDataMgr::SaveData();
    SaveFileByThread::Flush();
    PlayerDataMgr::g_playerData.reset();
    Load();
    ASSERT_TRUE(PlayerDataMgr::g_playerData);
    EXPECT_EQ(data(), before);
    EXPECT_EQ(PlayerDataMgr::GetTowerLayer(), 7);
    EXPECT_EQ(PlayerDataMgr::GetTowerUpCount(), before.TowerUpCount + 1);
    EXPECT_EQ(PlayerDataMgr::GetSchoolName(), "学院 of the Quill");
    EXPECT_EQ(PlayerDataMgr::GetWornGem(data().haveWizardGuideDic.at(10006))->ID, 2);
    EXPECT_TRUE(PlayerDataMgr::GetBuildComplete(2));
    EXPECT_EQ(PlayerDataMgr::GetAchievementDic(2)->at(1).count, -1);
}

}  // namespace
}  // namespace save::test
