#include "core/cp1252.h"
#include "core/numtext.h"
#include "files/datafile.h"
#include "sources/arecibo.h"
#include "views/raster.h"
#include "window/chartcanvas.h"
#include "window/dialogs.h"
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
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

// The file dialog with answers given in advance: a name, or nothing for a cancel. It
// records how the program had set it up at each call, then spoils the setup, so that a
// second call shows the program set it up again.
class ScriptedDialog : public CommonDialog {
  public:
    struct Call {
        bool save;
        bool cancelError;
        QString filter;
        int filterIndex;
    };
    std::deque<std::optional<QString>> answers;
    std::vector<Call> calls;

    bool ShowSave() override { return answer(true); }
    bool ShowOpen() override { return answer(false); }

  private:
    bool answer(bool save) {
        calls.push_back({save, CancelError, Filter, FilterIndex});
        CancelError = false;
        Filter.clear();
        FilterIndex = 0;
        if (answers.empty()) return false;
        const std::optional<QString> a = answers.front();
        answers.pop_front();
        if (!a) return false;
        FileName = *a;
        return true;
    }
};

class ScriptedMsgBox : public MsgBox {
  public:
    std::deque<bool> answers; // Yes is true
    QStringList questions, questionTitles, told, toldTitles;

    bool askYesNo(const QString& text, const QString& title) override {
        questions << text;
        questionTitles << title;
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void tell(const QString& text, const QString& title) override {
        told << text;
        toldTitles << title;
    }
};

struct Scripts {
    ScriptedDialog* dialog;
    ScriptedMsgBox* box;
};

Scripts script(Form1& f) {
    auto dialog = std::make_unique<ScriptedDialog>();
    auto box = std::make_unique<ScriptedMsgBox>();
    Scripts s{dialog.get(), box.get()};
    f.CommonDialog2 = std::move(dialog);
    f.msgBox = std::move(box);
    return s;
}

QByteArray readAll(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void writeAll(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

QByteArray today() {
    const QDate d = QDate::currentDate();
    return QString::asprintf("%02d.%02d.%02d", d.day(), d.month(), d.year() % 100).toLatin1();
}

// Line 2 taken out, for comparing files written around midnight.
QByteArray withoutDate(const QByteArray& file) {
    const qsizetype a = file.indexOf("\r\n");
    const qsizetype b = file.indexOf("\r\n", a + 2);
    if (a < 0 || b < 0) return file;
    return file.left(a + 2) + file.mid(b + 2);
}

QByteArray line(const QByteArray& file, int n) {
    return file.split('\n').value(n - 1).chopped(1); // the CR before each LF
}

// The first line of a file, from cells written out by hand.
QByteArray symbols(const Cells& cells) {
    QByteArray s;
    for (auto c : cells) s += c == codeOne ? '1' : '0';
    return s;
}

Cells patternCells(int period) {
    Cells c{};
    for (int i = 0; i < cellCount; ++i) c[i] = i % period == 0 ? codeOne : codeZero;
    return c;
}

QStringList filesIn(const QTemporaryDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
}

} // namespace

class FilesTest : public QObject {
    Q_OBJECT

  private slots:
    // kernels
    void boxNumbers_data();
    void boxNumbers();
    void dateTexts();
    void fileLayout();
    void loaderFields_data();
    void loaderFields();
    void pictureNames_data();
    void pictureNames();

    // Daten
    void saveAfterStartUp();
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
    void allesWithoutAnyName();
    void allesKeepsDataFileNamedBmp();
    void allesPictureCannotBeWritten();
};

// ---- kernels ----

void FilesTest::boxNumbers_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<QString>("written");
    auto yes = [](const char* name, const char* box, const char* written) {
        QTest::newRow(name) << QString::fromUtf8(box) << true << QString::fromLatin1(written);
    };
    auto no = [](const char* name, const char* box) {
        QTest::newRow(name) << QString::fromUtf8(box) << false << QString();
    };
    yes("starting text", "23", " 23");
    yes("numText of a scroll value", " 4000", " 4000");
    yes("zero", "0", " 0");
    yes("minus zero is zero", "-0", " 0");
    yes("plus sign", "+7", " 7");
    yes("negative", "-12", "-12");
    yes("fraction", "1.5", " 1.5");
    yes("point first", ".25", " .25");
    yes("point last", "5.", " 5");
    yes("exponent", "1e3", " 1000");
    yes("exponent with D", "2D-2", " .02");
    yes("blanks around", "  12  ", " 12");
    yes("many digits", "3.14159265358979323846", " 3.14159265358979");
    no("empty", "");
    no("only blanks", "   ");
    no("letters", "abc");
    no("number and letters", "12abc");
    no("two points", "1.2.3");
    no("exponent without digits", "1e");
    no("sign alone", "-");
    no("point alone", ".");
    no("two signs", "--1");
    no("hex", "0x10");
    no("comma as point", "1,5");
    no("blank inside", "1 2");
    no("too large for a double", "1e999");
    no("other digits", "\u0661\u0662");
}

void FilesTest::boxNumbers() {
    QFETCH(QString, box);
    QFETCH(bool, isNumber);
    QFETCH(QString, written);
    const auto v = boxNumber(box.toStdString());
    QCOMPARE(v.has_value(), isNumber);
    if (v) QCOMPARE(QString::fromStdString(numText(*v)), written);
}

void FilesTest::dateTexts() {
    QCOMPARE(dateText(5, 3, 2007), std::string("05.03.07"));
    QCOMPARE(dateText(31, 12, 1999), std::string("31.12.99"));
    QCOMPARE(dateText(1, 1, 2000), std::string("01.01.00"));
}

void FilesTest::fileLayout() {
    DataFileContent c;
    c.cells = patternCells(2);
    c.day = 5;
    c.month = 3;
    c.year = 2007;
    c.auswahl = "Text";
    c.anzeige = "auto";
    c.parameters = {{{"Start =", " 10"},
                     {"Weite =", "40"},
                     {"Fensterbreite =", "23"},
                     {"Fensterhöhe =", "73"},
                     {"Schwelle in % =", "-1.5"}}};
    c.report = "Größe: 3 €\r\n\r\n→ Ende";
    const DataFileBytes out = dataFileBytes(c);
    QCOMPARE(out.notANumber, -1);
    const QByteArray want = symbols(c.cells) +
                            "\r\n05.03.07\r\nAuswahl = Text\r\nAnzeige = auto\r\n"
                            "Start = 10\r\nWeite = 40\r\nFensterbreite = 23\r\n"
                            "Fensterh\xF6he = 73\r\nSchwelle in % =-1.5\r\n"
                            "Gr\xF6\xDF"
                            "e: 3 \x80\r\n\r\n? Ende\r\n";
    QCOMPARE(bytesOf(out.bytes), want);

    // A box without a number forms no file at all, not a file cut short after line 7.
    c.parameters[3].box = "";
    const DataFileBytes bad = dataFileBytes(c);
    QCOMPARE(bad.notANumber, 3);
    QVERIFY(bad.bytes.empty());
}

void FilesTest::loaderFields_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("cutShort");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QByteArray>("sequence"); // the first cells; the rest must be zero
    QTest::addColumn<QByteArray>("auswahl");
    auto row = [](const char* name, const QByteArray& file, bool cut, bool loads,
                  const QByteArray& seq, const QByteArray& tag) {
        QTest::newRow(name) << file << cut << loads << seq << tag;
    };
    const QByteArray none;
    row("written by Daten", "101\r\n05.03.07\r\nAuswahl = zufa\r\nAnzeige = lauf\r\n", false, true,
        "101", "zufa");
    row("short line 1", "11\r\nd\r\nAuswahl = aero\r\n", false, true, "11", "aero");
    row("other characters are zero", "1x1 2\r\nd\r\nAuswahl = aero\r\n", false, true, "10100",
        "aero");
    row("blanks around fields", "   1 1   \r\n  d  \r\n   ab   \r\n", false, true, "101", "ab  ");
    row("comma in line 1", "10,11\r\n01.01.00\r\nAuswahl = Text\r\n", false, true, "10", "1.00");
    // The line end after the comma ends an empty field 2, so the date becomes field 3.
    row("comma at end of line 1", "1,\r\nd\r\nAuswahl = Text\r\n", false, true, "1", "d   ");
    row("two fields", "1\r\n05.03.07\r\n", false, false, none, none);
    row("one field", "1111", false, false, none, none);
    row("empty", "", false, false, none, none);
    row("three empty lines", "\r\n\r\n\r\n", false, true, "", "    ");
    row("no line break at the end", "1\r\nd\r\nzufa", false, true, "1", "zufa");
    row("CR only", "11\r05.03.07\rAuswahl = zufa\r", false, true, "11", "zufa");
    row("LF only", "011\n05.03.07\nAuswahl = wech\n", false, true, "011", "wech");
    row("NUL bytes",
        QByteArray("1\0"
                   "1\r\n\0\r\nAuswahl = a\0cd\r\n",
                   22),
        false, true, "101", QByteArray("a\0cd", 4));
    row("UTF-8 byte order mark",
        "\xEF\xBB\xBF"
        "011\r\nd\r\nAuswahl = aero\r\n",
        false, true, "011", "aero");
    row("byte order mark alone", "\xEF\xBB\xBF", false, false, none, none);
    row("bytes 80 to 9F",
        "1\x80\x9F"
        "1\r\n\x85\r\nAuswahl = \x80\x81\x9F\x9E\r\n",
        false, true, "1001", "\x80\x81\x9F\x9E");
    row("line 1 longer than the sequence", QByteArray(5000, '1') + "\r\nd\r\nzufa\r\n", false, true,
        QByteArray(cellCount, '1'), "zufa");
    row("cut inside field 3", "1\r\nd\r\nAuswahl = ze", true, false, none, none);
    row("cut after field 3", "1\r\nd\r\nAuswahl = zufa\r\nAnz", true, true, "1", "zufa");
}

