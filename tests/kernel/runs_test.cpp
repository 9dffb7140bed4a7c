/*
 * Checks two ways of counting runs in a stretch of 0/1 cells: countRuns tallies closed runs by
 * length and symbol, and scanChanges records distances between like changes. Both fill a RunTable
 * whose row 0 holds one total per symbol. The file then checks the order rankCounts gives counts
 * and the line fitLogCounts draws through log counts. Both count tests share the data columns
 * declared by addCountColumns and the checker checkCount, which reads those columns with QFETCH,
 * so it works only inside a data-driven test whose rows were built that way.
 */
#include "support/sequences.h"
#include "views/runs.h"
#include "views/temperature.h"

#include <QtTest>

#include <cmath>

using fixture::repeat;
using fixture::stretch;

class RunsTest : public QObject {
    Q_OBJECT

  private slots:
    void runCount_data();
    void runCount();
    void changeScan_data();
    void changeScan();
    void rankedCountsKeepOrder();
    void fitOfWorkedExample();
};

// Expected non-zero table cells as triples (length, column, count).
using Cells3 = QList<int>;

namespace {

void addCountColumns() {
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("breite");
    QTest::addColumn<Cells3>("entries");
    QTest::addColumn<int>("total1");
    QTest::addColumn<int>("total0");
    QTest::addColumn<int>("topLength");
    QTest::addColumn<int>("topSymbol");
    QTest::addColumn<int>("topCount");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("over500");
}

// Reads its expectations from the current data row, so a test whose data function did not call
// addCountColumns makes these fetches fail.
void checkCount(const RunStats& s) {
    QFETCH(Cells3, entries);
    QFETCH(int, total1);
    QFETCH(int, total0);
    QFETCH(int, topLength);
    QFETCH(int, topSymbol);
    QFETCH(int, topCount);
    QFETCH(int, maxLength);
    QFETCH(int, over500);
    RunTable want{};
    // Each triple (length, column, count) sets one expected cell; a last partial triple is dropped
    // by the k + 2 bound.
    for (qsizetype k = 0; k + 2 < entries.size(); k += 3)
        want[static_cast<std::size_t>(entries[k])][static_cast<std::size_t>(entries[k + 1])] =
            static_cast<float>(entries[k + 2]);
    // Row 0 is filled after the triples, so it always holds the totals, column 1 for ones and
    // column 0 for zeros, even if a triple named length 0.
    want[0][1] = static_cast<float>(total1);
    want[0][0] = static_cast<float>(total0);
    // Every cell of every length is compared, so a nonzero cell the row did not list fails as
    // surely as a wrong listed one.
    for (std::size_t L = 0; L < want.size(); ++L)
        for (std::size_t c = 0; c < 2; ++c)
            QVERIFY2(s.runTable[L][c] == want[L][c],
                     qPrintable(QString("runTable(%1, %2) = %3, want %4")
                                    .arg(L)
                                    .arg(c)
                                    .arg(s.runTable[L][c])
                                    .arg(want[L][c])));
    QCOMPARE(int{s.topLength}, topLength);
    QCOMPARE(int{s.topSymbol}, topSymbol);
    QCOMPARE(s.topCount, static_cast<float>(topCount));
    QCOMPARE(int{s.maxLength}, maxLength);
    QCOMPARE(int{s.over500}, over500);
}

} // namespace

// A previous count left topLength 7 and topSymbol 1; they stay only when no run closes.
void RunsTest::runCount_data() {
    addCountColumns();
    // Up to cell 9 the runs 11, 00, 11, 00 close and the last 11 stays open, giving two runs of
    // length 2 per symbol and totals 4 and 4.
    QTest::newRow("two pairs close, last pair open")
        << "1100110011" << 0 << 9 << Cells3{2, 1, 2, 2, 0, 2} << 4 << 4 << 2 << 1 << 2 << 2 << 0;
    QTest::newRow("final zero not counted")
        << "1110" << 0 << 3 << Cells3{3, 1, 1} << 3 << 0 << 3 << 1 << 1 << 3 << 0;
    QTest::newRow("equal symbols keep previous top")
        << "11111" << 0 << 4 << Cells3{} << 0 << 0 << 7 << 1 << 0 << 0 << 0;
    QTest::newRow("start beyond breite counts nothing")
        << "1010101" << 5 << 3 << Cells3{} << 0 << 0 << 7 << 1 << 0 << 0 << 0;
    QTest::newRow("stretch from start 3")
        << "011100" << 3 << 8 << Cells3{1, 0, 1, 3, 1, 1} << 3 << 1 << 1 << 0 << 1 << 3 << 0;
    // The closed run of 600 lands in row 500, adds only 500 to the ones' total, and sets over500
    // once.
    QTest::newRow("closed run of 600 counted once at 500")
        << QString::fromStdString(repeat("1", 600) + "0") << 0 << 600 << Cells3{500, 1, 1} << 500
        << 0 << 500 << 1 << 1 << 500 << 1;
    QTest::newRow("open run of 600 only sets the note")
        << QString::fromStdString(repeat("0", 600)) << 0 << 599 << Cells3{} << 0 << 0 << 7 << 1 << 0
        << 0 << 1;
    QTest::newRow("tie: ones of length 1 got there first")
        << "1001001" << 0 << 6 << Cells3{1, 1, 2, 2, 0, 2} << 2 << 4 << 1 << 1 << 2 << 2 << 0;
    QTest::newRow("tie: zeros of length 2 got there first")
        << "0010010" << 0 << 6 << Cells3{2, 0, 2, 1, 1, 2} << 2 << 4 << 2 << 0 << 2 << 2 << 0;
}

