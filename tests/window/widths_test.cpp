#include "core/colours.h"
#include "core/numtext.h"
#include "sources/typed.h"
#include "support/window.h"
#include "support/xbm.h"
#include "views/raster.h"
#include "views/widths.h"
#include "window/chartcanvas.h"
#include "window/clicklabel.h"
#include "window/dialogs.h"
#include "window/form1.h"
#include "window/picturebox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <random>

namespace {

void choose(Form1& f, const char* command) {
    auto* action = f.findChild<QAction*>(QString::fromUtf8(command));
    QVERIFY2(action, command);
    action->trigger();
}

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find("\r\n"));
}

// Types into the input box and takes it over, as the user does.
void type(Form1& f, const char* mode, const std::string& text) {
    choose(f, mode);
    f.setText5(text);
    f.Label6_Click();
}

// A click with the left button at x in the chart's user units, half way down.
void clickChart(Form1& f, float x) {
    const QPoint at(static_cast<int>(x / f.Picture1->scaleWidth() * f.Picture1->width()),
                    f.Picture1->height() / 2);
    QTest::mouseClick(f.Picture1, Qt::LeftButton, {}, at);
}

// What a change of the sequence or of "Start =" does to the window.
using Change = std::function<void(Form1&)>;

const std::string sentence =
    "Die Botschaft von Arecibo zeigt ein Bild aus 73 Zeilen zu 23 Zeichen.";

} // namespace

Q_DECLARE_METATYPE(Change)

class WidthsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void menuOpensTheView();
    void chartOfTheArecibo();
    void refreshes_data();
    void refreshes();
    void loadRefreshes();
    void clickChoosesWidth_data();
    void clickChoosesWidth();
    void clickRebuildsAnOldRaster();
    void clickBeyondTheRaster();
    void readout();
    void scansTheImportedFile();
};

void WidthsWindowTest::menuOpensTheView() {
    Form1 f;
    const QList<QAction*> items = f.menu.Suche->actions();
    QCOMPARE(items.last(), f.menu.Breite_suchen);
    QCOMPARE(items.last()->text(), QStringLiteral("&Breite suchen"));
    QVERIFY(f.Anzeige == "stru");

    choose(f, "Breite_suchen");
    QVERIFY(f.Anzeige == "brei");
    QCOMPARE(firstLine(f.text5()), std::string("Die auffälligste Breite ist 23."));
    // Only "Start =", over the chart's whole width; the scan covers every width itself.
    for (QWidget* w :
         std::vector<QWidget*>{f.Label1, f.Text1, f.HScroll1, f.Text5, f.Picture1, f.Picture3})
        QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
    for (QWidget* w :
         std::vector<QWidget*>{f.zeigstr, f.Label2, f.Text2, f.HScroll2, f.Label3, f.Text3,
                               f.HScroll3, f.Label4, f.Text4, f.HScroll4, f.Label6})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QCOMPARE(f.HScroll1->maximum(), 4000);
    QCOMPARE(widthTwips(f.HScroll1), 8600);
    QCOMPARE(f.breite, std::int16_t{23});
}

// The curve over the widths, chance as a green line, the suggestion marked in magenta. A
// share lies as far below chance on the chart as it is lower, and all of it is on the chart.
void WidthsWindowTest::chartOfTheArecibo() {
    Form1 f;
    f.Breite_suchen();
    // Widths 2 .. 500: those that leave eight lines of the 4001 cells.
    QCOMPARE(f.widthScan.lastWidth(), 500);
    QCOMPARE(f.Picture1->scaleWidth(), widthChartWidth(f.widthScan));
    const float height = f.Picture1->scaleHeight();
    const std::vector<int> agree = widthAgreementsLiteral(f.cells, 0);
    int ones = 0;
    for (auto c : f.cells) ones += c == codeOne;
    const double p = ones / 4001.0;
    const double chance = p * p + (1 - p) * (1 - p);

    float mark = -1, line = -1, first = -1, last = -1;
    int curve = 0;
    for (const ChartCanvas::Op& op : f.Picture1->operations()) {
        if (op.kind == ChartCanvas::Op::Line && op.colour == colour::magenta) {
            QCOMPARE(op.x1, widthChartX(23));
            QCOMPARE(op.x2, widthChartX(23));
            QCOMPARE(std::abs(op.y2 - op.y1), height);
            mark = op.x1;
        } else if (op.kind == ChartCanvas::Op::Line && op.colour == colour::green) {
            QCOMPARE(op.x2, widthChartWidth(f.widthScan));
            line = op.y1;
        } else if (op.kind == ChartCanvas::Op::Point) {
            QCOMPARE(op.x1, widthChartX(2));
            first = op.y1;
        } else if (op.kind == ChartCanvas::Op::Line) {
            QVERIFY(op.x2 > op.x1);
            QVERIFY(op.y2 > 0 && op.y2 < height);
            last = op.y2;
            ++curve;
            if (curve == widestWidth - narrowestWidth) QCOMPARE(op.x2, widthChartX(widestWidth));
        }
    }
    QVERIFY(mark >= 0 && line >= 0 && first >= 0);
    QCOMPARE(curve, 500 - narrowestWidth);
    QCOMPARE(first - line, static_cast<float>(chance - agree[2] / 3999.0));
    int agree500 = 0;
    for (int k = 0; k + 500 <= lastCell; ++k)
        agree500 +=
            f.cells[static_cast<std::size_t>(k)] == f.cells[static_cast<std::size_t>(k + 500)];
    QCOMPARE(last - line, static_cast<float>(chance - agree500 / 3501.0));
}

