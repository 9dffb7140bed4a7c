#include "views/overview.h"

#include "support/regions.h"

#include <QtTest>

#include <atomic>
#include <bit>
#include <random>
#include <string>

namespace {

const std::atomic<bool> never{false};

Overview mapOf(const std::string& bytes, int pass = 2, BitOrder order = BitOrder::highestFirst) {
    Overview map = overviewOf(static_cast<long long>(bytes.size()), order, false);
    const FileReader read = memoryReader(bytes);
    if (pass >= 2) overviewPass(map, 1, read, 2, never);
    overviewPass(map, pass, read, 2, never);
    return map;
}

// The byte counts of `n` bytes whose bits are ones with chance q each.
void randomCounts(std::mt19937_64& gen, double q, int n, std::uint64_t (&counts)[256]) {
    const auto below = static_cast<std::uint64_t>(q * 18446744073709551616.0);
    std::fill(std::begin(counts), std::end(counts), 0);
    for (int k = 0; k < n; ++k) {
        int v = 0;
        for (int b = 0; b < 8; ++b) v = v << 1 | (gen() < below ? 1 : 0);
        ++counts[v];
    }
}

} // namespace

class OverviewTest : public QObject {
    Q_OBJECT

  private slots:
    // The stretches cover the file without gap or overlap: one per 4 KiB, at most 1024.
    void stretches_data() {
        QTest::addColumn<long long>("size");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << 0LL << 0;
        QTest::newRow("one byte") << 1LL << 1;
        QTest::newRow("one stretch") << 4096LL << 1;
        QTest::newRow("a byte more") << 4097LL << 2;
        QTest::newRow("4 MiB") << (4LL << 20) << 1024;
        QTest::newRow("1 GiB") << (1LL << 30) << 1024;
        QTest::newRow("10 TB") << 10'000'000'000'000LL << 1024;
    }
    void stretches() {
        QFETCH(long long, size);
        QFETCH(int, count);
        const Overview map = overviewOf(size, BitOrder::highestFirst, false);
        QCOMPARE(static_cast<int>(map.stretches.size()), count);
        long long at = 0;
        for (const OverviewStretch& s : map.stretches) {
            QCOMPARE(s.first, at);
            QVERIFY(s.end > s.first);
            at = s.end;
        }
        QCOMPARE(at, size);
    }

    // Random bytes, a picture 320 wide, zeros, text and a picture 512 wide: five regions,
    // each begun within a stretch of where it truly begins, the widths named in their places.
    void fiveRegions() {
        const fixture::Regions file = fixture::fiveRegions();
        const Overview map = mapOf(file.bytes);
        QCOMPARE(map.pass, 2);
        const std::vector<OverviewRegion> regions = overviewRegions(map);
        QString seen;
        for (const OverviewRegion& r : regions)
            seen +=
                QStringLiteral("%1:%2:%3 ").arg(r.first).arg(static_cast<int>(r.kind)).arg(r.width);
        QVERIFY2(regions.size() == 5, qPrintable(seen));
        const StretchKind kinds[5] = {StretchKind::random, StretchKind::width,
                                      StretchKind::constant, StretchKind::text, StretchKind::width};
        const int widths[5] = {0, 320, 0, 0, 512};
        const long long stretch = map.stretches.front().end;
        for (std::size_t k = 0; k < 5; ++k) {
            QVERIFY2(regions[k].kind == kinds[k], qPrintable(seen));
            QCOMPARE(regions[k].width, widths[k]);
            QVERIFY2(std::abs(regions[k].first - file.starts[k]) <= stretch, qPrintable(seen));
        }
        QCOMPARE(regions[2].only, 0);
        QCOMPARE(regions.back().end, static_cast<long long>(file.bytes.size()));

        const QString report = QString::fromStdString(overviewReport(map, false));
        const QStringList lines = report.split(QStringLiteral("\r\n"));
        QVERIFY2(lines.size() == 6, qPrintable(report));
        QVERIFY2(
            lines[0].startsWith(QStringLiteral("5 Bereiche in 76 Abschnitten zu je 4 053 Bytes")),
            qPrintable(report));
        QVERIFY(lines[1].startsWith(QStringLiteral("Ab Byte 0: zufällig wirkend über ")));
        QVERIFY2(lines[2].contains(QStringLiteral(": Breite 320 über ")), qPrintable(report));
        QVERIFY(lines[3].contains(QStringLiteral(": lauter Nullen über ")));
        QVERIFY(lines[4].contains(QStringLiteral(": Text über ")));
        QVERIFY(lines[5].contains(QStringLiteral(": Breite 512 über ")));
        QVERIFY(lines[5].endsWith(QStringLiteral(" Bytes.")));

        // The comparison with chance: the random bytes are like chance, the pictures and the
        // text are not, and zeros leave nothing to compare.
        QVERIFY2(regions[0].p > 0.05, qPrintable(QString::number(regions[0].p)));
        for (const std::size_t k : {1, 3, 4}) QVERIFY(regions[k].p < 0.001);
        QVERIFY(regions[2].oneSymbol && !regions[0].oneSymbol);
        const QString chance = QString::fromStdString(overviewReport(map, true));
        const QStringList judged = chance.split(QStringLiteral("\r\n"));
        QVERIFY2(judged[1].contains(QStringLiteral(" Bytes. Wie Zufall (p =")), qPrintable(chance));
        QVERIFY(judged[2].endsWith(QStringLiteral(" Bytes. Weicht vom Zufall ab (p < .0001).")));
        QVERIFY(judged[3].endsWith(QStringLiteral(" Bytes. Ein Symbol: nichts zu vergleichen.")));
        QVERIFY(chance.section(QStringLiteral("\r\n"), -1)
                    .startsWith(QStringLiteral("Zufallsvergleich: p")));

        // One JSON object a region, the width null where there is none.
        const std::vector<std::string> json = overviewJson(map, "a \"b\".bin");
        QCOMPARE(json.size(), std::size_t{5});
        QVERIFY(QString::fromStdString(json[0]).startsWith(
            QStringLiteral("{\"file\":\"a \\\"b\\\".bin\",\"start\":0,")));
        QVERIFY(QString::fromStdString(json[0]).contains(QStringLiteral("\"width\":null")));
        QVERIFY(QString::fromStdString(json[1]).contains(QStringLiteral("\"width\":320,")));
    }

