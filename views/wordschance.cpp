#include "views/wordschance.h"

#include "views/stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// 64 cells, each a one with chance share / 256: from the last binary digit of the share to
// the first, a one ORs in a fresh random word and a zero ANDs one in. Eight digits are few
// draws a word, and the ones they miss are few to set right afterwards.
std::uint64_t randomWord(Stream& g, std::uint32_t share) {
    if (share >= 256) return ~std::uint64_t{0};
    std::uint64_t w = 0;
    for (int b = std::countr_zero(share | 0x100U); b < 8; ++b)
        w = (share >> b & 1U) ? (w | g.next()) : (w & g.next());
    return w;
}

// `cells` cells with exactly `ones` ones, every arrangement equally likely: independent cells
// first, then the surplus ones (or zeros) turned over at random places. Cell i is bit i % 64
// of word i / 64; one word of zeros more follows, so a word may be read across the end.
void randomStretch(Stream& g, long long cells, long long ones, std::vector<std::uint64_t>& bits) {
    const auto words = static_cast<std::size_t>((cells + 63) / 64);
    bits.assign(words + 1, 0);
    const auto share = static_cast<std::uint32_t>(
        std::lround(static_cast<double>(ones) / static_cast<double>(cells) * 256.0));
    long long have = 0;
    for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t word = randomWord(g, share);
        const long long valid = std::min<long long>(64, cells - 64 * static_cast<long long>(w));
        if (valid < 64) word &= (std::uint64_t{1} << valid) - 1;
        bits[w] = word;
        have += std::popcount(word);
    }
    const bool tooMany = have > ones;
    for (long long surplus = std::abs(have - ones); surplus > 0;) {
        const std::uint64_t i = g.below(static_cast<std::uint64_t>(cells));
        std::uint64_t& word = bits[i / 64];
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if (((word & bit) != 0) == tooMany) {
            word ^= bit;
            --surplus;
        }
    }
}

// The statistic from the sums of squared counts of the words with j ones, j = 0 .. bits. It
// depends on the counts only through these whole-number sums, so a stretch and a simulated
// one with the same counts get the very same value, whatever order their words are read in.
double statisticOf(const std::array<long long, longestWord + 1>& squares,
                   const std::array<double, longestWord + 1>& expected, int bits, long long words) {
    double x = 0;
    for (int j = 0; j <= bits; ++j) {
        const auto i = static_cast<std::size_t>(j);
        if (expected[i] > 0) x += static_cast<double>(squares[i]) / expected[i];
    }
    return x - static_cast<double>(words);
}

std::array<double, longestWord + 1> expectedByOnes(const WordShape& s, long long words) {
    std::array<double, longestWord + 1> e{};
    for (int j = 0; j <= s.bits; ++j)
        e[static_cast<std::size_t>(j)] = expectedWordCount(words, s.cells, s.ones, s.bits, j);
    return e;
}

// The words of a packed stretch counted into `counts` (which must come in cleared). The bits
// of each word are read last cell first; that exchanges words with the same number of ones
// only, which the statistic does not tell apart.
void countPacked(const std::vector<std::uint64_t>& bits, const WordShape& s, long long words,
                 std::vector<int>& counts) {
    const std::uint64_t mask = (std::uint64_t{1} << s.bits) - 1;
    if (s.overlapping) {
        long long at = 0;
        for (std::size_t w = 0; at < words; ++w) {
            const std::uint64_t lo = bits[w], hi = bits[w + 1];
            const long long end = std::min<long long>(64, words - at);
            // Two tables in turn, so that a word that repeats does not wait for its own count.
            const std::size_t second = std::size_t{1} << s.bits;
            int off = 0;
            for (; off + 1 < end; off += 2) {
                ++counts[((lo >> off) | ((hi << 1) << (63 - off))) & mask];
                ++counts[second + (((lo >> (off + 1)) | ((hi << 1) << (62 - off))) & mask)];
            }
            if (off < end) ++counts[((lo >> off) | ((hi << 1) << (63 - off))) & mask];
            at += end;
        }
    } else {
        for (long long i = 0; i < words; ++i) {
            const auto pos = static_cast<std::uint64_t>(i * s.bits);
            const std::uint64_t lo = bits[pos / 64], hi = bits[pos / 64 + 1];
            const auto off = static_cast<int>(pos % 64);
            ++counts[((lo >> off) | ((hi << 1) << (63 - off))) & mask];
        }
    }
}

} // namespace

