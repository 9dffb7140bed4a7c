/*
 * Tests how Form1 takes any file as a source of cells: through the Importieren menu item, opened
 * by name with openFile, or dropped on the window. Each test builds a Form1 and wraps it with
 * script, so that the file dialog, the message box and the start question answer from queued
 * values and record each call. The test then runs the action and compares cells, tags, report text
 * and a Snapshot taken before. A refused import must leave the Snapshot equal and, unless
 * cancelled, give exactly one message naming the file and a reason. The last tests drive the real
 * Qt dialogs through a timer, because askStart and the boxes block in their own event loop.
 */
#include "core/tag.h"
#include "sources/import.h"
#include "support/window.h"
#include "window/dialogs.h"
#include "window/form1.h"
#include "window/viewtable.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using fixture::script;

using fixture::bytesRead;
using fixture::ones;
using fixture::runReport;
using fixture::writeAll;

namespace {

// Builds the expected cell text for an import that repeats a short source: period is appended
// until cellCount is reached and then cut to exactly cellCount, so "110" gives 110110… and the
// last period may be partial.
QByteArray repeated(const QByteArray& period) {
    QByteArray s;
    while (s.size() < cellCount) s += period;
    return s.left(cellCount);
}

// Everything an import may change, or a refused one must leave alone.
struct Snapshot {
    // The cell contents, compared whole, so a single changed cell breaks the equality.
    Cells cells;
    // Auswahl and Anzeige as text, the report box from text5 and the raster text from zeigstrText,
    // so a change to any shown view is caught.
    std::string auswahl, anzeige, report, raster;
    // The window's start and breite values, which an import must leave as they were.
    int start, breite;
    // The name that the next save proposes; in openFromOutside only a data file changes it.
    QString fileName;

    explicit Snapshot(const Form1& f)
        : cells(f.cells), auswahl(f.Auswahl.text()), anzeige(f.Anzeige.text()), report(f.text5()),
          raster(f.zeigstrText()), start(f.start), breite(f.breite), fileName(f.fileName) {}
    // Defaulted member-wise comparison: every field above must match for a refused import to count
    // as leaving the window alone, and a field added here joins every such check.
    bool operator==(const Snapshot&) const = default;
};

// Returns a new QMimeData that the caller owns, with the file both as a local URL and as that
// URL's text; drop keeps it in a unique_ptr across both events.
QMimeData* fileDrag(const QString& name) {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(name)});
    data->setText(QUrl::fromLocalFile(name).toString());
    return data;
}

} // namespace

// Qt Test slots; each name_data slot fills rows that the slot of the same name then runs once per
// row.
class ImportTest : public QObject {
    Q_OBJECT

  private slots:
    void unusedChangesNothing();
    void importRefreshesCurrentView_data();
    void importRefreshesCurrentView();
    void startQuestion_data();
    void startQuestion();
    void badInput_data();
    void badInput();
    void sizeLargerThanContent();
    void largeFilesReadOnlyWhatIsTaken_data();
    void largeFilesReadOnlyWhatIsTaken();
    void openFromOutside_data();
    void openFromOutside();
    void drop_data();
    void drop();
    void dragWithoutFile();
    void about();
    void viewsPage();
    void startDialog_data();
    void startDialog();
    void namesShownAsPlainText_data();
    void namesShownAsPlainText();
};

void ImportTest::unusedChangesNothing() {
    // Order, captions and access keys of the new items are checked with all menus; here:
    // left alone, they change nothing of the start.
    Form1 f;
    QCOMPARE(f.windowTitle(), QString("Strukton"));
    QCOMPARE(f.Auswahl.text(), std::string(sourceTag::arecibo));
    QCOMPARE(f.Anzeige.text(), std::string(viewTag::raster));
    QCOMPARE(f.fileName, QString());
    // Drops must be on from the start, or the drag events in drop() would never reach the window.
    QVERIFY(f.acceptDrops());
    // The views page is created only on first use, so none exists before its item is triggered;
    // viewsPage relies on the same page being reused after that.
    QVERIFY(!f.findChild<QDialog*>("Ansichten"));
    for (const char* name : {"Importieren", "Über", "Ansichten"})
        QVERIFY2(f.findChild<QAction*>(QString::fromUtf8(name)), name);
    QCOMPARE(f.menu.Hilfe->objectName(), QString("Hilfe"));
}

