#include "core/numtext.h"
#include "views/raster.h"
#include "window/chartcanvas.h"
#include "window/clicklabel.h"
#include "window/form1.h"
#include "window/twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <set>

namespace {

const QStringList allControls = {"zeigstr", "Label1",   "Text1",    "HScroll1", "Label2",
                                 "Text2",   "HScroll2", "Label3",   "Text3",    "HScroll3",
                                 "Label4",  "Text4",    "HScroll4", "Picture1", "Picture3",
                                 "Text5",   "Label6",   "Label5",   "Text6",    "HScroll5"};

QStringList visibleControls(const Form1& f) {
    QStringList shown;
    for (const QString& name : allControls) {
        const auto* w = f.findChild<QWidget*>(name);
        if (w && !w->isHidden()) shown << name;
    }
    return shown;
}

QStringList actionCaptions(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) out << a->text();
    return out;
}

// Puts up one of the panels.
using Panel = std::function<void(Form1&)>;

} // namespace

Q_DECLARE_METATYPE(Panel)

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void stateAfterStartUp();
    void menusInOrder();
    void checkMarksNeverChange();
    void accessKeysOpenMenus();
    void panels_data();
    void panels();
    void structureAfterRunViewClampsStart();
    void correlationMinimumStaysInStructureView();
    void everyControlHasAName();
    void rangeChangesRaiseEventsOnlyWhenValueMoves();
    void rasterBoxFollowsItsScrollBars();
    void parameterScrollBarsRebuildRaster();
    void readout_data();
    void readout();
    void readoutLeavesStructureViewAlone();
    void canvasFillBoxLandsOnScale();
    void canvasLinesStayOnePixel();
    void canvasCurrentPointAndPersistence();
    void progressBoxFollowsEveryPrint();
    void endClosesWithoutQuestion();
};

void WindowTest::controlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    auto row = [](const char* n, int l, int t, int w, int h) {
        QTest::newRow(n) << QString::fromLatin1(n) << QRect(l, t, w, h);
    };
    row("Label1", 360, 720, 1215, 255);
    row("Text1", 1680, 720, 855, 285);
    row("HScroll1", 360, 1080, 2175, 255);
    row("HScroll2", 360, 1920, 2175, 255);
    row("Text4", 1680, 3240, 855, 285);
    row("Picture1", 360, 2880, 8655, 5895);
    row("Picture2", 8280, 2400, 735, 375);
    row("Picture3", 7440, 9840, 1695, 375);
    row("Text5", 2640, 9240, 3855, 975);
    row("Label6", 7920, 8640, 1095, 495);
    row("Text7", 120, 9000, 1335, 255);
    row("HScroll5", 240, 9960, 2295, 255);
}

void WindowTest::controlsAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Form1 f;
    const auto* w = f.findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(widthTwips(w), twips.width());
    QCOMPARE(heightTwips(w), twips.height());
    QCOMPARE(w->pos(), QPoint(qRound(twips.left() / 15.0), qRound(twips.top() / 15.0)));
    // Every control lies inside the client area.
    QVERIFY(f.centralWidget()->rect().contains(w->geometry()));
}

