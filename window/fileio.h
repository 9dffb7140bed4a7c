#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

class QByteArray;
class QImage;

// Writes the whole of `bytes` under `name`, or nothing at all: the old file is replaced
// only once the new one is complete. On a failure `why` gets the reason, for the message.
bool writeWhole(const QString& name, const QByteArray& bytes, QString* why = nullptr);

// The picture as a BMP file, written whole like the data file.
bool writePicture(const QString& name, const QImage& image);

// Why a file is not read.
enum class FileRefusal { none, missing, folder, pipe, device, unreadable };

// At most `length` bytes of an ordinary file from byte `offset` on, and the whole file's
// size. Anything but an ordinary file (a folder, a named pipe, a device, a dangling link) is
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

// Whether two names lead to one file: the same name, or one reached through a link, or a
// name differing only in case on a file system that ignores case.
bool sameFile(const QString& a, const QString& b);

// The title of every message about a file, and a file's name as the message shows it.
QString fileNoticeTitle();
QString shownFileName(const QString& name);
