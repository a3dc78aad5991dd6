// The reader on damaged copies of real streams: every truncation and every flipped byte is an error or a
// value, never a crash; and type mismatches name the member.
#include <gtest/gtest.h>

#include "CorpusTypes.h"

namespace {

std::vector<std::uint8_t> SmallStream() {
    peer::Everything e = peer::MakeEverything();
    return engine::serial::Serialize(e);
}

}  // namespace

TEST(SerialErrors, TruncationsAreRefused) {
    auto bytes = SmallStream();
    for (std::size_t n = 0; n < bytes.size(); n += n < 2048 ? 1 : 7) {
        corpus::Outcome o = corpus::ReadAll(std::span(bytes.data(), n));
        ASSERT_FALSE(o.parse.ok()) << "prefix of " << n << " bytes parsed";
        ASSERT_LE(o.parse.offset, n);
    }
}

TEST(SerialErrors, FlippedBytesNeverCrash) {
    auto bytes = SmallStream();
    for (std::size_t i = 0; i < bytes.size(); i += 5) {
        auto copy = bytes;
        copy[i] ^= 0xA5;
        corpus::Outcome o = corpus::ReadAll(copy);
        if (!o.parse.ok()) {
            EXPECT_LE(o.parse.offset, copy.size());
        }
    }
}

namespace {
struct Narrow {
    static constexpr engine::serial::ClassName kSerialClass{"Veltrum.GemSave", peer::kLibrary};
    std::int64_t id = 0;  // Int32 in the stream
    template <class V>
    void Visit(V& v) {
        v("id", id);
    }
};
struct Older {
    static constexpr engine::serial::ClassName kSerialClass{"Veltrum.GemSave", peer::kLibrary};
    static constexpr std::string_view kSerialOptional[] = {"added"};
    peer::GemSave base;
    std::int32_t added = 77;  // not in the stream, and optional: keeps its value
    template <class V>
    void Visit(V& v) {
        base.Visit(v);
        v("added", added);
    }
};
// Knows one member of the stream less than it holds.
struct Fewer {
    static constexpr engine::serial::ClassName kSerialClass{"Veltrum.GemSave", peer::kLibrary};
    std::int32_t id = 0;
    std::string name;
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("name", name);
    }
};
// Needs a member the stream lacks.
struct Newer {
    static constexpr engine::serial::ClassName kSerialClass{"Veltrum.GemSave", peer::kLibrary};
    peer::GemSave base;
    std::int32_t extra = 0;
    template <class V>
    void Visit(V& v) {
        base.Visit(v);
        v("extra", extra);
    }
};
}  // namespace

TEST(SerialErrors, MembersAreMatchedByNameAndType) {
    auto bytes = engine::serial::Serialize(peer::GemSave{5, "five", 55});
    Narrow narrow;
    engine::serial::Status s = engine::serial::Deserialize(bytes, narrow);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.message.find("member id: expected Int64, found Int32"), std::string::npos) << s.ToString();

    Older older;
    ASSERT_TRUE(engine::serial::Deserialize(bytes, older).ok());
    EXPECT_EQ(older.base.name, "five");
    EXPECT_EQ(older.added, 77);

    // A member only the stream knows, or one only the class needs, is a damaged stream, never a default.
    Fewer fewer;
    s = engine::serial::Deserialize(bytes, fewer);
    EXPECT_NE(s.message.find("unknown member price"), std::string::npos) << s.ToString();
    Newer newer;
    s = engine::serial::Deserialize(bytes, newer);
    EXPECT_NE(s.message.find("member extra: member is missing"), std::string::npos) << s.ToString();

    peer::LateSave late;
    s = engine::serial::Deserialize(bytes, late);
    EXPECT_NE(s.message.find("expected class Veltrum.LateSave, found Veltrum.GemSave"), std::string::npos);
}

namespace {
struct Fork {
    static constexpr engine::serial::ClassName kSerialClass{"Corpus.Fork", corpus::kLibrary};
    std::unique_ptr<Fork> left, right;
    template <class V>
    void Visit(V& v) {
        v("left", left);
        v("right", right);
    }
};
}  // namespace

TEST(SerialErrors, SharedReferencesCannotMultiplyTheWork) {
    // Forty forks, each with both branches on the next one: 2^40 paths through 40 objects.
    std::vector<std::uint8_t> b = {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    auto i32 = [&](std::int32_t v) {
        for (int k = 0; k < 4; ++k) b.push_back(std::uint8_t(v >> (8 * k)));
    };
    auto text = [&](std::string_view s) {
        b.push_back(std::uint8_t(s.size()));
        b.insert(b.end(), s.begin(), s.end());
    };
    b.push_back(12), i32(2), text(corpus::kLibrary);
    const int kForks = 40;
    for (int i = 1; i <= kForks; ++i) {
        if (i == 1) {
            b.push_back(5), i32(1), text("Corpus.Fork"), i32(2), text("left"), text("right");
            b.push_back(4), b.push_back(4), text("Corpus.Fork"), i32(2), text("Corpus.Fork"), i32(2), i32(2);
        } else {
            b.push_back(1), i32(i), i32(1);
        }
        for (int side = 0; side < 2; ++side) {
            if (i < kForks) {
                b.push_back(9), i32(i + 1);
            } else {
                b.push_back(10);
            }
        }
    }
    b.push_back(11);
    Fork f;
    engine::serial::Status s = engine::serial::Deserialize(b, f);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.message.find("too large"), std::string::npos) << s.ToString();
}
