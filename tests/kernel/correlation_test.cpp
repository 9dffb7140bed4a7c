/*
 * Checks that the fast autocorrelation and pattern-scoring kernels give exactly what their literal
 * counterparts give on the ring of cells. The ring tests fill every cell with codeOne and put
 * codeZero in one cell, so each expected vector can be worked out by hand. The agreement tests
 * give both kernels random, mostly-one, three-code or never-filled cells, chosen through cellsOf,
 * and compare the whole result. Each _data slot fills a table of rows, and QtTest runs its
 * same-named test slot once per row.
 */
#include "support/sequences.h"
#include "views/autocorrelation.h"
#include "views/pattern.h"

#include <QtTest>

#include <random>
#include <string>
#include <vector>

using fixture::filled;
using fixture::randomCells;

namespace {

// What the cells hold besides the pattern or window under test.
enum class Sequence {
    random,      // codeOne and codeZero half and half
    mostlyOne,   // codeOne in 97 of 100 cells: long runs, few changes
    threeCodes,  // a third code every few cells, which cannot be packed into one bit
    neverFilled, // code 0 throughout, as before any source ran
};

// Builds the cells for one row. The seed makes each row repeatable, and thirdCodeEvery is used
// only by threeCodes.
Cells cellsOf(Sequence kind, unsigned seed, int thirdCodeEvery) {
    switch (kind) {
    case Sequence::random:
        return randomCells(seed);
    case Sequence::mostlyOne:
        // 0.97 is passed on to randomCells as the share of codeOne that the enum comment gives for
        // mostlyOne.
        return randomCells(seed, 0.97);
    case Sequence::threeCodes: {
        Cells c = randomCells(seed);
        // Starts at cell 0 and writes code 7 every thirdCodeEvery cells; with 13 that is cells 0,
        // 13, 26 and so on. The step must be positive, or k never grows and the loop does not end.
        for (std::size_t k = 0; k < c.size(); k += static_cast<std::size_t>(thirdCodeEvery))
            c[k] = 7;
        return c;
    }
    case Sequence::neverFilled:
        break;
    }
    // neverFilled falls through to value-initialized Cells, which the enum comment describes as
    // code 0 in every cell.
    return Cells{};
}

// Draws length characters from a seeded mt19937, so one seed always gives the same pattern. A draw
// below wildcardShare is a wildcard, and the rest of [0, 1) is split evenly between '1' and '0'.
// With share 0.5, draws in [0.5, 0.75) give '1' and [0.75, 1) give '0'. With share 0, every
// character is fixed.
std::string randomPattern(unsigned seed, int length, double wildcardShare) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0, 1);
    std::string p;
    for (int k = 0; k < length; ++k) {
        const double x = u(gen);
        p += x < wildcardShare ? '*' : (x < (1 + wildcardShare) / 2 ? '1' : '0');
    }
    return p;
}

} // namespace

// QFETCH and addColumn need these types registered with the meta-type system.
Q_DECLARE_METATYPE(std::vector<short>)
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(Sequence)

class CorrelationTest : public QObject {
    Q_OBJECT

  private slots:
    void ringCounts_data();
    void ringCounts();
    void autoKernelsAgree_data();
    void autoKernelsAgree();

    void ringPositions_data();
    void ringPositions();
    void wildcardsWidenTheReach();
    void patternLongerThanTheRing();
    void patternKernelsAgree_data();
    void patternKernelsAgree();
};

// ---- autocorrelation ----

void CorrelationTest::ringCounts_data() {
    // breite is the window length. The window covers start..start + breite, so each lag compares
    // breite + 1 pairs, which is why an untouched lag counts 11 when breite is 10.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("oddCell"); // the one cell holding codeZero among codeOne
    // One count per lag, from the most negative lag to the most positive: index 0 is lag -5 and
    // index 10 is lag 5.
    QTest::addColumn<std::vector<short>>("counts");
    // Lags -5..5. Cell 0 meets cell 3997 at lag -3 (ring of 4000), so lags -5..-3 lose one.
    QTest::newRow("cell 0 with cell 3997 at lag -3")
        << 0 << 10 << 3997 << std::vector<short>{10, 10, 10, 11, 11, 11, 11, 11, 11, 11, 11};
    // start + breite = 4000: cell 4000 meets cell 1 at lag 1, cell 3996 at lag 5.
    QTest::newRow("cell 4000 with cell 1 at lag 1")
        << 3990 << 10 << 1 << std::vector<short>{11, 11, 11, 11, 11, 11, 10, 10, 10, 10, 10};
    // Cell 0 and cell 4000 are two places: lag 0 sees cell 4000, not cell 0.
    QTest::newRow("cell 4000 stays 4000")
        << 3990 << 10 << 0 << std::vector<short>{11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11};
    // A window past 4000 goes on at cell 1; cells 1..5 meet cell 0 at lags -1..-5.
    QTest::newRow("window running past 4000")
        << 3995 << 10 << 0 << std::vector<short>{10, 10, 10, 10, 10, 11, 11, 11, 11, 11, 11};
}

