// The window made larger than its first size: the view's box and the report box take the
// room, the chart gets axes, the readout names its numbers and still agrees with the chart
// and a click; back at the first size everything stands where it always has.
#include "core/tag.h"
#include "support/window.h"
#include "views/autocorrelation.h"
#include "views/axes.h"
#include "views/pattern.h"
#include "views/runs.h"
#include "views/temperature.h"
#include "views/widths.h"
#include "window/chartcanvas.h"
#include "window/chartframe.h"
#include "window/dialogs.h"
#include "window/form1.h"
#include "window/picturebox.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>

using fixture::choose;
using fixture::script;
using fixture::writeAll;

namespace {

const QSize large(1260, 980);

// The window's outer size at which its client area has its first size.
void toSize(Form1& f, QSize client) {
    const QSize frame = f.size() - f.centralWidget()->size();
    f.resize(client + frame);
}

bool sizedAt(Form1& f, QSize client) {
    return QTest::qWaitFor([&] { return f.centralWidget()->size() == client; });
}

// The numbers a readout names, in order: "80", "-23", ".7805407", "78,1", "24 417".
QList<double> numbersIn(const QString& text) {
    QList<double> out;
    static const QRegularExpression number(R"(-?(\d+( \d{3})*(,\d+)?|\d*\.\d+))");
    for (auto it = number.globalMatch(text); it.hasNext();) {
        QString n = it.next().captured(0);
        n.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
        out << n.toDouble();
    }
    return out;
}

// The pixel of a place in the chart's user units, as far as the box reaches.
QPoint pixelOf(const ChartCanvas& c, float x, float y) {
    return {static_cast<int>(x * static_cast<float>(c.width()) / c.scaleWidth()),
            static_cast<int>(y * static_cast<float>(c.height()) / c.scaleHeight())};
}

// The pointer moved onto the chart at p, as the mouse would.
QString readoutAt(Form1& f, QPoint p) {
    f.Picture3->clear();
    QMouseEvent move(QEvent::MouseMove, QPointF(p), f.Picture1->mapToGlobal(QPointF(p)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.Picture1, &move);
    return f.Picture3->printedText();
}

double firstNumber(const QString& text) {
    const QList<double> n = numbersIn(text);
    return n.isEmpty() ? std::nan("") : n.first();
}

// Every line of the report box stands whole in it: none wider than the box, none below it.
void reportWhole(const Form1& f) {
    const QPlainTextEdit* t = f.Text5;
    const QFontMetrics fm(t->font());
    const QStringList lines = t->toPlainText().split(QLatin1Char('\n'));
    const QRect room = t->viewport()->contentsRect();
    for (const QString& line : lines)
        QVERIFY2(fm.horizontalAdvance(line) + 2 * t->document()->documentMargin() <= room.width(),
                 qPrintable(line));
    QVERIFY2(lines.size() * fm.lineSpacing() + 2 * t->document()->documentMargin() <= room.height(),
             qPrintable(QString::number(lines.size())));
}

// A place in a chart where the readout names `x` first, and a click chooses `click` (0: none).
struct Probe {
    float x = 0, y = 0;
    double named = 0;
    int click = 0;
    bool bar = false; // a bar of the chart lies under the place
};

} // namespace

using ProbeAt = std::function<Probe(const Form1&)>;

class GrowTest : public QObject {
    Q_OBJECT

