// Loading every table: the order, one bundle at a time, and a failing table that stops the load.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>

#include "TableTestSupport.h"
#include "tables/FolderTableSource.h"
#include "tables/JsonDataLoaderMgr.h"
#include "tables/LocalJsonDataLoader.h"
#include "tables/TableCache.h"
#include "tables/TableFamilies.h"

namespace {

using tabletest::TablesTest;

// Checks that the tables load in one fixed order, with one bundle open at a time, and that the
// first table to fail ends the load. The tests write tables into scratch folders, load them
// through a folder source and then look at the table holders, the log and the calls the source
// recorded. The holders are global, so runs that are to be compared clear them first. Position
// turns an asset name into its index in the load order, and for an unknown name fails the test and
// returns -1. Loads on reader threads are judged against a load of the same folder without them.
int Position(std::string_view asset) {
    const auto& order = tables::LoadOrder();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i]->asset == asset) return static_cast<int>(i);
    ADD_FAILURE() << asset << " is no table";
    return -1;
}

// Records what the loader asks of the bundles.
class RecordingSource : public tables::FolderTableSource {
public:
    using FolderTableSource::FolderTableSource;
    // The call is noted before it is passed on, so a load that fails is in the list too.
    std::optional<std::string> LoadText(const std::string& bundle, const std::string& asset) override {
        calls.push_back("load " + bundle + " " + asset);
        return FolderTableSource::LoadText(bundle, asset);
    }
    void CloseBundle(const std::string& bundle) override {
        calls.push_back("close " + bundle);
        FolderTableSource::CloseBundle(bundle);
    }
    std::vector<std::string> calls;
};

// A folder that the readers of a load may read on any thread, all but the tables starting with a C; it
// records what the readers could not read.
class AnyThreadSource : public RecordingSource {
public:
    AnyThreadSource(const std::filesystem::path& folder, bool anyThread)
        : RecordingSource(folder), m_anyThread(anyThread) {}
    // An empty reader leaves every table to LoadText. The other one captures this, so the source
    // must outlive the threads that use it.
    AnyThreadReader ReaderForAnyThread() override {
        if (!m_anyThread) return {};
        return [this](const std::string& bundle, const std::string& asset,
                      const std::function<void(std::string_view)>& use) {
            // Each call opens its own stream, so readers on different threads share no file
            // position.
            std::ifstream in(PathOf(asset), std::ios::binary);
            if (!in || asset[0] == 'C') {
                // Several readers may be refused at once, and std::set does not stand concurrent
                // inserts. The entry has the same form as those in calls, so the two can be
                // compared as strings.
                std::lock_guard lock(m_mutex);
                refused.insert("load " + bundle + " " + asset);
                return false;
            }
            // The text lives only until this call returns; use receives a view of it and must be
            // done with it by then.
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            use(text);
            return true;
        };
    }
    // The test reads this without the lock, after the load has returned.
    std::set<std::string> refused;

private:
    bool m_anyThread;
    // Guards refused alone. The inherited calls has no lock and relies on LoadText and CloseBundle
    // being called from one thread.
    std::mutex m_mutex;
};

}  // namespace

TEST(TableList, HoldsEveryTableOfEveryFamily) {
    // Agrees with the shapes below: 37 x 4 + 12 x 3 + 5 x 3 + 5 x 2 + 2 x 2 + 35 = 248 tables in
    // 96 families. A new table changes this number and one of the shape counts.
    EXPECT_EQ(tables::AllTables().size(), 248u);
    std::map<std::string_view, std::set<int>> families;
    for (const tables::TableAsset& t : tables::AllTables()) families[t.family].insert(t.chapter);
    EXPECT_EQ(families.size(), 96u);
    std::map<std::string, int> shapes;
    for (const auto& [family, chapters] : families) {
        std::string shape;
        // The set yields its chapters in ascending order, so a family with chapters 2, 3 and 4
        // becomes "234" in whatever order they are listed. Families without chapters have the
        // shape "0".
        for (int c : chapters) shape += std::to_string(c);
        ++shapes[shape];
    }
    EXPECT_EQ(shapes["1234"], 37);
    EXPECT_EQ(shapes["123"], 12);
    EXPECT_EQ(shapes["234"], 5);
    EXPECT_EQ(shapes["23"], 5);
    EXPECT_EQ(shapes["34"], 2);
    EXPECT_EQ(shapes["0"], 35);
    EXPECT_EQ(tables::BundleName("ClassRoomSeat_3_Data"), "classroomseat_3_data");
}

