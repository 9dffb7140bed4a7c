/*
 * Tests of Form1's autocorrelation view and pattern search through the operations drawn on
 * Picture1, the progress text printed on Picture2 and the report in text5. Each test sets the
 * cells, often to one code with a single cell changed, or sets muster, then runs Autokorrelation
 * or Muster and compares the drawing operations and the report line by line. Picture2's onPrint
 * hook records each progress text while a run lasts and is cleared right after it. Ops are indexed
 * on the layout the view draws: marks first, then one point or tick per index or position.
 */
#include "support/sequences.h"
#include "window/chartcanvas.h"
#include "window/form1.h"

#include <QScrollBar>
#include <QtTest>

#include <string>

using fixture::crlf;
using fixture::filled;

Q_DECLARE_METATYPE(std::string)

namespace {

// Puts the correlation view up with this window, the way the user does with the scroll bars.
void showWindow(Form1& f, int start, int breite) {
    // The view is brought up first so that the scroll bars are set on the correlation view.
    f.Autokorrelation();
    f.HScroll1->setValue(start);
    f.HScroll2->setValue(breite);
}

} // namespace

class CorrelationTest : public QObject {
    Q_OBJECT

  private slots:
    void lagRangesAndProgress_data();
    void lagRangesAndProgress();
    void oneSymbolOnlyAtFullWidth();
    void reportAndMarks();

    void defaultPattern();
    void singleCodeSequence_data();
    void singleCodeSequence();
    void searchProgressEveryPosition();
    void patternWithoutFixedCharacter_data();
    void patternWithoutFixedCharacter();
};

// ---- autocorrelation ----

void CorrelationTest::lagRangesAndProgress_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<float>("halfWidth");
    QTest::addColumn<QStringList>("progress");
    // halfWidth is breite / 2 rounded down, and lags run from -halfWidth to breite - halfWidth: 10
    // gives -5..5 and 23 gives -11..12.
    QTest::newRow("breite 10: lags -5..5, only 0 is a tenth") << 10 << 5.0f << QStringList{" 0 "};
    QTest::newRow("breite 23: lags -11..12") << 23 << 11.0f << QStringList{"-10 ", " 0 ", " 10 "};
    QStringList full;
    for (int lag = -2000; lag <= 2000; lag += 10)
        full << QString::number(lag).prepend(lag < 0 ? "" : " ") + " ";
    QTest::newRow("breite 4000: lags -2000..2000") << 4000 << 2000.0f << full;
}

void CorrelationTest::lagRangesAndProgress() {
    QFETCH(int, breite);
    QFETCH(float, halfWidth);
    QFETCH(QStringList, progress);
    Form1 f;
    showWindow(f, 0, breite);
    QStringList seen;
    // The hook catches each progress print of this second run only.
    f.Picture2->onPrint = [&seen](const ChartCanvas& box) { seen << box.printedText(); };
    f.Autokorrelation();
    f.Picture2->onPrint = nullptr;

    QCOMPARE(f.breite, std::int16_t(breite));
    QCOMPARE(f.halfWidth, halfWidth);
    QCOMPARE(seen, progress);
    QVERIFY(f.Picture2->isHidden());
    // One horizontal unit per index; the breite + 1 indices span 0 .. breite.
    QCOMPARE(f.Picture1->scaleWidth(), float(breite + 1));
    QCOMPARE(f.Picture1->scaleHeight(), 1.0f);

    // Four marks, the first point, then one line per further index, centred in its unit.
    const auto& ops = f.Picture1->operations();
    // With breite 10 that is 4 marks, the point at index 0, then 10 lines up to index 10 at x
    // 10.5.
    QCOMPARE(int(ops.size()), 4 + 1 + breite);
    QCOMPARE(ops[4].kind, ChartCanvas::Op::Point);
    QCOMPARE(ops[4].x1, 0.5f);
    QCOMPARE(ops.back().x2, float(breite) + 0.5f);
    for (int i = 5; i < int(ops.size()); ++i) QCOMPARE(ops[i].colour, QRgb(0x808080));
}

