// Breite suchen as the user gives it: the document reads up to 2 Mbit of an imported file from
// the place of the cells on, scans them, writes the report and the chart, and, with
// Zufallsvergleich on, compares them with chance. A PBM picture of 2 Mbit (diffused shading,
// 1024 wide) and as many random bytes; beside them the 4001 cells of the Arecibo message.
#include "document/document.h"
#include "sources/filesource.h"
#include "support/picturekinds.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// The file's bytes, eight symbols each, the highest bit first.
std::string packed(const std::vector<std::uint8_t>& codes) {
    std::string bytes((codes.size() + 7) / 8, '\0');
    for (std::size_t k = 0; k < codes.size(); ++k)
        if (codes[k] == codeOne) bytes[k / 8] = static_cast<char>(bytes[k / 8] | (0x80 >> (k % 8)));
    return bytes;
}

std::string pictureFile() {
    kinds::Gen g(5);
    const drawn::Bitmap b = kinds::draw(kinds::Kind::diffusedShading, g, 1024, 2040);
    return packed(kinds::file(b, kinds::FileLayout::pbm));
}

std::string randomFile() {
    std::string bytes(std::size_t{1} << 18, '\0');
    std::mt19937 gen(3);
    for (char& c : bytes) c = static_cast<char>(gen() & 0xFF);
    return bytes;
}

// A document with `bytes` opened as a file at its beginning.
Document opened(const std::string& bytes) {
    FileReader read = [&bytes](long long offset, std::size_t length) {
        FileBytes out;
        out.size = static_cast<long long>(bytes.size());
        if (offset < out.size) out.bytes = bytes.substr(static_cast<std::size_t>(offset), length);
        return out;
    };
    const FileSource source = fileSource("bild.pbm", lookAtFile(read), BitOrder::highestFirst, 0);
    Document d;
    d.load(readCells(source, read).cells, Tag(sourceTag::imported), source, read);
    return d;
}

void fileCommand(benchmark::State& state, const std::string& bytes, bool chance) {
    Document d = opened(bytes);
    d.zufallsvergleich = chance;
    for (auto _ : state) {
        d.Breite_suchen();
        benchmark::DoNotOptimize(d.current());
    }
}

void cellsCommand(benchmark::State& state, bool chance) {
    Document d;
    d.zufallsvergleich = chance;
    for (auto _ : state) {
        d.Breite_suchen();
        benchmark::DoNotOptimize(d.current());
    }
}

} // namespace

BENCHMARK_CAPTURE(fileCommand, picture, pictureFile(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fileCommand, pictureChance, pictureFile(), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fileCommand, randomBytes, randomFile(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fileCommand, randomChance, randomFile(), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cellsCommand, arecibo, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cellsCommand, areciboChance, true)->Unit(benchmark::kMicrosecond);
