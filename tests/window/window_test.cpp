/*
 * Drives the main window Form1 through QtTest. Each test builds a fresh form and either calls its
 * commands directly or sends real keys and focus changes once the window is shown and active. It
 * then checks control geometry in twips, which controls are shown, menu captions and access keys,
 * scroll-bar ranges, the raster text box, the readout and the drawing canvas. Table-driven slots
 * pair a _data method that adds rows with a test that fetches them. Panel and Leave are declared
 * as metatypes so that rows can carry a panel command and a way of leaving a box.
 */
#include "core/numtext.h"
#include "support/sequences.h"
#include "support/window.h"
#include "views/raster.h"
#include "window/chartcanvas.h"
#include "window/clicklabel.h"
#include "window/form1.h"
#include "window/twips.h"
#include "window/viewtable.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <set>

namespace {

// The controls whose visibility the panels switch, in a fixed order that visibleControls keeps.
// Picture2 and Text7 are left out here and are added only where every control's name is checked.
const QStringList allControls = {"zeigstr", "Label1",   "Text1",    "HScroll1", "Label2",
                                 "Text2",   "HScroll2", "Label3",   "Text3",    "HScroll3",
                                 "Label4",  "Text4",    "HScroll4", "Picture1", "Picture3",
                                 "Text5",   "Label6",   "Label5",   "Text6",    "HScroll5"};

// Lists the controls from allControls that are not hidden. isHidden reports only an explicit hide,
// so the result is meaningful on a form that was never shown. A name with no child of that name is
// skipped rather than failing.
QStringList visibleControls(const Form1& f) {
    QStringList shown;
    for (const QString& name : allControls) {
        const auto* w = f.findChild<QWidget*>(name);
        if (w && !w->isHidden()) shown << name;
    }
    return shown;
}

// Returns the texts of a menu's actions in menu order, with their '&' access-key markers kept.
QStringList actionCaptions(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) out << a->text();
    return out;
}

// A view menu's items: those the program has always had, written out, and a view registered
// beyond them at its place in the table (before the item it names, or at the end).
QStringList withLaterViews(const Form1& f, QStringList captions, ViewRow::Menu menu) {
    // Tags of the views whose captions the callers already write out in their lists. Only rows
    // whose first four tag bytes match none of these get inserted.
    const QStringList original = {"stru", "lauf", "temp", "wech", "auto", "bild", "must", "brei"};
    // Rows are taken in table order, so a later row that names an earlier inserted view as its
    // "before" finds that view's caption already in the list.
    for (const ViewRow& row : viewTable()) {
        if (row.menu != menu || original.contains(QString::fromLatin1(row.tag.data(), 4))) continue;
        // The insert position defaults to the end. It stays at the end when the row names no
        // "before", or when no action carries that object name.
        qsizetype at = captions.size();
        if (row.before)
            if (const QAction* next = f.findChild<QAction*>(QString::fromUtf8(row.before)))
                at = captions.indexOf(next->text());
        // indexOf gives -1 when the named action's caption is not in the list, so the caption then
        // goes to the end instead of the front.
        captions.insert(at < 0 ? captions.size() : at, QString::fromUtf8(row.caption));
    }
    return captions;
}

// Puts up one of the panels.
using Panel = std::function<void(Form1&)>;

// How a typed value leaves its box.
enum class Leave { enter, focusAway, escape, save };

// The window shown and active, so that keys and the focus reach its boxes.
bool shownActive(Form1& f) {
    // Without an active window, setFocus and QTest key clicks would not reach the line edits, and
    // focus-out handlers would never run.
    f.show();
    QApplication::setActiveWindow(&f);
    return QTest::qWaitForWindowActive(&f);
}

// Types into a box as the user does: everything in it replaced by the text.
void typeInto(QLineEdit* box, const QString& text) {
    // Select-all makes the typed keys replace the whole content. An empty text types nothing, so
    // Delete clears the selection instead.
    box->setFocus();
    box->selectAll();
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

} // namespace

