// The C++ side of the peer program's fixture graphs: the same classes and values as SerialPeer.cs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/serial/Serial.h"

namespace peer {

namespace serial = engine::serial;

// Defines the classes, and the functions that fill them, whose streams are compared with those of
// a C# peer. Each class carries its .NET name in kSerialClass and passes its members to a visitor
// in Visit, the single list used for both writing and reading. Ticks, Date and Pow compute the
// values that would be awkward as literals. MakeEverything builds one graph with many field kinds
// and edge values, and MakeLateSave builds a large, regular one. Both are deterministic, so a
// changed value, name or member order here must be matched in the peer program.
inline constexpr std::string_view kLibrary =
    "SerialPeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Ticks of a civil date and time, as .NET's DateTime constructor computes them.
constexpr std::int64_t Ticks(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
    // Counts years from March, so that a leap day falls at the end of its year; January and
    // February belong to the year before.
    y -= m <= 2;
    // Division rounds toward zero in C++, so negative years are shifted first to make the 400-year
    // era round down.
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0. For 2 January, m + 9 is 10, so (153 * 10 + 2) / 5 + 2 -
    // 1 = 307.
    std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // Day within the 400-year era: one leap day every 4 years, except every 100th. For 2 January
    // 2020, yoe is 19, giving 6935 + 4 - 0 + 307 = 7246.
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 306 days run from 1 March of year 0 to 1 January of year 1. For
    // 2 January 2020 the era is 5, so 730485 + 7246 - 306 = 737425.
    std::int64_t days = era * 146097 + doe - 306;  // days since 0001-01-01
    // A tick is 100 nanoseconds, so a minute has 600,000,000. 2 January 2020 at 03:04:05 gives
    // 637135310450000000. The arithmetic is 64-bit because days is.
    return ((days * 24 + hh) * 60 + mm) * 600000000LL + ss * 10000000LL;
}

inline serial::DateTime Date(std::int64_t ticks, serial::DateTimeKind kind) {
    return {ticks, kind};
}

// The numeric values matter: the fixtures cast the integers 0 to 4 to this type, so its five
// enumerators must stay contiguous from 0.
enum class TouchAdType : std::int32_t {
    T_UpSpeed,
    T_AddStudent,
    T_ShopReward,
    T_recruitStuden,
    T_SchoolCelebration
};
constexpr serial::ClassName SerialClassOf(TouchAdType) {
    return {"TouchAdType", kLibrary};
}
// A one-byte underlying type, so the writer must not assume that every enum is an Int32.
enum class SmallKind : std::uint8_t { None, One, Two };
constexpr serial::ClassName SerialClassOf(SmallKind) {
    return {"Veltrum.SmallKind", kLibrary};
}
// High is 2^40 and would not survive being cut to 32 bits; Low checks the sign.
enum class LongKind : std::int64_t { Low = -5, High = std::int64_t(1) << 40 };
constexpr serial::ClassName SerialClassOf(LongKind) {
    return {"Veltrum.LongKind", kLibrary};
}

struct GemSave {
    static constexpr serial::ClassName kSerialClass{"Veltrum.GemSave", kLibrary};
    std::int32_t id = 0;
    std::string name;
    serial::BigInteger price;
    bool operator==(const GemSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("name", name);
        v("price", price);
    }
};

struct Point {
    static constexpr serial::ClassName kSerialClass{"Veltrum.Point", kLibrary};
    // Marks the type as a .NET struct rather than a reference type.
    static constexpr bool kSerialValueType = true;
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Point&) const = default;
    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
    }
};

// MakeEverything leaves its chapter member alone, so these defaults are themselves fixture values;
// changing one changes the expected stream.
struct Chapter {
    static constexpr serial::ClassName kSerialClass{"Veltrum.PlayerData+Chapter", kLibrary};
    std::int32_t schoolStar = 3;
    serial::BigInteger new_gold{"1000000000000000000000"};
    bool operator==(const Chapter&) const = default;
    template <class V>
    void Visit(V& v) {
        v("schoolStar", schoolStar);
        v("new_gold", new_gold);
    }
};

