// What every generated holder and accessor shares: the row array view, the id and index lookups with their
// log lines, and the chapter dispatch.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

#include "tables/GameLink.h"

namespace tables {

// A chapter table's rows seen as the family's row type, whichever table type holds them. Empty and null
// (no table for the chapter) differ: `IsNull()`.
template <class Base>
class RowArray {
public:
    RowArray() = default;
    template <class Row>
    explicit RowArray(const std::vector<Row>& rows)
        : m_data(rows.data()), m_size(rows.size()), m_at(&At<Row>), m_null(false) {}

    bool IsNull() const { return m_null; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const Base& operator[](size_t i) const { return m_at(m_data, i); }

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Base;
        using difference_type = std::ptrdiff_t;
        using pointer = const Base*;
        using reference = const Base&;
        iterator(const RowArray* a, size_t i) : m_a(a), m_i(i) {}
        reference operator*() const { return (*m_a)[m_i]; }
        pointer operator->() const { return &(*m_a)[m_i]; }
        iterator& operator++() {
            ++m_i;
            return *this;
        }
        iterator operator++(int) {
            iterator t = *this;
            ++m_i;
            return t;
        }
        bool operator==(const iterator& o) const { return m_i == o.m_i; }

    private:
        const RowArray* m_a;
        size_t m_i;
    };
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, m_size); }

private:
    template <class Row>
    static const Base& At(const void* data, size_t i) {
        return static_cast<const Row*>(data)[i];
    }
    const void* m_data = nullptr;
    size_t m_size = 0;
    const Base& (*m_at)(const void*, size_t) = nullptr;
    bool m_null = true;
};

namespace detail {

void LogIdMiss(int id);
void LogIndexMiss(int index);
void LogNoChapter();

// First row whose key equals `id`, scanning the recorded length.
template <auto Key, class Row>
const Row* FindByID(const std::vector<Row>& rows, int length, int id) {
    size_t n = length > 0 ? std::min(static_cast<size_t>(length), rows.size()) : 0;
    for (size_t i = 0; i < n; ++i)
        if (rows[i].*Key == id) return &rows[i];
    LogIdMiss(id);
    return nullptr;
}

// Row `index`; out of range, row 0 (nothing at all when the table has no rows).
template <class Row>
const Row* FindByIndex(const std::vector<Row>& rows, int length, int index) {
    if (index >= 0 && index < length && static_cast<size_t>(index) < rows.size()) return &rows[index];
    LogIndexMiss(index);
    if (rows.empty() || length <= 0) return nullptr;
    return &rows[0];
}

// The chapter an accessor works on: -1 is the current chapter of the loaded player data.
inline int ResolveChapter(int chapterID) {
    if (chapterID != -1) return chapterID;
    return CurrentChapter().value_or(-1);
}

}  // namespace detail
}  // namespace tables