// QTest::addColumn and QFETCH need these types registered with the meta-type system, so that rows
// can carry a panel command and a way of leaving a box.
Q_DECLARE_METATYPE(Panel)
Q_DECLARE_METATYPE(Leave)

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest runs these slots in declaration order. Each slot ending in _data builds the rows, and
    // the slot of the same name without the suffix runs once per row.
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
    void rasterShowsCurrentCells_data();
    void rasterShowsCurrentCells();
    void rasterUnchangedKeepsItsPlace();
    void typedValueGoesThroughScrollBar_data();
    void typedValueGoesThroughScrollBar();
    void savedFileAgreesWithTypedValue();
    void arrowKeysRunAsTheyPoint_data();
    void arrowKeysRunAsTheyPoint();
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
    // Rows hold positions and sizes in twips, the unit the window was laid out in. The test
    // converts them to pixels at 15 twips per pixel.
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
    // The pixel position is the twips divided by 15 and rounded. For example, Label1 at 360, 720
    // twips must sit at 24, 48 pixels.
    QCOMPARE(w->pos(), QPoint(qRound(twips.left() / 15.0), qRound(twips.top() / 15.0)));
    // Every control lies inside the client area.
    QVERIFY(f.centralWidget()->rect().contains(w->geometry()));
}

// Checks the initial field texts, the scroll-bar ranges and values, which controls are visible,
// the scale of Picture1 and the window's background, all on a form that was never shown.
void WindowTest::stateAfterStartUp() {
    Form1 f;
    // Text1 and Text2 show the initial values of HScroll1 and HScroll2. Startup gives HScroll1 a
    // range up to 50 and HScroll2 a range of 2 to 150.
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
    // grab renders the central widget offscreen, so the pixel at 5, 5 shows the painted
    // background, not just the palette entry.
    const QImage client = f.centralWidget()->grab().toImage();
    QCOMPARE(client.pixel(5, 5) & 0xFFFFFF, 0xC0C0C0u);
}

