#include "core/form1.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Strukton"));
    QApplication::setApplicationVersion(QStringLiteral(STRUKTON_VERSION));
    // The launcher and the AppStream metadata carry this id: the desktop matches the window by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(STRUKTON_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(STRUKTON_APP_ID)));
    Form1 form;
    form.adjustSize();
    if (const QScreen* screen = form.screen()) {
        form.move(screen->availableGeometry().center() - form.rect().center());
    }
    form.show();
    return app.exec();
}
