#include "Crc32Clmul.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

namespace {

// Powers of x modulo the CRC-32 polynomial, bit-reflected, for folding a 128-bit lane across
// 512 bits (4 lanes) and 128 bits (1 lane), the final 64-to-32-bit step, and the Barrett
// reduction (the polynomial with its x^32 term, and floor(x^64 / P)).
constexpr long long kFold512Low = 0x154442bd4, kFold512High = 0x1c6e41596;
constexpr long long kFold128Low = 0x1751997d0, kFold128High = 0x0ccaa009e;
constexpr long long kFold64 = 0x163cd6124;
constexpr long long kReflectedPolynomial = 0x1db710641, kMu = 0x1f7011641;

__attribute__((target("pclmul,sse4.1"))) inline __m128i FoldLane(__m128i lane, __m128i constants,
                                                                 __m128i next) {
    const __m128i low = _mm_clmulepi64_si128(lane, constants, 0x00);
    const __m128i high = _mm_clmulepi64_si128(lane, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

inline __m128i Load(const unsigned char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

} // namespace

bool ClmulAvailable() {
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}

__attribute__((target("pclmul,sse4.1"))) std::uint32_t
FoldClmul(std::uint32_t crc, const unsigned char* data, std::size_t size) {
    __m128i x1 = _mm_xor_si128(Load(data), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load(data + 16);
    __m128i x3 = Load(data + 32);
    __m128i x4 = Load(data + 48);
    data += 64;
    size -= 64;

    const __m128i fold512 = _mm_set_epi64x(kFold512High, kFold512Low);
    for (; size >= 64; data += 64, size -= 64) {
        x1 = FoldLane(x1, fold512, Load(data));
        x2 = FoldLane(x2, fold512, Load(data + 16));
        x3 = FoldLane(x3, fold512, Load(data + 32));
        x4 = FoldLane(x4, fold512, Load(data + 48));
    }

    const __m128i fold128 = _mm_set_epi64x(kFold128High, kFold128Low);
    x1 = FoldLane(x1, fold128, x2);
    x1 = FoldLane(x1, fold128, x3);
    x1 = FoldLane(x1, fold128, x4);
    for (; size >= 16; data += 16, size -= 16)
        x1 = FoldLane(x1, fold128, Load(data));

    // 128 bits to 64: the low half times x^64 folded onto the high half.
    const __m128i low32 = _mm_setr_epi32(-1, 0, -1, 0);
    __m128i x = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, fold128, 0x10));
    // 64 bits to 32 on the way to the Barrett step.
    const __m128i fold64 = _mm_set_epi64x(0, kFold64);
    x = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x, low32), fold64, 0x00),
                      _mm_srli_si128(x, 4));
    // Barrett reduction: the remainder modulo the polynomial without a division.
    const __m128i barrett = _mm_set_epi64x(kMu, kReflectedPolynomial);
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, low32), barrett, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), barrett, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x, t), 1));
}

#else

bool ClmulAvailable() {
    return false;
}

std::uint32_t FoldClmul(std::uint32_t crc, const unsigned char*, std::size_t) {
    return crc;
}

#endif