  private slots:
    // At the first size nothing has moved; larger, the boxes grow also when a panel sets
    // their sizes again; back at the first size every box is in its first place.
    void firstSizeAndBack() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QSize first = f.centralWidget()->minimumSize();
        QCOMPARE(f.centralWidget()->size(), first);
        QVERIFY(!f.grown());
        QVERIFY(f.Achsen->isHidden());
        const auto places = [&] {
            QList<QRect> all;
            for (const QWidget* w :
                 f.centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                all << w->geometry();
            return all;
        };
        const QList<QRect> before = places();

        toSize(f, large);
        QVERIFY(sizedAt(f, large));
        QVERIFY(f.grown());
        const QSize more = large - first;
        QCOMPARE(f.zeigstr->size(), QSize(187, 687) + more);
        f.Lauflänge();
        QVERIFY(f.Picture1->width() > 577 && f.Picture1->height() > 393);
        QVERIFY(f.Achsen->isVisible());
        QCOMPARE(f.HScroll1->width(), 573 + more.width());
        QCOMPARE(f.Text5->geometry().bottom(), f.centralWidget()->height() - 8);
        f.Struktur();
        QCOMPARE(f.HScroll1->width(), 145); // the raster's bars stay in the left column
        QVERIFY(f.Achsen->isHidden());
        f.Bild();
        QVERIFY(f.Picture4->width() > 577 && f.Picture4->height() > 393);

        toSize(f, first);
        QVERIFY(sizedAt(f, first));
        QVERIFY(!f.grown());
        f.Struktur();
        QCOMPARE(places(), before);
    }

    // Larger, every view's report stands whole in the report box, and the picture's zoom
    // follows the larger box.
    void reportsWhole_data() {
        QTest::addColumn<QString>("command");
        for (const char* c : {"Lauflänge", "Texttemperatur", "Wechselabstand", "Autokorrelation",
                              "Muster", "Breite_suchen", "Bild"})
            QTest::newRow(c) << QString::fromUtf8(c);
    }
    void reportsWhole() {
        QFETCH(QString, command);
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.Bild();
        const int firstZoom = f.Zoom1->value();
        toSize(f, large);
        QVERIFY(sizedAt(f, large));
        QVERIFY(f.Zoom1->value() > firstZoom);
        f.Zufallsvergleich(); // the longest reports end with the comparison's line
        choose(f, command);
        reportWhole(f);
    }