void CorrelationTest::oneSymbolOnlyAtFullWidth() {
    Form1 f;
    f.cells = filled(codeOne);
    showWindow(f, 0, 4000);
    // Every count is 4001; best at the first index, worst never moves from 4000.
    QCOMPARE(f.text5(), crlf({"Die extremen Korrelationswerte betragen", " 1 :  .999750062484379",
                              "zu Ihnen gehören die Abstände ", "-2000 : -2000"}));
    const auto& ops = f.Picture1->operations();
    QCOMPARE(ops[0].x1, 0.5f);
    QCOMPARE(ops[1].x1, 0.5f);
    // The chart's y is 1 minus the count over the window size, so a count of 4001 of 4001 lies on
    // the top edge, 0.
    QCOMPARE(ops[2].y1, 0.0f);
    QCOMPARE(ops[3].y1, float(1 - 4000.0 / 4001));
}

void CorrelationTest::reportAndMarks() {
    // One codeZero at cell 5 in a window of 24: lag 0 keeps 24, lags -11..5 lose two cells,
    // lags 6..12 one. Ties go to the lowest index: best 23 at lag 6, worst 22 at lag -11.
    Form1 f;
    f.cells = filled(codeOne);
    f.cells[5] = codeZero;
    f.Autokorrelation();
    // 23 is the default, a window of 24 cells.
    QCOMPARE(f.breite, std::int16_t(23));
    QVERIFY(f.Anzeige == "auto");
    QCOMPARE(f.text5(), crlf({"Die extremen Korrelationswerte betragen",
                              " .958333333333333 :  .916666666666667",
                              "zu Ihnen gehören die Abstände ", " 6 : -11"}));

    const auto& ops = f.Picture1->operations();
    auto line = [](float x1, float y1, float x2, float y2, QRgb c) {
        return std::tuple{ChartCanvas::Op::Line, x1, y1, x2, y2, c};
    };
    auto got = [&](int i) {
        const auto& o = ops[std::size_t(i)];
        return std::tuple{o.kind, o.x1, o.y1, o.x2, o.y2, o.colour};
    };
    // Index is lag + 11, so the best lag 6 is index 17 and is marked at x 17.5, and the worst lag
    // -11 at 0.5.
    QCOMPARE(got(0), line(17.5f, 0, 17.5f, 1, 0xFF8080));
    QCOMPARE(got(1), line(0.5f, 0, 0.5f, 1, 0xFF8080));
    // Green lines at the best and worst counts: y is 1 - 23/24 and 1 - 22/24, the report's
    // .958333333333333 and .916666666666667.
    QCOMPARE(got(2), line(0, float(1 - 23.0 / 24), 24, float(1 - 23.0 / 24), 0x00C000));
    QCOMPARE(got(3), line(0, float(1 - 22.0 / 24), 24, float(1 - 22.0 / 24), 0x00C000));
    QCOMPARE(ops[4].y1, float(1 - 22.0 / 24));     // index 0, lag -11
    QCOMPARE(ops[15].y2, float(1 - 24.0 / 24));    // index 11, lag 0
    QCOMPARE(ops.back().y2, float(1 - 23.0 / 24)); // index 23, lag 12
}

// ---- pattern search ----

void CorrelationTest::defaultPattern() {
    // Position 100 agrees fully: "1" on cells 101 and 111 (codeZero), "0" on 102 and 110.
    Form1 f;
    f.cells = filled(codeOne);
    f.cells[101] = codeZero;
    f.cells[111] = codeZero;
    // The default pattern "10*******01" has four fixed characters; a "1" agrees with codeZero and
    // a "0" with codeOne.
    f.Muster();
    QVERIFY(f.Anzeige == "must");
    QCOMPARE(f.inputMode, Form1::InputMode::pattern);
    // The baseline is drawn at y 4, the count of fixed characters, and the chart is 8 high.
    QCOMPARE(f.topCount, 4.5f);
    QCOMPARE(f.Picture1->scaleWidth(), 4000.0f);
    QCOMPARE(f.Picture1->scaleHeight(), 8.0f);
    const auto& ops = f.Picture1->operations();
    QCOMPARE(int(ops.size()), 1 + 4000);
    QCOMPARE(ops[0].y1, 4.0f);
    QCOMPARE(ops[0].x2, 4000.0f);
    QCOMPARE(ops[0].colour, QRgb(0xFF8080));
    // Ticks 0.4 high around n - score, in the drawing colour.
    const auto& full = ops[100];
    QCOMPARE(full.x1, 99.5f);
    QCOMPARE(full.y1, float(0 - 0.2));
    QCOMPARE(full.y2, float(0 + 0.2));
    QCOMPARE(full.colour, QRgb(0x808080));
    // At 91 the "0" meets codeZero and the "1" of character 10 meets codeOne, a sum of -2, so 4 -
    // (-2) = 6.
    QCOMPARE(ops[91].y1, float(6 - 0.2)); // position 91: "0" of character 10 on cell 101
    QCOMPARE(ops[90].y1, float(2 - 0.2)); // position 90: "1" of character 11 on cell 101
    // Only positions 90, 91, 99, 100, 101, 109, 110 leave the balance of the background.
    QCOMPARE(f.text5(), crlf({"Muster = 10*******01", "Korrelation = 1 :  1",
                              "Korrelation = -1 :  0", "Korrelation = 0 :  3993"}));
}