void FilesTest::loaderFields() {
    QFETCH(QByteArray, file);
    QFETCH(bool, cutShort);
    QFETCH(bool, loads);
    QFETCH(QByteArray, sequence);
    QFETCH(QByteArray, auswahl);
    const auto got = readDataFile(
        std::string_view(file.constData(), static_cast<std::size_t>(file.size())), cutShort);
    QCOMPARE(got.has_value(), loads);
    if (!got) return;
    QByteArray want = sequence;
    for (char& c : want) c = c == '1' ? '1' : '0';
    want += QByteArray(cellCount - want.size(), '0');
    QCOMPARE(symbols(got->cells), want);
    QVERIFY(std::all_of(got->cells.begin(), got->cells.end(),
                        [](auto c) { return c == codeOne || c == codeZero; }));
    QCOMPARE(bytesOf(got->auswahl.text()), auswahl);
}

void FilesTest::pictureNames_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("picture");
    QTest::newRow(".stk") << "/tmp/Versuch.stk"
                          << "/tmp/Versuch.bmp";
    QTest::newRow("five letters") << "abcde"
                                  << "abbmp";
    QTest::newRow("characters, not bytes") << "/tmp/Größe"
                                           << "/tmp/Grbmp";
    QTest::newRow("already .bmp") << "x.bmp"
                                  << "x.bmp";
    QTest::newRow("three characters") << "abc"
                                      << "bmp";
    QTest::newRow("too short") << "ab"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