    // At both sizes: the readout names what lies under the pointer, a click chooses the
    // width the readout names, and an axis's tick stands where the readout names its value.
    void readoutAndClickAtTwoSizes_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("grown");
        QTest::addColumn<ProbeAt>("probe");
        QTest::addColumn<QString>("names"); // what the grown readout calls its numbers
        const std::pair<const char*, std::pair<ProbeAt, const char*>> views[] = {
            {"Lauflänge",
             {[](const Form1& f) {
                  const HistogramGeometry g = histogramGeometry(f.maxLength, f.topCount);
                  const int col = f.topSymbol == 1 ? 1 : 0;
                  const int l = f.topLength;
                  return Probe{(g.left(l, col) + g.right(l, col)) / 2, g.base - f.topCount / 2,
                               double(l), 0, true};
              },
              "Länge · Anzahl"}},
            {"Wechselabstand",
             {[](const Form1& f) {
                  const HistogramGeometry g = histogramGeometry(f.maxLength, f.topCount);
                  return Probe{(g.left(3, 1) + g.right(3, 1)) / 2, 1, 3, 0};
              },
              "Abstand · Anzahl"}},
            {"Texttemperatur",
             {[](const Form1&) {
                  return Probe{0.75f, 0.5f, 1, 0};
              },
              "Rang"}},
            {"Autokorrelation",
             {[](const Form1& f) {
                  // The last lag, which chooses a width other than the one shown.
                  const AutoGeometry g{f.breite + 1, static_cast<int>(f.halfWidth)};
                  const int lag = g.cells - 1 - g.half;
                  return Probe{g.x(g.cells - 1), 0.5f, double(lag), lag};
              },
              "Verschiebung · gleich"}},
            {"Muster",
             {[](const Form1& f) {
                  const PatternGeometry g = PatternGeometry::fromReadoutTop(f.topCount);
                  return Probe{g.x(1000), g.y(0), 1001, 0};
              },
              "Symbol · Punktzahl"}},
            {"Breite_suchen",
             {[](const Form1&) {
                  return Probe{widthChartX(46), 0.01f, 46, 46};
              },
              "Breite · gleich"}},
        };
        for (const auto& [command, p] : views)
            for (const bool grown : {false, true})
                QTest::newRow(qPrintable(
                    QString::fromUtf8(command) +
                    (grown ? QStringLiteral(", larger") : QStringLiteral(", first size"))))
                    << QString::fromUtf8(command) << grown << p.first
                    << QString::fromUtf8(p.second);
    }
    void readoutAndClickAtTwoSizes() {
        QFETCH(QString, command);
        QFETCH(bool, grown);
        QFETCH(ProbeAt, probe);
        QFETCH(QString, names);
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        if (grown) {
            toSize(f, large);
            QVERIFY(sizedAt(f, large));
        }
        choose(f, command);
        QCOMPARE(f.Achsen->isVisible(), grown);
        const Probe p = probe(f);
        const QPoint at = pixelOf(*f.Picture1, p.x, p.y);
        const QString text = readoutAt(f, at);
        const QList<double> numbers = numbersIn(text);
        QVERIFY2(!numbers.isEmpty(), qPrintable(text));
        // Exactly, where a pixel is narrower than a unit of the chart; within the pixel's
        // units where it is wider (the pattern's 4000 places).
        const double perPixel = std::floor(f.Picture1->scaleWidth() / f.Picture1->width());
        QVERIFY2(std::fabs(numbers.first() - p.named) <= perPixel, qPrintable(text));
        if (p.bar) QVERIFY(f.Picture1->image().pixel(at) != QColor(Qt::white).rgb());
        // Larger, the readout names its numbers and shows them whole.
        for (const QString& name : names.split(QStringLiteral(" · ")))
            QCOMPARE(text.contains(name), grown);
        const QFontMetrics fm(f.Picture3->font());
        if (grown) QVERIFY2(fm.horizontalAdvance(text) <= f.Picture3->width(), qPrintable(text));

        // The axis across has a tick for every value under it within a pixel.
        if (grown) {
            const std::optional<ChartAxes> axes = f.chartAxes(8, 6);
            QVERIFY(axes);
            for (const AxisTick& t : axes->x.ticks) {
                const QPoint tick = pixelOf(*f.Picture1, t.at, p.y);
                const double read = firstNumber(readoutAt(f, tick));
                const double shown = firstNumber(QString::fromStdString(t.label));
                // As close as one pixel further reads.
                const double next = firstNumber(readoutAt(f, tick + QPoint(1, 0)));
                QVERIFY2(
                    std::fabs(read - shown) <= std::max(1.0, std::fabs(next - read)),
                    qPrintable(QString::fromStdString(t.label) + " / " + QString::number(read)));
            }
        }

        if (p.click != 0) {
            f.HScroll1->setValue(0);
            QTest::mouseClick(f.Picture1, Qt::LeftButton, {}, at);
            QVERIFY(f.Anzeige == viewTag::raster);
            QCOMPARE(int(f.breite), p.click);
        }
    }

