#include "views/correlation.h"
#include "window/chartcanvas.h"
#include "window/form1.h"

#include <QScrollBar>
#include <QtTest>

#include <random>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::vector<short>)
Q_DECLARE_METATYPE(std::string)

namespace {

Cells filled(std::uint8_t code) {
    Cells c{};
    c.fill(code);
    return c;
}

Cells randomCells(unsigned seed, double onesShare = 0.5) {
    std::mt19937 gen(seed);
    std::bernoulli_distribution one(onesShare);
    Cells c{};
    for (auto& cell : c) cell = one(gen) ? codeOne : codeZero;
    return c;
}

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

std::string crlf(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* line : lines) s += (s.empty() ? "" : "\r\n") + std::string(line);
    return s;
}

// Puts the correlation view up with this window, the way the user does with the scroll bars.
void showWindow(Form1& f, int start, int breite) {
    f.Autokorrelation();
    f.HScroll1->setValue(start);
    f.HScroll2->setValue(breite);
}

} // namespace

class CorrelationTest : public QObject {
    Q_OBJECT

  private slots:
    void lagRangesAndProgress_data();
    void lagRangesAndProgress();
    void ringCounts_data();
    void ringCounts();
    void oneSymbolOnlyAtFullWidth();
    void reportAndMarks();
    void autoKernelsAgree_data();
    void autoKernelsAgree();

    void defaultPattern();
    void singleCodeSequence_data();
    void singleCodeSequence();
    void ringPositions_data();
    void ringPositions();
    void wildcardsWidenTheReach();
    void searchProgressEveryPosition();
    void patternWithoutFixedCharacter_data();
    void patternWithoutFixedCharacter();
    void patternLongerThanTheRing();
    void patternKernelsAgree_data();
    void patternKernelsAgree();
};

// ---- autocorrelation ----

void CorrelationTest::lagRangesAndProgress_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<float>("halfWidth");
    QTest::addColumn<QStringList>("progress");
    QTest::newRow("breite 10: lags -5..5, only 0 is a tenth") << 10 << 5.0f << QStringList{" 0 "};
    QTest::newRow("breite 23: lags -11..12") << 23 << 11.0f << QStringList{"-10 ", " 0 ", " 10 "};
    QStringList full;
    for (int lag = -2000; lag <= 2000; lag += 10)
        full << QString::number(lag).prepend(lag < 0 ? "" : " ") + " ";
    QTest::newRow("breite 4000: lags -2000..2000") << 4000 << 2000.0f << full;
}

void CorrelationTest::lagRangesAndProgress() {
    QFETCH(int, breite);
    QFETCH(float, halfWidth);
    QFETCH(QStringList, progress);
    Form1 f;
    showWindow(f, 0, breite);
    QStringList seen;
    f.Picture2->onPrint = [&seen](const ChartCanvas& box) { seen << box.printedText(); };
    f.Autokorrelation();
    f.Picture2->onPrint = nullptr;

    QCOMPARE(f.breite, std::int16_t(breite));
    QCOMPARE(f.halfWidth, halfWidth);
    QCOMPARE(seen, progress);
    QVERIFY(f.Picture2->isHidden());
    QCOMPARE(f.Picture1->scaleWidth(), float(breite + 1));
    QCOMPARE(f.Picture1->scaleHeight(), 1.0f);

    // Four marks, the first point, then one line per further index, centred in its unit.
    const auto& ops = f.Picture1->operations();
    QCOMPARE(int(ops.size()), 4 + 1 + breite);
    QCOMPARE(ops[4].kind, ChartCanvas::Op::Point);
    QCOMPARE(ops[4].x1, 0.5f);
    QCOMPARE(ops.back().x2, float(breite) + 0.5f);
    for (int i = 5; i < int(ops.size()); ++i) QCOMPARE(ops[i].colour, QRgb(0x808080));
}

void CorrelationTest::ringCounts_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("oddCell"); // the one cell holding codeZero among codeOne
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
    Cells cells = filled(codeOne);
    cells[std::size_t(oddCell)] = codeZero;
    const AutoResult literal = autoCorrelationLiteral(cells, start, breite);
    QCOMPARE(std::vector<short>(literal.counts.begin(), literal.counts.end()), counts);
    const auto fast = autoCounts(cells, start, breite);
    QCOMPARE(std::vector<short>(fast.begin(), fast.end()), counts);
}

