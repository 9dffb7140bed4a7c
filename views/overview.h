#pragma once

#include "core/say.h"
#include "sources/filesource.h"
#include "views/stats.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The overview: the whole of a file as a row of stretches, each with its share of ones, the
// entropy of its bytes and the width at which it lines up, if one stands out; neighbouring
// stretches of one kind merge into regions, so that a person sees where in a large file a
// picture lies, and at which width, before walking there.
//
// The map is filled in passes that refine: a coarse one that reads a small sample of each
// stretch, then a full one that counts every byte (up to overviewWholeLimit; beyond it a
// bounded sample of each stretch) and looks for a width in a bounded sample of each stretch.

// At most this many stretches; a smaller file gets one per overviewStretchBytes.
inline constexpr int overviewStretchesMost = 1024;
inline constexpr long long overviewStretchBytes = 4096;
// Files up to this size are counted whole; a larger one is sampled stretch by stretch.
inline constexpr long long overviewWholeLimit = 4LL << 30;
// The sample of a stretch of a larger file: this many blocks, spread evenly over it.
inline constexpr int overviewSampleBlocks = 16;
inline constexpr long long overviewSampleBlock = 64 << 10;
// The coarse pass reads this much from the middle of each stretch.
inline constexpr long long overviewCoarseBytes = 4096;
// The width is looked for in this much from the middle of each stretch: 8 lines of a width
// of 3072, wider than a page scanned at 300 dpi. Scanning 4 KiB costs the width finder about
// ten times as much, which for a file of pictures throughout would keep the map of 1 GB far
// beyond two seconds.
inline constexpr long long overviewStructureBytes = 3072;
// A stretch is text when at least this share of its bytes are printable ASCII, tab or line
// breaks.
inline constexpr double overviewTextShare = 0.95;

// How many stretches `bytes` bytes make, and where stretch i of them begins (the last ends
// at `bytes`).
int overviewStretchCount(long long bytes);
long long overviewStretchFirst(long long bytes, int count, int i);

// What a stretch looks like.
enum class StretchKind {
    unknown,  // not yet read
    constant, // one byte value throughout (all zeros, all ones, or another)
    text,     // printable text
    width,    // lines up at a width
    random,   // its bytes as even as random bytes give
    mixed,    // none of these
};

struct OverviewStretch {
    long long first = 0, end = 0; // bytes first .. end - 1
    long long looked = 0;         // bytes counted for the share and the entropy
    long long ones = 0;           // ones among their looked * 8 bits
    double entropy = 0;           // bits per byte, 0 .. 8
    int only = -1;                // the one byte value, when there is only one
    double textShare = 0;
    bool structured = false; // the width has been looked for
    int width = 0;           // 0: none stands out
    double strength = 0;     // how far it stands above its neighbours, in standard errors
    // Chance: the bytes against random bits with the stretch's own count of ones, before the
    // correction for the number of stretches.
    double p = 1;
    StretchKind kind = StretchKind::unknown;

    double share() const { return looked > 0 ? static_cast<double>(ones) / (8.0 * looked) : 0; }
};

struct Overview {
    long long size = 0;        // bytes mapped
    bool symbols = false;      // the bytes are packed symbols (a 0/1 text, the sequence)
    long long symbolCount = 0; // for packed symbols: how many (the last byte may be part)
    BitOrder order = BitOrder::highestFirst;
    int pass = 0;         // 0 nothing yet, 1 coarse, 2 full
    bool sampled = false; // larger than overviewWholeLimit: every stretch sampled
    bool cancelled = false;
    ReadFault fault = ReadFault::none;
    int refused = 0;
    std::vector<OverviewStretch> stretches;

    // Over every stretch counted so far.
    long long ones() const;
    long long looked() const;
};

// An empty map of `size` bytes: its stretches placed, nothing read.
Overview overviewOf(long long size, BitOrder order, bool symbols);

// What a map reads: a file of bytes as it is; a 0/1 text (or any symbols) packed eight to a
// byte in memory. `problem` (German) when the symbols could not be read.
struct OverviewSource {
    FileReader read;
    long long size = 0;
    bool symbols = false;
    long long symbolCount = 0;
    BitOrder order = BitOrder::highestFirst;
    std::optional<std::string> problem;
};
OverviewSource overviewSource(const FileSource& source, const FileReader& read);
OverviewSource overviewSource(const std::vector<std::uint8_t>& codes);
Overview overviewOf(const OverviewSource& source);

// Runs pass 1 (coarse) or 2 (full) over `map`, reading through `read` (which must bear being
// called from several threads at once) with `threads` threads. `progress` (may be empty) is
// called from any of the threads with the number of stretches done; a set `cancel` ends the
// pass early, marked as cancelled. A read that is refused, or finds the file shorter than
// the map, ends it with that fault.
void overviewPass(Overview& map, int pass, const FileReader& read, int threads,
                  const std::atomic<bool>& cancel,
                  const std::function<void(int done)>& progress = {});

