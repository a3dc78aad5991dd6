// The late-game sample fitted to the shipped tables holds only what each chapter has, with its derived
// figures written, and saves in every chapter.
#include <gtest/gtest.h>

#include "composition/ContentLateGameSave.h"
#include "save/GameSaveTables.h"
#include "save/PlayerDataMgr.h"
#include "save/ShippedTables.h"
#include "tables/TableFamilies.h"

namespace save::test {
namespace {

class ContentLateGameSaveTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadShippedTables(); }
    void TearDown() override { PlayerDataMgr::Reset(); }
    GameSaveTables tables_;
};

TEST_F(ContentLateGameSaveTest, EachChapterHoldsItsStationsDesksLibraryAndWaitingRoomsOnlyWithTheirFigures) {
    const PlayerData p = ContentLateGameSave(tables_, PlayerDataMgr::Now());
    struct Case {
        int chapter;
        size_t stations;
        bool library;
    };
    // The stations are those the chapter's classrooms open; the scenes place exactly these.
    for (const Case& k : {Case{1, 2, false}, Case{2, 0, true}, Case{3, 2, false}, Case{4, 1, false}}) {
        SCOPED_TRACE(k.chapter);
        const Chapter& c = p.chapterDic.at(k.chapter);
        EXPECT_EQ(c.promoteSaveDic.size(), k.stations);
        // A station's time is its time level's, as its panel and ring show it.
        for (const auto& [id, station] : c.promoteSaveDic) {
            const auto* row = AdcancerUpMsg_DataBase::GetPropertyByIndex(id - 1, k.chapter);
            ASSERT_NE(row, nullptr);
            EXPECT_LE(station.Service_lv, row->MaxTimeLv);
            EXPECT_GT(station.Service_Time, 0);
            EXPECT_FLOAT_EQ(station.Service_Time,
                            row->BaseTime - row->TimeReduse * float(station.Service_lv - 1));
        }
        EXPECT_EQ(!c.libraryRoomSaveDic.empty(), k.library);
        EXPECT_LE(c.cashCheckSaveDic.size(), size_t(CashCheckBasic_DataBase::GetArrayLenth(k.chapter)));
        // A waiting high-level student walks to its listed classroom: every entry is one the chapter has.
        const int rooms = ChapterMaxRoomCount_DataBase::GetPropertyByIndex(k.chapter - 1)->ClassRoomMaxCount;
        EXPECT_FALSE(c.highLevAIList.empty());
        EXPECT_LE(c.highLevAIList.size(), 10u);
        for (std::int32_t room : c.highLevAIList) {
            EXPECT_GE(room, 1);
            EXPECT_LE(room, rooms);
        }
        for (const auto& [id, desk] : c.cashCheckSaveDic)
            for (const auto& line : desk.cashCheckItemList)
                EXPECT_EQ(line.serverTimeLev,
                          CashCheckBasic_DataBase::GetPropertyByIndex(id - 1, k.chapter)->MaxLev);
    }
    const LibraryRoomSave& library = p.chapterDic.at(2).libraryRoomSaveDic.at(1);
    EXPECT_EQ(library.level, 100);
    EXPECT_EQ(library.Stage, 10);
    EXPECT_GT(library.ServiceTimeMaxLev, 0);
    EXPECT_EQ(library.ServiceTimeLevel, library.ServiceTimeMaxLev);
    EXPECT_GT(library.nowServerTime, 0);  // the game would recompute a missing countdown with an error
    EXPECT_GT(library.Income_new, BigInteger(0));
    // The training ground's exams take their time level's time, and its circles promote to the magicians
    // chapter 2's row names: the panel shows a head and a chance for each.
    const TrainingSave& training = p.chapterDic.at(2).trainRoomSaveDic.at(1);
    const auto* exams = AdcancerUpMsg_DataBase::GetPropertyByIndex(0, 2);
    ASSERT_NE(exams, nullptr);
    const float f = 1 - exams->ReduceTime * float(training.TimeLevel);
    EXPECT_NEAR(training.CurseExamTime, f * float(exams->magicExamBasETime), 0.051);
    EXPECT_NEAR(training.FlighitExamTime, f * float(exams->FlyExamBaseTime), 0.051);
    EXPECT_NEAR(training.AdmissionRateTime, f * float(exams->AdcancerBaseTime), 0.051);
    EXPECT_GT(training.CurseExamTime + training.FlighitExamTime + training.AdmissionRateTime, 0);
    const auto* circles = Advancer_DataBase::GetPropertyByIndex(0, 2);
    ASSERT_TRUE(circles && circles->CanAdvancerMagcian);
    EXPECT_EQ(training.AdmissionMagicianList, *circles->CanAdvancerMagcian);
}

// What the sample holds is what purchases make: each stand's and shop's income is its goods' at their
// levels, a station's fee (the promotion's pay) is its fee level's, and the achievement records are a new
// chapter's, one per table row.
TEST_F(ContentLateGameSaveTest, IncomesFeesAndAchievementsFollowTheGamesRules) {
    PlayerDataMgr::g_playerData =
        std::make_unique<PlayerData>(ContentLateGameSave(tables_, PlayerDataMgr::Now()));
    FitLateGameEconomy();
    PlayerData& p = *PlayerDataMgr::g_playerData;
    EXPECT_EQ(p.curChapterID, 4);
    for (const auto& [chapter, c] : p.chapterDic) {
        SCOPED_TRACE(chapter);
        p.curChapterID = chapter;  // the level rows are the current chapter's
        BigInteger vending = 0;
        for (const auto& [id, goods] : c.VendingMachineSave.propDic) {
            EXPECT_GT(goods.level, 1) << "a product at its first level";
            if (const auto* row = PlayerDataMgr::GetVendingPropData_Property(id, goods.level))
                vending += BigInteger(row->Income);
        }
        EXPECT_EQ(c.VendingMachineSave.ShopIncome_new, vending);
        EXPECT_GT(vending, BigInteger(240));
        for (const auto& [id, station] : c.promoteSaveDic) {
            const auto* row = AdcancerUpMsg_DataBase::GetPropertyByIndex(id - 1, chapter);
            ASSERT_NE(row, nullptr);
            EXPECT_LE(station.Fee_lv, row->MaxFeeLv);
            EXPECT_EQ(station.Fee_Count_new,
                      BigInteger(row->BaseFee) + BigInteger(row->FeeUp) * (station.Fee_lv - 1));
            EXPECT_LT(station.Fee_Count_new, BigInteger(std::numeric_limits<std::int32_t>::max()));
        }
        const auto rows = tables_.Achievements();
        ASSERT_EQ(c.achievementProgerDic.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const AchievementSave& a = c.achievementProgerDic.at(static_cast<std::int32_t>(i) + 1);
            EXPECT_EQ(a.achId, rows[i].EAchievemID);
            EXPECT_GE(a.count, 0);
        }
    }
}

TEST_F(ContentLateGameSaveTest, SavesInEveryChapter) {
    for (int chapter = 1; chapter <= 4; ++chapter) {
        auto p = std::make_unique<PlayerData>(ContentLateGameSave(tables_, PlayerDataMgr::Now()));
        p->curChapterID = chapter;
        PlayerDataMgr::g_playerData = std::move(p);
        EXPECT_TRUE(PlayerDataMgr::IsSaveAllowed()) << "chapter " << chapter;
    }
}

}  // namespace
}  // namespace save::test
