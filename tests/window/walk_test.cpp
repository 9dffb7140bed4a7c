/*
 * Tests walking through an imported file with Form1. After Importieren, the window holds an
 * importSource whose position gives the symbol the cells start at. Nächster, Voriger and Gehe_zu
 * move that position by cellCount or to an asked place, and Niedrigstes_Bit rereads the same place
 * with each byte's bits in the other order. Dialog answers are queued in the fixture::Scripts from
 * script(f) before the command that consumes them, and the window's messages are collected in
 * s.box. The Gehe zu dialog is also driven on its own through QtPositionQuestion, by a zero-delay
 * timer that acts on the modal dialog once it is open. Stored settings are cleared around every
 * test, so each one starts like a first start.
 */
#include "core/tag.h"
#include "sources/filesource.h"
#include "support/window.h"
#include "window/dialogs.h"
#include "window/form1.h"
#include "window/picturebox.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <limits>

using fixture::script;

using fixture::bytesRead;
using fixture::ones;
using fixture::runReport;
using fixture::writeAll;

namespace {

// 2000 bytes that differ from byte to byte and are not mirror images of themselves.
QByteArray someBytes(int n = 2000) {
    // Each byte is (i * 37 + 11) xor (i >> 5), truncated to eight bits; i = 0 gives 11 and i = 1
    // gives 48. 2000 bytes make 16 000 symbols, the count the status line and Gehe zu checks
    // expect.
    QByteArray b;
    for (int i = 0; i < n; ++i) b += static_cast<char>((i * 37 + 11) ^ (i >> 5));
    return b;
}

QByteArray bitsOf(const QByteArray& bytes, bool lowFirst) {
    // Spells each byte as eight '0'/'1' characters, highest bit first or, with lowFirst, lowest
    // bit first: 0x01 gives 00000001 or 10000000. This is the form that ones() is compared with.
    QByteArray s;
    for (const char c : bytes)
        for (int b = 0; b < 8; ++b)
            s += (static_cast<unsigned char>(c) >> (lowFirst ? b : 7 - b)) & 1 ? '1' : '0';
    return s;
}

QList<QAction*> walkItems(const Form1& f) {
    // These are the three items that move through a file. allItems adds the bit-order item, which
    // shortFile shows can be enabled while these three are not.
    return {f.menu.Gehe_zu, f.menu.Nächster, f.menu.Voriger};
}

QList<QAction*> allItems(const Form1& f) {
    return walkItems(f) + QList<QAction*>{f.menu.Niedrigstes_Bit};
}

// The settings a new start reads: empty for every test.
void forgetSettings() {
    // Clears every value stored under this organisation and application name, so a remembered
    // folder or bit order cannot carry over from one test to the next.
    QSettings(QStringLiteral("Strukton"), QStringLiteral("Strukton")).clear();
}

} // namespace

class WalkTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest runs init before each test function and cleanup after it, and does so for each data
    // row.
    void init() { forgetSettings(); }
    void cleanup() { forgetSettings(); }
    void moving_data();
    void moving();
    void bitOrder();
    void textFile();
    void shortFile();
    void otherSourcesEndTheWalk_data();
    void otherSourcesEndTheWalk();
    void keysWhereverTheFocusIs_data();
    void keysWhereverTheFocusIs();
    void fileGoneOrShrunk_data();
    void fileGoneOrShrunk();
    void nameAsPlainText();
    void statusLineCoversNoControl();
    void rememberedAcrossStarts();
    void stepThroughTenGigabytes();
    void goToDialog_data();
    void goToDialog();
    void goToInTheLargestFile_data();
    void goToInTheLargestFile();
    void largestFileInBild();
};

namespace {

// A window with the run view that has imported `name` from symbol `start`.
struct Walk {
    Form1 f;
    // s is initialised after f because of declaration order, so script receives a constructed
    // window.
    fixture::Scripts s = script(f);
    Walk(const QString& name, long long start = 0) {
        // The run view is chosen before the import, so the tests can check that it is refreshed
        // after each move. The file name and start position are queued first because Importieren
        // consumes them.
        f.Lauflänge();
        s.dialog->answers = {name};
        s.start->answers = {start};
        f.Importieren();
    }
};

} // namespace

void WalkTest::moving_data() {
    QTest::addColumn<QStringList>("steps"); // next, back, or a Gehe zu answer
    QTest::addColumn<long long>("position");
    // With 16 000 symbols and cellCount 4001, the last start is 11 999, and a move beyond it is
    // clamped there. From 8002 a third next would reach 12 003 and stops at 11 999. "back from the
    // end" shows that go 15000 also lands at 11 999, since back then gives 11 999 - 4001 = 7998.
    const long long last = 16000 - cellCount;
    QTest::newRow("next") << QStringList{"next"} << 4001LL;
    QTest::newRow("next twice") << QStringList{"next", "next"} << 8002LL;
    QTest::newRow("next and back") << QStringList{"next", "next", "back"} << 4001LL;
    QTest::newRow("back at the beginning stays") << QStringList{"back"} << 0LL;
    QTest::newRow("next near the end shows the last symbols")
        << QStringList{"next", "next", "next", "next"} << last;
    QTest::newRow("next at the end stays") << QStringList{"go 15000", "next"} << last;
    QTest::newRow("back from the end") << QStringList{"go 15000", "back"} << last - cellCount;
    QTest::newRow("Gehe zu") << QStringList{"go 777"} << 777LL;
    QTest::newRow("Gehe zu, then next") << QStringList{"go 5", "next"} << 4006LL;
    // A cancelled Gehe zu leaves the position where the previous step put it.
    QTest::newRow("Gehe zu cancelled") << QStringList{"go 100", "cancel"} << 100LL;
}

