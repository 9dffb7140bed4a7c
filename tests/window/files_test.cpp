#include "files/datafile.h"
#include "sources/arecibo.h"
#include "support/sequences.h"
#include "support/window.h"
#include "views/raster.h"
#include "window/chartcanvas.h"
#include "window/fileio.h"
#include "window/form1.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using fixture::everyNth;
using fixture::script;

using fixture::writeAll;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file and an empty one compare
// alike; tests that must tell them apart check existence or folder listings as well.
QByteArray readAll(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Line 2 taken out, for comparing files written around midnight.
QByteArray withoutDate(const QByteArray& file) {
    // Cuts from just after the first CRLF through the second CRLF: for "A\r\nB\r\nC", a is 1 and b
    // is 4, giving left(3) "A\r\n" plus mid(6) "C". Text with fewer than two CRLFs comes back
    // unchanged.
    const qsizetype a = file.indexOf("\r\n");
    const qsizetype b = file.indexOf("\r\n", a + 2);
    if (a < 0 || b < 0) return file;
    return file.left(a + 2) + file.mid(b + 2);
}

// n counts from 1. For "ab\r\ncd\r\n" with n 2, the split gives "ab\r", "cd\r" and "", and
// value(1) minus its last byte is "cd".
QByteArray line(const QByteArray& file, int n) {
    return file.split('\n').value(n - 1).chopped(1); // the CR before each LF
}

// Whether line 1 of the file, read symbol by symbol, is exactly this sequence.
bool holdsCells(const QByteArray& file, const Cells& cells) {
    return fixture::cellsOf(line(file, 1).toStdString()) == cells;
}

// The ways a save can fail while an old file of that name must survive.
enum class Fault { folderInTheWay, diskFull, boxWithoutNumber, emptyBox, noFolder, readOnly };

// What the open dialog leads a load to.
enum class LoadCase {
    cancelled,
    missing,
    empty,
    twoLines,
    hugeLine1,
    folder,
    // A FIFO with no writer: opening it for reading blocks until a writer appears, so a load that
    // opened it plainly would hang the test.
    namedPipe,
    danglingLink,
    device,
    // The first three lines are valid and only the report that follows is oversized; this is the
    // one case that must still load.
    hugeReport,
};

using Step = std::function<void(Form1&)>;

// Hidden and system entries are listed too, so a left-over temporary file would show up in a
// comparison. QDir sorts by name by default, which is why expected lists are sorted before
// comparing.
QStringList filesIn(const QTemporaryDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
}

} // namespace

// Lets QTest::addColumn and QFETCH carry these types in data rows.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(LoadCase)
Q_DECLARE_METATYPE(Step)

class FilesTest : public QObject {
    Q_OBJECT

  private slots:
    // Daten
    void saveAfterStartUp();
    // Each _data slot supplies the rows its slot of the same name runs once per row.
    void captionsAtTimeOfWriting_data();
    void captionsAtTimeOfWriting();
    void reportLines_data();
    void reportLines();
    void overwriteLoop_data();
    void overwriteLoop();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();

    // Laden
    void loadTakesOnlyCellsAndAuswahl();
    void loadFailures_data();
    void loadFailures();
    void roundTrip();

    // Alles
    void allesWritesFramedBitmap_data();
    void allesWritesFramedBitmap();
    void allesAfterCancelledSave();
    void allesNeverReplacesUnasked_data();
    void allesNeverReplacesUnasked();
    void allesInBildWritesItsPicture();
    void nameThatIsNotUtf8();
    void allesWithoutAnyName();
    void allesKeepsDataFileNamedBmp();
    void allesPictureCannotBeWritten();
};

// ---- Daten ----

void FilesTest::saveAfterStartUp() {
    // Saves right after start-up with the first dialog answer, then checks every line of the file
    // and every setting of the dialog call.
    QTemporaryDir dir;
    Form1 f;
    auto s = script(f);
    const QString name = dir.filePath("start.stk");
    // One queued answer is used per dialog call, in order.
    s.dialog->answers = {name};
    // The day is read before and after the save, so a save that crosses midnight passes with
    // either date.
    const QDate before = QDate::currentDate();
    f.Daten();
    const QDate after = QDate::currentDate();

    const QByteArray got = readAll(name);
    // Line 1: the start-up sequence, symbol by symbol.
    Cells arecibo{};
    // The start-up sequence is rebuilt from the same table the window starts from.
    decodeArecibo(areciboHex, arecibo);
    QVERIFY(holdsCells(got, arecibo));
    // Line 2: the day of the save, as day, month and year of two digits each.
    const QByteArray date = line(got, 2);
    // dd.MM.yy is exactly eight characters.
    QCOMPARE(date.size(), qsizetype{8});
    const QDate written = QDate::fromString(QString::fromLatin1(date), QStringLiteral("dd.MM.yy"));
    QVERIFY2(written.isValid(), date.constData());
    auto savedOn = [&written](const QDate& d) {
        // Only the last two digits of the year are written, so years are compared modulo 100.
        return written.day() == d.day() && written.month() == d.month() &&
               written.year() % 100 == d.year() % 100;
    };
    QVERIFY2(savedOn(before) || savedOn(after), date.constData());
    QCOMPARE(got.mid(cellCount + 2 + 8 + 2),
             QByteArray("Auswahl = aero\r\nAnzeige = stru\r\nStart = 0\r\nBreite = 23\r\n"
                        "Fensterbreite = 23\r\nFensterh\xF6he = 73\r\nLabel5 50\r\nText5\r\n"));

    // A successful save makes the chosen name the known one.
    QCOMPARE(f.fileName, name);
    QCOMPARE(s.dialog->calls.size(), std::size_t{1});
    // The dialog is set up as a save dialog whose cancel raises an error, with the data filter as
    // the first entry.
    QVERIFY(s.dialog->calls[0].save);
    QVERIFY(s.dialog->calls[0].cancelError);
    QCOMPARE(s.dialog->calls[0].filter, QString("Dateien (*.stk)|*.stk"));
    QCOMPARE(s.dialog->calls[0].filterIndex, 1);
    // The file is new, so no overwrite question is asked and no failure is reported.
    QVERIFY(s.box->questions.isEmpty());
    QVERIFY(s.box->told.isEmpty());
    // Only the file itself: nothing temporary is left beside it.
    QCOMPARE(filesIn(dir), QStringList{"start.stk"});
}

