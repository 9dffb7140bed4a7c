// Linked into every window test: the program's settings (the folder of the file dialogs, the
// bit order of imports) go to a configuration folder made for this run and removed after it,
// so a test neither reads the user's settings nor leaves its own behind, and two tests
// running side by side never see each other's.
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

struct OwnConfiguration {
    QTemporaryDir folder;
    OwnConfiguration() {
        if (!folder.isValid()) qFatal("no temporary configuration folder");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    }
};

// Made before main, before any settings are read.
const OwnConfiguration ownConfiguration;

} // namespace
