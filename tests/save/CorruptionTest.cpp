// Damaged save files in each of the six names: the load takes the next file in its order, never crashes.
#include <functional>
#include <thread>

#include "SaveFixture.h"
#include "ShippedTables.h"
#include "save/GameSaveTables.h"
#include "save/LoadChecks.h"
#include "save/SampleSaves.h"
#include "save/SerializHelp.h"

namespace save::test {
namespace {

const std::vector<std::string> kMainChain = {"PlayerDataTemp.data", "PlayerData.data",
                                             "PlayerBackUpDataTemp.data", "PlayerBackUpData.data"};
const std::vector<std::string> kSubChain = {"PlayerSubDataTemp.data", "PlayerSubData.data"};

enum class Damage { Truncated, ZeroFilled, Empty };

std::vector<std::uint8_t> damage(std::vector<std::uint8_t> bytes, Damage d) {
    switch (d) {
        case Damage::Truncated:
            bytes.resize(bytes.size() / 2);
            break;
        case Damage::ZeroFilled:
            std::fill(bytes.begin(), bytes.end(), 0);
            break;
        case Damage::Empty:
            bytes.clear();
            break;
    }
    return bytes;
}

class CorruptionTest : public SaveTest {
protected:
    // The damaged file and every file after it in its chain, each valid one marked by its name.
    void Prepare(const std::vector<std::string>& chain, std::size_t damaged) {
        for (std::size_t i = damaged; i < chain.size(); ++i) {
            if (chain == kMainChain) {
                WriteRoot(chain[i], MakeSave(chain[i]));
            } else {
                PlayerSubData sub;
                sub.robotList.resize(i + 1);
                WriteRoot(chain[i], sub);
            }
        }
        if (chain == kSubChain) WriteRoot("PlayerData.data", MakeSave("PlayerData.data"));
    }
    // What the chain must take: the damaged file when it still reads as the right root, else the next.
    template <class T>
    std::optional<T> Survivor(const std::vector<std::string>& chain, std::size_t damaged) {
        for (std::size_t i = damaged; i < chain.size(); ++i) {
            T value;
            std::string error;
            if (SerializHelp::DeserializeBytes(Read(chain[i]), value, error) == SerializHelp::ReadResult::Ok)
                return value;
        }
        return std::nullopt;
    }
    void Check(const std::vector<std::string>& chain, std::size_t damaged, const std::string& what) {
        if (chain == kMainChain) {
            auto expected = Survivor<PlayerData>(chain, damaged);
            Load();
            ASSERT_TRUE(PlayerDataMgr::g_playerData) << what;
            if (expected)
                EXPECT_EQ(*PlayerDataMgr::g_playerData, *expected) << what;
            else
                EXPECT_EQ(PlayerDataMgr::g_playerData->QuillmereName, "") << what;
        } else {
            auto expected = Survivor<PlayerSubData>(chain, damaged);
            Load();
            ASSERT_TRUE(PlayerDataMgr::g_playerSubData) << what;
            EXPECT_EQ(*PlayerDataMgr::g_playerSubData, expected.value_or(PlayerSubData{})) << what;
        }
        for (const auto& f : chain) std::filesystem::remove(Path(f));
        std::filesystem::remove(Path("PlayerData.data"));
        std::filesystem::remove(Path("PlayerData.data.corrupt"));
    }
};

// Each of these damages is refused whatever the parser thinks: the expected survivor is the next file of
// the chain by its marker (or a new save), and the log names the refused file.
TEST_F(CorruptionTest, DamagedFilesFallThrough) {
    for (const auto* chain : {&kMainChain, &kSubChain}) {
        for (std::size_t k = 0; k < chain->size(); ++k) {
            for (Damage d : {Damage::Truncated, Damage::ZeroFilled, Damage::Empty}) {
                const std::string& file = (*chain)[k];
                const std::string what = file + " damage " + std::to_string(int(d));
                Prepare(*chain, k);
                Write(file, damage(Read(file), d));
                testutil::LogCapture log;
                Load();
                if (chain == &kMainChain) {
                    ASSERT_TRUE(PlayerDataMgr::g_playerData) << what;
                    EXPECT_EQ(PlayerDataMgr::g_playerData->QuillmereName,
                              k + 1 < chain->size() ? (*chain)[k + 1] : "")
                        << what;
                } else {
                    ASSERT_TRUE(PlayerDataMgr::g_playerSubData) << what;
                    EXPECT_EQ(PlayerDataMgr::g_playerSubData->robotList.size(),
                              k + 1 < chain->size() ? k + 2 : 0u)
                        << what;
                }
                const auto errors = log.Errors();
                EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
                    return e.find("/" + file + ": ") != std::string::npos;
                })) << what;
                for (const auto& f : *chain) std::filesystem::remove(Path(f));
                std::filesystem::remove(Path("PlayerData.data"));
            }
        }
    }
}

