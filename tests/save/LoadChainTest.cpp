// The start-up load from each state the save folder can be in: which file wins, what is logged, what is
// written back.
#include "SaveFixture.h"
#include "core/TimeHelp.h"

namespace save::test {
namespace {

// Tests that write these bytes to a save file expect the load to refuse it and keep a copy. One
// test appends a byte of its own to tell one damaged start from the next.
const std::vector<std::uint8_t> kGarbage = {0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff};

// The lines of the load chain itself, in order; deserialiser lines are kept as their prefix.
// Info lines are marked "I ", errors "E ".
std::vector<std::string> chainLines(const testutil::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& [level, l] : log.Lines()) {
        // A level other than Info becomes "E ", and the chain reports some successes at that
        // level, so "E " in the tables below does not by itself mean that something failed.
        std::string mark = level == engine::log::Level::Info ? "I " : "E ";
        // The deserialiser's line is cut just after "数据失败", so the expected lines do not depend on
        // the reason that follows it. Lines beginning with "保存" or "增加" are left out, because they
        // report writes and additions and not the choice of a file. A call of rfind with position
        // 0 tests for a prefix and nothing else.
        if (l.rfind("读取Veltrum.", 0) == 0)
            out.push_back(mark + l.substr(0, l.find("数据失败") + std::string("数据失败").size()));
        else if (l.rfind("保存", 0) != 0 && l.rfind("增加", 0) != 0)
            out.push_back(mark + l);
    }
    return out;
}

// Looks at the captured lines without regard to their level, unlike HasError, so a false result
// rules out info lines as well.
bool anyStartsWith(const testutil::LogCapture& log, std::string_view prefix) {
    return std::any_of(log.lines.begin(), log.lines.end(),
                       [&](auto& l) { return l.text.rfind(prefix, 0) == 0; });
}

// One state of the folder and its outcome. A file name belongs in one of the two lists at most,
// since both are written to the same folder before the load.
struct Case {
    // Becomes part of the generated test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    std::vector<std::string> readable;    // files holding a valid save, marked by their own name
    std::vector<std::string> unreadable;  // files holding garbage
    std::string loaded;                   // marker of the save that must win; "" for a new save
    // What chainLines must return, compared as a whole, so an extra, missing or reordered line
    // fails the case.
    std::vector<std::string> lines;
};

class LoadChainTest : public SaveTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LoadChainTest, PicksFileAndLogs) {
    const Case& c = GetParam();
    // The file name doubles as the player name inside the save, which is how the check on
    // QuillmereName can tell which file was loaded.
    for (const auto& f : c.readable) WriteRoot(f, MakeSave(f));
    for (const auto& f : c.unreadable) Write(f, kGarbage);
    // Capturing starts after the files are written, so the preparation cannot add lines to the
    // comparison.
    testutil::LogCapture log;
    Load();
    // These two stop the test on failure, because the next check dereferences the loaded data.
    ASSERT_TRUE(PlayerDataMgr::g_playerData);
    ASSERT_TRUE(PlayerDataMgr::g_playerSubData);
    EXPECT_EQ(PlayerDataMgr::g_playerData->QuillmereName, c.loaded);
    EXPECT_EQ(chainLines(log), c.lines);
}

