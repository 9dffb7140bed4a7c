/*
 * Divides a file into up to overviewStretchesMost nearly equal stretches and counts each stretch's
 * byte values, pass by pass: pass 1 reads a middle sample of each stretch, and pass 2 reads every
 * byte (or evenly spaced sample blocks above overviewWholeLimit) plus a middle sample that is
 * scanned for a line width. Counting runs on several threads. They take stretch indices from one
 * atomic counter and share a Fault, whose first read error ends the pass for all of them. Only a
 * pass that finishes without a fault or a cancel sets each stretch's p and kind and advances the
 * map's pass. From the counts come the share of ones, the entropy, the text share and a chi-square
 * p of the byte values against random bytes with the same share. overviewRegions joins
 * neighbouring stretches of one kind into regions for overviewReport and overviewJson, and the
 * last functions convert between bytes, stretches and chart x positions; overviewOf must build the
 * map before any pass.
 */
#include "views/overview.h"

#include "core/cells.h"
#include "core/numtext.h"
#include "core/say.h"
#include "views/stats.h"
#include "views/widths.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using Counts = std::uint64_t[256];

// The byte counts of `n` bytes, added to `counts`. Four tables, so that neighbouring bytes
// of one value do not wait on one counter; sixteen bytes of one value (zeros, the blank rows
// of a picture) count at once.
void countBytes(const unsigned char* data, std::size_t n, Counts& counts) {
    // The tables start at zero on each call and are added into the caller's counts only at the
    // end, so `counts` accumulates across calls.
    std::uint32_t t[4][256] = {};
    std::size_t k = 0;
    for (; k + 16 <= n; k += 16) {
        std::uint64_t a = 0, b = 0;
        std::memcpy(&a, data + k, 8);
        std::memcpy(&b, data + k + 8, 8);
        // a == b makes the two halves equal, and a rotation by one byte leaves a unchanged only
        // when all eight bytes are equal, so together all sixteen bytes hold one value, for
        // example sixteen 0x41 bytes.
        if (a == b && a == std::rotl(a, 8)) {
            // The block number picks the table, so a long run of one value spreads over all four
            // tables; a & 0xFF is the repeated byte.
            t[(k >> 4) & 3][a & 0xFF] += 16;
            continue;
        }
        const unsigned char* d = data + k;
        ++t[0][d[0]];
        ++t[1][d[1]];
        ++t[2][d[2]];
        ++t[3][d[3]];
        ++t[0][d[4]];
        ++t[1][d[5]];
        ++t[2][d[6]];
        ++t[3][d[7]];
        ++t[0][d[8]];
        ++t[1][d[9]];
        ++t[2][d[10]];
        ++t[3][d[11]];
        ++t[0][d[12]];
        ++t[1][d[13]];
        ++t[2][d[14]];
        ++t[3][d[15]];
    }
    // The fewer than 16 bytes left after the last whole block go to the first table.
    for (; k < n; ++k) ++t[0][data[k]];
    // Summed in 64 bits: the caller's totals may pass 2^32 over many calls, while each call's
    // tables cannot.
    for (int v = 0; v < 256; ++v) counts[v] += std::uint64_t{t[0][v]} + t[1][v] + t[2][v] + t[3][v];
}

// The tables count in 32 bits: at most this much at once.
constexpr std::size_t countedAtOnce = std::size_t{1} << 30;

// Splits `bytes` into chunks of 2^30 bytes, so that no 32-bit table entry can overflow, since one
// entry counts at most the bytes of its chunk.
void countAll(const std::string& bytes, Counts& counts) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t at = 0; at < bytes.size(); at += countedAtOnce)
        countBytes(data + at, std::min(countedAtOnce, bytes.size() - at), counts);
}

// Printable ASCII plus tab, line feed and carriage return.
bool textByte(int v) {
    return (v >= 32 && v <= 126) || v == 9 || v == 10 || v == 13;
}

// Share, entropy, the one value and the text share of a stretch from its counts.
void describe(OverviewStretch& s, const Counts& counts) {
    // n is the sum of the counts, so it is zero only when every count is zero; then share, text
    // share and entropy all come out 0 and `only` is -1.
    long long n = 0, ones = 0, text = 0;
    int values = 0, last = -1;
    for (int v = 0; v < 256; ++v) {
        const auto c = static_cast<long long>(counts[v]);
        if (c == 0) continue;
        n += c;
        // Each byte adds its number of set bits, so 0x03 adds 2 per occurrence and 0xFF adds 8.
        ones += c * std::popcount(static_cast<unsigned>(v));
        if (textByte(v)) text += c;
        ++values;
        last = v;
    }
    s.looked = n;
    s.ones = ones;
    // Set to the byte value only when exactly one distinct value occurs; otherwise -1.
    s.only = values == 1 ? last : -1;
    s.textShare = n > 0 ? static_cast<double>(text) / static_cast<double>(n) : 0;
    // Shannon entropy in bits per byte, 0 for one value and at most 8; q is only formed for
    // nonzero counts, so n is positive there.
    double h = 0;
    for (int v = 0; v < 256; ++v)
        if (counts[v] > 0) {
            const double q = static_cast<double>(counts[v]) / static_cast<double>(n);
            h -= q * std::log2(q);
        }
    // Clamps a tiny negative result of rounding (one value at q = 1) to 0.
    s.entropy = std::max(0.0, h);
}

