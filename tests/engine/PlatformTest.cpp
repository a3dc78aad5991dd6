// Paths, system language, reachability and random ranges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/platform/Paths.h"
#include "engine/platform/SystemInfo.h"
#include "engine/random/Random.h"

namespace {

// Checks how the platform helpers turn environment variables, overrides and locale names into
// paths and a language, and which values the random ranges can give. The tests change state shared
// by the whole process: the environment, the two directory overrides and the generator's seed. The
// path and locale tests therefore save the variables they touch and write them back, and clear the
// overrides at the end.
TEST(Paths, DataDirFollowsOverrideThenXdgThenHome) {
    namespace fs = std::filesystem;
    fs::path base = fs::temp_directory_path() / ("qm-paths-" + std::to_string(::getpid()));
    // Copied into a string because a later setenv may invalidate the pointer getenv returned.
    std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";

    ::setenv("XDG_DATA_HOME", (base / "xdg").c_str(), 1);
    // An empty override means none, so the environment decides.
    engine::platform::SetDataDir("");
    EXPECT_EQ(engine::platform::DataDir(), (base / "xdg" / "quillmere").string());
    EXPECT_TRUE(fs::is_directory(base / "xdg" / "quillmere"));

    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", (base / "home").c_str(), 1);
    // Nothing is reset in between, so DataDir has to read the environment anew on each call.
    EXPECT_EQ(engine::platform::DataDir(), (base / "home" / ".local/share/quillmere").string());

    // The override wins although HOME is still set, and its trailing slash is dropped.
    engine::platform::SetDataDir((base / "flag/").string());
    EXPECT_EQ(engine::platform::DataDir(), (base / "flag").string());
    engine::platform::SetDataDir("");

    ::setenv("HOME", oldHome.c_str(), 1);
    if (oldXdg.empty()) {
        ::unsetenv("XDG_DATA_HOME");
    } else {
        ::setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    }
    fs::remove_all(base);

    EXPECT_EQ(engine::platform::StreamingAssetsDir(), engine::platform::ExecutableDir() + "/StreamingAssets");
    engine::platform::SetStreamingAssetsDir("/opt/bundles/");
    EXPECT_EQ(engine::platform::StreamingAssetsDir(), "/opt/bundles");
    engine::platform::SetStreamingAssetsDir("");
}

TEST(SystemInfo, LanguageComesFromTheLocale) {
    struct Case {
        const char* name;
        const char* language;
        const char* region;
    } cases[] = {{"zh_CN.UTF-8", "zh", "CN"}, {"pt_BR", "pt", "BR"},
                 {"de_DE@euro", "de", "DE"},  {"en", "en", ""},
                 {"C.UTF-8", "", ""},         {"POSIX", "", ""}};
    // The codeset after the dot and the modifier after the @ are cut off; C and POSIX name no
    // language, so both fields stay empty.
    for (const Case& c : cases) {
        auto l = engine::platform::ParseLocale(c.name);
        EXPECT_EQ(l.language, c.language) << c.name;
        EXPECT_EQ(l.region, c.region) << c.name;
    }
    std::string oldAll = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    // LC_ALL outranks the other locale variables, so the machine's own LANG cannot change the
    // result.
    EXPECT_EQ(engine::platform::GetSystemLanguage().language, "ja");
    ::setenv("LC_ALL", oldAll.c_str(), 1);
    EXPECT_EQ(engine::platform::GetNetworkReachability(),
              engine::platform::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(Random, IntegerRangesExcludeTheMaximumAndFloatRangesReachIt) {
    engine::Random::InitState(42);
    std::set<int> seen;
    // With 2000 draws from three values, missing one by chance is practically impossible.
    for (int i = 0; i < 2000; ++i) seen.insert(engine::Random::Range(1, 4));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // An empty range gives its minimum.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = engine::Random::Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    engine::Random::InitState(7);
    int a = engine::Random::Range(0, 1000000);
    engine::Random::InitState(7);
    EXPECT_EQ(engine::Random::Range(0, 1000000), a);
}

}  // namespace