void WindowTest::menusInOrder() {
    Form1 f;
    QStringList top;
    // Captions are compared with their '&' markers, so these lists fix the access keys as well as
    // the wording and order.
    for (const QAction* a : f.menuBar()->actions()) top << a->text();
    QCOMPARE(top, QStringList({"&Datei", "&Analyse", "&Suche", "&Hilfe"}));
    QCOMPARE(actionCaptions(f.menu.Datei),
             QStringList({"&Aerocibo", "&Zufall", "&Eingabe", "&Laden", "&Importieren ...",
                          "&Gehe zu ...", "Nä&chster Abschnitt", "&Voriger Abschnitt",
                          "Niedrigstes &Bit zuerst", "&Speichern", "E&nde"}));
    QCOMPARE(actionCaptions(f.menu.Eingabe),
             QStringList({"&0-1-Werte", "&Zahlen 0-9", "&Texte", "&Alle Zeichen"}));
    QCOMPARE(actionCaptions(f.menu.Speichern),
             QStringList({"&Daten", "&Alle: Bild+Daten ", "Bild als &PNG ...", "Bild &kopieren"}));
    // The Analyse and Suche menus also gain any view that the view table registers beyond the
    // written list. withLaterViews places such a view where the table puts it.
    QCOMPARE(actionCaptions(f.menu.Anlalyse),
             withLaterViews(f,
                            {"&Struktur", "&Lauflänge:Gewicht", "&Texttemperatur",
                             "&Wechselabstand", "&Autokorrelation", "&Zufallsvergleich", "&Bild"},
                            ViewRow::Menu::analyse));
    QCOMPARE(actionCaptions(f.menu.Suche),
             withLaterViews(f, {"&Musteranzeige", "&Eingabe Muster", "&Breite suchen"},
                            ViewRow::Menu::suche));
    QCOMPARE(actionCaptions(f.menu.Hilfe),
             QStringList({"&Über Strukton", "&Ansichten erklärt", "&Sprache / Language"}));
    QCOMPARE(f.menu.Anlalyse->objectName(), QStringLiteral("Anlalyse"));
    // The object names that other code and tests use with findChild must each exist on some
    // QAction in the form.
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
                             "Bild_kopieren",
                             "Importieren",
                             "Über",
                             "Ansichten"})
        QVERIFY2(f.findChild<QAction*>(QString::fromUtf8(name)), name);

    // Within each menu an access key leads to one item only.
    for (const QMenu* m : {f.menu.Datei, f.menu.Eingabe, f.menu.Speichern, f.menu.Anlalyse,
                           f.menu.Suche, f.menu.Hilfe}) {
        // The lowercased character after the first '&' must be new within its menu. Any action
        // whose text lacks '&' fails the test outright, because amp is then -1.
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
    // A_zeichen and Alles start checked and Daten unchecked, and triggering A_zeichen does not
    // clear its mark.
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
    // Menus open asynchronously after the key event, so QTRY_VERIFY polls until the popup is
    // visible.
    QTRY_VERIFY(f.menu.Datei->isVisible());
    QTest::keyClick(f.menu.Datei, Qt::Key_Escape);
    QTRY_VERIFY(!f.menu.Datei->isVisible());
    QTest::keyClick(&f, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(f.menu.Anlalyse->isVisible());
    // "S" chooses Struktur inside Analyse.
    QTest::keyClick(f.menu.Anlalyse, Qt::Key_S);
    QTRY_VERIFY(!f.menu.Anlalyse->isVisible());
    // Choosing the item through its access key runs the same command as the menu entry, which sets
    // the view tag to "stru".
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
    // Row columns: the panel command, the controls it leaves visible, Label2's caption, the width
    // in twips of HScroll1 and HScroll2, and HScroll2's maximum and minimum.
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
    // Both lists are sorted so that only the set of visible controls counts, not the order in
    // which they were checked.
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
    // Every panel leaves Label3 captioned "Fensterbreite =".
    QCOMPARE(f.Label3->text(), QStringLiteral("Fensterbreite ="));
}

// The run panel lets HScroll1 reach 1200, well beyond the structure view's maximum of 50. Struktur
// must therefore pull start down to 50, show it as " 50", and rebuild the raster from start 50 and
// width 23.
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

// Struktur keeps the minimum of 10 that the correlation panel set on HScroll2. A value of 3
// therefore clamps to 10, and breite, Text2 and the raster all follow. Only the run panel brings
// the minimum back to 2.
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
        // A QLabel is exempt because its text already names it. Every other control must carry an
        // accessible name.
        const bool isLabel = qobject_cast<const QLabel*>(w) != nullptr;
        QVERIFY2(isLabel || !w->accessibleName().isEmpty(), qPrintable(name));
    }
    QCOMPARE(f.HScroll1->accessibleName(), QStringLiteral("Start ="));
    f.Anzeige = "must";
    f.correlationPanel();
    // The correlation panel renames HScroll2 and Text2 after the new caption of Label2.
    QCOMPARE(f.HScroll2->accessibleName(), QStringLiteral("Weite ="));
    QCOMPARE(f.Text2->accessibleName(), QStringLiteral("Weite ="));
}

void WindowTest::rangeChangesRaiseEventsOnlyWhenValueMoves() {
    Form1 f;
    f.Anzeige = "must";
    f.runPanel();
    f.HScroll1->setValue(1200);
    // The spy is made after setValue(1200), so it counts only what structurePanel does. Lowering
    // the maximum from the run range to 50 moves the value from 1200 to 50, which raises exactly
    // one valueChanged.
    QSignalSpy lowered(f.HScroll1, &QScrollBar::valueChanged);
    f.structurePanel();
    QCOMPARE(lowered.count(), 1);
    // Raising the maximum again leaves the value at 50. With no change in value there is no
    // signal, and start stays 50.
    QSignalSpy raised(f.HScroll1, &QScrollBar::valueChanged);
    f.runPanel();
    QCOMPARE(raised.count(), 0);
    QCOMPARE(f.start, std::int16_t{50});
}

