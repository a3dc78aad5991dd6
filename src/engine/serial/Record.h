// The record side of the save format: how a saved class names itself and lists its fields, in order, once.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A saved class is a plain C++ class with two additions: its .NET identity and a Visit template that lists
// every field in declaration order. The same Visit drives the writer and the reader, so a class is
// described once and there is no per-class byte code.
//
//     namespace save {
//     inline constexpr std::string_view kLibrary =
//         "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
//
//     enum class TouchAdType : std::int32_t { T_UpSpeed, T_AddStudent };
//     // Found by argument-dependent lookup: the enum's .NET name, written as a class with `value__`.
//     constexpr engine::serial::ClassName SerialClassOf(TouchAdType) { return {"TouchAdType", kLibrary}; }
//
//     struct GemSave {
//         static constexpr engine::serial::ClassName kSerialClass{"Veltrum.GemSave", kLibrary};
//         std::int32_t id = 0;
//         std::string name;
//         template <class V> void Visit(V& v) {
//             v("id", id);
//             v("name", name);
//         }
//     };
//
//     struct Chapter {
//         static constexpr engine::serial::ClassName kSerialClass{"Veltrum.PlayerData+Chapter", kLibrary};
//         std::int32_t schoolStar = 0;
//         engine::serial::BigInteger new_gold;                 // System.Numerics.BigInteger
//         engine::serial::DateTime LastWishTime;               // ticks and kind
//         std::map<TouchAdType, GemSave> touchAdSave;          // Dictionary`2, EnumEqualityComparer
//         std::map<std::int32_t, GemSave> classRoomSaveDic;    // Dictionary`2, GenericEqualityComparer
//         std::vector<GemSave> gems;                           // List`1
//         std::vector<engine::serial::Array<std::int32_t>> PriseShowList;  // List`1 of Int32[]
//         std::optional<std::vector<std::int32_t>> LotteryHasRewardList;   // a list that may be null
//         std::unique_ptr<GemSave> maybe;                      // a record that may be null
//         std::optional<std::tuple<engine::serial::DateTime, std::int64_t>> TowerTime;  // Tuple`2 or null
//         std::tuple<bool, bool, std::int32_t> GameSetting{true, true, 2};           // Tuple`3
//         TouchAdType kind = TouchAdType::T_UpSpeed;
//         template <class V> void Visit(V& v) {
//             v("schoolStar", schoolStar);
//             v("new_gold", new_gold);
//             v("LastWishTime", LastWishTime);
//             v("touchAdSave", touchAdSave);
//             v("classRoomSaveDic", classRoomSaveDic);
//             v("gems", gems);
//             v("PriseShowList", PriseShowList);
//             v("LotteryHasRewardList", LotteryHasRewardList);
//             v("maybe", maybe);
//             v("TowerTime", TowerTime);
//             v("GameSetting", GameSetting);
//             v("kind", kind);
//         }
//     };
//     }  // namespace save
//
//     std::vector<std::uint8_t> bytes = engine::serial::Serialize(chapter);      // engine/serial/Serial.h
//     engine::serial::Status s = engine::serial::Deserialize(bytes, chapter);   // s.ok(), s.ToString()
//
// Field kinds and what they are in the stream:
//   bool, std::int8_t .. std::uint64_t, float, double, char16_t (Char), DateTime, TimeSpan, Decimal
//                                       primitives
//   std::string                         String (UTF-8); std::optional<std::string> when it may be null
//   BigInteger                          System.Numerics.BigInteger (`_sign`, `_bits`)
//   an enum with SerialClassOf          its class with `value__` of the underlying integer type
//   a Record                            a class; by reference, or inline when kSerialValueType is true
//   std::unique_ptr<R>, std::optional<R> a record that may be null
//   std::vector<F>                      System.Collections.Generic.List`1 (F any field kind)
//   Array<F>                            F[] (single-dimension array)
//   std::map<K, F>                      System.Collections.Generic.Dictionary`2, K an integer or an enum
//   std::tuple<F...>                    System.Tuple`N (N from 1 to 7)
//   std::optional<list, array, map or tuple>   the same, when it may be null
// A record is default-constructible and move-assignable, and its Visit lists every field unconditionally (the
// class metadata is taken from the first object written). .NET inheritance ("Base+field" members) is not
// supported: flatten base fields into the record. Equal strings are written once and referenced after.
// Reading is by member name, and the names must match: a member the class does not list, a repeated member,
// and a member the stream lacks are errors (a damaged name shows as both), except a member the record lists
// in `static constexpr std::string_view kSerialOptional[]`, which an older stream may lack and which then
// keeps its constructed value. A null reads as the field's default, and a member of another type or a nested
// class of another name is an error.

namespace engine::serial {

// A .NET type's identity in a stream: full type name and full assembly name.
struct ClassName {
    std::string_view name;
    std::string_view library;
};

inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kNumericsLibrary =
    "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

using BigInteger = boost::multiprecision::cpp_int;

// The two top bits of a .NET DateTime: LocalAmbiguous is a local time in the repeated hour of a DST change.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguous = 3 };

// A .NET DateTime: 100 ns ticks since 0001-01-01 (at most 62 bits) and its kind.
struct DateTime {
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    auto operator<=>(const DateTime&) const = default;
};

struct TimeSpan {
    std::int64_t ticks = 0;
    auto operator<=>(const TimeSpan&) const = default;
};

// A .NET decimal as the stream holds it: invariant text such as "-12.50".
struct Decimal {
    std::string text = "0";
    auto operator<=>(const Decimal&) const = default;
};

// A single-dimension .NET array, kept apart from std::vector (which is List`1).
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;
};

// A saved class: `static constexpr ClassName kSerialClass` and `template <class V> void Visit(V&)`.
template <class T>
concept Record = requires {
    { T::kSerialClass } -> std::convertible_to<ClassName>;
};

// Records that are .NET value types (structs) are written inline in their owner.
template <class T>
constexpr bool IsValueTypeRecord() {
    if constexpr (requires { T::kSerialValueType; }) {
        return T::kSerialValueType;
    } else {
        return false;
    }
}

// A saved enum: an enum with a `ClassName SerialClassOf(E)` found by argument-dependent lookup.
template <class E>
concept SavedEnum = std::is_enum_v<E> && requires(E e) {
    { SerialClassOf(e) } -> std::convertible_to<ClassName>;
};

}  // namespace engine::serial
