#include "views/temperaturechance.h"

#include "views/runs.h"
#include "views/temperature.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// A generator of its own for the simulations (xoshiro256**), seeded by splitmix64.
class Stream {
  public:
    explicit Stream(std::uint64_t seed) {
        for (auto& s : s_) {
            seed += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            s = z ^ (z >> 31);
        }
    }
    std::uint64_t next() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

  private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::array<std::uint64_t, 4> s_{};
};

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

// Closed runs of a stretch, counted as the run-length view counts them.
void closedRuns(const std::vector<std::uint64_t>& bits, int cells, RunTable& table,
                int& maxLength) {
    // Whole-number counts while counting: a float sum would wait on the one before it.
    std::array<std::array<int, 2>, runRows> count{};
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
    for (auto& row : table) row = {0, 0};
    for (std::size_t L = 1; L <= static_cast<std::size_t>(longest); ++L)
        table[L] = {static_cast<float>(count[L][0]), static_cast<float>(count[L][1])};
    maxLength = longest;
}

} // namespace

const TemperatureChance* TemperatureChanceCache::find(int cells, int ones) const {
    const auto it = kept_.find({cells, ones});
    return it == kept_.end() ? nullptr : &it->second;
}

void TemperatureChanceCache::keep(int cells, int ones, TemperatureChance c) {
    if (kept_.size() >= 20000) kept_.clear();
    kept_[{cells, ones}] = c;
}

TemperatureChance temperatureChance(int cells, int ones, TemperatureChanceCache& cache) {
    if (const TemperatureChance* kept = cache.find(cells, ones)) return *kept;
    TemperatureChance c;
    if (cells >= 2 && ones > 0 && ones < cells) {
        Stream g((static_cast<std::uint64_t>(cells) << 32) ^ static_cast<std::uint64_t>(ones) ^
                 0x5A75FA11ULL);
        std::vector<std::uint64_t> bits;
        RunTable table{};
        double sum = 0, sumSquares = 0;
        for (int k = 0; k < temperatureSimulations; ++k) {
            int maxLength = 0;
            randomStretch(g, cells, ones, bits);
            closedRuns(bits, cells, table, maxLength);
            const double t = textTemperature(table, maxLength).temperature;
            sum += t;
            sumSquares += t * t;
        }
        const double n = temperatureSimulations;
        c.mean = sum / n;
        c.spread = std::sqrt(std::max(0.0, (sumSquares - sum * sum / n) / (n - 1)));
    }
    cache.keep(cells, ones, c);
    return c;
}

double temperatureChanceP(float temperature, const TemperatureChance& c) {
    const double off = std::abs(temperature - c.mean);
    if (c.spread <= 0) return off < 1e-6 ? 1 : 0;
    return normalTail(off / (c.spread * std::sqrt(1 + 1.0 / temperatureSimulations)));
}

std::vector<ChanceLine> temperatureMarks(const TextTemperature& t, const TemperatureChance& c) {
    std::vector<ChanceLine> marks;
    if (t.n < 2 || c.mean <= 0) return marks;
    // The bars fall by -ln(T) / ln(2.71) a rank at temperature T.
    const double y1 = t.top - 0.1 - (t.fit.a + t.fit.b);
    const double ranks = t.n - 1;
    for (double temperature : {c.mean, c.mean + 2 * c.spread, c.mean - 2 * c.spread}) {
        if (temperature <= 0) continue;
        const double slope = -std::log(temperature) / std::log(2.71);
        marks.push_back({0.75f, static_cast<float>(y1), static_cast<float>(t.n - 0.25),
                         static_cast<float>(y1 - slope * ranks)});
    }
    return marks;
}

