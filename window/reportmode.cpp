/*
 * Runs the command-line report mode. reportModeMain reads the arguments against the registered
 * views and returns nothing when the window should open. Otherwise it prints help, version or
 * usage, or it runs the reports. A core application is made only when a language switch or the
 * reports need it, and the arguments are read again after a language switch. runReports passes
 * each file through printReports to reportOne, which builds a fresh Document per file, opens the
 * file as the window would, applies the pattern or view and the slider values, and returns the
 * view's lines and values. A failed write to standard output turns any status into 1.
 */
#include "window/reportmode.h"

#include "core/cp1252.h"
#include "core/say.h"
#include "core/tag.h"
#include "document/document.h"
#include "document/viewlists.h"
#include "document/viewregistry.h"
#include "window/dialogs.h"
#include "window/fileio.h"
#include "window/language.h"
#include "window/opening.h"
#include "window/textcodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <climits>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {

// Marked for translation only, and translated at each use through say::tx; reportUsage and
// reportHelp both start with it.
constexpr const char* usageLine =
    SAY_NOOP("Bericht", "Aufruf: strukton --report=ANSICHT [OPTIONEN] DATEI...\n");

// The answer a person would give to the start question: the start asked for on the command
// line.
class ReportStart : public StartQuestion {
  public:
    explicit ReportStart(std::optional<long long> from) : from_(from) {}
    // With no --from the wanted start is 0. One outside 0..last is refused and last is kept. For
    // example, last 500 and --from=600 give nullopt with outOfRange 500, which reportOne turns
    // into its own message.
    std::optional<long long> askStart(const QString&, long long, bool, long long last) override {
        const long long wanted = from_.value_or(0);
        if (wanted < 0 || wanted > last) {
            outOfRange = last;
            return std::nullopt;
        }
        return wanted;
    }
    // Set only when askStart refuses; reportModeMain's reportOne tests it before the opening's
    // result, so this message replaces the opening's refusal.
    std::optional<long long> outOfRange; // the last start, when --from lay beyond it

  private:
    std::optional<long long> from_;
};

// Keeps large option values from wrapping when narrowed to int, e.g. --start=5000000000 becomes
// INT_MAX rather than a negative number.
int clampedToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// The report as the box shows it: a newline after every line.
std::vector<std::string> reportLines(const ViewResult* result, const ViewRegistration& view) {
    // A view with no result reports an empty text; raster views are converted by toRasterMarks,
    // all others by toBoxText.
    const std::string text = result ? result->text : std::string();
    QString shown = view.reportsRaster ? toRasterMarks(text) : toBoxText(text);
    // One trailing newline is dropped so the split yields no empty last line: "a\nb\n" gives "a"
    // and "b". An empty text still gives one empty line.
    if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    std::vector<std::string> lines;
    for (const QString& line : shown.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
    return lines;
}

// One file through a document, as the window takes it: opened as from the command line, the
// view chosen, the values set as on the scroll bars. Nothing, with the messages given, when
// the file is refused.
std::optional<FileReport> reportOne(const ReportOptions& o, const ViewRegistration& view,
                                    const QString& name, QStringList& messages) {
    // A new document for each file, so no value set for one file carries into the next.
    Document doc;
    doc.zufallsvergleich = o.chance;
    ReportStart asked(o.from);
    // The bit order of an import is the option's, never one the window remembered.
    Opening opening = isDataFileName(name) ? loadDataFile(name)
                                           : importAnyFile(name, asked,
                                                           o.lsbFirst ? BitOrder::lowestFirst
                                                                      : BitOrder::highestFirst);
    // Checked before the opening's result, so a refused --from gives this message and not the
    // opening's refusal.
    if (asked.outOfRange) {
        messages << QCoreApplication::translate("Bericht",
                                                "Die Datei %1 wurde nicht importiert.\n"
                                                "--from=%2 liegt hinter dem letzten möglichen "
                                                "Anfang %3.")
                        .arg(QDir::toNativeSeparators(name))
                        .arg(*o.from)
                        .arg(*asked.outOfRange);
        return std::nullopt;
    }
    if (!opening.opened) {
        messages << opening.refusal;
        return std::nullopt;
    }
    // Only an imported file has a source, and only then is a reader for the file passed on; a
    // loaded data file gets an empty FileReader.
    const bool imported = opening.opened->source.has_value();
    doc.load(opening.opened->cells, opening.opened->auswahl, std::move(opening.opened->source),
             imported ? fileReader(name) : FileReader{});

    // A pattern takes the place of choosing the view. Going through toBoxText and then fromBoxText
    // gives its line breaks the form the box gives them, before the text is converted to CP1252.
    if (o.pattern) {
        // As typed into the report box: its line breaks become the program's.
        if (!doc.typePattern(utf8ToCp1252(fromBoxText(toBoxText(*o.pattern))))) {
            messages << QString::fromStdString(Document::patternTooLong());
            return std::nullopt;
        }
    } else {
        doc.choose(Tag(view.tag));
    }
    // Start and end apply only to views that take them, while word length and overlap are set
    // whatever the view.
    if (view.takesStart && o.start) doc.setStart(clampedToInt(*o.start));
    if (view.takesEnd && o.end) doc.setEnd(clampedToInt(*o.end));
    if (o.word) doc.setWordLength(clampedToInt(*o.word));
    if (o.overlapping) doc.setOverlapping(true);

    // The result is taken after every value is set, so it reflects them all; it may be null, which
    // each use below allows for.
    const ViewResult* result = doc.result(Tag(view.tag));
    FileReport r;
    r.lines = reportLines(result, view);
    r.start = doc.start;
    r.end = doc.breite;
    // p is kept only when --chance asked for the random comparison and there is a result;
    // otherwise the JSON line shows null.
    if (o.chance && result) r.p = result->p;
    if (result) r.records = result->records;
    // Only the widths view reports a width, the first of its suggestions, and only when there is
    // one.
    if (view.tag == viewTag::widths && !doc.widthScan.suggestions.empty())
        r.width = doc.widthScan.suggestions.front().width;
    return r;
}

} // namespace

