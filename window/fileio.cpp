#include "window/fileio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

// Why a write under `name` failed: from the system's error where it tells, otherwise from a
// look at the name and its folder (Qt refuses a file without write permission itself).
FileRefusal writeRefusal(const QString& name, [[maybe_unused]] int error,
                         QFileDevice::FileError qtError) {
#ifdef Q_OS_UNIX
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // beyond the size the system allows this program
        return FileRefusal::noRoom;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileRefusal::noPermission;
    case ENOENT:
    case ENOTDIR:
        return FileRefusal::noFolder;
    case EISDIR:
        return FileRefusal::folder;
    default:
        break;
    }
#endif
    if (qtError == QFileDevice::ResourceError) return FileRefusal::noRoom;
    const QFileInfo info(name);
    if (!info.absoluteDir().exists()) return FileRefusal::noFolder;
    if (info.exists() && !info.isWritable()) return FileRefusal::noPermission;
    if (!QFileInfo(info.absolutePath()).isWritable()) return FileRefusal::noPermission;
    return FileRefusal::unwritable;
}

#ifdef Q_OS_UNIX
// The whole of `bytes` under a name Qt cannot spell (bytes that are not UTF-8), the way
// QSaveFile does it: a new file beside the old one, forced to the disk, then put in its place;
// a new file gets the permissions the user's mask allows, a replaced one keeps its own.
FileRefusal writeWholeByBytes(const QString& name, const QByteArray& native,
                              const QByteArray& bytes) {
    QByteArray temporary = native + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return writeRefusal(name, errno, QFileDevice::NoError);
    auto fail = [&] {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return writeRefusal(name, error, QFileDevice::NoError);
    };
    struct stat old {};
    mode_t mode = 0;
    if (::stat(native.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return fail();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail();
        done += n;
    }
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) return fail();
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return writeRefusal(name, error, QFileDevice::NoError);
    }
    if (::rename(temporary.constData(), native.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return writeRefusal(name, error, QFileDevice::NoError);
    }
    return FileRefusal::none;
}
#endif

} // namespace

QString refusalText(FileRefusal why) {
    switch (why) {
    case FileRefusal::missing:
        return QCoreApplication::translate("Datei", "Es gibt sie nicht.");
    case FileRefusal::folder:
        return QCoreApplication::translate("Datei", "Es ist ein Ordner, keine Datei.");
    case FileRefusal::pipe:
        return QCoreApplication::translate(
            "Datei", "Es ist eine Pipe, keine gewöhnliche Datei; sie wird nicht gelesen.");
    case FileRefusal::device:
        return QCoreApplication::translate(
            "Datei", "Es ist ein Gerät, keine gewöhnliche Datei; es wird nicht gelesen.");
    case FileRefusal::notAFile:
        return QCoreApplication::translate(
            "Datei", "Es ist keine gewöhnliche Datei; sie wird nicht ersetzt.");
    case FileRefusal::noFolder:
        return QCoreApplication::translate("Datei", "Den Ordner, in den sie soll, gibt es nicht.");
    case FileRefusal::noPermission:
        return QCoreApplication::translate("Datei",
                                           "Es fehlt die Berechtigung, dort zu schreiben.");
    case FileRefusal::noRoom:
        return QCoreApplication::translate("Datei",
                                           "Auf dem Datenträger ist nicht genug Platz für sie.");
    case FileRefusal::unwritable:
        return QCoreApplication::translate("Datei", "Sie kann nicht geschrieben werden.");
    case FileRefusal::unreadable:
    case FileRefusal::none:
        break;
    }
    return QCoreApplication::translate("Datei", "Sie kann nicht gelesen werden.");
}

// Writes the whole of `bytes` under `name`, or nothing at all: the new file is built
// beside the old one and takes its place only once every byte has reached the disk.
// The file is opened unbuffered so that each write reports its own failure (a full disk
// shows up here, not in a flush whose error could go unnoticed).
FileRefusal writeWhole(const QString& name, const QByteArray& bytes) {
    // The new file would take the place of a folder's name, a pipe or a device.
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(fileNameBytes(name).constData(), &st) == 0) {
        const FileRefusal why = kindRefusal(st.st_mode);
        if (why == FileRefusal::folder) return why;
        if (why != FileRefusal::none) return FileRefusal::notAFile;
    }
#else
    if (QFileInfo(name).isDir()) return FileRefusal::folder;
#endif
    // Qt would write a name holding bytes that are not UTF-8 under another name.
    if (const QByteArray native = fileNameBytes(name); native != QFile::encodeName(name)) {
#ifdef Q_OS_UNIX
        return writeWholeByBytes(name, native, bytes);
#else
        return FileRefusal::unwritable;
#endif
    }
    QSaveFile file(name);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return writeRefusal(name, errno, file.error());
    // Gives up the new file, keeping the old one, and says why.
    auto fail = [&file, &name] {
        const int error = errno;
        const QFileDevice::FileError qtError = file.error();
        file.cancelWriting();
        return writeRefusal(name, error, qtError);
    };
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return fail();
        done += n;
    }
    errno = 0;
    if (!file.flush()) return fail();
