// The language: choice by setting, loading, lookup by sheet and row, formatting, and failures.
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "tables/FolderTableSource.h"
#include "tables/LanguageMgr.h"

namespace {

using tables::SystemLanguage;
using tabletest::LogCapture;
using tabletest::TablesTest;

// The language tests read sheets from a fixture folder and steer the choice of language through
// two hooks. InitLanguage turns the setting, or the device language when the setting is 0, into a
// code and loads the text for it; lookups then take a sheet counted from 1 and a row counted from
// 0. The hooks read the members through this, so a test changes m_setting or m_device and calls
// InitLanguage again. Lookups that fail give a fixed error text and a log line, while a failed
// load keeps the sheets already in use.
class LanguageTest : public TablesTest {
protected:
    // The base SetUp runs first, so that the text source and hooks set here are the last ones
    // written.
    void SetUp() override {
        TablesTest::SetUp();
        tables::SetTextSource(std::make_shared<tables::FolderTableSource>(tabletest::FixturePath("lang")));
        tables::Link().languageSetting = [this] { return m_setting; };
        tables::Link().systemLanguage = [this] { return m_device; };
    }
    // Setting 1 means CN, so a test that leaves this alone loads the Chinese sheets.
    std::optional<int> m_setting = 1;
    SystemLanguage m_device = SystemLanguage::English;
};

}  // namespace

TEST_F(LanguageTest, SettingPicksTheLanguageCode) {
    // A known setting wins over the device: 2 gives EN on a Chinese device. The settings 16 and -1
    // give CN even on an English device. Only 0 asks the device, and there Polish ends up as EN.
    struct Case {
        int setting;
        SystemLanguage device;
        const char* code;
    } cases[] = {
        {1, SystemLanguage::English, "CN"},
        {2, SystemLanguage::Chinese, "EN"},
        {3, SystemLanguage::English, "TEN"},
        {11, SystemLanguage::English, "Thai"},
        {12, SystemLanguage::English, "Itl"},
        {13, SystemLanguage::English, "IND"},
        {14, SystemLanguage::English, "ID"},
        {15, SystemLanguage::English, "Vi"},
        {16, SystemLanguage::English, "CN"},
        {-1, SystemLanguage::English, "CN"},
        {0, SystemLanguage::Portuguese, "PT"},
        {0, SystemLanguage::Polish, "EN"},
        {0, SystemLanguage::ChineseSimplified, "CN"},
        {0, SystemLanguage::Icelandic, "IND"},
        {0, SystemLanguage::ChineseTraditional, "TEN"},
    };
    for (const Case& c : cases) {
        m_setting = c.setting;
        m_device = c.device;
        EXPECT_EQ(LanguageMgr::CodeOf(LanguageMgr::GetPlayerLauguage()), c.code) << c.setting;
    }
}

TEST_F(LanguageTest, LoadsTheSheetsOfTheSetLanguage) {
    EXPECT_EQ(LanguageMgr::GetTranstion(1, 0), "多语言错误!");  // nothing loaded yet
    ASSERT_TRUE(LanguageMgr::InitLanguage());
    EXPECT_EQ(LanguageMgr::GetLanguageType(), "CN");
    EXPECT_EQ(LanguageMgr::GetTranstion(1, 0), "魔法学院");
    m_setting = 2;
    ASSERT_TRUE(LanguageMgr::InitLanguage());
    EXPECT_EQ(LanguageMgr::GetLanguageType(), "EN");
    EXPECT_EQ(LanguageMgr::GetTranstion(2, 0), "Second sheet");
    EXPECT_EQ(LanguageMgr::GetLanguageArr(1).size(), 2u);
}

TEST_F(LanguageTest, LookupsAndFormatting) {
    ASSERT_TRUE(LanguageMgr::InitLanguage());
    // Capturing starts after the load, so the count of errors below covers lookups alone.
    LogCapture log;
    EXPECT_EQ(LanguageMgr::GetTranstion(1, 1), "金币 {0}");  // no arguments: braces stay as stored
    EXPECT_EQ(LanguageMgr::GetTranstion(1, 1, 5), "金币 5");
    EXPECT_EQ(LanguageMgr::GetTranstion(1, 2, "a", 2.5), "a 与 2.5");
    // The {0} in the result is literal text that formatting leaves in place; the argument fills a
    // separate slot.
    EXPECT_EQ(LanguageMgr::GetTranstion(1, 3, std::string("x")), "括号 {0} x");
    EXPECT_EQ(LanguageMgr::GetTranstion(1, 4), "");    // null in a sheet
    EXPECT_EQ(LanguageMgr::GetTranstion(1, 5), "12");  // a number, as written
    // A vector address is sheet then row, so {2, 0} is the first row of the second sheet.
    EXPECT_EQ(LanguageMgr::GetTranstion(std::vector<int32_t>{2, 0}), "第二表");
    EXPECT_TRUE(log.Errors().empty());

    // The initializers run in order, so each lookup has logged its line before the checks start,
    // and entry i belongs to log line i. The logged sheet is one less than the sheet asked for:
    // sheet 0 shows as -1 and sheet 3 as 2.
    struct Failure {
        std::string result;
        const char* log;
    } failures[] = {
        {LanguageMgr::GetTranstion(0, 0), "找不到多语言下标：-1:0,或者参数错误,请检查！"},
        {LanguageMgr::GetTranstion(3, 0), "找不到多语言下标：2:0,或者参数错误,请检查！"},
        {LanguageMgr::GetTranstion(1, 8), "找不到多语言下标：0:8,或者参数错误,请检查！"},
        {LanguageMgr::GetTranstion(1, -1), "找不到多语言下标：0:-1,或者参数错误,请检查！"},
        {LanguageMgr::GetTranstion(1, 2, 1),
         "找不到多语言下标：0:2,或者参数错误,请检查！"},  // {1} has no argument
        {LanguageMgr::GetTranstion(1, 6, 1), "找不到多语言下标：0:6,或者参数错误,请检查！"},  // lone "{"
        {LanguageMgr::GetTranstion(1, 7, 1), "找不到多语言下标：0:7,或者参数错误,请检查！"},  // lone "}"
        {LanguageMgr::GetTranstionWith(1, 0, nullptr), "找不到多语言下标：0:0,或者参数错误,请检查！"},
        {LanguageMgr::GetTranstion(std::vector<int32_t>{12}), "多语言数组长度不对"},
        {LanguageMgr::GetTranstion(std::optional<std::vector<int32_t>>{}), "数组为空"},
    };
    // This must stop the test on a mismatch, because the loop indexes the log by the position of
    // the failure.
    ASSERT_EQ(log.Errors().size(), std::size(failures));
    for (size_t i = 0; i < std::size(failures); ++i) {
        EXPECT_EQ(failures[i].result, "多语言错误!") << i;
        EXPECT_EQ(log.Errors()[i], failures[i].log) << i;
    }
}

