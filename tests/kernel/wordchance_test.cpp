#include "support/sequences.h"
#include "views/words.h"
#include "views/wordschance.h"

#include <QtTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

// The word frequencies against chance: p is the tail of the statistic over random
// arrangements of the stretch's own ones, so at every count of ones, overlapping or not, a
// random stretch falls below .05 at most one time in twenty, and not much less often than
// the statistic's steps allow. The normal run checks a few hundred stretches per case; with
// STRUKTON_CALIBRATION=full (the test labelled slow) two thousand, over more cases.

using fixture::stretch;

namespace {

bool full() {
    const char* v = std::getenv("STRUKTON_CALIBRATION");
    return v && std::string(v) == "full";
}

// `ones` ones at random places among the cells start .. last, zeros elsewhere.
Cells fixedOnes(std::mt19937_64& gen, int start, int last, int ones) {
    Cells c = fixture::filled(codeZero);
    for (int i = 0; i < ones; ++i) c[static_cast<std::size_t>(start + i)] = codeOne;
    std::shuffle(c.begin() + start, c.begin() + last + 1, gen);
    return c;
}

// At most this many of n p-values below `level` where at most `level` is due: the nominal
// count and three standard errors; for rare levels what a Poisson of the nominal count
// exceeds with chance below 1e-4.
int allowed(int n, double level) {
    const double mean = n * level;
    if (level >= 0.01) return static_cast<int>(mean + 3 * std::sqrt(mean * (1 - level)));
    double term = std::exp(-mean), atMost = term;
    int k = 0;
    while (1 - atMost >= 1e-4) {
        ++k;
        term *= mean / k;
        atMost += term;
    }
    return k;
}

// The share of random stretches the simulated distribution itself puts below `level`: the
// most that p < level can reach at this count of ones, where the statistic moves in steps.
double attainable(const std::vector<double>& sims, double level) {
    const auto n = static_cast<double>(sims.size());
    std::size_t below = 0;
    for (std::size_t i = 0; i < sims.size(); ++i) {
        const auto atLeast = static_cast<double>(
            sims.end() - std::lower_bound(sims.begin(), sims.end(), sims[i] - 1e-9 * sims[i]));
        below += atLeast / (n + 1) < level; // the stretch itself counted, as p counts it
    }
    return static_cast<double>(below) / n;
}

} // namespace

class WordChanceTest : public QObject {
    Q_OBJECT

  private slots:
    // Where the words leave nothing to decide, the line says why in words.
    void silences_data() {
        QTest::addColumn<QString>("bits");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("overlapping");
        QTest::addColumn<QString>("line");
        QTest::newRow("one word") << "101" << 2 << false
                                  << "Zufallsvergleich: Zu wenige Zellen für zwei Wörter, es gibt "
                                     "nichts zu vergleichen.";
        QTest::newRow("one overlapping word")
            << "10110011" << 8 << true
            << "Zufallsvergleich: Zu wenige Zellen für zwei Wörter, es gibt nichts zu "
               "vergleichen.";
        QTest::newRow("only zeros") << "00000000000" << 3 << true
                                    << "Zufallsvergleich: Alle Zellen sind gleich, es gibt nichts "
                                       "zu vergleichen.";
        QTest::newRow("only ones") << "1111111" << 2 << false
                                   << "Zufallsvergleich: Alle Zellen sind gleich, es gibt nichts "
                                      "zu vergleichen.";
        QTest::newRow("one bit") << "1001110" << 1 << true
                                 << "Zufallsvergleich: Wörter aus einem Bit zählen nur Einsen und "
                                    "Nullen, es gibt nichts zu vergleichen.";
    }
    void silences() {
        QFETCH(QString, bits);
        QFETCH(int, length);
        QFETCH(bool, overlapping);
        QFETCH(QString, line);
        const int last = 20 + static_cast<int>(bits.size()) - 1;
        WordChanceCache cache;
        const ChanceP c = wordChanceP(
            countWords(stretch(bits.toStdString(), 20), 20, last, length, overlapping), cache);
        QVERIFY(c.silence != Silence::none);
        QCOMPARE(QString::fromStdString(chanceLine(c)), line);
    }

