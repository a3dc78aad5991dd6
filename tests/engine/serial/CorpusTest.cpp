// Replays the committed corpus: malformed streams are refused with an offset, valid seeds read, nothing
// crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "CorpusTypes.h"

namespace fs = std::filesystem;

namespace {

// Built from the source folder, so the tests find the corpus whatever directory they are started
// in.
const fs::path kCorpus = fs::path(QM_SOURCE_DIR) / "tests/engine/serial/corpus";

// A file that can't be opened gives an empty vector and no error, so a wrong name shows up only in
// the checks on the result.
std::vector<std::uint8_t> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The order of a directory iterator is unspecified; sorting makes each run visit the files in the
// same order.
std::vector<fs::path> Files(const char* folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(kCorpus / folder)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST(SerialCorpus, EveryMalformedStreamIsRefusedWithItsOffset) {
    auto files = Files("bad");
    // Without a lower bound the loop below would pass on an empty folder without checking
    // anything.
    ASSERT_GT(files.size(), 30u);
    for (const auto& f : files) {
        SCOPED_TRACE(f.filename().string());
        auto bytes = Bytes(f);
        corpus::Outcome o = corpus::ReadAll(bytes);
        // A stream can be refused at two stages. If the graph itself does not parse, there is
        // nothing to read and the status must name the place.
        if (!o.parse.ok()) {
            // An offset equal to the size is allowed: it is where a stream that ends too early
            // stops.
            EXPECT_LE(o.parse.offset, bytes.size());
            EXPECT_NE(o.parse.ToString().find("offset "), std::string::npos);
            continue;
        }
        // The graph parsed, so the fault has to be found when it is read into the types, and none
        // of them may accept it.
        EXPECT_FALSE(o.AnyReadOk());
        for (const auto& s : o.reads) EXPECT_LE(s.offset, bytes.size()) << s.ToString();
    }
}

TEST(SerialCorpus, ValidSeedsRead) {
    // This loop checks only that the graphs parse; the reads into types follow for chosen files.
    for (const auto& f : Files("good")) {
        engine::serial::Graph g;
        engine::serial::Status s = engine::serial::ParseGraph(Bytes(f), g);
        EXPECT_TRUE(s.ok()) << f.filename() << ": " << s.ToString();
    }

    auto chain = Bytes(kCorpus / "good/node-chain.bin");
    corpus::Node n;
    ASSERT_TRUE(engine::serial::Deserialize(chain, n).ok());
    EXPECT_EQ(n.value, 10);
    ASSERT_TRUE(n.next);
    EXPECT_EQ(n.next->value, 30);

    // A reference may point at an object the stream defines later.
    auto forward = Bytes(kCorpus / "good/node-forward-reference.bin");
    corpus::Node f;
    ASSERT_TRUE(engine::serial::Deserialize(forward, f).ok());
    // Both links are tested in order, so the lines below can follow them without meeting a null.
    ASSERT_TRUE(f.next && f.next->next);
    EXPECT_EQ(f.next->value, 5);
    EXPECT_EQ(f.next->next->value, 3);

    // Mono's fixture, committed so that it is read even where Mono is not installed.
    peer::Everything e;
    engine::serial::Status s = engine::serial::Deserialize(Bytes(kCorpus / "good/everything-mono.bin"), e);
    ASSERT_TRUE(s.ok()) << s.ToString();
    EXPECT_TRUE(e == peer::MakeEverything());
}

TEST(SerialCorpus, SpecificRefusals) {
    struct Case {
        const char* file;
        const char* message;
    };
    // Each message is a fragment to be found somewhere in the status text, so the rest of the
    // wording can change freely.
    const Case cases[] = {
        {"reference-loop.bin", "contains itself"},
        {"reference-loop-2.bin", "contains itself"},
        {"deep-references.bin", "nested deeper than"},
        {"deep-inline-nesting.bin", "nested deeper than"},
        {"missing-reference.bin", "never defines"},
        {"duplicate-id.bin", "defined twice"},
        {"unknown-record-type.bin", "unknown record type 48"},
        {"array-primitive-huge.bin", "bytes left"},
        {"array-object-huge-null-run.bin", "more than a stream"},
        {"binary-array-rank-2-huge.bin", "more elements than the stream can hold"},
        {"string-length-huge.bin", "string of 2147483647 bytes"},
        {"utf8-surrogate.bin", "UTF-8"},
        {"truncated-member-values.bin", "stream ends"},
        {"wrong-root-class.bin", "expected class Corpus.Node, found Corpus.Other"},
        {"everything-member-type-changed.bin", "offset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        corpus::Outcome o = corpus::ReadAll(Bytes(kCorpus / "bad" / c.file));
        std::string text = o.parse.ToString();
        // If the graph parsed, the refusal came from a typed read, as with a wrong root class. The
        // first two results are joined because the fragment may stand in either.
        if (o.parse.ok() && !o.reads.empty()) text = o.reads[0].ToString() + " | " + o.reads[1].ToString();
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }
}
