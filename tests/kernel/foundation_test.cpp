/*
 * Qt tests for the core helpers: number text, rounding down, four-character tags, decoding the
 * Arecibo cells, laying cells out as raster text, and the bit-packing and popcount kernels. Each
 * data-driven case pairs a _data method that adds rows with a test that fetches them. Each cell
 * test decodes areciboHex into its own zeroed Cells first, so no test depends on another's state.
 */
#include "core/bitpack.h"
#include "core/numtext.h"
#include "core/tag.h"
#include "sources/arecibo.h"
#include "views/raster.h"

#include <QtTest>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using bitpack::Word;

// Counts the set bits of every word, the way the packed kernels do in their loops.
[[gnu::always_inline]] inline void countBits(const std::vector<Word>& words, int& total) {
    // Adds to total instead of resetting it, so callers must start total at zero. The same
    // function is handed to every popcount dispatch path, so each path runs an identical loop
    // body.
    for (Word w : words) total += bitpack::popcount(w);
}

} // namespace

class FoundationTest : public QObject {
    Q_OBJECT

  private slots:
    void numTextCases_data();
    void numTextCases();
    void floorGoesDown();
    void tagRules();
    void areciboCells();
    void rasterAtStartUp();
    void rasterShapes_data();
    void rasterShapes();
    void bitPacking();
    void twoCodesAndDifferences();
    void popcountBothWays();
};

// The expected strings give non-negative values a leading space where a minus would go, and drop
// the zero before the point (" .5"). Floats keep seven significant digits (2/3 gives .6666667) and
// switch to E notation for 12345678 and 0.00001, while 0.0001 and 4000 stay plain. Doubles keep
// fifteen digits. plainNumText drops the leading space.
void FoundationTest::numTextCases_data() {
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("want");
    auto row = [](const char* name, const std::string& got, const char* want) {
        QTest::newRow(name) << QString::fromStdString(got) << QString::fromLatin1(want);
    };
    row("int16 zero", numText(std::int16_t{0}), " 0");
    row("int16 positive", numText(std::int16_t{23}), " 23");
    row("int16 negative", numText(std::int16_t{-8}), "-8");
    // The lowest int16 value, which has no positive int16 counterpart.
    row("int16 extreme", numText(std::int16_t{-32768}), "-32768");
    row("float whole", numText(4.0f), " 4");
    row("float half", numText(0.5f), " .5");
    row("float minus quarter", numText(-0.25f), "-.25");
    row("float seven digits", numText(1.7291497f), " 1.72915");
    row("float rounds to 7", numText(2.0f / 3.0f), " .6666667");
    row("float large", numText(12345678.0f), " 1.234568E+07");
    row("float small", numText(0.00001f), " 1E-05");
    row("float 0.0001 stays plain", numText(0.0001f), " .0001");
    row("float 4000", numText(4000.0f), " 4000");
    row("double 23/24", numText(23.0 / 24.0), " .958333333333333");
    row("double 4000/4001", numText(4000.0 / 4001.0), " .999750062484379");
    row("double one", numText(1.0), " 1");
    row("double negative", numText(-1.5), "-1.5");
    row("plain float", plainNumText(1.7291497f), "1.72915");
    row("plain negative", plainNumText(-0.25f), "-.25");
    row("plain int", plainNumText(std::int16_t{3}), "3");
}

void FoundationTest::numTextCases() {
    QFETCH(QString, got);
    QFETCH(QString, want);
    QCOMPARE(got, want);
}

void FoundationTest::floorGoesDown() {
    // Rounds toward minus infinity: -0.5 gives -1, where truncation would give 0.
    QCOMPARE(floorWhole(-0.5), -1LL);
    QCOMPARE(floorWhole(0.5), 0LL);
    QCOMPARE(floorWhole(-8.0), -8LL);
}

// A default Tag equals no text at all, not even "" or four blanks. Assigned text is padded with
// blanks to four characters or cut to its first four, comparison pads the same way, and case
// matters.
void FoundationTest::tagRules() {
    Tag never;
    QVERIFY(!(never == "stru"));
    QVERIFY(!(never == "    "));
    QVERIFY(!(never == ""));
    // Four NUL bytes, which is what keeps a default tag apart from an assigned empty one, whose
    // text is four blanks.
    QCOMPARE(never.text(), std::string(4, '\0'));

    Tag t;
    t = "ab";
    QCOMPARE(t.text(), std::string("ab  "));
    QVERIFY(t == "ab");
    QVERIFY(t == "ab  ");
    t = "Textfile";
    QCOMPARE(t.text(), std::string("Text"));
    t = "Stru";
    QVERIFY(!(t == "stru"));
    t = "";
    QVERIFY(t == "    ");
    QVERIFY(!(t == "stru"));
}