TEST(TableList, LoadsInOrdinalOrderOfTheUpperCasedNames) {
    EXPECT_LT(Position("CanTingPropsData_1_Data"), Position("CanTingProps_1_Data"));  // "D" before "_"
    EXPECT_LT(Position("TechTreeFruitPos_Data"), Position("TechTreeFruit_Data"));
    EXPECT_LT(Position("LotteryGem_3_Data"), Position("Lottery_3_Data"));
    EXPECT_LT(Position("ShopServiceData_2_Data"), Position("Shops_2_Data"));
    // Upper-casing puts the names with a small w among the W names; by their raw character codes
    // they would come after every capital Z.
    EXPECT_EQ(Position("weaponAttribute_Data"), Position("VendingPropsUnlock_4_Data") + 1);
    EXPECT_EQ(Position("WishHouse_1_Data"), Position("weaponWarehouse_Data") + 1);
    EXPECT_EQ(Position("Achievement_Data"), 0);
    // By the rule the monster tables sort after the W names, so the last table is Zerivizi6_4_Data.
    EXPECT_EQ(Position("WizardGuide_Data") + 1, Position("Zerivizi1_1_Data"));
    EXPECT_EQ(tables::LoadOrder().back()->asset, "Zerivizi6_4_Data");
    // The pairs above pin single places; this holds the whole list to the rule.
    std::vector<std::string> upper;
    for (const auto* t : tables::LoadOrder()) upper.push_back(tables::UpperCase(t->asset));
    EXPECT_TRUE(std::is_sorted(upper.begin(), upper.end()));
}

TEST_F(TablesTest, LoadsEveryTableOneBundleAtATime) {
    tabletest::ScratchDir dir;
    // Tables that keep the rules: the load is checked after the last table is in.
    dir.WriteShippedTables();
    // One known row replaces the shipped ones, so the length and the third price can be checked
    // exactly. It goes in after WriteShippedTables, which would otherwise overwrite it.
    dir.Write("ClassRoomSeat_2_Data.json",
              R"([{"ClassRoomID": 1, "MaxSitCount": 4, "UnlockCost": [10, 20, 30]}])");
    // The test keeps its own pointer so that it can read the recorded calls after the load.
    auto source = std::make_shared<RecordingSource>(dir.path());
    tables::SetTextSource(source);

    EXPECT_FALSE(JsonDataLoaderMgr::Instance().LoadGameData());
    EXPECT_EQ(ClassRoomSeat_2_Data::ArrayLenth, 1);
    EXPECT_EQ(ClassRoomSeat_2_Data::DataArray[0].UnlockCost->at(2), 30);
    EXPECT_GT(AppConst_Data::DataArray.OfflineTime, 0);
    EXPECT_EQ(source->MaxOpenBundles(), 1u);
    EXPECT_TRUE(source->OpenBundles().empty());
    // One load and one close for each of the 248 tables. The first entries show that a bundle is
    // closed before the next is asked for.
    ASSERT_EQ(source->calls.size(), 2u * 248u);
    EXPECT_EQ(source->calls[0], "load achievement_data Achievement_Data");
    EXPECT_EQ(source->calls[1], "close achievement_data");
    EXPECT_EQ(source->calls[2], "load adcancerupmsg_1_data AdcancerUpMsg_1_Data");
    EXPECT_EQ(source->calls.back(), "close zerivizi6_4_data");
}

