// The shipped tables and language files load with the game's own loaders and pass its content rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tables/FolderTableSource.h"
#include "tables/JsonDataLoaderMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableCheck.h"
#include "tables/TableRegistry.h"
#include "tables/TableSource.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(QM_SOURCE_DIR) / "content";
const char* const kCodes[] = {"CN", "EN", "TEN",  "DE",  "JP",  "KR", "FR", "RU",
                              "ES", "PT", "Thai", "Itl", "IND", "ID", "Vi"};

TEST(ShippedContent, EveryTableLoadsAndKeepsTheRulesAgainstEveryLanguage) {
    tables::SetTextSource(std::make_shared<tables::FolderTableSource>(kContent / "tables"));
    auto error = JsonDataLoaderMgr::Instance().LoadGameData();
    ASSERT_FALSE(error.has_value()) << error->ToString();

    // Each language is loaded in turn and kept, so the text keys are checked against all of them.
    std::vector<LanguageData> languages;
    tables::SetTextSource(std::make_shared<tables::FolderTableSource>(kContent / "languages"));
    for (const char* code : kCodes) {
        auto failure = LanguageMgr::LoadLanguageInAssetBundle(code);
        ASSERT_FALSE(failure.has_value()) << code << ": " << *failure;
        languages.push_back(LanguageMgr::_languageData);
        EXPECT_NE(LanguageMgr::GetTranstion(58, 1), LanguageMgr::kError) << code;
    }
    tables::TableCheck check;
    for (size_t i = 0; i < languages.size(); ++i) check.languages.emplace_back(kCodes[i], &languages[i]);
    for (const tables::TableAsset& asset : tables::AllTables()) {
        check.table = std::string(asset.asset);
        asset.check(check);
    }
    check.table.clear();
    tables::CheckAcrossTables(check);
    for (const auto& problem : check.problems) ADD_FAILURE() << problem.ToString();
    tables::SetTextSource(nullptr);
}

}  // namespace
