#include "core/say.h"
#include "document/viewregistry.h"
#include "files/datafile.h"
#include "support/german.h"
#include "support/reportrun.h"
#include "support/sequences.h"
#include "support/xbm.h"
#include "window/language.h"
#include "window/reportmode.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

// The report mode in English: the reports of every view, its messages and its help, with the
// German program left as it was.

namespace {

void writeFile(const QString& name, const std::string& bytes) {
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// A data file as `Laden` reads it: the sequence, a date and the source's tag.
std::string dataFile(const Cells& cells, std::string_view source) {
    return sequenceLine(cells) + "\r\n01.01.26\r\nAuswahl = " + std::string(source) + "\r\n";
}

// The bits of a typed text, eight a character, repeated over the sequence: a short block
// that repeats, as typed input gives.
Cells typedLike(std::string_view text) {
    Cells c{};
    for (std::size_t k = 0; k < c.size(); ++k) {
        const auto ch = static_cast<unsigned char>(text[(k / 8) % text.size()]);
        c[k] = (ch >> (7 - k % 8)) & 1 ? codeOne : codeZero;
    }
    return c;
}

// The numbers of a text in the order they stand.
QStringList numbers(const std::string& text) {
    QStringList found;
    const QRegularExpression number(QStringLiteral("-?[0-9]*\\.?[0-9]+"));
    for (const auto& m : number.globalMatch(QString::fromStdString(text))) found << m.captured();
    return found;
}

QString listed(const std::vector<std::string>& words) {
    QStringList l;
    for (const std::string& w : words) l << QString::fromStdString(w);
    return l.join(QLatin1Char(' '));
}

// The German words of a text that names the views by their tags, the tags aside.
QString germanBesideTags(const std::string& text) {
    std::vector<std::string> left = germanLeft(text);
    std::erase_if(left, [](const std::string& w) {
        const auto views = viewRegistrations();
        return std::any_of(views.begin(), views.end(),
                           [&](const ViewRegistration& v) { return v.tag == w; });
    });
    return listed(left);
}

} // namespace

class ReportEnglishTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::map<std::string, QString> files;

