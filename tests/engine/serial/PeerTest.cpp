// Agreement with Mono's BinaryFormatter: we read its streams value for value, it reads ours, and for the
// same graph our bytes are its bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/serial/Dump.h"
#include "peer/PeerGraphs.h"

namespace {

// Checks the C++ serializer against Mono in three directions: reading streams Mono wrote,
// producing identical bytes, and having Mono read our output. The fixtures come from
// peer::MakeEverything and peer::MakeLateSave, so both sides must build the same graphs. ReadBytes
// loads the peer's files from kPeerDir, while RunPeer starts the peer program on files written to
// a temporary directory. Each test begins with QM_REQUIRE_PEER, which skips it when no peer
// directory was configured.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

#ifdef QM_SERIAL_PEER_DIR
const std::filesystem::path kPeerDir = QM_SERIAL_PEER_DIR;
#define QM_REQUIRE_PEER() (void)0
#else
// Left empty so the tests still compile; the skip below returns before any path is used.
const std::filesystem::path kPeerDir;
// A macro rather than a function, because GTEST_SKIP has to return from the test body itself.
#define QM_REQUIRE_PEER() GTEST_SKIP() << "Mono (mcs, mono) was not found at configure time"
#endif

int RunPeer(const std::string& args) {
#ifdef QM_MONO
    // Fixing the time zone keeps the result independent of the machine's own zone. The shell
    // splits args at spaces and obeys redirections in them.
    std::string cmd =
        "TZ=UTC " + std::string(QM_MONO) + " " + (kPeerDir / "SerialPeer.exe").string() + " " + args;
    return std::system(cmd.c_str());
#else
    // Not 0, so a caller that expects success fails.
    return -1;
#endif
}

template <class T>
void ExpectSameBytes(const std::vector<std::uint8_t>& ours, const std::vector<std::uint8_t>& mono) {
    std::size_t n = std::min(ours.size(), mono.size()), i = 0;
    while (i < n && ours[i] == mono[i]) ++i;
    EXPECT_EQ(ours.size(), mono.size());
    // The index reaches the longer size only when the streams are identical. With 10 bytes against
    // 12 and a common prefix, it stops at 10 and reports offset 10.
    EXPECT_EQ(i, std::max(ours.size(), mono.size())) << "first difference at offset " << i;
}

}  // namespace

TEST(SerialPeer, ReadsMonoStreamsValueForValue) {
    QM_REQUIRE_PEER();
    peer::Everything e;
    auto bytes = ReadBytes(kPeerDir / "everything.bin");
    ASSERT_FALSE(bytes.empty());
    engine::serial::Status s = engine::serial::Deserialize(bytes, e);
    ASSERT_TRUE(s.ok()) << s.ToString();
    peer::Everything expected = peer::MakeEverything();
    EXPECT_TRUE(e == expected);
    // The whole-graph comparison gives only yes or no; these repeat single fields to narrow down a
    // failure.
    EXPECT_EQ(e.sUnicode, expected.sUnicode);
    EXPECT_EQ(e.bigMin, expected.bigMin);
    EXPECT_EQ(e.dtLocal, expected.dtLocal);
    EXPECT_EQ(e.dGems, expected.dGems);
    EXPECT_EQ(e.lgems, expected.lgems);
    EXPECT_EQ(e.garr, expected.garr);

    peer::LateSave late;
    s = engine::serial::Deserialize(ReadBytes(kPeerDir / "late.bin"), late);
    ASSERT_TRUE(s.ok()) << s.ToString();
    EXPECT_TRUE(late == peer::MakeLateSave());
}

TEST(SerialPeer, WritesMonosBytesForTheSameGraph) {
    QM_REQUIRE_PEER();
    ExpectSameBytes<peer::Everything>(engine::serial::Serialize(peer::MakeEverything()),
                                      ReadBytes(kPeerDir / "everything.bin"));
    ExpectSameBytes<peer::LateSave>(engine::serial::Serialize(peer::MakeLateSave()),
                                    ReadBytes(kPeerDir / "late.bin"));
}

TEST(SerialPeer, MonoReadsWhatWeWrite) {
    QM_REQUIRE_PEER();
    // The process id keeps runs at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("qm-serial-peer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Mono opens it.
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return (dir / name).string();
    };
    EXPECT_EQ(RunPeer("check everything " +
                      write("everything.bin", engine::serial::Serialize(peer::MakeEverything()))),
              0);
    EXPECT_EQ(RunPeer("check late " + write("late.bin", engine::serial::Serialize(peer::MakeLateSave()))), 0);
    // A graph Mono did not build is refused by its check: the check itself can fail.
    peer::Everything changed = peer::MakeEverything();
    // Gem 3 costs 3000 in the fixture, so only this one value differs, by 1.
    changed.dGems[3].price += 1;
    EXPECT_NE(RunPeer("check everything " + write("changed.bin", engine::serial::Serialize(changed)) +
                      " 2>/dev/null"),
              0);
    std::filesystem::remove_all(dir);
}
