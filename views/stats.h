#pragma once

#include "core/cells.h"

#include <span>
#include <string>
#include <vector>

// What every comparison with chance shares: the stretch's share of ones, the tails of the
// usual distributions, the corrections for many tests and the report's line of p. The chance
// model of each view lives beside the view (runschance, temperaturechance, autochance,
// patternchance, widthchance).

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

// Chance that at least one test of a family reaches its own level, from each test's chance of
// reaching it: single tests independent of each other and of the pairs, and pairs of tests
// correlated as given (a lag and its mirror). Where tests of whole counts cannot reach the
// level exactly, their own chances are what counts, not the level: a correction by the level
// alone would count every test as if it could reach it and end far on the safe side.
struct PairReach {
    double a = 0, b = 0; // each test's chance of reaching its level
    double rho = 0;      // the correlation of the two
};
double anyReachesP(std::span<const double> singles, std::span<const PairReach> pairs = {});

// The smallest of m independent p-values, corrected for m.
double smallestOfP(double pMin, int m);

// The report's last line: "Zufallsvergleich: p =" and p in single precision, or
// "Zufallsvergleich: p < .0001".
std::string chanceLine(double p);

// Why a comparison cannot say anything: the stretch or the pattern leaves chance nothing to
// decide, so any p would be 1 without meaning.
enum class Silence {
    none,
    oneSymbol,  // every cell compared holds the same symbol
    noRun,      // no run closes within the stretch
    fewChanges, // too few changes for their distances to show anything
    noLag,      // a window of one cell: nothing but lag 0
    noFixed,    // a pattern of wildcards only
    oneFixed,   // one fixed character: its full agreements are the count of one symbol
    torn,       // a pattern that wants a one and a zero on the same cell
    fewCells,   // too few cells for two lines at any width
    fewWords,   // too few cells for two words of the word length
    oneBit,     // words of one bit: their counts are the count of ones and of zeros
};

// What a view's comparison found: p, or why it has nothing to say.
struct ChanceP {
    double p = 1;
    Silence silence = Silence::none;
};

// The last line for a comparison: the line of p, or in words why there is none.
std::string chanceLine(const ChanceP& c);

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

// ---- counts, shared by the views' models ----

// The chances that a count lies at or below (below) and at or above (above) the one seen.
struct Tails {
    double below = 1, above = 1;
    // Two-sided: twice the smaller, at most 1.
    double twoSided() const;
};

// ln n!, from a table for the counts of the sequence.
double logFactorial(int n);

// X hypergeometric: `draws` of `population` cells of which `marked` are marked, X marked cells
// drawn. Exact, summed from x outward on the side of the smaller tail; once that tail passes
// `enough` the sum stops there (the other tail is then 1 less it, plus P(X = x)).
Tails hypergeometricTails(int x, int population, int marked, int draws, double enough = 1);

// Chance that a hypergeometric count (as above) has a two-sided p (twice the smaller tail) of at
// most s: the mass of the outcomes that would give such a p.
double hypergeometricReach(double s, int population, int marked, int draws);

// The number of runs of `ones` ones and `zeros` zeros arranged at random: exact tails at
// `runs`.
Tails runCountTails(int runs, int ones, int zeros);

// P(Y >= k) for Y Poisson with mean lambda (the regularized lower incomplete gamma).
double poissonAtLeast(double k, double lambda);

// Two-sided p of a whole-number count of which only the mean and the variance are known, safe
// against skewness either way: in each tail the heavier of the normal (continuity corrected)
// and a Poisson of the count's variance shifted to its mean, rising (upper tail) or falling
// (lower tail), or a negative binomial where the count scatters more than a Poisson.
double skewSafeP(double observed, double mean, double variance);

// A whole-number count 0 .. most of which only the mean and the variance are known, taken as
// the law of that mean and variance in its family: a Poisson where the two are equal, a
// negative binomial where the count scatters more (coincidences that come in clumps), a
// binomial where less. Its p is twice the smaller tail; `reach` is the chance of a p of at
// most s, which for a count of few events lies well below s.
class CountLaw {
  public:
    CountLaw(double mean, double variance, int most);
    double twoSidedP(int x) const;
    double reach(double s) const;

  private:
    int first_ = 0;
    std::vector<double> below_; // P(X <= first_ + i)
    std::vector<double> above_; // P(X >= first_ + i)
};

// The chance of j successes in m tries with chance r each.
double binomialPmf(int m, int j, double r);

// The z whose two-sided tail is p.
double tailToZ(double p);