void RunsTest::runCount() {
    QFETCH(QString, bits);
    QFETCH(int, start);
    QFETCH(int, breite);
    // Cells before start hold the other symbol, so start itself must be where the count begins.
    const Cells cells = stretch(bits.toStdString(), start > breite ? 0 : start);
    // The 7 and 1 are the earlier top length and symbol that rows closing no run expect to find
    // unchanged.
    checkCount(countRuns(cells, start, breite, 7, 1));
}

void RunsTest::changeScan_data() {
    addCountColumns();
    // In 1100110011 the changes 1 to 0 fall at cells 2 and 6, and 0 to 1 at cells 4 and 8. Each
    // kind's first record is 2 or 3 cells long and the next is 4, yet only lengths 2 and 3 appear.
    QTest::newRow("like changes 4 apart recorded at 2 and 3")
        << "1100110011" << 0 << 9 << Cells3{2, 1, 1, 2, 0, 1, 3, 1, 1, 3, 0, 1} << 2 << 2 << 2 << 1
        << 1 << 3 << 0;
    QTest::newRow("alternating: 1->0 reaches 3 first")
        << "1010101" << 0 << 6 << Cells3{1, 1, 3, 1, 0, 3} << 3 << 3 << 1 << 1 << 3 << 1 << 0;
    QTest::newRow("0->1 counter armed first")
        << "0011001100" << 0 << 9 << Cells3{2, 0, 1, 2, 1, 1, 3, 0, 1, 3, 1, 1} << 2 << 2 << 2 << 0
        << 1 << 3 << 0;
    QTest::newRow("second kind records the second run")
        << "10001" << 0 << 4 << Cells3{1, 1, 1, 3, 0, 1} << 1 << 1 << 1 << 1 << 1 << 3 << 0;
    QTest::newRow("no change keeps previous top")
        << "0000" << 0 << 3 << Cells3{} << 0 << 0 << 7 << 1 << 0 << 0 << 0;
    QTest::newRow("1, 300 zeros, 300 ones, 0: held at 500")
        << QString::fromStdString("1" + repeat("0", 300) + repeat("1", 300) + "0") << 0 << 601
        << Cells3{1, 1, 1, 300, 0, 1, 500, 1, 1} << 2 << 1 << 1 << 1 << 1 << 500 << 1;
    QTest::newRow("open first run over 500 sets the note")
        << QString::fromStdString(repeat("1", 600)) << 0 << 599 << Cells3{} << 0 << 0 << 7 << 1 << 0
        << 0 << 1;
}

void RunsTest::changeScan() {
    QFETCH(QString, bits);
    QFETCH(int, start);
    QFETCH(int, breite);
    // Unlike runCount, the stretch always begins at start, because every row here starts at 0.
    checkCount(scanChanges(stretch(bits.toStdString(), start), start, breite, 7, 1));
}

void RunsTest::rankedCountsKeepOrder() {
    // 1 0 1 0 1 1 0 1: before sorting 2, 3, 1, 0 with the markers 1, 0, 1, 0.
    const RunStats s = countRuns(stretch("10101101"), 0, 7, 0, 0);
    RankedCounts r = rankCounts(s.runTable, s.maxLength);
    QCOMPARE(r.value, (std::vector<float>{0, 3, 2, 1, 0}));
    QCOMPARE(r.marker, (std::vector<std::uint8_t>{0, 0, 1, 1, 0}));

    // Three counts of 2 and two of 1: each group keeps lengths rising, ones before zeros.
    RunTable t{};
    t[1] = {2, 1}; // zeros, ones
    t[2] = {1, 2};
    t[3] = {0, 2};
    // Only lengths 1 to 3 are ranked, and index 0 of both result vectors stays 0.
    r = rankCounts(t, 3);
    QCOMPARE(r.value, (std::vector<float>{0, 2, 2, 2, 1, 1, 0}));
    QCOMPARE(r.marker, (std::vector<std::uint8_t>{0, 0, 1, 1, 1, 0, 0}));
}

void RunsTest::fitOfWorkedExample() {
    const std::vector<float> logs{0, std::log(3.0f), std::log(2.0f), 0};
    // With lengths 1 to 3 and logs log 3, log 2 and 0, the slope is (−log 3 + 0) / 2 = −log 3 / 2.
    // The intercept is (log 6) / 3 + log 3 = log 162 / 3. Index 0 plays no part.
    const LineFit fit = fitLogCounts(logs, 3);
    QVERIFY(std::abs(fit.b - (-std::log(3.0) / 2)) < 1e-6);
    QVERIFY(std::abs(fit.a - std::log(162.0) / 3) < 1e-6);
    // Equal log counts lie on a flat line.
    const LineFit flat = fitLogCounts({0, 1.5f, 1.5f, 1.5f}, 3);
    // Equal logs give no spread around their mean, so the slope is exactly 0 and the intercept is
    // their value.
    QCOMPARE(flat.b, 0.0);
    QCOMPARE(flat.a, 1.5);
}

QTEST_GUILESS_MAIN(RunsTest)
#include "runs_test.moc"
