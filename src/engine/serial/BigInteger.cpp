// BigInteger as System.Numerics lays it out, and the dictionary's bucket-count growth.
#include <array>

#include "engine/serial/Fields.h"

namespace engine::serial {

// Stores a BigInteger as a class object with an Int32 sign and an optional array of UInt32 words,
// reads it back, and works out the bucket count of a Dictionary filled by single Adds. Write puts
// small values in _sign alone and otherwise hands the magnitude to WriteBits; Read accepts just
// the forms that Write produces, so a number has a single encoding. DictionaryHashSize replays the
// growth through GetPrime, and the map field uses it both to write HashSize and to check it when
// reading.
const ClassMeta& Field<BigInteger>::Meta() {
    static const ClassMeta meta(
        TypeName(), std::string(kNumericsLibrary),
        {detail::Spec<std::int32_t>("_sign"), detail::Spec<Array<std::uint32_t>>("_bits")});
    return meta;
}

namespace {
void WriteBits(ObjectWriter& w, std::int32_t id, const void* p) {
    const BigInteger& v = *static_cast<const BigInteger*>(p);
    // p is the address that Write gave to Reference. Words go out lowest first and without a sign,
    // which _sign carries: -4294967296 becomes the words 0 and 1.
    std::vector<std::uint32_t> limbs;
    BigInteger magnitude = abs(v);
    boost::multiprecision::export_bits(magnitude, std::back_inserter(limbs), 32, false);
    w.U8(std::uint8_t(RecordType::ArraySinglePrimitive));
    w.I32(id);
    w.I32(std::int32_t(limbs.size()));
    w.U8(std::uint8_t(PrimitiveType::UInt32));
    for (std::uint32_t l : limbs) w.Raw(l);
}
}  // namespace

void Field<BigInteger>::Write(ObjectWriter& w, const BigInteger& v) {
    w.BeginClass(-w.NewId(), Meta());
    // Values that fit an Int32 live in _sign alone; Int32's minimum is kept in _bits, as the runtime does.
    if (v > std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
        w.I32(v.convert_to<std::int32_t>());
        w.Null();
    } else {
        // Beside a word array _sign holds just the direction, 1 or -1. Zero never gets here, as it
        // takes the branch above.
        w.I32(v.sign() < 0 ? -1 : 1);
        w.Reference(&v, &WriteBits);
    }
}

bool Field<BigInteger>::Read(ObjectReader& r, const Value& v, BigInteger& out) {
    detail::ClassScope s(r, v, TypeName());
    if (!s) return false;
    const Value* sign = s.Require("_sign");
    const Value* bits = s.Require("_bits");
    if (!sign || !bits || !s.Complete()) return false;
    std::int32_t sg = 0;
    s.At("_sign");
    if (!Field<std::int32_t>::Read(r, *sign, sg)) return false;
    s.At("_bits");
    if (bits->kind == Value::Kind::Null) {
        if (sg == std::numeric_limits<std::int32_t>::min()) return r.Fail("Int32's minimum without _bits");
        out = sg;
        return true;
    }
    const Object* a = r.Expect(*bits, Object::Kind::Array);
    if (!a) return false;
    const ArrayInfo& info = r.g.ArrayOf(*a);
    if (info.element.type != BinaryType::Primitive || info.element.primitive != PrimitiveType::UInt32)
        return r.Fail("_bits is not an array of UInt32");
    if (sg != 1 && sg != -1) return r.Fail(fmt::format("_bits present with a sign of {}", sg));
    // The runtime keeps the fewest words: the top one is never zero, and one word only past Int32.
    if (a->count == 0) return r.Fail("_bits holds no words");
    // A count of zero is refused first, or count - 1 would wrap. Words run low to high, so the
    // last one is the top.
    const std::uint32_t top = std::uint32_t(r.g.values[a->first + a->count - 1].u);
    if (top == 0) return r.Fail(fmt::format("_bits of {} words ends in a zero word", a->count));
    // A single word of 0x7FFFFFFF would fit _sign and is refused; 0x80000000 passes, being
    // 2147483648 or, with sign -1, Int32's minimum.
    if (a->count == 1 && top < 0x80000000u)
        return r.Fail(fmt::format("_bits holds {}, which fits _sign", top));
    std::vector<std::uint32_t> limbs(a->count);
    for (std::uint32_t i = 0; i < a->count; ++i) limbs[i] = std::uint32_t(r.g.values[a->first + i].u);
    out = 0;
    if (!limbs.empty()) boost::multiprecision::import_bits(out, limbs.begin(), limbs.end(), 32, false);
    if (sg < 0) out = -out;
    return true;
}

namespace detail {

namespace {
constexpr std::array<std::int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool IsPrime(std::int64_t n) {
    if (n % 2 == 0) return n == 2;
    for (std::int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}

// The table serves requests up to 7199369. Past it odd numbers are tried in turn, skipping a prime
// whose predecessor is a multiple of 101.
std::int64_t GetPrime(std::int64_t min) {
    for (std::int32_t p : kPrimes)
        if (p >= min) return p;
    for (std::int64_t i = min | 1; i < std::numeric_limits<std::int32_t>::max(); i += 2)
        if (IsPrime(i) && (i - 1) % 101 != 0) return i;
    return min;
}
}  // namespace

// Growth happens when an Add finds n entries filling all the buckets. For four entries the size
// starts at 3, n = 3 asks for GetPrime(6), and the result is 7.
std::int32_t DictionaryHashSize(std::size_t count) {
    if (count == 0) return 0;
    std::int64_t size = GetPrime(0);
    for (std::size_t n = 0; n < count; ++n)
        if (std::int64_t(n) == size) size = GetPrime(2 * n);
    return std::int32_t(size);
}

}  // namespace detail
}  // namespace engine::serial