void FoundationTest::areciboCells() {
    // The 420 hex characters decode into codeOne and codeZero cells only.
    QCOMPARE(areciboHex.size(), std::size_t{420});
    Cells cells{};
    decodeArecibo(areciboHex, cells);
    QCOMPARE(std::count(cells.begin(), cells.end(), codeOne), 943);
    QCOMPARE(std::count(cells.begin(), cells.begin() + 1679, codeOne), 397);
    QVERIFY(std::all_of(cells.begin(), cells.end(),
                        [](auto c) { return c == codeOne || c == codeZero; }));
    // The cells repeat with a period of 1679, so every cell from 1679 through lastCell equals the
    // one a period earlier; 4000 minus 2 × 1679 gives 642, checked below.
    for (int k = 0; k + 1679 <= lastCell; ++k) QCOMPARE(cells[k + 1679], cells[k]);
    QCOMPARE(cells[1679], codeZero);
    QCOMPARE(cells[4000], cells[642]);
    // The first row of 23 cells holds codeOne only at 6, 8, 10 and 12.
    for (int i = 0; i < 23; ++i) {
        const bool one = i == 6 || i == 8 || i == 10 || i == 12;
        QCOMPARE(cells[i], one ? codeOne : codeZero);
    }
}

void FoundationTest::rasterAtStartUp() {
    Cells cells{};
    decodeArecibo(areciboHex, cells);
    // Rows of 23 joined by CRLF: 4001 cells make 173 full rows (3979 cells) and a last row of 22
    // with no break after it.
    const std::string text = rasterText(cells, 0, 23);
    QStringList lines =
        QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).split("\r\n");
    QCOMPARE(lines.size(), 174);
    for (int i = 0; i < 173; ++i) QCOMPARE(lines[i].size(), 23);
    QCOMPARE(lines.last().size(), 22);
    // The first row holds the raw code bytes: six zeros, seven alternating cells from codeOne,
    // then ten zeros.
    const std::string first = text.substr(0, 23);
    std::string want(6, static_cast<char>(codeZero));
    for (int i = 0; i < 7; ++i) want += static_cast<char>(i % 2 ? codeZero : codeOne);
    want += std::string(10, static_cast<char>(codeZero));
    QCOMPARE(first, want);
}

void FoundationTest::rasterShapes_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("endsWithBreak");
    // When the remaining cells fill the last line exactly the text ends with CRLF: 4000 cells in
    // lines of 2 give 2000 lines, and a width of 4001 gives one line. Otherwise the short last
    // line has no break.
    QTest::newRow("start 1 breite 2") << 1 << 2 << 2000 << true;
    QTest::newRow("start 5 breite 23") << 5 << 23 << 174 << false; // 3996 = 173 * 23 + 17
    QTest::newRow("start 0 breite 4001") << 0 << 4001 << 1 << true;
    QTest::newRow("start 4000 breite 2") << 4000 << 2 << 1 << false;
}

void FoundationTest::rasterShapes() {
    QFETCH(int, start);
    QFETCH(int, breite);
    QFETCH(int, lines);
    QFETCH(bool, endsWithBreak);
    Cells cells{};
    decodeArecibo(areciboHex, cells);
    const std::string text = rasterText(cells, start, breite);
    // Each break is two bytes, CR and LF, so removing 2 per LF must leave exactly the cells from
    // start to the end.
    const auto breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    QCOMPARE(static_cast<int>(text.size()) - 2 * breaks, cellCount - start);
    QCOMPARE(text.ends_with("\r\n"), endsWithBreak);
    // Without a trailing break the last line has no LF, so the line count is one more than the
    // breaks.
    QCOMPARE(endsWithBreak ? breaks : breaks + 1, lines);
    QCOMPARE(static_cast<unsigned char>(text[0]), cells[static_cast<std::size_t>(start)]);
}

