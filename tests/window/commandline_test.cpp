/*
 * Tests CommandLine, which splits an argv into a share for Qt and the names of files to open, and
 * the window's opening of those files. Each test builds a main-style argv with Argv, constructs a
 * CommandLine from it, then reads qtArgv/qtArgc, files, unknownOption or displayNamed. The file
 * list is read after Qt's share has been cut down, and whatever Qt leaves in its argv is counted
 * among the names. init moves into a temporary folder holding three small files so that relative
 * names resolve there, and cleanup moves back.
 */
#include "support/window.h"
#include "window/commandline.h"
#include "window/fileio.h"
#include "window/form1.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <vector>

using fixture::script;

using fixture::ones;

namespace {

// Written under the bytes of the name, as the file system spells it; Qt would spell a name
// that is not UTF-8 otherwise.
void writeAll(const QByteArray& name, const QByteArray& bytes) {
    std::FILE* file = std::fopen(name.constData(), "wb");
    // A failed check returns from this helper only; the test is already marked failed by then.
    QVERIFY(file);
    QCOMPARE(std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file),
             static_cast<std::size_t>(bytes.size()));
    QCOMPARE(std::fclose(file), 0);
}

// An argv of these arguments, after the program's name, as main receives it.
struct Argv {
    // Owns the bytes; pointers points into these buffers, so strings must not change once pointers
    // is filled.
    std::vector<QByteArray> strings;
    std::vector<char*> pointers;
    explicit Argv(const QList<QByteArray>& args) {
        strings.push_back("strukton");
        for (const QByteArray& a : args) strings.push_back(a);
        // The pointers are taken only after every string is in place.
        for (QByteArray& s : strings) pointers.push_back(s.data());
        // As in main's argv, the entry after the last argument is null; sorted checks that qtArgv
        // keeps this.
        pointers.push_back(nullptr);
    }
};

QList<QByteArray> given(const CommandLine& c) {
    QList<QByteArray> out;
    // Names come back as bytes through fileNameBytes, so a name that is not UTF-8 compares equal
    // to the bytes it was given as.
    for (const QString& f : c.files()) out << fileNameBytes(f);
    return out;
}

QList<QByteArray> forQt(CommandLine& c) {
    QList<QByteArray> out;
    // Starts at 1 to skip the program's name, and stops at qtArgc, which a test may lower to act
    // as Qt.
    for (int i = 1; i < c.qtArgc(); ++i) out << QByteArray(c.qtArgv()[i]);
    return out;
}

// The sequence as the data file writes it.
} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void sorted_data();
    void sorted();
    void whatQtLeaves();
    void moreThanOneFile();
    void nameNotUtf8();
    void unknownOption_data();
    void unknownOption();
    void displayNamed_data();
    void displayNamed();

  private:
    // One folder for every test of this object; init writes the three files anew before each test.
    QTemporaryDir dir_;
    // The folder to return to in cleanup.
    QString cwd_;
};

// Every test runs in a folder holding a.txt, b.txt and a file named "-reverse".
void CommandLineTest::init() {
    cwd_ = QDir::currentPath();
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
    writeAll("a.txt", "0011");
    writeAll("b.txt", "01");
    // A name that spells a Qt option, so the tests can see an existing file win over the option.
    writeAll("-reverse", "0001");
}

void CommandLineTest::cleanup() {
    QDir::setCurrent(cwd_);
}