void FilesTest::captionsAtTimeOfWriting_data() {
    QTest::addColumn<Step>("before"); // what the user did before saving
    QTest::addColumn<int>("lineNo");
    QTest::addColumn<QByteArray>("want");
    // A pointer to a member function fits Step, since std::function calls it with the Form1 as its
    // object.
    QTest::newRow("run view: Ende") << Step(&Form1::Lauflänge) << 6 << QByteArray("Ende = 23");
    QTest::newRow("autocorrelation view: Weite")
        << Step(&Form1::Autokorrelation) << 6 << QByteArray("Weite = 23");
    QTest::newRow("after Zufall: threshold")
        << Step(&Form1::Zufall) << 9 << QByteArray("Schwelle in % = 50");
    QTest::newRow("typed into a box")
        << Step([](Form1& f) { f.Text1->setText(" 1.25 "); }) << 5 << QByteArray("Start = 1.25");
}

void FilesTest::captionsAtTimeOfWriting() {
    QFETCH(Step, before);
    QFETCH(int, lineNo);
    QFETCH(QByteArray, want);
    QTemporaryDir dir;
    Form1 f;
    auto s = script(f);
    // Runs after script(f), so any dialog or box the step opens is already scripted.
    before(f);
    s.dialog->answers = {dir.filePath("c.stk")};
    f.Daten();
    QCOMPARE(line(readAll(dir.filePath("c.stk")), lineNo), want);
}

void FilesTest::reportLines_data() {
    QTest::addColumn<QString>("report");
    // The tail is the report text plus one closing CRLF: line breaks inside the report stay as
    // they are, and an empty report still yields one empty line.
    QTest::addColumn<QByteArray>("tail"); // everything after line 9
    QTest::newRow("line breaks kept") << "Zeile eins\r\nZeile zwei\r\n\r\nEnde"
                                      << QByteArray("Zeile eins\r\nZeile zwei\r\n\r\nEnde\r\n");
    QTest::newRow("empty report, empty line 10") << "" << QByteArray("\r\n");
    QTest::newRow("code page 1252")
        << "Häufigkeit 5 €, „gut“" << QByteArray("H\xE4ufigkeit 5 \x80, \x84gut\x93\r\n");
    // A character outside the code page is written as '?'.
    QTest::newRow("not in the code page") << "a → b" << QByteArray("a ? b\r\n");
}

void FilesTest::reportLines() {
    QFETCH(QString, report);
    QFETCH(QByteArray, tail);
    QTemporaryDir dir;
    Form1 f;
    auto s = script(f);
    f.setText5(report.toStdString());
    s.dialog->answers = {dir.filePath("r.stk")};
    f.Daten();
    const QByteArray got = readAll(dir.filePath("r.stk"));
    const QByteArray nine = "\r\nLabel5 50\r\n";
    QVERIFY(got.contains(nine));
    QCOMPARE(got.mid(got.indexOf(nine) + nine.size()), tail);
}

void FilesTest::overwriteLoop_data() {
    // Each name answers one round of the save dialog, and "-" becomes a cancel. Each bool answers
    // one overwrite question in turn.
    QTest::addColumn<QStringList>("names"); // "-" for a cancel
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("fileNameAfter");
    QTest::addColumn<bool>("oldKept");
    QTest::addColumn<QStringList>("written");
    // Trace: old.stk exists, so the question comes and No reopens the dialog; old.stk again, Yes,
    // and it is overwritten.
    QTest::newRow("No, then Yes") << QStringList{"old.stk", "old.stk"} << QList<bool>{false, true}
                                  << "old.stk" << false << QStringList{"old.stk"};
    // A declined name does not become the known one.
    QTest::newRow("No, then cancel")
        << QStringList{"old.stk", "-"} << QList<bool>{false} << "" << true << QStringList{};
    // After No, a name that does not exist is written without a question, and old.stk stays
    // untouched.
    QTest::newRow("No, then a new name") << QStringList{"old.stk", "new.stk"} << QList<bool>{false}
                                         << "new.stk" << true << QStringList{"new.stk"};
    // Typed without a suffix, the name is the data file's, and that one exists.
    QTest::newRow("no suffix, No, then Yes")
        << QStringList{"old", "old"} << QList<bool>{false, true} << "old.stk" << false
        << QStringList{"old.stk"};
    // The loop keeps reopening the dialog for as many No answers as are given.
    QTest::newRow("No three times, then Yes")
        << QStringList{"old.stk", "old.stk", "old.stk", "old.stk"}
        << QList<bool>{false, false, false, true} << "old.stk" << false << QStringList{"old.stk"};
}