void FoundationTest::bitPacking() {
    // 130 bytes, code 1 at 0, 63, 64 and 129: the word boundaries and the last, partial word.
    std::vector<std::uint8_t> bytes(130, 2);
    for (int j : {0, 63, 64, 129}) bytes[static_cast<std::size_t>(j)] = 1;
    // Rounds up to 64-bit words: 130 bits need 3, 128 need exactly 2.
    QCOMPARE(bitpack::wordsFor(130), 3);
    QCOMPARE(bitpack::wordsFor(128), 2);

    // Four words: the one past the packed bits is cleared, whatever it held.
    std::vector<Word> equal(4, ~Word{0});
    bitpack::packEquals(bytes.data(), 130, 1, equal);
    // Bit j lands in word j / 64 at bit j % 64: bits 0 and 63 give word 0, bit 64 gives 0x1 and
    // bit 129 gives 0x2.
    QCOMPARE(equal, (std::vector<Word>{0x8000000000000001, 0x1, 0x2, 0}));
    std::vector<Word> differ(4, ~Word{0});
    bitpack::packDiffers(bytes.data(), 130, 1, differ);
    // The complement within the 130 bits: of the last word's two bits only bit 128 differs, giving
    // 0x1.
    QCOMPARE(differ, (std::vector<Word>{0x7FFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0x1, 0}));

    // Shifted down by r bits, a word takes its top bits from the next word.
    std::vector<Word> out(3);
    // With r = 1, word 0 is 0x8000000000000001 >> 1 plus word 1's bit 0 moved to the top, giving
    // 0xC000000000000000. The last output word takes its top bit from equal's fourth word, which
    // packing cleared.
    bitpack::shiftDown(equal, 1, out);
    QCOMPARE(out, (std::vector<Word>{0xC000000000000000, 0x0, 0x1}));
    bitpack::shiftDown(equal, 63, out);
    QCOMPARE(out, (std::vector<Word>{0x3, 0x4, 0x0}));
    // r = 0 must leave the words unchanged, a case where the next word's share would need a shift
    // by 64, which C++ does not define.
    bitpack::shiftDown(equal, 0, out);
    QCOMPARE(out, (std::vector<Word>{0x8000000000000001, 0x1, 0x2}));
}

// Two codes packed eight bytes at a time agree with packEquals; a third code stops the
// packing wherever it lies. The bits that differ at a lag agree with a count bit by bit,
// whole words, word edges and a partial last word alike.
void FoundationTest::twoCodesAndDifferences() {
    // A fixed seed keeps the bytes the same on every run. The 203 bytes fill three words and 11
    // bits of a fourth, and the prefilled ones show that packTwoCodes overwrites each word.
    std::mt19937 gen(3);
    std::vector<std::uint8_t> bytes(203);
    for (auto& b : bytes) b = (gen() & 1) != 0 ? 162 : 198;
    std::vector<Word> two(5, ~Word{0}), equal(5);
    QVERIFY(bitpack::packTwoCodes(bytes.data(), 203, 162, 198, two));
    bitpack::packEquals(bytes.data(), 203, 162, equal);
    QCOMPARE(two, equal);
    // 0, 7 and 8 lie around the first eight-byte group edge; 200 and 202 lie in the last three
    // bytes, outside any full group of eight.
    for (int at : {0, 7, 8, 200, 202}) {
        std::vector<std::uint8_t> third = bytes;
        third[static_cast<std::size_t>(at)] = 0;
        QVERIFY2(!bitpack::packTwoCodes(third.data(), 203, 162, 198, two),
                 qPrintable(QString::number(at)));
    }
    // With only two codes, two equality bits differ exactly where the bytes differ, so the count
    // per byte is the reference. Lags 63, 64 and 65 straddle a word edge.
    for (int lag : {1, 63, 64, 65, 100}) {
        const int count = 203 - lag;
        int literal = 0;
        for (int j = 0; j < count; ++j)
            literal +=
                bytes[static_cast<std::size_t>(j)] != bytes[static_cast<std::size_t>(j + lag)];
        QCOMPARE(bitpack::differing(equal.data(), lag, count), literal);
    }
}

void FoundationTest::popcountBothWays() {
    const std::vector<Word> words{0, ~Word{0}, 0x8000000000000001, 0x5555555555555555};
    // 0x5555555555555555 sets every other bit, 32 of 64, so the total is 98.
    const int want = 0 + 64 + 2 + 32;
    int portable = 0;
    bitpack::detail::portable<countBits>(words, portable);
    QCOMPARE(portable, want);
    int chosen = 0;
    bitpack::withPopcount<countBits>(words, chosen);
    QCOMPARE(chosen, want);
#if defined(__x86_64__) || defined(__i386__)
    // QSKIP ends the test here; the portable and chosen paths have already been checked by then.
    if (!bitpack::hasHardwarePopcount()) QSKIP("the processor counts bits without popcnt");
    int hardware = 0;
    bitpack::detail::hardware<countBits>(words, hardware);
    QCOMPARE(hardware, want);
#endif
}

// Runs with a QCoreApplication only. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(FoundationTest)
#include "foundation_test.moc"
