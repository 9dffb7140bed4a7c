#include "core/colours.h"
#include "window/chartcanvas.h"
#include "window/form1.h"

#include "support/window.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <random>
#include <string>

namespace {

using Command = void (Form1::*)();

Command commandOf(const QString& view) {
    if (view == "lauf") return &Form1::Lauflänge;
    if (view == "temp") return &Form1::Texttemperatur;
    if (view == "wech") return &Form1::Wechselabstand;
    if (view == "auto") return &Form1::Autokorrelation;
    if (view == "brei") return &Form1::Breite_suchen;
    return &Form1::Muster;
}

// The view as the user brings it up: its menu item, then the scroll bars (the pattern view
// has none, the width view only "Start =").
void show(Form1& f, const QString& view, int start, int breite) {
    const Command command = commandOf(view);
    (f.*command)();
    if (view == "must") return;
    f.HScroll1->setValue(start);
    if (view == "brei") {
        (f.*command)();
        return;
    }
    f.HScroll2->setValue(breite);
    (f.*command)();
}

std::string lastLine(const std::string& report) {
    const auto at = report.rfind("\r\n");
    return at == std::string::npos ? report : report.substr(at + 2);
}

bool sameOps(const ChartCanvas& a, const ChartCanvas& b, qsizetype count) {
    for (qsizetype k = 0; k < count; ++k) {
        const auto& x = a.operations()[static_cast<std::size_t>(k)];
        const auto& y = b.operations()[static_cast<std::size_t>(k)];
        if (x.kind != y.kind || x.x1 != y.x1 || x.y1 != y.y1 || x.x2 != y.x2 || x.y2 != y.y2 ||
            x.colour != y.colour || x.text != y.text || x.scaleWidth != y.scaleWidth ||
            x.scaleHeight != y.scaleHeight)
            return false;
    }
    return true;
}

} // namespace

class ChanceWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // The item after the chart views of the Analyse menu, off at start, with an access key of
    // its own there.
    void menuItem() {
        Form1 f;
        QAction* item = f.menu.Zufallsvergleich;
        QVERIFY(item);
        QCOMPARE(item->objectName(), QString("Zufallsvergleich"));
        QCOMPARE(item->text(), QString("&Zufallsvergleich"));
        const QList<QAction*> items = f.menu.Anlalyse->actions();
        QCOMPARE(items.indexOf(item), items.indexOf(f.menu.Autokorrelation) + 1);
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
        QVERIFY(!f.zufallsvergleich);
        QSet<QChar> keys;
        for (QAction* a : f.menu.Anlalyse->actions()) {
            const qsizetype amp = a->text().indexOf('&');
            QVERIFY(amp >= 0);
            const QChar key = a->text().at(amp + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(a->text()));
            keys.insert(key);
        }
        QCOMPARE(f.windowTitle(), QString("Strukton"));
    }

    // Switched on, every chart view keeps its own report and chart and adds one line and a
    // drawing in the comparison's colour; switched off again, it is as if it had never been on.
    void comparison_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("breite");
        QTest::newRow("run lengths") << "lauf" << 0 << 2000;
        QTest::newRow("text temperature") << "temp" << 100 << 3000;
        QTest::newRow("change distances") << "wech" << 0 << 4000;
        QTest::newRow("autocorrelation") << "auto" << 0 << 300;
        QTest::newRow("autocorrelation, whole ring") << "auto" << 0 << 4000;
        QTest::newRow("pattern search") << "must" << 0 << 0;
        QTest::newRow("width view") << "brei" << 0 << 0;
        QTest::newRow("width view from 3000") << "brei" << 3000 << 0;
    }
    void comparison() {
        QFETCH(QString, view);
        QFETCH(int, start);
        QFETCH(int, breite);
        Form1 plain, compared;
        compared.menu.Zufallsvergleich->trigger();
        QVERIFY(compared.zufallsvergleich);
        QVERIFY(compared.menu.Zufallsvergleich->isChecked());
        show(plain, view, start, breite);
        show(compared, view, start, breite);

        const std::string report = plain.text5();
        QVERIFY(report.find("Zufallsvergleich") == std::string::npos);
        const std::string withLine = compared.text5();
        QVERIFY(withLine.starts_with(report + "\r\n"));
        const std::string line = withLine.substr(report.size() + 2);
        QVERIFY2(line == "Zufallsvergleich: p < .0001" ||
                     (line.starts_with("Zufallsvergleich: p = ") && line.size() > 22),
                 line.c_str());

        const auto& own = plain.Picture1->operations();
        const auto& all = compared.Picture1->operations();
        QVERIFY(all.size() > own.size());
        QVERIFY(sameOps(*plain.Picture1, *compared.Picture1, static_cast<qsizetype>(own.size())));
        for (std::size_t k = own.size(); k < all.size(); ++k) {
            QCOMPARE(all[k].kind, ChartCanvas::Op::Line);
            QCOMPARE(all[k].colour, QRgb(colour::chance));
        }

        // Off again: the refresh (or, for the pattern, a new search) shows the plain view.
        compared.menu.Zufallsvergleich->trigger();
        QVERIFY(!compared.menu.Zufallsvergleich->isChecked());
        if (view == "must") compared.Muster();
        QCOMPARE(compared.text5(), report);
        QCOMPARE(compared.Picture1->operations().size(), own.size());
        QVERIFY(sameOps(*plain.Picture1, *compared.Picture1, static_cast<qsizetype>(own.size())));
    }

    // The run-length histogram gets one mark over each of its bars.
    void marksOverBars() {
        Form1 f;
        f.Zufallsvergleich();
        show(f, "lauf", 0, 4000);
        const auto& ops = f.Picture1->operations();
        std::size_t bars = 0, marks = 0;
        for (const auto& op : ops) {
            bars += op.kind == ChartCanvas::Op::Fill;
            marks += op.kind == ChartCanvas::Op::Line;
        }
        QCOMPARE(bars, static_cast<std::size_t>(2 * f.maxLength));
        QCOMPARE(marks, bars);
        // Each mark spans its bar and stands within the chart.
        for (std::size_t k = 0; k < bars; ++k) {
            const auto& bar = ops[k];
            const auto& mark = ops[bars + k];
            QCOMPARE(mark.x1, bar.x1);
            QCOMPARE(mark.x2, bar.x2);
            QCOMPARE(mark.y1, mark.y2);
            QVERIFY(mark.y1 >= 0 && mark.y1 <= f.topCount);
        }
    }

    // The width chart gets the expected share over its green line of chance, and a band
    // above and below it that runs without a gap from the first width to the last, within
    // the chart.
    void widthBand() {
        Form1 plain, f;
        f.Zufallsvergleich();
        show(plain, "brei", 0, 0);
        show(f, "brei", 0, 0);
        const auto& ops = f.Picture1->operations();
        const std::size_t own = plain.Picture1->operations().size();
        const auto green = std::find_if(ops.begin(), ops.end(), [](const ChartCanvas::Op& op) {
            return op.colour == QRgb(colour::green);
        });
        QVERIFY(green != ops.end());
        const ChartCanvas::Op& expected = ops[own];
        QCOMPARE(expected.y1, green->y1);
        QCOMPARE(expected.y2, green->y1);
        const float height = f.Picture1->scaleHeight();
        float x = expected.x1;
        bool above = true;
        for (std::size_t k = own + 1; k < ops.size(); ++k) {
            const auto& op = ops[k];
            QVERIFY(op.y1 >= 0 && op.y1 <= height && op.y2 >= 0 && op.y2 <= height);
            if (op.x1 != x) { // the second side starts again from the left
                QCOMPARE(x, expected.x2);
                QCOMPARE(op.x1, expected.x1);
                above = false;
            }
            QVERIFY(above ? op.y1 < expected.y1 : op.y1 > expected.y1);
            x = op.x2;
        }
        QVERIFY(!above);
        QCOMPARE(x, expected.x2);
    }

    // The Arecibo message: its runs over the whole sequence, its autocorrelation over a window
    // of 1000 and its lines in the width view are far from chance; over 200 the largest
    // deviation of the autocorrelation does not reach it.
    void arecibo_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("breite");
        QTest::addColumn<bool>("farFromChance");
        QTest::newRow("run lengths, Ende = 4000") << "lauf" << 4000 << true;
        QTest::newRow("autocorrelation, Weite = 1000") << "auto" << 1000 << true;
        QTest::newRow("autocorrelation, Weite = 200") << "auto" << 200 << false;
        QTest::newRow("width view, Start = 0") << "brei" << 0 << true;
    }
    void arecibo() {
        QFETCH(QString, view);
        QFETCH(int, breite);
        QFETCH(bool, farFromChance);
        Form1 f;
        f.Zufallsvergleich();
        show(f, view, 0, breite);
        const std::string line = lastLine(f.text5());
        if (farFromChance)
            QCOMPARE(line, std::string("Zufallsvergleich: p < .0001"));
        else
            QVERIFY2(line.starts_with("Zufallsvergleich: p = "), line.c_str());
    }

    // Typed input of 1000 random bits fills the 4001 cells by repeating them: that the copies
    // agree is the program's doing, not structure. Every view compares the block once and
    // says so in a line before p; the random source repeats nothing and gets no such line.
    void repeatedInput_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("breite");
        QTest::newRow("run lengths, 0 .. 4000") << "lauf" << 0 << 4000;
        QTest::newRow("change distances, 0 .. 4000") << "wech" << 0 << 4000;
        QTest::newRow("text temperature, 0 .. 4000") << "temp" << 0 << 4000;
        QTest::newRow("autocorrelation, Weite = 4000") << "auto" << 0 << 4000;
        QTest::newRow("autocorrelation, Weite = 2000 from 500") << "auto" << 500 << 2000;
        QTest::newRow("pattern search") << "must" << 0 << 0;
    }
    void repeatedInput() {
        QFETCH(QString, view);
        QFETCH(int, start);
        QFETCH(int, breite);
        std::mt19937 gen(1000);
        std::string bits;
        for (int k = 0; k < 1000; ++k) bits += gen() % 2 ? '1' : '0';
        Form1 f;
        fixture::choose(f, QStringLiteral("bit"));
        f.setText5(bits);
        f.Label6_Click();
        f.Zufallsvergleich();
        show(f, view, start, breite);
        const std::string report = f.text5();
        const std::string block =
            "\r\nDie Folge wiederholt 1000 Zeichen; verglichen werden nur diese.\r\n";
        QVERIFY2(report.find(block) != std::string::npos, report.c_str());
        const std::string line = lastLine(report);
        QVERIFY2(line.starts_with("Zufallsvergleich: p = "), line.c_str());
        QVERIFY2(std::stod(line.substr(22)) >= 0.001, line.c_str());

        Form1 random;
        random.Zufall();
        random.Zufallsvergleich();
        show(random, view, start, breite);
        QVERIFY(random.text5().find("wiederholt") == std::string::npos);
    }

    // Where nothing can be compared the last line says so in words, in place of p = 1.
    void nothingToCompare() {
        Form1 f;
        f.Zufallsvergleich();
        f.muster = "*1*";
        f.Muster();
        QCOMPARE(
            lastLine(f.text5()),
            std::string("Zufallsvergleich: Ein einzelnes festes Zeichen passt so oft, wie sein "
                        "Symbol vorkommt; es gibt nichts zu vergleichen."));
        show(f, "lauf", 100, 100);
        QCOMPARE(lastLine(f.text5()),
                 std::string("Zufallsvergleich: Kein Lauf ist abgeschlossen, es gibt nichts zu "
                             "vergleichen."));
    }

    // The switch refreshes the view on show through kennen; the raster has no chart and
    // nothing to compare.
    void switchRefreshes() {
        Form1 f;
        const std::string raster = f.zeigstrText();
        const std::size_t drawn = f.Picture1->operations().size();
        f.menu.Zufallsvergleich->trigger();
        QCOMPARE(f.zeigstrText(), raster);
        QCOMPARE(f.Picture1->operations().size(), drawn);
        f.menu.Zufallsvergleich->trigger();

        f.Lauflänge();
        const std::string report = f.text5();
        f.menu.Zufallsvergleich->trigger();
        QVERIFY(f.text5().starts_with(report + "\r\nZufallsvergleich: p ="));
        f.menu.Zufallsvergleich->trigger();
        QCOMPARE(f.text5(), report);
    }
};

QTEST_MAIN(ChanceWindowTest)
#include "chance_test.moc"
