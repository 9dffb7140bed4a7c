/*
 * Checks the random source of Form1: Zufall fills each cell with codeOne where the next number of
 * a RandomSeries falls below the threshold slider HScroll5 as a share, else codeZero. A fresh
 * RandomSeries replays the numbers a new Form1 draws, so tests can rebuild expected cells. Other
 * tests check that moving the slider draws again, which controls appear, and which views are
 * refreshed.
 */
#include "sources/random.h"
#include "views/raster.h"
#include "window/chartcanvas.h"
#include "window/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>

namespace {

// Counts only codeOne, so any other cell code is left out of the total.
int ones(const Cells& cells) {
    return static_cast<int>(std::count(cells.begin(), cells.end(), codeOne));
}

} // namespace

class RandomTest : public QObject {
    Q_OBJECT

  private slots:
    void shareOfOnes_data();
    void shareOfOnes();
    void drawsFollowTheSeries();
    void sameCommandsSameSequences();
    void seriesNeverReachesOne();
    void zufallShowsThresholdControls();
    void thresholdKeepsAuswahl();
    void structureViewComesBack();
    void patternViewStaysAsItWas();
};

// The bounds lie about five standard deviations from p * 4001.
void RandomTest::shareOfOnes_data() {
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    QTest::newRow("1 %") << 1 << 10 << 75;
    // Worked case: at 50 % the mean is 2000.5 and the standard deviation is sqrt(4001 * 0.25),
    // about 31.6, so five deviations give roughly 1842 to 2159.
    QTest::newRow("50 %") << 50 << 1840 << 2160;
    QTest::newRow("99 %") << 99 << 3926 << 3991;
}

void RandomTest::shareOfOnes() {
    QFETCH(int, threshold);
    QFETCH(int, least);
    QFETCH(int, most);
    Form1 f;
    f.HScroll5->setValue(threshold);
    f.Zufall();
    const int n = ones(f.cells);
    QVERIFY2(n >= least && n <= most, qPrintable(QString("%1 ones").arg(n)));
    // Every cell must be one of the two codes, with no leftovers from the start-up source.
    QVERIFY(std::all_of(f.cells.begin(), f.cells.end(),
                        [](auto c) { return c == codeOne || c == codeZero; }));
}

// Each call takes the next 4001 numbers of the one series, the first for cell 0, and
// compares them with the threshold as a share.
void RandomTest::drawsFollowTheSeries() {
    Form1 f;
    RandomSeries series;
    // Both instances start at the same point, so this first draw must match series value for
    // value.
    f.Zufall();
    for (std::size_t i = 0; i < f.cells.size(); ++i)
        QCOMPARE(f.cells[i], series.next() < 0.5 ? codeOne : codeZero);
    const Cells first = f.cells;
    f.Zufall();
    QVERIFY(f.cells != first);
    // Moving the slider draws again at once, using numbers after those of the second Zufall.
    f.HScroll5->setValue(37);
    Cells want{};
    // Call 0 replays the second Zufall at 50 % and call 1 replays the slider draw at 37 %. want
    // ends up holding only the last one.
    for (int call = 0; call < 2; ++call)
        for (std::size_t i = 0; i < want.size(); ++i)
            want[i] =
                static_cast<double>(series.next()) < (call == 0 ? 0.5 : 0.37) ? codeOne : codeZero;
    QVERIFY(f.cells == want);
}

void RandomTest::sameCommandsSameSequences() {
    auto session = [](Form1& f) {
        std::vector<Cells> seen;
        f.Zufall();
        seen.push_back(f.cells);
        f.Lauflänge();
        f.HScroll5->setValue(20);
        seen.push_back(f.cells);
        f.Zufall();
        seen.push_back(f.cells);
        return seen;
    };
    Form1 one;
    Form1 two;
    // Two new forms given the same commands must give equal cells at each step, so no state is
    // shared between instances.
    QVERIFY(session(one) == session(two));
    QCOMPARE(one.text5(), two.text5());
}

void RandomTest::seriesNeverReachesOne() {
    RandomSeries series;
    float low = 1, high = 0;
    for (int i = 0; i < 200000; ++i) {
        const float r = series.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    // Both extremes are close to the bounds, so the draws span nearly the whole unit interval.
    QVERIFY(low < 0.001f);
    QVERIFY(high > 0.999f);
}

void RandomTest::zufallShowsThresholdControls() {
    Form1 f;
    QVERIFY(f.HScroll5->isHidden()); // the start-up Arecibo source hid them
    f.Zufall();
    QVERIFY(f.Auswahl == "zufa");
    QVERIFY(!f.HScroll5->isHidden());
    QVERIFY(!f.Label5->isHidden());
    QVERIFY(!f.Text6->isHidden());
    QCOMPARE(f.Label5->text(), QStringLiteral("Schwelle in % ="));
    // The threshold text has a leading space before the number.
    QCOMPARE(f.Text6->text(), QStringLiteral(" 50"));
    f.HScroll5->setValue(7);
    QCOMPARE(f.Text6->text(), QStringLiteral(" 7"));
}

void RandomTest::thresholdKeepsAuswahl() {
    Form1 f;
    f.Zufall();
    // The slider must still draw again when Auswahl is not "zufa", and must leave Auswahl
    // unchanged.
    f.Auswahl = "Text"; // as after typed input
    const Cells before = f.cells;
    f.HScroll5->setValue(80);
    QVERIFY(f.Auswahl == "Text");
    QVERIFY(f.cells != before);
    // At 80 % about 3200 of 4001 cells are expected to be ones.
    QVERIFY(ones(f.cells) > 3000);
}

void RandomTest::structureViewComesBack() {
    Form1 f;
    f.zeigstr->hide(); // as under the input panel
    f.Text5->show();
    f.Zufall();
    QVERIFY(f.Anzeige == "stru");
    QVERIFY(!f.zeigstr->isHidden());
    QVERIFY(f.Text5->isHidden());
    // The structure view shows the raster of the new cells.
    QCOMPARE(f.zeigstrText(), rasterText(f.cells, f.start, f.breite));
}

void RandomTest::patternViewStaysAsItWas() {
    Form1 f;
    f.Lauflänge();
    const std::string report = f.text5();
    const auto drawn = f.Picture1->operations().size();
    f.Anzeige = "must";
    const Cells before = f.cells;
    f.Zufall();
    QVERIFY(f.cells != before);
    // With Anzeige "must", Zufall changes the cells but leaves the report and the Picture1 drawing
    // as they were.
    QCOMPARE(f.text5(), report);
    QCOMPARE(f.Picture1->operations().size(), drawn);
}

QTEST_MAIN(RandomTest)
#include "random_test.moc"
