/*
 * Tests for turning a file into cells. scanImport looks at the head of the file and decides
 * between 0/1 digit text and raw bytes whose bits are the symbols, or reports a problem.
 * lastImportStart bounds the start, importRange maps a start to a byte offset and length, and
 * importCells builds cellCount cells from exactly those bytes. The helpers replay that order of
 * scan, range, slice and cells, and files shorter than cellCount repeat to fill.
 */
#include "sources/import.h"

#include <QtTest>

#include <string>
#include <string_view>

namespace {

std::string_view view(const QByteArray& b) {
    // Views the array's bytes without copying, so the view is valid only while the array lives.
    return {b.constData(), static_cast<std::size_t>(b.size())};
}

ImportScan scanWhole(const QByteArray& file) {
    // The text is cut at importScanLimit but the real size goes in apart, so a bits-form scan can
    // count 8 symbols per byte of the whole file.
    return scanImport(view(file).substr(0, importScanLimit), file.size());
}

// The cells as "1" and "0", the way the data file writes them.
QByteArray ones(const Cells& cells, int count = cellCount) {
    QByteArray s;
    for (int i = 0; i < count; ++i) s += cells[static_cast<std::size_t>(i)] == codeOne ? '1' : '0';
    return s;
}

// Cells taken the way the window takes them: only the bytes of the range.
std::optional<Cells> take(const QByteArray& file, long long start) {
    const ImportScan scan = scanWhole(file);
    // importCells then gets only the range's bytes together with the same start, as the window
    // hands them over.
    const ImportRange r = importRange(scan, start);
    return importCells(scan, view(file).substr(static_cast<std::size_t>(r.offset), r.length),
                       start);
}

QByteArray bitsOf(const QByteArray& bytes) {
    QByteArray s;
    for (const char c : bytes)
        for (int b = 7; b >= 0; --b) s += (static_cast<unsigned char>(c) >> b) & 1 ? '1' : '0';
    return s;
}

} // namespace

// Registers the enums so they can be QTest data columns.
Q_DECLARE_METATYPE(ImportForm)
Q_DECLARE_METATYPE(ImportProblem)

class ImportTest : public QObject {
    Q_OBJECT

  private slots:
    void readingRules_data();
    void readingRules();
    void shortFilesRepeat_data();
    void shortFilesRepeat();
    void startChoosesTheSymbols();
    void startsOutsideAreRefused();
    void byteFormReadsOnlyItsRange();
    void textIsScannedUpToTheLimit();
    void firstLookSettlesOnlyBytes();
};

void ImportTest::readingRules_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ImportProblem>("problem");
    QTest::addColumn<ImportForm>("form");
    // For problem rows the form and symbols columns are not checked.
    QTest::addColumn<QByteArray>("symbols"); // the file's symbols, in order
    const auto none = ImportProblem::none;
    const auto digits = ImportForm::digits;
    const auto bits = ImportForm::bits;
    auto row = [](const char* name, const QByteArray& file, ImportProblem p, ImportForm f,
                  const QByteArray& s) { QTest::newRow(name) << file << p << f << s; };
    // Only 0/1 digits and white space, after at most one byte order mark, make digit text, whose
    // symbols are the digits. Empty is its own problem, and white space or a mark alone gives
    // noDigit. Any other byte, including a second or half mark, makes a file of bytes, 8 symbols
    // each.
    row("digits", "0110", none, digits, "0110");
    row("digits between all kinds of white space", " 1\t0\r\n1\v\f0 \n", none, digits, "1010");
    row("byte order mark, then digits",
        "\xEF\xBB\xBF"
        "10\r\n",
        none, digits, "10");
    row("one digit", "\n1\n", none, digits, "1");
    row("empty", "", ImportProblem::empty, bits, "");
    row("only white space", " \t\r\n", ImportProblem::noDigit, bits, "");
    row("only a byte order mark", "\xEF\xBB\xBF", ImportProblem::noDigit, bits, "");
    row("byte order mark and white space", "\xEF\xBB\xBF \r\n", ImportProblem::noDigit, bits, "");
    // Any other byte makes it a file of bytes, the mark and the digits included.
    row("a 2 among the digits", "0120", none, bits, bitsOf("0120"));
    row("a comma", "0,1", none, bits, bitsOf("0,1"));
    row("text", "Hallo", none, bits, bitsOf("Hallo"));
    row("NUL byte",
        QByteArray("1\0"
                   "1",
                   3),
        none, bits,
        bitsOf(QByteArray("1\0"
                          "1",
                          3)));
    row("mark, then a letter", "\xEF\xBB\xBFx", none, bits, bitsOf("\xEF\xBB\xBFx"));
    row("mark twice",
        "\xEF\xBB\xBF\xEF\xBB\xBF"
        "1",
        none, bits,
        bitsOf("\xEF\xBB\xBF\xEF\xBB\xBF"
               "1"));
    row("half a mark", "\xEF\xBB", none, bits, bitsOf("\xEF\xBB"));
    row("highest bit first", "\x80\x01", none, bits, "1000000000000001");
}

