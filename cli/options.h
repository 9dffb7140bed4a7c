#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The command line of the report mode, read without Qt: `strukton --report=VIEW [OPTIONS]
// FILE...`. Every option that takes a value takes it after "=" or as the next argument.

struct ReportOptions {
    std::string view;                   // a view's tag: "lauf", "auto", ...
    std::optional<long long> start;     // "Start ="
    std::optional<long long> end;       // "Breite =", "Ende =" or "Weite ="
    std::optional<long long> from;      // the start question's answer for a longer file
    std::optional<std::string> pattern; // as typed into "Eingabe Muster" (UTF-8)
    std::optional<long long> word;      // "Wortlänge =" of Worthäufigkeit
    bool overlapping = false;           // its switch "Überlappend"
    bool chance = false;                // the Zufallsvergleich switched on
    bool json = false;                  // one JSON object a file and line
    bool lsbFirst = false;              // each byte of an import lowest bit first
    std::vector<std::string> files;     // as given; "-" is the standard input
    // Where the names after "--" begin in `files`: a "-" among them is a file of that name.
    std::size_t namesOnlyFrom = static_cast<std::size_t>(-1);

    // Whether files[i] means the standard input.
    bool standardInput(std::size_t i) const { return files[i] == "-" && i < namesOnlyFrom; }
};

// What the command line asks for.
struct ReportRequest {
    enum Kind { window, report, help, version, usage } kind = window;
    ReportOptions options;
    std::string problem;  // for `usage`: what is wrong, in the language spoken, fit for a terminal
    std::string language; // "de" or "en" as --lang chose it; empty when none was chosen
};

// The language `--lang=de|en` (or `--lang de`) asks for, before "--", in the report mode and
// in the window alike: the value as given, also one that is no language; empty for a --lang
// without a value; nothing when there is no --lang. The last one counts.
std::optional<std::string> languageOption(const std::vector<std::string>& args);

// One option of the report mode, as the help lists them.
struct ReportOption {
    std::string_view name; // "--start"
    bool takesValue;
};
std::span<const ReportOption> reportOptionList();

// `args` are the arguments after the program's name, as the system passed them; `views` the
// tags a report may name. The window unless one of the report mode's options stands before
// "--"; --lang alone chooses the window's language, and a language other than de and en is
// refused in either.
ReportRequest parseCommandLine(const std::vector<std::string>& args,
                               std::span<const std::string_view> views);

// A whole number as an option gives it: decimal or with 0x in hex, one optional sign before
// it, any value of a long long; nothing for anything else ("--5", "0x-5", "+-5", "1e3").
std::optional<long long> wholeNumber(std::string_view text);