    // On stretches small enough to try every arrangement of their ones, p is the exact share
    // of arrangements at least as far from chance, within the simulation's error.
    void exactOverEveryArrangement_data() {
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("ones");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("overlapping");
        QTest::newRow("12 cells, 4 ones, pairs") << 12 << 4 << 2 << false;
        QTest::newRow("13 cells, 5 ones, overlapping triples") << 13 << 5 << 3 << true;
        QTest::newRow("17 cells, 6 ones, nibbles, one left") << 17 << 6 << 4 << false;
        QTest::newRow("16 cells, 3 ones, overlapping bytes") << 16 << 3 << 8 << true;
    }
    void exactOverEveryArrangement() {
        QFETCH(int, cells);
        QFETCH(int, ones);
        QFETCH(int, length);
        QFETCH(bool, overlapping);
        // Every arrangement, by a mask of `cells` bits with `ones` set.
        std::vector<double> all;
        std::vector<std::string> stretches;
        for (std::uint32_t m = 0; m < (1U << cells); ++m) {
            if (std::popcount(m) != ones) continue;
            std::string s;
            for (int i = 0; i < cells; ++i) s += (m >> i & 1U) != 0 ? '1' : '0';
            all.push_back(
                wordStatistic(countWords(stretch(s, 0), 0, cells - 1, length, overlapping)));
            stretches.push_back(s);
        }
        std::vector<double> sorted = all;
        std::sort(sorted.begin(), sorted.end());
        WordChanceCache cache;
        std::map<double, bool> checked;
        for (std::size_t a = 0; a < all.size(); ++a) {
            if (checked[all[a]]) continue;
            checked[all[a]] = true;
            const double exact =
                static_cast<double>(sorted.end() -
                                    std::lower_bound(sorted.begin(), sorted.end(), all[a] - 1e-9)) /
                static_cast<double>(sorted.size());
            const ChanceP c = wordChanceP(
                countWords(stretch(stretches[a], 0), 0, cells - 1, length, overlapping), cache);
            QVERIFY(c.silence == Silence::none);
            const double n = wordSimulations;
            const double error = 4 * std::sqrt(exact * (1 - exact) / n) + 2 / n;
            QVERIFY2(std::abs(c.p - exact) <= error,
                     qPrintable(QString("%1: p %2, exact %3")
                                    .arg(QString::fromStdString(stretches[a]))
                                    .arg(c.p)
                                    .arg(exact)));
        }
        QVERIFY(checked.size() > 2);
    }

    // The same stretch always gives the same p, also from a cache of its own; the cache keeps
    // what it simulated.
    void sameStretchSameP() {
        const Cells cells = fixture::randomCells(11);
        const WordCount c = countWords(cells, 100, 3100, 5, true);
        WordChanceCache one, other;
        const ChanceP first = wordChanceP(c, one);
        QVERIFY(one.find({c.cells, c.ones, 5, true}) != nullptr);
        QCOMPARE(wordChanceP(c, one).p, first.p);
        QCOMPARE(wordChanceP(c, other).p, first.p);
        QVERIFY(one.find({c.cells, c.ones, 5, false}) == nullptr);
    }

    // What it must find: the Arecibo message as bytes, pairs of a chain that keeps its symbol
    // with chance .6, and random bytes in which one word never occurs.
    void findsStructure() {
        WordChanceCache cache;
        const ChanceP message =
            wordChanceP(countWords(fixture::message(), 0, lastCell, 8, false), cache);
        QVERIFY2(message.p < 0.0001, qPrintable(QString::number(message.p)));
        QCOMPARE(QString::fromStdString(chanceLine(message)),
                 QStringLiteral("Zufallsvergleich: p < .0001"));

        std::mt19937 gen(5);
        std::bernoulli_distribution stay(0.6);
        Cells chain{};
        chain[0] = codeOne;
        for (std::size_t i = 1; i < chain.size(); ++i)
            chain[i] = stay(gen) ? chain[i - 1] : (chain[i - 1] == codeOne ? codeZero : codeOne);
        QVERIFY(wordChanceP(countWords(chain, 0, lastCell, 2, true), cache).p < 0.0001);

        // Triples of random bits, 111 never among them: 500 triples where chance gives 62.
        Cells noSeven = fixture::randomCells(3);
        for (int i = 0; i + 2 < 1500; i += 3)
            if (noSeven[static_cast<std::size_t>(i)] == codeOne &&
                noSeven[static_cast<std::size_t>(i + 1)] == codeOne)
                noSeven[static_cast<std::size_t>(i + 2)] = codeZero;
        QVERIFY(wordChanceP(countWords(noSeven, 0, 1499, 3, false), cache).p < 0.0001);
    }

