/*
 * Wraps XXH3's 128-bit hash, at once or in pieces; both ways pass through FromXxh, so their
 * results compare equal.
 */
#include "ContentHash.h"

#include <new>
#include <xxhash.h>

namespace {

ContentHash FromXxh(XXH128_hash_t hash) {
    return {hash.low64, hash.high64};
}

} // namespace

ContentHash ContentHashOf(const unsigned char* data, std::size_t size) {
    return FromXxh(XXH3_128bits(data, size));
}

// Allocates the state without starting a hash: Reset must come before the first Update, and again
// before another content.
CContentHasher::CContentHasher() : m_state(XXH3_createState()) {
    if (!m_state)
        throw std::bad_alloc();
}

void CContentHasher::Reset() {
    XXH3_128bits_reset(m_state.get());
}

void CContentHasher::Update(const unsigned char* data, std::size_t size) {
    XXH3_128bits_update(m_state.get(), data, size);
}

ContentHash CContentHasher::Digest() const {
    return FromXxh(XXH3_128bits_digest(m_state.get()));
}

void CContentHasher::Free::operator()(XXH3_state_s* state) const {
    XXH3_freeState(state);
}