// The view tags are taken in registration order; parseCommandLine decides between the window, a
// report, help, version and usage.
ReportRequest parseReportRequest(const std::vector<std::string>& args) {
    std::vector<std::string_view> views;
    for (const ViewRegistration& v : viewRegistrations()) views.push_back(v.tag);
    return parseCommandLine(args, views);
}

// Lists every registered view tag, each after a blank, below the problem and the usage line.
std::string reportUsage(const std::string& problem) {
    std::string views;
    for (const ViewRegistration& v : viewRegistrations()) views += " " + std::string(v.tag);
    return "strukton: " + problem + "\n" + say::tx("Bericht", usageLine) +
           say::fill(say::tx("Bericht", "       strukton [DATEI]\nAnsichten:%1\nMehr mit: "
                                        "strukton --help\n"),
                     {views});
}

// The version is joined to the text at compile time as adjacent string literals.
std::string reportVersion() {
    return "strukton " STRUKTON_VERSION "\n";
}

// The view list between the two blocks comes from helpViewList, so the views named in the help
// follow the registry.
std::string reportHelp() {
    std::string text = say::tx("Bericht", usageLine);
    text += say::tx(
        "Bericht",
        "       strukton [DATEI]\n"
        "       strukton --help | --version\n"
        "\n"
        "Ohne --report öffnet Strukton das Fenster, mit einer Datei gleich geladen.\n"
        "Mit --report druckt es für jede Datei den Bericht einer Ansicht, so wie ihn das\n"
        "Fenster zeigen würde, ohne Fenster und ohne Bildschirm. Eine Datei *.stk wird wie\n"
        "mit „Laden“ gelesen, jede andere wie mit „Importieren ...“; „-“ liest die\n"
        "Standardeingabe (höchstens 64 MiB).\n"
        "\n"
        "Ansichten (ANSICHT):\n");
    text.append(helpViewList());
    text += say::tx(
        "Bericht",
        "\n"
        "Optionen:\n"
        "  --report=ANSICHT  welche Ansicht           strukton --report=lauf a.bin\n"
        "  --start=N         „Start =“                strukton --report=lauf --start=100 a.bin\n"
        "  --end=N           „Breite =“, „Ende =“ oder „Weite =“\n"
        "                                            strukton --report=auto --end=4000 a.bin\n"
        "  --pattern=MUSTER  das Muster wie in „Eingabe Muster“ (H, L, Zahlen)\n"
        "                                            strukton --report=must --pattern=HL7LH a.bin\n"
        "  --chance          mit Zufallsvergleich     strukton --report=temp --chance a.bin\n"
        "  --from=N          ab welchem Zeichen einer längeren Datei (auch 0x...)\n"
        "                                            strukton --report=brei --from=8000 a.bin\n"
        "  --word=N          „Wortlänge =“ der Worthäufigkeit, 1 bis 8\n"
        "                                            strukton --report=wort --word=8 a.bin\n"
        "  --overlap         Wörter überlappend (an jeder Zelle beginnt eines)\n"
        "  --lsb-first       jedes Byte mit dem niedrigsten Bit zuerst (wie im Fenster)\n"
        "                                            strukton --report=lauf --lsb-first a.bin\n"
        "  --json            eine JSON-Zeile je Datei strukton --report=brei --json *.pbm\n"
        "                    (bei uebe eine je Bereich: file, start, end, share, entropy,\n"
        "                    width, strength)\n"
        "  --                was folgt, ist immer eine Datei, auch „-“\n"
        "  --help            diese Hilfe\n"
        "  --version         die Version\n"
        "\n"
        "Jeder Wert kann auch getrennt folgen: --report lauf, --start 100.\n"
        "Werte außerhalb des Bereichs eines Schiebers werden wie dort auf den Bereich\n"
        "gesetzt. Bei mehreren Dateien steht vor jedem Bericht „==> DATEI <==“ und nach\n"
        "ihm eine Leerzeile. Eine Datei, die nicht gelesen werden kann, wird mit der\n"
        "Meldung des Fensters übergangen; der Rückgabewert ist dann 1, ebenso wenn die\n"
        "Ausgabe nicht geschrieben werden kann, bei falschen Optionen 2. Ein Name mit\n"
        "Steuerzeichen steht in Anführungszeichen, so wie eine Shell ihn liest.\n");
    return text;
}

