#include "window/reportmode.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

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
    std::fprintf(stderr, "strukton: das Fenster (%s) lässt sich nicht starten: %s\n",
                 window.c_str(), std::strerror(errno));
    return 1;
}