void CommandLineTest::sorted_data() {
    QTest::addColumn<QList<QByteArray>>("args");
    QTest::addColumn<QList<QByteArray>>("qt");
    QTest::addColumn<QList<QByteArray>>("files");
    using L = QList<QByteArray>;
    QTest::newRow("nothing") << L{} << L{} << L{};
    QTest::newRow("one file") << L{"a.txt"} << L{} << L{"a.txt"};
    QTest::newRow("two files, in order") << L{"b.txt", "a.txt"} << L{} << L{"b.txt", "a.txt"};
    QTest::newRow("a missing file is a file") << L{"none.txt"} << L{} << L{"none.txt"};
    QTest::newRow("a file named like Qt's option") << L{"-reverse"} << L{} << L{"-reverse"};
    // A Qt option takes the next argument as its value, whether it is written with one dash or
    // two.
    QTest::newRow("Qt's options with their values")
        << L{"-style", "fusion", "a.txt", "--platform", "offscreen"}
        << L{"-style", "fusion", "--platform", "offscreen"} << L{"a.txt"};
    // The argument after an option that takes a value stays that option's value, even when it
    // names an existing file.
    QTest::newRow("a value that is a file stays the option's")
        << L{"-stylesheet", "a.txt", "b.txt"} << L{"-stylesheet", "a.txt"} << L{"b.txt"};
    // The first "--" goes to neither list; every later argument is a name, a second "--" included.
    QTest::newRow("after --, names only") << L{"-style", "fusion", "--", "-style", "--", "-x"}
                                          << L{"-style", "fusion"} << L{"-style", "--", "-x"};
    QTest::newRow("a lone dash is a name") << L{"-"} << L{} << L{"-"};
}

void CommandLineTest::sorted() {
    QFETCH(QList<QByteArray>, args);
    QFETCH(QList<QByteArray>, qt);
    QFETCH(QList<QByteArray>, files);
    Argv argv(args);
    CommandLine line(static_cast<int>(argv.strings.size()), argv.pointers.data());
    QCOMPARE(QByteArray(line.qtArgv()[0]), QByteArray("strukton"));
    // Qt's argv ends in a null pointer at qtArgc, as main's does.
    QCOMPARE(line.qtArgv()[line.qtArgc()], nullptr);
    QCOMPARE(forQt(line), qt);
    // With Qt having taken all of its share, only the names are left.
    line.qtArgc() = 1; // as though Qt took all of them
    QCOMPARE(given(line), files);
}

void CommandLineTest::whatQtLeaves() {
    // Qt takes "-style fusion" and leaves "-unknown" at the front of its argv.
    Argv argv({"-unknown", "a.txt", "-style", "fusion", "b.txt"});
    CommandLine line(static_cast<int>(argv.strings.size()), argv.pointers.data());
    QCOMPARE(forQt(line), (QList<QByteArray>{"-unknown", "-style", "fusion"}));
    // Acts as Qt removing "-style fusion": the argv shrinks to the program's name and "-unknown".
    line.qtArgv()[2] = nullptr;
    line.qtArgc() = 2;
    // What Qt leaves comes first in the file list, then the names in their given order.
    QCOMPARE(given(line), (QList<QByteArray>{"-unknown", "a.txt", "b.txt"}));
}

void CommandLineTest::moreThanOneFile() {
    Form1 f;
    auto s = script(f);
    Argv argv({"-reverse", "a.txt", "--", "-style"});
    CommandLine line(static_cast<int>(argv.strings.size()), argv.pointers.data());
    // "-reverse" names a file in the folder, so none of these arguments goes to Qt; the layout
    // direction checked below stays left to right for that reason.
    QVERIFY(forQt(line).isEmpty());
    // Only the first name is opened; the rest are listed in one message.
    openFromCommandLine(f, line.files());

    // The first is opened, a file for all its name.
    QCOMPARE(ones(f.cells).left(8), QByteArray("00010001"));
    QCOMPARE(f.Auswahl.text(), std::string("impo"));
    QCOMPARE(f.layoutDirection(), Qt::LeftToRight);
    QCOMPARE(s.box->told, QStringList{"Strukton öffnet eine Datei auf einmal, die erste: "
                                      "-reverse.\nNicht geöffnet:\na.txt\n-style"});
    QCOMPARE(s.box->toldTitles, QStringList{"Datei-Hinweis"});
}

