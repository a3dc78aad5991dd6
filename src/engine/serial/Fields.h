// How each field kind is named, declared, written and read: one Field<F> specialisation per kind.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/serial/Graph.h"
#include "engine/serial/ObjectReader.h"
#include "engine/serial/ObjectWriter.h"
#include "engine/serial/Record.h"

namespace engine::serial {

// Every supported field kind specialises this; an unsupported one fails to compile here.
template <class F>
struct Field;

namespace detail {

// Maps C++ field types to class, member and array records and back. A Field<F> describes its kind
// through TypeName, Library and Spec, and moves values through Write and Read. A record's Visit
// drives three passes: MetaVisitor collects the declarations, WriteVisitor writes the values in
// that same order, and ReadVisitor finds them by name. Value kinds are written in place, while
// reference kinds hand the writer an address and a callback, so the data must not move or die
// until the stream is done. Reading stops at the first failure, with ClassScope keeping the
// reader's context and its Enter and Leave calls in step.
template <class F>
constexpr PrimitiveType PrimitiveCode() {
    if constexpr (std::is_same_v<F, bool>)
        return PrimitiveType::Boolean;
    else if constexpr (std::is_same_v<F, std::uint8_t>)
        return PrimitiveType::Byte;
    else if constexpr (std::is_same_v<F, std::int8_t>)
        return PrimitiveType::SByte;
    else if constexpr (std::is_same_v<F, std::int16_t>)
        return PrimitiveType::Int16;
    else if constexpr (std::is_same_v<F, std::uint16_t>)
        return PrimitiveType::UInt16;
    else if constexpr (std::is_same_v<F, std::int32_t>)
        return PrimitiveType::Int32;
    else if constexpr (std::is_same_v<F, std::uint32_t>)
        return PrimitiveType::UInt32;
    else if constexpr (std::is_same_v<F, std::int64_t>)
        return PrimitiveType::Int64;
    else if constexpr (std::is_same_v<F, std::uint64_t>)
        return PrimitiveType::UInt64;
    else if constexpr (std::is_same_v<F, float>)
        return PrimitiveType::Single;
    else if constexpr (std::is_same_v<F, double>)
        return PrimitiveType::Double;
    else if constexpr (std::is_same_v<F, char16_t>)
        return PrimitiveType::Char;
    else if constexpr (std::is_same_v<F, DateTime>)
        return PrimitiveType::DateTime;
    else if constexpr (std::is_same_v<F, TimeSpan>)
        return PrimitiveType::TimeSpan;
    else if constexpr (std::is_same_v<F, Decimal>)
        return PrimitiveType::Decimal;
    else
        return PrimitiveType::None;
}

// Picks the primitive Field below for the listed types; a type whose code is None has to match
// another specialisation.
template <class F>
concept Primitive = (PrimitiveCode<F>() != PrimitiveType::None);

// "Name, Assembly" as generic arguments carry it.
template <class F>
std::string Qualified() {
    return std::string(Field<F>::TypeName()) + ", " + std::string(Field<F>::Library());
}

// A core library class is declared as SystemClass with no library name, and any other carries its
// own. The member name is left unset: Spec fills it in, or the caller does so by hand, as the
// dictionary's Meta does.
inline MemberMeta ClassSpec(std::string_view name, std::string_view library) {
    MemberMeta m;
    m.className = std::string(name);
    if (library == kCoreLibrary) {
        m.type = BinaryType::SystemClass;
    } else {
        m.type = BinaryType::Class;
        m.library = std::string(library);
    }
    return m;
}

// The same split as ClassSpec makes, in the form that ClassMeta takes.
inline std::string MetaLibrary(std::string_view library) {
    return library == kCoreLibrary ? std::string() : std::string(library);
}

// A kind knows its type but not which member holds it, so the name is added to a finished
// declaration.
template <class F>
MemberMeta Spec(const char* name) {
    MemberMeta m = Field<F>::Spec();
    m.name = name;
    return m;
}

// The field's value is ignored and the argument serves just to deduce F, so any instance can act
// as the sample.
struct MetaVisitor {
    std::vector<MemberMeta> members;
    template <class F>
    void operator()(const char* name, const F&) {
        members.push_back(Spec<F>(name));
    }
};

// Values go out without names, so Visit has to pass the fields in the same order here as it did to
// MetaVisitor.
struct WriteVisitor {
    ObjectWriter& w;
    template <class F>
    void operator()(const char*, const F& f) {
        Field<F>::Write(w, f);
    }
};

// Which members of a class object the walk has taken, so that a member nobody asked for (an unknown or
// repeated name, as a damaged name makes) refuses the object instead of being dropped unread.
class MemberUse {
public:
    explicit MemberUse(std::size_t count) : count_(count) {}
    void Take(int i) {
        // A lookup that found nothing gives a negative index, which must not count as a member
        // taken.
        if (i < 0) return;
        if (std::size_t(i) < 64) {
            // Asking twice for one of the first 64 members counts once; otherwise the second
            // request would hide a member that nobody took.
            if (!(mask_ >> i & 1)) ++taken_;
            mask_ |= std::uint64_t(1) << i;
        } else {
            // There is no bit to spot a second request here, so such members must be asked for
            // once each.
            ++taken_;  // beyond 64 members only the count is kept
        }
    }
    // An error naming the first member not taken, when there is one.
    bool Check(ObjectReader& r, std::uint32_t object, const ClassInfo& cls) const {
        // With three members and a mask of binary 101, taken_ is 2 and the error names the member
        // at index 1.
        if (taken_ >= count_) return true;
        r.object = object;
        // The complaint is about the object as a whole, so no member stays set from the last read.
        r.member = nullptr;
        for (std::size_t i = 0; i < count_ && i < 64; ++i)
            if (!(mask_ >> i & 1)) return r.Fail(fmt::format("unknown member {}", cls.memberNames[i]));
        // Reached when the first 64 members were all taken and the shortfall lies beyond them.
        return r.Fail("unknown or repeated members");
    }

private:
    std::size_t count_;
    std::size_t taken_ = 0;
    std::uint64_t mask_ = 0;
};

// Members that a record's older streams may lack: `static constexpr std::string_view kSerialOptional[]`.
template <class T>
bool IsOptionalMember(std::string_view name) {
    // The requires test lets a record without a kSerialOptional list compile; none of its members
    // is then optional.
    if constexpr (requires { T::kSerialOptional; }) {
        for (std::string_view m : T::kSerialOptional)
            if (m == name) return true;
    }
    return false;
}

// Reads the members of one class object into a record, by name.
template <class T>
struct ReadVisitor {
    ObjectReader& r;
    std::uint32_t index;
    const ClassInfo& cls;
    // Points at the object's first value. An index from FindMember applies both to cls.memberNames
    // and to this run of values.
    const Value* values;
    MemberUse use{cls.memberNames.size()};
    std::uint32_t guess = 0;
    bool ok = true;

