#include "views/temperaturechance.h"

#include "views/runs.h"
#include "views/stream.h"
#include "views/temperature.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

// Whole-number counts of closed runs by length and symbol, as runTable holds them.

// 64 cells at a time, each a one with chance share / 65536: from the last binary digit of
// the share to the first, a one ORs in a fresh random word and a zero ANDs one in. Digits
// below the lowest one cost nothing and are skipped.
std::uint64_t randomWord(Stream& g, std::uint32_t share) {
    if (share >= 65536) return ~std::uint64_t{0};
    std::uint64_t w = 0;
    for (int b = std::countr_zero(share | 0x10000U); b < 16; ++b)
        w = (share >> b & 1U) ? (w | g.next()) : (w & g.next());
    return w;
}

// A random stretch of `cells` cells with exactly `ones` ones: independent cells first, then
// surplus ones (or zeros) turned over at random places, which leaves every arrangement of
// that many ones equally likely.
void randomStretch(Stream& g, int cells, int ones, std::vector<std::uint64_t>& bits) {
    const int words = (cells + 63) / 64;
    bits.assign(static_cast<std::size_t>(words), 0);
    const auto share =
        static_cast<std::uint32_t>(std::lround(static_cast<double>(ones) / cells * 65536.0));
    int have = 0;
    for (int w = 0; w < words; ++w) {
        std::uint64_t word = randomWord(g, share);
        const int valid = std::min(64, cells - 64 * w);
        if (valid < 64) word &= (std::uint64_t{1} << valid) - 1;
        bits[static_cast<std::size_t>(w)] = word;
        have += std::popcount(word);
    }
    const bool tooMany = have > ones;
    for (int surplus = std::abs(have - ones); surplus > 0;) {
        const auto i = static_cast<int>((g.next() >> 32) * static_cast<std::uint64_t>(cells) >> 32);
        std::uint64_t& word = bits[static_cast<std::size_t>(i / 64)];
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if (((word & bit) != 0) == tooMany) {
            word ^= bit;
            --surplus;
        }
    }
}

// The temperature of whole-number run counts, as textTemperature gives it: the counts of at
// least one by falling size (their order among equals does not change the fit), their
// logarithms fitted over the rank.
double temperatureOf(const RunCounts& count, int maxLength, std::vector<int>& sorted) {
    static const std::vector<double> logs = [] {
        std::vector<double> l(cellCount + 1, 0.0);
        for (std::size_t k = 1; k < l.size(); ++k) l[k] = std::log(static_cast<double>(k));
        return l;
    }();
    sorted.clear();
    for (std::size_t L = 1; L <= static_cast<std::size_t>(maxLength); ++L)
        for (int c : count[L])
            if (c > 0) sorted.push_back(c);
    const auto n = static_cast<double>(sorted.size());
    if (sorted.size() < 2) return 1;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    double sy = 0, sxy = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const double y = logs[static_cast<std::size_t>(sorted[i])];
        sy += y;
        sxy += static_cast<double>(i + 1) * y;
    }
    const double sx = n * (n + 1) / 2, sxx = n * (n + 1) * (2 * n + 1) / 6;
    const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return std::exp(-b * std::log(2.71));
}

} // namespace

void closedRuns(const std::vector<std::uint64_t>& bits, int cells, RunCounts& count,
                int& maxLength) {
    int longest = 0;
    int last = 0;            // where the run in hand began
    std::uint64_t carry = 0; // the last cell of the previous word
    for (std::size_t w = 0; w < bits.size(); ++w) {
        const std::uint64_t word = bits[w];
        const std::uint64_t before = (word << 1) | carry;
        std::uint64_t change = word ^ before;
        if (w == 0) change &= ~std::uint64_t{1}; // cell 0 has nothing before it
        const int valid = std::min(64, cells - 64 * static_cast<int>(w));
        if (valid < 64) change &= (std::uint64_t{1} << valid) - 1;
        const int base = 64 * static_cast<int>(w);
        while (change != 0) {
            const int bit = std::countr_zero(change);
            const int i = base + bit;
            const int length = std::min(i - last, longestCounted);
            ++count[static_cast<std::size_t>(length)][before >> bit & 1U];
            longest = std::max(longest, length);
            last = i;
            change &= change - 1;
        }
        carry = word >> 63;
    }
    maxLength = longest;
}

int temperatureSimulations(int cells) {
    // About one and a half million simulated cells, a stretch costing some 180 cells more
    // for its generator, ranks and fit: 299 stretches of 4001 cells, 6199 of 61.
    const int hundreds = std::clamp(1'500'000 / (std::max(cells, 1) + 180) / 100, 3, 100);
    return 100 * hundreds - 1;
}

const TemperatureChance* TemperatureChanceCache::find(int cells, int ones,
                                                      std::uint64_t seed) const {
    const auto it = kept_.find({cells, ones, seed});
    return it == kept_.end() ? nullptr : &it->second;
}

