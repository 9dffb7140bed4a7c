#include "cli/options.h"
#include "window/language.h"
#include "window/reportmode.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

// The window's program: beside this one in the build, in libexec/strukton once installed.
std::filesystem::path windowProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path here = error ? std::filesystem::path(".") : self.parent_path();
    for (const std::filesystem::path& p :
         {here / "strukton-window", here / ".." / "libexec" / "strukton" / "strukton-window"})
        if (::access(p.c_str(), X_OK) == 0) return p;
    return here / ".." / "libexec" / "strukton" / "strukton-window";
}

} // namespace

// `strukton` needs only QtCore: the report mode, --help and --version run here without the
// libraries of a window, which take most of a start. Everything else is the window's, which
// takes this process over with the same arguments.
int main(int argc, char* argv[]) {
    if (const std::optional<int> status = reportModeMain(argc, argv)) return *status;
    const std::filesystem::path window = windowProgram();
    ::execv(window.c_str(), argv);
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    // Said in the language the command line chose, which needs an application for its
    // translations.
    int coreArgc = 1;
    std::unique_ptr<QCoreApplication> app;
    if (languageOption(std::vector<std::string>(argv + std::min(argc, 1), argv + argc)) == "en") {
        app = std::make_unique<QCoreApplication>(coreArgc, argv);
        useLanguage(Language::english);
    }
    std::fputs(QCoreApplication::translate(
                   "Befehlszeile", "strukton: das Fenster (%1) lässt sich nicht starten: %2\n")
                   .arg(QString::fromLocal8Bit(window.c_str()), why)
                   .toUtf8()
                   .constData(),
               stderr);
    return 1;
}