void FilesTest::overwriteLoop() {
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, answers);
    QFETCH(QString, fileNameAfter);
    QFETCH(bool, oldKept);
    QFETCH(QStringList, written);
    QTemporaryDir dir;
    const QByteArray old = "old contents\r\n";
    // An existing file, so choosing old.stk raises the question.
    writeAll(dir.filePath("old.stk"), old);
    Form1 f;
    auto s = script(f);
    for (const QString& n : names)
        s.dialog->answers.push_back(n == "-" ? std::nullopt : std::optional(dir.filePath(n)));
    s.box->answers.assign(answers.begin(), answers.end());
    f.Daten();

    QCOMPARE(f.fileName, fileNameAfter.isEmpty() ? QString() : dir.filePath(fileNameAfter));
    // One dialog call per scripted name proves that each No reopened the dialog and that a cancel
    // ended the loop.
    QCOMPARE(s.dialog->calls.size(), static_cast<std::size_t>(names.size()));
    for (const auto& call : s.dialog->calls) {
        // Set up afresh for every round, though the script spoiled it after each.
        QVERIFY(call.save && call.cancelError && call.filterIndex == 1);
        QCOMPARE(call.filter, QString("Dateien (*.stk)|*.stk"));
    }
    // One question per answer, each with the same text and title.
    QCOMPARE(s.box->questions.size(), answers.size());
    for (int i = 0; i < answers.size(); ++i) {
        QCOMPARE(s.box->questions[i],
                 QString("Die Datei ist schon vorhanden, soll sie überschrieben werden ?"));
        QCOMPARE(s.box->questionTitles[i], QString("Datei-Hinweis"));
    }
    QVERIFY(s.box->told.isEmpty());
    // The old file's bytes survive exactly when no Yes was given for it.
    QCOMPARE(readAll(dir.filePath("old.stk")) == old, oldKept);
    for (const QString& n : written) QVERIFY(holdsCells(readAll(dir.filePath(n)), f.cells));
    // Expected listing: the written files plus old.stk, with duplicates removed and sorted, so any
    // extra file makes the test fail.
    QStringList all = written;
    all << "old.stk";
    all.removeDuplicates();
    all.sort();
    QCOMPARE(filesIn(dir), all);
}

void FilesTest::failedSaveKeepsOldFile_data() {
    QTest::addColumn<Fault>("fault");
    // The reason is the second line of the failure message, after the line naming the file.
    QTest::addColumn<QString>("reason"); // the message's last line
    QTest::newRow("name is a folder") << Fault::folderInTheWay << "Es ist ein Ordner, keine Datei.";
    QTest::newRow("disk full part way")
        << Fault::diskFull << "Auf dem Datenträger ist nicht genug Platz für sie.";
    QTest::newRow("box without a number")
        << Fault::boxWithoutNumber << "Der Wert bei \"Fensterbreite =\" ist keine Zahl.";
    // An empty box fails the same way as one with letters in it.
    QTest::newRow("empty box") << Fault::emptyBox
                               << "Der Wert bei \"Fensterbreite =\" ist keine Zahl.";
    QTest::newRow("folder gone") << Fault::noFolder
                                 << "Den Ordner, in den sie soll, gibt es nicht.";
    QTest::newRow("read-only folder")
        << Fault::readOnly << "Es fehlt die Berechtigung, dort zu schreiben.";
}

