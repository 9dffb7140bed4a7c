#include "sources/arecibo.h"
#include "support/sequences.h"
#include "views/autocorrelation.h"
#include "views/chance.h"
#include "views/pattern.h"
#include "views/runs.h"
#include "views/temperature.h"
#include "views/widths.h"

#include <QtTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(Silence)
Q_DECLARE_METATYPE(std::function<ChanceP()>)
Q_DECLARE_METATYPE(std::function<double()>)

using fixture::message;
using fixture::randomCells;

namespace {

// Exactly `ones` ones among cells 0 .. count - 1, at random places.
Cells shuffledCells(std::mt19937_64& gen, int count, int ones) {
    Cells c{};
    c.fill(codeZero);
    std::fill_n(c.begin(), ones, codeOne);
    std::shuffle(c.begin(), c.begin() + count, gen);
    return c;
}

struct Moments {
    double sum = 0, squares = 0;
    int n = 0;
    void add(double x) {
        sum += x;
        squares += x * x;
        ++n;
    }
    double mean() const { return sum / n; }
    double variance() const { return std::max(0.0, (squares - sum * sum / n) / (n - 1)); }
    double standardError() const { return std::sqrt(variance() / n); }
};

// Every p a view reports, for a random sequence at this share.
using ChanceOf = std::function<double(std::mt19937_64&, double share)>;

} // namespace

class ChanceTest : public QObject {
    Q_OBJECT

  private slots:
    // The simulations count the runs of packed stretches themselves; they must count what
    // the run-length view counts in the same cells.
    void closedRunsAgreeWithTheView() {
        std::mt19937_64 gen(17);
        for (const int cells : {1, 2, 63, 64, 65, 200, 1000, cellCount})
            for (const double share : {0.02, 0.5, 0.97, 1.0}) {
                const Cells c = randomCells(gen, share, cells);
                std::vector<std::uint64_t> bits(static_cast<std::size_t>((cells + 63) / 64), 0);
                for (int k = 0; k < cells; ++k)
                    if (c[static_cast<std::size_t>(k)] == codeOne)
                        bits[static_cast<std::size_t>(k / 64)] |= std::uint64_t{1} << (k % 64);
                RunCounts count{};
                int longest = 0;
                closedRuns(bits, cells, count, longest);
                const RunStats view = countRuns(c, 0, cells - 1, 0, 0);
                for (int L = 1; L <= longestCounted; ++L)
                    for (int symbol : {0, 1})
                        QCOMPARE(static_cast<float>(count[static_cast<std::size_t>(L)]
                                                         [static_cast<std::size_t>(symbol)]),
                                 view.runTable[static_cast<std::size_t>(L)]
                                              [static_cast<std::size_t>(symbol)]);
                QCOMPARE(longest, static_cast<int>(view.maxLength));
            }
    }

