/*
 * Qt Test suite for Form1's three run-statistics views: run length, text temperature and change
 * distance. Each test builds a fresh Form1, puts a bit string into cells with stretch, then runs a
 * view's command so that the report covers the chosen window. It then checks the text from
 * text5(), the Anzeige tag, the draw operations Picture1 records in chart units, and the pointer
 * readout printed in Picture3. Data-driven slots pass View, Box and Trigger values through QFETCH,
 * so those types are declared as metatypes below.
 */
#include "support/sequences.h"
#include "window/chartcanvas.h"
#include "window/form1.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

#include <cmath>
#include <functional>
#include <utility>

using fixture::repeat;
using fixture::stretch;

namespace {

using Command = void (Form1::*)();

// A view of the run statistics: the command that shows it and the tag it leaves in Anzeige.
struct View {
    // Member-function pointer, invoked as (f.*command)(); each View used below sets it to one of
    // Form1's commands.
    Command command = nullptr;
    // Compared with f.Anzeige in reports(), and used to name the rows of
    // refreshThroughKennen_data.
    const char* tag = "";
};

// The three views fed to the data-driven tests, each paired with the Anzeige tag reports() expects
// its command to leave.
const View runsView{&Form1::Lauflänge, "lauf"};
const View temperatureView{&Form1::Texttemperatur, "temp"};
const View changesView{&Form1::Wechselabstand, "wech"};

// Writes the stretch, shows the view (run panel: both scroll bars reach 4000), moves the
// scroll bars to the stretch and chooses the view once more.
void showStretch(Form1& f, Command command, const std::string& bits, int start, int breite) {
    // Cells must hold the bits before the first command runs, or that command counts the old
    // sequence.
    f.cells = stretch(bits, start);
    (f.*command)();
    // Set only after the first command has raised both maxima to 4000; QScrollBar::setValue clamps
    // to the current range, so an earlier call could lose the value.
    f.HScroll1->setValue(start);
    f.HScroll2->setValue(breite);
    (f.*command)();
}

// One expected draw operation: its kind, two corners in chart units and its colour.
struct Box {
    ChartCanvas::Op::Kind kind;
    float x1, y1, x2, y2;
    QRgb colour;
};

// Checks the count first, so the indexed loop stays in range, then checks each operation in order;
// coordinates may differ by up to 1e-4 to absorb float rounding, and a failure prints the actual
// corners.
void compareOps(const ChartCanvas& canvas, const QList<Box>& want) {
    const auto& ops = canvas.operations();
    // The canvas returns a standard container while QList sizes are qsizetype; QCOMPARE needs both
    // sides of one type.
    QCOMPARE(static_cast<qsizetype>(ops.size()), want.size());
    for (qsizetype k = 0; k < want.size(); ++k) {
        const auto& op = ops[static_cast<std::size_t>(k)];
        const Box& w = want[k];
        QCOMPARE(op.kind, w.kind);
        QVERIFY2(std::abs(op.x1 - w.x1) < 1e-4f && std::abs(op.y1 - w.y1) < 1e-4f &&
                     std::abs(op.x2 - w.x2) < 1e-4f && std::abs(op.y2 - w.y2) < 1e-4f,
                 qPrintable(QString("op %1: (%2, %3, %4, %5)")
                                .arg(k)
                                .arg(op.x1)
                                .arg(op.y1)
                                .arg(op.x2)
                                .arg(op.y2)));
        QCOMPARE(op.colour, w.colour);
    }
}

// Grey marks the ones (or 1->0) bar of each pair and 0xFF8080 the zeros (or 0->1) bar, as
// readoutOverBars confirms by position.
constexpr QRgb grey = 0x808080;
constexpr auto Fill = ChartCanvas::Op::Fill;
constexpr auto Line = ChartCanvas::Op::Line;

} // namespace

// Needed for QTest::addColumn and QFETCH with these custom types.
Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(View)
using Trigger = std::function<void(Form1&)>;
// Registering the std::function alias lets lambdas travel as data-row values.
Q_DECLARE_METATYPE(Trigger)

class RunsTest : public QObject {
    Q_OBJECT

