#include "core/cells.h"
#include "views/picture.h"

#include <QtTest>

#include <algorithm>
#include <limits>
#include <random>
#include <tuple>
#include <vector>

namespace {

// A source of symbols numbered from 0: every one drawn at random, the same each run.
std::vector<std::uint8_t> randomSymbols(std::size_t n) {
    std::mt19937 gen(21);
    std::vector<std::uint8_t> s(n);
    for (auto& c : s) c = gen() & 1 ? codeOne : codeZero;
    return s;
}

PictureLayout layoutOf(long long first, long long symbols, int width, int zoom, bool upsideDown) {
    PictureLayout l;
    l.first = first;
    l.symbols = symbols;
    l.width = width;
    l.zoom = zoom;
    l.upsideDown = upsideDown;
    return l;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<CellEdge>)

class PictureTest : public QObject {
    Q_OBJECT

  private slots:
    // Every cell of a window on the picture, against the symbol it must show: the line counted
    // from the top or, upside down, from the bottom; a short last line ends in `none`.
    void rowsShowTheirSymbols_data() {
        QTest::addColumn<long long>("first");
        QTest::addColumn<long long>("symbols");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("upsideDown");
        QTest::addColumn<long long>("top");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("columns");
        QTest::newRow("message at 23, whole")
            << 0LL << 4001LL << 23 << false << 0LL << 174 << 0 << 23;
        QTest::newRow("message at 23, upside down")
            << 0LL << 4001LL << 23 << true << 0LL << 174 << 0 << 23;
        QTest::newRow("from 5, width 2, middle rows")
            << 5LL << 3996LL << 2 << false << 700LL << 40 << 0 << 2;
        QTest::newRow("width 4096, one short line")
            << 0LL << 4001LL << 4096 << false << 0LL << 1 << 3900 << 196;
        QTest::newRow("long source, window to the right")
            << 70000LL << 30000LL << 300 << false << 90LL << 20 << 250 << 50;
        QTest::newRow("long source, upside down, last rows")
            << 1LL << 99999LL << 333 << true << 280LL << 21 << 0 << 333;
    }
    void rowsShowTheirSymbols() {
        QFETCH(long long, first);
        QFETCH(long long, symbols);
        QFETCH(int, width);
        QFETCH(bool, upsideDown);
        QFETCH(long long, top);
        QFETCH(int, rows);
        QFETCH(int, left);
        QFETCH(int, columns);
        const std::vector<std::uint8_t> source = randomSymbols(100000);
        const PictureLayout layout = layoutOf(first, symbols, width, 3, upsideDown);
        const SymbolSpan span = rowsSpan(layout, top, rows);
        QVERIFY(span.first >= first);
        QVERIFY(span.first + static_cast<long long>(span.count) <= first + symbols);
        const std::span<const std::uint8_t> read(source.data() + span.first, span.count);

        std::vector<std::uint8_t> bits(static_cast<std::size_t>(rows) * (columns + 3), 99);
        pictureRows(layout, read, top, rows, left, columns, bits.data(), columns + 3);
        const long long lines = (symbols + width - 1) / width;
        for (int r = 0; r < rows; ++r) {
            const long long line = upsideDown ? lines - 1 - (top + r) : top + r;
            for (int c = 0; c < columns; ++c) {
                const long long k = line * width + left + c;
                const std::uint8_t want = k < 0 || k >= symbols ? pictureIndex::none
                                          : source[static_cast<std::size_t>(first + k)] == codeOne
                                              ? pictureIndex::one
                                              : pictureIndex::zero;
                QCOMPARE(bits[static_cast<std::size_t>(r * (columns + 3) + c)], want);
                // The readout and the click name the same symbol the pixel shows.
                const auto cell = cellAt(layout, (left + c) * 3LL + 1, (top + r) * 3LL + 2);
                QCOMPARE(cell.has_value(), k >= 0 && k < symbols);
                if (cell) QCOMPARE(cell->symbol, first + k);
            }
            // Nothing is written past the columns asked for.
            QCOMPARE(bits[static_cast<std::size_t>(r * (columns + 3) + columns)], std::uint8_t{99});
        }
    }

