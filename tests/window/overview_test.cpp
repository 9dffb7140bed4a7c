#include "core/colours.h"
#include "support/regions.h"
#include "support/window.h"
#include "window/chartcanvas.h"
#include "window/form1.h"

#include <QAction>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using fixture::ones;
using fixture::script;
using fixture::writeAll;

namespace {

QByteArray bitsOf(const std::string& bytes) {
    QByteArray s;
    for (const char c : bytes)
        for (int b = 7; b >= 0; --b) s += (static_cast<unsigned char>(c) >> b) & 1 ? '1' : '0';
    return s;
}

// The pixel of the chart at user x, halfway down.
QPoint pixelAt(const ChartCanvas& chart, float x) {
    return {static_cast<int>(x / chart.scaleWidth() * static_cast<float>(chart.width())),
            chart.height() / 2};
}

void mouse(ChartCanvas& chart, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), chart.mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &event);
}

// The x of the cells' marker: the first light red line across the chart.
std::optional<float> markerX(const ChartCanvas& chart) {
    for (const ChartCanvas::Op& op : chart.operations())
        if (op.kind == ChartCanvas::Op::Line && op.colour == colour::lightRed) return op.x1;
    return std::nullopt;
}

// A window that has imported the file of five regions from its beginning.
struct Mapped {
    QTemporaryDir dir;
    fixture::Regions file = fixture::fiveRegions();
    Form1 f;
    fixture::Scripts s = script(f);
    explicit Mapped(const QString& view = QStringLiteral("Übersicht")) {
        const QString name = dir.filePath(QStringLiteral("regions.bin"));
        writeAll(name, QByteArray::fromStdString(file.bytes));
        s.dialog->answers = {name};
        s.start->answers = {0};
        f.Importieren();
        fixture::choose(f, view);
    }
    bool done() const { return f.Fortschritt && f.Fortschritt->isHidden(); }
};

} // namespace

class OverviewWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QSettings(QStringLiteral("Strukton"), QStringLiteral("Strukton")).clear(); }

    // The map comes from its thread while the window stays live, with its progress in the
    // status line, and names the five regions.
    void mapsInTheBackground() {
        Mapped m;
        QVERIFY(m.f.Anzeige == viewTag::overview);
        QTRY_VERIFY_WITH_TIMEOUT(m.done(), 30000);
        const QString report = QString::fromStdString(m.f.text5());
        QVERIFY2(report.startsWith(QStringLiteral("5 Bereiche")), qPrintable(report));
        QVERIFY(report.contains(QStringLiteral("Breite 320")));
        QVERIFY(report.contains(QStringLiteral("Breite 512")));
        // The cells stand at the beginning: the marker at the left edge.
        QCOMPARE(markerX(*m.f.Picture1).value_or(-1), 0.0f);
        // The readout names the stretch under the pointer.
        const std::string readout = m.f.overviewReadoutAt(0.5f, 0.5f);
        QVERIFY2(QString::fromStdString(readout).startsWith(QStringLiteral("Byte 0 bis ")),
                 readout.c_str());

        // Kept while the file is unchanged: shown again at once, without a thread.
        m.f.Lauflänge();
        m.f.Übersicht();
        QVERIFY(m.f.Fortschritt->isHidden());
        QCOMPARE(QString::fromStdString(m.f.text5()), report);
    }

    // A press moves the file's position to the byte under the pointer; a drag follows the
    // pointer; the cells, the marker and the other views follow as after Gehe zu.
    void clickAndDrag() {
        Mapped m;
        QTRY_VERIFY_WITH_TIMEOUT(m.done(), 30000);
        Form1& f = m.f;
        const QByteArray bits = bitsOf(m.file.bytes);
        const float stretches = f.Picture1->scaleWidth();
        const auto size = static_cast<double>(m.file.bytes.size());
        // Into the text, the fourth region.
        const float text = static_cast<float>((m.file.starts[3] + 20000) / size) * stretches;
        mouse(*f.Picture1, QEvent::MouseButtonPress, pixelAt(*f.Picture1, text), Qt::LeftButton);
        const long long at = f.importSource->position;
        QVERIFY2(std::abs(at / 8 - (m.file.starts[3] + 20000)) < 2 * 4096,
                 qPrintable(QString::number(at)));
        QCOMPARE(ones(f.cells), bits.mid(at, cellCount));
        QVERIFY(f.Anzeige == viewTag::overview);
        QVERIFY(std::abs(*markerX(*f.Picture1) - text) < 0.5f);

        // Dragged back into the first picture.
        const float picture = static_cast<float>((m.file.starts[1] + 10000) / size) * stretches;
        mouse(*f.Picture1, QEvent::MouseMove, pixelAt(*f.Picture1, picture), Qt::LeftButton);
        const long long there = f.importSource->position;
        QVERIFY(std::abs(there / 8 - (m.file.starts[1] + 10000)) < 2 * 4096);
        QCOMPARE(ones(f.cells), bits.mid(there, cellCount));
        // A move without the button moves nothing.
        mouse(*f.Picture1, QEvent::MouseMove, pixelAt(*f.Picture1, text), Qt::NoButton);
        QCOMPARE(f.importSource->position, there);

        // Every view follows: the run view counts the cells now there.
        fixture::choose(f, QStringLiteral("Lauflänge"));
        QCOMPARE(f.text5(), fixture::runReport(f.cells));
    }

    // Escape stops the map; leaving the view stops it too, and the other view's report stays.
    void cancel() {
        Mapped m;
        fixture::choose(m.f, QStringLiteral("Übersicht_abbrechen"));
        QVERIFY(m.done());
        QVERIFY(QString::fromStdString(m.f.text5()).startsWith(QStringLiteral("Abgebrochen.")));
        // Chosen again, it starts anew and completes.
        m.f.Übersicht();
        QTRY_VERIFY_WITH_TIMEOUT(m.done(), 30000);
        QVERIFY(QString::fromStdString(m.f.text5()).startsWith(QStringLiteral("5 Bereiche")));

        Mapped left;
        fixture::choose(left.f, QStringLiteral("Lauflänge"));
        const std::string runs = left.f.text5();
        QTRY_VERIFY_WITH_TIMEOUT(left.done(), 30000);
        QTest::qWait(50);
        QCOMPARE(left.f.text5(), runs);
        QVERIFY(left.f.Anzeige == viewTag::runs);
    }

    // The comparison with chance: blue marks on every track, the verdict of each region and
    // the line of p.
    void chance() {
        Mapped m(QStringLiteral("Zufallsvergleich"));
        fixture::choose(m.f, QStringLiteral("Übersicht"));
        QTRY_VERIFY_WITH_TIMEOUT(m.done(), 30000);
        const QStringList lines = QString::fromStdString(m.f.text5()).split(QStringLiteral("\r\n"));
        QVERIFY(lines[1].contains(QStringLiteral("Wie Zufall")));
        QVERIFY(lines[2].contains(QStringLiteral("Weicht vom Zufall ab")));
        QVERIFY(lines.last().startsWith(QStringLiteral("Zufallsvergleich: p")));
        int blue = 0;
        for (const ChartCanvas::Op& op : m.f.Picture1->operations())
            blue += op.colour == colour::chance ? 1 : 0;
        QCOMPARE(blue, 3);
    }
};

QTEST_MAIN(OverviewWindowTest)
#include "overview_test.moc"
