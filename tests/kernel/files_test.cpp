#include "core/numtext.h"
#include "files/datafile.h"
#include "support/sequences.h"

#include <QtTest>

#include <string_view>

using fixture::notation;
using fixture::repeat;

// Registered so that Cells can be a QtTest column.
Q_DECLARE_METATYPE(Cells)

namespace {

// Copies every byte, embedded NULs included, into a QByteArray so QCOMPARE can show differences.
QByteArray bytesOf(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

class FilesTest : public QObject {
    Q_OBJECT

  private slots:
    void boxNumbers_data();
    void boxNumbers();
    void dateTexts();
    void fileLayout();
    void sequenceLines_data();
    void sequenceLines();
    void loaderFields_data();
    void loaderFields();
    void pictureNames_data();
    void pictureNames();
};

void FilesTest::boxNumbers_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<QString>("written");
    // A row that parses; written is what numText makes of the value, not the box text.
    auto yes = [](const char* name, const char* box, const char* written) {
        QTest::newRow(name) << QString::fromUtf8(box) << true << QString::fromLatin1(written);
    };
    auto no = [](const char* name, const char* box) {
        QTest::newRow(name) << QString::fromUtf8(box) << false << QString();
    };
    yes("starting text", "23", " 23");
    yes("numText of a scroll value", " 4000", " 4000");
    yes("zero", "0", " 0");
    // numText puts a blank where a minus sign would go, so non-negative values start with a blank
    // and -0 comes out as " 0".
    yes("minus zero is zero", "-0", " 0");
    yes("plus sign", "+7", " 7");
    yes("negative", "-12", "-12");
    yes("fraction", "1.5", " 1.5");
    // No zero is written before the point, so ".25" stays " .25" and "2D-2" gives " .02". A point
    // with nothing after it is dropped.
    yes("point first", ".25", " .25");
    yes("point last", "5.", " 5");
    // Exponents are read with e as well as D.
    yes("exponent", "1e3", " 1000");
    yes("exponent with D", "2D-2", " .02");
    yes("blanks around", "  12  ", " 12");
    // The written value keeps 15 significant digits.
    yes("many digits", "3.14159265358979323846", " 3.14159265358979");
    no("empty", "");
    no("only blanks", "   ");
    no("letters", "abc");
    no("number and letters", "12abc");
    no("two points", "1.2.3");
    no("exponent without digits", "1e");
    no("sign alone", "-");
    no("point alone", ".");
    no("two signs", "--1");
    no("hex", "0x10");
    no("comma as point", "1,5");
    no("blank inside", "1 2");
    // A value outside the range of a double is refused.
    no("too large for a double", "1e999");
    // Arabic-Indic digits are refused.
    no("other digits", "\u0661\u0662");
}

void FilesTest::boxNumbers() {
    QFETCH(QString, box);
    QFETCH(bool, isNumber);
    QFETCH(QString, written);
    // boxNumber gets the box as UTF-8 text and gives an empty optional unless the whole box is one
    // number.
    const auto v = boxNumber(box.toStdString());
    QCOMPARE(v.has_value(), isNumber);
    // Only a parsed value is formatted back.
    if (v) QCOMPARE(QString::fromStdString(numText(*v)), written);
}

void FilesTest::dateTexts() {
    // Day and month get two digits each, and only the last two digits of the year are kept,
    // separated by dots.
    QCOMPARE(dateText(5, 3, 2007), std::string("05.03.07"));
    QCOMPARE(dateText(31, 12, 1999), std::string("31.12.99"));
    QCOMPARE(dateText(1, 1, 2000), std::string("01.01.00"));
}

void FilesTest::fileLayout() {
    DataFileContent c;
    c.cells = fixture::everyNth(2);
    c.day = 5;
    c.month = 3;
    c.year = 2007;
    c.auswahl = "Text";
    c.anzeige = "auto";
    // Each parameter is a label and its box text. The writer puts the box through numText, so "40"
    // becomes " 40" and " 10" stays " 10". "Start = 10" thus gets one blank, while "-1.5" has none
    // after the '='.
    c.parameters = {{{"Start =", " 10"},
                     {"Weite =", "40"},
                     {"Fensterbreite =", "23"},
                     {"Fensterhöhe =", "73"},
                     {"Schwelle in % =", "-1.5"}}};
    // The report's own CR LF pairs are kept, and one more CR LF ends it.
    c.report = "Größe: 3 €\r\n\r\n→ Ende";
    const DataFileBytes out = dataFileBytes(c);
    // notANumber -1 means every box parsed.
    QCOMPARE(out.notANumber, -1);
    // Cells 0, 2, 4 ... hold codeOne.
    const QByteArray want = QByteArray::fromStdString(repeat("10", 2000)) +
                            "1\r\n05.03.07\r\nAuswahl = Text\r\nAnzeige = auto\r\n"
                            "Start = 10\r\nWeite = 40\r\nFensterbreite = 23\r\n"
                            "Fensterh\xF6he = 73\r\nSchwelle in % =-1.5\r\n"
                            "Gr\xF6\xDF"
                            "e: 3 \x80\r\n\r\n? Ende\r\n";
    QCOMPARE(bytesOf(out.bytes), want);

    // A box without a number forms no file at all, not a file cut short after line 7.
    c.parameters[3].box = "";
    const DataFileBytes bad = dataFileBytes(c);
    // notANumber is the index of the box that failed, so the fourth box gives 3.
    QCOMPARE(bad.notANumber, 3);
    QVERIFY(bad.bytes.empty());
}

void FilesTest::sequenceLines_data() {
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("all ones") << fixture::filled(codeOne) << QByteArray(cellCount, '1');
    QTest::newRow("all zeros") << fixture::filled(codeZero) << QByteArray(cellCount, '0');
    Cells ends = fixture::filled(codeZero);
    ends[0] = codeOne;
    ends[lastCell] = codeOne;
    QTest::newRow("first and last cell") << ends << "1" + QByteArray(cellCount - 2, '0') + "1";
    // Only codeOne is written as "1"; a cell never filled holds code 0.
    Cells other = fixture::filled(codeOne);
    other[1] = codeZero;
    // Cell 2 holds code 0, as a never-filled cell would, and cell 3 holds 7, which is neither
    // codeOne nor codeZero.
    other[2] = 0;
    other[3] = 7;
    QTest::newRow("any other code is 0") << other << "1000" + QByteArray(cellCount - 4, '1');
}

void FilesTest::sequenceLines() {
    QFETCH(Cells, cells);
    QFETCH(QByteArray, line);
    QCOMPARE(QByteArray::fromStdString(sequenceLine(cells)), line);
}

void FilesTest::loaderFields_data() {
    QTest::addColumn<QByteArray>("file");
    // cutShort tells the reader the bytes stopped before the file's end. A last field then counts
    // only if a line end closed it: a cut inside field 3 fails, while a file that is not cut may
    // end field 3 without a line break.
    QTest::addColumn<bool>("cutShort");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QByteArray>("sequence"); // the first cells; the rest must be zero
    // Field 3 as loaded is its last four characters after outer blanks are trimmed, padded with
    // blanks to four. "01.01.00" gives "1.00", and "d" gives "d" followed by three blanks.
    QTest::addColumn<QByteArray>("auswahl");
    auto row = [](const char* name, const QByteArray& file, bool cut, bool loads,
                  const QByteArray& seq, const QByteArray& tag) {
        QTest::newRow(name) << file << cut << loads << seq << tag;
    };
    const QByteArray none;
    row("written by Daten", "101\r\n05.03.07\r\nAuswahl = zufa\r\nAnzeige = lauf\r\n", false, true,
        "101", "zufa");
    row("short line 1", "11\r\nd\r\nAuswahl = aero\r\n", false, true, "11", "aero");
    row("other characters are zero", "1x1 2\r\nd\r\nAuswahl = aero\r\n", false, true, "10100",
        "aero");
    // Outer blanks are trimmed from each field, but the inner blank of "1 1" is a zero.
    row("blanks around fields", "   1 1   \r\n  d  \r\n   ab   \r\n", false, true, "101", "ab  ");
    // A comma also ends a field: "10" is field 1, "11" is field 2, and the date becomes field 3,
    // whose last four characters are "1.00".
    row("comma in line 1", "10,11\r\n01.01.00\r\nAuswahl = Text\r\n", false, true, "10", "1.00");
    // The line end after the comma ends an empty field 2, so the date becomes field 3.
    row("comma at end of line 1", "1,\r\nd\r\nAuswahl = Text\r\n", false, true, "1", "d   ");
    // Fewer than three fields do not load.
    row("two fields", "1\r\n05.03.07\r\n", false, false, none, none);
    row("one field", "1111", false, false, none, none);
    row("empty", "", false, false, none, none);
    // Three empty fields still load: an empty sequence leaves every cell zero, and the Auswahl is
    // four blanks.
    row("three empty lines", "\r\n\r\n\r\n", false, true, "", "    ");
    row("no line break at the end", "1\r\nd\r\nzufa", false, true, "1", "zufa");
    // CR alone, LF alone and CR LF each end a line.
    row("CR only", "11\r05.03.07\rAuswahl = zufa\r", false, true, "11", "zufa");
    row("LF only", "011\n05.03.07\nAuswahl = wech\n", false, true, "011", "wech");
    row("NUL bytes",
        QByteArray("1\0"
                   "1\r\n\0\r\nAuswahl = a\0cd\r\n",
                   22),
        false, true, "101", QByteArray("a\0cd", 4));
    // A leading UTF-8 byte order mark is skipped; on its own it leaves no fields.
    row("UTF-8 byte order mark",
        "\xEF\xBB\xBF"
        "011\r\nd\r\nAuswahl = aero\r\n",
        false, true, "011", "aero");
    row("byte order mark alone", "\xEF\xBB\xBF", false, false, none, none);
    row("bytes 80 to 9F",
        "1\x80\x9F"
        "1\r\n\x85\r\nAuswahl = \x80\x81\x9F\x9E\r\n",
        false, true, "1001", "\x80\x81\x9F\x9E");
    row("line 1 longer than the sequence", QByteArray(5000, '1') + "\r\nd\r\nzufa\r\n", false, true,
        QByteArray(cellCount, '1'), "zufa");
    row("cut inside field 3", "1\r\nd\r\nAuswahl = ze", true, false, none, none);
    row("cut after field 3", "1\r\nd\r\nAuswahl = zufa\r\nAnz", true, true, "1", "zufa");
}

void FilesTest::loaderFields() {
    QFETCH(QByteArray, file);
    QFETCH(bool, cutShort);
    QFETCH(bool, loads);
    QFETCH(QByteArray, sequence);
    QFETCH(QByteArray, auswahl);
    const auto got = readDataFile(
        std::string_view(file.constData(), static_cast<std::size_t>(file.size())), cutShort);
    QCOMPARE(got.has_value(), loads);
    if (!got) return;
    const QByteArray want = sequence + QByteArray(cellCount - sequence.size(), '0');
    QCOMPARE(QByteArray::fromStdString(notation(got->cells)), want);
    QCOMPARE(bytesOf(got->auswahl.text()), auswahl);
}

void FilesTest::pictureNames_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("picture");
    // The last three characters are replaced by "bmp" whatever they are, and no dot is added, so
    // "abcde" gives "abbmp".
    QTest::newRow(".stk") << "/tmp/Versuch.stk"
                          << "/tmp/Versuch.bmp";
    QTest::newRow("five letters") << "abcde"
                                  << "abbmp";
    // Counting is by characters, so the two-byte ö and ß are one character each: "öße" gives way
    // to "bmp".
    QTest::newRow("characters, not bytes") << "/tmp/Größe"
                                           << "/tmp/Grbmp";
    QTest::newRow("already .bmp") << "x.bmp"
                                  << "x.bmp";
    QTest::newRow("three characters") << "abc"
                                      << "bmp";
    // Fewer than three characters give an empty name.
    QTest::newRow("too short") << "ab"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

void FilesTest::pictureNames() {
    QFETCH(QString, data);
    QFETCH(QString, picture);
    // The name goes through UTF-8 in both directions.
    QCOMPARE(QString::fromStdString(pictureName(data.toStdString())), picture);
}

QTEST_GUILESS_MAIN(FilesTest)
#include "files_test.moc"