    template <class F>
    void operator()(const char* name, F& f) {
        // Visit cannot be stopped halfway, so after a failure the remaining fields are passed over
        // and the first error stands.
        if (!ok) return;
        int i = r.FindMember(cls, name, guess);
        // Set before the test for absence, because the message "member is missing" does not itself
        // say which member.
        r.object = index;
        r.member = name;
        if (i < 0) {
            // Only a member declared optional may be absent (it keeps its constructed value); any other
            // gap means the file is not what the game wrote.
            if (!IsOptionalMember<T>(name)) ok = r.Fail("member is missing");
            return;
        }
        use.Take(i);
        ok = Field<F>::Read(r, values[i], f);
    }
};

// Enters a class object, checks its name, and restores the walk's context on leaving.
class ClassScope {
public:
    // Saves the caller's context before anything can change it. Expect checks both the object's
    // kind and its class name.
    ClassScope(ObjectReader& r, const Value& v, std::string_view name)
        : r_(r), object_(r.object), member_(r.member) {
        o_ = r.Expect(v, Object::Kind::Class, name);
        // When Enter refuses, o_ is cleared, so the scope tests false and the destructor makes no
        // Leave call for an object that was never entered.
        if (o_ && !r.Enter(v.object)) o_ = nullptr;
        if (o_) {
            index_ = v.object;
            // Replaces the empty tracker, as the number of members is not known until the class
            // is.
            use_ = MemberUse(r.g.ClassOf(*o_).memberNames.size());
        }
    }
    // Runs on every way out, early failures included. The context goes back even when nothing was
    // entered, since the constructor saved it first.
    ~ClassScope() {
        if (o_) r_.Leave(index_);
        r_.object = object_;
        r_.member = member_;
    }
    // Must be tested before the other methods are used: they follow o_, which is null after a
    // failure.
    explicit operator bool() const { return o_ != nullptr; }
    const Object& object() const { return *o_; }
    std::uint32_t index() const { return index_; }
    // The member's value, or null when the stream lacks it.
    const Value* Member(std::string_view name) {
        // Marks the member as taken as well as finding it, so an optional member has to be looked
        // up before Complete, or its presence would count as unknown.
        int i = r_.FindMember(r_.g.ClassOf(*o_), name, guess_);
        use_.Take(i);
        return i < 0 ? nullptr : &r_.g.values[o_->first + i];
    }
    // Every member of the object was asked for: none is unknown or repeated.
    bool Complete() { return use_.Check(r_, index_, r_.g.ClassOf(*o_)); }
    const Value* Require(std::string_view name) {
        const Value* v = Member(name);
        // The object is set again before failing, as the context still belongs to the caller until
        // At is first used.
        if (!v) {
            r_.object = index_;
            r_.Fail(fmt::format("member {} is missing", name));
        }
        return v;
    }
    // Call before reading a member, so that an error is tied to it. The pointer itself is kept, so
    // pass a literal or another string that lives as long.
    void At(const char* member) {
        r_.object = index_;
        r_.member = member;
    }

private:
    ObjectReader& r_;
    std::uint32_t object_;
    const char* member_;
    const Object* o_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t guess_ = 0;
    MemberUse use_{0};
};

// Kinds that do not declare kNullable count as not nullable, so plain kinds need not mention it.
template <class F>
constexpr bool IsNullable() {
    if constexpr (requires { Field<F>::kNullable; }) {
        return Field<F>::kNullable;
    } else {
        return false;
    }
}

// True for Array<F> and, through NullableField, for an optional or unique_ptr around one.
template <class F>
constexpr bool IsArrayField() {
    if constexpr (requires { Field<F>::kArray; }) {
        return Field<F>::kArray;
    } else {
        return false;
    }
}

// BinaryFormatter runs nulls together except in arrays of arrays.
template <class F>
void Nulls(ObjectWriter& w, std::uint32_t n) {
    // n may be 0, since WriteArray calls this before each item it writes, whether or not nulls
    // came before.
    if constexpr (IsArrayField<F>()) {
        for (std::uint32_t i = 0; i < n; ++i) w.Null();
    } else {
        w.Nulls(n);
    }
}

// Single-dimension arrays: primitives raw, strings as ArraySingleString, the rest as BinaryArray.
template <class F, class Get>
void WriteArray(ObjectWriter& w, std::int32_t id, std::size_t size, std::size_t capacity, Get&& get) {
    // capacity must be at least size, as the difference is taken unsigned below. A list of five
    // Int32 has capacity 8 and ends in three zeros, while an array passes the same number twice.
    if constexpr (Primitive<F>) {
        w.U8(std::uint8_t(RecordType::ArraySinglePrimitive));
        w.I32(id);
        w.I32(std::int32_t(capacity));
        w.U8(std::uint8_t(PrimitiveCode<F>()));
        for (std::size_t i = 0; i < size; ++i) Field<F>::Write(w, get(i));
        for (std::size_t i = size; i < capacity; ++i) Field<F>::Write(w, F{});
    } else {
        MemberMeta element = Field<F>::Spec();
        // This record implies its element type, so none is written.
        if constexpr (Field<F>::kString) {
            w.U8(std::uint8_t(RecordType::ArraySingleString));
            w.I32(id);
            w.I32(std::int32_t(capacity));
        } else {
            // Comes before the record's first byte, because a library has to be known before a
            // type that refers to it, and its own record cannot sit inside this one.
            w.EnsureLibrary(element);
            w.U8(std::uint8_t(RecordType::BinaryArray));
            w.I32(id);
            w.U8(std::uint8_t(IsArrayField<F>() ? ArrayShape::Jagged : ArrayShape::Single));
            // The rank, then the length of that single dimension.
            w.I32(1);
            w.I32(std::int32_t(capacity));
            w.U8(std::uint8_t(element.type));
            w.TypeInfo(element);
        }
        std::uint32_t nulls = 0;
        for (std::size_t i = 0; i < size; ++i) {
            // Binds to the element itself, as the callers' lambdas return references. Write may
            // pass this address on to the writer, and the address of a copy would dangle once the
            // loop moves on.
            const auto& item = get(i);
            if constexpr (IsNullable<F>()) {
                // Nulls are held back and written before the next item. Null, null, x with a
                // capacity of 4 gives a run of 2, then x, then a run of 1.
                if (Field<F>::IsNull(item)) {
                    ++nulls;
                    continue;
                }
            }
            Nulls<F>(w, nulls);
            nulls = 0;
            Field<F>::Write(w, item);
        }
        // For reference kinds the spare slots are null too, so they join any nulls still waiting
        // in one final run.
        if constexpr (Field<F>::kReference) {
            Nulls<F>(w, nulls + std::uint32_t(capacity - size));
        } else {
            w.Nulls(nulls);
            // A List's spare slots hold default values; the writer may keep pointers into them until the
            // stream is done, so they are one long-lived object, not temporaries.
            static const F kDefault{};
            for (std::size_t i = size; i < capacity; ++i) Field<F>::Write(w, kDefault);
        }
    }
}

// Reads the first `count` elements of an array object, calling put(i, value).
template <class Put>
bool ForElements(ObjectReader& r, const Value& v, std::size_t count, Put&& put) {
    // The elements lie side by side from a->first. A count below the array's own is allowed and
    // leaves the rest unvisited, which is how a list skips its spare slots.
    const Object* a = r.Expect(v, Object::Kind::Array);
    if (!a) return false;
    if (count > a->count)
        return r.Fail(
            fmt::format("{} elements declared, the array (object id {}) holds {}", count, a->id, a->count));
    for (std::size_t i = 0; i < count; ++i)
        if (!put(i, r.g.values[a->first + i])) return false;
    return true;
}

}  // namespace detail

// ---- primitives ---------------------------------------------------------------------------------------

template <detail::Primitive F>
struct Field<F> {
    // Selects the wire type for Spec, the name for TypeName and the check in Read, so the three
    // cannot drift apart.
    static constexpr PrimitiveType kCode = detail::PrimitiveCode<F>();
    static constexpr bool kReference = false;
    static constexpr bool kString = false;

