#include "core/numtext.h"
#include "sources/arecibo.h"
#include "sources/typed.h"
#include "support/drawn.h"
#include "support/picturekinds.h"
#include "support/xbm.h"
#include "views/widthchance.h"
#include "views/widths.h"

#include <QtTest>

#include <cmath>
#include <random>
#include <string>

Q_DECLARE_METATYPE(Cells)
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)

using Codes = std::vector<std::uint8_t>;

namespace {

Cells arecibo() {
    Cells c{};
    decodeArecibo(areciboHex, c);
    return c;
}

Cells randomCells(unsigned seed, double onesShare) {
    std::mt19937 gen(seed);
    std::bernoulli_distribution one(onesShare);
    Cells c{};
    for (auto& cell : c) cell = one(gen) ? codeOne : codeZero;
    return c;
}

// One random block of `period` cells, repeated without gap up to cell 4000.
Cells repeatedBlock(int period, unsigned seed) {
    Cells c = randomCells(seed, 0.5);
    extendPeriodically(c, period);
    return c;
}

// Text as the typed input of the "Texte" or "Alle Zeichen" mode turns it into cells.
Cells typedText(const std::string& text, const CharCoding& coding) {
    Cells c{};
    extendPeriodically(c, storeChars(text, coding, c));
    return c;
}

Cells filled(std::uint8_t code) {
    Cells c{};
    c.fill(code);
    return c;
}

int firstWidth(const WidthScan& s) {
    return s.suggestions.empty() ? 0 : s.suggestions.front().width;
}

std::string firstLine(const std::string& report) {
    return report.substr(0, report.find("\r\n"));
}

const std::string botschaft =
    "Die Botschaft von Arecibo zeigt ein Bild aus 73 Zeilen zu 23 Zeichen.";
const std::string strukton = "Strukton sucht Struktur in Folgen aus Einsen und Nullen.";

} // namespace

class WidthsTest : public QObject {
    Q_OBJECT

  private slots:
    void firstSuggestion_data();
    void firstSuggestion();
    void pictures_data();
    void pictures();
    void filesNameTheirRows_data();
    void filesNameTheirRows();
    void bitGroups_data();
    void bitGroups();
    void fileChance();
    void ditheredIcons_data();
    void ditheredIcons();
    void linesBeginBehindHeaders_data();
    void linesBeginBehindHeaders();
    void randomStaysQuiet_data();
    void randomStaysQuiet();
    void pairsGetTwoOrNothing();
    void sampledAgreesWithLiteral();
    void packedAgreesWithLiteral_data();
    void packedAgreesWithLiteral();
    void edges_data();
    void edges();
    void reportFirstLine_data();
    void reportFirstLine();
    void fileReports_data();
    void fileReports();
    void chartPositions_data();
    void chartPositions();
    void chartAxis();
    void chartScale_data();
    void chartScale();
};

// The line length wins over its multiples (text peaks higher at some multiple of 7 or 8)
// and over its divisors (the two halves of a byte, the runs inside the Arecibo picture).
void WidthsTest::firstSuggestion_data() {
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    QTest::newRow("Arecibo") << arecibo() << 0 << 23;
    QTest::newRow("Arecibo from cell 1000") << arecibo() << 1000 << 23;
    QTest::newRow("random block of 7") << repeatedBlock(7, 11) << 0 << 7;
    // Few cells to a line: the line agrees with itself no worse than at its double.
    for (int period : {10, 11, 13})
        for (unsigned seed : {1u, 2u, 3u})
            QTest::addRow("random block of %d, seed %u", period, seed)
                << repeatedBlock(period, seed) << 0 << period;
    QTest::newRow("random block of 37") << repeatedBlock(37, 12) << 0 << 37;
    QTest::newRow("random block of 61") << repeatedBlock(61, 13) << 0 << 61;
    QTest::newRow("random block of 149") << repeatedBlock(149, 14) << 0 << 149;
    QTest::newRow("block of 61 from cell 500") << repeatedBlock(61, 13) << 500 << 61;
    QTest::newRow("Texte, Botschaft") << typedText(botschaft, textCoding) << 0 << 7;
    QTest::newRow("Texte, Strukton") << typedText(strukton, textCoding) << 0 << 7;
}

void WidthsTest::firstSuggestion() {
    QFETCH(Cells, cells);
    QFETCH(int, start);
    QFETCH(int, expected);
    const WidthScan s = scanWidths(cells, start);
    QCOMPARE(s.verdict, WidthVerdict::found);
    QCOMPARE(firstWidth(s), expected);
    // Its multiples that stand out are listed with it, not suggested again.
    for (const WidthSuggestion& g : s.suggestions) {
        QVERIFY(g.width == expected || g.width % expected != 0);
        for (int m : g.multiples) QCOMPARE(m % g.width, 0);
    }
}