// Random bytes leave their entropy a little under 8 bits, by about 255 / (2 n ln 2) for n
// bytes; a stretch counts as random-looking within three times that of 8.
bool randomLooking(const OverviewStretch& s) {
    // For 1024 bytes the shortfall is 255 / (2 * 1024 * 0.693) = 0.18, so the stretch needs an
    // entropy of at least 8 - 0.54 - 0.01 = 7.45; under 256 bytes no stretch qualifies.
    if (s.looked < 256) return false;
    const double shortfall = 255.0 / (2.0 * static_cast<double>(s.looked) * std::log(2.0));
    return s.entropy >= 8.0 - 3.0 * shortfall - 0.01;
}

// The order decides ties: a constant stretch is never text, text is never checked for a width, and
// a width wins over random-looking.
StretchKind kindOf(const OverviewStretch& s) {
    if (s.looked == 0) return StretchKind::unknown;
    if (s.only >= 0) return StretchKind::constant;
    if (s.textShare >= overviewTextShare) return StretchKind::text;
    if (s.width > 0) return StretchKind::width;
    if (randomLooking(s)) return StretchKind::random;
    return StretchKind::mixed;
}

// The symbols of `bytes` as cell codes, in the bit order.
std::vector<std::uint8_t> symbolCodes(const std::string& bytes, BitOrder order) {
    // Eight codes per byte, so the result is exactly 8 * bytes.size() long.
    std::vector<std::uint8_t> codes(bytes.size() * 8);
    std::size_t k = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        for (int i = 0; i < 8; ++i) {
            // highestFirst takes bit 7 first; otherwise bit 0 comes first.
            const int bit = order == BitOrder::highestFirst ? 7 - i : i;
            codes[k++] = (b >> bit) & 1 ? codeOne : codeZero;
        }
    }
    return codes;
}

// The part of a stretch that lies around its middle, at most `length` long.
std::pair<long long, long long> middlePart(const OverviewStretch& s, long long length) {
    // The length is capped at the stretch's length and the part is centred: for a stretch 0 ..
    // 1000 and length 200 it starts at 400.
    const long long len = std::min(length, s.end - s.first);
    const long long at = s.first + (s.end - s.first - len) / 2;
    return {at, len};
}

// One pass's work on one stretch; false when the read failed (the fault is in `fault`).
struct Fault {
    // Shared by all worker threads of a pass: `lock` guards fault and refused, and `set` lets
    // workers poll for a fault without taking the lock.
    std::mutex lock;
    ReadFault fault = ReadFault::none;
    int refused = 0;
    std::atomic<bool> set{false};
    void note(ReadFault f, int why) {
        const std::lock_guard<std::mutex> guard(lock);
        // Only the first fault noted is kept; later ones from other threads are dropped.
        if (fault != ReadFault::none) return;
        fault = f;
        refused = why;
        set = true;
    }
};

// A reply shorter than asked counts as a shrunk file, and a nonzero `refused` is passed on as the
// reader's own code; either way false is returned and `out` is left as it was.
bool readInto(const FileReader& read, long long at, long long length, std::string& out,
              Fault& fault) {
    FileBytes got = read(at, static_cast<std::size_t>(length));
    if (got.refused != 0) {
        fault.note(ReadFault::refused, got.refused);
        return false;
    }
    if (static_cast<long long>(got.bytes.size()) < length) {
        fault.note(ReadFault::shrunk, 0);
        return false;
    }
    // Replaces `out` rather than appending, so one buffer serves every block of a stretch.
    out = std::move(got.bytes);
    return true;
}

// A stretch is counted in blocks of at most this many bytes: each block is counted while it
// is still in the cache it was read into, and a stretch of a 4 GB file never sits in memory
// whole.
constexpr long long countedBlock = 1LL << 20;