    static const std::string& TypeName() {
        static const std::string name = "System." + std::string(PrimitiveName(kCode));
        return name;
    }
    static std::string_view Library() { return kCoreLibrary; }
    static MemberMeta Spec() {
        MemberMeta m;
        m.type = BinaryType::Primitive;
        m.primitive = kCode;
        return m;
    }
    static void Write(ObjectWriter& w, const F& v) {
        if constexpr (std::is_same_v<F, bool>) {
            w.U8(v ? 1 : 0);
        } else if constexpr (std::is_same_v<F, char16_t>) {
            w.Char(v);
        } else if constexpr (std::is_same_v<F, DateTime>) {
            // The kind goes into the top two bits and the ticks into the other 62: kind 1 with 5
            // ticks gives 0x4000000000000005. The mask keeps a tick count that is too wide from
            // spilling into the kind; Read splits the two again.
            w.Raw((std::uint64_t(v.ticks) & ((std::uint64_t(1) << 62) - 1)) | (std::uint64_t(v.kind) << 62));
        } else if constexpr (std::is_same_v<F, TimeSpan>) {
            w.Raw(v.ticks);
        } else if constexpr (std::is_same_v<F, Decimal>) {
            // A Decimal travels as its text, so no rounding or reformatting happens here.
            w.Text(v.text);
        } else {
            w.Raw(v);
        }
    }
    static bool Read(ObjectReader& r, const Value& v, F& out) {
        // The primitive must match exactly. An Int32 in the stream is refused for an Int64 field,
        // even though the value would fit.
        if (v.kind != Value::Kind::Primitive || v.primitive != kCode) {
            return r.Fail(fmt::format("expected {}, found {}", PrimitiveName(kCode),
                                      v.kind == Value::Kind::Null        ? std::string_view("null")
                                      : v.kind == Value::Kind::Primitive ? PrimitiveName(v.primitive)
                                                                         : std::string_view("an object")));
        }
        if constexpr (std::is_same_v<F, bool>) {
            out = v.u != 0;
        } else if constexpr (std::is_same_v<F, char16_t>) {
            // Characters are kept in the signed slot, so this must come before the general integer
            // branches: char16_t is unsigned and would read u.
            out = char16_t(v.i);
        } else if constexpr (std::is_same_v<F, DateTime>) {
            out.ticks = std::int64_t(v.u & ((std::uint64_t(1) << 62) - 1));
            out.kind = DateTimeKind(v.u >> 62);
        } else if constexpr (std::is_same_v<F, TimeSpan>) {
            out.ticks = v.i;
        } else if constexpr (std::is_same_v<F, Decimal>) {
            out.text = std::string(r.g.texts[v.u]);
        } else if constexpr (std::is_same_v<F, float>) {
            // float and double are tested ahead of is_signed_v, which is true for them as well and
            // would send them to the integer slot.
            out = v.f;
        } else if constexpr (std::is_same_v<F, double>) {
            out = v.d;
        } else if constexpr (std::is_signed_v<F>) {
            out = F(v.i);
        } else {
            out = F(v.u);
        }
        return true;
    }
};

// ---- strings ------------------------------------------------------------------------------------------

struct StringFieldBase {
    // kReference makes WriteArray fill spare slots with null rather than with empty strings, and
    // kString selects the string array records.
    static constexpr bool kReference = true;
    static constexpr bool kString = true;
    static const std::string& TypeName() {
        static const std::string name = "System.String";
        return name;
    }
    static std::string_view Library() { return kCoreLibrary; }
    static MemberMeta Spec() {
        MemberMeta m;
        m.type = BinaryType::String;
        return m;
    }
};

template <>
struct Field<std::string> : StringFieldBase {
    static void Write(ObjectWriter& w, const std::string& v) { w.String(v); }
    static bool Read(ObjectReader& r, const Value& v, std::string& out) {
        // Null is read as an empty string, so a plain string field cannot tell the two apart; use
        // the optional form where the difference matters.
        if (v.kind == Value::Kind::Null) {
            out.clear();
            return true;
        }
        const Object* o = r.Expect(v, Object::Kind::String);
        if (!o) return false;
        out = r.g.Text(*o);
        return true;
    }
};

template <>
struct Field<std::optional<std::string>> : StringFieldBase {
    // Lets WriteArray gather empty optionals into runs of nulls.
    static constexpr bool kNullable = true;
    static bool IsNull(const std::optional<std::string>& v) { return !v; }
    static void Write(ObjectWriter& w, const std::optional<std::string>& v) {
        if (v) {
            w.String(*v);
        } else {
            w.Null();
        }
    }
    static bool Read(ObjectReader& r, const Value& v, std::optional<std::string>& out) {
        if (v.kind == Value::Kind::Null) {
            out.reset();
            return true;
        }
        // A value is put in place first and then filled, so after a failed read the optional is
        // still set.
        return Field<std::string>::Read(r, v, out.emplace());
    }
};

// ---- enums --------------------------------------------------------------------------------------------

template <SavedEnum E>
struct Field<E> {
    using U = std::underlying_type_t<E>;
    // An enum is a value kind: its object is written in place, and the spare slots of a list hold
    // the zero value instead of null.
    static constexpr bool kReference = false;
    static constexpr bool kString = false;