void WindowTest::rasterBoxFollowsItsScrollBars() {
    Form1 f;
    // setValue emits valueChanged only when the value differs. Stepping to 24 and back to 23
    // forces the handler to run at the initial value.
    f.HScroll3->setValue(24);
    f.HScroll3->setValue(23);
    // The box width is 105 twips per column plus 320. At 23 columns that gives 23 × 105 + 320 =
    // 2735; at 120 columns it gives 12920.
    QCOMPARE(widthTwips(f.zeigstr), 2735);
    QCOMPARE(f.Text3->text(), QStringLiteral(" 23"));
    f.HScroll4->setValue(74);
    f.HScroll4->setValue(73);
    // The box height is 135 twips per row plus 450. At 73 rows that gives 73 × 135 + 450 = 10305;
    // at 100 rows it gives 13950.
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
    // HScroll2 is set first, so the raster built when HScroll1 moves already uses width 2. Text2
    // shows the new value with a leading blank.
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

void WindowTest::rasterShowsCurrentCells_data() {
    QTest::addColumn<Panel>("meanwhile"); // what the user does away from the raster
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("width");
    QTest::newRow("new cells in the run view") << Panel([](Form1& f) {
        f.Lauflänge();
        f.cells = fixture::everyNth(3);
        f.kennen();
    }) << 0 << 23;
    QTest::newRow("random cells in the run view") << Panel([](Form1& f) {
        f.Lauflänge();
        f.Zufall();
    }) << 0 << 23;
    // 30 lies within HScroll1's structure range of 0 to 50, so returning to the raster keeps it
    // unclamped.
    QTest::newRow("Start moved in the run view, within the raster's range") << Panel([](Form1& f) {
        f.Lauflänge();
        f.HScroll1->setValue(30);
    }) << 30 << 23;
    // 40 lies within HScroll2's structure range of 2 to 150, so breite stays 40 back in the
    // raster.
    QTest::newRow("Ende moved in the run view, within the raster's range") << Panel([](Form1& f) {
        f.Lauflänge();
        f.HScroll2->setValue(40);
    }) << 0 << 40;
    QTest::newRow("typed input accepted in the run view") << Panel([](Form1& f) {
        f.Lauflänge();
        f.bit();
        f.setText5("0110");
        f.Label6_Click();
    }) << 0 << 23;
    QTest::newRow("new cells in the picture view") << Panel([](Form1& f) {
        f.Bild();
        f.cells = fixture::everyNth(7);
        f.kennen();
    }) << 0 << 23;
}

// Whenever the raster comes back it shows the cells as they are now, not as when it was last
// shown.
void WindowTest::rasterShowsCurrentCells() {
    QFETCH(Panel, meanwhile);
    QFETCH(int, start);
    QFETCH(int, width);
    Form1 f;
    meanwhile(f);
    // The raster must be stale before Struktur runs. Otherwise the final comparison would pass
    // without Struktur rebuilding anything.
    QVERIFY(f.zeigstrText() != rasterText(f.cells, start, width));
    f.menu.Struktur->trigger();
    QCOMPARE(f.start, std::int16_t(start));
    QCOMPARE(f.breite, std::int16_t(width));
    QVERIFY(!f.zeigstr->isHidden());
    QCOMPARE(f.zeigstrText(), rasterText(f.cells, start, width));
}

// Back in the raster with nothing changed, the box stays where the user had scrolled it.
void WindowTest::rasterUnchangedKeepsItsPlace() {
    Form1 f;
    QVERIFY(shownActive(f));
    QScrollBar* down = f.zeigstr->verticalScrollBar();
    // Half the scroll range; the check that place is above 0 makes sure the box really had content
    // to scroll, so that keeping the place means something.
    down->setValue(down->maximum() / 2);
    const int place = down->value();
    QVERIFY(place > 0);
    f.Lauflänge();
    f.Struktur();
    // Struktur with unchanged cells, start and width must not reset the vertical scroll position.
    QCOMPARE(down->value(), place);
    QCOMPARE(f.zeigstrText(), rasterText(f.cells, 0, 23));
}

void WindowTest::typedValueGoesThroughScrollBar_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<int>("value"); // the scroll bar's value afterwards
    // Rows start from breite 23, start 0, window 23 by 73 and threshold 50. Invalid text or Escape
    // must leave those values.
    QTest::newRow("Breite, Enter") << "Text2"
                                   << "30" << Leave::enter << 30;
    QTest::newRow("Breite, focus to the scroll bar") << "Text2"
                                                     << "31" << Leave::focusAway << 31;
    QTest::newRow("Breite, blanks around") << "Text2"
                                           << " 12 " << Leave::enter << 12;
    // Out-of-range numbers clamp to the bar's range: Breite 500 becomes 150 and -4 becomes 2. A
    // number too large for any integer still clamps to 150.
    QTest::newRow("Breite above its range") << "Text2"
                                            << "500" << Leave::enter << 150;
    QTest::newRow("Breite far above any range") << "Text2"
                                                << "99999999999999999999999" << Leave::enter << 150;
    QTest::newRow("Breite below its range") << "Text2"
                                            << "-4" << Leave::enter << 2;
    // Text that is not a plain whole number, such as "3x" or a decimal with a comma, is rejected,
    // and the bar keeps 23.
    QTest::newRow("Breite not a whole number") << "Text2"
                                               << "3x" << Leave::enter << 23;
    QTest::newRow("Breite a decimal") << "Text2"
                                      << "30,5" << Leave::enter << 23;
    QTest::newRow("Breite emptied") << "Text2"
                                    << "" << Leave::focusAway << 23;
    QTest::newRow("Breite, Escape") << "Text2"
                                    << "30" << Leave::escape << 23;
    QTest::newRow("Start, Enter") << "Text1"
                                  << "7" << Leave::enter << 7;
    QTest::newRow("Start above its range") << "Text1"
                                           << "+80" << Leave::enter << 50;
    QTest::newRow("Fensterbreite") << "Text3"
                                   << "40" << Leave::enter << 40;
    QTest::newRow("Fensterhöhe, focus away") << "Text4"
                                             << "20" << Leave::focusAway << 20;
    QTest::newRow("Fensterhöhe below its range") << "Text4"
                                                 << "0" << Leave::enter << 2;
    QTest::newRow("Schwelle") << "Text6"
                              << "80" << Leave::enter << 80;
    QTest::newRow("Schwelle above its range") << "Text6"
                                              << "100" << Leave::enter << 99;
}