void FilesTest::pictureNames() {
    QFETCH(QString, data);
    QFETCH(QString, picture);
    QCOMPARE(QString::fromStdString(pictureName(data.toStdString())), picture);
}

// ---- Daten ----

void FilesTest::saveAfterStartUp() {
    QTemporaryDir dir;
    Form1 f;
    auto s = script(f);
    const QString name = dir.filePath("start.stk");
    s.dialog->answers = {name};
    const QByteArray before = today();
    f.Daten();
    const QByteArray after = today();

    Cells arecibo{};
    decodeArecibo(areciboHex, arecibo);
    auto want = [&](const QByteArray& date) {
        return symbols(arecibo) + "\r\n" + date +
               "\r\nAuswahl = aero\r\nAnzeige = stru\r\nStart = 0\r\nBreite = 23\r\n"
               "Fensterbreite = 23\r\nFensterh\xF6he = 73\r\nLabel5 50\r\nText5\r\n";
    };
    const QByteArray got = readAll(name);
    QVERIFY2(got == want(before) || got == want(after), got.right(120).constData());

    QCOMPARE(f.fileName, name);
    QCOMPARE(s.dialog->calls.size(), std::size_t{1});
    QVERIFY(s.dialog->calls[0].save);
    QVERIFY(s.dialog->calls[0].cancelError);
    QCOMPARE(s.dialog->calls[0].filter, QString("Dateien (*.stk)|*.stk"));
    QCOMPARE(s.dialog->calls[0].filterIndex, 1);
    QVERIFY(s.box->questions.isEmpty());
    QVERIFY(s.box->told.isEmpty());
    QCOMPARE(filesIn(dir), QStringList{"start.stk"});
}

