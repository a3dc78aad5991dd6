// The access point's set-up, the start-up load with its fall-backs, the save operations and the version
// stamp.
#include <charconv>
#include <system_error>
#include <type_traits>
#include <utility>

#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "engine/platform/SystemInfo.h"
#include "save/LoadChecks.h"
#include "save/PlayerDataMgr.h"
#include "save/SerializHelp.h"
#include "tables/GameLink.h"

namespace save {

// Owns the whole player save. It is null until InitPlayerData has run and again after Reset, so
// the save operations test it first. Look-ups such as GetHaveWizardGuide hand out pointers into
// this object, and those die when it is replaced or reset.
std::unique_ptr<PlayerData> PlayerDataMgr::g_playerData;
// Kept in a file of its own, so losing it costs only this part and leaves the player save as
// loaded.
std::unique_ptr<PlayerSubData> PlayerDataMgr::g_playerSubData;

namespace {

// Everything set from outside lives in this one object, which lets Reset drop it all with a single
// assignment.
struct State {
    SaveFolder folder;
    std::string appVersion;
    // Not owned: whoever calls SetTables keeps the tables alive. Null selects the default-built
    // tables.
    const SaveTables* tables = nullptr;
    PlayerDataHooks hooks;
};

// A function-local static is built on first use, so static objects elsewhere may call Configure or
// Hooks without depending on initialisation order.
State& state() {
    static State s;
    return s;
}

// Gives Tables() something to refer to before SetTables is called, so callers never have to test
// for null.
const SaveTables& fallbackTables() {
    static const SaveTables t;
    return t;
}

// A file of the chain that did not read is copied aside before any later write can replace it.
// "<name>.corrupt" is the newest copy, "<name>.corrupt.1" the one before it, and so on; the oldest goes.
void keepDamaged(const std::filesystem::path& file) {
    // Appends to the whole file name, extension included: copy 0 ends in ".corrupt", copy 2 in
    // ".corrupt.2".
    auto copyName = [&](int n) {
        auto p = file;
        p += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
        return p;
    };
    // Keeping copies is best effort: file errors land here instead of throwing, so a failed copy
    // cannot stop the load. Only the final copy_file result is reported.
    std::error_code ec;
    std::vector<std::uint8_t> bytes, kept;
    std::string error;
    // The same damaged file met again (a leftover temporary file at the next start) is kept once.
    if (ReadFileBytes(file, bytes, error) && ReadFileBytes(copyName(0), kept, error) && bytes == kept) return;
    // The oldest copy goes first to free the last name. The loop then runs from high to low,
    // because renaming upwards from 0 would overwrite copies not yet moved. With three kept
    // copies, 2 is removed, 1 becomes 2 and 0 becomes 1.
    std::filesystem::remove(copyName(kKeptDamagedCopies - 1), ec);
    for (int n = kKeptDamagedCopies - 2; n >= 0; --n)
        if (std::filesystem::exists(copyName(n), ec))
            std::filesystem::rename(copyName(n), copyName(n + 1), ec);
    // Copied rather than renamed: the damaged file stays where it is until a save replaces it.
    // Overwriting matters only when copy 0 could not be moved away above.
    std::filesystem::copy_file(file, copyName(0), std::filesystem::copy_options::overwrite_existing, ec);
    if (ec)
        engine::log::Error("保存损坏存档副本失败:{0}", ec.message());
    else
        engine::log::Error("无法读取的存档已另存为{0}", copyName(0).filename().string());
}

// The first player save of the chain that read whole but failed the sense checks: what is loaded, salvaged,
// when no copy is sound.
std::unique_ptr<PlayerData>& unsoundCopy() {
    // Filled by readRoot and emptied by InitPlayerData, so it holds something only while a load is
    // running.
    static std::unique_ptr<PlayerData> copy;
    return copy;
}

// Reads one file of the chain and returns null for anything that should send the caller to the
// next one. Callers test exists first: a missing file would otherwise be treated as damaged and
// push the older kept copies along.
template <class T>
std::unique_ptr<T> readRoot(std::string_view fileName) {
    bool ok = false;
    const auto path = PlayerDataMgr::Folder().GetSaveFilePath(fileName);
    auto value = SerializHelp::DeserializeFileToObjWhitoutEncrypt<T>(path, ok);
    if (!ok || !value) {
        keepDamaged(path);
        return nullptr;
    }
    // The sense checks take a PlayerData, so this branch is compiled for that root only; the sub
    // save just has to read.
    if constexpr (std::is_same_v<T, PlayerData>) {
        // A save no play can make is as damaged as one that does not read: the next copy is tried.
        const auto problems = FindLoadProblems(*value, PlayerDataMgr::Tables(), PlayerDataMgr::Now());
        if (!problems.empty()) {
            for (const std::string& p : problems) engine::log::Error("存档{0}内容有误:{1}", fileName, p);
            keepDamaged(path);
            // Only the first unsound copy is held, so the order in which InitPlayerData tries the
            // files is also the order of preference for salvage. The value is moved out here and
            // must not be used afterwards.
            if (!unsoundCopy()) unsoundCopy() = std::make_unique<T>(std::move(*value));
            return nullptr;
        }
    }
    return std::make_unique<T>(std::move(*value));
}

// A failed query counts as absent instead of throwing, so the chain simply moves on.
bool exists(std::string_view fileName) {
    std::error_code ec;
    return std::filesystem::exists(PlayerDataMgr::Folder().GetSaveFilePath(fileName), ec);
}

// Returns a bare file name, because exists and readRoot put the save folder in front themselves.
std::string tempName(std::string_view fileName) {
    return SaveFolder::TempPathFor(std::filesystem::path(fileName)).filename().string();
}

// The backup, temporary twin first.
std::unique_ptr<PlayerData> readBackup() {
    // A temporary backup that fails does not end the search; control falls through to the finished
    // backup below.
    if (exists(tempName(kPlayerBackUpDataFile))) {
        if (auto p = readRoot<PlayerData>(tempName(kPlayerBackUpDataFile))) {
            engine::log::Error("加载临时备份存档成功");
            return p;
        }
    }
    if (exists(kPlayerBackUpDataFile)) {
        if (auto p = readRoot<PlayerData>(kPlayerBackUpDataFile)) {
            engine::log::Error("加载备份存档成功");
            return p;
        }
    }
    return nullptr;
}

}  // namespace

// Has to run before InitPlayerData: every save path comes from the folder, and the version decides
// whether the loaded save is stamped anew.
void PlayerDataMgr::Configure(SaveFolder folder, std::string appVersion) {
    state().folder = std::move(folder);
    state().appVersion = std::move(appVersion);
}
// Stores the pointer only. Passing null goes back to the default tables.
void PlayerDataMgr::SetTables(const SaveTables* tables) {
    state().tables = tables;
}
const SaveTables& PlayerDataMgr::Tables() {
    return state().tables ? *state().tables : fallbackTables();
}
// Returned by reference so that callers can install hooks in place. A hook may be left empty, so
// test it before calling it.
PlayerDataHooks& PlayerDataMgr::Hooks() {
    return state().hooks;
}
const SaveFolder& PlayerDataMgr::Folder() {
    return state().folder;
}
const std::string& PlayerDataMgr::AppVersion() {
    return state().appVersion;
}

// Forgets both saves without writing them, along with folder, version, tables and hooks. Configure
// is needed again before the next load.
void PlayerDataMgr::Reset() {
    g_playerData.reset();
    g_playerSubData.reset();
    state() = State{};
}

// An installed hook replaces the clock for the load checks, new saves and offline stamps alike,
// and its value is returned unchanged.
DateTime PlayerDataMgr::Now() {
    if (auto& now = Hooks().Now) return now();
    return core::TimeHelp::GetNowTime();
}

// A tick is 100 nanoseconds, so one microsecond is 10 ticks and 1,000,000 microseconds add
// 10,000,000. The constant is the tick count at the start of 1970. The result is labelled Local,
// but no time-zone shift is applied.
DateTime DateTimeFromUnixMicros(std::int64_t micros) {
    constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
    return DateTime{kUnixEpochTicks + micros * 10, engine::serial::DateTimeKind::Local};
}

std::int32_t DiffSecondByTwoDateTime(DateTime a, DateTime b, std::int32_t maxSecond) {
    return core::TimeHelp::DiffSecondByTwoDateTime(a, b, maxSecond);
}

// Set when InitPlayerData had to salvage a save, cleared at the start of the next load or by
// TakeSalvagedNotice.
bool& PlayerDataMgr::salvagedNotice() {
    static bool pending = false;
    return pending;
}

// Reads and clears in one step, so a salvage is reported once and a second call returns false.
bool PlayerDataMgr::TakeSalvagedNotice() {
    return std::exchange(salvagedNotice(), false);
}

// Tries the temporary main file, the main file, the temporary backup and the backup, then a
// salvaged copy, and finally starts a new save. On return both save objects exist whichever path
// was taken.
void PlayerDataMgr::InitPlayerData() {
    LinkTables();
    salvagedNotice() = false;
    // Must be cleared before the chain: the steps below run only while this is null, so a save
    // left from an earlier load would keep the main file from being read.
    g_playerData.reset();
    g_playerSubData.reset();
    const std::string tempMain = tempName(kPlayerDataFile);
    bool readMainOrBackup = false;
    if (exists(tempMain)) {
        g_playerData = readRoot<PlayerData>(tempMain);
        if (g_playerData)
            engine::log::Error("加载临时主存档成功");
        else
            engine::log::Error("加载临时主存档失败");
    }
    if (!g_playerData) {
        if (exists(kPlayerDataFile)) {
            engine::log::Info("找到玩家存档位置");
            g_playerData = readRoot<PlayerData>(kPlayerDataFile);
            if (!g_playerData) {
                engine::log::Error("读取玩家数据失败,尝试加载备份存档");
                g_playerData = readBackup();
                if (!g_playerData) engine::log::Error("读取玩家备份数据失败");
            }
            // Decides only whether the success line is logged at the end.
            readMainOrBackup = g_playerData != nullptr;
        } else {
            // A missing main file does not yet mean a new player: a backup may still be there.
            g_playerData = readBackup();
            if (!g_playerData) engine::log::Info("没有存档，创建新的玩家数据！");
        }
    }
    if (!g_playerData && unsoundCopy()) {
        // No copy is sound: the best one is played with what cannot be kept taken out, and the player told.
        g_playerData = std::move(unsoundCopy());
        for (const std::string& change : SalvageSave(*g_playerData, Tables(), Now()))
            engine::log::Error("存档修复:{0}", change);
        salvagedNotice() = true;
        // Written at once, so the repair is on disk before play goes on.
        SaveData();
    }
    // A sound copy may have turned up after an unsound one was set aside. Left in place, that
    // stale copy could be salvaged by a later load.
    unsoundCopy().reset();
    // Nothing could be read or salvaged. The new save is built with the running version, so
    // returning early skips a version step that would have nothing to do.
    if (!g_playerData) {
        g_playerData = std::make_unique<PlayerData>(
            PlayerData::New(Tables(), Now(), AppVersion(), GetDefauleLaugaueIndex()));
        g_playerSubData = std::make_unique<PlayerSubData>();
        SaveData();
        return;
    }

    const std::string tempSub = tempName(kPlayerSubDataFile);
    // The assignment sits behind the existence test, so the file is read only if it is there. If
    // it fails, the finished sub file is tried, and after that an empty sub save is made and
    // written.
    if (exists(tempSub) && (g_playerSubData = readRoot<PlayerSubData>(tempSub))) {
        engine::log::Error("加载临时Sub存档成功");
    } else if (!(exists(kPlayerSubDataFile) &&
                 (g_playerSubData = readRoot<PlayerSubData>(kPlayerSubDataFile)))) {
        g_playerSubData = std::make_unique<PlayerSubData>();
        SaveSubData();
    }

    // Any difference in the text counts, whether the save comes from an older or a newer version.
    // Saving after the stamp keeps this from repeating at the next start.
    if (g_playerData->gameVersion != AppVersion()) {
        engine::log::Error("处理版本号不一致：存档版本号{0}，当前版本号{1}", g_playerData->gameVersion,
                           AppVersion());
        DiffGameVersion::HandleDiffGameVersion(*g_playerData);
        SaveData();
    }
    if (readMainOrBackup) engine::log::Info("读取玩家存档成功！");
    // The game clock never runs behind a moment the save has already recorded.
    // (Only a save that passed the sense checks, or was salvaged, gets here: its dates are sane.)
    DateTime newest;
    ForEachDateTime(*g_playerData, [&](const DateTime& t) {
        if (t.ticks > newest.ticks) newest = t;
    });
    // A save without any recorded moment leaves the clock's floor alone.
    if (newest.ticks > 0) core::TimeHelp::SetFloor(newest);
}

// The callbacks capture nothing and look at g_playerData on each call, so they stay valid across
// Reset and reloads and answer nullopt while no save is loaded.
void PlayerDataMgr::LinkTables() {
    auto& link = tables::Link();
    link.currentChapter = []() -> std::optional<int> {
        if (!g_playerData) return std::nullopt;
        return g_playerData->curChapterID;
    };
    link.retainOfflinepRatio240 = []() -> std::optional<bool> {
        if (!g_playerData) return std::nullopt;
        return g_playerData->retainOfflinepRatio_240;
    };
    link.languageSetting = []() -> std::optional<int> {
        if (!g_playerData) return std::nullopt;
        return std::get<2>(g_playerData->GameSetting);
    };
}

// Writes the whole save and does nothing before a load. It does not ask IsSaveAllowed; callers
// that may run during the opening have to do that.
void PlayerDataMgr::SaveData() {
    if (!g_playerData) return;
    SerializHelp::SerializeFileWhitoutEncrypt(Folder().GetSaveFilePath(kPlayerDataFile), *g_playerData);
}

// Serialises the state in memory, not the main file, so the backup is as recent as this call.
void PlayerDataMgr::SaveBackUpData() {
    if (!g_playerData) return;
    SerializHelp::SerializeFileWhitoutEncrypt(Folder().GetSaveFilePath(kPlayerBackUpDataFile), *g_playerData);
}

void PlayerDataMgr::SaveSubData() {
    if (!g_playerSubData) return;
    SerializHelp::SerializeFileWhitoutEncrypt(Folder().GetSaveFilePath(kPlayerSubDataFile), *g_playerSubData);
}

// Changes two fields of the file on disk and leaves the rest as it was, unlike SaveData, which
// would store the half-finished opening.
void PlayerDataMgr::SaveThroughOpening() {
    if (!g_playerData) return;
    // The file on disk still holds the school as the opening found it: only what must outlive a restarted
    // opening goes into it.
    bool ok = false;
    const auto path = Folder().GetSaveFilePath(kPlayerDataFile);
    auto onDisk = SerializHelp::DeserializeFileToObjWhitoutEncrypt<PlayerData>(path, ok);
    // Without a readable main file nothing is written; falling back to the save in memory would
    // record the very state being kept out.
    if (!ok || !onDisk) return;
    // Skips the write when both times already match, so repeated calls cost a read only.
    if (onDisk->UserFirstLoginTime == g_playerData->UserFirstLoginTime &&
        onDisk->UserOnlineTime == g_playerData->UserOnlineTime)
        return;
    onDisk->UserFirstLoginTime = g_playerData->UserFirstLoginTime;
    onDisk->UserOnlineTime = g_playerData->UserOnlineTime;
    engine::log::Info("saved through the opening: the first login time, the opening itself restarts");
    SerializHelp::SerializeFileWhitoutEncrypt(path, *onDisk);
}

// Chapter 1 may save from guide step 6 on: 5 is refused, 6 passes. Chapter 2 waits for its opening
// flag, and every other chapter may save at any time.
bool PlayerDataMgr::IsSaveAllowed() {
    switch (GetGameChaperId()) {
        case 1:
            return static_cast<std::int32_t>(GetNowGuidePro()) > 5;
        case 2:
            // Also once the opening can no longer run (tutorial over with the flag unset): such a
            // chapter would otherwise never save again.
            return g_playerData &&
                   (g_playerData->NoviceGuide.Chaper2_BeginGame || GetNowGuidePro() == GuideStep::Guide_Null);
        default:
            return true;
    }
}

// Moves the chapter's offline stamp to now; a chapterID of -1 stands for the current chapter.
void PlayerDataMgr::SetOfflineTime(bool forceSave, std::int32_t chapterID, std::int32_t sceneID) {
    Chapter* c = GetChapter(chapterID);
    if (!c) {
        engine::log::Error("未获取离线收益数据:{0}", chapterID == -1 ? GetGameChaperId() : chapterID);
        return;
    }
    // Read once, so the chapter and all its running adventures get the same moment.
    const DateTime now = Now();
    auto& stamp = c->offlineRevenueSave.LastOfflineTime;
    if (DiffSecondByTwoDateTime(now, stamp, 2147483647) >= 1) {
        const bool getOfflineReven = Hooks().GetOfflineReven ? Hooks().GetOfflineReven() : true;
        const bool isOpenOfflineUI = Hooks().IsOpenOfflineUI ? Hooks().IsOpenOfflineUI() : true;
        // Leaving here keeps the old stamp, so the time since then still counts. An unset hook
        // answers true, so without an IsOpenOfflineUI hook this branch always returns.
        if (!getOfflineReven || isOpenOfflineUI) return;
        stamp = now;
        for (auto& [mapId, adventure] : g_playerData->WizardAdventureSaveDic)
            if (adventure.IsBattleing) adventure.SetOfflineTime(now);
        // The stamps have moved in memory even when the opening forbids the write.
        if (forceSave && IsSaveAllowed()) SaveData();
    } else if (forceSave) {
        // Less than a second has passed: a forced call moves the chapter stamp but touches no
        // adventure and writes nothing.
        stamp = now;
    }
}

// Changes the stamp in memory only; InitPlayerData saves afterwards.
void DiffGameVersion::HandleDiffGameVersion(PlayerData& playerData) {
    GetVersionCode(playerData.gameVersion);
    playerData.gameVersion = PlayerDataMgr::AppVersion();
}

// Drops the dots and reads the rest as one number: "1.2.3" gives 123.
std::int32_t DiffGameVersion::GetVersionCode(std::string_view gameVersion) {
    std::string digits;
    for (char ch : gameVersion)
        if (ch != '.') digits += ch;
    std::int32_t code = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    // from_chars stops at the first character that is no digit, so the end pointer is compared
    // too; otherwise "1.2.3b" would pass as 123. Empty, malformed and overflowing versions all
    // give 100.
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) {
        engine::log::Error("错误的版本号！请检查！！！");
        return 100;
    }
    return code;
}

