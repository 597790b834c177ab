#include "RowOrder.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

// Below this many rows a group is sorted by comparing its texts directly.
constexpr std::ptrdiff_t kSmallGroup = 32;
constexpr std::size_t kChunk = 8;

struct Chunk {
    std::uint64_t key;
    int k;
    int at; // index into the keys
};

bool ChunkLess(const Chunk& a, const Chunk& b) {
    return a.key != b.key ? a.key < b.key : a.k > b.k;
}

// The bytes [depth, depth + 8) of a text as a big-endian number, zeros past its end. Texts hold
// no NUL, so equal numbers mean equal bytes and the same end.
std::uint64_t Load(std::string_view text, std::size_t depth) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < kChunk; ++i) {
        const std::size_t at = depth + i;
        key = (key << 8) | (at < text.size() ? static_cast<unsigned char>(text[at]) : 0u);
    }
    return key;
}

class ByteSorter {
public:
    explicit ByteSorter(const std::vector<CRowKey>& keys) : m_keys(keys) {}

    // Orders order[begin, end), whose texts agree in their first `depth` bytes.
    void Sort(std::vector<int>& order, std::ptrdiff_t begin, std::ptrdiff_t end,
              std::size_t depth) {
        if (end - begin <= kSmallGroup) {
            std::sort(order.begin() + begin, order.begin() + end, [&](int a, int b) {
                const CRowKey& x = m_keys[a];
                const CRowKey& y = m_keys[b];
                const int c = x.text.substr(std::min(depth, x.text.size()))
                                  .compare(y.text.substr(std::min(depth, y.text.size())));
                return c != 0 ? c < 0 : x.k > y.k;
            });
            return;
        }
        std::vector<Chunk> chunks(static_cast<std::size_t>(end - begin));
        bool allEqual = true;
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            const int at = order[static_cast<std::size_t>(begin) + i];
            chunks[i] = {Load(m_keys[at].text, depth), m_keys[at].k, at};
            allEqual = allEqual && chunks[i].key == chunks[0].key;
        }
        // A beginning all rows share (a common folder) decides nothing: go on past it.
        if (allEqual && m_keys[chunks[0].at].text.size() > depth + kChunk) {
            Sort(order, begin, end, depth + kChunk);
            return;
        }
        std::sort(chunks.begin(), chunks.end(), ChunkLess);
        for (std::size_t i = 0; i < chunks.size(); ++i)
            order[static_cast<std::size_t>(begin) + i] = chunks[i].at;
        // Rows that agree in these eight bytes and go on past them are ordered by the next.
        for (std::size_t i = 0; i < chunks.size();) {
            std::size_t j = i + 1;
            while (j < chunks.size() && chunks[j].key == chunks[i].key)
                ++j;
            if (j - i > 1 && m_keys[chunks[i].at].text.size() > depth + kChunk)
                Sort(order, begin + static_cast<std::ptrdiff_t>(i),
                     begin + static_cast<std::ptrdiff_t>(j), depth + kChunk);
            i = j;
        }
    }

private:
    const std::vector<CRowKey>& m_keys;
};

} // namespace

void SortRowKeys(std::vector<CRowKey>& keys, bool numeric) {
    std::vector<int> order(keys.size());
    if (numeric) {
        std::vector<Chunk> chunks(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            std::uint64_t value = 0;
            std::from_chars(keys[i].text.data(), keys[i].text.data() + keys[i].text.size(), value);
            chunks[i] = {value, keys[i].k, static_cast<int>(i)};
        }
        std::sort(chunks.begin(), chunks.end(), ChunkLess);
        for (std::size_t i = 0; i < chunks.size(); ++i)
            order[i] = chunks[i].at;
    } else {
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        ByteSorter(keys).Sort(order, 0, static_cast<std::ptrdiff_t>(order.size()), 0);
    }
    std::vector<CRowKey> sorted;
    sorted.reserve(keys.size());
    for (int at : order)
        sorted.push_back(keys[static_cast<std::size_t>(at)]);
    keys = std::move(sorted);
}
