// Damaged save files in each of the six names: the load takes the next file in its order, never crashes.
#include "SaveFixture.h"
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

TEST_F(CorruptionTest, DamagedFilesFallThrough) {
    for (const auto* chain : {&kMainChain, &kSubChain}) {
        for (std::size_t k = 0; k < chain->size(); ++k) {
            for (Damage d : {Damage::Truncated, Damage::ZeroFilled, Damage::Empty}) {
                Prepare(*chain, k);
                Write((*chain)[k], damage(Read((*chain)[k]), d));
                Check(*chain, k, (*chain)[k] + " damage " + std::to_string(int(d)));
                // The damaged file was skipped: the next one (or a new save) was taken.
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

}  // namespace
}  // namespace save::test