void CorrelationTest::oneSymbolOnlyAtFullWidth() {
    Form1 f;
    f.cells = filled(codeOne);
    showWindow(f, 0, 4000);
    // Every count is 4001; best at the first index, worst never moves from 4000.
    QCOMPARE(f.text5(), crlf({"Die extremen Korrelationswerte betragen", " 1 :  .999750062484379",
                              "zu Ihnen gehören die Abstände ", "-2000 : -2000"}));
    const auto& ops = f.Picture1->operations();
    QCOMPARE(ops[0].x1, 0.5f);
    QCOMPARE(ops[1].x1, 0.5f);
    QCOMPARE(ops[2].y1, 0.0f);
    QCOMPARE(ops[3].y1, float(1 - 4000.0 / 4001));
}

void CorrelationTest::reportAndMarks() {
    // One codeZero at cell 5 in a window of 24: lag 0 keeps 24, lags -11..5 lose two cells,
    // lags 6..12 one. Ties go to the lowest index: best 23 at lag 6, worst 22 at lag -11.
    Form1 f;
    f.cells = filled(codeOne);
    f.cells[5] = codeZero;
    f.Autokorrelation();
    QCOMPARE(f.breite, std::int16_t(23));
    QVERIFY(f.Anzeige == "auto");
    QCOMPARE(f.text5(), crlf({"Die extremen Korrelationswerte betragen",
                              " .958333333333333 :  .916666666666667",
                              "zu Ihnen gehören die Abstände ", " 6 : -11"}));

    const auto& ops = f.Picture1->operations();
    auto line = [](float x1, float y1, float x2, float y2, QRgb c) {
        return std::tuple{ChartCanvas::Op::Line, x1, y1, x2, y2, c};
    };
    auto got = [&](int i) {
        const auto& o = ops[std::size_t(i)];
        return std::tuple{o.kind, o.x1, o.y1, o.x2, o.y2, o.colour};
    };
    QCOMPARE(got(0), line(17.5f, 0, 17.5f, 1, 0xFF8080));
    QCOMPARE(got(1), line(0.5f, 0, 0.5f, 1, 0xFF8080));
    QCOMPARE(got(2), line(0, float(1 - 23.0 / 24), 24, float(1 - 23.0 / 24), 0x00C000));
    QCOMPARE(got(3), line(0, float(1 - 22.0 / 24), 24, float(1 - 22.0 / 24), 0x00C000));
    QCOMPARE(ops[4].y1, float(1 - 22.0 / 24));     // index 0, lag -11
    QCOMPARE(ops[15].y2, float(1 - 24.0 / 24));    // index 11, lag 0
    QCOMPARE(ops.back().y2, float(1 - 23.0 / 24)); // index 23, lag 12
}

void CorrelationTest::autoKernelsAgree_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("kind"); // 0 random, 1 mostly one code, 2 three codes, 3 never filled
    struct Row {
        const char* name;
        int start, breite, kind;
    };
    const Row rows[] = {
        {"start 0 breite 10", 0, 10, 0},
        {"start 0 breite 23", 0, 23, 0},
        {"start 7 breite 63", 7, 63, 0},
        {"start 64 breite 64", 64, 64, 0},
        {"start 1 breite 65", 1, 65, 0},
        {"start 1000 breite 1000", 1000, 1000, 0},
        {"start 0 breite 4000", 0, 4000, 0},
        {"start 1 breite 3999", 1, 3999, 1},
        {"start 3990 breite 10", 3990, 10, 0},
        {"start 3999 breite 129", 3999, 129, 0},
        {"start 4000 breite 10", 4000, 10, 0},
        {"start 3000 breite 1500", 3000, 1500, 0},
        {"start 4000 breite 4000", 4000, 4000, 0},
        {"start 2500 breite 3333", 2500, 3333, 1},
        {"three codes", 100, 700, 2},
        {"cells never filled", 5, 300, 3},
    };
    for (const Row& r : rows) QTest::newRow(r.name) << r.start << r.breite << r.kind;
}

