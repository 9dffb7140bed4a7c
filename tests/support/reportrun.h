#pragma once

// The report mode run by the tests: the program itself as a process, without a display and
// without a platform named in its environment, and in this process, in the language set. For
// window tests (QtCore, the report mode's library).

#include "window/reportmode.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

struct Run {
    int status = 0;
    std::string out, err;
};

// The program (STRUKTON_BIN) with `args`, `input` on its standard input and, if given, a
// configuration folder of its own.
inline Run program(const QStringList& args, const QByteArray& input = {},
                   const QString& configuration = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!configuration.isEmpty()) env.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("STRUKTON_BIN"), args);
    p.waitForStarted();
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2,
            p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

// The reports as `strukton` would print them, in this process; a command line that asks for
// no report gives status 2 for a wrong one and -1 for any other, with the problem in `err`.
inline Run inProcess(const std::vector<std::string>& args) {
    Run r;
    const ReportRequest request = parseReportRequest(args);
    if (request.kind != ReportRequest::report) {
        r.status = request.kind == ReportRequest::usage ? 2 : -1;
        r.err = request.problem;
        return r;
    }
    r.status = runReports(request.options, {[&](std::string_view t) { r.out += t; },
                                            [&](std::string_view t) { r.err += t; }});
    return r;
}