    static const std::string& TypeName() {
        static const std::string name(SerialClassOf(E{}).name);
        return name;
    }
    static std::string_view Library() { return SerialClassOf(E{}).library; }
    static MemberMeta Spec() { return detail::ClassSpec(TypeName(), Library()); }
    static const ClassMeta& Meta() {
        // An enum is a class with one member, value__, of the underlying type.
        static const ClassMeta meta(TypeName(), detail::MetaLibrary(Library()), {detail::Spec<U>("value__")});
        return meta;
    }
    static void Write(ObjectWriter& w, const E& v) {
        // The object follows directly, under a fresh id that is negated, as for the other value
        // kinds here.
        w.BeginClass(-w.NewId(), Meta());
        Field<U>::Write(w, U(v));
    }
    static bool Read(ObjectReader& r, const Value& v, E& out) {
        detail::ClassScope s(r, v, TypeName());
        if (!s) return false;
        const Value* x = s.Require("value__");
        if (!x || !s.Complete()) return false;
        s.At("value__");
        U u{};
        // The stream's primitive has to be E's underlying type exactly, so changing that type
        // makes older data unreadable.
        if (!Field<U>::Read(r, *x, u)) return false;
        out = E(u);
        return true;
    }
};

// ---- big integers -------------------------------------------------------------------------------------

template <>
struct Field<BigInteger> {
    // As a value kind, the number's own object is written in place; just the word array of a large
    // one goes through Reference.
    static constexpr bool kReference = false;
    static constexpr bool kString = false;

    static const std::string& TypeName() {
        static const std::string name = "System.Numerics.BigInteger";
        return name;
    }
    static std::string_view Library() { return kNumericsLibrary; }
    static MemberMeta Spec() { return detail::ClassSpec(TypeName(), Library()); }
    static const ClassMeta& Meta();
    static void Write(ObjectWriter& w, const BigInteger& v);
    static bool Read(ObjectReader& r, const Value& v, BigInteger& out);
};

// ---- records ------------------------------------------------------------------------------------------

template <Record T>
struct Field<T> {
    // Decides how a record travels: value types in place, others through Reference. It also
    // decides whether spare list slots hold default records or nulls.
    static constexpr bool kValueType = IsValueTypeRecord<T>();
    static constexpr bool kReference = !kValueType;
    static constexpr bool kString = false;

