/*
 * Times CCrc32's fold and zlib's crc32 over the same 64 MiB of pseudo-random bytes, so their
 * throughputs compare directly, and reports an error if the two checksums differ.
 */
#include "Crc32.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kBufferSize = 64u << 20;

const std::vector<unsigned char>& Buffer() {
    // Built once, on the first call, which both benchmarks make before their timed loops.
    static const std::vector<unsigned char> buffer = [] {
        std::vector<unsigned char> bytes(kBufferSize);
        std::mt19937_64 random(42);
        // Each draw fills eight bytes, lowest first; kBufferSize is a multiple of 8, so i + k
        // stays in range.
        for (std::size_t i = 0; i < bytes.size(); i += 8) {
            const std::uint64_t value = random();
            for (int k = 0; k < 8; ++k)
                bytes[i + k] = static_cast<unsigned char>(value >> (8 * k));
        }
        return bytes;
    }();
    return buffer;
}

void BM_Fold(benchmark::State& state) {
    const CCrc32 crc;
    const auto& buffer = Buffer();
    std::uint32_t result = 0;
    // The all-ones start and the final inversion, which crc32 does itself, are done here around
    // Fold.
    for (auto _ : state)
        benchmark::DoNotOptimize(result = ~crc.Fold(0xFFFFFFFFu, buffer.data(), buffer.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
    if (result != crc32(0, buffer.data(), static_cast<uInt>(buffer.size())))
        state.SkipWithError("the fold and zlib disagree");
}

void BM_ZlibCrc32(benchmark::State& state) {
    const auto& buffer = Buffer();
    for (auto _ : state)
        benchmark::DoNotOptimize(crc32(0, buffer.data(), static_cast<uInt>(buffer.size())));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

BENCHMARK(BM_Fold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibCrc32)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
