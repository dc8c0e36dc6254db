// Cipher throughput: the key stream alone (one string buffer) and a 32 MB save file.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "tesklock/TeskEncrypt.h"

namespace {

namespace fs = std::filesystem;
// Thirty-two mebibytes (33,554,432 bytes) serve both as the string's length and as each round's
// count of bytes processed, so the two benchmarks' throughputs can be compared directly.
constexpr std::int64_t kFileSize = 32 * 1024 * 1024;

void BM_EncryptString(benchmark::State& state) {
    tesklock::TeskEncrypt control;
    std::string text(static_cast<std::size_t>(kFileSize), 'x');
    std::string output;
    for (auto _ : state) {
        // The key string is built inside the loop, so each round's timing includes its
        // construction.
        std::string pass = "wunda47k92m3R";
        control.Encrypt(pass, text, output);
        benchmark::DoNotOptimize(output.data());
    }
    // Reporting bytes lets the library print throughput: for example, 10 rounds count 335,544,320
    // bytes.
    state.SetBytesProcessed(state.iterations() * kFileSize);
}
BENCHMARK(BM_EncryptString)->Unit(benchmark::kMillisecond);

void BM_FileEncrypt(benchmark::State& state) {
    auto pattern = (fs::temp_directory_path() / "tesklock-bench-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so it needs the string's writable buffer.
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path folder = pattern;
    {
        std::ofstream out(folder / "hoopvale.dat", std::ios::binary);
        const std::string block(1 << 20, 'd');
        // Thirty-two writes of the 1 MiB block, which closes the stream at the end of the block
        // before timing starts.
        for (int n = 0; n < kFileSize / (1 << 20); ++n) out << block;
    }
    tesklock::TeskEncrypt control;
    for (auto _ : state)
        control.FileEncrypt("wunda47k92m3R", folder / "hoopvale.dat", folder / "save.ZQV");
    state.SetBytesProcessed(state.iterations() * kFileSize);
    fs::remove_all(folder);
}
BENCHMARK(BM_FileEncrypt)->Unit(benchmark::kMillisecond);

}  // namespace
