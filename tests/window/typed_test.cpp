/*
 * Drives Form1 through its typed-input panel with QtTest. Each slot picks a menu command through
 * fixture::choose and fills Text5, either with setText5 or with real key events. It then accepts
 * the input with Label6_Click or with a key or click on Label6. The data-driven slots pair a _data
 * function, which declares columns and rows, with a test function that fetches them by the same
 * names and types. The checks read the window's public state afterwards: input mode and code
 * fields, the pattern muster, the cells as notation strings, the Anzeige and Auswahl tags, and
 * widget widths and visibility. Each test builds its own Form1.
 */
#include "support/sequences.h"
#include "support/window.h"
#include "views/raster.h"
#include "window/chartcanvas.h"
#include "window/clicklabel.h"
#include "window/form1.h"
#include "window/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QtTest>

#include <cstdint>
#include <functional>
#include <map>

using fixture::choose;
using fixture::notation;

namespace {

// A reproducible, non-periodic string over the given alphabet.
std::string scrambled(int length, std::string_view alphabet, std::uint32_t seed) {
    // Each step advances seed as a linear congruential generator. Because std::uint32_t wraps, the
    // arithmetic is modulo 2^32. The character comes from bits 16 and up of the new seed, so the
    // same seed and length always give the same string. A length of zero or less gives an empty
    // string.
    std::string s;
    for (int i = 0; i < length; ++i) {
        seed = seed * 1664525u + 1013904223u;
        s += alphabet[(seed >> 16) % alphabet.size()];
    }
    return s;
}

// How the user leaves the input panel.
using Leave = std::function<void(Form1&)>;

} // namespace

// Registers Leave with Qt's meta-type system, so QTest::addColumn<Leave> and QFETCH can carry the
// lambdas in readoutStaysOnTop's rows.
Q_DECLARE_METATYPE(Leave)

class TypedTest : public QObject {
    Q_OBJECT

  private slots:
    void commandsOpenInputPanel_data();
    void commandsOpenInputPanel();
    void dataAcceptance_data();
    void dataAcceptance();
    void longInput_data();
    void longInput();
    void patternAcceptance();
    void patternTooLong();
    void hugePaste_data();
    void hugePaste();
    void typedWithKeyboard();
    void acceptedOnceFromTheKeyboard();
    void readoutStaysOnTop_data();
    void readoutStaysOnTop();
};

// Each row names a menu command and the state it must leave: the input mode number and, for the
// three coded modes, the code base, range, first mask and bits per character. In each coded row
// firstMask is 2 to the power bitsPerChar minus 1 (4 bits give 8, 7 give 64, 8 give 128).
// codeRange fits in those bits: 10 in 16, 95 in 128, 256 in 256.
void TypedTest::commandsOpenInputPanel_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("coded");
    QTest::addColumn<int>("codeBase");
    QTest::addColumn<int>("codeRange");
    QTest::addColumn<int>("firstMask");
    QTest::addColumn<int>("bitsPerChar");
    QTest::newRow("pattern") << "Must_eingabe" << 0 << false << 0 << 0 << 0 << 0;
    QTest::newRow("bits") << "bit" << 1 << false << 0 << 0 << 0 << 0;
    QTest::newRow("digits") << "Zahlen" << 2 << true << 48 << 10 << 8 << 4;
    QTest::newRow("texts") << "Texte" << 3 << true << 32 << 95 << 64 << 7;
    QTest::newRow("all characters") << "A_zeichen" << 4 << true << 0 << 256 << 128 << 8;
}

