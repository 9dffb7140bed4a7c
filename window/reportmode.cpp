#include "window/reportmode.h"

#include "core/cp1252.h"
#include "core/tag.h"
#include "document/document.h"
#include "document/viewlists.h"
#include "document/viewregistry.h"
#include "window/dialogs.h"
#include "window/fileio.h"
#include "window/opening.h"
#include "window/textcodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <charconv>
#include <climits>
#include <cstdio>
#include <memory>

namespace {

constexpr std::string_view usageLine = "Aufruf: strukton --report=ANSICHT [OPTIONEN] DATEI...\n";

// The standard input is read up to here, so a stream without end cannot fill the memory;
// 64 MiB are half a billion symbols, far more than any view looks at.
constexpr std::size_t stdinLimit = std::size_t{64} << 20;

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// A whole number, decimal or with 0x in hex, with an optional sign.
std::optional<long long> wholeNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

QString decodedName(const std::string& raw) {
    return fileNameFromBytes(QByteArray::fromStdString(raw));
}

// The answer a person would give to the start question: the start asked for on the command
// line.
class ReportStart : public StartQuestion {
  public:
    explicit ReportStart(std::optional<long long> from) : from_(from) {}
    std::optional<long long> askStart(const QString&, long long, bool, long long last) override {
        const long long wanted = from_.value_or(0);
        if (wanted < 0 || wanted > last) {
            outOfRange = last;
            return std::nullopt;
        }
        return wanted;
    }
    std::optional<long long> outOfRange; // the last start, when --from lay beyond it

