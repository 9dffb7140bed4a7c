#include "core/form1.h"

#include "files/datafile.h"
#include "window/chartcanvas.h"
#include "window/dialogs.h"

#include <QBuffer>
#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>

#include <optional>
#include <string>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString notice = QStringLiteral("Datei-Hinweis");

QString shown(const QString& name) {
    return QDir::toNativeSeparators(name);
}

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

// The first `loadLimit` bytes of an ordinary file, and whether more followed. Anything
// else (a folder, a named pipe, a device, a dangling link) is refused before it is read,
// so a load can neither hang on a pipe nor read without end from a device.
struct FileStart {
    std::string bytes;
    bool cutShort = false;
};

std::optional<FileStart> readFileStart(const QString& name) {
    if (!QFileInfo(name).isFile()) return std::nullopt;
    FileStart out;
    out.bytes.resize(loadLimit + 1);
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
    out.cutShort = got > loadLimit;
    out.bytes.resize(out.cutShort ? loadLimit : got);
    return out;
}

// The save of `Daten`.
void saveData(Form1& f) {
    for (;;) {
        f.CommonDialog2->CancelError = true;
        f.CommonDialog2->Filter = QStringLiteral("Dateien (*.stk)|*.stk");
        f.CommonDialog2->FilterIndex = 1;
        if (!f.CommonDialog2->ShowSave()) return;
        f.fileName = f.CommonDialog2->FileName;
        if (!QFileInfo(f.fileName).isFile()) break;
        if (f.msgBox->askYesNo(
                QStringLiteral("Die Datei ist schon vorhanden, soll sie überschrieben werden ?"),
                notice))
            break;
        // No: the dialog opens again.
    }

    const QDate today = QDate::currentDate();
    DataFileContent content;
    content.cells = f.cells;
    content.day = today.day();
    content.month = today.month();
    content.year = today.year();
    content.auswahl = f.Auswahl;
    content.anzeige = f.Anzeige;
    const QLabel* captions[] = {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5};
    const QLineEdit* boxes[] = {f.Text1, f.Text2, f.Text3, f.Text4, f.Text6};
    for (std::size_t k = 0; k < content.parameters.size(); ++k)
        content.parameters[k] = {captions[k]->text().toStdString(), boxes[k]->text().toStdString()};
    content.report = f.text5();

    const DataFileBytes file = dataFileBytes(content);
    // A save that writes nothing says so: the user must not close the program believing
    // the work is safe.
    QString text =
        QStringLiteral("Die Datei %1 konnte nicht gespeichert werden.").arg(shown(f.fileName));
    if (file.notANumber >= 0) {
        // The old file stays as it was; the user can put a number in the box and save again.
        text += QStringLiteral("\nDer Wert bei \"%1\" ist keine Zahl.")
                    .arg(captions[file.notANumber]->text());
        f.msgBox->tell(text, notice);
        return;
    }
    const QByteArray bytes(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
    if (!writeWhole(f.fileName, bytes)) f.msgBox->tell(text, notice);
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

} // namespace

void Form1::Daten() {
    saveData(*this);
}

void Form1::Laden() {
    CommonDialog2->Filter = QStringLiteral("(*.stk)|*.stk");
    if (!CommonDialog2->ShowOpen()) return;
    fileName = CommonDialog2->FileName;
    // A failed load is silent and changes nothing but fileName.
    const auto start = readFileStart(fileName);
    if (!start) return;
    const auto loaded = readDataFile(start->bytes, start->cutShort);
    if (!loaded) return;
    cells = loaded->cells;
    Auswahl = loaded->auswahl;
    kennen();
}

void Form1::Alles() {
    Daten();
    Picture1->setFillStyle(FillStyle::transparent);
    const double w = Picture1->scaleWidth();
    const double h = Picture1->scaleHeight();
    Picture1->drawBox(0, 0, static_cast<float>(0.999 * w), static_cast<float>(0.997 * h));

    // No name chosen yet (the first save dialog was cancelled): nothing to name the picture
    // after, and the user asked for nothing to be written.
    const QString picture = QString::fromStdString(pictureName(fileName.toStdString()));
    if (!picture.isEmpty()) {
        if (sameFile(picture, fileName)) {
            // A data file named "....bmp": the picture would replace it.
            msgBox->tell(QStringLiteral("Das Bild %1 wurde nicht gespeichert, da es die "
                                        "Datendatei gleichen Namens ersetzen würde.")
                             .arg(shown(picture)),
                         notice);
        } else if (!writePicture(picture, Picture1->image())) {
            msgBox->tell(
                QStringLiteral("Das Bild %1 konnte nicht gespeichert werden.").arg(shown(picture)),
                notice);
        }
    }
    Picture1->setFillStyle(FillStyle::solid);
}