void TemperatureChanceCache::keep(int cells, int ones, std::uint64_t seed, TemperatureChance c) {
    // At most about 16 MB of simulated temperatures.
    if (temperatures_ + c.simulated.size() > 4'000'000) {
        kept_.clear();
        temperatures_ = 0;
    }
    temperatures_ += c.simulated.size();
    kept_[{cells, ones, seed}] = std::move(c);
}

std::uint64_t stretchSeed(const Cells& cells, int start, int breite) {
    breite = std::min(breite, lastCell);
    std::uint64_t h = 0x5EEDC0DEULL;
    std::uint64_t word = 0;
    int filled = 0;
    auto mix = [&h](std::uint64_t w) {
        h ^= w + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
        h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ULL;
    };
    for (int k = std::max(start, 0); k <= breite; ++k) {
        word = word << 1 | (cells[static_cast<std::size_t>(k)] == codeOne);
        if (++filled == 64) {
            mix(word);
            word = 0;
            filled = 0;
        }
    }
    mix(word);
    mix(static_cast<std::uint64_t>(filled));
    return h | 1; // never 0, the seed of a share alone
}

TemperatureChance temperatureChance(const Cells& cells, int start, int breite,
                                    TemperatureChanceCache& cache) {
    return temperatureChance(stretchShare(cells, start, breite), cache,
                             stretchSeed(cells, start, breite));
}

TemperatureChance temperatureChance(Share share, TemperatureChanceCache& cache,
                                    std::uint64_t seed) {
    const int cells = share.cells, ones = share.ones;
    if (const TemperatureChance* kept = cache.find(cells, ones, seed)) return *kept;
    TemperatureChance c;
    if (cells >= 2 && ones > 0 && ones < cells) {
        Stream g((static_cast<std::uint64_t>(cells) << 32) ^ static_cast<std::uint64_t>(ones) ^
                 0x5A75FA11ULL ^ seed);
        std::vector<std::uint64_t> bits;
        std::vector<int> sorted;
        RunCounts count{};
        const int n = temperatureSimulations(cells);
        c.simulated.reserve(static_cast<std::size_t>(n));
        double sum = 0, sumSquares = 0;
        for (int k = 0; k < n; ++k) {
            int maxLength = 0;
            randomStretch(g, cells, ones, bits);
            closedRuns(bits, cells, count, maxLength);
            const double t = temperatureOf(count, maxLength, sorted);
            std::fill_n(count.begin() + 1, maxLength, std::array<int, 2>{0, 0});
            c.simulated.push_back(static_cast<float>(t));
            sum += t;
            sumSquares += t * t;
        }
        c.mean = sum / n;
        c.spread = std::sqrt(std::max(0.0, (sumSquares - sum * sum / n) / (n - 1)));
        std::sort(c.simulated.begin(), c.simulated.end());
        // Fifty runs of each symbol or more: the temperature is then a smooth function of many
        // run counts, and beyond four spreads its tails, widened by a quarter, are no heavier
        // than a normal's (a million random stretches of 401 and 4001 cells fall below p =
        // .0001 at a rate of at most .00005).
        const double p = static_cast<double>(ones) / cells;
        c.normalTails = cells * p * (1 - p) >= 50;
    }
    cache.keep(cells, ones, seed, c);
    return c;
}

ChanceP temperatureChanceP(const TextTemperature& t, const TemperatureChance& c) {
    if (t.n < 1 || c.simulated.empty()) return {1, Silence::noRun};
    const double temperature = t.temperature;
    // The simulated temperatures are worked out along another path; a hair's difference must
    // not part equal ones.
    const auto hair = static_cast<float>(1e-5 * std::max(1.0, std::abs(temperature)));
    const auto& sims = c.simulated;
    const auto atLeast =
        static_cast<double>(sims.end() - std::lower_bound(sims.begin(), sims.end(),
                                                          static_cast<float>(temperature) - hair));
    const auto atMost = static_cast<double>(
        std::upper_bound(sims.begin(), sims.end(), static_cast<float>(temperature) + hair) -
        sims.begin());
    const auto n = static_cast<double>(sims.size());
    const double further = std::min(atLeast, atMost);
    double p = std::min(1.0, 2 * (further + 1) / (n + 1));
    if (further == 0 && c.normalTails && c.spread > 0)
        p = std::min(p, normalTail((temperature - c.mean) / (1.25 * c.spread)));
    return {p, Silence::none};
}
std::vector<ChanceLine> temperatureMarks(const TextTemperature& t, const TemperatureChance& c) {
    std::vector<ChanceLine> marks;
    if (t.n < 2 || c.mean <= 0) return marks;
    // The bars fall by -ln(T) / ln(2.71) a rank at temperature T.
    const TemperatureGeometry g = t.geometry();
    const double y1 = g.lineY(t.fit.a + t.fit.b);
    const double ranks = t.n - 1;
    for (double temperature : {c.mean, c.mean + 2 * c.spread, c.mean - 2 * c.spread}) {
        if (temperature <= 0) continue;
        const double slope = -std::log(temperature) / std::log(2.71);
        marks.push_back({g.lineStart(), static_cast<float>(y1), g.lineEnd(),
                         static_cast<float>(y1 - slope * ranks)});
    }
    return marks;
}