// Holds the field kinds side by side, with std::optional standing for references that may be null.
// The defaulted operator== picks up a new member by itself, but Visit does not: a member missing
// there would be neither written nor read.
struct Everything {
    static constexpr serial::ClassName kSerialClass{"Veltrum.Everything", kLibrary};
    bool b = false;
    std::uint8_t u8 = 0;
    std::int8_t i8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    char16_t c = 0;
    char16_t c3 = 0;
    serial::Decimal dec;
    serial::TimeSpan span;
    serial::DateTime dtUnspecified, dtUtc, dtLocal, dtMin, dtMax;
    std::string s, sEmpty;
    std::optional<std::string> sNull;
    std::string sShared, sUnicode;
    TouchAdType e{};
    SmallKind se{};
    LongKind le{};
    serial::BigInteger big0, bigSmall, bigMin, bigMax, bigPos, bigNeg;
    std::tuple<bool, bool, std::int32_t> t3;
    std::tuple<serial::DateTime, std::int64_t> t2;
    std::optional<std::tuple<std::int32_t>> tNull;
    std::tuple<std::int32_t, std::string, GemSave> tMixed;
    // In .NET, empty lists of one element type share a single static array. Two empty lists put
    // that sharing into the graph.
    std::vector<std::int32_t> li, liEmpty, liEmpty2;
    std::vector<std::optional<std::string>> ls;
    std::vector<std::optional<GemSave>> lgems;
    std::vector<serial::Array<std::int32_t>> lArr;
    std::vector<bool> lb;
    std::vector<TouchAdType> lk;
    std::vector<serial::BigInteger> lbig;
    std::vector<serial::DateTime> ldt;
    std::optional<std::vector<GemSave>> lNull;
    std::vector<std::optional<GemSave>>
        lSparse;  // 511 nulls in a row with the spare slots: ObjectNullMultiple
    serial::Array<std::int32_t> arr, arrEmpty;
    serial::Array<std::uint8_t> bytes;
    serial::Array<double> darr;
    serial::Array<std::optional<std::string>> sarr;
    serial::Array<std::optional<GemSave>> garr;
    std::map<std::int32_t, GemSave> dGems;
    std::map<TouchAdType, std::int32_t> dKind;
    std::map<std::int32_t, bool> dEmpty;
    std::map<std::int32_t, std::vector<std::int32_t>> dLists;
    std::map<std::int64_t, std::string> dLong;
    GemSave nested;
    std::optional<GemSave> nullGem;
    Point pt;
    Chapter chapter;

    bool operator==(const Everything&) const = default;

    template <class V>
    void Visit(V& v) {
        // The comma operator runs these calls from left to right, so members are visited in the
        // order written. That order and the names reach the stream, so both must agree with the
        // peer class for the bytes to match.
        v("b", b), v("u8", u8), v("i8", i8), v("i16", i16), v("u16", u16), v("i32", i32), v("u32", u32);
        v("i64", i64), v("u64", u64), v("f", f), v("d", d), v("c", c), v("c3", c3), v("dec", dec);
        v("span", span), v("dtUnspecified", dtUnspecified), v("dtUtc", dtUtc), v("dtLocal", dtLocal);
        v("dtMin", dtMin), v("dtMax", dtMax), v("s", s), v("sEmpty", sEmpty), v("sNull", sNull);
        v("sShared", sShared), v("sUnicode", sUnicode), v("e", e), v("se", se), v("le", le);
        v("big0", big0), v("bigSmall", bigSmall), v("bigMin", bigMin), v("bigMax", bigMax);
        v("bigPos", bigPos), v("bigNeg", bigNeg), v("t3", t3), v("t2", t2), v("tNull", tNull);
        v("tMixed", tMixed), v("li", li), v("liEmpty", liEmpty), v("liEmpty2", liEmpty2), v("ls", ls);
        v("lgems", lgems), v("lArr", lArr), v("lb", lb), v("lk", lk), v("lbig", lbig), v("ldt", ldt);
        v("lNull", lNull), v("lSparse", lSparse), v("arr", arr), v("arrEmpty", arrEmpty), v("bytes", bytes),
            v("darr", darr);
        v("sarr", sarr), v("garr", garr), v("dGems", dGems), v("dKind", dKind), v("dEmpty", dEmpty);
        v("dLists", dLists), v("dLong", dLong), v("nested", nested), v("nullGem", nullGem), v("pt", pt);
        v("chapter", chapter);
    }
};