void ImportTest::importRefreshesCurrentView_data() {
    QTest::addColumn<QString>("view"); // a tag of the view table
    QTest::newRow("raster") << "stru";
    QTest::newRow("run lengths") << "lauf";
    QTest::newRow("pattern search: no refresh, as after a load") << "must";
}

void ImportTest::importRefreshesCurrentView() {
    QFETCH(QString, view);
    // viewRow looks the tag up in the view table; the row gives the command that selects the view,
    // whether the view reports in the raster, and whether an import refreshes it.
    const ViewRow& row = *viewRow(Tag(view.toStdString()));
    QTemporaryDir dir;
    const QString name = dir.filePath("bits.txt");
    // After the UTF-8 byte order mark, the blanks and line ends are skipped, which leaves the
    // digits 1, 1, 0 and hence the period 110 checked below.
    writeAll(name, "\xEF\xBB\xBF 1 1\r\n0\n");
    Form1 f;
    auto s = script(f);
    // A raster view is already shown at start; any other view is selected through its own command,
    // so the import meets it as the current view.
    if (!row.reportsRaster) (f.*row.command)();
    // A scroll position of 3 makes the view depend on more than the cells; g repeats the same
    // position so the two reports can match.
    f.HScroll1->setValue(3);
    const Snapshot before(f);
    s.dialog->FileName = "earlier.stk";
    s.dialog->answers = {name};
    f.Importieren();

    QCOMPARE(s.dialog->calls.size(), std::size_t{1});
    QVERIFY(!s.dialog->calls[0].save);
    // The open dialog gets description and pattern joined by a bar.
    QCOMPARE(s.dialog->calls[0].filter, QString("Alle Dateien (*)|*"));
    QVERIFY(s.box->told.isEmpty());
    // A file this short needs no start question.
    QVERIFY(s.start->calls.empty());
    QCOMPARE(ones(f.cells), repeated("110"));
    QCOMPARE(f.Auswahl.text(), std::string("impo"));
    QCOMPARE(f.Anzeige.text(), before.anzeige);
    QCOMPARE(f.start, before.start);
    QCOMPARE(f.breite, before.breite);
    // Not a data file: the name for the next save stays, and the dialog does not offer
    // the imported file to be written over.
    QCOMPARE(f.fileName, before.fileName);
    // QDir compares paths, so the dialog's FileName now names the folder the imported file came
    // from.
    QCOMPARE(QDir(s.dialog->FileName), QDir(dir.path()));

    // The view as a window of its own shows it with the imported cells; one that only its
    // own command redraws keeps its old report.
    Form1 g;
    // g never imports: it is given the same cells directly, so its report is what the view shows
    // for those cells.
    g.cells = f.cells;
    if (!row.reportsRaster) (g.*row.command)();
    g.HScroll1->setValue(3);
    if (row.reportsRaster) {
        QCOMPARE(f.zeigstrText(), g.zeigstrText());
        QVERIFY(f.zeigstrText() != before.raster);
    } else if (row.refresh) {
        QCOMPARE(f.text5(), g.text5());
        QVERIFY(f.text5() != before.report);
    } else {
        QCOMPARE(f.text5(), before.report);
    }
}

void ImportTest::startQuestion_data() {
    // digits is the number of symbols written, asked says whether the start question must come,
    // answer is what it returns (empty for cancel), and taken says whether the cells change.
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<std::optional<long long>>("answer");
    QTest::addColumn<bool>("taken");
    // With 5000 digits the rows treat 999 as the last start and 1000 as beyond it, and the test
    // ties last to digits minus cellCount; 4001 digits is the count that needs no question.
    QTest::newRow("exactly 4001: nothing to ask")
        << 4001 << false << std::optional<long long>{} << true;
    QTest::newRow("start 0") << 5000 << true << std::optional<long long>(0) << true;
    QTest::newRow("start 10") << 5000 << true << std::optional<long long>(10) << true;
    QTest::newRow("the last start") << 5000 << true << std::optional<long long>(999) << true;
    QTest::newRow("cancelled") << 5000 << true << std::optional<long long>{} << false;
    QTest::newRow("beyond the last: as cancelled")
        << 5000 << true << std::optional<long long>(1000) << false;
}

