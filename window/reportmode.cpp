#include "window/reportmode.h"

#include "core/tag.h"
#include "window/dialogs.h"
#include "window/fileio.h"
#include "window/form1.h"
#include "window/textedge.h"
#include "window/viewtable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <climits>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {

constexpr std::string_view usageLine = "Aufruf: strukton --report=ANSICHT [OPTIONEN] DATEI...\n";

// The answers a person would give: the file named, the start asked for, and every message
// kept to be printed.
class ReportDialog : public CommonDialog {
  public:
    bool ShowSave() override { return false; }
    bool ShowOpen() override { return false; }
};

class ReportMessages : public MsgBox {
  public:
    QStringList told;
    bool askYesNo(const QString& text, const QString&) override {
        told << text;
        return false;
    }
    void tell(const QString& text, const QString&) override { told << text; }
};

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

int clampedToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// The report as the box shows it: a newline after every line.
std::vector<std::string> reportLines(const Form1& form, const ViewRow& row) {
    QString shown = row.reportsRaster ? form.zeigstr->toPlainText() : toBoxText(form.text5());
    if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    std::vector<std::string> lines;
    for (const QString& line : shown.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
    return lines;
}

// One file through the window: opened as from the command line, the view chosen, the
// values set on the scroll bars. Nothing, with the messages given, when the file is refused.
std::optional<FileReport> reportOne(const ReportOptions& o, const ViewRow& row, const QString& name,
                                    QStringList& messages) {
    Form1 form;
    auto box = std::make_unique<ReportMessages>();
    auto start = std::make_unique<ReportStart>(o.from);
    ReportMessages& told = *box;
    ReportStart& asked = *start;
    form.CommonDialog2 = std::make_unique<ReportDialog>();
    form.msgBox = std::move(box);
    form.startQuestion = std::move(start);
    form.zufallsvergleich = o.chance;
    // The bit order of an import is the option's, never one the window remembered.
    form.menu.Niedrigstes_Bit->setChecked(o.lsbFirst);

    form.openFile(name);
    if (asked.outOfRange) {
        messages << QStringLiteral("Die Datei %1 wurde nicht importiert.\n"
                                   "--from=%2 liegt hinter dem letzten möglichen Anfang %3.")
                        .arg(QDir::toNativeSeparators(name))
                        .arg(*o.from)
                        .arg(*asked.outOfRange);
        return std::nullopt;
    }
    if (!told.told.isEmpty()) {
        messages << told.told;
        return std::nullopt;
    }

    if (o.pattern) {
        form.Must_eingabe();
        form.setText5(*o.pattern);
        form.Label6_Click();
    } else {
        (form.*row.command)();
    }
    if (row.takesStart && o.start) form.HScroll1->setValue(clampedToInt(*o.start));
    if (row.takesEnd && o.end) form.HScroll2->setValue(clampedToInt(*o.end));
    if (!told.told.isEmpty()) {
        messages << told.told;
        return std::nullopt;
    }

    FileReport r;
    r.lines = reportLines(form, row);
    r.start = form.start;
    r.end = form.breite;
    if (o.chance) r.p = form.reportP;
    if (row.tag == viewTag::widths && !form.widthScan.suggestions.empty())
        r.width = form.widthScan.suggestions.front().width;
    return r;
}

} // namespace

ReportRequest parseReportRequest(const std::vector<std::string>& args) {
    std::vector<std::string_view> views;
    for (const ViewRow& row : viewTable()) views.push_back(row.tag);
    return parseCommandLine(args, views);
}

std::string reportUsage(const std::string& problem) {
    std::string views;
    for (const ViewRow& row : viewTable()) views += " " + std::string(row.tag);
    return "strukton: " + problem + "\n" + std::string(usageLine) +
           "       strukton [DATEI]\nAnsichten:" + views + "\nMehr mit: strukton --help\n";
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
        "Ansichten (ANSICHT):\n"
        "  stru  Struktur (das Raster)          lauf  Lauflänge:Gewicht\n"
        "  temp  Texttemperatur                 wech  Wechselabstand\n"
        "  auto  Autokorrelation                must  Musteranzeige\n"
        "  bild  Bild (welche Zellen, wie viele Zeilen)\n"
        "  brei  Breite suchen\n"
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
        "  --lsb-first       jedes Byte mit dem niedrigsten Bit zuerst (wie im Fenster)\n"
        "                                            strukton --report=lauf --lsb-first a.bin\n"
        "  --json            eine JSON-Zeile je Datei strukton --report=brei --json *.pbm\n"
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

int runReports(const ReportOptions& options, const ReportSinks& sinks) {
    const ViewRow& row = *viewRow(Tag(options.view));
    return printReports(options, sinks, [&](const QString& name, QStringList& messages) {
        return reportOne(options, row, name, messages);
    });
}

std::optional<int> reportModeMain(int argc, char* argv[]) {
    std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    const ReportRequest request = parseReportRequest(args);
    if (request.kind == ReportRequest::window) return std::nullopt;
#ifdef Q_OS_UNIX
    // A reader that stops early, or a file grown beyond what the system allows, is a failure
    // to write, told and cleaned up like any other, not an end without a word.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    removeTemporaryFilesOnSignals();
    StandardOutput out;
    auto err = [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); };
    auto told = [&](int status) {
        if (const std::optional<std::string> why = out.failed()) {
            err(outputFailure(*why));
            return 1;
        }
        return status;
    };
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
        err(reportUsage(request.problem));
        return 2;
    }
    // No window is ever shown, so no display is needed; Qt's own notes stay out of the
    // reports' standard error.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window's remembered settings (the folder, the bit order) are neither read nor
    // written: a report depends on its command line alone. A folder that cannot be made
    // leaves nothing behind, however the program ends.
    qputenv("XDG_CONFIG_HOME", "/dev/null");
    const RuntimeFolder runtime;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        // Qt's note on a runtime folder it could not make (in a temporary folder that cannot
        // be written) concerns nothing a report uses.
        if ((type == QtCriticalMsg || type == QtFatalMsg) &&
            !text.startsWith(QLatin1String("QStandardPaths:")))
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Strukton"));
    return runReports(request.options, {[&](std::string_view t) { out.write(t); },
                                        [&](std::string_view t) {
                                            // Each message after the reports before it, also
                                            // on one terminal.
                                            std::fflush(stdout);
                                            err(t);
                                        },
                                        [&] { return out.failed(); }});
}
