/*
 * Provides the input and output side of the report mode. StandardOutput writes reports and keeps
 * the first error it meets. StandardInputCopy stores standard input, up to 64 MiB, in a temporary
 * file so it can be opened by name like any other file. RuntimeFolder gives Qt a private runtime
 * folder when the environment names none. Both paths sit in fixed global buffers with sig_atomic_t
 * flags, so removeTemporaryAndEnd can remove them from a signal handler without allocating.
 * printReports goes through the files in order: it tests the output before each file, copies
 * standard input when asked, sends messages to the error sink and the text or JSON line to the
 * output sink, and returns 0, or 1 after any failure.
 */
#include "window/reportoutput.h"

#include "cli/quoting.h"
#include "core/say.h"
#include "window/fileio.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#else
#include <QTemporaryFile>
#endif

namespace {

// The standard input is read up to here, so a stream without end cannot fill the memory;
// 64 MiB are half a billion symbols, far more than any view looks at.
constexpr std::size_t stdinLimit = std::size_t{64} << 20;

// The temporary file of the standard input and Qt's runtime folder while they exist, for a
// signal to remove them.
char tempPath[4096];
// 1 only while tempPath names a file that exists; the signal handler and the destructor both test
// it before unlinking.
volatile std::sig_atomic_t tempKept = 0;
char runtimePath[4096];
// Like tempKept, for the folder in runtimePath.
volatile std::sig_atomic_t runtimeKept = 0;

// The temporary folder as named. Qt names a folder that is not there with an empty text,
// which would put the files into the current folder or the root.
std::string temporaryFolder() {
    const QString qt = QDir::tempPath();
    // Qt's folder is preferred; without one, TMPDIR is used, and /tmp when TMPDIR is empty or
    // unset.
    if (!qt.isEmpty()) return QFile::encodeName(qt).toStdString();
    const QByteArray named = qgetenv("TMPDIR");
    return named.isEmpty() ? std::string("/tmp") : named.toStdString();
}

std::string notKept(int error) {
    const std::string folder = temporaryFolder();
    // Some folders (under /proc) exist, yet say that a new file's place does not.
    if (error == ENOENT && QFileInfo(QFile::decodeName(folder.c_str())).isDir()) error = EACCES;
    return say::fill(say::tx("Ausgabe", "Die Standardeingabe wird nicht berichtet: sie kann im "
                                        "Ordner für temporäre Dateien %1 nicht abgelegt werden "
                                        "(%2). TMPDIR wählt einen anderen Ordner."),
                     {quotedForTerminal(folder), systemReason(error)});
}

} // namespace

// Maps the errno values of file and stream failures to short reasons; ENOSPC and EDQUOT, where the
// system has it, share one text, and any other value is shown with its number and strerror's text.
std::string systemReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return say::tx("Ausgabe", "keine Berechtigung");
    case EROFS:
        return say::tx("Ausgabe", "nur lesbares Dateisystem");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return say::tx("Ausgabe", "kein Platz mehr auf dem Gerät");
    case EFBIG:
        return say::tx("Ausgabe", "die Datei würde zu groß");
    case ENOENT:
        return say::tx("Ausgabe", "den Ordner gibt es nicht");
    case ENOTDIR:
        return say::tx("Ausgabe", "das ist kein Ordner");
    case EPIPE:
        return say::tx("Ausgabe", "der Leser hat die Verbindung geschlossen");
    case EBADF:
        return say::tx("Ausgabe", "sie ist geschlossen");
    case EIO:
        return say::tx("Ausgabe", "Ein-/Ausgabefehler");
    case EISDIR:
        return say::tx("Ausgabe", "das ist ein Ordner");
    default:
        return say::fill(say::tx("Ausgabe", "Fehler %1: %2"),
                         {std::to_string(error), std::strerror(error)});
    }
}

#ifdef Q_OS_UNIX

namespace {

// Calls only unlink, rmdir and raise, which need no allocation. SA_RESETHAND restored the default
// action, so the raise ends the program with the signal.
extern "C" void removeTemporaryAndEnd(int signal) {
    if (tempKept) ::unlink(tempPath);
    if (runtimeKept) ::rmdir(runtimePath);
    // The handler was reset on entry: the signal, raised again, ends the program as it would
    // have without it.
    std::raise(signal);
}

// Repeats partial writes until every byte is written, e.g. 100000 bytes as 65536 and then 34464.
// An interrupted call is retried; an error or a write of 0 bytes returns false with errno from the
// call.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Retries reads cut short by a signal; 0 means end of input, a negative count an error with errno
// set.
ssize_t readSome(char* data, std::size_t size) {
    ssize_t n = 0;
    do n = ::read(0, data, size);
    while (n < 0 && errno == EINTR);
    return n;
}

} // namespace