// options and view are taken by reference in the lambda; both outlive printReports, which is the
// only caller of the lambda.
int runReports(const ReportOptions& options, const ReportSinks& sinks) {
    const ViewRegistration& view = *viewRegistration(Tag(options.view));
    return printReports(options, sinks, [&](const QString& name, QStringList& messages) {
        return reportOne(options, view, name, messages);
    });
}

std::optional<int> reportModeMain(int argc, char* argv[]) {
    // The program's name is skipped. std::min lets argc 0 give an empty list instead of a range
    // starting past argv.
    std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    ReportRequest request = parseReportRequest(args);
    if (request.kind == ReportRequest::window) return std::nullopt;
    // Qt sees only the program's name, never the report options. These variables live to the end
    // of the function, longer than the application they are passed to.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    std::unique_ptr<QCoreApplication> app;
    // Makes the application at most once, since both the language switch and the reports may ask
    // for it. Help, version and usage in German run without one.
    auto application = [&] {
        if (app) return;
        // Reports run documents, never a window: no display, no platform plugin and none of
        // the window's remembered settings are needed. Qt's own notes stay out of the
        // reports' standard error.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            // Only critical and fatal messages reach standard error; Qt's debug, info and warning
            // messages are dropped.
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        });
        app = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
        QCoreApplication::setApplicationName(QStringLiteral("Strukton"));
    };
    // English for this run: the translations need the application, and every message, the
    // help and the reports are read again in the language chosen.
    if (const std::optional<Language> language = languageNamed(request.language);
        language && *language != Language::deutsch) {
        application();
        useLanguage(*language);
        // Read again so any problem text and the chosen options come in the new language.
        request = parseReportRequest(args);
    }
#ifdef Q_OS_UNIX
    // A reader that stops early, or a file grown beyond what the system allows, is a failure
    // to write, told and cleaned up like any other, not an end without a word.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Set up before any temporary file or runtime folder can exist, so a signal arriving later
    // removes them.
    removeTemporaryFilesOnSignals();
    // On Unix its construction replaces a closed standard stream with /dev/null, so its failure
    // test can tell that standard output was closed.
    StandardOutput out;
    auto err = [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); };
    // A failed write to standard output outranks the given status: its reason goes to standard
    // error and the status becomes 1.
    auto told = [&](int status) {
        if (const std::optional<std::string> why = out.failed()) {
            err(outputFailure(*why));
            return 1;
        }
        return status;
    };
    // The window case cannot reach here, since it returned above; it is listed with report so the
    // switch names every kind.
    switch (request.kind) {
    case ReportRequest::window:
    case ReportRequest::report:
        break;
    case ReportRequest::help:
        out.write(reportHelp());
        return told(0);
    case ReportRequest::version:
        out.write(reportVersion());
        return told(0);
    case ReportRequest::usage:
        // Wrong options give 2 with the usage on standard error; standard output is not checked
        // here.
        err(reportUsage(request.problem));
        return 2;
    }
    application();
    return runReports(request.options, {[&](std::string_view t) { out.write(t); },
                                        [&](std::string_view t) {
                                            // Each message after the reports before it, also
                                            // on one terminal.
                                            std::fflush(stdout);
                                            err(t);
                                        },
                                        [&] { return out.failed(); }});
}
