/*
 * Tests how a FileSource reads cells and longer stretches of symbols through a FileReader
 * callback, from raw bytes in either bit order or from a 0/1 text. MemoryFile keeps the file in
 * memory: its reader serves bytes by offset and counts reads, so tests can check how much was read
 * and can change the file between reads. lookAtFile looks at the file first, and fileSource turns
 * that look into a source at a position. readCells or readSymbols then read through a reader
 * again. Further tests cover section steps, typed position entries, grouped numbers and the line
 * that describes the place.
 */
#include "sources/filesource.h"

#include <QtTest>

#include <string>

namespace {

// A file in memory that counts what is read of it, and can shrink, change or go away.
struct MemoryFile {
    QByteArray bytes;
    long long claimedSize = -1; // what the file says of its size; -1: its true size
    // A nonzero refusal makes every read return only that code, with no size and no bytes.
    int refusal = 0;
    // Bytes handed out over all reads; tests reset it to measure a single read.
    long long read = 0;
    // Number of reader calls, including the refused ones.
    int reads = 0;

    // The reader captures this, so the MemoryFile must stay where it is while the reader is in
    // use. Each call reports the size and up to length bytes from offset. An offset at or past the
    // end yields no bytes but still reports the size.
    FileReader reader() {
        return [this](long long offset, std::size_t length) {
            ++reads;
            FileBytes out;
            if (refusal != 0) {
                out.refused = refusal;
                return out;
            }
            out.size = claimedSize >= 0 ? claimedSize : bytes.size();
            if (offset < bytes.size()) {
                const QByteArray part = bytes.mid(offset, static_cast<qsizetype>(length));
                out.bytes.assign(part.constData(), static_cast<std::size_t>(part.size()));
            }
            read += static_cast<long long>(out.bytes.size());
            return out;
        };
    }
};

// Opens under the name "f" after a first look through the file's reader; the look's reads also
// count in read and reads.
FileSource open(MemoryFile& file, BitOrder order = BitOrder::highestFirst, long long at = 0) {
    return fileSource("f", lookAtFile(file.reader()), order, at);
}

// Writes '1' for codeOne and '0' for any other code, so cells compare as text against bitsOf
// output.
QByteArray ones(const std::vector<std::uint8_t>& codes) {
    QByteArray s;
    for (auto c : codes) s += c == codeOne ? '1' : '0';
    return s;
}

QByteArray ones(const Cells& cells) {
    return ones(std::vector<std::uint8_t>(cells.begin(), cells.end()));
}

// The symbols of bytes in either order.
QByteArray bitsOf(const QByteArray& bytes, BitOrder order) {
    QByteArray s;
    for (const char c : bytes)
        for (int b = 0; b < 8; ++b) {
            // High first takes bit 7 first: 0x80 gives "10000000" high first and "00000001" low
            // first.
            const int shift = order == BitOrder::highestFirst ? 7 - b : b;
            s += (static_cast<unsigned char>(c) >> shift) & 1 ? '1' : '0';
        }
    return s;
}

QByteArray someBytes(int n) {
    QByteArray b;
    // Repeatable filler computed from the index, so every run sees the same bytes.
    for (int i = 0; i < n; ++i) b += static_cast<char>((i * 37 + 11) ^ (i >> 7));
    return b;
}

// A 0/1 text of `digits` digits with blanks and line breaks of uneven length between them.
QByteArray someText(int digits, QByteArray* plain) {
    // The text opens with a UTF-8 byte order mark. plain, which must not be null, receives only
    // the digits, which is what a source should read.
    QByteArray text = "\xEF\xBB\xBF";
    for (int i = 0; i < digits; ++i) {
        // A digit is '1' when i is a multiple of 3 or of 11: digits 0, 3, 6, 9, 11 and 12 are
        // ones.
        const char d = (i % 3 == 0 || i % 11 == 0) ? '1' : '0';
        *plain += d;
        text += d;
        // A blank after every seventh digit and a line break with a tab and blank after every 61st
        // make digits and bytes drift apart unevenly.
        if (i % 7 == 0) text += ' ';
        if (i % 61 == 60) text += "\r\n\t ";
    }
    return text;
}

std::string str(const char* utf8) {
    return std::string(utf8);
}

} // namespace

// Registered so these enums can be QtTest columns.
Q_DECLARE_METATYPE(BitOrder)
Q_DECLARE_METATYPE(ReadFault)

class FileSourceTest : public QObject {
    Q_OBJECT