// The cases fix the order temporary main, main, temporary backup, backup. A later file is not
// mentioned once an earlier one has loaded: in TempWinsOverReadableMain the line about finding the
// main file is absent. BadMainBadBackupTempGoodBackup walks furthest: main is found, refused and
// set aside, the temporary backup is refused and set aside, then the backup loads. The closing
// info line about success appears when a main file was there, even if a backup replaced it, but
// not in NoMainBackupOnly.
INSTANTIATE_TEST_SUITE_P(
    States, LoadChainTest,
    ::testing::Values(
        Case{"EmptyFolder", {}, {}, "", {"I 没有存档，创建新的玩家数据！"}},
        Case{"MainOnly",
             {"PlayerData.data"},
             {},
             "PlayerData.data",
             {"I 找到玩家存档位置", "I 读取玩家存档成功！"}},
        Case{"TempWinsOverReadableMain",
             {"PlayerDataTemp.data", "PlayerData.data"},
             {},
             "PlayerDataTemp.data",
             {"E 加载临时主存档成功"}},
        Case{"BadTempFallsBackToMain",
             {"PlayerData.data"},
             {"PlayerDataTemp.data"},
             "PlayerData.data",
             {"E 读取Veltrum.PlayerData数据失败", "E 无法读取的存档已另存为PlayerDataTemp.data.corrupt",
              "E 加载临时主存档失败", "I 找到玩家存档位置", "I 读取玩家存档成功！"}},
        Case{"BadMainBadBackupTempGoodBackup",
             {"PlayerBackUpData.data"},
             {"PlayerData.data", "PlayerBackUpDataTemp.data"},
             "PlayerBackUpData.data",
             {"I 找到玩家存档位置", "E 读取Veltrum.PlayerData数据失败",
              "E 无法读取的存档已另存为PlayerData.data.corrupt", "E 读取玩家数据失败,尝试加载备份存档",
              "E 读取Veltrum.PlayerData数据失败", "E 无法读取的存档已另存为PlayerBackUpDataTemp.data.corrupt",
              "E 加载备份存档成功", "I 读取玩家存档成功！"}},
        Case{"BadMainGoodBackupTemp",
             {"PlayerBackUpDataTemp.data", "PlayerBackUpData.data"},
             {"PlayerData.data"},
             "PlayerBackUpDataTemp.data",
             {"I 找到玩家存档位置", "E 读取Veltrum.PlayerData数据失败",
              "E 无法读取的存档已另存为PlayerData.data.corrupt", "E 读取玩家数据失败,尝试加载备份存档",
              "E 加载临时备份存档成功", "I 读取玩家存档成功！"}},
        Case{"NoMainBackupOnly",
             {"PlayerBackUpData.data"},
             {},
             "PlayerBackUpData.data",
             {"E 加载备份存档成功"}},
        Case{"NothingReadable",
             {},
             {"PlayerData.data", "PlayerBackUpData.data"},
             "",
             {"I 找到玩家存档位置", "E 读取Veltrum.PlayerData数据失败",
              "E 无法读取的存档已另存为PlayerData.data.corrupt", "E 读取玩家数据失败,尝试加载备份存档",
              "E 读取Veltrum.PlayerData数据失败", "E 无法读取的存档已另存为PlayerBackUpData.data.corrupt",
              "E 读取玩家备份数据失败"}}),
    [](const auto& info) { return std::string(info.param.name); });

using LoadTest = SaveTest;

// With an empty folder the load writes the new save at once, and the file must equal the data in
// memory. The sub data file is not created here, whereas SubDataTempThenMainThenNew expects one
// when a main save exists without it.
TEST_F(LoadTest, FirstStartWritesMainFileOnly) {
    Load();
    EXPECT_TRUE(Exists("PlayerData.data"));
    EXPECT_FALSE(Exists("PlayerSubData.data"));
    EXPECT_FALSE(Exists("PlayerDataTemp.data"));
    EXPECT_EQ(ReadSave("PlayerData.data"), *PlayerDataMgr::g_playerData);
}

// The load writes a new save under the same name, so the damaged bytes survive only if the copy is
// made first. Comparing the copy with the exact garbage proves that order.
TEST_F(LoadTest, UnreadableMainIsKeptBeforeTheNewSaveReplacesIt) {
    Write("PlayerData.data", kGarbage);
    Load();
    EXPECT_EQ(Read("PlayerData.data.corrupt"), kGarbage);
    EXPECT_EQ(ReadSave("PlayerData.data"), *PlayerDataMgr::g_playerData);
}