void WalkTest::moving() {
    QFETCH(QStringList, steps);
    QFETCH(long long, position);
    QTemporaryDir dir;
    const QString name = dir.filePath("bytes.bin");
    const QByteArray bytes = someBytes();
    writeAll(name, bytes);
    Walk w(name);
    Form1& f = w.f;
    QVERIFY(f.importSource);
    // The 2000-byte file holds more symbols than cellCount, so all three moving items are enabled
    // after the import.
    for (QAction* a : walkItems(f)) QVERIFY(a->isEnabled());
    for (const QString& step : steps) {
        if (step == "next") fixture::choose(f, "Nächster");
        if (step == "back") fixture::choose(f, "Voriger");
        if (step.startsWith("go ") || step == "cancel") {
            // Each go or cancel step queues exactly one answer for the Gehe zu question, with
            // nullopt standing for Cancel, before it chooses the item.
            w.s.position->answers = {step == "cancel" ? std::nullopt
                                                      : std::optional(step.mid(3).toLongLong())};
            fixture::choose(f, "Gehe_zu");
        }
    }
    QVERIFY(w.s.box->told.isEmpty());
    QCOMPARE(f.importSource->position, position);
    // The cells must equal the file's highest-bit-first symbols from position on, so each move
    // reads the file again rather than shifting the old cells.
    QCOMPARE(ones(f.cells), bitsOf(bytes, false).mid(position, cellCount));
    // The current view follows, as after a new sequence.
    QCOMPARE(f.Anzeige.text(), std::string(viewTag::runs));
    QCOMPARE(f.text5(), runReport(f.cells));
    // Positions are shown with blanks between thousands, and the byte is position / 8 rounded
    // down; for example, 4006 shows Byte 500.
    QVERIFY2(
        f.Stelle->text().contains(QString("Zeichen %1 (Byte %2) von 16 000")
                                      .arg(QString::fromStdString(groupedNumber(position)),
                                           QString::fromStdString(groupedNumber(position / 8)))),
        qPrintable(f.Stelle->text()));
    // Gehe zu proposes where the cells stand and tells the range.
    if (!w.s.position->calls.empty()) {
        // The last question asked must carry the file's totals: 16 000 symbols, 2000 bytes and a
        // last start of 16 000 - cellCount.
        const PositionAsk& ask = w.s.position->calls.back();
        QCOMPARE(ask.fileName, name);
        QCOMPARE(ask.symbols, 16000);
        QCOMPARE(ask.last, 16000 - cellCount);
        QCOMPARE(ask.bytes, 2000);
    }
}

void WalkTest::bitOrder() {
    QTemporaryDir dir;
    const QString name = dir.filePath("bytes.bin");
    const QByteArray bytes = someBytes();
    writeAll(name, bytes);
    Walk w(name, 1234);
    Form1& f = w.f;
    // After a binary import the bit-order item is enabled and unchecked, matching a status line
    // that reads highest bit first.
    QVERIFY(f.menu.Niedrigstes_Bit->isEnabled());
    QVERIFY(!f.menu.Niedrigstes_Bit->isChecked());
    QVERIFY(f.Stelle->text().endsWith("höchstes Bit zuerst"));
    f.menu.Niedrigstes_Bit->trigger();
    QVERIFY(f.menu.Niedrigstes_Bit->isChecked());
    // Read again at the same place, each byte from its lowest bit.
    QCOMPARE(f.importSource->position, 1234);
    QCOMPARE(ones(f.cells), bitsOf(bytes, true).mid(1234, cellCount));
    QCOMPARE(f.text5(), runReport(f.cells));
    QVERIFY(f.Stelle->text().endsWith("niedrigstes Bit zuerst"));
    // Moving keeps the order.
    fixture::choose(f, "Nächster");
    QCOMPARE(ones(f.cells), bitsOf(bytes, true).mid(1234 + cellCount, cellCount));
    // Toggling back at 1234 + cellCount reads those same cells highest bit first, without moving.
    f.menu.Niedrigstes_Bit->trigger();
    QVERIFY(!f.menu.Niedrigstes_Bit->isChecked());
    QCOMPARE(ones(f.cells), bitsOf(bytes, false).mid(1234 + cellCount, cellCount));
    QVERIFY(w.s.box->told.isEmpty());
}