// The stretch's bytes for the share and the entropy: all of them, or the sample of a large
// file; and, when `widths`, the structure's sample from its middle, and its width.
bool fullStretch(const Overview& map, OverviewStretch& s, Counts& counts, const FileReader& read,
                 Fault& fault, bool widths) {
    // The middle sample's place is worked out even when no widths are wanted, and only then is it
    // unused.
    const auto [middle, middleLength] = middlePart(s, overviewStructureBytes);
    std::string structure;
    // Not sampled: every byte of the stretch is read, block by block, and counted.
    if (!map.sampled) {
        std::string bytes;
        for (long long at = s.first; at < s.end; at += countedBlock) {
            const long long length = std::min(countedBlock, s.end - at);
            if (!readInto(read, at, length, bytes, fault)) return false;
            countAll(bytes, counts);
            // The middle sample may straddle two blocks.
            const long long from = std::max(at, middle);
            const long long to = std::min(at + length, middle + middleLength);
            // Appends only the overlap of this block with the middle sample. With blocks of
            // 1048576 bytes, a middle at 1000000 and a length of 100000, the first block gives
            // 48576 bytes from offset 1000000 and the next gives the remaining 51424.
            if (widths && from < to)
                structure.append(bytes, static_cast<std::size_t>(from - at),
                                 static_cast<std::size_t>(to - from));
        }
    } else {
        // Sampled: overviewSampleBlocks blocks of overviewSampleBlock bytes, spaced `step` apart,
        // so the first starts at the stretch's start and the last ends at or just before its end
        // (step is rounded down).
        const long long length = s.end - s.first;
        const long long step = (length - overviewSampleBlock) / (overviewSampleBlocks - 1);
        std::string bytes;
        for (int b = 0; b < overviewSampleBlocks; ++b) {
            if (!readInto(read, s.first + b * step, overviewSampleBlock, bytes, fault))
                return false;
            countAll(bytes, counts);
        }
        // In sampled mode the middle sample is a separate read of its own.
        if (widths && !readInto(read, middle, middleLength, structure, fault)) return false;
    }
    // The counts may already hold bytes from an earlier call for the same stretch, since runPass
    // hands in fresh zeroed counts each pass.
    describe(s, counts);
    if (!widths) return true;
    // Bytes as even as random ones, or one value throughout, line up at no width, and text is
    // text whatever its lines: the scan, the dearest part of the map, is spared there.
    if (s.only < 0 && !randomLooking(s) && s.textShare < overviewTextShare) {
        const StretchWidth w = stretchWidth(structure, middle, map.order);
        s.width = w.width;
        s.strength = w.strength;
    }
    // Marked as structured even when the scan was skipped, so a width of 0 here means either none
    // was found or none was looked for.
    s.structured = true;
    return true;
}

// Reads only the centred overviewCoarseBytes of the stretch, in one read.
bool coarseStretch(OverviewStretch& s, Counts& counts, const FileReader& read, Fault& fault) {
    const auto [at, len] = middlePart(s, overviewCoarseBytes);
    std::string bytes;
    if (!readInto(read, at, len, bytes, fault)) return false;
    countAll(bytes, counts);
    describe(s, counts);
    return true;
}

// Multiplies the smallest p by the number of tests and caps the result at 1; zero tests count as
// one. With p = 0.001 and 100 stretches this gives 0.1.
double correctedFor(double p, std::size_t tests) {
    return std::min(1.0, p * static_cast<double>(std::max<std::size_t>(tests, 1)));
}

// Picks the singular form for exactly one, and the word for symbols when the map holds packed
// symbols.
std::string bytesWord(const Overview& map, long long n) {
    // One symbol and many are the same word in German, not in every language.
    if (map.symbols)
        return n == 1 ? say::tx("Übersicht, eines", "Zeichen") : say::tx("Übersicht", "Zeichen");
    return n == 1 ? say::tx("Übersicht", "Byte") : say::tx("Übersicht", "Bytes");
}

// A position or a length as the map names it: bytes, or symbols for packed symbols.
long long inUnits(const Overview& map, long long bytes) {
    // The last packed byte may be only partly filled: 13 symbols pack into 2 bytes, and 2 bytes
    // give 16, capped to 13.
    return map.symbols ? std::min(bytes * 8, map.symbolCount) : bytes;
}

// A constant region names 0 and 255 in words and any other byte by its value; an unknown region is
// reported as not yet read.
std::string regionWhat(const OverviewRegion& r) {
    switch (r.kind) {
    case StretchKind::constant:
        if (r.only == 0) return say::tx("Übersicht", "lauter Nullen");
        if (r.only == 255) return say::tx("Übersicht", "lauter Einsen");
        return say::fill(say::tx("Übersicht", "nur das Byte %1"), {plainNumText(r.only)});
    case StretchKind::text:
        return say::tx("Übersicht", "Text");
    case StretchKind::width:
        return say::fill(say::tx("Übersicht", "Breite %1"), {plainNumText(r.width)});
    case StretchKind::random:
        return say::tx("Übersicht", "zufällig wirkend");
    case StretchKind::mixed:
        return say::tx("Übersicht", "gemischte Daten");
    case StretchKind::unknown:
        break;
    }
    return say::tx("Übersicht", "noch nicht gelesen");
}

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", u);
            out += esc;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Six significant digits, in the C locale's notation for %g.
std::string jsonNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// A share or an entropy with the German decimal comma and one place.
std::string commaText(double v, int places) {
    // Formats with the given number of places, then swaps every '.' for ','.
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, v);
    std::string s = text;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

} // namespace

// Rounds up (ceiling of bytes / overviewStretchBytes) and caps the result at
// overviewStretchesMost; a size of zero or less gives no stretches.
int overviewStretchCount(long long bytes) {
    if (bytes <= 0) return 0;
    const long long count = (bytes + overviewStretchBytes - 1) / overviewStretchBytes;
    return static_cast<int>(std::min<long long>(count, overviewStretchesMost));
}

// Stretch i covers [first(i), first(i + 1)), so the stretches tile the file from 0 to `bytes`; for
// 10 bytes in 3 stretches the bounds are 0, 3, 6, 10.
long long overviewStretchFirst(long long bytes, int count, int i) {
    // Through long double: 2^63 / 1024 would overflow the product in whole numbers.
    return static_cast<long long>(static_cast<long double>(bytes) * i / count);
}