void CorrelationTest::ringCounts() {
    QFETCH(int, start);
    QFETCH(int, breite);
    QFETCH(int, oddCell);
    QFETCH(std::vector<short>, counts);
    // Every pair of codeOne cells counts, so a lag loses one exactly where some window cell is
    // paired with oddCell.
    Cells cells = filled(codeOne);
    cells[std::size_t(oddCell)] = codeZero;
    // The literal kernel and autoCounts must both give the row's vector; converting to
    // std::vector<short> lets QCOMPARE match either container against it.
    const AutoResult literal = autoCorrelationLiteral(cells, start, breite);
    QCOMPARE(std::vector<short>(literal.counts.begin(), literal.counts.end()), counts);
    const auto fast = autoCounts(cells, start, breite);
    QCOMPARE(std::vector<short>(fast.begin(), fast.end()), counts);
}

void CorrelationTest::autoKernelsAgree_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("breite");
    QTest::addColumn<Sequence>("sequence");
    struct Row {
        const char* name;
        int start, breite;
        Sequence sequence;
    };
    // Rows take windows of 63, 64, 65 and 129 cells, starts at or near the ring end, and windows
    // as long as or longer than the ring, alongside three-code and never-filled cells.
    const Row rows[] = {
        {"start 0 breite 10", 0, 10, Sequence::random},
        {"start 0 breite 23", 0, 23, Sequence::random},
        {"start 7 breite 63", 7, 63, Sequence::random},
        {"start 64 breite 64", 64, 64, Sequence::random},
        {"start 1 breite 65", 1, 65, Sequence::random},
        {"start 1000 breite 1000", 1000, 1000, Sequence::random},
        {"start 0 breite 4000", 0, 4000, Sequence::random},
        {"start 1 breite 3999", 1, 3999, Sequence::mostlyOne},
        {"start 3990 breite 10", 3990, 10, Sequence::random},
        {"start 3999 breite 129", 3999, 129, Sequence::random},
        {"start 4000 breite 10", 4000, 10, Sequence::random},
        {"start 3000 breite 1500", 3000, 1500, Sequence::random},
        {"start 4000 breite 4000", 4000, 4000, Sequence::random},
        {"start 2500 breite 3333", 2500, 3333, Sequence::mostlyOne},
        {"three codes", 100, 700, Sequence::threeCodes},
        {"cells never filled", 5, 300, Sequence::neverFilled},
    };
    for (const Row& r : rows) QTest::newRow(r.name) << r.start << r.breite << r.sequence;
}

void CorrelationTest::autoKernelsAgree() {
    QFETCH(int, start);
    QFETCH(int, breite);
    QFETCH(Sequence, sequence);
    // The seed mixes start and breite so each row gets its own cells: "start 0 breite 10" gives
    // 10, and "start 4000 breite 10" gives 31 676 010. Code 7 lands every 13 cells when the row
    // asks for three codes.
    const Cells cells = cellsOf(sequence, unsigned(start * 7919 + breite), 13);
    const AutoResult literal = autoCorrelationLiteral(cells, start, breite);
    // The fast path comes in two steps. autoCounts gives the counts, and autoExtremes picks the
    // best and worst lag from them within autoHalfWidth(breite). The extremes and their indices
    // must both match the literal result, so ties must resolve to the same lag.
    const AutoResult fast = autoExtremes(autoCounts(cells, start, breite), autoHalfWidth(breite));
    QCOMPARE(fast.counts, literal.counts);
    QCOMPARE(fast.best, literal.best);
    QCOMPARE(fast.iBest, literal.iBest);
    QCOMPARE(fast.worst, literal.worst);
    QCOMPARE(fast.iWorst, literal.iWorst);
}

// ---- pattern search ----

void CorrelationTest::ringPositions_data() {
    QTest::addColumn<int>("oddCell"); // the one cell holding codeZero among codeOne
    QTest::addColumn<std::string>("pattern");
    QTest::addColumn<int>("position"); // the one position scoring +1; 0 for none
    QTest::newRow("position 4000 compares character 1 with cell 1")
        << 1 << std::string("1") << 4000;
    QTest::newRow("position 4000 compares character 5 with cell 5")
        << 5 << std::string("****1") << 4000;
    QTest::newRow("position 3999 compares character 2 with cell 1")
        << 1 << std::string("*1") << 3999;
    QTest::newRow("cell 0 never takes part") << 0 << std::string("1") << 0;
    QTest::newRow("cell 4000 under character 1 of position 3999")
        << 4000 << std::string("1") << 3999;
}

