// The mapping between a chart's user units and its pixels, and that the canvas draws and
// reads the pointer through the same one.
#include "window/chartcanvas.h"
#include "window/scalemap.h"

#include <QMouseEvent>
#include <QtTest>

#include <cmath>

class ScaleMapTest : public QObject {
    Q_OBJECT

  private slots:
    void mapsBothWays_data();
    void mapsBothWays();
    void boxCornersEitherWayRound();
    void pointerReadsWhatIsDrawnThere_data();
    void pointerReadsWhatIsDrawnThere();
};

// Each row gives the user scale, the pixel size, a user point and the pixel it must map to; the
// map is linear from the top-left corner, so 10 by 2 on 100 by 50 sends (2.5, 1.5) to (25, 37.5).
void ScaleMapTest::mapsBothWays_data() {
    QTest::addColumn<QSizeF>("user");
    QTest::addColumn<QSizeF>("pixels");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPointF>("pixel");
    const QSizeF chart(577, 393);
    QTest::newRow("origin") << QSizeF(4000, 8) << chart << QPointF(0, 0) << QPointF(0, 0);
    QTest::newRow("far corner") << QSizeF(4000, 8) << chart << QPointF(4000, 8)
                                << QPointF(577, 393);
    QTest::newRow("start scale, middle")
        << QSizeF(0.9994186, 1) << chart << QPointF(0.4997093, 0.5) << QPointF(288.5, 196.5);
    QTest::newRow("y grows downwards")
        << QSizeF(10, 2) << QSizeF(100, 50) << QPointF(2.5, 1.5) << QPointF(25, 37.5);
    // Points outside the user area map beyond the pixel area, negatives included, with no
    // clamping.
    QTest::newRow("outside the area")
        << QSizeF(10, 10) << QSizeF(100, 100) << QPointF(-1, 12) << QPointF(-10, 120);
}

// The mapping back may differ by up to 1e-4 of the user range, 0.4 units on a 4000-wide chart.
void ScaleMapTest::mapsBothWays() {
    QFETCH(QSizeF, user);
    QFETCH(QSizeF, pixels);
    QFETCH(QPointF, at);
    QFETCH(QPointF, pixel);
    const ScaleMap map(float(user.width()), float(user.height()), pixels);
    const QPointF p = map.toPixels(float(at.x()), float(at.y()));
    QVERIFY2(std::abs(p.x() - pixel.x()) < 1e-3 && std::abs(p.y() - pixel.y()) < 1e-3,
             qPrintable(QString("at %1, %2").arg(p.x()).arg(p.y())));
    const ScaleMap::UserPoint back = map.toUser(pixel);
    QVERIFY2(std::abs(back.x - at.x()) < 1e-4 * user.width() &&
                 std::abs(back.y - at.y()) < 1e-4 * user.height(),
             qPrintable(QString("back at %1, %2").arg(back.x).arg(back.y)));
}

void ScaleMapTest::boxCornersEitherWayRound() {
    const ScaleMap map(10, 10, QSizeF(100, 50));
    const QRectF box = map.toPixels(4, 5, 2, 3);
    QCOMPARE(box, map.toPixels(2, 3, 4, 5));
    QCOMPARE(box, QRectF(20, 15, 20, 10));
}

void ScaleMapTest::pointerReadsWhatIsDrawnThere_data() {
    QTest::addColumn<QSizeF>("user");
    QTest::addColumn<QRectF>("box"); // user units
    QTest::newRow("ten by ten") << QSizeF(10, 10) << QRectF(QPointF(2, 3), QPointF(4, 5));
    // Fractional corners put the box edges partway through pixels, where drawing and reading could
    // round apart.
    QTest::newRow("pattern chart")
        << QSizeF(4000, 8) << QRectF(QPointF(1000.3, 1.1), QPointF(1500.7, 2.9));
    QTest::newRow("start scale") << QSizeF(0.9994186, 1)
                                 << QRectF(QPointF(0.1, 0.62), QPointF(0.35, 0.9));
}

// Along the row and the column through the middle of a drawn box, a pixel shows the box
// exactly when the pointer over the middle of that pixel reads a point inside the box.
void ScaleMapTest::pointerReadsWhatIsDrawnThere() {
    QFETCH(QSizeF, user);
    QFETCH(QRectF, box);
    // The 0xFF0000 box fill must differ from all three colours passed to the canvas, or red()
    // would match the background.
    ChartCanvas c(nullptr, 0xFFFFFF, 0x808080, 0x404040, Drawing::kept);
    c.resize(577, 393);
    // Without tracking, moves with no button held would not reach the canvas.
    c.setMouseTracking(true);
    c.setScale(float(user.width()), float(user.height()));
    c.clear();
    c.fillBox(float(box.left()), float(box.top()), float(box.right()), float(box.bottom()),
              0xFF0000);
    // Captured before any pointer event, so the test compares against the drawn pixels alone.
    const QImage img = c.image();
    float readX = 0, readY = 0;
    c.onPointerMove = [&](float x, float y) {
        readX = x;
        readY = y;
    };
    auto pointAt = [&](int px, int py) {
        // Aims at the centre of the pixel.
        const QPointF pos(px + 0.5, py + 0.5);
        QMouseEvent move(QEvent::MouseMove, pos, c.mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&c, &move);
        return box.contains(QPointF(readX, readY));
    };
    // Masks off alpha so only the RGB value is compared.
    auto red = [&](int px, int py) { return (img.pixel(px, py) & 0xFFFFFF) == 0xFF0000; };

    // Scans rows top down; the first red pixel is the box's top-left corner.
    int row = -1, column = -1; // a pixel in the middle of the box
    for (int y = 0; y < img.height() && row < 0; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (red(x, y)) {
                row = y;
                column = x;
                break;
            }
    QVERIFY(row >= 0);
    int redRows = 0, redColumns = 0;
    for (int y = 0; y < img.height(); ++y) redRows += red(column, y);
    for (int x = 0; x < img.width(); ++x) redColumns += red(x, row);
    // Moves half the box's red height down and half its red width right, for instance 20 rows and
    // 40 columns to the middle.
    row += redRows / 2;
    column += redColumns / 2;
    // Covers the full width, so pixels outside the box must read points outside it too.
    for (int x = 0; x < img.width(); ++x)
        QVERIFY2(red(x, row) == pointAt(x, row), qPrintable(QString("column %1").arg(x)));
    for (int y = 0; y < img.height(); ++y)
        QVERIFY2(red(column, y) == pointAt(column, y), qPrintable(QString("row %1").arg(y)));
}

QTEST_MAIN(ScaleMapTest)

#include "scalemap_test.moc"
