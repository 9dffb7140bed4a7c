#include "views/patternchance.h"

#include "views/pattern.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// For a distance d on the ring: how many cells that must hold a one at position s also must
// hold a one at position s + d, and so on for the other three combinations.
struct Overlap {
    int d = 0;
    int oneOne = 0, zeroZero = 0, oneZero = 0, zeroOne = 0;
};

// Every distance 1 .. 3999 at which two positions share a cell, with their overlaps.
std::vector<Overlap> overlapsOf(const std::vector<int>& one, const std::vector<int>& zero,
                                int ring) {
    const std::size_t fixed = one.size() + zero.size();
    if (fixed * fixed > 4 * static_cast<std::size_t>(ring)) {
        // Many fixed characters: count into every distance at once.
        std::vector<Overlap> all(ring);
        auto add = [&](const std::vector<int>& a, const std::vector<int>& b, int Overlap::*field) {
            for (int x : a)
                for (int y : b)
                    ++(all[static_cast<std::size_t>(((x - y) % ring + ring) % ring)].*field);
        };
        add(one, one, &Overlap::oneOne);
        add(zero, zero, &Overlap::zeroZero);
        add(one, zero, &Overlap::oneZero);
        add(zero, one, &Overlap::zeroOne);
        std::vector<Overlap> list;
        for (int d = 1; d < ring; ++d) {
            Overlap o = all[static_cast<std::size_t>(d)];
            if (o.oneOne + o.zeroZero + o.oneZero + o.zeroOne == 0) continue;
            o.d = d;
            list.push_back(o);
        }
        return list;
    }
    // Few: (d, which) for every pair of offsets, which 0 one-one, 1 zero-zero, 2 one-zero,
    // 3 zero-one, sorted by distance.
    std::vector<std::pair<int, int>> apart;
    apart.reserve((one.size() + zero.size()) * (one.size() + zero.size()));
    auto add = [&](const std::vector<int>& a, const std::vector<int>& b, int which) {
        for (int x : a)
            for (int y : b) {
                const int d = ((x - y) % ring + ring) % ring;
                if (d != 0) apart.emplace_back(d, which);
            }
    };
    add(one, one, 0);
    add(zero, zero, 1);
    add(one, zero, 2);
    add(zero, one, 3);
    std::sort(apart.begin(), apart.end());
    std::vector<Overlap> list;
    for (const auto& [d, which] : apart) {
        if (list.empty() || list.back().d != d) list.push_back({d});
        Overlap& o = list.back();
        (which == 0 ? o.oneOne : which == 1 ? o.zeroZero : which == 2 ? o.oneZero : o.zeroOne) += 1;
    }
    return list;
}

struct CountMoments {
    double mean = 0, variance = 0;
};

// Full agreement at the 4000 positions: `one` the offsets that must hold a one, `zero` those
// that must hold a zero; the variance is taken for a ring with its share of ones fixed.
CountMoments fullMatches(std::size_t oneCount, std::size_t zeroCount,
                         const std::vector<Overlap>* overlaps, double p, int ring) {
    const double q = 1 - p;
    const auto a = static_cast<double>(oneCount), b = static_cast<double>(zeroCount);
    const double match = std::pow(p, a) * std::pow(q, b);
    CountMoments m;
    m.mean = ring * match;
    if (match <= 0) return m;
    if (!overlaps) {
        // Too rare to be met twice: the count is as good as a Poisson count.
        m.variance = m.mean;
        return m;
    }
    // Positions that share no cell agree independently of each other; those that do agree
    // fully together unless one wants a one where the other wants a zero, and the cells they
    // share count once.
    double sum = match * (1 - match);
    for (const Overlap& o : *overlaps) {
        double both = 0;
        if (o.oneZero == 0 && o.zeroOne == 0)
            both = std::pow(p, 2 * a - o.oneOne) * std::pow(q, 2 * b - o.zeroZero);
        sum += both - match * match;
    }
    m.variance = ring * sum;
    // The share of ones is the ring's own: take out what the count follows of it.
    if (p > 0 && q > 0) {
        const double cov = ring * match * (a * q - b * p);
        m.variance -= cov * cov / (ring * p * q);
    }
    m.variance = std::max(0.0, m.variance);
    return m;
}

} // namespace