void CommandLineTest::nameNotUtf8() {
    // Latin-1 "größe", as an older system wrote it: not UTF-8.
    const QByteArray raw = "gr\xF6\xDF"
                           "e.txt";
    QVERIFY(!QByteArrayView(raw).isValidUtf8());
    writeAll(raw, "0110");
    Form1 f;
    auto s = script(f);
    Argv argv({raw});
    CommandLine line(static_cast<int>(argv.strings.size()), argv.pointers.data());
    // The bytes survive from argv to the file list unchanged.
    QCOMPARE(given(line), QList<QByteArray>{raw});
    openFromCommandLine(f, line.files());
    // No message: the file opened despite a name Qt cannot spell.
    QVERIFY2(s.box->told.isEmpty(), qPrintable(s.box->told.join('\n')));
    QCOMPARE(ones(f.cells).left(8), QByteArray("01100110"));
    // A message shows such a name readably, with the replacement character for each byte.
    QCOMPARE(shownFileName(line.files().first()), QString("gr\uFFFD\uFFFDe.txt"));
    QCOMPARE(std::remove(raw.constData()), 0); // Qt could not name it to remove it
}

void CommandLineTest::unknownOption_data() {
    QTest::addColumn<QList<QByteArray>>("args");
    QTest::addColumn<QByteArray>("unknown");
    using L = QList<QByteArray>;
    // An empty QByteArray means that no argument is unknown.
    QTest::newRow("nothing") << L{} << QByteArray();
    QTest::newRow("a short option of no one's") << L{"-h"} << QByteArray("-h");
    QTest::newRow("a long one before a file")
        << L{"--frobnicate", "a.txt"} << QByteArray("--frobnicate");
    // "-h" here is the value of "-style"; "--reverse" is Qt's with two dashes, and the debugger
    // option carries its value after "=".
    QTest::newRow("Qt's, with and without a value")
        << L{"-style", "-h", "--reverse", "-qmljsdebugger=port:1", "a.txt"} << QByteArray();
    QTest::newRow("a file named like an option") << L{"-reverse"} << QByteArray();
    QTest::newRow("after --, a name") << L{"--", "-h"} << QByteArray();
    // Only the first unknown argument is reported.
    QTest::newRow("the first of two") << L{"-x", "-y"} << QByteArray("-x");
}

void CommandLineTest::unknownOption() {
    QFETCH(QList<QByteArray>, args);
    QFETCH(QByteArray, unknown);
    Argv argv(args);
    CommandLine line(static_cast<int>(argv.strings.size()), argv.pointers.data());
    QCOMPARE(line.unknownOption(), unknown);
}

void CommandLineTest::displayNamed_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QList<QByteArray>>("args");
    QTest::addColumn<bool>("named");
    using L = QList<QByteArray>;
    QTest::newRow("none") << QByteArray() << L{} << false;
    QTest::newRow("X11") << QByteArray("DISPLAY") << L{} << true;
    QTest::newRow("Wayland") << QByteArray("WAYLAND_DISPLAY") << L{} << true;
    QTest::newRow("a platform in the environment") << QByteArray("QT_QPA_PLATFORM") << L{} << true;
    QTest::newRow("a platform on the command line")
        << QByteArray() << L{"-platform", "offscreen"} << true;
    // After "--", "-platform" is a file name and names no platform.
    QTest::newRow("a file named -platform") << QByteArray() << L{"--", "-platform"} << false;
}

void CommandLineTest::displayNamed() {
    QFETCH(QByteArray, variable);
    QFETCH(QList<QByteArray>, args);
    QFETCH(bool, named);
    const QList<QByteArray> names{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    QList<QByteArray> kept;
    // Saves the three variables, since the test clears them and sets at most one.
    for (const QByteArray& n : names) kept << qgetenv(n.constData());
    for (const QByteArray& n : names) qunsetenv(n.constData());
    if (!variable.isEmpty()) qputenv(variable.constData(), "x");
    Argv argv(args);
    CommandLine line(static_cast<int>(argv.strings.size()), argv.pointers.data());
    const bool got = line.displayNamed();
    // The environment is restored before comparing, so a failing row leaves it as it found it.
    for (qsizetype i = 0; i < names.size(); ++i) {
        // A saved empty value is put back as unset, so a variable that was set to an empty string
        // comes back unset.
        if (kept[i].isEmpty())
            qunsetenv(names[i].constData());
        else
            qputenv(names[i].constData(), kept[i]);
    }
    QCOMPARE(got, named);
}

QTEST_MAIN(CommandLineTest)
#include "commandline_test.moc"