TEST_F(CorruptionTest, BitFlipsNeverCrash) {
    std::mt19937 rng(12345);
    for (const auto* chain : {&kMainChain, &kSubChain}) {
        for (std::size_t k = 0; k < chain->size(); ++k) {
            for (int n = 0; n < 24; ++n) {
                Prepare(*chain, k);
                auto bytes = Read((*chain)[k]);
                std::size_t at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(rng);
                bytes[at] ^= std::uint8_t(1u << std::uniform_int_distribution<int>(0, 7)(rng));
                Write((*chain)[k], bytes);
                Check(*chain, k, (*chain)[k] + " flip at " + std::to_string(at));
            }
        }
    }
}

// The digest travels with every save the game writes: a save from before it still loads, one whose stream
// or digest changed is refused and kept, and the backup loads.
TEST_F(CorruptionTest, TheDigestRefusesAChangedStreamAndAnOlderSaveStillLoads) {
    WriteRoot("PlayerData.data", MakeSave("older"));
    Load();
    EXPECT_EQ(PlayerDataMgr::g_playerData->QuillmereName, "older");
    const auto stream = engine::serial::Serialize(MakeSave("main"));
    for (std::size_t at : {std::size_t(40), stream.size() - 1, stream.size() + 20, stream.size() + 39}) {
        Write("PlayerBackUpData.data", WithDigest(engine::serial::Serialize(MakeSave("backup"))));
        auto bytes = WithDigest(stream);
        bytes[at] ^= 0x10;
        Write("PlayerData.data", bytes);
        testutil::LogCapture log;
        Load();
        EXPECT_EQ(PlayerDataMgr::g_playerData->QuillmereName, "backup") << at;
        EXPECT_EQ(Read("PlayerData.data.corrupt"), bytes) << at;
    }
    // Bytes after the end record that are no digest are damage too.
    auto junk = stream;
    junk.push_back(0);
    Write("PlayerData.data", junk);
    Load();
    EXPECT_EQ(PlayerDataMgr::g_playerData->QuillmereName, "backup");
}

// Where the characters of every member name lie in a stream, by class. Each class lists its member names
// once, in the record that first declares it; later objects of the class refer to that record.
std::map<std::string, std::vector<std::size_t>> memberNameBytes(const std::vector<std::uint8_t>& bytes) {
    engine::serial::Graph g;
    EXPECT_TRUE(engine::serial::ParseGraph(bytes, g).ok());
    std::map<std::string, std::vector<std::size_t>> out;
    std::vector<bool> declared(g.classes.size());
    for (const auto& o : g.objects) {
        if (o.kind != engine::serial::Object::Kind::Class || declared[o.info]) continue;
        declared[o.info] = true;
        std::size_t at = o.offset;
        EXPECT_GE(bytes[at], 2);  // a record with member names, not one that refers to earlier ones
        EXPECT_LE(bytes[at], 5);
        auto length = [&] {
            std::size_t n = 0;
            for (int shift = 0;; shift += 7) {
                const std::uint8_t b = bytes[at++];
                n |= std::size_t(b & 0x7f) << shift;
                if (!(b & 0x80)) return n;
            }
        };
        at += 1 + 4;     // record type, object id
        at += length();  // class name
        at += 4;         // member count
        for (const auto& name : g.ClassOf(o).memberNames) {
            const std::size_t n = length();
            EXPECT_EQ(std::string(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + n)),
                      name);
            for (std::size_t k = 0; k < n; ++k) out[g.ClassOf(o).name].push_back(at + k);
            at += n;
        }
    }
    return out;
}

