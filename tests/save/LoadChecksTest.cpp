// The load's sense checks: a save holding what no play makes is refused for the next sound copy, and with no
// sound copy left it is salvaged (the unknown records dropped) and the player told once.
#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>

#include "SaveFixture.h"
#include "save/CheckPlayerDate.h"
#include "save/LoadChecks.h"
#include "save/SerializHelp.h"

namespace save::test {
namespace {

struct Unsound {
    const char* name;
    std::function<void(PlayerData&)> damage;
    const char* logged;  // what the refusal's log line names
};

// The small tables know chapters 1 to 4, classrooms 1 to 8, shops 1 to 3, dormitories 1 to 3 (none in
// chapter 4).
const Unsound kUnsound[] = {
    {"unknown_chapter", [](PlayerData& p) { p.chapterDic[7] = p.chapterDic.at(1); }, "chapter 7"},
    {"classroom_past_the_plots",
     [](PlayerData& p) { p.chapterDic.at(1).classRoomSaveDic[9] = ClassRoomSave(9, RoomState::Open); },
     "classroom 9"},
    {"unknown_shop", [](PlayerData& p) { p.chapterDic.at(2).shopRoomSaveDic[5] = ShopRoomSave{}; }, "shop 5"},
    {"dormitory_past_the_chapter's",
     [](PlayerData& p) { p.chapterDic.at(1).liveRoomSaveDic[4] = LiveRoomSave{}; }, "dormitory 4"},
    {"dormitory_in_a_chapter_without",
     [](PlayerData& p) { p.chapterDic.at(4).liveRoomSaveDic[1] = LiveRoomSave{}; }, "chapter 4: dormitory 1"},
    {"dormitory_at_the_lowest_id",
     [](PlayerData& p) {
         p.chapterDic.at(1).liveRoomSaveDic[std::numeric_limits<std::int32_t>::min()] = LiveRoomSave{};
     },
     "dormitory -2147483648"},
    {"current_chapter_without_record",
     [](PlayerData& p) {
         p.chapterDic.erase(3);
         p.curChapterID = 3;
     },
     "the current chapter 3 has no record"},
    {"current_chapter_unknown", [](PlayerData& p) { p.curChapterID = 99; }, "the current chapter 99"},
    {"date_past_2100", [](PlayerData& p) { p.LotteryTime.ticks = 69379200000000000 * 10; }, "dates lie past"},
};

class LoadChecksTest : public SaveTest {
protected:
    PlayerData Sound(std::string marker) {
        PlayerData p = MakeSave(std::move(marker));
        for (int c : {2, 3, 4}) {
            p.AddChapter(c);
            p.InitChapterData(c, tables_, now_);
        }
        p.chapterDic.at(1).liveRoomSaveDic[1] = LiveRoomSave{};
        return p;
    }
    // Loads `main` beside a sound backup: the backup must load, the main file be kept aside, and the
    // refusal's log line name `logged`.
    void ExpectTheBackupLoads(const PlayerData& main, std::string_view logged) {
        WriteRoot("PlayerData.data", main);
        WriteRoot("PlayerBackUpData.data", Sound("backup"));
        testutil::LogCapture log;
        Load();
        EXPECT_EQ(PlayerDataMgr::g_playerData->QuillmereName, "backup");
        EXPECT_TRUE(Exists("PlayerData.data.corrupt"));
        const auto errors = log.Errors();
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(logged) != std::string::npos;
        })) << logged;
    }
    PlayerData Damaged(const Unsound& u) {
        PlayerData p = Sound("main");
        u.damage(p);
        EXPECT_FALSE(FindLoadProblems(p, tables_, now_).empty()) << u.name;
        return p;
    }
};

TEST_F(LoadChecksTest, AnUnsoundMainFileGivesWayToASoundBackupAndIsKept) {
    ASSERT_TRUE(FindLoadProblems(Sound("backup"), tables_, now_).empty());
    for (const Unsound& u : kUnsound) {
        SCOPED_TRACE(u.name);
        ExpectTheBackupLoads(Damaged(u), u.logged);
        EXPECT_FALSE(PlayerDataMgr::TakeSalvagedNotice());
        for (const char* f : {"PlayerData.data", "PlayerData.data.corrupt", "PlayerBackUpData.data"})
            std::filesystem::remove(Path(f));
    }
}

TEST_F(LoadChecksTest, WithNoSoundCopyTheSaveIsSalvagedKeepingWhatIsSound) {
    for (const Unsound& u : kUnsound) {
        SCOPED_TRACE(u.name);
        WriteRoot("PlayerData.data", Damaged(u));
        Load();
        const PlayerData& got = *PlayerDataMgr::g_playerData;
        EXPECT_EQ(got.QuillmereName, "main");
        EXPECT_TRUE(FindLoadProblems(got, tables_, now_).empty());
        EXPECT_TRUE(got.chapterDic.at(1).classRoomSaveDic.count(1));
        EXPECT_TRUE(got.chapterDic.at(1).liveRoomSaveDic.count(1));
        EXPECT_TRUE(Exists("PlayerData.data.corrupt"));
        // Told once, and the salvaged save is what the folder now holds.
        EXPECT_TRUE(PlayerDataMgr::TakeSalvagedNotice());
        EXPECT_FALSE(PlayerDataMgr::TakeSalvagedNotice());
        EXPECT_EQ(ReadSave("PlayerData.data"), got);
        for (const char* f : {"PlayerData.data", "PlayerData.data.corrupt"}) std::filesystem::remove(Path(f));
    }
}

// A list longer than play makes is trimmed at start-up; one far past it is refused where it starts in the
// stream, so that it never costs the memory of its elements, and the next copy loads.
TEST_F(LoadChecksTest, ALongListIsTrimmedAndOneFarPastPlayIsRefusedAsItIsRead) {
    PlayerData longer = Sound("main");
    longer.gemSaveList.assign(kMaxSavedListItems * 2, GemSave(1, 1));
    WriteRoot("PlayerData.data", longer);
    Load();
    ASSERT_EQ(PlayerDataMgr::g_playerData->QuillmereName, "main");
    CheckPlayerDate(*PlayerDataMgr::g_playerData, tables_, {});
    EXPECT_EQ(PlayerDataMgr::g_playerData->gemSaveList.size(), kMaxSavedListItems);

    PlayerData far = Sound("main");
    far.LotteryHasRewardList.assign(SerializHelp::kMaxReadArrayElements + 1, 3);
    ExpectTheBackupLoads(far, "past the reader's bound of 65536");
}

}  // namespace
}  // namespace save::test