    // The coarse pass already tells the plain regions apart; it names no width yet and says
    // that it is a first look.
    void coarsePass() {
        const fixture::Regions file = fixture::fiveRegions();
        const Overview map = mapOf(file.bytes, 1);
        QCOMPARE(map.pass, 1);
        for (const OverviewStretch& s : map.stretches) QVERIFY(!s.structured && s.width == 0);
        const std::string report = overviewReport(map, false);
        QVERIFY(QString::fromStdString(report).startsWith(QStringLiteral("Vorläufig")));
        const int zeros = overviewStretchOf(map, file.starts[2] + 20000);
        QCOMPARE(map.stretches[static_cast<std::size_t>(zeros)].kind, StretchKind::constant);
    }

    // The tracks alone count exactly what the full pass counts, and look for no width.
    void tracksAlone() {
        const fixture::Regions file = fixture::fiveRegions();
        const Overview full = mapOf(file.bytes);
        Overview tracks =
            overviewOf(static_cast<long long>(file.bytes.size()), BitOrder::highestFirst, false);
        overviewTracks(tracks, memoryReader(file.bytes), 2, never);
        QCOMPARE(tracks.pass, 0);
        QCOMPARE(tracks.stretches.size(), full.stretches.size());
        for (std::size_t k = 0; k < full.stretches.size(); ++k) {
            const OverviewStretch& t = tracks.stretches[k];
            const OverviewStretch& f = full.stretches[k];
            QVERIFY(!t.structured && t.width == 0);
            QCOMPARE(t.looked, f.end - f.first);
            QCOMPARE(t.ones, f.ones);
            QCOMPARE(t.entropy, f.entropy);
            QCOMPARE(t.p, f.p);
        }
    }