void FilesTest::captionsAtTimeOfWriting_data() {
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("lineNo");
    QTest::addColumn<QByteArray>("want");
    QTest::newRow("run view: Ende") << 0 << 6 << QByteArray("Ende = 23");
    QTest::newRow("autocorrelation view: Weite") << 1 << 6 << QByteArray("Weite = 23");
    QTest::newRow("after Zufall: threshold") << 2 << 9 << QByteArray("Schwelle in % = 50");
    QTest::newRow("typed into a box") << 3 << 5 << QByteArray("Start = 1.25");
}

void FilesTest::captionsAtTimeOfWriting() {
    QFETCH(int, how);
    QFETCH(int, lineNo);
    QFETCH(QByteArray, want);
    QTemporaryDir dir;
    Form1 f;
    auto s = script(f);
    switch (how) {
    case 0:
        f.Lauflänge();
        break;
    case 1:
        f.Autokorrelation();
        break;
    case 2:
        f.Zufall();
        break;
    case 3:
        f.Text1->setText(" 1.25 ");
        break;
    }
    s.dialog->answers = {dir.filePath("c.stk")};
    f.Daten();
    QCOMPARE(line(readAll(dir.filePath("c.stk")), lineNo), want);
}

void FilesTest::reportLines_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<QByteArray>("tail"); // everything after line 9
    QTest::newRow("line breaks kept") << "Zeile eins\r\nZeile zwei\r\n\r\nEnde"
                                      << QByteArray("Zeile eins\r\nZeile zwei\r\n\r\nEnde\r\n");
    QTest::newRow("empty report, empty line 10") << "" << QByteArray("\r\n");
    QTest::newRow("code page 1252")
        << "Häufigkeit 5 €, „gut“" << QByteArray("H\xE4ufigkeit 5 \x80, \x84gut\x93\r\n");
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
    QTest::addColumn<QStringList>("names"); // "-" for a cancel
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("fileNameAfter");
    QTest::addColumn<bool>("oldKept");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("No, then Yes") << QStringList{"old.stk", "old.stk"} << QList<bool>{false, true}
                                  << "old.stk" << false << QStringList{"old.stk"};
    QTest::newRow("No, then cancel")
        << QStringList{"old.stk", "-"} << QList<bool>{false} << "old.stk" << true << QStringList{};
    QTest::newRow("No, then a new name") << QStringList{"old.stk", "new.stk"} << QList<bool>{false}
                                         << "new.stk" << true << QStringList{"new.stk"};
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
    writeAll(dir.filePath("old.stk"), old);
    Form1 f;
    auto s = script(f);
    for (const QString& n : names)
        s.dialog->answers.push_back(n == "-" ? std::nullopt : std::optional(dir.filePath(n)));
    s.box->answers.assign(answers.begin(), answers.end());
    f.Daten();

    QCOMPARE(f.fileName, dir.filePath(fileNameAfter));
    QCOMPARE(s.dialog->calls.size(), static_cast<std::size_t>(names.size()));
    for (const auto& call : s.dialog->calls) {
        // Set up afresh for every round, though the script spoiled it after each.
        QVERIFY(call.save && call.cancelError && call.filterIndex == 1);
        QCOMPARE(call.filter, QString("Dateien (*.stk)|*.stk"));
    }
    QCOMPARE(s.box->questions.size(), answers.size());
    for (int i = 0; i < answers.size(); ++i) {
        QCOMPARE(s.box->questions[i],
                 QString("Die Datei ist schon vorhanden, soll sie überschrieben werden ?"));
        QCOMPARE(s.box->questionTitles[i], QString("Datei-Hinweis"));
    }
    QVERIFY(s.box->told.isEmpty());
    QCOMPARE(readAll(dir.filePath("old.stk")) == old, oldKept);
    for (const QString& n : written)
        QVERIFY(readAll(dir.filePath(n)).startsWith(symbols(f.cells) + "\r\n"));
    QStringList all = written;
    all << "old.stk";
    all.removeDuplicates();
    all.sort();
    QCOMPARE(filesIn(dir), all);
}