PatternChance patternChance(const Cells& cells, const PatternWant& want,
                            const PatternCounts& counts, int ring) {
    ring = std::clamp(ring, 1, ringLength);
    PatternChance c;
    if (want.fixedCount == 0) {
        c.silence = Silence::noFixed;
        return c;
    }
    const int ones = countOnes(cells.data() + 1, ring); // the ring: cells 1 .. ring
    const double p = static_cast<double>(ones) / ring;
    const double q = 1 - p;

    // What each place on the ring must hold for a full agreement: characters a ring apart lie
    // on the same cell, so a pattern longer than the ring may want both on one cell.
    std::vector<int> one, zero;
    bool torn = false;
    std::map<int, int> byWeight; // score weight of a cell -> cells
    const std::size_t length = want.want.size() - 1;
    if (length <= static_cast<std::size_t>(ring)) {
        // Every character on a cell of its own.
        for (std::size_t k = 1; k <= length; ++k) {
            if (want.want[k] == codeOne) one.push_back(static_cast<int>(k - 1));
            if (want.want[k] == codeZero) zero.push_back(static_cast<int>(k - 1));
        }
        if (!one.empty()) byWeight[1] = static_cast<int>(one.size());
        if (!zero.empty()) byWeight[-1] = static_cast<int>(zero.size());
    } else {
        std::vector<int> wantOne(ring, 0), wantZero(ring, 0);
        for (std::size_t k = 1; k <= length; ++k) {
            const auto o = (k - 1) % ring;
            if (want.want[k] == codeOne) ++wantOne[o];
            if (want.want[k] == codeZero) ++wantZero[o];
        }
        for (int o = 0; o < ring; ++o) {
            const auto k = static_cast<std::size_t>(o);
            if (wantOne[k] > 0) one.push_back(o);
            if (wantZero[k] > 0) zero.push_back(o);
            torn = torn || (wantOne[k] > 0 && wantZero[k] > 0);
            if (wantOne[k] != wantZero[k]) ++byWeight[wantOne[k] - wantZero[k]];
        }
    }

    // Zero agreement: a cell holding a one adds its weight, a zero subtracts it.
    const int n = want.fixedCount;
    // The score's distribution over -n .. n, kept where it is not negligible (first .. last).
    std::vector<double> dist(static_cast<std::size_t>(2 * n + 1), 0);
    dist[static_cast<std::size_t>(n)] = 1;
    int first = n, last = n;
    for (const auto& [w, m] : byWeight) {
        const double r = w > 0 ? p : q; // chance that such a cell adds |w|
        const int step = std::abs(w);
        std::vector<double> next(dist.size(), 0);
        // Beyond ten standard deviations a binomial has nothing left that a double can hold.
        const double mean = m * r, sd = std::sqrt(m * r * (1 - r));
        const int lo = std::max(0, static_cast<int>(mean - 10 * sd - 1));
        const int hi = std::min(m, static_cast<int>(mean + 10 * sd + 1));
        for (int j = lo; j <= hi; ++j) {
            const double pj = binomialPmf(m, j, r);
            if (pj == 0) continue;
            const int shift = step * (2 * j - m);
            for (int s = std::max(first, -shift); s <= std::min(last, 2 * n - shift); ++s)
                next[static_cast<std::size_t>(s + shift)] += pj * dist[static_cast<std::size_t>(s)];
        }
        first = std::max(0, first + step * (2 * lo - m));
        last = std::min(2 * n, last + step * (2 * hi - m));
        dist = std::move(next);
    }
    c.zero = ring * dist[static_cast<std::size_t>(n)];

    if (!torn) {
        // How positions overlap matters only for a pattern that can be met more than once.
        const auto a = static_cast<double>(one.size()), b = static_cast<double>(zero.size());
        const double likelier =
            std::max(std::pow(p, a) * std::pow(q, b), std::pow(q, a) * std::pow(p, b));
        std::vector<Overlap> overlaps;
        const bool often = ring * likelier >= 1e-6;
        if (often) overlaps = overlapsOf(one, zero, ring);
        // The inverse pattern wants a zero where the pattern wants a one.
        const CountMoments full =
            fullMatches(one.size(), zero.size(), often ? &overlaps : nullptr, p, ring);
        const CountMoments inverse =
            fullMatches(one.size(), zero.size(), often ? &overlaps : nullptr, q, ring);
        c.full = full.mean;
        c.inverse = inverse.mean;
        // One cell wanted: its full agreements are the ones (or zeros) of the ring, which its
        // share fixes.
        if (one.size() + zero.size() == 1) {
            c.silence = Silence::oneFixed;
            return c;
        }
        // Each count as the law of its mean and variance; p is the chance that either count
        // gives a p as small as the smaller seen. A rare pattern's count reaches only a few
        // p-values, and a correction by the level alone would end far on the safe side.
        const CountLaw fullLaw(full.mean, full.variance, ring);
        const CountLaw inverseLaw(inverse.mean, inverse.variance, ring);
        const double smaller = std::min(fullLaw.twoSidedP(counts.fullCount),
                                        inverseLaw.twoSidedP(counts.inverseCount));
        const double reach[] = {fullLaw.reach(smaller), inverseLaw.reach(smaller)};
        c.p = smaller >= 1 ? 1 : anyReachesP(reach);
    } else {
        c.silence = Silence::torn;
    }
    return c;
}

std::vector<ChanceLine> patternMarks(const PatternChance& c, int fixedCount,
                                     const PatternGeometry& g) {
    std::vector<ChanceLine> marks;
    if (fixedCount == 0) return marks;
    const float top = g.y(fixedCount);
    const float middle = g.y(0);
    const float bottom = g.y(-fixedCount);
    marks.push_back({0, top, static_cast<float>(c.full), top});
    marks.push_back({0, bottom, static_cast<float>(c.inverse), bottom});
    marks.push_back({0, middle, static_cast<float>(c.zero), middle});
    return marks;
}