void WalkTest::textFile() {
    // A 0/1 text walks as well; the bit order means nothing to it.
    QTemporaryDir dir;
    const QString name = dir.filePath("bits.txt");
    QByteArray text, plain;
    // 9000 digits, with '1' wherever i is a multiple of 5 or 7. Each digit is followed by a blank
    // or, after every fortieth, by a line break. Only the digits count as symbols, so plain holds
    // what the cells must show.
    for (int i = 0; i < 9000; ++i) {
        const char d = i % 5 == 0 || i % 7 == 0 ? '1' : '0';
        plain += d;
        text += d;
        text += i % 40 == 39 ? "\r\n" : " ";
    }
    writeAll(name, text);
    Walk w(name, 10);
    Form1& f = w.f;
    // For a 0/1 text the bit-order item is disabled, while the moving items work.
    QVERIFY(!f.menu.Niedrigstes_Bit->isEnabled());
    for (QAction* a : walkItems(f)) QVERIFY(a->isEnabled());
    fixture::choose(f, "Nächster");
    // From start 10, next moves by cellCount to 4011, counted in digits and not in file bytes. The
    // status line shows no byte and names the form 0/1-Text.
    QCOMPARE(ones(f.cells), plain.mid(4011, cellCount));
    QCOMPARE(f.Stelle->text(), "bits.txt  ·  Zeichen 4 011 von 9 000  ·  0/1-Text");
    w.s.position->answers = {0};
    fixture::choose(f, "Gehe_zu");
    // A question about a text passes 0 bytes, so the dialog offers no byte unit.
    QCOMPARE(w.s.position->calls.back().bytes, 0); // no Byte unit for a text
    QCOMPARE(ones(f.cells), plain.left(cellCount));
}

void WalkTest::shortFile() {
    QTemporaryDir dir;
    const QString name = dir.filePath("kurz.bin");
    // Three bytes make only 24 symbols, fewer than cellCount, so no start position is asked and
    // the moving items stay disabled.
    writeAll(name, "\x01\x80\x0F");
    Walk w(name);
    Form1& f = w.f;
    QVERIFY(w.s.start->calls.empty());
    for (QAction* a : walkItems(f)) QVERIFY(!a->isEnabled());
    // The bit order still matters to its 24 symbols.
    QVERIFY(f.menu.Niedrigstes_Bit->isEnabled());
    QCOMPARE(f.Stelle->text(),
             "kurz.bin hält nur 24 Zeichen; sie wiederholen sich  ·  höchstes Bit zuerst");
    f.menu.Niedrigstes_Bit->trigger();
    // Read lowest bit first, 0x01, 0x80 and 0x0F give 10000000, 00000001 and 11110000. The 24
    // symbols repeat, so the first 48 cells hold them twice.
    QCOMPARE(ones(f.cells).left(48), "100000000000000111110000100000000000000111110000");
    // The moving keys do nothing here.
    const Cells before = f.cells;
    // Calling the commands directly bypasses the disabled menu items, and they must still change
    // nothing.
    f.Nächster();
    f.Voriger();
    QCOMPARE(f.cells, before);
}

void WalkTest::otherSourcesEndTheWalk_data() {
    QTest::addColumn<std::function<void(Form1&, fixture::Scripts&, const QString&)>>("source");
    using S = std::function<void(Form1&, fixture::Scripts&, const QString&)>;
    // Each row makes a new sequence another way. The Laden row first saves with Daten to saved.stk
    // and then loads that file, so it queues two dialog answers.
    QTest::newRow("Aerocibo") << S([](Form1& f, auto&, auto&) { f.Aerocibo(); });
    QTest::newRow("Zufall") << S([](Form1& f, auto&, auto&) { f.Zufall(); });
    QTest::newRow("threshold moved") << S([](Form1& f, auto&, auto&) { f.HScroll5->setValue(30); });
    QTest::newRow("typed bits") << S([](Form1& f, auto&, auto&) {
        f.bit();
        f.setText5("0110");
        f.Label6_Click();
    });
    QTest::newRow("Laden") << S([](Form1& f, fixture::Scripts& s, const QString& dir) {
        s.dialog->answers = {dir + "/saved.stk", dir + "/saved.stk"};
        f.Daten();
        f.Laden();
    });
}

void WalkTest::otherSourcesEndTheWalk() {
    using S = std::function<void(Form1&, fixture::Scripts&, const QString&)>;
    QFETCH(S, source);
    QTemporaryDir dir;
    const QString name = dir.filePath("bytes.bin");
    writeAll(name, someBytes());
    Form1 f;
    // At start nothing walks.
    for (QAction* a : allItems(f)) QVERIFY(!a->isEnabled());
    QCOMPARE(f.Stelle->text(), QString());
    auto s = script(f);
    s.dialog->answers = {name};
    s.start->answers = {0};
    f.Importieren();
    QVERIFY(f.menu.Nächster->isEnabled());
    source(f, s, dir.path());
    // After any other source the import source is dropped, the items are disabled again and the
    // status line is cleared.
    QVERIFY(!f.importSource);
    for (QAction* a : allItems(f)) QVERIFY(!a->isEnabled());
    QCOMPARE(f.Stelle->text(), QString());
    // The keys do nothing now.
    const Cells before = f.cells;
    f.Nächster();
    QCOMPARE(f.cells, before);
}