  private slots:
    void bytesInEitherOrder_data();
    void bytesInEitherOrder();
    void textThroughItsMarks();
    void sections_data();
    void sections();
    void shortFileRepeats_data();
    void shortFileRepeats();
    void longStretchForTheWidthView();
    void faults_data();
    void faults();
    void lookTrustsTheBytesOverTheClaimedSize();
    void entries_data();
    void entries();
    void groupsOfThree_data();
    void groupsOfThree();
    void placeTexts_data();
    void placeTexts();
};

void FileSourceTest::bytesInEitherOrder_data() {
    QTest::addColumn<long long>("position");
    QTest::addColumn<BitOrder>("order");
    for (const BitOrder order : {BitOrder::highestFirst, BitOrder::lowestFirst}) {
        const char* o = order == BitOrder::highestFirst ? "high" : "low";
        // A 10000-byte file holds 80000 symbols, so 80000 - cellCount is the last position it
        // allows.
        for (const long long p : {0LL, 3LL, 8LL, 12345LL, 80000LL - cellCount})
            QTest::addRow("%s first, at %lld", o, p) << p << order;
    }
}

void FileSourceTest::bytesInEitherOrder() {
    QFETCH(long long, position);
    QFETCH(BitOrder, order);
    // Only bytes is set, so claimedSize stays -1 and the true size is reported.
    MemoryFile file{someBytes(10000)};
    const FileSource source = open(file, order, position);
    QCOMPARE(source.position, position);
    QVERIFY(canMove(source));
    QVERIFY(hasBitOrder(source));
    // Opening already read through this file; resetting read counts only what readCells fetches.
    file.read = 0;
    const CellsRead got = readCells(source, file.reader());
    QCOMPARE(got.fault, ReadFault::none);
    QCOMPARE(ones(got.cells), bitsOf(file.bytes, order).mid(position, cellCount));
    // Only the bytes that hold the 4001 symbols.
    QVERIFY2(file.read <= 502, qPrintable(QString::number(file.read)));
}

void FileSourceTest::textThroughItsMarks() {
    QByteArray plain;
    // Five marks' worth of digits plus 123, so positions can fall before, on and after a mark and
    // near the end.
    MemoryFile file{someText(5 * static_cast<int>(digitMarkStep) + 123, &plain)};
    const FileSource first = open(file);
    QCOMPARE(first.scan.form, ImportForm::digits);
    // symbols counts digits only; the byte order mark, blanks and line breaks are not symbols.
    QCOMPARE(first.scan.symbols, plain.size());
    QVERIFY(!hasBitOrder(first));
    const long long last = lastPosition(first);
    for (const long long p :
         {0LL, 1LL, digitMarkStep - 1, digitMarkStep, 2 * digitMarkStep + 77, last - 1, last}) {
        FileSource at = first;
        at.position = p;
        file.read = 0;
        const CellsRead got = readCells(at, file.reader());
        QCOMPARE(got.fault, ReadFault::none);
        QCOMPARE(ones(got.cells), plain.mid(p, cellCount));
        // Between two marks around the cells, never the whole text.
        QVERIFY2(file.read < file.bytes.size() / 2, qPrintable(QString::number(file.read)));
    }
}

void FileSourceTest::sections_data() {
    QTest::addColumn<long long>("symbols");
    QTest::addColumn<long long>("position");
    QTest::addColumn<long long>("next");
    QTest::addColumn<long long>("previous");
    const long long big = 8 * 10000; // last start 75999
    // A section is cellCount symbols. Next adds 4001 and stops at the last position; previous
    // subtracts 4001 and stops at 0. From 73000, 77001 is past 75999, so next gives 75999 and
    // previous gives 68999.
    QTest::newRow("at the beginning") << big << 0LL << 4001LL << 0LL;
    QTest::newRow("one section in") << big << 4001LL << 8002LL << 0LL;
    QTest::newRow("not on a section") << big << 100LL << 4101LL << 0LL;
    QTest::newRow("next would leave the file") << big << 73000LL << 75999LL << 68999LL;
    QTest::newRow("at the end") << big << 75999LL << 75999LL << 71998LL;
    // With 4008 symbols the last position is 7. With 4001 symbols it is 0, so neither step moves
    // and canMove is false.
    QTest::newRow("one more than a sequence") << 4008LL << 0LL << 7LL << 0LL;
    QTest::newRow("exactly a sequence") << 4008LL - 7 << 0LL << 0LL << 0LL;
}