TEST_F(TablesTest, ElementsThatAreNoSheetTakeNoSlot) {
    // Sheets are packed from the front while the slot count stays at the number of elements. Of
    // four elements two are arrays, so they become sheets 1 and 2, and slots 2 and 3 remain empty.
    ASSERT_FALSE(LanguageMgr::InitLanguagText(R"([7, ["one"], {"x": 1}, ["two", [1, 2]]])"));
    const auto& sheets = LanguageMgr::_languageData.LanguageArray;
    ASSERT_EQ(sheets.size(), 4u);
    EXPECT_EQ(LanguageMgr::GetTranstion(1, 0), "one");
    EXPECT_EQ(LanguageMgr::GetTranstion(2, 0), "two");
    // A nested array in a row is kept as its compact JSON text.
    EXPECT_EQ(LanguageMgr::GetTranstion(2, 1), "[1,2]");
    EXPECT_FALSE(sheets[2].has_value());
    EXPECT_FALSE(sheets[3].has_value());
    LogCapture log;
    // Sheet 3 lies within the four slots, so the lookup has to check that the slot is filled as
    // well as that the number is in range.
    EXPECT_EQ(LanguageMgr::GetTranstion(3, 0), "多语言错误!");
}

// A failed load leaves the language in use whole, code included.
TEST_F(LanguageTest, AFailedLoadKeepsThePreviousLanguage) {
    // A good CN load has to come before the source is swapped, or there would be no earlier
    // language to keep.
    ASSERT_TRUE(LanguageMgr::InitLanguage());
    tabletest::ScratchDir dir;
    dir.Write("DE.txt", R"([["Zauberschule"], ["unfinished")");
    dir.Write("FR.txt", R"({"not": "sheets"})");
    tables::SetTextSource(std::make_shared<tables::FolderTableSource>(dir.path()));
    LogCapture log;
    // The settings 4, 7 and 5 lead to DE, FR and JP; the scratch folder holds no JP.txt.
    for (int setting : {4, 7, 5}) {  // broken text, not a list of sheets, missing file
        m_setting = setting;
        EXPECT_FALSE(LanguageMgr::InitLanguage()) << setting;
        EXPECT_EQ(LanguageMgr::GetLanguageType(), "CN");
        EXPECT_EQ(LanguageMgr::GetTranstion(1, 0), "魔法学院");
    }
    ASSERT_EQ(tabletest::Infos(log).size(), 3u);
    // Searching backwards from position 0 makes this a prefix test, so the parser's own wording
    // after the colon is not pinned down.
    EXPECT_EQ(tabletest::Infos(log)[0].rfind("加载语言表失败:", 0), 0u) << tabletest::Infos(log)[0];
    EXPECT_EQ(tabletest::Infos(log)[1], "加载语言表失败:the language table is not an array of sheets");
    EXPECT_EQ(tabletest::Infos(log)[2], "加载语言表失败:no asset JP.txt in bundle \"jp\"");
}

TEST_F(LanguageTest, AMissingSheetIsAnsweredWithTheErrorText) {
    ASSERT_TRUE(LanguageMgr::InitLanguage());
    LogCapture log;
    EXPECT_EQ(LanguageMgr::GetLanguageArr(99), std::vector<std::string>{"多语言错误!"});
    EXPECT_EQ(LanguageMgr::GetLanguageArr(0), std::vector<std::string>{"多语言错误!"});
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"找不到多语言表：99", "找不到多语言表：0"}));
    // Comparing addresses shows that a hit returns the stored sheet itself and not a copy. Sheet 2
    // sits in slot 1.
    EXPECT_EQ(&LanguageMgr::GetLanguageArr(2), &*LanguageMgr::_languageData.LanguageArray[1]);
}
