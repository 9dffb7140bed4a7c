#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

class QByteArray;
class QImage;

// Writes the whole of `bytes` under `name`, or nothing at all: the old file is replaced
// only once the new one is complete.
bool writeWhole(const QString& name, const QByteArray& bytes);

// The picture as a BMP file, written whole like the data file.
bool writePicture(const QString& name, const QImage& image);

// The first `limit` bytes of an ordinary file, and whether more followed. Anything else (a
// folder, a named pipe, a device, a dangling link) is refused before it is read, so a read
// can neither hang on a pipe nor run without end from a device.
struct FileStart {
    std::string bytes;
    bool cutShort = false;
};
std::optional<FileStart> readFileStart(const QString& name, std::size_t limit);

// Whether two names lead to one file: the same name, or one reached through a link, or a
// name differing only in case on a file system that ignores case.
bool sameFile(const QString& a, const QString& b);