void WalkTest::keysWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("effect");
    // Each walking shortcut is tried with focus in widgets that handle keys themselves, namely
    // scroll bars, text boxes and a picture, to check that the window's shortcut still acts.
    const QStringList places = {"HScroll1", "HScroll2", "Text5", "Text1", "Picture1"};
    for (const QString& place : places) {
        const QByteArray p = place.toUtf8();
        QTest::addRow("Ctrl+PgDown in %s", p.constData())
            << place << QKeySequence(Qt::CTRL | Qt::Key_PageDown) << "next";
        QTest::addRow("Ctrl+PgUp in %s", p.constData())
            << place << QKeySequence(Qt::CTRL | Qt::Key_PageUp) << "back";
    }
    QTest::newRow("Ctrl+G in Text5") << "Text5" << QKeySequence(Qt::CTRL | Qt::Key_G) << "goto";
    QTest::newRow("Ctrl+G in a scroll bar")
        << "HScroll2" << QKeySequence(Qt::CTRL | Qt::Key_G) << "goto";
    QTest::newRow("Ctrl+O: Laden") << "Text5" << QKeySequence(Qt::CTRL | Qt::Key_O) << "open";
    QTest::newRow("Ctrl+I: Importieren")
        << "HScroll1" << QKeySequence(Qt::CTRL | Qt::Key_I) << "open";
    QTest::newRow("Ctrl+S: Daten") << "Text5" << QKeySequence(Qt::CTRL | Qt::Key_S) << "save";
    QTest::newRow("F1: Ansichten erklärt") << "HScroll1" << QKeySequence(Qt::Key_F1) << "help";
    QTest::newRow("Ctrl+Q: Ende") << "Text5" << QKeySequence(Qt::CTRL | Qt::Key_Q) << "end";
}

void WalkTest::keysWhereverTheFocusIs() {
    QFETCH(QString, focus);
    QFETCH(QKeySequence, key);
    QFETCH(QString, effect);
    QTemporaryDir dir;
    const QString name = dir.filePath("bytes.bin");
    writeAll(name, someBytes());
    Walk w(name, 5000);
    Form1& f = w.f;
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto* target = f.findChild<QWidget*>(focus);
    QVERIFY(target);
    // StrongFocus lets widgets that would not normally take focus, such as Picture1, hold it for
    // the test.
    target->setFocusPolicy(Qt::StrongFocus);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    const int scroll1 = f.HScroll1->value(), scroll2 = f.HScroll2->value();
    const std::string text = f.text5();
    // keyClick takes a key and its modifiers separately, so the first combination of the one-key
    // sequence is split into them.
    const QKeyCombination combination = key[0];
    // One answer is queued in case the key opens Gehe zu; rows with other keys leave it
    // unconsumed.
    w.s.position->answers = {100};

    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());

    // From start 5000, next gives 9001, back gives 999 and Gehe zu gives the queued 100.
    if (effect == "next") QCOMPARE(f.importSource->position, 5000 + cellCount);
    if (effect == "back") QCOMPARE(f.importSource->position, 5000 - cellCount);
    if (effect == "goto") QCOMPARE(f.importSource->position, 100);
    // The Walk import already used one file dialog, so opening or saving makes the second call;
    // for saving, that last call must be a save dialog.
    if (effect == "open") QCOMPARE(w.s.dialog->calls.size(), std::size_t{2});
    if (effect == "save") {
        QCOMPARE(w.s.dialog->calls.size(), std::size_t{2});
        QVERIFY(w.s.dialog->calls.back().save);
    }
    if (effect == "help") QTRY_VERIFY(f.findChild<QDialog*>("Ansichten"));
    if (effect == "end") QTRY_VERIFY(!f.isVisible());
    // The key went to the window only: the scroll bar or the box kept what it had.
    QCOMPARE(f.HScroll1->value(), scroll1);
    QCOMPARE(f.HScroll2->value(), scroll2);
    // Moves rewrite the run report for the new cells, so only the other keys must leave Text5
    // unchanged.
    if (effect != "next" && effect != "back" && effect != "goto") QCOMPARE(f.text5(), text);
}

void WalkTest::fileGoneOrShrunk_data() {
    // Each message holds %1 for the file name, filled with the native form of the path when
    // compared; 900 and 0 are the sizes the shrink and empty rows set.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    QTest::newRow("removed") << "remove"
                             << "Die Datei %1 gibt es nicht mehr.\nDie Folge bleibt, wie sie war.";
    QTest::newRow("cut short") << "shrink"
                               << "Die Datei %1 ist kürzer geworden; sie hält jetzt 900 Byte.\n"
                                  "Die Folge bleibt, wie sie war.";
    QTest::newRow("emptied") << "empty"
                             << "Die Datei %1 ist kürzer geworden; sie hält jetzt 0 Byte.\n"
                                "Die Folge bleibt, wie sie war.";
}

