// Saves with values no play can make, read through the start-up load and repair: each is loaded (salvaged
// when it must be) with its values brought within the game's limits. With QM_HOSTILE_DIR set, the cases are
// also written there, one folder each, for the headless runs of the sanitizer build.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

#include "SaveFixture.h"
#include "ShippedTables.h"
#include "save/CheckPlayerDate.h"
#include "composition/ContentLateGameSave.h"
#include "save/GameSaveTables.h"
#include "save/LoadChecks.h"
#include "save/SerializHelp.h"
#include "tables/TableFamilies.h"

namespace save::test {
namespace {

// Calls the setter on every field of a kind, anywhere in the graph, by member name.
template <class F>
struct EveryField {
    // The type of its second parameter picks the fields. A non-const `std::int32_t&` binds to
    // exactly that type, so 64-bit numbers, floats and enums are passed over.
    F set;
    template <class X>
    void operator()(const char* name, X& x) {
        walk(name, x);
    }
    template <class X>
    void walk(const char* name, X& x) {
        // Tried before all other branches: a field the setter accepts is handed over whole and not
        // searched any further.
        if constexpr (requires { set(name, x); }) {
            set(name, x);
        } else if constexpr (engine::serial::Record<X>) {
            // The record visits its members with this same object, so they come back through
            // operator() under their own names.
            x.Visit(*this);
        } else if constexpr (requires {
                                 x.has_value();
                                 *x;
                             }) {
            // An empty optional stays empty; only a value that is present is changed.
            if (x) walk(name, *x);
        } else if constexpr (requires {
                                 x.begin();
                                 x.end();
                                 typename X::mapped_type;
                             }) {
            // Must come before the sequence branch, since maps have a `value_type` too. Only the
            // values are walked, under the name of the map, because keys cannot be changed in
            // place.
            for (auto& [k, v] : x) walk(name, v);
        } else if constexpr (requires {
                                 x.begin();
                                 x.end();
                                 typename X::value_type;
                             } &&
                             !std::is_same_v<X, std::string>) {
            // Strings are sequences as well and are excluded above, so their characters are not
            // walked as fields.
            for (auto&& v : x) walk(name, v);
        } else if constexpr (requires { std::tuple_size<X>::value; }) {
            // Takes pairs, tuples and fixed arrays item by item. A type that fits no branch is
            // left alone.
            std::apply([&](auto&... item) { (walk(name, item), ...); }, x);
        }
    }
};
template <class F>
void every(PlayerData& p, F set) {
    EveryField<F> w{set};
    p.Visit(w);
}

// Finds "lev" in any letter case, so both `level` and `TechTreeLevel` match.
bool isLevel(std::string_view name) {
    std::string lower(name);
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("lev") != std::string::npos;
}

struct Case {
    const char* name;
    // Damages a copy of the late save in place.
    std::function<void(PlayerData&)> make;
    // What the case must load as, beyond the limits every case meets.
    std::function<void(const PlayerData&, const SaveTables&)> check = {};
};

const std::vector<Case>& cases() {
    using I32 = std::numeric_limits<std::int32_t>;
    using I64 = std::numeric_limits<std::int64_t>;
    // Built on the first call and kept, so the reference returned stays valid.
    static const std::vector<Case> all = {
        {"nan", [](PlayerData& p) { every(p, [](const char*, float& f) { f = std::nanf(""); }); }},
        {"infinity",
         [](PlayerData& p) {
             every(p, [](const char*, float& f) { f = std::numeric_limits<float>::infinity(); });
         }},
        {"negative_gold_and_jewels",
         [](PlayerData& p) {
             p.magicStone = -1'000'000;
             p.TrainUserJewel = -5;
             for (auto& [c, ch] : p.chapterDic) {
                 ch.gold = -7;
                 ch.new_gold = -123456789;
             }
         }},
        {"int32_max", [](PlayerData& p) { every(p, [](const char*, std::int32_t& v) { v = I32::max(); }); }},
        {"int32_min", [](PlayerData& p) { every(p, [](const char*, std::int32_t& v) { v = I32::min(); }); }},
        {"int64_max", [](PlayerData& p) { every(p, [](const char*, std::int64_t& v) { v = I64::max(); }); }},
        {"levels_999",
         [](PlayerData& p) {
             every(p, [](const char* name, std::int32_t& v) {
                 if (isLevel(name)) v = 999;
             });
             // Set directly as well, because `TowerLayer` has no "lev" in its name for the walk to
             // find.
             p.TechTreeLevel = 999;
             p.TowerLayer = 999;
         }},
        {"unknown_ids",
         [](PlayerData& p) {
             for (auto& [c, ch] : p.chapterDic) {
                 // Added under keys of their own, beside the existing rooms, which stay as they
                 // were.
                 ch.classRoomSaveDic[99] = ClassRoomSave(99, RoomState::Open);
                 ch.shopRoomSaveDic[77] = ShopRoomSave{};
             }
         }},
        {"enums_77",
         [](PlayerData& p) {
             // The constrained template parameter lets one setter accept every saved enum type,
             // each getting the value 77 cast to itself.
             every(p, []<engine::serial::SavedEnum E>(const char*, E& e) { e = static_cast<E>(77); });
             // The walk never changes keys, so an unknown kind used as a key has to be added by
             // hand.
             for (auto& [c, ch] : p.chapterDic) ch.touchAdSave[static_cast<TouchAdType>(77)] = TouchAdSave{};
         },
         [](const PlayerData& p, const SaveTables&) {
             // An unknown enum value falls back to a fixed member of its type, while an entry
             // whose key is unknown is removed.
             EXPECT_EQ(p.NoviceGuide.GuideProgres, GuideStep::Guide_Null);
             for (const auto& [c, ch] : p.chapterDic) {
                 EXPECT_FALSE(ch.touchAdSave.count(static_cast<TouchAdType>(77)));
                 for (const auto& [type, ad] : ch.touchAdSave) {
                     EXPECT_EQ(ad.touchAdType, TouchAdType::T_UpSpeed);
                     EXPECT_EQ(ad.touchAdState, TouchAdState::Start);
                 }
                 for (const auto& [key, room] : ch.classRoomSaveDic)
                     EXPECT_EQ(room.roomState, RoomState::Open);
             }
         }},
        {"classroom_stage_999",
         [](PlayerData& p) {
             for (auto& [c, ch] : p.chapterDic)
                 for (auto& [key, room] : ch.classRoomSaveDic) room.classRoomStage = 999;
         },
         [](const PlayerData& p, const SaveTables&) {
             for (const auto& [c, ch] : p.chapterDic)
                 for (const auto& [key, room] : ch.classRoomSaveDic) {
                     // Searches all stage rows of the chapter for the highest stage of this room's
                     // class, the value 999 has to be cut down to.
                     std::int32_t top = 0;
                     for (int i = 0; i < ClassRoomStage_DataBase::GetArrayLenth(c); ++i) {
                         const auto* row = ClassRoomStage_DataBase::GetPropertyByIndex(i, c);
                         if (row->ClassID == room.classRoomID) top = std::max(top, row->Stage);
                     }
                     // Without a single row for the class, `top` would stay 0 and the comparison
                     // below would prove nothing.
                     EXPECT_GT(top, 0) << c << ":" << room.classRoomID;
                     EXPECT_EQ(room.classRoomStage, top) << c << ":" << room.classRoomID;
                 }
         }},
        {"chapter_99", [](PlayerData& p) { p.curChapterID = 99; }},
        {"chapter_0", [](PlayerData& p) { p.curChapterID = 0; }},
        {"chapter_minus_3", [](PlayerData& p) { p.curChapterID = -3; }},
        {"no_chapters", [](PlayerData& p) { p.chapterDic.clear(); }},
        {"dates_at_maximum",
         [](PlayerData& p) { every(p, [](const char*, DateTime& d) { d.ticks = 3155378975999999999; }); }},
        {"dates_year_1", [](PlayerData& p) { every(p, [](const char*, DateTime& d) { d.ticks = 0; }); }},
        {"dates_year_2200",
         [](PlayerData& p) { every(p, [](const char*, DateTime& d) { d.ticks = 69379200000000000 * 10; }); }},
        {"huge_lists", [](PlayerData& p) { p.LotteryHasRewardList.assign(2'000'000, 3); }},
        {"million_gems", [](PlayerData& p) { p.gemSaveList.assign(1'000'000, GemSave(1, 1)); }},
        {"name_8mb", [](PlayerData& p) { p.QuillmereName.assign(8u << 20, 'Q'); }},
    };
    return all;
}

class HostileSavesTest : public SaveTest {
protected:
    static void SetUpTestSuite() { LoadShippedTables(); }
    void SetUp() override {
        SaveTest::SetUp();
        // The same tables serve the load, the repair and the check for problems, so all three
        // apply the same limits.
        PlayerDataMgr::SetTables(&gameTables_);
    }
    GameSaveTables gameTables_;
};

TEST_F(HostileSavesTest, EachLoadsWithinTheLimits) {
    // The late sample cut to the shipped content: a sound save, so that each case shows only its own damage.
    const PlayerData late = ContentLateGameSave(gameTables_, now_);
    // If the sample had problems of its own, every case below would fail for a reason unrelated to
    // its damage.
    ASSERT_EQ(FindLoadProblems(late, gameTables_, now_), std::vector<std::string>{});
    // Null when the variable is not set; the cases are then only loaded, not exported.
    const char* out = std::getenv("QM_HOSTILE_DIR");
    for (const Case& c : cases()) {
        // A fresh copy each time, so the damage of one case does not carry over into the next.
        PlayerData p = late;
        c.make(p);
        // The digest is made after the damage and so matches the bytes: the odd values reach the
        // checks on values instead of the file being turned away as corrupt.
        const auto bytes = WithDigest(engine::serial::Serialize(p));
        if (out) {
            const auto dir = std::filesystem::path(out) / c.name;
            std::filesystem::create_directories(dir);
            // The temporary stream is destroyed at the end of the statement, which flushes and
            // closes the file.
            std::ofstream(dir / "PlayerData.data", std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        Write("PlayerData.data", bytes);
        Load();
        // Stops the test here, because everything below dereferences the pointer.
        ASSERT_TRUE(PlayerDataMgr::g_playerData) << c.name;
        PlayerData& got = *PlayerDataMgr::g_playerData;
        // The repair runs after the load and before the limits are checked, so the checks cover
        // the two steps together.
        CheckPlayerDate(got, gameTables_, {});
        EXPECT_TRUE(FindLoadProblems(got, gameTables_, now_).empty()) << c.name;
        EXPECT_GE(got.magicStone, 0) << c.name;
        EXPECT_GE(got.TrainUserJewel, 0) << c.name;
        for (const auto& [id, ch] : got.chapterDic) {
            EXPECT_GE(ch.gold, 0) << c.name;
            EXPECT_GE(ch.new_gold, 0) << c.name;
        }
        // The lists of 1,000,000 gems and 2,000,000 rewards have to come back no longer than this.
        EXPECT_LE(got.gemSaveList.size(), kMaxSavedListItems) << c.name;
        EXPECT_LE(got.LotteryHasRewardList.size(), kMaxSavedListItems) << c.name;
        // Covers the chapter ids 99, 0 and -3. For the save without chapters it also means that a
        // chapter must have been created.
        EXPECT_TRUE(got.chapterDic.count(got.curChapterID)) << c.name;
        // Most cases leave this empty, and calling an empty std::function would throw.
        if (c.check) {
            SCOPED_TRACE(c.name);
            c.check(got, gameTables_);
        }
        // A salvaged or backup file left behind could be picked up by the next case in place of
        // its own save. Removing a file that does not exist is not an error.
        for (const char* f : {"PlayerData.data", "PlayerData.data.corrupt", "PlayerBackUpData.data"})
            std::filesystem::remove(Path(f));
    }
}

}  // namespace
}  // namespace save::test