// Whatever changes the sequence or "Start =" refreshes the view, as with the other views.
void WidthsWindowTest::refreshes_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("contains");
    QTest::newRow("Start = 1000") << Change([](Form1& f) { f.HScroll1->setValue(1000); })
                                  << "Die auffälligste Breite ist 23."
                                  << " von 2978 Zellen";
    QTest::newRow("Start = 3998") << Change([](Form1& f) { f.HScroll1->setValue(3998); })
                                  << "Keine Breite fällt auf."
                                  << "Ab Zelle 3998";
    QTest::newRow("typed text") << Change([](Form1& f) { type(f, "Texte", sentence); })
                                << "Die auffälligste Breite ist 7."
                                << "Dort gleichen";
    // Characters of 8 bits agree by the place of a bit in its byte, which is no line width.
    QTest::newRow("typed characters")
        << Change([](Form1& f) { type(f, "A_zeichen", sentence); }) << "Keine Breite fällt auf."
        << "Benachbarte Bits hängen zusammen, in Gruppen zu 8";
    QTest::newRow("typed ones") << Change([](Form1& f) { type(f, "bit", "1"); })
                                << "Keine Breite fällt auf."
                                << "Alle Zellen ab 0 sind gleich";
    QTest::newRow("random") << Change([](Form1& f) { f.Zufall(); }) << "Keine Breite fällt auf."
                            << "zufällig wären es";
    QTest::newRow("random, then Arecibo") << Change([](Form1& f) {
        f.Zufall();
        f.Aerocibo();
    }) << "Die auffälligste Breite ist 23."
                                          << "Dort gleichen";
}

void WidthsWindowTest::refreshes() {
    QFETCH(Change, change);
    QFETCH(QString, first);
    QFETCH(QString, contains);
    Form1 f;
    f.Breite_suchen();
    change(f);
    QVERIFY(f.Anzeige == "brei");
    QVERIFY(!f.Picture1->isHidden());
    QVERIFY(f.HScroll2->isHidden());
    const std::string report = f.text5();
    QCOMPARE(QString::fromStdString(firstLine(report)), first);
    QVERIFY2(QString::fromStdString(report).contains(contains), report.c_str());
}

// A data file loaded in the width view: the view follows the loaded sequence.
void WidthsWindowTest::loadRefreshes() {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("block.stk"));
    {
        Form1 writer;
        extendPeriodically(writer.cells, 61);
        fixture::script(writer).dialog->answers.push_back(name);
        writer.Daten();
    }
    Form1 f;
    f.Breite_suchen();
    QCOMPARE(firstLine(f.text5()), std::string("Die auffälligste Breite ist 23."));
    fixture::script(f).dialog->answers.push_back(name);
    f.Laden();
    QVERIFY(f.Anzeige == "brei");
    QCOMPARE(firstLine(f.text5()), std::string("Die auffälligste Breite ist 61."));
    // One multiple in the range is named as one.
    QVERIFY2(QString::fromStdString(f.text5()).contains(
                 QStringLiteral("\r\nAuch das Vielfache 122 fällt auf.")),
             f.text5().c_str());
}

// A click chooses a width and opens the raster at it, from the width view (a suggested
// width near the pointer wins) and from the autocorrelation (|lag| from 2 to 150).
void WidthsWindowTest::clickChoosesWidth_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<float>("x");
    QTest::addColumn<int>("expected"); // 0: the click changes nothing
    QTest::newRow("the first mark") << "brei" << widthChartX(23) << 23;
    QTest::newRow("beside the first mark") << "brei" << widthChartX(25) << 23;
    QTest::newRow("far from any mark") << "brei" << widthChartX(40) << 40;
    QTest::newRow("a small width") << "brei" << widthChartX(5) << 5;
    // Autocorrelation at "Weite =" 60: lag i - 30 at x = i + 0.5.
    QTest::newRow("lag -23") << "auto" << 7.5f << 23;
    QTest::newRow("lag 7, below the Weite minimum") << "auto" << 37.5f << 7;
    QTest::newRow("lag 1") << "auto" << 31.5f << 0;
    QTest::newRow("run lengths") << "lauf" << 23.5f << 0;
}