TEST_F(TablesTest, ABadValueStopsTheLoadAndNamesTableRowColumnAndValue) {
    tabletest::ScratchDir dir;
    dir.WriteEmptyTables();
    dir.Write("Achievement_Data.json", R"([{"ID": 1}, {"ID": 2}])");
    dir.Write("ClassRoomStudyTime_2_Data.json",
              R"([{"ClassRoomID": 1, "StudyTime": 12.5},
                  {"ClassRoomID": 2, "StudyTime": 12.1234567}])");
    // A valid row in the table that follows the bad one in the load order: if it were filled, the
    // load would have run on past the failure.
    dir.Write("ClassRoomStudyTime_3_Data.json", R"([{"ClassRoomID": 1}])");
    tables::SetTextSource(std::make_shared<tables::FolderTableSource>(dir.path()));
    tabletest::LogCapture log;

    auto error = JsonDataLoaderMgr::Instance().LoadGameData();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->table, "ClassRoomStudyTime_2_Data");
    EXPECT_EQ(error->row, 1);
    EXPECT_EQ(error->column, "StudyTime");
    EXPECT_EQ(error->value, "12.1234567");
    EXPECT_EQ(error->line, 2);
    EXPECT_EQ(Achievement_Data::ArrayLenth, 2);           // loaded before the failure: kept
    EXPECT_EQ(ClassRoomStudyTime_2_Data::ArrayLenth, 0);  // the failing table fills nothing
    EXPECT_EQ(ClassRoomStudyTime_3_Data::ArrayLenth, 0);  // after it: not read
    ASSERT_FALSE(log.Errors().empty());
    // The error handed back and the last one logged must tell the same story, word for word.
    EXPECT_EQ(log.Errors().back(), "配置表加载失败: " + error->ToString());
}

TEST_F(TablesTest, AMissingTableStopsTheLoad) {
    tabletest::ScratchDir dir;
    dir.WriteEmptyTables();
    std::filesystem::remove(dir.path() / "GemBase_Data.json");
    auto source = std::make_shared<tables::FolderTableSource>(dir.path());
    tables::SetTextSource(source);
    tabletest::LogCapture log;
    auto error = JsonDataLoaderMgr::Instance().LoadGameData();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->table, "GemBase_Data");
    EXPECT_TRUE(log.HasError("加载:gembase_data:GemBase_Data错误！！"));
    // A failed load must not leave its bundle open.
    EXPECT_TRUE(source->OpenBundles().empty());
}