void WalkTest::fileGoneOrShrunk() {
    QFETCH(QString, change);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString name = dir.filePath("bytes.bin");
    writeAll(name, someBytes());
    Walk w(name);
    Form1& f = w.f;
    // One next first, so the position is 4001 and a failed read can be seen to leave it there.
    fixture::choose(f, "Nächster");
    const Cells cells = f.cells;
    const std::string report = f.text5();
    const QString place = f.Stelle->text();
    if (change == "remove") QVERIFY(QFile::remove(name));
    if (change == "shrink") QVERIFY(QFile::resize(name, 900));
    if (change == "empty") QVERIFY(QFile::resize(name, 0));

    // Each of the three commands must notice the change on its own, show one Datei-Hinweis
    // message, and keep the cells, report, position and status line. The bit-order item must stay
    // unchecked even though triggering a checked-state action toggles it.
    for (const char* step : {"Nächster", "Voriger", "Niedrigstes_Bit"}) {
        // The messages are cleared before each command, so each command is checked for its own
        // single message.
        w.s.box->told.clear();
        w.s.box->toldTitles.clear();
        fixture::choose(f, QString::fromUtf8(step));
        QCOMPARE(w.s.box->told, QStringList{message.arg(QDir::toNativeSeparators(name))});
        QCOMPARE(w.s.box->toldTitles, QStringList{"Datei-Hinweis"});
        QCOMPARE(f.cells, cells);
        QCOMPARE(f.text5(), report);
        QCOMPARE(f.importSource->position, 4001);
        QCOMPARE(f.Stelle->text(), place);
        // The bit order shown is still the one of the cells.
        QVERIFY(!f.menu.Niedrigstes_Bit->isChecked());
    }
    // Back in its place, the file walks on.
    writeAll(name, someBytes());
    // With the file restored, the walk continues from 4001 to 8002, so the source was kept through
    // the failed reads.
    fixture::choose(f, "Nächster");
    QCOMPARE(f.importSource->position, 8002);
}

void WalkTest::nameAsPlainText() {
    QTemporaryDir dir;
    // The name holds markup, an ampersand and %1. These would change the shown text if the label
    // treated it as rich text or if the name passed through QString::arg.
    const QString name = dir.filePath("<b>fett & %1.bin");
    writeAll(name, someBytes());
    Walk w(name);
    QCOMPARE(w.f.Stelle->textFormat(), Qt::PlainText);
    QVERIFY2(w.f.Stelle->text().startsWith("<b>fett & %1.bin  ·  Zeichen 0 (Byte 0)"),
             qPrintable(w.f.Stelle->text()));
    QCOMPARE(w.f.Stelle->toolTip(), QDir::toNativeSeparators(name));
    // A long name gives way in the middle; the place stays whole and the window keeps its size.
    const QString longName = dir.filePath(QString(200, 'n') + ".bin");
    writeAll(longName, someBytes());
    const QSize size = w.f.sizeHint();
    w.s.dialog->answers = {longName};
    w.s.start->answers = {0};
    w.f.Importieren();
    QVERIFY2(w.f.Stelle->text().contains("…"), qPrintable(w.f.Stelle->text()));
    QVERIFY(w.f.Stelle->text().contains("Zeichen 0 (Byte 0) von 16 000"));
    QCOMPARE(w.f.sizeHint(), size);
}

void WalkTest::statusLineCoversNoControl() {
    QTemporaryDir dir;
    const QString name = dir.filePath("bytes.bin");
    writeAll(name, someBytes());
    Walk w(name);
    Form1& f = w.f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Each entry switches the window to another panel. The last entry first makes a random
    // sequence, which ends the walk, so the status line stays visible even when empty.
    const std::vector<std::function<void()>> panels = {[&] { f.Struktur(); },
                                                       [&] { f.Lauflänge(); },
                                                       [&] { f.Autokorrelation(); },
                                                       [&] { f.Muster(); },
                                                       [&] { f.Breite_suchen(); },
                                                       [&] { f.bit(); },
                                                       [&] {
                                                           f.Zufall();
                                                           f.Struktur();
                                                       }};
    for (const auto& panel : panels) {
        panel();
        // Pending events are processed so that the layouts have settled before the geometries are
        // compared.
        QApplication::processEvents();
        const QRect line(f.Stelle->mapTo(&f, QPoint(0, 0)), f.Stelle->size());
        QVERIFY(f.Stelle->isVisible());
        // Stelle would meet its own rectangle here if it lay inside the central widget, so the
        // test also needs it placed outside that area.
        for (const QWidget* w : f.centralWidget()->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const QRect place(w->mapTo(&f, QPoint(0, 0)), w->size());
            QVERIFY2(!place.intersects(line), qPrintable(w->objectName()));
        }
    }
}