// A flipped bit in a member name never loads as a good save with that member reset: the file is refused
// and the chain goes on. Over every bit of every member name of a new save made by the start-up load with
// the shipped tables, and of a late-game save that holds every record type.
class MemberNameFlipTest : public SaveTest {
protected:
    static void SetUpTestSuite() { LoadShippedTables(); }
    void SetUp() override {
        SaveTest::SetUp();
        PlayerDataMgr::SetTables(&gameTables_);
    }
    struct Flip {
        std::size_t at;
        int bit;
        const std::string* cls;
    };
    // The flips that still read as a save, as "class offset:bit". Every flip re-reads the whole save, so
    // they are shared out over a few threads (the reader keeps no state between reads).
    using Silent = std::function<bool(const std::vector<std::uint8_t>&)>;
    static bool readsAsASave(const std::vector<std::uint8_t>& bytes) {
        PlayerData p;
        std::string error;
        return SerializHelp::DeserializeBytes(bytes, p, error) == SerializHelp::ReadResult::Ok;
    }
    static std::vector<std::string> silentFlips(const std::vector<std::uint8_t>& bytes,
                                                const std::vector<Flip>& flips,
                                                const Silent& silent = readsAsASave) {
        constexpr std::size_t kThreads = 4;
        std::vector<std::vector<std::string>> found(kThreads);
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                auto copy = bytes;
                for (std::size_t i = t; i < flips.size(); i += kThreads) {
                    const Flip& f = flips[i];
                    const auto mask = std::uint8_t(1u << f.bit);
                    copy[f.at] ^= mask;
                    if (silent(copy))
                        found[t].push_back(*f.cls + " " + std::to_string(f.at) + ":" + std::to_string(f.bit));
                    copy[f.at] ^= mask;
                }
            });
        }
        for (auto& th : threads) th.join();
        std::vector<std::string> out;
        for (auto& f : found) out.insert(out.end(), f.begin(), f.end());
        return out;
    }
    GameSaveTables gameTables_;
};

TEST_F(MemberNameFlipTest, NoFlippedMemberNameLoadsSilently) {
    Load();  // an empty folder: the new save is written at once
    const auto fresh = Read("PlayerData.data");
    const auto freshNames = memberNameBytes(fresh);
    ASSERT_GT(freshNames.size(), 40u);
    std::vector<Flip> flips;
    for (const auto& [cls, offsets] : freshNames)
        for (std::size_t at : offsets)
            for (int bit = 0; bit < 8; ++bit) flips.push_back({at, bit, &cls});
    EXPECT_EQ(silentFlips(fresh, flips), std::vector<std::string>{});
    // The classes only a late game holds, one flipped bit in each character of their names (a late save is
    // six times larger, and its other names are the fresh save's).
    const auto late = engine::serial::Serialize(LateGameSave(gameTables_, now_));
    const auto lateNames = memberNameBytes(late);
    flips.clear();
    for (const auto& [cls, offsets] : lateNames) {
        if (freshNames.count(cls)) continue;
        for (std::size_t i = 0; i < offsets.size(); ++i) flips.push_back({offsets[i], int(i % 8), &cls});
    }
    EXPECT_FALSE(flips.empty());
    EXPECT_EQ(silentFlips(late, flips), std::vector<std::string>{});
}

TEST_F(MemberNameFlipTest, AFlippedMapNameFallsBackToTheBackupAndIsKept) {
    PlayerData good = MakeSave("backup");
    WriteRoot("PlayerBackUpData.data", good);
    auto bytes = engine::serial::Serialize(MakeSave("main"));
    const std::string name = "chapterDic";
    auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(at, bytes.end());
    *at ^= 0x01;  // "bhapterDic"
    Write("PlayerData.data", bytes);
    testutil::LogCapture log;
    Load();
    EXPECT_EQ(PlayerDataMgr::g_playerData->QuillmereName, "backup");
    EXPECT_EQ(PlayerDataMgr::g_playerData->chapterDic.size(), 1u);
    EXPECT_TRUE(log.HasError("读取玩家数据失败,尝试加载备份存档"));
    EXPECT_EQ(Read("PlayerData.data.corrupt"), bytes);
}