void CorrelationTest::singleCodeSequence_data() {
    QTest::addColumn<std::string>("pattern");
    QTest::addColumn<std::string>("report");
    QTest::newRow("0 meets codeOne everywhere")
        << std::string("0")
        << crlf({"Muster = 0", "Korrelation = 1 :  4000", "Korrelation = -1 :  0",
                 "Korrelation = 0 :  0"});
    QTest::newRow("1 meets codeOne nowhere")
        << std::string("1")
        << crlf({"Muster = 1", "Korrelation = 1 :  0", "Korrelation = -1 :  4000",
                 "Korrelation = 0 :  0"});
    // "1" disagrees with codeOne and "0" agrees, so every position sums to 0 and counts as
    // balanced.
    QTest::newRow("pattern text shown as stored")
        << std::string("1*0")
        << crlf({"Muster = 1*0", "Korrelation = 1 :  0", "Korrelation = -1 :  0",
                 "Korrelation = 0 :  4000"});
}

void CorrelationTest::singleCodeSequence() {
    QFETCH(std::string, pattern);
    QFETCH(std::string, report);
    Form1 f;
    f.cells = filled(codeOne);
    f.muster = pattern;
    f.Muster();
    QCOMPARE(f.text5(), report);
}

void CorrelationTest::searchProgressEveryPosition() {
    Form1 f;
    QStringList seen;
    f.Picture2->onPrint = [&seen](const ChartCanvas& box) { seen << box.printedText(); };
    f.Muster();
    f.Picture2->onPrint = nullptr;
    // One progress print for each of the 4000 positions, numbered from 1.
    QCOMPARE(seen.size(), 4000);
    for (int s = 1; s <= 4000; ++s) QCOMPARE(seen[s - 1], QStringLiteral(" %1 ").arg(s));
    QVERIFY(f.Picture2->isHidden());
}

void CorrelationTest::patternWithoutFixedCharacter_data() {
    QTest::addColumn<std::string>("pattern");
    QTest::newRow("empty") << std::string();
    QTest::newRow("wildcards only") << std::string("***");
}

void CorrelationTest::patternWithoutFixedCharacter() {
    // Nothing is compared: a chart two units high with every tick on the zero line in the
    // middle, and every position reported as balanced.
    QFETCH(std::string, pattern);
    Form1 f;
    f.muster = pattern;
    f.Muster();
    // With no fixed character the chart is 2 high, with its baseline at 1 and every tick centred
    // on it.
    QCOMPARE(f.topCount, 1.5f);
    QCOMPARE(f.Picture1->scaleHeight(), 2.0f);
    const auto& ops = f.Picture1->operations();
    QCOMPARE(int(ops.size()), 1 + 4000);
    QCOMPARE(ops[0].y1, 1.0f);
    QCOMPARE(ops[4000].y1, float(1 - 0.2));
    QCOMPARE(f.text5(), crlf({("Muster = " + pattern).c_str(), "Korrelation = 1 :  0",
                              "Korrelation = -1 :  0", "Korrelation = 0 :  4000"}));
}

QTEST_MAIN(CorrelationTest)
#include "correlation_test.moc"