void TypedTest::commandsOpenInputPanel() {
    QFETCH(QString, command);
    QFETCH(int, mode);
    QFETCH(bool, coded);
    QFETCH(int, codeBase);
    QFETCH(int, codeRange);
    QFETCH(int, firstMask);
    QFETCH(int, bitsPerChar);

    Form1 f;
    // Values a former input left behind, which the pattern and bit commands must keep.
    f.codeBase = 7;
    f.codeRange = 9;
    f.firstMask = 11;
    f.bitsPerChar = 13;
    f.inputMode = Form1::InputMode::texts;
    f.Anzeige = "wech";
    f.setText5("Bericht\r\nZeile");
    // The cells are copied before the command, so the later comparison shows that choosing an
    // input command leaves the sequence untouched.
    const Cells before = f.cells;

    choose(f, command);

    QCOMPARE(static_cast<int>(f.inputMode), mode); // the numbers the program has always kept
    // When coded is false, the expected values are the 7, 9, 11 and 13 set above rather than the
    // row's columns, so the pattern and bit commands must keep what was there.
    QCOMPARE(int(f.codeBase), coded ? codeBase : 7);
    QCOMPARE(int(f.codeRange), coded ? codeRange : 9);
    QCOMPARE(int(f.firstMask), coded ? firstMask : 11);
    QCOMPARE(int(f.bitsPerChar), coded ? bitsPerChar : 13);
    QVERIFY(f.Anzeige == "wech");
    QVERIFY(f.Auswahl == "aero");
    QCOMPARE(f.muster, std::string("10*******01"));
    QVERIFY(f.cells == before);

    // Opening the panel empties Text5, although setText5 filled it above, and widens it to 6500
    // twips; dataAcceptance shows that acceptance narrows it again to 3855.
    QCOMPARE(f.text5(), std::string());
    QCOMPARE(widthTwips(f.Text5), 6500);
    QVERIFY(!f.Text5->isHidden());
    QVERIFY(!f.Label6->isHidden());
    // Every one of these widgets must be hidden while the panel is open; QVERIFY2 prints the
    // object name of any that is not.
    const QWidget* hidden[] = {f.zeigstr, f.HScroll2, f.HScroll4, f.Label2,
                               f.Text1,   f.Text4,    f.Picture1, f.Picture3};
    for (const QWidget* w : hidden) QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
}

// The expected periods follow the rule stated in longInput_data: each accepted code gives its
// bitsPerChar bits, highest first, with a set bit written as 0, and codes outside base to base
// plus range are skipped. For example, in Texte 'A' is 65 - 32 = 33, seven bits 0100001, written
// 1011110. In Zahlen '5' is 53 - 48 = 5, written 1010.
void TypedTest::dataAcceptance_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("typed");
    // The symbols one period yields, as the data file writes them; empty: cells unchanged.
    QTest::addColumn<QString>("period");
    // Carriage return 13 is 00001101 and line feed 10 is 00001010 in eight bits; these two strings
    // are those bits written with each set bit as 0.
    const QString cr = "11110010", lf = "11110101";
    QTest::newRow("bits 110") << "bit"
                              << "110"
                              << "110";
    QTest::newRow("bits 10 alternate") << "bit"
                                       << "10"
                                       << "10";
    // In bit mode only '0' and '1' are taken, as typed and not inverted. Blanks and line breaks
    // drop out, so "1 0\r\n1" gives the period 101.
    QTest::newRow("bits skip blank and line break") << "bit"
                                                    << "1 0\r\n1"
                                                    << "101";
    QTest::newRow("digit 5, letters skipped") << "Zahlen"
                                              << "x5y"
                                              << "1010";
    QTest::newRow("digits 0 and 9") << "Zahlen"
                                    << "09"
                                    << "1111"
                                       "0110";
    QTest::newRow("text A") << "Texte"
                            << "A"
                            << "1011110";
    QTest::newRow("text blank and tilde") << "Texte"
                                          << " ~"
                                          << "1111111"
                                             "0100001";
    QTest::newRow("all A") << "A_zeichen"
                           << "A"
                           << "10111110";
    // a-umlaut is 228, 11100100, written 00011011. The euro row expects code 0x80, 10000000,
    // written 01111111.
    QTest::newRow("all a-umlaut 228") << "A_zeichen" << QString::fromUtf8("ä") << "00011011";
    QTest::newRow("all euro sign is 0x80") << "A_zeichen" << QString::fromUtf8("€") << "01111111";
    QTest::newRow("all line break adds 13 and 10") << "A_zeichen"
                                                   << "A\r\nA"
                                                   << "10111110" + cr + lf + "10111110";
    QTest::newRow("empty bits") << "bit"
                                << ""
                                << "";
    QTest::newRow("bits without 0 or 1") << "bit"
                                         << "abc 2"
                                         << "";
    // In Texte, a-umlaut is 228 - 32 = 196, beyond the range of 95, so the text yields no symbol
    // and the cells stay as they were.
    QTest::newRow("text a-umlaut emits nothing") << "Texte" << QString::fromUtf8("ä") << "";
    QTest::newRow("empty all characters") << "A_zeichen"
                                          << ""
                                          << "";
}