// A value typed into a box goes through its scroll bar as a drag would: the scroll bar, the
// field, the box and the view agree afterwards.
void WindowTest::typedValueGoesThroughScrollBar() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(Leave, leave);
    QFETCH(int, value);
    Form1 f;
    QVERIFY(shownActive(f));
    // The threshold's box and scroll bar are hidden after startup, and Zufall shows them so they
    // can take focus.
    if (box == "Text6") f.Zufall();
    auto* text = f.findChild<QLineEdit*>(box);
    // Each TextN box drives HScrollN, except Text6, which drives HScroll5.
    const QString number = box.right(1) == "6" ? "5" : box.right(1);
    auto* bar = f.findChild<QScrollBar*>("HScroll" + number);
    QVERIFY(text && bar);
    // Escape with nothing typed leaves the box as it shows.
    const QString before = text->text();
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Escape);
    QCOMPARE(text->text(), before);
    typeInto(text, typed);
    if (leave == Leave::enter) QTest::keyClick(text, Qt::Key_Return);
    if (leave == Leave::escape) QTest::keyClick(text, Qt::Key_Escape);
    if (leave == Leave::focusAway) bar->setFocus();
    QCOMPARE(bar->value(), value);
    // After any exit the box is rewritten from the bar's value with numText, so " 12 " comes back
    // as numText(12) and rejected text as numText(23).
    QCOMPARE(text->text(), QString::fromStdString(numText(value)));
    QCOMPARE(f.zeigstrText(), rasterText(f.cells, f.start, f.breite));
    QCOMPARE(int(f.start), f.HScroll1->value());
    QCOMPARE(int(f.breite), f.HScroll2->value());
    // The box size follows the same formulas as in rasterBoxFollowsItsScrollBars. For example,
    // Fensterbreite 40 gives 40 × 105 + 320 = 4520 twips.
    if (box == "Text3") QCOMPARE(widthTwips(f.zeigstr), value * 105 + 320);
    if (box == "Text4") QCOMPARE(heightTwips(f.zeigstr), value * 135 + 450);
    // Leaving the box again, with nothing typed, changes nothing.
    text->setFocus();
    // Focus goes from the box to HScroll1, a focus-out with untouched text, which must not reapply
    // or reformat anything.
    f.HScroll1->setFocus();
    QCOMPARE(bar->value(), value);
    QCOMPARE(text->text(), QString::fromStdString(numText(value)));
}

