// Round trips of every field kind through our own writer and reader, and what the reader refuses.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/serial/Serial.h"

namespace rt {

namespace serial = engine::serial;

// Fills objects with chosen values, serializes them, deserializes the bytes into a fresh object
// and compares the two. Each struct names its stream class in kSerialClass and lists its members
// in Visit, and that one list serves both writing and reading. Chapter covers collections,
// nullable members and tuples; Scalars covers dates, spans, decimals, characters and sparse lists.
// The last test feeds in text that has no valid encoding and expects replacement characters
// instead of a failed read.
inline constexpr std::string_view kLibrary =
    "RoundTrip, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

enum class TouchAdType : std::int32_t { T_UpSpeed, T_AddStudent, T_ShopReward };
// An enum can't carry a static kSerialClass, so this overload, picked by the enum's type, supplies
// the name.
constexpr serial::ClassName SerialClassOf(TouchAdType) {
    return {"TouchAdType", kLibrary};
}

struct GemSave {
    static constexpr serial::ClassName kSerialClass{"Veltrum.GemSave", kLibrary};
    std::int32_t id = 0;
    std::string name;
    bool operator==(const GemSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("name", name);
    }
};

// The plus sign in the class name is .NET's notation for a nested type. The unique_ptr member
// makes the struct move-only, and it has no operator==, so the test compares it field by field.
struct Chapter {
    static constexpr serial::ClassName kSerialClass{"Veltrum.PlayerData+Chapter", kLibrary};
    std::int32_t schoolStar = 0;
    serial::BigInteger new_gold;
    serial::DateTime LastWishTime;
    std::map<TouchAdType, GemSave> touchAdSave;
    std::map<std::int32_t, GemSave> classRoomSaveDic;
    std::vector<GemSave> gems;
    std::vector<serial::Array<std::int32_t>> PriseShowList;
    // The optional separates a null list from an empty one; the test stores an empty list and
    // expects a value back.
    std::optional<std::vector<std::int32_t>> LotteryHasRewardList;
    std::unique_ptr<GemSave> maybe;
    std::optional<std::tuple<serial::DateTime, std::int64_t>> TowerTime;
    std::tuple<bool, bool, std::int32_t> GameSetting{true, true, 2};
    TouchAdType kind = TouchAdType::T_UpSpeed;
    template <class V>
    void Visit(V& v) {
        v("schoolStar", schoolStar);
        v("new_gold", new_gold);
        v("LastWishTime", LastWishTime);
        v("touchAdSave", touchAdSave);
        v("classRoomSaveDic", classRoomSaveDic);
        v("gems", gems);
        v("PriseShowList", PriseShowList);
        v("LotteryHasRewardList", LotteryHasRewardList);
        v("maybe", maybe);
        v("TowerTime", TowerTime);
        v("GameSetting", GameSetting);
        v("kind", kind);
    }
};

}  // namespace rt

TEST(SerialRoundTrip, WorkedExampleChapter) {
    namespace serial = engine::serial;
    rt::Chapter c;
    c.schoolStar = 12;
    c.new_gold = serial::BigInteger("123456789012345678901234567890");
    c.LastWishTime = {637134336000000000, serial::DateTimeKind::Utc};
    c.touchAdSave[rt::TouchAdType::T_ShopReward] = {3, "shop"};
    c.classRoomSaveDic[1] = {1, "room"};
    c.classRoomSaveDic[7] = {7, ""};
    // Two objects with equal text: both must get their name back, even where the text repeats in
    // the stream.
    c.gems = {{1, "a"}, {2, "a"}};
    c.PriseShowList = {{1, 2, 3, 4, 5, 6}};
    c.LotteryHasRewardList = std::vector<std::int32_t>{};
    c.maybe = std::make_unique<rt::GemSave>(rt::GemSave{9, "nine"});
    c.TowerTime = std::tuple{serial::DateTime{5, serial::DateTimeKind::Local}, std::int64_t{-7}};
    c.kind = rt::TouchAdType::T_AddStudent;

    std::vector<std::uint8_t> bytes = serial::Serialize(c);
    rt::Chapter back;
    // The member's defaults equal the values under test, so they are overwritten first; otherwise
    // a reader that skipped the member would still pass.
    back.GameSetting = {false, false, 0};
    serial::Status s = serial::Deserialize(bytes, back);
    ASSERT_TRUE(s.ok()) << s.ToString();
    EXPECT_EQ(back.schoolStar, 12);
    EXPECT_EQ(back.new_gold, c.new_gold);
    EXPECT_EQ(back.LastWishTime, c.LastWishTime);
    EXPECT_EQ(back.touchAdSave, c.touchAdSave);
    EXPECT_EQ(back.classRoomSaveDic, c.classRoomSaveDic);
    EXPECT_EQ(back.gems, c.gems);
    ASSERT_EQ(back.PriseShowList.size(), 1u);
    EXPECT_EQ(back.PriseShowList[0], c.PriseShowList[0]);
    // ASSERT, not EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(back.LotteryHasRewardList.has_value());
    EXPECT_TRUE(back.LotteryHasRewardList->empty());
    ASSERT_TRUE(back.maybe);
    EXPECT_EQ(*back.maybe, *c.maybe);
    EXPECT_EQ(back.TowerTime, c.TowerTime);
    EXPECT_EQ(back.GameSetting, c.GameSetting);
    EXPECT_EQ(back.kind, rt::TouchAdType::T_AddStudent);
}