// The late-game sample as the game writes it, flipped bit by bit through the game's reader and the load's
// checks: every bit of the records that hold the chapter, classroom and achievement dictionaries (their
// lengths, first keys and values), and a spread sample of the whole file. A flip is refused or changes
// nothing; the expectation is the record the file was written from, not what a parser makes of it.
TEST_F(MemberNameFlipTest, NoFlipOfTheLateSampleLoadsAChangedSave) {
    // The sample fitted to the shipped tables (rooms past a chapter's plots dropped): a sound save.
    PlayerData late = LateGameSave(gameTables_, now_);
    SalvageSave(late, gameTables_, now_);
    ASSERT_EQ(FindLoadProblems(late, gameTables_, now_), std::vector<std::string>{});
    const auto bytes = WithDigest(engine::serial::Serialize(late));
    engine::serial::Graph g;
    ASSERT_TRUE(engine::serial::ParseGraph(bytes, g).ok());
    // Where each object's record ends: the next record starts.
    auto extent = [&](std::size_t i) {
        const std::size_t end = i + 1 < g.objects.size() ? g.objects[i + 1].offset : g.end;
        return std::pair<std::size_t, std::size_t>(g.objects[i].offset,
                                                   std::min<std::size_t>(end, g.objects[i].offset + 160u));
    };
    std::vector<std::size_t> stretch;
    for (std::size_t i = 0; i < g.objects.size(); ++i) {
        const auto& o = g.objects[i];
        if (o.kind != engine::serial::Object::Kind::Class) continue;
        const std::string& name = g.ClassOf(o).name;
        if (name.rfind("System.Collections.Generic.Dictionary`2", 0) != 0) continue;
        if (name.find("Chapter") == std::string::npos && name.find("ClassRoomSave") == std::string::npos &&
            name.find("Achievement") == std::string::npos)
            continue;
        auto add = [&](std::size_t k) {
            auto [from, to] = extent(k);
            for (std::size_t at = from; at < to; ++at) stretch.push_back(at);
        };
        add(i);
        const auto& members = g.ClassOf(o).memberNames;
        for (std::size_t m = 0; m < members.size(); ++m) {
            const auto& v = g.values[o.first + m];
            if (members[m] != "KeyValuePairs" || v.kind != engine::serial::Value::Kind::Object) continue;
            add(v.object);  // the pairs' array: its length and first pair
            const auto& pairs = g.objects[v.object];
            for (std::uint32_t e = 0; e < std::min<std::uint32_t>(pairs.count, 2); ++e)
                if (g.values[pairs.first + e].kind == engine::serial::Value::Kind::Object)
                    add(g.values[pairs.first + e].object);
        }
    }
    std::sort(stretch.begin(), stretch.end());
    stretch.erase(std::unique(stretch.begin(), stretch.end()), stretch.end());
    ASSERT_GT(stretch.size(), 500u);
    static const std::string kLate = "late";
    std::vector<Flip> flips;
    for (std::size_t at : stretch)
        for (int bit = 0; bit < 8; ++bit) flips.push_back({at, bit, &kLate});
    for (std::size_t n = 0, bit = 0; bit < bytes.size() * 8; bit += 263, ++n)
        flips.push_back({bit / 8, int(n % 8), &kLate});
    const auto silent = silentFlips(bytes, flips, [&](const std::vector<std::uint8_t>& copy) {
        PlayerData p;
        std::string error;
        return SerializHelp::DeserializeBytes(copy, p, error) == SerializHelp::ReadResult::Ok &&
               FindLoadProblems(p, gameTables_, now_).empty() && !(p == late);
    });
    RecordProperty("flips", int(flips.size()));
    EXPECT_EQ(silent, std::vector<std::string>{});
}

}  // namespace
}  // namespace save::test
