/*
 * Checks byte strings for UTF-8 and quotes them for a terminal. utf8Length measures one
 * well-formed character and is shared by validUtf8 and quotedForTerminal; codePoint decodes what
 * it measured, and steers and plain sort the result. quotedForTerminal first tests whether every
 * character may stand bare. If one may not, it rebuilds the text in pieces, switching between
 * single quotes and $'...' escapes.
 */
#include "cli/quoting.h"

#include <cstddef>

namespace {

// The length of the UTF-8 character at the start of `s`, or 0 when it is not one.
std::size_t utf8Length(std::string_view s) {
    auto at = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = at(0);
    std::size_t n = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they can only lead overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) low = 0xA0;  // overlong
        if (lead == 0xED) high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) low = 0x90;  // overlong
        if (lead == 0xF4) high = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    // s must not be empty. The size test comes before at(1), so a truncated sequence is never read
    // past its end. Only the second byte's range depends on the lead: ED A0 80, a surrogate, fails
    // because A0 is above 9F.
    if (s.size() < n || at(1) < low || at(1) > high) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (at(i) < 0x80 || at(i) > 0xBF) return 0;
    return n;
}

char32_t codePoint(std::string_view c) {
    const auto b = [&c](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(c[i]));
    };
    switch (c.size()) {
    case 1:
        return b(0);
    case 2:
        // C3 A4 gives (0x03 << 6) | 0x24 = 0xE4.
        return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3:
        return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    default:
        return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    }
}

// C0 and C1 controls, DEL, and the marks and overrides of the writing direction, which
// reorder what follows them on the screen.
bool steers(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool plain(char32_t c) {
    // Everything from U+00A0 up stands bare unless steers refuses it.
    if (c >= 0xA0) return true;
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("%+,-./:=@_").find(static_cast<char>(c)) != std::string_view::npos;
}

void escapeByte(std::string& out, unsigned char b) {
    static constexpr std::string_view letters = "abtnvfr"; // bytes 7 to 13
    out += '\\';
    if (b >= 7 && b <= 13) {
        out += letters[b - 7];
        return;
    }
    // Other bytes become three octal digits: 27 becomes \033.
    out += static_cast<char>('0' + (b >> 6));
    out += static_cast<char>('0' + ((b >> 3) & 7));
    out += static_cast<char>('0' + (b & 7));
}

} // namespace

bool validUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t n = utf8Length(bytes);
        if (n == 0) return false;
        bytes.remove_prefix(n);
    }
    return true;
}

std::string quotedForTerminal(std::string_view bytes) {
    // Each piece is a character to print, or bytes that are spelled as escapes.
    bool asItIs = !bytes.empty();
    for (std::string_view rest = bytes; !rest.empty() && asItIs;) {
        const std::size_t n = utf8Length(rest);
        asItIs =
            n > 0 && plain(codePoint(rest.substr(0, n))) && !steers(codePoint(rest.substr(0, n)));
        rest.remove_prefix(n == 0 ? 1 : n);
    }
    if (asItIs) return std::string(bytes);
    if (bytes.empty()) return "''";

    enum class Mode { none, quoted, escaped } mode = Mode::none;
    std::string out;
    // enter closes an open quote before opening the other kind. So "a", a tab, "b" become
    // 'a'$'\t''b', pieces the shell joins into one word.
    auto enter = [&](Mode m) {
        if (mode == m) return;
        if (mode != Mode::none) out += '\'';
        if (m == Mode::quoted) out += '\'';
        if (m == Mode::escaped) out += "$'";
        mode = m;
    };
    auto leave = [&] {
        if (mode != Mode::none) out += '\'';
        mode = Mode::none;
    };
    while (!bytes.empty()) {
        const std::size_t n = utf8Length(bytes);
        if (n == 0 || steers(codePoint(bytes.substr(0, n)))) {
            enter(Mode::escaped);
            // A broken byte is escaped alone. A steering character is escaped byte by byte, so
            // U+202E becomes \342\200\256.
            for (std::size_t i = 0; i < (n == 0 ? 1 : n); ++i)
                escapeByte(out, static_cast<unsigned char>(bytes[i]));
        } else if (bytes.front() == '\'') {
            leave();
            // A quote mark is written outside any quotes: "it's" becomes 'it'\''s'.
            out += "\\'";
        } else {
            enter(Mode::quoted);
            out.append(bytes.substr(0, n));
        }
        bytes.remove_prefix(n == 0 ? 1 : n);
    }
    leave();
    return out;
}
