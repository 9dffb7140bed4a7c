#include "support/sequences.h"
#include "views/autocorrelation.h"
#include "views/chance.h"
#include "views/pattern.h"
#include "views/runs.h"
#include "views/temperature.h"
#include "views/widths.h"

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

// The comparison with chance on random sequences: in every view, at every share of ones and
// on short and long stretches, p falls below .05, .01 and .0001 no more often than it should.
// A rate may exceed its nominal value by a fifth (conservative tests fall short of it) plus
// three standard errors of the simulation. The normal run checks a few hundred sequences per
// case; with STRUKTON_CALIBRATION=full (the test labelled slow) two thousand.

using fixture::randomCells;

namespace {

struct Case {
    std::string view;
    int start = 0;
    int breite = 0; // last cell of the run views, window width of the autocorrelation
    std::string muster;
};

using PFor = std::function<ChanceP(const Cells&)>;

PFor chanceOf(const Case& k, TemperatureChanceCache& cache) {
    const int start = k.start, breite = k.breite;
    if (k.view == "lauf")
        return [=](const Cells& c) {
            return runsChanceP(countRuns(c, start, breite, 0, 0).runTable,
                               stretchShare(c, start, breite));
        };
    if (k.view == "wech")
        return [=](const Cells& c) {
            return changesChanceP(scanChanges(c, start, breite, 0, 0).runTable,
                                  stretchShare(c, start, breite));
        };
    if (k.view == "temp")
        return [=, &cache](const Cells& c) {
            const RunStats r = countRuns(c, start, breite, 0, 0);
            return temperatureChanceP(textTemperature(r.runTable, r.maxLength),
                                      temperatureChance(stretchShare(c, start, breite), cache));
        };
    if (k.view == "auto")
        return [=](const Cells& c) {
            const AutoChance a = autoChance(c, start, breite, autoCounts(c, start, breite));
            return ChanceP{a.p, a.silence};
        };
    if (k.view == "brei")
        return [=](const Cells& c) {
            const WidthChance w = widthChance(c, start);
            return ChanceP{w.p, w.silence};
        };
    const PatternWant want = patternWant(k.muster);
    return [want](const Cells& c) {
        const PatternChance m =
            patternChance(c, want, patternCounts(patternScores(c, want), want.fixedCount));
        return ChanceP{m.p, m.silence};
    };
}

// At most this many of `n` draws below `level` for a valid p.
int allowed(int n, double level) {
    const double mean = n * level;
    if (level >= 0.01) return static_cast<int>(1.2 * mean + 3 * std::sqrt(mean * (1 - level)));
    // Too rare for a normal: the count a Poisson of 1.2 times the mean exceeds with chance
    // below 1e-4.
    const double lambda = 1.2 * mean;
    double term = std::exp(-lambda), atMost = term;
    int k = 0;
    while (1 - atMost >= 1e-4) {
        ++k;
        term *= lambda / k;
        atMost += term;
    }
    return k;
}

bool full() {
    const char* v = std::getenv("STRUKTON_CALIBRATION");
    return v && std::string(v) == "full";
}

} // namespace

Q_DECLARE_METATYPE(std::string)

class CalibrationTest : public QObject {
    Q_OBJECT

  private slots:
    void rates_data() {
        QTest::addColumn<std::string>("view");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("breite");
        QTest::addColumn<std::string>("muster");
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("sequences");
        const bool all = full();
        const int n = all ? 2000 : 300;
        struct Row {
            const char* name;
            Case k;
            bool fast; // also in the normal run
        };
        const Row rows[] = {
            {"Lauflänge 0..400", {"lauf", 0, 400, ""}, true},
            {"Lauflänge 100..160", {"lauf", 100, 160, ""}, true},
            {"Lauflänge 0..4000", {"lauf", 0, 4000, ""}, false},
            {"Wechselabstand 0..400", {"wech", 0, 400, ""}, false},
            {"Wechselabstand 100..160", {"wech", 100, 160, ""}, true},
            {"Wechselabstand 0..4000", {"wech", 0, 4000, ""}, false},
            {"Texttemperatur 0..400", {"temp", 0, 400, ""}, true},
            {"Texttemperatur 100..160", {"temp", 100, 160, ""}, true},
            {"Texttemperatur 0..4000", {"temp", 0, 4000, ""}, false},
            {"Autokorrelation Weite 200", {"auto", 0, 200, ""}, true},
            {"Autokorrelation Weite 1000", {"auto", 0, 1000, ""}, false},
            {"Autokorrelation Weite 4000", {"auto", 0, 4000, ""}, false},
            {"Autokorrelation 3900 Weite 200, past 4000", {"auto", 3900, 200, ""}, true},
            {"Autokorrelation Weite 60", {"auto", 1000, 60, ""}, false},
            {"Muster 1*0*1", {"must", 0, 0, "1*0*1"}, true},
            {"Muster 10*******01", {"must", 0, 0, "10*******01"}, false},
            {"Muster 10110100101", {"must", 0, 0, "10110100101"}, true},
            {"Breite suchen 0", {"brei", 0, 0, ""}, false},
            {"Breite suchen 3000", {"brei", 3000, 0, ""}, true},
            {"Breite suchen 3900", {"brei", 3900, 0, ""}, false},
        };
        for (const Row& r : rows) {
            if (!all && !r.fast) continue;
            for (double share : {0.02, 0.1, 0.5, 0.9})
                QTest::newRow(qPrintable(QString("%1, %2 %").arg(r.name).arg(share * 100)))
                    << r.k.view << r.k.start << r.k.breite << r.k.muster << share << n;
        }
    }
    void rates() {
        QFETCH(std::string, view);
        QFETCH(int, start);
        QFETCH(int, breite);
        QFETCH(std::string, muster);
        QFETCH(double, share);
        QFETCH(int, sequences);
        TemperatureChanceCache cache;
        const PFor p = chanceOf({view, start, breite, muster}, cache);
        std::mt19937_64 gen(std::hash<std::string>{}(view + muster) ^
                            static_cast<std::uint64_t>(start * 7919 + breite * 31 + share * 1000));
        int below05 = 0, below01 = 0, below0001 = 0, silent = 0;
        for (int s = 0; s < sequences; ++s) {
            const ChanceP c = p(randomCells(gen, share));
            if (c.silence != Silence::none) {
                ++silent;
                continue;
            }
            QVERIFY(c.p >= 0 && c.p <= 1);
            below05 += c.p < 0.05;
            below01 += c.p < 0.01;
            below0001 += c.p < 0.0001;
        }
        const QString seen = QString("%1, %2, %3 of %4 below .05, .01, .0001 (%5 silent)")
                                 .arg(below05)
                                 .arg(below01)
                                 .arg(below0001)
                                 .arg(sequences)
                                 .arg(silent);
        qDebug("%s", qPrintable(seen));
        QVERIFY2(below05 <= allowed(sequences, 0.05), qPrintable(seen));
        QVERIFY2(below01 <= allowed(sequences, 0.01), qPrintable(seen));
        QVERIFY2(below0001 <= allowed(sequences, 0.0001), qPrintable(seen));
    }
};

QTEST_APPLESS_MAIN(CalibrationTest)
#include "calibration_test.moc"