void ImportTest::startQuestion() {
    QFETCH(int, digits);
    QFETCH(bool, asked);
    QFETCH(std::optional<long long>, answer);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString name = dir.filePath("many.txt");
    QByteArray text, plain;
    for (int i = 0; i < digits; ++i) {
        // A 1 wherever i is a multiple of 5 or 7, so positions 0, 5, 7 and 10 are ones; text adds
        // a CRLF after every 60 digits, while plain keeps only the digits to compare against.
        const char d = (i % 5 == 0 || i % 7 == 0) ? '1' : '0';
        plain += d;
        text += d;
        text += i % 60 == 59 ? "\r\n" : "";
    }
    writeAll(name, text);
    Form1 f;
    auto s = script(f);
    // Shows the run-length view, whose report is checked against runReport after the import.
    f.Lauflänge();
    const Snapshot before(f);
    s.dialog->answers = {name};
    // One queued answer for the single question; an empty optional stands for cancel.
    s.start->answers = {answer};
    f.Importieren();

    QCOMPARE(s.start->calls.size(), std::size_t{asked ? 1u : 0u});
    if (asked) {
        QCOMPARE(s.start->calls[0].fileName, name);
        QCOMPARE(s.start->calls[0].total, digits);
        QCOMPARE(s.start->calls[0].last, digits - cellCount);
        QVERIFY(!s.start->calls[0].atLeast); // the whole file was counted
    }
    QVERIFY(s.box->told.isEmpty());
    if (!taken) {
        QVERIFY(Snapshot(f) == before);
        return;
    }
    // The cells are the cellCount digits from the chosen start; when no question was asked the
    // start is 0.
    QCOMPARE(ones(f.cells), plain.mid(static_cast<int>(answer.value_or(0)), cellCount));
    QCOMPARE(f.Auswahl.text(), std::string("impo"));
    QCOMPARE(f.text5(), runReport(f.cells));
}

void ImportTest::badInput_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: no message at all
    QTest::newRow("dialog cancelled") << "cancel"
                                      << "";
    QTest::newRow("no such file") << "missing"
                                  << "Es gibt sie nicht.";
    QTest::newRow("dangling link") << "link"
                                   << "Es gibt sie nicht.";
    QTest::newRow("folder") << "folder"
                            << "Es ist ein Ordner, keine Datei.";
    QTest::newRow("named pipe") << "pipe"
                                << "Es ist eine Pipe, keine gewöhnliche Datei; sie wird nicht "
                                   "gelesen.";
    QTest::newRow("device") << "device"
                            << "Es ist ein Gerät, keine gewöhnliche Datei; es wird nicht gelesen.";
    QTest::newRow("no permission") << "permission"
                                   << "Sie kann nicht gelesen werden.";
    QTest::newRow("a read that fails") << "failing"
                                       << "Sie kann nicht gelesen werden.";
    QTest::newRow("empty") << "empty"
                           << "Sie ist leer.";
    QTest::newRow("only white space")
        << "blank"
        << "Sie enthält nur Leerraum und keine einzige Ziffer 0 oder 1.";
    QTest::newRow("byte order mark alone")
        << "mark"
        << "Sie enthält nur Leerraum und keine einzige Ziffer 0 oder 1.";
}