// Installs the cleanup handler for five terminating signals, SIGHUP, SIGINT, SIGQUIT, SIGTERM and
// SIGABRT.
void removeTemporaryFilesOnSignals() {
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGABRT}) {
        struct sigaction old {};
        // A signal the caller chose to ignore stays ignored.
        if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = removeTemporaryAndEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &action, nullptr);
    }
}

// The template must fit the fixed buffer with its terminating zero, or the copy is refused with
// ENAMETOOLONG.
StandardInputCopy::StandardInputCopy() {
    const std::string path = temporaryFolder() + "/strukton-XXXXXX";
    if (path.size() >= sizeof tempPath) {
        problem_ = notKept(ENAMETOOLONG);
        return;
    }
    std::memcpy(tempPath, path.c_str(), path.size() + 1);
    // mkstemp replaces the XXXXXX in tempPath in place, so the handler sees the real name.
    const int fd = ::mkstemp(tempPath);
    if (fd < 0) {
        problem_ = notKept(errno);
        return;
    }
    // Set at once after the file exists, so a signal from here on removes it.
    tempKept = 1;
    name_ = fileNameFromBytes(QByteArray(tempPath));

    std::string buffer(std::size_t{1} << 16, '\0');
    std::size_t total = 0;
    int readError = 0;
    int writeError = 0;
    // Reads in 64 KiB pieces, each capped at what the limit leaves: with 1000 bytes left, only
    // 1000 are asked for.
    while (total < stdinLimit) {
        const ssize_t got = readSome(buffer.data(), std::min(buffer.size(), stdinLimit - total));
        if (got < 0) readError = errno;
        if (got <= 0) break;
        if (!writeAll(fd, buffer.data(), static_cast<std::size_t>(got))) {
            writeError = errno;
            break;
        }
        total += static_cast<std::size_t>(got);
    }
    // After exactly 64 MiB one more byte shows whether the input went on; that byte is dropped.
    // Input of exactly 64 MiB reads 0 here and is not cut.
    if (total == stdinLimit) {
        char c = 0;
        cut_ = readSome(&c, 1) > 0;
    }
    // Some file systems tell of a full disk only when the file is closed.
    if (::close(fd) != 0 && writeError == 0) writeError = errno;
    // A read error is reported before a write error when both occurred.
    if (readError != 0)
        problem_ =
            say::fill(say::tx("Ausgabe", "Die Standardeingabe kann nicht gelesen werden (%1)."),
                      {systemReason(readError)});
    else if (writeError != 0)
        problem_ = notKept(writeError);
}

// Clears tempKept after unlinking, so a later signal does not unlink the name again.
StandardInputCopy::~StandardInputCopy() {
    if (!tempKept) return;
    ::unlink(tempPath);
    tempKept = 0;
}

// Does nothing when XDG_RUNTIME_DIR is set and not empty, or when the path would not fit the
// buffer, or when the folder cannot be made.
RuntimeFolder::RuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const std::string path = temporaryFolder() + "/strukton-XXXXXX";
    if (path.size() >= sizeof runtimePath) return;
    std::memcpy(runtimePath, path.c_str(), path.size() + 1);
    // Made for this user alone, as Qt wants a runtime folder.
    if (!::mkdtemp(runtimePath)) return;
    runtimeKept = 1;
    // Qt reads the folder from this variable, so it must be set before the application is made.
    qputenv("XDG_RUNTIME_DIR", runtimePath);
}

RuntimeFolder::~RuntimeFolder() {
    if (!runtimeKept) return;
    // Removed with its contents, as Qt may have put files into it; the variable is then unset.
    QDir(QFile::decodeName(runtimePath)).removeRecursively();
    runtimeKept = 0;
    qunsetenv("XDG_RUNTIME_DIR");
}

