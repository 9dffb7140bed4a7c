#include "cli/quoting.h"
#include "core/say.h"
#include "window/commandline.h"
#include "window/form1.h"
#include "window/reportmode.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <memory>

// The window's program. `strukton` starts it in its own place for everything but the report
// mode; the report mode is answered here as well, so either program gives the same answers.
int main(int argc, char* argv[]) {
    // `--report=VIEW`, `--help` and `--version` need no window and no display.
    if (const std::optional<int> status = reportModeMain(argc, argv)) return *status;
    // Sorted before Qt takes its options, so that a file named "-reverse" stays a file.
    CommandLine line(argc, argv);
    // A note before the window's application exists speaks the language the command line
    // chose: English needs an application of its own for its translations.
    int coreArgc = 1;
    std::unique_ptr<QCoreApplication> early;
    auto speak = [&] {
        if (line.language() != Language::english) return;
        early = std::make_unique<QCoreApplication>(coreArgc, argv);
        useLanguage(Language::english);
    };
    if (!line.unknownOption().isEmpty()) {
        speak();
        const std::string given = line.unknownOption().toStdString();
        std::fputs(reportUsage(say::fill(say::tx("Befehlszeile", "Unbekannte Option %1."),
                                         {say::fill(say::tx("Befehlszeile", "„%1“"),
                                                    {quotedForTerminal(given)})}))
                       .c_str(),
                   stderr);
        return 2;
    }
    // Without a display Qt would end the program with a note of its own and a crash status.
    if (!line.displayNamed()) {
        speak();
        std::fputs(noDisplayMessage(false).constData(), stderr);
        return 2;
    }
    // A display named but not reached: Qt gives up on its platform while the application is
    // being made, before any translation can be installed, so the note is ready beforehand.
    static QByteArray unreached;
    if (line.language() == Language::english) {
        speak();
        unreached = noDisplayMessage(true);
        useLanguage(Language::deutsch);
        early.reset();
    } else {
        unreached = noDisplayMessage(true);
    }
    static QtMessageHandler qtNotes = nullptr;
    qtNotes = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type != QtFatalMsg) return qtNotes(type, context, text);
            std::fputs(unreached.constData(), stderr);
            std::_Exit(2);
        });
    QApplication app(line.qtArgc(), line.qtArgv());
    qInstallMessageHandler(qtNotes);
    QApplication::setApplicationName(QStringLiteral("Strukton"));
    QApplication::setApplicationVersion(QStringLiteral(STRUKTON_VERSION));
    // The launcher and the AppStream metadata carry this id: the desktop matches the window by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(STRUKTON_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(STRUKTON_APP_ID)));
    // The program speaks German unless the reader chose otherwise: for this run on the command
    // line, or for good in the window. The system's locale does not choose.
    const Language language = startLanguage(line);
    useLanguage(language);
    // The file dialog and the message boxes Qt lends the program speak with it.
    Form1::qtSpeaks(language);
    Form1 form;
    form.adjustSize();
    if (const QScreen* screen = form.screen()) {
        form.move(screen->availableGeometry().center() - form.rect().center());
    }
    form.show();
    // Take the keyboard at once, also where no window manager hands it over.
    form.activateWindow();
    // `strukton FILE`, as the launcher passes a file from the file manager.
    openFromCommandLine(form, line.files());
    return app.exec();
}