void ImportTest::badInput() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Each kind uses this name unless it switches to a system file below; for cancel nothing is
    // created and no name is answered.
    QString name = dir.filePath("bad");
    if (kind == "link") {
        // The link points to a name that is never created.
        QVERIFY(QFile::link(dir.filePath("nowhere"), name));
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("bad"));
    } else if (kind == "pipe") {
#ifdef Q_OS_UNIX
        // Opened for reading, a pipe without a writer would hang the test here.
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
#else
        QSKIP("no named pipes");
#endif
    } else if (kind == "device") {
        // Read to its end, /dev/zero never stops, so it has to be refused by its kind; the
        // expected message says it is not read.
        name = "/dev/zero";
        if (!QFileInfo::exists(name)) QSKIP("no /dev/zero");
    } else if (kind == "permission") {
#ifdef Q_OS_UNIX
        if (::geteuid() == 0) QSKIP("root reads every file");
#endif
        writeAll(name, "0101");
        // Only write permission is left for the owner; root is skipped above because it reads the
        // file regardless.
        QVERIFY(QFile::setPermissions(name, QFileDevice::WriteOwner));
    } else if (kind == "failing") {
        // An ordinary file to look at whose first bytes cannot be read.
        name = "/proc/self/mem";
        if (!QFileInfo(name).isFile()) QSKIP("no /proc/self/mem");
    } else if (kind == "empty") {
        writeAll(name, "");
    } else if (kind == "blank") {
        writeAll(name, " \t\r\n\r\n");
    } else if (kind == "mark") {
        writeAll(name, "\xEF\xBB\xBF");
    }
    Form1 f;
    auto s = script(f);
    // Selects the autocorrelation view and sets a file name, so the Snapshot holds values that a
    // refused import must not reset.
    f.Autokorrelation();
    f.fileName = "earlier.stk";
    const Snapshot before(f);
    // With no queued answer the dialog returns no name, which the cancel row expects to pass
    // silently.
    if (kind != "cancel") s.dialog->answers = {name};
    f.Importieren();

    QVERIFY(Snapshot(f) == before);
    QVERIFY(s.start->calls.empty());
    if (reason.isEmpty()) {
        QVERIFY(s.box->told.isEmpty());
        return;
    }
    QCOMPARE(s.box->told.size(), 1);
    QCOMPARE(s.box->toldTitles[0], QString("Datei-Hinweis"));
    // The message is the path with native separators, the fixed sentence, a line break and the
    // reason of the row, under the title Datei-Hinweis.
    QCOMPARE(s.box->told[0],
             "Die Datei " + QDir::toNativeSeparators(name) + " wurde nicht importiert.\n" + reason);
}

void ImportTest::sizeLargerThanContent() {
    // A file of the kernel reports 4096 bytes and holds a few: what was read is the file.
    QString name;
    QByteArray content;
    // Tries sysfs files until one opens, holds at least one byte other than 0, 1 or white space,
    // and reports a size larger than what readAll returned.
    for (const char* candidate :
         {"/sys/kernel/address_bits", "/sys/devices/system/cpu/online", "/sys/power/state",
          "/sys/kernel/mm/transparent_hugepage/enabled"}) {
        QFile file(QString::fromLatin1(candidate));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        // Bytes, not a 0/1 text.
        const bool bits = std::any_of(bytes.begin(), bytes.end(), [](char c) {
            return !QByteArrayView("01 \t\r\n").contains(c);
        });
        // Such content is read as bytes, not as digits, so its bits become the cells.
        if (bits && QFileInfo(file).size() > bytes.size()) {
            name = file.fileName();
            content = bytes;
            break;
        }
    }
    if (name.isEmpty()) QSKIP("no kernel file whose size says more than it holds");
    Form1 f;
    auto s = script(f);
    f.openFile(name);

    QVERIFY2(s.box->told.isEmpty(), qPrintable(s.box->told.join('\n')));
    QVERIFY(s.start->calls.empty()); // no start to choose among a few symbols
    // Each byte becomes 8 symbols, bit 7 first: 0x32 gives 00110010.
    QByteArray bits;
    for (const char byte : content)
        for (int b = 7; b >= 0; --b)
            bits += (static_cast<unsigned char>(byte) >> b) & 1 ? '1' : '0';
    QCOMPARE(f.Auswahl.text(), std::string("impo"));
    QCOMPARE(ones(f.cells), repeated(bits));
}

void ImportTest::largeFilesReadOnlyWhatIsTaken_data() {
    QTest::addColumn<bool>("sparse");
    QTest::newRow("10 GB sparse file, from its last symbols") << true;
    QTest::newRow("3 MB of 0/1 text") << false;
}

