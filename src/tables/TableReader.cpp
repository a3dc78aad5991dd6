// Text preparation and error texts of the table reader.
#include "tables/TableReader.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <tuple>

#include <fmt/format.h>

#include "tables/JsonNumber.h"

namespace tables::detail {

namespace {

// Rewrites single-quoted strings of `text` as double-quoted ones into `out`.
void RewriteQuotes(std::string_view text, std::string& out) {
    // Quotes count as string marks only in Plain, so an apostrophe inside a double-quoted string
    // or a comment stays as it is. Newlines are copied in every state, which keeps line numbers
    // the same in the rewritten text.
    enum class S { Plain, Double, Single, LineComment, BlockComment } s = S::Plain;
    out.clear();
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (s) {
            case S::Plain:
                if (c == '"') s = S::Double;
                // Both comment openers need the look at the next character: a lone slash stays
                // plain text. The second character of the opener is copied on the next turn,
                // already in the comment state.
                if (c == '/' && next == '/') s = S::LineComment;
                if (c == '/' && next == '*') s = S::BlockComment;
                if (c == '\'') {
                    s = S::Single;
                    c = '"';
                }
                out += c;
                break;
            case S::Double:
                out += c;
                if (c == '\\' && next)
                    out += text[++i];
                else if (c == '"')
                    s = S::Plain;
                break;
            case S::Single:
                // JSON has no \' escape, so the backslash is dropped: 'it\'s' becomes "it's".
                if (c == '\\' && next == '\'') {
                    out += '\'';
                    ++i;
                } else if (c == '\\' && next) {
                    // Other escapes mean the same in both quote styles and pass through unchanged.
                    out += c;
                    out += text[++i];
                } else if (c == '"') {
                    // A bare double quote is ordinary text between single quotes but would end the
                    // rewritten string, so it gains a backslash: 'a"b' becomes "a\"b".
                    out += "\\\"";
                } else if (c == '\'') {
                    out += '"';
                    s = S::Plain;
                } else {
                    out += c;
                }
                break;
            case S::LineComment:
                out += c;
                if (c == '\n') s = S::Plain;
                break;
            case S::BlockComment:
                out += c;
                if (c == '*' && next == '/') {
                    out += text[++i];
                    s = S::Plain;
                }
                break;
        }
    }
}

// The UTF-8 mark some editors put in front of a text. The JSON reader would stop at it, so both
// Prepare functions take it off first.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// Returns a reference to `text` itself or to `scratch`, so both must outlive the use of the
// result. The byte order mark is erased from the caller's string; `scratch` is written only when
// the text holds an apostrophe somewhere, even one in a comment.
std::string& PrepareText(std::string& text, std::string& scratch) {
    if (text.compare(0, 3, kByteOrderMark) == 0) text.erase(0, 3);
    if (text.find('\'') == std::string::npos) return text;
    RewriteQuotes(text, scratch);
    return scratch;
}

// Does the same without changing the caller's text: the mark is cut from the view. The result
// points into `text` or into `scratch`, and neither may change while it is in use.
std::string_view PrepareView(std::string_view text, std::string& scratch) {
    if (text.substr(0, 3) == kByteOrderMark) text.remove_prefix(3);
    if (text.find('\'') == std::string_view::npos) return text;
    RewriteQuotes(text, scratch);
    return scratch;
}

std::string& ProtectBigNumbers(std::string_view text, std::string& scratch,
                               std::vector<std::string>& numbers) {
    enum class S { Plain, String, LineComment, BlockComment } s = S::Plain;
    scratch.clear();
    scratch.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (s) {
            case S::Plain:
                if (c == '"') s = S::String;
                if (c == '/' && next == '/') s = S::LineComment;
                if (c == '/' && next == '*') s = S::BlockComment;
                // Digits inside strings never get here, because the String state handles them;
                // keys such as "hp2" keep their digits.
                if (c == '-' || (c >= '0' && c <= '9')) {
                    size_t end = i;
                    // strchr also finds the terminating zero of its list, so a zero byte in the
                    // text has to be ruled out separately or it would count as part of the number.
                    while (end < text.size() && std::strchr("+-0123456789.eE", text[end]) &&
                           text[end] != '\0')
                        ++end;
                    std::string token(text.substr(i, end - i));
                    // Signs and the point are left out of the count, so -12.5 has three digits.
                    size_t digits = std::count_if(token.begin(), token.end(),
                                                  [](char d) { return d >= '0' && d <= '9'; });
                    // An exponent sets a number aside whatever its length, since a short one such
                    // as 1e400 is already past a double's range.
                    if (digits > size_t(kBigNumberDigits) || token.find_first_of("eE") != std::string::npos) {
                        scratch += "\"\\u0001" + std::to_string(numbers.size()) + "\"";
                        numbers.push_back(std::move(token));
                    } else {
                        scratch += token;
                    }
                    // The loop's own ++i then lands on the first character after the number. The
                    // continue skips the append at the bottom, which would otherwise write the
                    // number's first character a second time.
                    i = end - 1;
                    continue;
                }
                break;
            case S::String:
                // Writes the backslash here and leaves the escaped character to the append at the
                // bottom, so an escaped quote does not end the string.
                if (c == '\\' && next) {
                    scratch += c;
                    c = text[++i];
                } else if (c == '"') {
                    s = S::Plain;
                }
                break;
            case S::LineComment:
                if (c == '\n') s = S::Plain;
                break;
            case S::BlockComment:
                if (c == '*' && next == '/') {
                    scratch += c;
                    c = text[++i];
                    s = S::Plain;
                }
                break;
        }
        scratch += c;
    }
    return scratch;
}