// Each of the three standard streams that is closed is reopened on /dev/null. If standard output
// was closed, error_ becomes EBADF, so reports are not written and failed() says it is closed. For
// example, with only 1 closed, the open returns 1.
StandardOutput::StandardOutput() {
    // Opened in turn, each placeholder takes the lowest free number: the closed one.
    for (int fd = 0; fd <= 2; ++fd) {
        // Skips streams that are open, and also the case where the test failed for a reason other
        // than EBADF.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // If open returns any other number, the remaining streams are left as they are.
        if (::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd) return;
        if (fd == 1) error_ = EBADF;
    }
}

#else

// Off Unix there is no signal cleanup and no runtime folder.
void removeTemporaryFilesOnSignals() {}

RuntimeFolder::RuntimeFolder() = default;
RuntimeFolder::~RuntimeFolder() = default;

StandardInputCopy::StandardInputCopy() {
    QTemporaryFile file;
    // The file must outlive this object, which is closed when the constructor ends; the destructor
    // removes it by name.
    file.setAutoRemove(false);
    if (!file.open()) {
        // Without errno here the failures are given fixed reasons: EACCES when the file cannot be
        // made, ENOSPC when a write or flush falls short.
        problem_ = notKept(EACCES);
        return;
    }
    name_ = file.fileName();
    std::string buffer(std::size_t{1} << 16, '\0');
    std::size_t total = 0;
    while (total < stdinLimit) {
        const std::size_t got =
            std::fread(buffer.data(), 1, std::min(buffer.size(), stdinLimit - total), stdin);
        // fread's 0 ends the copy at end of input and on a read error alike.
        if (got == 0) break;
        if (file.write(buffer.data(), static_cast<qint64>(got)) != static_cast<qint64>(got)) {
            problem_ = notKept(ENOSPC);
            return;
        }
        total += got;
    }
    // As on Unix, one more character after exactly 64 MiB shows whether the input was cut.
    if (total == stdinLimit) cut_ = std::fgetc(stdin) != EOF;
    if (!file.flush()) problem_ = notKept(ENOSPC);
}

StandardInputCopy::~StandardInputCopy() {
    // An empty name means no file was made, so nothing is removed.
    if (!name_.isEmpty()) QFile::remove(name_);
}

StandardOutput::StandardOutput() = default;

#endif

// After the first error, later writes are dropped. Each write is flushed so a failure shows at the
// write it belongs to. errno is cleared first so a stale value is not blamed; EIO stands in when
// the call set none.
void StandardOutput::write(std::string_view text) {
    if (error_ != 0) return;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        error_ = errno != 0 ? errno : EIO;
}

// Flushes again and checks the stream's error flag, so an error that write did not see is still
// found; EBADF gets the text for a closed standard output.
std::optional<std::string> StandardOutput::failed() {
    if (error_ == 0) {
        errno = 0;
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) error_ = errno != 0 ? errno : EIO;
    }
    if (error_ == 0) return std::nullopt;
    return error_ == EBADF ? say::tx("Ausgabe", "die Standardausgabe ist geschlossen")
                           : systemReason(error_);
}

// One line for standard error, starting with the program's name and ending in a newline.
std::string outputFailure(const std::string& why) {
    return "strukton: " +
           say::fill(say::tx("Ausgabe", "Die Ausgabe kann nicht geschrieben werden (%1)."), {why}) +
           "\n";
}

// The header names the file as typed, quoted when it holds control characters.
std::string reportHeader(std::string_view name) {
    return "==> " + quotedForTerminal(name) + " <==\n";
}

// A view with records gives one compact JSON line per record, each with the file's name added. Any
// other view gives a single line with file, view, start, end, report lines and p, which is null
// without --chance.
std::string jsonLine(std::string_view file, std::string_view view, const FileReport& r) {
    const QByteArray raw(file.data(), static_cast<qsizetype>(file.size()));
    if (!r.records.empty()) {
        // One line a record, each naming its file as the line of any other view does.
        std::string out;
        for (const std::string& record : r.records) {
            QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(record)).object();
            o.insert(QStringLiteral("file"), QString::fromUtf8(raw));
            // file_base64 keeps the exact bytes of a name that is not UTF-8.
            if (!validUtf8(file))
                o.insert(QStringLiteral("file_base64"), QString::fromLatin1(raw.toBase64()));
            out += QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() + "\n";
        }
        return out;
    }
    QJsonArray lines;
    for (const std::string& l : r.lines) lines.append(QString::fromStdString(l));
    const QByteArray name(file.data(), static_cast<qsizetype>(file.size()));
    QJsonObject o;
    o.insert(QStringLiteral("file"), QString::fromUtf8(name));
    // Two names that differ only in bytes that are not UTF-8 read alike above.
    if (!validUtf8(file))
        o.insert(QStringLiteral("file_base64"), QString::fromLatin1(name.toBase64()));
    o.insert(QStringLiteral("view"), QString::fromUtf8(view.data(), qsizetype(view.size())));
    o.insert(QStringLiteral("start"), r.start);
    o.insert(QStringLiteral("end"), r.end);
    o.insert(QStringLiteral("report"), lines);
    o.insert(QStringLiteral("p"), r.p ? QJsonValue(*r.p) : QJsonValue(QJsonValue::Null));
    // The width key appears only in the JSON of the view named "brei", null when it had no
    // suggestion.
    if (view == "brei")
        o.insert(QStringLiteral("width"),
                 r.width ? QJsonValue(*r.width) : QJsonValue(QJsonValue::Null));
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

