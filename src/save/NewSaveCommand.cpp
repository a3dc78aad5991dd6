// Writes a new save (or the late-game sample) into a folder, with the configuration tables when a table
// folder is given.
#include "save/NewSaveCommand.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/GameVersion.h"
#include "save/ContentLateGameSave.h"
#include "save/GameSaveTables.h"
#include "save/PlayerDataMgr.h"
#include "save/SaveFileByThread.h"
#include "tables/FolderTableSource.h"
#include "tables/JsonDataLoaderMgr.h"

namespace save {

int NewSaveCommand(const std::vector<std::string>& argsIn) {
    // --late: the late-game sample fitted to the tables (every room of every chapter built) in place of
    // a new school.
    std::vector<std::string> args;
    bool late = false;
    for (const std::string& a : argsIn) (a == "--late" ? late = true : (args.push_back(a), false));
    if (args.size() < 2 || args.size() > 3 || (late && args.size() != 3)) {
        std::fputs("usage: quillmere-tool save new DIR [TABLES] [--late (needs TABLES)]\n", stderr);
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
    PlayerDataMgr::g_playerData = std::make_unique<PlayerData>(
        late ? ContentLateGameSave(PlayerDataMgr::Tables(), PlayerDataMgr::Now())
             : PlayerData::New(PlayerDataMgr::Tables(), PlayerDataMgr::Now(), core::kGameVersion,
                               PlayerDataMgr::GetDefauleLaugaueIndex()));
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
