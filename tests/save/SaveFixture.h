// Shared fixture of the save tests: a scratch save folder, captured log lines and small tables.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/log/Log.h"
#include "engine/serial/Serial.h"
#include "save/PlayerDataMgr.h"
#include "save/SaveFileByThread.h"

namespace save::test {

// A few rows for every table the new save and the repair read.
class SmallTables : public SaveTables {
public:
    // ChapterMap reads this on each call, so a test that assigns tables_.maxStar changes the limit
    // for later lookups of the rows 0 to 3.
    std::int32_t maxStar = 1000;
    // Returned for every index, so one assignment in a test changes the classroom limit everywhere
    // at once.
    std::int32_t classroomMax = 8;

    std::optional<ChapterMapRow> ChapterMap(int index) const override {
        // Rows exist for indexes 0 to 3. Index 2, for example, gives 3000, 6 and the current
        // maxStar; -1 and 4 give no row.
        if (index < 0 || index > 3) return {};
        return ChapterMapRow{BigInteger(1000 * (index + 1)), 2 * (index + 1), maxStar};
    }
    // The ids have gaps (10001 is absent), so a caller cannot treat them as one consecutive run.
    std::vector<std::int32_t> WizardGuideIds() const override { return {10000, 10002, 10005, 10006, 10009}; }
    std::optional<ClassRoomStageRow> ClassRoomStage(int chapter, int index) const override {
        // The two lists run in parallel. The third id, 99999, is the one that HasMagicianRow
        // rejects at every star, so this row also offers an id without a matching row.
        if (index == 0) return ClassRoomStageRow{{10005, 10006, 99999}, {30.f, 12.5f, 1.f}};
        return {};
    }
    std::optional<std::int32_t> ClassRoomUnlockRoomAddStart(int chapter, int id) const override {
        return id == 1 ? std::optional<std::int32_t>(3) : std::nullopt;
    }
    std::optional<std::int32_t> LiveRoomBase2UnlockStars(int id) const override { return 7; }
    std::optional<BigInteger> VendingFirstIncome(int chapter) const override {
        // Scaled by the chapter, so that values of different chapters can be told apart: chapter 2
        // gives 30.
        return BigInteger(15 * chapter);
    }
    std::vector<AchievementRow> Achievements() const override { return {{1, {10}}, {3, {2, 5}}, {20, {}}}; }
    int ClassRoomStudyTimeCount(int chapter) const override { return 4; }
    int ShopsCount(int chapter) const override { return 3; }