// Swaps the name the message gives after "Datei " for the one shown to the user, in both the shown
// and the native form of the opened name; the temporary name of standard input thus reads "-".
std::string messageForTerminal(const QString& message, const QString& opened,
                               const std::string& shown) {
    QString text = message;
    // The window names the file after "Datei", as shown in a message box or as opened.
    // The word before the name is the message's own, in the language it speaks.
    const QString word = QCoreApplication::translate("Datei", "Datei ");
    const QString replacement = word + QString::fromStdString(shown) + ' ';
    for (const QString& form : {shownFileName(opened), QDir::toNativeSeparators(opened)})
        if (!form.isEmpty()) text.replace(word + form + ' ', replacement);
    // Whatever else steers the terminal is spelled out, line by line.
    const QStringList lines = text.split(QLatin1Char('\n'));
    std::string out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A line is quoted when it holds C0 controls other than tab, DEL, or C1 controls (0x7F to
        // 0x9F).
        const bool steering = std::any_of(lines[i].begin(), lines[i].end(), [](QChar c) {
            return (c.unicode() < 0x20 && c != QLatin1Char('\t')) ||
                   (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
        });
        if (i > 0) out += '\n';
        out += steering ? quotedForTerminal(lines[i].toStdString()) : lines[i].toStdString();
    }
    return out;
}

// Headers and blank lines separate reports only when there are several files and no JSON.
int printReports(const ReportOptions& options, const ReportSinks& sinks,
                 const FileReporter& report) {
    const bool headed = !options.json && options.files.size() > 1;
    auto outputFailed = [&sinks] {
        const std::optional<std::string> why = sinks.outFailed ? sinks.outFailed() : std::nullopt;
        if (why) sinks.err(outputFailure(*why));
        return why.has_value();
    };
    int status = 0;
    for (std::size_t i = 0; i < options.files.size(); ++i) {
        // Stops as soon as output fails, reporting no further file; the reason goes to the error
        // sink.
        if (outputFailed()) return 1;
        const std::string& file = options.files[i];
        QString name = fileNameFromBytes(QByteArray::fromStdString(file));
        std::unique_ptr<StandardInputCopy> input;
        // Standard input is copied anew for the file marked as standard input, and the copy is
        // removed when input goes out of scope at the end of the loop turn.
        if (options.standardInput(i)) {
            input = std::make_unique<StandardInputCopy>();
            if (!input->problem().empty()) {
                sinks.err("strukton: " + input->problem() + "\n");
                status = 1;
                continue;
            }
            name = input->name();
            if (input->cutShort())
                sinks.err("strukton: " +
                          say::tx("Ausgabe", "von der Standardeingabe werden nur die ersten 64 "
                                             "MiB gelesen.") +
                          "\n");
        }
        // Messages name standard input "-" and any other file quoted as for the terminal.
        const std::string shown = input ? std::string("-") : quotedForTerminal(file);
        QStringList messages;
        const std::optional<FileReport> r = report(name, messages);
        if (!r) {
            for (const QString& m : messages) sinks.err(messageForTerminal(m, name, shown) + "\n");
            status = 1;
            continue;
        }
        // JSON mode gives one line per file, or one per record, with no header or blank line.
        if (options.json) {
            sinks.out(jsonLine(file, options.view, *r));
            continue;
        }
        std::string text;
        if (headed) text += reportHeader(file);
        for (const std::string& line : r->lines) text += line + "\n";
        if (headed) text += "\n";
        sinks.out(text);
    }
    // A failure of the output outranks the status of the files.
    return outputFailed() ? 1 : status;
}