// Every X bitmap of the xbitmaps collection with at least 2000 bits and rows of at most 150
// bits, repeated over the 4001 cells in either bit order: the padded row length.
void WidthsTest::pictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("order");
    for (const char* name :
         {"flagdown", "flagup", "letters", "mailempty", "mailemptymsk", "mailfull", "mailfullmsk",
          "noletters", "terminal", "xfd_icon", "woman", "xlogo64"}) {
        QTest::addRow("%s, picture order", name)
            << QString::fromLatin1(name) << static_cast<int>(XbmOrder::picture);
        QTest::addRow("%s, most significant bit first", name)
            << QString::fromLatin1(name) << static_cast<int>(XbmOrder::mostSignificantFirst);
    }
}

void WidthsTest::pictures() {
    QFETCH(QString, name);
    QFETCH(int, order);
    const QString path = QFINDTESTDATA("../support/pictures/" + name + ".xbm");
    QVERIFY2(!path.isEmpty(), qPrintable(name));
    const XbmPicture p = readXbm(path.toStdString());
    QVERIFY(p.width > 0);
    QVERIFY(p.bits() >= 2000);
    QVERIFY(p.paddedWidth() <= widestWidth);
    const WidthScan s = scanWidths(pictureCells(p, static_cast<XbmOrder>(order)), 0);
    QCOMPARE(firstWidth(s), p.paddedWidth());
}

namespace {

Codes xbmFile(const char* name, XbmOrder order) {
    const QString path = QFINDTESTDATA(QStringLiteral("../support/pictures/") +
                                       QString::fromLatin1(name) + QStringLiteral(".xbm"));
    return pictureBits(readXbm(path.toStdString()), order);
}

Codes randomCodes(std::mt19937& gen, int count, double onesShare) {
    std::bernoulli_distribution one(onesShare);
    Codes c(static_cast<std::size_t>(count));
    for (auto& cell : c) cell = one(gen) ? codeOne : codeZero;
    return c;
}

// Random lines of `length` cells, each written three times.
Codes linesThreeTimes(int length, int count, unsigned seed) {
    std::mt19937 gen(seed);
    Codes c;
    while (static_cast<int>(c.size()) < count) {
        const Codes line = randomCodes(gen, length, 0.5);
        for (int k = 0; k < 3; ++k) c.insert(c.end(), line.begin(), line.end());
    }
    return c;
}

// One random line of `length` cells over and over, a fifth of its cells flipped at random.
Codes noisyRows(int length, int count, unsigned seed) {
    std::mt19937 gen(seed);
    const Codes line = randomCodes(gen, length, 0.5);
    std::bernoulli_distribution flip(0.2);
    Codes c(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const std::uint8_t v = line[static_cast<std::size_t>(k % length)];
        c[static_cast<std::size_t>(k)] = flip(gen) ? (v == codeOne ? codeZero : codeOne) : v;
    }
    return c;
}

// One random line of `length` cells, `repeats` times in a row, each cell flipped with the
// chance `flipped`.
Codes repeatedLine(int length, int repeats, double flipped, unsigned seed) {
    std::mt19937 gen(seed);
    const Codes line = randomCodes(gen, length, 0.5);
    std::bernoulli_distribution flip(flipped);
    Codes c;
    for (int r = 0; r < repeats; ++r)
        for (std::uint8_t v : line)
            c.push_back(flip(gen) ? (v == codeOne ? codeZero : codeOne) : v);
    return c;
}

// Bytes as a file holds them, each from its highest bit.
Codes bytesAsCells(const QByteArray& bytes) {
    Codes c;
    for (char byte : bytes)
        for (int i = 7; i >= 0; --i)
            c.push_back(((static_cast<unsigned char>(byte) >> i) & 1) != 0 ? codeOne : codeZero);
    return c;
}

} // namespace