// Sums only the bytes that were counted, which in a sampled or coarse pass is a sample.
long long Overview::ones() const {
    long long n = 0;
    for (const OverviewStretch& s : stretches) n += s.ones;
    return n;
}

long long Overview::looked() const {
    long long n = 0;
    for (const OverviewStretch& s : stretches) n += s.looked;
    return n;
}

// A negative size becomes 0 and yields an empty map; files above overviewWholeLimit are marked
// sampled, which fullStretch reads in blocks.
Overview overviewOf(long long size, BitOrder order, bool symbols) {
    Overview map;
    map.size = std::max(0LL, size);
    map.order = order;
    map.symbols = symbols;
    map.sampled = map.size > overviewWholeLimit;
    const int count = overviewStretchCount(map.size);
    map.stretches.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        map.stretches[static_cast<std::size_t>(i)].first = overviewStretchFirst(map.size, count, i);
        map.stretches[static_cast<std::size_t>(i)].end =
            overviewStretchFirst(map.size, count, i + 1);
    }
    return map;
}

// The sample's position in bits tells scanWidths where in the file it starts. Without a found
// width the result is the default StretchWidth; otherwise it is the first suggestion's width and
// its aboveNeighbours as strength.
StretchWidth stretchWidth(const std::string& bytes, long long first, BitOrder order) {
    const std::vector<std::uint8_t> codes = symbolCodes(bytes, order);
    const WidthScan scan = scanWidths(codes, first * 8, WidthOrigin::file);
    if (scan.verdict != WidthVerdict::found || scan.suggestions.empty()) return {};
    const int w = scan.suggestions.front().width;
    return {w, scan.at(w).aboveNeighbours};
}

// m is the number of bytes counted; with none, p is 1.
double stretchChance(const std::uint64_t (&counts)[256]) {
    double m = 0, ones = 0;
    for (int v = 0; v < 256; ++v) {
        m += static_cast<double>(counts[v]);
        ones += static_cast<double>(counts[v]) * std::popcount(static_cast<unsigned>(v));
    }
    if (m <= 0) return 1;
    const double bits = 8 * m;

    // The bytes against the same ones at random. Given how many ones a byte holds, each of
    // its values with that many is equally likely; values of one weight are pooled in value
    // order until each cell expects at least `enough`, so that the chi-square's tail holds.
    double pBytes = 1;
    // When the share of ones is exactly 0 or 1, every byte is forced, and pBytes stays 1.
    const double p = ones / bits;
    if (p > 0 && p < 1) {
        constexpr double enough = 40;
        std::vector<double> expected, observed;
        double restE = 0, restO = 0;
        for (int w = 0; w <= 8; ++w) {
            // Under the model each byte value with w ones has the same expected count: with m =
            // 1024 and p = 0.5 every value expects 4.
            const double each = m * std::pow(p, w) * std::pow(1 - p, 8 - w);
            std::vector<int> values;
            for (int v = 0; v < 256; ++v)
                if (std::popcount(static_cast<unsigned>(v)) == w) values.push_back(v);
            const auto n = static_cast<int>(values.size());
            // Enough groups that each expects at least `enough`, at most one per value. For weight
            // 4 (70 values) that is floor(4 * 70 / 40) = 7 groups of 10 values; for weight 0 (one
            // value) it is none, and that value goes to the rest.
            const int groups = std::min(n, static_cast<int>(std::floor(each * n / enough)));
            if (groups < 1) {
                for (const int v : values) restO += static_cast<double>(counts[v]);
                restE += each * n;
                continue;
            }
            for (int g = 0; g < groups; ++g) {
                // Integer division spreads the n values over the groups as evenly as possible, in
                // ascending value order.
                const int from = g * n / groups, to = (g + 1) * n / groups;
                double o = 0;
                for (int k = from; k < to; ++k) o += static_cast<double>(counts[values[k]]);
                expected.push_back(each * (to - from));
                observed.push_back(o);
            }
        }
        // The pooled rest becomes a cell of its own when it expects enough, or when there is no
        // other cell; otherwise it is added to the cell with the smallest expectation.
        if (restE > 0) {
            if (restE >= enough || expected.empty()) {
                expected.push_back(restE);
                observed.push_back(restO);
            } else {
                const auto smallest = std::min_element(expected.begin(), expected.end());
                observed[static_cast<std::size_t>(smallest - expected.begin())] += restO;
                *smallest += restE;
            }
        }
        // One degree of freedom for the total, one for the share taken from the same bytes.
        const int df = static_cast<int>(expected.size()) - 2;
        // With fewer than three cells there is no degree of freedom left, and p stays 1.
        if (df >= 1) {
            double x2 = 0, inverse = 0;
            for (std::size_t k = 0; k < expected.size(); ++k) {
                x2 += (observed[k] - expected[k]) * (observed[k] - expected[k]) / expected[k];
                // Since expected = m * pi, m / expected sums 1 / pi for the variance below.
                inverse += m / expected[k];
            }
            // With few expected per cell the statistic scatters more than a chi-square
            // (its exact variance under the multinomial is 2 (k - 1) + (sum 1/pi - k^2 - 2k +
            // 2) / m): its excess over the mean is shrunk to the chi-square's spread, so that
            // the far tail, where the correction for many stretches looks, holds.
            const auto k = static_cast<double>(expected.size());
            const double variance = 2 * (k - 1) + (inverse - k * k - 2 * k + 2) / m;
            // Only an excess above the mean is shrunk, and only when the variance exceeds the
            // chi-square's. With k = 10 (df = 8) and variance 72, the factor is sqrt(18 / 72) =
            // 0.5, so 20 becomes 8 + 6 = 14.
            if (variance > 2 * (k - 1) && x2 > df)
                x2 = df + (x2 - df) * std::sqrt(2 * (k - 1) / variance);
            pBytes = chiSquareTail(x2, df);
        }
    }
    return pBytes;
}