void WindowTest::stateAfterStartUp() {
    Form1 f;
    QCOMPARE(f.Text1->text(), QStringLiteral("0"));
    QCOMPARE(f.Text2->text(), QStringLiteral("23"));
    QCOMPARE(f.Text6->text(), QStringLiteral("50"));
    QCOMPARE(f.Label5->text(), QStringLiteral("Label5"));
    QCOMPARE(f.Label6->text(), QStringLiteral("Übernehmen"));
    QCOMPARE(f.Text5->toPlainText(), QStringLiteral("Text5"));
    QCOMPARE(f.HScroll1->maximum(), 50);
    QCOMPARE(f.HScroll2->minimum(), 2);
    QCOMPARE(f.HScroll2->maximum(), 150);
    QCOMPARE(f.HScroll3->value(), 23);
    QCOMPARE(f.HScroll4->value(), 73);
    QCOMPARE(f.HScroll5->value(), 50);
    // The Arecibo command hid the threshold controls before anyone saw the window.
    QCOMPARE(visibleControls(f),
             QStringList({"zeigstr", "Label1", "Text1", "HScroll1", "Label2", "Text2", "HScroll2",
                          "Label3", "Text3", "HScroll3", "Label4", "Text4", "HScroll4"}));
    QCOMPARE(f.Picture1->scaleWidth(), 0.9994186f);
    QCOMPARE(f.Picture1->scaleHeight(), 1.0f);
    QCOMPARE(f.Picture1->cursor().shape(), Qt::CrossCursor);
    // The window's back colour, as painted where no control lies.
    QCOMPARE(f.centralWidget()->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    const QImage client = f.centralWidget()->grab().toImage();
    QCOMPARE(client.pixel(5, 5) & 0xFFFFFF, 0xC0C0C0u);
}

void WindowTest::menusInOrder() {
    Form1 f;
    QStringList top;
    for (const QAction* a : f.menuBar()->actions()) top << a->text();
    QCOMPARE(top, QStringList({"&Datei", "&Analyse", "&Suche", "&Hilfe"}));
    QCOMPARE(actionCaptions(f.menu.Datei),
             QStringList({"&Aerocibo", "&Zufall", "&Eingabe", "&Laden", "&Importieren ...",
                          "&Gehe zu ...", "Nä&chster Abschnitt", "&Voriger Abschnitt",
                          "Niedrigstes &Bit zuerst", "&Speichern", "E&nde"}));
    QCOMPARE(actionCaptions(f.menu.Eingabe),
             QStringList({"&0-1-Werte", "&Zahlen 0-9", "&Texte", "&Alle Zeichen"}));
    QCOMPARE(actionCaptions(f.menu.Speichern),
             QStringList({"&Daten", "&Alle: Bild+Daten ", "Bild als &PNG ..."}));
    QCOMPARE(actionCaptions(f.menu.Anlalyse),
             QStringList({"&Struktur", "&Lauflänge:Gewicht", "&Texttemperatur", "&Wechselabstand",
                          "&Autokorrelation", "&Zufallsvergleich", "&Übersicht", "&Bild"}));
    QCOMPARE(actionCaptions(f.menu.Suche),
             QStringList({"&Musteranzeige", "&Eingabe Muster", "&Breite suchen"}));
    QCOMPARE(actionCaptions(f.menu.Hilfe), QStringList({"&Über Strukton", "&Ansichten erklärt"}));
    QCOMPARE(f.menu.Anlalyse->objectName(), QStringLiteral("Anlalyse"));
    for (const char* name : {"Aerocibo",
                             "Zufall",
                             "bit",
                             "Zahlen",
                             "Texte",
                             "A_zeichen",
                             "Laden",
                             "Daten",
                             "Alles",
                             "Ende",
                             "Struktur",
                             "Lauflänge",
                             "Texttemperatur",
                             "Wechselabstand",
                             "Autokorrelation",
                             "Zufallsvergleich",
                             "Muster",
                             "Must_eingabe",
                             "Breite_suchen",
                             "Bild",
                             "Bild_png",
                             "Importieren",
                             "Über",
                             "Ansichten"})
        QVERIFY2(f.findChild<QAction*>(QString::fromUtf8(name)), name);

    // Within each menu an access key leads to one item only.
    for (const QMenu* m : {f.menu.Datei, f.menu.Eingabe, f.menu.Speichern, f.menu.Anlalyse,
                           f.menu.Suche, f.menu.Hilfe}) {
        std::set<QChar> keys;
        for (const QAction* a : m->actions()) {
            const QString t = a->text();
            const auto amp = t.indexOf('&');
            QVERIFY(amp >= 0);
            QVERIFY2(keys.insert(t.at(amp + 1).toLower()).second, qPrintable(t));
        }
    }
}

void WindowTest::checkMarksNeverChange() {
    Form1 f;
    QVERIFY(f.menu.A_zeichen->isChecked());
    QVERIFY(f.menu.Alles->isChecked());
    QVERIFY(!f.menu.Daten->isChecked());
    f.menu.A_zeichen->trigger();
    QVERIFY(f.menu.A_zeichen->isChecked());
}

void WindowTest::accessKeysOpenMenus() {
    Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTest::keyClick(&f, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(f.menu.Datei->isVisible());
    QTest::keyClick(f.menu.Datei, Qt::Key_Escape);
    QTRY_VERIFY(!f.menu.Datei->isVisible());
    QTest::keyClick(&f, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(f.menu.Anlalyse->isVisible());
    // "S" chooses Struktur inside Analyse.
    QTest::keyClick(f.menu.Anlalyse, Qt::Key_S);
    QTRY_VERIFY(!f.menu.Anlalyse->isVisible());
    QVERIFY(f.Anzeige == "stru");
}

void WindowTest::panels_data() {
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<int>("width1");
    QTest::addColumn<int>("max2");
    QTest::addColumn<int>("min2");
    const QStringList params = {"Label1", "Text1", "HScroll1", "Label2", "Text2", "HScroll2"};
    QTest::newRow("structure") << Panel(&Form1::Struktur)
                               << QStringList{"zeigstr", "Label1",   "Text1",    "HScroll1",
                                              "Label2",  "Text2",    "HScroll2", "Label3",
                                              "Text3",   "HScroll3", "Label4",   "Text4",
                                              "HScroll4"}
                               << "Breite =" << 2175 << 150 << 2;
    QTest::newRow("run") << Panel(&Form1::runPanel)
                         << params + QStringList{"Picture1", "Picture3", "Text5"}
                         << "Ende =" << 8600 << 4000 << 2;
    QTest::newRow("correlation") << Panel(&Form1::correlationPanel)
                                 << params + QStringList{"Picture1", "Picture3", "Text5"}
                                 << "Weite =" << 8600 << 4000 << 10;
    QTest::newRow("picture") << Panel(&Form1::bildPanel)
                             << params + QStringList{"Picture3", "Text5"} << "Breite =" << 8600
                             << 4096 << 2;
    QTest::newRow("pattern") << Panel(&Form1::patternPanel)
                             << QStringList{"Picture1", "Picture3", "Text5"} << "Breite =" << 2175
                             << 150 << 2;
}

void WindowTest::panels() {
    QFETCH(Panel, panel);
    QFETCH(QStringList, shown);
    QFETCH(QString, label2);
    QFETCH(int, width1);
    QFETCH(int, max2);
    QFETCH(int, min2);
    Form1 f;
    f.Anzeige = "must"; // no refresh gets in the way of the panel itself
    panel(f);
    QStringList want = shown;
    std::sort(want.begin(), want.end());
    QStringList got = visibleControls(f);
    std::sort(got.begin(), got.end());
    QCOMPARE(got, want);
    QCOMPARE(f.Label2->text(), label2);
    QCOMPARE(widthTwips(f.HScroll1), width1);
    QCOMPARE(widthTwips(f.HScroll2), width1);
    QCOMPARE(f.HScroll2->maximum(), max2);
    QCOMPARE(f.HScroll2->minimum(), min2);
    QCOMPARE(f.Label3->text(), QStringLiteral("Fensterbreite ="));
}

void WindowTest::structureAfterRunViewClampsStart() {
    Form1 f;
    f.Anzeige = "lauf";
    f.runPanel();
    f.HScroll1->setValue(1200);
    QCOMPARE(f.start, std::int16_t{1200});
    f.Struktur();
    QCOMPARE(f.start, std::int16_t{50});
    QCOMPARE(f.Text1->text(), QStringLiteral(" 50"));
    QVERIFY(f.Anzeige == "stru");
    QVERIFY(!f.zeigstr->isHidden());
    QCOMPARE(f.zeigstrText(), rasterText(f.cells, 50, 23));
}

void WindowTest::correlationMinimumStaysInStructureView() {
    Form1 f;
    f.Anzeige = "must";
    f.correlationPanel();
    f.Struktur();
    QCOMPARE(f.HScroll2->minimum(), 10);
    f.HScroll2->setValue(3);
    QCOMPARE(f.breite, std::int16_t{10});
    QCOMPARE(f.Text2->text(), QStringLiteral(" 10"));
    QCOMPARE(f.zeigstrText(), rasterText(f.cells, 0, 10));
    f.runPanel();
    QCOMPARE(f.HScroll2->minimum(), 2);
}

void WindowTest::everyControlHasAName() {
    Form1 f;
    for (const QString& name : allControls + QStringList{"Picture2", "Text7"}) {
        const auto* w = f.findChild<QWidget*>(name);
        QVERIFY(w);
        const bool isLabel = qobject_cast<const QLabel*>(w) != nullptr;
        QVERIFY2(isLabel || !w->accessibleName().isEmpty(), qPrintable(name));
    }
    QCOMPARE(f.HScroll1->accessibleName(), QStringLiteral("Start ="));
    f.Anzeige = "must";
    f.correlationPanel();
    QCOMPARE(f.HScroll2->accessibleName(), QStringLiteral("Weite ="));
    QCOMPARE(f.Text2->accessibleName(), QStringLiteral("Weite ="));
}

void WindowTest::rangeChangesRaiseEventsOnlyWhenValueMoves() {
    Form1 f;
    f.Anzeige = "must";
    f.runPanel();
    f.HScroll1->setValue(1200);
    QSignalSpy lowered(f.HScroll1, &QScrollBar::valueChanged);
    f.structurePanel();
    QCOMPARE(lowered.count(), 1);
    QSignalSpy raised(f.HScroll1, &QScrollBar::valueChanged);
    f.runPanel();
    QCOMPARE(raised.count(), 0);
    QCOMPARE(f.start, std::int16_t{50});
}

void WindowTest::rasterBoxFollowsItsScrollBars() {
    Form1 f;
    f.HScroll3->setValue(24);
    f.HScroll3->setValue(23);
    QCOMPARE(widthTwips(f.zeigstr), 2735);
    QCOMPARE(f.Text3->text(), QStringLiteral(" 23"));
    f.HScroll4->setValue(74);
    f.HScroll4->setValue(73);
    QCOMPARE(heightTwips(f.zeigstr), 10305);
    QCOMPARE(widthTwips(f.zeigstr), 2735);
    f.HScroll3->setValue(120);
    f.HScroll4->setValue(100);
    QCOMPARE(widthTwips(f.zeigstr), 12920);
    QCOMPARE(heightTwips(f.zeigstr), 13950);
    // The line width depends on breite alone, never on the box.
    QCOMPARE(f.zeigstrText(), rasterText(f.cells, 0, 23));
}

void WindowTest::parameterScrollBarsRebuildRaster() {
    Form1 f;
    f.HScroll2->setValue(2);
    f.HScroll1->setValue(1);
    QCOMPARE(f.zeigstrText(), rasterText(f.cells, 1, 2));
    QCOMPARE(f.Text2->text(), QStringLiteral(" 2"));
    // A new sequence reaches the raster through kennen.
    f.cells.fill(codeOne);
    f.kennen();
    QCOMPARE(f.zeigstrText(), rasterText(f.cells, 1, 2));
    f.Aerocibo();
    QCOMPARE(f.zeigstrText(), rasterText(f.cells, 1, 2));
}

void WindowTest::readout_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<float>("halfWidth");
    QTest::addColumn<float>("topCount");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QString>("text");
    QTest::newRow("auto lag -8") << "auto" << 11.f << 0.f << 3.7f << 0.75f << "-8  :  .25 ";
    QTest::newRow("auto lag 3") << "auto" << 11.f << 0.f << 14.2f << 0.75f << " 3  :  .25 ";
    QTest::newRow("lauf bar of 4, left") << "lauf" << 11.f << 7.f << 4.6f << 3.1f << " 4  :  4 ";
    QTest::newRow("lauf bar of 4, right") << "lauf" << 11.f << 7.f << 5.05f << 3.1f << " 4  :  4 ";
    QTest::newRow("wech") << "wech" << 0.f << 2.f << 2.7f << 0.5f << " 2  :  2 ";
    QTest::newRow("temp 0.2") << "temp" << 0.f << 0.f << 0.2f << 0.f << " 0 ";
    QTest::newRow("temp 0.5") << "temp" << 0.f << 0.f << 0.5f << 0.f << " 1 ";
    QTest::newRow("must") << "must" << 0.f << 4.5f << 10.5f << 0.4f << " 12  :  4 ";
    QTest::newRow("outside to the left") << "lauf" << 0.f << 2.f << -0.2f << 0.f << "-1  :  3 ";
}

void WindowTest::readout() {
    QFETCH(QString, view);
    QFETCH(float, halfWidth);
    QFETCH(float, topCount);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(QString, text);
    Form1 f;
    f.Anzeige = view.toStdString();
    f.halfWidth = halfWidth;
    f.topCount = topCount;
    f.Picture3->printText("old", true);
    f.Picture1_MouseMove(x, y);
    QCOMPARE(f.Picture3->printedText(), text);
    QCOMPARE(f.Picture3->currentX(), 0.0f);
}

void WindowTest::readoutLeavesStructureViewAlone() {
    Form1 f;
    f.Picture3->printText("kept", true);
    f.Picture1_MouseMove(0.5f, 0.5f);
    QCOMPARE(f.Picture3->printedText(), QStringLiteral("kept"));
}

void WindowTest::canvasFillBoxLandsOnScale() {
    Form1 f;
    ChartCanvas& c = *f.Picture1;
    c.setScale(10, 10);
    c.clear();
    c.fillBox(2, 3, 4, 5, 0xFF0000);
    c.fillBox(6, 6, 7, 7); // drawing colour
    const QImage img = c.image();
    QCOMPARE(img.size(), QSize(577, 393));
    auto at = [&](double x, double y) {
        return img.pixel(int(x / 10 * img.width()), int(y / 10 * img.height())) & 0xFFFFFF;
    };
    QCOMPARE(at(3, 4), 0xFF0000u);
    QCOMPARE(at(6.5, 6.5), 0x808080u);
    QCOMPARE(at(1, 4), 0xFFFFFFu);
    QCOMPARE(at(3, 6), 0xFFFFFFu);
    QCOMPARE(at(4.5, 4), 0xFFFFFFu);
    QCOMPARE(c.currentX(), 7.0f);
    QCOMPARE(c.currentY(), 7.0f);
    // setScale keeps what was drawn where it was; clear paints it all back.
    const QImage drawn = c.image();
    c.setScale(20, 20);
    QCOMPARE(c.operations().size(), std::size_t{2});
    QCOMPARE(c.image(), drawn);
    c.clear();
    QVERIFY(c.operations().empty());
    QCOMPARE(c.image().pixel(173, 157) & 0xFFFFFF, 0xFFFFFFu);
}

void WindowTest::canvasLinesStayOnePixel() {
    Form1 f;
    ChartCanvas& c = *f.Picture1;
    c.setScale(4000, 8);
    c.clear();
    c.drawLine(0, 4, 4000, 4, 0xFF8080);
    c.drawLine(2000, 0, 2000, 8);
    QImage img = c.image();
    auto count = [&](auto pred) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += pred(img.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
        return n;
    };
    int inColumn = 0;
    for (int y = 0; y < img.height(); ++y) inColumn += (img.pixel(100, y) & 0xFFFFFF) == 0xFF8080;
    QCOMPARE(inColumn, 1);
    const int grey = count([](QRgb p) { return p == 0x808080; });
    QVERIFY(grey >= img.height() - 2 && grey <= img.height() + 1);
    // A thin bar still shows: a box much narrower than a pixel covers at least one.
    c.clear();
    c.fillBox(100.1f, 2, 100.2f, 3, 0x000000);
    img = c.image();
    QVERIFY(count([](QRgb p) { return p == 0; }) >= 1);
}

void WindowTest::canvasCurrentPointAndPersistence() {
    Form1 f;
    ChartCanvas& c = *f.Picture1;
    c.setScale(10, 10);
    c.plot(5, 5);
    c.clear();
    c.lineTo(10, 10);
    QCOMPARE(c.operations().size(), std::size_t{1});
    QCOMPARE(c.operations()[0].x1, 0.0f);
    QCOMPARE(c.operations()[0].y1, 0.0f);
    // The kept image survives hiding.
    c.show();
    c.hide();
    QCOMPARE(c.image().pixel(576, 392) & 0xFFFFFF, 0x808080u);
    // Transparent boxes are outlines only.
    c.clear();
    c.setFillStyle(FillStyle::transparent);
    c.drawBox(1, 1, 9, 9);
    QCOMPARE(c.image().pixel(288, 196) & 0xFFFFFF, 0xFFFFFFu);
    c.setFillStyle(FillStyle::solid);
    c.drawBox(1, 1, 9, 9);
    QCOMPARE(c.image().pixel(288, 196) & 0xFFFFFF, 0x404040u);
    // Text moves the point behind itself, or to the next line with endLine.
    c.clear();
    c.printText("ab", false);
    const float behind = c.currentX();
    QVERIFY(behind > 0);
    c.printText("cd", false);
    QCOMPARE(c.operations().back().x1, behind);
    QVERIFY(c.currentX() > behind);
    c.printText("", true);
    QCOMPARE(c.currentX(), 0.0f);
    // A line from the point behind a text starts there.
    c.printText("ef", false);
    c.lineTo(9, 9);
    QVERIFY(c.operations().back().x1 > 0);
    QVERIFY(c.currentY() > 0);
}

void WindowTest::progressBoxFollowsEveryPrint() {
    Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QStringList seen;
    f.Picture2->onPrint = [&](const ChartCanvas& c) { seen << c.printedText(); };
    f.Picture2->show();
    for (int s = 1; s <= 500; ++s) {
        f.Picture2->clear();
        f.Picture2->printText(numText(s) + " ", false);
    }
    f.Picture2->hide();
    QCOMPARE(seen.size(), 500);
    QCOMPARE(seen.first(), QStringLiteral(" 1 "));
    QCOMPARE(seen.last(), QStringLiteral(" 500 "));
}

void WindowTest::endClosesWithoutQuestion() {
    Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.cells.fill(codeOne); // unsaved work is not asked about
    f.menu.Ende->trigger();
    QVERIFY(!f.isVisible());
    Form1 g;
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QVERIFY(g.close());
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