void FilesTest::failedSaveKeepsOldFile_data() {
    QTest::addColumn<int>("fault");
    QTest::newRow("name is a folder") << 0;
    QTest::newRow("disk full part way") << 1;
    QTest::newRow("box without a number") << 2;
    QTest::newRow("empty box") << 3;
}

void FilesTest::failedSaveKeepsOldFile() {
    QFETCH(int, fault);
    QTemporaryDir dir;
    const QString name = dir.filePath("keep.stk");
    const QByteArray old = "1010\r\n01.01.00\r\nAuswahl = aero\r\nthe old file\r\n";
    Form1 f;
    auto s = script(f);
    s.dialog->answers = {name};
    s.box->answers = {true};
    if (fault == 0) {
        QVERIFY(QDir(dir.path()).mkdir("keep.stk"));
        writeAll(dir.filePath("keep.stk/inside"), old);
        f.Daten();
        QVERIFY(QFileInfo(name).isDir());
        QCOMPARE(readAll(dir.filePath("keep.stk/inside")), old);
        QVERIFY(s.box->questions.isEmpty()); // a folder is not a file that exists
    } else {
        writeAll(name, old);
        if (fault == 1) {
#ifdef Q_OS_UNIX
            // Files may grow to 1000 bytes only, fewer than the sequence alone: the write
            // fails part way as on a full disk. Root is held to this limit as well.
            rlimit saved{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            rlimit small = saved;
            small.rlim_cur = 1000;
            auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            f.Daten();
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
#else
            QSKIP("needs a file size limit");
#endif
        } else {
            f.Text3->setText(fault == 2 ? "23x" : "");
            f.Daten();
        }
        QCOMPARE(readAll(name), old);
        QCOMPARE(s.box->questions.size(), qsizetype{1});
    }
    QCOMPARE(s.box->told.size(), qsizetype{1});
    QVERIFY2(s.box->told[0].contains(QDir::toNativeSeparators(name)), qPrintable(s.box->told[0]));
    QVERIFY(s.box->told[0].contains("konnte nicht gespeichert werden"));
    if (fault >= 2) QVERIFY(s.box->told[0].contains("Fensterbreite ="));
    QCOMPARE(s.box->toldTitles[0], QString("Datei-Hinweis"));
    QCOMPARE(filesIn(dir), QStringList{"keep.stk"}); // no half-written file left beside it
    QCOMPARE(f.fileName, name);
}

// ---- Laden ----

void FilesTest::loadTakesOnlyCellsAndAuswahl() {
    QTemporaryDir dir;
    const Cells want = patternCells(3);
    const QString name = dir.filePath("other.stk");
    writeAll(name, symbols(want) +
                       "\r\n24.12.99\r\nAuswahl = zufa\r\nAnzeige = lauf\r\nStart = 77\r\n"
                       "Ende = 99\r\nFensterbreite = 5\r\nFensterh\xF6he = 6\r\nSchwelle in % = "
                       "7\r\nBericht aus der Datei\r\n");
    Form1 f;
    auto s = script(f);
    f.HScroll1->setValue(5);
    f.HScroll2->setValue(30);
    f.HScroll3->setValue(40);
    f.setText5("vorher");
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
    QVERIFY(f.cells != want);

    s.dialog->answers = {name};
    f.Laden();

    QCOMPARE(s.dialog->calls.size(), std::size_t{1});
    QVERIFY(!s.dialog->calls[0].save);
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
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("loads");
    QTest::newRow("open dialog cancelled") << 0 << false;
    QTest::newRow("missing file") << 1 << false;
    QTest::newRow("empty file") << 2 << false;
    QTest::newRow("two lines only") << 3 << false;
    QTest::newRow("huge line 1 without a line break") << 4 << false;
    QTest::newRow("folder") << 5 << false;
    QTest::newRow("named pipe") << 6 << false;
    QTest::newRow("dangling link") << 7 << false;
    QTest::newRow("device") << 8 << false;
    QTest::newRow("huge report after three good lines") << 9 << true;
}

void FilesTest::loadFailures() {
    QFETCH(int, kind);
    QFETCH(bool, loads);
    QTemporaryDir dir;
    QString name = dir.filePath("bad.stk");
    const QByteArray good = "1\r\n01.01.00\r\nAuswahl = Text\r\n";
    switch (kind) {
    case 2:
        writeAll(name, "");
        break;
    case 3:
        writeAll(name, "1111\r\n01.01.00\r\n");
        break;
    case 4:
        writeAll(name, QByteArray(2 * int(loadLimit), '1'));
        break;
    case 5:
        QVERIFY(QDir(dir.path()).mkdir("bad.stk"));
        break;
    case 6:
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
#else
        QSKIP("no named pipes");
#endif
        break;
    case 7:
        QVERIFY(QFile::link(dir.filePath("nowhere.stk"), name));
        break;
    case 8:
        name = "/dev/zero";
        if (!QFileInfo::exists(name)) QSKIP("no /dev/zero");
        break;
    case 9:
        writeAll(name, good + QByteArray(3 * int(loadLimit), 'x'));
        break;
    }
    Form1 f;
    auto s = script(f);
    f.fileName = "earlier.stk";
    if (kind != 0) s.dialog->answers = {name};
    const Cells cellsBefore = f.cells;
    const std::string rasterBefore = f.zeigstrText();
    f.Laden();

    QVERIFY(s.box->questions.isEmpty() && s.box->told.isEmpty());
    QCOMPARE(f.fileName, kind == 0 ? QString("earlier.stk") : name);
    if (loads) {
        QCOMPARE(f.Auswahl.text(), std::string("Text"));
        QCOMPARE(f.cells[0], codeOne);
        QVERIFY(
            std::all_of(f.cells.begin() + 1, f.cells.end(), [](auto c) { return c == codeZero; }));
    } else {
        QVERIFY(f.cells == cellsBefore);
        QCOMPARE(f.Auswahl.text(), std::string("aero"));
        QCOMPARE(f.zeigstrText(), rasterBefore);
    }
}

void FilesTest::roundTrip() {
    QTemporaryDir dir;
    Form1 f;
    auto s = script(f);
    f.cells = patternCells(7);
    f.Auswahl = "Text";
    f.HScroll2->setValue(40);
    f.setText5("Bericht\r\nmit Umlauten: äöü\r\n");
    s.dialog->answers = {dir.filePath("a.stk")};
    f.Daten();
    const Cells saved = f.cells;
    f.cells = patternCells(2);
    f.Auswahl = "aero";
    s.dialog->answers = {dir.filePath("a.stk")};
    f.Laden();
    QVERIFY(f.cells == saved);
    QCOMPARE(f.Auswahl.text(), std::string("Text"));
    s.dialog->answers = {dir.filePath("b.stk")};
    f.Daten();
    const QByteArray a = readAll(dir.filePath("a.stk"));
    const QByteArray b = readAll(dir.filePath("b.stk"));
    QVERIFY(a.size() > cellCount);
    QCOMPARE(withoutDate(b), withoutDate(a));
    if (line(a, 2) == line(b, 2)) QCOMPARE(b, a);
}

// ---- Alles ----

void FilesTest::allesWritesFramedBitmap_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("picture");
    QTest::newRow(".stk") << "chart.stk"
                          << "chart.bmp";
    QTest::newRow("five letters, no extension") << "abcde"
                                                << "abbmp";
}

