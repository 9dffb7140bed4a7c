// The report mode's command line: the bytes, cut at each NUL, are the arguments. Whatever it
// is given, the parser ends; a request for reports names a known view, a file and, when it
// has one, a pattern with something to search; every number it took reads back the same;
// every problem and every name quoted for the terminal holds no control character, and the
// quoted name, read back as a shell would, gives the bytes it came from.
#include "cli/options.h"
#include "cli/quoting.h"
#include "sources/typed.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::array<std::string_view, 3> views = {"lauf", "must", "brei"};

bool steersTerminal(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b < 0x20 && b != '\n') || b == 0x7F;
    });
}

// What a shell makes of a word of '...', \' and $'...' pieces; nothing for anything else.
std::optional<std::string> unquoted(std::string_view q) {
    std::string out;
    std::size_t i = 0;
    auto octal = [&q](std::size_t at) { return at < q.size() && q[at] >= '0' && q[at] <= '7'; };
    while (i < q.size()) {
        if (q[i] == '\'') {
            const std::size_t end = q.find('\'', i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            out.append(q.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (q.substr(i, 2) == "\\'") {
            out += '\'';
            i += 2;
        } else if (q.substr(i, 2) == "$'") {
            i += 2;
            while (i < q.size() && q[i] != '\'') {
                if (q[i] != '\\' || i + 1 >= q.size()) return std::nullopt;
                const std::size_t letter = std::string_view("abtnvfr").find(q[i + 1]);
                if (letter != std::string_view::npos) {
                    out += static_cast<char>(7 + letter);
                    i += 2;
                } else if (octal(i + 1) && octal(i + 2) && octal(i + 3)) {
                    out += static_cast<char>((q[i + 1] - '0') * 64 + (q[i + 2] - '0') * 8 +
                                             (q[i + 3] - '0'));
                    i += 4;
                } else {
                    return std::nullopt;
                }
            }
            if (i >= q.size()) return std::nullopt;
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    for (std::size_t from = 0; from <= all.size();) {
        const std::size_t end = std::min(all.find('\0', from), all.size());
        args.emplace_back(all.substr(from, end - from));
        from = end + 1;
    }

    const ReportRequest r = parseCommandLine(args, views);
    if (r.kind == ReportRequest::usage && (r.problem.empty() || steersTerminal(r.problem)))
        std::abort();
    if (r.kind == ReportRequest::report) {
        const ReportOptions& o = r.options;
        if (std::find(views.begin(), views.end(), o.view) == views.end()) std::abort();
        if (o.files.empty()) std::abort();
        if (o.from && *o.from < 0) std::abort();
        if (o.pattern) {
            const std::optional<std::string> made = patternFromText(*o.pattern);
            if (o.view != "must" || !made || made->find_first_of("01") == std::string::npos)
                std::abort();
        }
        for (const std::optional<long long>& n : {o.start, o.end, o.from})
            if (n && wholeNumber(std::to_string(*n)) != n) std::abort();
    }

    for (const std::string& a : args) {
        const std::string q = quotedForTerminal(a);
        if (steersTerminal(q) || q.find('\n') != std::string::npos) std::abort();
        if (q != a && unquoted(q) != a) std::abort();
        // A number read back the same, whatever spelling it was given in.
        if (const std::optional<long long> n = wholeNumber(a)) {
            if (wholeNumber(std::to_string(*n)) != n) std::abort();
            const auto sign = [&a](std::size_t i) { return a[i] == '-' || a[i] == '+'; };
            if (sign(0) && sign(1)) std::abort(); // two signs were taken
            if (a.find("x-") != std::string::npos || a.find("x+") != std::string::npos)
                std::abort();
        }
    }
    return 0;
}