void ImportTest::readingRules() {
    QFETCH(QByteArray, file);
    QFETCH(ImportProblem, problem);
    QFETCH(ImportForm, form);
    QFETCH(QByteArray, symbols);
    const ImportScan scan = scanWhole(file);
    QCOMPARE(scan.problem, problem);
    if (problem != ImportProblem::none) {
        // A scan with a problem must refuse cells even when given the whole file.
        QVERIFY(!importCells(scan, view(file), 0));
        return;
    }
    QCOMPARE(scan.form, form);
    QCOMPARE(scan.symbols, symbols.size());
    const auto cells = take(file, 0);
    QVERIFY(cells);
    // Only the first symbols cells are the file's own; the rest repeat it.
    QCOMPARE(ones(*cells, static_cast<int>(symbols.size())), symbols);
}

void ImportTest::shortFilesRepeat_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("period");
    // Files shorter than cellCount allow start 0 only and repeat their symbols until cellCount are
    // filled: "110" gives 110110..., and 4000 digits, one short, bring back the first digit at
    // cell 4000.
    QTest::newRow("three digits") << QByteArray("1 1 0") << QByteArray("110");
    QTest::newRow("one byte") << QByteArray("\xA5") << QByteArray("10100101");
    QTest::newRow("4000 digits") << QByteArray(3999, '0') + "1" << QByteArray(3999, '0') + "1";
}

void ImportTest::shortFilesRepeat() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, period);
    const ImportScan scan = scanWhole(file);
    QCOMPARE(lastImportStart(scan), 0);
    const auto cells = take(file, 0);
    QVERIFY(cells);
    QByteArray want;
    while (want.size() < cellCount) want += period;
    QCOMPARE(ones(*cells), want.left(cellCount));
}

void ImportTest::startChoosesTheSymbols() {
    // Exactly 4001: nothing to choose. One more: the start may be 0 or 1.
    QByteArray exact(cellCount, '0');
    exact[cellCount - 1] = '1';
    QCOMPARE(lastImportStart(scanWhole(exact)), 0);
    QCOMPARE(ones(*take(exact, 0)), exact);

    QByteArray digits;
    // Each digit is followed by a blank or a newline, and every seventh is a 1; plain keeps only
    // the digits.
    for (int i = 0; i < 5000; ++i) digits += i % 7 == 0 ? "1\n" : "0 ";
    QByteArray plain = digits;
    plain.replace(' ', "").replace('\n', "");
    const ImportScan scan = scanWhole(digits);
    QCOMPARE(scan.form, ImportForm::digits);
    QCOMPARE(scan.symbols, 5000);
    // 5000 symbols minus 4001 cells leave 999 as the last start.
    QCOMPARE(lastImportStart(scan), 999);
    for (const long long start : {0LL, 1LL, 500LL, 999LL})
        QCOMPARE(ones(*take(digits, start)), plain.mid(static_cast<int>(start), cellCount));

    QByteArray bytes;
    // 700 bytes give 5600 bits; starts 3 and 13 fall inside a byte, 8 on a byte edge.
    for (int i = 0; i < 700; ++i) bytes += static_cast<char>(i * 37 + 11);
    const QByteArray all = bitsOf(bytes);
    QCOMPARE(lastImportStart(scanWhole(bytes)), 5600 - cellCount);
    for (const long long start : {0LL, 3LL, 8LL, 13LL, 1599LL})
        QCOMPARE(ones(*take(bytes, start)), all.mid(static_cast<int>(start), cellCount));
}

void ImportTest::startsOutsideAreRefused() {
    // 600 bytes give 4800 bits, so the last start is 799; -1 and 800 are refused even with the
    // matching bytes.
    const QByteArray bytes(600, '\x5A');
    const ImportScan scan = scanWhole(bytes);
    const long long last = lastImportStart(scan);
    QCOMPARE(last, 4800 - cellCount);
    QVERIFY(!importCells(scan, view(bytes), -1));
    QVERIFY(!importCells(
        scan, view(bytes).substr(static_cast<std::size_t>(importRange(scan, last).offset)),
        last + 1));
    const QByteArray text = QByteArray(3, '1');
    QVERIFY(!importCells(scanWhole(text), view(text), 1)); // short files start at 0 only
}

