// One step through an imported file: its 4001 cells read at a new place. A file of 1 kB
// against a hole of 10 GB: the step reads the same 501 bytes after a seek, so it costs the
// same. A stretch of 2 Mbit from the place of the cells, for views that look further than
// the cells, is timed beside it.
#include "sources/filesource.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace {

// A file in the temporary folder, removed again when the benchmark ends.
struct TempFile {
    std::string name = "/tmp/strukton-bench-XXXXXX";
    int fd = -1;
    explicit TempFile(long long size) {
        fd = ::mkstemp(name.data());
        if (fd < 0) return;
        std::string bytes(static_cast<std::size_t>(size < 4096 ? size : 4096), '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37 + 11);
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::ftruncate(fd, size) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~TempFile() {
        if (fd >= 0) ::close(fd);
        ::unlink(name.c_str());
    }
    FileReader reader() const {
        return [this](long long offset, std::size_t length) {
            FileBytes out;
            out.size = ::lseek(fd, 0, SEEK_END);
            out.bytes.resize(length);
            const ssize_t n = ::pread(fd, out.bytes.data(), length, offset);
            out.bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
            return out;
        };
    }
};

void stepThrough(benchmark::State& state, long long size) {
    const TempFile file(size);
    if (file.fd < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    FileSource source =
        fileSource(file.name, lookAtFile(file.reader()), BitOrder::lowestFirst, 8 * (size / 2));
    bool forward = true;
    for (auto _ : state) {
        source.position = forward ? nextSection(source) : previousSection(source);
        forward = !forward;
        benchmark::DoNotOptimize(readCells(source, file.reader()));
    }
}

void BM_stepThrough1kB(benchmark::State& state) {
    stepThrough(state, 1024);
}
BENCHMARK(BM_stepThrough1kB);

void BM_stepThrough10GB(benchmark::State& state) {
    stepThrough(state, 10LL << 30);
}
BENCHMARK(BM_stepThrough10GB);

// 2 Mbit from the place of the cells on.
void BM_twoMegabits(benchmark::State& state) {
    const TempFile file(1LL << 20);
    const FileSource source =
        fileSource(file.name, lookAtFile(file.reader()), BitOrder::highestFirst, 4096);
    for (auto _ : state)
        benchmark::DoNotOptimize(readSymbols(source, source.position, 2 << 20, file.reader()));
}
BENCHMARK(BM_twoMegabits);

} // namespace
