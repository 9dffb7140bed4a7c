#include "core/colours.h"
#include "document/document.h"
#include "document/viewregistry.h"
#include "sources/filesource.h"
#include "support/picturekinds.h"
#include "views/raster.h"

#include <QtTest>

#include <algorithm>

// std::string compared with its text shown on a failure.
#define COMPARE_TEXT(a, b) QCOMPARE(QString::fromStdString(a), QString::fromStdString(b))

namespace {

// Writes down what the document tells, one line an event.
struct Recorder : DocumentObserver {
    QStringList told;
    void sourceChanged() override { told << QStringLiteral("source"); }
    void rangeChanged(Bar bar, const ScrollRange& r) override {
        told << QStringLiteral("%1 %2..%3 = %4")
                    .arg(bar == Bar::start ? "start" : "second")
                    .arg(r.minimum)
                    .arg(r.maximum)
                    .arg(r.value);
    }
    void resultKept(const ViewResult& r) override {
        told << QStringLiteral("kept ") + QString::fromStdString(r.view.text());
    }
};

} // namespace

class DocumentTest : public QObject {
    Q_OBJECT

  private slots:
    // The document starts as the program: the Arecibo message in the raster at width 23.
    void startsAsTheProgram() {
        const Document d;
        QVERIFY(d.Auswahl == sourceTag::arecibo);
        QVERIFY(d.Anzeige == viewTag::raster);
        QCOMPARE(d.breite, 23);
        const ViewResult* r = d.current();
        QVERIFY(r);
        COMPARE_TEXT(r->text, rasterText(d.cells, 0, 23));
    }

    // A panel that narrows a range moves the value, and the refresh that starts already serves
    // the view the command has set: back in the raster after "Ende =" 4000 the raster is
    // built at 150, inside the panel.
    void narrowedRangeRefreshesInsidePanel() {
        Document d;
        QVERIFY(d.choose(Tag(viewTag::runs)));
        d.setEnd(4000);
        QCOMPARE(d.breite, 4000);
        QVERIFY(d.choose(Tag(viewTag::raster)));
        QCOMPARE(d.breite, 150);
        QCOMPARE(d.HScroll2.maximum, 150);
        COMPARE_TEXT(d.result(Tag(viewTag::raster))->text, rasterText(d.cells, 0, 150));
    }

    // The correlation's panel raises "Weite =" to 10; the view is computed at 10 from inside
    // it and again after it, at the same width.
    void correlationRaisesItsWidth() {
        Document d;
        d.setEnd(5);
        QCOMPARE(d.breite, 5);
        d.choose(Tag(viewTag::autocorrelation));
        QCOMPARE(d.breite, 10);
        QCOMPARE(d.HScroll2.minimum, 10);
        const ViewResult* r = d.current();
        QVERIFY(r);
        // The curve has one point a lag, 11 of them, after the scale, the clearing and the
        // four marks.
        const auto points = std::count_if(r->chart.begin(), r->chart.end(), [](const ChartOp& op) {
            return op.kind == ChartOp::Kind::plot || op.kind == ChartOp::Kind::lineTo;
        });
        QCOMPARE(points, 11);
        QCOMPARE(r->chart.front().x1, 11.0f);
    }

    // An observer learns each range and each result in the order the commands make them: the
    // correlation's panel raises "Weite =" to 10, and the view computed from inside the panel
    // is told before the panel has set its last range, the command's own result after it.
    void observerSeesTheNestedOrder() {
        Document d;
        d.setEnd(5);
        Recorder rec;
        d.observer = &rec;
        d.choose(Tag(viewTag::autocorrelation));
        const QStringList want = {
            "start 0..4000 = 0",
            "second 2..4000 = 5",
            "second 10..4000 = 10",
            "start 0..4000 = 0",
            "second 10..4000 = 10",
            "second 10..4000 = 10",
            "kept auto",
            "kept auto",
        };
        QCOMPARE(rec.told, want);

        rec.told.clear();
        d.setStart(7);
        d.setStart(7); // unchanged: nothing to tell
        Cells zeros;
        zeros.fill(codeZero);
        d.load(zeros, Tag(sourceTag::typed));
        QCOMPARE(rec.told,
                 (QStringList{"start 0..4000 = 7", "start 0..4000 = 7", "second 10..4000 = 10",
                              "second 10..4000 = 10", "kept auto", "source", "start 0..4000 = 7",
                              "second 10..4000 = 10", "second 10..4000 = 10", "kept auto"}));
    }