    // A source that ends early leaves the rest of its cells empty instead of reading past it.
    void shortSourceLeavesCellsEmpty() {
        const PictureLayout layout = layoutOf(0, 100, 10, 1, false);
        const std::vector<std::uint8_t> got(35, codeOne);
        std::vector<std::uint8_t> bits(100, 99);
        pictureRows(layout, got, 0, 10, 0, 10, bits.data(), 10);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(bits[static_cast<std::size_t>(i)],
                     i < 35 ? pictureIndex::one : pictureIndex::none);
    }

    void cellsOutsideThePicture() {
        const PictureLayout layout = layoutOf(0, 4001, 23, 2, false);
        QVERIFY(!cellAt(layout, -1, 0));
        QVERIFY(!cellAt(layout, 46, 0));   // right of the last column
        QVERIFY(!cellAt(layout, 44, 347)); // behind the last cell of the short last line
        QVERIFY(cellAt(layout, 43, 347));  // its last cell
        QCOMPARE(cellAt(layout, 43, 347)->symbol, 4000LL);
        QVERIFY(!cellAt(layout, 0, 348)); // below the last line
    }

    void fitZoom_data() {
        QTest::addColumn<long long>("columns");
        QTest::addColumn<long long>("lines");
        QTest::addColumn<int>("want");
        QTest::newRow("message at 23 in 577 x 393") << 23LL << 174LL << 2;
        QTest::newRow("one cell") << 1LL << 1LL << maxZoom;
        QTest::newRow("wider than the box") << 4096LL << 1LL << 1;
        QTest::newRow("across only (lines not counted)") << 100LL << 0LL << 5;
        QTest::newRow("exactly the box") << 577LL << 393LL << 1;
    }
    void fitZoom() {
        QFETCH(long long, columns);
        QFETCH(long long, lines);
        QFETCH(int, want);
        QCOMPARE(::fitZoom(columns, lines, 577, 393), want);
    }

    // The outline of a range that begins and ends inside lines is one closed shape.
    void frameEdges_data() {
        QTest::addColumn<bool>("upsideDown");
        QTest::addColumn<long long>("top");
        QTest::addColumn<std::vector<CellEdge>>("want");
        // Width 4, symbols 2 to 8: line 0 columns 2-3, line 1 whole, line 2 column 0.
        QTest::newRow("down") << false << 0LL
                              << std::vector<CellEdge>{{2, 0, 2, 1}, {4, 0, 4, 1}, {2, 0, 4, 0},
                                                       {0, 1, 0, 2}, {4, 1, 4, 2}, {0, 1, 2, 1},
                                                       {1, 2, 4, 2}, {0, 2, 0, 3}, {1, 2, 1, 3},
                                                       {0, 3, 1, 3}};
        // Three lines of a picture of four: line 2 in row 1, line 0 in row 3 (y 2 from top 1).
        QTest::newRow("upside down, from row 1")
            << true << 1LL
            << std::vector<CellEdge>{{0, 0, 0, 1}, {1, 0, 1, 1}, {0, 0, 1, 0}, {1, 1, 4, 1},
                                     {0, 1, 0, 2}, {4, 1, 4, 2}, {0, 2, 2, 2}, {2, 2, 2, 3},
                                     {4, 2, 4, 3}, {2, 3, 4, 3}};
    }
    void frameEdges() {
        QFETCH(bool, upsideDown);
        QFETCH(long long, top);
        QFETCH(std::vector<CellEdge>, want);
        const PictureLayout layout = layoutOf(0, 16, 4, 1, upsideDown);
        std::vector<CellEdge> got = ::frameEdges(layout, 2, 9, top, 3);
        const auto order = [](const CellEdge& a, const CellEdge& b) {
            return std::tie(a.y1, a.x1, a.y2, a.x2) < std::tie(b.y1, b.x1, b.y2, b.x2);
        };
        std::sort(got.begin(), got.end(), order);
        std::sort(want.begin(), want.end(), order);
        QVERIFY(got == want);
        // Rows out of reach of the range give no edges.
        QVERIFY(::frameEdges(layout, 2, 9, upsideDown ? 0 : 3, 1).empty());
    }