void FileSourceTest::sections() {
    QFETCH(long long, symbols);
    QFETCH(long long, position);
    QFETCH(long long, next);
    QFETCH(long long, previous);
    FileSource source;
    // scanImport makes a scan of symbols / 8 bytes. symbols is then set directly, so rows such as
    // 4001 need not be whole bytes.
    source.scan = scanImport("x", symbols / 8);
    source.scan.symbols = symbols;
    source.position = position;
    QCOMPARE(nextSection(source), next);
    QCOMPARE(previousSection(source), previous);
    QCOMPARE(canMove(source), symbols > cellCount);
    // clampedPosition keeps a request within 0..lastPosition: -5 gives 0, and symbols gives
    // lastPosition.
    QCOMPARE(clampedPosition(source, -5), 0);
    QCOMPARE(clampedPosition(source, symbols), lastPosition(source));
}

void FileSourceTest::shortFileRepeats_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<BitOrder>("order");
    QTest::addColumn<QByteArray>("period");
    // 0x80, 0x01 and 0xF0 give 24 symbols, far fewer than cellCount.
    QTest::newRow("three bytes, high first") << QByteArray("\x80\x01\xF0") << BitOrder::highestFirst
                                             << QByteArray("100000000000000111110000");
    QTest::newRow("three bytes, low first") << QByteArray("\x80\x01\xF0") << BitOrder::lowestFirst
                                            << QByteArray("000000011000000000001111");
    // A 0/1 text ignores the bit order; with blanks and the line end skipped, "110" is left.
    QTest::newRow("a 0/1 text, whatever the order")
        << QByteArray("1 1 0\n") << BitOrder::lowestFirst << QByteArray("110");
}

void FileSourceTest::shortFileRepeats() {
    QFETCH(QByteArray, file);
    QFETCH(BitOrder, order);
    QFETCH(QByteArray, period);
    MemoryFile mem{file};
    // The requested position 17 is dropped: a file shorter than the cells repeats from 0 and
    // cannot move.
    const FileSource source = open(mem, order, 17);
    QCOMPARE(source.position, 0);
    QVERIFY(repeats(source));
    QVERIFY(!canMove(source));
    const CellsRead got = readCells(source, mem.reader());
    QCOMPARE(got.fault, ReadFault::none);
    QByteArray want;
    while (want.size() < cellCount) want += period;
    QCOMPARE(ones(got.cells), want.left(cellCount));
}

void FileSourceTest::longStretchForTheWidthView() {
    // 2 Mbit from a position, reading 256 KiB; fewer where the file ends.
    MemoryFile file{someBytes(300 << 10)};
    const FileSource source = open(file, BitOrder::lowestFirst);
    // 8 * 1000 + 5 starts at bit 5 of byte 1000.
    const long long from = 8 * 1000 + 5;
    const long long count = 2 << 20;
    file.read = 0;
    const SymbolsRead got = readSymbols(source, from, count, file.reader());
    QCOMPARE(got.fault, ReadFault::none);
    QCOMPARE(static_cast<long long>(got.codes.size()), count);
    // Exactly the bytes that hold the symbols are read: (2 097 152 + 5 + 7) / 8 = 262 145. That is
    // one more than 256 KiB, because the stretch starts 5 bits into a byte.
    QCOMPARE(file.read, (count + 5 + 7) / 8);
    const QByteArray all = bitsOf(file.bytes, BitOrder::lowestFirst);
    QCOMPARE(ones(got.codes), all.mid(from, count));

    // From 100 symbols before the end only those 100 come back, and from the end none.
    const long long near = source.scan.symbols - 100;
    const SymbolsRead end = readSymbols(source, near, count, file.reader());
    QCOMPARE(ones(end.codes), all.mid(near));
    QVERIFY(readSymbols(source, source.scan.symbols, 10, file.reader()).codes.empty());
}

void FileSourceTest::faults_data() {
    QTest::addColumn<bool>("text");
    QTest::addColumn<QString>("change");
    QTest::addColumn<ReadFault>("fault");
    for (const bool text : {false, true}) {
        const char* kind = text ? "0/1 text" : "bytes";
        QTest::addRow("%s: gone", kind) << text << "gone" << ReadFault::refused;
        QTest::addRow("%s: cut before the cells", kind) << text << "cut" << ReadFault::shrunk;
        QTest::addRow("%s: a byte shorter", kind) << text << "shorter" << ReadFault::shrunk;
        QTest::addRow("%s: says it is 0 bytes, holds them all", kind)
            << text << "zero" << ReadFault::none;
    }
    QTest::newRow("0/1 text: digits turned into letters")
        << true << "letters" << ReadFault::changed;
}