void ImportTest::byteFormReadsOnlyItsRange() {
    // A file far larger than what is taken: only the range's bytes are handed over.
    QByteArray file(100000, '\0');
    for (int i = 0; i < file.size(); ++i) file[i] = static_cast<char>((i * 131) ^ (i >> 8));
    const ImportScan scan = scanWhole(file);
    const QByteArray all = bitsOf(file);
    for (const long long start : {0LL, 7LL, 8LL, 77777LL, lastImportStart(scan)}) {
        const ImportRange r = importRange(scan, start);
        // The range begins at the byte holding bit start and ends after the byte holding bit start
        // + 4000: start 7 gives offset 0 and end (7 + 4000) / 8 + 1 = 501.
        QCOMPARE(r.offset, start / 8);
        QVERIFY(r.length <= 502);
        QCOMPARE(static_cast<long long>(r.offset + r.length), (start + cellCount - 1) / 8 + 1);
        const auto part = view(file).substr(static_cast<std::size_t>(r.offset), r.length);
        QCOMPARE(ones(*importCells(scan, part, start)),
                 all.mid(static_cast<int>(start), cellCount));
        // One byte short: a file that shrank meanwhile gives nothing.
        QVERIFY(!importCells(scan, part.substr(0, part.size() - 1), start));
    }
    // A size no real file reaches still counts its symbols without overflow.
    const ImportScan huge = scanImport("\x01", std::numeric_limits<long long>::max());
    // With 8 symbols per byte the count stays a positive multiple of 8.
    QVERIFY(huge.symbols > 0 && huge.symbols % 8 == 0);
}

void ImportTest::textIsScannedUpToTheLimit() {
    // A 0/1 text longer than the limit: its first MiB counts, whatever comes behind it.
    QByteArray file(static_cast<int>(importScanLimit) + 5000, '1');
    file[0] = '0';
    file[static_cast<int>(importScanLimit) + 10] = 'x';
    const ImportScan scan = scanWhole(file);
    QCOMPARE(scan.form, ImportForm::digits);
    // One symbol per digit: the 'x' past the limit is never seen, so the form stays digits and the
    // scan counts exactly the limit.
    QCOMPARE(scan.symbols, static_cast<long long>(importScanLimit));
    QCOMPARE(scan.scanned, importScanLimit);
    QCOMPARE(lastImportStart(scan), static_cast<long long>(importScanLimit) - cellCount);
    // For digit text the range for start 0 spans the whole scanned head, not a slice worked out
    // from the start.
    const ImportRange r = importRange(scan, 0);
    QCOMPARE(r.offset, 0);
    QCOMPARE(r.length, importScanLimit);
    QCOMPARE(ones(*take(file, 0)), "0" + QByteArray(cellCount - 1, '1'));

    // Blanks for the whole first MiB: no digit, though some follow later.
    QByteArray blank(static_cast<int>(importScanLimit), ' ');
    blank += "101";
    QCOMPARE(scanWhole(blank).problem, ImportProblem::noDigit);
}

void ImportTest::firstLookSettlesOnlyBytes() {
    const long long size = 1 << 20;
    // A first look that finds a byte other than 0/1 text decides for the whole file.
    const ImportScan bytes = scanImport("0101 x", size);
    QCOMPARE(bytes.problem, ImportProblem::none);
    QCOMPARE(bytes.form, ImportForm::bits);
    // The symbol count comes from the size alone, 8 per byte, not from the look's few bytes.
    QCOMPARE(bytes.symbols, 8 * size);
    // One that finds only 0/1 text, or only blanks, or a cut mark, leaves it open: the
    // window then scans the whole head.
    QCOMPARE(scanImport("0101 ", size).form, ImportForm::digits);
    QCOMPARE(scanImport("   ", size).problem, ImportProblem::noDigit);
    QCOMPARE(scanImport("\xEF\xBB", size).problem, ImportProblem::noDigit);
    // When the two bytes are the whole file, the cut mark cannot be completed, so the file is read
    // as bytes.
    QCOMPARE(scanImport("\xEF\xBB", 2).form, ImportForm::bits);
}

// Runs without any application object.
QTEST_APPLESS_MAIN(ImportTest)
#include "import_test.moc"
