#include "sources/random.h"

#include <QtTest>

#include <algorithm>

class RandomTest : public QObject {
    Q_OBJECT

  private slots:
    void seriesStartsAlike();
    void seriesNeverReachesOne();
};

// Every run of the program draws these numbers first, and these after the 4001 of the first
// draw; they are whole multiples of 2^-24, given here as those multiples.
void RandomTest::seriesStartsAlike() {
    RandomSeries series;
    auto next = [&series] { return double(series.next()) * 16777216.0; };
    for (double want : {12013778.0, 3537983.0, 14335714.0, 13084058.0, 14299062.0, 15402577.0})
        QCOMPARE(next(), want);
    for (int i = 6; i < 4001; ++i) series.next();
    for (double want : {13782051.0, 5041666.0, 1934111.0, 2772401.0}) QCOMPARE(next(), want);
}

void RandomTest::seriesNeverReachesOne() {
    RandomSeries series;
    float low = 1, high = 0;
    for (int i = 0; i < 200000; ++i) {
        const float r = series.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    QVERIFY(low < 0.001f);
    QVERIFY(high > 0.999f);
}

QTEST_GUILESS_MAIN(RandomTest)
#include "random_test.moc"
