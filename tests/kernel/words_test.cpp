#include "support/sequences.h"
#include "views/words.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

using fixture::stretch;

Q_DECLARE_METATYPE(std::string)

namespace {

// The counts written out as "word:count" for every word seen, in the order of the values.
std::string seen(const WordCount& c) {
    std::string s;
    for (int w = 0; w < c.wordValues(); ++w)
        if (const long long n = c.counts[static_cast<std::size_t>(w)]; n > 0)
            s += (s.empty() ? "" : " ") + wordText(w, c.bits) + ":" + std::to_string(n);
    return s;
}

} // namespace

class WordsTest : public QObject {
    Q_OBJECT

  private slots:
    // The stretch is read from its first cell on, a word's first cell its highest bit; in
    // steps of the length the cells short of a word at the end are left over. The cells around
    // the stretch hold the other symbol, so a count reaching past either end shows.
    void counts_data() {
        QTest::addColumn<std::string>("bits");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("overlapping");
        QTest::addColumn<std::string>("want");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("leftOver");
        QTest::newRow("steps of 4, two left")
            << std::string("0110100111") << 4 << false << std::string("0110:1 1001:1") << 2 << 2;
        QTest::newRow("overlapping pairs")
            << std::string("01101") << 2 << true << std::string("01:2 10:1 11:1") << 4 << 0;
        QTest::newRow("one bit: zeros and ones")
            << std::string("0010111") << 1 << false << std::string("0:3 1:4") << 7 << 0;
        QTest::newRow("eight bits, a byte") << std::string("1000000111111110") << 8 << false
                                            << std::string("10000001:1 11111110:1") << 2 << 0;
        QTest::newRow("overlapping eight over nine cells")
            << std::string("100000001") << 8 << true << std::string("00000001:1 10000000:1") << 2
            << 0;
        QTest::newRow("one cell short of a word")
            << std::string("101") << 4 << false << std::string() << 0 << 3;
        QTest::newRow("overlapping, one cell short")
            << std::string("101") << 4 << true << std::string() << 0 << 0;
    }
    void counts() {
        QFETCH(std::string, bits);
        QFETCH(int, length);
        QFETCH(bool, overlapping);
        QFETCH(std::string, want);
        QFETCH(int, words);
        QFETCH(int, leftOver);
        const int at = 1000;
        const WordCount c = countWords(stretch(bits, at), at,
                                       at + static_cast<int>(bits.size()) - 1, length, overlapping);
        QCOMPARE(QString::fromStdString(seen(c)), QString::fromStdString(want));
        QCOMPARE(c.words, static_cast<long long>(words));
        QCOMPARE(c.leftOver(), static_cast<long long>(leftOver));
        QCOMPARE(c.cells, static_cast<long long>(bits.size()));
        QCOMPARE(c.ones, static_cast<long long>(std::count(bits.begin(), bits.end(), '1')));
        QCOMPARE(c.counts.size(), std::size_t{1} << length);
    }

    // "Ende =" beyond the last cell counts up to it; "Start =" beyond "Ende =" counts nothing.
    void stretchEnds() {
        const Cells cells = fixture::everyNth(3);
        const WordCount past = countWords(cells, 3990, 9999, 3, false);
        QCOMPARE(past.cells, 11LL);
        QCOMPARE(past.words, 3LL);
        QCOMPARE(QString::fromStdString(seen(past)), QStringLiteral("100:3"));
        const WordCount none = countWords(cells, 200, 100, 3, false);
        QCOMPARE(none.cells, 0LL);
        QCOMPARE(none.words, 0LL);
        QCOMPARE(none.commonest(), -1);
        QCOMPARE(wordLengthWithin(0), 1);
        QCOMPARE(wordLengthWithin(99), 8);
    }

    // What chance gives a word: the word's cells drawn without putting back from the
    // stretch's ones and zeros. Over all words it adds up to the number of words.
    void expectation() {
        // 4 cells, 2 ones, two words of 2: "11" 2/4 * 1/3 a word, "01" 2/4 * 2/3.
        QVERIFY(std::abs(expectedWordCount(2, 4, 2, 2, 2) - 1.0 / 3) < 1e-12);
        QVERIFY(std::abs(expectedWordCount(2, 4, 2, 2, 1) - 2.0 / 3) < 1e-12);
        // More ones than the stretch holds: never.
        QCOMPARE(expectedWordCount(10, 30, 2, 4, 3), 0.0);
        QCOMPARE(expectedWordCount(10, 30, 29, 4, 0), 0.0);
        for (const auto& [ones, bits, overlapping] :
             std::initializer_list<std::tuple<int, int, bool>>{
                 {1, 8, false}, {77, 5, true}, {2000, 8, true}, {3999, 3, false}}) {
            Cells cells = fixture::filled(codeZero);
            for (int i = 0; i < ones; ++i)
                cells[static_cast<std::size_t>(i * 4000 / ones)] = codeOne;
            const WordCount c = countWords(cells, 0, lastCell, bits, overlapping);
            double sum = 0;
            for (double e : c.expected) sum += e;
            QVERIFY2(std::abs(sum - static_cast<double>(c.words)) < 1e-9 * c.words,
                     qPrintable(QString::number(sum)));
        }
    }