namespace {

// coarse reads middle samples (pass 1), full reads everything and scans widths (pass 2), and
// tracks reads like full without the width scan and leaves the pass number as it was.
enum class PassWork { coarse, tracks, full };

// One pass over every stretch on `threads` threads; the map keeps it only when it is whole.
void runPass(Overview& map, PassWork what, const FileReader& read, int threads,
             const std::atomic<bool>& cancel, const std::function<void(int done)>& progress) {
    // make_unique of an array value-initialises it, so each stretch starts this pass from zero
    // counts.
    const std::size_t count = map.stretches.size();
    auto counts = std::make_unique<Counts[]>(count);
    std::atomic<std::size_t> next{0};
    std::atomic<int> done{0};
    Fault fault;
    auto work = [&] {
        // Each index is taken once from the shared counter, so no two threads ever work on one
        // stretch or its counts.
        for (std::size_t i = next++; i < count; i = next++) {
            if (cancel || fault.set) return;
            OverviewStretch& s = map.stretches[i];
            const bool ok = what == PassWork::coarse ? coarseStretch(s, counts[i], read, fault)
                                                     : fullStretch(map, s, counts[i], read, fault,
                                                                   what == PassWork::full);
            // A failed read stops this worker; the others stop at their next check of fault.set.
            if (!ok) return;
            const int n = ++done;
            if (progress) progress(n);
        }
    };
    std::vector<std::thread> helpers;
    // threads - 1 helpers plus the calling thread itself; zero or negative thread counts mean the
    // caller works alone.
    for (int t = 1; t < std::max(1, threads); ++t) helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers) t.join();

    map.fault = fault.fault;
    map.refused = fault.refused;
    // A cancel that arrives after every stretch is done does not count as a cancel.
    map.cancelled = cancel && fault.fault == ReadFault::none && done < static_cast<int>(count);
    // Stretches already counted keep their new fields, but p, kind and the pass number are left as
    // they were.
    if (map.fault != ReadFault::none || map.cancelled) return;

    for (std::size_t i = 0; i < count; ++i) {
        OverviewStretch& s = map.stretches[i];
        s.p = stretchChance(counts[i]);
        s.kind = kindOf(s);
    }
    // A tracks pass refreshes p and kind but does not change map.pass.
    if (what != PassWork::tracks) map.pass = what == PassWork::coarse ? 1 : 2;
}

} // namespace

// Pass 2 or higher reads everything and scans widths; any lower number reads middle samples.
void overviewPass(Overview& map, int pass, const FileReader& read, int threads,
                  const std::atomic<bool>& cancel, const std::function<void(int done)>& progress) {
    runPass(map, pass >= 2 ? PassWork::full : PassWork::coarse, read, threads, cancel, progress);
}

// A full read without width scans and without progress reports.
void overviewTracks(Overview& map, const FileReader& read, int threads,
                    const std::atomic<bool>& cancel) {
    runPass(map, PassWork::tracks, read, threads, cancel, {});
}