  private slots:
    void reports_data();
    void reports();
    void nothingClosedSinceStartUp();
    void topKeptWhenNothingCloses();
    void laufenLeavesFieldsForChanges();
    void runHistogram();
    void changeHistogram();
    void emptyHistogram();
    void temperatureChart();
    void equalCountsKeepOrderOnChart();
    void temperatureWithoutDefinedFit_data();
    void temperatureWithoutDefinedFit();
    void refreshThroughKennen_data();
    void refreshThroughKennen();
    void readoutOverBars_data();
    void readoutOverBars();
    void readoutGoesWithItsChart();
};

// Each row gives a view, the bits, the breite set on HScroll2 and the whole report as bytes, so
// CRLF line ends, spacing and umlauts must match exactly.
void RunsTest::reports_data() {
    QTest::addColumn<View>("view");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("breite");
    QTest::addColumn<QByteArray>("report");
    // Only runs that a change ends are counted: the final 11 stays open, leaving two closed runs
    // of length 2 for each symbol, hence 2-mal and the weight 4:4.
    QTest::newRow("runs 1100110011")
        << runsView << "1100110011" << 9
        << QByteArray("Die häufigste Lauflänge ist 2-mal die  1.\r\n"
                      "Sie tritt  2-mal auf.\r\n"
                      "Die höchste vorkommende Lauflänge beträgt  2\r\n"
                      "Das Gewicht beträgt 1:0 = 4: 4");
    // A 600-long run is counted as length 500, with an extra closing line noting runs over 500.
    QTest::newRow("runs with a closed run of 600")
        << runsView << QString::fromStdString(repeat("1", 600) + "0") << 600
        << QByteArray("Die häufigste Lauflänge ist 500-mal die  1.\r\n"
                      "Sie tritt  1-mal auf.\r\n"
                      "Die höchste vorkommende Lauflänge beträgt  500\r\n"
                      "Das Gewicht beträgt 1:0 = 500: 0\r\n"
                      "Es gibt Lauflängen über 500");
    QTest::newRow("changes 1100110011")
        << changesView << "1100110011" << 9
        << QByteArray("Der häufigste Wechselabstand ist 2 für 1->0.\r\n"
                      "Er tritt  1-mal auf.\r\n"
                      "Der größte vorkommende Wechselabstand ist  3\r\n"
                      "Es gibt  2 1->0- und  2 0->1-Wechsel");
    // The same stretch inverted gives the same numbers; only the name of the most frequent change
    // kind flips to 0->1.
    QTest::newRow("changes 0011001100 name 0->1")
        << changesView << "0011001100" << 9
        << QByteArray("Der häufigste Wechselabstand ist 2 für 0->1.\r\n"
                      "Er tritt  1-mal auf.\r\n"
                      "Der größte vorkommende Wechselabstand ist  3\r\n"
                      "Es gibt  2 1->0- und  2 0->1-Wechsel");
    QTest::newRow("changes 1, 300 zeros, 300 ones, 0")
        << changesView << QString::fromStdString("1" + repeat("0", 300) + repeat("1", 300) + "0")
        << 601
        << QByteArray("Der häufigste Wechselabstand ist 1 für 1->0.\r\n"
                      "Er tritt  1-mal auf.\r\n"
                      "Der größte vorkommende Wechselabstand ist  500\r\n"
                      "Es gibt  2 1->0- und  1 0->1-Wechsel\r\n"
                      "Es gibt Lauflängen über 500");
    // Closed runs here are 1,0,1,0,11,0: three runs of zeros of length 1, two of ones of length 1
    // and one of ones of length 2, so three ranks.
    QTest::newRow("temperature 10101101") << temperatureView << "10101101" << 7
                                          << QByteArray("Die Anzahl beträgt  3 .\r\n"
                                                        "Die Texttemperatur beträgt 1.72915");
    // An over-long run leaves two ranks, reports temperature 1 and adds the over-500 line.
    QTest::newRow("temperature with a run over 500")
        << temperatureView << QString::fromStdString("0" + repeat("1", 600) + "0") << 601
        << QByteArray("Die Anzahl beträgt  2 .\r\n"
                      "Die Texttemperatur beträgt 1\r\n"
                      "Es gibt Lauflängen über 500");
}