void FileSourceTest::faults() {
    QFETCH(bool, text);
    QFETCH(QString, change);
    QFETCH(ReadFault, fault);
    QByteArray plain;
    // Text rows use three marks' worth of digits, and byte rows use 3000 bytes.
    MemoryFile file{text ? someText(3 * static_cast<int>(digitMarkStep), &plain) : someBytes(3000)};
    FileSource source = open(file);
    // At the last position the cells reach the file's end, so halving the file or chopping one
    // byte takes away bytes the cells need.
    source.position = lastPosition(source);
    // A read before any change gives the cells that a later read must match when nothing is wrong.
    const CellsRead before = readCells(source, file.reader());
    QCOMPARE(before.fault, ReadFault::none);
    if (change == "gone") file.refusal = 7;
    if (change == "cut") file.bytes.truncate(file.bytes.size() / 2);
    if (change == "shorter") file.bytes.chop(1);
    // A claimed size of 0 with every byte still present is no fault.
    if (change == "zero") file.claimedSize = 0;
    if (change == "letters") file.bytes.replace('1', 'x');
    const CellsRead got = readCells(source, file.reader());
    QCOMPARE(got.fault, fault);
    if (fault == ReadFault::refused) QCOMPARE(got.refused, 7);
    // For shrunk, the result reports the file's new byte count.
    if (fault == ReadFault::shrunk) QCOMPARE(got.size, file.bytes.size());
    if (fault == ReadFault::none) QCOMPARE(got.cells, before.cells);
}

void FileSourceTest::lookTrustsTheBytesOverTheClaimedSize() {
    // A file that claims more than it holds (some system files do) counts what it holds.
    MemoryFile file{someBytes(1000)};
    file.claimedSize = 4096;
    const FileLook look = lookAtFile(file.reader());
    // fileSize and symbols come from the 1000 bytes delivered, not from the 4096 claimed.
    QCOMPARE(look.scan.fileSize, 1000);
    QCOMPARE(look.scan.symbols, 8000);
    // Bytes show themselves in the first look; a 0/1 text is read on to the limit.
    QCOMPARE(file.reads, 1);
    QByteArray plain;
    MemoryFile text{someText(60000, &plain)};
    // The text must outgrow importFirstLook, or no second read would be needed.
    QVERIFY(text.bytes.size() > static_cast<qsizetype>(importFirstLook));
    const FileLook textLook = lookAtFile(text.reader());
    // A second read fetches the rest, and head then holds the whole text.
    QCOMPARE(text.reads, 2);
    QCOMPARE(textLook.scan.form, ImportForm::digits);
    QCOMPARE(textLook.scan.symbols, plain.size());
    QCOMPARE(textLook.head.size(), static_cast<std::size_t>(text.bytes.size()));
    // Aggregate order: bytes "0101", claimedSize -1, refusal 3; the look of a refusing file
    // reports that code.
    MemoryFile gone{"0101", -1, 3};
    QCOMPARE(lookAtFile(gone.reader()).refused, 3);
}

void FileSourceTest::entries_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<long long>("value"); // -1: refused
    QTest::addColumn<QString>("reason");  // a part of the reason
    // take rows must give value and no reason; refuse rows must give no value and a reason that
    // contains why.
    auto take = [](const char* name, const char* typed, long long v) {
        QTest::newRow(name) << QString::fromUtf8(typed) << v << QString();
    };
    auto refuse = [](const char* name, const char* typed, const char* why) {
        QTest::newRow(name) << QString::fromUtf8(typed) << -1LL << QString::fromUtf8(why);
    };
    take("decimal", "4000", 4000);
    take("blanks around", "  17 ", 17);
    take("hex", "0x4000", 0x4000);
    take("hex, capitals", "0XfF", 255);
    // After the first group, digits come in groups of three, each after exactly one blank, as
    // groupedNumber writes them; "1 2345", "12  345" and "1234 567" are refused.
    take("grouped as shown", "12 345 678", 12345678);
    take("zero", "0", 0);
    // The largest long long is accepted; one more is refused as too large.
    take("the largest", "9223372036854775807", 9223372036854775807LL);
    refuse("empty", "", "Bitte eine Zahl");
    refuse("negative", "-5", "nie negativ");
    refuse("0x alone", "0x", "Nach 0x fehlen");
    refuse("not a hex digit", "0x4g", "„g“ ist keine Hexziffer");
    refuse("hex without 0x", "4000h", "„h“ ist keine Ziffer; eine Hexzahl beginnt mit 0x.");
    // A hex letter without 0x is refused, and the reason points to the 0x form.
    refuse("a hex letter", "ff", "„f“ ist keine Ziffer; eine Hexzahl");
    refuse("a point", "1.5", "„.“ ist keine Ziffer.");
    // ä is two UTF-8 bytes but is quoted whole in the reason.
    refuse("a letter of more bytes", "12ä", "„ä“ ist keine Ziffer.");
    refuse("too large", "9223372036854775808", "zu groß");
    refuse("hex too large", "0x10000000000000000", "zu groß");
    refuse("odd groups", "1 2345", "Dreiergruppen");
    refuse("two blanks", "12  345", "Dreiergruppen");
    refuse("group of four first", "1234 567", "Dreiergruppen");
}