  private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        files["arecibo"] = dir.filePath(QStringLiteral("arecibo.stk"));
        writeFile(files["arecibo"], dataFile(fixture::message(), sourceTag::arecibo));
        files["typed"] = dir.filePath(QStringLiteral("typed.stk"));
        writeFile(files["typed"],
                  dataFile(typedLike("Strukton sucht Struktur. "), sourceTag::typed));
        // A picture as a file of its own, its rows of bits one after another (PBM).
        const XbmPicture knot =
            readXbm(QFINDTESTDATA("../support/pictures/escherknot.xbm").toStdString());
        QVERIFY(knot.width > 0);
        std::string pbm =
            "P4\n" + std::to_string(knot.width) + " " + std::to_string(knot.height) + "\n";
        for (const std::uint8_t b : knot.bytes) {
            std::uint8_t reversed = 0; // XBM keeps the leftmost pixel in the lowest bit, PBM
            for (int i = 0; i < 8; ++i) reversed |= ((b >> i) & 1) << (7 - i); // in the highest
            pbm += static_cast<char>(reversed);
        }
        files["picture"] = dir.filePath(QStringLiteral("escherknot.pbm"));
        writeFile(files["picture"], pbm);
    }
    void cleanup() { useLanguage(Language::deutsch); }

    // The run lengths from the program itself: English, every number where the German
    // report has it, and the German report unchanged without --lang.
    void runLengthsFromTheProgram() {
        const QStringList args{QStringLiteral("--report=lauf"), QStringLiteral("--end=4000"),
                               QStringLiteral("--chance"), files["arecibo"]};
        const Run english = program(QStringList{QStringLiteral("--lang=en")} + args);
        QCOMPARE(english.status, 0);
        QCOMPARE(QString::fromStdString(english.err), QString());
        QVERIFY2(english.out.find("The most frequent run length is") != std::string::npos,
                 english.out.c_str());
        QVERIFY(english.out.find("Comparison with chance: p") != std::string::npos);
        QCOMPARE(listed(germanLeft(english.out)), QString());

        const Run german = program(args);
        QCOMPARE(german.status, 0);
        QVERIFY(german.out.find("Die häufigste Lauflänge ist") != std::string::npos);
        QVERIFY(german.out.find("Zufallsvergleich: p") != std::string::npos);
        QCOMPARE(numbers(english.out), numbers(german.out));
        QCOMPARE(program(QStringList{QStringLiteral("--lang=de")} + args).out, german.out);
        // Also with the language as a separate value, after the other options.
        QCOMPARE(program(args + QStringList{QStringLiteral("--lang"), QStringLiteral("en")}).out,
                 english.out);
    }

    // Every view, with and without the comparison with chance, over a loaded message, a typed
    // text and an imported picture: no German left but tags and file names.
    void everyViewInEnglish_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("chance");
        for (const ViewRegistration& v : viewRegistrations())
            for (const char* file : {"arecibo", "typed", "picture"})
                for (const bool chance : {false, true})
                    QTest::addRow("%s %s%s", v.tag.data(), file, chance ? " chance" : "")
                        << QString::fromLatin1(v.tag.data(), qsizetype(v.tag.size()))
                        << QString::fromLatin1(file) << chance;
    }
    void everyViewInEnglish() {
        QFETCH(QString, tag);
        QFETCH(QString, file);
        QFETCH(bool, chance);
        std::vector<std::string> args{"--report=" + tag.toStdString()};
        if (chance) args.emplace_back("--chance");
        args.push_back(files[file.toStdString()].toStdString());
        const Run german = inProcess(args);
        QCOMPARE(german.status, 0);
        useLanguage(Language::english);
        const Run english = inProcess(args);
        QCOMPARE(english.status, 0);
        QCOMPARE(QString::fromStdString(english.err), QString());
        QVERIFY(!english.out.empty());
        QCOMPARE(listed(germanLeft(english.out)), QString());
        // As many lines as in German: a translation says the same, not less.
        QCOMPARE(std::count(english.out.begin(), english.out.end(), '\n'),
                 std::count(german.out.begin(), german.out.end(), '\n'));
    }

    // The command line's refusals and the help in English; a language that is neither is
    // refused like any wrong value, naming the two there are.
    void messagesAndHelp() {
        const Run help = program({QStringLiteral("--lang=en"), QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.find("Usage: strukton --report=VIEW") != std::string::npos);
        for (const ViewRegistration& v : viewRegistrations()) {
            // The list of views from the registrations, in English.
            const std::string line = "  " + std::string(v.tag) + "  ";
            QVERIFY2(help.out.find(line) != std::string::npos, line.c_str());
        }
        QVERIFY(help.out.find("--lang=") != std::string::npos);
        QCOMPARE(germanBesideTags(help.out), QString());
        QCOMPARE(program({QStringLiteral("--help")}).out, reportHelp());

        const Run french = program(
            {QStringLiteral("--lang=fr"), QStringLiteral("--report=lauf"), files["arecibo"]});
        QCOMPARE(french.status, 2);
        QCOMPARE(french.out, std::string());
        QVERIFY2(french.err.find("--lang nimmt de oder en, nicht „fr“.") != std::string::npos,
                 french.err.c_str());
        // Also when it would start the window: it is refused before.
        const Run window = program({QStringLiteral("--lang=fr")});
        QCOMPARE(window.status, 2);
        QVERIFY(window.err.find("--lang") != std::string::npos);
        // What the window's program says before it has a window: an option it does not know,
        // and no display.
        for (const QStringList& args :
             {QStringList{QStringLiteral("--lang=en"), QStringLiteral("--bogus")},
              QStringList{QStringLiteral("--lang=en")}}) {
            const Run early = program(args);
            QCOMPARE(early.status, 2);
            QVERIFY2(early.err.find(args.size() == 2
                                        ? "Unknown option “--bogus”."
                                        : "the window needs a display") != std::string::npos,
                     early.err.c_str());
            QCOMPARE(germanBesideTags(early.err), QString());
        }

        const Run view = program(
            {QStringLiteral("--lang=en"), QStringLiteral("--report=nope"), files["arecibo"]});
        QCOMPARE(view.status, 2);
        QVERIFY(view.err.find("Unknown view “nope”.") != std::string::npos);
        QCOMPARE(germanBesideTags(view.err), QString());

        const QString missing = dir.filePath(QStringLiteral("gone.bin"));
        const Run gone =
            program({QStringLiteral("--lang=en"), QStringLiteral("--report=lauf"), missing});
        QCOMPARE(gone.status, 1);
        QVERIFY2(gone.err.find("The file " + missing.toStdString() + " was not imported.") !=
                     std::string::npos,
                 gone.err.c_str());
        // The name aside (its folder's name is drawn at random).
        std::string said = gone.err;
        said.erase(said.find(missing.toStdString()), std::string::size_type(missing.size()));
        QCOMPARE(listed(germanLeft(said)), QString());
    }

    // --lang belongs to the window as well: alone it leaves the arguments to the window,
    // which gets them unchanged; with a report it is no file and no wrong option.
    void languageOnTheCommandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("window") << QStringList{"--lang=en"} << int(ReportRequest::window) << "en"
                                << QStringList{};
        QTest::newRow("window with a file") << QStringList{"--lang", "de", "a.bin"}
                                            << int(ReportRequest::window) << "de" << QStringList{};
        QTest::newRow("report, value apart")
            << QStringList{"--report=lauf", "--lang", "en", "a.bin"} << int(ReportRequest::report)
            << "en" << QStringList{"a.bin"};
        QTest::newRow("after --, a file")
            << QStringList{"--report=lauf", "--", "--lang=en"} << int(ReportRequest::report) << ""
            << QStringList{"--lang=en"};
        QTest::newRow("no value") << QStringList{"--report=lauf", "a.bin", "--lang"}
                                  << int(ReportRequest::usage) << "" << QStringList{};
        QTest::newRow("empty value")
            << QStringList{"--lang=", "a.bin"} << int(ReportRequest::usage) << "" << QStringList{};
        QTest::newRow("no language") << QStringList{"--lang=EN", "--report=lauf", "a.bin"}
                                     << int(ReportRequest::usage) << "" << QStringList{};
    }
    void languageOnTheCommandLine() {
        QFETCH(QStringList, args);
        QFETCH(int, kind);
        QFETCH(QString, language);
        QFETCH(QStringList, files);
        std::vector<std::string> a;
        for (const QString& s : args) a.push_back(s.toStdString());
        const ReportRequest r = parseReportRequest(a);
        QCOMPARE(int(r.kind), kind);
        QCOMPARE(QString::fromStdString(r.language), language);
        QStringList got;
        for (const std::string& f : r.options.files) got << QString::fromStdString(f);
        QCOMPARE(got, files);
        if (kind == ReportRequest::usage) QVERIFY(r.problem.find("--lang") != std::string::npos);
    }

    // The views' names and help as the window shows them: English for each, and the items of
    // one menu with access keys of their own.
    void registrationsInEnglish() {
        useLanguage(Language::english);
        std::map<ViewRegistration::Menu, std::set<QChar>> keys;
        for (const ViewRegistration& v : viewRegistrations()) {
            for (const char* text : {v.caption, v.summary, v.helpHeading, v.helpText}) {
                const std::string english = say::tx("Ansicht", text);
                QCOMPARE(listed(germanLeft(english)), QString());
            }
            const QString caption = QString::fromStdString(say::tx("Ansicht", v.caption));
            const qsizetype amp = caption.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < caption.size(), qPrintable(caption));
            QVERIFY2(keys[v.menu].insert(caption[amp + 1].toLower()).second, qPrintable(caption));
        }
    }
};

QTEST_GUILESS_MAIN(ReportEnglishTest)
#include "reportenglish_test.moc"
