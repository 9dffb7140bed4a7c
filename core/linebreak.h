#pragma once

#include <string_view>

// Reports, typed input and the data file break their lines with CR LF; a Qt text box
// stores "\n" and converts at its edge.
inline constexpr std::string_view lineBreak = "\r\n";
