#pragma once

#include <string>
#include <string_view>

// The program's 8-bit character set, Windows code page 1252: Latin-1 except for the range
// 0x80..0x9F, which holds the euro sign, typographic quotes and a few letters.

// UTF-8 text to code page 1252 bytes. A character the code page cannot hold, or a broken
// UTF-8 sequence, becomes "?".
std::string utf8ToCp1252(std::string_view utf8);

// Code page 1252 bytes to UTF-8. The five codes the code page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) pass through as the control characters of the same number.
std::string cp1252ToUtf8(std::string_view bytes);
