#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>

struct XXH3_state_s;

// A 128-bit hash of a file's whole content. Different hashes prove different bytes; equal
// hashes only say that two files are worth comparing byte by byte.
struct ContentHash {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    friend auto operator<=>(const ContentHash&, const ContentHash&) = default;
};

ContentHash ContentHashOf(const unsigned char* data, std::size_t size);

// Hashes bytes given in pieces; the digest equals ContentHashOf of all of them at once.
class CContentHasher {
public:
    CContentHasher();

    void Reset();
    void Update(const unsigned char* data, std::size_t size);
    ContentHash Digest() const;

private:
    struct Free {
        void operator()(XXH3_state_s* state) const;
    };
    std::unique_ptr<XXH3_state_s, Free> m_state;
};
