/*
 * Tests the text helpers: fill puts arguments into %1, %2 and so on in one pass, and tx looks a
 * context and German text up in a catalogue function that setCatalogue installs. Rows of fill_data
 * run through fill, while catalogueRoundTrip installs twoTexts and removes it again to show tx
 * falling back to the German.
 */
#include "core/say.h"

#include <QtTest>

#include <string>

namespace {

// A catalogue that knows two texts of one context and nothing else.
std::string twoTexts(const char* context, const char* german) {
    // Any other context or text gets no entry, so tx keeps the German, as the lines that ask for
    // "Unbekannt" and context "Andere" check.
    if (std::string(context) != "Probe") return {};
    if (std::string(german) == "Die Zahl ist%1.") return "The number is%1.";
    // The translation swaps the placeholders: filled with "3" and "9" it reads "9: 3".
    if (std::string(german) == "%1 von %2") return "%2: %1";
    return {};
}

} // namespace

class SayTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after each test function, so a catalogue installed by one test never reaches the next;
    // catalogueRoundTrip begins by checking that none is set.
    void cleanup() { say::setCatalogue(nullptr); }

    void fill_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("filled");
        QTest::newRow("in order") << "Es hat%1 Zeilen zu%2 Zellen" << QStringList{" 3", " 7"}
                                  << "Es hat 3 Zeilen zu 7 Zellen";
        QTest::newRow("reordered, one used twice")
            << "%2 before %1, %2 again" << QStringList{"a", "b"} << "b before a, b again";
        QTest::newRow("an argument that is not given stays")
            << "%1 and %3" << QStringList{"x", "y"} << "x and %3";
        QTest::newRow("a per cent sign of a share stays")
            << "Höchstens%1 % gleichen" << QStringList{" 12.5"} << "Höchstens 12.5 % gleichen";
        QTest::newRow("a per cent sign at the end stays") << "100 %" << QStringList{} << "100 %";
        QTest::newRow("%0 is no argument") << "%0%1" << QStringList{"z"} << "%0z";
        // Arguments are put in once, left to right: the first argument's own "%2" is not replaced
        // by "b".
        QTest::newRow("an argument is not filled again")
            << "%1|%2" << QStringList{"%2", "b"} << "%2|b";
        QTest::newRow("umlauts and a UTF-8 argument")
            << "Ab Zeichen %1: %2" << QStringList{"1 024", "zufällig wirkend"}
            << "Ab Zeichen 1 024: zufällig wirkend";
    }
    void fill() {
        QFETCH(QString, text);
        QFETCH(QStringList, args);
        QFETCH(QString, filled);
        // Rows give at most two arguments, so the three slots are enough.
        std::string a[3];
        for (int i = 0; i < args.size(); ++i) a[i] = args[i].toStdString();
        const std::string t = text.toStdString();
        // fill takes a braced list, so the call is chosen by the number of arguments.
        const std::string got = args.size() == 0   ? say::fill(t, {})
                                : args.size() == 1 ? say::fill(t, {a[0]})
                                                   : say::fill(t, {a[0], a[1]});
        QCOMPARE(QString::fromStdString(got), filled);
    }

    // German without a catalogue, the catalogue's text with one, German again for what it does
    // not know and once it is taken away.
    void catalogueRoundTrip() {
        QVERIFY(!say::translating());
        QCOMPARE(say::tx("Probe", "Die Zahl ist%1."), std::string("Die Zahl ist%1."));

        say::setCatalogue(&twoTexts);
        QVERIFY(say::translating());
        QCOMPARE(say::fill(say::tx("Probe", "Die Zahl ist%1."), {" 5"}),
                 std::string("The number is 5."));
        QCOMPARE(say::fill(say::tx("Probe", "%1 von %2"), {"3", "9"}), std::string("9: 3"));
        QCOMPARE(say::tx("Probe", "Unbekannt"), std::string("Unbekannt"));
        QCOMPARE(say::tx("Andere", "Die Zahl ist%1."), std::string("Die Zahl ist%1."));

        say::setCatalogue(nullptr);
        QVERIFY(!say::translating());
        QCOMPARE(say::tx("Probe", "%1 von %2"), std::string("%1 von %2"));
    }
};

QTEST_APPLESS_MAIN(SayTest)
#include "say_test.moc"
