// Each chart view places its data through one geometry. Moved to another scale, the bars,
// the chance marks, the pointer readout and a click on the canvas all move with it: a value
// drawn at a place reads back as that value, however the click reaches it.
#include "core/numtext.h"
#include "views/autochance.h"
#include "views/pattern.h"
#include "views/patternchance.h"
#include "views/runs.h"
#include "views/runschance.h"
#include "views/temperature.h"
#include "views/temperaturechance.h"
#include "views/widths.h"
#include "window/chartcanvas.h"
#include "window/form1.h"
#include "window/scalemap.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

namespace {

// Where a left click in the middle of the pixel showing (x, y) lands, in user units, on a
// canvas of this scale wide enough for a pixel to be narrower than a position of the ring.
ScaleMap::UserPoint clickAt(float width, float height, float x, float y) {
    ChartCanvas c(nullptr, 0xFFFFFF, 0x808080, 0x404040, Drawing::kept);
    c.resize(8011, 389);
    c.setScale(width, height);
    ScaleMap::UserPoint got{-1000, -1000};
    c.onPointerClick = [&](float ux, float uy) { got = {ux, uy}; };
    const QPointF shown = ScaleMap(width, height, QSizeF(c.size())).toPixels(x, y);
    const QPointF pixel(std::floor(shown.x()) + 0.5, std::floor(shown.y()) + 0.5);
    QMouseEvent press(QEvent::MouseButtonPress, pixel, c.mapToGlobal(pixel), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, pixel, c.mapToGlobal(pixel), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&c, &press);
    QCoreApplication::sendEvent(&c, &release);
    return got;
}

// The inverse maps give whole numbers of the readout's kind.
long long whole(int v) {
    return v;
}

RunStats someRuns() {
    RunStats s;
    const float counts[5][2] = {{0, 0}, {6, 5}, {3, 4}, {1, 0}, {0, 2}};
    for (int L = 1; L <= 4; ++L) {
        s.runTable[static_cast<std::size_t>(L)][0] = counts[L][0];
        s.runTable[static_cast<std::size_t>(L)][1] = counts[L][1];
    }
    s.maxLength = 4;
    s.topCount = 6;
    return s;
}

} // namespace

class GeometryTest : public QObject {
    Q_OBJECT

  private slots:
    void histogram_data();
    void histogram();
    void autocorrelation_data();
    void autocorrelation();
    void autocorrelationChart();
    void pattern_data();
    void pattern();
    void temperature();
};

void GeometryTest::histogram_data() {
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<float>("base");
    QTest::newRow("as counted") << 4 << 6.f;
    QTest::newRow("taller chart") << 4 << 20.f;
    QTest::newRow("room for longer runs") << 40 << 6.5f;
}