    static const std::string& TypeName() {
        static const std::string name(ClassName(T::kSerialClass).name);
        return name;
    }
    static std::string_view Library() { return ClassName(T::kSerialClass).library; }
    static MemberMeta Spec() { return detail::ClassSpec(TypeName(), Library()); }
    static const ClassMeta& Meta(const T& sample) {
        // Built once per record type from the first instance seen and then reused, so Visit must
        // list the same members whatever the instance holds. The const_cast is needed because
        // Visit is not const; MetaVisitor takes the fields by const reference.
        static const ClassMeta meta = [&] {
            detail::MetaVisitor mv;
            const_cast<T&>(sample).Visit(mv);
            return ClassMeta(TypeName(), detail::MetaLibrary(Library()), std::move(mv.members));
        }();
        return meta;
    }
    static void WriteObject(ObjectWriter& w, std::int32_t id, const void* p) {
        // p must point at a T: the callback receives an untyped address, and nothing here can
        // check it.
        const T& t = *static_cast<const T*>(p);
        w.BeginClass(id, Meta(t));
        detail::WriteVisitor wv{w};
        // WriteVisitor takes the fields by const reference, so the cast does not lead to a change.
        const_cast<T&>(t).Visit(wv);
    }
    static void Write(ObjectWriter& w, const T& v) {
        if constexpr (kValueType) {
            WriteObject(w, -w.NewId(), &v);
        } else {
            w.Reference(&v, &WriteObject);
        }
    }
    static bool Read(ObjectReader& r, const Value& v, T& out) {
        // Null resets the record to its default state, and this holds for value types as well; to
        // keep null distinct, wrap the record in an optional or a unique_ptr.
        if (v.kind == Value::Kind::Null) {
            out = T{};
            return true;
        }
        detail::ClassScope s(r, v, TypeName());
        if (!s) return false;
        const ClassInfo& cls = r.g.ClassOf(s.object());
        detail::ReadVisitor<T> rv{r, s.index(), cls, r.g.values.data() + s.object().first};
        out.Visit(rv);
        // The order matters: after a failure some fields were passed over, and Check would replace
        // the real error with one about unknown members.
        return rv.ok && rv.use.Check(r, s.index(), cls);
    }
};

// ---- nullable wrappers --------------------------------------------------------------------------------

template <class X>
struct NullableField {
    static constexpr bool kReference = true;
    static constexpr bool kString = false;
    static constexpr bool kNullable = true;
    // Passed on from X so that nulls in an array of nullable arrays are still written one by one.
    static constexpr bool kArray = detail::IsArrayField<X>();
    static_assert(Field<X>::kReference,
                  "only reference kinds (records, lists, arrays, maps, tuples) are nullable");
    // The declaration is that of X itself. The stream's types do not show whether null is allowed,
    // so wrapping a field changes no metadata.
    static const std::string& TypeName() { return Field<X>::TypeName(); }
    static std::string_view Library() { return Field<X>::Library(); }
    static MemberMeta Spec() { return Field<X>::Spec(); }
};

template <class X>
requires(!std::is_same_v<X, std::string>) struct Field<std::optional<X>> : NullableField<X> {
    static bool IsNull(const std::optional<X>& v) { return !v; }
    static void Write(ObjectWriter& w, const std::optional<X>& v) {
        if (v) {
            // The address handed on lies inside the optional, so neither it nor its owner may move
            // while writing goes on.
            Field<X>::Write(w, *v);
        } else {
            w.Null();
        }
    }
    static bool Read(ObjectReader& r, const Value& v, std::optional<X>& out) {
        if (v.kind == Value::Kind::Null) {
            out.reset();
            return true;
        }
        // The value exists before it is read, so a failure leaves the optional set and perhaps
        // partly filled.
        return Field<X>::Read(r, v, out.emplace());
    }
};

template <class X>
struct Field<std::unique_ptr<X>> : NullableField<X> {
    static bool IsNull(const std::unique_ptr<X>& v) { return !v; }
    static void Write(ObjectWriter& w, const std::unique_ptr<X>& v) {
        if (v) {
            Field<X>::Write(w, *v);
        } else {
            w.Null();
        }
    }
    static bool Read(ObjectReader& r, const Value& v, std::unique_ptr<X>& out) {
        if (v.kind == Value::Kind::Null) {
            out.reset();
            return true;
        }
        // The old object, if any, is dropped and a fresh one filled, so nothing from an earlier
        // read survives in it.
        out = std::make_unique<X>();
        return Field<X>::Read(r, v, *out);
    }
};

// ---- arrays -------------------------------------------------------------------------------------------

template <class F>
struct Field<Array<F>> {
    static constexpr bool kReference = true;
    // Makes an array whose elements are themselves arrays go out with the Jagged shape and with
    // its nulls written singly.
    static constexpr bool kArray = true;
    static constexpr bool kString = false;