void ImportTest::largeFilesReadOnlyWhatIsTaken() {
    QFETCH(bool, sparse);
    QTemporaryDir dir;
    const QString name = dir.filePath("large");
    long long size = 0;
    if (sparse) {
        // A hole of 10 GB that ends in one byte of ones; the disk holds almost nothing.
        size = 10LL << 30;
        // 10 << 30 bytes is 10 GiB; resize makes a hole without writing data, and the single 0xFF
        // written at the last position is the file's only data.
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (!file.resize(size)) QSKIP("no room for a sparse file here");
        QVERIFY(file.seek(size - 1));
        QVERIFY(file.putChar('\xFF'));
    } else {
        // 3 << 20 digits with a 1 at every multiple of 3 and no white space, so each byte is one
        // symbol.
        QByteArray text(3 << 20, '0');
        for (int i = 0; i < text.size(); i += 3) text[i] = '1';
        writeAll(name, text);
        size = text.size();
    }
    Form1 f;
    auto s = script(f);
    s.dialog->answers = {name};
    // A bytes file gives 8 symbols per byte, so 8 times 10 GiB for the sparse file; the text is
    // counted only up to importScanLimit, so its total is that limit.
    const long long total = sparse ? 8 * size : static_cast<long long>(importScanLimit);
    // The last possible start, so the cells end with the file's last counted symbols.
    s.start->answers = {total - cellCount};
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is the peak resident size so far; its growth is measured after the import.
    const long maxRssBefore = usage.ru_maxrss;
#endif
    // bytesRead returns an optional count; if either reading is empty, the read check is skipped
    // and the test says so at its end.
    const auto readBefore = bytesRead();
    f.Importieren();
    const auto readAfter = bytesRead();

    QVERIFY2(s.box->told.isEmpty(), qPrintable(s.box->told.join('\n')));
    QCOMPARE(s.start->calls.size(), std::size_t{1});
    QCOMPARE(s.start->calls[0].total, total);
    QCOMPARE(s.start->calls[0].last, total - cellCount);
    // Only the first MiB of the 0/1 text was counted; every byte of the other.
    QCOMPARE(s.start->calls[0].atLeast, !sparse);
    QCOMPARE(f.Auswahl.text(), std::string("impo"));
    if (sparse) {
        // The last 8 symbols are the bits of 0xFF; every earlier one comes from the hole and is 0.
        QCOMPARE(ones(f.cells), QByteArray(cellCount - 8, '0') + "11111111");
    } else {
        // The last symbols of the scanned first MiB.
        QByteArray want;
        // Text index i is 1 when it is divisible by 3, taken over the last cellCount scanned
        // symbols.
        for (long long i = total - cellCount; i < total; ++i) want += i % 3 == 0 ? '1' : '0';
        QCOMPARE(ones(f.cells), want);
    }
    // Bounded by construction: at most the scanned head and the bytes taken were read.
    if (readBefore && readAfter)
        QVERIFY2(*readAfter - *readBefore < static_cast<long long>(importScanLimit) + 4096,
                 qPrintable(QString::number(*readAfter - *readBefore)));
#ifdef Q_OS_UNIX
    getrusage(RUSAGE_SELF, &usage);
    // The peak may grow by less than 64 * 1024 kilobytes, so the 10 GiB file cannot have been held
    // in memory.
    QVERIFY2(usage.ru_maxrss - maxRssBefore < 64 * 1024, // kilobytes
             qPrintable(QString::number(usage.ru_maxrss - maxRssBefore)));
#endif
    // Everything else was checked; the bytes read were not, and the run says so.
    if (!readBefore || !readAfter)
        QSKIP("This system does not count the bytes a process reads (/proc/self/io): how much "
              "the import reads was not checked.");
}

void ImportTest::openFromOutside_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("period"); // empty: refused
    QTest::addColumn<QString>("auswahl");
    QTest::addColumn<QString>("reason");
    const QByteArray dataFile = "0011\r\n05.03.07\r\nAuswahl = zufa\r\nAnzeige = lauf\r\n";
    QTest::newRow("data file") << "a.stk" << dataFile << QByteArray("0011") << "zufa"
                               << "";
    QTest::newRow("data file, upper case") << "A.STK" << dataFile << QByteArray("0011") << "zufa"
                                           << "";
    QTest::newRow("any other file is imported")
        << "a.txt" << QByteArray("0011") << QByteArray("0011") << "impo"
        << "";
    QTest::newRow("a data file under another name is imported")
        << "a.dat" << dataFile << QByteArray() << "impo"
        << "";
    // The name ends in .stk, but the content is not a data file: it is refused as a load and not
    // imported instead.
    QTest::newRow("not a data file") << "b.stk" << QByteArray("1\r\n2\r\n") << QByteArray() << ""
                                     << "Sie ist keine Datendatei von Strukton.";
    // A leading minus marks a file that is never written; the minus is dropped from the name.
    QTest::newRow("missing data file") << "-c.stk" << QByteArray() << QByteArray() << ""
                                       << "Es gibt sie nicht.";
}