// Every row starts at 0, so the window covers exactly the first breite cells.
void RunsTest::reports() {
    QFETCH(View, view);
    QFETCH(QString, bits);
    QFETCH(int, breite);
    QFETCH(QByteArray, report);
    Form1 f;
    showStretch(f, view.command, bits.toStdString(), 0, breite);
    QVERIFY(f.Anzeige == view.tag);
    QCOMPARE(QByteArray::fromStdString(f.text5()), report);
}

void RunsTest::nothingClosedSinceStartUp() {
    // No count has closed a run since start-up: the first lines name length 0 and symbol 0
    // (for the changes, the kind text of column 0).
    Form1 f;
    // All ones over every cell means no change ever closes a run.
    f.cells = stretch(repeat("1", cellCount));
    f.Lauflänge();
    QCOMPARE(QByteArray::fromStdString(f.text5()),
             QByteArray("Die häufigste Lauflänge ist 0-mal die  0.\r\n"
                        "Sie tritt  0-mal auf.\r\n"
                        "Die höchste vorkommende Lauflänge beträgt  0\r\n"
                        "Das Gewicht beträgt 1:0 = 0: 0"));
    // Run on the same form right after Lauflänge, the changes view reports zeros as well.
    f.Wechselabstand();
    QCOMPARE(QByteArray::fromStdString(f.text5()),
             QByteArray("Der häufigste Wechselabstand ist 0 für 0->1.\r\n"
                        "Er tritt  0-mal auf.\r\n"
                        "Der größte vorkommende Wechselabstand ist  0\r\n"
                        "Es gibt  0 1->0- und  0 0->1-Wechsel"));
}

// After a stretch whose top is length 2 of symbol 1, a stretch of all zeros closes no run;
// topLength and topSymbol keep their old values while topCount falls to 0, and the report says so.
void RunsTest::topKeptWhenNothingCloses() {
    Form1 f;
    showStretch(f, &Form1::Lauflänge, "1100110011", 0, 9);
    f.cells = stretch(repeat("0", cellCount));
    f.Lauflänge();
    QCOMPARE(f.topLength, std::int16_t{2});
    QCOMPARE(f.topSymbol, std::int16_t{1});
    QCOMPARE(f.topCount, 0.0f);
    QVERIFY(QByteArray::fromStdString(f.text5()).startsWith(
        "Die häufigste Lauflänge ist 2-mal die  1.\r\nSie tritt  0-mal auf."));
}

void RunsTest::laufenLeavesFieldsForChanges() {
    Form1 f;
    showStretch(f, &Form1::Lauflänge, "1100110011", 0, 9);
    // Sentinel value: if laufen rewrote the table while Anzeige says "wech", the 42 would be lost.
    f.runTable[7][0] = 42;
    f.Anzeige = "wech";
    // Expected to leave the table, topCount and the run panel's setup (4000 maximum, label,
    // visible chart) as the run-length view set them.
    f.laufen();
    QCOMPARE(f.runTable[7][0], 42.0f);
    QCOMPARE(f.topCount, 2.0f);
    QCOMPARE(f.HScroll2->maximum(), 4000);
    QCOMPARE(f.Label2->text(), QStringLiteral("Ende ="));
    QVERIFY(!f.Picture1->isHidden());
}

// Scale 4 by 4 with the baseline at y 2; y grows downwards, so a bar of topCount 2 reaches y 0 and
// empty length-1 bars have zero height at the baseline.
void RunsTest::runHistogram() {
    Form1 f;
    showStretch(f, &Form1::Lauflänge, "1100110011", 0, 9);
    QCOMPARE(f.Picture1->scaleWidth(), 4.0f);
    QCOMPARE(f.Picture1->scaleHeight(), 4.0f);
    compareOps(*f.Picture1, {{Fill, 1.5f, 2, 1.9f, 2, grey},
                             {Fill, 1.9f, 2, 2.1f, 2, 0xFF8080},
                             {Fill, 2.5f, 0, 2.9f, 2, grey},
                             {Fill, 2.9f, 0, 3.1f, 2, 0xFF8080}});
}

