#include "window/fileio.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Writes the whole of `bytes` under `name`, or nothing at all: the new file is built
// beside the old one and takes its place only once every byte has reached the disk.
// The file is opened unbuffered so that each write reports its own failure (a full disk
// shows up here, not in a flush whose error could go unnoticed).
bool writeWhole(const QString& name, const QByteArray& bytes) {
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            file.cancelWriting();
            return false;
        }
        done += n;
    }
    if (!file.flush()) {
        file.cancelWriting();
        return false;
    }
#ifdef Q_OS_UNIX
    // A file system may report a lost write only when the data are forced out.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        file.cancelWriting();
        return false;
    }
#endif
    return file.commit();
}

bool writePicture(const QString& name, const QImage& image) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The format is named: a picture name without ".bmp" must still give a BMP.
        if (!image.save(&buffer, "BMP")) return false;
    }
    return writeWhole(name, bytes);
}

std::optional<FileStart> readFileStart(const QString& name, std::size_t limit) {
    if (!QFileInfo(name).isFile()) return std::nullopt;
    FileStart out;
    out.bytes.resize(limit + 1);
    std::size_t got = 0;
#ifdef Q_OS_UNIX
    // Opened without blocking and checked again on the open file: what the name pointed to
    // may have changed since the look above.
    const QByteArray native = QFile::encodeName(name);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    while (got < out.bytes.size()) {
        const ssize_t n = ::read(fd, out.bytes.data() + got, out.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
#else
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const qint64 n = file.read(out.bytes.data(), static_cast<qint64>(out.bytes.size()));
    if (n < 0) return std::nullopt;
    got = static_cast<std::size_t>(n);
#endif
    out.cutShort = got > limit;
    out.bytes.resize(out.cutShort ? limit : got);
    return out;
}

// Whether two names lead to one file: the same name, or one reached through a link, or a
// name differing only in case on a file system that ignores case.
bool sameFile(const QString& a, const QString& b) {
    if (QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
        QDir::cleanPath(QFileInfo(b).absoluteFilePath()))
        return true;
#ifdef Q_OS_UNIX
    struct stat sa {};
    struct stat sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
#else
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca.compare(QFileInfo(b).canonicalFilePath(), Qt::CaseInsensitive) == 0;
#endif
}