    // A file of nearly 2^63 symbols (the most a file's count can hold): lines, the last line,
    // the symbols of the last rows and the report stay whole and positive.
    void largestPicture_data() {
        QTest::addColumn<long long>("symbols");
        QTest::addColumn<int>("width");
        constexpr long long most = std::numeric_limits<long long>::max();
        QTest::newRow("the largest count, width 2") << most << 2;
        QTest::newRow("eight a byte of the largest file, width 4096") << (most / 8) * 8 << 4096;
        QTest::newRow("one short of the largest, width 7") << most - 1 << 7;
    }
    void largestPicture() {
        QFETCH(long long, symbols);
        QFETCH(int, width);
        for (bool upsideDown : {false, true}) {
            const PictureLayout layout = layoutOf(0, symbols, width, 32, upsideDown);
            const long long lines = layout.lines();
            QVERIFY(lines > 0);
            QCOMPARE(lines - 1, (symbols - 1) / width); // the line of the last symbol
            const int last = layout.cellsIn(lines - 1);
            QCOMPARE(last, static_cast<int>((symbols - 1) % width + 1));
            // The bottom rows of the picture (upside down: the top rows) end with the last
            // symbol, wherever they stand.
            const long long top = upsideDown ? 0 : lines - 3;
            const SymbolSpan span = rowsSpan(layout, top, 3);
            QCOMPARE(span.first + static_cast<long long>(span.count), symbols);
            QCOMPARE(static_cast<long long>(span.count), 2LL * width + last);
            const std::string text = pictureReport(layout);
            QVERIFY2(text.find('-') == std::string::npos, text.c_str());
        }
    }

    // How many lines go out within the bound of pixels: whole lines only, always one.
    void mostLines_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<long long>("lines");
        QTest::newRow("64 cells at zoom 1") << 64 << 1 << 1'000'000LL;
        QTest::newRow("the widest at the largest zoom") << 4096 << 32 << 15LL;
        QTest::newRow("not a whole line left over") << 3 << 7 << 435'374LL; // 64e6 / 147
        QTest::newRow("a line beyond the bound still goes out") << 4096 << 200 << 1LL;
    }
    void mostLines() {
        QFETCH(int, width);
        QFETCH(int, zoom);
        QFETCH(long long, lines);
        QCOMPARE(::mostLines(width, zoom), lines);
        if (lines > 1) {
            QVERIFY(lines * width * zoom * zoom <= mostPixels);
            QVERIFY((lines + 1) * width * zoom * zoom > mostPixels);
        }
    }

    void report() {
        QCOMPARE(QString::fromStdString(pictureReport(layoutOf(0, 4001, 23, 2, false))),
                 QString::fromUtf8("Das Bild zeigt die Symbole 0 bis 4000.\r\n"
                                   "Es hat 174 Zeilen zu 23 Zellen, die letzte hat 22."));
        QCOMPARE(QString::fromStdString(pictureReport(layoutOf(1, 4000, 4000, 1, true))),
                 QString::fromUtf8("Das Bild zeigt die Symbole 1 bis 4000.\r\n"
                                   "Es hat 1 Zeile zu 4000 Zellen.\r\n"
                                   "Kopfüber: die letzte Zeile steht oben."));
    }
};

QTEST_APPLESS_MAIN(PictureTest)
#include "picture_test.moc"
