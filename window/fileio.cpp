#include "window/fileio.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <utility>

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
namespace {

// Why a file cannot be created under that name, in the words of the file messages.
QString openFailure(const QString& name) {
    const QFileInfo info(name);
    if (info.isDir()) return QStringLiteral("Unter diesem Namen steht ein Ordner.");
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QStringLiteral("Den Ordner %1 gibt es nicht.")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (!folder.isDir())
        return QStringLiteral("%1 ist kein Ordner.")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (info.exists() && !info.isWritable())
        return QStringLiteral("Die vorhandene Datei ist schreibgeschützt.");
    return QStringLiteral("In diesem Ordner darf nicht geschrieben werden.");
}

} // namespace

bool writeWhole(const QString& name, const QByteArray& bytes, QString* why) {
    auto failed = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    // Whatever went wrong while writing, the old file has not been touched.
    const QString writeFailure =
        QStringLiteral("Beim Schreiben trat ein Fehler auf (ist der Datenträger voll?). Eine "
                       "vorhandene Datei dieses Namens ist unverändert.");
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(openFailure(name));
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            file.cancelWriting();
            return failed(writeFailure);
        }
        done += n;
    }
    if (!file.flush()) {
        file.cancelWriting();
        return failed(writeFailure);
    }
#ifdef Q_OS_UNIX
    // A file system may report a lost write only when the data are forced out.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        file.cancelWriting();
        return failed(writeFailure);
    }
#endif
    return file.commit() || failed(writeFailure);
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

namespace {

#ifdef Q_OS_UNIX
FileRefusal kindRefusal(mode_t mode) {
    if (S_ISREG(mode)) return FileRefusal::none;
    if (S_ISDIR(mode)) return FileRefusal::folder;
    if (S_ISFIFO(mode)) return FileRefusal::pipe;
    return FileRefusal::device; // character and block devices, sockets
}

FileRefusal openRefusal(int error) {
    return error == ENOENT || error == ENOTDIR ? FileRefusal::missing : FileRefusal::unreadable;
}
#endif

} // namespace

FilePart readFilePart(const QString& name, long long offset, std::size_t length) {
    FilePart out;
    auto refuse = [&out](FileRefusal why) {
        out.refused = why;
        out.bytes.clear();
        return out;
    };
    if (offset < 0) return refuse(FileRefusal::unreadable);
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(name);
    struct stat st {};
    // Looked at by name first: a pipe or a device is never opened.
    if (::stat(native.constData(), &st) != 0) return refuse(openRefusal(errno));
    if (const FileRefusal why = kindRefusal(st.st_mode); why != FileRefusal::none)
        return refuse(why);
    // Opened without blocking and checked again on the open file: what the name pointed to
    // may have changed since the look above.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return refuse(openRefusal(errno));
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return refuse(FileRefusal::unreadable);
    }
    if (const FileRefusal why = kindRefusal(st.st_mode); why != FileRefusal::none) {
        ::close(fd);
        return refuse(why);
    }
    out.size = static_cast<long long>(st.st_size);
    if (offset > 0 && ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
        ::close(fd);
        return refuse(FileRefusal::unreadable);
    }
    out.bytes.resize(length);
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::read(fd, out.bytes.data() + got, length - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return refuse(FileRefusal::unreadable);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
#else
    const QFileInfo info(name);
    if (!info.exists()) return refuse(FileRefusal::missing);
    if (info.isDir()) return refuse(FileRefusal::folder);
    if (!info.isFile()) return refuse(FileRefusal::device);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return refuse(FileRefusal::unreadable);
    out.size = file.size();
    if (offset > 0 && !file.seek(offset)) return refuse(FileRefusal::unreadable);
    out.bytes.resize(length);
    const qint64 n = file.read(out.bytes.data(), static_cast<qint64>(length));
    if (n < 0) return refuse(FileRefusal::unreadable);
    const auto got = static_cast<std::size_t>(n);
#endif
    out.bytes.resize(got);
    return out;
}

std::optional<FileStart> readFileStart(const QString& name, std::size_t limit) {
    // One byte more than the limit tells whether the file goes on.
    FilePart part = readFilePart(name, 0, limit + 1);
    if (part.refused != FileRefusal::none) return std::nullopt;
    FileStart out;
    out.cutShort = part.bytes.size() > limit;
    if (out.cutShort) part.bytes.resize(limit);
    out.bytes = std::move(part.bytes);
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

QString fileNoticeTitle() {
    return QStringLiteral("Datei-Hinweis");
}

QString shownFileName(const QString& name) {
    return QDir::toNativeSeparators(name);
}