// Plain repeated multiplication in BigInteger, so large powers don't overflow. An exponent of 0
// skips the loop and gives 1.
inline serial::BigInteger Pow(int base, int exp) {
    serial::BigInteger r = 1;
    for (int i = 0; i < exp; ++i) r *= base;
    return r;
}

inline Everything MakeEverything() {
    using K = serial::DateTimeKind;
    Everything x;
    // The unsigned values here and below exceed the signed maximum of their width, such as 60000
    // against 32767, so reading one as signed would show up as a negative number.
    x.b = true, x.u8 = 200, x.i8 = -100, x.i16 = -30000, x.u16 = 60000, x.i32 = -2000000000;
    x.u32 = 4000000000u, x.i64 = -9000000000000000000LL, x.u64 = 18000000000000000000ULL;
    // The decimal is kept as text, so its trailing zeros are part of the value being compared.
    x.f = 1.5f, x.d = -2.25e100, x.c = u'\u00e9', x.c3 = u'\u4e16', x.dec.text = "-123.4500";
    x.span.ticks = -1234567;
    x.dtUnspecified = Date(Ticks(2020, 1, 2, 3, 4, 5), K::Unspecified);
    x.dtUtc = Date(Ticks(2021, 6, 7, 8, 9, 10), K::Utc);
    x.dtLocal = Date(Ticks(2022, 11, 12, 13, 14, 15), K::Local);
    x.dtMin = Date(0, K::Unspecified);
    // One tick before Ticks(10000, 1, 1), the last moment .NET's DateTime can hold.
    x.dtMax = Date(3155378975999999999LL, K::Unspecified);
    // The same text also occurs in ls and sarr below, so the bytes agree only if both sides treat
    // repeated strings alike.
    x.s = "hello", x.sEmpty = "", x.sShared = "hello";
    // Has UTF-8 sequences of one, two, three and four bytes; the last needs a surrogate pair in
    // .NET's UTF-16 strings.
    x.sUnicode = "h\xc3\xa9llo \xe4\xb8\x96\xe7\x95\x8c \xf0\x9f\x8e\x89";
    x.e = TouchAdType::T_recruitStuden, x.se = SmallKind::Two, x.le = LongKind::High;
    // The int limits, together with 2^100 + 5 and -10^30, lie on both sides of the point where
    // .NET's BigInteger moves from a plain int to an array of words.
    x.big0 = 0, x.bigSmall = -42, x.bigMin = std::numeric_limits<std::int32_t>::min();
    x.bigMax = std::numeric_limits<std::int32_t>::max(), x.bigPos = Pow(2, 100) + 5, x.bigNeg = -Pow(10, 30);
    x.t3 = {true, false, 3};
    x.t2 = {Date(Ticks(2023, 1, 1), K::Utc), 86400};
    x.tMixed = {7, "seven", GemSave{7, "tuple gem", 77}};
    for (int i = 1; i <= 5; ++i) x.li.push_back(i * i);
    x.ls = {"a", "hello", std::nullopt};
    x.lgems = {GemSave{10, "ten", 10}, std::nullopt, GemSave{11, "eleven", Pow(3, 50)}};
    x.lArr = {{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}};
    x.lb = {true, false, true};
    x.lk = {TouchAdType::T_SchoolCelebration, TouchAdType::T_UpSpeed};
    x.lbig = {Pow(2, 64), -1};
    x.ldt = {Date(Ticks(2024, 2, 29, 23, 59, 59), K::Utc)};
    // A .NET list that doubles its capacity holds 257 items in 512 slots. With only slot 0 filled,
    // 256 null items and 255 spare slots make the run of 511.
    x.lSparse.resize(257);
    x.lSparse[0] = GemSave{0, "first", 0};
    x.arr = {1, -2, 3};
    x.bytes = {0, 255, 7};
    x.darr = {0.5, -1e-300};
    x.sarr = {"x", std::nullopt, "hello"};
    // Two nulls in a row, where lgems has a single one, so both a lone null and a short run occur.
    x.garr = {GemSave{1, "g1", 1}, std::nullopt, std::nullopt, GemSave{2, "g2", -2}};
    // std::map walks its keys in ascending order whatever the order of insertion. A .NET
    // dictionary filled in ascending order yields the same sequence.
    for (int i = 1; i <= 10; ++i) x.dGems[i] = GemSave{i, "gem" + std::to_string(i), i * 1000};
    for (int i = 0; i < 5; ++i) x.dKind[TouchAdType(i)] = i * 10;
    x.dLists[1] = {};
    // Stores key 1 with an empty list, which is different from having no key 1.
    x.dLists[2] = {5};
    x.dLong[-1] = "minus one";
    x.dLong[std::int64_t(1) << 40] = "big";
    // Given as text because the number is beyond 64 bits.
    x.nested = GemSave{42, "nested", serial::BigInteger("-99999999999999999999")};
    x.pt = {-1, 2};
    return x;
}

