// Loads the shipped tables (content/tables) once for a test suite that checks figures against them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tables/FolderTableSource.h"
#include "tables/JsonDataLoaderMgr.h"

namespace save::test {

inline void LoadShippedTables() {
    const auto folder = std::filesystem::path(QM_SOURCE_DIR) / "content" / "tables";
    tables::SetTextSource(std::make_shared<tables::FolderTableSource>(folder));
    auto error = JsonDataLoaderMgr::Instance().LoadGameData();
    tables::SetTextSource(nullptr);
    ASSERT_FALSE(error.has_value()) << error->ToString();
}

}  // namespace save::test