void ImportTest::openFromOutside() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, period);
    QFETCH(QString, auswahl);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const bool missing = file.startsWith('-');
    const QString name = dir.filePath(missing ? file.mid(1) : file);
    if (!missing) writeAll(name, bytes);
    Form1 f;
    auto s = script(f);
    // Selects a view before the open; after any accepted open, Anzeige reads viewTag::changes, not
    // the lauf that the data file names.
    f.Wechselabstand();
    const Snapshot before(f);
    f.openFile(name);

    // Opening by name asks nothing: there is no file dialog and no start question.
    QVERIFY(s.dialog->calls.empty());
    QVERIFY(s.start->calls.empty());
    if (!reason.isEmpty()) {
        QVERIFY(Snapshot(f) == before);
        // A refused open says nicht geladen, while the menu import says nicht importiert.
        QCOMPARE(s.box->told, QStringList{"Die Datei " + QDir::toNativeSeparators(name) +
                                          " wurde nicht geladen.\n" + reason});
        return;
    }
    QVERIFY(s.box->told.isEmpty());
    QCOMPARE(QString::fromStdString(f.Auswahl.text()), auswahl);
    if (!period.isEmpty()) {
        // A data file's short line 1 leaves the rest zero; an import repeats.
        const QByteArray want = auswahl == "impo"
                                    ? repeated(period)
                                    : period + QByteArray(cellCount - period.size(), '0');
        QCOMPARE(ones(f.cells), want);
    }
    QCOMPARE(f.Anzeige.text(), std::string(viewTag::changes));
    QVERIFY(f.text5() != before.report);
    // A data file becomes the one the next save proposes, as after Laden.
    QCOMPARE(f.fileName, auswahl == "impo" ? before.fileName : name);
}

void ImportTest::drop_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("on the window") << "window";
    QTest::newRow("on the input box") << "Text5";
    QTest::newRow("on the raster") << "zeigstr";
}

void ImportTest::drop() {
    QFETCH(QString, target);
    QTemporaryDir dir;
    const QString name = dir.filePath("dropped.bin");
    // One byte 0xF0, whose bits 11110000 repeat over the cells.
    writeAll(name, "\xF0");
    Form1 f;
    auto s = script(f);
    if (target == "Text5") {
        // Runs bit() and types 0101 into the input box; the check at the end requires that the
        // drop adds nothing to that text.
        f.bit();
        f.setText5("0101");
    }
    QWidget* on = &f;
    if (target == "Text5") on = f.Text5->viewport();
    if (target == "zeigstr") on = f.zeigstr->viewport();
    if (!on->acceptDrops()) on = on->parentWidget(); // the box, where it takes the drops
    const std::string typed = f.text5();

    std::unique_ptr<QMimeData> data(fileDrag(name));
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(on, &enter);
    QVERIFY(enter.isAccepted());
    // Copy and move are both offered; the accepted action is copy, so the source file stays where
    // it is.
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(on, &dropped);
    QVERIFY(dropped.isAccepted());
    // Opened once the drop is over, never moved away.
    QCOMPARE(dropped.dropAction(), Qt::CopyAction);
    // The source still reads aero when sendEvent returns, so the import runs later from the event
    // loop, which QTRY_COMPARE spins until the source is impo.
    QCOMPARE(f.Auswahl.text(), std::string("aero"));
    QTRY_COMPARE(f.Auswahl.text(), std::string("impo"));
    QCOMPARE(ones(f.cells), repeated("11110000"));
    QVERIFY(s.box->told.isEmpty());
    if (target == "Text5") QCOMPARE(f.text5(), typed);
}

