#pragma once

#include "core/cells.h"

#include <span>
#include <string>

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

// ---- counts, shared by the views' models ----

// The chance of j successes in m tries with chance r each.
double binomialPmf(int m, int j, double r);

// Two-sided p of a count against a distribution with this mean and variance: the normal
// with a continuity correction for large means, a Poisson (or, when the count scatters more,
// a negative binomial) of that mean for small ones.
double countP(double observed, double mean, double variance);

// The z whose two-sided tail is p.
double tailToZ(double p);

// Two-sided p of a whole-number count against a normal of this mean and sd: the counts at
// least as far from the mean on either side, each tail taken from the half-way point to the
// next count nearer the mean.
double wholeCountP(double count, double mean, double sd);