// A graph shaped like a late-game save.
struct RoomSave {
    static constexpr serial::ClassName kSerialClass{"Veltrum.RoomSave", kLibrary};
    std::int32_t id = 0, level = 0, state = 0;
    serial::BigInteger income;
    serial::DateTime buildTime;
    bool speedUp = false;
    std::string name;
    std::vector<std::int32_t> seats;
    TouchAdType kind{};
    float progress = 0;
    bool operator==(const RoomSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("id", id), v("level", level), v("state", state), v("income", income), v("buildTime", buildTime);
        v("speedUp", speedUp), v("name", name), v("seats", seats), v("kind", kind), v("progress", progress);
    }
};

struct ChapterSave {
    static constexpr serial::ClassName kSerialClass{"Veltrum.ChapterSave", kLibrary};
    std::int32_t schoolStar = 0;
    serial::BigInteger new_gold;
    serial::DateTime LastWishTime;
    std::map<std::int32_t, RoomSave> classRoomSaveDic;
    std::vector<std::int32_t> highLevAIList;
    bool operator==(const ChapterSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("schoolStar", schoolStar), v("new_gold", new_gold), v("LastWishTime", LastWishTime);
        v("classRoomSaveDic", classRoomSaveDic), v("highLevAIList", highLevAIList);
    }
};

// The first three defaults are fixture values, since MakeLateSave fills only chapterDic.
struct LateSave {
    static constexpr serial::ClassName kSerialClass{"Veltrum.LateSave", kLibrary};
    std::string QuillmereName = "Quillmere Academy";
    std::int64_t magicStone = 123456789;
    std::tuple<bool, bool, std::int32_t> GameSetting{true, true, 2};
    std::map<std::int32_t, ChapterSave> chapterDic;
    bool operator==(const LateSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("QuillmereName", QuillmereName), v("magicStone", magicStone), v("GameSetting", GameSetting);
        v("chapterDic", chapterDic);
    }
};

// The default arguments give 4 * 500 = 2000 rooms and are what the peer's late stream is compared
// with. Every value derives from the chapter and room numbers, so repeated calls give equal
// graphs.
inline LateSave MakeLateSave(int chapters = 4, int roomsPerChapter = 500) {
    LateSave save;
    for (int c = 1; c <= chapters; ++c) {
        // operator[] creates the entry, and the reference stays valid because map nodes don't
        // move.
        ChapterSave& ch = save.chapterDic[c];
        ch.schoolStar = c * 100;
        ch.new_gold = Pow(10, 20 + c) + c;
        ch.LastWishTime = Date(637000000000000000LL + c, serial::DateTimeKind::Utc);
        for (int r = 1; r <= roomsPerChapter; ++r) {
            RoomSave& room = ch.classRoomSaveDic[r];
            room.id = r, room.level = r % 50, room.state = r % 3;
            // The exponent runs from 0 to 39, so incomes range from c itself, at room 40, to
            // values far beyond 64 bits.
            room.income = Pow(7, r % 40) * c;
            room.buildTime = Date(637100000000000000LL + r * 10000000LL, serial::DateTimeKind::Utc);
            room.speedUp = r % 2 == 0;
            room.name = "room " + std::to_string(c) + "." + std::to_string(r);
            // Room 8 gets three seats: 0, 8 and 16. Rooms divisible by 5 keep an empty list.
            for (int s = 0; s < r % 5; ++s) room.seats.push_back(s * r);
            room.kind = TouchAdType(r % 5);
            // Eighths are exact in binary, so the float compares equal without a tolerance.
            room.progress = float(r) / 8.0f;
        }
        for (int i = 0; i < 20; ++i) ch.highLevAIList.push_back(i * c);
    }
    return save;
}

}  // namespace peer