    // A stretch longer than one read (a file over 2 GiB, here a tiled picture made on
    // request) is counted to its last byte, and its width is found in a middle sample that
    // straddles two reads.
    void stretchesLongerThanARead() {
        const std::string tile = fixture::picture(320, 1601, 8);
        const auto tileSize = static_cast<long long>(tile.size());
        const long long size = 1024 * ((2LL << 20) + 2048);
        const FileReader reader = [&](long long offset, std::size_t length) {
            FileBytes got;
            got.size = size;
            const long long n = std::min(static_cast<long long>(length), size - offset);
            got.bytes.reserve(static_cast<std::size_t>(n));
            for (long long at = offset; at < offset + n;) {
                const long long from = at % tileSize;
                const long long part = std::min(tileSize - from, offset + n - at);
                got.bytes.append(tile, static_cast<std::size_t>(from),
                                 static_cast<std::size_t>(part));
                at += part;
            }
            return got;
        };
        // Ones from the start of the file to a byte, through the ones of whole tiles.
        std::vector<long long> before(tile.size() + 1, 0);
        for (std::size_t k = 0; k < tile.size(); ++k)
            before[k + 1] =
                before[k] +
                std::popcount(static_cast<unsigned>(static_cast<unsigned char>(tile[k])));
        auto onesUpTo = [&](long long byte) {
            return byte / tileSize * before.back() +
                   before[static_cast<std::size_t>(byte % tileSize)];
        };

        Overview map = overviewOf(size, BitOrder::highestFirst, false);
        overviewPass(map, 2, reader, 2, never);
        QCOMPARE(map.pass, 2);
        for (const OverviewStretch& s : map.stretches) {
            QCOMPARE(s.looked, s.end - s.first);
            QCOMPARE(s.ones, onesUpTo(s.end) - onesUpTo(s.first));
        }
        const std::vector<OverviewRegion> regions = overviewRegions(map);
        QCOMPARE(regions.size(), std::size_t{1});
        QCOMPARE(regions.front().kind, StretchKind::width);
        QCOMPARE(regions.front().width, 320);
    }