    static const std::string& TypeName() {
        static const std::string name = Field<F>::TypeName() + "[]";
        return name;
    }
    static std::string_view Library() { return Field<F>::Library(); }
    static MemberMeta Spec() {
        MemberMeta m;
        // DateTime, TimeSpan and Decimal are primitives as values but their arrays are declared as classes.
        if constexpr (detail::Primitive<F> && !std::is_same_v<F, DateTime> && !std::is_same_v<F, TimeSpan> &&
                      !std::is_same_v<F, Decimal>) {
            // The record type carries the element's primitive code in place of a class name.
            m.type = BinaryType::PrimitiveArray;
            m.primitive = detail::PrimitiveCode<F>();
        } else if constexpr (Field<F>::kString) {
            m.type = BinaryType::StringArray;
        } else {
            m = detail::ClassSpec(TypeName(), Library());
        }
        return m;
    }
    static void WriteObject(ObjectWriter& w, std::int32_t id, const void* p) {
        const auto& a = *static_cast<const Array<F>*>(p);
        // Size and capacity are equal, as an array has no spare slots. decltype(auto) keeps the
        // result a reference, which WriteArray needs to take addresses.
        detail::WriteArray<F>(w, id, a.size(), a.size(),
                              [&](std::size_t i) -> decltype(auto) { return a[i]; });
    }
    static void Write(ObjectWriter& w, const Array<F>& v) { w.Reference(&v, &WriteObject); }
    static bool Read(ObjectReader& r, const Value& v, Array<F>& out) {
        out.clear();
        if (v.kind == Value::Kind::Null) return true;
        const Object* a = r.Expect(v, Object::Kind::Array);
        // Enter must be paired with Leave, which is why the result below waits in ok instead of
        // being returned at once.
        if (!a || !r.Enter(v.object)) return false;
        // Sized before the elements are read, so that they are filled in place.
        out.resize(a->count);
        bool ok = detail::ForElements(r, v, a->count, [&](std::size_t i, const Value& e) {
            if constexpr (std::is_same_v<F, bool>) {
                // Read needs a bool&, which a container that packs its bits cannot give, so the
                // value goes through a local.
                bool b = false;
                if (!Field<bool>::Read(r, e, b)) return false;
                out[i] = b;
                return true;
            } else {
                return Field<F>::Read(r, e, out[i]);
            }
        });
        r.Leave(v.object);
        return ok;
    }
};

// ---- lists --------------------------------------------------------------------------------------------

namespace detail {
// A List`1 grown by Add from empty: capacity 4, then doubling.
inline std::size_t ListCapacity(std::size_t size) {
    // An empty list has no array of its own, hence 0. Five items give 8, while four fit the first
    // step exactly.
    if (size == 0) return 0;
    std::size_t c = 4;
    while (c < size) c *= 2;
    return c;
}
}  // namespace detail

template <class F>
struct Field<std::vector<F>> {
    static constexpr bool kReference = true;
    static constexpr bool kString = false;