// Distances 1 to 3 on a 5-wide scale; topCount 1 puts the baseline at y 1, and distance 1 draws
// zero-height bars.
void RunsTest::changeHistogram() {
    Form1 f;
    showStretch(f, &Form1::Wechselabstand, "1100110011", 0, 9);
    QCOMPARE(f.Picture1->scaleWidth(), 5.0f);
    QCOMPARE(f.Picture1->scaleHeight(), 3.0f);
    compareOps(*f.Picture1, {{Fill, 1.5f, 1, 1.9f, 1, grey},
                             {Fill, 1.9f, 1, 2.1f, 1, 0xFF8080},
                             {Fill, 2.5f, 0, 2.9f, 1, grey},
                             {Fill, 2.9f, 0, 3.1f, 1, 0xFF8080},
                             {Fill, 3.5f, 0, 3.9f, 1, grey},
                             {Fill, 3.9f, 0, 4.1f, 1, 0xFF8080}});
}

// With no closed run both histograms keep the minimal 2 by 2 scale and draw nothing.
void RunsTest::emptyHistogram() {
    for (Command command : {&Form1::Lauflänge, &Form1::Wechselabstand}) {
        Form1 f;
        showStretch(f, command, "1111", 0, 3);
        QCOMPARE(f.Picture1->scaleWidth(), 2.0f);
        QCOMPARE(f.Picture1->scaleHeight(), 2.0f);
        QVERIFY(f.Picture1->operations().empty());
    }
}

void RunsTest::temperatureChart() {
    Form1 f;
    showStretch(f, &Form1::Texttemperatur, "10101101", 0, 7);
    // The tallest bar is ln 3 for the three zero runs of length 1; the bar tops sit at that height
    // plus 0.5, and the scale height adds 0.5 more.
    const float top = 1.5986123f; // ln 3 + 0.5
    QCOMPARE(f.Picture1->scaleWidth(), 4.0f);
    // Each rank r draws a bar from x r-0.5 to r, reaching up to ln(count) + 0.1 above the baseline
    // at top; the fitted line runs from x 0.75 to the last rank plus 0.75.
    QVERIFY(std::abs(f.Picture1->scaleHeight() - 2.0986123f) < 1e-5f);
    // Rank 1 counts zeros (light red), ranks 2 and 3 ones (black); the fitted line in magenta.
    compareOps(*f.Picture1, {{Fill, 0.5f, top - 1.0986123f - 0.1f, 1, top, 0xFF8080},
                             {Fill, 1.5f, top - 0.6931472f - 0.1f, 2, top, 0x000000},
                             {Fill, 2.5f, top - 0.1f, 3, top, 0x000000},
                             {Line, 0.75f, 0.3520530f, 2.75f, 1.4506654f, 0xFF00FF}});
    QCOMPARE(f.runTable[2][0], 0.0f); // the command leaves the count as it found it
    // Longest closed run in 10101101 is the 11.
    QCOMPARE(f.maxLength, std::int16_t{2});
}

void RunsTest::equalCountsKeepOrderOnChart() {
    Form1 f;
    // Closed runs are 1,0,1,0,11 (the final 0 is open): ones and zeros of length 1 both count 2, a
    // tie.
    showStretch(f, &Form1::Texttemperatur, "1010110", 0, 6);
    const auto& ops = f.Picture1->operations();
    QCOMPARE(ops.size(), std::size_t{4});
    QCOMPARE(ops[0].colour, QRgb{0x000000}); // ones of length 1
    QCOMPARE(ops[1].colour, QRgb{0xFF8080}); // zeros of length 1, same count
    QCOMPARE(ops[2].colour, QRgb{0x000000}); // the one run of ones of length 2
    // Equal counts give equal bar tops.
    QCOMPARE(ops[0].y1, ops[1].y1);
    QVERIFY(QByteArray::fromStdString(f.text5()).startsWith("Die Anzahl beträgt  3 .\r\n"));
}

