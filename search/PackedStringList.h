#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An append-only list of byte strings held in one buffer, each entry followed by a NUL, so
// that a run's hundreds of thousands of paths and size texts cost their bytes and one offset
// each instead of a heap block and a string header each. Indexes stay valid as entries are
// appended; entries never change. An entry must hold no NUL (no path or size text can).
class CPackedStringList {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const CPackedStringList* list, std::size_t at) : m_list(list), m_at(at) {}

        std::string_view operator*() const { return (*m_list)[m_at]; }
        std::string_view operator[](difference_type n) const { return *(*this + n); }
        const_iterator& operator++() { return ++m_at, *this; }
        const_iterator operator++(int) { return {m_list, m_at++}; }
        const_iterator& operator--() { return --m_at, *this; }
        const_iterator operator--(int) { return {m_list, m_at--}; }
        const_iterator& operator+=(difference_type n) { return m_at += n, *this; }
        const_iterator& operator-=(difference_type n) { return m_at -= n, *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b) {
            return static_cast<difference_type>(a.m_at) - static_cast<difference_type>(b.m_at);
        }
        friend bool operator==(const_iterator a, const_iterator b) { return a.m_at == b.m_at; }
        friend auto operator<=>(const_iterator a, const_iterator b) { return a.m_at <=> b.m_at; }

    private:
        const CPackedStringList* m_list = nullptr;
        std::size_t m_at = 0;
    };

    void push_back(std::string_view entry);
    // Room for this many entries' offsets and NULs, and for bytesEach bytes of each; the bytes
    // grow as needed beyond that.
    void reserve(std::size_t entries, std::size_t bytesEach = 0);
    void clear();

    std::size_t size() const { return m_starts.size(); }
    bool empty() const { return m_starts.empty(); }

    std::string_view operator[](std::size_t i) const {
        return {m_bytes.data() + m_starts[i], Length(i)};
    }
    // The entry as a NUL-terminated string, for the system calls.
    const char* c_str(std::size_t i) const { return m_bytes.data() + m_starts[i]; }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    // The next entry's start less the NUL, or the buffer's end less the NUL for the last one.
    std::size_t Length(std::size_t i) const {
        const std::size_t next = i + 1 < m_starts.size() ? m_starts[i + 1] : m_bytes.size();
        return next - m_starts[i] - 1;
    }

    std::vector<char> m_bytes;
    // 64-bit, since a deep tree's paths can pass 4 GiB together; still a quarter of a string's
    // header.
    std::vector<std::uint64_t> m_starts;
};
