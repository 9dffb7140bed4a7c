#include "support/sequences.h"
#include "support/window.h"
#include "window/form1.h"
#include "window/viewtable.h"

#include <QScrollBar>
#include <QtTest>

#include <utility>

// The window shows what its document keeps: after a chart view's command the report box, the
// p and the view's fields are the document's, so the report mode, which runs documents alone,
// and the window cannot part.
class WindowDocumentTest : public QObject {
    Q_OBJECT

  private slots:
    void showsWhatTheDocumentKeeps_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("chance");
        for (const char* tag : {"lauf", "temp", "wech", "auto", "wort", "must", "brei"})
            for (bool chance : {false, true})
                QTest::addRow("%s%s", tag, chance ? ", compared" : "") << tag << chance;
    }
    void showsWhatTheDocumentKeeps() {
        QFETCH(QString, tag);
        QFETCH(bool, chance);
        const ViewRow& row = *viewRow(Tag(tag.toStdString()));
        Form1 f;
        f.cells = fixture::randomCells(11);
        if (chance) fixture::choose(f, QStringLiteral("Zufallsvergleich"));
        fixture::choose(f, QString::fromUtf8(row.action));
        // Refreshes from the scroll bars are kept as well; the stretch long enough to compare.
        f.HScroll2->setValue(4000);
        f.HScroll1->setValue(17);
        const ViewResult* kept = f.doc.result(Tag(row.tag));
        QVERIFY(kept);
        QVERIFY(f.doc.current() == kept);
        QCOMPARE(QString::fromStdString(f.text5()), QString::fromStdString(kept->text));
        QCOMPARE(f.reportP, kept->p);
        QCOMPARE(f.reportP.has_value(), chance);
        QCOMPARE(int(f.doc.start), 17);
    }

    // The document's ranges of "Start =" and the second scroll bar are the window's, through
    // every panel, narrowed or widened, and every value set on a bar.
    void rangesAreTheScrollBars() {
        Form1 f;
        auto same = [&f](const char* step) {
            const ScrollRange want1{f.HScroll1->minimum(), f.HScroll1->maximum(),
                                    f.HScroll1->value()};
            const ScrollRange want2{f.HScroll2->minimum(), f.HScroll2->maximum(),
                                    f.HScroll2->value()};
            for (auto [got, want] : {std::pair{f.doc.HScroll1, want1}, {f.doc.HScroll2, want2}}) {
                QVERIFY2(got.minimum == want.minimum && got.maximum == want.maximum &&
                             got.value == want.value,
                         step);
            }
            QCOMPARE(int(f.doc.start), f.HScroll1->value());
        };
        same("start");
        for (const char* step : {"Lauflänge", "Autokorrelation", "Struktur", "Bild",
                                 "Breite_suchen", "Struktur", "Lauflänge", "Worthäufigkeit"}) {
            fixture::choose(f, QString::fromUtf8(step));
            same(step);
            f.HScroll2->setValue(f.HScroll2->maximum());
            f.HScroll1->setValue(f.HScroll1->maximum() - 1);
            same(step);
        }
    }

    // The correlation's panel raises "Weite =" to 10 and refreshes the view from inside it;
    // the document holds the one result the window shows, made at 10.
    void nestedRefreshKeepsOneResult() {
        Form1 f;
        fixture::choose(f, QStringLiteral("Lauflänge"));
        f.HScroll2->setValue(5);
        fixture::choose(f, QStringLiteral("Autokorrelation"));
        QCOMPARE(int(f.doc.breite), 10);
        const ViewResult* kept = f.doc.result(Tag(viewTag::autocorrelation));
        QVERIFY(kept);
        QCOMPARE(kept->chart.front().x1, 11.0f); // the scale: "Weite =" + 1 lags
        QCOMPARE(QString::fromStdString(f.text5()), QString::fromStdString(kept->text));
    }
};

QTEST_MAIN(WindowDocumentTest)
#include "document_test.moc"