    std::optional<std::int32_t> ClassRoomMaxCount(int index) const override { return classroomMax; }
    // Index 3 has a row whose limit is 0. That differs from an empty optional, so callers have to
    // tell a limit of zero from a missing row.
    std::optional<std::int32_t> LiveRoomMaxCount(int index) const override { return index == 3 ? 0 : 3; }
    std::optional<std::int32_t> ClassRoomStudyTimeMaxLev(int chapter, int id) const override {
        // Ids 1 to 10 have a row and give 16; 0 and 11 fall just outside.
        if (id < 1 || id > 10) return {};
        return 16;
    }
    std::optional<std::int32_t> ClassRoomSeatMax(int chapter, int index) const override { return 6; }
    std::optional<SeatsAndPropsRow> LiveRoomBase(int chapter, int index) const override {
        if (index < 0 || index > 2) return {};
        return SeatsAndPropsRow{9, {101, 102, 103}};
    }
    std::optional<std::int32_t> LiveRoomDressMaxLevel(int chapter, int id) const override { return 5; }
    std::optional<SeatsAndPropsRow> CanTingBase(int chapter, int index) const override {
        if (index != 0) return {};
        return SeatsAndPropsRow{4, {1001, 1002}};
    }
    std::optional<std::int32_t> CanTingPropsMaxLevel(int chapter, int id) const override { return 8; }
    std::optional<std::int32_t> TeacherMaxLevel(int chapter, int index) const override { return 20; }
    std::optional<AdcancerUpMsgRow> AdcancerUpMsg(int chapter, int index) const override {
        if (index < 0 || index > 1) return {};
        return AdcancerUpMsgRow{30, 25, 5};
    }
    std::optional<std::int32_t> VendingPropMaxLevel(int chapter, int id) const override { return 12; }
    std::optional<std::int32_t> CashCheckMaxLev(int chapter, int index) const override { return 50; }
    std::optional<std::int32_t> ChangeClothMaxLev(int chapter, int index) const override { return 50; }
    std::optional<std::int32_t> LibrarySeatMax(int index) const override { return 10; }
    std::optional<ShopServiceRow> ShopService(int chapter, int id) const override {
        return ShopServiceRow{15, 20};
    }
    std::optional<ShopServiceRow> SpecShopService(int chapter, int id) const override {
        return ShopServiceRow{15, 20};
    }
    std::optional<std::int32_t> ShopPropMaxLevel(int chapter, int id) const override { return 10; }
    std::optional<std::int32_t> SpecShopPropMaxLevel(int chapter, int id) const override { return 10; }
    std::optional<int> InstituteOfPhilosophyCount(int chapter) const override { return 6; }
    std::optional<int> MagicTreeCount() const override { return 10; }
    std::optional<int> FountainCount() const override { return 10; }
    std::optional<std::int32_t> GemMaxLevel(int id) const override { return 10; }
    std::optional<std::int32_t> WeaponMaxLevel(int id) const override { return 15; }
    std::vector<TechTreeFruitRow> TechTreeFruits() const override { return {{1, 5}, {2, 3}}; }
    // Stars 0 to 5 count as present for every id but 99999; star 6 is a miss for any id.
    bool HasMagicianRow(int id, int star) const override { return id != 99999 && star >= 0 && star <= 5; }
};

// Runs each write job at once on the posting thread, so that a test sees its files and log lines in order.
class InlineJobRunner final : public JobRunner {
public:
    // The job has finished when Post returns, and an exception it throws reaches the poster. A job
    // that posts another one runs it nested, before its own remaining steps.
    void Post(std::function<void()> job) override { job(); }
    // Nothing is ever held back, so there is nothing to wait for.
    void Drain() override {}
};

// A fresh save folder and access point for each test.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::SetConsole(false);
        // The process id keeps test processes that run side by side apart, and the counter does so
        // for tests within one process: process 4711 uses qm_save_4711_0, then qm_save_4711_1.
        dir_ = std::filesystem::temp_directory_path() /
               ("qm_save_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        // A process id can come round again, so a folder of an earlier run may still be there. A
        // missing folder is no error for remove_all.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        PlayerDataMgr::Reset();
        PlayerDataMgr::Configure(SaveFolder(dir_), "1.2.4");
        // The access point keeps state beyond one test, while tables_ and inline_ belong to this
        // fixture object. TearDown therefore has to detach both before the object is destroyed.
        PlayerDataMgr::SetTables(&tables_);
        // Reads now_ at the time of each call, so a test moves the clock simply by assigning now_.
        PlayerDataMgr::Hooks().Now = [this] { return now_; };
        PlayerDataMgr::Hooks().SystemLanguage = [] { return std::string("en_US"); };
        SaveFileByThread::SetRunner(&inline_);
    }
    void TearDown() override {
        // Flush comes first, while the runner is still set and the folder exists; the folder is
        // removed last, once nothing more is to be written into it.
        SaveFileByThread::Flush();
        SaveFileByThread::SetRunner(nullptr);
        PlayerDataMgr::Reset();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path Path(std::string_view name) const { return dir_ / name; }
    bool Exists(std::string_view name) const { return std::filesystem::exists(Path(name)); }

    // A new save stamped with the test's version and clock, marked by its school name.
    PlayerData MakeSave(std::string marker, std::string version = "1.2.4") {
        PlayerData p = PlayerData::New(tables_, now_, version, 2);
        p.QuillmereName = std::move(marker);
        return p;
    }
    void Write(std::string_view name, const std::vector<std::uint8_t>& bytes) {
        // Binary mode keeps newline bytes unchanged on every platform, and trunc replaces a longer
        // older file in full.
        std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    template <class T>
    void WriteRoot(std::string_view name, const T& root) {
        Write(name, engine::serial::Serialize(root));
    }
    std::vector<std::uint8_t> Read(std::string_view name) {
        // A missing file cannot be read, so the result is an empty vector, the same as for an
        // empty file. Tests that need the difference use Exists.
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    PlayerData ReadSave(std::string_view name) {
        PlayerData p;
        auto bytes = Read(name);
        // The ASSERT macros cannot be used in a function that returns a value. After a failed read
        // the test is marked as failed but goes on with whatever p then holds.
        EXPECT_TRUE(engine::serial::Deserialize(bytes, p).ok()) << name;
        return p;
    }
    // Runs the start-up load and waits for the writes it queued.
    void Load() {
        PlayerDataMgr mgr;
        mgr.InitPlayerData();
        SaveFileByThread::Flush();
    }

    SmallTables tables_;
    InlineJobRunner inline_;
    // Microseconds, so this is 1,700,000,000 seconds after the Unix epoch. A fixed instant keeps
    // time stamps equal from run to run.
    DateTime now_ = DateTimeFromUnixMicros(1'700'000'000'000'000);
    std::filesystem::path dir_;
    // Shared by all tests of the process, because GoogleTest creates a new fixture object for each
    // test.
    static inline std::atomic<int> counter_{0};
};

}  // namespace save::test
