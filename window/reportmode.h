#pragma once

#include "cli/options.h"
#include "window/reportoutput.h"

#include <optional>
#include <string>
#include <vector>

// Reports from the command line: `strukton --report=VIEW [OPTIONS] FILE...` prints for each
// file what the view's report box would hold after start-up with that file, those values set
// and that view chosen, so a script and a person see one truth. A document
// (document/document.h) computes it as the window's commands do, without a window.

// `args` are the arguments after the program's name, as the system passed them, read
// against the view table. The window's unless an option of the report mode stands before "--".
ReportRequest parseReportRequest(const std::vector<std::string>& args);

// The texts of --help, --version and the short usage after a wrong option.
std::string reportHelp();
std::string reportVersion();
std::string reportUsage(const std::string& problem);

// Runs the reports; needs no application object and no display. 0 when every file was
// reported, 1 when one or more could not be. Reads no settings, shows no window.
int runReports(const ReportOptions& options, const ReportSinks& sinks);

// The program's entry for the report mode: nothing when argv asks for the window.
std::optional<int> reportModeMain(int argc, char* argv[]);
