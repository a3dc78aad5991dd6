// The number arrays of table rows: a read-only view that may be absent (null in the file). A table keeps
// the numbers of all its arrays in one block (ArrayStore) beside its rows, so that a load makes one
// allocation a table instead of one an array; an array built in code (tests, tools) owns its numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tables {

template <class T>
class NumberArray {
public:
    using value_type = T;
    using size_type = std::size_t;
    using const_iterator = const T*;
    using iterator = const T*;

    NumberArray() = default;
    NumberArray(std::nullopt_t) {}
    NumberArray(std::vector<T> values) { Own(std::move(values)); }
    NumberArray(std::initializer_list<T> values) { Own(std::vector<T>(values)); }
    NumberArray(const std::optional<std::vector<T>>& values) {
        if (values) Own(*values);
    }

    // Read like the std::optional it stands for: present or null in the file.
    bool has_value() const { return m_present; }
    explicit operator bool() const { return m_present; }
    const NumberArray* operator->() const { return this; }
    const NumberArray& operator*() const { return *this; }
    const NumberArray& value() const {
        if (!m_present) throw std::bad_optional_access();
        return *this;
    }
    void reset() { *this = NumberArray(); }
    template <class... Args>
    void emplace(Args&&... args) {
        Own(std::vector<T>(std::forward<Args>(args)...));
    }
    std::vector<T> value_or(std::vector<T> fallback) const { return m_present ? ToVector() : fallback; }

    // Read like a std::vector.
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const T* data() const { return m_data; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }
    const T& operator[](std::size_t i) const { return m_data[i]; }
    const T& at(std::size_t i) const {
        if (i >= m_size) throw std::out_of_range("table array index");
        return m_data[i];
    }
    const T& front() const { return m_data[0]; }
    const T& back() const { return m_data[m_size - 1]; }
    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }
    std::optional<std::vector<T>> ToOptional() const {
        if (!m_present) return std::nullopt;
        return ToVector();
    }
    operator std::span<const T>() const { return {m_data, m_size}; }

    friend bool operator==(const NumberArray& a, const NumberArray& b) {
        if (a.m_present != b.m_present || a.m_size != b.m_size) return false;
        for (std::size_t i = 0; i < a.m_size; ++i)
            if (!(a.m_data[i] == b.m_data[i])) return false;
        return true;
    }
    friend bool operator==(const NumberArray& a, std::nullopt_t) { return !a.m_present; }

    // Points the array at `n` numbers that outlive it (its table's store).
    void Borrow(const T* data, std::uint32_t n) {
        m_owner.reset();
        m_data = data;
        m_size = n;
        m_present = true;
    }

private:
    void Own(std::vector<T> values) {
        auto owner = std::make_shared<const std::vector<T>>(std::move(values));
        m_data = owner->data();
        m_size = static_cast<std::uint32_t>(owner->size());
        m_present = true;
        m_owner = std::move(owner);
    }

    const T* m_data = nullptr;
    std::uint32_t m_size = 0;
    bool m_present = false;
    std::shared_ptr<const std::vector<T>> m_owner;  // null when the numbers lie in a table's store
};

// The block that holds the numbers of one table's arrays (4-byte numbers only: int32 and float).
using ArrayStore = std::unique_ptr<std::byte[]>;

// Gathers a table's arrays while it is read and lays them out in one block at the end: the members are
// pointed at their numbers only then, so that the block is allocated once, at its exact size.
class ArrayGatherer {
public:
    void Clear() {
        m_words.clear();
        m_fixes.clear();
    }
    // Where an array's numbers start; they are appended with Push and ended with End.
    std::uint32_t Start() const { return static_cast<std::uint32_t>(m_words.size()); }
    template <class T>
    void Push(T v) {
        static_assert(sizeof(T) == sizeof(std::uint32_t));
        std::uint32_t w;
        std::memcpy(&w, &v, sizeof w);
        m_words.push_back(w);
    }
    // Appends `n` 4-byte numbers from `bytes`, which need no alignment.
    void Append(const void* bytes, std::uint32_t n) {
        const std::size_t at = m_words.size();
        m_words.resize(at + n);
        if (n) std::memcpy(m_words.data() + at, bytes, n * sizeof(std::uint32_t));
    }
    enum class Kind : std::uint8_t { Int, Float, NullInt, NullFloat };
    // The array member at `offset` in row `row` (a NumberArray<int32_t> or <float>, found when the block is
    // laid out) holds the numbers from `start` to now, or (Null…) is reset; the last word on a member wins.
    void End(std::int32_t row, std::uint32_t offset, std::uint32_t start, Kind kind) {
        m_fixes.push_back({row, offset, start, Start() - start, kind});
    }
    // Lays the numbers out in a new block and points each member at its numbers; `rowAt(i)` is row i.
    template <class RowAt>
    ArrayStore Lay(RowAt rowAt) {
        ArrayStore store;
        const std::size_t bytes = m_words.size() * sizeof(std::uint32_t);
        if (bytes) {
            // Numbers copied into fresh bytes are numbers of their type there.
            store.reset(new std::byte[bytes]);
            std::memcpy(store.get(), m_words.data(), bytes);
        }
        for (const Fix& f : m_fixes) {
            char* member = static_cast<char*>(rowAt(f.row)) + f.offset;
            const std::byte* at = store.get() + std::size_t(f.start) * sizeof(std::uint32_t);
            switch (f.kind) {
                case Kind::Int:
                    reinterpret_cast<NumberArray<std::int32_t>*>(member)->Borrow(
                        reinterpret_cast<const std::int32_t*>(at), f.count);
                    break;
                case Kind::Float:
                    reinterpret_cast<NumberArray<float>*>(member)->Borrow(reinterpret_cast<const float*>(at),
                                                                          f.count);
                    break;
                case Kind::NullInt:
                    reinterpret_cast<NumberArray<std::int32_t>*>(member)->reset();
                    break;
                case Kind::NullFloat:
                    reinterpret_cast<NumberArray<float>*>(member)->reset();
                    break;
            }
        }
        Clear();
        return store;
    }

private:
    struct Fix {
        std::int32_t row;
        std::uint32_t offset;
        std::uint32_t start;
        std::uint32_t count;
        Kind kind;
    };
    std::vector<std::uint32_t> m_words;
    std::vector<Fix> m_fixes;
};

}  // namespace tables
