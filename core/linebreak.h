#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reports, typed input and the data file break their lines with CR LF; a Qt text box
// stores "\n" and converts at its edge.
inline constexpr std::string_view lineBreak = "\r\n";

// The lines with a line break between each two and none after the last, as the reports end.
inline std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += lineBreak;
        text += lines[i];
    }
    return text;
}
