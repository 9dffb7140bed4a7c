/*
 * Tests the typed-input helpers. storeBits writes typed bits into cells and returns how many it
 * stored; extendPeriodically repeats that many over the rest; repeatedLength then names the
 * shortest repeating block. patternFromText reads digits as runs of '*' and H or L as '1' or '0',
 * refusing results longer than 4000.
 */
#include "sources/typed.h"

#include <QtTest>

class TypedTest : public QObject {
    Q_OBJECT

  private slots:
    void patternGrammar_data();
    void patternGrammar();
    void repeatedBlock_data();
    void repeatedBlock();
};

// Typed bits laid out and repeated as the input does: the shortest block the cells repeat.
void TypedTest::repeatedBlock_data() {
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<int>("block");
    QTest::newRow("0101 repeats 01") << QByteArray("0101") << 2;
    QTest::newRow("one symbol") << QByteArray("1") << 1;
    QTest::newRow("110 ends where it began") << QByteArray("110") << 3;
    QByteArray bits;
    std::uint32_t x = 12345;
    for (int k = 0; k < 3998; ++k) {
        // A linear congruential step that wraps modulo 2^32; with a fixed seed the random rows are
        // the same each run.
        x = x * 1664525 + 1013904223;
        bits += (x >> 31) ? '1' : '0';
    }
    QTest::newRow("1000 random bits") << bits.left(1000) << 1000;
    QTest::newRow("3900 random bits") << bits.left(3900) << 3900;
    // Only three cells are filled by repeating, too few to count as a repetition, so the whole of
    // cells is expected.
    QTest::newRow("3998 random bits: three cells copied are no repetition") << bits << cellCount;
}
void TypedTest::repeatedBlock() {
    QFETCH(QByteArray, typed);
    QFETCH(int, block);
    Cells cells{};
    cells.fill(codeZero);
    // The count storeBits returns is the period for extendPeriodically; for "0101" it is 4, and
    // repeatedLength then finds 2.
    extendPeriodically(cells, storeBits(typed.toStdString(), cells));
    QCOMPARE(repeatedLength(cells), block);
    // A sequence that repeats nothing: one cell changed in the last copy.
    if (block > 1 && block < 2000) {
        cells[lastCell] = cells[lastCell] == codeOne ? codeZero : codeOne;
        QCOMPARE(repeatedLength(cells), cellCount);
    }
}

void TypedTest::patternGrammar_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("muster");
    auto stars = [](int n) { return QByteArray(n, '*'); };
    QTest::newRow("H3L") << QByteArray("H3L") << QByteArray("1***0");
    QTest::newRow("zero wildcards become one") << QByteArray("L0H") << QByteArray("0*1");
    // Run counts are taken modulo 4000, so 4005 gives five wildcards.
    QTest::newRow("4000 is 0, becomes one") << QByteArray("L4000H") << QByteArray("0*1");
    QTest::newRow("4005 is 5") << QByteArray("L4005H") << QByteArray("0*****1");
    QTest::newRow("leading run") << QByteArray("12H") << stars(12) + "1";
    // Digits after the last letter have no letter to end them and add nothing.
    QTest::newRow("trailing digits dropped") << QByteArray("H12") << QByteArray("1");
    QTest::newRow("blank inside a run") << QByteArray("1 2L") << stars(12) + "0";
    // Blanks, line breaks and lower-case letters do not break a run: "1\r\nh2" still counts 12.
    QTest::newRow("line break and h inside a run") << QByteArray("1\r\nh2L") << stars(12) + "0";
    QTest::newRow("lower case counts nothing") << QByteArray("hl") << QByteArray();
    QTest::newRow("each letter ends its run") << QByteArray("2L3H") << QByteArray("**0***1");
    // 10^5 is a multiple of 4000, so only the last five digits matter: 67890 mod 4000 = 3890.
    QTest::newRow("30 digits") << QByteArray("123456789012345678901234567890H")
                               << stars(3890) + "1";
    QTest::newRow("20 nines") << QByteArray(20, '9') + "L" << stars(3999) + "0";
    // 8000000000000 is 4000 times 2000000000, so modulo 4000 it is 0 and becomes one wildcard.
    QTest::newRow("multiple of 4000 beyond 32 bits")
        << QByteArray("8000000000000H") << QByteArray("*1");
    // The bound: 4000 characters are a pattern, one more is none.
    QTest::newRow("4000 characters") << QByteArray("3999H") << stars(3999) + "1";
    QTest::newRow("4000 letters") << QByteArray(4000, 'L') << QByteArray(4000, '0');
    QTest::newRow("4001 letters: refused") << QByteArray(4001, 'H') << QByteArray("-");
    QTest::newRow("one wildcard too many: refused") << QByteArray("3999HL") << QByteArray("-");
    // 200000 copies of five characters: a million characters.
    QTest::newRow("a pasted megabyte: refused")
        << QByteArray("3999H").repeated(200000) << QByteArray("-");
    QTest::newRow("a long text of few letters")
        << QByteArray(1 << 20, ' ') + "5H" << stars(5) + "1";
}

void TypedTest::patternGrammar() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, muster); // "-": refused
    const std::optional<std::string> got = patternFromText(text.toStdString());
    if (muster == "-") {
        QVERIFY(!got);
        return;
    }
    QVERIFY(got);
    QCOMPARE(*got, muster.toStdString());
}

QTEST_GUILESS_MAIN(TypedTest)
#include "typed_test.moc"
