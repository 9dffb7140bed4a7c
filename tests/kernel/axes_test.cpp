/*
 * Tests the numbers on chart axes. niceTicks picks round tick values, germanNumber writes values
 * with a decimal comma and space-grouped thousands, and for every chart kind each tick label, read
 * back as a number, must equal what that chart's readout names at the tick's position. Each data
 * function fills rows that the slot of the same name fetches and checks. AxisCase carries an axis
 * pair with the chart's extent and two readout functions, so one check serves histograms,
 * temperature, autocorrelation, patterns, words and widths.
 */
#include "core/numtext.h"
#include "support/sequences.h"
#include "views/axes.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <random>

// Where an axis puts a value, the chart's readout must name that value: a tick and the
// pointer over it agree.
struct AxisCase {
    // Extents in user units: each tick across must lie within 0..width, and each tick up within
    // 0..height.
    ChartAxes axes;
    float width = 1, height = 1;
    // The value the readout names at a place in user units; y is read just inside the
    // chart below the place, where a count's bar reaches its top.
    std::function<double(float)> readX, readY;
};
// Lets QTest keep an AxisCase in a data column and QFETCH copy it out. That needs a
// default-constructible, copyable struct, which the member defaults and std::function readers
// give.
Q_DECLARE_METATYPE(AxisCase)

namespace {

// A label read back: groups joined, the decimal comma a point, a percent sign gone.
double valueOf(const std::string& label) {
    QString t = QString::fromStdString(label);
    t.remove(QLatin1Char(' ')).remove(QLatin1Char('%')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : std::nan("");
}

} // namespace

class AxesTest : public QObject {
    Q_OBJECT

