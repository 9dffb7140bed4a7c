/*
 * Checks the command-line report mode against the window. Each report, run in the test process or
 * as a separate program, is compared byte for byte with the text the window's box shows after the
 * same menu choices, dialog answers and scroll-bar values; fromWindow produces that text.
 * initTestCase writes three inputs into a temporary folder that every later slot reads: a saved
 * data file, 2000 seeded random bytes and a short 0/1 text. Other slots test what
 * parseReportRequest accepts and refuses, the JSON lines, the quoting of odd file names, reading
 * the standard input, and starting the real program without a display.
 */
#include "support/reportrun.h"
#include "support/window.h"
#include "window/form1.h"
#include "window/reportmode.h"
#include "window/viewtable.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <climits>
#include <cstdio>
#include <random>

// std::string compared with its text shown on a failure.
#define COMPARE_TEXT(a, b) QCOMPARE(QString::fromStdString(a), QString::fromStdString(b))

using fixture::script;

using fixture::writeAll;

namespace {

// The same seed always gives the same bytes, because std::mt19937 is fully fixed by the standard.
// Each byte is the low 8 bits of one 32-bit output, so n=2000 draws 2000 outputs.
QByteArray randomBytes(int n, unsigned seed) {
    std::mt19937 gen(seed);
    QByteArray b;
    for (int i = 0; i < n; ++i) b += static_cast<char>(gen() & 0xFF);
    return b;
}

// What the user sees in the window: the file opened through the menu, the view's menu item
// chosen, the scroll bars moved. Each line of the box ends with a newline.
std::string fromWindow(const QString& file, const std::string& tag, bool chance,
                       std::optional<long long> from, std::optional<int> start,
                       std::optional<int> end, std::optional<std::string> pattern) {
    // A fresh window on each call, so no file, view or scroll position carries over from an
    // earlier comparison.
    Form1 f;
    // The answers are queued before the menu item that asks for them is chosen, so they must be
    // pushed in the order the window asks its questions.
    const auto s = script(f);
    s.dialog->answers.push_back(file);
    // The start answer is queued only when a start is given. Only files large enough to ask the
    // start question need one.
    if (from) s.start->answers.push_back(*from);
    // The choice rests on the suffix alone: ".stk" files are loaded as data files, and every other
    // file is imported as raw bytes.
    fixture::choose(f, file.endsWith(QStringLiteral(".stk")) ? QStringLiteral("Laden")
                                                             : QStringLiteral("Importieren"));
    // The comparison with chance is switched on before the view is chosen, so the view's text
    // already contains its comparison line.
    if (chance) fixture::choose(f, QStringLiteral("Zufallsvergleich"));
    const ViewRow& row = *viewRow(Tag(tag));
    // With a pattern, the must view is reached through the typed-pattern item: the text is put
    // into Text5 and Label6_Click runs it. The view's own menu action is used only when no pattern
    // is given.
    if (pattern) {
        fixture::choose(f, QStringLiteral("Must_eingabe"));
        f.Text5->setPlainText(QString::fromStdString(*pattern));
        f.Label6_Click();
    } else {
        fixture::choose(f, QString::fromUtf8(row.action));
    }
    // The scroll bars are set after the view is shown, so the box is read in the state they leave
    // it in.
    if (start) f.HScroll1->setValue(*start);
    if (end) f.HScroll2->setValue(*end);
    // Views that report a raster are read from zeigstr. Every other view is read from text5 with
    // "\r\n" turned into "\n", because the report output must contain no '\r'.
    QString shown = row.reportsRaster ? f.zeigstr->toPlainText()
                                      : QString::fromStdString(f.text5()).replace("\r\n", "\n");
    // One trailing newline is cut and one is always added back, so "a\nb" and "a\nb\n" both become
    // "a\nb\n".
    if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    return shown.toStdString() + "\n";
}

} // namespace