// For every length and column: the bar, the chance mark of the same count, the readout and a
// click in the middle of the bar all agree on the length and the count.
void GeometryTest::histogram() {
    QFETCH(int, maxLength);
    QFETCH(float, base);
    const RunStats stats = someRuns();
    const HistogramGeometry g{maxLength, base};
    const Histogram h = ::histogram(stats, g);
    QCOMPARE(h.width, g.width());
    QCOMPARE(h.height, g.height());
    QCOMPARE(h.bars.size(), std::size_t(2 * maxLength));
    ExpectedTable expected{};
    for (int L = 1; L < runRows; ++L)
        for (int col = 0; col < 2; ++col)
            expected[static_cast<std::size_t>(L)][static_cast<std::size_t>(col)] =
                stats.runTable[static_cast<std::size_t>(L)][static_cast<std::size_t>(col)];
    const std::vector<ChanceLine> marks = histogramMarks(expected, g);
    QCOMPARE(marks.size(), h.bars.size());
    for (int L = 1; L <= maxLength; ++L)
        for (int col : {1, 0}) {
            const auto k = static_cast<std::size_t>(2 * (L - 1) + (col == 1 ? 0 : 1));
            const int count =
                static_cast<int>(stats.runTable[static_cast<std::size_t>(L)][col == 1 ? 1 : 0]);
            const ChartBox& bar = h.bars[k];
            const QString where = QString("length %1, column %2").arg(L).arg(col);
            QVERIFY2(bar.x1 == g.left(L, col) && bar.x2 == g.right(L, col), qPrintable(where));
            QVERIFY2(bar.y2 == base && bar.y1 == base - float(count), qPrintable(where));
            QVERIFY2(marks[k].x1 == bar.x1 && marks[k].x2 == bar.x2 && marks[k].y1 == bar.y1,
                     qPrintable(where));
            // The pointer just below the bar's top edge, in the middle of the bar.
            const float x = (bar.x1 + bar.x2) / 2;
            const float y = bar.y1 + 0.1f;
            QCOMPARE(g.lengthAt(x), whole(L));
            QCOMPARE(g.countAt(y), whole(count));
            const ScaleMap::UserPoint click = clickAt(g.width(), g.height(), x, y);
            QCOMPARE(g.lengthAt(click.x), whole(L));
            QCOMPARE(g.countAt(click.y), whole(count));
        }
    // Both bars of a length read that length right up to their edges.
    QCOMPARE(g.lengthAt(g.left(2, 1)), whole(2));
    QCOMPARE(g.lengthAt(g.right(2, 0) - 0.01f), whole(2));
}

void GeometryTest::autocorrelation_data() {
    QTest::addColumn<int>("breite");
    QTest::newRow("window of 61") << 60;
    QTest::newRow("window of 300") << 299;
    QTest::newRow("whole ring") << 4000;
}

// The chance curve passes through the points of the indices it samples, and the readout, a
// click and the width a click on a lag chooses read each point's lag back.
void GeometryTest::autocorrelation() {
    QFETCH(int, breite);
    const AutoGeometry g = AutoGeometry::ofWindow(breite);
    QCOMPARE(g.cells, breite + 1);
    QCOMPARE(g.width(), float(breite + 1));
    AutoChance c;
    for (int i = 0; i <= breite; ++i) {
        c.expected.push_back((i * 7) % (breite + 1));
        c.sd.push_back(0);
    }
    const std::vector<ChanceLine> marks = autoMarks(c, g);
    QVERIFY(!marks.empty());
    bool throughZero = false;
    for (const ChanceLine& m : marks) {
        const int i = static_cast<int>(g.lagAt(m.x1)) + g.half;
        QCOMPARE(m.x1, g.x(i));
        QCOMPARE(m.y1, g.y(c.expected[static_cast<std::size_t>(i)]));
        throughZero = throughZero || i == g.half;
    }
    QVERIFY(throughZero);
    for (int i : {0, 1, g.half - 3, g.half, g.half + 2, breite}) {
        const int lag = i - g.half;
        const float count = float((i * 7) % (breite + 1));
        QCOMPARE(g.lagAt(g.x(i)), float(lag));
        QVERIFY(std::abs(g.shareAt(g.y(count)) - count / float(breite + 1)) < 1e-5f);
        const ScaleMap::UserPoint click = clickAt(g.width(), g.height(), g.x(i), 0.5f);
        QCOMPARE(g.lagAt(click.x), float(lag));
        const int w = std::abs(lag);
        QCOMPARE(widthFromLag(click.x, g), w >= 2 && w <= 150 ? w : 0);
    }
}

// The chart the window draws puts its last point where the geometry says, and the readout
// over it shows that point's lag.
void GeometryTest::autocorrelationChart() {
    Form1 f;
    f.Autokorrelation();
    f.HScroll2->setValue(123);
    const AutoGeometry g = AutoGeometry::ofWindow(f.breite);
    QCOMPARE(f.Picture1->scaleWidth(), g.width());
    const ChartCanvas::Op& last = f.Picture1->operations().back();
    QCOMPARE(last.kind, ChartCanvas::Op::Line);
    QCOMPARE(last.x2, g.x(f.breite));
    f.Picture1_MouseMove(last.x2, last.y2);
    QVERIFY(f.Picture3->printedText().startsWith(
        QString::fromStdString(numText(float(f.breite - g.half)) + " ")));
}