  private slots:
    void niceTicks_data() {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<int>("most");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QList<double>>("want");
        // Each row gives the range, the most ticks allowed, whether only whole numbers may be
        // ticks, and the ticks expected. lo above hi yields none, and lo equal to hi yields the
        // one value.
        QTest::newRow("shares by fifths")
            << 0.0 << 1.0 << 6 << false << QList<double>{0, 0.2, 0.4, 0.6, 0.8, 1};
        QTest::newRow("lengths from 1, round steps")
            << 1.0 << 80.0 << 8 << true << QList<double>{20, 40, 60, 80};
        QTest::newRow("lags both sides of 0")
            << -11.0 << 11.0 << 5 << true << QList<double>{-10, 0, 10};
        QTest::newRow("counts never in fractions")
            << 0.0 << 3.0 << 10 << true << QList<double>{0, 1, 2, 3};
        QTest::newRow("shares close together")
            << 0.47 << 0.53 << 4 << false << QList<double>{0.48, 0.50, 0.52};
        QTest::newRow("one value") << 5.0 << 5.0 << 6 << true << QList<double>{5};
        QTest::newRow("no span") << 2.0 << 1.0 << 6 << true << QList<double>{};
    }
    void niceTicks() {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(int, most);
        QFETCH(bool, whole);
        QFETCH(QList<double>, want);
        // Compared with a tolerance of 1e-9, since steps such as 0.2 are not exact in binary.
        const std::vector<double> got = ::niceTicks(lo, hi, most, whole);
        QCOMPARE(static_cast<qsizetype>(got.size()), want.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            QVERIFY2(std::fabs(got[i] - want[static_cast<qsizetype>(i)]) < 1e-9,
                     qPrintable(QString::number(got[i])));
    }

    void germanNumber_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("want");
        // Grouping begins at five digits: 4001 stays whole and 24417 gets a space. A value that
        // rounds to zero loses its minus sign.
        QTest::newRow("decimal comma") << 78.125 << 1 << "78,1";
        QTest::newRow("five digits grouped") << 24417.0 << 0 << "24 417";
        QTest::newRow("four digits not") << 4001.0 << 0 << "4001";
        QTest::newRow("millions with a fraction") << 1234567.5 << 1 << "1 234 567,5";
        QTest::newRow("negative") << -0.5 << 1 << "-0,5";
        QTest::newRow("rounded to zero has no sign") << -0.04 << 1 << "0,0";
        QTest::newRow("below one keeps its 0") << 0.2 << 1 << "0,2";
        QTest::newRow("negative whole") << -23.0 << 0 << "-23";
    }
    void germanNumber() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, want);
        QCOMPARE(QString::fromStdString(::germanNumber(value, decimals)), want);
    }

    // reaches guards against an axis that stops short: the last label across must be at least this
    // large.
    void ticksAgreeWithReadout_data() {
        QTest::addColumn<AxisCase>("c");
        QTest::addColumn<QString>("xCaption");
        QTest::addColumn<QString>("yCaption");
        QTest::addColumn<double>("reaches"); // the last label across is at least this
        {
            // The readers capture the geometry by value, so they stay valid after this block ends
            // and the row is fetched later.
            const HistogramGeometry g = histogramGeometry(37, 120);
            QTest::newRow("run lengths")
                << AxisCase{histogramAxes(g, false, 9, 7), g.width(), g.height(),
                            [g](float x) { return double(g.lengthAt(x)); },
                            [g](float y) { return double(g.countAt(y + 0.01f)); }}
                << "Lauflänge"
                << "Anzahl" << 30.0;
            // The g in scope is the run-length geometry, so this row builds its own 3, 2 geometry
            // in each reader's init-capture.
            QTest::newRow("change distances, few")
                << AxisCase{
                       histogramAxes(histogramGeometry(3, 2), true, 9, 7), 5, 4,
                       [g = histogramGeometry(3, 2)](float x) { return double(g.lengthAt(x)); },
                       [g = histogramGeometry(3, 2)](float y) {
                           return double(g.countAt(y + 0.01f));
                       }}
                << "Abstand"
                << "Anzahl" << 3.0;
        }
        {
            // Across, the rank depends on the place alone, so that reader captures nothing. Up, it
            // reads 0.1 below the place, measured from g.top.
            const TemperatureGeometry g{14, std::log(300.0)};
            QTest::newRow("temperature")
                << AxisCase{temperatureAxes(g, 8, 6), g.width(), g.height(),
                            [](float x) { return double(TemperatureGeometry::rankAt(x)); },
                            [g](float y) { return g.top - 0.1 - y; }}
                << "Rang"
                << "ln Anzahl" << 10.0;
        }
        // The reaches value is half the width less five: at width 23 the last lag label must reach
        // 6.5, and at 400 it must reach 195.
        for (const int breite : {23, 400}) {
            const AutoGeometry g = AutoGeometry::ofWindow(breite);
            QTest::newRow(qPrintable(QStringLiteral("autocorrelation %1").arg(breite)))
                << AxisCase{autocorrelationAxes(g, 10, 6), g.width(), g.height(),
                            [g](float x) { return double(g.lagAt(x)); },
                            [g](float y) { return double(g.shareAt(y)); }}
                << "Verschiebung"
                << "Anteil gleich" << breite / 2.0 - 5;
        }
        {
            const PatternGeometry g = patternGeometry(7);
            QTest::newRow("pattern") << AxisCase{patternAxes(g, 12, 6), g.width(), g.height(),
                                                 [g](float x) { return double(g.cellAt(x)); },
                                                 [g](float y) { return double(g.scoreAt(y)); }}
                                     << "Symbol"
                                     << "Punktzahl" << 3000.0;
        }
        {
            // Words are labelled in binary as the readout names them; read as digits, the
            // label must be the text of the word under its tick.
            const WordGeometry g{4, 37};
            // stod reads the binary label text as a decimal number. A label 101 therefore matches
            // only if the readout's word gives the same digits. Up, the count is the height less
            // the place.
            QTest::newRow("words")
                << AxisCase{wordAxes(g, 9, 6), g.width(), g.height(),
                            [g](float x) { return std::stod(wordText(g.wordAt(x), g.bits)); },
                            [g](float y) { return double(g.height() - y); }}
                << "Wort"
                << "Anzahl" << 1000.0;
        }
        {
            // A long stretch, so the scan reaches far behind the raster's widths.
            std::mt19937_64 gen(29);
            // A fixed seed gives the same 200000 codes, and so the same scan and ticks, on every
            // run. gen() & 1 keeps the lowest bit, so each code is 0 or 1.
            std::vector<std::uint8_t> codes(200000);
            for (auto& c : codes) c = static_cast<std::uint8_t>(gen() & 1);
            const WidthScan scan = scanWidths(codes, 0, WidthOrigin::file);
            const WidthChartScale s = widthChartScale(scan);
            const float w = widthChartWidth(scan);
            QTest::newRow("widths, raster and beyond")
                << AxisCase{widthAxes(scan, s, w, 14, 6), w, s.height,
                            [](float x) { return double(widthAt(x)); },
                            [s](float y) { return s.top - y; }}
                << "Breite"
                << "Anteil gleich" << 2000.0;
        }
    }
    void ticksAgreeWithReadout() {
        QFETCH(AxisCase, c);
        QFETCH(QString, xCaption);
        QFETCH(QString, yCaption);
        QFETCH(double, reaches);
        // The last label across must reach the row's value, so an axis that ends early fails even
        // if every tick it has is right.
        QVERIFY(valueOf(c.axes.x.ticks.back().label) >= reaches);
        QCOMPARE(QString::fromStdString(c.axes.x.caption), xCaption);
        QCOMPARE(QString::fromStdString(c.axes.y.caption), yCaption);
        QVERIFY(c.axes.x.ticks.size() >= 2);
        QVERIFY(c.axes.y.ticks.size() >= 2);
        auto check = [](const std::vector<AxisTick>& ticks, float extent,
                        const std::function<double(float)>& read) {
            for (const AxisTick& t : ticks) {
                const QString what = QString::fromStdString(t.label);
                // A tick may lie up to 1e-4 outside its extent, to allow for float rounding at the
                // ends. Its label, read back, must match the readout at its place to within 1e-3.
                QVERIFY2(t.at >= -1e-4f && t.at <= extent + 1e-4f, qPrintable(what));
                const double v = valueOf(t.label);
                QVERIFY2(!std::isnan(v), qPrintable(what));
                QVERIFY2(std::fabs(read(t.at) - v) < 1e-3, qPrintable(what));
            }
        };
        check(c.axes.x.ticks, c.width, c.readX);
        check(c.axes.y.ticks, c.height, c.readY);
        // Across, the values grow to the right.
        for (std::size_t i = 1; i < c.axes.x.ticks.size(); ++i)
            QVERIFY(c.axes.x.ticks[i].at > c.axes.x.ticks[i - 1].at);
    }
};

QTEST_MAIN(AxesTest)
#include "axes_test.moc"
