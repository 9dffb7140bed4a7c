#pragma once

#include "sources/filesource.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>

class QImage;

// Why a file is not read or not written.
enum class FileRefusal {
    none,
    missing,
    folder,
    pipe,
    device,
    unreadable,
    // only in writing
    notAFile,
    noFolder,
    noPermission,
    noRoom,
    unwritable,
};

// The sentence a message gives as the reason, speaking of the file as "sie".
QString refusalText(FileRefusal why);

// Writes the whole of `bytes` under `name`, or nothing at all: the old file is replaced
// only once the new one is complete. A name that leads to a folder, a pipe or a device is
// left alone. Returns why nothing was written, or none.
FileRefusal writeWhole(const QString& name, const QByteArray& bytes);

// The picture as a BMP file, written whole like the data file.
FileRefusal writePicture(const QString& name, const QImage& image);

// At most `length` bytes of an ordinary file from byte `offset` on, and the whole file's
// size: the reported one, unless the file ended before `length` bytes, when it is what was
// there. Anything but an ordinary file (a folder, a named pipe, a device, a dangling link) is
// refused by its name before it is opened, so a read can neither hang on a pipe nor run
// without end from a device; only the bytes asked for are read, however large the file.
struct FilePart {
    FileRefusal refused = FileRefusal::none;
    std::string bytes;
    long long size = 0;
};
FilePart readFilePart(const QString& name, long long offset, std::size_t length);

// The first `limit` bytes of an ordinary file, and whether more followed; nothing for
// anything readFilePart refuses.
struct FileStart {
    std::string bytes;
    bool cutShort = false;
};
std::optional<FileStart> readFileStart(const QString& name, std::size_t limit);

// Whether an ordinary file of that name exists (a link to one counts), for every name the
// program keeps, those with bytes that are not UTF-8 included.
bool isOrdinaryFile(const QString& name);

// Whether two names lead to one file: the same name, or one reached through a link, or a
// name differing only in case on a file system that ignores case.
bool sameFile(const QString& a, const QString& b);

// A file's name from the bytes the file system spells it with, and back. Bytes that are not
// UTF-8 (a name from an older system) are kept as the code points keptByte + byte, lone
// surrogates that no UTF-8 text gives, so every name comes back byte for byte.
inline constexpr char16_t keptByte = 0xDC00;
QString fileNameFromBytes(const QByteArray& bytes);
QByteArray fileNameBytes(const QString& name);

// The title of every message about a file, and a file's name as the message shows it.
QString fileNoticeTitle();
QString shownFileName(const QString& name);

// The file's bounded reads as an imported file's source reads them: a refusal comes back as
// its FileRefusal.
FileReader fileReader(const QString& name);