// Every damaged file of both chains is kept before the load's own writes replace it, and a file damaged
// again and again keeps only the newest few copies.
TEST_F(LoadTest, EveryDamagedFileIsKeptAndTheCopiesAreBounded) {
    const std::vector<std::string> damaged = {"PlayerDataTemp.data", "PlayerData.data",
                                              "PlayerBackUpDataTemp.data", "PlayerSubDataTemp.data",
                                              "PlayerSubData.data"};
    // Two starts more than the bound, so that the oldest copies have to be pushed out.
    for (int start = 0; start < kKeptDamagedCopies + 2; ++start) {
        std::vector<std::uint8_t> garbage = kGarbage;
        garbage.push_back(std::uint8_t(start));  // a different damage on every start
        for (const auto& f : damaged) Write(f, garbage);
        // The backup is the one sound file of the main chain, so the load has to pass the three
        // damaged files before it. It is written afresh for every start.
        WriteRoot("PlayerBackUpData.data", MakeSave("backup"));
        Load();
        EXPECT_EQ(PlayerDataMgr::g_playerData->QuillmereName, "backup");
        // The newest damage is always found under the plain ".corrupt" name, and older copies move
        // on to numbered names.
        for (const auto& f : damaged) EXPECT_EQ(Read(f + ".corrupt"), garbage) << f << " start " << start;
    }
    for (const auto& f : damaged) {
        // The last start is number kKeptDamagedCopies + 1 and its copy has no number, so copy n
        // comes from n starts earlier. With a bound of 3 the starts run from 0 to 4: ".corrupt"
        // ends in 4, ".corrupt.1" in 3 and ".corrupt.2" in 2.
        for (int n = 1; n < kKeptDamagedCopies; ++n)
            EXPECT_EQ(Read(f + ".corrupt." + std::to_string(n)).back(), kKeptDamagedCopies + 1 - n) << f;
        // The plain copy counts towards the bound, so the highest number in use is one less than
        // it.
        EXPECT_FALSE(Exists(f + ".corrupt." + std::to_string(kKeptDamagedCopies))) << f;
    }
    // The same damaged file met on the next start is not kept twice.
    Write("PlayerDataTemp.data", Read("PlayerDataTemp.data.corrupt"));
    // If the identical file were kept again, the newest copy would move to ".corrupt.1" and change
    // what is read here.
    const auto before = Read("PlayerDataTemp.data.corrupt.1");
    Load();
    EXPECT_EQ(Read("PlayerDataTemp.data.corrupt.1"), before);
}

// The new version is checked in memory and in the file, so stamping the loaded data without
// writing it back would fail.
TEST_F(LoadTest, OlderVersionIsStampedAndWrittenBack) {
    WriteRoot("PlayerData.data", MakeSave("old", "1.2.3"));
    testutil::LogCapture log;
    Load();
    EXPECT_TRUE(log.HasError("处理版本号不一致：存档版本号1.2.3，当前版本号1.2.4"));
    EXPECT_FALSE(log.HasError("错误的版本号！请检查！！！"));
    EXPECT_EQ(PlayerDataMgr::g_playerData->gameVersion, "1.2.4");
    EXPECT_EQ(ReadSave("PlayerData.data").gameVersion, "1.2.4");
}

// A version that cannot be parsed is reported but does not stop the load, and the file ends up
// with the current version all the same.
TEST_F(LoadTest, VersionWithALetterLogsAndStillStamps) {
    WriteRoot("PlayerData.data", MakeSave("old", "1.2.x"));
    testutil::LogCapture log;
    Load();
    EXPECT_TRUE(log.HasError("错误的版本号！请检查！！！"));
    EXPECT_EQ(ReadSave("PlayerData.data").gameVersion, "1.2.4");
}

TEST_F(LoadTest, SameVersionWritesNothing) {
    WriteRoot("PlayerData.data", MakeSave("same"));
    // The sub data file has to be there too, because the load creates a missing one beside an
    // existing main save and that would count as a write.
    WriteRoot("PlayerSubData.data", PlayerSubData{});
    auto before = std::filesystem::last_write_time(Path("PlayerData.data"));
    testutil::LogCapture log;
    Load();
    // The log is checked as well as the file time, since a rewrite right after the first write
    // could leave the same time stamp on a coarse file system clock.
    EXPECT_FALSE(anyStartsWith(log, "保存"));
    EXPECT_EQ(std::filesystem::last_write_time(Path("PlayerData.data")), before);
}

TEST_F(LoadTest, SubDataTempThenMainThenNew) {
    WriteRoot("PlayerData.data", MakeSave("m"));
    PlayerSubData temp, main;
    // The list sizes serve as markers: 2 for the temporary file, 5 for the main one and 0 for new
    // sub data.
    temp.robotList.resize(2);
    main.robotList.resize(5);
    WriteRoot("PlayerSubDataTemp.data", temp);
    WriteRoot("PlayerSubData.data", main);
    {
        // Each load has its own capture in its own scope, so the success line of the first cannot
        // be mistaken for one from the second.
        testutil::LogCapture log;
        Load();
        EXPECT_TRUE(log.HasError("加载临时Sub存档成功"));
        EXPECT_EQ(PlayerDataMgr::g_playerSubData->robotList.size(), 2u);
    }
    std::filesystem::remove(Path("PlayerSubDataTemp.data"));
    {
        testutil::LogCapture log;
        Load();
        EXPECT_FALSE(log.HasError("加载临时Sub存档成功"));
        EXPECT_EQ(PlayerDataMgr::g_playerSubData->robotList.size(), 5u);
    }
    std::filesystem::remove(Path("PlayerSubData.data"));
    Load();
    EXPECT_TRUE(PlayerDataMgr::g_playerSubData->robotList.empty());
    EXPECT_TRUE(Exists("PlayerSubData.data"));
}

