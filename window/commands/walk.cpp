#include "window/form1.h"

#include "window/dialogs.h"
#include "window/fileio.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QSettings>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The user's own settings of the program: only the folder last used in a file dialog and the
// bit order of imports, never the sequence.
std::unique_ptr<QSettings> settings() {
    return std::make_unique<QSettings>(QStringLiteral("Strukton"), QStringLiteral("Strukton"));
}

const QString folderKey = QStringLiteral("Dateien/Ordner");
const QString lowFirstKey = QStringLiteral("Import/NiedrigstesBitZuerst");

QString why(const QString& name, const CellsRead& got) {
    const QString file = shownFileName(name);
    QString text;
    if (got.fault == ReadFault::refused && got.refused == static_cast<int>(FileRefusal::missing))
        text = Form1::tr("Die Datei %1 gibt es nicht mehr.").arg(file);
    else if (got.fault == ReadFault::refused)
        text = Form1::tr("Die Datei %1 kann nicht mehr gelesen werden.").arg(file);
    else if (got.fault == ReadFault::shrunk)
        text = Form1::tr("Die Datei %1 ist kürzer geworden; sie hält jetzt %2 Byte.")
                   .arg(file, QString::fromStdString(groupedNumber(got.size)));
    else
        text = Form1::tr("Die Datei %1 hat sich seit dem Importieren verändert.").arg(file);
    return text + Form1::tr("\nDie Folge bleibt, wie sie war.");
}

} // namespace

QString Form1::importName() const {
    return importSource ? fileNameFromBytes(QByteArray::fromStdString(importSource->name))
                        : QString();
}

BitOrder Form1::chosenBitOrder() const {
    return menu.Niedrigstes_Bit->isChecked() ? BitOrder::lowestFirst : BitOrder::highestFirst;
}

void Form1::rememberFolder(const QString& file) {
    settings()->setValue(folderKey, QFileInfo(file).absolutePath());
}

void Form1::restoreSettings() {
    const auto kept = settings();
    menu.Niedrigstes_Bit->setChecked(kept->value(lowFirstKey, false).toBool());
    // The file dialogs open where the user last was, if that folder is still there.
    const QString folder = kept->value(folderKey).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) CommonDialog2->FileName = folder;
}

void Form1::setImportSource(std::optional<FileSource> source) {
    importSource = std::move(source);
    // The document reads the file again (the width view's scan) through the same name.
    doc.importReader = importSource ? fileReader(importName()) : FileReader{};
    showImportSource();
}

void Form1::showImportSource() {
    const bool moving = importSource && canMove(*importSource);
    menu.Gehe_zu->setEnabled(moving);
    menu.Nächster->setEnabled(moving);
    menu.Voriger->setEnabled(moving);
    const bool bytes = importSource && hasBitOrder(*importSource);
    menu.Niedrigstes_Bit->setEnabled(bytes);
    // The check shows the order of the bytes on the screen; otherwise the choice for the next
    // import, which stays as it was.
    if (bytes) menu.Niedrigstes_Bit->setChecked(importSource->order == BitOrder::lowestFirst);
    if (!importSource) {
        Stelle->clear();
        Stelle->setToolTip(QString());
        setWindowTitle(QStringLiteral("Strukton"));
        return;
    }
    // The name gives way first when the line is short: the place is what the user looks for.
    const QString name = importName();
    const QString rest =
        QString::fromStdString(placeText(*importSource, "")); // the text behind the name
    const QFontMetrics metrics(Stelle->font());
    // The window is never narrower than its controls, also before it is first laid out.
    const int width = std::max(centralWidget()->width(), centralWidget()->minimumWidth());
    const int room = std::max(width - 16 - metrics.horizontalAdvance(rest),
                              metrics.horizontalAdvance(QStringLiteral("x…x")));
    const QString shortName = metrics.elidedText(QFileInfo(name).fileName(), Qt::ElideMiddle, room);
    Stelle->setText(shortName + rest);
    Stelle->setToolTip(shownFileName(name));
    // The file's own name, as a window list or a task bar shows it first.
    setWindowTitle(tr("%1 – Strukton").arg(QFileInfo(name).fileName()));
}

bool Form1::moveImport(long long position, BitOrder order) {
    if (!importSource) return false;
    FileSource next = *importSource;
    next.order = order;
    next.position = clampedPosition(next, position);
    const QString name = importName();
    const CellsRead got = readCells(next, fileReader(name));
    if (got.fault != ReadFault::none) {
        msgBox->tell(why(name, got), fileNoticeTitle());
        showImportSource(); // the check item back to the order of the cells shown
        return false;
    }
    cells = got.cells;
    setImportSource(std::move(next));
    kennen();
    return true;
}

void Form1::Gehe_zu() {
    if (!importSource || !canMove(*importSource)) return;
    PositionAsk ask;
    ask.fileName = importName();
    ask.current = importSource->position;
    ask.symbols = importSource->scan.symbols;
    ask.last = lastPosition(*importSource);
    ask.bytes = hasBitOrder(*importSource) ? importSource->scan.fileSize : 0;
    const auto answer = positionQuestion->askPosition(ask);
    if (!answer || *answer < 0 || *answer >= ask.symbols) return; // cancelled: nothing changes
    moveImport(*answer, importSource->order);
}

void Form1::Nächster() {
    if (importSource && canMove(*importSource))
        moveImport(nextSection(*importSource), importSource->order);
}

void Form1::Voriger() {
    if (importSource && canMove(*importSource))
        moveImport(previousSection(*importSource), importSource->order);
}

void Form1::Niedrigstes_Bit() {
    const BitOrder order = chosenBitOrder();
    if (importSource && hasBitOrder(*importSource) && !moveImport(importSource->position, order))
        return; // not read: neither shown nor remembered
    settings()->setValue(lowFirstKey, order == BitOrder::lowestFirst);
}
