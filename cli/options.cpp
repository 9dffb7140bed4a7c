/*
 * Turns the arguments after the program's name into a ReportRequest. parseCommandLine first scans
 * up to "--" to choose between the window and the report mode. It then has languageOption find
 * --lang, which both modes check, and only in the report mode does a second pass fill
 * ReportOptions; a last step checks the view, the pattern and the files together. Every refusal
 * goes through one lambda that marks the request as usage with a translated message, and any value
 * the user typed is shown in it through quotedForTerminal.
 */
#include "cli/options.h"

#include "cli/quoting.h"
#include "core/say.h"
#include "core/tag.h"
#include "sources/typed.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// The table that optionOf searches and reportOptionList hands out. takesValue decides whether a
// value must follow after "=" or as the next argument. A value-taking name that parseCommandLine
// gives no branch of its own is read as a whole number into `from`.
constexpr std::array<ReportOption, 12> optionList = {{{"--report", true},
                                                      {"--start", true},
                                                      {"--end", true},
                                                      {"--from", true},
                                                      {"--pattern", true},
                                                      {"--word", true},
                                                      {"--overlap", false},
                                                      {"--chance", false},
                                                      {"--json", false},
                                                      {"--lsb-first", false},
                                                      {"--help", false},
                                                      {"--version", false}}};

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The option an argument names: "--start" for "--start=5" and "--start"; nothing for an
// argument that is none of the report mode's.
const ReportOption* optionOf(std::string_view arg) {
    // find gives npos when there is no "=", and substr(0, npos) keeps the whole argument. The name
    // must then match exactly, so "--starts" names nothing.
    const std::string_view name = arg.substr(0, arg.find('='));
    const auto o = std::find_if(optionList.begin(), optionList.end(),
                                [name](const ReportOption& r) { return r.name == name; });
    return o == optionList.end() ? nullptr : &*o;
}

// A value as a message shows it, between the quotation marks of the language spoken.
std::string shown(std::string_view value) {
    return say::fill(say::tx("Befehlszeile", "„%1“"),
                     {value.empty() ? std::string() : quotedForTerminal(value)});
}

// --lang is no option of the report mode: it is taken by the window as well.
bool isLanguage(std::string_view arg) {
    return arg == "--lang" || startsWith(arg, "--lang=");
}

enum class NumberFault { none, notANumber, tooLarge };

// Decimal or 0x hex digits after at most one sign; the magnitude is read unsigned, so the
// most negative long long is read as well and no negation can overflow.
NumberFault readNumber(std::string_view text, long long& value) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    unsigned base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return NumberFault::notANumber;
    // A negative number may reach one past the largest long long: a magnitude of
    // 9223372036854775808 for -9223372036854775808.
    const unsigned long long limit =
        negative ? static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + 1
                 : static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    unsigned long long magnitude = 0;
    bool tooLarge = false;
    for (const char c : text) {
        unsigned digit = base;
        if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
        if (base == 16 && c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
        if (base == 16 && c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
        if (digit >= base) return NumberFault::notANumber;
        // magnitude * base + digit exceeds limit exactly when magnitude > (limit - digit) / base,
        // and this test cannot overflow. With limit 9223372036854775807 and magnitude
        // 922337203685477580, digit 7 gives the bound 922337203685477580 and passes; digit 8 gives
        // 922337203685477579 and is too large.
        if (magnitude > (limit - digit) / base) tooLarge = true;
        // The scan goes on after an overflow, so a bad character further on still reports
        // notANumber rather than tooLarge.
        if (!tooLarge) magnitude = magnitude * base + digit;
    }
    if (tooLarge) return NumberFault::tooLarge;
    if (!negative) {
        value = static_cast<long long>(magnitude);
    } else if (magnitude == limit) {
        value = std::numeric_limits<long long>::min();
    } else {
        value = -static_cast<long long>(magnitude);
    }
    return NumberFault::none;
}

} // namespace

std::optional<std::string> languageOption(const std::vector<std::string>& args) {
    std::optional<std::string> language;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") break;
        // The value after --lang is skipped with ++i, so "--lang --" takes "--" as the language
        // instead of ending the scan. A --lang as the last argument gives an empty string.
        if (arg == "--lang")
            language = i + 1 < args.size() ? args[++i] : std::string();
        else if (startsWith(arg, "--lang="))
            language = std::string(arg.substr(7));
    }
    return language;
}

std::span<const ReportOption> reportOptionList() {
    return optionList;
}

std::optional<long long> wholeNumber(std::string_view text) {
    long long value = 0;
    if (readNumber(text, value) != NumberFault::none) return std::nullopt;
    return value;
}