namespace rt {
struct Scalars {
    static constexpr serial::ClassName kSerialClass{"Veltrum.Scalars", kLibrary};
    serial::DateTime when;
    serial::TimeSpan span;
    serial::Decimal money;
    char16_t letter = 0;
    std::vector<std::optional<GemSave>> sparse;
    serial::Array<serial::DateTime> dates;
    template <class V>
    void Visit(V& v) {
        v("when", when);
        v("span", span);
        v("money", money);
        v("letter", letter);
        v("sparse", sparse);
        v("dates", dates);
    }
};
}  // namespace rt

TEST(SerialRoundTrip, DateKindsScalarsAndLongNullRuns) {
    namespace serial = engine::serial;
    using K = serial::DateTimeKind;
    // One date for each kind. The second and third differ by a single tick, which a detour through
    // double would lose. The last is the largest tick count .NET allows; it still fits in 62 bits,
    // leaving the top two bits of the stored value for the kind.
    const serial::DateTime dates[] = {{0, K::Unspecified},
                                      {637134336000000000, K::Utc},
                                      {637134336000000001, K::Local},
                                      {3155378975999999999, K::LocalAmbiguous}};
    for (const serial::DateTime& d : dates) {
        rt::Scalars x;
        x.when = d;
        // Minus one day: 24 * 60 * 60 seconds of 10,000,000 ticks each.
        x.span.ticks = -864000000000;
        x.money.text = "-0.0001";
        // The highest UTF-16 unit. It is not a surrogate, so it has a UTF-8 form and must come
        // back unchanged.
        x.letter = u'\uffff';
        x.sparse.resize(300);  // 300 nulls: one ObjectNullMultiple
        // The lone object has nulls on both sides, so a miscounted run would shift it off index
        // 150.
        x.sparse[150] = rt::GemSave{1, "middle"};
        x.dates = {d, d};
        auto bytes = serial::Serialize(x);
        rt::Scalars back;
        serial::Status s = serial::Deserialize(bytes, back);
        ASSERT_TRUE(s.ok()) << s.ToString();
        EXPECT_EQ(back.when, d);
        EXPECT_EQ(back.span.ticks, x.span.ticks);
        EXPECT_EQ(back.money.text, "-0.0001");
        EXPECT_EQ(back.letter, u'\uffff');
        EXPECT_EQ(back.sparse, x.sparse);
        EXPECT_EQ(back.dates, x.dates);
    }
}

TEST(SerialRoundTrip, TextThatIsNotUtf8IsRepairedSoTheSaveStaysReadable) {
    namespace serial = engine::serial;
    // The literal is split after \xff because a hex escape would swallow the following c as
    // another digit. The explicit length 6 counts three bytes from each half.
    rt::GemSave g{1, std::string("ab\xff"
                                 "c\xe4\xb8",
                                 6)};
    rt::GemSave back;
    serial::Status s = serial::Deserialize(serial::Serialize(g), back);
    ASSERT_TRUE(s.ok()) << s.ToString();
    // Each bad byte becomes its own U+FFFD: one for \xff and two for the cut-off sequence
    // \xe4\xb8, giving 12 bytes in all.
    EXPECT_EQ(back.name,
              "ab\xEF\xBF\xBD"
              "c\xEF\xBF\xBD\xEF\xBF\xBD");
    rt::Scalars x;
    x.letter = u'\xd800';
    rt::Scalars y;
    ASSERT_TRUE(serial::Deserialize(serial::Serialize(x), y).ok());
    EXPECT_EQ(y.letter, u'\ufffd');
}