    // The readout names the stretch's bytes, its share, its entropy and its width.
    void readout() {
        const fixture::Regions file = fixture::fiveRegions();
        const Overview map = mapOf(file.bytes);
        const int k = overviewStretchOf(map, file.starts[1] + 30000);
        const OverviewStretch& s = map.stretches[static_cast<std::size_t>(k)];
        const QString text = QString::fromStdString(overviewReadout(map, k));
        QVERIFY2(
            text.startsWith(
                QStringLiteral("Byte %1 bis ").arg(QString::fromStdString(groupedNumber(s.first)))),
            qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(" % Einsen · ")) &&
                     text.contains(QStringLiteral(",")) &&
                     text.endsWith(QStringLiteral(" Bit · Breite 320")),
                 qPrintable(text));
        QCOMPARE(overviewStretchAt(map, -3.0f), 0);
        QCOMPARE(overviewStretchAt(map, 1e9f), static_cast<int>(map.stretches.size()) - 1);
        QCOMPARE(overviewStretchOf(map, 0), 0);
        QCOMPARE(overviewStretchOf(map, map.size - 1), static_cast<int>(map.stretches.size()) - 1);
    }

    // Entropy and share: all zeros are 0 bits and no ones, all 0xFF 0 bits and all ones, the
    // 256 values in turn 8 bits and half ones.
    void entropyAndShare_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("entropy");
        QTest::addColumn<double>("share");
        QTest::newRow("zeros") << QByteArray(8192, '\0') << 0.0 << 0.0;
        QTest::newRow("ones") << QByteArray(8192, '\xFF') << 0.0 << 1.0;
        QByteArray all;
        for (int k = 0; k < 8192; ++k) all += static_cast<char>(k & 0xFF);
        QTest::newRow("every value") << all << 8.0 << 0.5;
        QTest::newRow("two values")
            << QByteArray(8192, '\x0F').replace(0, 4096, QByteArray(4096, '\0')) << 1.0 << 0.25;
    }
    void entropyAndShare() {
        QFETCH(QByteArray, bytes);
        QFETCH(double, entropy);
        QFETCH(double, share);
        const Overview map = mapOf(bytes.toStdString());
        double h = 0, ones = 0;
        for (const OverviewStretch& s : map.stretches) {
            h += s.entropy / static_cast<double>(map.stretches.size());
            ones += s.share() / static_cast<double>(map.stretches.size());
        }
        QCOMPARE(static_cast<int>(map.stretches.size()), 2);
        // "two values" has one value in each stretch: 0 bits each, not the file's 1 bit.
        if (QByteArray(QTest::currentDataTag()) != "two values")
            QVERIFY(std::abs(h - entropy) < 1e-9);
        QVERIFY(std::abs(ones - share) < 1e-9);
    }

    // The bit order changes the symbols the width is looked for in, not the bytes' entropy.
    void bitOrder() {
        const std::string bytes = fixture::picture(320, 200, 3);
        const Overview high = mapOf(bytes, 2, BitOrder::highestFirst);
        const Overview low = mapOf(bytes, 2, BitOrder::lowestFirst);
        QCOMPARE(high.stretches.front().width, 320);
        QCOMPARE(low.stretches.front().entropy, high.stretches.front().entropy);
        QCOMPARE(low.stretches.front().ones, high.stretches.front().ones);
    }

    // The p of one stretch holds at every share of ones: random stretches of 4096 bytes fall
    // below .01 and .001 no more often than those levels allow (with room for the scatter
    // of the count), and far below them no more often either.
    void chanceHolds_data() {
        QTest::addColumn<double>("q");
        QTest::addColumn<int>("bytes");
        for (const double q : {0.5, 0.3, 0.1, 0.03, 0.01, 0.003})
            for (const int n : {4096, 600})
                QTest::newRow(qPrintable(QStringLiteral("q %1, %2 bytes").arg(q).arg(n))) << q << n;
    }
    void chanceHolds() {
        QFETCH(double, q);
        QFETCH(int, bytes);
        std::mt19937_64 gen(20261213);
        const int rounds = 3000;
        int below01 = 0, below001 = 0;
        std::uint64_t counts[256];
        for (int r = 0; r < rounds; ++r) {
            randomCounts(gen, q, bytes, counts);
            const double p = stretchChance(counts);
            below01 += p < 0.01 ? 1 : 0;
            below001 += p < 0.001 ? 1 : 0;
        }
        // Binomial room of about three standard deviations over the nominal count.
        QVERIFY2(below01 <= 30 + 17, qPrintable(QString::number(below01)));
        QVERIFY2(below001 <= 3 + 6, qPrintable(QString::number(below001)));
    }

    // Beyond 4 GB every stretch is read in bounded samples, and the report says so.
    void sampledBeyondFourGigabytes() {
        const long long size = overviewWholeLimit + (1LL << 20);
        std::atomic<long long> read{0};
        const FileReader reader = [&](long long offset, std::size_t length) {
            read += static_cast<long long>(length);
            FileBytes got;
            got.size = size;
            got.bytes.assign(static_cast<std::size_t>(std::min<long long>(
                                 static_cast<long long>(length), size - offset)),
                             'A');
            return got;
        };
        Overview map = overviewOf(size, BitOrder::highestFirst, false);
        QVERIFY(map.sampled);
        overviewPass(map, 2, reader, 2, never);
        QCOMPARE(map.pass, 2);
        QVERIFY(read.load() <=
                1024LL * (overviewSampleBlocks * overviewSampleBlock + overviewStructureBytes));
        const QString report = QString::fromStdString(overviewReport(map, false));
        QVERIFY(report.contains(QStringLiteral("größer als 4 GB")));
        QVERIFY(report.contains(QStringLiteral("nur das Byte 65 über")));
    }

    // A file that shrinks while it is mapped says so and keeps no half map; a cancel ends the
    // pass without one either.
    void faults() {
        const std::string bytes = fixture::randomBytes(100000, 1);
        Overview map = overviewOf(200000, BitOrder::highestFirst, false);
        overviewPass(map, 2, memoryReader(bytes), 2, never);
        QCOMPARE(map.fault, ReadFault::shrunk);
        QCOMPARE(map.pass, 0);
        QVERIFY(QString::fromStdString(overviewReport(map, false))
                    .contains(QStringLiteral("nicht ganz")));

        const std::atomic<bool> stop{true};
        Overview stopped = overviewOf(100000, BitOrder::highestFirst, false);
        overviewPass(stopped, 2, memoryReader(bytes), 2, stop);
        QVERIFY(stopped.cancelled);
        QCOMPARE(stopped.pass, 0);
    }

    // The report mode's whole map of a file: a 0/1 text is mapped as its symbols.
    void forFile() {
        const fixture::Regions file = fixture::fiveRegions();
        const OverviewResult bytes =
            overviewForFile("f.bin", memoryReader(file.bytes), BitOrder::highestFirst, false);
        QVERIFY(!bytes.problem);
        QCOMPARE(bytes.json.size(), std::size_t{5});
        QVERIFY(QString::fromStdString(bytes.report).contains(QStringLiteral("Breite 512")));

        std::string digits;
        for (int k = 0; k < 60000; ++k) digits += (k % 7 == 0) ? '1' : '0';
        const OverviewResult text =
            overviewForFile("f.txt", memoryReader(digits), BitOrder::highestFirst, false);
        QVERIFY(text.map.symbols);
        QVERIFY2(QString::fromStdString(text.report)
                     .contains(QStringLiteral("Ab Zeichen 0: Breite 7 über 60 000 Zeichen.")),
                 text.report.c_str());

        const OverviewResult empty =
            overviewForFile("e", memoryReader(std::string()), BitOrder::highestFirst, false);
        QVERIFY(empty.problem);
    }
};

QTEST_MAIN(OverviewTest)
#include "overview_test.moc"
