#include "core/colours.h"
#include "support/sequences.h"
#include "support/window.h"
#include "views/words.h"
#include "window/chartcanvas.h"
#include "window/form1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

using fixture::choose;
using fixture::stretch;

namespace {

// The controls only the word view shows.
const QStringList wordRow = {"Label8", "Text8", "HScroll6", "Check3"};

QStringList shownOf(const Form1& f, const QStringList& names) {
    QStringList shown;
    for (const QString& n : names)
        if (!f.findChild<QWidget*>(n)->isHidden()) shown << n;
    return shown;
}

int count(const ChartCanvas& canvas, ChartCanvas::Op::Kind kind, QRgb colour) {
    int n = 0;
    for (const ChartCanvas::Op& op : canvas.operations())
        n += op.kind == kind && op.colour == colour;
    return n;
}

using Step = std::function<void(Form1&)>;

} // namespace

Q_DECLARE_METATYPE(Step)

class WordsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Its item in Analyse opens the run panel's "Start =" and "Ende =" with the word row; the
    // switch is off and the word length 4 at start.
    void panel() {
        Form1 f;
        const auto* item = f.menu.Anlalyse->findChild<QAction*>(QStringLiteral("Worthäufigkeit"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("W&orthäufigkeit"));
        // Behind the switch of the comparison, Bild still last.
        const QList<QAction*> items = f.menu.Anlalyse->actions();
        QCOMPARE(items.indexOf(item), items.indexOf(f.menu.Zufallsvergleich) + 1);
        QVERIFY(items.indexOf(f.menu.Bild) > items.indexOf(item));
        QCOMPARE(items.indexOf(f.menu.Bild), items.size() - 1);
        QCOMPARE(shownOf(f, wordRow), QStringList());
        choose(f, QStringLiteral("Worthäufigkeit"));
        QVERIFY(f.Anzeige == "wort");
        QCOMPARE(shownOf(f, wordRow), wordRow);
        QCOMPARE(shownOf(f, {"Label1", "HScroll1", "Label2", "HScroll2", "Picture1", "Picture3",
                             "Text5", "zeigstr", "Label3", "HScroll3"}),
                 QStringList({"Label1", "HScroll1", "Label2", "HScroll2", "Picture1", "Picture3",
                              "Text5"}));
        QCOMPARE(f.Label2->text(), QStringLiteral("Ende ="));
        QCOMPARE(f.Label8->text(), QStringLiteral("Wortlänge ="));
        QCOMPARE(f.HScroll6->minimum(), 1);
        QCOMPARE(f.HScroll6->maximum(), 8);
        QCOMPARE(f.HScroll6->value(), 4);
        QCOMPARE(f.Text8->text(), QStringLiteral(" 4"));
        QCOMPARE(f.HScroll6->accessibleName(), QStringLiteral("Wortlänge ="));
        QVERIFY(!f.Check3->isChecked());
        QCOMPARE(f.Check3->text(), QStringLiteral("Ü&berlappend"));
    }

    // Every other panel hides the row again.
    void otherPanelsHideTheRow_data() {
        QTest::addColumn<Step>("step");
        QTest::newRow("Struktur") << Step([](Form1& f) { choose(f, QStringLiteral("Struktur")); });
        QTest::newRow("Lauflänge")
            << Step([](Form1& f) { choose(f, QStringLiteral("Lauflänge")); });
        QTest::newRow("Autokorrelation")
            << Step([](Form1& f) { choose(f, QStringLiteral("Autokorrelation")); });
        QTest::newRow("Bild") << Step([](Form1& f) { choose(f, QStringLiteral("Bild")); });
        QTest::newRow("Muster") << Step([](Form1& f) { choose(f, QStringLiteral("Muster")); });
        QTest::newRow("Breite suchen")
            << Step([](Form1& f) { choose(f, QStringLiteral("Breite_suchen")); });
        QTest::newRow("typed input") << Step([](Form1& f) { choose(f, QStringLiteral("bit")); });
    }
    void otherPanelsHideTheRow() {
        QFETCH(Step, step);
        Form1 f;
        choose(f, QStringLiteral("Worthäufigkeit"));
        step(f);
        QCOMPARE(shownOf(f, wordRow), QStringList());
    }

    // The report is the kernel's for the stretch, the word length and the switch; each of the
    // three controls counts afresh at once.
    void controlsCountAfresh() {
        Form1 f;
        f.cells = fixture::randomCells(7, 0.3);
        choose(f, QStringLiteral("Worthäufigkeit"));
        f.HScroll1->setValue(100);
        f.HScroll2->setValue(2100);
        auto report = [&](int bits, bool overlapping) {
            return wordReport(countWords(f.cells, 100, 2100, bits, overlapping));
        };
        QCOMPARE(f.text5(), report(4, false));
        f.HScroll6->setValue(8);
        QCOMPARE(f.wortlänge, std::int16_t{8});
        QCOMPARE(f.Text8->text(), QStringLiteral(" 8"));
        QCOMPARE(f.text5(), report(8, false));
        f.Check3->setChecked(true);
        QVERIFY(f.überlappend);
        QCOMPARE(f.text5(), report(8, true));
        QVERIFY(f.text5().find("überlappend") != std::string::npos);
        f.HScroll6->setValue(1);
        QCOMPARE(f.text5(), report(1, true));
        // A new sequence refreshes the view with the settings as they are.
        f.cells = fixture::randomCells(8, 0.7);
        f.kennen();
        QCOMPARE(f.text5(), report(1, true));
    }

    // From the picture view with "Breite =" above 4000, the run panel brings "Ende =" back to
    // 4000; the refresh that starts already counts the words, and the command counts again.
    void narrowedEndRefreshesTheWords() {
        Form1 f;
        choose(f, QStringLiteral("Bild"));
        f.HScroll2->setValue(4096);
        choose(f, QStringLiteral("Worthäufigkeit"));
        QCOMPARE(f.breite, std::int16_t{4000});
        QCOMPARE(f.text5(), wordReport(countWords(f.cells, f.start, 4000, 4, false)));
    }

    // One grey bar per word; with the comparison on a blue mark over each and the line of p
    // (or why there is none) at the end of the report. The readout names the word under the
    // pointer and its count.
    void chartReadoutAndChance() {
        Form1 f;
        f.cells = stretch("0110011001100110", 0);
        choose(f, QStringLiteral("Worthäufigkeit"));
        f.HScroll2->setValue(15);
        QCOMPARE(count(*f.Picture1, ChartCanvas::Op::Fill, 0x808080), 16);
        QCOMPARE(f.Picture1->scaleWidth(), 16.0f);
        f.Picture1_MouseMove(6.5f, 1.0f);
        QCOMPARE(f.Picture3->printedText(), QStringLiteral("0110 : 4"));
        f.Picture1_MouseMove(9.2f, 1.0f);
        QCOMPARE(f.Picture3->printedText(), QStringLiteral("1001 : 0"));

        choose(f, QStringLiteral("Zufallsvergleich"));
        QCOMPARE(count(*f.Picture1, ChartCanvas::Op::Line, colour::chance), 16);
        const QString last = QString::fromStdString(f.text5()).section(QStringLiteral("\r\n"), -1);
        QVERIFY2(last.startsWith(QStringLiteral("Zufallsvergleich: p =")), qPrintable(last));
        QVERIFY(f.reportP.has_value());
        f.HScroll6->setValue(1);
        QCOMPARE(QString::fromStdString(f.text5()).section(QStringLiteral("\r\n"), -1),
                 QStringLiteral("Zufallsvergleich: Wörter aus einem Bit zählen nur Einsen und "
                                "Nullen, es gibt nichts zu vergleichen."));
        QVERIFY(!f.reportP.has_value());
    }
};

QTEST_MAIN(WordsWindowTest)
#include "words_test.moc"
