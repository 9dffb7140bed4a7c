/*
 * Splits argv before QApplication sees it. Arguments the program keeps are recorded by their
 * position, while those that look like options go into a separate null-terminated pointer array
 * for Qt. Once Qt has removed what it knows from that array, files() finds the pointers it left
 * back in argv and merges them with the kept positions in their original order. The constructor
 * also notes the first unknown option, a --lang= choice and whether -platform was given. The free
 * functions choose the start language, word the no-display message and open files at startup.
 */
#include "window/commandline.h"

#include "window/dialogs.h"
#include "window/fileio.h"
#include "window/form1.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Qt's options that take the next argument as their value (also written with two dashes).
bool takesValue(QByteArray option) {
    // "--style" loses one dash and becomes "-style", so both spellings are checked against the one
    // list.
    if (option.startsWith("--")) option.remove(0, 1);
    static constexpr std::array<const char*, 15> options = {"-platform",
                                                            "-platformpluginpath",
                                                            "-platformtheme",
                                                            "-plugin",
                                                            "-qwindowgeometry",
                                                            "-geometry",
                                                            "-qwindowtitle",
                                                            "-title",
                                                            "-qwindowicon",
                                                            "-icon",
                                                            "-session",
                                                            "-display",
                                                            "-name",
                                                            "-style",
                                                            "-stylesheet"};
    return std::any_of(options.begin(), options.end(),
                       [&option](const char* o) { return option == o; });
}

// Qt's options that stand alone, and one that carries its value after "=".
bool qtFlag(QByteArray option) {
    if (option.startsWith("--")) option.remove(0, 1);
    static constexpr std::array<const char*, 6> flags = {
        "-reverse", "-widgetcount", "-nograb", "-dograb", "-sync", "-testability"};
    // -qmljsdebugger carries its value after "=", so it is matched by its prefix.
    return option.startsWith("-qmljsdebugger=") ||
           std::any_of(flags.begin(), flags.end(),
                       [&option](const char* o) { return option == o; });
}

// Whether the name leads to anything in the file system, a dangling link included.
bool named(const char* arg) {
#ifdef Q_OS_UNIX
    struct stat st {};
    // lstat does not follow a link, so a link whose target is gone still counts as named.
    return ::lstat(arg, &st) == 0;
#else
    const QFileInfo info(QFile::decodeName(arg));
    // exists() follows links; isSymLink adds a link whose target is gone.
    return info.exists() || info.isSymLink();
#endif
}

} // namespace

CommandLine::CommandLine(int argc, char* argv[]) : argc_(argc), argv_(argv) {
    // Qt expects the program name first in its argv.
    if (argc > 0) qtArgv_.push_back(argv[0]);
    bool onlyFiles = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (onlyFiles) {
            kept_.push_back(i);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (named(argv[i]) || !arg.startsWith('-') || arg == "-") {
            kept_.push_back(i);
        } else if (arg.startsWith("--lang=")) {
            const std::optional<Language> chosen =
                languageNamed(std::string_view(arg.constData() + 7, arg.size() - 7));
            if (chosen)
                language_ = chosen;
            else if (unknown_.isEmpty())
                unknown_ = arg;
        } else {
            qtArgv_.push_back(argv[i]);
            // An unknown option still goes to Qt; whatever Qt leaves is later taken by files() as
            // a file name.
            const bool known = takesValue(arg) || qtFlag(arg);
            if (!known && unknown_.isEmpty()) unknown_ = arg;
            if (arg == "-platform" || arg == "--platform") platformGiven_ = true;
            // The value after a value-taking option also goes to Qt and is skipped here; at the
            // end of argv there is none to take.
            if (takesValue(arg) && i + 1 < argc) qtArgv_.push_back(argv[++i]);
        }
    }
    qtArgc_ = static_cast<int>(qtArgv_.size());
    // qtArgc_ does not count the closing null pointer, just as argc does not count argv[argc].
    qtArgv_.push_back(nullptr);
}

QStringList CommandLine::files() const {
    std::vector<int> positions = kept_;
    // What Qt left are the same pointers into argv, moved to the front.
    for (int q = 1; q < qtArgc_; ++q) {
        for (int i = 1; i < argc_; ++i) {
            // Pointers are compared, not text, so two arguments spelled alike are told apart.
            // Index 0, the program name, is skipped on both sides.
            if (argv_[i] == qtArgv_[static_cast<std::size_t>(q)]) {
                positions.push_back(i);
                break;
            }
        }
    }
    // Sorting by position restores command-line order across both groups: for "a -x b", a and b
    // are kept at 1 and 3, Qt leaves -x at 2, giving 1, 2, 3.
    std::sort(positions.begin(), positions.end());
    QStringList names;
    for (const int i : positions) names << fileNameFromBytes(QByteArray(argv_[i]));
    return names;
}

bool CommandLine::displayNamed() const {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Only Unix systems other than macOS consult the environment; a variable that is set but empty
    // counts as unset.
    return platformGiven_ || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

Language startLanguage(const CommandLine& line) {
    // The command line first, then the language remembered from the window, and German last.
    return line.language().value_or(rememberedLanguage().value_or(Language::deutsch));
}

QByteArray noDisplayMessage(bool named) {
    const QString text =
        named ? QCoreApplication::translate(
                    "Befehlszeile", "strukton: Das Fenster kann keine Anzeige öffnen; ohne Anzeige "
                                    "druckt strukton --report=ANSICHT DATEI den Bericht einer "
                                    "Ansicht (mehr mit strukton --help).\n")
              : QCoreApplication::translate(
                    "Befehlszeile",
                    "strukton: Das Fenster braucht eine Anzeige, doch weder DISPLAY noch "
                    "WAYLAND_DISPLAY ist gesetzt; ohne Anzeige druckt strukton --report=ANSICHT "
                    "DATEI den Bericht einer Ansicht (mehr mit strukton --help).\n");
    return text.toUtf8();
}

void openFromCommandLine(Form1& f, const QStringList& files) {
    if (files.isEmpty()) return;
    // Every name after the first is listed in one message, shown before the first file is opened.
    if (files.size() > 1) {
        QStringList others;
        for (qsizetype i = 1; i < files.size(); ++i) others << shownFileName(files[i]);
        f.msgBox->tell(Form1::tr("Strukton öffnet eine Datei auf einmal, die erste: %1.\n"
                                 "Nicht geöffnet:\n%2")
                           .arg(shownFileName(files.first()), others.join('\n')),
                       fileNoticeTitle());
    }
    f.openFile(files.first());
}