void CorrelationTest::autoKernelsAgree() {
    QFETCH(int, start);
    QFETCH(int, breite);
    QFETCH(int, kind);
    Cells cells = randomCells(unsigned(start * 7919 + breite), kind == 1 ? 0.97 : 0.5);
    if (kind == 2)
        for (std::size_t k = 0; k < cells.size(); k += 13) cells[k] = 7;
    if (kind == 3) cells = Cells{};
    const AutoResult literal = autoCorrelationLiteral(cells, start, breite);
    const AutoResult fast = autoExtremes(autoCounts(cells, start, breite), autoHalfWidth(breite));
    QCOMPARE(fast.counts, literal.counts);
    QCOMPARE(fast.best, literal.best);
    QCOMPARE(fast.iBest, literal.iBest);
    QCOMPARE(fast.worst, literal.worst);
    QCOMPARE(fast.iWorst, literal.iWorst);
}

// ---- pattern search ----

void CorrelationTest::defaultPattern() {
    // Position 100 agrees fully: "1" on cells 101 and 111 (codeZero), "0" on 102 and 110.
    Form1 f;
    f.cells = filled(codeOne);
    f.cells[101] = codeZero;
    f.cells[111] = codeZero;
    f.Muster();
    QVERIFY(f.Anzeige == "must");
    QCOMPARE(f.inputMode, std::uint8_t(0));
    QCOMPARE(f.topCount, 4.5f);
    QCOMPARE(f.Picture1->scaleWidth(), 4000.0f);
    QCOMPARE(f.Picture1->scaleHeight(), 8.0f);
    const auto& ops = f.Picture1->operations();
    QCOMPARE(int(ops.size()), 1 + 4000);
    QCOMPARE(ops[0].y1, 4.0f);
    QCOMPARE(ops[0].x2, 4000.0f);
    QCOMPARE(ops[0].colour, QRgb(0xFF8080));
    // Ticks 0.4 high around n - score, in the drawing colour.
    const auto& full = ops[100];
    QCOMPARE(full.x1, 99.5f);
    QCOMPARE(full.y1, float(0 - 0.2));
    QCOMPARE(full.y2, float(0 + 0.2));
    QCOMPARE(full.colour, QRgb(0x808080));
    QCOMPARE(ops[91].y1, float(6 - 0.2)); // position 91: "0" of character 10 on cell 101
    QCOMPARE(ops[90].y1, float(2 - 0.2)); // position 90: "1" of character 11 on cell 101
    // Only positions 90, 91, 99, 100, 101, 109, 110 leave the balance of the background.
    QCOMPARE(f.text5(), crlf({"Muster = 10*******01", "Korrelation = 1 :  1",
                              "Korrelation = -1 :  0", "Korrelation = 0 :  3993"}));
}

void CorrelationTest::singleCodeSequence_data() {
    QTest::addColumn<std::string>("pattern");
    QTest::addColumn<std::string>("report");
    QTest::newRow("0 meets codeOne everywhere")
        << std::string("0")
        << crlf({"Muster = 0", "Korrelation = 1 :  4000", "Korrelation = -1 :  0",
                 "Korrelation = 0 :  0"});
    QTest::newRow("1 meets codeOne nowhere")
        << std::string("1")
        << crlf({"Muster = 1", "Korrelation = 1 :  0", "Korrelation = -1 :  4000",
                 "Korrelation = 0 :  0"});
    QTest::newRow("pattern text shown as stored")
        << std::string("1*0")
        << crlf({"Muster = 1*0", "Korrelation = 1 :  0", "Korrelation = -1 :  0",
                 "Korrelation = 0 :  4000"});
}

void CorrelationTest::singleCodeSequence() {
    QFETCH(std::string, pattern);
    QFETCH(std::string, report);
    Form1 f;
    f.cells = filled(codeOne);
    f.muster = pattern;
    f.Muster();
    QCOMPARE(f.text5(), report);
}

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
    std::vector<std::int32_t> want(cellCount, -1);
    want[0] = 0;
    if (position > 0) want[std::size_t(position)] = 1;
    const PatternWant p = patternWant(pattern);
    QCOMPARE(patternScoresLiteral(cells, p), want);
    QCOMPARE(patternScores(cells, p), want);
}