void GeometryTest::pattern_data() {
    QTest::addColumn<int>("fixedCount");
    QTest::newRow("no fixed character") << 0;
    QTest::newRow("three fixed") << 3;
    QTest::newRow("eleven fixed") << 11;
}

// Every score drawn at a position, on a tick or on a chance line, reads back as that score
// and the cell compared there, from the pointer and from a click.
void GeometryTest::pattern() {
    QFETCH(int, fixedCount);
    const PatternGeometry g = patternGeometry(fixedCount);
    QCOMPARE(g.height(), float(2 * std::max(fixedCount, 1)));
    QCOMPARE(PatternGeometry::fromReadoutTop(g.readoutTop()).half, g.half);
    PatternChance c;
    c.full = 10;
    c.inverse = 20;
    c.zero = 30;
    const std::vector<ChanceLine> marks = patternMarks(c, fixedCount, g);
    if (fixedCount == 0) {
        QVERIFY(marks.empty());
    } else {
        QCOMPARE(marks.size(), std::size_t(3));
        QCOMPARE(g.scoreAt(marks[0].y1), whole(fixedCount));
        QCOMPARE(g.scoreAt(marks[1].y1), whole(-fixedCount));
        QCOMPARE(g.scoreAt(marks[2].y1), whole(0));
    }
    for (int s : {1, 2, 1999, 3999})
        for (int score = -fixedCount; score <= fixedCount; ++score) {
            QCOMPARE(g.cellAt(g.x(s)), whole(s + 1));
            QCOMPARE(g.scoreAt(g.tickTop(score)), whole(score));
            QCOMPARE(g.scoreAt(g.tickBottom(score)), whole(score));
            // On the half of the tick that lies inside the chart; the tick is the left edge of
            // the stretch that reads its cell, so the pointer stands just right of it.
            const float y = score < 0 ? g.tickTop(score) : g.tickBottom(score);
            const ScaleMap::UserPoint click = clickAt(g.width(), g.height(), g.x(s) + 0.25f, y);
            QCOMPARE(g.cellAt(click.x), whole(s + 1));
            QCOMPARE(g.scoreAt(click.y), whole(score));
        }
}

// The bars stand at their ranks, the chance lines start where the fitted line starts, and
// the readout reads each bar's rank.
void GeometryTest::temperature() {
    const RunStats stats = someRuns();
    const TextTemperature t = textTemperature(stats.runTable, stats.maxLength);
    const TemperatureGeometry g = t.geometry();
    QCOMPARE(g.n, 6);
    QCOMPARE(t.width, g.width());
    QCOMPARE(t.bars.size(), std::size_t(g.n));
    for (int i = 1; i <= g.n; ++i) {
        const ChartBox& bar = t.bars[static_cast<std::size_t>(i - 1)];
        QCOMPARE(bar.x1, g.left(i));
        QCOMPARE(TemperatureGeometry::rankAt(bar.x1), whole(i));
        QCOMPARE(TemperatureGeometry::rankAt((bar.x1 + bar.x2) / 2), whole(i));
        const ScaleMap::UserPoint click = clickAt(t.width, t.height, (bar.x1 + bar.x2) / 2, 0.5f);
        QCOMPARE(TemperatureGeometry::rankAt(click.x), whole(i));
    }
    QVERIFY(t.line);
    TemperatureChance chance;
    chance.mean = 1.3;
    chance.spread = 0.1;
    const std::vector<ChanceLine> marks = temperatureMarks(t, chance);
    QCOMPARE(marks.size(), std::size_t(3));
    for (const ChanceLine& m : marks) {
        QCOMPARE(m.x1, t.line->x1);
        QCOMPARE(m.y1, t.line->y1);
        QCOMPARE(m.x2, t.line->x2);
    }
}

QTEST_MAIN(GeometryTest)

#include "geometry_test.moc"