std::vector<OverviewRegion> overviewRegions(const Overview& map) {
    struct Run {
        int first, last;
        StretchKind kind;
        int width, only;
    };
    // Constant stretches join only with the same byte; widths join when one divides the other, so
    // 8 and 16 join but 12 and 16 do not.
    auto sameKind = [](const Run& a, const Run& b) {
        if (a.kind != b.kind) return false;
        if (a.kind == StretchKind::constant) return a.only == b.only;
        if (a.kind == StretchKind::width) return a.width % b.width == 0 || b.width % a.width == 0;
        return true;
    };
    std::vector<Run> runs;
    for (int i = 0; i < static_cast<int>(map.stretches.size()); ++i) {
        const OverviewStretch& s = map.stretches[static_cast<std::size_t>(i)];
        const Run r{i, i, s.kind, s.width, s.only};
        if (!runs.empty() && sameKind(runs.back(), r))
            runs.back().last = i;
        else
            runs.push_back(r);
    }
    // A lone stretch between two other kinds straddles their border, or is a chance width in
    // random data: it joins the region before it (the first one, the one after).
    if (map.stretches.size() >= 3) {
        // Each round absorbs the first lone stretch into its neighbour, merges neighbours that now
        // match, and starts over; every round removes a run, so the loop ends. For kinds A A B A A
        // the B joins the first run and the two A runs merge into one.
        bool merged = true;
        while (merged && runs.size() > 1) {
            merged = false;
            for (std::size_t k = 0; k < runs.size(); ++k) {
                if (runs[k].first != runs[k].last) continue;
                const std::size_t into = k > 0 ? k - 1 : k + 1;
                runs[into].first = std::min(runs[into].first, runs[k].first);
                runs[into].last = std::max(runs[into].last, runs[k].last);
                runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(k));
                // Its neighbours may now be one kind.
                for (std::size_t j = 1; j < runs.size();) {
                    if (sameKind(runs[j - 1], runs[j])) {
                        runs[j - 1].last = runs[j].last;
                        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(j));
                    } else {
                        ++j;
                    }
                }
                merged = true;
                break;
            }
        }
    }

    std::vector<OverviewRegion> regions;
    for (const Run& run : runs) {
        OverviewRegion r;
        r.firstStretch = run.first;
        r.lastStretch = run.last;
        r.first = map.stretches[static_cast<std::size_t>(run.first)].first;
        r.end = map.stretches[static_cast<std::size_t>(run.last)].end;
        r.kind = run.kind;
        r.only = run.only;
        long long ones = 0, looked = 0;
        double entropy = 0, minP = 1;
        bool oneSymbol = true;
        std::map<int, double> widths; // width: summed strength of its stretches
        // Entropy is weighted by the bytes each stretch counted, so a region's entropy is that of
        // all its bytes together.
        for (int i = run.first; i <= run.last; ++i) {
            const OverviewStretch& s = map.stretches[static_cast<std::size_t>(i)];
            ones += s.ones;
            looked += s.looked;
            entropy += s.entropy * static_cast<double>(s.looked);
            // The verdict is the region's own: a stretch that joined it at a border says
            // nothing of it.
            const Run own{i, i, s.kind, s.width, s.only};
            // A lone stretch of another kind absorbed at a border adds its bytes but not its p or
            // symbol test; the run's own first stretch is always of its kind, so at least one
            // stretch counts.
            if (sameKind(run, own)) {
                minP = std::min(minP, s.p);
                oneSymbol = oneSymbol && (s.ones == 0 || s.ones == 8 * s.looked);
            }
            // Each stretch with a width adds its strength (at least 1) to that width. The heaviest
            // width wins, and on a tie the smaller one wins, since the map runs in ascending order
            // and the test is strict.
            if (s.width > 0) widths[s.width] += std::max(s.strength, 1.0);
            r.strength = std::max(r.strength, s.strength);
        }
        // Share of one bits among all bits counted in the region.
        r.share = looked > 0 ? static_cast<double>(ones) / (8.0 * looked) : 0;
        r.entropy = looked > 0 ? entropy / static_cast<double>(looked) : 0;
        if (r.kind == StretchKind::width) {
            double best = -1;
            for (const auto& [w, weight] : widths)
                if (weight > best) {
                    best = weight;
                    r.width = w;
                }
        }
        // Corrected by the number of stretches in the whole map, not in this region.
        r.p = correctedFor(minP, map.stretches.size());
        r.oneSymbol = oneSymbol;
        regions.push_back(r);
    }
    return regions;
}

// Smallest stretch p over the whole file, corrected by the stretch count; 1 for an empty map.
double overviewChance(const Overview& map) {
    double minP = 1;
    for (const OverviewStretch& s : map.stretches) minP = std::min(minP, s.p);
    return correctedFor(minP, map.stretches.size());
}

std::string overviewReport(const Overview& map, bool chance, bool pLine) {
    std::vector<std::string> lines;
    if (map.stretches.empty()) return say::tx("Übersicht", "Die Datei ist leer.");
    if (map.fault != ReadFault::none)
        lines.push_back(say::tx("Übersicht", "Die Datei konnte nicht ganz gelesen werden."));
    // The first stretch's length stands for all, since overviewStretchFirst makes them nearly
    // equal.
    const long long stretchLength =
        inUnits(map, map.stretches.front().end - map.stretches.front().first);
    if (map.pass < 2)
        lines.push_back(
            say::tx("Übersicht", "Vorläufig: nur eine Stichprobe jedes Abschnitts ist gelesen."));
    const std::vector<OverviewRegion> regions = overviewRegions(map);
    lines.push_back(say::fill(regions.size() == 1 ? say::tx("Übersicht", "%1 Bereich in ")
                                                  : say::tx("Übersicht", "%1 Bereiche in "),
                              {std::to_string(regions.size())}) +
                    say::fill(map.stretches.size() == 1
                                  ? say::tx("Übersicht", "%1 Abschnitt zu %2 %3.")
                                  : say::tx("Übersicht", "%1 Abschnitten zu je %2 %3."),
                              {groupedNumber(static_cast<long long>(map.stretches.size())),
                               groupedNumber(stretchLength), bytesWord(map, stretchLength)}));
    if (map.sampled)
        lines.push_back(say::tx("Übersicht", "Die Datei ist größer als 4 GB: jeder Abschnitt ist "
                                             "in Stichproben gelesen."));
    for (const OverviewRegion& r : regions) {
        const long long length = inUnits(map, r.end - r.first);
        std::string line =
            say::fill(map.symbols ? say::tx("Übersicht", "Ab Zeichen %1: %2 über %3 %4.")
                                  : say::tx("Übersicht", "Ab Byte %1: %2 über %3 %4."),
                      {groupedNumber(inUnits(map, r.first)), regionWhat(r), groupedNumber(length),
                       bytesWord(map, length)});
        // Chance verdicts appear only after at least one pass; a region of all zero or all one
        // bits has nothing to compare.
        if (chance && map.pass >= 1 && r.oneSymbol) {
            line += say::tx("Übersicht", " Ein Symbol: nichts zu vergleichen.");
        } else if (chance && map.pass >= 1) {
            // Below 0.05 the region counts as differing from chance, and below 0.0001 only the
            // bound is printed.
            const bool differs = r.p < 0.05;
            line += differs ? say::tx("Übersicht", " Weicht vom Zufall ab")
                            : say::tx("Übersicht", " Wie Zufall");
            line +=
                r.p < 0.0001 ? " (p < .0001)." : " (p =" + numText(static_cast<float>(r.p)) + ").";
        }
        lines.push_back(line);
    }
    if (chance && pLine) lines.push_back(chanceLine(overviewChance(map)));
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) text += "\r\n";
        text += lines[k];
    }
    return text;
}