    void reportLine_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<std::string>("line");
        QTest::newRow("seven digits, no 0 before the point")
            << 0.0234567891 << std::string("Zufallsvergleich: p = .02345679");
        QTest::newRow("one") << 1.0 << std::string("Zufallsvergleich: p = 1");
        QTest::newRow("the limit itself") << 0.0001 << std::string("Zufallsvergleich: p = .0001");
        QTest::newRow("just below the limit")
            << 0.0000999 << std::string("Zufallsvergleich: p < .0001");
        QTest::newRow("zero") << 0.0 << std::string("Zufallsvergleich: p < .0001");
    }
    void reportLine() {
        QFETCH(double, p);
        QFETCH(std::string, line);
        QCOMPARE(chanceLine(p), line);
    }

    // The tails against known quantiles, and the corrections for many tests.
    void pValues() {
        QVERIFY(std::abs(normalTail(1.959963984540054) - 0.05) < 1e-12);
        QVERIFY(std::abs(chiSquareTail(3.841458820694124, 1) - 0.05) < 1e-10);
        QVERIFY(std::abs(chiSquareTail(18.30703805327515, 10) - 0.05) < 1e-10);
        QVERIFY(std::abs(chiSquareTail(124.3421134, 100) - 0.05) < 1e-7);
        QVERIFY(std::abs(chiSquareTail(0.1, 2) - std::exp(-0.05)) < 1e-12);
        QCOMPARE(chiSquareTail(5, 0), 1.0);

        const double t = 3.1;
        const double one = normalTail(t);
        QVERIFY(std::abs(largestDeviationP(t, 200) - (1 - std::pow(1 - one, 200))) < 1e-12);
        QVERIFY(std::abs(smallestOfP(one, 200) - largestDeviationP(t, 200)) < 1e-12);
        // A pair of identical tests is one test; a pair of unrelated ones is two.
        const std::vector<double> same = {1.0}, unrelated = {0.0}, half = {0.5};
        QVERIFY(std::abs(largestDeviationP(t, 0, same) - one) < 1e-9);
        QVERIFY(std::abs(largestDeviationP(t, 0, unrelated) - largestDeviationP(t, 2)) < 1e-9);
        const double between = largestDeviationP(t, 0, half);
        QVERIFY(between > one && between < largestDeviationP(t, 2));
        // Tiny chances keep their digits instead of rounding to 0.
        QVERIFY(largestDeviationP(9, 4000) > 1e-16);
    }

    // The expected counts against the average over simulated random stretches. Short
    // stretches make the first run and the first changes weigh; a share near 1 makes runs
    // over 500.
    void expectedCounts_data() {
        QTest::addColumn<bool>("runs");
        QTest::addColumn<int>("cells");
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("simulations");
        QTest::newRow("runs, 60 cells, half") << true << 60 << 0.5 << 4000;
        QTest::newRow("runs, 60 cells, 20 %") << true << 60 << 0.2 << 4000;
        QTest::newRow("runs, 4001 cells, 80 %") << true << 4001 << 0.8 << 1000;
        QTest::newRow("runs, 4001 cells, 99.5 %: over 500") << true << 4001 << 0.995 << 1000;
        QTest::newRow("changes, 60 cells, half") << false << 60 << 0.5 << 4000;
        QTest::newRow("changes, 60 cells, 20 %") << false << 60 << 0.2 << 4000;
        QTest::newRow("changes, 4001 cells, half") << false << 4001 << 0.5 << 1000;
        QTest::newRow("changes, 4001 cells, 99.5 %: over 500") << false << 4001 << 0.995 << 1000;
    }
    void expectedCounts() {
        QFETCH(bool, runs);
        QFETCH(int, cells);
        QFETCH(double, share);
        QFETCH(int, simulations);
        std::mt19937_64 gen(20260 + static_cast<unsigned>(cells));
        std::vector<std::array<Moments, 2>> seen(runRows);
        for (int k = 0; k < simulations; ++k) {
            const Cells c = randomCells(gen, share, cells);
            const RunStats s =
                runs ? countRuns(c, 0, cells - 1, 0, 0) : scanChanges(c, 0, cells - 1, 0, 0);
            for (std::size_t L = 1; L < runRows; ++L)
                for (std::size_t col = 0; col < 2; ++col) seen[L][col].add(s.runTable[L][col]);
        }
        const ExpectedTable e = runs ? expectedRuns(cells, share) : expectedChanges(cells, share);
        int checked = 0;
        for (std::size_t L = 1; L < runRows; ++L)
            for (std::size_t col = 0; col < 2; ++col) {
                const Moments& m = seen[L][col];
                if (m.mean() < 0.05 && e[L][col] < 0.05) continue;
                const double error = std::max(m.standardError(), 1e-3);
                QVERIFY2(std::abs(m.mean() - e[L][col]) < 4.5 * error,
                         qPrintable(QString("length %1, column %2: %3 seen, %4 expected")
                                        .arg(L)
                                        .arg(col)
                                        .arg(m.mean())
                                        .arg(e[L][col])));
                ++checked;
            }
        QVERIFY(checked >= 4);
        if (share > 0.99) QVERIFY(e[longestCounted][runs ? 1 : 0] > 0.1);
    }

    // The simulated temperature against the temperatures of random stretches with the same
    // number of ones, made by another generator; and the same stretch gives the same figures.
    void temperatureExpectation_data() {
        QTest::addColumn<int>("ones");
        QTest::newRow("20 %") << 200;
        QTest::newRow("half") << 500;
        QTest::newRow("80 %") << 800;
    }
    void temperatureExpectation() {
        QFETCH(int, ones);
        const int cells = 1000;
        std::mt19937_64 gen(77 + static_cast<unsigned>(ones));
        Moments seen;
        for (int k = 0; k < 1000; ++k) {
            const Cells c = shuffledCells(gen, cells, ones);
            const RunStats s = countRuns(c, 0, cells - 1, 0, 0);
            seen.add(textTemperature(s.runTable, s.maxLength).temperature);
        }
        TemperatureChanceCache cache;
        const TemperatureChance chance = temperatureChance({cells, ones}, cache);
        const double error =
            std::sqrt(chance.spread * chance.spread / temperatureSimulations(cells) +
                      seen.variance() / seen.n);
        QVERIFY2(std::abs(chance.mean - seen.mean()) < 4.5 * error,
                 qPrintable(QString("%1 simulated, %2 seen").arg(chance.mean).arg(seen.mean())));
        const double ratio = chance.spread / std::sqrt(seen.variance());
        QVERIFY2(ratio > 0.8 && ratio < 1.25, qPrintable(QString::number(ratio)));

        TemperatureChanceCache fresh;
        const TemperatureChance again = temperatureChance({cells, ones}, fresh);
        QCOMPARE(again.mean, chance.mean);
        QCOMPARE(again.spread, chance.spread);
        QVERIFY(fresh.find(cells, ones) != nullptr);
    }

    // Per lag, the count against its expectation over random sequences: the differences
    // average out, and in units of the standard deviation they scatter by 1. A window running
    // past cell 4000 goes on round the ring.
    void autoExpectation_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("breite");
        QTest::addColumn<double>("share");
        QTest::newRow("start 0, width 200, 20 %") << 0 << 200 << 0.2;
        QTest::newRow("start 3900, width 200, past 4000, 70 %") << 3900 << 200 << 0.7;
    }
    void autoExpectation() {
        QFETCH(int, start);
        QFETCH(int, breite);
        QFETCH(double, share);
        std::mt19937_64 gen(4242 + static_cast<unsigned>(start));
        const int n = breite + 1;
        std::vector<Moments> off(static_cast<std::size_t>(n));
        Moments squares;
        for (int k = 0; k < 1000; ++k) {
            const Cells c = randomCells(gen, share);
            const std::vector<std::int16_t> counts = autoCounts(c, start, breite);
            const AutoChance a = autoChance(c, start, breite, counts);
            for (std::size_t i = 0; i < off.size(); ++i) {
                off[i].add(counts[i] - a.expected[i]);
                if (a.sd[i] > 0) squares.add(a.z[i] * a.z[i]);
            }
        }
        double worst = 0;
        for (std::size_t i = 0; i < off.size(); ++i) {
            if (off[i].variance() == 0) {
                QCOMPARE(off[i].mean(), 0.0); // lag 0
                continue;
            }
            worst = std::max(worst, std::abs(off[i].mean()) / off[i].standardError());
        }
        QVERIFY2(worst < 5, qPrintable(QString::number(worst)));
        QVERIFY2(std::abs(squares.mean() - 1) < 0.06, qPrintable(QString::number(squares.mean())));
    }

    // The three expected numbers of positions against the average over random rings, for
    // patterns that overlap themselves, that do not, and one longer than the ring.
    void patternExpectation_data() {
        QTest::addColumn<std::string>("muster");
        QTest::addColumn<double>("share");
        QTest::newRow("the start pattern, 30 %") << std::string("10*******01") << 0.3;
        QTest::newRow("one fixed character") << std::string("1") << 0.5;
        QTest::newRow("overlapping itself, 70 %") << std::string("1111") << 0.7;
        QTest::newRow("wildcards between, half") << std::string("1*0**1") << 0.5;
        QTest::newRow("200 zeros at 99.8 %: met at most places") << std::string(200, '0') << 0.998;
        const std::string wrapped = "11" + std::string(3998, '*') + "1";
        QTest::newRow("longer than the ring: one cell wanted twice") << wrapped << 0.4;
    }
    void patternExpectation() {
        QFETCH(std::string, muster);
        QFETCH(double, share);
        std::mt19937_64 gen(99 + muster.size());
        const PatternWant want = patternWant(muster);
        Moments full, inverse, zero;
        for (int k = 0; k < 1000; ++k) {
            const Cells c = randomCells(gen, share);
            const PatternCounts counts = patternCounts(patternScores(c, want), want.fixedCount);
            full.add(counts.fullCount);
            inverse.add(counts.inverseCount);
            zero.add(counts.zeroCount);
        }
        // The expectation for a ring whose share of ones is exactly `share`.
        Cells exact{};
        exact.fill(codeZero);
        std::fill_n(exact.begin() + 1, std::lround(share * ringLength), codeOne);
        const PatternChance chance = patternChance(exact, want, PatternCounts{});
        for (const auto& [name, m, e] :
             {std::tuple{"full", full, chance.full}, std::tuple{"inverse", inverse, chance.inverse},
              std::tuple{"zero", zero, chance.zero}}) {
            const double error = std::max(m.standardError(), 1e-3);
            QVERIFY2(
                std::abs(m.mean() - e) < 4.5 * error,
                qPrintable(QString("%1: %2 seen, %3 expected").arg(name).arg(m.mean()).arg(e)));
        }
    }

    // The share of each width against the average over random sequences, and its scatter
    // against the band's spread: the cells near either end take part in one pair only, which
    // matters for a rare symbol and a short stretch.
    void widthExpectation_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<double>("share");
        QTest::newRow("whole sequence, 20 %") << 0 << 0.2;
        QTest::newRow("whole sequence, half") << 0 << 0.5;
        QTest::newRow("from 3000, 5 %") << 3000 << 0.05;
        QTest::newRow("from 3800, 80 %") << 3800 << 0.8;
    }
    void widthExpectation() {
        QFETCH(int, start);
        QFETCH(double, share);
        std::mt19937_64 gen(31 + static_cast<unsigned>(start));
        std::vector<Moments> shares(widestWidth + 1);
        Moments squares;
        for (int k = 0; k < 1000; ++k) {
            const WidthScan scan = scanWidths(randomCells(gen, share), start);
            for (const WidthScore& g : scan.scores) {
                if (!g.twoLines) continue;
                shares[static_cast<std::size_t>(g.width)].add(g.share);
                const double z =
                    (g.share - g.expectation) / widthSpread(scan.cellCount, scan.ones, g.width);
                squares.add(z * z);
            }
        }
        const double expected = share * share + (1 - share) * (1 - share);
        double worst = 0;
        int widths = 0;
        for (const Moments& m : shares) {
            if (m.n == 0) continue;
            worst = std::max(worst, std::abs(m.mean() - expected) / m.standardError());
            ++widths;
        }
        QCOMPARE(widths, std::min(widestWidth, (cellCount - start) / 2) - 1);
        QVERIFY2(worst < 5, qPrintable(QString::number(worst)));
        QVERIFY2(std::abs(squares.mean() - 1) < 0.06, qPrintable(QString::number(squares.mean())));
    }

    // Under chance the p-values spread evenly: between 3 % (1.5 % for the autocorrelation) and
    // 7 % of 1000 random sequences fall below 0.05, at shares of 20, 50 and 80 %.
    void spreadUnderChance_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<double>("share");
        for (const char* view : {"lauf", "temp", "wech", "auto", "must", "brei"})
            for (double share : {0.2, 0.5, 0.8})
                QTest::newRow(qPrintable(QString("%1 %2 %").arg(view).arg(share * 100)))
                    << QString(view) << share;
    }
    void spreadUnderChance() {
        QFETCH(QString, view);
        QFETCH(double, share);
        constexpr int cells = 1000; // the stretch of the run views: cells 0 .. 999
        constexpr int width = 400;  // the autocorrelation window: cells 200 .. 600
        TemperatureChanceCache cache;
        const PatternWant want = patternWant("10*******01");
        ChanceOf chanceOf;
        if (view == "lauf") {
            chanceOf = [](std::mt19937_64& g, double s) {
                const Cells c = randomCells(g, s, cells);
                const Share sh = stretchShare(c, 0, cells - 1);
                return runsChanceP(countRuns(c, 0, cells - 1, 0, 0).runTable, sh).p;
            };
        } else if (view == "wech") {
            chanceOf = [](std::mt19937_64& g, double s) {
                const Cells c = randomCells(g, s, cells);
                const Share sh = stretchShare(c, 0, cells - 1);
                return changesChanceP(scanChanges(c, 0, cells - 1, 0, 0).runTable, sh).p;
            };
        } else if (view == "temp") {
            chanceOf = [&cache](std::mt19937_64& g, double s) {
                const Cells c = randomCells(g, s, cells);
                const Share sh = stretchShare(c, 0, cells - 1);
                const RunStats r = countRuns(c, 0, cells - 1, 0, 0);
                return temperatureChanceP(textTemperature(r.runTable, r.maxLength),
                                          temperatureChance(sh, cache))
                    .p;
            };
        } else if (view == "auto") {
            chanceOf = [](std::mt19937_64& g, double s) {
                const Cells c = randomCells(g, s, 2 * width + 1);
                return autoChance(c, width / 2, width, autoCounts(c, width / 2, width)).p;
            };
        } else if (view == "brei") {
            // The width view of the whole sequence, as it opens.
            chanceOf = [](std::mt19937_64& g, double s) {
                return widthChance(randomCells(g, s), 0).p;
            };
        } else {
            chanceOf = [&want](std::mt19937_64& g, double s) {
                const Cells c = randomCells(g, s);
                return patternChance(c, want, patternCounts(patternScores(c, want), 4)).p;
            };
        }
        std::mt19937_64 gen(1234567 + static_cast<unsigned>(share * 100));
        int below = 0;
        constexpr int sequences = 1000;
        for (int k = 0; k < sequences; ++k) below += chanceOf(gen, share) < 0.05;
        // The autocorrelation's lags are whole counts, tested each exactly and corrected for
        // their number: on the safe side, more so the rarer a symbol.
        const int fewest = view == "auto" ? 15 : 30;
        QVERIFY2(below >= fewest && below <= 70, qPrintable(QString("%1 of 1000").arg(below)));
    }

    // Where the normal would see lines in a few chance meetings of a rare symbol, or of a
    // short stretch, the width view's p stays honest: at most 7 % of 1000 random sequences
    // fall below .05 (a count that cannot fall far below its mean leaves fewer).
    void widthRareSymbol_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<double>("share");
        QTest::newRow("whole sequence, 2 %") << 0 << 0.02;
        QTest::newRow("from 3000, 5 %") << 3000 << 0.05;
        QTest::newRow("from 3700, 10 %") << 3700 << 0.1;
        QTest::newRow("from 3900, 80 %: 50 widths of 101 cells") << 3900 << 0.8;
    }
    void widthRareSymbol() {
        QFETCH(int, start);
        QFETCH(double, share);
        std::mt19937_64 gen(8080 + static_cast<unsigned>(start));
        int below = 0;
        for (int k = 0; k < 1000; ++k)
            below += widthChance(randomCells(gen, share), start).p < 0.05;
        QVERIFY2(below <= 70, qPrintable(QString("%1 of 1000").arg(below)));
    }

    // The message is far from chance in its runs over the whole sequence, and in its
    // autocorrelation over a window of 1000; over 200 its largest deviation is too little
    // for so many lags.
    void arecibo() {
        const Cells c = message();
        const Share s = stretchShare(c, 0, lastCell);
        QVERIFY(runsChanceP(countRuns(c, 0, lastCell, 0, 0).runTable, s).p < 1e-4);

        const AutoChance wide = autoChance(c, 0, 1000, autoCounts(c, 0, 1000));
        QVERIFY2(wide.largest > 7, qPrintable(QString::number(wide.largest)));
        QVERIFY(wide.p < 1e-4);

        const AutoChance narrow = autoChance(c, 0, 200, autoCounts(c, 0, 200));
        QVERIFY2(narrow.largest > 3 && narrow.largest < 5.5,
                 qPrintable(QString::number(narrow.largest)));
        QVERIFY2(narrow.p >= 1e-4, qPrintable(QString::number(narrow.p)));

        // Its lines of 23 cells stand out furthest in the width view; with ones and zeros
        // swapped the rare symbol lies in the same cells, and p stays the same.
        const WidthChance widths = widthChance(c, 0);
        QCOMPARE(widths.widths, widestWidth - 1);
        QCOMPARE(widths.width, 23);
        QVERIFY2(widths.largest > 10, qPrintable(QString::number(widths.largest)));
        QVERIFY(widths.p < 1e-4);
        Cells swapped = c;
        for (auto& cell : swapped) cell = cell == codeOne ? codeZero : codeOne;
        const WidthChance same = widthChance(swapped, 0);
        QCOMPARE(same.p, widths.p);
        QCOMPARE(same.width, widths.width);
    }

    // Structure that chance would hardly ever give: p < .0001. The message in every view
    // where it stands out; a random line of 23 cells repeated, a tenth of the cells turned
    // over; a chain that keeps its symbol with chance .6.
    void farFromChance_data() {
        QTest::addColumn<std::function<double()>>("chance");
        static const Cells msg = message();
        static const Cells lines = [] {
            std::mt19937_64 gen(23);
            const Cells line = randomCells(gen, 0.5, 23);
            Cells c{};
            std::bernoulli_distribution turn(0.1);
            for (int i = 0; i < cellCount; ++i) {
                const bool one = line[static_cast<std::size_t>(i % 23)] == codeOne;
                c[static_cast<std::size_t>(i)] = one != turn(gen) ? codeOne : codeZero;
            }
            return c;
        }();
        static const Cells chain = [] {
            std::mt19937_64 gen(6);
            std::bernoulli_distribution keep(0.6);
            Cells c{};
            bool one = false;
            for (auto& cell : c) {
                one = keep(gen) ? one : !one;
                cell = one ? codeOne : codeZero;
            }
            return c;
        }();
        auto runs = [](const Cells& c, int start, int breite) {
            return runsChanceP(countRuns(c, start, breite, 0, 0).runTable,
                               stretchShare(c, start, breite))
                .p;
        };
        auto temperature = [](const Cells& c, int start, int breite) {
            TemperatureChanceCache cache;
            const RunStats r = countRuns(c, start, breite, 0, 0);
            return temperatureChanceP(textTemperature(r.runTable, r.maxLength),
                                      temperatureChance(stretchShare(c, start, breite), cache))
                .p;
        };
        auto autoP = [](const Cells& c, int breite) {
            return autoChance(c, 0, breite, autoCounts(c, 0, breite)).p;
        };
        QTest::newRow("message, Lauflänge 0 .. 4000")
            << std::function([=] { return runs(msg, 0, lastCell); });
        QTest::newRow("message, Wechselabstand 0 .. 4000") << std::function([] {
            return changesChanceP(scanChanges(msg, 0, lastCell, 0, 0).runTable,
                                  stretchShare(msg, 0, lastCell))
                .p;
        });
        QTest::newRow("message, Texttemperatur 0 .. 4000")
            << std::function([=] { return temperature(msg, 0, lastCell); });
        QTest::newRow("message, Texttemperatur 100 .. 2000")
            << std::function([=] { return temperature(msg, 100, 2000); });
        QTest::newRow("message, Autokorrelation Weite 1000")
            << std::function([=] { return autoP(msg, 1000); });
        QTest::newRow("message, Autokorrelation Weite 4000")
            << std::function([=] { return autoP(msg, 4000); });
        QTest::newRow("message, Breite suchen 0")
            << std::function([] { return widthChance(msg, 0).p; });
        QTest::newRow("lines of 23, Autokorrelation Weite 4000")
            << std::function([=] { return autoP(lines, 4000); });
        QTest::newRow("lines of 23, Breite suchen 0")
            << std::function([] { return widthChance(lines, 0).p; });
        QTest::newRow("chain keeping its symbol, Lauflänge")
            << std::function([=] { return runs(chain, 0, lastCell); });
    }
    void farFromChance() {
        QFETCH(std::function<double()>, chance);
        const double p = chance();
        QVERIFY2(p < 1e-4, qPrintable(QString::number(p)));
    }

    // The smallest stretches where chance was once mistaken for structure (all cells zero but
    // the ones named): each p at least what chance gives such an outcome.
    void smallCounts_data() {
        QTest::addColumn<std::function<double()>>("chance");
        QTest::addColumn<double>("atLeast");
        auto with = [](std::initializer_list<int> ones) {
            Cells c{};
            c.fill(codeZero);
            for (int i : ones) c[static_cast<std::size_t>(i)] = codeOne;
            return c;
        };
        auto autoP = [](const Cells& c, int breite) {
            return autoChance(c, 0, breite, autoCounts(c, 0, breite)).p;
        };
        auto temperature = [](const Cells& c, int start, int breite) {
            TemperatureChanceCache cache;
            const RunStats r = countRuns(c, start, breite, 0, 0);
            return temperatureChanceP(textTemperature(r.runTable, r.maxLength),
                                      temperatureChance(stretchShare(c, start, breite), cache))
                .p;
        };
        // Any two ones meet at the lag of their distance.
        const Cells two = with({100, 150});
        QTest::newRow("Autokorrelation, two ones, Weite 200")
            << std::function([=] { return autoP(two, 200); }) << 0.5;
        const Cells four = with({100, 150, 700, 750});
        QTest::newRow("Autokorrelation, two pairs alike, Weite 4000")
            << std::function([=] { return autoP(four, 4000); }) << 0.001;
        // Of six ones placed at random among 401 cells, about .2 % give runs as few.
        const Cells six = with({50, 100, 101, 200, 201, 300});
        QTest::newRow("Lauflänge, six ones, 0 .. 400") << std::function([=] {
            return runsChanceP(countRuns(six, 0, 400, 0, 0).runTable, stretchShare(six, 0, 400)).p;
        }) << 0.002;
        const Cells neighbours = with({130, 131});
        QTest::newRow("Texttemperatur, two neighbours, 100 .. 160")
            << std::function([=] { return temperature(neighbours, 100, 160); }) << 0.081;
        const Cells apart = with({100, 140});
        QTest::newRow("Texttemperatur, two apart, 100 .. 160")
            << std::function([=] { return temperature(apart, 100, 160); }) << 0.032;
        const Cells three = with({100, 101, 200});
        QTest::newRow("Texttemperatur, three ones, 0 .. 400")
            << std::function([=] { return temperature(three, 0, 400); }) << 0.0149;
    }
    void smallCounts() {
        QFETCH(std::function<double()>, chance);
        QFETCH(double, atLeast);
        const double p = chance();
        QVERIFY2(p >= atLeast, qPrintable(QString("p = %1").arg(p)));
    }

    // The exact tails against sums over every arrangement: the number of runs of a few ones
    // and zeros, and a hypergeometric count.
    void exactTails() {
        for (const auto& [ones, zeros] :
             {std::pair{3, 5}, std::pair{4, 4}, std::pair{1, 7}, std::pair{6, 3}}) {
            const int n = ones + zeros;
            std::vector<double> byRuns(static_cast<std::size_t>(n + 2), 0);
            int all = 0;
            for (int mask = 0; mask < 1 << n; ++mask) {
                if (std::popcount(static_cast<unsigned>(mask)) != ones) continue;
                int runs = 1;
                for (int i = 1; i < n; ++i) runs += (mask >> i & 1) != (mask >> (i - 1) & 1);
                ++byRuns[static_cast<std::size_t>(runs)];
                ++all;
            }
            for (int r = 1; r <= n; ++r) {
                double below = 0, above = 0;
                for (int k = 1; k <= n; ++k) {
                    if (k <= r) below += byRuns[static_cast<std::size_t>(k)] / all;
                    if (k >= r) above += byRuns[static_cast<std::size_t>(k)] / all;
                }
                const Tails t = runCountTails(r, ones, zeros);
                QVERIFY2(
                    std::abs(t.below - below) < 1e-12 && std::abs(t.above - above) < 1e-12,
                    qPrintable(QString("%1 ones, %2 zeros, %3 runs").arg(ones).arg(zeros).arg(r)));
            }
        }
        // 40 cells, 12 marked, 15 drawn.
        auto choose = [](int n, int k) {
            return std::exp(logFactorial(n) - logFactorial(k) - logFactorial(n - k));
        };
        for (int x = 0; x <= 12; ++x) {
            double below = 0, above = 0;
            for (int k = 0; k <= 12; ++k) {
                const double pk = choose(12, k) * choose(28, 15 - k) / choose(40, 15);
                if (k <= x) below += pk;
                if (k >= x) above += pk;
            }
            const Tails t = hypergeometricTails(x, 40, 12, 15);
            QVERIFY2(std::abs(t.below - below) < 1e-12 && std::abs(t.above - above) < 1e-12,
                     qPrintable(QString::number(x)));
        }
        // A count far out keeps its digits.
        QVERIFY(hypergeometricTails(60, 4001, 80, 80).above > 0);
        QVERIFY(poissonAtLeast(40, 2) > 0 && poissonAtLeast(40, 2) < 1e-20);
        QVERIFY(std::abs(poissonAtLeast(3, 2) - (1 - 5 * std::exp(-2.0))) < 1e-12);
    }

    // A share short of all never reads 100 %, nor one above none 0 %: one one at the last
    // cell leaves 1 cell in 4000 unequal, which chance would give as well.
    void widthReportNearAll() {
        Cells c{};
        c.fill(codeZero);
        c[lastCell] = codeOne;
        const std::string report = widthReport(scanWidths(c, 0));
        QVERIFY2(report.find(" 100 %") == std::string::npos, report.c_str());
        QVERIFY2(report.find("Höchstens 99.97 % gleichen") != std::string::npos, report.c_str());
        QVERIFY2(report.find("zufällig wären es 99.95 %.") != std::string::npos, report.c_str());
    }

    // Stretches, windows and patterns with nothing to compare: the line of p says why in
    // words instead of printing p = 1, and nothing is drawn that chance could miss.
    void nothingToCompare_data() {
        QTest::addColumn<std::function<ChanceP()>>("chance");
        QTest::addColumn<Silence>("silence");
        QTest::addColumn<std::string>("line");
        auto row = [](const char* name, std::function<ChanceP()> f, Silence s, const char* line) {
            QTest::newRow(name) << f << s << std::string("Zufallsvergleich: ") + line;
        };
        static Cells ones;
        ones.fill(codeOne);
        static Cells two; // two ones at 100 and 150 among zeros
        two.fill(codeZero);
        two[100] = two[150] = codeOne;
        const char* noRun = "Kein Lauf ist abgeschlossen, es gibt nichts zu vergleichen.";
        // The search of a pattern with n fixed characters over the two ones, compared.
        auto searchOfTwo = [](std::string muster, int n) {
            return std::function<ChanceP()>([muster, n] {
                const PatternWant want = patternWant(muster);
                const PatternChance m =
                    patternChance(two, want, patternCounts(patternScores(two, want), n));
                return ChanceP{m.p, m.silence};
            });
        };
        row(
            "Lauflänge, empty stretch", [] { return runsChanceP(RunTable{}, Share{}); },
            Silence::noRun, noRun);
        row(
            "Lauflänge, one symbol",
            [] {
                const Share all = stretchShare(ones, 0, lastCell);
                return runsChanceP(countRuns(ones, 0, lastCell, 0, 0).runTable, all);
            },
            Silence::noRun, noRun);
        row(
            "Wechselabstand, one symbol",
            [] {
                const Share all = stretchShare(ones, 0, lastCell);
                return changesChanceP(scanChanges(ones, 0, lastCell, 0, 0).runTable, all);
            },
            Silence::fewChanges, "Zu wenige Wechsel, es gibt nichts zu vergleichen.");
        row(
            "Texttemperatur, one symbol",
            [] {
                TemperatureChanceCache cache;
                const Share all = stretchShare(ones, 0, lastCell);
                const RunStats r = countRuns(ones, 0, lastCell, 0, 0);
                return temperatureChanceP(textTemperature(r.runTable, r.maxLength),
                                          temperatureChance(all, cache));
            },
            Silence::noRun, noRun);
        row(
            "Autokorrelation, Weite 0",
            [] {
                const AutoChance a = autoChance(two, 100, 0, autoCounts(two, 100, 0));
                return ChanceP{a.p, a.silence};
            },
            Silence::noLag, "Ohne Verschiebung gibt es nichts zu vergleichen.");
        row(
            "Muster of wildcards",
            [] {
                const PatternChance m =
                    patternChance(ones, patternWant("***"), PatternCounts{0, 0, 4000});
                return ChanceP{m.p, m.silence};
            },
            Silence::noFixed, "Ohne festes Zeichen gibt es nichts zu vergleichen.");
        row("Muster of one fixed character", searchOfTwo("*1*", 1), Silence::oneFixed,
            "Ein einzelnes festes Zeichen passt so oft, wie sein Symbol vorkommt; es gibt nichts "
            "zu vergleichen.");
        row("Muster of two characters on one cell",
            searchOfTwo("0" + std::string(3999, '*') + "0", 2), Silence::oneFixed,
            "Ein einzelnes festes Zeichen passt so oft, wie sein Symbol vorkommt; es gibt nichts "
            "zu vergleichen.");
        row("Muster wanting 1 and 0 on one cell",
            searchOfTwo("1" + std::string(3999, '*') + "0", 2), Silence::torn,
            "Das Muster verlangt auf einer Zelle 1 und 0, es gibt nichts zu vergleichen.");
        row(
            "Breite suchen, one symbol",
            [] {
                const WidthChance w = widthChance(ones, 0);
                return ChanceP{w.p, w.silence};
            },
            Silence::oneSymbol, "Alle Zellen sind gleich, es gibt nichts zu vergleichen.");
        row(
            "Breite suchen, the last cell alone",
            [] {
                const WidthChance w = widthChance(two, lastCell);
                return ChanceP{w.p, w.silence};
            },
            Silence::fewCells, "Zu wenige Zellen für zwei Zeilen, es gibt nichts zu vergleichen.");
    }
    void nothingToCompare() {
        QFETCH(std::function<ChanceP()>, chance);
        QFETCH(Silence, silence);
        QFETCH(std::string, line);
        const ChanceP c = chance();
        QCOMPARE(c.silence, silence);
        QCOMPARE(chanceLine(c), line);
    }

    // What nothing to compare draws: no expectation to miss.
    void nothingDrawn() {
        Cells ones{};
        ones.fill(codeOne);
        QCOMPARE(stretchShare(ones, 30, 20).cells, 0);
        const Share all = stretchShare(ones, 0, lastCell);
        QCOMPARE(all.ones, cellCount);
        const ExpectedTable none = expectedRuns(all.cells, 1.0);
        for (const auto& row : none) QCOMPARE(row[0] + row[1], 0.0);
        TemperatureChanceCache cache;
        QCOMPARE(temperatureChance(all, cache).spread, 0.0);
        QCOMPARE(autoChance(ones, 0, 100, autoCounts(ones, 0, 100)).p, 1.0);
        // The width view of one symbol: the expected line, no band; of the last cell alone,
        // no width at all.
        const WidthScan same = scanWidths(ones, 0);
        QCOMPARE(widthMarks(same, widthChartScale(same)).size(), std::size_t{1});
        QCOMPARE(widthChance(ones, lastCell).widths, 0);
        const WidthScan alone = scanWidths(ones, lastCell);
        QVERIFY(widthMarks(alone, widthChartScale(alone)).empty());
        QVERIFY(patternMarks(PatternChance{}, 0, patternGeometry(0)).empty());
        // A pattern wanting a one and a zero on the same cell never agrees fully.
        std::mt19937_64 gen(5);
        const Cells c = randomCells(gen, 0.5);
        const PatternWant torn = patternWant("1" + std::string(3999, '*') + "0");
        const PatternChance t = patternChance(c, torn, patternCounts(patternScores(c, torn), 2));
        QCOMPARE(t.full, 0.0);
        QCOMPARE(t.inverse, 0.0);
    }
};

QTEST_APPLESS_MAIN(ChanceTest)
#include "chance_test.moc"