void WidthsWindowTest::clickChoosesWidth() {
    QFETCH(QString, view);
    QFETCH(float, x);
    QFETCH(int, expected);
    Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    if (view == "brei") {
        choose(f, "Breite_suchen");
    } else if (view == "auto") {
        choose(f, "Autokorrelation");
        f.HScroll2->setValue(60);
    } else {
        choose(f, "Lauflänge");
    }
    const Tag before = f.Anzeige;
    const std::int16_t breite = f.breite;
    clickChart(f, x);
    if (expected == 0) {
        QVERIFY(f.Anzeige == before);
        QCOMPARE(f.breite, breite);
        return;
    }
    QVERIFY(f.Anzeige == "stru");
    QVERIFY(!f.zeigstr->isHidden());
    QVERIFY(f.Picture1->isHidden());
    QCOMPARE(f.breite, static_cast<std::int16_t>(expected));
    QCOMPARE(f.HScroll2->value(), expected);
    QCOMPARE(f.Text2->text().trimmed(), QString::number(expected));
    QCOMPARE(f.zeigstrText(), rasterText(f.cells, f.start, f.breite));
}

// A width wider than the raster's 150 opens the picture view at that width.
void WidthsWindowTest::clickBeyondTheRaster() {
    Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    choose(f, "Breite_suchen");
    clickChart(f, widthChartX(300));
    QVERIFY(f.Anzeige == "bild");
    // A pixel spans a few widths on the logarithmic part of the axis.
    QVERIFY2(std::abs(f.breite - 300) <= 5, qPrintable(QString::number(f.breite)));
    QCOMPARE(f.Picture4->layout().width, static_cast<int>(f.breite));
    QVERIFY(f.zeigstr->isHidden());
}

// "Breite =" already at the chosen width: the raster is still built from today's sequence.
void WidthsWindowTest::clickRebuildsAnOldRaster() {
    Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    choose(f, "Breite_suchen");
    f.Zufall(); // the raster of the Arecibo message stays behind in the hidden box
    QVERIFY(f.zeigstrText() != rasterText(f.cells, 0, 23));
    clickChart(f, widthChartX(23));
    QCOMPARE(f.breite, std::int16_t{23});
    QCOMPARE(f.zeigstrText(), rasterText(f.cells, 0, 23));
}

// The width under the pointer and the share of cells there that equal the one above; a
// width with fewer than two lines from "Start =" on has no share.
void WidthsWindowTest::readout() {
    Form1 f;
    f.Breite_suchen();
    const std::vector<int> agree = widthAgreementsLiteral(f.cells, 0);
    f.Picture1_MouseMove(widthChartX(23) + 0.3f, 0.9f);
    QCOMPARE(f.Picture3->printedText().toStdString(),
             " 23  : " + numText(static_cast<float>(agree[23] / 3978.0)) + " ");
    f.Picture1_MouseMove(-1.f, 0.1f);
    QCOMPARE(f.Picture3->printedText().toStdString(),
             " 2  : " + numText(static_cast<float>(agree[2] / 3999.0)) + " ");

    // Beyond the raster's widths, on the logarithmic part of the axis.
    int agree300 = 0;
    for (int k = 0; k + 300 <= lastCell; ++k)
        agree300 +=
            f.cells[static_cast<std::size_t>(k)] == f.cells[static_cast<std::size_t>(k + 300)];
    f.Picture1_MouseMove(widthChartX(300), 0.5f);
    QCOMPARE(f.Picture3->printedText().toStdString(),
             " 300  : " + numText(static_cast<float>(agree300 / 3701.0)) + " ");
    f.Picture1_MouseMove(widthChartX(1000), 0.5f); // not scanned in 4001 cells
    QCOMPARE(f.Picture3->printedText().toStdString(), std::string(" 1000 "));

    f.HScroll1->setValue(3900); // 101 cells: two lines up to width 50
    f.Picture1_MouseMove(widthChartX(100), 0.5f);
    QCOMPARE(f.Picture3->printedText().toStdString(), numText(100) + " ");
}

// An imported file longer than the cells is scanned itself from the cells' place on: the
// knot picture's rows of 216 bits, far wider than 4001 cells could show eight times, are
// found, and the report says how much of the file was scanned.
void WidthsWindowTest::scansTheImportedFile() {
    const XbmPicture knot =
        readXbm(QFINDTESTDATA("../support/pictures/escherknot.xbm").toStdString());
    QCOMPARE(knot.paddedWidth(), 216);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("knot.bin"));
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(knot.bytes.data()),
                   static_cast<qint64>(knot.bytes.size()));
    }
    Form1 f;
    const auto s = fixture::script(f);
    s.start->answers.push_back(0);
    f.importFile(name);
    choose(f, "Breite_suchen");
    const QString report = QString::fromStdString(f.text5());
    QVERIFY2(report.startsWith(QStringLiteral("Die auffälligste Breite ist 216.")),
             qPrintable(report));
    QVERIFY2(
        report.contains(QStringLiteral(" in %1 Zeichen der Datei ab Zeichen 0.").arg(knot.bits())),
        qPrintable(report));
    // Without the file the 4001 cells alone hold too few lines of 216 to name it.
    f.importSource.reset();
    f.Breite_suchen();
    QVERIFY(!QString::fromStdString(f.text5()).startsWith(
        QStringLiteral("Die auffälligste Breite ist 216.")));
}

QTEST_MAIN(WidthsWindowTest)
#include "widths_test.moc"