// One JSON object per region; start and end are byte offsets even for packed symbols, and width is
// null when none was found.
std::vector<std::string> overviewJson(const Overview& map, const std::string& file) {
    std::vector<std::string> out;
    for (const OverviewRegion& r : overviewRegions(map)) {
        out.push_back("{\"file\":" + jsonText(file) + ",\"start\":" + std::to_string(r.first) +
                      ",\"end\":" + std::to_string(r.end) + ",\"share\":" + jsonNumber(r.share) +
                      ",\"entropy\":" + jsonNumber(r.entropy) + ",\"width\":" +
                      (r.width > 0 ? std::to_string(r.width) : std::string("null")) +
                      ",\"strength\":" + jsonNumber(r.strength) + "}");
    }
    return out;
}

// Symbol k sets bit 7 - k % 8 of byte k / 8 when it is codeOne; unused trailing bits stay zero.
std::string packedSymbols(const std::vector<std::uint8_t>& codes) {
    std::string bytes((codes.size() + 7) / 8, '\0');
    for (std::size_t k = 0; k < codes.size(); ++k)
        if (codes[k] == codeOne) bytes[k / 8] = static_cast<char>(bytes[k / 8] | (0x80 >> (k % 8)));
    return bytes;
}

// The shared pointer keeps the bytes alive for every copy of the reader. An offset outside the
// data gets no bytes, and substr stops at the end, so a short read shows up as shrunk in readInto.
FileReader memoryReader(std::string bytes) {
    auto kept = std::make_shared<const std::string>(std::move(bytes));
    return [kept](long long offset, std::size_t length) {
        FileBytes got;
        got.size = static_cast<long long>(kept->size());
        if (offset >= 0 && offset < got.size)
            got.bytes = kept->substr(static_cast<std::size_t>(offset), length);
        return got;
    };
}

// A bit file is read straight from the file; any other form is read as symbols, which are then
// packed into bytes and served from memory.
OverviewSource overviewSource(const FileSource& source, const FileReader& read) {
    OverviewSource out;
    if (source.scan.form == ImportForm::bits) {
        out.read = read;
        out.size = source.scan.fileSize;
        out.order = source.order;
        return out;
    }
    // A 0/1 text is read only as far as it was scanned, at most a mebibyte.
    const SymbolsRead got = readSymbols(source, 0, source.scan.symbols, read);
    // If the symbols can no longer be read, only `problem` is set and the source has no reader.
    if (got.fault != ReadFault::none) {
        out.problem = say::tx("Übersicht", "Die Datei hat sich seit dem Importieren verändert.");
        return out;
    }
    return overviewSource(got.codes);
}

// The size counts packed bytes, while symbolCount keeps the true number of symbols for inUnits.
OverviewSource overviewSource(const std::vector<std::uint8_t>& codes) {
    OverviewSource out;
    std::string packed = packedSymbols(codes);
    out.size = static_cast<long long>(packed.size());
    out.read = memoryReader(std::move(packed));
    out.symbols = true;
    out.symbolCount = static_cast<long long>(codes.size());
    return out;
}

// Carries symbolCount over, which the size-based overviewOf cannot set.
Overview overviewOf(const OverviewSource& source) {
    Overview map = overviewOf(source.size, source.order, source.symbols);
    map.symbolCount = source.symbolCount;
    return map;
}

