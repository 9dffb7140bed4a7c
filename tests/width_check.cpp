// How often Breite suchen names the row length of pictures it has never seen: pictures of
// every kind drawn from seeds (tests/support/picturekinds.h) as whole files, the hit rate by
// kind, width and layout; and how often random data and random bytes get a width named.
// `width_check held-out` reports on seeds the weighing was never tuned on, `width_check tune`
// on those it was; a third argument sets the number of pictures, `-v` lists each miss.
#include "support/picturekinds.h"
#include "views/widths.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>

namespace {

struct Tally {
    int right = 0, all = 0;
    void add(bool hit) {
        right += hit ? 1 : 0;
        ++all;
    }
};

void print(const char* title, const std::map<std::string, Tally>& rows) {
    std::printf("\n| %s | right | of | %% |\n|---|---:|---:|---:|\n", title);
    for (const auto& [name, t] : rows)
        std::printf("| %s | %d | %d | %.1f |\n", name.c_str(), t.right, t.all,
                    100.0 * t.right / std::max(1, t.all));
}

std::string band(int width) {
    int low = 16;
    while (low * 2 <= width) low *= 2;
    char s[32];
    std::snprintf(s, sizeof s, "%4d .. %d", low, std::min(2048, 2 * low - 1));
    return s;
}

struct Named {
    int width = 0;
    long long start = -1; // the "Start =" for Bild behind a header, -1 for none
};

Named named(const std::vector<std::uint8_t>& codes) {
    const WidthScan s = scanWidths(codes, 0, WidthOrigin::file, true);
    return {s.suggestions.empty() ? 0 : s.suggestions.front().width, pictureStart(s)};
}

} // namespace

int main(int argc, char** argv) {
    const bool heldOut = argc < 2 || std::strcmp(argv[1], "tune") != 0;
    const int pictures = argc >= 3 ? std::atoi(argv[2]) : 1200;
    const bool verbose = argc >= 4 && std::strcmp(argv[3], "-v") == 0;
    // The two seed sets never meet.
    const unsigned firstSeed = heldOut ? 1000000u : 1u;
    std::map<std::string, Tally> byKind, byWidth, byLayout;
    Tally all;
    // Of the pictures named right, those whose lines Bild lays out as the picture's with the
    // "Start =" suggested (nothing suggested: Start = 0): the grid; and those where the place
    // named is the header's end itself (nothing named for 0/1 text).
    std::map<std::string, Tally> grids, ends;
    for (int i = 0; i < pictures; ++i) {
        const kinds::Sample p = kinds::sample(firstSeed + static_cast<unsigned>(i));
        const Named got = named(p.codes);
        const int w = got.width;
        const bool hit = w == p.rowLength;
        all.add(hit);
        if (hit) {
            const long long header = static_cast<long long>(p.codes.size()) -
                                     static_cast<long long>(p.rowLength) * p.height;
            const long long start = std::max(got.start, 0LL);
            const bool grid = start % p.rowLength == header % p.rowLength;
            grids[kinds::layoutName(p.layout)].add(grid);
            ends[kinds::layoutName(p.layout)].add(header > 0 ? got.start == header : got.start < 0);
            if (verbose && !grid)
                std::printf("seed %u: %s %dx%d %s, header %lld, lines said to begin at %lld\n",
                            firstSeed + i, kinds::kindName(p.kind), p.width, p.height,
                            kinds::layoutName(p.layout), header, got.start);
        }
        byKind[kinds::kindName(p.kind)].add(hit);
        byWidth[band(p.width)].add(hit);
        byLayout[kinds::layoutName(p.layout)].add(hit);
        if (verbose && !hit)
            std::printf("seed %u: %s %dx%d %s, row %d, named %d\n", firstSeed + i,
                        kinds::kindName(p.kind), p.width, p.height, kinds::layoutName(p.layout),
                        p.rowLength, w);
    }
    std::printf("%s seeds: %d of %d pictures named right (%.1f %%)\n",
                heldOut ? "Held-out" : "Tuning", all.right, all.all, 100.0 * all.right / all.all);
    print("kind", byKind);
    print("width", byWidth);
    print("layout", byLayout);
    print("Bild's lines with the suggested Start = (pictures named right)", grids);
    print("header's end named itself (pictures named right)", ends);

    // Random data: bits at several shares of ones, and bytes drawn from an uneven table, as
    // compressed data are; sizes from 30 000 bits to the 2 Mbit scanned.
    std::mt19937 gen(heldOut ? 77 : 7);
    Tally quiet;
    const int randoms = std::max(100, pictures / 4);
    for (int r = 0; r < randoms; ++r) {
        const int sizes[] = {30000, 200000, mostScanned};
        const int count = sizes[r % 3];
        std::vector<std::uint8_t> c;
        c.reserve(static_cast<std::size_t>(count));
        if (r % 2 == 0) {
            const double shares[] = {0.5, 0.1, 0.9, 0.03};
            std::bernoulli_distribution one(shares[(r / 2) % 4]);
            for (int k = 0; k < count; ++k) c.push_back(one(gen) ? codeOne : codeZero);
        } else {
            std::vector<double> weight(256);
            for (double& x : weight) x = std::exp(std::normal_distribution<double>(0, 0.3)(gen));
            std::discrete_distribution<int> byte(weight.begin(), weight.end());
            while (static_cast<int>(c.size()) < count)
                kinds::pushByte(c, static_cast<unsigned>(byte(gen)));
        }
        const int w = named(c).width;
        quiet.add(w == 0);
        if (verbose && w != 0) std::printf("random %d (%d cells): named %d\n", r, count, w);
    }
    std::printf("\nRandom data and random bytes: %d of %d named (%.1f %%)\n",
                quiet.all - quiet.right, quiet.all, 100.0 * (quiet.all - quiet.right) / quiet.all);
    return 0;
}