void TypedTest::dataAcceptance() {
    QFETCH(QString, command);
    QFETCH(QString, typed);
    QFETCH(QString, period);

    Form1 f;
    const Cells before = f.cells;
    choose(f, command);
    f.setText5(typed.toStdString());
    // Label6_Click is called directly to accept the text; typedWithKeyboard clicks the label with
    // the mouse instead.
    f.Label6_Click();

    QVERIFY(f.Auswahl == "Text");
    if (period.isEmpty()) {
        QVERIFY(f.cells == before);
    } else {
        const std::string want = period.toStdString();
        const int n = static_cast<int>(want.size());
        // The first n cells must hold one period, and every later cell repeats it. With "110", n
        // is 3 and cell 4 must hold want[1], '1'. Where cellCount is not a multiple of n, the last
        // period is cut short.
        QCOMPARE(notation(f.cells, 0, n), want);
        for (int p = 0; p < cellCount; ++p)
            QCOMPARE(notation(f.cells, p, 1)[0], want[static_cast<std::size_t>(p % n)]);
    }
    // Data input never changes the pattern; the refresh rebuilt the raster from the new cells.
    QCOMPARE(f.muster, std::string("10*******01"));
    QVERIFY(f.Anzeige == "stru");
    // The raster text must equal rasterText over the new cells with the window's own start and
    // breite, so zeigstr was rebuilt rather than left over from before.
    QCOMPARE(f.zeigstrText(), rasterText(f.cells, f.start, f.breite));
    QCOMPARE(widthTwips(f.Text5), 3855);
    QVERIFY(f.Text5->isHidden());
    QVERIFY(f.Label6->isHidden());
    // Acceptance hides the panel and narrows Text5, but the typed text stays in the box.
    QCOMPARE(f.text5(), typed.toStdString());
}

void TypedTest::longInput_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("typed");
    // The first 4001 symbols the text yields, as the data file writes them.
    QTest::addColumn<QByteArray>("symbols");

    // Cell 4000 differs from cell 0, so any repetition would show.
    const std::string exact = "1" + scrambled(3999, "01", 1) + "0";
    QTest::newRow("exactly 4001 bits")
        << "bit" << QByteArray::fromStdString(exact) << QByteArray::fromStdString(exact);
    // 4600 scrambled bits must be cut to their first 4001, not wrapped or refused.
    const std::string more = scrambled(4600, "01", 2);
    QTest::newRow("4600 bits keep the first 4001")
        << "bit" << QByteArray::fromStdString(more) << QByteArray::fromStdString(more).left(4001);

    // 501 characters of mode 4 make 4008 symbols; the last character is cut after its first.
    // Each character gives its eight bits, highest first, a set bit as "0".
    const std::map<char, QByteArray> bits{
        {'A', "10111110"}, {'B', "10111101"}, {'C', "10111100"}, {'a', "10011110"}};
    // 501 characters give 501 * 8 = 4008 symbols. The first 500 fill cells 0 to 3999, so only the
    // first bit of the last character reaches cell 4000, and that bit is '1' for each of A, B, C
    // and a.
    const std::string chars = scrambled(501, "ABCa", 3);
    QByteArray symbols;
    // bits.at would throw for a character outside the map, but scrambled draws only from "ABCa",
    // all four of which are keys.
    for (char c : chars) symbols += bits.at(c);
    QTest::newRow("501 characters keep 4001 symbols")
        << "A_zeichen" << QByteArray::fromStdString(chars) << symbols.left(4001);
}

void TypedTest::longInput() {
    QFETCH(QString, command);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, symbols);
    // Every row's symbols holds 4001 entries, so this guard fails unless cellCount is 4001, the
    // size the rows were built for.
    QCOMPARE(symbols.size(), qsizetype{cellCount});

    Form1 f;
    choose(f, command);
    f.setText5(typed.toStdString());
    f.Label6_Click();

    // The whole cell range is compared at once, so an early wrap-around or an off-by-one cut at
    // the end would show.
    QCOMPARE(notation(f.cells, 0, cellCount), symbols.toStdString());
    // The typed text itself is kept whole in the box.
    QCOMPARE(f.text5(), typed.toStdString());
}

void TypedTest::patternAcceptance() {
    Form1 f;
    f.Auswahl = "zufa";
    // Every cell is set to codeOne so that the search report has a known outcome. The cells must
    // be equal afterwards, because accepting a pattern changes only muster.
    f.cells.fill(codeOne);
    const Cells before = f.cells;
    choose(f, "Must_eingabe");
    f.setText5("H3L");
    f.Label6_Click();

    // "H3L" must become the five-character pattern 1***0. Auswahl stays "zufa" because no new
    // sequence was made.
    QCOMPARE(f.muster, std::string("1***0"));
    QVERIFY(f.cells == before);
    QVERIFY(f.Auswahl == "zufa");
    QVERIFY(f.Label6->isHidden());
    QCOMPARE(widthTwips(f.Text5), 6500);
    // The search ran on the new pattern: on ones only, its one and its zero cancel out at
    // every position.
    QVERIFY(f.Anzeige == "must");
    QCOMPARE(f.text5(), std::string("Muster = 1***0\r\n"
                                    "Korrelation = 1 :  0\r\n"
                                    "Korrelation = -1 :  0\r\n"
                                    "Korrelation = 0 :  4000"));
}