// A file scanned as a whole, as an imported picture is: its row length, or no suggestion
// (0). Every X bitmap of at least 2000 bits in both bit orders, rows over 150 bits
// included; pictures drawn with slanted strokes, shading and text in the layouts of PBM
// (rows padded to bytes), BMP (bottom up, padded to 32 bits) and 0/1 text (unpadded); lines
// repeated and rows with noise; compressed data.
void WidthsTest::filesNameTheirRows_data() {
    QTest::addColumn<Codes>("codes");
    QTest::addColumn<int>("expected");
    for (const char* name : {"flagdown", "flagup", "letters", "mailempty", "mailemptymsk",
                             "mailfull", "mailfullmsk", "noletters", "terminal", "xfd_icon",
                             "woman", "xlogo64", "escherknot", "mensetmanus", "xsnow"}) {
        const QString path = QFINDTESTDATA(QStringLiteral("../support/pictures/") +
                                           QString::fromLatin1(name) + QStringLiteral(".xbm"));
        const int padded = readXbm(path.toStdString()).paddedWidth();
        QTest::addRow("%s, picture order", name) << xbmFile(name, XbmOrder::picture) << padded;
        QTest::addRow("%s, most significant bit first", name)
            << xbmFile(name, XbmOrder::mostSignificantFirst) << padded;
    }
    using drawn::Layout;
    const struct {
        const char* name;
        drawn::Bitmap picture;
    } pictures[] = {
        {"knot, thin strokes", drawn::knot(100, 100, 1.5)},
        {"knot, thick strokes", drawn::knot(100, 100, 4)},
        {"knot, taller", drawn::knot(100, 140, 2.5)},
        {"ordered dither 64", drawn::ordered(64, 200)},
        {"ordered dither 100", drawn::ordered(100, 160)},
        {"ordered dither 128", drawn::ordered(128, 160)},
        {"checkerboard 64", drawn::checkerboard(64, 200)},
        {"checkerboard 100", drawn::checkerboard(100, 160)},
        {"checkerboard 128", drawn::checkerboard(128, 160)},
        {"error diffusion 64", drawn::diffused(64, 200)},
        {"error diffusion 100", drawn::diffused(100, 160)},
        {"error diffusion 128", drawn::diffused(128, 160)},
        {"text 128", drawn::text(128, 200, 1)},
        {"knot 300", drawn::knot(300, 200, 2)},
        {"knot 640", drawn::knot(640, 480, 3)},
        {"text 640", drawn::text(640, 400, 2)},
    };
    for (const auto& p : pictures)
        for (const auto& [layout, what] :
             {std::pair{Layout::pbm, "PBM"}, std::pair{Layout::bmp, "BMP"},
              std::pair{Layout::text, "0/1 text"}})
            QTest::addRow("%s, %s", p.name, what)
                << drawn::laidOut(p.picture, layout) << drawn::rowLength(p.picture.width, layout);
    for (int length : {23, 100, 333})
        QTest::addRow("lines of %d, each three times", length)
            << linesThreeTimes(length, 60000, static_cast<unsigned>(length)) << length;
    for (int length : {37, 100, 257})
        QTest::addRow("noisy rows of %d", length)
            << noisyRows(length, 80000, static_cast<unsigned>(length)) << length;
    // Over a long file a divisor's columns gather more lines than the line's own and stand
    // out more; the line length must still win, and not half of it where noise blurs it.
    const int sizes[] = {20000, 60000, 200000};
    int size = 0;
    for (int length : {64, 100, 150, 200, 240, 300, 304, 640})
        for (int percent : {0, 5, 10})
            for (unsigned seed : {3u, 8u}) {
                const int repeats = sizes[size++ % 3] / length;
                QTest::addRow("a line of %d, %d times, %d %% flipped, seed %u", length, repeats,
                              percent, seed)
                    << repeatedLine(length, repeats, percent / 100.0, seed + 100u * percent)
                    << length;
            }
    // Compressed text and pictures look random.
    QByteArray plain;
    for (const char* name : {"xsnow", "escherknot", "woman"}) {
        QFile f(QFINDTESTDATA(QStringLiteral("../support/pictures/") + QString::fromLatin1(name) +
                              QStringLiteral(".xbm")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        plain += f.readAll();
    }
    QTest::newRow("compressed") << bytesAsCells(qCompress(plain, 9)) << 0;
}

void WidthsTest::filesNameTheirRows() {
    QFETCH(Codes, codes);
    QFETCH(int, expected);
    QVERIFY(codes.size() >= 2000);
    const WidthScan s = scanWidths(codes, 0, WidthOrigin::file);
    QCOMPARE(firstWidth(s), expected);
    if (expected == 0) QVERIFY(s.verdict != WidthVerdict::found);
}

// Bytes whose values follow one another at random agree by the place of a bit in its byte
// alone, alike at 8 and 16: the report says the bits hang together in groups of 8 and names
// no width. Typed as "Alle Zeichen", text is such bytes.
void WidthsTest::bitGroups_data() {
    QTest::addColumn<Codes>("codes");
    QTest::addColumn<int>("origin");
    const Cells botschaftBytes = typedText(botschaft, allCoding);
    const Cells struktonBytes = typedText(strukton, allCoding);
    QTest::newRow("Alle Zeichen, Botschaft") << Codes(botschaftBytes.begin(), botschaftBytes.end())
                                             << static_cast<int>(WidthOrigin::cells);
    QTest::newRow("Alle Zeichen, Strukton") << Codes(struktonBytes.begin(), struktonBytes.end())
                                            << static_cast<int>(WidthOrigin::cells);
    std::mt19937 gen(12);
    std::uniform_int_distribution<int> letter(0, 26);
    QByteArray text;
    for (int k = 0; k < 25000; ++k)
        text += letter(gen) == 26 ? ' ' : static_cast<char>('a' + letter(gen));
    QTest::newRow("letters at random, a file")
        << bytesAsCells(text) << static_cast<int>(WidthOrigin::file);
}

void WidthsTest::bitGroups() {
    QFETCH(Codes, codes);
    QFETCH(int, origin);
    const WidthScan s = scanWidths(codes, 0, static_cast<WidthOrigin>(origin));
    QCOMPARE(s.verdict, WidthVerdict::bitGroups);
    QCOMPARE(s.group, 8);
    QVERIFY(s.suggestions.empty());
    const std::string report = widthReport(s);
    QCOMPARE(QString::fromStdString(firstLine(report)), QStringLiteral("Keine Breite fällt auf."));
    QVERIFY2(
        report.find("\r\nBenachbarte Bits hängen zusammen, in Gruppen zu 8 wie in Bytes:\r\n") !=
            std::string::npos,
        report.c_str());
}

// A file's p is of the symbols the width view scanned, not of the 4001 cells: random files
// fall below .05 about as often as they should, whatever their share of ones, and a picture
// whose first 4001 symbols are blank gets a p far below it.
void WidthsTest::fileChance() {
    std::mt19937 gen(41);
    int below = 0, files = 0;
    for (double share : {0.5, 0.2, 0.05})
        for (int r = 0; r < 60; ++r, ++files) {
            const Codes c = randomCodes(gen, 100000, share);
            below += widthChance(c.data(), static_cast<int>(c.size())).p < 0.05 ? 1 : 0;
        }
    // Of 180 files, 9 expected; 2 to 18 hold at once in all but about 1 run in 100.
    QVERIFY2(below >= 2 && below <= 18, qPrintable(QString::number(below)));

    Codes picture(4001, codeZero);
    const Codes drawnRows = drawn::laidOut(drawn::knot(300, 200, 2), drawn::Layout::text);
    picture.insert(picture.end(), drawnRows.begin(), drawnRows.end());
    QVERIFY(widthChance(picture.data(), static_cast<int>(picture.size())).p < 1e-6);
    const WidthChance same = widthChance(picture.data(), 4001);
    QCOMPARE(same.silence, Silence::oneSymbol);
}

// Icons dithered to 1 bit by error diffusion, whose texture agrees less with the cell
// straight above than with the cells beside it: the row length, not a multiple, a divisor or
// a width one off.
void WidthsTest::ditheredIcons_data() {
    QTest::addColumn<Codes>("codes");
    QTest::addColumn<int>("expected");
    for (int size : {200, 320, 512})
        for (kinds::FileLayout layout : kinds::allLayouts)
            QTest::addRow("%d wide, %s", size, kinds::layoutName(layout))
                << kinds::file(kinds::ditheredIcon(size), layout)
                << drawn::rowLength(size, kinds::rowLayout(layout));
}

void WidthsTest::ditheredIcons() {
    QFETCH(Codes, codes);
    QFETCH(int, expected);
    QCOMPARE(firstWidth(scanWidths(codes, 0, WidthOrigin::file)), expected);
}

// A file's picture begins behind its header: the scan names where, and the "Start =" that lays
// Bild's lines on the picture's; a stretch that begins inside a line, where the next line
// begins. Lines that begin with the file get none.
void WidthsTest::linesBeginBehindHeaders_data() {
    QTest::addColumn<Codes>("codes");
    QTest::addColumn<int>("header"); // in symbols; -1 for none
    std::mt19937 gen(8);
    for (int size : {200, 320, 512}) {
        const drawn::Bitmap icon = kinds::ditheredIcon(size);
        const std::string pbm = "P4\n" + std::to_string(size) + " " + std::to_string(size) + "\n";
        QTest::addRow("%d wide, PBM", size)
            << kinds::file(icon, kinds::FileLayout::pbm) << static_cast<int>(8 * pbm.size());
        QTest::addRow("%d wide, BMP", size) << kinds::file(icon, kinds::FileLayout::bmp) << 8 * 62;
        QTest::addRow("%d wide, 0/1 text", size)
            << kinds::file(icon, kinds::FileLayout::text) << -1;
        // A header of random bytes of any length, longer than a line of the narrower icons.
        Codes behind = randomCodes(gen, 8 * (size / 2 + 7), 0.5);
        const Codes rows = kinds::file(icon, kinds::FileLayout::text);
        behind.insert(behind.end(), rows.begin(), rows.end());
        QTest::addRow("%d wide, behind %d random bytes", size, size / 2 + 7)
            << behind << 8 * (size / 2 + 7);
    }
}

void WidthsTest::linesBeginBehindHeaders() {
    QFETCH(Codes, codes);
    QFETCH(int, header);
    const WidthScan s = scanWidths(codes, 0, WidthOrigin::file, true);
    QCOMPARE(s.verdict, WidthVerdict::found);
    QCOMPARE(s.lineStart, std::max(header, 0));
    // Unasked (as the Übersicht scans its stretches), the scan does not look.
    QCOMPARE(scanWidths(codes, 0, WidthOrigin::file).lineStart, 0);
    QCOMPARE(pictureStart(s), static_cast<long long>(header));
    if (header < 0) return;
    const QByteArray report = QByteArray::fromStdString(widthReport(s));
    const QByteArray told = "Die Zeilen des Bildes beginnen bei Zeichen " +
                            QByteArray::number(header) +
                            " der Datei, f\xC3\xBCr Bild \xE2\x80\x9EStart =\xE2\x80\x9C " +
                            QByteArray::number(header) + ".";
    QVERIFY2(report.contains(told), report.constData());
    // Scanned from a later place, and from inside the first line of the picture: Bild's lines
    // still begin where the picture's do (or a whole number of lines further on).
    for (int from : {40, header + 131}) {
        const WidthScan later =
            scanWidths(Codes(codes.begin() + from, codes.end()), from, WidthOrigin::file, true);
        const int w = firstWidth(later);
        QCOMPARE(w, firstWidth(s));
        QCOMPARE(pictureStart(later) % w, header % w);
    }
}

// Fewer than 1 in 100 random sequences may get a suggestion; and the z scores that a
// comparison with chance reads are what they claim: mean 0 and spread 1 under chance.
void WidthsTest::randomStaysQuiet_data() {
    QTest::addColumn<double>("onesShare");
    QTest::newRow("3 % ones") << 0.03;
    QTest::newRow("10 % ones") << 0.1;
    QTest::newRow("50 % ones") << 0.5;
    QTest::newRow("90 % ones") << 0.9;
}

void WidthsTest::randomStaysQuiet() {
    QFETCH(double, onesShare);
    constexpr int sequences = 1000;
    std::mt19937 gen(static_cast<unsigned>(onesShare * 1000));
    std::bernoulli_distribution one(onesShare);
    int loud = 0;
    double sum = 0, squares = 0;
    long count = 0;
    for (int r = 0; r < sequences; ++r) {
        Cells c{};
        for (auto& cell : c) cell = one(gen) ? codeOne : codeZero;
        const WidthScan s = scanWidths(c, 0);
        if (s.verdict != WidthVerdict::noneStands) ++loud;
        for (const WidthScore& g : s.scores) {
            sum += g.z;
            squares += g.z * g.z;
            ++count;
        }
    }
    QVERIFY2(loud * 100 < sequences, qPrintable(QString::number(loud)));
    const double mean = sum / static_cast<double>(count);
    const double spread = std::sqrt(squares / static_cast<double>(count) - mean * mean);
    // A rare symbol's few coincidences are skewed: there the bounds allow for it instead.
    if (onesShare >= 0.1) {
        QVERIFY2(std::abs(mean) < 0.05, qPrintable(QString::number(mean)));
        QVERIFY2(spread > 0.95 && spread < 1.08, qPrintable(QString::number(spread)));
    }

    // Files of random bits, short and long, stay quiet too.
    int loudFiles = 0;
    constexpr int files = 100;
    for (int r = 0; r < files; ++r) {
        const int count = r % 10 == 0 ? mostScanned : (r % 2 == 0 ? 30000 : 200000);
        const WidthScan s = scanWidths(randomCodes(gen, count, onesShare), 0, WidthOrigin::file);
        if (s.verdict != WidthVerdict::noneStands) {
            ++loudFiles;
            qInfo("%d cells: verdict %d, width %d", count, static_cast<int>(s.verdict),
                  firstWidth(s));
        }
    }
    QVERIFY2(loudFiles * 100 < files, qPrintable(QString::number(loudFiles)));
}

// Random pairs 01 and 10 show no picture: width 2 at most.
void WidthsTest::pairsGetTwoOrNothing() {
    std::mt19937 gen(9);
    for (int r = 0; r < 60; ++r) {
        Codes c;
        const int pairs = r % 2 == 0 ? 2000 : 50000;
        for (int k = 0; k < pairs; ++k) {
            const bool one = (gen() & 1) != 0;
            c.push_back(one ? codeOne : codeZero);
            c.push_back(one ? codeZero : codeOne);
        }
        const int w = firstWidth(scanWidths(c, 0, WidthOrigin::file));
        QVERIFY2(w == 0 || w == 2, qPrintable(QString::number(w)));
    }
}

void WidthsTest::packedAgreesWithLiteral_data() {
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<int>("start");
    const Cells r = randomCells(7, 0.5);
    // Word edges of the packed cells, and starts that leave fewer cells than the widths.
    for (int start : {0, 1, 7, 63, 64, 65, 1000, 3850, 3936, 3990, 3997, 3999, 4000})
        QTest::addRow("random from %d", start) << r << start;
    QTest::newRow("sparse ones") << randomCells(8, 0.03) << 17;
    QTest::newRow("all ones") << filled(codeOne) << 0;
    Cells other = randomCells(9, 0.5);
    other[2345] = 0; // a code of neither symbol is compared as itself
    QTest::newRow("a third code") << other << 100;
}

// Over long data the widths are compared in sample blocks, the same for both counts.
void WidthsTest::sampledAgreesWithLiteral() {
    std::mt19937 gen(21);
    for (int count : {4096 * 64 + 4096 + 300, 300000, 1000003}) {
        Codes c = randomCodes(gen, count, 0.3);
        const int lastLag = 300;
        const std::vector<int> pairs = widthPairs(count, lastLag);
        QCOMPARE(pairs[1], sampleBlock * sampleBlocks);
        QCOMPARE(widthAgreements(c.data(), count, lastLag),
                 widthAgreementsLiteral(c.data(), count, lastLag));
        c[7] = 0; // a third code: counted cell by cell
        QCOMPARE(widthAgreements(c.data(), count, lastLag),
                 widthAgreementsLiteral(c.data(), count, lastLag));
    }
    QCOMPARE(widthPairs(4096 * 64 + 4096 + 299, 300)[1], 4096 * 64 + 4096 + 298);
}

void WidthsTest::packedAgreesWithLiteral() {
    QFETCH(Cells, cells);
    QFETCH(int, start);
    const std::vector<int> literal = widthAgreementsLiteral(cells, start);
    QCOMPARE(widthAgreements(cells, start), literal);
    QCOMPARE(literal.front(), cellCount - start);
}

// A sequence of one symbol and a start near the end: a sensible line, and no division by
// zero anywhere in the scores.
void WidthsTest::edges_data() {
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<std::string>("report");
    QTest::newRow("all ones") << filled(codeOne) << 0 << static_cast<int>(WidthVerdict::oneSymbol)
                              << std::string("Keine Breite f\xC3\xA4llt auf.\r\n"
                                             "Alle Zellen ab 0 sind gleich, jede Breite passt.");
    Cells tail = randomCells(3, 0.5);
    for (int k = 2000; k < cellCount; ++k) tail[static_cast<std::size_t>(k)] = codeZero;
    QTest::newRow("zeros from the start on")
        << tail << 2000 << static_cast<int>(WidthVerdict::oneSymbol)
        << std::string("Keine Breite f\xC3\xA4llt auf.\r\n"
                       "Alle Zellen ab 2000 sind gleich, jede Breite passt.");
    // The last four cells 1 0 1 1: at width 2 one of two pairs agrees; p = 3/4 gives 5/8.
    Cells four = filled(codeZero);
    four[3997] = codeOne;
    four[3999] = codeOne;
    four[4000] = codeOne;
    QTest::newRow("two lines of 2 left")
        << four << 3997 << static_cast<int>(WidthVerdict::noneStands)
        << std::string("Keine Breite f\xC3\xA4llt auf.\r\n"
                       "H\xC3\xB6"
                       "chstens 50 % gleichen der Zelle dar\xC3\xBC"
                       "ber,\r\n"
                       "zuf\xC3\xA4llig w\xC3\xA4ren es 62.5 %.");
    QTest::newRow("three cells left")
        << four << 3998 << static_cast<int>(WidthVerdict::tooFewCells)
        << std::string("Keine Breite f\xC3\xA4llt auf.\r\n"
                       "Ab Zelle 3998 bleiben 3 Zellen, zu wenig f\xC3\xBCr zwei Zeilen.");
    QTest::newRow("the last cell") << four << 4000 << static_cast<int>(WidthVerdict::tooFewCells)
                                   << std::string("Keine Breite f\xC3\xA4llt auf.\r\n"
                                                  "Ab Zelle 4000 bleibt 1 Zelle, zu wenig "
                                                  "f\xC3\xBCr zwei Zeilen.");
}

void WidthsTest::edges() {
    QFETCH(Cells, cells);
    QFETCH(int, start);
    QFETCH(int, verdict);
    QFETCH(std::string, report);
    const WidthScan s = scanWidths(cells, start);
    QCOMPARE(static_cast<int>(s.verdict), verdict);
    QCOMPARE(widthReport(s), report);
    QVERIFY(s.suggestions.empty());
    QCOMPARE(static_cast<int>(s.scores.size()), widestWidth - narrowestWidth + 1);
    for (const WidthScore& g : s.scores) {
        QVERIFY(std::isfinite(g.share) && std::isfinite(g.z) && std::isfinite(g.aboveNeighbours));
        QVERIFY(std::isfinite(g.expectation) && std::isfinite(g.standardError));
        QCOMPARE(g.twoLines, cellCount - start >= 2 * g.width);
    }
}

void WidthsTest::reportFirstLine_data() {
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("Arecibo") << arecibo() << QByteArray("Die auff\xC3\xA4lligste Breite ist 23.");
    QTest::newRow("block of 149") << repeatedBlock(149, 14)
                                  << QByteArray("Die auff\xC3\xA4lligste Breite ist 149.");
    QTest::newRow("random") << randomCells(5, 0.5) << QByteArray("Keine Breite f\xC3\xA4llt auf.");
}

void WidthsTest::reportFirstLine() {
    QFETCH(Cells, cells);
    QFETCH(QByteArray, line);
    const std::string report = widthReport(scanWidths(cells, 0));
    QCOMPARE(QByteArray::fromStdString(firstLine(report)), line);
    // Lines break with CR LF, and none follows the last.
    for (std::size_t k = report.find('\n'); k != std::string::npos; k = report.find('\n', k + 1))
        QVERIFY(k > 0 && report[k - 1] == '\r');
    QVERIFY(report.back() != '\n');
}

namespace {
// Runs: each cell repeats the one before with probability .95.
Codes longRuns(int count, unsigned seed) {
    std::mt19937 gen(seed);
    std::bernoulli_distribution change(0.05);
    Codes c(static_cast<std::size_t>(count));
    bool one = false;
    for (auto& cell : c) {
        one = change(gen) ? !one : one;
        cell = one ? codeOne : codeZero;
    }
    return c;
}
} // namespace

// A file's report says how much of it was scanned; a row wider than the raster says that
// the raster cannot show it; a sequence far from chance without lines says so instead of
// offering the likeliest width.
void WidthsTest::fileReports_data() {
    QTest::addColumn<Codes>("codes");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("contains");
    QTest::addColumn<QByteArray>("lacks");
    QTest::newRow("escherknot")
        << xbmFile("escherknot", XbmOrder::picture)
        << QByteArray("Die auff\xC3\xA4lligste Breite ist 216.")
        << QByteArray("Breiten 2 bis 4096 in 44928 Zeichen der Datei ab Zeichen 0.\r\n"
                      "Das Raster zeigt h\xC3\xB6"
                      "chstens 150 Zeichen je Zeile.")
        << QByteArray("Zellen");
    std::mt19937 gen(3);
    QTest::newRow("random bits") << randomCodes(gen, 200000, 0.5)
                                 << QByteArray("Keine Breite f\xC3\xA4llt auf.")
                                 << QByteArray("Breiten 2 bis 4096 in 200000 Zeichen der Datei")
                                 << QByteArray("nicht zuf");
    QTest::newRow("long runs") << longRuns(100000, 4)
                               << QByteArray("Keine Breite f\xC3\xA4llt auf.")
                               << QByteArray("Die Folge ist nicht zuf\xC3\xA4llig, sie ordnet sich "
                                             "aber zu keinen Zeilen:")
                               << QByteArray("Am ehesten");
    QTest::newRow("empty file") << Codes{} << QByteArray("Keine Breite f\xC3\xA4llt auf.")
                                << QByteArray("Ab Zeichen 0 der Datei bleiben 0 Zeichen, zu "
                                              "wenig f\xC3\xBCr zwei Zeilen.")
                                << QByteArray("Zelle");
    QTest::newRow("file of one symbol")
        << Codes(10000, codeZero) << QByteArray("Keine Breite f\xC3\xA4llt auf.")
        << QByteArray("Alle 10000 Zeichen der Datei ab Zeichen 0 sind gleich, jede Breite passt.")
        << QByteArray("Zelle");
    QTest::newRow("runs in the cells")
        << longRuns(cellCount, 5) << QByteArray("Keine Breite f\xC3\xA4llt auf.")
        << QByteArray("der Zelle dar\xC3\xBC"
                      "ber")
        << QByteArray("Datei");
}

void WidthsTest::fileReports() {
    QFETCH(Codes, codes);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, contains);
    QFETCH(QByteArray, lacks);
    const WidthOrigin origin =
        static_cast<int>(codes.size()) == cellCount ? WidthOrigin::cells : WidthOrigin::file;
    const QByteArray report = QByteArray::fromStdString(widthReport(scanWidths(codes, 0, origin)));
    QCOMPARE(report.left(report.indexOf("\r\n")), first);
    QVERIFY2(report.contains(contains), report.constData());
    QVERIFY2(!report.contains(lacks), report.constData());
}

// Where the chart puts a width, which width a click chooses, and which width a click on the
// autocorrelation chooses.
void WidthsTest::chartPositions_data() {
    QTest::addColumn<int>("view"); // 0 the width view of the Arecibo message, 1 autocorrelation
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("halfWidth");
    QTest::addColumn<int>("expected");
    QTest::newRow("the mark of 23") << 0 << widthChartX(23) << 0.f << 23;
    QTest::newRow("near the mark, right") << 0 << widthChartX(23) + 2.9f << 0.f << 23;
    QTest::newRow("near the mark, left") << 0 << widthChartX(23) - 2.9f << 0.f << 23;
    QTest::newRow("beyond the snap") << 0 << widthChartX(26) + 0.2f << 0.f << 26;
    QTest::newRow("far from any mark") << 0 << widthChartX(90) << 0.f << 90;
    QTest::newRow("left edge") << 0 << 0.f << 0.f << 2;
    QTest::newRow("left of the chart") << 0 << -3.f << 0.f << 2;
    QTest::newRow("right edge of the raster's widths") << 0 << rasterUnits - 0.01f << 0.f << 150;
    QTest::newRow("first width beyond") << 0 << rasterUnits + 0.01f << 0.f << 151;
    QTest::newRow("width 216") << 0 << widthChartX(216) << 0.f << 216;
    QTest::newRow("right edge, 4001 cells") << 0 << widthChartEdge(500) - 0.01f << 0.f << 500;
    QTest::newRow("right of the chart") << 0 << 400.f << 0.f << widestScanned;
    QTest::newRow("lag -23") << 1 << 7.5f << 30.f << 23;
    QTest::newRow("lag 7") << 1 << 37.5f << 30.f << 7;
    QTest::newRow("lag 2") << 1 << 32.1f << 30.f << 2;
    QTest::newRow("lag 1") << 1 << 31.5f << 30.f << 0;
    QTest::newRow("lag 0") << 1 << 30.9f << 30.f << 0;
    QTest::newRow("lag -1") << 1 << 29.9f << 30.f << 0;
    QTest::newRow("lag 150") << 1 << 2150.5f << 2000.f << 150;
    QTest::newRow("lag -151") << 1 << 1849.5f << 2000.f << 0;
}

void WidthsTest::chartPositions() {
    QFETCH(int, view);
    QFETCH(float, x);
    QFETCH(float, halfWidth);
    QFETCH(int, expected);
    if (view == 0) {
        const WidthScan s = scanWidths(arecibo(), 0);
        QCOMPARE(chosenWidth(s, x), expected);
        // Without a suggestion the width under the pointer is chosen.
        const WidthScan quiet = scanWidths(randomCells(5, 0.5), 0);
        QCOMPARE(chosenWidth(quiet, x), widthAt(x));
    } else {
        QCOMPARE(widthFromLag(x, AutoGeometry::ofWindow(2 * static_cast<int>(halfWidth))),
                 expected);
    }
}

// Each width's point lies inside its own unit, the units follow each other without gap
// over the whole range, and the chart ends at the widest width scanned.
void WidthsTest::chartAxis() {
    float left = widthChartEdge(narrowestWidth - 1);
    QCOMPARE(left, 0.f);
    for (int w = narrowestWidth; w <= widestScanned; ++w) {
        const float right = widthChartEdge(w);
        QVERIFY2(right > left, qPrintable(QString::number(w)));
        QCOMPARE(widthAt(widthChartX(w)), w);
        QVERIFY(widthChartX(w) > left && widthChartX(w) < right);
        left = right;
    }
    QCOMPARE(widthChartEdge(widestWidth), rasterUnits);
    QCOMPARE(widthChartEdge(widestScanned), rasterUnits + wideUnits);
    QCOMPARE(widthChartWidth(scanWidths(arecibo(), 0)), widthChartEdge(500));
    QCOMPARE(widthChartWidth(scanWidths(arecibo(), 3900)), rasterUnits);
}

// The share axis holds every drawn share and chance, and never shrinks to nothing.
void WidthsTest::chartScale_data() {
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<int>("start");
    QTest::newRow("Arecibo") << arecibo() << 0;
    QTest::newRow("block of 7, shares from 0 to 1") << repeatedBlock(7, 11) << 0;
    QTest::newRow("all ones") << filled(codeOne) << 0;
    QTest::newRow("all zeros") << filled(codeZero) << 0;
    QTest::newRow("two lines of 2") << randomCells(3, 0.5) << 3997;
    QTest::newRow("no line at all") << randomCells(3, 0.5) << 4000;
}

void WidthsTest::chartScale() {
    QFETCH(Cells, cells);
    QFETCH(int, start);
    const WidthScan s = scanWidths(cells, start);
    const WidthChartScale scale = widthChartScale(s);
    QVERIFY(scale.height >= 0.0099f);
    QVERIFY(scale.top <= 1 && scale.top - scale.height >= -1e-6f);
    auto onChart = [&](double share) {
        const float y = widthChartY(scale, share);
        return y >= 0 && y <= scale.height;
    };
    QVERIFY(onChart(s.scores.front().expectation));
    for (const WidthScore& g : s.scores)
        if (g.twoLines) QVERIFY2(onChart(g.share), qPrintable(QString::number(g.width)));
}

QTEST_APPLESS_MAIN(WidthsTest)
#include "widths_test.moc"