void FileSourceTest::entries() {
    QFETCH(QString, typed);
    QFETCH(long long, value);
    QFETCH(QString, reason);
    const PositionEntry entry = readPositionEntry(typed.toStdString());
    if (value >= 0) {
        QCOMPARE(entry.value, std::optional<long long>(value));
        QVERIFY(entry.reason.empty());
    } else {
        QVERIFY(!entry.value);
        // The row holds only part of the reason, so contains is used.
        QVERIFY2(QString::fromStdString(entry.reason).contains(reason), entry.reason.c_str());
    }
}

void FileSourceTest::groupsOfThree_data() {
    QTest::addColumn<long long>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0LL << "0";
    QTest::newRow("three digits") << 999LL << "999";
    // Blanks separate groups of three counted from the right, and a minus sign stays in front.
    QTest::newRow("four") << 1543LL << "1 543";
    QTest::newRow("seven") << 9688000LL << "9 688 000";
    QTest::newRow("negative") << -12345LL << "-12 345";
    // The smallest long long has no positive counterpart in long long, yet all its digits must
    // come out.
    QTest::newRow("smallest") << std::numeric_limits<long long>::min()
                              << "-9 223 372 036 854 775 808";
}

void FileSourceTest::groupsOfThree() {
    QFETCH(long long, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(groupedNumber(value)), text);
    // What the line shows can be typed back.
    if (value >= 0) QCOMPARE(readPositionEntry(groupedNumber(value)).value, value);
}

void FileSourceTest::placeTexts_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<long long>("position");
    QTest::addColumn<BitOrder>("order");
    QTest::addColumn<QString>("text");
    // 1 211 000 bytes hold 9 688 000 symbols. Position 12345 lies in byte 1543, as 12345 / 8
    // rounds down to 1543.
    const QByteArray large = someBytes(1211000);
    QTest::newRow("bytes, high first")
        << large << 12345LL << BitOrder::highestFirst
        << "a.bin  ·  Zeichen 12 345 (Byte 1 543) von 9 688 000  ·  höchstes Bit zuerst";
    QTest::newRow("bytes, low first")
        << large << 0LL << BitOrder::lowestFirst
        << "a.bin  ·  Zeichen 0 (Byte 0) von 9 688 000  ·  niedrigstes Bit zuerst";
    // A file shorter than the cells gets a line giving how many symbols it holds and that they
    // repeat, followed by the bit order for bytes or "0/1-Text" for text.
    QTest::newRow("short bytes") << QByteArray("abc") << 0LL << BitOrder::highestFirst
                                 << "a.bin hält nur 24 Zeichen; sie wiederholen sich  ·  "
                                    "höchstes Bit zuerst";
    QTest::newRow("short text") << QByteArray("0 1 1") << 0LL << BitOrder::highestFirst
                                << "a.bin hält nur 3 Zeichen; sie wiederholen sich  ·  0/1-Text";
    // Text places name no byte, since digits and bytes do not line up.
    QTest::newRow("long text") << QByteArray(5000, '1') << 999LL << BitOrder::lowestFirst
                               << "a.bin  ·  Zeichen 999 von 5 000  ·  0/1-Text";
    // A text of importScanLimit + 10 zeros is counted only up to the scan: the line gives 1 048
    // 576 symbols and says they come from the first MiB.
    QByteArray beyond(static_cast<int>(importScanLimit) + 10, '0');
    QTest::newRow("text beyond the scan")
        << beyond << 0LL << BitOrder::highestFirst
        << "a.bin  ·  Zeichen 0 von 1 048 576 (im ersten MiB der Datei)  ·  0/1-Text";
}

void FileSourceTest::placeTexts() {
    QFETCH(QByteArray, file);
    QFETCH(long long, position);
    QFETCH(BitOrder, order);
    QFETCH(QString, text);
    MemoryFile mem{file};
    const FileSource source = open(mem, order, position);
    // placeText shows the name it is given, not the source's own "f".
    QCOMPARE(QString::fromStdString(placeText(source, str("a.bin"))), text);
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(FileSourceTest)
#include "filesource_test.moc"