void TypedTest::patternTooLong() {
    Form1 f;
    // s collects what the window would ask and tell, so the refusal message can be read from s.box
    // without a real message box opening.
    auto s = fixture::script(f);
    choose(f, "Must_eingabe");
    f.setText5("H3L");
    f.Label6_Click();
    // The report for the accepted H3L pattern is kept, so the end of the test can check that the
    // 4000-character pattern produced a new report.
    const std::string report = f.text5();
    choose(f, "Must_eingabe");
    // Five typed characters make 4000 pattern characters: a pasted megabyte of them would
    // make 800 million.
    const std::string pasted = QByteArray("3999H").repeated(200000).toStdString();
    f.setText5(pasted);
    f.Label6_Click();

    // The refused text leaves muster at 1***0 and gives exactly one message, titled
    // Eingabe-Hinweis, while the pasted text stays in the box.
    QCOMPARE(f.muster, std::string("1***0"));
    QCOMPARE(s.box->told, QStringList{"Das Muster wäre länger als 4000 Zeichen und wird nicht "
                                      "übernommen; es gilt weiter das bisherige Muster."});
    QCOMPARE(s.box->toldTitles, QStringList{"Eingabe-Hinweis"});
    // The panel stays with the text, to be shortened.
    QVERIFY(!f.Label6->isHidden());
    QCOMPARE(f.text5(), pasted);
    // 4000 characters are still a pattern.
    f.setText5("3999H");
    f.Label6_Click();
    QCOMPARE(f.muster, std::string(3999, '*') + "1");
    QCOMPARE(s.box->told.size(), 1);
    QVERIFY(f.Label6->isHidden());
    QVERIFY(f.text5() != report);
}

void TypedTest::hugePaste_data() {
    QTest::addColumn<int>("typed");  // characters in the box before the paste
    QTest::addColumn<int>("pasted"); // characters pasted
    QTest::addColumn<bool>("taken");
    // The rows sit at the boundary. 10 + (limit - 10) fills the box exactly and is taken; 10 +
    // (limit - 9) is one character over and is refused. 50 << 20 is 52 428 800 characters.
    const int limit = int(InputBox::inputLimit);
    QTest::newRow("a short paste") << 3 << 5 << true;
    QTest::newRow("up to the limit") << 10 << limit - 10 << true;
    QTest::newRow("one beyond the limit") << 10 << limit - 9 << false;
    QTest::newRow("a 50 MB line") << 0 << (50 << 20) << false;
}

void TypedTest::hugePaste() {
    QFETCH(int, typed);
    QFETCH(int, pasted);
    QFETCH(bool, taken);
    Form1 f;
    auto s = fixture::script(f);
    choose(f, "bit");
    const std::string before(static_cast<std::size_t>(typed), '1');
    f.setText5(before);
    // The cursor is moved to the end so the pasted zeros follow the typed ones; a taken paste must
    // therefore start with before plus '0'.
    f.Text5->moveCursor(QTextCursor::End);
    const QString paste(pasted, QLatin1Char('0'));
    QApplication::clipboard()->setText(paste);
    f.Text5->paste();

    if (taken) {
        // QTextDocument::characterCount also counts the document's final paragraph separator,
        // hence the minus one.
        QCOMPARE(f.Text5->document()->characterCount() - 1, typed + pasted);
        QVERIFY(f.text5().starts_with(before + '0'));
        QVERIFY(s.box->told.isEmpty());
        return;
    }
    // A refused paste leaves the box exactly as it was, with no part of the paste inserted.
    QCOMPARE(f.text5(), before);
    // QTRY_COMPARE keeps processing events until the count matches or the wait times out, so the
    // message may arrive after paste has returned.
    QTRY_COMPARE(s.box->told.size(), 1);
    QCOMPARE(s.box->told[0],
             QString("Das Eingabefeld fasst höchstens 1048576 Zeichen; mit dem eingefügten Text "
                     "wären es %1. Er wird nicht eingefügt.")
                 .arg(typed + pasted));
    QCOMPARE(s.box->toldTitles[0], QString("Eingabe-Hinweis"));
}

