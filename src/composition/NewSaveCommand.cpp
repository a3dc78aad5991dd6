// Writes a new save (or the late-game sample) into a folder, with the configuration tables when a table
// folder is given.
#include "composition/NewSaveCommand.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "composition/ContentLateGameSave.h"
#include "core/GameVersion.h"
#include "save/GameSaveTables.h"
#include "save/PlayerDataMgr.h"
#include "save/SaveFileByThread.h"
#include "tables/FolderTableSource.h"
#include "tables/JsonDataLoaderMgr.h"

namespace save {

int NewSaveCommand(const std::vector<std::string>& argsIn) {
    // --late: the late-game sample fitted to the tables (every room of every chapter built) in place of
    // a new school.
    // --past-opening [--chapter N]: a new school whose openings up to chapter N (1 unless given) are done.
    std::vector<std::string> args;
    bool late = false, pastOpening = false;
    int chapter = 0;
    bool badChapter = false;
    for (size_t i = 0; i < argsIn.size(); ++i) {
        const std::string& a = argsIn[i];
        if (a == "--late") {
            late = true;
        } else if (a == "--past-opening") {
            pastOpening = true;
        } else if (a == "--chapter") {
            const std::string n = i + 1 < argsIn.size() ? argsIn[++i] : "";
            chapter = n.size() == 1 && n[0] >= '1' && n[0] <= '4' ? n[0] - '0' : 0;
            badChapter = chapter == 0;
        } else {
            args.push_back(a);
        }
    }
    if (args.size() < 2 || args.size() > 3 || (late && args.size() != 3) || (late && pastOpening) ||
        badChapter || (chapter && !pastOpening) || (pastOpening && args.size() != 3)) {
        std::fputs(
            "usage: quillmere-tool save new DIR [TABLES] [--late | --past-opening [--chapter 1-4]] "
            "(the flags need TABLES)\n",
            stderr);
        return 2;
    }
    const std::filesystem::path dir = args[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "save new: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    static GameSaveTables gameTables;
    if (args.size() == 3) {
        tables::SetTextSource(std::make_shared<tables::FolderTableSource>(args[2]));
        if (auto error = JsonDataLoaderMgr::Instance().LoadGameData()) {
            std::fprintf(stderr, "save new: the tables in %s do not load\n", args[2].c_str());
            return 1;
        }
        PlayerDataMgr::SetTables(&gameTables);
    }
    PlayerDataMgr::Configure(SaveFolder(dir), core::kGameVersion);
    PlayerDataMgr::LinkTables();  // a row of "the current chapter" is the save's, as in the game
    PlayerDataMgr::g_playerData = std::make_unique<PlayerData>(
        late ? ContentLateGameSave(PlayerDataMgr::Tables(), PlayerDataMgr::Now())
             : PlayerData::New(PlayerDataMgr::Tables(), PlayerDataMgr::Now(), core::kGameVersion,
                               PlayerDataMgr::GetDefauleLaugaueIndex()));
    if (late) FitLateGameEconomy();
    if (late && LateGameHook && !LateGameHook()) {
        std::fputs("save new: the late sample cannot be completed\n", stderr);
        return 1;
    }
    // The sample is built whole, never entering chapter 2 as a player does, so its avatars are unlocked here.
    if (late) PlayerDataMgr::RebuildAvatarRecords();
    if (pastOpening && (!PastOpeningHook || !PastOpeningHook(chapter ? chapter : 1))) {
        std::fputs("save new: the openings cannot be passed\n", stderr);
        return 1;
    }
    PlayerDataMgr::SaveData();
    SaveFileByThread::Flush();
    const auto path = PlayerDataMgr::Folder().GetSaveFilePath(kPlayerDataFile);
    if (!std::filesystem::exists(path)) {
        std::fprintf(stderr, "save new: %s was not written\n", path.c_str());
        return 1;
    }
    std::printf("%s\n", path.c_str());
    return 0;
}

}  // namespace save