void FilesTest::allesWritesFramedBitmap() {
    QFETCH(QString, data);
    QFETCH(QString, picture);
    QTemporaryDir dir;
    Form1 f;
    auto s = script(f);
    // A chart to frame: the frame must leave its inside as it is.
    const QRgb red = 0xFF8080;
    f.Picture1->clear();
    f.Picture1->fillBox(0.1f, 0.1f, 0.9f, 0.9f, red);
    s.dialog->answers = {dir.filePath(data)};
    f.Alles();

    QVERIFY(s.box->told.isEmpty());
    QVERIFY(readAll(dir.filePath(data)).startsWith(symbols(f.cells)));
    QCOMPARE(f.Picture1->fillStyle(), FillStyle::solid);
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
    QCOMPARE(img.size(), QSize(8655 / 15, 5895 / 15));
    auto rgb = [&img](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
    const QRgb grey = 0x808080;
    QCOMPARE(rgb(0, 200), grey);  // left edge
    QCOMPARE(rgb(300, 0), grey);  // top edge
    QCOMPARE(rgb(288, 196), red); // the chart inside is untouched
    QCOMPARE(rgb(20, 20), QRgb(0xFFFFFF));
    // Right and bottom edge at 0.999 and 0.997 of the area, on or next to its last pixel.
    bool right = false, bottom = false;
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
    f.cells = patternCells(5);
    s.dialog->answers = {std::nullopt};
    f.Alles();
    QCOMPARE(readAll(dir.filePath("first.stk")), data);
    QVERIFY(readAll(dir.filePath("first.bmp")).startsWith("BM"));
    QVERIFY(s.box->told.isEmpty());
    QCOMPARE(f.Picture1->fillStyle(), FillStyle::solid);
}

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
    QCOMPARE(f.Picture1->operations().back().kind, ChartCanvas::Op::Box);
    QCOMPARE(f.Picture1->fillStyle(), FillStyle::solid);
}