void TypedTest::typedWithKeyboard() {
    Form1 f;
    f.show();
    // Real key and mouse events need a shown, exposed and active window; the QTRY below then waits
    // for the panel to give Text5 focus.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(QTest::qWaitForWindowActive(&f));
    choose(f, "A_zeichen");
    QVERIFY(f.Text5->isVisible());
    QTRY_VERIFY(f.Text5->hasFocus());
    // Return in Text5 comes back from text5() as "\r\n", so the box holds four characters: A, CR,
    // LF, B.
    QTest::keyClicks(f.Text5, "A");
    QTest::keyClick(f.Text5, Qt::Key_Return);
    QTest::keyClicks(f.Text5, "B");
    QCOMPARE(f.text5(), std::string("A\r\nB"));
    QTest::mouseClick(f.Label6, Qt::LeftButton);

    // A, carriage return, line feed, B (66): 32 symbols repeated.
    const std::string want = "10111110"
                             "11110010"
                             "11110101"
                             "10111101";
    // 4001 is 125 * 32 + 1. Cells 3968 to 3999 hold the 125th copy, and cell 4000 starts another
    // copy with A's first symbol, '1'.
    QCOMPARE(notation(f.cells, 0, 32), want);
    QCOMPARE(notation(f.cells, 3968, 32), want);
    QCOMPARE(notation(f.cells, 4000, 1), std::string("1"));
    QVERIFY(f.Auswahl == "Text");
    QVERIFY(!f.Label6->isVisible());
}

void TypedTest::acceptedOnceFromTheKeyboard() {
    Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(QTest::qWaitForWindowActive(&f));
    choose(f, "A_zeichen");
    // A no-break space is code 160 in the box, not a blank.
    f.Text5->setPlainText(QStringLiteral("\u00A0"));
    f.Label6->setFocus();
    QTest::keyClick(f.Label6, Qt::Key_Return);
    QCOMPARE(notation(f.cells, 0, 8), std::string("01011111"));
    QVERIFY(!f.Label6->isVisible());
    QVERIFY(!f.Label6->hasFocus());

    // A later key cannot take the report over as new input through the hidden label.
    const Cells before = f.cells;
    // Lauflänge switches to the run view and writes its report into Text5. The keys that follow
    // are sent straight to the hidden label, and neither the cells nor the view may change.
    f.Lauflänge();
    QTest::keyClick(f.Label6, Qt::Key_Space);
    QTest::keyClick(f.Label6, Qt::Key_Return);
    QVERIFY(f.cells == before);
    QVERIFY(f.Anzeige == "lauf");
}

void TypedTest::readoutStaysOnTop_data() {
    // Each row leaves the input panel another way. Text5 stays 6500 twips wide in both cases, so
    // Picture3 must stay on top where the two overlap.
    QTest::addColumn<Leave>("leave");
    QTest::newRow("pattern accepted") << Leave([](Form1& f) { f.Label6_Click(); });
    QTest::newRow("input left for the run view")
        << Leave([](Form1& f) { choose(f, QStringLiteral("Lauflänge")); });
}

// The widened Text5 reaches over the readout's place; a person must still see the readout
// there, and what the pointer finds at that place is the readout itself.
void TypedTest::readoutStaysOnTop() {
    QFETCH(Leave, leave);
    Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    choose(f, "Must_eingabe");
    f.setText5("H3L");
    leave(f);
    QCOMPARE(widthTwips(f.Text5), 6500);
    QVERIFY(f.Picture3->isVisible());
    QWidget* parent = f.Picture3->parentWidget();
    // Geometry is in the parent's coordinates, as childAt expects. The containment check proves
    // the two widgets overlap at the centre, so childAt returning Picture3 shows stacking order,
    // not just position; the second point, one pixel inside the top-left corner, checks the
    // readout's edge as well.
    const QPoint middle = f.Picture3->geometry().center();
    QVERIFY(f.Text5->geometry().contains(middle));
    QCOMPARE(parent->childAt(middle), static_cast<QWidget*>(f.Picture3));
    QCOMPARE(parent->childAt(f.Picture3->geometry().topLeft() + QPoint(1, 1)),
             static_cast<QWidget*>(f.Picture3));
}

// QTEST_MAIN supplies main, which creates the QApplication the widgets need and runs every private
// slot of TypedTest.
QTEST_MAIN(TypedTest)
#include "typed_test.moc"