    // The report names the commonest and the rarest word, what chance would give each, and
    // how many others are seen as often; of equally common words the one furthest from
    // chance.
    void report_data() {
        QTest::addColumn<std::string>("bits");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("overlapping");
        QTest::addColumn<std::string>("want");
        // Four words 0110 of 16 cells with 8 ones: 0110 is expected .287 times, as is every
        // word with two ones; 0011 is the first of them, and 14 more are not seen either.
        QTest::newRow("one word repeated")
            << std::string("0110011001100110") << 4 << false
            << std::string("Gezählt: 4 Wörter aus 4 Bit, in Schritten von 4.\r\n"
                           "Am häufigsten ist 0110: 4-mal, zufällig wären es .29.\r\n"
                           "Am seltensten ist 0011: 0-mal, zufällig wären es .29.\r\n"
                           "Ebenso oft kommen 14 weitere Wörter vor.");
        // Overlapping pairs of 0011001100 (4 ones of 10): 00, 01, 11 and 10 in turn; of the
        // words seen twice 01 and 10 fall furthest short of chance.
        QTest::newRow("overlapping, one left over is none")
            << std::string("0011001100") << 2 << true
            << std::string("Gezählt: 9 Wörter aus 2 Bit, überlappend.\r\n"
                           "Am häufigsten ist 00: 3-mal, zufällig wären es 3.\r\n"
                           "Am seltensten ist 01: 2-mal, zufällig wären es 2.4.\r\n"
                           "Ebenso oft kommen 2 weitere Wörter vor.");
        QTest::newRow("a cell left over")
            << std::string("0101010") << 2 << false
            << std::string("Gezählt: 3 Wörter aus 2 Bit, in Schritten von 2.\r\n"
                           "Die letzte Zelle zählt nicht.\r\n"
                           "Am häufigsten ist 01: 3-mal, zufällig wären es .86.\r\n"
                           "Am seltensten ist 00: 0-mal, zufällig wären es .86.\r\n"
                           "Ebenso oft kommen 2 weitere Wörter vor.");
        QTest::newRow("every word as often")
            << std::string("01") << 1 << false
            << std::string("Gezählt: 2 Wörter aus 1 Bit, in Schritten von 1.\r\n"
                           "Alle Wörter kommen gleich oft vor, je 1-mal.");
        QTest::newRow("too short") << std::string("101") << 4 << true
                                   << std::string("Die Strecke hat 3 Zellen, zu wenig für ein "
                                                  "Wort aus 4 Bit.");
        QTest::newRow("one cell") << std::string("1") << 2 << false
                                  << std::string("Die Strecke hat 1 Zelle, zu wenig für ein "
                                                 "Wort aus 2 Bit.");
    }
    void report() {
        QFETCH(std::string, bits);
        QFETCH(int, length);
        QFETCH(bool, overlapping);
        QFETCH(std::string, want);
        const WordCount c = countWords(stretch(bits, 7), 7, 7 + static_cast<int>(bits.size()) - 1,
                                       length, overlapping);
        QCOMPARE(QString::fromStdString(wordReport(c)), QString::fromStdString(want));
    }

    // A rare word's expectation keeps two digits rather than reading 0; a large one one
    // decimal.
    void expectationDigits() {
        // Two bytes of 16 cells with 8 ones: each of the two seen once, where chance gives it
        // 2 * 8! / (16! / 8!) = .000155 times.
        const WordCount rare = countWords(stretch("1111111100000000", 0), 0, 15, 8, false);
        QVERIFY(wordReport(rare).find("Am häufigsten ist 00000000: 1-mal, zufällig wären es "
                                      ".00016.") != std::string::npos);
        // 500 bytes of 4001 cells, 4 ones in the first: 00000000 is expected
        // 500 * (3997 * ... * 3990) / (4001 * ... * 3994) = 496.03 times, a word with one
        // one .497 times.
        Cells cells = fixture::filled(codeZero);
        for (std::size_t i = 0; i < 4; ++i) cells[i] = codeOne;
        const std::string r = wordReport(countWords(cells, 0, lastCell, 8, false));
        QVERIFY2(r.find("Am häufigsten ist 00000000: 499-mal, zufällig wären es 496.") !=
                     std::string::npos,
                 r.c_str());
        QVERIFY2(r.find("Am seltensten ist 00000001: 0-mal, zufällig wären es .5.") !=
                     std::string::npos,
                 r.c_str());
    }

    // One bar per word by value; the readout names the word under the pointer and its count,
    // beside the chart the nearest word.
    void chartAndReadout() {
        const WordCount c =
            countWords(stretch("0110011001100110", 0), 0, 15, 4, false); // 0110 four times
        const WordGeometry g = wordGeometry(c);
        QCOMPARE(g.width(), 16.0f);
        QVERIFY(g.height() > 4);
        const std::vector<WordBar> bars = wordBars(c, g);
        QCOMPARE(bars.size(), std::size_t{16});
        QCOMPARE(bars[6].x1, 6.1f);
        QCOMPARE(bars[6].x2, 6.9f);
        QCOMPARE(bars[6].y2, g.height());
        QVERIFY(std::abs(bars[6].y2 - bars[6].y1 - 4) < 1e-5);
        QCOMPARE(bars[5].y1, bars[5].y2);
        for (const auto& [x, want] :
             std::initializer_list<std::pair<float, const char*>>{{6.5f, "0110 : 4"},
                                                                  {6.95f, "0110 : 4"},
                                                                  {7.0f, "0111 : 0"},
                                                                  {0.0f, "0000 : 0"},
                                                                  {-3.0f, "0000 : 0"},
                                                                  {99.0f, "1111 : 0"}})
            QCOMPARE(QString::fromStdString(wordReadout(c, x)), QString::fromUtf8(want));
        QCOMPARE(g.wordAt(6.95f), 6);
    }
};

QTEST_APPLESS_MAIN(WordsTest)
#include "words_test.moc"
