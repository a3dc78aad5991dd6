// `quillmere-tool tables check [DIR] [--lang DIR]`: reads every table of a folder as the game would and
// prints every problem with table, row, column and value; exit 1 when there is any.
#include <cstdio>
#include <filesystem>

#include "Tool.h"
#include "engine/log/Log.h"
#include "tables/TableFolderCheck.h"
#include "tables/TableRegistry.h"

namespace {

constexpr const char* kUsage = "tables check [DIR=content/tables] [--lang DIR]";

int Check(const std::vector<std::string>& args) {
    std::filesystem::path folder = "content/tables";
    std::optional<std::filesystem::path> languageFolder;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--lang" && i + 1 < args.size())
            languageFolder = args[++i];
        else
            folder = args[i];
    }
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "tables check: no folder %s (there is no table content there yet)\n",
                     folder.c_str());
        return 1;
    }
    if (languageFolder && !std::filesystem::is_directory(*languageFolder)) {
        std::fprintf(stderr, "tables check: no language folder %s\n", languageFolder->c_str());
        return 1;
    }
    engine::log::SetConsole(false);  // the loader's own log lines would repeat the problems below
    tables::TableCheck check = tables::CheckFolder(folder, languageFolder);
    for (const tables::LoadError& problem : check.problems) std::printf("%s\n", problem.ToString().c_str());
    if (!check.problems.empty()) {
        std::printf("tables check: %zu problem(s) in %s\n", check.problems.size(), folder.c_str());
        return 1;
    }
    std::printf("tables check: all %zu tables of %s are sound\n", tables::AllTables().size(), folder.c_str());
    return 0;
}

}  // namespace

QM_TOOL_COMMAND("tables", kUsage, [](const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "check") {
        std::fprintf(stderr, "usage: quillmere-tool %s\n", kUsage);
        return 2;
    }
    return Check(args);
});