// Runs the whole map in one call, with pass 2 straight away and no cancel; every failure ends in
// `problem`, with no report.
OverviewResult overviewForFile(const std::string& name, const FileReader& read, BitOrder order,
                               bool chance, int threads) {
    OverviewResult out;
    const FileLook look = lookAtFile(read);
    // An empty file is named first, then a refused read, and any other import problem is reported
    // as a file without a 0 or 1 digit.
    if (look.refused != 0 || look.scan.problem != ImportProblem::none) {
        out.problem =
            look.scan.problem == ImportProblem::empty ? say::tx("Übersicht", "Die Datei ist leer.")
            : look.refused != 0 ? say::tx("Übersicht", "Die Datei kann nicht gelesen werden.")
                                : say::tx("Übersicht", "Die Datei enthält keine Ziffer 0 oder 1.");
        return out;
    }
    const OverviewSource source = overviewSource(fileSource(name, look, order, 0), read);
    if (source.problem) {
        out.problem = source.problem;
        return out;
    }
    const std::atomic<bool> never{false};
    out.map = overviewOf(source);
    overviewPass(out.map, 2, source.read, threads, never);
    if (out.map.fault != ReadFault::none) {
        out.problem = say::tx("Übersicht", "Die Datei hat sich beim Lesen verändert.");
        return out;
    }
    out.report = overviewReport(out.map, chance);
    out.json = overviewJson(out.map, name);
    return out;
}

// x is measured in stretches, so it is floored and clamped to a valid index; an empty map gives
// -1.
int overviewStretchAt(const Overview& map, float x) {
    const int n = static_cast<int>(map.stretches.size());
    if (n == 0) return -1;
    return std::clamp(static_cast<int>(std::floor(x)), 0, n - 1);
}

// upper_bound finds the first stretch starting after `byte`, and the one before it holds the byte.
// With starts 0, 3, 6, byte 4 gives 1; bytes before the file map to stretch 0 and bytes past it to
// the last one.
int overviewStretchOf(const Overview& map, long long byte) {
    const auto it =
        std::upper_bound(map.stretches.begin(), map.stretches.end(), byte,
                         [](long long b, const OverviewStretch& s) { return b < s.first; });
    if (it == map.stretches.begin()) return map.stretches.empty() ? -1 : 0;
    return static_cast<int>(it - map.stretches.begin()) - 1;
}

// The range is inclusive, hence end - 1; the share is rounded to whole percent and the entropy
// shown with one decimal comma.
std::string overviewReadout(const Overview& map, int stretch) {
    if (stretch < 0 || stretch >= static_cast<int>(map.stretches.size())) return "";
    const OverviewStretch& s = map.stretches[static_cast<std::size_t>(stretch)];
    std::string text =
        say::fill(map.symbols ? say::tx("Übersicht", "Zeichen %1 bis %2")
                              : say::tx("Übersicht", "Byte %1 bis %2"),
                  {groupedNumber(inUnits(map, s.first)), groupedNumber(inUnits(map, s.end) - 1)});
    if (s.looked == 0) return text;
    text += say::fill(
        say::tx("Übersicht", " · %1 % Einsen · %2 Bit"),
        {std::to_string(static_cast<int>(std::lround(100 * s.share()))), commaText(s.entropy, 1)});
    if (s.structured && s.width > 0)
        text += say::fill(say::tx("Übersicht", " · Breite %1"), {std::to_string(s.width)});
    return text;
}

float overviewStructureHeight(const OverviewStretch& s) {
    // The lower bound of 0.15 keeps any found width visible; a strength of twice standOut gives
    // half height.
    if (s.width <= 0) return 0;
    // Full height at four times the width finder's threshold.
    return static_cast<float>(std::clamp(s.strength / (4 * standOut), 0.15, 1.0));
}

// The stretch index plus the byte's fraction of the way through that stretch; bytes outside it are
// clamped to its edges.
float overviewX(const Overview& map, long long byte) {
    const int k = overviewStretchOf(map, byte);
    if (k < 0) return 0;
    const OverviewStretch& s = map.stretches[static_cast<std::size_t>(k)];
    const double within = static_cast<double>(std::clamp(byte, s.first, s.end) - s.first) /
                          static_cast<double>(std::max(1LL, s.end - s.first));
    return static_cast<float>(k + within);
}

std::vector<ChanceLine> overviewMarks(const Overview& map) {
    const auto n = static_cast<float>(map.stretches.size());
    // No lines before the first pass, when nothing has been counted.
    if (map.stretches.empty() || map.pass == 0) return {};
    const long long looked = map.looked();
    const double share = looked > 0 ? static_cast<double>(map.ones()) / (8.0 * looked) : 0;
    // Random bytes fall short of 8 bits by about 255 / (2 m ln 2) in m bytes.
    const double m = static_cast<double>(looked) / static_cast<double>(map.stretches.size());
    // The entropy random bytes would reach in a stretch's average sample: for m = 1024 that is 8 -
    // 0.18 = 7.82.
    const double entropy = std::max(0.0, 8.0 - 255.0 / (2.0 * std::max(m, 1.0) * std::log(2.0)));
    const float shareY = overviewTrackBottom(0) - static_cast<float>(share) * overviewTrackHeight;
    const float entropyY =
        overviewTrackBottom(1) - static_cast<float>(entropy / 8) * overviewTrackHeight;
    // No width: the structure track's floor, a little above the edge so that it shows.
    const float noWidth = overviewTrackBottom(2) - 0.01f;
    // Three horizontal lines across all n stretches: the file's overall share of ones, the
    // random-byte entropy, and the structure track's floor.
    return {{0, shareY, n, shareY}, {0, entropyY, n, entropyY}, {0, noWidth, n, noWidth}};
}