  private:
    std::optional<long long> from_;
};

// The standard input in a temporary file, which the import then reads as any file.
struct StdinFile {
    std::unique_ptr<QTemporaryFile> file;
    bool cut = false;
};

StdinFile readStandardInput() {
    StdinFile s;
    s.file = std::make_unique<QTemporaryFile>();
    if (!s.file->open()) return s;
    std::string buffer(std::size_t{1} << 16, '\0');
    std::size_t total = 0;
    while (total < stdinLimit) {
        const std::size_t want = std::min(buffer.size(), stdinLimit - total);
        const std::size_t got = std::fread(buffer.data(), 1, want, stdin);
        if (got == 0) break;
        s.file->write(buffer.data(), static_cast<qint64>(got));
        total += got;
    }
    if (total == stdinLimit) s.cut = std::fgetc(stdin) != EOF;
    s.file->flush();
    return s;
}

int clampedToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// The report as the box shows it: a newline after every line.
std::vector<std::string> reportLines(const ViewResult* result, const ViewRegistration& view) {
    const std::string text = result ? result->text : std::string();
    QString shown = view.reportsRaster ? toRasterMarks(text) : toBoxText(text);
    if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    std::vector<std::string> lines;
    for (const QString& line : shown.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
    return lines;
}

struct FileReport {
    std::vector<std::string> lines;
    int start = 0;
    int end = 0;
    std::optional<double> p;
    std::optional<int> width;
};

// One file through a document, as the window takes it: opened as from the command line, the
// view chosen, the values set as on the scroll bars. Nothing, with the messages given, when
// the file is refused.
std::optional<FileReport> reportOne(const ReportOptions& o, const ViewRegistration& view,
                                    const QString& name, QStringList& messages) {
    Document doc;
    doc.zufallsvergleich = o.chance;
    ReportStart asked(o.from);
    // The bit order of an import is the option's, never one the window remembered.
    Opening opening = isDataFileName(name) ? loadDataFile(name)
                                           : importAnyFile(name, asked,
                                                           o.lsbFirst ? BitOrder::lowestFirst
                                                                      : BitOrder::highestFirst);
    if (asked.outOfRange) {
        messages << QStringLiteral("Die Datei %1 wurde nicht importiert.\n"
                                   "--from=%2 liegt hinter dem letzten möglichen Anfang %3.")
                        .arg(QDir::toNativeSeparators(name))
                        .arg(*o.from)
                        .arg(*asked.outOfRange);
        return std::nullopt;
    }
    if (!opening.opened) {
        messages << opening.refusal;
        return std::nullopt;
    }
    const bool imported = opening.opened->source.has_value();
    doc.load(opening.opened->cells, opening.opened->auswahl, std::move(opening.opened->source),
             imported ? fileReader(name) : FileReader{});

    if (o.pattern) {
        // As typed into the report box: its line breaks become the program's.
        if (!doc.typePattern(utf8ToCp1252(fromBoxText(toBoxText(*o.pattern))))) {
            messages << QString::fromStdString(Document::patternTooLong());
            return std::nullopt;
        }
    } else {
        doc.choose(Tag(view.tag));
    }
    if (view.takesStart && o.start) doc.setStart(clampedToInt(*o.start));
    if (view.takesEnd && o.end) doc.setEnd(clampedToInt(*o.end));

    const ViewResult* result = doc.result(Tag(view.tag));
    FileReport r;
    r.lines = reportLines(result, view);
    r.start = doc.start;
    r.end = doc.breite;
    if (o.chance && result) r.p = result->p;
    if (view.tag == viewTag::widths && !doc.widthScan.suggestions.empty())
        r.width = doc.widthScan.suggestions.front().width;
    return r;
}

std::string jsonLine(const std::string& file, const std::string& view, const FileReport& r) {
    QJsonArray lines;
    for (const std::string& l : r.lines) lines.append(QString::fromStdString(l));
    QJsonObject o;
    o.insert(QStringLiteral("file"), QString::fromStdString(file));
    o.insert(QStringLiteral("view"), QString::fromStdString(view));
    o.insert(QStringLiteral("start"), r.start);
    o.insert(QStringLiteral("end"), r.end);
    o.insert(QStringLiteral("report"), lines);
    o.insert(QStringLiteral("p"), r.p ? QJsonValue(*r.p) : QJsonValue(QJsonValue::Null));
    if (view == viewTag::widths)
        o.insert(QStringLiteral("width"),
                 r.width ? QJsonValue(*r.width) : QJsonValue(QJsonValue::Null));
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

} // namespace

ReportRequest parseReportRequest(const std::vector<std::string>& args) {
    ReportRequest r;
    // The window unless an option of the report mode stands before "--".
    bool asked = false;
    for (const std::string& a : args) {
        if (a == "--") break;
        if (startsWith(a, "--report") || a == "--help" || a == "--version") asked = true;
    }
    if (!asked) return r;

    auto wrong = [&r](std::string problem) {
        r.kind = ReportRequest::usage;
        r.problem = std::move(problem);
        return r;
    };
    auto number = [&](std::string_view value, std::optional<long long>& into,
                      std::string_view option) {
        into = wholeNumber(value);
        return into.has_value() ||
               (wrong(std::string(option) + " braucht eine ganze Zahl, nicht „" +
                      std::string(value) + "“."),
                false);
    };

    bool onlyFiles = false;
    for (const std::string& a : args) {
        const std::string_view arg = a;
        if (onlyFiles || arg == "-" || !startsWith(arg, "-")) {
            r.options.files.push_back(a);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--help") {
            r.kind = ReportRequest::help;
            return r;
        } else if (arg == "--version") {
            r.kind = ReportRequest::version;
            return r;
        } else if (startsWith(arg, "--report=")) {
            r.options.view = arg.substr(9);
        } else if (startsWith(arg, "--start=")) {
            if (!number(arg.substr(8), r.options.start, "--start")) return r;
        } else if (startsWith(arg, "--end=")) {
            if (!number(arg.substr(6), r.options.end, "--end")) return r;
        } else if (startsWith(arg, "--from=")) {
            if (!number(arg.substr(7), r.options.from, "--from")) return r;
        } else if (startsWith(arg, "--pattern=")) {
            r.options.pattern = std::string(arg.substr(10));
        } else if (arg == "--chance") {
            r.options.chance = true;
        } else if (arg == "--json") {
            r.options.json = true;
        } else if (arg == "--lsb-first") {
            r.options.lsbFirst = true;
        } else {
            return wrong("Unbekannte Option „" + a + "“.");
        }
    }
    if (r.options.view.empty()) return wrong("--report=ANSICHT fehlt.");
    if (r.options.view.size() != 4 || !viewRegistration(Tag(r.options.view)))
        return wrong("Unbekannte Ansicht „" + r.options.view + "“.");
    if (r.options.pattern && r.options.view != viewTag::pattern)
        return wrong("--pattern gilt nur für --report=must.");
    if (r.options.files.empty()) return wrong("Keine Datei angegeben.");
    r.kind = ReportRequest::report;
    return r;
}

std::string reportUsage(const std::string& problem) {
    std::string views;
    for (const ViewRegistration& v : viewRegistrations()) views += " " + std::string(v.tag);
    return "strukton: " + problem + "\n" + std::string(usageLine) + "Ansichten:" + views +
           "\nMehr mit: strukton --help\n";
}

std::string reportVersion() {
    return "strukton " STRUKTON_VERSION "\n";
}

std::string reportHelp() {
    std::string text(usageLine);
    text.append(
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
    text.append(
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
        "  --json            eine JSON-Zeile je Datei strukton --report=brei --json *.pbm\n"
        "  --                was folgt, ist immer eine Datei\n"
        "  --help            diese Hilfe\n"
        "  --version         die Version\n"
        "\n"
        "Werte außerhalb des Bereichs eines Schiebers werden wie dort auf den Bereich\n"
        "gesetzt. Bei mehreren Dateien steht vor jedem Bericht „==> DATEI <==“ und nach\n"
        "ihm eine Leerzeile. Eine Datei, die nicht gelesen werden kann, wird mit der\n"
        "Meldung des Fensters übergangen; der Rückgabewert ist dann 1, bei falschen\n"
        "Optionen 2.\n");
    return text;
}

int runReports(const ReportOptions& options, const ReportSinks& sinks) {
    const ViewRegistration& view = *viewRegistration(Tag(options.view));
    const bool headed = !options.json && options.files.size() > 1;
    int status = 0;
    for (const std::string& file : options.files) {
        StdinFile input;
        QString name = decodedName(file);
        if (file == "-") {
            input = readStandardInput();
            name = input.file->fileName();
            if (input.cut)
                sinks.err("strukton: von der Standardeingabe werden nur die ersten 64 MiB "
                          "gelesen.\n");
        }
        QStringList messages;
        const std::optional<FileReport> r = reportOne(options, view, name, messages);
        if (!r) {
            for (QString m : messages) {
                if (input.file) m.replace(QDir::toNativeSeparators(name), QStringLiteral("-"));
                sinks.err(m.toStdString() + "\n");
            }
            status = 1;
            continue;
        }
        if (options.json) {
            sinks.out(jsonLine(file, options.view, *r));
            continue;
        }
        std::string text;
        if (headed) text += "==> " + file + " <==\n";
        for (const std::string& line : r->lines) text += line + "\n";
        if (headed) text += "\n";
        sinks.out(text);
    }
    return status;
}

std::optional<int> reportModeMain(int argc, char* argv[]) {
    std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    const ReportRequest request = parseReportRequest(args);
    auto print = [](std::FILE* to, std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), to);
    };
    switch (request.kind) {
    case ReportRequest::window:
        return std::nullopt;
    case ReportRequest::help:
        print(stdout, reportHelp());
        return 0;
    case ReportRequest::version:
        print(stdout, reportVersion());
        return 0;
    case ReportRequest::usage:
        print(stderr, reportUsage(request.problem));
        return 2;
    case ReportRequest::report:
        break;
    }
    // Reports run documents, never a window: no display, no platform plugin and none of the
    // window's remembered settings are needed. Qt's own notes stay out of the reports'
    // standard error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QCoreApplication app(qtArgc, qtArgv);
    QCoreApplication::setApplicationName(QStringLiteral("Strukton"));
    return runReports(request.options, {[&](std::string_view t) { print(stdout, t); },
                                        [&](std::string_view t) {
                                            // Each message after the reports before it, also on one
                                            // terminal.
                                            std::fflush(stdout);
                                            print(stderr, t);
                                        }});
}