void WalkTest::rememberedAcrossStarts() {
    QTemporaryDir dir;
    const QString name = dir.filePath("bytes.bin");
    const QByteArray bytes = someBytes();
    writeAll(name, bytes);
    {
        // The inner scope destroys the first window before the second one is made, as a closed
        // program is before the next start.
        Form1 first;
        // The first start: high bit first, the dialogs where the system opens them.
        QVERIFY(!first.menu.Niedrigstes_Bit->isChecked());
        QCOMPARE(first.CommonDialog2->FileName, QString());
        auto s = script(first);
        s.dialog->answers = {name};
        s.start->answers = {0};
        first.Importieren();
        first.menu.Niedrigstes_Bit->trigger();
    }
    Form1 second;
    // The second window starts with lowest bit first checked, but the item stays disabled until a
    // file is imported.
    QVERIFY(second.menu.Niedrigstes_Bit->isChecked());
    QVERIFY(!second.menu.Niedrigstes_Bit->isEnabled());
    // Comparing as QDir objects lets the stored folder match the temporary path despite
    // differences in separators or trailing slashes.
    QCOMPARE(QDir(second.CommonDialog2->FileName), QDir(dir.path()));
    // Nothing else comes back: the sequence is the message, as at every start.
    QCOMPARE(second.Auswahl.text(), std::string(sourceTag::arecibo));
    QVERIFY(!second.importSource);
    // The next import reads lowest bit first.
    auto s = script(second);
    s.dialog->answers = {name};
    s.start->answers = {0};
    second.Importieren();
    // The remembered order applies to the new import: the cells are read lowest bit first from
    // position 0.
    QCOMPARE(ones(second.cells), bitsOf(bytes, true).left(cellCount));

    // A save or a load remembers its folder too.
    QTemporaryDir other;
    // Daten saves into a second folder, which the next window must then propose. After that folder
    // is removed, a fourth window proposes none.
    s.dialog->answers = {other.filePath("x.stk")};
    second.Daten();
    Form1 third;
    QCOMPARE(QDir(third.CommonDialog2->FileName), QDir(other.path()));
    // A folder that is gone is not proposed.
    QVERIFY(other.remove());
    Form1 fourth;
    QCOMPARE(fourth.CommonDialog2->FileName, QString());
}

void WalkTest::stepThroughTenGigabytes() {
    // A hole of 10 GB with a byte of ones near its end: a step reads the cells' bytes only.
    QTemporaryDir dir;
    const QString name = dir.filePath("sparse");
    // 10 << 30 is 10 737 418 240 bytes, or 85 899 345 920 symbols. The test is skipped where
    // resize cannot make a file that large.
    const long long size = 10LL << 30;
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (!file.resize(size)) QSKIP("no room for a sparse file here");
        QVERIFY(file.seek(size - 2));
        // The byte 0x0F is second from the end, followed by one zero byte.
        QVERIFY(file.putChar('\x0F'));
    }
    Walk w(name, 0);
    Form1& f = w.f;
    QVERIFY(w.s.box->told.isEmpty());
    QVERIFY(f.Stelle->text().contains("von 85 899 345 920"));
    // 8 * size - 2 * cellCount is 85 899 337 918. One next reaches the last start, 85 899 341 919,
    // and the two further steps must stay there.
    w.s.position->answers = {8 * size - 2 * cellCount};
    fixture::choose(f, "Gehe_zu");
    bool counted = true;
    for (int i = 0; i < 3; ++i) {
        // Reading the count is itself counted, give or take the digits of its numbers.
        const auto first = bytesRead();
        const auto before = bytesRead();
        fixture::choose(f, "Nächster");
        const auto after = bytesRead();
        // bytesRead returns no value where the system does not count reads. The step is still
        // performed, but that iteration's measure is skipped.
        if (!first || !before || !after) {
            counted = false;
            continue;
        }
        const long long step = (*after - *before) - (*before - *first);
        // A step must read about one span of cells, not the gigabytes before it. 502 bytes cover
        // 4001 symbols, and the extra 32 allow for the digits of the counter's own output.
        QVERIFY2(step <= 502 + 32, qPrintable(QString::number(step)));
    }
    QCOMPARE(f.importSource->position, 8 * size - cellCount);
    // The last 16 cells are the bytes 0x0F and 0x00, highest bit first; read lowest bit first,
    // they become 11110000 and 00000000.
    QCOMPARE(ones(f.cells), QByteArray(cellCount - 16, '0') + "0000111100000000");
    f.menu.Niedrigstes_Bit->trigger();
    QCOMPARE(ones(f.cells), QByteArray(cellCount - 16, '0') + "1111000000000000");
    // The byte shown is 85 899 341 919 / 8 rounded down, which is 10 737 417 739.
    QVERIFY(f.Stelle->text().contains("Zeichen 85 899 341 919 (Byte 10 737 417 739)"));
    // Everything else was checked; the bytes a step reads were not, and the run says so.
    if (!counted)
        QSKIP("This system does not count the bytes a process reads (/proc/self/io): how much "
              "a step reads was not checked.");
}

