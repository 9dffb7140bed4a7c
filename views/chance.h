#pragma once

#include "core/cells.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct PatternWant;
struct PatternCounts;
struct TextTemperature;
struct WidthScan;
struct WidthChartScale;

// The comparison with chance: what a random sequence would show in each chart view, and how
// likely chance alone is to stray as far from that as the sequence does (p).
//
// A random sequence here has the length of the stretch a view counts and, in every cell
// independently, a one with the share of ones of that stretch. Expectations are exact for
// that model wherever an expression exists. The tests take the share as given: the number
// of runs and the text temperature are compared with the same number of ones arranged at
// random, each lag of the autocorrelation with the shares of the cells it compares. Only the
// text temperature is simulated, with a generator of its own (the random source's series is
// never touched). The width view counts, for the same number of the rarer symbol arranged at
// random, how often two of them meet one line apart.

// ---- p-values, shared by every view ----

// P(|Z| >= |z|) for a standard normal Z.
double normalTail(double z);

// P(X >= x) for a chi-square X with df degrees of freedom; 1 when df < 1.
double chiSquareTail(double x, int df);

// Chance that the largest |z| of a family of tests reaches t: `singles` tests independent of
// each other and of the pairs, and one pair of tests for every entry of pairCorrelations, the
// two tests of a pair correlated as given (a lag and its mirror share most of their cells).
// Every z is standard normal under chance. Without pairs this is the correction of the
// smallest two-sided p of m independent tests, 1 - (1 - p)^m.
double largestDeviationP(double t, int singles, std::span<const double> pairCorrelations = {});

// The smallest of m independent p-values, corrected for m.
double smallestOfP(double pMin, int m);

// The report's last line: "Zufallsvergleich: p =" and p in single precision, or
// "Zufallsvergleich: p < .0001".
std::string chanceLine(double p);

// A line of the comparison on a chart, in the chart's user units (always in colour::chance).
struct ChanceLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// ---- the stretch ----

// The cells start .. breite (breite held at 4000) and how many of them hold a one.
struct Share {
    int cells = 0;
    int ones = 0;
    double p() const { return cells > 0 ? static_cast<double>(ones) / cells : 0.0; }
};
Share stretchShare(const Cells& cells, int start, int breite);

// ---- run lengths and change distances ----

// Expected counts by length (or distance) 1 to 500 and column, as runTable holds them; a
// length over 500 is counted at 500. Row 0 stays 0.
using ExpectedTable = std::array<std::array<double, 2>, runRows>;

// Closed runs of a random stretch of `cells` cells with share p of ones: column 1 ones,
// column 0 zeros. The run still open at the end is not counted, as in the view.
ExpectedTable expectedRuns(int cells, double p);

// Distances between like changes, recorded as the change-distance view records them
// (column 1 "1->0", column 0 "0->1"), the first two changes included.
ExpectedTable expectedChanges(int cells, double p);

// Run lengths of a stretch of `cells` cells holding `ones` ones: three tests, the smallest p
// corrected for the three. How many runs close, against the number of runs of the same ones
// arranged at random; and for each symbol a chi-square of its run lengths as shares of its
// runs, lengths gathered into bins of at least five expected runs (a long tail makes one
// bin), less the part that a slightly different share of ones would explain.
double runsChanceP(const RunTable& observed, int cells, int ones);

// Change distances of a stretch of `cells` cells with share p of ones: the same chi-square
// for each kind on its own (two like changes enclose one run of each symbol, so the
// distances of one kind share no run, while the two kinds share every run; how many changes
// there are is the run count again); the smaller p, corrected for the two kinds.
double changesChanceP(const RunTable& observed, int cells, double p);

// Marks at the expected height over each bar of the histogram (bars standing on y = topCount,
// lengths 1 to maxLength); a height above the chart is marked on its top edge.
std::vector<ChanceLine> histogramMarks(const ExpectedTable& expected, int maxLength,
                                       float topCount);

// ---- text temperature ----

// The temperature of random stretches of the same length and share: mean and standard
// deviation over simulated stretches.
struct TemperatureChance {
    double mean = 1;
    double spread = 0;
};