void CorrelationTest::ringPositions() {
    QFETCH(int, oddCell);
    QFETCH(std::string, pattern);
    QFETCH(int, position);
    Cells cells = filled(codeOne);
    cells[std::size_t(oddCell)] = codeZero;
    // Every position starts at -1, because a lone '1' over a codeOne cell scores -1, as the rows
    // expect. Position 0 is always 0, and the one position whose fixed character lands on oddCell
    // scores +1.
    std::vector<std::int32_t> want(cellCount, -1);
    want[0] = 0;
    if (position > 0) want[std::size_t(position)] = 1;
    // patternWant turns the text into the form both scorers take; each scorer must then return the
    // whole vector.
    const PatternWant p = patternWant(pattern);
    QCOMPARE(patternScoresLiteral(cells, p), want);
    QCOMPARE(patternScores(cells, p), want);
}

void CorrelationTest::wildcardsWidenTheReach() {
    // One codeZero at cell 11. "1**0" compares cells s + 1 and s + 4; "10" cells s + 1, s + 2.
    Cells cells = filled(codeOne);
    cells[11] = codeZero;
    // At s = 10 both fixed characters score +1, since cell 11 is codeZero and the other cell
    // codeOne. At the disagree position both score -1. At every other s, one scores +1 and the
    // other -1, so the sum is 0. For "1**0", s = 7 puts the '0' on cell 11; for "10", s = 9 does.
    for (const auto& [pattern, agree, disagree] :
         {std::tuple{std::string("1**0"), 10, 7}, std::tuple{std::string("10"), 10, 9}}) {
        const PatternWant p = patternWant(pattern);
        // fixedCount counts only '1' and '0', not wildcards. want holds one slot more than the
        // pattern has characters, matching characters numbered from 1.
        QCOMPARE(p.fixedCount, 2);
        QCOMPARE(int(p.want.size()), int(pattern.size()) + 1);
        std::vector<std::int32_t> want(cellCount, 0);
        want[std::size_t(agree)] = 2;
        want[std::size_t(disagree)] = -2;
        QCOMPARE(patternScoresLiteral(cells, p), want);
        QCOMPARE(patternScores(cells, p), want);
    }
}

void CorrelationTest::patternLongerThanTheRing() {
    // Characters 1 and 4001 lie on the same cell and want different codes: every score 0.
    const std::string pattern = "1" + std::string(3999, '*') + "0";
    const PatternWant p = patternWant(pattern);
    const Cells cells = randomCells(3);
    const std::vector<std::int32_t> zero(cellCount, 0);
    QCOMPARE(patternScoresLiteral(cells, p), zero);
    QCOMPARE(patternScores(cells, p), zero);
}

void CorrelationTest::patternKernelsAgree_data() {
    QTest::addColumn<std::string>("pattern");
    QTest::addColumn<Sequence>("sequence");
    // Up to 128 fixed characters are added in straight runs, more are packed 64 to a word.
    QTest::newRow("default") << std::string("10*******01") << Sequence::random;
    // Share 0 makes every character fixed, so these rows sit on either side of 128 and of three
    // whole 64-character words.
    QTest::newRow("128 fixed") << randomPattern(1, 128, 0) << Sequence::random;
    QTest::newRow("129 fixed") << randomPattern(2, 129, 0) << Sequence::random;
    QTest::newRow("192 fixed, three whole words")
        << randomPattern(3, 192, 0) << Sequence::mostlyOne;
    QTest::newRow("193 fixed") << randomPattern(4, 193, 0) << Sequence::random;
    QTest::newRow("4000 fixed") << randomPattern(5, 4000, 0) << Sequence::random;
    // A wildcard share of 0.5 leaves roughly half of the 4000 characters fixed, spread over the
    // whole pattern.
    QTest::newRow("4000 with wildcards") << randomPattern(6, 4000, 0.5) << Sequence::mostlyOne;
    // Patterns of 4001 and 9000 characters wrap the ring, so several characters fall on the same
    // cell.
    QTest::newRow("4001 characters") << randomPattern(7, 4001, 0.2) << Sequence::random;
    QTest::newRow("9000 characters") << randomPattern(8, 9000, 0.4) << Sequence::random;
    QTest::newRow("few fixed far apart") << "1" + std::string(5000, '*') + "0" << Sequence::random;
    QTest::newRow("three codes, few fixed") << std::string("10*******01") << Sequence::threeCodes;
    QTest::newRow("three codes, packed") << randomPattern(9, 300, 0.2) << Sequence::threeCodes;
}

void CorrelationTest::patternKernelsAgree() {
    QFETCH(std::string, pattern);
    QFETCH(Sequence, sequence);
    // The seed is the pattern length, so each row's cells are fixed; code 7 lands every 11 cells
    // in the three-code rows.
    const Cells cells = cellsOf(sequence, unsigned(pattern.size()), 11);
    const PatternWant p = patternWant(pattern);
    QCOMPARE(patternScores(cells, p), patternScoresLiteral(cells, p));
}

// QTEST_GUILESS_MAIN creates a core application without a GUI and runs every private slot.
QTEST_GUILESS_MAIN(CorrelationTest)
#include "correlation_test.moc"