// A save right after typing writes the value typed beside the report computed with it.
void WindowTest::savedFileAgreesWithTypedValue() {
    QTemporaryDir dir;
    Form1 f;
    QVERIFY(shownActive(f));
    auto s = fixture::script(f);
    f.Lauflänge();
    // 500 is typed without Enter or a focus change. It lies within the run view's Ende range of up
    // to 4000, so it is not clamped.
    typeInto(f.Text2, "500");
    // The scripted file dialog answers with this path, so Daten saves there without user input.
    s.dialog->answers = {dir.filePath("typed.stk")};
    f.Daten(); // as Ctrl+S does it, with the focus still in the box
    QFile file(dir.filePath("typed.stk"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The file's lines end in CR LF. Splitting on '\n' leaves the '\r', and the sixth line must
    // hold the typed Ende.
    QCOMPARE(lines.value(5), QByteArray("Ende = 500\r"));
    Form1 g;
    // A second form reaches 500 through the scroll bar alone. Its report must match the saved
    // form's, which proves Daten committed the typed value before computing.
    g.Lauflänge();
    g.HScroll2->setValue(500);
    QCOMPARE(f.text5(), g.text5());
}

void WindowTest::arrowKeysRunAsTheyPoint_data() {
    QTest::addColumn<QString>("bar");
    for (const char* name : {"HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll5"})
        QTest::newRow(name) << name;
}

// Right raises a parameter and Left lowers it; the page keys, Home and End do what a scroll
// bar of the toolkit does.
void WindowTest::arrowKeysRunAsTheyPoint() {
    QFETCH(QString, bar);
    Form1 f;
    QVERIFY(shownActive(f));
    f.Zufall(); // shows the threshold's scroll bar
    auto* b = f.findChild<QScrollBar*>(bar);
    QVERIFY(b);
    // 20 lies inside every bar's range, including HScroll2 and HScroll4 with minimum 2 and
    // HScroll1 with maximum 50. Three Right presses and one Left then give 23 and 22, one step
    // each.
    b->setValue(20);
    b->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(b, Qt::Key_Right);
    QCOMPARE(b->value(), 23);
    QTest::keyClick(b, Qt::Key_Left);
    QCOMPARE(b->value(), 22);
    // A stock horizontal scroll bar with the same range and page step is the reference. Before
    // each key it is reset to b's value, so only that key's effect is compared.
    QScrollBar plain(Qt::Horizontal);
    plain.setRange(b->minimum(), b->maximum());
    plain.setPageStep(b->pageStep());
    for (Qt::Key key :
         {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}) {
        plain.setValue(b->value());
        QTest::keyClick(b, key);
        QTest::keyClick(&plain, key);
        QCOMPARE(b->value(), plain.value());
    }
}

void WindowTest::readout_data() {
    QTest::addColumn<QString>("view");
    // halfWidth and topCount are set on the form before the move, standing for what the view last
    // drew. The text is what Picture3 must print for the pointer at x, y.
    QTest::addColumn<float>("halfWidth");
    QTest::addColumn<float>("topCount");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QString>("text");
    // In the auto view with halfWidth 11, x 3.7 reads -8 and x 14.2 reads 3, each with the same
    // value .25 after the colon.
    QTest::newRow("auto lag -8") << "auto" << 11.f << 0.f << 3.7f << 0.75f << "-8  :  .25 ";
    QTest::newRow("auto lag 3") << "auto" << 11.f << 0.f << 14.2f << 0.75f << " 3  :  .25 ";
    // Both sides of the lauf bar of 4, at x 4.6 and 5.05, must name the same bar.
    QTest::newRow("lauf bar of 4, left") << "lauf" << 11.f << 7.f << 4.6f << 3.1f << " 4  :  4 ";
    QTest::newRow("lauf bar of 4, right") << "lauf" << 11.f << 7.f << 5.05f << 3.1f << " 4  :  4 ";
    QTest::newRow("wech") << "wech" << 0.f << 2.f << 2.7f << 0.5f << " 2  :  2 ";
    QTest::newRow("temp 0.2") << "temp" << 0.f << 0.f << 0.2f << 0.f << " 0 ";
    QTest::newRow("temp 0.5") << "temp" << 0.f << 0.f << 0.5f << 0.f << " 1 ";
    QTest::newRow("must") << "must" << 0.f << 4.5f << 10.5f << 0.4f << " 12  :  4 ";
    // A pointer left of the first bar still gets a reading, -1, rather than being ignored.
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
    // The old text is printed with a line end first, so the check that the point is back at 0
    // shows that the readout also ended its line.
    f.Picture3->printText("old", true);
    f.Picture1_MouseMove(x, y);
    QCOMPARE(f.Picture3->printedText(), text);
    QCOMPARE(f.Picture3->currentX(), 0.0f);
}

// In the structure view, the default at startup, a mouse move over Picture1 must leave Picture3's
// text untouched.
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
    // The pixel for a user coordinate is x / 10 × width. For example, 3, 4 lands on 173.1, 157.2,
    // so pixel 173, 157 lies inside the red box from 2, 3 to 4, 5.
    QCOMPARE(img.size(), QSize(577, 393));
    auto at = [&](double x, double y) {
        return img.pixel(int(x / 10 * img.width()), int(y / 10 * img.height())) & 0xFFFFFF;
    };
    QCOMPARE(at(3, 4), 0xFF0000u);
    // A fill with no colour given uses the drawing colour, grey here. The current point ends at
    // the last box's far corner, 7, 7.
    QCOMPARE(at(6.5, 6.5), 0x808080u);
    QCOMPARE(at(1, 4), 0xFFFFFFu);
    QCOMPARE(at(3, 6), 0xFFFFFFu);
    QCOMPARE(at(4.5, 4), 0xFFFFFFu);
    QCOMPARE(c.currentX(), 7.0f);
    QCOMPARE(c.currentY(), 7.0f);
    // setScale keeps what was drawn where it was; clear paints it all back.
    const QImage drawn = c.image();
    // Changing the scale keeps the recorded operations and the image as drawn. Only clear empties
    // both and whitens the pixel at 173, 157 that the red box had covered.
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
    // At 4000 units across 577 pixels, one unit is far less than a pixel. The lines must still
    // come out exactly one pixel thick rather than scaled.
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
    // Column 100 crosses the horizontal line once, so exactly one pixel there may carry its
    // colour.
    for (int y = 0; y < img.height(); ++y) inColumn += (img.pixel(100, y) & 0xFFFFFF) == 0xFF8080;
    QCOMPARE(inColumn, 1);
    const int grey = count([](QRgb p) { return p == 0x808080; });
    // The vertical line spans the full height. A tolerance of two pixels fewer to one more allows
    // for rounding at its ends.
    QVERIFY(grey >= img.height() - 2 && grey <= img.height() + 1);
    // A thin bar still shows: a box much narrower than a pixel covers at least one.
    c.clear();
    // A box 0.1 units wide is about 0.014 pixels at this scale. It must still blacken at least one
    // pixel.
    c.fillBox(100.1f, 2, 100.2f, 3, 0x000000);
    img = c.image();
    QVERIFY(count([](QRgb p) { return p == 0; }) >= 1);
}

void WindowTest::canvasCurrentPointAndPersistence() {
    Form1 f;
    ChartCanvas& c = *f.Picture1;
    c.setScale(10, 10);
    c.plot(5, 5);
    // clear resets the current point to the origin, so the following lineTo starts at 0, 0, not at
    // the plotted 5, 5.
    c.clear();
    c.lineTo(10, 10);
    QCOMPARE(c.operations().size(), std::size_t{1});
    QCOMPARE(c.operations()[0].x1, 0.0f);
    QCOMPARE(c.operations()[0].y1, 0.0f);
    // The kept image survives hiding.
    c.show();
    c.hide();
    // Pixel 576, 392 is the bottom-right pixel of the 577 by 393 image, which the line to 10, 10
    // reaches. It must survive show and hide.
    QCOMPARE(c.image().pixel(576, 392) & 0xFFFFFF, 0x808080u);
    // Transparent boxes are outlines only.
    c.clear();
    c.setFillStyle(FillStyle::transparent);
    c.drawBox(1, 1, 9, 9);
    // Pixel 288, 196 is the centre of the image, inside the box from 1, 1 to 9, 9. It stays white
    // for an outline and takes the fill colour for a solid box.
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
    // The second text starts where the first left the point, and then moves the point further
    // right.
    QCOMPARE(c.operations().back().x1, behind);
    QVERIFY(c.currentX() > behind);
    // Printing an empty text with a line end moves the point to the line start.
    c.printText("", true);
    QCOMPARE(c.currentX(), 0.0f);
    // A line from the point behind a text starts there.
    c.printText("ef", false);
    c.lineTo(9, 9);
    // After text the line starts right of the origin, and currentY is above 0 because of the
    // earlier line end.
    QVERIFY(c.operations().back().x1 > 0);
    QVERIFY(c.currentY() > 0);
}

// The loops never return to the event loop, so each print must reach the screen by itself:
// what the screen shows of the box after a print is the box as drawn with that print.
void WindowTest::progressBoxFollowsEveryPrint() {
    Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    ChartCanvas* box = f.Picture2;
    box->show();
    // grabWindow reads what the screen shows at the box's place in the window. grab renders the
    // widget anew, so the two agree only if the print was already painted.
    auto onScreen = [&] {
        const QRect at(box->mapTo(&f, QPoint(0, 0)), box->size());
        return f.screen()
            ->grabWindow(f.winId(), at.x(), at.y(), at.width(), at.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // The box as rendered before any print. Each shown image must differ from it, so that a print
    // that never reached the screen fails.
    const QImage blank = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int s = 1; s <= 30; ++s) {
        // More than a screen frame apart, so none of them may wait for the next.
        if (s > 1) QTest::qSleep(10);
        box->clear();
        box->printText(numText(s) + " ", false);
        const QImage shown = onScreen();
        QVERIFY2(shown != blank, qPrintable(QString::number(s)));
        QVERIFY2(shown == box->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 qPrintable(QString::number(s)));
    }
    // numText(30) followed by the blank. After each clear only the last print remains.
    QCOMPARE(box->printedText(), QStringLiteral(" 30 "));
    box->hide();
}

void WindowTest::endClosesWithoutQuestion() {
    Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Unsaved cells would make a window that asks before closing stop here; Ende must hide the
    // form with no dialog.
    f.cells.fill(codeOne); // unsaved work is not asked about
    f.menu.Ende->trigger();
    QVERIFY(!f.isVisible());
    Form1 g;
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    // close returns true only if the close event was accepted, so a fresh form must also close
    // without asking.
    QVERIFY(g.close());
}

// Creates the application object that the widgets need and runs every private slot in order.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