// The share and the entropy tracks alone: every byte of every stretch counted as pass 2
// counts it, no width looked for, `map.pass` left as it was. What the map costs beyond
// reading the file, without the structure track.
void overviewTracks(Overview& map, const FileReader& read, int threads,
                    const std::atomic<bool>& cancel);

// The structure of `bytes` (the stretch's sample, starting at its byte `first`): the best
// width of the width finder over its symbols in `order`, and how far its share of agreeing
// cells stands above its neighbouring widths', in standard errors.
struct StretchWidth {
    int width = 0;
    double strength = 0;
};
StretchWidth stretchWidth(const std::string& bytes, long long first, BitOrder order);

// The chance p of one stretch from its byte counts: its bits against the same number of ones
// arranged at random. Given how many ones a byte holds, each of its values with that many is
// equally likely whatever the share, so the counts are compared with that by a chi-square,
// values of one weight pooled until each cell expects at least 40. How far the stretch's
// share strays from the file's is the share track's to show, not this p's: a file of random
// bytes and zeros would otherwise find its random bytes unlike chance.
double stretchChance(const std::uint64_t (&counts)[256]);

// Neighbouring stretches of one kind (a width and its multiples are one kind) as regions; a
// single stretch between two regions of other kinds is a boundary and joins the one before.
struct OverviewRegion {
    int firstStretch = 0, lastStretch = 0;
    long long first = 0, end = 0;
    StretchKind kind = StretchKind::unknown;
    int width = 0;
    int only = -1;
    double share = 0, entropy = 0, strength = 0;
    // The smallest p of its own stretches (not those that joined it at a border), corrected
    // for the number of stretches in the map; nothing to compare when they hold one symbol.
    double p = 1;
    bool oneSymbol = false;
};
std::vector<OverviewRegion> overviewRegions(const Overview& map);

// The smallest p of all stretches, corrected for their number.
double overviewChance(const Overview& map);

// The report (UTF-8, CR LF between lines, none after the last): one line per region, "Ab
// Byte 52 088: Breite 200 über 26 000 Bytes.", with the comparison with chance each region's
// verdict and, unless the caller adds it itself, the line of p at the end.
std::string overviewReport(const Overview& map, bool chance, bool pLine = true);

// One JSON object per region: file, start, end (bytes), share, entropy, width (or null),
// strength.
std::vector<std::string> overviewJson(const Overview& map, const std::string& file);

// What the report mode prints for a file: the whole map, every pass, read through `read`.
// A 0/1 text is mapped as its symbols, packed eight to a byte.
struct OverviewResult {
    Overview map;
    std::string report;
    std::vector<std::string> json;
    std::optional<std::string> problem; // German: why there is no map
};
OverviewResult overviewForFile(const std::string& name, const FileReader& read, BitOrder order,
                               bool chance, int threads = 2);

// Symbol codes packed eight to a byte, the first the highest bit, as a reader of those bytes.
std::string packedSymbols(const std::vector<std::uint8_t>& codes);
FileReader memoryReader(std::string bytes);

// ---- drawing: the three tracks over the map, one unit per stretch; from the top the share
// of ones (1 at the top of its track), the entropy (8 bits at the top) and the structure (a
// bar as high as the width stands out, full at four times the width finder's threshold) ----

inline constexpr float overviewTrackHeight = 1;
// Above each track a gap that holds its name.
inline constexpr float overviewTrackGap = 0.2f;
inline constexpr float overviewHeight = 3 * (overviewTrackHeight + overviewTrackGap);
// The bottom of track 0, 1 or 2.
inline constexpr float overviewTrackBottom(int track) {
    return static_cast<float>(track + 1) * (overviewTrackHeight + overviewTrackGap);
}
// The tracks' names, written in the gaps above them (translated where shown with
// say::tx("Übersicht", name)).
inline constexpr const char* overviewTrackNames[3] = {SAY_NOOP("Übersicht", "Anteil der Einsen"),
                                                      SAY_NOOP("Übersicht", "Entropie der Bytes"),
                                                      SAY_NOOP("Übersicht", "Breite")};
// How high a stretch's bars stand in their tracks, 0 .. 1.
float overviewStructureHeight(const OverviewStretch& s);
// Where a file byte lies across the map, in stretches (fractional).
float overviewX(const Overview& map, long long byte);
// What random data would give: the file's own share of ones, the entropy of random bytes in
// stretches of this length, no width.
std::vector<ChanceLine> overviewMarks(const Overview& map);

// The stretch under x (held to the map), x from 0 to the number of stretches.
int overviewStretchAt(const Overview& map, float x);
// The stretch that holds a file byte.
int overviewStretchOf(const Overview& map, long long byte);
// The readout for a stretch: "Byte 1 048 576 bis 1 081 343 · 47 % Einsen · 7,2 Bit · Breite
// 320" (German decimal comma; in symbols for packed symbols).
std::string overviewReadout(const Overview& map, int stretch);
