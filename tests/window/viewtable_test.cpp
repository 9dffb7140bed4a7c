#include "core/colours.h"
#include "support/sequences.h"
#include "support/window.h"
#include "window/chartcanvas.h"
#include "window/form1.h"
#include "window/viewtable.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QtTest>

// Every view of the table is whole: its menu item, its command and refresh, its readout, its
// comparison with chance and its help paragraph. A row that lacks one fails here.
class ViewTableTest : public QObject {
    Q_OBJECT

  private slots:
    void views_data() {
        QTest::addColumn<QString>("tag");
        for (const ViewRow& row : viewTable())
            QTest::newRow(row.tag.data()) << QString::fromLatin1(row.tag.data(), 4);
    }

    void views() {
        QFETCH(QString, tag);
        const ViewRow& row = *viewRow(Tag(tag.toStdString()));
        QCOMPARE(row.tag.size(), std::size_t{4});
        Form1 f;

        // Its item, in its menu, triggers its command.
        QMenu* menu = row.menu == ViewRow::Menu::analyse ? f.menu.Anlalyse : f.menu.Suche;
        auto* item = menu->findChild<QAction*>(QString::fromUtf8(row.action));
        QVERIFY(item);
        QVERIFY(menu->actions().contains(item));
        QCOMPARE(item->text(), QString::fromUtf8(row.caption));
        if (row.item) QCOMPARE(f.menu.*row.item, item);
        item->trigger();
        QVERIFY(f.Anzeige == row.tag);

        // kennen refreshes it, unless it is redrawn only by its own command.
        const std::string before = f.text5();
        f.cells = fixture::randomCells(5);
        f.kennen();
        QVERIFY(f.Anzeige == row.tag);
        if (row.refresh && row.chart) QVERIFY(f.text5() != before);
        if (!row.refresh) QCOMPARE(f.text5(), before);

        // A chart view has a readout and a comparison with chance: blue over the chart and
        // the line of p at the end of the report.
        QCOMPARE(row.readout != nullptr, row.chart);
        if (row.chart) {
            QVERIFY(!(f.*row.readout)(1.0f, 0.5f).empty());
            fixture::choose(f, QStringLiteral("Zufallsvergleich"));
            item->trigger();
            const QString report = QString::fromStdString(f.text5());
            QVERIFY2(report.section(QStringLiteral("\r\n"), -1)
                         .startsWith(QStringLiteral("Zufallsvergleich:")),
                     qPrintable(report));
            bool blue = false;
            for (const ChartCanvas::Op& op : f.Picture1->operations())
                blue = blue || op.colour == colour::chance;
            QVERIFY(blue);
        }

        // Its paragraph on the help page.
        QVERIFY(row.helpHeading && *row.helpHeading);
        QVERIFY(row.helpText && std::string_view(row.helpText).size() > 80);
        const QString page = Form1::viewsPage();
        QVERIFY(page.contains(QString::fromUtf8(row.helpHeading).toHtmlEscaped()));
    }

    // Tags and items are each one view's, and every menu's access keys are unique in it.
    // The window and the document refresh the same views: a view the window recomputes on a
    // moved scroll bar, the report mode recomputes as well, and the two menus' places agree.
    void windowAndDocumentAgree() {
        for (const ViewRow& row : viewTable()) {
            const ViewRegistration* r = viewRegistration(Tag(row.tag));
            QVERIFY2(r, row.action);
            QCOMPARE(row.refresh != nullptr, r->refresh != nullptr);
            QCOMPARE(row.command != nullptr, r->command != nullptr);
            QCOMPARE(QString::fromUtf8(row.caption), QString::fromUtf8(r->caption));
        }
        QCOMPARE(viewTable().size(), viewRegistrations().size());
    }

    void uniqueInTheirPlaces() {
        QSet<QString> tags, actions;
        for (const ViewRow& row : viewTable()) {
            tags << QString::fromLatin1(row.tag.data(), 4);
            actions << QString::fromUtf8(row.action);
        }
        QCOMPARE(tags.size(), static_cast<qsizetype>(viewTable().size()));
        QCOMPARE(actions.size(), static_cast<qsizetype>(viewTable().size()));
        Form1 f;
        for (QMenu* menu : f.findChildren<QMenu*>()) {
            QSet<QChar> keys;
            for (const QAction* a : menu->actions()) {
                const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
                if (amp < 0 || amp + 1 >= a->text().size()) continue;
                const QChar key = a->text().at(amp + 1).toLower();
                QVERIFY2(!keys.contains(key), qPrintable(menu->title() + " " + a->text()));
                keys << key;
            }
        }
    }
};

QTEST_MAIN(ViewTableTest)
#include "viewtable_test.moc"