// Each fault is set up so the save fails. The test then checks that the old content survives, that
// exactly one message is told, and that no stray file remains.
void FilesTest::failedSaveKeepsOldFile() {
    QFETCH(Fault, fault);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Not const, because the missing-folder case points it into a folder that does not exist.
    QString name = dir.filePath("keep.stk");
    const QByteArray old = "1010\r\n01.01.00\r\nAuswahl = aero\r\nthe old file\r\n";
    Form1 f;
    auto s = script(f);
    s.dialog->answers = {name};
    // A Yes is queued so that, where the file already exists, the overwrite question lets the save
    // go on to the failure.
    s.box->answers = {true};
    if (fault == Fault::folderInTheWay) {
        // A folder takes the file's name and holds a file of its own, which must come through the
        // save unchanged.
        QVERIFY(QDir(dir.path()).mkdir("keep.stk"));
        writeAll(dir.filePath("keep.stk/inside"), old);
        f.Daten();
        QVERIFY(QFileInfo(name).isDir());
        QCOMPARE(readAll(dir.filePath("keep.stk/inside")), old);
        QVERIFY(s.box->questions.isEmpty()); // a folder is not a file that exists
    } else if (fault == Fault::noFolder) {
        // The folder chosen in the dialog was removed meanwhile.
        name = dir.filePath("gone/keep.stk");
        s.dialog->answers = {name};
        f.Daten();
        // The save must not create the missing folder.
        QVERIFY(!QFileInfo::exists(dir.filePath("gone")));
    } else if (fault == Fault::readOnly) {
#ifdef Q_OS_UNIX
        // Permission bits do not stop root, so the save would succeed.
        if (::geteuid() == 0) QSKIP("root writes in every folder");
#endif
        writeAll(name, old);
        // Read and enter only, with no write: neither a new file nor any file beside it can be
        // created in the folder.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        f.Daten();
        // Write permission is restored before any check, because a failing QCOMPARE returns at
        // once and QTemporaryDir must be able to delete the folder.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
        QCOMPARE(readAll(name), old);
    } else {
        writeAll(name, old);
        if (fault == Fault::diskFull) {
#ifdef Q_OS_UNIX
            // Files may grow to 1000 bytes only, fewer than the sequence alone: the write
            // fails part way as on a full disk. Root is held to this limit as well.
            rlimit saved{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            rlimit small = saved;
            small.rlim_cur = 1000;
            // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which would end the process. Ignored, the
            // write returns an error instead.
            auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            f.Daten();
            // The limit and the handler are put back before any check can return early.
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
#else
            QSKIP("needs a file size limit");
#endif
        } else {
            // Text3 is the box whose value the message names as "Fensterbreite =": "23x" is not a
            // number, and neither is "".
            f.Text3->setText(fault == Fault::boxWithoutNumber ? "23x" : "");
            f.Daten();
        }
        QCOMPARE(readAll(name), old);
        // The old file exists, so exactly one overwrite question was asked before the failure.
        QCOMPARE(s.box->questions.size(), qsizetype{1});
    }
    QCOMPARE(s.box->told.size(), qsizetype{1});
    // The message is "Die Datei", the name with native separators, a fixed sentence, a newline and
    // then the reason.
    QCOMPARE(s.box->told[0], "Die Datei " + QDir::toNativeSeparators(name) +
                                 " konnte nicht gespeichert werden.\n" + reason);
    QCOMPARE(s.box->toldTitles[0], QString("Datei-Hinweis"));
    // No half-written file left beside it.
    QCOMPARE(filesIn(dir), fault == Fault::noFolder ? QStringList{} : QStringList{"keep.stk"});
    // Even a failed save leaves the chosen name as the known one.
    QCOMPARE(f.fileName, name);
}

// ---- Laden ----

void FilesTest::loadTakesOnlyCellsAndAuswahl() {
    QTemporaryDir dir;
    const Cells want = everyNth(3);
    const QString name = dir.filePath("other.stk");
    // "100" repeated 1333 times plus "10" gives 3 × 1333 + 2 = 4001 symbols, which must read back
    // as everyNth(3).
    writeAll(name, QByteArray::fromStdString(fixture::repeat("100", 1333)) +
                       "10\r\n24.12.99\r\nAuswahl = zufa\r\nAnzeige = lauf\r\nStart = 77\r\n"
                       "Ende = 99\r\nFensterbreite = 5\r\nFensterh\xF6he = 6\r\nSchwelle in % = "
                       "7\r\nBericht aus der Datei\r\n");
    Form1 f;
    auto s = script(f);
    // Non-default bars and report, so the snapshot would catch a load that overwrote them.
    f.HScroll1->setValue(5);
    f.HScroll2->setValue(30);
    f.HScroll3->setValue(40);
    f.setText5("vorher");
    // Everything the window shows apart from cells and Auswahl: the view, start, width, every bar,
    // every box and label, the report and muster.
    auto snapshot = [&f] {
        QStringList v;
        v << QString::fromStdString(f.Anzeige.text()) << QString::number(f.start)
          << QString::number(f.breite);
        for (auto* bar : {f.HScroll1, f.HScroll2, f.HScroll3, f.HScroll4, f.HScroll5})
            v << QString::number(bar->value());
        for (auto* box : {f.Text1, f.Text2, f.Text3, f.Text4, f.Text6}) v << box->text();
        for (auto* label : {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5}) v << label->text();
        v << QString::fromStdString(f.text5()) << QString::fromStdString(f.muster);
        return v;
    };
    const QStringList before = snapshot();
    // Without this check a load that did nothing could still pass.
    QVERIFY(f.cells != want);

    s.dialog->answers = {name};
    f.Laden();

    QCOMPARE(s.dialog->calls.size(), std::size_t{1});
    QVERIFY(!s.dialog->calls[0].save);
    // The open dialog's filter has no "Dateien" label, unlike the save dialog's.
    QCOMPARE(s.dialog->calls[0].filter, QString("(*.stk)|*.stk"));
    QVERIFY(f.cells == want);
    QCOMPARE(f.Auswahl.text(), std::string("zufa"));
    QCOMPARE(f.fileName, name);
    QCOMPARE(snapshot(), before);
    // kennen refreshed the raster view from the loaded sequence.
    QCOMPARE(f.zeigstrText(), rasterText(want, 5, 30));
    QVERIFY(s.box->questions.isEmpty() && s.box->told.isEmpty());
}

void FilesTest::loadFailures_data() {
    QTest::addColumn<LoadCase>("kind");
    QTest::addColumn<bool>("loads");
    // Every failing case is expected to leave cells, Auswahl and the raster untouched, and to
    // report nothing.
    QTest::newRow("open dialog cancelled") << LoadCase::cancelled << false;
    QTest::newRow("missing file") << LoadCase::missing << false;
    QTest::newRow("empty file") << LoadCase::empty << false;
    QTest::newRow("two lines only") << LoadCase::twoLines << false;
    QTest::newRow("huge line 1 without a line break") << LoadCase::hugeLine1 << false;
    QTest::newRow("folder") << LoadCase::folder << false;
    QTest::newRow("named pipe") << LoadCase::namedPipe << false;
    QTest::newRow("dangling link") << LoadCase::danglingLink << false;
    QTest::newRow("device") << LoadCase::device << false;
    QTest::newRow("huge report after three good lines") << LoadCase::hugeReport << true;
}

void FilesTest::loadFailures() {
    QFETCH(LoadCase, kind);
    QFETCH(bool, loads);
    QTemporaryDir dir;
    QString name = dir.filePath("bad.stk");
    const QByteArray good = "1\r\n01.01.00\r\nAuswahl = Text\r\n";
    switch (kind) {
    case LoadCase::cancelled:
    case LoadCase::missing:
        break;
    case LoadCase::empty:
        writeAll(name, "");
        break;
    case LoadCase::twoLines:
        writeAll(name, "1111\r\n01.01.00\r\n");
        break;
    case LoadCase::hugeLine1:
        writeAll(name, QByteArray(2 * int(loadLimit), '1'));
        break;
    case LoadCase::folder:
        QVERIFY(QDir(dir.path()).mkdir("bad.stk"));
        break;
    case LoadCase::namedPipe:
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
#else
        QSKIP("no named pipes");
#endif
        break;
    case LoadCase::danglingLink:
        // QFile::link(target, link): bad.stk points to nowhere.stk, which does not exist.
        QVERIFY(QFile::link(dir.filePath("nowhere.stk"), name));
        break;
    case LoadCase::device:
        // An endless stream of zero bytes with no line break.
        name = "/dev/zero";
        if (!QFileInfo::exists(name)) QSKIP("no /dev/zero");
        break;
    case LoadCase::hugeReport:
        writeAll(name, good + QByteArray(3 * int(loadLimit), 'x'));
        break;
    }
    Form1 f;
    auto s = script(f);
    // A known name set in advance shows whether the load replaces it. Only a cancel keeps it;
    // every other case takes the chosen name, even when reading fails.
    f.fileName = "earlier.stk";
    if (kind != LoadCase::cancelled) s.dialog->answers = {name};
    const Cells cellsBefore = f.cells;
    const std::string rasterBefore = f.zeigstrText();
    f.Laden();

    // Load failures are silent: no question and no message.
    QVERIFY(s.box->questions.isEmpty() && s.box->told.isEmpty());
    QCOMPARE(f.fileName, kind == LoadCase::cancelled ? QString("earlier.stk") : name);
    if (loads) {
        QCOMPARE(f.Auswahl.text(), std::string("Text"));
        QCOMPARE(f.cells[0], codeOne);
        QVERIFY(
            std::all_of(f.cells.begin() + 1, f.cells.end(), [](auto c) { return c == codeZero; }));
    } else {
        QVERIFY(f.cells == cellsBefore);
        // "aero" is the selection a new window starts with.
        QCOMPARE(f.Auswahl.text(), std::string("aero"));
        QCOMPARE(f.zeigstrText(), rasterBefore);
    }
}

// A file saved, loaded back and saved again must match the first, byte for byte, apart from the
// date line.
void FilesTest::roundTrip() {
    QTemporaryDir dir;
    Form1 f;
    auto s = script(f);
    f.cells = everyNth(7);
    f.Auswahl = "Text";
    f.HScroll2->setValue(40);
    f.setText5("Bericht\r\nmit Umlauten: äöü\r\n");
    s.dialog->answers = {dir.filePath("a.stk")};
    f.Daten();
    const Cells saved = f.cells;
    f.cells = everyNth(2);
    f.Auswahl = "aero";
    s.dialog->answers = {dir.filePath("a.stk")};
    f.Laden();
    QVERIFY(f.cells == saved);
    QCOMPARE(f.Auswahl.text(), std::string("Text"));
    s.dialog->answers = {dir.filePath("b.stk")};
    f.Daten();
    const QByteArray a = readAll(dir.filePath("a.stk"));
    const QByteArray b = readAll(dir.filePath("b.stk"));
    // Guards against two empty reads comparing equal.
    QVERIFY(a.size() > cellCount);
    QCOMPARE(withoutDate(b), withoutDate(a));
    // If both saves fell on the same day, the files must be identical including the date.
    if (line(a, 2) == line(b, 2)) QCOMPARE(b, a);
}

// ---- Alles ----

void FilesTest::allesWritesFramedBitmap_data() {
    // The data name follows the save rules: no suffix or a bare trailing point gets ".stk". The
    // picture name replaces the data name's last three letters with "bmp", so "chart.data" becomes
    // "chart.d" plus "bmp", that is "chart.dbmp".
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("picture");
    QTest::newRow(".stk") << "chart.stk"
                          << "chart.stk"
                          << "chart.bmp";
    // A name typed without a suffix becomes a data file's, and the picture lands beside it.
    QTest::newRow("no suffix") << "out-knot"
                               << "out-knot.stk"
                               << "out-knot.bmp";
    QTest::newRow("ending in a point") << "abcde."
                                       << "abcde.stk"
                                       << "abcde.bmp";
    // Any other suffix is the user's choice, and the picture replaces its last three letters.
    QTest::newRow("another suffix") << "chart.data"
                                    << "chart.data"
                                    << "chart.dbmp";
}

// Alles draws a grey frame on the chart, then writes both files. The checks cover the frame's
// drawing operation and its pixels in the BMP.
void FilesTest::allesWritesFramedBitmap() {
    QFETCH(QString, typed);
    QFETCH(QString, data);
    QFETCH(QString, picture);
    QTemporaryDir dir;
    Form1 f;
    auto s = script(f);
    // A chart to frame: the frame must leave its inside as it is.
    const QRgb red = 0xFF8080;
    f.Picture1->clear();
    f.Picture1->fillBox(0.1f, 0.1f, 0.9f, 0.9f, red);
    s.dialog->answers = {dir.filePath(typed)};
    f.Alles();

    QVERIFY(s.box->told.isEmpty());
    QCOMPARE(f.fileName, dir.filePath(data));
    QStringList both{data, picture};
    both.sort();
    QCOMPARE(filesIn(dir), both);
    QVERIFY(holdsCells(readAll(dir.filePath(data)), f.cells));
    // The frame is drawn unfilled, and the fill style must be solid again afterwards.
    QCOMPARE(f.Picture1->fillStyle(), FillStyle::solid);
    // The frame is the last operation: an unfilled grey box from 0,0 to 0.999 of the scale width
    // and 0.997 of the scale height.
    const auto& frame = f.Picture1->operations().back();
    QCOMPARE(frame.kind, ChartCanvas::Op::Box);
    QVERIFY(!frame.filled);
    QCOMPARE(frame.colour, QRgb(0x808080));
    QCOMPARE(frame.x1, 0.0f);
    QCOMPARE(frame.y1, 0.0f);
    QCOMPARE(frame.x2, float(0.999 * f.Picture1->scaleWidth()));
    QCOMPARE(frame.y2, float(0.997 * f.Picture1->scaleHeight()));

    const QByteArray bytes = readAll(dir.filePath(picture));
    QVERIFY(bytes.startsWith("BM"));
    QImage img;
    QVERIFY(img.loadFromData(bytes, "BMP"));
    // 8655 / 15 is 577 and 5895 / 15 is 393, in integer division.
    QCOMPARE(img.size(), QSize(8655 / 15, 5895 / 15));
    // Alpha is masked off so only colours are compared.
    auto rgb = [&img](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
    const QRgb grey = 0x808080;
    QCOMPARE(rgb(0, 200), grey);  // left edge
    QCOMPARE(rgb(300, 0), grey);  // top edge
    QCOMPARE(rgb(288, 196), red); // the chart inside is untouched
    QCOMPARE(rgb(20, 20), QRgb(0xFFFFFF));
    // Right and bottom edge at 0.999 and 0.997 of the area, on or next to its last pixel.
    bool right = false, bottom = false;
    // Searches the last three columns (574 to 576) at row 200 and the last four rows (389 to 392)
    // at column 300, so the rounding of 0.999 and 0.997 cannot make the test flaky.
    for (int x = 574; x < img.width(); ++x) right = right || rgb(x, 200) == grey;
    for (int y = 389; y < img.height(); ++y) bottom = bottom || rgb(300, y) == grey;
    QVERIFY(right && bottom);
}

void FilesTest::allesAfterCancelledSave() {
    QTemporaryDir dir;
    Form1 f;
    auto s = script(f);
    s.dialog->answers = {dir.filePath("first.stk")};
    f.Daten();
    const QByteArray data = readAll(dir.filePath("first.stk"));
    f.cells = everyNth(5);
    s.dialog->answers = {std::nullopt};
    f.Alles();
    QCOMPARE(readAll(dir.filePath("first.stk")), data);
    QVERIFY(readAll(dir.filePath("first.bmp")).startsWith("BM"));
    QVERIFY(s.box->told.isEmpty());
    QCOMPARE(f.Picture1->fillStyle(), FillStyle::solid);
}

void FilesTest::allesNeverReplacesUnasked_data() {
    // The first scripted answer is used by Laden, and these names follow it for Alles.
    QTest::addColumn<QStringList>("names"); // the save dialog's answers, "-" for a cancel
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("dataReplaced");
    QTest::addColumn<bool>("pictureReplaced");
    QTest::addColumn<QStringList>("asked"); // which file each question is about
    // A cancelled dialog keeps the known ok.stk without rewriting it, so the only question is the
    // one about the existing picture.
    QTest::newRow("cancel, picture kept on No")
        << QStringList{"-"} << QList<bool>{false} << false << false << QStringList{"ok.bmp"};
    QTest::newRow("cancel, picture replaced on Yes")
        << QStringList{"-"} << QList<bool>{true} << false << true << QStringList{"ok.bmp"};
    // No to the data file reopens the dialog, and the cancel then ends Alles before the picture is
    // asked about.
    QTest::newRow("No to the data file, then cancel: nothing written")
        << QStringList{"ok.stk", "-"} << QList<bool>{false} << false << false
        << QStringList{"ok.stk"};
    QTest::newRow("Yes to the data file, No to the picture")
        << QStringList{"ok.stk"} << QList<bool>{true, false} << true << false
        << QStringList{"ok.stk", "ok.bmp"};
    QTest::newRow("Yes to both") << QStringList{"ok.stk"} << QList<bool>{true, true} << true << true
                                 << QStringList{"ok.stk", "ok.bmp"};
}

void FilesTest::allesNeverReplacesUnasked() {
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, dataReplaced);
    QFETCH(bool, pictureReplaced);
    QFETCH(QStringList, asked);
    QTemporaryDir dir;
    const QByteArray oldData = "1\r\n01.01.00\r\nAuswahl = Text\r\n";
    const QByteArray oldPicture = "an earlier picture";
    writeAll(dir.filePath("ok.stk"), oldData);
    writeAll(dir.filePath("ok.bmp"), oldPicture);
    Form1 f;
    auto s = script(f);
    s.dialog->answers = {dir.filePath("ok.stk")};
    f.Laden(); // ok.stk is the known name now
    QCOMPARE(f.fileName, dir.filePath("ok.stk"));
    // Appended after the answer Laden has already used.
    for (const QString& n : names)
        s.dialog->answers.push_back(n == "-" ? std::nullopt : std::optional(dir.filePath(n)));
    s.box->answers.assign(answers.begin(), answers.end());
    f.Alles();

    // The data file's question as it always was; the picture's names the picture, so the
    // two questions in a row can be told apart.
    QCOMPARE(s.box->questions.size(), asked.size());
    for (int i = 0; i < asked.size(); ++i) {
        QCOMPARE(s.box->questions[i],
                 asked[i] == "ok.stk"
                     ? QString("Die Datei ist schon vorhanden, soll sie überschrieben werden ?")
                     : "Das Bild " + QDir::toNativeSeparators(dir.filePath("ok.bmp")) +
                           " ist schon vorhanden, soll es überschrieben werden ?");
        QCOMPARE(s.box->questionTitles[i], QString("Datei-Hinweis"));
    }
    QVERIFY(s.box->told.isEmpty());
    // Replaced means the bytes differ from what was written before.
    QCOMPARE(readAll(dir.filePath("ok.stk")) != oldData, dataReplaced);
    QCOMPARE(readAll(dir.filePath("ok.bmp")) != oldPicture, pictureReplaced);
    if (pictureReplaced) QVERIFY(readAll(dir.filePath("ok.bmp")).startsWith("BM"));
    QCOMPARE(f.fileName, dir.filePath("ok.stk"));
    // Only the two original names remain, so nothing temporary was left.
    QCOMPARE(filesIn(dir), (QStringList{"ok.bmp", "ok.stk"}));
}

// In Bild the picture file holds the cells Bild shows, as "Bild als PNG" holds them, not the
// chart some other view drew last; the data file beside it is the same as ever.
void FilesTest::allesInBildWritesItsPicture() {
    QTemporaryDir dir;
    Form1 f;
    auto s = script(f);
    f.Lauflänge(); // a chart of the Arecibo message, kept while hidden
    f.cells = everyNth(5);
    // Bild shows everyNth(5), the cells set just before it.
    f.Bild();
    f.HScroll2->setValue(40);
    s.dialog->answers = {dir.filePath("bild.stk")};
    f.Alles();
    QVERIFY(s.box->told.isEmpty());
    QVERIFY(holdsCells(readAll(dir.filePath("bild.stk")), f.cells));
    QImage bmp;
    QVERIFY(bmp.loadFromData(readAll(dir.filePath("bild.bmp")), "BMP"));
    const QImage shown = f.shownPicture().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(bmp.size(), shown.size());
    // The picture is 40 cells wide, from the second bar, at the current zoom.
    QCOMPARE(bmp.width(), 40 * f.Zoom1->value());
    // Only pixels the shown picture has fully opaque are compared, since transparent ones have no
    // colour to match.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qAlpha(shown.pixel(x, y)) == 255 &&
                (bmp.pixel(x, y) & 0xFFFFFF) != (shown.pixel(x, y) & 0xFFFFFF))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
    // The raster's file still holds the chart's kept image.
    f.Struktur();
    s.dialog->answers = {dir.filePath("raster.stk")};
    f.Alles();
    QImage chart;
    QVERIFY(chart.loadFromData(readAll(dir.filePath("raster.bmp")), "BMP"));
    QCOMPARE(chart.convertToFormat(QImage::Format_RGB32),
             f.Picture1->image().convertToFormat(QImage::Format_RGB32));
}