// Tables read on several threads end as tables read in turn: the same rows, the same first failure with
// the tables before it kept and none after it, and the same rule problems in the same order.
TEST_F(TablesTest, TablesReadOnThreadsEqualTablesReadInTurn) {
    // With `anyThread` the readers read the files themselves, except the tables whose names start with a
    // C and the missing ones: those are left to the loading thread, which asks the source for them.
    auto load = [](const std::filesystem::path& folder, int threads, bool anyThread = false) {
        // Source and loader are new for each run, so calls and refused hold this run alone; the
        // table holders are not, and the caller clears them.
        AnyThreadSource source(folder, anyThread);
        LocalJsonDataLoader loader;
        loader.readThreads = threads;
        auto error = loader.LoadInAssetBundle(source);
        // A table the readers managed to read must not be asked of the source again. The check
        // runs one way only: a refused table may never be asked for, as when an earlier one has
        // stopped the load.
        if (anyThread && threads > 0)
            for (const std::string& call : source.calls)
                if (call.rfind("load ", 0) == 0)
                    EXPECT_TRUE(source.refused.count(call))
                        << call << ": the readers read it, yet it was asked";
        return error ? error->ToString() : std::string("loaded");
    };
    tabletest::ScratchDir shipped;
    shipped.WriteShippedTables();
    tabletest::ScratchDir broken;
    broken.WriteShippedTables();
    // Text in a float column. The name starts with a C, so with anyThread this failure comes up on
    // the loading thread.
    broken.Write("ClassRoomStudyTime_2_Data.json", R"([{"ClassRoomID": 1, "StudyTime": "slow"}])");
    std::filesystem::remove(broken.path() / "GemBase_Data.json");  // after the bad table: never reached
    tabletest::ScratchDir missing;
    missing.WriteShippedTables();
    // Here the missing table comes first in the load order and the unreadable one later. A reader
    // thread may reach WishHouse_1_Data sooner, yet the error has to name GemBase_Data.
    std::filesystem::remove(missing.path() / "GemBase_Data.json");
    missing.Write("WishHouse_1_Data.json", "[{");  // after the missing table
    tabletest::ScratchDir refused;  // read whole, but two tables break their rules: both reported, in order
    refused.WriteShippedTables();
    refused.Write("CanTingBase_2_Data.json", "[]");
    refused.Write("CanTingBase_3_Data.json", "[]");
    for (const auto* folder : {&shipped, &broken, &missing, &refused}) {
        SCOPED_TRACE(folder->path().string());
        // A failed load keeps the tables before the failure, so rows left from the last folder
        // would spoil the snapshot.
        tables::ClearAllTables();
        const std::string inTurn = load(folder->path(), 0);
        const auto inTurnRows = tabletest::Snapshot();
        // Four runs for each folder: one or four threads, each with and without a reader that
        // works on any thread.
        for (int threads : {1, 4})
            for (bool anyThread : {false, true}) {
                tables::ClearAllTables();
                EXPECT_EQ(load(folder->path(), threads, anyThread), inTurn)
                    << threads << " threads " << anyThread;
                EXPECT_TRUE(tabletest::Snapshot() == inTurnRows) << threads << " threads " << anyThread;
            }
    }
    // Equal results could still be equally wrong, so the outcome of each folder is now checked on
    // its own.
    EXPECT_EQ(load(shipped.path(), 4), "loaded");
    EXPECT_GT(ClassRoomBasic_DataBase::GetArrayLenth(1), 0);
    EXPECT_NE(load(broken.path(), 4).find("ClassRoomStudyTime_2_Data"), std::string::npos);
    EXPECT_NE(load(missing.path(), 4).find("GemBase_Data"), std::string::npos);
    const std::string twoProblems = load(refused.path(), 4);
    EXPECT_NE(twoProblems.find("CanTingBase_2_Data"), std::string::npos) << twoProblems;
    // The message spells out the first problem and only counts the rest: two broken tables give
    // one named and "1 more".
    EXPECT_NE(twoProblems.find("and 1 more problem"), std::string::npos) << twoProblems;
}

TEST_F(TablesTest, EditorModeReadsLooseTextFiles) {
    tabletest::ScratchDir dir;
    std::filesystem::path games = dir.path() / "Assets/AssetBundleRes/JsonDatas/GameDatas";
    std::filesystem::create_directories(games);
    for (const tables::TableAsset& t : tables::AllTables())
        std::filesystem::copy_file(tabletest::ScratchDir::ShippedTable(t.asset),
                                   games / (std::string(t.asset) + ".txt"));
    // Replaces the copied file. The unnamed stream is destroyed at the end of the statement, which
    // flushes it before the load reads it.
    std::ofstream(games / "GemBase_Data.txt") << R"([{"ID": 3, "maxLevel": 9}])";
    LocalJsonDataLoader loader;
    EXPECT_FALSE(loader.LoadInEditor(dir.path()));
    // Looked up by ID: the table's only row has ID 3 but stands at position 0.
    EXPECT_EQ(GemBase_DataBase::GetPropertyByID(3)->maxLevel, 9);
    // filePath is left at the last file read, which is the last table of the load order.
    EXPECT_EQ(loader.filePath, (games / "Zerivizi6_4_Data.txt").string());
}

TEST_F(TablesTest, TheDownloadRoutineIsInertAndLogsAFailedRequest) {
    tabletest::LogCapture log;
    JsonDataLoaderMgr mgr;
    std::string asked;
    mgr.downloadAddress = "file:///tmp/tables";
    // The variant holds a list of strings or an error text. Returning a std::string picks the
    // error side, so no network is needed.
    mgr.fetch = [&](const std::string& address) -> std::variant<std::vector<std::string>, std::string> {
        asked = address;
        return std::string("404");
    };
    mgr.DownLoadJsonData();
    EXPECT_EQ(asked, "file:///tmp/tables");
    EXPECT_TRUE(log.HasError("下载JsonAB包出错:404"));
    JsonDataLoaderMgr defaults;
    EXPECT_EQ(defaults.downloadAddress, "file:///D:");
}