// Simulations already made, by stretch length and number of ones, so a view that is redrawn
// (or a scroll bar moved back) costs nothing; a full cache starts afresh.
class TemperatureChanceCache {
  public:
    const TemperatureChance* find(int cells, int ones) const;
    void keep(int cells, int ones, TemperatureChance c);

  private:
    std::map<std::pair<int, int>, TemperatureChance> kept_;
};

// How many random stretches one comparison simulates: enough for the mean and spread of the
// temperature to within a tenth of the spread, few enough to stay live while "Ende =" moves.
inline constexpr int temperatureSimulations = 100;

// Simulates random stretches of `cells` cells with `ones` / `cells` ones, each counted and
// ranked as the view does, from a generator seeded by the two numbers: the same stretch
// always gives the same figures.
TemperatureChance temperatureChance(int cells, int ones, TemperatureChanceCache& cache);

// Two-sided, from how many spreads the temperature lies from the mean (the spread widened by
// the uncertainty of the simulated mean).
double temperatureChanceP(float temperature, const TemperatureChance& chance);

// Three lines from the start of the fitted line: the slope of the mean temperature, and the
// slopes of the mean plus and minus two spreads.
std::vector<ChanceLine> temperatureMarks(const TextTemperature& t, const TemperatureChance& c);

// ---- autocorrelation ----

// Per index i of the counts (lag i - halfWidth): the agreement expected from the shares of
// ones among the window's cells and among the cells they are compared with, its standard
// deviation and the deviation of the count in standard deviations (less half a cell, as the
// count is a whole number). Lag 0 agrees with itself: expected breite + 1, no spread, no
// test.
struct AutoChance {
    std::vector<double> expected;
    std::vector<double> sd;
    std::vector<double> z;
    double largest = 0; // largest |z| over the lags other than 0
    double p = 1;       // for `largest`, corrected for the number of lags
};
AutoChance autoChance(const Cells& cells, int start, int breite,
                      const std::vector<std::int16_t>& counts);

// The expected curve and the band of two standard deviations on the view's chart (x = i +
// 0.5, y = 1 - share), through about 400 lags at most and always through lag 0.
std::vector<ChanceLine> autoMarks(const AutoChance& c, int breite);

// ---- pattern search ----

// Expected numbers of the 4000 positions with full, full inverse and zero agreement, from the
// share of ones on the ring (cells 1 to 4000); p from the full and the inverse count, each
// against its exact variance (overlapping positions share cells), corrected for the two.
struct PatternChance {
    double full = 0, inverse = 0, zero = 0;
    double p = 1;
};
PatternChance patternChance(const Cells& cells, const PatternWant& want,
                            const PatternCounts& counts);

// On the pattern chart (zero line at y = half): at each of the three scores n, -n and 0 a
// line from x = 0 as long as the expected number of positions.
std::vector<ChanceLine> patternMarks(const PatternChance& c, int fixedCount, int half);

// ---- the width view ----

// The widths 2 .. 150 that have two lines from `start` on (start held to 0 .. 4000), each
// tested on its own: how many pairs of cells one line apart both hold the rarer symbol of
// the cells start .. 4000, against the same number of that symbol arranged at random. Given
// that number, a width's agreements follow from these pairs and from the cells within one
// line of either end, which have a partner on one side only; the test leaves those out. p
// for the width that strays furthest, corrected for the number of widths tested.
struct WidthChance {
    int widths = 0;     // how many widths were tested
    int width = 0;      // the width that strays furthest from chance; 0 when none was tested
    double largest = 0; // its deviation, in standard deviations of a normal with the same p
    double p = 1;
};
WidthChance widthChance(const Cells& cells, int start);

// The standard deviation of the share of agreeing pairs at `width` among `cells` cells that
// hold `ones` ones arranged at random (exact; the pairs overlap, and the cells at either end
// take part in one pair only).
double widthSpread(int cells, int ones, int width);

// On the width chart of `scan`, drawn at `scale`: the expected share, and a band of two
// standard deviations (widthSpread) above and below it, across the widths the chart draws,
// held within the chart.
std::vector<ChanceLine> widthMarks(const WidthScan& scan, const WidthChartScale& scale);
