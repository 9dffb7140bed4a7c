/*
 * Writes and reads the program's data file: a line of 0 and 1 symbols for the cells, a date, the
 * Auswahl and Anzeige tags, five parameter lines and the report, each ended by lineBreak. Writing
 * first checks that all five parameter boxes hold numbers (boxNumber) and gives back no bytes,
 * only the first bad index, when one does not. Reading needs only the first three fields, each
 * ended by a comma, CR, CRLF or LF: the sequence, the date (skipped) and the source. pictureName
 * derives the picture's file name from the data file's name.
 */
#include "datafile.h"

#include "core/cp1252.h"
#include "core/linebreak.h"
#include "core/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

// Accepted form: optional sign, digits with an optional point, at least one digit in all, then
// optionally E, e, D or d with an optional sign and at least one digit. Example: " +1.5D3 "
// becomes "1.5e3", which is 1500; ".5" passes, while ".", "1e" and "inf" are refused.
std::optional<double> boxNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

    // Check the whole text against the number form and build the spelling from_chars
    // takes (no "+", "e" for the exponent).
    std::string plain;
    std::size_t i = 0;
    const std::size_t n = text.size();
    // A plus sign is checked but dropped.
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    int digits = 0;
    while (i < n && isDigit(text[i])) plain += text[i++], ++digits;
    if (i < n && text[i] == '.') {
        plain += text[i++];
        while (i < n && isDigit(text[i])) plain += text[i++], ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        plain += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        int exponentDigits = 0;
        while (i < n && isDigit(text[i])) plain += text[i++], ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Refuses values that overflow to infinity.
    if (error != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value + 0.0; // "-0" is written as 0
}

// Two digits each; the year is brought into 0 to 99 even when negative, so -1 gives 99 and 2024
// gives 24.
std::string dateText(int day, int month, int year) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%02d", day % 100, month % 100,
                  ((year % 100) + 100) % 100);
    return buf;
}

std::string sequenceLine(const Cells& cells) {
    // Any code other than codeOne is written as '0'.
    std::string line(cells.size(), '0');
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == codeOne) line[i] = '1';
    return line;
}

DataFileBytes dataFileBytes(const DataFileContent& content) {
    DataFileBytes out;
    std::array<std::string, 5> values;
    // All five boxes are checked before a byte is written; on failure the bytes stay empty.
    for (std::size_t k = 0; k < values.size(); ++k) {
        const auto number = boxNumber(content.parameters[k].box);
        if (!number) {
            out.notANumber = static_cast<int>(k);
            return out;
        }
        values[k] = numText(*number);
    }

    // The tags are written as the bytes they hold: a tag loaded from a file is saved again
    // exactly as it was read.
    auto tagText = [](const Tag& tag) {
        return std::string(tag.chars().data(), tag.chars().size());
    };
    std::string& b = out.bytes;
    b.reserve(cellCount + 200 + content.report.size());
    auto line = [&b](std::string_view text) {
        b += text;
        b += lineBreak;
    };
    line(sequenceLine(content.cells));
    line(dateText(content.day, content.month, content.year));
    line("Auswahl = " + tagText(content.auswahl));
    line("Anzeige = " + tagText(content.anzeige));
    // Each caption is converted to cp1252 and followed directly by its value.
    for (std::size_t k = 0; k < values.size(); ++k)
        line(utf8ToCp1252(content.parameters[k].caption) + values[k]);
    line(utf8ToCp1252(content.report));
    return out;
}

// Skips leading spaces, ends the field at a comma, CR (with an LF after it), LF or the end, and
// trims trailing spaces. Example: "  0101 ,x" gives "0101" with pos after the comma. With
// cutShort, a field that runs into the end without a terminator counts as missing.
std::optional<std::string> readField(std::string_view bytes, std::size_t& pos, bool cutShort) {
    if (pos >= bytes.size()) return std::nullopt;
    while (pos < bytes.size() && bytes[pos] == ' ') ++pos;
    const std::size_t first = pos;
    while (pos < bytes.size() && bytes[pos] != ',' && bytes[pos] != '\r' && bytes[pos] != '\n')
        ++pos;
    std::size_t last = pos;
    if (pos == bytes.size()) {
        if (cutShort) return std::nullopt;
    } else if (bytes[pos] == '\r') {
        ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
    } else {
        ++pos; // the comma or a lone LF
    }
    while (last > first && bytes[last - 1] == ' ') --last;
    return std::string(bytes.substr(first, last - first));
}

std::optional<LoadedData> readDataFile(std::string_view bytes, bool cutShort) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // A UTF-8 byte order mark is skipped.
    if (bytes.starts_with(byteOrderMark)) bytes.remove_prefix(byteOrderMark.size());

    std::size_t pos = 0;
    const auto sequence = readField(bytes, pos, cutShort);
    if (!sequence) return std::nullopt;
    if (!readField(bytes, pos, cutShort)) return std::nullopt; // the date
    const auto source = readField(bytes, pos, cutShort);
    if (!source) return std::nullopt;

    LoadedData out;
    // Cells past the sequence's length and any symbol other than '1' become codeZero; symbols
    // beyond the cells are ignored.
    for (std::size_t i = 0; i < out.cells.size(); ++i)
        out.cells[i] = i < sequence->size() && (*sequence)[i] == '1' ? codeOne : codeZero;
    const std::string_view s = *source;
    // Only the last four characters of the source field are kept, "abcdef" giving "cdef"; shorter
    // fields are kept whole.
    out.auswahl = s.size() > 4 ? s.substr(s.size() - 4) : s;
    return out;
}

// Replaces the last three characters with "bmp", "daten.txt" giving "daten.bmp". A name of fewer
// than three characters gives an empty string.
std::string pictureName(std::string_view fileName) {
    // Step back over three characters, a UTF-8 character being a lead byte and its
    // continuation bytes.
    std::size_t end = fileName.size();
    for (int k = 0; k < 3; ++k) {
        if (end == 0) return {};
        --end;
        while (end > 0 && (static_cast<unsigned char>(fileName[end]) & 0xC0) == 0x80) --end;
    }
    return std::string(fileName.substr(0, end)) + "bmp";
}