// Only local files are taken: plain text and a remote URL are both refused at drag enter, before
// any drop.
void ImportTest::dragWithoutFile() {
    Form1 f;
    QMimeData text;
    text.setText("0101");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &enter);
    QVERIFY(!enter.isAccepted());
    QMimeData web;
    web.setUrls({QUrl("https://example.org/bits.txt")});
    QDragEnterEvent remote(QPoint(5, 5), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &remote);
    QVERIFY(!remote.isAccepted());
}

void ImportTest::about() {
    Form1 f;
    f.show();
    // The window must be active first, so the later check can see it become active again.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.menu.Über->trigger();
    auto* box = f.findChild<QMessageBox*>("about");
    QVERIFY(box);
    QVERIFY(box->isVisible());
    // It takes the keyboard, so Return answers OK; then the window has it back.
    QTRY_VERIFY(box->isActiveWindow());
    // Not modal: the box takes the keyboard but does not block the window.
    QVERIFY(!box->isModal());
    QCOMPARE(box->windowTitle(), QString("Über Strukton"));
    const QString text = box->text();
    // STRUKTON_VERSION comes from the build and must be followed by a line break.
    QVERIFY2(text.startsWith(QStringLiteral("Strukton " STRUKTON_VERSION "\n")), qPrintable(text));
    for (const char* part : {"MIT-Lizenz", "Arecibo", "1974", "1679 Bits", "73 Zeilen zu 23"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    QTest::keyClick(box, Qt::Key_Return);
    // After Return, the box is no longer found among the window's children.
    QTRY_VERIFY(!f.findChild<QMessageBox*>("about"));
    QTRY_VERIFY(f.isActiveWindow());
}

void ImportTest::viewsPage() {
    Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.menu.Ansichten->trigger();
    auto* page = f.findChild<QDialog*>("Ansichten");
    QVERIFY(page);
    QVERIFY(page->isVisible());
    QCOMPARE(page->windowTitle(), QString("Ansichten erklärt"));
    auto* browser = page->findChild<QTextBrowser*>("page");
    QVERIFY(browser);
    QVERIFY(browser->isReadOnly());
    QVERIFY(browser->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(browser->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    const QString text = browser->toPlainText();
    // One paragraph for every view and for the import, under the item that shows it.
    for (QAction* item : {f.menu.Struktur, f.menu.Lauflänge, f.menu.Texttemperatur,
                          f.menu.Wechselabstand, f.menu.Autokorrelation, f.menu.Zufallsvergleich,
                          f.menu.Bild, f.menu.Muster, f.menu.Breite_suchen, f.menu.Importieren}) {
        // Ampersands that mark access keys are removed, so the caption matches as the page prints
        // it, between › and ).
        const QString caption = item->text().remove('&');
        QVERIFY2(text.contains("› " + caption + ")"), qPrintable(caption));
    }
    QVERIFY(text.contains("„1->0“"));      // kept as text, not taken for markup
    QVERIFY(text.contains("„p < .0001“")); // how to read p, with its "<" intact

    QTest::keyClick(browser, Qt::Key_Escape);
    QVERIFY(!page->isVisible());
    // The window takes the keyboard back, so its access keys work again.
    QTRY_VERIFY(f.isActiveWindow());
    f.menu.Ansichten->trigger();
    QCOMPARE(f.findChild<QDialog*>("Ansichten"), page); // the same page again
    QVERIFY(page->isVisible());
}

void ImportTest::startDialog_data() {
    QTest::addColumn<QString>("typed"); // empty: the proposed 0 as it stands
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<std::optional<long long>>("answer");
    QTest::addColumn<bool>("atLeast");
    // atLeast is passed into askStart and picks the wording; okEnabled is the state of OK after
    // typing; escape says whether Escape or Return ends the dialog.
    QTest::newRow("0 as proposed") << "" << true << false << std::optional<long long>(0) << false;
    QTest::newRow("a typed start")
        << "12" << true << false << std::optional<long long>(12) << false;
    QTest::newRow("the last start, only the start counted")
        << "999" << true << false << std::optional<long long>(999) << true;
    QTest::newRow("beyond the last")
        << "1000" << false << true << std::optional<long long>{} << false;
    QTest::newRow("cancelled") << "5" << true << true << std::optional<long long>{} << false;
    // Hex as in Gehe zu; never a digit picked out of it.
    QTest::newRow("hex") << "0x1F" << true << false << std::optional<long long>(31) << false;
    // 0x3e7 and 0x3E8 are 999 and 1000, so hex letters count in either case and the same bound
    // applies as in decimal.
    QTest::newRow("hex, the last start")
        << "0x3e7" << true << false << std::optional<long long>(999) << false;
    QTest::newRow("hex beyond the last")
        << "0x3E8" << false << true << std::optional<long long>{} << false;
    // A prefix without digits, and a digit followed by a letter, both disable OK instead of being
    // read in part.
    QTest::newRow("0x alone") << "0x" << false << true << std::optional<long long>{} << false;
    QTest::newRow("a letter") << "1a" << false << true << std::optional<long long>{} << false;
}

void ImportTest::startDialog() {
    QFETCH(QString, typed);
    QFETCH(bool, okEnabled);
    QFETCH(bool, escape);
    QFETCH(std::optional<long long>, answer);
    QFETCH(bool, atLeast);
    QWidget owner;
    QtStartQuestion question(&owner);
    QString shownText;
    // Starts opposite to the expected value, so a timer that never reached the dialog makes the
    // comparison fail.
    bool okState = !okEnabled;
    bool found = false;
    // The zero-delay timer fires once askStart's modal loop is running, the only point at which
    // the open dialog can be reached.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        found = true;
        for (const QLabel* label : dialog->findChildren<QLabel*>()) shownText += label->text();
        auto* box = dialog->findChild<QLineEdit*>("start");
        QCOMPARE(box->text(), QString("0"));
        if (!typed.isEmpty()) {
            // Selected first, so the typed text replaces the proposed 0.
            box->selectAll();
            QTest::keyClicks(box, typed);
        }
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        okState = ok->isEnabled();
        // A refused entry says why, under the box.
        QCOMPARE(dialog->findChild<QLabel*>("reason")->text().isEmpty(), okState);
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::keyClick(box, Qt::Key_Return);
    });
    // Blocks until the key sent by the timer ends the dialog; 5000 symbols with 999 as the last
    // start.
    const auto got = question.askStart("/tmp/x.bin", 5000, atLeast, 999);
    QVERIFY(found);
    QCOMPARE(okState, okEnabled);
    QCOMPARE(got, answer);
    QVERIFY2(shownText.contains(atLeast ? "Die Datei /tmp/x.bin enthält mindestens 5000 Symbole"
                                        : "Die Datei /tmp/x.bin enthält 5000 Symbole"),
             qPrintable(shownText));
    QVERIFY(shownText.contains("Möglich sind 0 bis 999."));
}

void ImportTest::namesShownAsPlainText_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("message") << "tell";
    QTest::newRow("question") << "ask";
    QTest::newRow("start question") << "start";
}

void ImportTest::namesShownAsPlainText() {
    QFETCH(QString, kind);
    // A path full of HTML tags: a rich-text label would render them, while plain text shows them
    // as typed.
    const QString name = "/tmp/<h1><font color=red size=7>ROT</font></h1>";
    QWidget owner;
    QtMsgBox box(&owner);
    QtStartQuestion question(&owner);
    QStringList shown;
    // False until a dialog is found; after that it stays true only while every label that holds
    // the name is plain text.
    bool plain = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        plain = true;
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->text().contains(name)) continue;
            shown << label->text();
            plain = plain && label->textFormat() == Qt::PlainText;
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    const QString text = "Die Datei " + name + " wurde nicht importiert.";
    if (kind == "tell") box.tell(text, "Datei-Hinweis");
    if (kind == "ask") box.askYesNo(text, "Datei-Hinweis");
    if (kind == "start") question.askStart(name, 5000, false, 999);
    // The name must appear in exactly one label of each dialog.
    QCOMPARE(shown.size(), 1);
    QVERIFY2(plain, qPrintable(shown.join('\n')));
}

QTEST_MAIN(ImportTest)
#include "import_test.moc"