// Stretches where the plain fit has no answer: no closed run, every rank used, one rank.
void RunsTest::temperatureWithoutDefinedFit_data() {
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("breite");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<QList<Box>>("ops");
    QTest::addColumn<QByteArray>("report");
    // Without a closed run the scale falls to 1 by 1, nothing is drawn and the temperature reads
    // 1.
    QTest::newRow("no run closes")
        << "1111" << 0 << 3 << 1.0f << 1.0f << QList<Box>{}
        << QByteArray("Die Anzahl beträgt  0 .\r\nDie Texttemperatur beträgt 1");
    // A start past the end of the window also leaves nothing to count.
    QTest::newRow("start beyond breite")
        << "1010101" << 5 << 3 << 1.0f << 1.0f << QList<Box>{}
        << QByteArray("Die Anzahl beträgt  0 .\r\nDie Texttemperatur beträgt 1");
    // Runs 1 and 0 each count once, so every log count is 0: both bars sit at top 0.5 and the
    // fitted line is flat at 0.4.
    QTest::newRow("every entry counts, all 1")
        << "101" << 0 << 2 << 3.0f << 1.0f
        << QList<Box>{{Fill, 0.5f, 0.4f, 1, 0.5f, 0},
                      {Fill, 1.5f, 0.4f, 2, 0.5f, 0xFF8080},
                      {Line, 0.75f, 0.4f, 1.75f, 0.4f, 0xFF00FF}}
        << QByteArray("Die Anzahl beträgt  2 .\r\n"
                      "Die Texttemperatur beträgt 1");
    // (1,1) 2, (1,0) 2, (2,1) 1, (2,0) 1: N is all four; slope -0.4 ln 2.
    const float top = 1.1931472f;
    QTest::newRow("every entry counts, falling")
        << "101011001" << 0 << 8 << 5.0f << 1.6931472f
        << QList<Box>{{Fill, 0.5f, top - 0.6931472f - 0.1f, 1, top, 0},
                      {Fill, 1.5f, top - 0.6931472f - 0.1f, 2, top, 0xFF8080},
                      {Fill, 2.5f, top - 0.1f, 3, top, 0},
                      {Fill, 3.5f, top - 0.1f, 4, top, 0xFF8080},
                      {Line, 0.75f, 0.3306853f, 3.75f, 1.1624619f, 0xFF00FF}}
        << QByteArray("Die Anzahl beträgt  4 .\r\nDie Texttemperatur beträgt 1.318392");
    // Only the run 11 closes, so the one bar is drawn and the line collapses to a point.
    QTest::newRow("one rank") << "110" << 0 << 2 << 2.0f << 1.0f
                              << QList<Box>{{Fill, 0.5f, 0.4f, 1, 0.5f, 0},
                                            {Line, 0.75f, 0.4f, 0.75f, 0.4f, 0xFF00FF}}
                              << QByteArray("Die Anzahl beträgt  1 .\r\n"
                                            "Die Texttemperatur beträgt 1");
}

void RunsTest::temperatureWithoutDefinedFit() {
    QFETCH(QString, bits);
    QFETCH(int, start);
    QFETCH(int, breite);
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(QList<Box>, ops);
    QFETCH(QByteArray, report);
    Form1 f;
    // For the row whose start lies past breite, the window is first set up from 0, and only then
    // is HScroll1 moved beyond the end before the command runs again.
    showStretch(f, &Form1::Texttemperatur, bits.toStdString(), start > breite ? 0 : start, breite);
    if (start > breite) {
        f.HScroll1->setValue(start);
        f.Texttemperatur();
    }
    QCOMPARE(f.Picture1->scaleWidth(), width);
    QVERIFY(std::abs(f.Picture1->scaleHeight() - height) < 1e-5f);
    compareOps(*f.Picture1, ops);
    QCOMPARE(QByteArray::fromStdString(f.text5()), report);
}

// A refresh is the same as choosing the view again, with the new start, end or sequence.
void RunsTest::refreshThroughKennen_data() {
    QTest::addColumn<View>("view");
    QTest::addColumn<Trigger>("trigger");
    // HScroll1 sets the start, HScroll2 the breite, and HScroll5 the threshold that draws a new
    // sequence.
    const std::pair<const char*, Trigger> triggers[] = {
        {"start", [](Form1& f) { f.HScroll1->setValue(100); }},
        {"breite", [](Form1& f) { f.HScroll2->setValue(3000); }},
        // The threshold draws a new sequence.
        {"sequence", [](Form1& f) { f.HScroll5->setValue(30); }},
    };
    for (const View& view : {runsView, temperatureView, changesView})
        for (const auto& [name, trigger] : triggers)
            QTest::newRow(qPrintable(QString("%1 after %2").arg(view.tag, name)))
                << view << trigger;
}

