#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reports from the command line: `strukton --report=VIEW [OPTIONS] FILE...` prints for each
// file what the view's report box would hold after start-up with that file, those values set
// and that view chosen, so a script and a person see one truth. A document
// (document/document.h) computes it as the window's commands do, without a window.

struct ReportOptions {
    std::string view;                   // a view's tag: "lauf", "auto", ...
    std::optional<long long> start;     // "Start ="
    std::optional<long long> end;       // "Breite =", "Ende =" or "Weite ="
    std::optional<long long> from;      // the start question's answer for a longer file
    std::optional<std::string> pattern; // as typed into "Eingabe Muster" (UTF-8)
    bool chance = false;                // the Zufallsvergleich switched on
    bool json = false;                  // one JSON object a file and line
    bool lsbFirst = false;              // each byte of an import lowest bit first
    std::vector<std::string> files;     // as given; "-" is the standard input
};

// What the command line asks for.
struct ReportRequest {
    enum Kind { window, report, help, version, usage } kind = window;
    ReportOptions options;
    std::string problem; // for `usage`: what is wrong, in German
};

// `args` are the arguments after the program's name, as the system passed them. Anything
// that does not start with "--report", "--help" or "--version" before a "--" is the window's.
ReportRequest parseReportRequest(const std::vector<std::string>& args);

// The texts of --help, --version and the short usage after a wrong option.
std::string reportHelp();
std::string reportVersion();
std::string reportUsage(const std::string& problem);

// Where the reports and the messages go (the standard output and error in the program).
struct ReportSinks {
    std::function<void(std::string_view)> out;
    std::function<void(std::string_view)> err;
};

// Runs the reports; needs no application object and no display. 0 when every file was reported, 1
// when one or more could not be. Reads no settings, shows no window.
int runReports(const ReportOptions& options, const ReportSinks& sinks);

// The program's entry for the report mode: nothing when argv asks for the window.
std::optional<int> reportModeMain(int argc, char* argv[]);
