#include "window/form1.h"

#include "window/dialogs.h"
#include "window/fileio.h"
#include "window/opening.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <utility>

namespace {

// A dropped file is read, never moved: the copy action keeps the file manager from deleting
// it after the drop.
void takeAsCopy(QDropEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace

void Form1::Importieren() {
    CommonDialog2->Filter = tr("Alle Dateien (*)|*");
    CommonDialog2->FilterIndex = 1;
    if (!CommonDialog2->ShowOpen()) return;
    const QString name = CommonDialog2->FileName;
    rememberFolder(name);
    // The dialogs go on in the file's folder, but the next save must not propose to write
    // over the imported file.
    CommonDialog2->FileName = QFileInfo(name).absolutePath();
    importFile(name);
}

void Form1::importFile(const QString& name) {
    // Every refusal says which file and why; nothing of the sequence, the view or the
    // parameters has changed by then.
    Opening o = importAnyFile(name, *startQuestion, chosenBitOrder());
    if (!o.opened) {
        if (!o.refusal.isEmpty()) msgBox->tell(o.refusal, fileNoticeTitle());
        return; // a cancelled start changes nothing
    }
    cells = o.opened->cells;
    Auswahl = o.opened->auswahl;
    setImportSource(std::move(o.opened->source));
    kennen();
}

void Form1::openFile(const QString& name) {
    if (!isDataFileName(name)) return importFile(name);
    // A data file as Laden takes it.
    const Opening o = loadDataFile(name);
    if (!o.opened) return msgBox->tell(o.refusal, fileNoticeTitle());
    fileName = name;
    CommonDialog2->FileName = name;
    cells = o.opened->cells;
    Auswahl = o.opened->auswahl;
    setImportSource(std::nullopt);
    kennen();
}

// ---- dropped files ----

QString Form1::droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

void Form1::acceptFileDrops() {
    setAcceptDrops(true);
    // The boxes that take dropped text would paste the file's name; a file goes to the
    // window instead.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->acceptDrops()) w->installEventFilter(this);
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) takeAsCopy(event);
}

void Form1::dragMoveEvent(QDragMoveEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) takeAsCopy(event);
}

void Form1::dropEvent(QDropEvent* event) {
    const QString name = droppedFile(event->mimeData());
    if (name.isEmpty()) return;
    takeAsCopy(event);
    // Opened once the drop is over: a question asked inside it would keep the file manager
    // waiting.
    QMetaObject::invokeMethod(
        this, [this, name] { openFile(name); }, Qt::QueuedConnection);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (droppedFile(drag->mimeData()).isEmpty()) break;
        takeAsCopy(drag);
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (droppedFile(drop->mimeData()).isEmpty()) break;
        dropEvent(drop);
        return true;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