    // Values beyond a range are set to its end, as on a scroll bar; the tag of no view is
    // refused.
    void valuesClampedToTheRanges_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("wantStart");
        QTest::addColumn<int>("wantEnd");
        QTest::newRow("runs, far beyond") << "lauf" << 99999 << 99999 << 4000 << 4000;
        QTest::newRow("runs, below") << "lauf" << -3 << -3 << 0 << 2;
        QTest::newRow("raster") << "stru" << 60 << 200 << 50 << 150;
        QTest::newRow("picture") << "bild" << 10 << 5000 << 10 << 4096;
        QTest::newRow("correlation") << "auto" << 7 << 3 << 7 << 10;
    }
    void valuesClampedToTheRanges() {
        QFETCH(QString, view);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, wantStart);
        QFETCH(int, wantEnd);
        Document d;
        QVERIFY(d.choose(Tag(view.toStdString())));
        d.setStart(start);
        d.setEnd(end);
        QCOMPARE(int(d.start), wantStart);
        QCOMPARE(int(d.breite), wantEnd);
        QVERIFY(!d.choose(Tag("nein")));
    }

    // With the comparison on, every chart view ends its report with the line of chance and
    // draws what chance gives in its own colour, last; off, neither.
    void chanceOnlyWhenSwitchedOn() {
        for (bool on : {false, true}) {
            Document d;
            d.zufallsvergleich = on;
            for (const ViewRegistration& v : viewRegistrations()) {
                if (!v.chart) continue;
                d.choose(Tag(v.tag));
                const ViewResult* r = d.result(Tag(v.tag));
                QVERIFY(r);
                const bool ends = r->text.find("Zufallsvergleich") != std::string::npos;
                QVERIFY2(ends == on, v.action);
                QCOMPARE(!r->chance.empty(), on);
                if (on) QCOMPARE(r->chart.back().colour, std::optional(colour::chance));
                if (!on) QVERIFY(!r->p);
            }
        }
    }

    // A typed pattern longer than the ring is refused and the old pattern stays.
    void patternTooLongIsRefused() {
        Document d;
        QVERIFY(!d.typePattern("3999H3999H"));
        COMPARE_TEXT(d.muster, std::string("10*******01"));
        QVERIFY(!d.result(Tag(viewTag::pattern)));
        QVERIFY(d.typePattern("H2L"));
        COMPARE_TEXT(d.muster, std::string("1**0"));
        QVERIFY(d.Anzeige == viewTag::pattern);
        QVERIFY(d.current()->text.find("1**0") != std::string::npos);
    }

    // A newly loaded sequence is shown at once in the view on screen.
    void loadRefreshesTheView() {
        Document d;
        d.choose(Tag(viewTag::picture));
        Cells zeros;
        zeros.fill(codeZero);
        d.load(zeros, Tag(sourceTag::typed));
        QVERIFY(d.Auswahl == sourceTag::typed);
        const ViewResult* r = d.current();
        QVERIFY(r && r->picture);
        QCOMPARE(r->picture->width, 23);
        QCOMPARE(r->picture->symbols, 4001);
        // The raster, not on screen, still shows the message.
        QVERIFY(d.result(Tag(viewTag::raster))->text != rasterText(zeros, 0, 23));
    }

    // Breite suchen over an opened PBM file names its row and where its lines begin, behind the
    // header, with the "Start =" for Bild.
    void widthsTellWhereFileLinesBegin() {
        const std::vector<std::uint8_t> codes =
            kinds::file(kinds::ditheredIcon(320), kinds::FileLayout::pbm);
        std::string bytes((codes.size() + 7) / 8, '\0');
        for (std::size_t k = 0; k < codes.size(); ++k)
            if (codes[k] == codeOne)
                bytes[k / 8] = static_cast<char>(bytes[k / 8] | (0x80 >> (k % 8)));
        FileReader read = [&bytes](long long offset, std::size_t length) {
            FileBytes out;
            out.size = static_cast<long long>(bytes.size());
            if (offset < out.size)
                out.bytes = bytes.substr(static_cast<std::size_t>(offset), length);
            return out;
        };
        const FileSource source =
            fileSource("icon.pbm", lookAtFile(read), BitOrder::highestFirst, 0);
        Document d;
        d.load(readCells(source, read).cells, Tag(sourceTag::imported), source, read);
        d.Breite_suchen();
        const std::string& text = d.current()->text;
        QVERIFY2(text.find("Die auff\xC3\xA4lligste Breite ist 320.") == 0, text.c_str());
        // "P4\n320 320\n" is 11 bytes.
        QVERIFY2(text.find("Die Zeilen des Bildes beginnen bei Zeichen 88 der Datei, f\xC3\xBCr "
                           "Bild \xE2\x80\x9EStart =\xE2\x80\x9C 88.") != std::string::npos,
                 text.c_str());
    }
};

QTEST_GUILESS_MAIN(DocumentTest)
#include "document_test.moc"
