#pragma once

#include "cli/options.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The output side of the report mode, apart from how a report is computed: the standard
// input buffered in a temporary file, the headers, JSON lines and messages with every name
// fit for a terminal, and every failure to write told. Needs no window and no widget.

// Where the reports and the messages go (the standard output and error in the program).
struct ReportSinks {
    std::function<void(std::string_view)> out;
    std::function<void(std::string_view)> err;
    // Why what went to `out` so far did not all arrive, in German; none while it did.
    std::function<std::optional<std::string>()> outFailed = nullptr;
};

// One file's report: the lines of the view's box, the values it was computed with, p when
// the comparison with chance was on, and the width Breite suchen proposes, if any.
struct FileReport {
    std::vector<std::string> lines;
    int start = 0;
    int end = 0;
    std::optional<double> p;
    std::optional<int> width;
    // JSON objects a view reports in instead of one line a file (the overview's regions).
    std::vector<std::string> records;
};

// One file's report from the name the file is opened under; nothing, with the messages
// given, when the file is refused.
using FileReporter =
    std::function<std::optional<FileReport>(const QString& name, QStringList& messages)>;

// Reports each file of `options` in turn. 0 when every file was reported; 1 when one or
// more could not be (the others are reported), or when the output could not be written
// (nothing more is tried then).
int printReports(const ReportOptions& options, const ReportSinks& sinks,
                 const FileReporter& report);

// The message that the output failed, and why.
std::string outputFailure(const std::string& why);

// "==> NAME <==" and a line break, the name as a terminal may show it.
std::string reportHeader(std::string_view name);

// One JSON object and a line break: the name where it is UTF-8 ("file"; its raw bytes in
// "file_base64" where it is not), the view, the values, the report's lines, p and the width.
std::string jsonLine(std::string_view file, std::string_view view, const FileReport& r);

// A message of the window about the file opened as `opened`, with the file's name as the
// command line gave it (`shown`, already fit for a terminal) and no character left that
// steers the terminal.
std::string messageForTerminal(const QString& message, const QString& opened,
                               const std::string& shown);

// The standard input, read up to 64 MiB into a temporary file, which the import then reads
// as any file. The file goes when the object goes, and also when the program is ended by a
// signal meanwhile.
class StandardInputCopy {
  public:
    StandardInputCopy();
    ~StandardInputCopy();
    StandardInputCopy(const StandardInputCopy&) = delete;
    StandardInputCopy& operator=(const StandardInputCopy&) = delete;

    QString name() const { return name_; }
    bool cutShort() const { return cut_; }
    // Why the input was not kept whole, in German; empty when it was.
    const std::string& problem() const { return problem_; }

  private:
    QString name_;
    bool cut_ = false;
    std::string problem_;
};

// Removes the temporary file of the standard input also when a signal ends the program.
void removeTemporaryFilesOnSignals();

// A runtime folder for Qt while none is named: Qt looks into one for the signs of a sandbox
// and, without one named, makes one in the temporary folder that stays there. This one goes
// with the object, and when a signal ends the program.
class RuntimeFolder {
  public:
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;
};

// A failure of the system as a German phrase ("kein Platz mehr auf dem Gerät").
std::string systemReason(int error);

// The standard output of the report mode, written through stdio and flushed after each
// piece, so that a failure is seen at the piece that failed.
class StandardOutput {
  public:
    // A standard output that was closed is taken by an empty placeholder first, so that no
    // file the program opens gets its number; every write then fails. Likewise for the
    // standard input and error.
    StandardOutput();
    void write(std::string_view text);
    // Why something did not arrive, in German; none while everything did.
    std::optional<std::string> failed();

  private:
    int error_ = 0;
};