void RunsTest::refreshThroughKennen() {
    QFETCH(View, view);
    QFETCH(Trigger, trigger);
    const Command command = view.command;
    Form1 f;
    (f.*command)();
    // A wide window before the trigger, so the start of 100 still falls inside it.
    f.HScroll2->setValue(1000);
    const std::string before = f.text5();
    const auto opsBefore = f.Picture1->operations().size();
    trigger(f);
    const std::string after = f.text5();
    // Guards against a trigger that changes nothing, which would let the later comparison pass
    // without testing a refresh.
    QVERIFY(after != before || f.Picture1->operations().size() != opsBefore);
    // A copy, not a reference, since choosing the view again replaces the operations.
    const auto ops = f.Picture1->operations();
    const float w = f.Picture1->scaleWidth(), h = f.Picture1->scaleHeight();
    (f.*command)();
    QCOMPARE(f.text5(), after);
    QCOMPARE(f.Picture1->scaleWidth(), w);
    QCOMPARE(f.Picture1->scaleHeight(), h);
    QCOMPARE(f.Picture1->operations().size(), ops.size());
    for (std::size_t k = 0; k < ops.size(); ++k) {
        QCOMPARE(f.Picture1->operations()[k].y1, ops[k].y1);
        QCOMPARE(f.Picture1->operations()[k].x2, ops[k].x2);
    }
}

// Pointer positions are in chart units; a reading gives length and count separated by a colon.
void RunsTest::readoutOverBars_data() {
    QTest::addColumn<View>("view");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QString>("reading");
    // 1100110011: two runs of each symbol of length 2, none of length 1 (topCount 2).
    QTest::newRow("ones bar of length 2, at its top") << runsView << 2.7f << 0.1f << " 2  :  2 ";
    QTest::newRow("zeros bar of length 2") << runsView << 3.0f << 0.1f << " 2  :  2 ";
    // At y 2.05, just below the baseline at y 2, the reading gives length 1 with count 0.
    QTest::newRow("empty length 1 at the baseline") << runsView << 1.7f << 2.05f << " 1  :  0 ";
    // Distances 2 and 3 once each (topCount 1).
    QTest::newRow("1->0 distance 3") << changesView << 3.6f << 0.05f << " 3  :  1 ";
    QTest::newRow("0->1 distance 2") << changesView << 3.05f << 0.5f << " 2  :  1 ";
}

void RunsTest::readoutOverBars() {
    QFETCH(View, view);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(QString, reading);
    Form1 f;
    showStretch(f, view.command, "1100110011", 0, 9);
    // Called directly with chart coordinates, bypassing pixel mapping.
    f.Picture1_MouseMove(x, y);
    QCOMPARE(f.Picture3->printedText(), reading);
}

// The readout speaks of the chart on show: a refresh of the same view keeps it, another view's
// chart clears it until the pointer moves again.
void RunsTest::readoutGoesWithItsChart() {
    Form1 f;
    showStretch(f, &Form1::Lauflänge, "1100110011", 0, 9);
    f.Picture1_MouseMove(2.7f, 0.1f);
    const QString reading = f.Picture3->printedText();
    QVERIFY(!reading.isEmpty());
    // Moves breite from 9 to 8, which refreshes the run view; the reading stays.
    f.HScroll2->setValue(8);
    QCOMPARE(f.Picture3->printedText(), reading);
    // Another view's chart clears the readout until the pointer moves over it.
    f.Wechselabstand();
    QCOMPARE(f.Picture3->printedText(), QString());
    f.Picture1_MouseMove(3.6f, 0.05f);
    QVERIFY(!f.Picture3->printedText().isEmpty());
    // Autokorrelation clears the readout as well.
    f.Autokorrelation();
    QCOMPARE(f.Picture3->printedText(), QString());
}

// Generates main for this suite; the moc include below is needed because the Q_OBJECT class lives
// in this .cpp file.
QTEST_MAIN(RunsTest)
#include "runs_test.moc"