#ifdef Q_OS_UNIX
namespace {

// A file's bytes by the bytes of its name, which Qt cannot spell when they are not UTF-8.
std::optional<QByteArray> bytesByName(const QByteArray& native) {
    // QFile gets the descriptor with AutoCloseHandle and then owns it. When QFile cannot take it,
    // it is closed here. Gives std::nullopt when the name cannot be opened.
    QFile file;
    const int fd = ::open(native.constData(), O_RDONLY);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) ::close(fd);
        return std::nullopt;
    }
    return file.readAll();
}

// The names in a folder as the file system spells them, sorted.
QList<QByteArray> namesIn(const QByteArray& folder) {
    // Gives an empty list when the folder cannot be opened. Names are sorted byte by byte.
    QList<QByteArray> names;
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names << QByteArray(e->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace
#endif

// A data file whose name is not UTF-8 (from an older system) is written under exactly those
// bytes, and its picture beside it under the same bytes with "bmp"; saving to it again asks
// and replaces it.
void FilesTest::nameThatIsNotUtf8() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    // The folder's path as file-system bytes, with a trailing slash so names can be appended
    // directly.
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    // fileNameFromBytes gives the QString the window is handed for a name that exists only as
    // these bytes.
    const QString data = fileNameFromBytes(folder + "messung-\xE4\xFF.stk");
    Form1 f;
    auto s = script(f);
    s.dialog->answers = {data};
    f.Alles();
    QCOMPARE(s.box->told, QStringList{});
    const auto written = bytesByName(folder + "messung-\xE4\xFF.stk");
    QVERIFY(written && holdsCells(*written, f.cells));
    const auto picture = bytesByName(folder + "messung-\xE4\xFF.bmp");
    QVERIFY(picture && picture->startsWith("BM"));
    const QList<QByteArray> both{"messung-\xE4\xFF.bmp", "messung-\xE4\xFF.stk"};
    // Exactly these two names, spelled as the same bytes, so no UTF-8 respelling was created
    // beside them.
    QCOMPARE(namesIn(folder), both);
    // Ctrl+S to the same name: the file is there, so the question comes, and Yes replaces it.
    f.cells = everyNth(4);
    s.dialog->answers = {data};
    s.box->answers = {true};
    f.Daten();
    // The file is found under its byte name, so the overwrite question is asked.
    QCOMPARE(s.box->questions.size(), 1);
    QCOMPARE(s.box->told, QStringList{});
    QVERIFY(holdsCells(*bytesByName(folder + "messung-\xE4\xFF.stk"), f.cells));
    QCOMPARE(namesIn(folder), both); // nothing left beside them
    // Loaded back by the same name.
    f.cells = everyNth(9);
    s.dialog->answers = {data};
    f.Laden();
    QCOMPARE(f.cells, everyNth(4));
#else
    QSKIP("names as bytes are a Unix matter");
#endif
}

// The current folder is set to the temporary one, so anything written under an empty or relative
// name would land there and show up. It is restored right after Alles, before any check can return
// early.
void FilesTest::allesWithoutAnyName() {
    QTemporaryDir dir;
    const QString cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    Form1 f;
    auto s = script(f);
    s.dialog->answers = {std::nullopt};
    f.Alles();
    QDir::setCurrent(cwd);
    QVERIFY(f.fileName.isEmpty());
    QVERIFY(filesIn(dir).isEmpty());
    QVERIFY(s.box->told.isEmpty());
    // Even with nothing saved, the frame is drawn and the fill style is set back to solid.
    QCOMPARE(f.Picture1->operations().back().kind, ChartCanvas::Op::Box);
    QCOMPARE(f.Picture1->fillStyle(), FillStyle::solid);
}

// With x.bmp as the data name, the picture name works out to the same file, so the picture is not
// written over the data: the data file stays and one message names it.
void FilesTest::allesKeepsDataFileNamedBmp() {
    QTemporaryDir dir;
    Form1 f;
    auto s = script(f);
    const QString name = dir.filePath("x.bmp");
    s.dialog->answers = {name};
    f.Alles();
    QVERIFY(holdsCells(readAll(name), f.cells));
    QCOMPARE(s.box->told.size(), qsizetype{1});
    QVERIFY(s.box->told[0].contains(QDir::toNativeSeparators(name)));
    QCOMPARE(filesIn(dir), QStringList{"x.bmp"});
    // Also through a link: the picture's name leads to the data file.
    const QString data = dir.filePath("z.stk");
    s.dialog->answers = {data};
    f.Daten();
    const QByteArray saved = readAll(data);
    // z.bmp is a link to z.stk, so writing the picture through it would overwrite the data file.
    QVERIFY(QFile::link(data, dir.filePath("z.bmp")));
    s.dialog->answers = {std::nullopt};
    // The cancel keeps z.stk as the known name, so the picture would go to z.bmp.
    f.Alles();
    QCOMPARE(readAll(data), saved);
    // A second message, for the picture that could not be written through the link.
    QCOMPARE(s.box->told.size(), qsizetype{2});
    QVERIFY(QFileInfo(dir.filePath("z.bmp")).isSymLink());
}

// A folder named y.bmp blocks the picture. The data file is still written, one message gives the
// reason, and the fill style is restored.
void FilesTest::allesPictureCannotBeWritten() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("y.bmp"));
    Form1 f;
    auto s = script(f);
    s.dialog->answers = {dir.filePath("y.stk")};
    f.Alles();
    QVERIFY(holdsCells(readAll(dir.filePath("y.stk")), f.cells));
    QVERIFY(QFileInfo(dir.filePath("y.bmp")).isDir());
    QCOMPARE(s.box->told.size(), qsizetype{1});
    QCOMPARE(s.box->told[0],
             "Das Bild " + QDir::toNativeSeparators(dir.filePath("y.bmp")) +
                 " konnte nicht gespeichert werden.\nEs ist ein Ordner, keine Datei.");
    QCOMPARE(f.Picture1->fillStyle(), FillStyle::solid);
    QStringList want{"y.bmp", "y.stk"};
    QCOMPARE(filesIn(dir), want);
}

// Creates the application object the widgets need and runs every private slot, each _data slot's
// rows in turn.
QTEST_MAIN(FilesTest)
#include "files_test.moc"