void WalkTest::goToDialog_data() {
    QTest::addColumn<QString>("typed"); // empty: the proposal as it stands
    QTest::addColumn<bool>("bytes");
    QTest::addColumn<QString>("reason"); // empty: taken
    QTest::addColumn<std::optional<long long>>("answer");
    // row takes plain strings and an optional answer. nullopt means the dialog is left with
    // Escape, and answers are in symbols even when bytes were typed.
    auto row = [](const char* name, const char* typed, bool bytes, const char* reason,
                  std::optional<long long> answer) {
        QTest::newRow(name) << QString::fromUtf8(typed) << bytes << QString::fromUtf8(reason)
                            << answer;
    };
    row("the proposal", "", false, "", 1234);
    row("decimal", "5000", false, "", 5000);
    row("hex, never read as decimal", "0x3000", false, "", 0x3000);
    // 0x3000 is 12 288 and is taken, though it lies past the last start 11 999. 0x4000 is 16 384,
    // past the last symbol 15 999, while a decimal "4000" would have been taken.
    row("hex past the end, refused, not read as 4000", "0x4000", false,
        "Die Datei hält nur 16 000 Zeichen; möglich sind 0 bis 15 999.", std::nullopt);
    row("grouped as the status line shows it", "12 345", false, "", 12345);
    // Byte entries are multiplied by eight: 100 bytes give symbol 800, and 0x10 bytes give 128.
    row("bytes", "100", true, "", 800);
    row("hex bytes", "0x10", true, "", 128);
    row("behind the last start: the last symbols", "15999", false, "", 15999);
    row("behind the end", "16000", false,
        "Die Datei hält nur 16 000 Zeichen; möglich sind 0 bis 15 999.", std::nullopt);
    row("bytes behind the end", "2000", true,
        "Die Datei hält nur 2 000 Byte; möglich sind 0 bis 1 999.", std::nullopt);
    row("not a number", "abc", false, "„a“ ist keine Ziffer; eine Hexzahl beginnt mit 0x.",
        std::nullopt);
    row("0x alone", "0x", false, "Nach 0x fehlen die Hexziffern.", std::nullopt);
    row("empty", " ", false, "Bitte eine Zahl eingeben.", std::nullopt);
    row("negative", "-1", false, "Eine Stelle in der Datei ist nie negativ.", std::nullopt);
}

void WalkTest::goToDialog() {
    QFETCH(QString, typed);
    QFETCH(bool, bytes);
    QFETCH(QString, reason);
    QFETCH(std::optional<long long>, answer);
    QWidget owner;
    QtPositionQuestion question(&owner);
    QString shown, shownReason, proposal;
    bool okEnabled = false, found = false;
    // askPosition blocks in the dialog's own event loop, so this zero-delay timer runs inside it
    // and drives the open dialog. found records that the dialog was reached, since a failing check
    // only returns from the lambda.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        found = true;
        QCOMPARE(dialog->windowTitle(), QString("Gehe zu"));
        for (const QLabel* label : dialog->findChildren<QLabel*>()) shown += label->text();
        auto* box = dialog->findChild<QLineEdit*>("position");
        proposal = box->text();
        // An empty typed keeps the proposal; otherwise selectAll lets the typed text replace it.
        if (!typed.isEmpty()) {
            box->selectAll();
            QTest::keyClicks(box, typed);
        }
        QVERIFY(dialog->findChild<QRadioButton*>("Zeichen")->isChecked());
        // Zeichen must be the default unit. Clicking Byte switches the entry to bytes before the
        // OK state and the reason are read.
        if (bytes) dialog->findChild<QRadioButton*>("Byte")->click();
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        okEnabled = ok->isEnabled();
        shownReason = dialog->findChild<QLabel*>("reason")->text();
        // Return on a refused entry does nothing; Escape then cancels.
        QTest::keyClick(box, Qt::Key_Return);
        if (dialog->isVisible()) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    PositionAsk ask;
    ask.fileName = "/tmp/x.bin";
    // The current position 1234 is what the dialog must propose. The totals match the 2000-byte
    // file used by the walk tests.
    ask.current = 1234;
    ask.symbols = 16000;
    ask.last = 16000 - cellCount;
    ask.bytes = 2000;
    const auto got = question.askPosition(ask);
    QVERIFY(found);
    QCOMPARE(proposal, QString("1234"));
    QCOMPARE(got, answer);
    QCOMPARE(okEnabled, reason.isEmpty());
    QCOMPARE(shownReason, reason);
    QVERIFY2(shown.contains("Die Datei /tmp/x.bin hält 16 000 Zeichen (2 000 Byte)."),
             qPrintable(shown));
}