    // Bild at both sizes: the cell under the pointer is named, and a click makes it the start.
    void pictureAtTwoSizes_data() {
        QTest::addColumn<bool>("grown");
        QTest::addColumn<QString>("named");
        QTest::newRow("first size") << false << "Z 4 S 6 Nr. 84";
        QTest::newRow("larger") << true << "Zeile 4 · Spalte 6 · Zeichen 84";
    }
    void pictureAtTwoSizes() {
        QFETCH(bool, grown);
        QFETCH(QString, named);
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        if (grown) {
            toSize(f, large);
            QVERIFY(sizedAt(f, large));
        }
        f.Bild();
        f.HScroll1->setValue(10);
        f.Zoom1->setValue(grown ? 9 : 4);
        const PictureBox& box = *f.Picture4;
        const int z = box.layout().zoom;
        const QPoint at(5 * z + z / 2, 3 * z + z / 2); // line 3, column 5 from 0
        QMouseEvent move(QEvent::MouseMove, QPointF(at), box.viewport()->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &move);
        QCOMPARE(f.Picture3->printedText(), named);
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f.start, std::int16_t{84});
    }

    // Larger, the PNG of a chart holds the chart as kept, inside its axes.
    void pngHoldsTheAxes() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.Lauflänge();
        QCOMPARE(f.shownPicture(), f.Picture1->image());
        toSize(f, large);
        QVERIFY(sizedAt(f, large));
        f.Lauflänge();
        const QImage shown = f.shownPicture();
        const QImage chart = f.Picture1->image();
        QCOMPARE(shown.size(), f.Achsen->size());
        const QPoint offset = f.Picture1->pos() - f.Achsen->pos();
        QCOMPARE(shown.copy(QRect(offset, chart.size())), chart);
        // The margin holds the axes: dark pixels left of and below the chart.
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < offset.x(); ++x) dark += qGray(shown.pixel(x, y)) < 64;
        QVERIFY(dark > 50);
    }

    void titleNamesTheFile() {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("LICENSE"));
        writeAll(name, QByteArray(3000, 'a'));
        Form1 f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Strukton"));
        auto s = script(f);
        s.dialog->answers = {name};
        s.start->answers = {0};
        f.Importieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("LICENSE – Strukton"));
        f.Zufall();
        QCOMPARE(f.windowTitle(), QStringLiteral("Strukton"));
    }

    // Bild's readout at the first size names a symbol far into a file without cutting it.
    void pictureReadoutWhole() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.Bild();
        const QRect first = f.Picture3->geometry();
        const QString longest = QStringLiteral("Z 40000000000 S 4096 Nr. 80000000000");
        f.Picture3->clear();
        f.showReadout(longest.toStdString());
        const QFontMetrics fm(f.Picture3->font());
        const auto lines = f.Picture3->operations();
        for (const ChartCanvas::Op& op : lines)
            QVERIFY2(fm.horizontalAdvance(op.text) <= f.Picture3->width(), qPrintable(op.text));
        QCOMPARE(f.Picture3->printedText().remove(QLatin1Char(' ')), QString(longest).remove(' '));
        QVERIFY(!f.Picture3->geometry().intersects(f.Text5->geometry()));
        QVERIFY(!f.Picture3->geometry().intersects(f.Picture4->geometry()));
        // A short one is back in the first place.
        f.Picture3->clear();
        f.showReadout("Z 4 S 6 Nr. 84");
        QCOMPARE(f.Picture3->geometry(), first);
    }

    // Gehe zu: every line of the dialog is whole, also the reason that appears while typing.
    void goToLinesWhole_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("bytes");
        QTest::newRow("taken") << "5000" << false;
        QTest::newRow("behind the end") << "160000000000" << false;
        QTest::newRow("bytes behind the end") << "20000000000" << true;
        QTest::newRow("not a number") << "abc" << false;
    }
    void goToLinesWhole() {
        QFETCH(QString, typed);
        QFETCH(bool, bytes);
        QWidget owner;
        QtPositionQuestion question(&owner);
        bool found = false;
        QStringList cut; // lines not shown whole
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            found = true;
            auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("position"));
            box->selectAll();
            QTest::keyClicks(box, typed);
            if (bytes)
                dialog->findChild<QWidget*>(QStringLiteral("Byte"))->setProperty("checked", true);
            QTest::qWait(50);
            QApplication::processEvents();
            // Checked after the dialog has closed, so that a cut line cannot keep it open.
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                const QFontMetrics fm(label->font());
                // An access key's & is not shown.
                const QStringList lines =
                    QString(label->text()).remove(QLatin1Char('&')).split(QLatin1Char('\n'));
                const QRect room = label->contentsRect();
                for (const QString& line : lines)
                    if (fm.horizontalAdvance(line) > room.width()) cut << line;
                if (lines.size() * fm.lineSpacing() > room.height() + fm.leading() + 1 ||
                    !dialog->rect().contains(label->geometry()))
                    cut << label->text();
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        PositionAsk ask;
        ask.fileName = "/tmp/x.bin";
        ask.current = 1234;
        ask.symbols = 16'000'000'000LL;
        ask.last = ask.symbols - cellCount;
        ask.bytes = 2'000'000'000LL;
        (void)question.askPosition(ask);
        QVERIFY(found);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(GrowTest)
#include "grow_test.moc"