void FilesTest::allesKeepsDataFileNamedBmp() {
    QTemporaryDir dir;
    Form1 f;
    auto s = script(f);
    const QString name = dir.filePath("x.bmp");
    s.dialog->answers = {name};
    f.Alles();
    QVERIFY(readAll(name).startsWith(symbols(f.cells) + "\r\n"));
    QCOMPARE(s.box->told.size(), qsizetype{1});
    QVERIFY(s.box->told[0].contains(QDir::toNativeSeparators(name)));
    QCOMPARE(filesIn(dir), QStringList{"x.bmp"});
    // Also through a link: the picture's name leads to the data file.
    const QString data = dir.filePath("z.stk");
    s.dialog->answers = {data};
    f.Daten();
    const QByteArray saved = readAll(data);
    QVERIFY(QFile::link(data, dir.filePath("z.bmp")));
    s.dialog->answers = {std::nullopt};
    f.Alles();
    QCOMPARE(readAll(data), saved);
    QCOMPARE(s.box->told.size(), qsizetype{2});
    QVERIFY(QFileInfo(dir.filePath("z.bmp")).isSymLink());
}

void FilesTest::allesPictureCannotBeWritten() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("y.bmp"));
    Form1 f;
    auto s = script(f);
    s.dialog->answers = {dir.filePath("y.stk")};
    f.Alles();
    QVERIFY(readAll(dir.filePath("y.stk")).startsWith(symbols(f.cells)));
    QVERIFY(QFileInfo(dir.filePath("y.bmp")).isDir());
    QCOMPARE(s.box->told.size(), qsizetype{1});
    QVERIFY(s.box->told[0].contains(QDir::toNativeSeparators(dir.filePath("y.bmp"))));
    QCOMPARE(f.Picture1->fillStyle(), FillStyle::solid);
    QStringList want{"y.bmp", "y.stk"};
    QCOMPARE(filesIn(dir), want);
}

QTEST_MAIN(FilesTest)
#include "files_test.moc"
