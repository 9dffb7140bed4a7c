#include "support/calibration.h"

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// The comparison with chance on random sequences: in every view, at every share of ones and
// on short and long stretches, p falls below .05, .01 and .0001 no more often than it should.
// A rate may exceed its nominal value by a fifth (conservative tests fall short of it) plus
// three standard errors of the simulation. The normal run checks a few hundred sequences per
// case at four shares; with STRUKTON_CALIBRATION=full (the test labelled slow) two thousand
// at every share from .01 to .98. The same holds
// at a fixed count of ones: drawing at a share averages over counts and could hide a count
// whose p is wrong.

using calibration::Case;
using calibration::Draw;
using calibration::Rates;

namespace {

// At most this many of `n` draws below `level` for a valid p, its nominal rate widened by
// `slack`.
int allowed(int n, double level, double slack = 1.2) {
    const double mean = n * level;
    if (level >= 0.01) return static_cast<int>(slack * mean + 3 * std::sqrt(mean * (1 - level)));
    // Too rare for a normal: the count a Poisson of `slack` times the mean exceeds with chance
    // below 1e-4.
    const double lambda = slack * mean;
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
            for (double share :
                 all ? std::vector<double>{0.01, 0.02, 0.05, 0.1, 0.25, 0.5, 0.75, 0.9, 0.95, 0.98}
                     : std::vector<double>{0.02, 0.1, 0.5, 0.9})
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
        const std::uint64_t seed =
            std::hash<std::string>{}(view + muster) ^
            static_cast<std::uint64_t>(start * 7919 + breite * 31 + share * 1000);
        check(calibration::rates({view, start, breite, muster}, Draw{share}, sequences, seed));
    }

    // A fixed count of ones among the cells the view counts: 400 and 680 of 4001, 3 and 15 of
    // 61 (the counts where simulations made once per count went wrong), and in the slow run
    // the autocorrelation and the pattern search at a few counts.
    void fixedCount_data() {
        QTest::addColumn<std::string>("view");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("breite");
        QTest::addColumn<std::string>("muster");
        QTest::addColumn<int>("ones");
        QTest::addColumn<int>("sequences");
        const bool all = full();
        const int n = 2000;
        struct Row {
            const char* name;
            Case k;
            int ones;
            bool fast;
        };
        const Row rows[] = {
            {"Texttemperatur 0..4000, 400 ones", {"temp", 0, 4000, ""}, 400, true},
            {"Texttemperatur 0..4000, 680 ones", {"temp", 0, 4000, ""}, 680, true},
            {"Texttemperatur 0..4000, 600 ones", {"temp", 0, 4000, ""}, 600, false},
            {"Texttemperatur 100..160, 3 ones", {"temp", 100, 160, ""}, 3, true},
            {"Texttemperatur 100..160, 15 ones", {"temp", 100, 160, ""}, 15, true},
            {"Lauflänge 0..4000, 400 ones", {"lauf", 0, 4000, ""}, 400, true},
            {"Lauflänge 100..160, 15 ones", {"lauf", 100, 160, ""}, 15, true},
            {"Wechselabstand 0..4000, 680 ones", {"wech", 0, 4000, ""}, 680, false},
            {"Wechselabstand 100..160, 15 ones", {"wech", 100, 160, ""}, 15, false},
            {"Autokorrelation Weite 4000, 200 ones", {"auto", 0, 4000, ""}, 200, false},
            {"Autokorrelation Weite 4000, 2000 ones", {"auto", 0, 4000, ""}, 2000, false},
            {"Autokorrelation 1000 Weite 200, 40 of 401", {"auto", 1000, 200, ""}, 40, false},
            {"Muster 10110100101, 2000 ones", {"must", 0, 0, "10110100101"}, 2000, false},
            {"Muster 1*0*1, 400 ones", {"must", 0, 0, "1*0*1"}, 400, false},
        };
        for (const Row& r : rows)
            if (all || r.fast)
                QTest::newRow(r.name)
                    << r.k.view << r.k.start << r.k.breite << r.k.muster << r.ones << n;
    }
    void fixedCount() {
        QFETCH(std::string, view);
        QFETCH(int, start);
        QFETCH(int, breite);
        QFETCH(std::string, muster);
        QFETCH(int, ones);
        QFETCH(int, sequences);
        const std::uint64_t seed = std::hash<std::string>{}(view + muster) ^
                                   static_cast<std::uint64_t>(ones * 104729 + start * 31 + breite);
        // Here the rate itself must hold, with nothing but the simulation's own error to spare.
        check(calibration::rates({view, start, breite, muster}, Draw{0, ones}, sequences, seed), 1);
    }

  private:
    static void check(const Rates& r, double slack = 1.2) {
        const int n = r.sequences;
        const QString seen = QString("%1, %2, %3 of %4 below .05, .01, .0001 (%5 silent)")
                                 .arg(r.below05)
                                 .arg(r.below01)
                                 .arg(r.below0001)
                                 .arg(n)
                                 .arg(r.silent);
        qDebug("%s", qPrintable(seen));
        QVERIFY2(r.below05 <= allowed(n, 0.05, slack), qPrintable(seen));
        QVERIFY2(r.below01 <= allowed(n, 0.01, slack), qPrintable(seen));
        QVERIFY2(r.below0001 <= allowed(n, 0.0001, slack), qPrintable(seen));
    }
};

QTEST_APPLESS_MAIN(CalibrationTest)
#include "calibration_test.moc"
