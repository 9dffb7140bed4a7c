// The window at a scale factor of 1.5: places stay in logical units, charts stay sharp,
// and the kept image keeps the size of the chart's drawing area.
#include "window/chartcanvas.h"
#include "window/form1.h"

#include <QApplication>
#include <QPixmap>
#include <QtTest>

class HiDpiTest : public QObject {
    Q_OBJECT

  private slots:
    void placesStayLogical();
    void chartStaysSharp();
};

void HiDpiTest::placesStayLogical() {
    Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.devicePixelRatioF(), 1.5);
    QCOMPARE(f.Picture1->pos(), QPoint(24, 192));
    QCOMPARE(f.Picture1->size(), QSize(577, 393));
    QCOMPARE(f.Picture1->image().size(), QSize(577, 393));
}

void HiDpiTest::chartStaysSharp() {
    Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    ChartCanvas& c = *f.Picture1;
    c.show();
    c.setScale(4000, 8);
    c.clear();
    c.drawLine(0, 4, 4000, 4, 0xFF0000);
    c.fillBox(1000.3f, 1.1f, 1500.7f, 2.9f, 0x0000FF);
    const QImage img = c.grab().toImage();
    QCOMPARE(img.size(), QSize(866, 590)); // device pixels
    int redInColumn = 0;
    for (int y = 0; y < img.height(); ++y) redInColumn += (img.pixel(50, y) & 0xFFFFFF) == 0xFF0000;
    QCOMPARE(redInColumn, 1);
    // No blended edge pixels: every pixel is the back colour or one of the two colours.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y) & 0xFFFFFF;
            QVERIFY2(p == 0xFFFFFF || p == 0xFF0000 || p == 0x0000FF,
                     qPrintable(QString("pixel %1,%2 is %3").arg(x).arg(y).arg(p, 6, 16)));
        }
}

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