void CorrelationTest::wildcardsWidenTheReach() {
    // One codeZero at cell 11. "1**0" compares cells s + 1 and s + 4; "10" cells s + 1, s + 2.
    Cells cells = filled(codeOne);
    cells[11] = codeZero;
    for (const auto& [pattern, agree, disagree] :
         {std::tuple{std::string("1**0"), 10, 7}, std::tuple{std::string("10"), 10, 9}}) {
        const PatternWant p = patternWant(pattern);
        QCOMPARE(p.fixedCount, 2);
        QCOMPARE(int(p.want.size()), int(pattern.size()) + 1);
        std::vector<std::int32_t> want(cellCount, 0);
        want[std::size_t(agree)] = 2;
        want[std::size_t(disagree)] = -2;
        QCOMPARE(patternScoresLiteral(cells, p), want);
        QCOMPARE(patternScores(cells, p), want);
    }
}

void CorrelationTest::searchProgressEveryPosition() {
    Form1 f;
    QStringList seen;
    f.Picture2->onPrint = [&seen](const ChartCanvas& box) { seen << box.printedText(); };
    f.Muster();
    f.Picture2->onPrint = nullptr;
    QCOMPARE(seen.size(), 4000);
    for (int s = 1; s <= 4000; ++s) QCOMPARE(seen[s - 1], QStringLiteral(" %1 ").arg(s));
    QVERIFY(f.Picture2->isHidden());
}

void CorrelationTest::patternWithoutFixedCharacter_data() {
    QTest::addColumn<std::string>("pattern");
    QTest::newRow("empty") << std::string();
    QTest::newRow("wildcards only") << std::string("***");
}

void CorrelationTest::patternWithoutFixedCharacter() {
    // Nothing is compared: a chart two units high with every tick on the zero line in the
    // middle, and every position reported as balanced.
    QFETCH(std::string, pattern);
    Form1 f;
    f.muster = pattern;
    f.Muster();
    QCOMPARE(f.topCount, 1.5f);
    QCOMPARE(f.Picture1->scaleHeight(), 2.0f);
    const auto& ops = f.Picture1->operations();
    QCOMPARE(int(ops.size()), 1 + 4000);
    QCOMPARE(ops[0].y1, 1.0f);
    QCOMPARE(ops[4000].y1, float(1 - 0.2));
    QCOMPARE(f.text5(), crlf({("Muster = " + pattern).c_str(), "Korrelation = 1 :  0",
                              "Korrelation = -1 :  0", "Korrelation = 0 :  4000"}));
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
    QTest::addColumn<int>("kind"); // 0 random, 1 mostly one code, 2 three codes
    // Up to 128 fixed characters are added in straight runs, more are packed 64 to a word.
    QTest::newRow("default") << std::string("10*******01") << 0;
    QTest::newRow("128 fixed") << randomPattern(1, 128, 0) << 0;
    QTest::newRow("129 fixed") << randomPattern(2, 129, 0) << 0;
    QTest::newRow("192 fixed, three whole words") << randomPattern(3, 192, 0) << 1;
    QTest::newRow("193 fixed") << randomPattern(4, 193, 0) << 0;
    QTest::newRow("4000 fixed") << randomPattern(5, 4000, 0) << 0;
    QTest::newRow("4000 with wildcards") << randomPattern(6, 4000, 0.5) << 1;
    QTest::newRow("4001 characters") << randomPattern(7, 4001, 0.2) << 0;
    QTest::newRow("9000 characters") << randomPattern(8, 9000, 0.4) << 0;
    QTest::newRow("few fixed far apart") << "1" + std::string(5000, '*') + "0" << 0;
    QTest::newRow("three codes, few fixed") << std::string("10*******01") << 2;
    QTest::newRow("three codes, packed") << randomPattern(9, 300, 0.2) << 2;
}

void CorrelationTest::patternKernelsAgree() {
    QFETCH(std::string, pattern);
    QFETCH(int, kind);
    Cells cells = randomCells(unsigned(pattern.size()), kind == 1 ? 0.97 : 0.5);
    if (kind == 2)
        for (std::size_t k = 0; k < cells.size(); k += 11) cells[k] = 7;
    const PatternWant p = patternWant(pattern);
    QCOMPARE(patternScores(cells, p), patternScoresLiteral(cells, p));
}

QTEST_MAIN(CorrelationTest)
#include "correlation_test.moc"
