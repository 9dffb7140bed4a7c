/*
 * Constructs a fresh Form1 and checks its starting state: selection, view, pattern, start and
 * width, the size of the shown box in twips, the cells, the box's text and the title.
 */
#include "sources/arecibo.h"
#include "views/raster.h"
#include "window/form1.h"
#include "window/twips.h"

#include <QPlainTextEdit>
#include <QtTest>

class FoundationTest : public QObject {
    Q_OBJECT

  private slots:
    void startUpState();
};

void FoundationTest::startUpState() {
    Form1 f;
    QVERIFY(f.Auswahl == "aero");
    QVERIFY(f.Anzeige == "stru");
    QCOMPARE(f.muster, std::string("10*******01"));
    QCOMPARE(f.start, std::int16_t{0});
    QCOMPARE(f.breite, std::int16_t{23});
    QCOMPARE(widthTwips(f.zeigstr), 2800);
    QCOMPARE(heightTwips(f.zeigstr), 10300);
    Cells want{};
    // The expected cells come from decoding the Arecibo hex, so the window must start with that
    // message loaded.
    decodeArecibo(areciboHex, want);
    QVERIFY(f.cells == want);
    // Start 0 and width 23 match the `start` and `breite` checked above.
    QCOMPARE(f.zeigstrText(), rasterText(want, 0, 23));
    QCOMPARE(f.windowTitle(), QStringLiteral("Strukton"));
}

QTEST_MAIN(FoundationTest)
#include "foundation_test.moc"