#ifdef Q_OS_UNIX
    // A file system may report a lost write only when the data are forced out.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) return fail();
#endif
    errno = 0;
    if (!file.commit()) return writeRefusal(name, errno, file.error());
    return FileRefusal::none;
}

FilePart readFilePart(const QString& name, long long offset, std::size_t length) {
    FilePart out;
    auto refuse = [&out](FileRefusal why) {
        out.refused = why;
        out.bytes.clear();
        return out;
    };
    if (offset < 0) return refuse(FileRefusal::unreadable);
#ifdef Q_OS_UNIX
    const QByteArray native = fileNameBytes(name);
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
        if (n == 0) {
            // The end came first: the file is as long as what was read, whatever its size said
            // (files of the kernel report 4096 or 0 bytes whatever they hold); a read that
            // found nothing behind `offset` says only that the file ends there or before.
            out.size = got > 0 ? offset + static_cast<long long>(got) : std::min(out.size, offset);
            break;
        }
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
    if (got < length) out.size = offset + n; // the end came first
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

bool isOrdinaryFile(const QString& name) {
#ifdef Q_OS_UNIX
    struct stat st {};
    return ::stat(fileNameBytes(name).constData(), &st) == 0 && S_ISREG(st.st_mode);
#else
    return QFileInfo(name).isFile();
#endif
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
    return ::stat(fileNameBytes(a).constData(), &sa) == 0 &&
           ::stat(fileNameBytes(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
#else
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca.compare(QFileInfo(b).canonicalFilePath(), Qt::CaseInsensitive) == 0;
#endif
}

QString fileNoticeTitle() {
    return QCoreApplication::translate("Datei", "Datei-Hinweis");
}

namespace {

// Whether the character at i is a byte kept from a name that is not UTF-8: a low surrogate
// of that range without its high half.
bool keptByteAt(QStringView name, qsizetype i) {
    const char16_t c = name[i].unicode();
    return c >= keptByte + 0x80 && c <= keptByte + 0xFF &&
           (i == 0 || !QChar::isHighSurrogate(name[i - 1].unicode()));
}

// The length of the valid UTF-8 sequence at the start of `bytes`, or 0.
qsizetype utf8Length(QByteArrayView bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    qsizetype n = 0;
    if (lead < 0x80)
        n = 1;
    else if (lead >= 0xC2 && lead < 0xE0)
        n = 2;
    else if (lead >= 0xE0 && lead < 0xF0)
        n = 3;
    else if (lead >= 0xF0 && lead < 0xF5)
        n = 4;
    if (n == 0 || n > bytes.size()) return 0;
    return bytes.first(n).isValidUtf8() ? n : 0;
}

} // namespace

QString shownFileName(const QString& name) {
    QString shown = QDir::toNativeSeparators(name);
    // A byte kept from a name that is not UTF-8 shows as the replacement character.
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (keptByteAt(shown, i)) shown[i] = QChar::ReplacementCharacter;
    return shown;
}

QString fileNameFromBytes(const QByteArray& bytes) {
    const QString decoded = QFile::decodeName(bytes);
    if (QFile::encodeName(decoded) == bytes) return decoded;
    QString name;
    QByteArrayView rest(bytes);
    while (!rest.isEmpty()) {
        const qsizetype n = utf8Length(rest);
        if (n > 0) {
            name += QString::fromUtf8(rest.first(n));
            rest = rest.sliced(n);
        } else {
            name += QChar(static_cast<char16_t>(keptByte + static_cast<unsigned char>(rest[0])));
            rest = rest.sliced(1);
        }
    }
    return name;
}

QByteArray fileNameBytes(const QString& name) {
    QByteArray bytes;
    bool kept = false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (keptByteAt(name, i)) {
            bytes += static_cast<char>(name[i].unicode() - keptByte);
            kept = true;
        } else {
            const qsizetype n =
                QChar::isHighSurrogate(name[i].unicode()) && i + 1 < name.size() ? 2 : 1;
            bytes += QStringView(name).sliced(i, n).toUtf8();
            i += n - 1;
        }
    }
    // Every other name as Qt spells it, in the system's encoding.
    return kept ? bytes : QFile::encodeName(name);
}

FileReader fileReader(const QString& name) {
    return [name](long long offset, std::size_t length) {
        FilePart part = readFilePart(name, offset, length);
        return FileBytes{static_cast<int>(part.refused), std::move(part.bytes), part.size};
    };
}
