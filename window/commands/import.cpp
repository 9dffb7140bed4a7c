#include "window/form1.h"

#include "files/datafile.h"
#include "sources/import.h"
#include "window/dialogs.h"
#include "window/fileio.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <string_view>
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
    CommonDialog2->Filter = QStringLiteral("Alle Dateien (*)|*");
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
    auto refuse = [&](const QString& reason) {
        msgBox->tell(
            QStringLiteral("Die Datei %1 wurde nicht importiert.\n").arg(shownFileName(name)) +
                reason,
            fileNoticeTitle());
    };

    const FileReader read = fileReader(name);
    const FileLook look = lookAtFile(read);
    if (look.refused != 0) return refuse(refusalText(static_cast<FileRefusal>(look.refused)));
    const ImportScan& scan = look.scan;
    if (scan.problem == ImportProblem::empty) return refuse(QStringLiteral("Sie ist leer."));
    if (scan.problem == ImportProblem::noDigit)
        return refuse(
            QStringLiteral("Sie enthält nur Leerraum und keine einzige Ziffer 0 oder 1."));

    long long start = 0;
    if (const long long last = lastImportStart(scan); last > 0) {
        // A 0/1 text is counted only as far as it is scanned.
        const bool atLeast =
            scan.form == ImportForm::digits && scan.fileSize > static_cast<long long>(scan.scanned);
        const auto answer = startQuestion->askStart(name, scan.symbols, atLeast, last);
        if (!answer || *answer < 0 || *answer > last) return; // cancelled: nothing changes
        start = *answer;
    }

    // Only the bytes that hold the symbols taken are read, wherever they lie in the file;
    // those the look has read already are not read again.
    FileSource source =
        fileSource(fileNameBytes(name).toStdString(), look, chosenBitOrder(), start);
    const CellsRead got = readCells(source, [&](long long offset, std::size_t length) {
        if (offset + static_cast<long long>(length) <= static_cast<long long>(look.head.size()))
            return FileBytes{0, look.head.substr(static_cast<std::size_t>(offset), length),
                             scan.fileSize};
        return read(offset, length);
    });
    if (got.fault == ReadFault::refused)
        return refuse(refusalText(static_cast<FileRefusal>(got.refused)));
    if (got.fault != ReadFault::none)
        return refuse(QStringLiteral("Sie hat sich beim Lesen verändert."));

    cells = got.cells;
    Auswahl = sourceTag::imported;
    setImportSource(std::move(source));
    kennen();
}

void Form1::openFile(const QString& name) {
    if (!name.endsWith(QStringLiteral(".stk"), Qt::CaseInsensitive)) return importFile(name);

    // A data file as Laden takes it; but a file the user opened from outside is not left
    // unopened without a word.
    auto refuse = [&](const QString& reason) {
        msgBox->tell(
            QStringLiteral("Die Datei %1 wurde nicht geladen.\n").arg(shownFileName(name)) + reason,
            fileNoticeTitle());
    };
    const FilePart part = readFilePart(name, 0, loadLimit + 1);
    if (part.refused != FileRefusal::none) return refuse(refusalText(part.refused));
    const bool cutShort = part.bytes.size() > loadLimit;
    const auto loaded = readDataFile(std::string_view(part.bytes).substr(0, loadLimit), cutShort);
    if (!loaded) return refuse(QStringLiteral("Sie ist keine Datendatei von Strukton."));
    fileName = name;
    CommonDialog2->FileName = name;
    cells = loaded->cells;
    Auswahl = loaded->auswahl;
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