const std::vector<double>* WordChanceCache::find(const WordShape& s) const {
    const auto it = kept_.find(s);
    return it == kept_.end() ? nullptr : &it->second;
}

const std::vector<double>& WordChanceCache::keep(const WordShape& s, std::vector<double> sims) {
    // At most about 16 MB of simulated values.
    if (values_ + sims.size() > 2'000'000) {
        kept_.clear();
        values_ = 0;
    }
    values_ += sims.size();
    return kept_[s] = std::move(sims);
}

double wordStatistic(const WordCount& c) {
    const WordShape s{c.cells, c.ones, c.bits, c.overlapping};
    std::array<long long, longestWord + 1> squares{};
    for (int w = 0; w < c.wordValues(); ++w) {
        const long long n = c.counts[static_cast<std::size_t>(w)];
        squares[static_cast<std::size_t>(std::popcount(static_cast<unsigned>(w)))] += n * n;
    }
    return statisticOf(squares, expectedByOnes(s, c.words), c.bits, c.words);
}

const std::vector<double>& wordNull(const WordShape& s, WordChanceCache& cache) {
    if (const std::vector<double>* kept = cache.find(s)) return *kept;
    std::vector<double> sims;
    const long long words = wordsIn(s.cells, s.bits, s.overlapping);
    if (words > 0 && s.ones >= 0 && s.ones <= s.cells) {
        Stream g((static_cast<std::uint64_t>(s.cells) << 32) ^
                 (static_cast<std::uint64_t>(s.ones) << 8) ^
                 static_cast<std::uint64_t>(s.bits << 1 | (s.overlapping ? 1 : 0)) ^
                 0x57C4A11CEULL);
        const std::array<double, longestWord + 1> expected = expectedByOnes(s, words);
        std::vector<std::uint64_t> bits;
        std::vector<int> counts(std::size_t{2} << s.bits, 0);
        const int n = wordSimulations;
        sims.reserve(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            randomStretch(g, s.cells, s.ones, bits);
            countPacked(bits, s, words, counts);
            std::array<long long, longestWord + 1> squares{};
            const std::size_t values = counts.size() / 2;
            for (std::size_t w = 0; w < values; ++w) {
                const long long c = counts[w] + counts[values + w];
                squares[static_cast<std::size_t>(std::popcount(w))] += c * c;
                counts[w] = counts[values + w] = 0;
            }
            sims.push_back(statisticOf(squares, expected, s.bits, words));
        }
        std::sort(sims.begin(), sims.end());
    }
    return cache.keep(s, std::move(sims));
}

ChanceP wordChanceP(const WordCount& c, WordChanceCache& cache) {
    if (c.words < 2) return {1, Silence::fewWords};
    if (c.ones == 0 || c.ones == c.cells) return {1, Silence::oneSymbol};
    if (c.bits == 1) return {1, Silence::oneBit};
    const std::vector<double>& sims = wordNull({c.cells, c.ones, c.bits, c.overlapping}, cache);
    if (sims.empty()) return {1, Silence::fewWords};
    // Equal counts give equal values; the hair only guards against a last digit's difference.
    const double x = wordStatistic(c);
    const double hair = 1e-9 * std::max(1.0, std::abs(x));
    const auto atLeast =
        static_cast<double>(sims.end() - std::lower_bound(sims.begin(), sims.end(), x - hair));
    return {std::min(1.0, (atLeast + 1) / (static_cast<double>(sims.size()) + 1)), Silence::none};
}

std::vector<ChanceLine> wordMarks(const WordCount& c, const WordGeometry& g) {
    std::vector<ChanceLine> marks;
    marks.reserve(c.expected.size());
    for (int w = 0; w < c.wordValues(); ++w) {
        const float y = g.countTop(c.expected[static_cast<std::size_t>(w)]);
        marks.push_back({g.left(w), y, g.right(w), y});
    }
    return marks;
}