ReportRequest parseCommandLine(const std::vector<std::string>& args,
                               std::span<const std::string_view> views) {
    ReportRequest r;
    // The window unless an option of the report mode stands before "--".
    bool asked = false;
    // Any argument before "--" can open the report mode. The value after a bare --lang is skipped,
    // so in "--lang --json" the --json is taken as a language and refused instead of opening the
    // report mode.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") break;
        if (a == "--lang")
            ++i; // its value, whatever it looks like
        else if (!isLanguage(a) && (startsWith(a, "--report") || optionOf(a)))
            asked = true;
    }

    // Returns a copy of r marked usage, so each check ends the parse with one message; the options
    // read before the refusal stay in the copy.
    auto wrong = [&r](std::string problem) {
        r.kind = ReportRequest::usage;
        r.problem = std::move(problem);
        return r;
    };
    // Checked before the mode matters, so a bad --lang is refused even when the window would open,
    // and r.language is set for both modes.
    if (const std::optional<std::string> language = languageOption(args)) {
        if (language->empty()) return wrong(say::tx("Befehlszeile", "--lang braucht einen Wert."));
        if (*language != "de" && *language != "en")
            return wrong(say::fill(say::tx("Befehlszeile", "--lang nimmt de oder en, nicht %1."),
                                   {shown(*language)}));
        r.language = *language;
    }
    if (!asked) return r;

    bool onlyFiles = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // After "--" everything is a file, even a second "--". A lone "-" is a file, but any other
        // word with a leading "-", such as "-5", is taken as an option and refused. "--start -5"
        // still works because the value is taken by the ++i below.
        if (onlyFiles || arg == "-" || !startsWith(arg, "-")) {
            r.options.files.push_back(args[i]);
            continue;
        }
        if (arg == "--") {
            onlyFiles = true;
            // With "a", "--", "-" the files are "a" and "-" and namesOnlyFrom is 1, so
            // standardInput(1) is false and that "-" names a file.
            r.options.namesOnlyFrom = r.options.files.size();
            continue;
        }
        if (isLanguage(arg)) {
            if (arg == "--lang") ++i; // taken by languageOption
            continue;
        }
        const ReportOption* option = optionOf(arg);
        if (!option)
            return wrong(say::fill(say::tx("Befehlszeile", "Unbekannte Option %1."), {shown(arg)}));
        const std::string_view name = option->name;
        // optionOf matched the name up to "=", so any longer argument carries an "=". "--json="
        // therefore counts as attached and is refused, and "--start=" gives an empty value that
        // readNumber refuses. "--report=" leaves the view empty for the check at the end.
        const bool attached = arg.size() > name.size();
        if (!option->takesValue && attached)
            return wrong(say::fill(say::tx("Befehlszeile", "%1 nimmt keinen Wert, nicht %2."),
                                   {std::string(name), shown(arg)}));
        // Otherwise the next argument becomes the value, whatever it is, even "--" or another
        // option.
        if (option->takesValue && !attached && i + 1 == args.size())
            return wrong(
                say::fill(say::tx("Befehlszeile", "%1 braucht einen Wert."), {std::string(name)}));
        // "--start=5" and "--start 5" alike.
        const std::string_view value = !option->takesValue ? std::string_view()
                                       : attached          ? arg.substr(name.size() + 1)
                                                           : std::string_view(args[++i]);

        // --help and --version end the parse at once, skipping later arguments and the final
        // checks of view and files. A wrong argument before them has already been refused.
        if (name == "--help") {
            r.kind = ReportRequest::help;
            return r;
        }
        if (name == "--version") {
            r.kind = ReportRequest::version;
            return r;
        }
        if (name == "--chance") {
            r.options.chance = true;
        } else if (name == "--json") {
            r.options.json = true;
        } else if (name == "--lsb-first") {
            r.options.lsbFirst = true;
        } else if (name == "--overlap") {
            r.options.overlapping = true;
        } else if (name == "--report") {
            r.options.view = value;
        } else if (name == "--pattern") {
            r.options.pattern = std::string(value);
        } else {
            // What is left are --start, --end, --word and --from, all whole numbers; the
            // conditional below stores into `from` when no other name matches.
            long long n = 0;
            const NumberFault fault = readNumber(value, n);
            if (fault == NumberFault::notANumber)
                return wrong(
                    say::fill(say::tx("Befehlszeile", "%1 braucht eine ganze Zahl, nicht %2."),
                              {std::string(name), shown(value)}));
            if (fault == NumberFault::tooLarge)
                return wrong(
                    say::fill(say::tx("Befehlszeile", "%1: %2 ist für eine ganze Zahl zu groß."),
                              {std::string(name), shown(value)}));
            // Only --from refuses negatives here; --start, --end and --word keep any long long.
            if (name == "--from" && n < 0)
                return wrong(say::fill(say::tx("Befehlszeile",
                                               "--from braucht einen Anfang ab 0, dem ersten "
                                               "Zeichen der Datei, nicht %1."),
                                       {shown(value)}));
            (name == "--start"  ? r.options.start
             : name == "--end"  ? r.options.end
             : name == "--word" ? r.options.word
                                : r.options.from) = n;
        }
    }
    const std::string& view = r.options.view;
    if (view.empty()) return wrong(say::tx("Befehlszeile", "--report=ANSICHT fehlt."));
    if (std::find(views.begin(), views.end(), view) == views.end())
        return wrong(say::fill(say::tx("Befehlszeile", "Unbekannte Ansicht %1."), {shown(view)}));
    if (r.options.pattern) {
        if (view != viewTag::pattern)
            return wrong(say::tx("Befehlszeile", "--pattern gilt nur für --report=must."));
        const std::optional<std::string> made = patternFromText(*r.options.pattern);
        if (!made)
            return wrong(
                say::fill(say::tx("Befehlszeile", "Das Muster %1 ergibt mehr als die %2 "
                                                  "Zeichen, die ein Muster höchstens hat."),
                          {shown(*r.options.pattern), std::to_string(patternLimit)}));
        // A pattern whose made form has no '0' and no '1' character is refused.
        if (made->find_first_of("01") == std::string::npos)
            return wrong(say::fill(say::tx("Befehlszeile", "Das Muster %1 enthält kein H und "
                                                           "kein L, also nichts, was gesucht "
                                                           "werden kann."),
                                   {shown(*r.options.pattern)}));
    }
    if ((r.options.word || r.options.overlapping) && view != viewTag::words)
        return wrong(say::tx("Befehlszeile", "--word und --overlap gelten nur für --report=wort."));
    if (r.options.files.empty()) return wrong(say::tx("Befehlszeile", "Keine Datei angegeben."));
    r.kind = ReportRequest::report;
    return r;
}