    static const std::string& TypeName() {
        // Generic arguments are qualified with their library, and nested lists build their names
        // the same way from the inside out.
        static const std::string name = "System.Collections.Generic.List`1[[" + detail::Qualified<F>() + "]]";
        return name;
    }
    static std::string_view Library() { return kCoreLibrary; }
    static MemberMeta Spec() { return detail::ClassSpec(TypeName(), Library()); }
    static const ClassMeta& Meta() {
        // WriteObject writes its values in this order without names, so the two must be changed
        // together.
        static const ClassMeta meta(TypeName(), "",
                                    {detail::Spec<Array<F>>("_items"), detail::Spec<std::int32_t>("_size"),
                                     detail::Spec<std::int32_t>("_version")});
        return meta;
    }
    static void WriteItems(ObjectWriter& w, std::int32_t id, const void* p) {
        if (!p) {  // the empty array that every empty list of this type shares
            // With a size of 0 the getter is never called. It is there to give WriteArray a
            // callable of the right type.
            detail::WriteArray<F>(w, id, 0, 0, [](std::size_t) -> const F& { std::abort(); });
            return;
        }
        const auto& v = *static_cast<const std::vector<F>*>(p);
        // The array is written at the capacity that a List grown by Add would have, with the slots
        // past the size filled by WriteArray.
        detail::WriteArray<F>(w, id, v.size(), detail::ListCapacity(v.size()),
                              [&](std::size_t i) -> decltype(auto) { return v[i]; });
    }
    static void WriteObject(ObjectWriter& w, std::int32_t id, const void* p) {
        const auto& v = *static_cast<const std::vector<F>*>(p);
        w.BeginClass(id, Meta());
        if (v.empty()) {
            // Shared under the array's type name, so lists with the same element type meet in one
            // empty array.
            w.SharedReference(Field<Array<F>>::TypeName(), &WriteItems);
        } else {
            // The list object and its array are both identified by &v, and the callback is what
            // sets them apart.
            w.Reference(&v, &WriteItems);
        }
        w.I32(std::int32_t(v.size()));
        // This is _version, equal to the size, as if each item had been added once and nothing
        // changed since.
        w.I32(std::int32_t(v.size()));
    }
    static void Write(ObjectWriter& w, const std::vector<F>& v) { w.Reference(&v, &WriteObject); }
    static bool Read(ObjectReader& r, const Value& v, std::vector<F>& out) {
        out.clear();
        if (v.kind == Value::Kind::Null) return true;
        detail::ClassScope s(r, v, TypeName());
        if (!s) return false;
        const Value* items = s.Require("_items");
        const Value* size = s.Require("_size");
        const Value* version = s.Require("_version");
        if (!items || !size || !version || !s.Complete()) return false;
        std::int32_t n = 0;
        s.At("_size");
        if (!Field<std::int32_t>::Read(r, *size, n)) return false;
        // Has to come before the casts to unsigned below, where -1 would turn into a huge size.
        if (n < 0) return r.Fail(fmt::format("negative size {}", n));
        s.At("_items");
        if (n == 0) return true;
        const Object* a = r.Expect(*items, Object::Kind::Array);
        if (!a) return false;
        // Also keeps a damaged size from driving the resize below: out never grows past what the
        // array holds.
        if (std::uint32_t(n) > a->count)
            return r.Fail(fmt::format("size {} but the items array holds {}", n, a->count));
        // A List never holds anything past its size: an item there means the size was damaged.
        // (Spare slots hold what the writer puts there: null, or the default value.)
        for (std::uint32_t i = std::uint32_t(n); i < a->count; ++i) {
            const Value& spare = r.g.values[a->first + i];
            bool unused = spare.kind == Value::Kind::Null;
            // For reference kinds just null counts as unused. A value kind has no null of its own,
            // so its default value is accepted too: size 5 in an array of 8 allows zeros in items
            // 5 to 7.
            if constexpr (!Field<F>::kReference) {
                if (!unused) {
                    F value{};
                    unused = Field<F>::Read(r, spare, value) && value == F{};
                    // A spare slot of the wrong type has already recorded its error, and the
                    // message below would hide it.
                    if (!r.status.ok()) return false;
                }
            }
            if (!unused) return r.Fail(fmt::format("size {} but item {} of the array is set", n, i));
        }
        out.resize(std::size_t(n));
        return detail::ForElements(r, *items, std::size_t(n), [&](std::size_t i, const Value& e) {
            if constexpr (std::is_same_v<F, bool>) {
                // std::vector<bool> packs its bits and returns a proxy, so Read cannot be given an
                // element directly.
                bool b = false;
                if (!Field<bool>::Read(r, e, b)) return false;
                out[i] = b;
                return true;
            } else {
                return Field<F>::Read(r, e, out[i]);
            }
        });
    }
};

// ---- dictionaries -------------------------------------------------------------------------------------

namespace detail {
// Bucket count of a Dictionary`2 after `count` Adds from empty (the runtime's prime table and growth).
std::int32_t DictionaryHashSize(std::size_t count);
}  // namespace detail

template <class K, class V>
requires(std::is_integral_v<K> || SavedEnum<K>) struct Field<std::map<K, V>> {
    static constexpr bool kReference = true;
    static constexpr bool kString = false;

    static const std::string& TypeName() {
        static const std::string name = "System.Collections.Generic.Dictionary`2[[" + detail::Qualified<K>() +
                                        "],[" + detail::Qualified<V>() + "]]";
        return name;
    }
    static std::string_view Library() { return kCoreLibrary; }
    static MemberMeta Spec() { return detail::ClassSpec(TypeName(), Library()); }
    static const std::string& ComparerName() {
        static const std::string name =
            std::string("System.Collections.Generic.") +
            (SavedEnum<K> ? "EnumEqualityComparer`1[[" : "GenericEqualityComparer`1[[") +
            detail::Qualified<K>() + "]]";
        return name;
    }
    static const std::string& PairName() {
        static const std::string name = "System.Collections.Generic.KeyValuePair`2[[" +
                                        detail::Qualified<K>() + "],[" + detail::Qualified<V>() + "]]";
        return name;
    }
    static const ClassMeta& Meta(bool withPairs) {
        auto make = [](bool pairs) {
            std::vector<MemberMeta> m{detail::Spec<std::int32_t>("Version"),
                                      detail::ClassSpec(ComparerName(), kCoreLibrary),
                                      detail::Spec<std::int32_t>("HashSize")};
            // ClassSpec leaves the name blank, so the two members declared through it are named by
            // hand.
            m[1].name = "Comparer";
            if (pairs) {
                m.push_back(detail::ClassSpec(PairName() + "[]", kCoreLibrary));
                m.back().name = "KeyValuePairs";
            }
            return ClassMeta(TypeName(), "", std::move(m));
        };
        // Two layouts are kept, because an empty dictionary has no KeyValuePairs member at all
        // rather than a null one.
        static const ClassMeta full = make(true);
        static const ClassMeta empty = make(false);
        return withPairs ? full : empty;
    }
    static const ClassMeta& PairMeta() {
        static const ClassMeta meta(PairName(), "", {detail::Spec<K>("key"), detail::Spec<V>("value")});
        return meta;
    }
    static void WriteComparer(ObjectWriter& w, std::int32_t id, const void*) {
        // The comparer has no state, so it is a class without members and the pointer goes unused;
        // dictionaries with the same key type share it.
        static const ClassMeta meta(ComparerName(), "", {});
        w.BeginClass(id, meta);
    }
    static void WritePairs(ObjectWriter& w, std::int32_t id, const void* p) {
        const auto& m = *static_cast<const std::map<K, V>*>(p);
        // WriteArray is not used, as a pair has no Field of its own. The pair class belongs to the
        // core library, so no library has to be announced first.
        MemberMeta element = detail::ClassSpec(PairName(), kCoreLibrary);
        w.U8(std::uint8_t(RecordType::BinaryArray));
        w.I32(id);
        w.U8(std::uint8_t(ArrayShape::Single));
        w.I32(1);
        w.I32(std::int32_t(m.size()));
        w.U8(std::uint8_t(element.type));
        w.TypeInfo(element);
        for (const auto& [k, v] : m) {
            // Pairs are value types and are written in place, in ascending key order, as std::map
            // yields them.
            w.BeginClass(-w.NewId(), PairMeta());
            Field<K>::Write(w, k);
            Field<V>::Write(w, v);
        }
    }
    static void WriteObject(ObjectWriter& w, std::int32_t id, const void* p) {
        const auto& m = *static_cast<const std::map<K, V>*>(p);
        // The choice of layout must agree with the test at the end of this method, or the values
        // would not match the declared members.
        w.BeginClass(id, Meta(!m.empty()));
        // Version equals the number of pairs, one for each Add. With four pairs, Version is 4 and
        // HashSize is 7.
        w.I32(std::int32_t(m.size()));
        w.SharedReference(ComparerName(), &WriteComparer);
        w.I32(detail::DictionaryHashSize(m.size()));
        if (!m.empty()) w.Reference(&m, &WritePairs);
    }
    static void Write(ObjectWriter& w, const std::map<K, V>& v) { w.Reference(&v, &WriteObject); }
    static bool Read(ObjectReader& r, const Value& v, std::map<K, V>& out) {
        out.clear();
        if (v.kind == Value::Kind::Null) return true;
        detail::ClassScope s(r, v, TypeName());
        if (!s) return false;
        const Value* version = s.Require("Version");
        const Value* comparer = s.Require("Comparer");
        const Value* hashSize = s.Require("HashSize");
        // Looked up with Member because it may be absent, and ahead of Complete, which would
        // otherwise refuse it as unknown.
        const Value* pairs = s.Member("KeyValuePairs");
        if (!version || !comparer || !hashSize || !s.Complete()) return false;
        std::int32_t buckets = 0;
        s.At("HashSize");
        if (!Field<std::int32_t>::Read(r, *hashSize, buckets)) return false;
        // The runtime leaves the pairs out only while the dictionary never had a bucket.
        if (!pairs && buckets != 0) return r.Fail("member KeyValuePairs is missing");
        if (!pairs || pairs->kind == Value::Kind::Null) return true;
        s.At("KeyValuePairs");
        const Object* a = r.Expect(*pairs, Object::Kind::Array);
        if (!a) return false;
        // The runtime's own invariants: every Add counts in Version and the buckets never fall short of
        // the pairs, so a pair count outside them is damage.
        std::int32_t adds = 0;
        s.At("Version");
        if (!Field<std::int32_t>::Read(r, *version, adds)) return false;
        s.At("KeyValuePairs");
        // Four pairs need a version of at least 4 and at least 7 buckets. A negative version is
        // raised to 0 first, as the cast would make it a huge number that lets any count pass.
        if (a->count > std::uint32_t(std::max(adds, 0)) ||
            std::int64_t(buckets) < std::int64_t(detail::DictionaryHashSize(a->count)))
            return r.Fail(
                fmt::format("{} pairs, with a version of {} and {} buckets", a->count, adds, buckets));
        return detail::ForElements(r, *pairs, a->count, [&](std::size_t, const Value& e) {
            // Each pair gets its own scope, so the context returns to KeyValuePairs before the
            // next one.
            detail::ClassScope kv(r, e, PairName());
            if (!kv) return false;
            const Value* key = kv.Require("key");
            const Value* value = kv.Require("value");
            if (!key || !value || !kv.Complete()) return false;
            kv.At("key");
            K k{};
            if (!Field<K>::Read(r, *key, k)) return false;
            // The key goes in first so that the value can be read straight into its place in the
            // map. A key seen before is an error, not an overwrite; after any failure, out keeps
            // the pairs read so far.
            auto [it, fresh] = out.try_emplace(k);
            if (!fresh) return r.Fail(fmt::format("key {} appears twice", std::int64_t(k)));
            kv.At("value");
            return Field<V>::Read(r, *value, it->second);
        });
    }
};

// ---- tuples -------------------------------------------------------------------------------------------

template <class... Fs>
requires(sizeof...(Fs) >= 1 && sizeof...(Fs) <= 7) struct Field<std::tuple<Fs...>> {
    // At most seven items are supported, because the runtime's eighth type argument holds a nested
    // tuple instead of a plain item.
    static constexpr bool kReference = true;
    static constexpr bool kString = false;
    static constexpr const char* kItems[] = {"m_Item1", "m_Item2", "m_Item3", "m_Item4",
                                             "m_Item5", "m_Item6", "m_Item7"};

    static const std::string& TypeName() {
        // For two items the result has the form System.Tuple`2[[A],[B]], where A and B carry their
        // libraries.
        static const std::string name = [] {
            std::string n = fmt::format("System.Tuple`{}[", sizeof...(Fs));
            bool first = true;
            ((n += (first ? "" : ","), n += "[" + detail::Qualified<Fs>() + "]", first = false), ...);
            return n + "]";
        }();
        return name;
    }
    static std::string_view Library() { return kCoreLibrary; }
    static MemberMeta Spec() { return detail::ClassSpec(TypeName(), Library()); }
    static const ClassMeta& Meta() {
        static const ClassMeta meta = [] {
            std::vector<MemberMeta> m;
            // The comma fold runs left to right, so i++ pairs each type with its own name.
            std::size_t i = 0;
            ((m.push_back(detail::Spec<Fs>(kItems[i++]))), ...);
            return ClassMeta(TypeName(), "", std::move(m));
        }();
        return meta;
    }
    static void WriteObject(ObjectWriter& w, std::int32_t id, const void* p) {
        const auto& t = *static_cast<const std::tuple<Fs...>*>(p);
        w.BeginClass(id, Meta());
        // The fold keeps the tuple's order, which has to match the order of members in Meta.
        std::apply([&](const Fs&... item) { (Field<Fs>::Write(w, item), ...); }, t);
    }
    static void Write(ObjectWriter& w, const std::tuple<Fs...>& v) { w.Reference(&v, &WriteObject); }
    static bool Read(ObjectReader& r, const Value& v, std::tuple<Fs...>& out) {
        if (v.kind == Value::Kind::Null) {
            out = {};
            return true;
        }
        detail::ClassScope s(r, v, TypeName());
        if (!s) return false;
        // ReadItems goes first, since Complete can judge just after all items were asked for; if
        // an item fails, Complete is skipped and the item's error stays.
        return ReadItems(r, s, out, std::index_sequence_for<Fs...>{}) && s.Complete();
    }

private:
    template <std::size_t... I>
    static bool ReadItems(ObjectReader& r, detail::ClassScope& s, std::tuple<Fs...>& out,
                          std::index_sequence<I...>) {
        return ([&] {
            const Value* item = s.Require(kItems[I]);
            if (!item) return false;
            s.At(kItems[I]);
            return Field<std::tuple_element_t<I, std::tuple<Fs...>>>::Read(r, *item, std::get<I>(out));
        }() && ...);
    }
};

}  // namespace engine::serial