// dir and the three paths are filled once in initTestCase and shared by every slot. QTemporaryDir
// removes the folder when the test object is destroyed.
class ReportTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString dataFile, bytesFile, digitsFile;

  private slots:
    // This must succeed before any other slot runs, since all of them open the files made here.
    void initTestCase() {
        QVERIFY(dir.isValid());
        // A data file of the Arecibo message, saved as a user saves it.
        dataFile = dir.filePath(QStringLiteral("arecibo.stk"));
        {
            // The data file is written by a real window through its "Daten" item, with the queued
            // dialog answer as the target path. The inner block ends that window before the file's
            // existence is checked.
            Form1 f;
            const auto s = script(f);
            s.dialog->answers.push_back(dataFile);
            fixture::choose(f, QStringLiteral("Daten"));
        }
        QVERIFY(QFile::exists(dataFile));
        // 2000 bytes: 16000 symbols, so the start question is asked.
        bytesFile = dir.filePath(QStringLiteral("noise.bin"));
        // Seed 7 makes the file identical on every run. 2000 bytes × 8 bits gives 16000 symbols.
        writeAll(bytesFile, randomBytes(2000, 7));
        // A short 0/1 text that repeats.
        digitsFile = dir.filePath(QStringLiteral("short.txt"));
        writeAll(digitsFile, "0110 1110 0100 0111 1000 1\r\n");
    }

    // The report mode prints byte for byte what the window's box shows for the same file,
    // values and view.
    void sameAsWindow_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("chance");
        QTest::addColumn<int>("from"); // -1: not given
        // start is always filled in, but sameAsWindow passes it on only for views that take a
        // start.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end"); // -1: not given
        QTest::addColumn<QString>("pattern");
        // Each view gets five rows: the data file and the bytes file, each with and without
        // chance, plus the short text with chance. One row for a typed pattern follows the loop.
        for (const ViewRow& row : viewTable()) {
            // Exactly four characters of row.tag are taken as the tag.
            const QString tag = QString::fromLatin1(row.tag.data(), 4);
            for (bool chance : {false, true}) {
                const char* c = chance ? " chance" : "";
                QTest::addRow("%s data file%s", row.tag.data(), c)
                    << "data" << tag << chance << -1 << 0 << -1 << QString();
                // 1234 is the answer to the start question; 7 and 3000 go to the two scroll bars.
                QTest::addRow("%s import from 1234, start 7, end 3000%s", row.tag.data(), c)
                    << "bytes" << tag << chance << 1234 << 7 << 3000 << QString();
            }
            // 99999 is far beyond the short text. QScrollBar::setValue clamps to the bar's
            // maximum, so the report has to clamp --end the same way to match.
            QTest::addRow("%s short text, end clamped", row.tag.data())
                << "digits" << tag << true << -1 << 3 << 99999 << QString();
        }
        QTest::newRow("must typed pattern")
            << "data"
            << "must" << true << -1 << 0 << -1 << QStringLiteral("HL2H5L");
    }
    void sameAsWindow() {
        QFETCH(QString, which);
        QFETCH(QString, tag);
        QFETCH(bool, chance);
        QFETCH(int, from);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, pattern);
        // "which" selects one of the three files made in initTestCase; any value other than "data"
        // or "bytes" means the digits file.
        const QString file = which == QLatin1String("data")    ? dataFile
                             : which == QLatin1String("bytes") ? bytesFile
                                                               : digitsFile;
        const ViewRow& row = *viewRow(Tag(tag.toStdString()));
        std::vector<std::string> args{"--report=" + tag.toStdString()};
        if (chance) args.emplace_back("--chance");
        if (from >= 0) args.push_back("--from=" + std::to_string(from));
        // The same takesStart and takesEnd conditions decide both the arguments here and the
        // optionals given to fromWindow, so both sides always see the same values.
        if (row.takesStart) args.push_back("--start=" + std::to_string(start));
        if (end >= 0 && row.takesEnd) args.push_back("--end=" + std::to_string(end));
        if (!pattern.isEmpty()) args.push_back("--pattern=" + pattern.toStdString());
        args.push_back(file.toStdString());

        // The error text and the status are checked before the output, so a refused run shows its
        // message instead of a bare text difference.
        const Run r = inProcess(args);
        COMPARE_TEXT(r.err, std::string());
        QCOMPARE(r.status, 0);
        const std::string expected =
            fromWindow(file, tag.toStdString(), chance,
                       from >= 0 ? std::optional<long long>(from) : std::nullopt,
                       row.takesStart ? std::optional<int>(start) : std::nullopt,
                       end >= 0 && row.takesEnd ? std::optional<int>(end) : std::nullopt,
                       pattern.isEmpty() ? std::nullopt : std::optional(pattern.toStdString()));
        COMPARE_TEXT(r.out, expected);
        // The window's text uses "\r\n", but the report must end its lines with '\n' alone.
        QVERIFY(r.out.find('\r') == std::string::npos);
        // The raster and the picture show the cells themselves; they have nothing to compare.
        if (chance && row.tag != viewTag::raster && row.tag != viewTag::picture)
            QVERIFY(r.out.find("Zufallsvergleich") != std::string::npos);
    }

    // Several files, one missing in the middle: the others are reported under their headers,
    // the missing one is named on the error stream, and the status says that one failed.
    void severalFilesOneMissing() {
        // A path inside the temporary folder that is never created.
        const std::string missing = dir.filePath(QStringLiteral("gone.bin")).toStdString();
        // The missing file sits between two files that exist, so the run must go on to the third
        // file after the failure.
        const Run r = inProcess({"--report=lauf", "--end=4000", dataFile.toStdString(), missing,
                                 digitsFile.toStdString()});
        // Status 1 means at least one file failed. A wrong call gives 2, as the program slot
        // checks.
        QCOMPARE(r.status, 1);
        // Each reported file has a "==> name <==" header, then its report, then an empty line. The
        // missing file adds nothing to the standard output.
        const std::string first = "==> " + dataFile.toStdString() + " <==\n" +
                                  fromWindow(dataFile, "lauf", false, {}, {}, 4000, {}) + "\n";
        const std::string third = "==> " + digitsFile.toStdString() + " <==\n" +
                                  fromWindow(digitsFile, "lauf", false, {}, {}, 4000, {}) + "\n";
        COMPARE_TEXT(r.out, first + third);
        COMPARE_TEXT(r.err,
                     "Die Datei " + missing + " wurde nicht importiert.\nEs gibt sie nicht.\n");
    }

    // One JSON object a file and line, with the report's lines, the values, p and the width.
    void jsonLines() {
        // Two files, so two JSON lines are expected.
        const Run r = inProcess({"--report=brei", "--chance", "--json", dataFile.toStdString(),
                                 bytesFile.toStdString()});
        QCOMPARE(r.status, 0);
        // Splitting on '\n' gives three pieces: two objects and the empty piece after the final
        // newline.
        const QList<QByteArray> lines = QByteArray::fromStdString(r.out).split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.last().isEmpty());
        QJsonParseError error{};
        const QJsonObject a = QJsonDocument::fromJson(lines[0], &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(a.value(QStringLiteral("file")).toString(), dataFile);
        QCOMPARE(a.value(QStringLiteral("view")).toString(), QStringLiteral("brei"));
        // toInt(-1) makes a missing key fail instead of reading as 0.
        QCOMPARE(a.value(QStringLiteral("start")).toInt(-1), 0);
        // 23 is the width the report's first line also names.
        QCOMPARE(a.value(QStringLiteral("width")).toInt(), 23);
        const double p = a.value(QStringLiteral("p")).toDouble(-1);
        // The report line prints this p as "p < .0001".
        QVERIFY(p >= 0 && p < 0.0001);
        const QJsonArray report = a.value(QStringLiteral("report")).toArray();
        QCOMPARE(report.first().toString(), QStringLiteral("Die auffälligste Breite ist 23."));
        QCOMPARE(report.last().toString(), QStringLiteral("Zufallsvergleich: p < .0001"));
        const QJsonObject b = QJsonDocument::fromJson(lines[1]).object();
        // For random bytes the width key is present with the value null. A missing key gives
        // Undefined, and isNull would be false for it.
        QVERIFY(b.value(QStringLiteral("width")).isNull());
        const double pb = b.value(QStringLiteral("p")).toDouble(-1);
        // Random data gives no particular p, only a value between 0 and 1.
        QVERIFY(pb >= 0 && pb <= 1);

        // Without the comparison there is no p.
        const Run off = inProcess({"--report=auto", "--json", dataFile.toStdString()});
        // A single file gives a single line; the trailing newline is whitespace that the JSON
        // parser accepts.
        const QJsonObject c = QJsonDocument::fromJson(QByteArray::fromStdString(off.out)).object();
        QVERIFY(c.value(QStringLiteral("p")).isNull());
        QCOMPARE(c.value(QStringLiteral("end")).toInt(), 23);
        // The auto view has no width key at all, while brei writes the key with null.
        QVERIFY(!c.contains(QStringLiteral("width")));
    }

    // The map of a file reports one JSON line a region, each naming the file, and the text
    // names the regions by their bytes.
    void overviewRegions() {
        const QString name = dir.filePath(QStringLiteral("gemischt.bin"));
        QByteArray bytes;
        quint32 x = 12345;
        // A linear congruential step modulo 2^32 through unsigned wraparound. Only the top byte is
        // kept, because the low bits of such a generator repeat in short cycles. This gives 65536
        // bytes that look nearly uniform.
        for (int k = 0; k < 65536; ++k) {
            x = x * 1664525u + 1013904223u;
            bytes.append(static_cast<char>(x >> 24));
        }
        // A second half of 65536 zero bytes, so the file has one region with high entropy and one
        // with almost none.
        bytes.append(QByteArray(65536, '\0'));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();

        const Run json = inProcess({"--report=uebe", "--json", name.toStdString()});
        QCOMPARE(json.status, 0);
        QList<QByteArray> lines = QByteArray::fromStdString(json.out).split('\n');
        QVERIFY(lines.last().isEmpty());
        // The empty piece after the last newline is dropped, so every remaining line must parse.
        lines.removeLast();
        // At least two regions are expected: the random half and the zero half.
        QVERIFY2(lines.size() >= 2, json.out.c_str());
        QList<QJsonObject> regions;
        for (const QByteArray& line : lines) {
            QJsonParseError error{};
            regions << QJsonDocument::fromJson(line, &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(regions.last().value(QStringLiteral("file")).toString(), name);
            // All six keys appear in every region, including width when it is null.
            for (const char* key : {"start", "end", "share", "entropy", "width", "strength"})
                QVERIFY2(regions.last().contains(QLatin1String(key)), key);
        }
        QCOMPARE(regions.first().value(QStringLiteral("start")).toInt(-1), 0);
        QVERIFY(regions.first().value(QStringLiteral("entropy")).toDouble() > 7.5);
        // The zero bytes give an entropy near 0 and no width.
        QVERIFY(regions.last().value(QStringLiteral("entropy")).toDouble() < 0.5);
        QVERIFY(regions.last().value(QStringLiteral("width")).isNull());

        // The text form of the same map names its regions by byte offset ("Ab Byte").
        const Run text = inProcess({"--report=uebe", name.toStdString()});
        QCOMPARE(text.status, 0);
        QVERIFY2(text.out.find("Ab Byte") != std::string::npos, text.out.c_str());
    }

    // Only the parser is tested here, so the file "f" is never opened. Each row gives a piece of
    // text that the problem message must contain.
    void wrongOptions_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("problem");
        QTest::newRow("unknown view") << QStringList{"--report=lau", "f"} << "Unbekannte Ansicht";
        // "laufen" starts with the tag "lauf" but is refused: the whole value must be a tag.
        QTest::newRow("tag cut at four is no tag")
            << QStringList{"--report=laufen", "f"} << "Unbekannte Ansicht";
        QTest::newRow("no view") << QStringList{"--report=", "f"} << "fehlt";
        QTest::newRow("no file") << QStringList{"--report=lauf"} << "Keine Datei";
        QTest::newRow("unknown option")
            << QStringList{"--report=lauf", "--ende=4", "f"} << "Unbekannte Option";
        // Floating-point notation is not an integer.
        QTest::newRow("not a number")
            << QStringList{"--report=lauf", "--start=1e3", "f"} << "ganze Zahl";
        // --pattern is accepted only for the must view.
        QTest::newRow("pattern elsewhere")
            << QStringList{"--report=lauf", "--pattern=1", "f"} << "--pattern";
        QTest::newRow("two signs") << QStringList{"--report=lauf", "--start=--5", "f"}
                                   << "--start braucht eine ganze Zahl, nicht „--5“";
        QTest::newRow("a sign after 0x")
            << QStringList{"--report=lauf", "--from=0x-5", "f"} << "nicht „0x-5“";
        QTest::newRow("plus and minus")
            << QStringList{"--report=lauf", "--end=+-5", "f"} << "nicht „+-5“";
        // The digits equal LLONG_MIN's magnitude, but the doubled sign still makes this no
        // integer.
        QTest::newRow("the most negative, negated")
            << QStringList{"--report=lauf", "--from=--9223372036854775808", "f"} << "ganze Zahl";
        // 2^63 is one above LLONG_MAX. The same digits after a single minus are accepted in
        // valuesAndNames.
        QTest::newRow("beyond a long long")
            << QStringList{"--report=lauf", "--start=9223372036854775808", "f"} << "zu groß";
        // --from counts from the start of the file, so -1 is refused.
        QTest::newRow("a start before the file")
            << QStringList{"--report=lauf", "--from=-1", "f"} << "ab 0";
        // An option that needs a value, standing last, has nothing to take.
        QTest::newRow("a value missing")
            << QStringList{"--report=lauf", "f", "--end"} << "--end braucht einen Wert";
        QTest::newRow("a switch with a value")
            << QStringList{"--report=lauf", "--json=1", "f"} << "--json nimmt keinen Wert";
        QTest::newRow("a report's option without --report")
            << QStringList{"--start=3", "f"} << "--report=ANSICHT fehlt";
        QTest::newRow("pattern without H or L")
            << QStringList{"--report=must", "--pattern=xyz", "f"} << "kein H und kein L";
        // An empty pattern is refused with the same message as a pattern that has no H or L.
        QTest::newRow("empty pattern")
            << QStringList{"--report=must", "--pattern=", "f"} << "kein H und kein L";
        QTest::newRow("pattern too long")
            << QStringList{"--report=must", "--pattern=3999H5H", "f"} << "4000 Zeichen";
        // The escape byte in the option is quoted shell-style as $'\033', so the message carries
        // no raw escape sequence to the terminal.
        QTest::newRow("an option that steers the terminal")
            << QStringList{"--report=lauf", "--x\x1b]0;y", "f"}
            << "Unbekannte Option „'--x'$'\\033'']0;y'“";
    }
    void wrongOptions() {
        QFETCH(QStringList, args);
        QFETCH(QString, problem);
        std::vector<std::string> a;
        for (const QString& s : args) a.push_back(s.toStdString());
        // Parsing alone decides usage; no file is read and nothing is printed.
        const ReportRequest r = parseReportRequest(a);
        QCOMPARE(r.kind, ReportRequest::usage);
        QVERIFY2(QString::fromStdString(r.problem).contains(problem), r.problem.c_str());
    }

    // A value may follow its option as the next argument; numbers take every long long;
    // after "--", "-" is a file of that name.
    void valuesAndNames() {
        // Each value comes as the next argument. "-9223372036854775808" is taken as the value of
        // --start, not as an option, because it follows --start.
        const ReportRequest r = parseReportRequest(
            {"--report", "must", "--pattern", "HL", "--start", "-9223372036854775808", "--end",
             "0x10", "--from", "+5", "a", "-", "--", "-", "--end"});
        QCOMPARE(r.kind, ReportRequest::report);
        COMPARE_TEXT(r.options.view, std::string("must"));
        QCOMPARE(r.options.pattern, std::optional<std::string>("HL"));
        QCOMPARE(r.options.start, std::optional<long long>(LLONG_MIN));
        // "0x10" is read as hexadecimal: 16.
        QCOMPARE(r.options.end, std::optional<long long>(16));
        // The leading plus sign is accepted: "+5" gives 5.
        QCOMPARE(r.options.from, std::optional<long long>(5));
        // After "--", both "-" and "--end" are plain file names.
        QCOMPARE(r.options.files, (std::vector<std::string>{"a", "-", "-", "--end"}));
        // Only index 1, the "-" before "--", means the standard input. The "-" at index 2 came
        // after "--" and names a file.
        QVERIFY(!r.options.standardInput(0));
        QVERIFY(r.options.standardInput(1));
        QVERIFY(!r.options.standardInput(2));

        // The same spaced form, run for real, must match the window.
        const Run spaced = inProcess({"--report", "lauf", "--end", "4000", dataFile.toStdString()});
        QCOMPARE(spaced.status, 0);
        COMPARE_TEXT(spaced.out, fromWindow(dataFile, "lauf", false, {}, {}, 4000, {}));
    }

    // The help names every option there is.
    void helpNamesEveryOption() {
        // Each option must appear followed by "=" if it takes a value and by a space otherwise.
        const std::string help = reportHelp();
        for (const ReportOption& o : reportOptionList())
            QVERIFY2(help.find(std::string(o.name) + (o.takesValue ? "=" : " ")) !=
                         std::string::npos,
                     o.name.data());
    }

    // A name with escape sequences or a line break neither steers the terminal nor forges a
    // header: it is quoted as a shell reads it, in the header and in messages.
    void namesForTheTerminal() {
        // The first name carries an escape sequence; the second carries line breaks meant to look
        // like a second header.
        const QString odd = dir.filePath(QStringLiteral("odd\x1b]0;x.txt"));
        const QString forged = dir.filePath(QStringLiteral("f\n==> x <==\nLauf.txt"));
        writeAll(odd, "0110 1110 0100 0111 1000 1\r\n");
        writeAll(forged, "0110 1110 0100 0111 1000 1\r\n");
        const std::string gone = dir.filePath(QStringLiteral("gone\x1b[2J")).toStdString();
        const std::string path = dir.path().toStdString();
        // Two files exist and one does not, so the status is 1.
        const Run r = inProcess({"--report=temp", odd.toStdString(), forged.toStdString(), gone});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.find('\x1b') == std::string::npos);
        QVERIFY(r.err.find('\x1b') == std::string::npos);
        // The first header opens the output, with the escape byte written as $'\033' inside shell
        // quotes.
        QVERIFY(r.out.find("==> '" + path + "/odd'$'\\033'']0;x.txt' <==\n") == 0);
        // The newlines are written as $'\n', so the forged name stays on its header's line.
        QVERIFY(r.out.find("\n==> '" + path + "/f'$'\\n''==> x <=='$'\\n''Lauf.txt' <==\n") !=
                std::string::npos);
        // Exactly two lines start with "==> ". The "==> x <==" inside the forged name never begins
        // a line.
        int headers = 0;
        for (const QByteArray& line : QByteArray::fromStdString(r.out).split('\n'))
            headers += line.startsWith("==> ");
        QCOMPARE(headers, 2);
        COMPARE_TEXT(r.err,
                     "Die Datei '" + path +
                         "/gone'$'\\033''[2J' wurde nicht importiert.\nEs gibt sie nicht.\n");
    }

    // Two names that differ only in bytes that are not UTF-8 stay apart in JSON.
    void jsonKeepsTheNamesBytes() {
        // encodeName gives the folder's path in the local 8-bit encoding, so raw bytes can be
        // appended to it.
        const QByteArray path = QFile::encodeName(dir.path());
        // The literal is split after \xDF because "e" is a hex digit: "\xDFe" would form one
        // escape. The two names differ in one byte, and neither is valid UTF-8.
        const QByteArray a = path + "/gr\xF6\xDF"
                                    "e.txt";
        const QByteArray b = path + "/gr\xF6\xDE"
                                    "e.txt";
        for (const QByteArray& name : {a, b}) {
            // fopen takes the raw bytes, so the names are created exactly as written, with no
            // conversion through QString.
            std::FILE* f = std::fopen(name.constData(), "wb");
            QVERIFY(f);
            std::fputs("0110 1110 0100 0111 1000 1", f);
            std::fclose(f);
        }
        const Run r = inProcess({"--report=lauf", "--json", a.toStdString(), b.toStdString(),
                                 digitsFile.toStdString()});
        // The files are removed before the checks, so a failed comparison leaves nothing behind.
        std::remove(a.constData());
        std::remove(b.constData());
        QCOMPARE(r.status, 0);
        const QList<QByteArray> lines = QByteArray::fromStdString(r.out).split('\n');
        // Four pieces: three objects and the empty piece after the last newline.
        QCOMPARE(lines.size(), 4);
        const QJsonObject ja = QJsonDocument::fromJson(lines[0]).object();
        const QJsonObject jb = QJsonDocument::fromJson(lines[1]).object();
        const QJsonObject jc = QJsonDocument::fromJson(lines[2]).object();
        // In "file" each invalid byte becomes U+FFFD, so both names read the same there. Only
        // file_base64 keeps them apart.
        QCOMPARE(ja.value(QStringLiteral("file")).toString(),
                 QString::fromUtf8(path) + QStringLiteral("/gr\uFFFD\uFFFDe.txt"));
        QCOMPARE(
            QByteArray::fromBase64(ja.value(QStringLiteral("file_base64")).toString().toLatin1()),
            a);
        QCOMPARE(
            QByteArray::fromBase64(jb.value(QStringLiteral("file_base64")).toString().toLatin1()),
            b);
        QCOMPARE(jc.value(QStringLiteral("file")).toString(), digitsFile);
        // A name that is valid UTF-8 gets no file_base64.
        QVERIFY(!jc.contains(QStringLiteral("file_base64")));
    }

    // A pattern with nothing to search is a wrong option, told once however many files.
    void patternRefusedOnce() {
        // ::program runs the separate binary, not this slot of the same name. Two files, yet the
        // refusal comes once, with status 2 and the usage text.
        const Run r = ::program({"--report=must", "--pattern=xyz", dataFile, dataFile});
        QCOMPARE(r.status, 2);
        COMPARE_TEXT(r.out, std::string());
        const QString err = QString::fromStdString(r.err);
        QCOMPARE(err.count(QStringLiteral("kein H und kein L")), 1);
        QVERIFY(err.contains(QStringLiteral("Aufruf:")));
    }

    // What the window takes stays the window's: a file, "--" and a name like an option.
    void windowArguments_data() {
        // None of these rows asks for a report: with no arguments, with a file, and with --report
        // after "--", the arguments are left to the window.
        QTest::addColumn<QStringList>("args");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("a file") << QStringList{"a.stk"};
        QTest::newRow("report after --") << QStringList{"--", "--report=lauf"};
    }
    void windowArguments() {
        QFETCH(QStringList, args);
        std::vector<std::string> a;
        for (const QString& s : args) a.push_back(s.toStdString());
        QCOMPARE(parseReportRequest(a).kind, ReportRequest::window);
    }

    // The real program: no display in its environment, reports from a file and from the
    // standard input, a name after "--" that looks like an option, help, version, usage.
    void program() {
        const Run one = ::program({"--report=lauf", "--end=4000", "--chance", dataFile});
        COMPARE_TEXT(one.err, std::string());
        QCOMPARE(one.status, 0);
        const std::string expected = fromWindow(dataFile, "lauf", true, {}, {}, 4000, {});
        COMPARE_TEXT(one.out, expected);

        QFile bytes(bytesFile);
        QVERIFY(bytes.open(QIODevice::ReadOnly));
        // The bytes come through the standard input. "0x100" is 256, which the window gets as its
        // start answer.
        const Run piped = ::program({"--report=auto", "--from=0x100", "-"}, bytes.readAll());
        QCOMPARE(piped.status, 0);
        COMPARE_TEXT(piped.out, fromWindow(bytesFile, "auto", false, 256, {}, {}, {}));

        const QString dashed = dir.filePath(QStringLiteral("-reverse"));
        QVERIFY(QFile::copy(digitsFile, dashed));
        // The working folder is changed so that the relative name "-reverse" resolves. After "--"
        // it is a file, not an option.
        QDir::setCurrent(dir.path());
        const Run named = ::program({"--report=temp", "--", QStringLiteral("-reverse")});
        QCOMPARE(named.status, 0);
        COMPARE_TEXT(named.out, fromWindow(dashed, "temp", false, {}, {}, {}, {}));

        // Settings the window remembered (here: lowest bit first) do not reach a report.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("config/Strukton")));
        // A settings file that checks "lowest bit first" for the window, in a config folder passed
        // to the program.
        writeAll(dir.filePath(QStringLiteral("config/Strukton/Strukton.conf")),
                 "[Import]\nNiedrigstesBitZuerst=true\n");
        const Run remembered =
            ::program({"--report=auto", bytesFile}, {}, dir.filePath(QStringLiteral("config")));
        // The expected text comes from a window without that setting, so the report must ignore
        // the remembered value.
        COMPARE_TEXT(remembered.out, fromWindow(bytesFile, "auto", false, 0, {}, {}, {}));

        const Run help = ::program({"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.find("--report=ANSICHT") != std::string::npos);
        const Run version = ::program({"--version"});
        QCOMPARE(version.status, 0);
        COMPARE_TEXT(version.out, std::string("strukton " STRUKTON_VERSION "\n"));
        const Run wrong = ::program({"--report=nope", dataFile});
        // Status 2 with empty output marks a wrong call, with usage ("Aufruf:") on the error
        // stream.
        QCOMPARE(wrong.status, 2);
        COMPARE_TEXT(wrong.out, std::string());
        QVERIFY(wrong.err.find("Aufruf:") != std::string::npos);
        const Run failed = ::program({"--report=lauf", dir.filePath(QStringLiteral("none"))});
        // A file that cannot be imported gives status 1.
        QCOMPARE(failed.status, 1);
        QVERIFY(failed.err.find("wurde nicht importiert") != std::string::npos);
    }

    // Reports run documents, not windows: with a platform named that does not exist the
    // program still reports, and while it waits for its standard input (after start-up, where
    // an application with a screen would have loaded its platform) no platform plugin is in it.
    void noPlatformPlugin() {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // No display, and a platform name that cannot be loaded: a program that needed a screen
        // could not start like this.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("keine-solche-plattform"));
        p.setProcessEnvironment(env);
        // "-" makes the program wait on its standard input, which gives time to look at the
        // running process.
        p.start(qEnvironmentVariable("STRUKTON_BIN"), {"--report=temp", "-"});
        QVERIFY(p.waitForStarted());
        // A failed check leaves no program behind waiting for its input.
        const auto stop = qScopeGuard([&p] {
            if (p.state() != QProcess::NotRunning) {
                p.kill();
                p.waitForFinished();
            }
        });
        const QString proc = QStringLiteral("/proc/%1/").arg(p.processId());
        // Until it blocks reading (system call 0 on Linux), or a while where that is not shown.
        QElapsedTimer waited;
        waited.start();
        // Polls every 20 ms for up to 10 s, until /proc/PID/syscall starts with "0 " (the read
        // call). If that file cannot be opened, the loop gives up after 1 s.
        while (waited.elapsed() < 10000) {
            QFile call(proc + QStringLiteral("syscall"));
            if (!call.open(QIODevice::ReadOnly)) {
                if (waited.elapsed() > 1000) break;
            } else if (call.readAll().startsWith("0 ")) {
                break;
            }
            QThread::msleep(20);
        }
        QFile maps(proc + QStringLiteral("maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        // Qt6Core in the mapped files shows that the right process was read after Qt was loaded,
        // so the absence of "/platforms/" means something.
        QVERIFY(mapped.contains("Qt6Core"));
        QVERIFY2(!mapped.contains("/platforms/"), "a platform plugin is loaded");
        QFile digits(digitsFile);
        QVERIFY(digits.open(QIODevice::ReadOnly));
        p.write(digits.readAll());
        // Closing the write channel gives the program end of input, after which it reports and
        // exits.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        COMPARE_TEXT(p.readAllStandardError().toStdString(), std::string());
        COMPARE_TEXT(p.readAllStandardOutput().toStdString(),
                     fromWindow(digitsFile, "temp", false, {}, {}, {}, {}));
    }

    // --lsb-first reads each byte as the window does with "Niedrigstes Bit zuerst".
    void lowestBitFirst() {
        Form1 f;
        const auto s = script(f);
        // The checkbox is set before the import, so the window reads each byte lowest bit first.
        f.menu.Niedrigstes_Bit->setChecked(true);
        s.dialog->answers.push_back(bytesFile);
        // The bytes file has 16000 symbols, so the start question is asked; 0 answers it.
        s.start->answers.push_back(0);
        fixture::choose(f, QStringLiteral("Importieren"));
        fixture::choose(f, QStringLiteral("Lauflänge"));
        // The text is taken as text5 gives it, with one newline added and no trailing newline cut.
        const std::string window =
            QString::fromStdString(f.text5()).replace("\r\n", "\n").toStdString() + "\n";
        const Run r = inProcess({"--report=lauf", "--lsb-first", bytesFile.toStdString()});
        COMPARE_TEXT(r.out, window);
        const Run plain = inProcess({"--report=lauf", bytesFile.toStdString()});
        // The plain run must differ, so --lsb-first does change how the bytes are read.
        QVERIFY(plain.out != r.out);
    }

    // A start behind the file's last possible one is refused for that file.
    void fromBeyondTheFile() {
        const Run r = inProcess({"--report=lauf", "--from=999999", bytesFile.toStdString()});
        QCOMPARE(r.status, 1);
        COMPARE_TEXT(r.out, std::string());
        QVERIFY(r.err.find("--from=999999") != std::string::npos);
        // The error names 11999, that is 16000 − 4001, the value the test expects as this file's
        // last possible start.
        QVERIFY(r.err.find(std::to_string(16000 - 4001)) != std::string::npos);
    }
};

// QTEST_MAIN makes the application object the Form1 windows in the slots need.
QTEST_MAIN(ReportTest)
#include "report_test.moc"