int LineOf(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::string ParseErrorText(int code) {
    return rapidjson::GetParseError_En(static_cast<rapidjson::ParseErrorCode>(code));
}

// Keeps error messages short: a text of 81 bytes is shown as its first 80 followed by three dots,
// one of exactly 80 is shown whole.
std::string Quoted(const char* s, size_t n) {
    std::string out = "\"";
    out.append(s, std::min<size_t>(n, 80));
    if (n > 80) out += "...";
    out += '"';
    return out;
}

}  // namespace tables::detail

namespace tables {
namespace {

// RowReader depends on these flags. With numbers handed over as their text, RawNumber is called
// and the column type decides how the digits are read; without that flag the reader would call the
// typed number handlers instead.
static_assert(kTableParseFlags == (rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseCommentsFlag));

// Why a value fits no column; the texts name the column rule that refused it.
constexpr const char* kRefuseInt = "an int column takes whole numbers within 32 bits";
constexpr const char* kRefuseLong = "a long column takes whole numbers within signed 64 bits";
constexpr const char* kRefuseFloatDigits =
    "a float column takes at most 6 characters after the point (exponent included)";
constexpr const char* kRefuseFloat = "a float column takes an int or a float";
constexpr const char* kRefuseBigInt = "a big-integer column takes whole numbers only (no point)";

// memcpy allows a load from any address, aligned or not. The words are only compared for equality,
// so byte order does not matter.
std::uint64_t Load64(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
std::uint32_t Load32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Whether a key of `n` bytes at `s` is `name`; words at a time, never reading outside either.
bool SameName(std::string_view name, const char* s, size_t n) {
    if (name.size() != n) return false;
    const char* a = name.data();
    if (n >= 8) {
        // Compares the whole words from the front; the return below covers the remainder with the
        // last eight bytes, which may overlap a word already compared. For 11 bytes that is bytes
        // 0 to 7, then 3 to 10.
        for (size_t i = 0; i + 8 <= n; i += 8)
            if (Load64(a + i) != Load64(s + i)) return false;
        return Load64(a + n - 8) == Load64(s + n - 8);
    }
    // Two overlapping loads cover 4 to 7 bytes: for 6 bytes, 0 to 3 and 2 to 5.
    if (n >= 4) return Load32(a) == Load32(s) && Load32(a + n - 4) == Load32(s + n - 4);
    for (size_t i = 0; i < n; ++i)
        if (a[i] != s[i]) return false;
    return true;
}

// Plain integers of up to 18 digits are by far the most common numbers: read them without classifying.
bool QuickInteger(const char* s, size_t n, int64_t& out) {
    // False means only that this path does not read the text, not that the number is bad; Number
    // then tries the other ways.
    const char* p = s;
    const char* end = s + n;
    bool negative = p < end && *p == '-';
    if (negative) ++p;
    // Refuses an empty text and a lone minus. Eighteen digits stay below 10^18, well within 64
    // bits, so the sum below cannot overflow.
    if (p == end || end - p > 18) return false;
    int64_t v = 0;
    for (; p < end; ++p) {
        // Characters below '0' wrap to large unsigned values, so the one comparison turns away
        // everything that is not a digit, a point or an exponent letter included.
        unsigned d = static_cast<unsigned>(*p - '0');
        if (d > 9) return false;
        v = v * 10 + d;
    }
    out = negative ? -v : v;
    return true;
}

// A float written with a point, at most 6 digits after it, no exponent and at most 15 digits in all: the
// digits as a whole number over a power of ten. Both are exact in a double and the quotient is rounded
// once; a decimal of so few digits lies too far from any midpoint between two floats for the second
// rounding (to float) to differ from rounding the decimal itself, so this is the float the text names.
bool QuickDecimal(const char* s, size_t n, float& out) {
    // Indexed by the number of digits after the point, which is checked to be 1 to 6 before use.
    static constexpr double kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const char* p = s;
    const char* end = s + n;
    bool negative = p < end && *p == '-';
    if (negative) ++p;
    // Digits are counted across both loops. A very long number can wrap `v`, which does no harm:
    // unsigned wrapping is defined, and more than 15 digits are refused before `v` is used.
    std::uint64_t v = 0;
    int digits = 0;
    for (; p < end && static_cast<unsigned>(*p - '0') <= 9; ++p, ++digits) v = v * 10 + unsigned(*p - '0');
    // At least one digit must stand before the point, and there must be a point; whole numbers
    // belong to QuickInteger.
    if (digits == 0 || p == end || *p != '.') return false;
    const char* fraction = ++p;
    for (; p < end && static_cast<unsigned>(*p - '0') <= 9; ++p, ++digits) v = v * 10 + unsigned(*p - '0');
    const std::ptrdiff_t places = p - fraction;
    // Anything left over, such as an exponent, makes p differ from end. "-12.50" passes with v =
    // 1250 and places = 2, giving 12.5 and then -12.5.
    if (p != end || places == 0 || places > 6 || digits > 15) return false;
    double d = static_cast<double>(v) / kTens[places];
    out = static_cast<float>(negative ? -d : d);
    return true;
}

// Takes the JSON reader's events and writes the values straight into the rows. `m_state` says what
// may come next: a table of rows goes Top, Rows, InRow, Value, back to InRow after the value, to
// Rows after the row and to Done at the closing bracket. With `object` set the table is one object
// and Rows is left out. A handler that returns false stops the reader, with the cause in `error`.
// One instance serves one read.
class RowReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RowReader> {
public:
    using SizeType = rapidjson::SizeType;

    // The column set, asset name, set-aside numbers and gatherer are held by reference and must
    // outlive the reader. For a table of rows `object` is null and `m_row` is set when a row
    // starts.
    RowReader(const ColumnSet& set, const std::string& asset, RowSink sink, void* object,
              const std::vector<std::string>& bigNumbers, ArrayGatherer& arrays)
        : m_set(set),
          m_asset(asset),
          m_sink(sink),
          m_object(object),
          m_row(static_cast<char*>(object)),
          m_bigNumbers(bigNumbers),
          m_arrays(arrays) {
        // Only a one-object table tracks which keys it has seen; for a table of rows the vector
        // stays empty, so uses of it are guarded by `m_object`.
        if (m_object) m_seen.assign(size_t(set.count), false);
    }

    std::optional<LoadError> error;
    // True once the outermost array or object has closed.
    bool Done() const { return m_state == State::Done; }

    bool Null() {
        switch (m_state) {
            case State::Top:
                return Fail("the table holds no value (null)", "null");
            case State::Rows:
                return Fail("a row is null", "null");
            case State::Value:
                return SetNull();
            case State::Array:
                if (m_c->type == ColumnType::StringArray) {
                    At<StringList>()->emplace_back();  // a null text reads as an empty one
                    return true;
                }
                return Fail("null inside an array column", "null");
            case State::Skip:
                return SkipScalar();
            default:
                return Fail("unexpected value", "null");
        }
    }
    // No column type holds a truth value, so one is accepted only inside the value of an unknown
    // key.
    bool Bool(bool b) {
        if (m_state == State::Skip) return SkipScalar();
        const char* text = b ? "true" : "false";
        if (m_state == State::Value || m_state == State::Array)
            return Fail("true and false fit no column", text);
        return Fail(Shape(), text);
    }
    bool RawNumber(const char* s, SizeType n, bool) {
        if (m_state == State::Value) {
            // The state stays Value until the number is stored, because Fail names the column only
            // in the Value and Array states.
            if (!Number(m_c->type, s, n, false)) return false;
            m_state = State::InRow;
            return true;
        }
        if (m_state == State::Array) return Number(m_element, s, n, true);
        if (m_state == State::Skip) return SkipScalar();
        return Fail(Shape(), std::string(s, n));
    }
    bool String(const char* s, SizeType n, bool) {
        // On a first read `m_bigNumbers` is empty and strings are taken as they are. On the second
        // read a string starting with the marker byte goes back through RawNumber as the original
        // digits, so it meets the same column rules as any other number.
        if (n >= 2 && s[0] == '\x01' && !m_bigNumbers.empty()) {
            size_t index = size_t(std::atoll(std::string(s + 1, n - 1).c_str()));
            if (index < m_bigNumbers.size())
                return RawNumber(m_bigNumbers[index].data(), SizeType(m_bigNumbers[index].size()), false);
        }
        if (m_state == State::Skip) return SkipScalar();
        if (m_state == State::Value) {
            if (m_c->type == ColumnType::String) {
                // An empty string gives a present, empty text, whereas null clears the member.
                At<OptString>().emplace(s, n);
                m_state = State::InRow;
                return true;
            }
            return Fail(
                IsArrayType(m_c->type) ? "a string where an array belongs" : "a string in a number column",
                detail::Quoted(s, n));
        }
        if (m_state == State::Array) {
            if (m_c->type == ColumnType::StringArray) {
                At<StringList>()->emplace_back(s, n);
                return true;
            }
            return Fail("a string in a number array", detail::Quoted(s, n));
        }
        return Fail(Shape(), detail::Quoted(s, n));
    }
    bool StartObject() {
        switch (m_state) {
            case State::Top:
                if (!m_object) return Fail("the table must be an array of rows", "{...}");
                m_state = State::InRow;
                return true;
            case State::Rows:
                // The sink appends a row and returns its address, which the column offsets are
                // added to until the next row starts. Number arrays are recorded by row index
                // instead and find their row after the read.
                m_row = static_cast<char*>(m_sink.add(m_sink.rows));
                ++m_rowIndex;
                m_state = State::InRow;
                return true;
            case State::Skip:
                return SkipOpen("{...}");
            default:
                return Fail("an object fits no column", "{...}");
        }
    }
    // Chooses where the next value goes. An unknown key is no error: its whole value, however it
    // is nested, is passed over.
    bool Key(const char* s, SizeType n, bool) {
        // Keys come only inside a row object or inside a value being skipped.
        if (m_state == State::Skip) return true;
        m_col = FindColumn(s, n);
        if (m_col < 0) {
            m_c = nullptr;
            m_state = State::Skip;
            // Depth 0 means the next scalar is the entire value to skip.
            m_skipDepth = 0;
            return true;
        }
        if (m_object) m_seen[size_t(m_col)] = true;
        m_c = &m_set.columns[m_col];
        m_field = m_row + m_c->offset;
        m_state = State::Value;
        return true;
    }
    bool EndObject(SizeType) {
        if (m_state == State::Skip) return SkipEnd();
        m_col = -1;
        m_c = nullptr;
        if (m_object) {
            // Every tuning value is read by some part of the game: a missing or misspelt key would read as 0.
            for (int k = 0; k < m_set.count; ++k) {
                // Reports the first missing column in column order and stops. Tables of rows have
                // no such check, so a row that leaves out a key keeps what the new row held there.
                if (m_seen[size_t(k)]) continue;
                LoadError e;
                e.table = m_asset;
                e.column = m_set.columns[k].name;
                e.reason = "the key is missing";
                error = std::move(e);
                return false;
            }
        }
        // A one-object table ends with its object; otherwise the next row or the closing bracket
        // may follow.
        m_state = m_object ? State::Done : State::Rows;
        return true;
    }
    bool StartArray() {
        switch (m_state) {
            case State::Top:
                if (m_object) return Fail("this table is one object, not an array", "[...]");
                m_state = State::Rows;
                return true;
            case State::Rows:
                return Fail("a row must be an object", "[...]");
            case State::Value:
                switch (m_c->type) {
                    // A text key is read exactly like an int array.
                    case ColumnType::TextKey:
                    case ColumnType::IntArray:
                        // Int and float elements collect in the shared gatherer, and this marks
                        // where the array's own numbers begin. Big integers and strings are built
                        // directly in the row's list instead.
                        m_arrayStart = m_arrays.Start();
                        m_element = ColumnType::Int;
                        break;
                    case ColumnType::FloatArray:
                        m_arrayStart = m_arrays.Start();
                        m_element = ColumnType::Float;
                        break;
                    case ColumnType::BigIntArray:
                        // Creates an empty list before the first element, so [] gives a present,
                        // empty array, distinct from null.
                        At<BigIntList>().emplace();
                        m_element = ColumnType::BigInt;
                        break;
                    case ColumnType::StringArray:
                        At<StringList>().emplace();
                        m_element = ColumnType::String;
                        break;
                    default:
                        return Fail("an array in a column that holds one value", "[...]");
                }
                m_state = State::Array;
                return true;
            case State::Array:
                return Fail("an array inside an array column", "[...]");
            case State::Skip:
                return SkipOpen("[...]");
            default:
                return Fail("unexpected array", "[...]");
        }
    }
    bool EndArray(SizeType) {
        switch (m_state) {
            case State::Rows:
                m_state = State::Done;
                return true;
            case State::Array:
                // Only gathered numbers need closing here, text keys among them as their element
                // type is Int. An empty array is recorded too, with a kind that sets it apart from
                // null.
                if (m_element == ColumnType::Int)
                    EndNumbers(m_arrayStart, ArrayGatherer::Kind::Int);
                else if (m_element == ColumnType::Float)
                    EndNumbers(m_arrayStart, ArrayGatherer::Kind::Float);
                m_state = State::InRow;
                return true;
            case State::Skip:
                return SkipEnd();
            default:
                return Fail("unexpected end of array", "]");
        }
    }

private:
    // Top is before the table's value, Rows between rows, InRow between the keys of a row, Value
    // after a known key, Array inside an array column, Skip inside the value of an unknown key,
    // and Done after the end.
    enum class State { Top, Rows, InRow, Value, Array, Skip, Done };

    // The member of the column being read, in the row being read.
    template <class T>
    T& At() const {
        // The caller must pick the T that matches the column's type, int32_t for Int and int64_t
        // for Long for instance; nothing here checks it against the member at the offset.
        return *reinterpret_cast<T*>(m_field);
    }

    const char* Shape() const {
        if (m_state == State::Top)
            return m_object ? "this table is one object" : "the table must be an array of rows";
        if (m_state == State::Rows) return "a row must be an object";
        return "unexpected value";
    }

    int FindColumn(const char* s, SizeType n) {
        // Files list keys in column order, so the column after the last one is the usual match.
        int next = m_col >= 0 ? m_col + 1 : m_lastMatch + 1;
        // A wrong guess costs only a scan from column 0. With five columns, the first key of a row
        // after a complete one guesses 5, which is out of range, and the scan finds column 0 at
        // once. After an unknown key the guess continues from the last known column.
        if (next < m_set.count && SameName(m_set.columns[next].name, s, n)) return m_lastMatch = next;
        for (int k = 0; k < m_set.count; ++k)
            if (SameName(m_set.columns[k].name, s, n)) return m_lastMatch = k;
        return -1;
    }

    bool SkipScalar() {
        // Inside a nested skipped value the depth is above 0 and skipping goes on.
        if (m_skipDepth == 0) m_state = State::InRow;
        return true;
    }
    bool SkipOpen(const char* shape) {
        // The JSON reader calls itself for each level of nesting, so the limit also bounds its
        // stack use.
        if (++m_skipDepth > kMaxTableNesting)
            return Fail(fmt::format("nested more than {} levels deep", kMaxTableNesting), shape);
        return true;
    }
    bool SkipEnd() {
        // For an unknown key with the value [[1]] the depth goes 1, 2, 1, 0, and the row resumes
        // at 0.
        if (--m_skipDepth == 0) m_state = State::InRow;
        return true;
    }

    // The numbers since `start` become the array of the column being read (set in place once the table
    // is read).
    void EndNumbers(std::uint32_t start, ArrayGatherer::Kind kind) {
        // Row -1 stands for the single object; ReadTable's callback to Lay makes the same
        // distinction when it looks up the address.
        m_arrays.End(m_object ? -1 : m_rowIndex, static_cast<std::uint32_t>(m_c->offset), start, kind);
    }

    bool SetNull() {
        switch (m_c->type) {
            case ColumnType::String:
                At<OptString>().reset();
                break;
            case ColumnType::TextKey:
            case ColumnType::IntArray:
                // Starting and ending with nothing pushed in between records an empty run, and the
                // Null kind marks the array as null rather than empty.
                EndNumbers(m_arrays.Start(), ArrayGatherer::Kind::NullInt);
                break;
            case ColumnType::FloatArray:
                EndNumbers(m_arrays.Start(), ArrayGatherer::Kind::NullFloat);
                break;
            case ColumnType::BigIntArray:
                At<BigIntList>().reset();
                break;
            case ColumnType::StringArray:
                At<StringList>().reset();
                break;
            default:
                return Fail("null in a number column", "null");
        }
        m_state = State::InRow;
        return true;
    }

    // Reads one number for a column (or, `element`, an array element) of type `type`.
    bool Number(ColumnType type, const char* s, SizeType n, bool element) {
        // Tries the two quick paths first and leaves whatever they do not settle, refusals
        // included, to ClassifiedNumber.
        int64_t quick = 0;
        if (QuickInteger(s, n, quick)) {
            bool fitsInt = quick >= INT32_MIN && quick <= INT32_MAX;
            switch (type) {
                case ColumnType::Int:
                    // Leaves the switch rather than failing here: 3000000000 in an int column goes
                    // on to ClassifiedNumber, which words the refusal.
                    if (!fitsInt) break;
                    if (element)
                        m_arrays.Push(static_cast<int32_t>(quick));
                    else
                        At<int32_t>() = static_cast<int32_t>(quick);
                    return true;
                case ColumnType::Long:
                    // No element case is needed, since StartArray never sets Long as an element
                    // type.
                    At<int64_t>() = quick;
                    return true;
                case ColumnType::Float:
                    if (!fitsInt) break;
                    if (element)
                        m_arrays.Push(static_cast<float>(quick));
                    else
                        At<float>() = static_cast<float>(quick);
                    return true;
                case ColumnType::BigInt:
                    if (element)
                        At<BigIntList>()->emplace_back(quick);
                    else
                        At<BigInt>() = quick;
                    return true;
                default:
                    break;
            }
        } else if (float f = 0; type == ColumnType::Float && QuickDecimal(s, n, f)) {
            if (element)
                m_arrays.Push(f);
            else
                At<float>() = f;
            return true;
        }
        return ClassifiedNumber(type, s, n, element);
    }

    bool ClassifiedNumber(ColumnType type, const char* s, SizeType n, bool element) {
        std::string_view text(s, n);
        // The kind found here decides what a column accepts: wider columns take the narrower
        // whole-number kinds, never the other way round.
        JsonNumber num = ClassifyNumber(text);
        switch (type) {
            case ColumnType::Int:
                if (num.kind != NumberKind::Int) return Fail(kRefuseInt, std::string(text));
                if (element)
                    m_arrays.Push(num.i);
                else
                    At<int32_t>() = num.i;
                return true;
            case ColumnType::Long:
                if (num.kind == NumberKind::Int)
                    At<int64_t>() = num.i;
                else if (num.kind == NumberKind::Long)
                    At<int64_t>() = num.l;
                else
                    return Fail(kRefuseLong, std::string(text));
                return true;
            case ColumnType::Float: {
                float v = 0;
                if (num.kind == NumberKind::Int)
                    v = static_cast<float>(num.i);
                else if (num.kind == NumberKind::Float)
                    v = num.f;
                else
                    return Fail(num.kind == NumberKind::Double ? kRefuseFloatDigits : kRefuseFloat,
                                std::string(text));
                if (element)
                    m_arrays.Push(v);
                else
                    At<float>() = v;
                return true;
            }
            // Accepts the four whole-number kinds and widens them to a BigInt; kinds with a
            // fraction fall to the default and are refused.
            case ColumnType::BigInt: {
                BigInt v;
                switch (num.kind) {
                    case NumberKind::Int:
                        v = num.i;
                        break;
                    case NumberKind::Long:
                        v = num.l;
                        break;
                    case NumberKind::LongUnsigned:
                        v = num.u;
                        break;
                    case NumberKind::BigInt:
                        v = std::move(num.big);
                        break;
                    default:
                        return Fail(kRefuseBigInt, std::string(text));
                }
                if (element)
                    At<BigIntList>()->push_back(std::move(v));
                else
                    At<BigInt>() = std::move(v);
                return true;
            }
            // Reached for a plain string column and also for a number inside a string array, whose
            // element type is String.
            case ColumnType::String:
                return Fail("a number in a string column", std::string(text));
            default:
                return Fail("a number where an array belongs", std::string(text));
        }
    }

    // Always returns false, so a handler can return its result directly to stop the reader. Call
    // it before changing `m_state`, which decides whether the column is named. The line is filled
    // in later by ReadTable, which knows the reader's offset.
    bool Fail(std::string reason, std::string value) {
        LoadError e;
        e.table = m_asset;
        e.row = m_object ? -1 : m_rowIndex;
        if (m_c && (m_state == State::Value || m_state == State::Array)) e.column = m_c->name;
        e.value = std::move(value);
        e.reason = std::move(reason);
        error = std::move(e);
        return false;
    }

    const ColumnSet& m_set;
    const std::string& m_asset;
    RowSink m_sink;
    void* m_object;
    char* m_row;                             // the row being read (the object of a one-object table)
    const Column* m_c = nullptr;             // the column whose value comes next, if any
    char* m_field = nullptr;                 // its member in m_row
    ColumnType m_element = ColumnType::Int;  // the element type of the array being read
    State m_state = State::Top;
    int m_rowIndex = -1;
    int m_col = -1;
    int m_lastMatch = -1;
    int m_skipDepth = 0;
    const std::vector<std::string>& m_bigNumbers;
    ArrayGatherer& m_arrays;
    std::uint32_t m_arrayStart = 0;
    std::vector<bool> m_seen;
};

}  // namespace

// Returns nothing when the table was read completely, else the first problem. Rows are added as
// they are read, so after a failure the sink keeps those read up to that point.
std::optional<LoadError> ReadTable(std::string_view text, const std::string& asset, const ColumnSet& set,
                                   RowSink sink, void* object, ArrayStore& arrays) {
    std::string rewritten;
    // What the reader reads, untouched: errors count their lines in it, and a second read starts from it.
    const std::string_view pristine = detail::PrepareView(text, rewritten);
    // The in-place read overwrites what it reads: it reads a copy, in a buffer kept from table to table.
    thread_local std::string work;
    thread_local ArrayGatherer gather;
    // The gatherer lasts as long as the thread and may still hold an earlier table's numbers.
    gather.Clear();
    work.assign(pristine);
    // Every row is an object: counting the braces sizes the rows at once (nested objects only overcount).
    if (sink.reserve) {
        size_t braces = 0;
        for (const char* p = work.data();
             (p = static_cast<const char*>(std::memchr(p, '{', work.data() + work.size() - p))); ++p)
            ++braces;
        sink.reserve(sink.rows, braces);
    }
    // Numbers past a double's range are rare: the text is read as it is, and only when the reader stops at
    // one is it read again with such numbers set aside.
    std::string protectedText;
    // Must be empty for the first read, which switches off the marker test in RowReader::String.
    std::vector<std::string> bigNumbers;
    // Builds a new handler for each read, so a second read starts again from Top with no leftover
    // state. The text must be writable, since strings are decoded in place.
    auto read = [&](std::string& textToRead, std::optional<LoadError>& handlerError) {
        RowReader handler(set, asset, sink, object, bigNumbers, gather);
        rapidjson::Reader reader;
        rapidjson::InsituStringStream stream(textToRead.data());
        rapidjson::ParseResult result =
            reader.Parse<kTableParseFlags | rapidjson::kParseInsituFlag>(stream, handler);
        handlerError = std::move(handler.error);
        return std::pair{result, handler.Done()};
    };
    std::optional<LoadError> handlerError;
    auto [result, done] = read(work, handlerError);
    std::string_view lines = pristine;
    // A problem found by the handler comes first: the second read is made only when the JSON
    // reader itself gave up on a number.
    if (!handlerError && result.Code() == rapidjson::kParseErrorNumberTooBig) {
        // The first read may have added rows and gathered arrays before it stopped; keeping them
        // would give those rows twice.
        if (sink.clear) sink.clear(sink.rows);
        gather.Clear();
        // Starts from the untouched text because the first read has overwritten `work`.
        detail::ProtectBigNumbers(pristine, protectedText, bigNumbers);
        work.assign(protectedText);
        // Offsets now refer to the protected text, whose numbers may differ in length. Its
        // newlines are the same, so the line found is still that of the file.
        lines = protectedText;
        std::tie(result, done) = read(work, handlerError);
    }
    // The rows read so far get their arrays, whether or not the table is sound.
    arrays = gather.Lay([&](std::int32_t row) { return row < 0 ? object : sink.at(sink.rows, size_t(row)); });
    // Checked before the reader's result, because a handler that returns false also makes that
    // result an error, one that says only that parsing was stopped.
    if (handlerError) {
        handlerError->line = detail::LineOf(lines, result.Offset());
        return handlerError;
    }
    if (result.IsError() || !done) {
        LoadError e;
        e.table = asset;
        e.reason =
            result.IsError() ? "not JSON: " + detail::ParseErrorText(result.Code()) : "incomplete table";
        e.line = detail::LineOf(lines, result.Offset());
        return e;
    }
    return std::nullopt;
}

// The names are plain labels for the column types; a value outside the enumeration gives "?".
std::string_view ColumnTypeName(ColumnType type) {
    switch (type) {
        case ColumnType::Int:
            return "int";
        case ColumnType::Long:
            return "long";
        case ColumnType::Float:
            return "float";
        case ColumnType::BigInt:
            return "bigint";
        case ColumnType::String:
            return "string";
        case ColumnType::TextKey:
            return "textkey";
        case ColumnType::IntArray:
            return "int[]";
        case ColumnType::FloatArray:
            return "float[]";
        case ColumnType::BigIntArray:
            return "bigint[]";
        case ColumnType::StringArray:
            return "string[]";
    }
    return "?";
}

}  // namespace tables