// The India hook wins over the system language, and a language without an entry, English included,
// ends at 2.
std::int32_t PlayerDataMgr::GetDefauleLaugaueIndex() {
    const auto& h = Hooks();
    if (h.IsIndiaLanguage && h.IsIndiaLanguage()) return 13;
    std::string lang;
    if (h.SystemLanguage) {
        lang = h.SystemLanguage();
    } else {
        lang = engine::platform::GetSystemLanguage().raw;
    }
    // Lowers ASCII letters by hand, so the result does not depend on the C locale.
    for (char& ch : lang)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    // Matches a whole language code, not just leading letters: "de" and "de_DE" match "de", while
    // "deu" does not.
    auto starts = [&](std::string_view p) {
        return lang.size() >= p.size() && lang.compare(0, p.size(), p) == 0 &&
               (lang.size() == p.size() || lang[p.size()] == '_' || lang[p.size()] == '-' ||
                lang[p.size()] == '.');
    };
    // Script or region picks the Chinese variant: "zh-Hant-TW" and "zh_HK" give 3, plain "zh" and
    // "zh_CN" give 1.
    if (starts("zh")) {
        for (std::string_view t : {"hant", "_tw", "-tw", "_hk", "-hk", "_mo", "-mo"})
            if (lang.find(t) != std::string::npos) return 3;
        return 1;
    }
    // "in" is the older code for Indonesian, which some systems still report, so it shares 14 with
    // "id".
    static constexpr std::pair<std::string_view, std::int32_t> kCodes[] = {
        {"de", 4},  {"ja", 5},  {"ko", 6},  {"fr", 7},  {"ru", 8},  {"es", 9},
        {"pt", 10}, {"th", 11}, {"it", 12}, {"id", 14}, {"in", 14}, {"vi", 15},
    };
    for (auto [code, index] : kCodes)
        if (starts(code)) return index;
    return 2;
}

}  // namespace save
