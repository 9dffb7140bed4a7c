/*
 * Opens a file as a source and returns either its cells or the whole text of a refusal. An Opening
 * with neither means the user cancelled. `importAnyFile` looks at the file's head and refuses
 * empty or digit-less files. When there is more than one place to start, it asks the StartQuestion
 * where to start. It then reads the cells through a FileSource whose byte reader serves what the
 * head already holds. `loadDataFile` reads one byte past `loadLimit` so the parser learns whether
 * the file was cut short.
 */
#include "window/opening.h"

#include "files/datafile.h"
#include "sources/import.h"
#include "window/dialogs.h"
#include "window/fileio.h"

#include <QCoreApplication>

#include <string_view>

Opening importAnyFile(const QString& name, StartQuestion& question, BitOrder order) {
    // Every refusal says which file and why.
    auto refuse = [&](const QString& reason) {
        return Opening{std::nullopt, QCoreApplication::translate(
                                         "Datei", "Die Datei %1 wurde nicht importiert.\n")
                                             .arg(shownFileName(name)) +
                                         reason};
    };

    const FileReader read = fileReader(name);
    const FileLook look = lookAtFile(read);
    // A nonzero `look.refused` is a FileRefusal code stored as a number.
    if (look.refused != 0) return refuse(refusalText(static_cast<FileRefusal>(look.refused)));
    const ImportScan& scan = look.scan;
    if (scan.problem == ImportProblem::empty)
        return refuse(QCoreApplication::translate("Datei", "Sie ist leer."));
    if (scan.problem == ImportProblem::noDigit)
        return refuse(QCoreApplication::translate(
            "Datei", "Sie enthält nur Leerraum und keine einzige Ziffer 0 oder 1."));

    long long start = 0;
    // When `last` is 0, the question is not asked and the cells begin at symbol 0.
    if (const long long last = lastImportStart(scan); last > 0) {
        // A 0/1 text is counted only as far as it is scanned.
        const bool atLeast =
            scan.form == ImportForm::digits && scan.fileSize > static_cast<long long>(scan.scanned);
        // `atLeast` marks the count as a lower bound. For example, a 10,000-byte digit file
        // scanned only to byte 4,096 gives true.
        const auto answer = question.askStart(name, scan.symbols, atLeast, last);
        // A cancelled answer, or one below 0 or above `last`, returns an Opening with no cells and
        // an empty refusal, which is the cancel case.
        if (!answer || *answer < 0 || *answer > last) return {}; // cancelled: nothing changes
        start = *answer;
    }

    // Only the bytes that hold the symbols taken are read, wherever they lie in the file;
    // those the look has read already are not read again.
    FileSource source = fileSource(fileNameBytes(name).toStdString(), look, order, start);
    // For a head of 4,096 bytes, offset 100 with length 200 ends at 300 and comes from the head.
    // Offset 4,000 with length 200 ends at 4,200, so it is read from the file.
    const CellsRead got = readCells(source, [&](long long offset, std::size_t length) {
        if (offset + static_cast<long long>(length) <= static_cast<long long>(look.head.size()))
            return FileBytes{0, look.head.substr(static_cast<std::size_t>(offset), length),
                             scan.fileSize};
        return read(offset, length);
    });
    if (got.fault == ReadFault::refused)
        return refuse(refusalText(static_cast<FileRefusal>(got.refused)));
    // Any fault other than a refusal is reported as the file having changed while it was read.
    if (got.fault != ReadFault::none)
        return refuse(QCoreApplication::translate("Datei", "Sie hat sich beim Lesen verändert."));

    return {OpenedSource{got.cells, Tag(sourceTag::imported), std::move(source)}, {}};
}

Opening loadDataFile(const QString& name) {
    // A file the user opened from outside is not left unopened without a word.
    auto refuse = [&](const QString& reason) {
        return Opening{std::nullopt,
                       QCoreApplication::translate("Datei", "Die Datei %1 wurde nicht geladen.\n")
                               .arg(shownFileName(name)) +
                           reason};
    };
    // Asking for `loadLimit + 1` bytes shows whether the file is longer than the limit. A file
    // five bytes over the limit returns `loadLimit + 1` bytes, so `cutShort` is true, and the
    // parser sees only the first `loadLimit` bytes.
    const FilePart part = readFilePart(name, 0, loadLimit + 1);
    if (part.refused != FileRefusal::none) return refuse(refusalText(part.refused));
    const bool cutShort = part.bytes.size() > loadLimit;
    const auto loaded = readDataFile(std::string_view(part.bytes).substr(0, loadLimit), cutShort);
    if (!loaded)
        return refuse(
            QCoreApplication::translate("Datei", "Sie ist keine Datendatei von Strukton."));
    // A data file brings its own tag and has no FileSource behind it.
    return {OpenedSource{loaded->cells, loaded->auswahl, std::nullopt}, {}};
}

bool isDataFileName(const QString& name) {
    // Decided by the name alone, ignoring case, so "a.STK" counts; the contents are not looked at.
    return name.endsWith(QStringLiteral(".stk"), Qt::CaseInsensitive);
}