// The file is a well-formed stream, but its root is PlayerSubData where PlayerData is expected.
// The chain treats it as a failed temporary file and goes on to the main one, without the
// deserialiser's failure line that garbage produces.
TEST_F(LoadTest, FileOfAnotherRootTypeIsRefusedSilently) {
    WriteRoot("PlayerDataTemp.data", PlayerSubData{});
    WriteRoot("PlayerData.data", MakeSave("main"));
    testutil::LogCapture log;
    Load();
    EXPECT_EQ(PlayerDataMgr::g_playerData->QuillmereName, "main");
    EXPECT_TRUE(log.HasError("加载临时主存档失败"));
    EXPECT_FALSE(anyStartsWith(log, "读取Veltrum.PlayerData数据失败"));
}

TEST_F(LoadTest, MainAndBackupQueuedTogetherEachGetTheirOwnBytes) {
    Load();
    SaveFileByThread::SetRunner(nullptr);  // the real writer thread
    // The name changes between the two requests while the first may still be waiting. Had the
    // writer read the live object when its turn came, both files could say "second", so the bytes
    // must be fixed when the save is requested.
    PlayerDataMgr::g_playerData->QuillmereName = "first";
    PlayerDataMgr::SaveData();
    PlayerDataMgr::g_playerData->QuillmereName = "second";
    PlayerDataMgr::SaveBackUpData();
    // The files may be read only after the queue has drained.
    SaveFileByThread::Flush();
    EXPECT_EQ(ReadSave("PlayerData.data").QuillmereName, "first");
    EXPECT_EQ(ReadSave("PlayerBackUpData.data").QuillmereName, "second");
    EXPECT_FALSE(Exists("PlayerDataTemp.data"));
    EXPECT_FALSE(Exists("PlayerBackUpDataTemp.data"));
}

TEST_F(LoadTest, WriterLogsSuccessAndFailure) {
    Load();
    // Created after the load, whose own write would otherwise supply the success line.
    testutil::LogCapture log;
    PlayerDataMgr::SaveData();
    EXPECT_TRUE(log.HasError("保存Veltrum.PlayerData数据成功"));
    // A folder where the file should be: the rename fails, nothing is replaced, no temporary file is left.
    std::filesystem::create_directory(Path("PlayerBackUpData.data"));
    // Drops the earlier success line, which would break the next check and the count of errors.
    log.Clear();
    PlayerDataMgr::SaveBackUpData();
    EXPECT_FALSE(log.HasError("保存Veltrum.PlayerData数据成功"));
    // Success messages are found by HasError too, so a count of exactly one also shows that no
    // success was reported beside the failure.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].rfind("保存Veltrum.PlayerData数据失败:", 0), 0u) << log.Errors()[0];
    EXPECT_TRUE(std::filesystem::is_directory(Path("PlayerBackUpData.data")));
    EXPECT_FALSE(Exists("PlayerBackUpDataTemp.data"));
}

TEST_F(LoadTest, GameClockNeverRunsBehindTheLoadedSave) {
    core::TimeHelp::ResetForTest();
    now_ = core::TimeHelp::GetNowTime();  // the load's sense checks measure "ahead" from the same clock
    PlayerData p = MakeSave("future");
    DateTime ahead = core::TimeHelp::GetNowTime();
    // One tick is 100 nanoseconds, so this adds 36,000,000,000 ticks. The LL suffix keeps the
    // product out of 32-bit arithmetic, where it would overflow.
    ahead.ticks += 3600LL * 10'000'000;  // an hour ahead of the clock
    p.chapterDic.at(1).LastWishTime = ahead;
    WriteRoot("PlayerData.data", p);
    Load();
    // The clock may move on between the load and this call, so it is not compared for equality.
    EXPECT_GE(core::TimeHelp::GetNowTime().ticks, ahead.ticks);
    // The clock outlives the test, and the hour it was pushed ahead must not reach the tests that
    // follow.
    core::TimeHelp::ResetForTest();
}

}  // namespace
}  // namespace save::test