    // Random stretches at fixed counts of ones (the comparison's own model) and at shares of
    // ones from .02 to .98.
    void rates_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("overlapping");
        QTest::addColumn<int>("ones"); // -1: each cell a one with the share
        QTest::addColumn<double>("share");
        QTest::addColumn<bool>("steady"); // enough ones for the size to come near .05
        QTest::addColumn<int>("sequences");
        const bool all = full();
        const int n = all ? 2000 : 300;
        struct Fixed {
            int cells, ones;
            bool steady;
        };
        // Hundreds of ones give the statistic values enough for p < .05 to come within a
        // fifth of .05; a short stretch's few ones may leave it far fewer steps.
        const Fixed counts[] = {
            {4001, 400, true}, {4001, 680, true}, {61, 3, false}, {61, 15, false}};
        struct Reading {
            int length;
            bool overlapping;
        };
        const Reading readings[] = {{2, false}, {3, false}, {5, false}, {8, false},
                                    {2, true},  {3, true},  {5, true},  {8, true}};
        // The normal run: one reading each of a few counts.
        const std::map<std::pair<int, int>, std::vector<Reading>> quick = {
            {{4001, 400}, {{3, false}, {8, true}}},
            {{4001, 680}, {{8, false}, {4, true}}},
            {{61, 3}, {{2, true}}},
            {{61, 15}, {{4, false}, {8, true}}}};
        for (const Fixed& f : counts) {
            const std::vector<Reading>& some = quick.at({f.cells, f.ones});
            const std::vector<Reading> every(std::begin(readings), std::end(readings));
            for (const Reading& r : all ? every : some) {
                // The short stretch lies inside the sequence, as "Start =" 100 "Ende =" 160.
                const int start = f.cells == 61 ? 100 : 0;
                QTest::addRow("%d of %d, %d bits%s", f.ones, f.cells, r.length,
                              r.overlapping ? ", overlapping" : "")
                    << start << start + f.cells - 1 << r.length << r.overlapping << f.ones << 0.0
                    << f.steady << n;
            }
        }
        struct Stretch {
            int start, last;
            Reading reading;
            bool quick;
        };
        const Stretch stretches[] = {{100, 160, {3, false}, true}, {100, 160, {8, true}, false},
                                     {0, 400, {4, true}, false},   {0, 400, {8, false}, false},
                                     {0, 4000, {8, false}, false}, {0, 4000, {4, true}, false}};
        for (const Stretch& s : stretches) {
            if (!all && !s.quick) continue;
            const bool wide = s.last - s.start > 1000;
            for (double share : {0.02, 0.1, 0.3, 0.5, 0.7, 0.9, 0.98}) {
                // Each stretch of 4001 cells needs its own simulation: three shares there.
                if (wide && share != 0.02 && share != 0.5 && share != 0.98) continue;
                if (!all && share != 0.02 && share != 0.5 && share != 0.98) continue;
                QTest::addRow("%d..%d, %d bits%s, %g %%", s.start, s.last, s.reading.length,
                              s.reading.overlapping ? ", overlapping" : "", share * 100)
                    << s.start << s.last << s.reading.length << s.reading.overlapping << -1 << share
                    << false << (wide ? n / 4 : n);
            }
        }
    }
    void rates() {
        QFETCH(int, start);
        QFETCH(int, last);
        QFETCH(int, length);
        QFETCH(bool, overlapping);
        QFETCH(int, ones);
        QFETCH(double, share);
        QFETCH(bool, steady);
        QFETCH(int, sequences);
        WordChanceCache cache;
        std::mt19937_64 gen(static_cast<std::uint64_t>(start * 7919 + last * 31 + length * 3 +
                                                       (overlapping ? 1 : 0) + ones * 104729) ^
                            static_cast<std::uint64_t>(share * 1000));
        int below05 = 0, below01 = 0, below0001 = 0, silent = 0;
        for (int s = 0; s < sequences; ++s) {
            const Cells cells =
                ones >= 0 ? fixedOnes(gen, start, last, ones) : fixture::randomCells(gen, share);
            const ChanceP c =
                wordChanceP(countWords(cells, start, last, length, overlapping), cache);
            if (c.silence != Silence::none) {
                ++silent;
                continue;
            }
            QVERIFY(c.p > 0 && c.p <= 1);
            below05 += c.p < 0.05;
            below01 += c.p < 0.01;
            below0001 += c.p < 0.0001;
        }
        const int tested = sequences - silent;
        QString seen = QString("%1, %2, %3 of %4 below .05, .01, .0001 (%5 silent)")
                           .arg(below05)
                           .arg(below01)
                           .arg(below0001)
                           .arg(tested)
                           .arg(silent);
        if (ones >= 0) {
            // The most p < .05 can reach at this count, and what the stretches reached: no
            // fewer than that less three standard errors.
            const int cells = last - start + 1;
            const double most =
                attainable(wordNull({cells, ones, length, overlapping}, cache), 0.05);
            seen += QString(", at most %1 attainable").arg(most * tested, 0, 'f', 1);
            const double fewest = most * tested - 3 * std::sqrt(most * (1 - most) * tested);
            QVERIFY2(below05 >= fewest, qPrintable(seen));
            if (steady) QVERIFY2(most >= 0.04, qPrintable(seen));
        }
        qDebug("%s", qPrintable(seen));
        QVERIFY2(below05 <= allowed(tested, 0.05), qPrintable(seen));
        QVERIFY2(below01 <= allowed(tested, 0.01), qPrintable(seen));
        QVERIFY2(below0001 <= allowed(tested, 0.0001), qPrintable(seen));
    }
};

QTEST_APPLESS_MAIN(WordChanceTest)
#include "wordchance_test.moc"
