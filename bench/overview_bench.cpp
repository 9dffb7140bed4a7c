// The overview of a file in the page cache: reading the file alone, the share and entropy
// tracks alone, the coarse first pass and the full map (every stretch counted, the width looked
// for in each stretch's sample), all on one file of 1 GiB, the size of the goal (within 2 s
// for the full map, 200 ms for the coarse one). STRUKTON_BENCH_OVERVIEW_MIB sets another size
// in MiB for a lighter run.
#include "views/overview.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

long long benchFileBytes() {
    const char* mib = std::getenv("STRUKTON_BENCH_OVERVIEW_MIB");
    const long long n = mib != nullptr ? std::atoll(mib) : 0;
    return (n > 0 ? n : 1024) << 20;
}

const long long fileBytes = benchFileBytes();

// A file of random bytes with a picture in every `pictureEvery`-th mebibyte (1: a picture
// throughout), written once and left in the page cache; removed when the program ends.
struct CachedFile {
    std::string name;
    explicit CachedFile(int pictureEvery) {
        char path[] = "/tmp/strukton-overview-XXXXXX";
        const int fd = ::mkstemp(path);
        name = path;
        std::mt19937_64 gen(1);
        std::string chunk(1 << 20, '\0');
        for (long long at = 0; at < fileBytes; at += static_cast<long long>(chunk.size())) {
            const bool picture = (at >> 20) % pictureEvery == 3 % pictureEvery;
            for (std::size_t k = 0; k < chunk.size(); k += 8) {
                const std::uint64_t v = gen();
                for (int b = 0; b < 8; ++b)
                    chunk[k + static_cast<std::size_t>(b)] =
                        picture ? static_cast<char>((k / 40) % 3 == 0 ? 0xF0 : 0x0F)
                                : static_cast<char>(v >> (8 * b));
            }
            if (::write(fd, chunk.data(), chunk.size()) != static_cast<ssize_t>(chunk.size()))
                break;
        }
        ::close(fd);
    }
    ~CachedFile() { std::remove(name.c_str()); }

    // Bounded reads with pread, safe from several threads at once.
    FileReader reader() const {
        const std::string path = name;
        return [path](long long offset, std::size_t length) {
            FileBytes got;
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                got.refused = 1;
                return got;
            }
            got.size = fileBytes;
            got.bytes.resize(length);
            std::size_t have = 0;
            while (have < length) {
                const ssize_t n = ::pread(fd, got.bytes.data() + have, length - have,
                                          static_cast<off_t>(offset) + static_cast<off_t>(have));
                if (n <= 0) break;
                have += static_cast<std::size_t>(n);
            }
            got.bytes.resize(have);
            ::close(fd);
            return got;
        };
    }
};

const CachedFile& cachedFile() {
    static const CachedFile file(8);
    return file;
}

const CachedFile& pictureFile() {
    static const CachedFile file(1);
    return file;
}

const std::atomic<bool> never{false};

// Reading the file alone, as the map reads it: stretch by stretch in reads of at most
// 1 MiB, on two threads.
void BM_overviewReadAlone(benchmark::State& state) {
    const FileReader read = cachedFile().reader();
    const Overview shape = overviewOf(fileBytes, BitOrder::highestFirst, false);
    for (auto _ : state) {
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t i = next++; i < shape.stretches.size(); i = next++) {
                const OverviewStretch& s = shape.stretches[i];
                for (long long at = s.first; at < s.end; at += 1LL << 20)
                    benchmark::DoNotOptimize(
                        read(at, static_cast<std::size_t>(std::min(1LL << 20, s.end - at))));
            }
        };
        std::thread helper(work);
        work();
        helper.join();
    }
    state.SetBytesProcessed(state.iterations() * fileBytes);
}

// The share and entropy tracks alone: every byte counted, no width looked for.
void BM_overviewTracks(benchmark::State& state) {
    const FileReader read = cachedFile().reader();
    for (auto _ : state) {
        Overview map = overviewOf(fileBytes, BitOrder::highestFirst, false);
        overviewTracks(map, read, 2, never);
        benchmark::DoNotOptimize(map.stretches.data());
    }
    state.SetBytesProcessed(state.iterations() * fileBytes);
}

void BM_overviewCoarse(benchmark::State& state) {
    const FileReader read = cachedFile().reader();
    for (auto _ : state) {
        Overview map = overviewOf(fileBytes, BitOrder::highestFirst, false);
        overviewPass(map, 1, read, 2, never);
        benchmark::DoNotOptimize(map.stretches.data());
    }
}

void BM_overviewFull(benchmark::State& state) {
    const FileReader read = cachedFile().reader();
    for (auto _ : state) {
        Overview map = overviewOf(fileBytes, BitOrder::highestFirst, false);
        overviewPass(map, 2, read, 2, never);
        benchmark::DoNotOptimize(map.stretches.data());
    }
    state.SetBytesProcessed(state.iterations() * fileBytes);
}

// The full map of a file of pictures throughout: no stretch is spared the width's scan.
void BM_overviewFullPictures(benchmark::State& state) {
    const FileReader read = pictureFile().reader();
    for (auto _ : state) {
        Overview map = overviewOf(fileBytes, BitOrder::highestFirst, false);
        overviewPass(map, 2, read, 2, never);
        benchmark::DoNotOptimize(map.stretches.data());
    }
    state.SetBytesProcessed(state.iterations() * fileBytes);
}

// The structure track alone: 1024 samples of 4 KiB, one core.
void BM_overviewStructure(benchmark::State& state) {
    std::mt19937_64 gen(2);
    std::string sample(static_cast<std::size_t>(overviewStructureBytes), '\0');
    for (char& c : sample) c = static_cast<char>(gen());
    for (auto _ : state)
        for (int k = 0; k < overviewStretchesMost; ++k)
            benchmark::DoNotOptimize(stretchWidth(sample, 0, BitOrder::highestFirst));
}

// The same for samples of the file's pictures: the structure track of a file that is a picture
// throughout, where no stretch is spared.
void BM_overviewStructurePicture(benchmark::State& state) {
    std::string sample(static_cast<std::size_t>(overviewStructureBytes), '\0');
    for (std::size_t k = 0; k < sample.size(); ++k)
        sample[k] = static_cast<char>((k / 40) % 3 == 0 ? 0xF0 : 0x0F);
    for (auto _ : state)
        for (int k = 0; k < overviewStretchesMost; ++k)
            benchmark::DoNotOptimize(stretchWidth(sample, 0, BitOrder::highestFirst));
}

} // namespace

BENCHMARK(BM_overviewReadAlone)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_overviewTracks)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_overviewCoarse)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_overviewFull)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_overviewFullPictures)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_overviewStructure)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_overviewStructurePicture)->Unit(benchmark::kMillisecond);