// A file of 2^63 - 1 bytes (the largest size the system reports): its symbols are counted up to
// the largest number, and a place beyond them is refused with its reason, never multiplied
// past the largest number.
void WalkTest::goToInTheLargestFile_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("bytes");
    QTest::addColumn<QString>("reason"); // empty: taken
    QTest::addColumn<std::optional<long long>>("answer");
    // (2^63 - 1) / 8 * 8 gives 9 223 372 036 854 775 800 symbols, so symbols up to ...799 are
    // reachable, and bytes up to ...974, whose first symbol is ...792. Byte ...975 would start at
    // ...800, and 2^61 bytes would be 2^64 symbols, beyond long long.
    const QString beyondBytes = "So weit hinten kann das Programm keine Stelle ansprechen; möglich "
                                "sind 0 bis 1 152 921 504 606 846 974 Byte.";
    const QString beyondSymbols = "So weit hinten kann das Programm keine Stelle ansprechen; "
                                  "möglich sind 0 bis 9 223 372 036 854 775 799 Zeichen.";
    QTest::newRow("byte 2^61") << "2305843009213693952" << true << beyondBytes
                               << std::optional<long long>();
    QTest::newRow("the first byte without a number")
        << "1152921504606846975" << true << beyondBytes << std::optional<long long>();
    QTest::newRow("the last byte with a number")
        << "1152921504606846974" << true << QString()
        << std::optional<long long>(1152921504606846974LL * 8);
    QTest::newRow("the last byte of the file")
        << "0x7FFFFFFFFFFFFFFE" << true << beyondBytes << std::optional<long long>();
    QTest::newRow("the last symbol with a number")
        << "9223372036854775799" << false << QString()
        << std::optional<long long>(9223372036854775799LL);
    QTest::newRow("the first symbol without one")
        << "9223372036854775800" << false << beyondSymbols << std::optional<long long>();
    QTest::newRow("the largest number")
        << "9223372036854775807" << false << beyondSymbols << std::optional<long long>();
}

void WalkTest::goToInTheLargestFile() {
    QFETCH(QString, typed);
    QFETCH(bool, bytes);
    QFETCH(QString, reason);
    QFETCH(std::optional<long long>, answer);
    QWidget owner;
    QtPositionQuestion question(&owner);
    QString shownReason, shown;
    bool okEnabled = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        for (const QLabel* label : dialog->findChildren<QLabel*>()) shown += label->text();
        auto* box = dialog->findChild<QLineEdit*>("position");
        // Here Byte is chosen before typing, so the entry is checked in bytes while it is typed.
        if (bytes) dialog->findChild<QRadioButton*>("Byte")->click();
        box->selectAll();
        QTest::keyClicks(box, typed);
        okEnabled =
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
        shownReason = dialog->findChild<QLabel*>("reason")->text();
        QTest::keyClick(box, Qt::Key_Return);
        if (dialog->isVisible()) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    PositionAsk ask;
    ask.fileName = "/tmp/huge";
    ask.bytes = std::numeric_limits<long long>::max();
    // The symbol count becomes 9 223 372 036 854 775 800, and last is that count minus 4001,
    // namely 9 223 372 036 854 771 799.
    ask.symbols = ask.bytes / 8 * 8; // as the import counts them
    ask.last = ask.symbols - cellCount;
    QCOMPARE(question.askPosition(ask), answer);
    QCOMPARE(okEnabled, reason.isEmpty());
    QCOMPARE(shownReason, reason);
    // The question does not call the symbols it can number the whole file.
    QVERIFY2(shown.contains("Die Datei /tmp/huge hält mehr Zeichen, als das Programm zählen kann "
                            "(9 223 372 036 854 775 807 Byte); erreichbar sind die ersten "
                            "9 223 372 036 854 775 800.") &&
                 shown.contains("Ab 9 223 372 036 854 771 799 sind es die letzten 4001 davon."),
             qPrintable(shown));
}

// Bild over a file of that size: a whole, positive number of lines, in the report as well.
void WalkTest::largestFileInBild() {
    QTemporaryDir dir;
    const QString name = dir.filePath("bytes.bin");
    writeAll(name, someBytes());
    Form1 f;
    script(f); // nothing may be asked or told
    FileSource huge;
    huge.name = QFile::encodeName(name).toStdString();
    huge.scan.form = ImportForm::bits;
    huge.scan.fileSize = std::numeric_limits<long long>::max();
    huge.scan.symbols = huge.scan.fileSize / 8 * 8;
    // The source is built by hand with the largest size and a position at its last start; its name
    // points at the small real file.
    huge.position = huge.scan.symbols - cellCount;
    f.setImportSource(huge);
    f.Bild();
    f.HScroll2->setValue(4096); // the picture's lines begin 87 symbols into a line of 4096
    const PictureLayout& layout = f.Picture4->layout();
    // The picture must have at least one line and must end exactly at the last symbol, and the
    // report must contain no minus sign, so no count came out negative.
    QVERIFY(layout.lines() > 0);
    QCOMPARE(layout.first + layout.symbols, huge.scan.symbols);
    const QString report = QString::fromStdString(f.text5());
    QVERIFY2(report.contains("Es hat") && !report.contains('-'), qPrintable(report));
    // topRow must be a valid line index within the layout.
    QVERIFY(f.Picture4->topRow() >= 0 && f.Picture4->topRow() < layout.lines());
}

// QTEST_MAIN supplies main, which creates the QApplication and runs every private slot of
// WalkTest.
QTEST_MAIN(WalkTest)
#include "walk_test.moc"
